// SPDX-License-Identifier: MIT
// The metadata readers: EXIF GPS directories and GeoTIFF tags in TIFF blocks, XMP packets,
// telemetry samples of movies and ISO 6709 point texts. They are handed byte spans (or texts)
// by the container walks and know nothing of containers.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "base/bytes.h"
#include "geotag/geotag.h"

// ---------------------------------------------------------------------------------------------
// TIFF directories, EXIF GPS and GeoTIFF

struct ifd_value {
    uint64_t offset;  // where the value lies inside the block
    uint16_t type;
    uint32_t count;
};

// The first entry with tag in the directory at ifd_offset; found only when all the bytes its
// type and count promise lie inside the block.
int find_ifd_entry(const byte_reader& block, uint32_t ifd_offset, uint16_t tag, ifd_value* out);
// The GPS directory at ifd_offset of a TIFF block in the reader's byte order.
int read_gps_ifd(const byte_reader& block, uint32_t ifd_offset, const char* source, geotag* out);
// A TIFF block whose IFD0 points to a GPS directory.
int read_tiff_gps(byte_span block, const char* source, geotag* out);
// The readers of a TIFF file's IFD0: its EXIF GPS directory, its GeoTIFF tiepoint or
// transformation, and its XMP packet (tag 700).
int add_tiff_gps(geotag_list& list, byte_span block);
void read_geotiff(geotag_list& list, byte_span block);
int add_tiff_xmp(geotag_list& list, byte_span block);
// The GeoTIFF tags of the degenerate TIFF that a JPEG 2000 file's GeoJP2 uuid box holds.
void read_geojp2(geotag_list& list, byte_span block);

// Some writers put the JPEG APP1 identifier "Exif" 00 00 before the TIFF block of a PNG eXIf or
// WebP EXIF chunk; the block is what follows it.
byte_span without_exif_identifier(byte_span chunk);

// ---------------------------------------------------------------------------------------------
// XMP packets

// The value of the first property or element called name, cut to size. A name without a prefix
// matches after any prefix; no name matches inside a longer one, and case counts.
int xmp_find_value(byte_span packet, const char* name, char* out, std::size_t size);
int parse_xmp_coordinate(const char* text, double* degrees);
// An XMP date-time as the geotag's UTC text: "2024-05-01T14:30:05+02:00" gives
// "2024-05-01 12:30:05", a date alone stays a date, and a time without a zone is taken as UTC.
int parse_xmp_datetime(const char* text, char* out, std::size_t size);
// Every position of a packet, one per vocabulary in this order: exif (with GPSAltitudeRef,
// GPSMapDatum and GPSTimeStamp), drone-dji, Darwin Core, then each Location of IPTC's
// LocationCreated and LocationShown. The exif position keeps the source as given ("XMP packet
// (JPEG APP1 segment)"); the others name their vocabulary in it ("XMP drone-dji (JPEG APP1
// segment)"). Returns how many were added.
int add_xmp_gps(geotag_list& list, byte_span packet, const char* source);
// The first of them.
int read_xmp_gps(byte_span packet, const char* source, geotag* out);

// ---------------------------------------------------------------------------------------------
// Telemetry samples of movies

// The fixes of one telemetry track, gathered sample by sample: the first in full, and the count
// and box of them all.
struct track_fixes {
    geotag first;
    track_summary summary;
};

// Counts a position in a track's summary and widens its box; true for the track's first.
inline bool count_track_position(track_summary& s, double latitude, double longitude) {
    if (s.count == 0) {
        s.south = s.north = latitude;
        s.west = s.east = longitude;
    } else {
        s.south = std::min(s.south, latitude);
        s.north = std::max(s.north, latitude);
        s.west = std::min(s.west, longitude);
        s.east = std::max(s.east, longitude);
    }
    s.present = 1;
    return ++s.count == 1;
}

// Counts a fix of a telemetry track; true for the track's first, which the caller keeps.
inline bool count_track_fix(track_fixes& fixes, double latitude, double longitude) {
    return count_track_position(fixes.summary, latitude, longitude);
}

// A UTC time as the geotag's date-time text "YYYY-MM-DD HH:MM:SS"; 0 (and no text) outside the
// years 0 to 9999.
inline int format_utc_datetime(std::chrono::sys_seconds t, char* out, std::size_t size) {
    using namespace std::chrono;
    const sys_days day = floor<days>(t);
    const year_month_day date{day};
    if (!date.ok() || date.year() < year{0} || date.year() > year{9999}) return 0;
    const long long s = (t - day).count();
    std::snprintf(out, size, "%04d-%02u-%02u %02lld:%02lld:%02lld", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), s / 3600, s / 60 % 60, s % 60);
    return 1;
}

// One sample of a GoPro GPMF track (sample entry gpmd): KLV entries nested as devices (DEVC)
// holding streams (STRM). The fixes of its GPS5 and of its GPS9 streams are gathered apart;
// container names the track in the sources ("MP4/MOV gpmd track").
struct gpmf_track {
    track_fixes gps5;
    track_fixes gps9;
};
void read_gpmf_sample(byte_span sample, const char* container, gpmf_track& track);
// What the track gives: its GPS9 fixes when it has any (newer cameras write both streams, and
// GPS9 carries a fix and a time per row), else its GPS5 fixes.
const track_fixes& gpmf_fixes(const gpmf_track& track);

// One sample of a Google CAMM track (sample entry camm): packets of type 5 (a position) and 6
// (a GPS fix) are fixes, the others are passed over.
void read_camm_sample(byte_span sample, const char* container, track_fixes& fixes);

// ---------------------------------------------------------------------------------------------
// ISO 6709 point texts

int parse_iso6709(const char* text, const char* source, geotag* out);
