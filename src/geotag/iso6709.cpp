// ISO 6709 point texts and the QuickTime metadata box that carries one under the location key.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "geotag/bytes.h"
#include "geotag/geotag.h"

namespace {

constexpr uint64_t meta_span_cap = 4194304;
constexpr int max_key_names = 64;
constexpr char location_key[] = "com.apple.quicktime.location.ISO6709";

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Copies at most cap - 1 bytes of s into a text and terminates it.
void copy_text(byte_span s, char* out, std::size_t cap) {
    std::size_t n = s.size() < cap - 1 ? s.size() : cap - 1;
    if (n != 0) std::memcpy(out, s.data(), n);
    out[n] = '\0';
}

}  // namespace

int parse_iso6709(const char* text, const char* source, geotag* out) {
    if (text == nullptr || out == nullptr) return 0;
    const char* p = text;
    while (is_blank(*p)) ++p;
    if (*p == '\0' || *p == '/') return 0;

    double numbers[3] = {0, 0, 0};
    int count = 0;
    while (count < 3) {
        if (*p != '+' && *p != '-') return 0;
        char* end = nullptr;
        double value = std::strtod(p, &end);
        if (end == p) return 0;
        numbers[count++] = value;
        p = end;
        if (*p == '\0' || *p == '/') break;
    }
    if (count < 2) return 0;

    double latitude = numbers[0];
    double longitude = numbers[1];
    // NaN passes every comparison below, so finiteness is tested first.
    if (!std::isfinite(latitude) || !std::isfinite(longitude)) return 0;
    if (latitude < -90 || latitude > 90) return 0;
    if (longitude < -180 || longitude > 180) return 0;

    *out = geotag{};
    out->valid = 1;
    std::snprintf(out->source, sizeof out->source, "%s", source != nullptr ? source : "");
    out->latitude = latitude;
    out->longitude = longitude;
    if (count == 3 && std::isfinite(numbers[2])) {
        out->has_altitude = 1;
        out->altitude_m = numbers[2];
        out->below_sea_level = numbers[2] < 0 ? 1 : 0;
    }
    std::snprintf(out->datum, sizeof out->datum, "%s", "WGS-84 (ISO 6709 default)");
    out->has_datum = 1;
    return 1;
}

namespace {

// The ISO 6709 text of an ilst item's first data box, handed to the parser.
void read_item_data(geotag_collection& list, byte_span item, const char* source) {
    uint64_t child = 8;
    while (fits(item, child, 8)) {
        uint32_t child_size = 0;
        load_u32(item, child, true, child_size);
        if (child_size < 8 || !fits(item, child, child_size)) break;
        if (child_size >= 16 && bytes_equal(item, child + 4, "data")) {
            char value[256];
            copy_text(sub_span(item, child + 16, child_size - 16), value, sizeof value);
            geotag tag{};
            if (parse_iso6709(value, source, &tag)) add_geotag(list, tag);
            return;
        }
        child += child_size;
    }
}

// The location atom's type: the byte A9 and "xyz".
constexpr char xyz_item[] = "\xA9xyz";

}  // namespace

void read_quicktime_meta_location(geotag_collection& list, const input_file& file, uint64_t start,
                                  uint64_t end, const char* source, const char* xyz_source) {
    if (start >= end || end - start > meta_span_cap) return;
    owned_span span = read_span(file, start, end - start);
    if (!span || span.size <= 11) return;
    byte_span meta = span.bytes();

    // An ISO meta box starts with version and flags; QuickTime's own meta atom (moov/meta in
    // phone movies) starts directly with its hdlr child.
    uint64_t off = bytes_equal(meta, 4, "hdlr") ? 0 : 4;
    byte_span keys, ilst;
    bool have_keys = false, have_ilst = false;
    while (fits(meta, off, 8)) {
        uint32_t size = 0;
        load_u32(meta, off, true, size);
        if (size < 8 || !fits(meta, off, size)) break;
        if (bytes_equal(meta, off + 4, "keys")) {
            keys = sub_span(meta, off + 8, size - 8);
            have_keys = true;
        } else if (bytes_equal(meta, off + 4, "ilst")) {
            ilst = sub_span(meta, off + 8, size - 8);
            have_ilst = true;
        }
        off += size;
    }
    if (!have_ilst) return;

    // Items named by a key (the keys box, as phones write the location) or, in the older form
    // that iTunes-style writers use, an item of the location atom's own type.
    char names[max_key_names][64];
    uint32_t name_count = 0;
    uint32_t entry_count = 0;
    if (have_keys && keys.size() > 7) load_u32(keys, 4, true, entry_count);
    if (entry_count != 0 && keys.size() > 15) {
        uint64_t pos = 8;
        for (;;) {
            uint32_t size = 0;
            if (!load_u32(keys, pos, true, size) || size < 8 || !fits(keys, pos, size)) break;
            copy_text(sub_span(keys, pos + 8, size - 8), names[name_count], sizeof names[0]);
            ++name_count;
            pos += size;
            if (name_count == entry_count || !fits(keys, pos, 8) || name_count == max_key_names)
                break;
        }
    }

    if (ilst.size() <= 7) return;
    uint64_t pos = 0;
    while (fits(ilst, pos, 8)) {
        uint32_t size = 0, key_index = 0;
        load_u32(ilst, pos, true, size);
        load_u32(ilst, pos + 4, true, key_index);
        if (size < 8 || !fits(ilst, pos, size)) break;
        if (key_index >= 1 && key_index <= name_count &&
            std::strcmp(names[key_index - 1], location_key) == 0) {
            read_item_data(list, sub_span(ilst, pos, size), source);
        } else if (xyz_source != nullptr && bytes_equal(ilst, pos + 4, std::string_view(xyz_item, 4))) {
            read_item_data(list, sub_span(ilst, pos, size), xyz_source);
        }
        pos += size;
    }
}
