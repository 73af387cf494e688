// SPDX-License-Identifier: MIT
// The QuickTime metadata box that carries a location as an ISO 6709 text: the item its keys box
// names com.apple.quicktime.location.ISO6709, or an item of the (c)xyz type itself.
#include <cstring>

#include "geotag/readers/readers.h"
#include "geotag/walks/boxes.h"
#include "geotag/walks/walks.h"

namespace {

constexpr int max_key_names = 64;
constexpr char location_key[] = "com.apple.quicktime.location.ISO6709";
// The location atom's type: the byte A9 and "xyz".
constexpr std::string_view xyz_item = "\xA9xyz";

// Copies at most cap - 1 bytes of s into a text and terminates it.
void copy_text(byte_span s, char* out, std::size_t cap) {
    const std::size_t n = s.size() < cap - 1 ? s.size() : cap - 1;
    std::copy(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n), out);
    out[n] = '\0';
}

// The ISO 6709 text of an ilst item's first data box, handed to the parser.
void read_item_data(geotag_list& list, byte_span item, const char* source) {
    held_box child{};
    for (box_iterator children(item); children.next(&child);) {
        if (child.payload.size() < 8 || !held_type_is(child, "data")) continue;
        // The data box's type indicator and locale come before the value.
        char value[256];
        copy_text(tail_span(child.payload, 8), value, sizeof value);
        geotag tag{};
        if (parse_iso6709(value, source, &tag)) add_geotag(list, tag);
        return;
    }
}

}  // namespace

void read_quicktime_meta_location(geotag_list& list, const input_file& file, uint64_t start,
                                  uint64_t end, const char* source, const char* xyz_source) {
    if (start >= end || end - start > span_cap) return;
    const owned_span span = read_span(file, start, end - start);
    if (!span || span.size <= 11) return;
    const byte_span meta = span.bytes();

    // An ISO meta box starts with version and flags; QuickTime's own meta atom (moov/meta in
    // phone movies) starts directly with its hdlr child.
    byte_span keys, ilst;
    bool have_keys = false, have_ilst = false;
    held_box box{};
    for (box_iterator children(tail_span(meta, bytes_equal(meta, 4, "hdlr") ? 0 : 4));
         children.next(&box);) {
        if (held_type_is(box, "keys")) {
            keys = box.payload;
            have_keys = true;
        } else if (held_type_is(box, "ilst")) {
            ilst = box.payload;
            have_ilst = true;
        }
    }
    if (!have_ilst) return;

    // Items named by a key (the keys box, as phones write the location) or, in the older form
    // that iTunes-style writers use, an item of the location atom's own type. Each key is a
    // box of its namespace, followed by its name.
    char names[max_key_names][64];
    uint32_t name_count = 0;
    uint32_t entry_count = 0;
    if (have_keys && keys.size() > 7) load_u32(keys, 4, true, entry_count);
    if (entry_count != 0 && keys.size() > 15) {
        held_box key{};
        for (box_iterator entries(tail_span(keys, 8));
             name_count < entry_count && name_count < max_key_names && entries.next(&key);)
            copy_text(key.payload, names[name_count++], sizeof names[0]);
    }

    if (ilst.size() <= 7) return;
    held_box item{};
    for (box_iterator items(ilst); items.next(&item);) {
        uint32_t key_index = 0;
        load_u32(item.type, 0, true, key_index);
        if (key_index >= 1 && key_index <= name_count &&
            std::strcmp(names[key_index - 1], location_key) == 0) {
            read_item_data(list, item.payload, source);
        } else if (xyz_source != nullptr && held_type_is(item, xyz_item)) {
            read_item_data(list, item.payload, xyz_source);
        }
    }
}
