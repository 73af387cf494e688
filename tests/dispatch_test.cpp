// SPDX-License-Identifier: MIT
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/fixtures.h"
#include "geotag/geotag.h"

using namespace fixture;

namespace {

// Stands for a file that cannot be opened. The tests that use it look at what is reported without
// any content being read.
const char* const missing_path = "/nonexistent/morvi/no-such-file";

// Pairs a task number with the exact text that a search for it must leave in searched.
struct row_case {
    int32_t task;
    const char* searched;
};

// A file that cannot be opened gives 0, not -1: the task has a search, it just found nothing. The
// searched text must therefore be set whether or not the file opens.
TEST(FindGeotags, EveryRowSaysWhatItSearchedEvenForAMissingFile) {
    const char* quicktime =
        "QuickTime location (moov/udta (c)xyz, moov/meta ISO6709 key, 3GPP loci); XMP in moov/udta XMP_; "
        "GoPro GPMF and Google CAMM telemetry tracks";
    const char* heif = "EXIF GPS IFD in HEIF meta Exif item; XMP in HEIF meta mime item";
    const char* jpeg = "EXIF GPS IFD in JPEG APP1; XMP in JPEG APP1";
    const char* avi = "XMP packet in AVI _PMX chunk (RIFF INFO has no GPS field)";
    const char* mkv = "XMP packet in MKV attachment (Matroska has no native GPS field)";
    const char* tiff = "EXIF GPS IFD (TIFF IFD0)";
    const char* geotiff = "EXIF GPS IFD (TIFF IFD0); GeoTIFF tiepoint/transformation";
    const std::vector<row_case> rows = {
        {3, quicktime}, {4, quicktime}, {207, quicktime}, {370, quicktime},
        {373, quicktime}, {412, quicktime}, {415, quicktime},
        {110, "EXIF GPS IFD in CR3 CMT4 box; XMP via CR3 CTBO entry 1"},
        {329, "XMP in JP2 uuid box / xml box; GeoJP2 tiepoint/transformation in JP2 uuid box "
              "(raw .j2k has no metadata)"},
        {48, heif}, {286, heif}, {287, heif},
        {330, jpeg}, {331, jpeg}, {332, jpeg},
        {564, "EXIF GPS IFD in PNG eXIf chunk; XMP in PNG iTXt/tEXt chunk"},
        {861, "EXIF GPS IFD in WebP EXIF chunk; XMP in WebP XMP chunk"},
        {575, "EXIF GPS IFD in PSD resource 1058; XMP in PSD resource 1060"},
        {199, "EXR header attributes longitude/latitude/altitude"},
        {47, avi}, {140, avi},
        {399, mkv}, {805, mkv},
        {109, tiff}, {144, tiff}, {445, tiff},
        {257, geotiff}, {729, geotiff}, {730, geotiff},
    };
    for (const row_case& r : rows) {
        // The shared list is given an empty text and a false count before each call, so a search
        // that left either of them untouched would fail the checks below.
        test_list().searched = "";
        test_list().count = 5;
        EXPECT_EQ(search_path(missing_path, r.task, test_list()), 0) << r.task;
        EXPECT_EQ(test_list().count, 0) << r.task;
        EXPECT_STREQ(test_list().searched, r.searched) << r.task;
    }
}

TEST(FindGeotags, TaskWithoutSearchKeepsThePreviousText) {
    search_path(missing_path, 332, test_list());
    // Kept as a pointer and compared by address below: a task without a search has to leave
    // searched itself alone, and an equal text stored elsewhere would not pass. The count is reset
    // to 0 all the same, even though the call returns -1.
    const char* before = test_list().searched;
    // 247 (.G4) and 457 (.NRW) share magic bytes with searched formats but have no search.
    for (int32_t task : {247, 457, 0, -1, 1, 2147483647}) {
        test_list().count = 3;
        EXPECT_EQ(search_path(missing_path, task, test_list()), -1) << task;
        EXPECT_EQ(test_list().count, 0) << task;
        EXPECT_EQ(test_list().searched, before) << task;
    }
}

// Gives each test a path for its TIFF and removes the file afterwards. A test may write that path
// several times, each time replacing what the previous search read.
class TiffSearch : public testing::Test {
protected:
    // A TIFF with an EXIF GPS IFD and a GeoTIFF tiepoint; geo_type names its geographic type.
    static std::vector<uint8_t> exif_and_tiepoint(uint16_t geo_type) {
        tiff_builder b(true);
        // The two positions differ so that a result shows which source it came from. EXIF gives 46
        // + 30/60 = 46.5 N and 7 + 15/60 = 7.25 E. The tiepoint ties raster point (0, 0, 0) to x =
        // -70.25 and y = 43.5, longitude first. The geokey directory has a four-value header
        // announcing one key, then key 2048 with geo_type stored in place.
        return b.with_gps({b.ascii(1, "N"), b.dms(2, 46, 30, 0), b.ascii(3, "E"), b.dms(4, 7, 15, 0)},
                          {b.doubles(33922, {0, 0, 0, -70.25, 43.5, 0}),
                           b.shorts(34735, {1, 1, 0, 1, 2048, 0, 1, geo_type})});
    }
    std::string path_ = temp_path("search.tif");
    void TearDown() override { std::remove(path_.c_str()); }
};

TEST_F(TiffSearch, EveryTiffTaskGivesExifThenGeotiffThenXmp) {
    // The camera raw formats read the GeoTIFF tags too: a big-endian GeoTIFF is identified as
    // one of them.
    write_file(path_, exif_and_tiepoint(4326));
    for (int32_t task : {730, 729, 257, 109, 144, 445}) {
        // An ASSERT, because the lines below index both items and would otherwise read results
        // left by an earlier search.
        ASSERT_EQ(search_path(path_.c_str(), task, test_list()), 2) << task;
        EXPECT_STREQ(test_list().items[0].source, "EXIF GPS IFD (TIFF IFD0)");
        EXPECT_EQ(test_list().items[0].latitude, 46.5);
        EXPECT_STREQ(test_list().items[1].source, "GeoTIFF tiepoint (TIFF IFD0)");
        EXPECT_EQ(test_list().items[1].latitude, 43.5);
        EXPECT_EQ(test_list().items[1].longitude, -70.25);
    }

    // The XMP packet of IFD0 tag 700, stored as BYTE or UNDEFINED, comes last.
    const std::string packet =
        "<x:xmpmeta><rdf:Description exif:GPSLatitude=\"12,30.0N\" exif:GPSLongitude=\"45,15.0W\"/>"
        "</x:xmpmeta>";
    // Types 1 and 7 both have one-byte elements, so the entry's count is the packet's length. The
    // packet's coordinates are degrees and decimal minutes: 12 + 30/60 = 12.5 north, and 45 +
    // 15/60 = 45.25 west, which turns negative.
    for (uint16_t type : {1, 7}) {
        tiff_builder b(false);
        tiff_entry xmp{700, type, uint32_t(packet.size()),
                       std::vector<uint8_t>(packet.begin(), packet.end())};
        write_file(path_, b.with_gps({b.dms(2, 1, 0, 0), b.dms(4, 2, 0, 0)}, {xmp}));
        ASSERT_EQ(search_path(path_.c_str(), 729, test_list()), 2) << type;
        EXPECT_STREQ(test_list().items[1].source, "XMP packet (TIFF IFD0 tag 700)");
        EXPECT_DOUBLE_EQ(test_list().items[1].latitude, 12.5);
        EXPECT_DOUBLE_EQ(test_list().items[1].longitude, -45.25);
    }
    // Of another type, the tag is not a packet.
    tiff_builder b(false);
    // Type 2 is ASCII, whose count includes a closing NUL, hence the plus one. The single result
    // left is the EXIF position, which is accepted here without the N/S and E/W reference tags.
    write_file(path_, b.with_gps({b.dms(2, 1, 0, 0), b.dms(4, 2, 0, 0)},
                                 {tiff_entry{700, 2, uint32_t(packet.size() + 1),
                                             std::vector<uint8_t>(packet.begin(), packet.end())}}));
    EXPECT_EQ(search_path(path_.c_str(), 730, test_list()), 1);
}

TEST_F(TiffSearch, OtherGeographicTypeIsConvertedAndUserDefinedIsLeftOut) {
    // Code 4267 is NAD27, so the tiepoint has to be shifted to WGS 84 and the datum text names the
    // source system. The tolerance of 1e-3 degrees, about 111 m of latitude, allows for that
    // shift.
    write_file(path_, exif_and_tiepoint(4267));
    ASSERT_EQ(search_path(path_.c_str(), 730, test_list()), 2);
    EXPECT_STREQ(test_list().items[1].source, "GeoTIFF tiepoint (TIFF IFD0)");
    EXPECT_STREQ(test_list().items[1].datum, "EPSG:4267 \u2192 WGS-84");
    EXPECT_NEAR(test_list().items[1].latitude, 43.5, 1e-3);  // NAD27 lies metres from WGS 84
    EXPECT_NEAR(test_list().items[1].longitude, -70.25, 1e-3);

    // 32767 is GeoTIFF's code for a user-defined system, which names no datum to convert from. The
    // tiepoint is dropped instead of being reported unconverted, and the EXIF position remains.
    write_file(path_, exif_and_tiepoint(32767));
    ASSERT_EQ(search_path(path_.c_str(), 730, test_list()), 1);
    EXPECT_STREQ(test_list().items[0].source, "EXIF GPS IFD (TIFF IFD0)");
}

// A JPEG 2000 file keeps its GeoTIFF tags in a degenerate TIFF inside a top-level uuid box.
TEST(Jp2Search, GeoJp2BoxBesideXmp) {
    // Key 1024 with value 1 marks projected coordinates, and key 3072 names EPSG:32633, UTM zone
    // 33 north. An easting of 500000 is that zone's central meridian, so the longitude must come
    // out as 15 exactly; the northing of 4649776 m lies close to latitude 42.
    tiff_builder t;
    t.set_ifd0(t.add_ifd({t.long1(256, 1), t.long1(257, 1),
                          t.doubles(33922, {0, 0, 0, 500000, 4649776, 0}),
                          t.geokeys({{1024, 1}, {3072, 32633}})}));
    const bytes geojp2 = box("uuid", cat({geojp2_uuid, t.bytes()}));
    bytes other_uuid = geojp2_uuid;
    // Changes one bit of the last byte, so the box built from it holds a complete TIFF under a
    // UUID that must not match.
    other_uuid[15] ^= 1;
    // Three boxes that must yield nothing come before the good one: a nested copy, a bare UUID and
    // the altered UUID. Accepting the nested or the altered one would raise the count above 2, and
    // giving up at the bare one would lose the position behind it.
    const bytes content =
        cat({box("jP  ", be32(0x0D0A870A)), box("ftyp", of(std::string_view("jp2 \0\0\0\0jp2 ", 12))),
             box("jp2h", cat({box("ihdr", zeros(14)), geojp2})),  // not at the top level
             box("uuid", geojp2_uuid),                             // the UUID and nothing else
             box("uuid", cat({other_uuid, t.bytes()})), geojp2,
             box("uuid", cat({xmp_uuid, xmp_gps(1, 2)})), box("jp2c", zeros(64))});
    temp_file file(content);
    ASSERT_EQ(search_path(file.path(), 329, test_list()), 2);
    expect_position(test_list().items[0], "GeoJP2 tiepoint (JP2 uuid box)", 41.9999979751, 15.0);
    EXPECT_STREQ(test_list().items[0].datum, "EPSG:32633 \u2192 WGS-84");
    EXPECT_STREQ(test_list().items[1].source, "XMP packet (JP2 uuid box)");

    expect_prefixes_and_damage_safe({{"geojp2.jp2", search_jp2, content}}, {0x00, 0xFF});
}

TEST_F(TiffSearch, EmptyFileAndOneSearchAfterAnother) {
    write_file(path_, {});
    // An empty file opens and holds nothing, so the result is 0, as for any search without a find;
    // -1 is kept for tasks that have no search.
    EXPECT_EQ(search_path(path_.c_str(), 730, test_list()), 0);

    write_file(path_, exif_and_tiepoint(4326));
    EXPECT_EQ(search_path(path_.c_str(), 730, test_list()), 2);
    // This TIFF has a single tag and no position. The two results of the search before it must not
    // show through in the list.
    tiff_builder plain;
    plain.set_ifd0(plain.add_ifd({plain.long1(256, 64)}));
    write_file(path_, plain.bytes());
    EXPECT_EQ(search_path(path_.c_str(), 730, test_list()), 0);
    EXPECT_EQ(test_list().count, 0);
}

// Only the first 64 MiB of a file are searched. Sparse files keep this cheap.
TEST_F(TiffSearch, GpsDirectoryBeyondTheWholeFileCapIsNotFound) {
    // One position lies 256 bytes below the cap and one 256 bytes above it. The file is extended
    // to 4096 bytes past the cap, so both directories are really in the file and only the cap
    // tells them apart.
    for (uint64_t gps_at : {whole_file_cap - 256, whole_file_cap + 256}) {
        tiff_builder b;
        const uint32_t real_gps = b.add_ifd({b.dms(2, 1, 0, 0), b.dms(4, 2, 0, 0)});
        // Tag 34853 points to the GPS directory. It is aimed at gps_at instead of at the directory
        // the builder has just laid out.
        b.set_ifd0(b.add_ifd({b.long1(34853, uint32_t(gps_at))}));
        std::vector<uint8_t> head = b.bytes();
        // A directory with two entries takes 2 bytes for the count, 2 * 12 = 24 for the entries
        // and 4 for the offset of the next directory, 30 in all. Copied elsewhere it stays valid,
        // because its entries refer to their values by offsets from the start of the file.
        const std::vector<uint8_t> gps(head.begin() + real_gps, head.begin() + real_gps + 2 + 24 + 4);
        // The directory's values lie near the start; only the directory itself moves.
        write_file(path_, head);
        // Opened without O_TRUNC, so the head just written is kept. The ftruncate then lengthens
        // the file with a hole, and pwrite places the directory inside it.
        const int fd = ::open(path_.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t(whole_file_cap + 4096)), 0);
        ASSERT_EQ(::pwrite(fd, gps.data(), gps.size(), off_t(gps_at)), ssize_t(gps.size()));
        ::close(fd);
        EXPECT_EQ(search_path(path_.c_str(), 144, test_list()), gps_at < whole_file_cap ? 1 : 0) << gps_at;
    }
}

