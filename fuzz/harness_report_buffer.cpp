// SPDX-License-Identifier: MIT
// The library's calls on bytes in memory: the JSON report of the bytes under a name, with and
// without the geotag search, and identification alone. The bytes are an exact allocation, so
// that a search reading past their end is caught.
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

#include "morvi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string name = in.ConsumeRandomLengthString(64);
    const std::vector<uint8_t> bytes = in.ConsumeRemainingBytes<uint8_t>();

    for (unsigned flags : {0u, unsigned(MORVI_NO_GEOTAGS)}) {
        morvi_result result{};
        char* line = morvi_report_buffer(bytes.data(), bytes.size(), name.c_str(), flags, &result);
        // A report always comes back, or the call says why it did not.
        if (line == nullptr && result.status >= 0) __builtin_trap();
        morvi_free(line);
    }
    morvi_identification id{};
    const int status = morvi_identify_buffer(bytes.data(), bytes.size(), name.c_str(), &id);
    if (status != MORVI_IDENTIFIED && status != MORVI_UNKNOWN) __builtin_trap();
    if (status == MORVI_IDENTIFIED && (id.ext == nullptr || id.magic_len > sizeof id.magic))
        __builtin_trap();
    return 0;
}
