// SPDX-License-Identifier: MIT
// The binary track and map files: FIT activities and ESRI shapefiles.
#include "fixtures/fixtures.h"

using namespace fixture;

namespace {

// 2023-07-14 06:01:00 UTC in seconds since the FIT epoch, 1989-12-31 00:00:00 UTC.
constexpr uint32_t fit_time = 1689314460u - 631065600u;

// A reader gives two things here: one geotag for the first valid position and a summary that
// counts the valid positions of the whole file. So count may be 2 while the other expected fields
// describe the first record alone.
TEST(TrackFit, RecordsWithTheirDefinitions) {
    struct row {
        const char* what;
        bytes file;
        uint64_t count;
        double latitude, longitude;
        double altitude;  // NaN: none
        // Empty when the geotag has no date. As a std::string it keeps its own copy of
        // compressed_time, which must be filled before the table is built.
        std::string datetime;
    };
    const double none = std::nan("");
    // The last full time has the low bits 0x1E; an offset of 3 in the next header has rolled over.
    char compressed_time[48];
    // fit_time is 1058248860 and ends in the five bits 0x1C, so the full time sent is 1058248862
    // with low bits 0x1E (30). The offset 3 is below 30, so 32 is added to the cleared base:
    // 1058248832 + 32 + 3 = 1058248867, which is 06:01:07.
    format_unix_time(631065600 + (((fit_time | 0x1E) & ~0x1Fu) + 3 + 0x20), compressed_time, sizeof compressed_time);
    // A file_id message (global 0) of another layout on local type 1, between the records.
    const bytes file_id = fit_definition(1, 0, {{0, 1, 0x00}, {4, 4, 0x86}}) + fit_data(1, bytes{4} + le(fit_time, 4));
    // Altitudes are stored as (metres + 500) * 5, so 100 m is written as 3000 and 1035.2 m as
    // 7676. The definition on local type 1 in the first row must leave the one on local type 0
    // usable for the record after it.
    const std::vector<row> rows = {
        {"little-endian records with another message between them",
         fit_file(fit_record_definition() + fit_record(fit_time, 45.9, 6.8, 1035.2) + file_id +
                  fit_record(fit_time + 60, 46.0, 6.9, 1040)),
         2, 45.9, 6.8, 1035.2, "2023-07-14 06:01:00"},
        {"big-endian records",
         fit_file(fit_record_definition(true) + fit_record(fit_time, -33.9, 151.2, 12, true)), 1, -33.9, 151.2, 12,
         "2023-07-14 06:01:00"},
        {"an invalid position is no position; the time is the record's own",
         fit_file(fit_record_definition() + fit_data(0, le(fit_time, 4) + le(0x7FFFFFFF, 4) + le(0x7FFFFFFF, 4) + le(0xFFFF, 2)) +
                  fit_record(fit_time + 5, 10, 20, 0)),
         1, 10, 20, 0, "2023-07-14 06:01:05"},
        {"compressed time headers count from the last full time, rolling over past 31",
         fit_file(fit_definition(0, 20, {{253, 4, 0x86}}) + fit_data(0, le(fit_time | 0x1E, 4)) +
                  fit_definition(2, 20, {{0, 4, 0x85}, {1, 4, 0x85}, {78, 4, 0x86}}) +
                  fit_compressed(2, 3, le(semicircles(1), 4) + le(semicircles(2), 4) + le((100 + 500) * 5, 4))),
         1, 1, 2, 100, compressed_time},
        {"developer fields are stepped over",
         fit_file(fit_definition(3, 20, {{0, 4, 0x85}, {1, 4, 0x85}}, false, {{0, 3, 0}, {1, 5, 0}}) +
                  fit_data(3, le(semicircles(5), 4) + le(semicircles(6), 4) + zeros(8)) +
                  fit_data(3, le(semicircles(7), 4) + le(semicircles(8), 4) + zeros(8))),
         2, 5, 6, none, ""},
        {"a time from the device's power-up is no date",
         fit_file(fit_record_definition() + fit_record(1000, 1, 2, 3)), 1, 1, 2, 3, ""},
        {"two files chained",
         fit_file(fit_record_definition() + fit_record(fit_time, 1, 2, 3)) +
             fit_file(fit_record_definition() + fit_record(fit_time, 4, 5, 6)),
         2, 1, 2, 3, "2023-07-14 06:01:00"},
        {"a data message without its definition ends the read",
         fit_file(fit_record_definition() + fit_record(fit_time, 1, 2, 3) + fit_data(5, zeros(4)) +
                  fit_record(fit_time, 4, 5, 6)),
         1, 1, 2, 3, "2023-07-14 06:01:00"},
        {"records past the data size are not read",
         [&] {
             // fit_file writes the data size for one record, so whatever is put in afterwards lies
             // outside that size.
             bytes f = fit_file(fit_record_definition() + fit_record(fit_time, 1, 2, 3));
             const bytes late = fit_record(fit_time, 4, 5, 6);
             // Two bytes before the end is the place just ahead of the file's closing checksum.
             // The late record is well formed, so only the data size in the header can keep it
             // from being counted.
             f.insert(f.end() - 2, late.begin(), late.end());
             return f;
         }(),
         1, 1, 2, 3, "2023-07-14 06:01:00"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        // Pieces of 3 bytes are shorter than the four-byte fields, so times and positions arrive
        // split between reads.
        const geotag_list list = read_track(read_fit, r.file, 3);
        EXPECT_EQ(list.track.count, r.count);
        ASSERT_EQ(list.count, 1);
        EXPECT_STREQ(list.items[0].source, "FIT record");
        // One semicircle is 180 / 2^31 degrees, about 8.4e-8, so a stored angle can miss the
        // decimal value by nearly that much.
        EXPECT_NEAR(list.items[0].latitude, r.latitude, 1e-7);
        EXPECT_NEAR(list.items[0].longitude, r.longitude, 1e-7);
        EXPECT_EQ(list.items[0].datetime_utc, r.datetime);
        EXPECT_EQ(list.items[0].has_altitude, std::isnan(r.altitude) ? 0 : 1);
        if (!std::isnan(r.altitude)) {
            EXPECT_NEAR(list.items[0].altitude_m, r.altitude, 1e-9);
        }
    }
}

// Three positions are expected: a plain record, a big-endian one followed by 255 developer bytes,
// and a compressed one. The last uses local type 0 again, whose fields take 4 + 4 + 4 + 2 = 14
// bytes; zeros there make the valid position 0, 0.
TEST(TrackFit, DamagedFilesFindNoMoreThanTheWhole) {
    bytes file = fit_file(fit_record_definition() + fit_record(fit_time, 1, 2, 3) +
                          fit_definition(1, 20, {{0, 4, 0x85}, {1, 4, 0x85}}, true, {{0, 255, 0}}) +
                          fit_data(1, be32(semicircles(3)) + be32(semicircles(4)) + zeros(255)) +
                          fit_compressed(0, 7, zeros(14)));  // at 0, 0
    EXPECT_EQ(read_track(read_fit, file).track.count, 3u);
    // Prefixes run from the empty file to one byte short of the whole. Only an upper bound can
    // hold, since a cut may fall before any record.
    for (std::size_t n = 0; n < file.size(); ++n)
        EXPECT_LE(read_track(read_fit, bytes(file.begin(), file.begin() + std::ptrdiff_t(n))).track.count, 3u);
    for (std::size_t i = 0; i < file.size(); ++i)
        for (uint8_t v : {0x00, 0x40, 0x7F, 0x80, 0xFF}) {
            bytes damaged = file;
            damaged[i] = v;
            // The result is dropped: an altered size or header byte can change which bytes are
            // taken as records. The loop passes when each read returns.
            read_track(read_fit, damaged, 7);
        }
    // A header that is not a FIT header.
    bytes other = file;
    // Byte 8 is the first of the four signature bytes in the FIT header, after the sizes and
    // versions.
    other[8] = 'X';
    EXPECT_EQ(read_track(read_fit, other).track.present, 0);
}

TEST(TrackShp, HeaderBoxAndPointCount) {
    struct row {
        const char* what;
        bytes file;
        uint64_t count;  // 0: no summary
        // Defaults fit the last two rows, whose box runs from west 1, south 2 to east 3, north 4.
        double west = 1, north = 4;
    };
    const std::vector<row> rows = {
        {"polylines and points",
         shp_file(6.8, 45.9, 6.9, 46.0, {shp_polyline({{6.8, 45.9}, {6.85, 45.95}, {6.9, 46.0}}), shp_point(6.8, 45.9)}), 4, 6.8, 46.0},
        {"a projected box in metres", shp_file(500000, 5000000, 510000, 5010000, {shp_point(500000, 5000000)}), 0},
        {"a box with a NaN", shp_file(std::nan(""), 1, 2, 3, {shp_point(1, 1)}), 0},
        {"a box turned over", shp_file(2, 1, 1, 3, {shp_point(1, 1)}), 0},
        {"no records", shp_file(1, 2, 3, 4, {}), 0},
        {"a point count its record cannot hold",
         [] {
             bytes f = shp_file(1, 2, 3, 4, {shp_polyline({{1, 2}, {3, 4}}), shp_point(1, 2)});
             // The polyline's point count follows the 100-byte file header, the 8-byte record
             // header and 40 bytes of type, box and part count. It is little-endian. The oversized
             // polyline adds nothing, and the point after it still counts as 1.
             set_u32(f, 100 + 8 + 40, 1000000, false);
             return f;
         }(),
         1},
        {"a record longer than the file ends the walk",
         [] {
             bytes f = shp_file(1, 2, 3, 4, {shp_point(1, 2), shp_point(3, 4)});
             // A point record takes 8 + 20 = 28 bytes, and the second record's length stands 4
             // bytes into its header, big-endian.
             set_u32(f, 100 + 28 + 4, 0x7FFFFFFF, true);
             return f;
         }(),
         1},
    };
    scratch_dir dir;
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::string path = dir.write("lines.shp", r.file);
        // No geotag is found even when a summary is, because a shapefile gives a box and not a
        // first position.
        ASSERT_EQ(search_path(path, 935, test_list()), 0);
        EXPECT_STREQ(test_list().searched, "ESRI Shapefile header bounding box in degrees; point count");
        EXPECT_EQ(test_list().track.present, r.count > 0 ? 1 : 0);
        EXPECT_EQ(test_list().track.count, r.count);
        if (r.count > 0) {
            // The box is the header's, not one gathered from the points: in the last row only the
            // point 1, 2 is counted, yet north stays 4.
            EXPECT_DOUBLE_EQ(test_list().track.west, r.west);
            EXPECT_DOUBLE_EQ(test_list().track.north, r.north);
        }
    }
    const bytes good = rows[0].file;
    for (std::size_t n = 0; n < good.size(); ++n) {
        const geotag_list list = search_file(dir.write("cut.shp", bytes(good.begin(), good.begin() + std::ptrdiff_t(n))), 935);
        EXPECT_LE(list.track.count, 4u);
    }
}

}  // namespace
