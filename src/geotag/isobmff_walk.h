// The box walk shared by the ISO base media walks and the HEIF walk.
#pragma once

#include <cstdint>

#include "geotag/geotag.h"

// Where a box ends: start + size, or UINT64_MAX when that sum cannot be represented.
uint64_t box_end(const box_header& box);
uint64_t box_payload(const box_header& box);
uint64_t box_payload_size(const box_header& box);
bool box_type_is(const box_header& box, const char* type);

// Visits the boxes of one level, from a first position up to an end bound, reading headers as
// read_box_header does. The level ends when a header cannot be read, or when the next box would
// start at or past the bound.
class box_cursor {
public:
    box_cursor(const input_file& file, uint64_t pos, uint64_t end)
        : file_(file), pos_(pos), end_(end) {}
    bool next(box_header* out);

private:
    const input_file& file_;
    uint64_t pos_;
    uint64_t end_;
    bool done_ = false;
    uint8_t window_[4096];
    uint64_t window_pos_ = 0;
    uint64_t window_len_ = 0;
};
