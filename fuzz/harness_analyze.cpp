// The whole path from a file on disk to its reports: analysis, the geotag collection that the
// analysis runs, the JSON report and the text report (which searches for geotags again).
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

#include "catalogue/catalogue.h"
#include "cli/cli.h"
#include "geotag/geotag.h"
#include "fuzz_support.h"
#include "json/json.h"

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

    // As in the run loop: one context for every file, and both searches of a file share the
    // analysis' open file and header window.
    static analysis_context ctx = [] {
        analysis_context made;
        made.map_files = enable_file_mapping();
        return made;
    }();
    file_report report{};
    {
        const file_bytes_reuse reuse(ctx);
        int status = analyze_file(ctx, path.c_str(), &report);
        if (char* json = report_to_json(&report)) std::free(json);
        text_buffer out{};
        if (status == 0 || status == 3) print_text_report(ctx, out, false, path.c_str(), &report, status);
        std::free(out.data);
    }
    free_report(&report);
    ::unlink(path.c_str());
    return 0;
}
