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

// KMZ archives hold their KML as a ZIP entry, usually deflated. Until the archive reader of the
// base layer can hand the entry over, nothing is read from them.
// TODO(kmz): feed doc.kml (or the first .kml at the root) through read_kml once src/base/zip
// exists.
void search_kmz(file_source&, geotag_list& list) { list.track = track_summary{}; }
