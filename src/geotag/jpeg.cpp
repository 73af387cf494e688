#include "geotag/bytes.h"
#include "geotag/geotag.h"

namespace {

constexpr const char* exif_source = "EXIF GPS IFD (JPEG APP1 segment)";
constexpr const char* xmp_source = "XMP packet (JPEG APP1 segment)";

// The namespace URI that opens an XMP APP1 payload; a NUL follows it.
constexpr std::string_view xmp_signature = "http://ns.adobe.com/xap/1.0/";

void hand_app1(byte_span payload) {
    geotag tag{};
    if (bytes_equal(payload, 0, std::string_view("Exif\0\0", 6))) {
        if (read_tiff_gps(payload.subspan(6), exif_source, &tag)) add_geotag(tag);
    } else if (payload.size() >= 30 && bytes_equal(payload, 0, xmp_signature) &&
               payload[xmp_signature.size()] == 0) {
        if (read_xmp_gps(payload.subspan(xmp_signature.size() + 1), xmp_source, &tag)) add_geotag(tag);
    }
}

}  // namespace

void search_jpeg(const char* path) {
    file_bytes file = read_whole_file(path, whole_file_cap);
    if (!file) return;
    byte_span buf = file.bytes();
    if (buf.size() < 6 || buf[0] != 0xFF || buf[1] != 0xD8) return;

    // Only the segments before the first start of scan are walked, so the entropy-coded data of
    // a large photo is never touched.
    uint64_t pos = 2;
    while (fits(buf, pos, 4)) {
        if (buf[pos] != 0xFF) return;
        uint8_t marker = buf[pos + 1];
        if ((marker >= 0xD0 && marker <= 0xD8) || marker == 0x01) {  // no length follows
            pos += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return;
        uint16_t length = 0;
        load_u16(buf, pos + 2, true, length);
        if (length < 2 || !fits(buf, pos + 2, length)) return;
        if (marker == 0xE1 && length - 2 >= 6) hand_app1(sub_span(buf, pos + 4, length - 2));
        pos += 2 + uint64_t(length);
    }
}
