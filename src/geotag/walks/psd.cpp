// SPDX-License-Identifier: MIT
// Photoshop files: the EXIF (1058) and XMP (1060) image resources.
#include "geotag/readers/readers.h"
#include "geotag/walks/walks.h"

void search_psd(file_source& file, geotag_list& list) {
    const file_bytes& whole = file.first_bytes();
    if (!whole) return;
    byte_reader r(whole.bytes(), true);
    if (r.size() < 30 || !r.looking_at("8BPS")) return;

    // The colour mode data comes first; its length says where the image resources begin.
    uint32_t colour_mode_length = 0, resources_length = 0;
    r.u32_at(26, colour_mode_length);
    if (!r.seek(30 + uint64_t(colour_mode_length)) || !r.read_u32(resources_length)) return;
    // The resources section may claim more than the file holds; what is there is walked.
    byte_reader resources;
    r.read_block(resources_length < r.remaining() ? resources_length : r.remaining(), resources);

    while (resources.can_read(8)) {
        uint16_t id = 0;
        uint8_t name_length = 0;
        if (!resources.skip_over("8BIM")) return;
        resources.read_u16(id);
        resources.read_u8(name_length);
        // A Pascal name, its length byte included, padded to an even size.
        const uint64_t name_size = uint64_t(name_length) + 1;
        uint32_t size = 0;
        byte_span block;
        if (!resources.skip(name_size - 1 + (name_size & 1)) || !resources.read_u32(size) ||
            !resources.read_bytes(size, block))
            return;
        geotag tag{};
        if (id == 1058) {
            if (read_tiff_gps(block, "EXIF GPS IFD (PSD resource 1058)", &tag)) add_geotag(list, tag);
        } else if (id == 1060) {
            add_xmp_gps(list, block, "XMP packet (PSD resource 1060)");
        }
        if ((size & 1) != 0 && !resources.skip(1)) return;
    }
}
