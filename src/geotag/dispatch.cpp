// SPDX-License-Identifier: MIT
// The geotag search: one row per format family, naming the walk and what it looks at.
#include <cstddef>

#include "geotag/geotag.h"
#include "geotag/readers/readers.h"
#include "geotag/walks/walks.h"

namespace {

constexpr std::size_t max_row_tasks = 7;

struct search_row {
    uint32_t tasks[max_row_tasks];
    std::size_t task_count;
    void (*walk)(file_source& file, geotag_list& list);
    const char* searched;  // shown by the "none found" line
};

// Track and map files: searched by their catalogue entries, and by what their content is.
constexpr const char* gpx_searched = "GPX trkpt/wpt/rtept lat/lon with ele and time; track count and box";
constexpr const char* kml_searched =
    "KML Point/LineString/LinearRing coordinates and gx:coord with when; track count and box";
constexpr const char* kmz_searched =
    "KML coordinates and gx:coord in KMZ doc.kml (or the first root .kml); track count and box";
constexpr const char* geojson_searched = "GeoJSON geometry coordinates; track count and box";
constexpr const char* fit_searched =
    "FIT record messages (position, altitude, timestamp); track count and box";
constexpr const char* shp_searched = "ESRI Shapefile header bounding box in degrees; point count";
constexpr const char* nmea_searched = "NMEA 0183 GGA/RMC fixes; track count and box";

const search_row search_table[] = {
    {{3, 4, 207, 370, 373, 412, 415}, 7, search_quicktime,
     "QuickTime location (moov/udta (c)xyz, moov/meta ISO6709 key, 3GPP loci); XMP in moov/udta XMP_; "
     "GoPro GPMF and Google CAMM telemetry tracks"},
    {{110}, 1, search_cr3, "EXIF GPS IFD in CR3 CMT4 box; XMP via CR3 CTBO entry 1"},
    {{329}, 1, search_jp2,
     "XMP in JP2 uuid box / xml box; GeoJP2 tiepoint/transformation in JP2 uuid box (raw .j2k "
     "has no metadata)"},
    {{48, 286, 287}, 3, search_heif, "EXIF GPS IFD in HEIF meta Exif item; XMP in HEIF meta mime item"},
    // .JPE is the first of the JPEG entries: a JPEG known by its bytes alone (standard input, a
    // file without an extension) is identified as it, and is searched like any JPEG.
    {{330, 331, 332}, 3, search_jpeg, "EXIF GPS IFD in JPEG APP1; XMP in JPEG APP1"},
    {{564}, 1, search_png, "EXIF GPS IFD in PNG eXIf chunk; XMP in PNG iTXt/tEXt chunk"},
    {{861}, 1, search_webp, "EXIF GPS IFD in WebP EXIF chunk; XMP in WebP XMP chunk"},
    {{575}, 1, search_psd, "EXIF GPS IFD in PSD resource 1058; XMP in PSD resource 1060"},
    {{199}, 1, search_exr, "EXR header attributes longitude/latitude/altitude"},
    {{47, 140}, 2, search_avi, "XMP packet in AVI _PMX chunk (RIFF INFO has no GPS field)"},
    {{399, 805}, 2, search_matroska, "XMP packet in MKV attachment (Matroska has no native GPS field)"},
    // The camera raw formats get the TIFF search too: a big-endian GeoTIFF is identified as one
    // of them (the byte-order group its signature falls in), and its position must not be lost.
    {{109, 144, 445}, 3, search_geotiff, "EXIF GPS IFD (TIFF IFD0)"},
    {{257, 729, 730}, 3, search_geotiff, "EXIF GPS IFD (TIFF IFD0); GeoTIFF tiepoint/transformation"},
    {{266}, 1, search_gpx, gpx_searched},
    {{341}, 1, search_kml, kml_searched},
    {{342}, 1, search_kmz, kmz_searched},
    {{256}, 1, search_geojson, geojson_searched},
    {{225}, 1, search_fit, fit_searched},
    {{935}, 1, search_shp, shp_searched},
};

const search_row* find_row(uint32_t task) {
    for (const search_row& row : search_table)
        for (std::size_t i = 0; i < row.task_count; ++i)
            if (row.tasks[i] == task) return &row;
    return nullptr;
}

}  // namespace

int find_geotags(file_source& file, uint32_t task, geotag_list& list) {
    list.count = 0;
    list.track = track_summary{};
    const search_row* row = find_row(task);
    if (row == nullptr) return -1;
    list.searched = row->searched;
    row->walk(file, list);
    return list.count;
}

namespace {

constexpr char sidecar_source[] = "XMP sidecar";
constexpr char sidecar_searched[] =
    "XMP sidecar (exif, drone-dji, Darwin Core and IPTC Location GPS properties)";

// A sidecar is one XMP packet, read whole (up to the first 64 MiB).
void search_xmp_sidecar(file_source& file, geotag_list& list) {
    if (const file_bytes& bytes = file.first_bytes()) add_xmp_gps(list, bytes.bytes(), sidecar_source);
}

}  // namespace

int find_content_geotags(file_source& file, located_content kind, geotag_list& list) {
    list.count = 0;
    list.track = track_summary{};
    const auto run = [&](void (*walk)(file_source&, geotag_list&), const char* searched) {
        list.searched = searched;
        walk(file, list);
        return list.count;
    };
    switch (kind) {
        case located_content::xmp_sidecar: return run(search_xmp_sidecar, sidecar_searched);
        case located_content::nmea: return run(search_nmea, nmea_searched);
        case located_content::gpx: return run(search_gpx, gpx_searched);
        case located_content::kml: return run(search_kml, kml_searched);
        case located_content::kmz: return run(search_kmz, kmz_searched);
        case located_content::geojson: return run(search_geojson, geojson_searched);
        case located_content::none: break;
    }
    return -1;
}
