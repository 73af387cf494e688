// SPDX-License-Identifier: MIT
// The container walks: each finds the metadata blocks of one format family in a file and hands
// them to the readers. The search dispatch chooses one by the format's task number.
#pragma once

#include <cstdint>

#include "base/input.h"
#include "geotag/geotag.h"

// ISO base media files: QuickTime, MP4 and 3GPP movies, Canon CR3 raw files, JPEG 2000.
void search_quicktime(file_source& file, geotag_list& list);
void search_cr3(file_source& file, geotag_list& list);
void search_jp2(file_source& file, geotag_list& list);
// HEIF, HEIC and AVIF images.
void search_heif(file_source& file, geotag_list& list);
// Segment and chunk containers.
void search_jpeg(file_source& file, geotag_list& list);
void search_png(file_source& file, geotag_list& list);
void search_webp(file_source& file, geotag_list& list);
void search_psd(file_source& file, geotag_list& list);
void search_exr(file_source& file, geotag_list& list);
// Matroska and WebM, AVI.
void search_matroska(file_source& file, geotag_list& list);
void search_avi(file_source& file, geotag_list& list);
// TIFF-based files: TIFF, GeoTIFF and the camera raw formats built on TIFF.
void search_geotiff(file_source& file, geotag_list& list);

// Track and map files, read as streams in a buffer of fixed size: GPX, KML, GeoJSON, NMEA 0183
// logs, FIT activities; KMZ archives (the KML of their doc.kml, inflated as it is read); and ESRI
// shapefiles' header box.
void search_gpx(file_source& file, geotag_list& list);
void search_kml(file_source& file, geotag_list& list);
void search_kmz(file_source& file, geotag_list& list);
void search_geojson(file_source& file, geotag_list& list);
void search_nmea(file_source& file, geotag_list& list);
void search_fit(file_source& file, geotag_list& list);
void search_shp(file_source& file, geotag_list& list);

// The location in a QuickTime meta box between start and end: the item its keys name ISO6709
// (with source), and, when xyz_source is given, an ilst item of the (c)xyz type itself.
void read_quicktime_meta_location(geotag_list& list, const input_file& file, uint64_t start,
                                  uint64_t end, const char* source,
                                  const char* xyz_source = nullptr);
// The XMP packet of length bytes at offset, when it holds a position.
void read_xmp_span(geotag_list& list, const input_file& file, uint64_t offset, uint64_t length,
                   const char* source);
// The position of a HEIF item in the file, from the item location box's payload.
int find_item_location(byte_span iloc, uint32_t item_id, uint64_t* offset, uint64_t* length);
// The chunks of a RIFF list between pos and end, depth lists below the top.
void walk_riff_list(geotag_list& list, const input_file& file, uint64_t pos, uint64_t end,
                    int32_t depth);
