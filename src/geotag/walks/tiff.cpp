// SPDX-License-Identifier: MIT
// TIFF-based files are their own EXIF block: IFD0 holds the GPS IFD pointer, the GeoTIFF tags
// and the XMP packet, and a file can give a geotag from each, in that order.
#include "geotag/readers/readers.h"
#include "geotag/walks/walks.h"

void search_geotiff(file_source& file, geotag_list& list) {
    const file_bytes& whole = file.first_bytes();
    if (!whole) return;
    add_tiff_gps(list, whole.bytes());
    read_geotiff(list, whole.bytes());
    add_tiff_xmp(list, whole.bytes());
}
