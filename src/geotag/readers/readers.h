// The metadata readers: EXIF GPS directories and GeoTIFF tags in TIFF blocks, XMP packets and
// ISO 6709 point texts. They are handed byte spans (or texts) by the container walks and know
// nothing of containers.
#pragma once

#include <cstddef>
#include <cstdint>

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

// The value of the first property or element called name (whatever its prefix), cut to size.
int xmp_find_value(byte_span packet, const char* name, char* out, std::size_t size);
int parse_xmp_coordinate(const char* text, double* degrees);
int read_xmp_gps(byte_span packet, const char* source, geotag* out);
// A packet found by a walk, added to the list when it holds a position.
void add_xmp_gps(geotag_list& list, byte_span packet, const char* source);

// ---------------------------------------------------------------------------------------------
// ISO 6709 point texts

int parse_iso6709(const char* text, const char* source, geotag* out);
