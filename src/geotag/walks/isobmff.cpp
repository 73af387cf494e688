// SPDX-License-Identifier: MIT
// The walks of ISO base media files: QuickTime/MP4/3GP movies, Canon CR3 raw files and JPEG 2000
// files. The walks read headers at absolute positions and step over
// media data by box sizes, so a movie of any size costs a few small reads; only the samples of a
// telemetry track are read, up to a bound.
#include <algorithm>
#include <cstring>

#include "geotag/readers/readers.h"
#include "geotag/walks/boxes.h"
#include "geotag/walks/telemetry.h"
#include "geotag/walks/walks.h"

namespace {

constexpr uint8_t xmp_uuid[16] = {0xBE, 0x7A, 0xCF, 0xCB, 0x97, 0xA9, 0x42, 0xE8,
                                  0x9C, 0x71, 0x99, 0x94, 0x91, 0xE3, 0xAF, 0xAC};
// GeoJP2: a uuid box holding a 1x1 TIFF with the raster's GeoTIFF tags.
constexpr uint8_t geojp2_uuid[16] = {0xB1, 0x4B, 0xF8, 0xBD, 0x08, 0x3D, 0x4B, 0x43,
                                     0xA5, 0xAE, 0x8C, 0xD7, 0xD5, 0xA6, 0xCE, 0x03};
constexpr uint8_t cr3_metadata_uuid[16] = {0x85, 0xC0, 0xB6, 0x87, 0x82, 0x0F, 0x11, 0xE0,
                                           0x81, 0x11, 0xF4, 0xCE, 0x46, 0x2B, 0x6A, 0x48};

constexpr char src_xyz[] = "QuickTime location (moov/udta (c)xyz atom)";
constexpr char src_loci[] = "3GPP location (moov/udta loci box)";
constexpr char src_udta_xmp[] = "XMP packet (MP4/MOV udta XMP_ box)";
constexpr char src_udta_meta[] =
    "QuickTime location (moov/udta/meta com.apple.quicktime.location.ISO6709)";
constexpr char src_moov_meta[] =
    "QuickTime location (moov/meta com.apple.quicktime.location.ISO6709)";
constexpr char src_udta_meta_xyz[] = "QuickTime location (moov/udta/meta ilst (c)xyz item)";
constexpr char src_moov_meta_xyz[] = "QuickTime location (moov/meta ilst (c)xyz item)";
constexpr char src_mov_uuid[] = "XMP packet (MP4/MOV uuid box)";
constexpr char src_cmt4[] = "EXIF GPS IFD (CR3 CMT4 box)";
constexpr char src_ctbo[] = "XMP packet (CR3 CTBO entry 1)";
constexpr char src_jp2_uuid[] = "XMP packet (JP2 uuid box)";
constexpr char src_jp2_xml[] = "XMP packet (JP2 xml box)";

// The location text atom's type: the byte A9 and "xyz".
constexpr char xyz_type[5] = {'\xA9', 'x', 'y', 'z', '\0'};

constexpr uint64_t max_xyz_payload = 511;
constexpr std::size_t iso6709_text_cap = 256;

bool span_is_uuid(const owned_span& span, const uint8_t (&uuid)[16]) {
    return span && span.size >= 16 && std::memcmp(span.data.get(), uuid, 16) == 0;
}

// The first 16 payload bytes of a uuid box compared with a UUID.
bool box_has_uuid(const input_file& file, const box_header& box, const uint8_t (&uuid)[16]) {
    if (box_payload_size(box) <= 16) return false;
    return span_is_uuid(read_span(file, box_payload(box), 16), uuid);
}

// Runs the ISO 6709 parser on at most 255 bytes of the payload from off.
bool try_iso6709(geotag_list& list, byte_span payload, uint64_t off, uint64_t n) {
    char text[iso6709_text_cap];
    if (n > iso6709_text_cap - 1) n = iso6709_text_cap - 1;
    const byte_span part = sub_span(payload, off, n);
    if (part.size() != n) return false;
    std::copy(part.begin(), part.end(), text);
    text[n] = '\0';
    geotag tag{};
    if (!parse_iso6709(text, src_xyz, &tag)) return false;
    add_geotag(list, tag);
    return true;
}

// The (c)xyz atom holds the point text either bare or after a 16-bit length and a 16-bit
// language code; writers differ, so each form is tried in turn.
void read_location_atom(geotag_list& list, const input_file& file, const box_header& box) {
    uint64_t len = box_payload_size(box);
    owned_span span = read_span(file, box_payload(box), len);
    if (!span) return;
    byte_span payload = span.bytes();
    if (try_iso6709(list, payload, 0, len)) return;
    uint16_t prefix = 0;
    if (len >= 4 && load_u16(payload, 0, true, prefix) && prefix == len - 4 &&
        try_iso6709(list, payload, 4, len - 4))
        return;
    if (len >= 2 && load_u16(payload, 0, true, prefix) && prefix == len - 2)
        try_iso6709(list, payload, 2, len - 2);
}

// The 3GPP location box: a name in UTF-8 or UTF-16, a role byte, then longitude, latitude and
// altitude as signed 16.16 fixed-point numbers.
void read_loci(geotag_list& list, const input_file& file, const box_header& box) {
    const uint64_t len = box_payload_size(box);
    const owned_span span = read_span(file, box_payload(box), len);
    if (!span || len <= 6) return;
    // Version and flags, then the language code, then the name.
    byte_reader payload(span.bytes(), true);
    payload.skip(6);
    byte_span name;
    if (payload.looking_at("\xFF\xFE") || payload.looking_at("\xFE\xFF")) {
        // A UTF-16 name ends with a 16-bit zero.
        bool terminated = false;
        while (!terminated && payload.can_read(2)) {
            uint16_t unit = 0;
            payload.read_u16(unit);
            terminated = unit == 0;
        }
        if (!terminated) return;
    } else if (!payload.read_until(0, name)) {
        return;
    }
    uint8_t role = 0;
    uint32_t raw_longitude = 0, raw_latitude = 0, raw_altitude = 0;
    if (!payload.read_u8(role) || !payload.read_u32(raw_longitude) ||
        !payload.read_u32(raw_latitude) || !payload.read_u32(raw_altitude))
        return;
    const auto fixed_16_16 = [](uint32_t raw) { return static_cast<int32_t>(raw) / 65536.0; };
    const double longitude = fixed_16_16(raw_longitude);
    const double latitude = fixed_16_16(raw_latitude);
    const double altitude = fixed_16_16(raw_altitude);
    if (!position_in_range(latitude, longitude)) return;
    geotag tag = make_geotag(src_loci, latitude, longitude);
    set_altitude(tag, altitude);
    set_datum(tag, "WGS-84 (3GPP TS 26.244)");
    add_geotag(list, tag);
}

void walk_udta(geotag_list& list, const input_file& file, const box_header& udta) {
    box_header box{};
    for (box_cursor c(file, box_payload(udta), box_end(udta)); c.next(&box);) {
        uint64_t len = box_payload_size(box);
        if (box_type_is(box, xyz_type) && len >= 1 && len <= max_xyz_payload) {
            read_location_atom(list, file, box);
        } else if (box_type_is(box, "loci") && len >= 1) {
            read_loci(list, file, box);
        } else if (box_type_is(box, "XMP_") && len >= 1) {
            read_xmp_span(list, file, box_payload(box), len, src_udta_xmp);
        } else if (box_type_is(box, "meta")) {
            read_quicktime_meta_location(list, file, box_payload(box), box_end(box), src_udta_meta,
                                         src_udta_meta_xyz);
        }
    }
}

void read_xmp_uuid_box(geotag_list& list, const input_file& file, const box_header& box) {
    uint64_t len = box_payload_size(box);
    if (len <= 16) return;
    // The whole payload is read at once, so an XMP box above the span cap is passed over.
    owned_span span = read_span(file, box_payload(box), len);
    if (!span_is_uuid(span, xmp_uuid)) return;
    add_xmp_gps(list, sub_span(span.bytes(), 16, len - 16), src_mov_uuid);
}

void read_cmt4(geotag_list& list, const input_file& file, const box_header& box) {
    const uint64_t len = box_payload_size(box);
    const owned_span span = read_span(file, box_payload(box), len);
    if (!span || len < 8) return;
    const byte_span payload = span.bytes();
    if (!bytes_equal(payload, 0, "MM") && !bytes_equal(payload, 0, "II")) return;
    const byte_reader tiff(payload, payload[0] == 'M');
    uint16_t magic = 0;
    uint32_t first_ifd = 0;
    if (!tiff.u16_at(2, magic) || magic != 42) return;
    tiff.u32_at(4, first_ifd);
    // CMT4 is a TIFF structure whose first directory is the GPS directory itself.
    geotag tag{};
    if (read_gps_ifd(tiff, first_ifd, src_cmt4, &tag)) add_geotag(list, tag);
}

// CTBO lists the file's top-level spans; entry 1 is the XMP packet.
void read_ctbo(geotag_list& list, const input_file& file, const box_header& box) {
    const uint64_t len = box_payload_size(box);
    const owned_span span = read_span(file, box_payload(box), len);
    if (!span) return;
    byte_reader payload(span.bytes(), true);
    uint32_t count = 0;
    payload.read_u32(count);
    if (count < 1 || len < 24) return;
    byte_reader entry;
    for (uint32_t i = 0; i < count && payload.read_block(20, entry); ++i) {
        uint32_t index = 0;
        uint64_t offset = 0, size = 0;
        entry.read_u32(index);
        entry.read_u64(offset);
        entry.read_u64(size);
        if (index == 1 && size != 0) {
            read_xmp_span(list, file, offset, size, src_ctbo);
            return;
        }
    }
}

void walk_cr3_metadata(geotag_list& list, const input_file& file, const box_header& uuid_box) {
    box_header box{};
    for (box_cursor c(file, box_payload(uuid_box) + 16, box_end(uuid_box)); c.next(&box);) {
        uint64_t len = box_payload_size(box);
        if (box_type_is(box, "CMT4") && len >= 1) {
            read_cmt4(list, file, box);
        } else if (box_type_is(box, "CTBO") && len >= 4) {
            read_ctbo(list, file, box);
        }
    }
}

}  // namespace

