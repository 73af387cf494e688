// SPDX-License-Identifier: MIT
// HEIF, HEIC and AVIF: the Exif and XMP items of the top-level meta box, located through its
// item location box, with a scan for an Exif block as the fallback.
#include <cerrno>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <unistd.h>

#include "geotag/readers/readers.h"
#include "geotag/walks/boxes.h"
#include "geotag/walks/walks.h"

namespace {

constexpr char src_exif_item[] = "EXIF GPS IFD (HEIF meta Exif item)";
constexpr char src_xmp_item[] = "XMP packet (HEIF meta mime item)";
constexpr std::string_view xmp_content_type = "application/rdf+xml";

// Each TIFF header the scan tries may cost a walk over a directory of 65535 entries; a hostile
// file packed with such headers would otherwise keep the scan busy for minutes. Real files hold
// one Exif block, or a few.
constexpr int max_scan_headers = 1024;

// The iinf and iloc payloads of the last top-level meta box read.
struct meta_boxes {
    owned_span buffer;
    byte_span iinf;
    byte_span iloc;
    bool have_iinf = false;
    bool have_iloc = false;
};

void read_meta(const input_file& file, const box_header& box, meta_boxes* meta) {
    *meta = meta_boxes{};
    meta->buffer = read_span(file, box_payload(box), box_payload_size(box));
    if (!meta->buffer || meta->buffer.size < 12) return;
    // The meta box is a full box: its children follow the version and flags.
    held_box child{};
    for (box_iterator children(tail_span(meta->buffer.bytes(), 4)); children.next(&child);) {
        if (held_type_is(child, "iinf")) {
            meta->iinf = child.payload;
            meta->have_iinf = true;
        } else if (held_type_is(child, "iloc")) {
            meta->iloc = child.payload;
            meta->have_iloc = true;
        }
    }
}

enum class item_kind { exif, xmp };

// The tests below read an item info entry's payload: version and flags, then the item ID,
// its protection index and, from version 2, its type.
bool is_exif_item(byte_span infe) { return bytes_equal(infe, 8, "Exif"); }

bool is_xmp_item(byte_span infe) {
    uint8_t version = 0;
    if (!load_u8(infe, 0, version)) return false;
    if (version < 2) {
        // Versions 0 and 1 begin with the item name; the content type is not terminated here.
        return infe.size() >= 8 + xmp_content_type.size() && bytes_equal(infe, 8, xmp_content_type);
    }
    if (infe.size() < 16 || !bytes_equal(infe, 8, "mime") || infe.size() <= 12) return false;
    // The item name, then the content type, each ending with a 00 byte inside the entry.
    byte_reader strings(tail_span(infe, 12));
    byte_span text;
    for (int i = 0; i < 2 && !strings.at_end() && strings.read_until(0, text); ++i)
        if (bytes_equal(text, 0, xmp_content_type) && text.size() == xmp_content_type.size())
            return true;
    return false;
}

bool starts_with_tiff_header(byte_span s, uint64_t off) {
    return bytes_equal(s, off, std::string_view("II*\0", 4)) ||
           bytes_equal(s, off, std::string_view("MM\0*", 4));
}

// An Exif item begins with a big-endian 32-bit offset, and its TIFF header stands 4 + that
// offset into the item (phones of one maker write 6, then "Exif" 00 00; others 0). An item
// that starts with a TIFF header itself, as some writers make it, is taken as it stands.
byte_span exif_item_tiff(byte_span item) {
    uint32_t offset = 0;
    if (!starts_with_tiff_header(item, 0) && load_u32(item, 0, true, offset) &&
        starts_with_tiff_header(item, 4 + uint64_t(offset)))
        return item.subspan(4 + std::size_t(offset));
    return item;
}

// Returns true when the pass read the item's bytes and the reader found a geotag.
bool read_item(geotag_list& list, const input_file& file, const meta_boxes& meta, byte_span infe,
               item_kind kind) {
    uint16_t item_id = 0;
    if (!load_u16(infe, 4, true, item_id)) return false;
    uint64_t offset = 0, length = 0;
    if (!find_item_location(meta.iloc, item_id, &offset, &length)) return false;
    const owned_span bytes = read_span(file, offset, length);
    if (!bytes) return false;
    if (kind == item_kind::xmp) return add_xmp_gps(list, bytes.bytes(), src_xmp_item) > 0;
    geotag tag{};
    if (!read_tiff_gps(exif_item_tiff(bytes.bytes()), src_exif_item, &tag)) return false;
    add_geotag(list, tag);
    return true;
}

// Finds the first item entry that the pass accepts and reads it; returns what read_item gave.
bool run_item_pass(geotag_list& list, const input_file& file, const meta_boxes& meta,
                   item_kind kind) {
    const byte_reader iinf(meta.iinf, true);
    uint8_t version = 0;
    iinf.u8_at(0, version);
    // Version 0 counts its entries in 16 bits, later versions in 32.
    const unsigned count_size = version == 0 ? 2 : 4;
    uint64_t count = 0;
    if (!iinf.uint_at(4, count_size, count) || count == 0) return false;
    held_box entry{};
    box_iterator entries(tail_span(meta.iinf, 4 + count_size));
    for (uint64_t i = 0; i < count && entries.next(&entry); ++i) {
        if (!held_type_is(entry, "infe") || entry.payload.size() < 8) continue;
        const bool accepted = kind == item_kind::exif ? is_exif_item(entry.payload)
                                                      : is_xmp_item(entry.payload);
        if (accepted) return read_item(list, file, meta, entry.payload, kind);
    }
    return false;
}

// Looks for "Exif" 00 00 followed by a TIFF header in the first bytes of the file. The file
// is mapped when large, so the scan costs only the pages it touches.
// The scan looks at the first min(file size, 64 MiB) bytes for "Exif" 00 00 followed by a TIFF
// header, a window of them at a time: the pages behind the scan are let go, so a long scan
// keeps little in memory, and holes of a sparse file are stepped over, since their zeros can
// hold neither a signature nor the TIFF header that must follow one.
constexpr uint64_t scan_window = 4 << 20;
constexpr uint8_t exif_signature[6] = {'E', 'x', 'i', 'f', 0, 0};

// The first position from pos at which the signature stands whole before end (at most the
// span's size), or end. Image data is compressed, so any one byte occurs every 256 bytes or so:
// the scan tests "Ex" as a pair, sixteen positions at a time, and compares the rest only where
// the pair stands.
uint64_t find_exif_signature(byte_span bytes, uint64_t pos, uint64_t end) {
    if (end > bytes.size() || pos > end || end - pos < 6) return end;
    const uint8_t* data = bytes.data();
    const uint64_t last = end - 6;  // the last position a whole signature can start at
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8('E');
    const __m128i second = _mm_set1_epi8('x');
    // Each step loads the 17 bytes from pos, all of them before end.
    while (pos + 16 <= last) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos + 1));
        unsigned mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, second))));
        while (mask != 0) {
            const uint64_t at = pos + static_cast<unsigned>(__builtin_ctz(mask));
            if (std::memcmp(data + at, exif_signature, sizeof exif_signature) == 0) return at;
            mask &= mask - 1;
        }
        pos += 16;
    }
