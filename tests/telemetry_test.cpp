// SPDX-License-Identifier: MIT
// Telemetry tracks of action cameras and drones: GoPro's GPMF and Google's CAMM samples, and the
// walk of a movie's sample tables that hands them to their readers. The fixtures are built from
// the published stream formats; no such file ships with Debian.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "fixtures/fixtures.h"
#include "geotag/walks/telemetry.h"

using namespace fixture;
using namespace std::literals;

namespace {

// The bracketed part is the same text that read_gpmf passes to the reader, and the walk tests
// expect it from a real movie too. A change to the wording has to be made in both places.
constexpr char gps5_source[] = "GoPro GPMF GPS5 (MP4/MOV gpmd track)";
constexpr char gps9_source[] = "GoPro GPMF GPS9 (MP4/MOV gpmd track)";

// Starts from an empty track on each call, so no scale or fix carries over between tests. It
// returns the whole track, with its GPS5 and GPS9 fixes still apart; gpmf_fixes later picks which
// of the two stands.
gpmf_track read_gpmf(const bytes& sample) {
    gpmf_track track{};
    read_gpmf_sample(span_of(sample), "MP4/MOV gpmd track", track);
    return track;
}

// Feeds the samples in order into one track_fixes, so first comes from the earliest packet that
// gives a fix and the summary spans the whole list.
track_fixes read_camm(const std::vector<bytes>& samples) {
    track_fixes fixes{};
    for (const bytes& s : samples) read_camm_sample(span_of(s), "MP4/MOV camm track", fixes);
    return fixes;
}

// The edges go in the order south, west, north, east. They are compared within 1e-9 degrees
// because they are floating-point values, while the count must match exactly.
void expect_box(const track_summary& s, uint64_t count, double south, double west, double north,
                double east) {
    EXPECT_EQ(s.present, 1);
    EXPECT_EQ(s.count, count);
    EXPECT_NEAR(s.south, south, 1e-9);
    EXPECT_NEAR(s.west, west, 1e-9);
    EXPECT_NEAR(s.north, north, 1e-9);
    EXPECT_NEAR(s.east, east, 1e-9);
}

// The first n bytes of b. n must not exceed b.size(), or the end iterator would run past the
// vector.
bytes sub(const bytes& b, std::size_t n) { return bytes(b.begin(), b.begin() + std::ptrdiff_t(n)); }

// The stream of a GPS5 sample with its SCAL replaced.
bytes gps5_with_scale(const bytes& scal) {
    // One row of five 32-bit numbers, 20 bytes. With divisors of 10000000 and 1000 it reads as
    // latitude -338650000 / 10000000 = -33.865, longitude 151.2094 and altitude 58500 / 1000 =
    // 58.5. SCAL comes first because it applies to the data that follows it; an empty scal leaves
    // the row unscaled.
    const bytes stream = cat({scal, gpmf_klv("GPS5", 'l', 20, 1, gpmf_longs({-338650000, 1512094000, 58500, 0, 0}))});
    return gpmf_nested("DEVC", gpmf_nested("STRM", stream));
}

}  // namespace

TEST(Gpmf, Gps5FirstFixAndTrackBox) {
    // The first point is the north-west corner of the expected box and the third the south-east
    // one, so the box comes out right only if later rows widen it.
    const gpmf_track track =
        read_gpmf(gpmf_gps5_sample({{-33.865, 151.2094, 58.5}, {-33.8651, 151.2095, 58.6}, {-33.866, 151.21, 59}}));
    const track_fixes& fixes = gpmf_fixes(track);
    expect_position(fixes.first, gps5_source, -33.865, 151.2094);
    EXPECT_EQ(fixes.first.has_altitude, 1);
    EXPECT_NEAR(fixes.first.altitude_m, 58.5, 1e-9);
    // No time is given to the fixture above, so this is the one it writes by default.
    EXPECT_STREQ(fixes.first.datetime_utc, "2024-05-01 12:30:05");
    EXPECT_EQ(fixes.first.has_datum, 0);
    expect_box(fixes.summary, 3, -33.866, 151.2094, -33.865, 151.21);
}