void read_xmp_span(geotag_list& list, const input_file& file, uint64_t offset,
                   uint64_t length, const char* source) {
    if (const owned_span span = read_span(file, offset, length)) add_xmp_gps(list, span.bytes(), source);
}

void search_quicktime(file_source& source, geotag_list& list) {
    const input_file& file = source.file();
    if (!file.is_open()) return;
    box_header top{};
    telemetry_search telemetry;
    for (box_cursor c(file, 0, file.size()); c.next(&top);) {
        if (box_type_is(top, "moov")) {
            box_header child{};
            for (box_cursor m(file, box_payload(top), box_end(top)); m.next(&child);) {
                if (box_type_is(child, "udta")) {
                    walk_udta(list, file, child);
                } else if (box_type_is(child, "meta")) {
                    read_quicktime_meta_location(list, file, box_payload(child), box_end(child),
                                                 src_moov_meta, src_moov_meta_xyz);
                } else if (box_type_is(child, "trak")) {
                    read_telemetry_track(list, file, child, telemetry);
                }
            }
        } else if (box_type_is(top, "uuid")) {
            read_xmp_uuid_box(list, file, top);
        }
    }
    if (telemetry.track.present) list.track = telemetry.track;
}

void search_cr3(file_source& source, geotag_list& list) {
    const input_file& file = source.file();
    if (!file.is_open()) return;
    box_header top{};
    for (box_cursor c(file, 0, file.size()); c.next(&top);) {
        if (!box_type_is(top, "moov")) continue;
        box_header child{};
        for (box_cursor m(file, box_payload(top), box_end(top)); m.next(&child);) {
            if (box_type_is(child, "uuid") && box_has_uuid(file, child, cr3_metadata_uuid))
                walk_cr3_metadata(list, file, child);
        }
    }
}

void search_jp2(file_source& source, geotag_list& list) {
    const input_file& file = source.file();
    if (!file.is_open()) return;
    box_header box{};
    // Only the top level: the metadata boxes of a JP2 file are not nested in superboxes.
    for (box_cursor c(file, 0, file.size()); c.next(&box);) {
        uint64_t len = box_payload_size(box);
        if (box_type_is(box, "uuid") && box_has_uuid(file, box, xmp_uuid)) {
            read_xmp_span(list, file, box_payload(box) + 16, len - 16, src_jp2_uuid);
        } else if (box_type_is(box, "uuid") && box_has_uuid(file, box, geojp2_uuid)) {
            if (const owned_span span = read_span(file, box_payload(box) + 16, len - 16))
                read_geojp2(list, span.bytes());
        } else if (box_type_is(box, "xml ") && len >= 1) {
            read_xmp_span(list, file, box_payload(box), len, src_jp2_xml);
        }
    }
}
