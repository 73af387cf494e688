// SPDX-License-Identifier: MIT
// Searches one file by a content kind, as the analysis would once the content classifier names
// it: for the benchmark of NMEA logs, which have no catalogue entry and so no search of their
// own through the program. Prints the count of positions the search read.
//   track_search nmea|gpx|kml|geojson FILE
#include <cstdio>
#include <cstring>

#include "geotag/geotag.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: track_search nmea|gpx|kml|geojson FILE\n");
        return 2;
    }
    const struct {
        const char* name;
        located_content kind;
    } kinds[] = {{"nmea", located_content::nmea}, {"gpx", located_content::gpx},
                 {"kml", located_content::kml}, {"geojson", located_content::geojson}};
    located_content kind = located_content::none;
    for (const auto& k : kinds)
        if (std::strcmp(argv[1], k.name) == 0) kind = k.kind;
    const input_file file(argv[2]);
    if (kind == located_content::none || !file.is_open()) return 2;
    const int64_t size = static_cast<int64_t>(file.size());
    file_source source(file, {}, size, enable_file_mapping());
    geotag_list list{};
    if (find_content_geotags(source, kind, list) < 0) return 1;
    std::printf("%llu\n", static_cast<unsigned long long>(list.track.count));
    return 0;
}
