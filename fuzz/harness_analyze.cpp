// SPDX-License-Identifier: MIT
// The whole path from a file on disk to its reports: analysis, the geotag search that the
// analysis runs, and every output form of the one report.
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

#include "fuzz_support.h"
#include "output/output.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::silence_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // The name is one path component: its extension steers identification among shared magics.
    std::string name = in.ConsumeRandomLengthString(64);
    for (char& c : name)
        if (c == '/' || c == '\0') c = '_';
    if (name.empty() || name == "." || name == "..") name = "input";
    std::string contents = in.ConsumeRemainingBytesAsString();
    std::string path = fuzz_support::write_input(
        name, reinterpret_cast<const uint8_t*>(contents.data()), contents.size());

    // As in the run loop: one context for every file.
    static analysis_context ctx = [] {
        analysis_context made;
        made.map_files = enable_file_mapping();
        return made;
    }();
    file_report report{};
    const analysis_status status = analyze_file(ctx, path.c_str(), &report);
    if (char* json = report_to_json(report)) std::free(json);
    text_buffer out{};
    // Each form as it goes to a pipe and, with its controls escaped, to a terminal.
    for (const bool terminal : {false, true}) {
        if (status != status_unreadable) append_text_report(&out, report, terminal);
        append_report_csv(&out, report, terminal);
        append_report_json(&out, report, terminal);
        append_report_geojson_features(&out, report, terminal);
    }
    std::free(out.data);
    free_report(&report);
    ::unlink(path.c_str());
    return 0;
}
