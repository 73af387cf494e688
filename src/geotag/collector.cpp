#include "geotag/geotag.h"

geotag_collection geotag_list{0, {}, ""};

int add_geotag(const geotag& tag) {
    if (tag.valid == 0 || geotag_list.count >= max_geotags) return 0;
    geotag_list.items[geotag_list.count++] = tag;
    return 1;
}

// Stubs until the collector's outputs are built.
int collect_geotags(const char*, uint32_t, geotag*, int) { return -1; }
void print_geotags(const char*, uint32_t) {}
void format_dms(double, int, char* buffer, std::size_t size) {
    if (size) buffer[0] = '\0';
}
