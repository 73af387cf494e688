// The geotag collector, its two entry points and the text section.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "geotag/geotag.h"

int add_geotag(geotag_collection& list, const geotag& tag) {
    if (tag.valid == 0 || list.count < 0 || list.count >= max_geotags) return 0;
    list.items[list.count++] = tag;
    return 1;
}

// Task numbers above the signed range belong to no dispatch row.
static int32_t dispatch_task(uint32_t task) {
    return task <= INT32_MAX ? static_cast<int32_t>(task) : -1;
}

int collect_geotags(analysis_context& ctx, const char* path, uint32_t task, geotag* dest, int max) {
    if (find_geotags(ctx, path, dispatch_task(task)) < 0) return -1;
    const geotag_collection& list = ctx.geotags;
    const int n = list.count < max ? list.count : max;
    if (n <= 0 || dest == nullptr) return n;
    for (int i = 0; i < n; ++i) dest[i] = list.items[i];
    return n;
}

void format_dms(double value, int is_latitude, char* buffer, std::size_t size) {
    char letter = is_latitude ? 'N' : 'E';
    if (value < 0) {
        letter = is_latitude ? 'S' : 'W';
        value = -value;
    }
    // Degrees are kept as a whole double rather than a 32-bit integer: EXIF rationals reach
    // four billion degrees, and the text then still shows the value the file holds. Adding 0.0
    // turns the truncation of -0.0 into 0, as an integer conversion would.
    const double degrees = std::isfinite(value) ? std::trunc(value) + 0.0 : value;
    const double f = std::isfinite(value) ? (value - degrees) * 60.0 : 0.0;
    // f lies in [0, 60] for every finite value, so the conversion is defined.
    const int minutes = static_cast<int>(f);
    const double seconds = (f - minutes) * 60.0;
    std::snprintf(buffer, size, "%.0f\xC2\xB0%d'%05.2f\"%c", degrees, minutes, seconds, letter);
}

// Datum and date-time come from the file: on a terminal their control bytes are shown escaped.
template <std::size_t N>
static void print_file_text(text_buffer& out, const char* label, const char (&text)[N],
                            bool terminal) {
    buf_append_str(&out, label);
    buf_append_untrusted(&out, std::string_view(text, strnlen(text, N)), terminal);
    buf_append(&out, "\n", 1);
}

void print_geotags(analysis_context& ctx, text_buffer& out, bool terminal, const char* path,
                   uint32_t task) {
    if (find_geotags(ctx, path, dispatch_task(task)) < 0) return;
    const geotag_collection& list = ctx.geotags;
    buf_append_str(&out, "Geotagging:\n");
    if (list.count == 0) {
        buf_printf(&out, "  none found (searched %s)\n", list.searched);
        return;
    }
    char dms[64];
    for (int i = 0; i < list.count; ++i) {
        const geotag& tag = list.items[i];
        buf_printf(&out, "  source: %.*s\n", int(sizeof tag.source), tag.source);
        format_dms(tag.latitude, 1, dms, sizeof dms);
        buf_printf(&out, "  gps_latitude: %.6f (%s)\n", tag.latitude, dms);
        format_dms(tag.longitude, 0, dms, sizeof dms);
        buf_printf(&out, "  gps_longitude: %.6f (%s)\n", tag.longitude, dms);
        if (tag.has_altitude)
            buf_printf(&out, "  gps_altitude_m: %.3f (%s sea level)\n", tag.altitude_m,
                       tag.below_sea_level ? "below" : "above");
        if (tag.has_datum) print_file_text(out, "  gps_datum: ", tag.datum, terminal);
        if (tag.has_datetime) print_file_text(out, "  gps_datetime_utc: ", tag.datetime_utc, terminal);
    }
}
