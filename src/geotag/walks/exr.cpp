// SPDX-License-Identifier: MIT
// OpenEXR files: the longitude, latitude and altitude attributes of the header.
#include <bit>
#include <cmath>

#include "geotag/readers/readers.h"
#include "geotag/walks/walks.h"

namespace {

constexpr std::string_view exr_magic = "\x76\x2f\x31\x01";

bool text_is(byte_span s, std::string_view text) {
    return s.size() == text.size() && bytes_equal(s, 0, text);
}

struct exr_value {
    bool found = false;
    double value = 0;
};

}  // namespace

void search_exr(file_source& file, geotag_list& list) {
    const file_bytes& whole = file.first_bytes();
    if (!whole) return;
    byte_reader r(whole.bytes());
    if (r.size() < 9 || !r.looking_at(exr_magic)) return;

    exr_value longitude, latitude, altitude;
    // Attributes are name NUL, type NUL, a 32-bit size and the value; an empty name ends the
    // header.
    r.seek(8);
    byte_span name, type, value;
    uint32_t size = 0;
    while (r.read_until(0, name) && !name.empty() && r.read_until(0, type) && r.read_u32(size) &&
           r.read_bytes(size, value)) {
        if (size == 4 && text_is(type, "float")) {
            uint32_t bits = 0;
            load_u32(value, 0, false, bits);
            const double v = std::bit_cast<float>(bits);
            exr_value* slot = text_is(name, "longitude")  ? &longitude
                              : text_is(name, "latitude") ? &latitude
                              : text_is(name, "altitude") ? &altitude
                                                          : nullptr;
            if (slot) *slot = {true, v};
        }
        if (r.at_end()) break;
    }

    if (!longitude.found || !latitude.found || !position_in_range(latitude.value, longitude.value))
        return;
    geotag tag = make_geotag("EXR header attributes (longitude/latitude/altitude)", latitude.value,
                             longitude.value);
    // A geotag never holds a number that is not finite, so such an altitude is left out.
    if (altitude.found && std::isfinite(altitude.value)) set_altitude(tag, altitude.value);
    set_datum(tag, "WGS-84 (OpenEXR default)");
    add_geotag(list, tag);
}
