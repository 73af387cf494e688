// SPDX-License-Identifier: MIT
// OLE2 compound files: the header, the directory's sector chain through the FAT, and the
// directory entries' names and classes, on a file that always starts with the CFB signature.
#include "content_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    content_harness::classify(data, size, "\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8);
    return 0;
}
