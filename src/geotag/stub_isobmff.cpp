#include "geotag/geotag.h"

// Stubs until the ISO base media, ISO 6709 and HEIF walks are built.
int read_box_header(const input_file&, uint64_t, uint64_t, box_header*) { return 0; }
void read_xmp_span(const input_file&, uint64_t, uint64_t, const char*) {}
int parse_iso6709(const char*, const char*, geotag*) { return 0; }
void read_quicktime_meta_location(const input_file&, uint64_t, uint64_t, const char*) {}
void search_quicktime(const char*) {}
void search_cr3(const char*) {}
void search_jp2(const char*) {}
int find_item_location(std::span<const uint8_t>, uint32_t, uint64_t*, uint64_t*) { return 0; }
void search_heif(const char*) {}
