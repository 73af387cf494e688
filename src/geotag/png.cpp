#include <cstring>

#include "geotag/bytes.h"
#include "geotag/geotag.h"

namespace {

constexpr std::string_view png_signature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view xmp_keyword = "XML:com.adobe.xmp";

// Offset of the first NUL in s at or after from, or s.size() when there is none.
uint64_t find_nul(byte_span s, uint64_t from) {
    if (from >= s.size()) return s.size();
    const void* hit = std::memchr(s.data() + from, 0, s.size() - from);
    return hit ? uint64_t(static_cast<const uint8_t*>(hit) - s.data()) : s.size();
}

void hand_xmp(geotag_collection& list, byte_span packet, const char* source) {
    geotag tag{};
    if (read_xmp_gps(packet, source, &tag)) add_geotag(list, tag);
}

// A tEXt or iTXt chunk counts only when its keyword is exactly the XMP one.
void read_text_chunk(geotag_collection& list, byte_span data, bool international) {
    uint64_t keyword_end = find_nul(data, 0);
    if (keyword_end != xmp_keyword.size() || keyword_end == data.size() ||
        !bytes_equal(data, 0, xmp_keyword))
        return;
    if (!international) {
        uint64_t text = keyword_end + 1;
        if (text < data.size()) hand_xmp(list, data.subspan(text), "XMP packet (PNG tEXt chunk)");
        return;
    }
    // Past the keyword's NUL come the compression flag and method; a compressed text is handed
    // on as it stands and the XMP reader finds nothing in it.
    uint64_t q = keyword_end + 3;
    if (q > data.size()) return;
    uint64_t nul = find_nul(data, q);  // end of the language tag
    if (nul < data.size()) {
        q = nul + 1;
        nul = find_nul(data, q);  // end of the translated keyword
        if (nul < data.size()) q = nul + 1;
    }
    if (q < data.size()) hand_xmp(list, data.subspan(q), "XMP packet (PNG iTXt chunk)");
}

}  // namespace

void search_png(analysis_context& ctx, const char* path) {
    file_bytes file = read_whole_file(ctx, path, whole_file_cap);
    if (!file) return;
    byte_span buf = file.bytes();
    if (!bytes_equal(buf, 0, png_signature)) return;

    // Image data chunks are stepped over by their lengths, never read.
    uint64_t pos = png_signature.size();
    for (;;) {
        uint32_t length = 0;
        if (!fits(buf, pos, 8) || !load_u32(buf, pos, true, length)) return;
        uint64_t data = pos + 8;
        if (!fits(buf, data, uint64_t(length) + 4)) return;  // the CRC must be there too
        byte_span chunk = sub_span(buf, data, length);
        if (bytes_equal(buf, pos + 4, "eXIf")) {
            geotag tag{};
            if (read_tiff_gps(without_exif_identifier(chunk), "EXIF GPS IFD (PNG eXIf chunk)", &tag))
                add_geotag(ctx.geotags, tag);
        } else if (bytes_equal(buf, pos + 4, "iTXt")) {
            read_text_chunk(ctx.geotags, chunk, true);
        } else if (bytes_equal(buf, pos + 4, "tEXt")) {
            read_text_chunk(ctx.geotags, chunk, false);
        } else if (bytes_equal(buf, pos + 4, "IEND")) {
            return;
        }
        pos = data + length + 4;
    }
}
