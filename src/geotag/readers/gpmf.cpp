// SPDX-License-Identifier: MIT
// GoPro's GPMF telemetry, as its cameras write it in a movie's gpmd track. A sample is a run of
// KLV entries, big-endian: a four-character key, a type byte, a structure size byte and a 16-bit
// repeat count, then size * repeat bytes padded to 32 bits. Type 0 nests a run of entries
// (devices DEVC holding streams STRM). In a stream, sticky entries come before the data they
// describe: SCAL the divisors of each element, GPSF the fix (0 is none), GPSU the UTC time of
// the first row, TYPE the element types of a row of type '?'.
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>

#include "geotag/readers/readers.h"

namespace {

constexpr char gps5_label[] = "GoPro GPMF GPS5";
constexpr char gps9_label[] = "GoPro GPMF GPS9";

// DEVC and STRM are two levels; deeper nesting is not GPMF's and is not followed.
constexpr int max_depth = 8;
// GPS9 rows have nine elements; SCAL and TYPE are read that far.
constexpr std::size_t max_elements = 9;
// HERO11 and later write GPS9 rows as seven signed 32-bit and two unsigned 16-bit numbers; a
// stream without a TYPE is read that way.
constexpr std::string_view gps9_default_type = "lllllllSS";

struct klv {
    byte_span key;
    uint8_t type;
    uint8_t size;  // of one structure
    uint16_t repeat;
    byte_span data;
};

// The next entry of a level; false, and the level done, when it does not fit.
bool next_klv(byte_reader& level, klv* out) {
    klv e{};
    const uint64_t start = level.position();
    if (!level.read_bytes(4, e.key) || !level.read_u8(e.type) || !level.read_u8(e.size) ||
        !level.read_u16(e.repeat) || !level.read_bytes(uint64_t(e.size) * e.repeat, e.data)) {
        level.seek(start);
        level.finish();
        return false;
    }
    // The last entry of a level may end without its padding.
    level.skip(std::min<uint64_t>((4 - e.data.size() % 4) % 4, level.remaining()));
    *out = e;
    return true;
}

bool key_is(const klv& e, std::string_view key) { return bytes_equal(e.key, 0, key); }

// Bytes of one value of a GPMF type; 0 for types that are not numbers.
unsigned type_size(uint8_t type) {
    switch (type) {
    case 'b': case 'B': return 1;
    case 's': case 'S': return 2;
    case 'l': case 'L': case 'f': case 'q': return 4;
    case 'd': case 'j': case 'J': case 'Q': return 8;
    default: return 0;
    }
}

// One value of a type at off, as a number.
bool value_at(byte_span bytes, uint64_t off, uint8_t type, double* out) {
    uint64_t raw = 0;
    const unsigned n = type_size(type);
    if (n == 0 || !load_uint(bytes, off, n, true, raw)) return false;
    switch (type) {
    case 'b': *out = int8_t(raw); break;
    case 's': *out = int16_t(raw); break;
    case 'l': *out = int32_t(raw); break;
    case 'j': *out = double(int64_t(raw)); break;
    case 'q': *out = int32_t(raw) / 65536.0; break;
    case 'Q': *out = double(int64_t(raw)) / 4294967296.0; break;
    case 'f': *out = std::bit_cast<float>(uint32_t(raw)); break;
    case 'd': *out = std::bit_cast<double>(raw); break;
    default: *out = double(raw); break;  // the unsigned types
    }
    return true;
}

// The sticky entries of one stream.
struct stream_state {
    double scale[max_elements];
    std::size_t scale_count = 0;
    int64_t fix = -1;  // GPSF; -1 when the stream has none
    char time[17] = "";  // GPSU, "yymmddhhmmss.sss"
    char row_type[max_elements + 1] = "";
    std::size_t row_type_count = 0;
};

void read_scale(const klv& e, stream_state& state) {
    const unsigned n = type_size(e.type);
    state.scale_count = 0;
    if (n == 0) return;
    for (uint64_t off = 0; off + n <= e.data.size() && state.scale_count < max_elements; off += n)
        value_at(e.data, off, e.type, &state.scale[state.scale_count++]);
}

// The divisor of element i: one SCAL value serves every element.
bool scale_of(const stream_state& state, std::size_t i, double* out) {
    if (state.scale_count == 0) {
        *out = 1;
    } else if (state.scale_count == 1) {
        *out = state.scale[0];
    } else if (i < state.scale_count) {
        *out = state.scale[i];
    } else {
        return false;
    }
    return *out != 0 && std::isfinite(*out);
}

// "yymmddhhmmss.sss" as the geotag's UTC text; years are 2000 to 2099.
void set_gpsu_time(geotag& tag, const char* gpsu) {
    int f[6] = {};
    for (int i = 0; i < 6; ++i) {
        const char hi = gpsu[2 * i], lo = gpsu[2 * i + 1];
        if (hi < '0' || hi > '9' || lo < '0' || lo > '9') return;
        f[i] = (hi - '0') * 10 + (lo - '0');
    }
    using namespace std::chrono;
    const year_month_day date{year{2000 + f[0]}, month{unsigned(f[1])}, day{unsigned(f[2])}};
    if (!date.ok() || f[3] > 23 || f[4] > 59 || f[5] > 60) return;
    char text[sizeof tag.datetime_utc];
    if (format_utc_datetime(sys_days{date} + hours{f[3]} + minutes{f[4]} + seconds{f[5]}, text,
                            sizeof text))
        set_datetime(tag, text);
}

// GPS9's day count since 2000 and seconds since midnight as the geotag's UTC text.
void set_gps9_time(geotag& tag, double days_since_2000, double seconds_of_day) {
    // About 270 years of days: the conversions to integers below cannot overflow.
    if (!(days_since_2000 >= 0 && days_since_2000 < 100000) ||
        !(seconds_of_day >= 0 && seconds_of_day < 86401))
        return;
    using namespace std::chrono;
    const sys_seconds t = sys_days{year{2000} / 1 / 1} + days{int64_t(days_since_2000)} +
                          seconds{int64_t(seconds_of_day)};
    char text[sizeof tag.datetime_utc];
    if (format_utc_datetime(t, text, sizeof text)) set_datetime(tag, text);
}

// The byte offset of each element of a row, from its type letters; false when one is not a
// number or the row is shorter than they are.
bool element_offsets(std::string_view types, uint64_t row_size, uint64_t* offsets) {
    uint64_t off = 0;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const unsigned n = type_size(uint8_t(types[i]));
        if (n == 0) return false;
        offsets[i] = off;
        off += n;
    }
    return off <= row_size;
}