// The root comes from a macro set by the build, which must expand to a string without needing a
// closing slash, since one is added here.
std::string data_path(const char* name) { return std::string(MORVI_SOURCE_DIR) + "/tests/data/" + name; }

TEST(TiffSearchRealFiles, CameraExifBlockGivesItsGpsDirectory) {
    // The EXIF block of a Nikon photograph, a complete little-endian TIFF structure.
    const std::string path = data_path("DSCN0010_exif_block.tiff");
    ASSERT_EQ(search_path(path.c_str(), 730, test_list()), 1);
    const geotag& t = test_list().items[0];
    EXPECT_STREQ(t.source, "EXIF GPS IFD (TIFF IFD0)");
    // Degrees, minutes and seconds are written out so that the expected value is rounded like the
    // decoded one: 43 + 28/60 + 2.814/3600 is about 43.467448. EXPECT_DOUBLE_EQ allows only 4
    // units in the last place.
    EXPECT_DOUBLE_EQ(t.latitude, 43 + 28 / 60.0 + 2.814 / 3600.0);
    EXPECT_DOUBLE_EQ(t.longitude, 11 + 53 / 60.0 + 6.45599999 / 3600.0);
    EXPECT_EQ(t.has_altitude, 0);
    EXPECT_EQ(t.below_sea_level, 0);
    EXPECT_EQ(t.has_datum, 1);
    EXPECT_STREQ(t.datum, "WGS-84");
    EXPECT_STREQ(t.datetime_utc, "2008-10-23 14:27:07");
}

