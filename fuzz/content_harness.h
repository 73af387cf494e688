// SPDX-License-Identifier: MIT
// Shared by the content harnesses: the input's first two bytes choose how much of the file the
// window holds (so that the readers' reads past the window are fuzzed too), the rest is the
// file, held in an exact allocation so that any read past its end is caught.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/input.h"
#include "content/content.h"

namespace content_harness {

// The verdict on file (its first window_choice bytes as the window), with magic written over
// its first bytes when given.
inline void classify_file(std::size_t window_choice, std::vector<uint8_t> file,
                          const char* magic = nullptr, std::size_t magic_len = 0) {
    // A harness that fuzzes one family's headers writes its magic over the first bytes.
    if (magic != nullptr && file.size() >= magic_len) std::memcpy(file.data(), magic, magic_len);
    // 0xffff: the whole file, as the analysis hands it over; else a window of that many bytes.
    const std::size_t window = window_choice == 0xffff || window_choice > file.size() ? file.size() : window_choice;
    const input_file in = input_file::of_memory(byte_span(file.data(), file.size()));
    const content_verdict v = classify_content(in, byte_span(file.data(), window), file.size());
    if (v.type == nullptr || std::strlen(v.description) >= content_description_size) __builtin_trap();
}

// Input: two bytes of window choice, then the file.
inline void classify(const uint8_t* data, std::size_t size, const char* magic = nullptr,
                     std::size_t magic_len = 0) {
    if (size < 2) return;
    classify_file(static_cast<std::size_t>(data[0]) << 8 | data[1],
                  std::vector<uint8_t>(data + 2, data + size), magic, magic_len);
}

}  // namespace content_harness
