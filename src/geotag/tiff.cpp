#include "geotag/geotag.h"

// Stubs until the TIFF readers are built.
int find_ifd_entry(std::span<const uint8_t>, bool, uint32_t, uint16_t, ifd_value*) { return 0; }
double read_rational(const uint8_t*, bool) { return 0; }
double read_dms(const uint8_t*, bool) { return 0; }
double read_f64(const uint8_t*, bool) { return 0; }
int read_gps_ifd(std::span<const uint8_t>, bool, uint32_t, const char*, geotag*) { return 0; }
int read_tiff_gps(std::span<const uint8_t>, const char*, geotag*) { return 0; }
int add_tiff_gps(std::span<const uint8_t>) { return 0; }
void read_geotiff(std::span<const uint8_t>) {}
void search_tiff(const char*) {}
void search_geotiff(const char*) {}
