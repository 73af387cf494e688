// SPDX-License-Identifier: MIT
// Track and map files: GPX, KML, GeoJSON, NMEA logs and FIT activities are read as a stream from
// their first byte, in a buffer of fixed size, by the track readers.
#include "geotag/readers/tracks.h"
#include "geotag/walks/walks.h"

namespace {

void read_stream(file_source& file, geotag_list& list, void (*reader)(chunk_stream&, geotag_list&)) {
    file_chunks chunks(file.file());
    chunk_stream in(chunks);
    reader(in, list);
}

}  // namespace

void search_gpx(file_source& file, geotag_list& list) { read_stream(file, list, read_gpx); }
void search_kml(file_source& file, geotag_list& list) { read_stream(file, list, read_kml); }
void search_geojson(file_source& file, geotag_list& list) { read_stream(file, list, read_geojson); }
void search_nmea(file_source& file, geotag_list& list) { read_stream(file, list, read_nmea); }
void search_fit(file_source& file, geotag_list& list) { read_stream(file, list, read_fit); }
