// SPDX-License-Identifier: MIT
// The ZIP directory reader and the classifier's view of ZIP interiors: the end records, the
// central directory, the local headers of the window, and every member's first bytes inflated
// up to a small cap.
#include <vector>

#include "base/zip.h"
#include "content_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    content_harness::classify(data, size);
    if (size < 2) return 0;
    std::vector<uint8_t> file(data + 2, data + size);
    const input_file in = input_file::of_memory(byte_span(file.data(), file.size()));
    zip_end end;
    if (find_zip_end(in, file.size(), end)) {
        zip_directory dir(in, end, 65536);
        zip_entry e;
        for (int i = 0; i < 64 && dir.next(e); ++i) {
            std::vector<uint8_t> out;
            read_zip_member(in, e, 4096, out);
            if (out.size() > 4096) __builtin_trap();
        }
    }
    byte_reader r{byte_span(file.data(), file.size())};
    zip_entry e;
    for (int i = 0; i < 256 && next_local_entry(r, e); ++i) {}
    return 0;
}
