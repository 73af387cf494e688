// SPDX-License-Identifier: MIT
// TIFF directories and the EXIF GPS IFD. Every read is bounded by the block: find_ifd_entry
// accepts an entry only when all the bytes its type and count promise lie inside the block, and
// the readers below take no more than that.
#include <cmath>
#include <cstdio>

#include "geotag/readers/readers.h"
#include "geotag/readers/tiff_block.h"

namespace {

constexpr const char* tiff_ifd0_source = "EXIF GPS IFD (TIFF IFD0)";
constexpr const char* tiff_xmp_source = "XMP packet (TIFF IFD0 tag 700)";

constexpr uint16_t tag_latitude_ref = 1;
constexpr uint16_t tag_latitude = 2;
constexpr uint16_t tag_longitude_ref = 3;
constexpr uint16_t tag_longitude = 4;
constexpr uint16_t tag_altitude_ref = 5;
constexpr uint16_t tag_altitude = 6;
constexpr uint16_t tag_time_stamp = 7;
constexpr uint16_t tag_map_datum = 18;
constexpr uint16_t tag_date_stamp = 29;
constexpr uint16_t tag_gps_ifd_pointer = 34853;
// TIFF files keep their XMP packet in IFD0 tag 700, as BYTE or UNDEFINED values.
constexpr uint16_t tag_xmp = 700;

// Bytes per value of each field type; 0 marks a type that is not accepted.
uint64_t tiff_type_size(uint16_t type) {
    static constexpr uint8_t sizes[14] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type < 14 ? sizes[type] : 0;
}

// A RATIONAL or SRATIONAL at off; some phones store the GPS values signed.
struct rational {
    double numerator, denominator;
    bool defined() const { return denominator != 0; }
    // 0/0 is how writers leave a value empty; n/0 is no number at all.
    bool empty() const { return denominator == 0 && numerator == 0; }
    double value() const { return defined() ? numerator / denominator : 0.0; }
};

rational rational_at(const byte_reader& block, uint64_t off, uint16_t type) {
    uint32_t numerator = 0, denominator = 0;
    block.u32_at(off, numerator);
    block.u32_at(off + 4, denominator);
    if (type == tiff_type_srational)
        return {double(static_cast<int32_t>(numerator)), double(static_cast<int32_t>(denominator))};
    return {double(numerator), double(denominator)};
}

// Degrees, minutes and seconds as three rationals. Degrees with a zero denominator leave the
// coordinate undefined (writers without a fix store 0/0 there); minutes or seconds with one
// count as 0, which is what such files' own XMP copies of the position say.
bool dms_at(const byte_reader& block, uint64_t off, uint16_t type, double* degrees) {
    const rational d = rational_at(block, off, type);
    if (!d.defined()) return false;
    *degrees = (d.value() + rational_at(block, off + 8, type).value() / 60.0) +
               rational_at(block, off + 16, type).value() / 3600.0;
    return true;
}

// A found entry of RATIONAL or SRATIONAL type with the wanted count.
bool rationals_entry(const byte_reader& block, uint32_t ifd, uint16_t tag, uint32_t count,
                     ifd_value* out) {
    return find_ifd_entry(block, ifd, tag, out) &&
           (out->type == tiff_type_rational || out->type == tiff_type_srational) &&
           out->count == count;
}

// The hemisphere letter's sign applied to a coordinate. An unsigned value is negated; a signed
// one that already carries its sign keeps it, so that S with -10 stays south.
double apply_hemisphere(double value, uint16_t type, bool negative) {
    if (!negative) return value;
    return type == tiff_type_srational ? -std::fabs(value) : -value;
}

// The first byte of an entry of any type with at least one value.
bool first_byte(const byte_reader& block, uint32_t ifd, uint16_t tag, uint8_t* byte) {
    ifd_value v{};
    if (!find_ifd_entry(block, ifd, tag, &v) || v.count < 1) return false;
    return block.u8_at(v.offset, *byte);
}

// A rational truncated toward zero. Rationals are quotients of unsigned 32-bit numbers, so the
// whole part always fits 32 unsigned bits: an hour of 25 or of four billion is shown as the
// file holds it, not wrapped or clamped. A negative SRATIONAL time part is no time and reads 0.
uint32_t whole_part(double rational) {
    return rational >= 0 && rational < 4294967296.0 ? static_cast<uint32_t>(rational) : 0;
}

}  // namespace

