// SPDX-License-Identifier: MIT
// Box-structured files through the built binary: identification picks the walk, and the
// geotags reach the JSON line.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/fixtures.h"

using fixture::box;
using fixture::bytes;
using fixture::cat;
using fixture::text;
using namespace std::literals;

// Builds a MOV, an MP4 and a JP2 file in memory, writes each to a scratch directory and runs the
// built program on it with --json. The run must exit with 0, and its output must contain the
// expected geotags text, so both the choice of walk and the JSON form are covered.
TEST(IsoFilesThroughTheBinary, GeotagsReachTheJsonLine) {
    fixture::scratch_dir dir;
    // A phone movie: QuickTime's own meta atom in moov, starting with its hdlr child.
    bytes mov = cat(
        {box("ftyp", text("qt  \0\0\0\0qt  "sv)),
         box("moov",
             cat({box("mvhd", fixture::zeros(100)),
                  fixture::meta_quicktime(cat(
                      {fixture::keys_box({fixture::location_key}),
                       box("ilst", fixture::ilst_item(
                                       1, fixture::data_box("+37.3349-122.0090+010.000/")))}))})),
         box("mdat", fixture::zeros(64))});
    // The sv suffix keeps the zero bytes inside the brand text, where a plain C string would end
    // at the first one.
    bytes mp4 = cat({box("ftyp", text("isom\0\0\2\0isomiso2mp41"sv)),
                     box("moov", box("udta", fixture::xyz_prefixed("-33.8568+151.2153/")))});
    bytes jp2 =
        cat({box("jP  ", fixture::be32(0x0D0A870A)), box("ftyp", text("jp2 \0\0\0\0jp2 "sv)),
             box("xml ", fixture::xmp_gps(1.5, 2.5))});
    struct binary_case {
        const char* name;
        const bytes& content;
        // Matched as a substring. Coordinates print with up to 17 significant digits, so 37.3349
        // appears as 37.334899999999998, and altitude_m is absent when the point has none.
        const char* geotags;
    } cases[] = {
        {"clip.mov", mov,
         R"j("geotags":[{"source":"QuickTime location (moov/meta com.apple.quicktime.location.ISO6709)",)j"
         R"j("latitude":37.334899999999998,"longitude":-122.009,"altitude_m":10,"datum":"WGS-84 (ISO 6709 default)"}])j"},
        {"clip.mp4", mp4,
         R"j("geotags":[{"source":"QuickTime location (moov/udta (c)xyz atom)","latitude":-33.8568,)j"
         R"j("longitude":151.21530000000001,"datum":"WGS-84 (ISO 6709 default)"}])j"},
        {"picture.jp2", jp2,
         R"j("geotags":[{"source":"XMP packet (JP2 xml box)","latitude":1.5,"longitude":2.5}])j"},
    };
    for (const binary_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.write(c.name, c.content);
        fixture::run_result r = fixture::run_morvi_binary({"--json", path}, dir.root());
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find(c.geotags), std::string::npos) << r.out;
    }
}
