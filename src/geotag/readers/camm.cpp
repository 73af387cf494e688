// SPDX-License-Identifier: MIT
// Google's Camera Motion Metadata (CAMM), as 360-degree cameras and phone apps write it in a
// movie's camm track. A sample holds packets, little-endian: two reserved bytes, a 16-bit packet
// type, then the type's fields. Type 5 is a bare position (latitude, longitude and altitude as
// doubles); type 6 a GPS fix (time, fix type, latitude and longitude as doubles, altitude and
// accuracies as floats). The other types hold motion, not position, and are passed over.
#include <bit>
#include <cmath>
#include <cstdio>

#include "geotag/readers/readers.h"

namespace {

// Bytes after the packet header, by type; 0 for a type that is not defined.
uint64_t payload_size(uint16_t type) {
    switch (type) {
    case 0: case 2: case 3: case 4: case 7: return 12;  // three floats
    case 1: return 8;                                    // two 32-bit integers
    case 5: return 24;
    case 6: return 56;
    default: return 0;
    }
}

bool read_double(byte_reader& r, double* v) {
    uint64_t raw = 0;
    if (!r.read_u64(raw)) return false;
    *v = std::bit_cast<double>(raw);
    return std::isfinite(*v);
}

bool read_float(byte_reader& r, double* v) {
    uint32_t raw = 0;
    if (!r.read_u32(raw)) return false;
    *v = std::bit_cast<float>(raw);
    return std::isfinite(*v);
}

void count_fix(track_fixes& fixes, uint16_t type, double latitude, double longitude,
               double altitude, bool has_altitude, const char* container) {
    if (!position_in_range(latitude, longitude) || !count_track_fix(fixes, latitude, longitude)) return;
    char source[sizeof geotag{}.source];
    std::snprintf(source, sizeof source, "Google CAMM packet %u (%s)", unsigned(type), container);
    fixes.first = make_geotag(source, latitude, longitude);
    if (has_altitude) set_altitude(fixes.first, altitude);
}

}  // namespace

void read_camm_sample(byte_span sample, const char* container, track_fixes& fixes) {
    byte_reader packets(sample, false);
    uint16_t type = 0;
    byte_reader packet;
    // One packet per sample is the rule; packets that follow one another are read in turn.
    while (packets.skip(2) && packets.read_u16(type) && payload_size(type) != 0 &&
           packets.read_block(payload_size(type), packet)) {
        double latitude = 0, longitude = 0, altitude = 0;
        if (type == 5) {
            if (!read_double(packet, &latitude) || !read_double(packet, &longitude)) continue;
            const bool has_altitude = read_double(packet, &altitude);
            count_fix(fixes, type, latitude, longitude, altitude, has_altitude, container);
        } else if (type == 6) {
            // The time is not given: the published format counts it from the GPS epoch, while
            // other readers take it for a Unix time, so neither reading can be trusted.
            uint32_t fix_type = 0;
            packet.skip(8);
            packet.read_u32(fix_type);
            if (fix_type == 0 || !read_double(packet, &latitude) || !read_double(packet, &longitude))
                continue;
            const bool has_altitude = read_float(packet, &altitude);
            count_fix(fixes, type, latitude, longitude, altitude, has_altitude, container);
        }
    }
}