struct row_layout {
    char types[max_elements + 1];
    uint64_t offsets[max_elements];
    std::size_t count;
};

// The rows of a GPS5 or GPS9 entry: latitude, longitude and altitude first; GPS9 adds the day,
// the second and the fix of each row.
void read_gps_rows(const klv& e, const stream_state& state, bool gps9, const char* container,
                   track_fixes& fixes) {
    row_layout layout{};
    if (gps9) {
        const std::string_view types = state.row_type_count >= 9
                                           ? std::string_view(state.row_type, state.row_type_count)
                                           : gps9_default_type;
        if (e.type != '?') return;
        std::memcpy(layout.types, types.data(), 9);
        layout.count = 9;
    } else {
        if (e.type != 'l') return;
        std::memcpy(layout.types, "lllll", 5);
        layout.count = 5;
    }
    if (!element_offsets(std::string_view(layout.types, layout.count), e.size, layout.offsets)) return;
    // A stream whose fix says there is none holds no positions.
    if (!gps9 && state.fix == 0) return;

    double scale[max_elements];
    for (std::size_t i = 0; i < layout.count; ++i)
        if (!scale_of(state, i, &scale[i])) return;
    const auto element = [&](byte_span row, std::size_t i, double* v) {
        if (!value_at(row, layout.offsets[i], uint8_t(layout.types[i]), v)) return false;
        *v /= scale[i];
        return std::isfinite(*v);
    };
    for (uint32_t r = 0; r < e.repeat; ++r) {
        const byte_span row = sub_span(e.data, uint64_t(r) * e.size, e.size);
        double latitude = 0, longitude = 0, altitude = 0, fix = 3;
        if (!element(row, 0, &latitude) || !element(row, 1, &longitude) || !element(row, 2, &altitude))
            continue;
        if (gps9 && (!element(row, 8, &fix) || fix == 0)) continue;
        if (!position_in_range(latitude, longitude)) continue;
        if (!count_track_fix(fixes, latitude, longitude)) continue;
        char source[sizeof geotag{}.source];
        std::snprintf(source, sizeof source, "%s (%s)", gps9 ? gps9_label : gps5_label, container);
        geotag tag = make_geotag(source, latitude, longitude);
        set_altitude(tag, altitude);
        double day_count = 0, seconds_of_day = 0;
        if (gps9 && element(row, 5, &day_count) && element(row, 6, &seconds_of_day))
            set_gps9_time(tag, day_count, seconds_of_day);
        else if (!gps9 && r == 0 && state.time[0] != '\0')
            set_gpsu_time(tag, state.time);
        fixes.first = tag;
    }
}

void read_level(byte_span bytes, int depth, const char* container, gpmf_track& track) {
    // Sticky values belong to the level that holds them: each stream starts afresh.
    stream_state state;
    byte_reader level(bytes, true);
    klv e{};
    while (next_klv(level, &e)) {
        if (e.type == 0) {
            if (depth < max_depth) read_level(e.data, depth + 1, container, track);
        } else if (key_is(e, "SCAL")) {
            read_scale(e, state);
        } else if (key_is(e, "GPSF")) {
            double fix = 0;
            if (value_at(e.data, 0, e.type, &fix) && std::isfinite(fix)) state.fix = fix == 0 ? 0 : 1;
        } else if (key_is(e, "GPSU")) {
            state.time[0] = '\0';
            if (e.type == 'U' && e.data.size() >= 16) {
                std::memcpy(state.time, e.data.data(), 16);
                state.time[16] = '\0';
            }
        } else if (key_is(e, "TYPE")) {
            state.row_type_count = e.type == 'c' ? std::min<std::size_t>(e.data.size(), max_elements) : 0;
            if (state.row_type_count > 0) std::memcpy(state.row_type, e.data.data(), state.row_type_count);
        } else if (key_is(e, "GPS5")) {
            read_gps_rows(e, state, false, container, track.gps5);
        } else if (key_is(e, "GPS9")) {
            read_gps_rows(e, state, true, container, track.gps9);
        }
    }
}

}  // namespace

void read_gpmf_sample(byte_span sample, const char* container, gpmf_track& track) {
    read_level(sample, 0, container, track);
}

const track_fixes& gpmf_fixes(const gpmf_track& track) {
    return track.gps9.summary.count > 0 ? track.gps9 : track.gps5;
}
