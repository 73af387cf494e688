#include "geotag/geotag.h"

// Stubs until the XMP reader is built.
int xmp_find_value(std::span<const uint8_t>, const char*, char*, std::size_t) { return 0; }
int parse_xmp_coordinate(const char*, double*) { return 0; }
int read_xmp_gps(std::span<const uint8_t>, const char*, geotag*) { return 0; }
