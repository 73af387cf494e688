/*
 * Finds GPS positions in a Photoshop file by walking its image resource blocks, handing EXIF data
 * to the TIFF reader and XMP packets to the XMP reader. The walk ends at the first block that
 * lacks its signature or does not fit.
 */
#include <algorithm>

#include "geotag/bytes.h"
#include "geotag/geotag.h"

void search_psd(analysis_context& ctx, const char* path) {
    file_bytes file = read_whole_file(ctx, path, whole_file_cap);
    if (!file) return;
    byte_span buf = file.bytes();
    // The 30 bytes cover the 26-byte header and the length after it, so the load at 26 needs no
    // check.
    if (buf.size() < 30 || !bytes_equal(buf, 0, "8BPS")) return;

    // The colour mode data comes first; its length says where the image resources begin.
    uint32_t colour_mode_length = 0;
    load_u32(buf, 26, true, colour_mode_length);
    uint64_t section = 30 + uint64_t(colour_mode_length);
    uint32_t resources_length = 0;
    if (!fits(buf, section, 4) || !load_u32(buf, section, true, resources_length)) return;
    uint64_t pos = section + 4;
    // In a truncated file the section ends with the buffer, so complete blocks before the cut are
    // still read.
    uint64_t end = std::min<uint64_t>(pos + resources_length, buf.size());
    byte_span resources = buf.first(static_cast<std::size_t>(end));

    while (fits(resources, pos, 8)) {
        if (!bytes_equal(resources, pos, "8BIM")) return;
        uint16_t id = 0;
        load_u16(resources, pos + 4, true, id);
        // A Pascal name, its length byte included, padded to an even size.
        uint64_t name_size = uint64_t(resources[pos + 6]) + 1;
        // An empty name gives name_size 1 plus 1 of padding, so the size is at pos + 8; a
        // three-letter name gives 4 and no padding, pos + 10.
        uint64_t size_field = pos + 6 + name_size + (name_size & 1);
        uint32_t size = 0;
        if (!load_u32(resources, size_field, true, size)) return;
        uint64_t data = size_field + 4;
        if (!fits(resources, data, size)) return;
        byte_span block = sub_span(resources, data, size);
        geotag tag{};
        if (id == 1058) {
            if (read_tiff_gps(block, "EXIF GPS IFD (PSD resource 1058)", &tag))
                add_geotag(ctx.geotags, tag);
        } else if (id == 1060) {
            if (read_xmp_gps(block, "XMP packet (PSD resource 1060)", &tag))
                add_geotag(ctx.geotags, tag);
        }
        // The stored size leaves out the padding: 5 bytes of data advance pos by 6.
        pos = data + size + (size & 1);
    }
}