// The divisor decides most of these cases. With 1000 in place of 10000000 the latitude becomes
// -338650, far outside 90 degrees, and the row is dropped. A single divisor of 10000000 also
// shrinks the altitude, but the position still counts. In the last case the entry claims 20 * 400
// = 8000 bytes that are not there; the fix read before it is kept.
TEST(Gpmf, StreamsThatHoldNoUsablePosition) {
    struct stream_case {
        const char* what;
        bytes sample;
        // The expected summary count, where 0 means that the rows were read but refused, or not
        // taken as positions at all.
        uint64_t fixes;
    } cases[] = {
        {"GPSF 0: no fix", gpmf_gps5_sample({{1, 2, 3}}, 0), 0},
        {"GPSF 2: a 2D fix counts", gpmf_gps5_sample({{1, 2, 3}}, 2), 1},
        {"no GPSF", gpmf_gps5_sample({{1, 2, 3}}, -1), 1},
        {"one SCAL value for every element", gps5_with_scale(gpmf_klv("SCAL", 'l', 4, 1, gpmf_longs({10000000}))), 1},
        {"SCAL as unsigned 32-bit values",
         gps5_with_scale(gpmf_klv("SCAL", 'L', 4, 5, gpmf_longs({10000000, 10000000, 1000, 1000, 100}))), 1},
        {"SCAL as 16-bit values, too small a divisor",
         gps5_with_scale(gpmf_klv("SCAL", 'S', 2, 5, cat({be16(1000), be16(1000), be16(1), be16(1), be16(1)}))), 0},
        {"a zero divisor", gps5_with_scale(gpmf_klv("SCAL", 'l', 4, 5, gpmf_longs({10000000, 0, 1000, 1000, 100}))), 0},
        {"SCAL shorter than the row", gps5_with_scale(gpmf_klv("SCAL", 'l', 4, 2, gpmf_longs({10000000, 10000000}))), 0},
        {"no SCAL: raw numbers are far out of range", gps5_with_scale({}), 0},
        {"SCAL of a float type", gps5_with_scale(gpmf_klv("SCAL", 'f', 4, 1, be32(std::bit_cast<uint32_t>(1e7f)))), 1},
        {"GPS5 rows of another type",
         gpmf_nested("STRM", gpmf_klv("GPS5", 's', 10, 1, zeros(10))), 0},
        {"GPS5 rows shorter than five numbers",
         gpmf_nested("STRM", gpmf_klv("GPS5", 'l', 16, 1, zeros(16))), 0},
        {"an entry that runs past the sample", cat({gpmf_gps5_sample({{1, 2, 3}}), text("GPS5l"), bytes{20}, be16(400)}), 1},
    };
    for (const stream_case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(gpmf_fixes(read_gpmf(c.sample)).summary.count, c.fixes);
    }
}

TEST(Gpmf, StickyValuesBelongToTheirStream) {
    // The second stream has no SCAL or GPSF of its own: the first one's must not carry over.
    const bytes first = gpmf_gps5_sample({{10, 20, 30}}, 0);
    // Under a divisor of 10000000 these numbers would be a plausible 10 and 20 degrees; raw, they
    // are far out of range and give no fix. The first stream adds none either, as its GPSF is 0.
    const bytes second =
        gpmf_nested("DEVC", gpmf_nested("STRM", gpmf_klv("GPS5", 'l', 20, 1, gpmf_longs({100000000, 200000000, 0, 0, 0}))));
    // Both devices are joined into one sample, so a single read passes from one stream to the
    // next.
    EXPECT_EQ(gpmf_fixes(read_gpmf(cat({first, second}))).summary.count, 0u);
}

