#include "geotag/bytes.h"
#include "geotag/geotag.h"

namespace {

constexpr const char* exif_source = "EXIF GPS IFD (JPEG APP1 segment)";
constexpr const char* xmp_source = "XMP packet (JPEG APP1 segment)";

// The namespace URI that opens an XMP APP1 payload; a NUL follows it.
constexpr std::string_view xmp_signature = "http://ns.adobe.com/xap/1.0/";

void hand_app1(geotag_collection& list, byte_span payload) {
    geotag tag{};
    if (bytes_equal(payload, 0, std::string_view("Exif\0\0", 6))) {
        if (read_tiff_gps(payload.subspan(6), exif_source, &tag)) add_geotag(list, tag);
    } else if (payload.size() >= 30 && bytes_equal(payload, 0, xmp_signature) &&
               payload[xmp_signature.size()] == 0) {
        if (read_xmp_gps(payload.subspan(xmp_signature.size() + 1), xmp_source, &tag))
            add_geotag(list, tag);
    }
}

// Walks the segments before the first start of scan, so the entropy-coded data of a photo is
// never touched. Returns true when the walk ended on the data itself (a marker or length that
// stops it), false when it ran into the end of the bytes it was given: a walk of a file's first
// bytes is then to be made again over the whole file. Without a list, blocks are not handed on.
bool walk_segments(byte_span buf, geotag_collection* list) {
    if (buf.size() < 6) return false;
    if (buf[0] != 0xFF || buf[1] != 0xD8) return true;
    uint64_t pos = 2;
    while (fits(buf, pos, 4)) {
        if (buf[pos] != 0xFF) return true;
        uint8_t marker = buf[pos + 1];
        if ((marker >= 0xD0 && marker <= 0xD8) || marker == 0x01) {  // no length follows
            pos += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return true;
        uint16_t length = 0;
        load_u16(buf, pos + 2, true, length);
        if (length < 2) return true;
        if (!fits(buf, pos + 2, length)) return false;
        if (list != nullptr && marker == 0xE1 && length - 2 >= 6)
            hand_app1(*list, sub_span(buf, pos + 4, length - 2));
        pos += 2 + uint64_t(length);
    }
    return false;
}

}  // namespace

void search_jpeg(analysis_context& ctx, const char* path) {
    // The segments of nearly every photo lie in the first bytes, which the analysis has read
    // already: the whole file is mapped only when the walk runs past them.
    const file_bytes start = read_file_start(ctx, path, whole_file_cap);
    if (!start) return;
    if (start.complete() || walk_segments(start.bytes(), nullptr)) {
        walk_segments(start.bytes(), &ctx.geotags);
        return;
    }
    const file_bytes file = read_whole_file(ctx, path, whole_file_cap);
    if (file) walk_segments(file.bytes(), &ctx.geotags);
}