TEST(TiffSearchRealFiles, ScannedTiffsWithoutGpsFindNothing) {
    for (const char* name : {"Arbitro.tiff", "Picoawards.tiff"}) {
        const std::string path = data_path(name);
        // A readable file without a position gives 0, and the searched text still names both
        // places that were looked at.
        EXPECT_EQ(search_path(path.c_str(), 730, test_list()), 0) << name;
        EXPECT_STREQ(test_list().searched, "EXIF GPS IFD (TIFF IFD0); GeoTIFF tiepoint/transformation");
    }
}

// ---------------------------------------------------------------------------------------------
// File reading

TEST(ReadWholeFile, GivesAtMostCapBytes) {
    const std::string path = temp_path("whole.bin");
    for (std::size_t size : {std::size_t(0), std::size_t(100), std::size_t(300 * 1024)}) {
        std::vector<uint8_t> bytes(size);
        // Multiplying by the odd number 7 runs through all 256 byte values before repeating, so
        // bytes taken from a slightly wrong offset would not compare equal.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = uint8_t(i * 7);
        write_file(path, bytes);
        for (uint64_t cap : {uint64_t(0), uint64_t(10), uint64_t(280 * 1024), whole_file_cap}) {
            const file_bytes f = file_bytes::read(input_file(path.c_str()), cap, test_ctx().map_files);
            // Holds for an empty file and for a cap of 0 too: a result without bytes still counts
            // as read. Only the file that cannot be opened, at the end of this test, converts to
            // false.
            ASSERT_TRUE(f) << size << " " << cap;
            const uint64_t want = size < cap ? size : cap;
            ASSERT_EQ(f.size(), want) << size << " " << cap;
            // The comparison is skipped at length 0, where data() may be null and must not be
            // passed to memcmp.
            EXPECT_TRUE(want == 0 || std::memcmp(f.bytes().data(), bytes.data(), want) == 0);
        }
    }
    std::remove(path.c_str());
    EXPECT_FALSE(file_bytes::read(input_file(missing_path), whole_file_cap, test_ctx().map_files));
}

