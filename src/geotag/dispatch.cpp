#include "geotag/geotag.h"

// Stub until the dispatch table is built.
int find_geotags(const char*, int32_t) {
    geotag_list.count = 0;
    return -1;
}
