#include <algorithm>

#include "geotag/bytes.h"
#include "geotag/geotag.h"
#include "geotag/read_ahead.h"

namespace {

void walk_list(geotag_collection& list, const input_file& file, read_ahead& headers, uint64_t pos,
               uint64_t end, int32_t depth) {
    while (pos <= end && end - pos >= 8) {
        uint8_t raw[8];
        if (!headers.read_at(pos, raw, sizeof raw)) return;
        byte_span header(raw);
        uint32_t size = 0;
        load_u32(header, 4, false, size);
        uint64_t data = pos + 8;
        uint64_t chunk_end = size > end - data ? end : data + size;
        if (size != 0 && bytes_equal(header, 0, "_PMX")) {
            // The declared size is read even when the list's end clips it; read_span refuses
            // what the file does not hold.
            if (owned_span packet = read_span(file, data, size)) {
                geotag tag{};
                if (read_xmp_gps(packet.bytes(), "XMP packet (AVI _PMX chunk)", &tag))
                    add_geotag(list, tag);
            }
        } else if (bytes_equal(header, 0, "LIST") && size > 3 && depth <= 3) {
            // Four levels of lists below the top are entered; deeper ones are stepped over. The
            // movi list holds the stream data, a chunk per frame: it is stepped over by its size,
            // so a video costs a few reads whatever its length.
            uint8_t type[4];
            if (!headers.read_at(data, type, sizeof type)) return;
            if (!bytes_equal(byte_span(type), 0, "movi"))
                walk_list(list, file, headers, data + 4, chunk_end, depth + 1);
        }
        if (chunk_end == UINT64_MAX) return;
        pos = chunk_end + (size & 1);  // odd chunks carry a pad byte
    }
}

}  // namespace

void walk_riff_list(geotag_collection& list, const input_file& file, uint64_t pos, uint64_t end,
                    int32_t depth) {
    read_ahead headers(file);
    walk_list(list, file, headers, pos, end, depth);
}

void search_avi(analysis_context& ctx, const char* path) {
    const input_file& file = searched_file(ctx, path);
    if (!file.is_open()) return;
    uint64_t file_size = file.size();
    uint8_t raw[12];
    if (file_size < 12 || !file.read_at(0, raw, sizeof raw)) return;
    byte_span header(raw);
    if (!bytes_equal(header, 0, "RIFF") ||
        !(bytes_equal(header, 8, "AVI ") || bytes_equal(header, 8, "AVIX")))
        return;
    uint32_t riff_size = 0;
    load_u32(header, 4, false, riff_size);
    // Only the first RIFF form is walked; the later AVIX forms of a large file hold media.
    uint64_t end = std::min({uint64_t(riff_size) + 8, file_size, whole_file_cap});
    walk_riff_list(ctx.geotags, file, 12, end, 0);
}
