// SPDX-License-Identifier: MIT
// GeoTIFF and GeoJP2 model points in the raster's own coordinate reference system: the GeoKeys
// decide what the point is, and PROJ converts projected and non-WGS 84 points. The expected
// positions are gdaltransform's (-s_srs EPSG:code -t_srs EPSG:4326) for the same points; the
// systems here convert without grids, so no installed grid file changes them.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/fixtures.h"
#include "geotag/readers/crs.h"

using namespace fixture;

namespace {

// Runs GeoTIFF tiepoints and transformation matrices with various GeoKeys through the readers, and
// checks the position, source and datum that come out, or that no geotag comes out. Small helpers
// make the directory entries, geotiff_tags lays them out as a TIFF in memory and hands its bytes
// to a reader, and the table test does this in both byte orders. Model points go in as x then y
// but are expected as latitude then longitude, so the two numbers change places within a case. The
// last two tests call crs_to_wgs84 directly, from several threads at once and with input it must
// refuse silently.
constexpr const char* tiepoint = "GeoTIFF tiepoint (TIFF IFD0)";
constexpr const char* transformation = "GeoTIFF transformation (TIFF IFD0)";

// GeoKeys: GTModelTypeGeoKey and its values, GeographicTypeGeoKey, ProjectedCSTypeGeoKey.
constexpr uint16_t model_type = 1024, projected = 1, geographic = 2, geocentric = 3;
constexpr uint16_t geographic_type = 2048, projected_type = 3072;
// In a GeoKey this value says that the system is described by other keys, so there is no EPSG code
// to look up.
constexpr uint16_t user_defined = 32767;

// The six numbers are raster i, j, k and model x, y, z. Tying pixel (0, 0) makes the model point
// the raster's origin, so no pixel scale is needed.
tiff_entry tie(const tiff_builder& b, double x, double y) {
    return b.doubles(33922, {0, 0, 0, x, y, 0});
}

// A 4 by 4 matrix in row order: model x = 30 * i + x and model y = -30 * j + y. At pixel (0, 0)
// only the fourth and eighth numbers remain, which are the point itself.
tiff_entry matrix(const tiff_builder& b, double x, double y) {
    return b.doubles(34264, {30, 0, 0, x, 0, -30, 0, y, 0, 0, 0, 0, 0, 0, 0, 1});
}

// One row of the table. Rows that expect no geotag stop after the null source and leave the
// remaining members at their defaults.
struct crs_case {
    const char* what;
    // Takes the builder as a parameter so that the same row can be built in either byte order.
    std::function<std::vector<tiff_entry>(const tiff_builder&)> ifd0;
    const char* source;  // null: no geotag
    double latitude = 0, longitude = 0;
    const char* datum = nullptr;
};

// Returns the geotags a reader finds in a TIFF whose first directory holds the given entries. The
// default reader is the plain GeoTIFF one; the GeoJP2 test passes its own.
std::vector<geotag> geotiff_tags(const std::vector<tiff_entry>& ifd0, bool big_endian,
                                 void (*reader)(geotag_list&, byte_span) = read_geotiff) {
    tiff_builder b(big_endian);
    b.set_ifd0(b.add_ifd(ifd0));
    geotag_list list{};
    // The span refers to the builder's bytes, so the builder has to stay alive until the reader
    // returns.
    reader(list, span_of(b.bytes()));
    return std::vector<geotag>(list.items, list.items + list.count);
}

TEST(GeotiffCrs, ModelPointsInTheirOwnSystem) {
    const std::vector<crs_case> cases = {
        {"UTM zone 33N",
         [](const auto& b) {
             // Zone 33 has its central meridian at 33 * 6 - 183 = 15 degrees east, and UTM gives
             // that meridian the easting 500000, hence a longitude of exactly 15.
             return std::vector{tie(b, 500000, 4649776),
                                b.geokeys({{model_type, projected}, {projected_type, 32633}})};
         },
         tiepoint, 41.9999979751, 15.0, "EPSG:32633 \u2192 WGS-84"},
        {"UTM zone 33S",
         [](const auto& b) {
             // Southern zones count northings from 10000000 at the equator. 10000000 - 5350224 =
             // 4649776, so this is the northern case mirrored, with the same latitude negated.
             return std::vector{tie(b, 500000, 5350224),
                                b.geokeys({{model_type, projected}, {projected_type, 32733}})};
         },
         tiepoint, -41.9999979751, 15.0, "EPSG:32733 \u2192 WGS-84"},
        {"Web Mercator by the transformation's origin",
         [](const auto& b) {
             // On this projection one degree of longitude is about 111319.49 metres, and
             // -13627665.27 / 111319.49 is about -122.4194.
             return std::vector{matrix(b, -13627665.27, 4547675.35),
                                b.geokeys({{model_type, projected}, {projected_type, 3857}})};
         },
         transformation, 37.7748999692, -122.4193999891, "EPSG:3857 \u2192 WGS-84"},
        {"ETRS89 / UTM zone 32N",
         [](const auto& b) {
             // The easting is 191875.63 metres beyond the 500000 of zone 32's central meridian at
             // 9 degrees, which leads east to 12 degrees.
             return std::vector{tie(b, 691875.63, 6098907.83),
                                b.geokeys({{model_type, projected}, {projected_type, 25832}})};
         },
         tiepoint, 55.0000000456, 11.9999999699, "EPSG:25832 \u2192 WGS-84"},
        {"Lambert-93",
         [](const auto& b) {
             return std::vector{tie(b, 652469.02, 6862035.26),
                                b.geokeys({{model_type, projected}, {projected_type, 2154}})};
         },
         tiepoint, 48.8566000050, 2.3521999630, "EPSG:2154 \u2192 WGS-84"},
        // EPSG gives SWEREF 99 TM's axes northing first; GeoTIFF's x is the easting all the same.
        {"SWEREF 99 TM",
         [](const auto& b) {
             return std::vector{tie(b, 674032.4, 6580821.9),
                                b.geokeys({{model_type, projected}, {projected_type, 3006}})};
         },
         tiepoint, 59.330230165, 18.059196675, "EPSG:3006 \u2192 WGS-84"},
        {"World Mercator",
         [](const auto& b) {
             // This Mercator is computed on the ellipsoid. On the sphere that EPSG:3857 uses, the
             // same y would give a latitude of about 47.35, so the case tells the two systems
             // apart.
             return std::vector{tie(b, 2000000, 6000000),
                                b.geokeys({{model_type, projected}, {projected_type, 3395}})};
         },
         tiepoint, 47.5453096364, 17.9663056824, "EPSG:3395 \u2192 WGS-84"},
        // A local grid's small metre values lie within the range of degrees: they are still
        // metres of the projection, not a position off the coast of Gabon.
        {"projected point that looks like degrees",
         [](const auto& b) {
             // An easting of 12 lies 499988 metres west of the meridian at 15 degrees, which gives
             // about 10.51 east; 40 metres north of the equator is about 0.00036 degrees.
             return std::vector{tie(b, 12, 40),
                                b.geokeys({{model_type, projected}, {projected_type, 32633}})};
         },
         tiepoint, 0.0003607751, 10.5113636235, "EPSG:32633 \u2192 WGS-84"},
        {"projected code without the model type",
         [](const auto& b) { return std::vector{tie(b, 500000, 4649776), b.geokeys({{projected_type, 32633}})}; },
         tiepoint, 41.9999979751, 15.0, "EPSG:32633 \u2192 WGS-84"},
        {"ETRS89 degrees",
         [](const auto& b) {
             // The ETRS89 numbers come out unchanged at this precision, so it is the datum text
             // that shows which system the point was converted from.
             return std::vector{tie(b, 10.5, 52.25),
                                b.geokeys({{model_type, geographic}, {geographic_type, 4258}})};
         },
         tiepoint, 52.25, 10.5, "EPSG:4258 \u2192 WGS-84"},
        {"geographic WGS 84 does not go through PROJ",
         [](const auto& b) {
             return std::vector{tie(b, 10.5, 52.25),
                                b.geokeys({{model_type, geographic}, {geographic_type, 4326}})};
         },
         tiepoint, 52.25, 10.5, "WGS-84 (EPSG:4326)"},
        {"a geographic model names no projected code",
         [](const auto& b) {
             // The projected code is ignored under a geographic model. With no geographic code
             // given either, the degrees are taken as WGS 84.
             return std::vector{tie(b, 10.5, 52.25),
                                b.geokeys({{model_type, geographic}, {projected_type, 32633}})};
         },
         tiepoint, 52.25, 10.5, "WGS-84 (EPSG:4326)"},

        // How GDAL writes a LOCAL_CS: no model type, a citation and ProjLinearUnitsGeoKey.
        {"local system: no model type, a projected linear unit",
         [](const auto& b) {
             // 120 and 80 would pass as a longitude and a latitude, so the projected linear unit
             // is what keeps this local grid from becoming a position.
             return std::vector{tie(b, 120, 80), b.geokeys({{1026, 0}, {3076, 9001}})};
         },
         nullptr},
        {"geocentric model",
         [](const auto& b) {
             // The geographic code is a good one, but the model type decides first: geocentric
             // coordinates are distances along three axes and not degrees.
             return std::vector{tie(b, 10, 20),
                                b.geokeys({{model_type, geocentric}, {geographic_type, 4326}})};
         },
         nullptr},
        {"user-defined model",
         [](const auto& b) { return std::vector{tie(b, 10, 20), b.geokeys({{model_type, user_defined}})}; },
         nullptr},
        {"unknown model type",
         [](const auto& b) { return std::vector{tie(b, 10, 20), b.geokeys({{model_type, 7}})}; }, nullptr},
        {"projected model without a projected code",
         [](const auto& b) {
             // The geographic code names the base of the projection and not the unit of the point,
             // so it must not turn 10 and 20 into degrees.
             return std::vector{tie(b, 10, 20),
                                b.geokeys({{model_type, projected}, {geographic_type, 4326}})};
         },
         nullptr},
        {"user-defined projected system",
         [](const auto& b) {
             return std::vector{tie(b, 500000, 4649776),
                                b.geokeys({{model_type, projected}, {projected_type, user_defined},
                                           {geographic_type, 4326}})};
         },
         nullptr},
        {"user-defined geographic system",
         [](const auto& b) {
             // The point would be plausible as degrees, but a user-defined system may use another
             // datum, so no position is claimed for it.
             return std::vector{tie(b, 10, 20),
                                b.geokeys({{model_type, geographic}, {geographic_type, user_defined}})};
         },
         nullptr},
        {"projected code 0",
         [](const auto& b) {
             return std::vector{tie(b, 10, 20), b.geokeys({{model_type, projected}, {projected_type, 0}})};
         },
         nullptr},
        {"code that EPSG does not have",
         [](const auto& b) {
             return std::vector{tie(b, 10, 20), b.geokeys({{model_type, projected}, {projected_type, 1}})};
         },
         nullptr},
        {"geographic code under the projected key",
         [](const auto& b) {
             // 4267 is NAD27 in degrees. It exists in EPSG, so this case fails on the kind of
             // system and not on a missing code.
             return std::vector{tie(b, 10, 20),
                                b.geokeys({{model_type, projected}, {projected_type, 4267}})};
         },
         nullptr},
        {"projected code under the geographic key",
         [](const auto& b) {
             return std::vector{tie(b, 10, 20),
                                b.geokeys({{model_type, geographic}, {geographic_type, 32633}})};
         },
         nullptr},
        {"geocentric code under the geographic key",
         [](const auto& b) {
             // 4978 is the geocentric form of WGS 84, in metres from the centre of the Earth, so
             // its family alone does not make it acceptable here.
             return std::vector{tie(b, 10, 20),
                                b.geokeys({{model_type, geographic}, {geographic_type, 4978}})};
         },
         nullptr},
        {"non-WGS 84 degrees out of range",
         [](const auto& b) {
             // A longitude of 200 is refused, not wrapped round to -160.
             return std::vector{tie(b, 200, 20),
                                b.geokeys({{model_type, geographic}, {geographic_type, 4258}})};
         },
         nullptr},
        {"projected point PROJ cannot convert",
         [](const auto& b) {
             // Here the system is valid and the numbers are finite, so the refusal has to come
             // from the conversion of the point.
             return std::vector{tie(b, 1e12, 1e12),
                                b.geokeys({{model_type, projected}, {projected_type, 32633}})};
         },
         nullptr},
        {"NaN easting",
         [](const auto& b) {
             return std::vector{tie(b, std::nan(""), 4649776),
                                b.geokeys({{model_type, projected}, {projected_type, 32633}})};
         },
         nullptr},
    };
    for (bool be : {false, true}) {
        for (const crs_case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (be ? " (big-endian)" : " (little-endian)"));
            // The same byte order goes to the builder that makes the entries and to the one that
            // lays out the file, so the two have to be changed together.
            const std::vector<geotag> tags = geotiff_tags(c.ifd0(tiff_builder(be)), be);
            if (c.source == nullptr) {
                // GoogleTest evaluates the streamed values only when the expectation fails, and
                // then the vector has a first element to print.
                EXPECT_TRUE(tags.empty()) << tags[0].latitude << ", " << tags[0].longitude;
                continue;
            }
            // Ends the whole test on a wrong count, because the checks below read tags[0].
            ASSERT_EQ(tags.size(), 1u);
            expect_position(tags[0], c.source, c.latitude, c.longitude);
            EXPECT_EQ(tags[0].has_datum, 1);
            EXPECT_STREQ(tags[0].datum, c.datum);
            // The tiepoint's z of 0 must not be reported as an altitude.
            EXPECT_EQ(tags[0].has_altitude, 0);
            EXPECT_EQ(tags[0].has_datetime, 0);
        }
    }
}

