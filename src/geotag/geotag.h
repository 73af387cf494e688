// SPDX-License-Identifier: MIT
// Geotags: the record every metadata reader fills, the list that collects up to 8 of them, and
// the search that picks a container walk by the format's task number. Data flows one way:
// walk -> reader -> geotag -> list -> report -> printer.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/input.h"

inline constexpr int max_geotags = 8;

// One geotag: a plain value record that owns no memory. Every reader clears it before filling.
struct geotag {
    int32_t valid;
    char source[96];
    double latitude;
    double longitude;
    int32_t has_altitude;
    double altitude_m;
    int32_t below_sea_level;
    char datum[48];
    int32_t has_datum;
    char datetime_utc[48];
    int32_t has_datetime;
};

// A valid geotag at a position, with where it was found; the other members are empty.
geotag make_geotag(const char* source, double latitude, double longitude);
// The altitude in metres; below sea level when the value is negative, unless the file says.
void set_altitude(geotag& tag, double metres);
void set_altitude(geotag& tag, double metres, bool below_sea_level);
// Texts cut silently at the record's capacity.
void set_datum(geotag& tag, std::string_view datum);
void set_datetime(geotag& tag, std::string_view datetime_utc);
// Written so that a NaN fails as an out-of-range value does.
inline bool position_in_range(double latitude, double longitude) {
    return latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180;
}

// What a file whose content is a track or a map holds besides its first position: how many
// positions, and the box they lie in.
struct track_summary {
    int32_t present;  // 1 when the file was read as a track or map file
    uint64_t count;   // positions read
    double south, west, north, east;
};

// The geotags of one search, in the order they were found.
struct geotag_list {
    int32_t count;              // 0 to 8
    geotag items[max_geotags];
    const char* searched;       // what the search looked at; null when the task has no search
    track_summary track;        // for track and map files
};

// Adds a valid tag while there is room; returns 1 when it was added.
int add_geotag(geotag_list& list, const geotag& tag);

// Files searched by what their content is rather than by a catalogue entry: an XMP sidecar, a
// track or map file known by its content.
enum class located_content { none, xmp_sidecar, nmea, gpx, kml, kmz, geojson };

// Searches the file for the geotags its format (the catalogue's task number) can hold: the list
// is emptied and names what was searched. When the task has no search, the list is emptied and
// searched left as it was (a fresh list keeps it null). Returns the number found, or -1 when
// there was no search.
int find_geotags(file_source& file, uint32_t task, geotag_list& list);
// The same for a file known by its content; -1 when the kind has no search.
int find_content_geotags(file_source& file, located_content kind, geotag_list& list);
