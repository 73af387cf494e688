#include "geotag/geotag.h"

// Stubs until the segment, chunk, Matroska and AVI walks are built.
void search_jpeg(const char*) {}
void search_png(const char*) {}
void search_webp(const char*) {}
void search_psd(const char*) {}
void search_exr(const char*) {}
int read_ebml_header(const input_file&, uint64_t, uint64_t, ebml_header*) { return 0; }
void walk_riff_list(const input_file&, uint64_t, uint64_t, int32_t) {}
void search_matroska(const char*) {}
void search_avi(const char*) {}
