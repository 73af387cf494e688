// SPDX-License-Identifier: MIT
// One harness per track reader: the first input byte chooses how many bytes the source hands
// over at a time (and, for the XML harness, GPX or KML), the rest is the file. The reader runs
// on the bytes whole and in pieces through the smallest stream buffer; both must give the same
// summary, and the summary must hold only what a track can.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "geotag/readers/tracks.h"

using track_reader = void (*)(chunk_stream&, geotag_list&);

inline geotag_list read_in_pieces(track_reader reader, byte_span bytes, uint64_t piece) {
    memory_chunks chunks(bytes, piece);
    chunk_stream in(chunks, whole_file_cap, chunk_stream::min_capacity);
    geotag_list list{};
    reader(in, list);
    return list;
}

// Field by field, never by memcmp of the records: their padding is not set by the readers and
// may differ between two equal records. Doubles compare by their bits, so that a NaN matches itself.
inline bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline bool same_summary(const track_summary& a, const track_summary& b) {
    return a.present == b.present && a.count == b.count && same_bits(a.south, b.south) &&
           same_bits(a.west, b.west) && same_bits(a.north, b.north) && same_bits(a.east, b.east);
}

inline bool same_geotag(const geotag& a, const geotag& b) {
    return a.valid == b.valid && std::strcmp(a.source, b.source) == 0 && same_bits(a.latitude, b.latitude) &&
           same_bits(a.longitude, b.longitude) && a.has_altitude == b.has_altitude &&
           same_bits(a.altitude_m, b.altitude_m) && a.below_sea_level == b.below_sea_level &&
           std::strcmp(a.datum, b.datum) == 0 && a.has_datum == b.has_datum &&
           std::strcmp(a.datetime_utc, b.datetime_utc) == 0 && a.has_datetime == b.has_datetime;
}

inline int run_track_reader(track_reader reader, uint8_t control, const uint8_t* data, std::size_t size) {
    const byte_span bytes(data, size);
    const geotag_list whole = read_in_pieces(reader, bytes, UINT64_MAX);
    const geotag_list pieces = read_in_pieces(reader, bytes, 1 + (control >> 1));
    const track_summary& t = whole.track;
    // One geotag at most, the first position; a summary exactly when there is a position.
    if (whole.count > 1 || (whole.count == 1) != (t.present == 1) || (t.present == 1) != (t.count > 0))
        std::abort();
    if (t.present && (!(t.south <= t.north) || !(t.west <= t.east) || !position_in_range(t.south, t.west) ||
                      !position_in_range(t.north, t.east)))
        std::abort();
    if (whole.count == 1 && (!position_in_range(whole.items[0].latitude, whole.items[0].longitude) ||
                             whole.items[0].latitude < t.south || whole.items[0].latitude > t.north))
        std::abort();
    // Where the source breaks its bytes changes nothing.
    if (pieces.count != whole.count || !same_summary(pieces.track, whole.track) ||
        (whole.count == 1 && !same_geotag(pieces.items[0], whole.items[0])))
        std::abort();
    return 0;
}
