// TIFF directories and the EXIF GPS IFD. Every read is bounded by the block: find_ifd_entry
// accepts an entry only when all the bytes its type and count promise lie inside the block, and
// the readers below take no more than that.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "geotag/bytes.h"
#include "geotag/geotag.h"

static constexpr const char* tiff_ifd0_source = "EXIF GPS IFD (TIFF IFD0)";

static constexpr uint16_t type_long = 4;
static constexpr uint16_t type_rational = 5;
static constexpr uint16_t type_srational = 10;
static constexpr uint16_t type_ifd = 13;

static constexpr uint16_t tag_latitude_ref = 1;
static constexpr uint16_t tag_latitude = 2;
static constexpr uint16_t tag_longitude_ref = 3;
static constexpr uint16_t tag_longitude = 4;
static constexpr uint16_t tag_altitude_ref = 5;
static constexpr uint16_t tag_altitude = 6;
static constexpr uint16_t tag_time_stamp = 7;
static constexpr uint16_t tag_map_datum = 18;
static constexpr uint16_t tag_date_stamp = 29;
static constexpr uint16_t tag_gps_ifd_pointer = 34853;

// Bytes per value of each field type; 0 marks a type that is not accepted.
static uint64_t tiff_type_size(uint16_t type) {
    static constexpr uint8_t sizes[14] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type < 14 ? sizes[type] : 0;
}

int find_ifd_entry(std::span<const uint8_t> block, bool big_endian, uint32_t ifd_offset,
                   uint16_t tag, ifd_value* out) {
    uint16_t n = 0;
    if (!load_u16(block, ifd_offset, big_endian, n)) return 0;
    const uint64_t entries = uint64_t(ifd_offset) + 2;
    if (n == 0 || !fits(block, entries, 12 * uint64_t(n))) return 0;
    for (uint64_t i = 0; i < n; ++i) {
        const uint64_t entry = entries + 12 * i;
        uint16_t entry_tag = 0;
        load_u16(block, entry, big_endian, entry_tag);
        if (entry_tag != tag) continue;
        // Only the first entry with the tag counts, usable or not.
        uint16_t type = 0;
        uint32_t count = 0;
        load_u16(block, entry + 2, big_endian, type);
        load_u32(block, entry + 4, big_endian, count);
        const uint64_t size = uint64_t(count) * tiff_type_size(type);
        if (tiff_type_size(type) == 0 || size > 2147483647) return 0;
        uint64_t value = entry + 8;
        if (size > 4) {
            uint32_t offset = 0;
            load_u32(block, entry + 8, big_endian, offset);
            if (!fits(block, offset, size)) return 0;
            value = offset;
        }
        if (out != nullptr) *out = {value, type, count};
        return 1;
    }
    return 0;
}

double read_rational(const uint8_t* p, bool big_endian) {
    const uint32_t numerator = read_u32(p, big_endian);
    const uint32_t denominator = read_u32(p + 4, big_endian);
    return denominator == 0 ? 0.0 : double(numerator) / double(denominator);
}

double read_dms(const uint8_t* p, bool big_endian) {
    return (read_rational(p, big_endian) + read_rational(p + 8, big_endian) / 60.0) +
           read_rational(p + 16, big_endian) / 3600.0;
}

// Some phones store the GPS values as SRATIONAL: signed numerator and denominator.
static double read_srational(const uint8_t* p, bool big_endian) {
    const auto numerator = static_cast<int32_t>(read_u32(p, big_endian));
    const auto denominator = static_cast<int32_t>(read_u32(p + 4, big_endian));
    return denominator == 0 ? 0.0 : double(numerator) / double(denominator);
}

// A RATIONAL or SRATIONAL value by the type the entry carries.
static double read_rational_of(const uint8_t* p, bool big_endian, uint16_t type) {
    return type == type_srational ? read_srational(p, big_endian) : read_rational(p, big_endian);
}

static double read_dms_of(const uint8_t* p, bool big_endian, uint16_t type) {
    return (read_rational_of(p, big_endian, type) +
            read_rational_of(p + 8, big_endian, type) / 60.0) +
           read_rational_of(p + 16, big_endian, type) / 3600.0;
}

