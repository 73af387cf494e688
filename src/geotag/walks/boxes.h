// SPDX-License-Identifier: MIT
// ISO base media boxes: the levels of a file, read header by header, and the children of a box
// held in memory. Shared by the QuickTime, CR3, JPEG 2000 and HEIF walks.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/bytes.h"
#include "base/input.h"

struct box_header {
    uint64_t size;  // whole box, header included
    char type[5];
    uint64_t header_size;  // 8, or 16 with a largesize
    uint64_t start;
};

// Where a box ends: start + size, or UINT64_MAX when that sum cannot be represented.
uint64_t box_end(const box_header& box);
uint64_t box_payload(const box_header& box);
uint64_t box_payload_size(const box_header& box);
bool box_type_is(const box_header& box, std::string_view type);

// Visits the boxes of one level of a file, from a first position up to an end bound. A size of
// 1 takes the 64-bit largesize; a size of 0 extends the box to the bound. The level ends when a
// header cannot be read, or when the next box would start at or past the bound.
class box_cursor {
public:
    box_cursor(const input_file& file, uint64_t pos, uint64_t end)
        : headers_(file), pos_(pos), end_(end) {}
    bool next(box_header* out);

private:
    file_window headers_;
    uint64_t pos_;
    uint64_t end_;
    bool done_ = false;
};

// A child box held in memory: its 4-byte type (or, in an ilst, its key index) and payload.
struct held_box {
    uint64_t start;  // within the level
    byte_span type;
    byte_span payload;
};

inline bool held_type_is(const held_box& box, std::string_view type) {
    return bytes_equal(box.type, 0, type);
}

// Visits the boxes of one level held in memory, each a 32-bit size that counts its 8-byte
// header. The level ends at a box whose size is below 8 or runs past the bytes held.
class box_iterator {
public:
    explicit box_iterator(byte_span level) : level_(level, true) {}
    bool next(held_box* out);

private:
    byte_reader level_;
};