#endif
    for (; pos <= last; ++pos)
        if (data[pos] == 'E' && std::memcmp(data + pos, exif_signature, sizeof exif_signature) == 0)
            return pos;
    return end;
}

void scan_for_exif(file_source& source, geotag_list& list) {
    const file_bytes& whole = source.first_bytes();
    if (!whole) return;
    const byte_span data = whole.bytes();
    const uint64_t n = data.size();
    // Only a long scan asks where the data lies and lets its pages go. Bytes in memory have no
    // holes to ask about.
    const bool long_scan = n > 2 * scan_window;
    const int holes_fd = long_scan ? source.file().fd() : -1;
    int headers_tried = 0;
    uint64_t pos = 0;
    while (pos + 6 <= n && headers_tried < max_scan_headers) {
        if (holes_fd >= 0) {
            const off_t found = ::lseek(holes_fd, static_cast<off_t>(pos), SEEK_DATA);
            if (found < 0 && errno == ENXIO) break;  // nothing but a hole up to the end
            if (found > 0 && static_cast<uint64_t>(found) > pos) pos = static_cast<uint64_t>(found);
            if (pos + 6 > n) break;
        }
        // A signature that starts in this window may end in the next one.
        const uint64_t window_end = n - pos > scan_window ? pos + scan_window : n;
        const uint64_t search_end = n - window_end > 5 ? window_end + 5 : n;
        while (pos + 6 <= search_end && headers_tried < max_scan_headers) {
            const uint64_t at = find_exif_signature(data, pos, search_end);
            if (at == search_end) {
                pos = window_end;
                break;
            }
            const uint64_t tiff = at + 6;
            const byte_span rest = tail_span(data, tiff);
            if (rest.size() >= 8 && (bytes_equal(rest, 0, "II") || bytes_equal(rest, 0, "MM"))) {
                ++headers_tried;
                geotag tag{};
                if (read_tiff_gps(rest, src_exif_item, &tag)) {
                    add_geotag(list, tag);
                    return;
                }
            }
            pos = tiff;  // the search goes on after the signature, not one byte further
        }
        if (long_scan) whole.release_pages_before(pos);
    }
}

}  // namespace

