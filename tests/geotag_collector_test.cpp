// SPDX-License-Identifier: MIT
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/fixtures.h"
#include "geotag/geotag.h"
#include "output/output.h"

using namespace fixture;

namespace {

// Checks that geotags are collected in order, that degrees are written as degrees, minutes and
// seconds, and that the text report shows what was found. The file tests write a small TIFF to a
// scratch path, search it by task number, and compare either the resulting list or the printed
// section with exact expected text. The add_geotag test works on the list that test_list() hands
// out, so it empties the list before it starts and again when it is done.
geotag numbered(int i) {
    geotag t{};
    t.valid = 1;
    std::snprintf(t.source, sizeof t.source, "tag %d", i);
    // The latitude doubles as the record's index, so the order test can read back which record
    // ended up in which slot.
    t.latitude = i;
    return t;
}

TEST(AddGeotag, KeepsTheFirstEightValidRecordsInOrder) {
    test_list().count = 0;
    geotag invalid = numbered(99);
    invalid.valid = 0;
    EXPECT_EQ(add_geotag(test_list(), invalid), 0);  // refused although it has a position
    EXPECT_EQ(test_list().count, 0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(add_geotag(test_list(), numbered(i)), 1);
    // A ninth record is refused although it is valid, with the same 0 that an invalid one gets.
    // Its latitude would be 8, so if it had replaced an earlier record the loop below would show
    // it.
    EXPECT_EQ(add_geotag(test_list(), numbered(8)), 0);
    ASSERT_EQ(test_list().count, 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(test_list().items[i].latitude, i);
    test_list().count = 0;
}

// Gives its tests a file name and removes the file afterwards, also when an assertion has ended
// the test early.
class GeotagFile : public testing::Test {
protected:
    std::string path_ = temp_path("collect.tif");
    void TearDown() override { std::remove(path_.c_str()); }

    // EXIF GPS first, then a GeoTIFF tiepoint: two geotags from task 730.
    void write_two_geotags() {
        // Tags 2 and 4 are the GPS latitude and longitude, here 1 and 2 degrees. The tiepoint
        // holds three raster numbers and then x, y, z, so x = 4 is the longitude and y = 3 the
        // latitude.
        tiff_builder b;
        write_file(path_, b.with_gps({b.dms(2, 1, 0, 0), b.dms(4, 2, 0, 0)},
                                     {b.doubles(33922, {0, 0, 0, 4, 3, 0})}));
    }
};

TEST_F(GeotagFile, SearchKeepsEveryGeotagInOrderAndNamesWhatItSearched) {
    write_two_geotags();
    geotag_list list = search_file(path_, 730);
    ASSERT_EQ(list.count, 2);
    EXPECT_STREQ(list.items[0].source, "EXIF GPS IFD (TIFF IFD0)");
    EXPECT_STREQ(list.items[1].source, "GeoTIFF tiepoint (TIFF IFD0)");
    EXPECT_EQ(list.items[1].latitude, 3);
    EXPECT_STREQ(list.searched, "EXIF GPS IFD (TIFF IFD0); GeoTIFF tiepoint/transformation");

    // No search for the task: -1, an empty list that names nothing.
    for (uint32_t task : {457u, 0x80000000u + 730}) {
        // The leftover count of 5 shows that search_path itself clears the list before it returns
        // -1. The second task number is 730 with the top bit set, which must not be mistaken for
        // 730.
        list = geotag_list{};
        list.count = 5;
        EXPECT_EQ(search_path(path_, task, list), -1) << task;
        EXPECT_EQ(list.count, 0);
        EXPECT_EQ(list.searched, nullptr);
    }
    // A file that cannot be read still says what was searched.
    list = search_file("/nonexistent/file.tif", 730);
    EXPECT_EQ(list.count, 0);
    EXPECT_NE(list.searched, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Degrees, minutes and seconds

struct dms_case {
    double value;
    // Nonzero selects N or S as the suffix, 0 selects E or W.
    int is_latitude;
    const char* text;
};

TEST(FormatDms, WorkedValuesAndEdges) {
    const double inf = std::numeric_limits<double>::infinity();
    // Taking 27.5916 as the example: 0.5916 * 60 = 35.496 gives 35 minutes, and 0.496 * 60 = 29.76
    // gives the seconds. Seconds are padded to two digits before the point, minutes are not. For
    // 10.999999 the seconds come to 59.9964, which rounds to 60.00 in print.
    const std::vector<dms_case> cases = {
        {27.5916, 1, "27\u00b035'29.76\"N"},
        {86.5640, 0, "86\u00b033'50.40\"E"},
        {-33.8568, 1, "33\u00b051'24.48\"S"},
        {-122.4194, 0, "122\u00b025'09.84\"W"},
        {0.0, 1, "0\u00b00'00.00\"N"},
        {10.999999, 1, "10\u00b059'60.00\"N"},  // no carry into the minutes
        {-0.0, 1, "0\u00b00'-0.00\"N"},         // not negated, so the seconds keep the sign
        {-0.0, 0, "0\u00b00'-0.00\"E"},
        {200.5, 1, "200\u00b030'00.00\"N"},      // what it is given, though no reader gives it
        // Degrees beyond the 32-bit range keep their value.
        {4294967295.5, 1, "4294967295\u00b030'00.00\"N"},
        {-3000000000.25, 0, "3000000000\u00b015'00.00\"W"},
        {1e20, 0, "100000000000000000000\u00b00'00.00\"E"},
        {inf, 0, "inf\u00b00'00.00\"E"},
    };
    for (const dms_case& c : cases) {
        char buffer[64];
        format_dms(c.value, c.is_latitude, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.text) << c.value;
    }
}

TEST(FormatDms, CutsLikeABoundedPrint) {
    char buffer[6];
    format_dms(27.5916, 1, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "27\u00b03");  // 5 bytes and the terminator
}

// ---------------------------------------------------------------------------------------------
// The text section

// The geotag section of the text report of a file searched as the task's format, as it goes to
// a pipe or, with terminal, to a terminal; empty when the format has no search.
std::string printed(const std::string& path, uint32_t task, bool terminal = false) {
    file_report r{};
    // Only the format and the geotags are filled in; the rest of the report stays zero.
    r.id.format = catalogue_entry(task);
    r.geotags = search_file(path, task);
    text_buffer out{};
    append_text_report(&out, r, terminal);
    // The text is copied before the buffer is freed. A report that appended nothing leaves data
    // null, and a std::string must not be built from a null pointer.
    const std::string text(out.data != nullptr ? out.data : "", out.length);
    std::free(out.data);
    const std::size_t section = text.find("Geotagging:\n");
    // The section runs to the end of the report, so an exact comparison also fails if anything is
    // printed after the geotags.
    return section == std::string::npos ? "" : text.substr(section);
}

TEST_F(GeotagFile, PrintsEveryRecordWithItsOptionalLines) {
    tiff_builder b;
    write_file(path_, b.with_gps({b.ascii(1, "S"), b.dms(2, 0, 0, 0), b.ascii(3, "W"),
                                  b.dms(4, 122, 25, 9), b.byte1(5, 1), b.ascii(18, "   "),
                                  b.rationals(7, {{13, 1}, {5, 1}, {61, 2}}),
                                  b.ascii(29, "2024:05:06")},
                                 {b.doubles(33922, {0, 0, 0, 86.564, 27.5916, 0})}));
    // The southern 0 prints without a minus sign. An altitude reference (tag 5) without an
    // altitude gives no altitude line, while a datum of blanks keeps its line with nothing after
    // the colon. The seconds 61/2 = 30.5 are cut to 30, and the colons of the date become dashes.
    EXPECT_EQ(printed(path_, 730),
              "Geotagging:\n"
              "  source: EXIF GPS IFD (TIFF IFD0)\n"
              "  gps_latitude: 0.000000 (0\u00b00'00.00\"N)\n"
              "  gps_longitude: -122.419167 (122\u00b025'09.00\"W)\n"
              "  gps_datum: \n"
              "  gps_datetime_utc: 2024-05-06 13:05:30\n"
              "  source: GeoTIFF tiepoint (TIFF IFD0)\n"
              "  gps_latitude: 27.591600 (27\u00b035'29.76\"N)\n"
              "  gps_longitude: 86.564000 (86\u00b033'50.40\"E)\n"
              "  gps_datum: WGS-84 (EPSG:4326)\n");
}

TEST_F(GeotagFile, PrintsAltitudeAboveAndBelow) {
    for (uint8_t ref : {0, 1}) {
        tiff_builder b(true);
        // The altitude is stored unsigned as 12345/1000 = 12.345; the reference byte alone decides
        // the sign and the words after it.
        write_file(path_, b.with_gps({b.dms(2, 1, 0, 0), b.dms(4, 2, 0, 0), b.byte1(5, ref),
                                      b.rationals(6, {{12345, 1000}})}));
        EXPECT_EQ(printed(path_, 144),
                  std::string("Geotagging:\n"
                              "  source: EXIF GPS IFD (TIFF IFD0)\n"
                              "  gps_latitude: 1.000000 (1\u00b00'00.00\"N)\n"
                              "  gps_longitude: 2.000000 (2\u00b00'00.00\"E)\n") +
                      (ref ? "  gps_altitude_m: -12.345 (below sea level)\n"
                           : "  gps_altitude_m: 12.345 (above sea level)\n"));
    }
}

TEST_F(GeotagFile, NoneFoundAndNoSearch) {
    EXPECT_EQ(printed("/nonexistent/file.dng", 144),
              "Geotagging:\n  none found (searched EXIF GPS IFD (TIFF IFD0))\n");
    // The file does hold geotags, so the empty results below come from the tasks having no search
    // and not from the file.
    write_two_geotags();
    EXPECT_EQ(printed(path_, 457), "");
    EXPECT_EQ(printed(path_, 247), "");
}

TEST_F(GeotagFile, TextsFromTheFileAreEscapedOnATerminal) {
    tiff_builder b;
    // The date keeps the ten characters of YYYY:MM:DD with a carriage return in place of a digit,
    // so it is still shown with its colons turned into dashes.
    write_file(path_, b.with_gps({b.dms(2, 1, 0, 0), b.dms(4, 2, 0, 0),
                                  b.ascii(18, "WGS\x1b[2J\t84"), b.ascii(29, "20\r4:05:06")}));
    const std::string out = printed(path_, 144, true);
    // The escape character is written out as \x1b, but the tab passes through even on a terminal.
    EXPECT_NE(out.find("  gps_datum: WGS\\x1b[2J\t84\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  gps_datetime_utc: 20\\x0d4-05-06\n"), std::string::npos) << out;

    // Into a pipe or a file the bytes pass unchanged.
    const std::string plain = printed(path_, 144);
    EXPECT_NE(plain.find("  gps_datum: WGS\x1b[2J\t84\n"), std::string::npos);
    EXPECT_NE(plain.find("  gps_datetime_utc: 20\r4-05-06\n"), std::string::npos);
}

}  // namespace
