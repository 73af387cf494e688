// ISO base media boxes: the box header reader and the walks of QuickTime/MP4/3GP movies, Canon
// CR3 raw files and JPEG 2000 files. The walks read headers at absolute positions and step over
// media data by box sizes, so a movie of any size costs a few small reads.
#include <cstdio>
#include <cstring>

#include "geotag/bytes.h"
#include "geotag/geotag.h"
#include "geotag/isobmff_walk.h"

namespace {

constexpr uint8_t xmp_uuid[16] = {0xBE, 0x7A, 0xCF, 0xCB, 0x97, 0xA9, 0x42, 0xE8,
                                  0x9C, 0x71, 0x99, 0x94, 0x91, 0xE3, 0xAF, 0xAC};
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
bool try_iso6709(geotag_collection& list, byte_span payload, uint64_t off, uint64_t n) {
    char text[iso6709_text_cap];
    if (n > iso6709_text_cap - 1) n = iso6709_text_cap - 1;
    byte_span part = sub_span(payload, off, n);
    if (part.size() != n) return false;
    if (n != 0) std::memcpy(text, part.data(), n);
    text[n] = '\0';
    geotag tag{};
    if (!parse_iso6709(text, src_xyz, &tag)) return false;
    add_geotag(list, tag);
    return true;
}

// The (c)xyz atom holds the point text either bare or after a 16-bit length and a 16-bit
// language code; writers differ, so each form is tried in turn.
void read_location_atom(geotag_collection& list, const input_file& file, const box_header& box) {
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

double fixed_16_16(byte_span s, uint64_t off) {
    uint32_t raw = 0;
    load_u32(s, off, true, raw);
    return static_cast<int32_t>(raw) / 65536.0;
}

// The 3GPP location box: a name in UTF-8 or UTF-16, a role byte, then longitude, latitude and
// altitude as signed 16.16 fixed-point numbers.
void read_loci(geotag_collection& list, const input_file& file, const box_header& box) {
    uint64_t len = box_payload_size(box);
    owned_span span = read_span(file, box_payload(box), len);
    if (!span || len <= 6) return;
    byte_span payload = span.bytes();

    uint64_t after_name = 0;
    bool terminated = false;
    if (len >= 8 && (bytes_equal(payload, 6, "\xFF\xFE") || bytes_equal(payload, 6, "\xFE\xFF"))) {
        for (uint64_t i = 6; fits(payload, i, 2); i += 2) {
            if (payload[i] == 0 && payload[i + 1] == 0) {
                after_name = i + 2;
                terminated = true;
                break;
            }
        }
    } else {
        for (uint64_t i = 6; i < len; ++i) {
            if (payload[i] == 0) {
                after_name = i + 1;
                terminated = true;
                break;
            }
        }
    }
    if (!terminated || !fits(payload, after_name, 13)) return;

    // The byte at after_name is the role, not examined.
    double longitude = fixed_16_16(payload, after_name + 1);
    double latitude = fixed_16_16(payload, after_name + 5);
    double altitude = fixed_16_16(payload, after_name + 9);
    if (longitude < -180 || longitude > 180 || latitude < -90 || latitude > 90) return;

    geotag tag{};
    tag.valid = 1;
    std::snprintf(tag.source, sizeof tag.source, "%s", src_loci);
    tag.latitude = latitude;
    tag.longitude = longitude;
    tag.has_altitude = 1;
    tag.altitude_m = altitude;
    tag.below_sea_level = altitude < 0 ? 1 : 0;
    std::snprintf(tag.datum, sizeof tag.datum, "%s", "WGS-84 (3GPP TS 26.244)");
    tag.has_datum = 1;
    add_geotag(list, tag);
}

void walk_udta(geotag_collection& list, const input_file& file, const box_header& udta) {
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

void read_xmp_uuid_box(geotag_collection& list, const input_file& file, const box_header& box) {
    uint64_t len = box_payload_size(box);
    if (len <= 16) return;
    // The whole payload is read at once, so an XMP box above the span cap is passed over.
    owned_span span = read_span(file, box_payload(box), len);
    if (!span_is_uuid(span, xmp_uuid)) return;
    geotag tag{};
    if (read_xmp_gps(sub_span(span.bytes(), 16, len - 16), src_mov_uuid, &tag))
        add_geotag(list, tag);
}

void read_cmt4(geotag_collection& list, const input_file& file, const box_header& box) {
    uint64_t len = box_payload_size(box);
    owned_span span = read_span(file, box_payload(box), len);
    if (!span || len < 8) return;
    byte_span payload = span.bytes();
    bool big_endian;
    if (bytes_equal(payload, 0, "MM")) {
        big_endian = true;
    } else if (bytes_equal(payload, 0, "II")) {
        big_endian = false;
    } else {
        return;
    }
    uint16_t magic = 0;
    uint32_t first_ifd = 0;
    if (!load_u16(payload, 2, big_endian, magic) || magic != 42) return;
    load_u32(payload, 4, big_endian, first_ifd);
    // CMT4 is a TIFF structure whose first directory is the GPS directory itself.
    geotag tag{};
    if (read_gps_ifd(payload, big_endian, first_ifd, src_cmt4, &tag)) add_geotag(list, tag);
}

// CTBO lists the file's top-level spans; entry 1 is the XMP packet.
void read_ctbo(geotag_collection& list, const input_file& file, const box_header& box) {
    uint64_t len = box_payload_size(box);
    owned_span span = read_span(file, box_payload(box), len);
    if (!span) return;
    byte_span payload = span.bytes();
    uint32_t count = 0;
    load_u32(payload, 0, true, count);
    if (count < 1 || len < 24) return;
    uint64_t pos = 4;
    for (uint32_t i = 0; i < count && fits(payload, pos, 20); ++i, pos += 20) {
        uint32_t index = 0;
        uint64_t offset = 0, size = 0;
        load_u32(payload, pos, true, index);
        load_u64(payload, pos + 4, true, offset);
        load_u64(payload, pos + 12, true, size);
        if (index == 1 && size != 0) {
            read_xmp_span(list, file, offset, size, src_ctbo);
            return;
        }
    }
}

void walk_cr3_metadata(geotag_collection& list, const input_file& file, const box_header& uuid_box) {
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

uint64_t box_end(const box_header& box) {
    return box.size > UINT64_MAX - box.start ? UINT64_MAX : box.start + box.size;
}

uint64_t box_payload(const box_header& box) { return box.start + box.header_size; }

uint64_t box_payload_size(const box_header& box) { return box.size - box.header_size; }

bool box_type_is(const box_header& box, const char* type) {
    return std::memcmp(box.type, type, 4) == 0;
}

namespace {

// Fills a header from the bytes found at pos (avail of them, read from the file).
int parse_box_header(const uint8_t* bytes, uint64_t avail, uint64_t pos, uint64_t end,
                     box_header* out) {
    if (out == nullptr || !fits(end, pos, 8) || avail < 8) return 0;
    byte_span h(bytes, static_cast<std::size_t>(avail < 16 ? avail : 16));
    uint32_t size32 = 0;
    load_u32(h, 0, true, size32);
    box_header box{};
    std::memcpy(box.type, bytes + 4, 4);
    box.type[4] = '\0';
    box.start = pos;
    box.header_size = 8;
    if (size32 == 1) {
        if (!fits(end, pos, 16) || !load_u64(h, 8, true, box.size)) return 0;
        box.header_size = 16;
    } else if (size32 == 0) {
        box.size = end - pos;  // the box extends to the bound
    } else {
        box.size = size32;
    }
    if (box.size < box.header_size) return 0;
    *out = box;
    return 1;
}

}  // namespace

bool box_cursor::next(box_header* out) {
    if (done_) return false;
    // Headers are served from a small window of the file, so that a level of many small boxes
    // costs one read per window rather than one per box.
    bool cached = pos_ >= window_pos_ && pos_ - window_pos_ <= window_len_ &&
                  window_len_ - (pos_ - window_pos_) >= 16;
    if (!cached) {
        window_pos_ = pos_;
        window_len_ = file_.read_some(pos_, window_, sizeof window_);
    }
    uint64_t skip = pos_ - window_pos_;
    if (!parse_box_header(window_ + skip, window_len_ - skip, pos_, end_, out)) {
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

int read_box_header(const input_file& file, uint64_t pos, uint64_t end, box_header* out) {
    if (out == nullptr || !fits(end, pos, 8)) return 0;
    uint8_t head[16];
    uint64_t got = file.read_some(pos, head, 8);
    if (got < 8) return 0;
    // The largesize is read only when the size field asks for it.
    if (head[0] == 0 && head[1] == 0 && head[2] == 0 && head[3] == 1)
        got += file.read_some(pos + 8, head + 8, 8);
    return parse_box_header(head, got, pos, end, out);
}

void read_xmp_span(geotag_collection& list, const input_file& file, uint64_t offset,
                   uint64_t length, const char* source) {
    owned_span span = read_span(file, offset, length);
    if (!span) return;
    geotag tag{};
    if (read_xmp_gps(span.bytes(), source, &tag)) add_geotag(list, tag);
}

void search_quicktime(analysis_context& ctx, const char* path) {
    geotag_collection& list = ctx.geotags;
    const input_file& file = searched_file(ctx, path);
    if (!file.is_open()) return;
    box_header top{};
    for (box_cursor c(file, 0, file.size()); c.next(&top);) {
        if (box_type_is(top, "moov")) {
            box_header child{};
            for (box_cursor m(file, box_payload(top), box_end(top)); m.next(&child);) {
                if (box_type_is(child, "udta")) {
                    walk_udta(list, file, child);
                } else if (box_type_is(child, "meta")) {
                    read_quicktime_meta_location(list, file, box_payload(child), box_end(child),
                                                 src_moov_meta, src_moov_meta_xyz);
                }
            }
        } else if (box_type_is(top, "uuid")) {
            read_xmp_uuid_box(list, file, top);
        }
    }
}

void search_cr3(analysis_context& ctx, const char* path) {
    const input_file& file = searched_file(ctx, path);
    if (!file.is_open()) return;
    box_header top{};
    for (box_cursor c(file, 0, file.size()); c.next(&top);) {
        if (!box_type_is(top, "moov")) continue;
        box_header child{};
        for (box_cursor m(file, box_payload(top), box_end(top)); m.next(&child);) {
            if (box_type_is(child, "uuid") && box_has_uuid(file, child, cr3_metadata_uuid))
                walk_cr3_metadata(ctx.geotags, file, child);
        }
    }
}

void search_jp2(analysis_context& ctx, const char* path) {
    geotag_collection& list = ctx.geotags;
    const input_file& file = searched_file(ctx, path);
    if (!file.is_open()) return;
    box_header box{};
    // Only the top level: the metadata boxes of a JP2 file are not nested in superboxes.
    for (box_cursor c(file, 0, file.size()); c.next(&box);) {
        uint64_t len = box_payload_size(box);
        if (box_type_is(box, "uuid") && box_has_uuid(file, box, xmp_uuid)) {
            read_xmp_span(list, file, box_payload(box) + 16, len - 16, src_jp2_uuid);
        } else if (box_type_is(box, "xml ") && len >= 1) {
            read_xmp_span(list, file, box_payload(box), len, src_jp2_xml);
        }
    }
}