TEST(Gpmf, NestingBeyondDevicesAndStreamsIsNotFollowed) {
    bytes sample = gpmf_gps5_sample({{1, 2, 3}});
    EXPECT_EQ(gpmf_fixes(read_gpmf(sample)).summary.count, 1u);
    // DEVC and STRM are two levels; wrapped in nine more, the stream lies beyond the bound.
    for (int i = 0; i < 5; ++i) sample = gpmf_nested("DEVC", sample);
    // Five wrappers and the sample's own two levels make seven, which are still followed.
    EXPECT_EQ(gpmf_fixes(read_gpmf(sample)).summary.count, 1u);
    // Wraps the already wrapped sample, giving nine wrappers and eleven levels. The test places
    // the bound between seven and eleven without fixing the exact depth.
    for (int i = 0; i < 4; ++i) sample = gpmf_nested("DEVC", sample);
    EXPECT_EQ(gpmf_fixes(read_gpmf(sample)).summary.count, 0u);
}

// A row holds its point, day, second of the day and fix type. The first row has fix type 0 and is
// skipped, so the second supplies the first fix; counting the skipped row would pull the south
// edge down to 47.1. Its 45006.5 seconds are 12:30:06.5, and the fraction is dropped.
TEST(Gpmf, Gps9RowsCarryTheirOwnFixAndTime) {
    // Day 8887 after 2000-01-01 is 2024-05-01.
    const bytes sample = gpmf_gps9_sample({{{47.1, 8.2, 400}, 8887, 45005.25, 0},
                                           {{47.2, 8.3, 410.5}, 8887, 45006.5, 3},
                                           {{47.3, 8.1, 420}, 8887, 45007.0, 2}});
    const track_fixes fixes = gpmf_fixes(read_gpmf(sample));
    expect_position(fixes.first, gps9_source, 47.2, 8.3);
    EXPECT_NEAR(fixes.first.altitude_m, 410.5, 1e-9);
    EXPECT_STREQ(fixes.first.datetime_utc, "2024-05-01 12:30:06");
    expect_box(fixes.summary, 2, 47.2, 8.1, 47.3, 8.3);

    // A camera that writes both streams is read for its GPS9 fixes alone.
    const gpmf_track both = read_gpmf(cat({gpmf_gps5_sample({{1, 2, 3}, {1, 2, 3}}), sample}));
    // The GPS5 fixes are still collected and kept apart; the choice is made only in gpmf_fixes.
    // Two fixes in each list and a final count of two, not four, show that the lists are not added
    // together.
    EXPECT_EQ(both.gps5.summary.count, 2u);
    EXPECT_STREQ(gpmf_fixes(both).first.source, gps9_source);
    EXPECT_EQ(gpmf_fixes(both).summary.count, 2u);
    // Without GPS9 fixes, the GPS5 ones stand.
    const bytes no_fix = gpmf_gps9_sample({{{47.1, 8.2, 400}, 8887, 1, 0}});
    EXPECT_STREQ(gpmf_fixes(read_gpmf(cat({no_fix, gpmf_gps5_sample({{1, 2, 3}})}))).first.source, gps5_source);
}

// GPSU is written as yymmddhhmmss.sss, with the year counted from 2000, so 99 gives 2099. The
// refused texts have 29 February in a common year, month 13, hour 24 with minute 60, and a letter
// among the seconds.
TEST(Gpmf, TimesThatAreNotTimes) {
    struct time_case {
        const char* gpsu;
        const char* datetime;
    } cases[] = {
        {"991231235959.999", "2099-12-31 23:59:59"},
        {"240229120000.000", "2024-02-29 12:00:00"},
        {"230229120000.000", ""},  // no 29 February in 2023
        {"241301000000.000", ""},
        {"240501246000.000", ""},
        {"24050112300x.000", ""},
    };
    for (const time_case& c : cases) {
        const track_fixes fixes = gpmf_fixes(read_gpmf(gpmf_gps5_sample({{1, 2, 3}}, 3, c.gpsu)));
        EXPECT_STREQ(fixes.first.datetime_utc, c.datetime) << c.gpsu;
        // The text and its flag must agree: an empty datetime goes with has_datetime 0.
        EXPECT_EQ(fixes.first.has_datetime, c.datetime[0] != '\0') << c.gpsu;
    }
    // GPS9 days and seconds out of any calendar give no time either.
    for (const gpmf_gps9_row& row : {gpmf_gps9_row{{1, 2, 3}, -1, 10, 3}, gpmf_gps9_row{{1, 2, 3}, 10, 86401.5, 3},
                                     gpmf_gps9_row{{1, 2, 3}, 2000000000, 10, 3}}) {
        // The rows have a day before 2000-01-01, a second past the 86400 of a day, and a day count
        // millions of years ahead. Each loses only its time; the position still counts.
        const track_fixes fixes = gpmf_fixes(read_gpmf(gpmf_gps9_sample({row})));
        EXPECT_EQ(fixes.summary.count, 1u);
        EXPECT_EQ(fixes.first.has_datetime, 0) << row.days_since_2000;
    }
}

