// SPDX-License-Identifier: MIT
// PNG files: the EXIF block of an eXIf chunk and the XMP packet of an iTXt or tEXt chunk.
#include "geotag/readers/readers.h"
#include "geotag/walks/walks.h"

namespace {

constexpr std::string_view png_signature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view xmp_keyword = "XML:com.adobe.xmp";

// A tEXt or iTXt chunk counts only when its keyword is exactly the XMP one.
void read_text_chunk(geotag_list& list, byte_span data, bool international) {
    byte_reader r(data);
    byte_span keyword;
    if (!r.read_until(0, keyword) || !bytes_equal(keyword, 0, xmp_keyword) ||
        keyword.size() != xmp_keyword.size())
        return;
    if (!international) {
        if (!r.at_end()) add_xmp_gps(list, r.rest(), "XMP packet (PNG tEXt chunk)");
        return;
    }
    // Past the keyword's NUL come the compression flag and method, the language tag and the
    // translated keyword; a compressed text is handed on as it stands and the XMP reader finds
    // nothing in it.
    if (!r.skip(2)) return;
    byte_span skipped;
    if (r.read_until(0, skipped)) r.read_until(0, skipped);
    if (!r.at_end()) add_xmp_gps(list, r.rest(), "XMP packet (PNG iTXt chunk)");
}

}  // namespace

void search_png(file_source& file, geotag_list& list) {
    const file_bytes& whole = file.first_bytes();
    if (!whole) return;
    byte_reader r(whole.bytes(), true);
    if (!r.skip_over(png_signature)) return;

    // Image data chunks are stepped over by their lengths, never read.
    for (;;) {
        uint32_t length = 0;
        byte_span type, chunk;
        if (!r.read_u32(length) || !r.read_bytes(4, type)) return;
        // The CRC must be there too.
        if (!r.can_read(uint64_t(length) + 4) || !r.read_bytes(length, chunk) || !r.skip(4)) return;
        if (bytes_equal(type, 0, "eXIf")) {
            geotag tag{};
            if (read_tiff_gps(without_exif_identifier(chunk), "EXIF GPS IFD (PNG eXIf chunk)", &tag))
                add_geotag(list, tag);
        } else if (bytes_equal(type, 0, "iTXt")) {
            read_text_chunk(list, chunk, true);
        } else if (bytes_equal(type, 0, "tEXt")) {
            read_text_chunk(list, chunk, false);
        } else if (bytes_equal(type, 0, "IEND")) {
            return;
        }
    }
}
