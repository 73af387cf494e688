#include "geotag/bytes.h"
#include "geotag/geotag.h"

void search_webp(analysis_context& ctx, const char* path) {
    file_bytes file = read_whole_file(ctx, path, whole_file_cap);
    if (!file) return;
    byte_span buf = file.bytes();
    if (buf.size() < 20 || !bytes_equal(buf, 0, "RIFF") || !bytes_equal(buf, 8, "WEBP")) return;

    // The RIFF size is not trusted; chunks are walked to the end of what was read.
    uint64_t header = 12;
    while (fits(buf, header, 8)) {
        uint32_t size = 0;
        load_u32(buf, header + 4, false, size);
        uint64_t data = header + 8;
        if (!fits(buf, data, size)) return;
        byte_span chunk = sub_span(buf, data, size);
        geotag tag{};
        if (bytes_equal(buf, header, "EXIF")) {
            if (read_tiff_gps(without_exif_identifier(chunk), "EXIF GPS IFD (WebP EXIF chunk)", &tag))
                add_geotag(ctx.geotags, tag);
        } else if (bytes_equal(buf, header, "XMP ")) {
            if (read_xmp_gps(chunk, "XMP packet (WebP XMP chunk)", &tag)) add_geotag(ctx.geotags, tag);
        }
        header = data + size + (size & 1);  // odd chunks carry a pad byte
    }
}