TEST(Camm, PacketsFiveAndSixAreFixes) {
    // The gyroscope packet holds no position, and the last packet has fix type 0. Were that one
    // counted, its point at 10, 10 would stretch the box far to the south and east.
    const track_fixes fixes = read_camm({camm_gyro(), camm_packet6(1.4e9, 3, 48.8584, 2.2945, 35.5f),
                                         camm_packet5(48.859, 2.295, 36), camm_packet6(1.4e9, 0, 10, 10, 0)});
    expect_position(fixes.first, "Google CAMM packet 6 (MP4/MOV camm track)", 48.8584, 2.2945);
    EXPECT_NEAR(fixes.first.altitude_m, 35.5, 1e-6);
    // The time is left out: see camm.cpp.
    EXPECT_EQ(fixes.first.has_datetime, 0);
    expect_box(fixes.summary, 2, 48.8584, 2.2945, 48.859, 2.295);

    // An altitude of -3 must set the below-sea-level flag.
    const track_fixes bare = read_camm({camm_packet5(-1.5, -2.5, -3)});
    expect_position(bare.first, "Google CAMM packet 5 (MP4/MOV camm track)", -1.5, -2.5);
    EXPECT_EQ(bare.first.below_sea_level, 1);
}

// A type 5 packet is 28 bytes: a 4-byte header and three doubles. One cut to 27 bytes, or with
// only 16 after its header, is therefore refused. An unknown type has no known length, so the
// start of the next packet cannot be found and the valid packet behind it is not reached.
TEST(Camm, PacketsThatGiveNoFix) {
    const double nan = std::nan("");
    struct packet_case {
        const char* what;
        bytes sample;
        uint64_t fixes;
    } cases[] = {
        {"several packets in one sample", cat({camm_gyro(), camm_packet5(1, 2, 3), camm_packet5(4, 5, 6)}), 2},
        {"an unknown type ends the sample", cat({le(0, 2), le(9, 2), zeros(24), camm_packet5(1, 2, 3)}), 0},
        {"a packet cut short", sub(camm_packet5(1, 2, 3), 27), 0},
        {"type 5 without room for its altitude is cut short", cat({le(0, 2), le(5, 2), zeros(16)}), 0},
        {"a latitude that is not a number", camm_packet5(nan, 2, 3), 0},
        {"out of range", camm_packet5(91, 2, 3), 0},
        {"type 6 without a fix", camm_packet6(0, 0, 1, 2, 3), 0},
        {"type 6 with a 2D fix", camm_packet6(0, 2, 1, 2, 3), 1},
    };
    for (const packet_case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read_camm({c.sample}).summary.count, c.fixes);
    }
    // A fix whose altitude is no number keeps its position.
    const track_fixes no_altitude = read_camm({camm_packet6(0, 3, 1, 2, std::nanf(""))});
    // Only latitude and longitude decide whether a packet counts; an altitude that is not a number
    // just leaves has_altitude at 0.
    EXPECT_EQ(no_altitude.summary.count, 1u);
    EXPECT_EQ(no_altitude.first.has_altitude, 0);
}

