#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "geotag/bytes.h"
#include "geotag/geotag.h"

namespace {

constexpr std::string_view exr_magic = "\x76\x2f\x31\x01";

// Offset of the first NUL in s at or after from, or s.size() when there is none.
uint64_t find_nul(byte_span s, uint64_t from) {
    if (from >= s.size()) return s.size();
    const void* hit = std::memchr(s.data() + from, 0, s.size() - from);
    return hit ? uint64_t(static_cast<const uint8_t*>(hit) - s.data()) : s.size();
}

bool text_is(byte_span s, uint64_t start, uint64_t end, std::string_view text) {
    return end - start == text.size() && bytes_equal(s, start, text);
}

struct exr_value {
    bool found = false;
    double value = 0;
};

}  // namespace

void search_exr(analysis_context& ctx, const char* path) {
    file_bytes file = read_whole_file(ctx, path, whole_file_cap);
    if (!file) return;
    byte_span buf = file.bytes();
    if (buf.size() < 9 || !bytes_equal(buf, 0, exr_magic)) return;

    exr_value longitude, latitude, altitude;
    // Attributes are name NUL, type NUL, a 32-bit size and the value; an empty name ends the header.
    uint64_t pos = 8;
    for (;;) {
        uint64_t name_end = find_nul(buf, pos);
        if (name_end == buf.size() || name_end == pos) break;
        uint64_t type_start = name_end + 1;
        uint64_t type_end = find_nul(buf, type_start);
        if (type_end == buf.size()) break;
        uint32_t size = 0;
        if (!load_u32(buf, type_end + 1, false, size)) break;
        uint64_t value = type_end + 5;
        if (!fits(buf, value, size)) break;

        if (size == 4 && text_is(buf, type_start, type_end, "float")) {
            uint32_t bits = 0;
            load_u32(buf, value, false, bits);
            double v = std::bit_cast<float>(bits);
            exr_value* slot = text_is(buf, pos, name_end, "longitude") ? &longitude
                              : text_is(buf, pos, name_end, "latitude") ? &latitude
                              : text_is(buf, pos, name_end, "altitude") ? &altitude
                                                                         : nullptr;
            if (slot) *slot = {true, v};
        }
        pos = value + size;
        if (pos >= buf.size()) break;
    }

    // Written so that a NaN fails: every comparison with it is false.
    bool in_range = longitude.value >= -180 && longitude.value <= 180 && latitude.value >= -90 &&
                    latitude.value <= 90;
    if (!longitude.found || !latitude.found || !in_range) return;
    geotag tag{};
    tag.valid = 1;
    std::snprintf(tag.source, sizeof tag.source, "%s",
                  "EXR header attributes (longitude/latitude/altitude)");
    tag.latitude = latitude.value;
    tag.longitude = longitude.value;
    // A geotag never holds a number that is not finite, so such an altitude is left out.
    if (altitude.found && std::isfinite(altitude.value)) {
        tag.has_altitude = 1;
        tag.altitude_m = altitude.value;
        tag.below_sea_level = altitude.value < 0 ? 1 : 0;
    }
    std::snprintf(tag.datum, sizeof tag.datum, "%s", "WGS-84 (OpenEXR default)");
    tag.has_datum = 1;
    add_geotag(ctx.geotags, tag);
}
