// HEIF, HEIC and AVIF: the Exif and XMP items of the top-level meta box, located through its
// item location box, with a scan for an Exif block as the fallback.
#include <cerrno>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <unistd.h>

#include "geotag/bytes.h"
#include "geotag/geotag.h"
#include "geotag/isobmff_walk.h"

namespace {

constexpr char src_exif_item[] = "EXIF GPS IFD (HEIF meta Exif item)";
constexpr char src_xmp_item[] = "XMP packet (HEIF meta mime item)";
constexpr char xmp_content_type[] = "application/rdf+xml";
constexpr std::size_t xmp_content_type_len = sizeof xmp_content_type - 1;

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
    byte_span payload = meta->buffer.bytes();
    // The meta box is a full box: its children follow the version and flags.
    uint64_t off = 4;
    while (fits(payload, off, 8)) {
        uint32_t size = 0;
        load_u32(payload, off, true, size);
        if (size < 8 || !fits(payload, off, size)) break;
        if (bytes_equal(payload, off + 4, "iinf")) {
            meta->iinf = sub_span(payload, off + 8, size - 8);
            meta->have_iinf = true;
        } else if (bytes_equal(payload, off + 4, "iloc")) {
            meta->iloc = sub_span(payload, off + 8, size - 8);
            meta->have_iloc = true;
        }
        off += size;
    }
}

enum class item_kind { exif, xmp };

bool is_exif_item(byte_span iinf, uint64_t p) { return bytes_equal(iinf, p + 8, "Exif"); }