// NAD27 to WGS 84 goes through a grid when one is installed and through a Helmert shift when
// none is, so the test asks only for a shift of the right size and direction.
TEST(GeotiffCrs, Nad27DegreesAreShiftedToWgs84) {
    tiff_builder b;
    const auto tags =
        geotiff_tags({tie(b, -70.25, 43.5), b.geokeys({{model_type, geographic}, {geographic_type, 4267}})},
                     false);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_STREQ(tags[0].datum, "EPSG:4267 \u2192 WGS-84");
    // The expected shift is about 0.00008 degrees north and 0.00041 degrees east. The tolerance of
    // 0.00002 is smaller than both, so a point left unshifted fails.
    EXPECT_NEAR(tags[0].latitude, 43.50008, 2e-5);
    EXPECT_NEAR(tags[0].longitude, -70.24959, 2e-5);
}

TEST(GeotiffCrs, GeoJp2BoxGivesItsOwnSource) {
    tiff_builder b(true);
    const std::vector<tiff_entry> utm = {b.geokeys({{model_type, projected}, {projected_type, 32633}})};
    std::vector<tiff_entry> with_tiepoint = utm, with_matrix = utm;
    // TIFF wants its entries in ascending tag order. The tiepoint (33922) and the matrix (34264)
    // both come before the GeoKey directory (34735), so each is put in front.
    with_tiepoint.insert(with_tiepoint.begin(), tie(b, 500000, 4649776));
    with_matrix.insert(with_matrix.begin(), matrix(b, 500000, 4649776));

    // The reader gets the bare TIFF bytes without a JP2 file around them; what sets it apart from
    // the plain reader here is the source text.
    auto tags = geotiff_tags(with_tiepoint, true, read_geojp2);
    ASSERT_EQ(tags.size(), 1u);
    expect_position(tags[0], "GeoJP2 tiepoint (JP2 uuid box)", 41.9999979751, 15.0);
    EXPECT_STREQ(tags[0].datum, "EPSG:32633 \u2192 WGS-84");
    tags = geotiff_tags(with_matrix, true, read_geojp2);
    ASSERT_EQ(tags.size(), 1u);
    expect_position(tags[0], "GeoJP2 transformation (JP2 uuid box)", 41.9999979751, 15.0);
}

