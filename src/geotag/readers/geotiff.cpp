// SPDX-License-Identifier: MIT
// GeoTIFF model tags: the position of a raster's first tiepoint or of its transformation's
// origin. The GeoKeys say in which system the model point lies: WGS 84 degrees are taken as they
// stand, any other geographic or projected system known by its EPSG code is converted to WGS 84.
#include <cstdio>
#include <cstring>
#include <optional>

#include "geotag/readers/crs.h"
#include "geotag/readers/readers.h"
#include "geotag/readers/tiff_block.h"

namespace {

constexpr const char* geotiff_tiepoint_source = "GeoTIFF tiepoint (TIFF IFD0)";
constexpr const char* geotiff_transformation_source = "GeoTIFF transformation (TIFF IFD0)";
constexpr const char* geojp2_tiepoint_source = "GeoJP2 tiepoint (JP2 uuid box)";
constexpr const char* geojp2_transformation_source = "GeoJP2 transformation (JP2 uuid box)";
constexpr const char* geotiff_datum = "WGS-84 (EPSG:4326)";

constexpr uint16_t tag_model_tiepoint = 33922;
constexpr uint16_t tag_model_transformation = 34264;
constexpr uint16_t tag_geokey_directory = 34735;
constexpr uint16_t key_model_type = 1024;
constexpr uint16_t key_geographic_type = 2048;
constexpr uint16_t key_projected_type = 3072;
constexpr uint16_t key_vertical_type = 4096;
constexpr uint16_t model_projected = 1;
constexpr uint16_t model_geographic = 2;
constexpr uint16_t epsg_wgs84 = 4326;
constexpr uint16_t user_defined = 32767;

// The keys that say what a model point is; empty when the directory does not give them.
struct geokeys {
    std::optional<uint16_t> model_type;
    std::optional<uint16_t> geographic_type;
    std::optional<uint16_t> projected_type;
    bool projection_keys = false;  // any key of the projected system's range (3072 to 4095)
};

// The keys of the GeoKeyDirectory whose value stands in the directory itself; a later entry of
// a key overrides an earlier one.
geokeys read_geokeys(const byte_reader& tiff, uint32_t ifd0) {
    geokeys keys;
    ifd_value dir{};
    if (!find_ifd_entry(tiff, ifd0, tag_geokey_directory, &dir) || dir.type != tiff_type_short ||
        dir.count < 8)
        return keys;
    // The directory's SHORTs all lie in the block: find_ifd_entry checked count x 2 bytes.
    auto short_at = [&](uint64_t index) {
        uint16_t v = 0;
        tiff.u16_at(dir.offset + 2 * index, v);
        return v;
    };
    const uint64_t count = short_at(3);
    for (uint64_t k = 0; k < count; ++k) {
        const uint64_t first = 4 + 4 * k;
        if (first + 4 > dir.count) break;  // the last entry that fits completely
        const uint16_t key = short_at(first);
        if (key >= key_projected_type && key < key_vertical_type) keys.projection_keys = true;
        if (short_at(first + 1) != 0 || short_at(first + 2) != 1) continue;
        const uint16_t value = short_at(first + 3);
        switch (key) {
            case key_model_type: keys.model_type = value; break;
            case key_geographic_type: keys.geographic_type = value; break;
            case key_projected_type: keys.projected_type = value; break;
            default: break;
        }
    }
    return keys;
}

double f64_at(const byte_reader& tiff, uint64_t off) {
    uint64_t bits = 0;
    tiff.u64_at(off, bits);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

struct wgs84_point {
    double latitude, longitude;
    char datum[32];
};

// The model point as WGS 84 latitude and longitude, with the datum text to show; none when the
// keys name no system it can be converted from. A raster without keys is taken as WGS 84
// degrees, as writers of plain geographic rasters leave them out.
std::optional<wgs84_point> to_wgs84(const geokeys& keys, double x, double y) {
    // Some writers leave the model type out; keys of a projected system still say what it is.
    // GDAL writes a local (engineering) system as its linear unit key alone.
    const uint16_t model =
        keys.model_type.value_or(keys.projection_keys ? model_projected : model_geographic);
    wgs84_point point{y, x, ""};
    crs_kind kind = crs_kind::geographic;
    uint16_t code = 0;
    if (model == model_geographic) {
        // Degrees of any datum lie in the same range.
        if (!position_in_range(y, x)) return std::nullopt;
        code = keys.geographic_type.value_or(epsg_wgs84);
        if (code == epsg_wgs84) {
            std::snprintf(point.datum, sizeof point.datum, "%s", geotiff_datum);
            return point;
        }
    } else if (model == model_projected && keys.projected_type) {
        kind = crs_kind::projected;
        code = *keys.projected_type;
    } else {
        return std::nullopt;  // geocentric, user-defined or unknown models
    }
    // A user-defined system is described by further keys, which are not read.
    if (code == 0 || code == user_defined ||
        !crs_to_wgs84(kind, code, x, y, &point.latitude, &point.longitude) ||
        !position_in_range(point.latitude, point.longitude))
        return std::nullopt;
    std::snprintf(point.datum, sizeof point.datum, "EPSG:%u \xE2\x86\x92 WGS-84", unsigned(code));
    return point;
}

void read_model_point(geotag_list& list, byte_span block, const char* tiepoint_source,
                      const char* transformation_source) {
    byte_reader tiff;
    uint32_t ifd0 = 0;
    if (!read_tiff_header(block, &tiff, &ifd0)) return;

    ifd_value v{};
    double x = 0, y = 0;
    const char* source = nullptr;
    if (find_ifd_entry(tiff, ifd0, tag_model_tiepoint, &v) && v.type == tiff_type_double &&
        v.count >= 6) {
        x = f64_at(tiff, v.offset + 3 * 8);
        y = f64_at(tiff, v.offset + 4 * 8);
        source = tiepoint_source;
    } else if (find_ifd_entry(tiff, ifd0, tag_model_transformation, &v) &&
               v.type == tiff_type_double && v.count >= 16) {
        x = f64_at(tiff, v.offset + 3 * 8);
        y = f64_at(tiff, v.offset + 7 * 8);
        source = transformation_source;
    } else {
        return;
    }
    const std::optional<wgs84_point> point = to_wgs84(read_geokeys(tiff, ifd0), x, y);
    if (!point) return;
    geotag tag = make_geotag(source, point->latitude, point->longitude);
    set_datum(tag, point->datum);
    add_geotag(list, tag);
}

}  // namespace

void read_geotiff(geotag_list& list, byte_span block) {
    read_model_point(list, block, geotiff_tiepoint_source, geotiff_transformation_source);
}

void read_geojp2(geotag_list& list, byte_span block) {
    read_model_point(list, block, geojp2_tiepoint_source, geojp2_transformation_source);
}