TEST(ReadSpan, RefusesEmptyAndOversizedSpans) {
    const std::string path = temp_path("span.bin");
    write_file(path, {'a', 'b', 'c'});
    // Lengthens the file to span_cap + 10 bytes, all zero after "abc". It is longer than the cap,
    // so the refusal of span_cap + 1 bytes at offset 0 below comes from the cap and not from the
    // file's end.
    ASSERT_EQ(::truncate(path.c_str(), off_t(span_cap + 10)), 0);
    input_file file(path.c_str());
    ASSERT_TRUE(file.is_open());
    EXPECT_FALSE(read_span(file, 0, 0));
    EXPECT_FALSE(read_span(file, 0, span_cap + 1));
    EXPECT_FALSE(read_span(file, 11, span_cap));  // one byte short
    // Offset plus length wraps round to 2 in 64 bits, which would look like a span inside the file
    // if the sum were compared with the file's size.
    EXPECT_FALSE(read_span(file, UINT64_MAX - 1, 4));

    // Offset 10 plus span_cap is exactly the file's length: the largest span allowed, ending on
    // the last byte. One byte further on, the same length was refused above, not shortened.
    const owned_span whole = read_span(file, 10, span_cap);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole.size, span_cap);
    const owned_span head = read_span(file, 1, 2);
    ASSERT_TRUE(head);
    // The string is built from the bare pointer, so its length depends on a zero byte standing
    // right after the two bytes that were asked for.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(head.data.get())), "bc");  // NUL after
    std::remove(path.c_str());
}

}  // namespace