int find_ifd_entry(const byte_reader& block, uint32_t ifd_offset, uint16_t tag, ifd_value* out) {
    uint16_t n = 0;
    if (!block.u16_at(ifd_offset, n)) return 0;
    byte_reader entries;
    if (n == 0 || !block.block_at(uint64_t(ifd_offset) + 2, 12 * uint64_t(n), entries)) return 0;
    while (!entries.at_end()) {
        const uint64_t entry = entries.position();
        uint16_t entry_tag = 0, type = 0;
        uint32_t count = 0;
        entries.read_u16(entry_tag);
        entries.read_u16(type);
        entries.read_u32(count);
        entries.skip(4);
        if (entry_tag != tag) continue;
        // Only the first entry with the tag counts, usable or not.
        const uint64_t size = uint64_t(count) * tiff_type_size(type);
        if (tiff_type_size(type) == 0 || size > 2147483647) return 0;
        uint64_t value = uint64_t(ifd_offset) + 2 + entry + 8;
        if (size > 4) {
            uint32_t offset = 0;
            entries.u32_at(entry + 8, offset);
            if (!fits(block.bytes(), offset, size)) return 0;
            value = offset;
        }
        if (out != nullptr) *out = {value, type, count};
        return 1;
    }
    return 0;
}

int read_gps_ifd(const byte_reader& block, uint32_t ifd_offset, const char* source, geotag* out) {
    *out = geotag{};
    ifd_value v{};

    uint8_t lat_ref = 'N';
    first_byte(block, ifd_offset, tag_latitude_ref, &lat_ref);
    bool has_latitude = false;
    double latitude = 0;
    uint16_t latitude_type = tiff_type_rational;
    if (rationals_entry(block, ifd_offset, tag_latitude, 3, &v) &&
        dms_at(block, v.offset, v.type, &latitude)) {
        latitude_type = v.type;
        has_latitude = true;
    }
    uint8_t lon_ref = 'E';
    first_byte(block, ifd_offset, tag_longitude_ref, &lon_ref);
    double longitude = 0;
    if (!rationals_entry(block, ifd_offset, tag_longitude, 3, &v) ||
        !dms_at(block, v.offset, v.type, &longitude))
        return 0;
    const uint16_t longitude_type = v.type;
    if (!has_latitude) return 0;

    geotag tag = make_geotag(source, apply_hemisphere(latitude, latitude_type, (lat_ref & 0xDF) == 'S'),
                             apply_hemisphere(longitude, longitude_type, (lon_ref & 0xDF) == 'W'));
    // Rationals reach four billion degrees: a position off the globe is damage, not a place.
    if (!position_in_range(tag.latitude, tag.longitude)) return 0;

    uint8_t alt_ref = 0;
    bool below = false;
    if (first_byte(block, ifd_offset, tag_altitude_ref, &alt_ref)) below = alt_ref == 1;
    // An altitude with a zero denominator is none.
    if (rationals_entry(block, ifd_offset, tag_altitude, 1, &v) &&
        rational_at(block, v.offset, v.type).defined()) {
        const double altitude = rational_at(block, v.offset, v.type).value();
        // A signed altitude below zero lies below sea level whatever the reference says.
        if (v.type == tiff_type_srational && altitude < 0) below = true;
        set_altitude(tag, apply_hemisphere(altitude, v.type, below), below);
    } else {
        tag.below_sea_level = below ? 1 : 0;
    }

    char time_text[16] = "";  // at most 15 characters; longer numbers are cut
    bool has_time = false;
    // An empty (0/0) part of the time reads as 0, as exiftool shows it; a part n/0, which
    // exiftool shows as Inf, leaves the time undefined.
    const auto time_part_usable = [&](uint64_t at) {
        const rational r = rational_at(block, v.offset + at, v.type);
        return r.defined() || r.empty();
    };
    if (rationals_entry(block, ifd_offset, tag_time_stamp, 3, &v) && time_part_usable(0) &&
        time_part_usable(8) && time_part_usable(16)) {
        char full[40];
        const auto part = [&](uint64_t at) {
            return unsigned(whole_part(rational_at(block, v.offset + at, v.type).value()));
        };
        std::snprintf(full, sizeof full, "%02u:%02u:%02u", part(0), part(8), part(16));
        std::snprintf(time_text, sizeof time_text, "%.15s", full);
        has_time = true;
    }

    if (find_ifd_entry(block, ifd_offset, tag_map_datum, &v) && v.count >= 1) {
        uint64_t n = v.count < 47 ? v.count : 47;
        // A count of n values holds at least n bytes, whatever the type.
        const byte_span datum = sub_span(block.bytes(), v.offset, n);
        if (datum.size() == n) {
            while (n > 0 && (datum[n - 1] & 0xDF) == 0) --n;  // trailing NULs and spaces
            set_datum(tag, std::string_view(reinterpret_cast<const char*>(datum.data()), n));
        }
    }

    char date[11] = {};
    if (find_ifd_entry(block, ifd_offset, tag_date_stamp, &v) && v.count >= 10) {
        const byte_span stamp = sub_span(block.bytes(), v.offset, 10);
        if (!stamp.empty()) std::copy(stamp.begin(), stamp.end(), date);
    }

    char when[sizeof tag.datetime_utc] = "";
    // The separators at bytes 4 and 7 are never shown, whatever they hold.
    if (date[0] != '\0' && has_time)
        std::snprintf(when, sizeof when, "%.4s-%.2s-%.2s %s", date, date + 5, date + 8, time_text);
    else if (date[0] != '\0')
        std::snprintf(when, sizeof when, "%.4s-%.2s-%.2s", date, date + 5, date + 8);
    else if (has_time)
        std::snprintf(when, sizeof when, "%s", time_text);
    set_datetime(tag, when);

    *out = tag;
    return 1;
}

