// SPDX-License-Identifier: MIT
// Identification, header decoding and document sniffing on an arbitrary window and an arbitrary
// name, then the reports of the result. Nothing here touches the file system.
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
    std::string name = in.ConsumeRandomLengthString(128);
    int64_t file_size = in.ConsumeIntegral<int64_t>();
    std::string window = in.ConsumeRemainingBytesAsString();

    // The name may hold "/" and ".."; below a missing directory no path resolves to a real file.
    std::string path = "/nonexistent-morvi-fuzz/" + name;
    file_report report{};
    identify_buffer(byte_span(reinterpret_cast<const uint8_t*>(window.data()), window.size()),
                    path.c_str(), file_size, &report);
    if (char* json = report_to_json(report)) std::free(json);
    text_buffer out{};
    append_text_report(&out, report, true);
    append_report_csv(&out, report);
    std::free(out.data);
    free_report(&report);
    return 0;
}
