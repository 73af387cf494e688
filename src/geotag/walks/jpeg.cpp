// SPDX-License-Identifier: MIT
// JPEG files: the EXIF and XMP APP1 segments before the first start of scan.
#include "geotag/readers/readers.h"
#include "geotag/walks/walks.h"

namespace {

constexpr const char* exif_source = "EXIF GPS IFD (JPEG APP1 segment)";
constexpr const char* xmp_source = "XMP packet (JPEG APP1 segment)";

// The namespace URI that opens an XMP APP1 payload; a NUL follows it.
constexpr std::string_view xmp_signature = "http://ns.adobe.com/xap/1.0/";

void hand_app1(geotag_list& list, byte_span payload) {
    geotag tag{};
    if (bytes_equal(payload, 0, std::string_view("Exif\0\0", 6))) {
        if (read_tiff_gps(payload.subspan(6), exif_source, &tag)) add_geotag(list, tag);
    } else if (payload.size() >= 30 && bytes_equal(payload, 0, xmp_signature) &&
               payload[xmp_signature.size()] == 0) {
        add_xmp_gps(list, payload.subspan(xmp_signature.size() + 1), xmp_source);
    }
}

// Walks the segments before the first start of scan, so the entropy-coded data of a photo is
// never touched. Returns true when the walk ended on the data itself (a marker or length that
// stops it), false when it ran into the end of the bytes it was given: a walk of a file's first
// bytes is then to be made again over the whole file. Without a list, blocks are not handed on.
bool walk_segments(byte_span bytes, geotag_list* list) {
    if (bytes.size() < 6) return false;
    byte_reader r(bytes, true);
    if (!r.skip_over("\xFF\xD8")) return true;
    while (r.can_read(4)) {
        uint8_t prefix = 0, marker = 0;
        r.read_u8(prefix);
        r.read_u8(marker);
        if (prefix != 0xFF) return true;
        if ((marker >= 0xD0 && marker <= 0xD8) || marker == 0x01) continue;  // no length follows
        if (marker == 0xD9 || marker == 0xDA) return true;
        uint16_t length = 0;
        r.u16_at(r.position(), length);
        if (length < 2) return true;
        byte_reader segment;
        if (!r.read_block(length, segment)) return false;
        if (list != nullptr && marker == 0xE1 && length - 2 >= 6)
            hand_app1(*list, tail_span(segment.bytes(), 2));
    }
    return false;
}

}  // namespace

void search_jpeg(file_source& file, geotag_list& list) {
    // The segments of nearly every photo lie in the first bytes, which the analysis has read
    // already: the whole file is mapped only when the walk runs past them.
    const file_bytes start = file.start();
    if (!start) return;
    if (start.complete() || walk_segments(start.bytes(), nullptr)) {
        walk_segments(start.bytes(), &list);
        return;
    }
    const file_bytes& whole = file.first_bytes();
    if (whole) walk_segments(whole.bytes(), &list);
}