bool is_xmp_item(byte_span iinf, uint64_t entry, uint64_t entry_end, uint64_t p) {
    uint8_t version = 0;
    if (!load_u8(iinf, p, version)) return false;
    if (version < 2) {
        // Versions 0 and 1 begin with the item name; the content type is not terminated here.
        return p + 27 <= entry_end && bytes_equal(iinf, p + 8, xmp_content_type);
    }
    if (entry_end - entry < 24 || !bytes_equal(iinf, p + 8, "mime") || p + 12 >= entry_end)
        return false;
    // The item name, then the content type, each ending with a 00 byte inside the entry.
    uint64_t s = p + 12;
    for (int strings = 0; strings < 2 && s < entry_end; ++strings) {
        const uint8_t* begin = iinf.data() + s;
        const void* nul = std::memchr(begin, 0, static_cast<std::size_t>(entry_end - s));
        if (nul == nullptr) return false;
        uint64_t n = static_cast<uint64_t>(static_cast<const uint8_t*>(nul) - begin);
        if (n == xmp_content_type_len && std::memcmp(begin, xmp_content_type, n) == 0) return true;
        s += n + 1;
    }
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
bool read_item(geotag_collection& list, const input_file& file, const meta_boxes& meta, uint64_t p,
               item_kind kind) {
    uint16_t item_id = 0;
    if (!load_u16(meta.iinf, p + 4, true, item_id)) return false;
    uint64_t offset = 0, length = 0;
    if (!find_item_location(meta.iloc, item_id, &offset, &length)) return false;
    owned_span bytes = read_span(file, offset, length);
    if (!bytes) return false;
    geotag tag{};
    int found = kind == item_kind::exif
                    ? read_tiff_gps(exif_item_tiff(bytes.bytes()), src_exif_item, &tag)
                    : read_xmp_gps(bytes.bytes(), src_xmp_item, &tag);
    if (!found) return false;
    add_geotag(list, tag);
    return true;
}

// Finds the first item entry that the pass accepts and reads it; returns what read_item gave.
bool run_item_pass(geotag_collection& list, const input_file& file, const meta_boxes& meta,
                   item_kind kind) {
    byte_span iinf = meta.iinf;
    uint8_t version = 0;
    load_u8(iinf, 0, version);
    uint64_t count = 0;
    uint64_t entry = 0;
    if (version == 0) {
        uint16_t c16 = 0;
        if (!load_u16(iinf, 4, true, c16)) return false;
        count = c16;
        entry = 6;
    } else {
        uint32_t c32 = 0;
        if (!load_u32(iinf, 4, true, c32)) return false;
        count = c32;
        entry = 8;
    }
    if (count == 0 || !fits(iinf, entry, 8)) return false;
    for (uint64_t i = 0; i < count; ++i) {
        uint32_t size = 0;
        load_u32(iinf, entry, true, size);
        if (size < 8 || !fits(iinf, entry, size)) return false;
        uint64_t entry_end = entry + size;
        uint64_t p = entry + 8;
        if (bytes_equal(iinf, entry + 4, "infe") && size >= 16) {
            bool accepted = kind == item_kind::exif ? is_exif_item(iinf, p)
                                                    : is_xmp_item(iinf, entry, entry_end, p);
            if (accepted) return read_item(list, file, meta, p, kind);
        }
        entry = entry_end;
        if (!fits(iinf, entry, 8)) return false;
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

// The first position from pos at which the signature stands whole before end, or end. Image
// data is compressed, so any one byte occurs every 256 bytes or so: the scan tests "Ex" as a
// pair, sixteen positions at a time, and compares the rest only where the pair stands.
uint64_t find_exif_signature(const uint8_t* data, uint64_t pos, uint64_t end) {
    if (end - pos < 6) return end;
    const uint64_t last = end - 6;  // the last position a whole signature can start at
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8('E');
    const __m128i second = _mm_set1_epi8('x');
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

// The text report's second search of the same bytes reads the block the first scan found (or
// knows there is none) instead of scanning megabytes of image data again: the context keeps
// where the last scan of a file handed to its reuse scope ended.
void scan_for_exif(analysis_context& ctx, const char* path) {
    const file_bytes whole = read_whole_file(ctx, path, whole_file_cap);
    if (!whole) return;
    const byte_span data = whole.bytes();
    const uint64_t n = data.size();
    const uint64_t file_id = reused_file_id(ctx, path);
    heif_scan_memo& last_scan = ctx.heif_scan;
    if (file_id != 0 && last_scan.file_id == file_id) {
        geotag tag{};
        if (last_scan.found && read_tiff_gps(sub_span(data, last_scan.tiff, n - last_scan.tiff),
                                             src_exif_item, &tag))
            add_geotag(ctx.geotags, tag);
        return;
    }
    last_scan = heif_scan_memo{file_id, false, 0};
    // Only a long scan asks where the data lies and lets its pages go; a photo's few MiB stay
    // mapped for the text report's second search. Bytes in memory have no holes to ask about.
    const bool long_scan = n > 2 * scan_window;
    const int holes_fd = long_scan ? searched_file(ctx, path).fd() : -1;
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
            const uint64_t at = find_exif_signature(data.data(), pos, search_end);
            if (at == search_end) {
                pos = window_end;
                break;
            }
            const uint64_t tiff = at + 6;
            const uint64_t rest = n - tiff;
            if (rest >= 8 && (bytes_equal(data, tiff, "II") || bytes_equal(data, tiff, "MM"))) {
                ++headers_tried;
                geotag tag{};
                if (read_tiff_gps(sub_span(data, tiff, rest), src_exif_item, &tag)) {
                    add_geotag(ctx.geotags, tag);
                    last_scan.found = true;
                    last_scan.tiff = tiff;
                    return;
                }
            }
            pos = tiff;  // the search goes on after the signature, not one byte further
        }
        if (long_scan) whole.release_pages_before(pos);
    }
}

}  // namespace

int find_item_location(std::span<const uint8_t> iloc, uint32_t item_id, uint64_t* offset,
                       uint64_t* length) {
    if (iloc.size() <= 5) return 0;
    uint8_t version = iloc[0];
    unsigned offset_size = iloc[4] >> 4;
    unsigned length_size = iloc[4] & 0x0F;
    unsigned base_offset_size = iloc[5] >> 4;
    // Versions 1 and 2 give the index size in this nibble; in version 0 it is reserved.
    unsigned index_size = version >= 1 ? (iloc[5] & 0x0F) : 0;
    bool wide = version >= 2;

    uint64_t pos = 6;
    uint64_t count = 0;
    if (!load_be_n(iloc, pos, wide ? 4 : 2, count)) return 0;
    pos += wide ? 4 : 2;
    if (count == 0) return 0;

    for (uint64_t i = 0; i < count; ++i) {
        uint64_t id = 0;
        if (!load_be_n(iloc, pos, wide ? 4 : 2, id)) return 0;
        pos += wide ? 4 : 2;
        // Versions 1 and 2 put the construction method before the data reference index.
        uint64_t construction_method = 0;
        if (version >= 1) {
            if (!load_be_n(iloc, pos, 2, construction_method)) return 0;
            construction_method &= 0x0F;
            pos += 2;
        }
        if (!fits(iloc, pos, 2)) return 0;
        pos += 2;  // data reference index
        uint64_t base_offset = 0;
        if (!load_be_n(iloc, pos, base_offset_size, base_offset)) return 0;
        pos += base_offset_size;
        uint64_t extent_count = 0;
        if (!load_be_n(iloc, pos, 2, extent_count)) return 0;
        pos += 2;
        for (uint64_t e = 0; e < extent_count; ++e) {
            if (!fits(iloc, pos, index_size)) return 0;
            pos += index_size;
            uint64_t extent_offset = 0, extent_length = 0;
            if (!load_be_n(iloc, pos, offset_size, extent_offset)) return 0;
            pos += offset_size;
            if (!load_be_n(iloc, pos, length_size, extent_length)) return 0;
            pos += length_size;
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

void search_heif(analysis_context& ctx, const char* path) {
    {
        const input_file& file = searched_file(ctx, path);
        if (!file.is_open()) return;
        meta_boxes meta;
        box_header box{};
        for (box_cursor c(file, 0, file.size()); c.next(&box);) {
            if (box_type_is(box, "meta") && box_payload_size(box) > 4) read_meta(file, box, &meta);
        }
        if (meta.have_iinf && meta.have_iloc && meta.iinf.size() >= 6) {
            bool exif_found = run_item_pass(ctx.geotags, file, meta, item_kind::exif);
            run_item_pass(ctx.geotags, file, meta, item_kind::xmp);
            if (exif_found) return;
        }
    }
    scan_for_exif(ctx, path);
}