TEST(TelemetryWalk, FirstFixAndSummaryThroughTheSearch) {
    // Three fixes are spread over two samples. The box needs both fixes of the second sample,
    // while the first fix must come from the first.
    const bytes movie = telemetry_movie({gpmf_gps5_sample({{-33.865, 151.2094, 58.5}}),
                                         gpmf_gps5_sample({{-33.87, 151.3, 60}, {-33.86, 151.2, 61}})},
                                        {.other_traks = video_trak()});
    const std::string path = write_file("gopro.mp4", movie);
    geotag_list& list = test_list();
    // One item is listed for the whole track, not one per fix; the other fixes show only in the
    // summary.
    ASSERT_EQ(search_path(path, 415, list), 1);
    expect_position(list.items[0], gps5_source, -33.865, 151.2094);
    expect_box(list.track, 3, -33.87, 151.2, -33.86, 151.3);

    // A movie without telemetry searched into the same list leaves no summary behind.
    const std::string plain = write_file("plain.mp4", cat({box("ftyp", text("mp41\0\0\0\0mp41"sv)),
                                                           box("moov", video_trak())}));
    // The same list is reused on purpose: its summary still holds the three fixes of the previous
    // movie, and the search has to clear it even when it finds nothing.
    EXPECT_EQ(search_path(plain, 415, list), 0);
    EXPECT_EQ(list.track.present, 0);
    EXPECT_EQ(list.track.count, 0u);
}

TEST(TelemetryWalk, SampleTableForms) {
    std::vector<bytes> samples;
    for (int i = 0; i < 7; ++i) samples.push_back(camm_packet5(10 + i, 20 + i, 0));
    // The gyroscope packets are shorter: sizes that differ show a table read at the wrong entry.
    samples.insert(samples.begin() + 2, camm_gyro());
    // This position counts the packet inserted just before, so the order is two fixes, gyroscope,
    // two fixes, gyroscope, three fixes: nine samples.
    samples.insert(samples.begin() + 5, camm_gyro());
    // Pairs of first chunk and samples per chunk. Chunk 1 holds two samples, chunks 2 and 3 hold
    // three each, and from chunk 4 on there is one: 2 + 3 + 3 + 1 = 9, the whole list.
    const std::vector<std::pair<uint32_t, uint32_t>> runs = {{1, 2}, {2, 3}, {4, 1}};
    struct layout_case {
        const char* what;
        telemetry_layout layout;
    } cases[] = {
        {"stsz and stco, a sample per chunk", {.sample_entry = "camm"}},
        {"runs of chunks", {.sample_entry = "camm", .runs = runs}},
        {"stz2 of 8 bits", {.sample_entry = "camm", .runs = runs, .compact_size_bits = 8}},
        {"stz2 of 16 bits", {.sample_entry = "camm", .compact_size_bits = 16}},
        {"co64", {.sample_entry = "camm", .runs = runs, .wide_offsets = true}},
        {"moov after mdat", {.sample_entry = "camm", .runs = {{1, 4}}, .moov_first = false}},
        {"a video track first", {.sample_entry = "camm", .other_traks = video_trak()}},
    };
    for (const layout_case& c : cases) {
        SCOPED_TRACE(c.what);
        geotag_list list{};
        walk_path(search_quicktime, write_file("camm.mp4", telemetry_movie(samples, c.layout)), list);
        ASSERT_EQ(list.count, 1);
        expect_position(list.items[0], "Google CAMM packet 5 (MP4/MOV camm track)", 10, 20);
        // The seven position packets run from 10, 20 to 16, 26, and the two gyroscope packets add
        // nothing. A wrong size or chunk offset would lose a fix or move an edge.
        expect_box(list.track, 7, 10, 20, 16, 26);
    }

    // Samples of one size described once.
    const std::vector<bytes> same(5, camm_packet5(1, 2, 3));
    // With one size for the whole track there is no size per sample to look up. The second layout
    // also puts the five samples in one chunk, so each start has to be reached by stepping that
    // size from the chunk's offset.
    for (const telemetry_layout& layout : {telemetry_layout{.sample_entry = "camm", .constant_size = true},
                                           telemetry_layout{.sample_entry = "camm", .runs = {{1, 5}}, .constant_size = true}}) {
        geotag_list list{};
        walk_path(search_quicktime, write_file("same.mp4", telemetry_movie(same, layout)), list);
        EXPECT_EQ(list.track.count, 5u);
    }
}

