// SPDX-License-Identifier: MIT
// The ISO 6709 location parser on an arbitrary text.
#include <string>

#include "geotag/readers/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    geotag tag{};
    parse_iso6709(text.c_str(), "ISO 6709 (fuzz)", &tag);
    return 0;
}