double read_f64(const uint8_t* p, bool big_endian) {
    const uint64_t bits = read_u64(p, big_endian);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A found entry of RATIONAL or SRATIONAL type with the wanted count.
static bool rationals_entry(std::span<const uint8_t> block, bool big_endian, uint32_t ifd,
                            uint16_t tag, uint32_t count, ifd_value* out) {
    return find_ifd_entry(block, big_endian, ifd, tag, out) &&
           (out->type == type_rational || out->type == type_srational) && out->count == count;
}

// The hemisphere letter's sign applied to a coordinate. An unsigned value is negated; a signed
// one that already carries its sign keeps it, so that S with -10 stays south.
static double apply_hemisphere(double value, uint16_t type, bool negative) {
    if (!negative) return value;
    return type == type_srational ? -std::fabs(value) : -value;
}

// The first byte of an entry of any type with at least one value.
static bool first_byte(std::span<const uint8_t> block, bool big_endian, uint32_t ifd,
                       uint16_t tag, uint8_t* byte) {
    ifd_value v{};
    if (!find_ifd_entry(block, big_endian, ifd, tag, &v) || v.count < 1) return false;
    return load_u8(block, v.offset, *byte);
}

// A rational truncated toward zero. Rationals are quotients of unsigned 32-bit numbers, so the
// whole part always fits 32 unsigned bits: an hour of 25 or of four billion is shown as the
// file holds it, not wrapped or clamped. A negative SRATIONAL time part is no time and reads 0.
static uint32_t whole_part(double rational) {
    return rational >= 0 && rational < 4294967296.0 ? static_cast<uint32_t>(rational) : 0;
}

int read_gps_ifd(std::span<const uint8_t> block, bool big_endian, uint32_t ifd_offset,
                 const char* source, geotag* out) {
    *out = geotag{};
    const uint8_t* base = block.data();
    ifd_value v{};

    uint8_t lat_ref = 'N';
    first_byte(block, big_endian, ifd_offset, tag_latitude_ref, &lat_ref);
    bool has_latitude = false;
    double latitude = 0;
    uint16_t latitude_type = type_rational;
    if (rationals_entry(block, big_endian, ifd_offset, tag_latitude, 3, &v)) {
        latitude = read_dms_of(base + v.offset, big_endian, v.type);
        latitude_type = v.type;
        has_latitude = true;
    }
    uint8_t lon_ref = 'E';
    first_byte(block, big_endian, ifd_offset, tag_longitude_ref, &lon_ref);
    if (!rationals_entry(block, big_endian, ifd_offset, tag_longitude, 3, &v)) return 0;
    double longitude = read_dms_of(base + v.offset, big_endian, v.type);
    const uint16_t longitude_type = v.type;
    if (!has_latitude) return 0;

    out->latitude = apply_hemisphere(latitude, latitude_type, (lat_ref & 0xDF) == 'S');
    out->longitude = apply_hemisphere(longitude, longitude_type, (lon_ref & 0xDF) == 'W');

    uint8_t alt_ref = 0;
    if (first_byte(block, big_endian, ifd_offset, tag_altitude_ref, &alt_ref))
        out->below_sea_level = alt_ref == 1 ? 1 : 0;
    if (rationals_entry(block, big_endian, ifd_offset, tag_altitude, 1, &v)) {
        out->has_altitude = 1;
        const double altitude = read_rational_of(base + v.offset, big_endian, v.type);
        // A signed altitude below zero lies below sea level whatever the reference says.
        if (v.type == type_srational && altitude < 0) out->below_sea_level = 1;
        out->altitude_m = apply_hemisphere(altitude, v.type, out->below_sea_level == 1);
    }

    char time_text[16] = "";  // at most 15 characters; longer numbers are cut
    bool has_time = false;
    if (rationals_entry(block, big_endian, ifd_offset, tag_time_stamp, 3, &v)) {
        char full[40];
        const auto part = [&](uint64_t at) {
            return unsigned(whole_part(read_rational_of(base + v.offset + at, big_endian, v.type)));
        };
        std::snprintf(full, sizeof full, "%02u:%02u:%02u", part(0), part(8), part(16));
        std::snprintf(time_text, sizeof time_text, "%.15s", full);
        has_time = true;
    }

    if (find_ifd_entry(block, big_endian, ifd_offset, tag_map_datum, &v) && v.count >= 1) {
        uint64_t n = v.count < 47 ? v.count : 47;
        // A count of n values holds at least n bytes, whatever the type.
        byte_span datum = sub_span(block, v.offset, n);
        if (datum.size() == n) {
            while (n > 0 && (datum[n - 1] & 0xDF) == 0) --n;  // trailing NULs and spaces
            std::memcpy(out->datum, datum.data(), n);
            out->datum[n] = '\0';
            out->has_datum = 1;
        }
    }

    char date[11] = {};
    if (find_ifd_entry(block, big_endian, ifd_offset, tag_date_stamp, &v) && v.count >= 10) {
        byte_span stamp = sub_span(block, v.offset, 10);
        if (!stamp.empty()) std::memcpy(date, stamp.data(), 10);
    }

    char* when = out->datetime_utc;
    const std::size_t when_size = sizeof out->datetime_utc;
    // The separators at bytes 4 and 7 are never shown, whatever they hold.
    if (date[0] != '\0' && has_time)
        std::snprintf(when, when_size, "%.4s-%.2s-%.2s %s", date, date + 5, date + 8, time_text);
    else if (date[0] != '\0')
        std::snprintf(when, when_size, "%.4s-%.2s-%.2s", date, date + 5, date + 8);
    else if (has_time)
        std::snprintf(when, when_size, "%s", time_text);
    out->has_datetime = when[0] != '\0' ? 1 : 0;

    out->valid = 1;
    std::snprintf(out->source, sizeof out->source, "%s", source);
    return 1;
}

// The byte order and IFD0 offset of a classic TIFF header; BigTIFF (43) is not read.
static bool read_tiff_header(std::span<const uint8_t> block, bool* big_endian, uint32_t* ifd0) {
    if (block.size() <= 7) return false;
    if (block[0] != block[1] || (block[0] != 'I' && block[0] != 'M')) return false;
    *big_endian = block[0] == 'M';
    uint16_t magic = 0;
    load_u16(block, 2, *big_endian, magic);
    if (magic != 42) return false;
    return load_u32(block, 4, *big_endian, *ifd0);
}

int read_tiff_gps(std::span<const uint8_t> block, const char* source, geotag* out) {
    bool big_endian = false;
    uint32_t ifd0 = 0;
    if (!read_tiff_header(block, &big_endian, &ifd0)) return 0;
    ifd_value v{};
    // Writers that follow the TIFF notes on sub-directories give the pointer the type IFD.
    if (!find_ifd_entry(block, big_endian, ifd0, tag_gps_ifd_pointer, &v) || v.count != 1 ||
        (v.type != type_long && v.type != type_ifd))
        return 0;
    uint32_t gps_ifd = 0;
    load_u32(block, v.offset, big_endian, gps_ifd);
    return read_gps_ifd(block, big_endian, gps_ifd, source, out);
}

int add_tiff_gps(geotag_collection& list, std::span<const uint8_t> block) {
    geotag tag{};
    if (read_tiff_gps(block, tiff_ifd0_source, &tag) != 1) return 0;
    return add_geotag(list, tag);
}

// TIFF files keep their XMP packet in IFD0 tag 700, as BYTE or UNDEFINED values.
static constexpr uint16_t tag_xmp = 700;
static constexpr uint16_t type_byte = 1;
static constexpr uint16_t type_undefined = 7;

int add_tiff_xmp(geotag_collection& list, std::span<const uint8_t> block) {
    bool big_endian = false;
    uint32_t ifd0 = 0;
    if (!read_tiff_header(block, &big_endian, &ifd0)) return 0;
    ifd_value v{};
    if (!find_ifd_entry(block, big_endian, ifd0, tag_xmp, &v) || v.count == 0 ||
        (v.type != type_byte && v.type != type_undefined))
        return 0;
    geotag tag{};
    // find_ifd_entry has checked that count bytes lie in the block.
    if (!read_xmp_gps(sub_span(block, v.offset, v.count), "XMP packet (TIFF IFD0 tag 700)", &tag))
        return 0;
    return add_geotag(list, tag);
}

// ---------------------------------------------------------------------------------------------
// GeoTIFF model tags

static constexpr const char* geotiff_tiepoint_source = "GeoTIFF tiepoint (TIFF IFD0)";
static constexpr const char* geotiff_transformation_source = "GeoTIFF transformation (TIFF IFD0)";
static constexpr const char* geotiff_datum = "WGS-84 (EPSG:4326)";

static constexpr uint16_t type_short = 3;
static constexpr uint16_t type_double = 12;
static constexpr uint16_t tag_model_tiepoint = 33922;
static constexpr uint16_t tag_model_transformation = 34264;
static constexpr uint16_t tag_geokey_directory = 34735;
static constexpr uint16_t key_geographic_type = 2048;
static constexpr uint16_t epsg_wgs84 = 4326;

// The geographic type the GeoKeyDirectory names; WGS 84 when it names none or is unusable.
static uint16_t geographic_type(std::span<const uint8_t> block, bool big_endian, uint32_t ifd0) {
    uint16_t type = epsg_wgs84;
    ifd_value dir{};
    if (!find_ifd_entry(block, big_endian, ifd0, tag_geokey_directory, &dir) ||
        dir.type != type_short || dir.count < 4)
        return type;
    // The directory's SHORTs all lie in the block: find_ifd_entry checked count x 2 bytes.
    auto short_at = [&](uint64_t index) {
        uint16_t v = 0;
        load_u16(block, dir.offset + 2 * index, big_endian, v);
        return v;
    };
    const uint64_t keys = short_at(3);
    if (keys == 0 || dir.count < 8) return type;
    for (uint64_t k = 0; k < keys; ++k) {
        const uint64_t first = 4 + 4 * k;
        if (first + 4 > dir.count) break;  // the last entry that fits completely
        if (short_at(first) == key_geographic_type && short_at(first + 1) == 0 &&
            short_at(first + 2) == 1)
            type = short_at(first + 3);
    }
    return type;
}

void read_geotiff(geotag_collection& list, std::span<const uint8_t> block) {
    bool big_endian = false;
    uint32_t ifd0 = 0;
    if (!read_tiff_header(block, &big_endian, &ifd0)) return;
    if (geographic_type(block, big_endian, ifd0) != epsg_wgs84) return;

    const uint8_t* base = block.data();
    ifd_value v{};
    double x = 0, y = 0;
    const char* source = nullptr;
    if (find_ifd_entry(block, big_endian, ifd0, tag_model_tiepoint, &v) &&
        v.type == type_double && v.count >= 6) {
        x = read_f64(base + v.offset + 3 * 8, big_endian);
        y = read_f64(base + v.offset + 4 * 8, big_endian);
        source = geotiff_tiepoint_source;
    } else if (find_ifd_entry(block, big_endian, ifd0, tag_model_transformation, &v) &&
               v.type == type_double && v.count >= 16) {
        x = read_f64(base + v.offset + 3 * 8, big_endian);
        y = read_f64(base + v.offset + 7 * 8, big_endian);
        source = geotiff_transformation_source;
    } else {
        return;
    }
    // Written so that a NaN fails as an out-of-range value does.
    if (!(x >= -180 && x <= 180) || !(y >= -90 && y <= 90)) return;

    geotag tag{};
    tag.valid = 1;
    std::snprintf(tag.source, sizeof tag.source, "%s", source);
    tag.latitude = y;
    tag.longitude = x;
    std::snprintf(tag.datum, sizeof tag.datum, "%s", geotiff_datum);
    tag.has_datum = 1;
    add_geotag(list, tag);
}
