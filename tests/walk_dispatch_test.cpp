// SPDX-License-Identifier: MIT
// The walks reached through the search dispatch, by the task numbers of their formats, and the
// GPS photographs of real cameras.
#include <cstring>

#include "fixtures/fixtures.h"

using namespace fixture;

namespace {

bytes mkv_with_xmp() {
    return mkv_file({ebml(0x1941A469, mkv_attachment("gps.xmp", xmp_gps(1, 2)))});
}

}  // namespace

TEST(WalkDispatch, EachTaskRunsItsWalk) {
    struct row {
        int32_t task;
        bytes content;
        const char* searched;
        const char* source;
    };
    const std::vector<row> rows = {
        {331, jpeg_file({jpeg_exif(tiff_gps(1, 2))}), "EXIF GPS IFD in JPEG APP1; XMP in JPEG APP1", "EXIF GPS IFD (JPEG APP1 segment)"},
        {332, jpeg_file({jpeg_xmp(xmp_gps(1, 2))}), "EXIF GPS IFD in JPEG APP1; XMP in JPEG APP1", "XMP packet (JPEG APP1 segment)"},
        {564, png_file({png_chunk("eXIf", tiff_gps(1, 2))}), "EXIF GPS IFD in PNG eXIf chunk; XMP in PNG iTXt/tEXt chunk",
         "EXIF GPS IFD (PNG eXIf chunk)"},
        {861, riff_form("WEBP", {riff_chunk("XMP ", xmp_gps(1, 2))}), "EXIF GPS IFD in WebP EXIF chunk; XMP in WebP XMP chunk",
         "XMP packet (WebP XMP chunk)"},
        {575, psd_file(psd_resource(1058, "", tiff_gps(1, 2))), "EXIF GPS IFD in PSD resource 1058; XMP in PSD resource 1060",
         "EXIF GPS IFD (PSD resource 1058)"},
        {199, exr_file({exr_float("latitude", 1), exr_float("longitude", 2)}), "EXR header attributes longitude/latitude/altitude",
         "EXR header attributes (longitude/latitude/altitude)"},
        {47, riff_form("AVI ", {riff_chunk("_PMX", xmp_gps(1, 2))}), "XMP packet in AVI _PMX chunk (RIFF INFO has no GPS field)",
         "XMP packet (AVI _PMX chunk)"},
        {140, riff_form("AVI ", {riff_chunk("_PMX", xmp_gps(1, 2))}), "XMP packet in AVI _PMX chunk (RIFF INFO has no GPS field)",
         "XMP packet (AVI _PMX chunk)"},
        {399, mkv_with_xmp(), "XMP packet in MKV attachment (Matroska has no native GPS field)", "XMP packet (MKV attachment)"},
        {805, mkv_with_xmp(), "XMP packet in MKV attachment (Matroska has no native GPS field)", "XMP packet (MKV attachment)"},
    };
    scratch_dir dir;
    for (const row& r : rows) {
        SCOPED_TRACE(r.task);
        std::string path = dir.write("file", r.content);
        ASSERT_EQ(search_path(path.c_str(), r.task, test_list()), 1);
        EXPECT_STREQ(test_list().searched, r.searched);
        expect_position(test_list().items[0], r.source, 1, 2);

        // An unreadable or empty file finds nothing but still says what was searched.
        test_list().searched = "";
        EXPECT_EQ(search_path((dir.root() / "missing").string(), r.task, test_list()), 0);
        EXPECT_STREQ(test_list().searched, r.searched);
        EXPECT_EQ(search_path(dir.write("empty", {}).c_str(), r.task, test_list()), 0);

        // A file of another family gives nothing to this walk.
        bytes other = r.task == 564 ? jpeg_file({jpeg_exif(tiff_gps(1, 2))}) : png_file({png_chunk("eXIf", tiff_gps(1, 2))});
        EXPECT_EQ(search_path(dir.write("other", other).c_str(), r.task, test_list()), 0);
    }
}

TEST(WalkDispatch, SiblingTasksWithoutASearch) {
    scratch_dir dir;
    std::string path = dir.write("photo.g4", tiff_gps(1, 2));
    ASSERT_EQ(search_path(path.c_str(), 729, test_list()), 1);
    EXPECT_EQ(search_path(path.c_str(), 247, test_list()), -1);  // the .G4 entry has no geotag search
    EXPECT_EQ(test_list().count, 0);
    EXPECT_STREQ(test_list().searched,
                 "EXIF GPS IFD (TIFF IFD0); GeoTIFF tiepoint/transformation");
}

// Every JPEG entry is searched: a JPEG known by its bytes alone is identified as .JPE.
TEST(WalkDispatch, JpegWithoutAnExtension) {
    scratch_dir dir;
    const std::string path = dir.write("photo", jpeg_file({jpeg_exif(tiff_gps(1, 2))}));
    file_report report{};
    ASSERT_EQ(analyze_file(test_ctx(), path.c_str(), &report), 0);
    EXPECT_EQ(report.id.format->task, 330u);
    ASSERT_EQ(report.geotags.count, 1);
    EXPECT_EQ(report.geotags.items[0].latitude, 1.0);
    free_report(&report);
}

// Nikon Coolpix photographs with a GPS directory; the expected values are those of their GPS
// tags: latitude and longitude as degrees, minutes and seconds, the datum "WGS-84   " and a
// time stamp with fractions of seconds.
TEST(WalkDispatch, CameraPhotographs) {
    struct photo {
        const char* file;
        double latitude, longitude;
        const char* datetime;
    };
    const photo photos[] = {
        {"DSCN0010.jpg", 43.467448333, 11.885126667, "2008-10-23 14:27:07"},
        {"DSCN0042.jpg", 43.464455000, 11.881478333, "2008-10-23 14:57:41"},
    };
    for (const photo& p : photos) {
        SCOPED_TRACE(p.file);
        std::string path = std::string(MORVI_SOURCE_DIR) + "/tests/data/" + p.file;
        const geotag_list found = search_file(path, 332);
        ASSERT_EQ(found.count, 1);
        const geotag* tags = found.items;
        expect_position(tags[0], "EXIF GPS IFD (JPEG APP1 segment)", p.latitude, p.longitude);
        EXPECT_EQ(tags[0].has_altitude, 0);
        EXPECT_EQ(tags[0].has_datum, 1);
        EXPECT_STREQ(tags[0].datum, "WGS-84");
        EXPECT_EQ(tags[0].has_datetime, 1);
        EXPECT_STREQ(tags[0].datetime_utc, p.datetime);
    }
}

// A phone that writes its GPS coordinates as SRATIONAL; the file holds the photograph's header
// segments, cut before the image data.
TEST(WalkDispatch, PhonePhotographWithSignedRationals) {
    std::string path = std::string(MORVI_SOURCE_DIR) + "/tests/data/HMD_Nokia_8.3_5G_head.jpg";
    const geotag_list found = search_file(path, 332);
    ASSERT_EQ(found.count, 1);
    const geotag* tags = found.items;
    expect_position(tags[0], "EXIF GPS IFD (JPEG APP1 segment)", 60 + 8 / 60.0 + 48.14 / 3600,
                    24 + 54 / 60.0 + 24.38 / 3600);
}