TEST(GeotiffCrs, ConversionIsThreadSafeAndTheSameOnEveryThread) {
    struct point {
        crs_kind kind;
        uint32_t epsg;
        double x, y, latitude, longitude;
    };
    const std::vector<point> points = {
        {crs_kind::projected, 32633, 500000, 4649776, 41.9999979751, 15.0},
        {crs_kind::projected, 3857, -13627665.27, 4547675.35, 37.7748999692, -122.4193999891},
        {crs_kind::projected, 2154, 652469.02, 6862035.26, 48.8566000050, 2.3521999630},
        {crs_kind::geographic, 4258, 10.5, 52.25, 52.25, 10.5},
    };
    // Atomic because the threads count into it at the same time. They only count, and the one
    // expectation is made after they have ended.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // The thread number is captured by value because the loop goes on changing it; the points
        // and the counter are shared by reference and outlive the threads.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                // Starting each thread at its own offset makes neighbouring threads ask for
                // different systems in the same round, and 50 rounds over 4 points take each
                // thread through all of them several times.
                const point& p = points[std::size_t(t + round) % points.size()];
                double latitude = 0, longitude = 0;
                // A refused conversion counts as wrong without looking at the results. The
                // tolerance of 1e-6 degrees is about 0.1 metres on the ground.
                if (!crs_to_wgs84(p.kind, p.epsg, p.x, p.y, &latitude, &longitude) ||
                    std::fabs(latitude - p.latitude) > 1e-6 || std::fabs(longitude - p.longitude) > 1e-6)
                    ++wrong;
            }
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
}

