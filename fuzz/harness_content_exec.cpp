// SPDX-License-Identifier: MIT
// The executable headers: ELF (program headers, interpreter, dynamic section), PE (the header
// e_lfanew points at, the optional header, the CLR directory) and Mach-O (thin and universal).
// The input's third byte chooses which magic is written over the file's first bytes, or none;
// the file follows it.
#include "content_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    static constexpr struct {
        const char* magic;
        std::size_t length;
    } magics[] = {
        {"\x7f" "ELF", 4}, {"MZ", 2}, {"\xcf\xfa\xed\xfe", 4}, {"\xfe\xed\xfa\xce", 4},
        {"\xca\xfe\xba\xbe", 4}, {"\xca\xfe\xba\xbf", 4}, {nullptr, 0},
    };
    const auto& m = magics[data[2] % (sizeof magics / sizeof magics[0])];
    content_harness::classify_file(static_cast<std::size_t>(data[0]) << 8 | data[1],
                                   std::vector<uint8_t>(data + 3, data + size), m.magic, m.length);
    return 0;
}
