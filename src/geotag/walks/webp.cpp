// SPDX-License-Identifier: MIT
// WebP files: the EXIF and XMP chunks of the RIFF form.
#include "geotag/readers/readers.h"
#include "geotag/walks/walks.h"

void search_webp(file_source& file, geotag_list& list) {
    const file_bytes& whole = file.first_bytes();
    if (!whole) return;
    const byte_span bytes = whole.bytes();
    if (bytes.size() < 20 || !bytes_equal(bytes, 0, "RIFF") || !bytes_equal(bytes, 8, "WEBP")) return;

    // The RIFF size is not trusted; chunks are walked to the end of what was read.
    byte_reader r(bytes);
    r.seek(12);
    byte_span id, chunk;
    uint32_t size = 0;
    while (r.read_bytes(4, id) && r.read_u32(size) && r.read_bytes(size, chunk)) {
        if (bytes_equal(id, 0, "EXIF")) {
            geotag tag{};
            if (read_tiff_gps(without_exif_identifier(chunk), "EXIF GPS IFD (WebP EXIF chunk)", &tag))
                add_geotag(list, tag);
        } else if (bytes_equal(id, 0, "XMP ")) {
            add_xmp_gps(list, chunk, "XMP packet (WebP XMP chunk)");
        }
        if ((size & 1) != 0 && !r.skip(1)) break;  // odd chunks carry a pad byte
    }
}
