// SPDX-License-Identifier: MIT
// ESRI shapefiles: the bounding box of the main file's header, with the number of points its
// records hold. Only a box in degrees is reported: a projected file's box is in metres or feet.
#include <bit>

#include "geotag/walks/walks.h"

namespace {

constexpr uint64_t header_size = 100;
constexpr uint32_t file_code = 9994;
constexpr uint32_t version = 1000;

double le_double(byte_span s, uint64_t off) {
    uint64_t bits = 0;
    load_u64(s, off, false, bits);
    return std::bit_cast<double>(bits);
}

// The points of one record's content, from its shape type; a count its content cannot hold
// counts nothing.
uint64_t points_of(file_window& window, uint64_t content, uint64_t length) {
    byte_reader r(window.at(content, 44));
    uint32_t type = 0;
    if (length < 4 || !r.read_u32(type)) return 0;
    switch (type) {
        case 1: case 11: case 21:  // Point, PointZ, PointM
            return length >= 20 ? 1 : 0;
        case 8: case 18: case 28: {  // MultiPoint: the box, then the count
            if (length < 40) return 0;
            uint32_t n = 0;
            return r.u32_at(36, n) && uint64_t(n) * 16 <= length - 40 ? n : 0;
        }
        case 3: case 5: case 13: case 15: case 23: case 25: case 31: {  // parts, then points
            uint32_t parts = 0, n = 0;
            if (length < 44 || !r.u32_at(36, parts) || !r.u32_at(40, n)) return 0;
            return uint64_t(parts) * 4 + uint64_t(n) * 16 <= length - 44 ? n : 0;
        }
        default:
            return 0;
    }
}

}  // namespace

void search_shp(file_source& file, geotag_list& list) {
    list.track = track_summary{};
    file_window window(file.file());
    byte_span head;
    if (!window.read(0, header_size, head)) return;
    uint32_t code = 0, length_words = 0, file_version = 0;
    load_u32(head, 0, true, code);
    load_u32(head, 24, true, length_words);
    load_u32(head, 28, false, file_version);
    if (code != file_code || file_version != version) return;
    const double west = le_double(head, 36), south = le_double(head, 44);
    const double east = le_double(head, 52), north = le_double(head, 60);
    // Written so that a NaN fails; a box outside the range of degrees is a projected one.
    if (!(south <= north && west <= east) || !position_in_range(south, west) ||
        !position_in_range(north, east))
        return;

    // Records: a big-endian number and content length in 16-bit words, then the content.
    uint64_t end = uint64_t(length_words) * 2;
    const uint64_t size = file.file().size();
    if (size != 0 && end > size) end = size;
    if (end > whole_file_cap) end = whole_file_cap;
    uint64_t points = 0;
    for (uint64_t pos = header_size; pos + 8 <= end;) {
        byte_span record;
        uint32_t words = 0;
        if (!window.read(pos, 8, record) || !load_u32(record, 4, true, words)) break;
        const uint64_t length = uint64_t(words) * 2;
        if (length > end - pos - 8) break;
        points += points_of(window, pos + 8, length);
        pos += 8 + length;  // grows by at least the record header
    }
    if (points == 0) return;
    list.track = {1, points, south, west, north, east};
}