TEST(TelemetryWalk, TracksThatAreNotTelemetry) {
    // This sample gives a fix when read directly, so an empty result below comes from the track
    // around it.
    const bytes sample = gpmf_gps5_sample({{1, 2, 3}});
    struct track_case {
        const char* what;
        bytes movie;
    } cases[] = {
        {"another sample entry", telemetry_movie({sample}, {.sample_entry = "mp4a"})},
        {"a telemetry track outside moov",
         cat({box("ftyp", text("mp41\0\0\0\0mp41"sv)), telemetry_trak({sample.size()}, {0}), sample})},
        {"a chunk past the end of the file",
         cat({box("ftyp", text("mp41\0\0\0\0mp41"sv)), box("moov", telemetry_trak({sample.size()}, {1 << 20}))})},
    };
    for (const track_case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(walk_bytes(search_quicktime, c.movie).empty());
    }
}

TEST(TelemetryWalk, AtMostTheFirstHundredThousandSamples) {
    std::vector<bytes> samples(max_telemetry_samples + 50, camm_packet5(1, 2, 3));
    // The last sample lies 50 places past the limit and far from the others. If it were read, the
    // north and east edges would jump to 80.
    samples.back() = camm_packet5(80, 80, 0);
    geotag_list list{};
    walk_path(search_quicktime,
              write_file("long.mp4", telemetry_movie(samples, {.sample_entry = "camm", .runs = {{1, 1000}}})), list);
    expect_box(list.track, max_telemetry_samples, 1, 2, 1, 2);
}

TEST(TelemetryWalk, AtMostSixtyFourMebibytesOfSamples) {
    // Twenty samples of 4 MiB, each starting with a GPS5 stream, in a sparse file: the first 16
    // fill the budget.
    const uint64_t size = span_cap;
    const bytes fix = gpmf_gps5_sample({{1, 2, 3}});
    // The sample offsets are written into moov before the size of the head is known, so the data
    // starts at a fixed 65536; the assertion below checks that the head ends before it.
    const uint64_t data_start = 1 << 16;
    std::vector<uint64_t> offsets;
    for (int i = 0; i < 20; ++i) offsets.push_back(data_start + i * size);
    const bytes head = cat({box("ftyp", text("mp41\0\0\0\0mp41"sv)),
                            box("moov", telemetry_trak(std::vector<uint64_t>(20, size), offsets))});
    ASSERT_LT(head.size(), data_start);
    const std::string path = write_file("sparse.mp4", head);
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    // Only the few bytes of the stream are written at each offset. The gaps between them read as
    // zeros and add no fix.
    for (uint64_t at : offsets) ASSERT_EQ(::pwrite(fd, fix.data(), fix.size(), off_t(at)), ssize_t(fix.size()));
    // The last write ends soon after the last sample begins. Extending the file to the end of that
    // sample makes all twenty lie inside it, so only the byte budget can stop the reading.
    ASSERT_EQ(::ftruncate(fd, off_t(data_start + 20 * size)), 0);
    ::close(fd);
    geotag_list list{};
    walk_path(search_quicktime, path, list);
    EXPECT_EQ(list.count, 1);
    EXPECT_EQ(list.track.count, max_telemetry_bytes / size);
}

TEST(TelemetryWalk, DamagedMoviesAreSafe) {
    // Between them the two movies cover GPS5, GPS9 and both CAMM position packets, as well as runs
    // of chunks, compact sizes and 64-bit offsets. They are kept to two samples each, as the
    // helper works through many variants of its input.
    expect_prefixes_and_damage_safe(
        {{"gopro.mp4", search_quicktime,
          telemetry_movie({gpmf_gps5_sample({{1, 2, 3}}), gpmf_gps9_sample({{{4, 5, 6}, 100, 10, 3}})},
                          {.runs = {{1, 2}}})},
         {"camm.mp4", search_quicktime,
          telemetry_movie({camm_packet6(0, 3, 1, 2, 3), camm_packet5(4, 5, 6)},
                          {.sample_entry = "camm", .compact_size_bits = 8, .wide_offsets = true})}},
        {0x00, 0x01, 0x7F, 0xFF});
}
