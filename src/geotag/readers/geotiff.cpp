// GeoTIFF model tags: the position of a raster's first tiepoint or of its transformation's
// origin, when the raster's geographic type is WGS 84.
#include <cstring>

#include "geotag/readers/readers.h"
#include "geotag/readers/tiff_block.h"

namespace {

constexpr const char* geotiff_tiepoint_source = "GeoTIFF tiepoint (TIFF IFD0)";
constexpr const char* geotiff_transformation_source = "GeoTIFF transformation (TIFF IFD0)";
constexpr const char* geotiff_datum = "WGS-84 (EPSG:4326)";

constexpr uint16_t tag_model_tiepoint = 33922;
constexpr uint16_t tag_model_transformation = 34264;
constexpr uint16_t tag_geokey_directory = 34735;
constexpr uint16_t key_geographic_type = 2048;
constexpr uint16_t epsg_wgs84 = 4326;

// The geographic type the GeoKeyDirectory names; WGS 84 when it names none or is unusable.
uint16_t geographic_type(const byte_reader& tiff, uint32_t ifd0) {
    uint16_t type = epsg_wgs84;
    ifd_value dir{};
    if (!find_ifd_entry(tiff, ifd0, tag_geokey_directory, &dir) || dir.type != tiff_type_short ||
        dir.count < 4)
        return type;
    // The directory's SHORTs all lie in the block: find_ifd_entry checked count x 2 bytes.
    auto short_at = [&](uint64_t index) {
        uint16_t v = 0;
        tiff.u16_at(dir.offset + 2 * index, v);
        return v;
    };
    const uint64_t keys = short_at(3);
    if (keys == 0 || dir.count < 8) return type;
    for (uint64_t k = 0; k < keys; ++k) {
        const uint64_t first = 4 + 4 * k;
        if (first + 4 > dir.count) break;  // the last entry that fits completely
        if (short_at(first) == key_geographic_type && short_at(first + 1) == 0 &&
            short_at(first + 2) == 1)
            type = short_at(first + 3);
    }
    return type;
}

double f64_at(const byte_reader& tiff, uint64_t off) {
    uint64_t bits = 0;
    tiff.u64_at(off, bits);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

void read_geotiff(geotag_list& list, byte_span block) {
    byte_reader tiff;
    uint32_t ifd0 = 0;
    if (!read_tiff_header(block, &tiff, &ifd0)) return;
    if (geographic_type(tiff, ifd0) != epsg_wgs84) return;

    ifd_value v{};
    double x = 0, y = 0;
    const char* source = nullptr;
    if (find_ifd_entry(tiff, ifd0, tag_model_tiepoint, &v) && v.type == tiff_type_double &&
        v.count >= 6) {
        x = f64_at(tiff, v.offset + 3 * 8);
        y = f64_at(tiff, v.offset + 4 * 8);
        source = geotiff_tiepoint_source;
    } else if (find_ifd_entry(tiff, ifd0, tag_model_transformation, &v) &&
               v.type == tiff_type_double && v.count >= 16) {
        x = f64_at(tiff, v.offset + 3 * 8);
        y = f64_at(tiff, v.offset + 7 * 8);
        source = geotiff_transformation_source;
    } else {
        return;
    }
    if (!position_in_range(y, x)) return;
    geotag tag = make_geotag(source, y, x);
    set_datum(tag, geotiff_datum);
    add_geotag(list, tag);
}
