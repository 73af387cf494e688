// SPDX-License-Identifier: MIT
// The text classifier on an arbitrary window. The first byte chooses whether the file goes on past
// the window (the cut that UTF-8, JSON and markup must take in their stride); the rest is the
// window, handed over with nothing after it, so that a reader running past its end is caught.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "content/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool cut = (data[0] & 1) != 0;
    std::vector<uint8_t> window(data + 1, data + size);
    if (window.size() > 64 * 1024) window.resize(64 * 1024);
    const byte_span span(window.data(), window.size());
    const uint64_t file_size = window.size() + (cut ? 4096 : 0);

    content_verdict verdict;
    if (classify_text(span, file_size, verdict)) {
        // A verdict names a listed type and carries a terminated description.
        if (verdict.type == nullptr) std::abort();
        bool listed = false;
        for (const content_type* t : text_types()) listed = listed || t == verdict.type;
        if (!listed) std::abort();
        if (std::memchr(verdict.description, '\0', sizeof verdict.description) == nullptr) std::abort();
        // Only a script that carries binary data after its "#!" line has no encoding.
        const std::string_view d = verdict.description;
        if (file_size > 0 && verdict.encoding == nullptr &&
            (d.size() < 14 || d.substr(d.size() - 13) != "(binary data)" || window.size() < 2 || window[0] != '#'))
            std::abort();
    }
    return 0;
}
