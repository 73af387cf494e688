// SPDX-License-Identifier: MIT
// AVI files: an XMP packet in a _PMX chunk of the first RIFF form.
#include <algorithm>

#include "geotag/readers/readers.h"
#include "geotag/walks/walks.h"

namespace {

void walk_list(geotag_list& list, file_window& headers, uint64_t pos, uint64_t end, int32_t depth) {
    const input_file& file = headers.file();
    while (pos <= end && end - pos >= 8) {
        byte_span header;
        if (!headers.read(pos, 8, header)) return;
        uint32_t size = 0;
        load_u32(header, 4, false, size);
        const uint64_t data = pos + 8;
        const uint64_t chunk_end = size > end - data ? end : data + size;
        if (size != 0 && bytes_equal(header, 0, "_PMX")) {
            // The declared size is read even when the list's end clips it; read_span refuses
            // what the file does not hold.
            if (const owned_span packet = read_span(file, data, size))
                add_xmp_gps(list, packet.bytes(), "XMP packet (AVI _PMX chunk)");
        } else if (bytes_equal(header, 0, "LIST") && size > 3 && depth <= 3) {
            // Four levels of lists below the top are entered; deeper ones are stepped over. The
            // movi list holds the stream data, a chunk per frame: it is stepped over by its size,
            // so a video costs a few reads whatever its length.
            byte_span type;
            if (!headers.read(data, 4, type)) return;
            if (!bytes_equal(type, 0, "movi")) walk_list(list, headers, data + 4, chunk_end, depth + 1);
        }
        if (chunk_end == UINT64_MAX) return;
        pos = chunk_end + (size & 1);  // odd chunks carry a pad byte
    }
}

}  // namespace

void walk_riff_list(geotag_list& list, const input_file& file, uint64_t pos, uint64_t end,
                    int32_t depth) {
    file_window headers(file);
    walk_list(list, headers, pos, end, depth);
}

void search_avi(file_source& source, geotag_list& list) {
    const input_file& file = source.file();
    if (!file.is_open()) return;
    const uint64_t file_size = file.size();
    uint8_t raw[12];
    if (file_size < 12 || !file.read_at(0, raw, sizeof raw)) return;
    const byte_span header(raw);
    if (!bytes_equal(header, 0, "RIFF") ||
        !(bytes_equal(header, 8, "AVI ") || bytes_equal(header, 8, "AVIX")))
        return;
    uint32_t riff_size = 0;
    load_u32(header, 4, false, riff_size);
    // Only the first RIFF form is walked; the later AVIX forms of a large file hold media.
    const uint64_t end = std::min({uint64_t(riff_size) + 8, file_size, whole_file_cap});
    walk_riff_list(list, file, 12, end, 0);
}
