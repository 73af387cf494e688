// SPDX-License-Identifier: MIT
// The GeoJSON form: a Point feature for every geotag of a report, written as the pieces of one
// FeatureCollection that a run writes as it goes.
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "output/output.h"

namespace {

int append_number(text_buffer* b, double value) {
    // Geotags hold finite numbers only, as every coordinate of the document must be.
    if (!std::isfinite(value)) return buf_append_str(b, "null");
    return buf_append_double(b, value);
}

// A track or map file's feature carries the box of all its positions ([west, south, east,
// north]) and their number besides its first position.
int append_feature(text_buffer* b, const file_report& r, const geotag& g, const track_summary* track) {
    if (buf_append_str(b, "{\"type\":\"Feature\"") != 0) return -1;
    if (track != nullptr) {
        const double box[] = {track->west, track->south, track->east, track->north};
        for (std::size_t i = 0; i < std::size(box); ++i)
            if (buf_append_str(b, i == 0 ? ",\"bbox\":[" : ",") != 0 || append_number(b, box[i]) != 0)
                return -1;
        if (buf_append(b, "]", 1) != 0) return -1;
    }
    if (buf_append_str(b, ",\"geometry\":{\"type\":\"Point\",\"coordinates\":[") != 0 ||
        append_number(b, g.longitude) != 0 || buf_append(b, ",", 1) != 0 ||
        append_number(b, g.latitude) != 0)
        return -1;
    if (g.has_altitude && (buf_append(b, ",", 1) != 0 || append_number(b, g.altitude_m) != 0))
        return -1;
    if (buf_append_str(b, "]},\"properties\":{\"file\":") != 0 ||
        json_append_string(b, or_empty(r.path)) != 0)
        return -1;
    // A file known only by its content (an XMP sidecar, an NMEA log) has no catalogue entry.
    const format_entry* format = r.id.format;
    if (format == nullptr ? buf_append_str(b, ",\"task\":null,\"ext\":null,\"name\":null") != 0
                          : (buf_printf(b, ",\"task\":%d,\"ext\":", static_cast<int>(format->task)) != 0 ||
                             json_append_string(b, or_empty(format->ext)) != 0 ||
                             buf_append_str(b, ",\"name\":") != 0 ||
                             json_append_string(b, or_empty(format->name)) != 0))
        return -1;
    if (buf_append_str(b, ",\"source\":") != 0 || json_append_string(b, g.source) != 0) return -1;
    if (g.has_datum && (buf_append_str(b, ",\"datum\":") != 0 || json_append_string(b, g.datum) != 0))
        return -1;
    if (r.content_judged &&
        (buf_append_str(b, ",\"mime\":") != 0 || json_append_string(b, view_of_content(r).mime) != 0))
        return -1;
    if (g.has_datetime && (buf_append_str(b, ",\"datetime_utc\":") != 0 ||
                           json_append_string(b, g.datetime_utc) != 0))
        return -1;
    if (track != nullptr && (buf_append_str(b, ",\"positions\":") != 0 || buf_append_uint(b, track->count) != 0))
        return -1;
    return buf_append_str(b, "}}");
}

}  // namespace

const char* geojson_head() { return "{\"type\":\"FeatureCollection\",\"features\":[\n"; }
const char* geojson_feature_separator() { return ",\n"; }
const char* geojson_tail() { return "\n]}\n"; }

int append_report_geojson_features(text_buffer* out, const file_report& report, bool terminal) {
    if (out == nullptr) return -1;
    const uint64_t start = out->length;
    const int count = report.geotags.searched != nullptr ? report.geotags.count : 0;
    // A track file is one feature, at its first position.
    const track_summary* track = report.geotags.track.present ? &report.geotags.track : nullptr;
    for (int i = 0; i < count && i < max_geotags && (track == nullptr || i == 0); ++i) {
        if ((i > 0 && buf_append_str(out, geojson_feature_separator()) != 0) ||
            append_feature(out, report, report.geotags.items[i], track) != 0)
            return -1;
    }
    return terminal ? json_escape_for_terminal(out, start) : 0;
}