// PROJ reports what it cannot build on its log, which goes to standard error unless it is
// given another: a hostile raster must not make the program print.
TEST(GeotiffCrs, FailuresPrintNothing) {
    const std::string path = temp_path("proj-stderr.txt");
    // Text still buffered from before has to leave now, or it would end up in the file and fail
    // the test.
    std::fflush(stderr);
    const int saved = ::dup(2);
    const int to_file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Both descriptors are checked before standard error is redirected, so a failure here still
    // leaves it in place.
    ASSERT_GE(saved, 0);
    ASSERT_GE(to_file, 0);
    ::dup2(to_file, 2);
    ::close(to_file);
    // Run on a fresh thread, so that its PROJ context is made here too.
    std::thread([] {
        double latitude = 0, longitude = 0;
        // These are refused as projected systems: 4978, for one, is geocentric and 32767 stands
        // for user-defined. The return values are ignored because the test asks only what was
        // printed.
        for (uint32_t code : {1u, 9999u, 4978u, 5703u, 32767u, 65535u})
            crs_to_wgs84(crs_kind::projected, code, 1, 2, &latitude, &longitude);
        // This call and the next name systems that exist, so they reach the conversion itself and
        // fail on the point, which is another place where PROJ may log.
        crs_to_wgs84(crs_kind::projected, 32633, 1e12, 1e12, &latitude, &longitude);
        crs_to_wgs84(crs_kind::geographic, 4267, 1e6, 1e6, &latitude, &longitude);
    }).join();
    // Flushes while descriptor 2 still leads to the file, so that buffered output is caught by the
    // check below.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    EXPECT_EQ(read_file(path), "");
    std::remove(path.c_str());
}

}  // namespace
