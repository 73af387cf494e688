// SPDX-License-Identifier: MIT
// Box headers read from a file through a read-ahead window, and box levels held in memory.
#include <cstring>

#include "geotag/walks/boxes.h"

uint64_t box_end(const box_header& box) {
    return box.size > UINT64_MAX - box.start ? UINT64_MAX : box.start + box.size;
}

uint64_t box_payload(const box_header& box) { return box.start + box.header_size; }

uint64_t box_payload_size(const box_header& box) { return box.size - box.header_size; }

bool box_type_is(const box_header& box, std::string_view type) {
    return type.size() == 4 && std::memcmp(box.type, type.data(), 4) == 0;
}

namespace {

// Fills a header from the bytes found at pos (at most 16 of them, read from the file).
bool parse_box_header(byte_span head, uint64_t pos, uint64_t end, box_header* out) {
    if (!fits(end, pos, 8) || head.size() < 8) return false;
    uint32_t size32 = 0;
    load_u32(head, 0, true, size32);
    box_header box{};
    std::memcpy(box.type, head.data() + 4, 4);
    box.type[4] = '\0';
    box.start = pos;
    box.header_size = 8;
    if (size32 == 1) {
        if (!fits(end, pos, 16) || !load_u64(head, 8, true, box.size)) return false;
        box.header_size = 16;
    } else if (size32 == 0) {
        box.size = end - pos;  // the box extends to the bound
    } else {
        box.size = size32;
    }
    if (box.size < box.header_size) return false;
    *out = box;
    return true;
}

}  // namespace

bool box_cursor::next(box_header* out) {
    if (done_) return false;
    if (!parse_box_header(headers_.at(pos_, 16), pos_, end_, out)) {
        done_ = true;
        return false;
    }
    // The level ends after a box that reaches its bound or whose end cannot be represented;
    // sizes are at least 8, so the position always grows.
    if (out->size > UINT64_MAX - out->start || out->start + out->size >= end_) {
        done_ = true;
    } else {
        pos_ = out->start + out->size;
    }
    return true;
}

bool box_iterator::next(held_box* out) {
    const uint64_t start = level_.position();
    uint32_t size = 0;
    byte_reader box;
    if (!level_.u32_at(start, size) || size < 8 || !level_.read_block(size, box)) {
        level_.finish();
        return false;
    }
    box.skip(4);
    out->start = start;
    box.read_bytes(4, out->type);
    out->payload = box.rest();
    return true;
}