int find_item_location(byte_span iloc, uint32_t item_id, uint64_t* offset, uint64_t* length) {
    if (iloc.size() <= 5) return 0;
    byte_reader r(iloc, true);
    uint8_t version = 0, sizes = 0, more_sizes = 0;
    r.read_u8(version);
    r.skip(3);  // flags
    r.read_u8(sizes);
    r.read_u8(more_sizes);
    const unsigned offset_size = sizes >> 4;
    const unsigned length_size = sizes & 0x0F;
    const unsigned base_offset_size = more_sizes >> 4;
    // Versions 1 and 2 give the index size in this nibble; in version 0 it is reserved.
    const unsigned index_size = version >= 1 ? (more_sizes & 0x0F) : 0;
    const unsigned id_size = version >= 2 ? 4 : 2;

    uint64_t count = 0;
    if (!r.read_uint(id_size, count) || count == 0) return 0;
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t id = 0;
        if (!r.read_uint(id_size, id)) return 0;
        // Versions 1 and 2 put the construction method before the data reference index.
        uint64_t construction_method = 0;
        if (version >= 1) {
            if (!r.read_uint(2, construction_method)) return 0;
            construction_method &= 0x0F;
        }
        uint64_t base_offset = 0, extent_count = 0;
        if (!r.skip(2) || !r.read_uint(base_offset_size, base_offset) ||
            !r.read_uint(2, extent_count))
            return 0;
        for (uint64_t e = 0; e < extent_count; ++e) {
            uint64_t extent_offset = 0, extent_length = 0;
            if (!r.skip(index_size) || !r.read_uint(offset_size, extent_offset) ||
                !r.read_uint(length_size, extent_length))
                return 0;
            if (id != item_id) continue;
            // Only bytes at a file offset can be read from the file: an item kept in the meta
            // box's idat or built from another item is not located here.
            if (construction_method != 0) return 0;
            if (extent_offset > UINT64_MAX - base_offset) return 0;
            *offset = base_offset + extent_offset;
            *length = extent_length;
            return 1;
        }
    }
    return 0;
}

void search_heif(file_source& source, geotag_list& list) {
    const input_file& file = source.file();
    if (!file.is_open()) return;
    meta_boxes meta;
    box_header box{};
    for (box_cursor c(file, 0, file.size()); c.next(&box);) {
        if (box_type_is(box, "meta") && box_payload_size(box) > 4) read_meta(file, box, &meta);
    }
    if (meta.have_iinf && meta.have_iloc && meta.iinf.size() >= 6) {
        const bool exif_found = run_item_pass(list, file, meta, item_kind::exif);
        run_item_pass(list, file, meta, item_kind::xmp);
        if (exif_found) return;
    }
    scan_for_exif(source, list);
}