bool read_tiff_header(byte_span block, byte_reader* reader, uint32_t* ifd0) {
    if (block.size() <= 7) return false;
    if (block[0] != block[1] || (block[0] != 'I' && block[0] != 'M')) return false;
    *reader = byte_reader(block, block[0] == 'M');
    uint16_t magic = 0;
    reader->u16_at(2, magic);
    if (magic != 42) return false;
    return reader->u32_at(4, *ifd0);
}

int read_tiff_gps(byte_span block, const char* source, geotag* out) {
    byte_reader tiff;
    uint32_t ifd0 = 0;
    if (!read_tiff_header(block, &tiff, &ifd0)) return 0;
    ifd_value v{};
    // Writers that follow the TIFF notes on sub-directories give the pointer the type IFD.
    if (!find_ifd_entry(tiff, ifd0, tag_gps_ifd_pointer, &v) || v.count != 1 ||
        (v.type != tiff_type_long && v.type != tiff_type_ifd))
        return 0;
    uint32_t gps_ifd = 0;
    tiff.u32_at(v.offset, gps_ifd);
    return read_gps_ifd(tiff, gps_ifd, source, out);
}

int add_tiff_gps(geotag_list& list, byte_span block) {
    geotag tag{};
    if (read_tiff_gps(block, tiff_ifd0_source, &tag) != 1) return 0;
    return add_geotag(list, tag);
}

int add_tiff_xmp(geotag_list& list, byte_span block) {
    byte_reader tiff;
    uint32_t ifd0 = 0;
    if (!read_tiff_header(block, &tiff, &ifd0)) return 0;
    ifd_value v{};
    if (!find_ifd_entry(tiff, ifd0, tag_xmp, &v) || v.count == 0 ||
        (v.type != tiff_type_byte && v.type != tiff_type_undefined))
        return 0;
    // find_ifd_entry has checked that count bytes lie in the block.
    return add_xmp_gps(list, sub_span(block, v.offset, v.count), tiff_xmp_source);
}

byte_span without_exif_identifier(byte_span chunk) {
    return bytes_equal(chunk, 0, std::string_view("Exif\0\0", 6)) ? chunk.subspan(6) : chunk;
}
