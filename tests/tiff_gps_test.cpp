// SPDX-License-Identifier: MIT
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "fixtures/fixtures.h"
#include "geotag/geotag.h"

using namespace fixture;

namespace {


// ---------------------------------------------------------------------------------------------
// Directory entries

TEST(FindIfdEntry, ValueInsideTheEntryOrAtItsOffset) {
    // The tags stand in the order 10, 1, 2, 3, 13, so the lookups also show that a tag is found
    // when the directory isn't sorted. The directory starts at 8 and takes 2 + 5 * 12 + 4 = 66
    // bytes, which puts the out-of-line "WGS-84" at 74.
    tiff_builder b;
    const uint32_t ifd = b.add_ifd({b.long1(10, 77), b.ascii(1, "N"), b.ascii(2, "ABC"),
                                    b.ascii(3, "WGS-84"), b.long1(13, 5, 13)});
    const auto& bytes = b.bytes();
    // Skips the 16-bit entry count. Each entry is 12 bytes: tag, type, 32-bit count and a 4-byte
    // value field, so entry n has its value field at first_entry + 12 * n + 8. Here that is 18 for
    // tag 10, 30 for tag 1 and 42 for tag 2.
    const uint64_t first_entry = ifd + 2;
    ifd_value v{};

    ASSERT_EQ(find_ifd_entry(byte_reader(span_of(bytes), false), ifd, 10, &v), 1);
    EXPECT_EQ(v.offset, first_entry + 8);
    EXPECT_EQ(v.type, 4);
    EXPECT_EQ(v.count, 1u);
    ASSERT_EQ(find_ifd_entry(byte_reader(span_of(bytes), false), ifd, 1, &v), 1);  // "N" and its NUL
    EXPECT_EQ(v.offset, first_entry + 12 + 8);
    ASSERT_EQ(find_ifd_entry(byte_reader(span_of(bytes), false), ifd, 2, &v), 1);  // 4 bytes exactly
    EXPECT_EQ(v.offset, first_entry + 24 + 8);
    ASSERT_EQ(find_ifd_entry(byte_reader(span_of(bytes), false), ifd, 3, &v), 1);  // 7 bytes: out of line
    EXPECT_EQ(v.count, 7u);
    // Compares 7 bytes so that the terminating NUL, which the count includes, is checked along
    // with the text.
    EXPECT_EQ(std::memcmp(bytes.data() + v.offset, "WGS-84", 7), 0);
    EXPECT_EQ(find_ifd_entry(byte_reader(span_of(bytes), false), ifd, 13, &v), 1);  // type IFD is a type
    EXPECT_EQ(find_ifd_entry(byte_reader(span_of(bytes), false), ifd, 99, &v), 0);
}

TEST(FindIfdEntry, DirectoryThatDoesNotFitYieldsNothing) {
    tiff_builder b;
    const uint32_t empty = b.add_ifd({});
    // The empty directory takes 6 bytes from 8, so this one starts at 14, its second entry at 28,
    // and the whole block is 44 bytes long.
    const uint32_t two = b.add_ifd({b.long1(1, 1), b.long1(2, 2)});
    std::vector<uint8_t> bytes = b.bytes();
    ifd_value v{};
    EXPECT_EQ(find_ifd_entry(byte_reader(span_of(bytes), false), empty, 0, &v), 0);

    // The first entry fits, the second is cut: the directory as a whole is refused.
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + two + 2 + 12 + 6);
    // The cut leaves 34 bytes, 6 of them from the second entry. Tag 1 lies whole in the first
    // entry and is still not found; the next line finds it in the uncut bytes, so the cut alone
    // causes the refusal.
    EXPECT_EQ(find_ifd_entry(byte_reader(span_of(cut), false), two, 1, &v), 0);
    EXPECT_EQ(find_ifd_entry(byte_reader(span_of(bytes), false), two, 1, &v), 1);

    // With a block of 44 bytes, offset 44 has no byte left and 43 has one of the two bytes of the
    // entry count. At 0xFFFFFFFF, adding the 2 bytes of the count in 32 bits would wrap round to 1
    // and look as if it fitted.
    for (uint32_t offset : {uint32_t(bytes.size()), uint32_t(bytes.size() - 1), 0xFFFFFFFFu})
        EXPECT_EQ(find_ifd_entry(byte_reader(span_of(bytes), false), offset, 1, &v), 0) << offset;
}

TEST(FindIfdEntry, OnlyTheFirstEntryOfATagCounts) {
    tiff_builder b;
    // The first entry for tag 7 has type 0, which can't be used, while the second is a normal LONG
    // of 42.
    const uint32_t unusable_first =
        b.add_ifd({tiff_entry{7, 0, 1, {1, 0, 0, 0}}, b.long1(7, 42)});
    const uint32_t usable_first = b.add_ifd({b.long1(7, 42), b.long1(7, 43)});
    const auto& bytes = b.bytes();
    ifd_value v{};
    // The lookup ends at the first entry with the tag, even an unusable one. Going on to the
    // second entry would return 1 here.
    EXPECT_EQ(find_ifd_entry(byte_reader(span_of(bytes), false), unusable_first, 7, &v), 0);
    ASSERT_EQ(find_ifd_entry(byte_reader(span_of(bytes), false), usable_first, 7, &v), 1);
    uint32_t value = 0;
    // v.offset is a position in the whole block, here the value field inside the entry, so the
    // value is loaded from the same bytes and in the same byte order.
    ASSERT_TRUE(load_u32(byte_span(bytes), v.offset, false, value));
    EXPECT_EQ(value, 42u);
}

TEST(FindIfdEntry, RefusesBadTypesSizesAndOffsets) {
    // The loop below looks up tag 1, so each entry in the table has to carry tag 1; with another
    // tag it would be not found for the wrong reason.
    struct bad_case {
        const char* what;
        tiff_entry entry;
    };
    tiff_builder b;
    // The offsets of 16 lie inside the 26-byte block, which leaves the size as the fault.
    // 0xFFFFFFFF doubles of 8 bytes wrap to 0xFFFFFFF8 in 32 bits; 0x20000000 LONGs of 4 bytes
    // make 0x80000000, one above the limit. Three rationals need 24 bytes and would end at 20 + 24
    // = 44. The last row's 8 bytes of text don't fit the value field, so its offset counts.
    const std::vector<bad_case> cases = {
        {"type 0", {1, 0, 1, {}}},
        {"type 14", {1, 14, 1, {}}},
        {"type 0xFFFF", {1, 0xFFFF, 1, {}}},
        {"count times size overflows 32 bits", {1, 12, 0xFFFFFFFFu, {}, 16}},
        {"size above 2^31 - 1", {1, 4, 0x20000000u, {}, 16}},
        {"value runs past the block", {1, 5, 3, {}, 20}},
        {"value offset near 2^32", {1, 2, 8, {}, 0xFFFFFFF0u}},
    };
    for (const bad_case& c : cases) {
        tiff_builder one;
        // A directory with this one entry: 8 bytes of header, then 2 + 12 + 4, with no value bytes
        // after it.
        const uint32_t ifd = one.add_ifd({c.entry});
        ifd_value v{};
        EXPECT_EQ(find_ifd_entry(byte_reader(span_of(one.bytes()), false), ifd, 1, &v), 0) << c.what;
    }
}

TEST(NumberReaders, RationalsAndDoublesInBothByteOrders) {
    for (bool be : {false, true}) {
        tiff_builder b(be);
        // 30/2 gives 15 minutes. 3000000000 is above the signed 32-bit range: read as signed it
        // would be -1294967296, and the longitude would come out near -12.95 instead of 30.
        const uint32_t gps = b.add_ifd({b.rationals(2, {{41, 1}, {30, 2}, {0, 0}}),
                                        b.rationals(4, {{3000000000u, 100000000u}, {0, 1}, {0, 1}})});
        geotag tag{};
        ASSERT_EQ(read_gps_ifd(byte_reader(span_of(b.bytes()), be), gps, "src", &tag), 1);
        EXPECT_DOUBLE_EQ(tag.latitude, 41.25);  // 41 + 15/60; seconds of 0/0 count 0
        EXPECT_DOUBLE_EQ(tag.longitude, 30.0);  // rationals are read unsigned

        tiff_builder g(be);
        // The six doubles are three raster coordinates and then the model point x, y, z, so
        // longitude is at index 3 and latitude at index 4.
        g.set_ifd0(g.add_ifd({g.doubles(33922, {0, 0, 0, -122.4194, 37.7749, 0})}));
        geotag_list list{};
        read_geotiff(list, span_of(g.bytes()));
        ASSERT_EQ(list.count, 1);
        // Compared exactly, because the doubles are carried bit for bit and no arithmetic should
        // touch them.
        EXPECT_EQ(list.items[0].longitude, -122.4194);
        EXPECT_EQ(list.items[0].latitude, 37.7749);
    }
}

// ---------------------------------------------------------------------------------------------
// The GPS directory

TEST(ReadGpsIfd, FullRecordInBothByteOrders) {
    // The builder and the reader must be given the same byte order; byte_reader is told it here
    // and doesn't take it from the header, since read_gps_ifd starts at the directory.
    for (bool be : {false, true}) {
        tiff_builder b(be);
        const uint32_t gps = b.add_ifd({
            b.ascii(1, "S"),
            b.dms(2, 33, 51, 24),
            b.ascii(3, "W"),
            b.rationals(4, {{122, 1}, {2515, 100}, {0, 1}}),
            b.byte1(5, 1),
            b.rationals(6, {{12, 1}}),
            b.rationals(7, {{13, 1}, {5, 1}, {61, 2}}),
            b.ascii(18, "WGS-84"),
            b.ascii(29, "2024:05:06"),
        });
        geotag tag{};
        ASSERT_EQ(read_gps_ifd(byte_reader(span_of(b.bytes()), be), gps, "EXIF GPS IFD (test)", &tag), 1);
        EXPECT_EQ(tag.valid, 1);
        EXPECT_STREQ(tag.source, "EXIF GPS IFD (test)");
        EXPECT_DOUBLE_EQ(tag.latitude, -(33 + 51 / 60.0 + 24 / 3600.0));
        // 2515/100 is 25.15 minutes, so a fraction in the minutes must survive the division.
        EXPECT_DOUBLE_EQ(tag.longitude, -(122 + 25.15 / 60.0));
        EXPECT_EQ(tag.has_altitude, 1);
        // The altitude is stored as 12/1. The reference byte 1 in tag 5 makes it negative and also
        // sets below_sea_level.
        EXPECT_EQ(tag.altitude_m, -12.0);
        EXPECT_EQ(tag.below_sea_level, 1);
        EXPECT_EQ(tag.has_datum, 1);
        EXPECT_STREQ(tag.datum, "WGS-84");
        EXPECT_EQ(tag.has_datetime, 1);
        // The date's colons become dashes, hours and minutes are padded to two digits, and 61/2 =
        // 30.5 seconds is shown as 30.
        EXPECT_STREQ(tag.datetime_utc, "2024-05-06 13:05:30");
    }
}

// One GPS directory per case; the check looks at what the reader made of it.
struct gps_case {
    const char* what;
    // Called with the builder that will hold the directory, so that the entries are encoded in its
    // byte order.
    std::function<std::vector<tiff_entry>(const tiff_builder&)> entries;
    // The expected return value of read_gps_ifd: 1 for a usable position, 0 for none.
    int result;
    // May be null when the result says enough. If set, it runs after a result of 0 too.
    std::function<void(const geotag&)> check;
};

// Each case's directory read into a record holding stale content, which must be cleared.
void run_gps_cases(const std::vector<gps_case>& cases) {
    for (const gps_case& c : cases) {
        // Little-endian by default, matching the false passed to byte_reader below.
        tiff_builder one;
        const uint32_t gps = one.add_ifd(c.entries(one));
        geotag tag{};
        tag.valid = 9;
        tag.has_datum = 9;
        EXPECT_EQ(read_gps_ifd(byte_reader(span_of(one.bytes()), false), gps, "src", &tag), c.result) << c.what;
        // A refused directory must still leave the record cleared: the 9s set above have to be
        // gone. This differs from a failure in the header or pointer, where read_tiff_gps leaves
        // the record as it was.
        if (c.result == 0) {
            EXPECT_EQ(tag.valid, 0) << c.what;
            EXPECT_EQ(tag.has_datum, 0) << c.what;
        }
        // An empty std::function would throw if called. The trace adds the case's name to failures
        // inside the check, which don't print it themselves.
        if (c.check) {
            SCOPED_TRACE(c.what);
            c.check(tag);
        }
    }
}

// Most rows add entries to a good position of 10.5, 20.25 and check that an odd optional tag
// changes its own fields without costing the position. The others replace the coordinates
// themselves to find where a record stops being a geotag.
TEST(ReadGpsIfd, TagVariations) {
    // 10 + 30/60 = 10.5 and 20 + 15/60 = 20.25, with no reference letters, so both are positive
    // unless a row adds some.
    const auto position = [](const tiff_builder& b) {
        return std::vector<tiff_entry>{b.dms(2, 10, 30, 0), b.dms(4, 20, 15, 0)};
    };
    // Makes the entries function of a row: the position followed by the extra entries. These come
    // last, so a reference letter with tag 1 stands after the latitude with tag 2 that it applies
    // to.
    const auto plus = [&](std::vector<tiff_entry> extra) {
        // Captures by copy, because extra is a parameter of the outer lambda and is gone by the
        // time the table is run.
        return [=](const tiff_builder& b) {
            std::vector<tiff_entry> all = position(b);
            for (const tiff_entry& e : extra) all.push_back(e);
            return all;
        };
    };
    // Its byte order has to be that of the builder in run_gps_cases, as the values are encoded
    // here and copied there unchanged. Both use the little-endian default.
    tiff_builder b;  // only for making the entries of the table
    // Some rows depend on lengths. "2024:05:" with its NUL is 9 bytes, one short of a date. The
    // time text is cut at 15 characters on its own, before the date is put in front:
    // "3000000000:05:30" has 16 and loses its last digit, and so does "4294967295:00:00".
    const std::vector<gps_case> cases = {
        {"no reference letters: north and east", position, 1,
         [](const geotag& t) {
             EXPECT_DOUBLE_EQ(t.latitude, 10.5);
             EXPECT_DOUBLE_EQ(t.longitude, 20.25);
             EXPECT_EQ(t.has_altitude, 0);
             EXPECT_EQ(t.has_datum, 0);
             EXPECT_EQ(t.has_datetime, 0);
             EXPECT_STREQ(t.datetime_utc, "");
         }},
        {"lower-case s and w, stored as BYTE", plus({b.byte1(1, 's'), b.byte1(3, 'w')}), 1,
         [](const geotag& t) {
             EXPECT_DOUBLE_EQ(t.latitude, -10.5);
             EXPECT_DOUBLE_EQ(t.longitude, -20.25);
         }},
        {"zero latitude with S is zero, without a sign",
         [](const tiff_builder& b) {
             return std::vector<tiff_entry>{b.ascii(1, "S"), b.dms(2, 0, 0, 0), b.ascii(3, "W"),
                                            b.dms(4, 0, 0, 0)};
         },
         1,
         [](const geotag& t) {
             // -0.0 == 0 is true, so the comparison alone would not notice a zero negated by S or
             // W; signbit does.
             EXPECT_TRUE(t.latitude == 0 && !std::signbit(t.latitude));
             EXPECT_TRUE(t.longitude == 0 && !std::signbit(t.longitude));
         }},
        {"a position off the globe is no geotag",
         [](const tiff_builder& b) {
             return std::vector<tiff_entry>{b.dms(2, 200, 0, 0), b.dms(4, 400, 0, 0)};
         },
         0, [](const geotag& t) { EXPECT_EQ(t.valid, 0); }},
        {"a latitude one second past the pole is no geotag",
         [](const tiff_builder& b) {
             // 90 + 1/3600 is about 90.00028, so the range has to be checked on the sum; the
             // degrees alone would pass.
             return std::vector<tiff_entry>{b.ascii(1, "S"), b.dms(2, 90, 0, 1), b.dms(4, 0, 0, 0)};
         },
         0, nullptr},
        {"a longitude past 180 west is no geotag",
         [](const tiff_builder& b) {
             // 179 + 60/60 is exactly 180, and the one second takes it to about 180.00028.
             return std::vector<tiff_entry>{b.dms(2, 0, 0, 0), b.ascii(3, "W"), b.dms(4, 179, 60, 1)};
         },
         0, nullptr},
        {"the poles and the antimeridian are on the globe",
         [](const tiff_builder& b) {
             return std::vector<tiff_entry>{b.ascii(1, "S"), b.dms(2, 90, 0, 0), b.ascii(3, "W"),
                                            b.dms(4, 180, 0, 0)};
         },
         1,
         [](const geotag& t) {
             // The limits belong to the range, and the values are whole degrees, so exact
             // comparison holds.
             EXPECT_EQ(t.latitude, -90.0);
             EXPECT_EQ(t.longitude, -180.0);
         }},
        {"latitude missing",
         [](const tiff_builder& b) { return std::vector<tiff_entry>{b.dms(4, 20, 0, 0)}; }, 0,
         [](const geotag& t) { EXPECT_EQ(t.valid, 0); }},
        {"longitude missing",
         [](const tiff_builder& b) { return std::vector<tiff_entry>{b.dms(2, 20, 0, 0)}; }, 0,
         nullptr},
        // Phones of some makers write every GPS value as SRATIONAL.
        {"coordinates, altitude and time as SRATIONAL",
         [](const tiff_builder& b) {
             // Type 10 is the signed form of the rational and has the same 8-byte layout, so the
             // same maker serves with another type number.
             return std::vector<tiff_entry>{b.rationals(2, {{1, 1}, {30, 1}, {0, 1}}, 10),
                                            b.ascii(3, "W"),
                                            b.rationals(4, {{20, 1}, {15, 1}, {0, 1}}, 10),
                                            b.rationals(6, {{25, 2}}, 10),
                                            b.rationals(7, {{13, 1}, {5, 1}, {61, 2}}, 10)};
         },
         1,
         [](const geotag& t) {
             EXPECT_DOUBLE_EQ(t.latitude, 1.5);
             EXPECT_DOUBLE_EQ(t.longitude, -20.25);
             EXPECT_EQ(t.altitude_m, 12.5);
             EXPECT_EQ(t.below_sea_level, 0);
             // The time has no date before it, as the directory holds no tag 29.
             EXPECT_STREQ(t.datetime_utc, "13:05:30");
         }},
        {"latitude as SRATIONAL, longitude as RATIONAL",
         [](const tiff_builder& b) {
             // Each coordinate is read by its own type; the two need not agree.
             return std::vector<tiff_entry>{b.rationals(2, {{1, 1}, {0, 1}, {0, 1}}, 10),
                                            b.dms(4, 20, 0, 0)};
         },
         1, [](const geotag& t) { EXPECT_EQ(t.latitude, 1.0); }},
        {"negative SRATIONAL keeps its sign under S and under N",
         [](const tiff_builder& b) {
             // The conversion to unsigned keeps the two's-complement bits, so -10 is stored as
             // 0xFFFFFFF6 and reads back as -10 when taken as signed.
             const auto minus = [](int32_t v) { return uint32_t(v); };
             return std::vector<tiff_entry>{
                 b.ascii(1, "S"), b.rationals(2, {{minus(-10), 1}, {minus(-30), 1}, {0, 1}}, 10),
                 b.ascii(3, "E"), b.rationals(4, {{minus(-20), 1}, {0, 1}, {0, 1}}, 10),
                 b.rationals(6, {{minus(-25), 2}}, 10)};
         },
         1,
         [](const geotag& t) {
             // -10 - 30/60 = -10.5. S must not negate a value that is already negative, which
             // would give 10.5, and E must not make the longitude positive.
             EXPECT_DOUBLE_EQ(t.latitude, -10.5);
             EXPECT_DOUBLE_EQ(t.longitude, -20.0);
             EXPECT_EQ(t.altitude_m, -12.5);
             // There is no reference byte in this directory; the flag follows from the sign of
             // -25/2.
             EXPECT_EQ(t.below_sea_level, 1);
         }},
        {"latitude of another type",
         [](const tiff_builder& b) {
             // Type 11 is FLOAT with 4 bytes a value, so 3 values need 12 of the 24 bytes written.
             // The entry fits the block, and the type is what rules it out.
             return std::vector<tiff_entry>{b.rationals(2, {{1, 1}, {0, 1}, {0, 1}}, 11),
                                            b.dms(4, 20, 0, 0)};
         },
         0, nullptr},
        {"longitude with two values",
         [](const tiff_builder& b) {
             // A coordinate must have three values, even if the missing seconds could be taken as
             // 0.
             return std::vector<tiff_entry>{b.dms(2, 1, 0, 0), b.rationals(4, {{1, 1}, {0, 1}})};
         },
         0, nullptr},
        {"altitude reference without altitude", plus({b.byte1(5, 1)}), 1,
         [](const geotag& t) {
             EXPECT_EQ(t.has_altitude, 0);
             // The reference is recorded on its own, whether or not an altitude follows.
             EXPECT_EQ(t.below_sea_level, 1);
         }},
        {"altitude reference other than 1 is above sea level",
         plus({b.byte1(5, 2), b.rationals(6, {{150, 2}})}), 1,
         [](const geotag& t) {
             EXPECT_EQ(t.altitude_m, 75.0);
             EXPECT_EQ(t.below_sea_level, 0);
         }},
        {"altitude with two values is ignored", plus({b.rationals(6, {{1, 1}, {2, 1}})}), 1,
         [](const geotag& t) { EXPECT_EQ(t.has_altitude, 0); }},
        {"datum of only spaces", plus({b.ascii(18, "    ")}), 1,
         [](const geotag& t) {
             // The spaces are trimmed away, but the tag was present, so the datum counts as given
             // though its text is empty.
             EXPECT_EQ(t.has_datum, 1);
             EXPECT_STREQ(t.datum, "");
         }},
        {"datum cut at 47 bytes", plus({b.ascii(18, std::string(60, 'D'))}), 1,
         [](const geotag& t) { EXPECT_EQ(std::string(t.datum), std::string(47, 'D')); }},
        {"time alone", plus({b.rationals(7, {{13, 1}, {5, 1}, {61, 2}})}), 1,
         [](const geotag& t) {
             EXPECT_EQ(t.has_datetime, 1);
             EXPECT_STREQ(t.datetime_utc, "13:05:30");
         }},
        {"date stamp below 10 bytes is ignored",
         plus({b.ascii(29, "2024:05:"), b.rationals(7, {{1, 1}, {2, 1}, {3, 1}})}),
         1, [](const geotag& t) { EXPECT_STREQ(t.datetime_utc, "01:02:03"); }},
        {"date alone, separators never shown", plus({b.ascii(29, "2024x05y06")}), 1,
         [](const geotag& t) { EXPECT_STREQ(t.datetime_utc, "2024-05-06"); }},
        {"hours beyond 32-bit signed range keep their value, cut at 15 characters",
         plus({b.rationals(7, {{3000000000u, 1}, {5, 1}, {30, 1}}), b.ascii(29, "2024:05:06")}),
         1, [](const geotag& t) { EXPECT_STREQ(t.datetime_utc, "2024-05-06 3000000000:05:3"); }},
        {"largest rational time", plus({b.rationals(7, {{0xFFFFFFFFu, 1}, {0, 0}, {0, 0}})}), 1,
         [](const geotag& t) { EXPECT_STREQ(t.datetime_utc, "4294967295:00:0"); }},
        {"time stamp with two values is ignored", plus({b.rationals(7, {{13, 1}, {5, 1}})}), 1,
         [](const geotag& t) { EXPECT_EQ(t.has_datetime, 0); }},
    };
    run_gps_cases(cases);
}

// A zero denominator is no number. Receivers without a fix write 0/0 with empty reference
// letters: degrees that are no number leave the coordinate, and so the record, undefined.
// Minutes or seconds that are no number count as 0, altitude is dropped, and a time part 0/0
// reads as 0 while n/0 leaves the time out (exiftool -n shows a 0/0 part as 0, an n/0 one as Inf).
TEST(ReadGpsIfd, ZeroDenominators) {
    // The same position as in TagVariations, here with the extra entries passed directly, since
    // the rows need the builder to make them.
    const auto position = [](const tiff_builder& b, std::vector<tiff_entry> extra) {
        std::vector<tiff_entry> all = {b.dms(2, 10, 30, 0), b.dms(4, 20, 15, 0)};
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    };
    // Takes each part as numerator and denominator, so that a row can put a zero denominator in
    // the hours, minutes or seconds alone.
    const auto time_stamp = [](const tiff_builder& b, std::pair<uint32_t, uint32_t> h,
                               std::pair<uint32_t, uint32_t> m, std::pair<uint32_t, uint32_t> s) {
        return b.rationals(7, {h, m, s});
    };
    const std::vector<gps_case> cases = {
        {"the empty record of a receiver without a fix",
         [](const tiff_builder& b) {
             // The reference letters are written by hand with a count of 2 and both bytes NUL;
             // ascii(1, "") would give a count of 1.
             return std::vector<tiff_entry>{
                 tiff_entry{1, 2, 2, {0, 0}}, b.rationals(2, {{0, 0}, {0, 0}, {0, 0}}),
                 tiff_entry{3, 2, 2, {0, 0}}, b.rationals(4, {{0, 0}, {0, 0}, {0, 0}}),
                 b.rationals(6, {{0, 0}}), b.rationals(7, {{0, 0}, {0, 0}, {0, 0}}),
                 b.ascii(18, "")};
         },
         0, nullptr},
        {"latitude degrees 0/0",
         [](const tiff_builder& b) {
             // The 30 valid minutes must not stand in for the missing degrees and yield 0.5.
             return std::vector<tiff_entry>{b.rationals(2, {{0, 0}, {30, 1}, {0, 1}}), b.dms(4, 20, 0, 0)};
         },
         0, nullptr},
        {"longitude degrees 0/0",
         [](const tiff_builder& b) {
             return std::vector<tiff_entry>{b.dms(2, 10, 0, 0), b.rationals(4, {{0, 0}, {0, 1}, {0, 1}})};
         },
         0, nullptr},
        {"latitude degrees 5/0",
         [](const tiff_builder& b) {
             return std::vector<tiff_entry>{b.rationals(2, {{5, 0}, {0, 1}, {0, 1}}), b.dms(4, 20, 0, 0)};
         },
         0, nullptr},
        {"SRATIONAL degrees 0/0 and -5/0",
         [](const tiff_builder& b) {
             // uint32_t(-5) holds the bits of a signed -5, so this is -5/0 under type 10.
             return std::vector<tiff_entry>{b.rationals(2, {{0, 0}, {0, 1}, {0, 1}}, 10),
                                            b.rationals(4, {{uint32_t(-5), 0}, {0, 1}, {0, 1}}, 10)};
         },
         0, nullptr},
        {"minutes and seconds with zero denominators count as 0",
         [](const tiff_builder& b) {
             // Latitude is 10 + 0 + 36/3600 = 10.01, negated by S: the unusable minutes don't stop
             // the seconds from counting. Longitude is 20 + 15/60 = 20.25 with its 7/0 seconds as
             // 0, which also covers the signed type.
             return std::vector<tiff_entry>{b.ascii(1, "S"), b.rationals(2, {{10, 1}, {0, 0}, {36, 1}}),
                                            b.rationals(4, {{20, 1}, {15, 1}, {7, 0}}, 10)};
         },
         1,
         [](const geotag& t) {
             EXPECT_DOUBLE_EQ(t.latitude, -10.01);
             EXPECT_DOUBLE_EQ(t.longitude, 20.25);
         }},
        {"altitude 0/0 is dropped, its reference kept",
         [=](const tiff_builder& b) { return position(b, {b.byte1(5, 1), b.rationals(6, {{0, 0}})}); }, 1,
         [](const geotag& t) {
             EXPECT_EQ(t.has_altitude, 0);
             // The reference byte is still taken, as in the row without any altitude in
             // TagVariations.
             EXPECT_EQ(t.below_sea_level, 1);
         }},
        {"altitude 12/0 is dropped",
         [=](const tiff_builder& b) { return position(b, {b.rationals(6, {{12, 0}})}); }, 1,
         [](const geotag& t) {
             EXPECT_EQ(t.has_altitude, 0);
             EXPECT_EQ(t.below_sea_level, 0);
         }},
        {"time minutes 0/0 read as 0",
         [=](const tiff_builder& b) {
             return position(b, {time_stamp(b, {12, 1}, {0, 0}, {30, 1}), b.ascii(29, "2024:05:06")});
         },
         1, [](const geotag& t) { EXPECT_STREQ(t.datetime_utc, "2024-05-06 12:00:30"); }},
        {"time of 0/0 parts alone",
         [=](const tiff_builder& b) { return position(b, {time_stamp(b, {0, 0}, {0, 0}, {0, 0})}); }, 1,
         [](const geotag& t) { EXPECT_STREQ(t.datetime_utc, "00:00:00"); }},
        {"time seconds 5/0 leave the date alone",
         [=](const tiff_builder& b) {
             // One part of n/0 drops the whole time, not just the seconds, and the date must stand
             // without a trailing blank.
             return position(b, {time_stamp(b, {12, 1}, {15, 1}, {5, 0}), b.ascii(29, "2024:05:06")});
         },
         1, [](const geotag& t) { EXPECT_STREQ(t.datetime_utc, "2024-05-06"); }},
        {"time hours 13/0 and no date: no time",
         [=](const tiff_builder& b) { return position(b, {time_stamp(b, {13, 0}, {0, 1}, {0, 1})}); }, 1,
         [](const geotag& t) { EXPECT_EQ(t.has_datetime, 0); }},
    };
    run_gps_cases(cases);
}

TEST(ReadGpsIfd, SourceIsCutAt95Characters) {
    tiff_builder b;
    const uint32_t gps = b.add_ifd({b.dms(2, 1, 0, 0), b.dms(4, 2, 0, 0)});
    const std::string long_source(200, 'x');
    geotag tag{};
    ASSERT_EQ(read_gps_ifd(byte_reader(span_of(b.bytes()), false), gps, long_source.c_str(), &tag), 1);
    // Building a std::string from the field stops at the NUL, so this also shows that the cut text
    // is terminated.
    EXPECT_EQ(std::string(tag.source), std::string(95, 'x'));
}

// ---------------------------------------------------------------------------------------------
// The TIFF header and the GPS IFD pointer

TEST(ReadTiffGps, FindsTheGpsIfdThroughIfd0) {
    for (bool be : {false, true}) {
        tiff_builder b(be);
        // with_gps writes the GPS directory first and IFD0 after it, so the header's offset points
        // past the GPS directory. The pointer comes before tag 256 in IFD0, out of tag order.
        const auto bytes = b.with_gps({b.ascii(1, "N"), b.dms(2, 27, 35, 30), b.dms(4, 86, 33, 50)},
                                      {b.long1(256, 640)});
        geotag tag{};
        ASSERT_EQ(read_tiff_gps(span_of(bytes), "EXIF GPS IFD (JPEG APP1 segment)", &tag), 1);
        EXPECT_STREQ(tag.source, "EXIF GPS IFD (JPEG APP1 segment)");
        // 27 + 35/60 + 30/3600 = 27.591667, and 86 + 33/60 + 50/3600 = 86.563889 in the next line.
        EXPECT_NEAR(tag.latitude, 27.591667, 1e-6);
        EXPECT_NEAR(tag.longitude, 86.563889, 1e-6);
    }
}

TEST(ReadTiffGps, HeaderOrPointerFailuresLeaveTheRecordUntouched) {
    struct header_case {
        const char* what;
        // Changes a copy of a well-formed little-endian file. Bytes 0 and 1 are the byte-order
        // mark, 2 and 3 the number 42, 4 to 7 the offset of IFD0.
        std::function<void(std::vector<uint8_t>&)> spoil;
    };
    const std::vector<header_case> cases = {
        {"7 bytes", [](auto& v) { v.resize(7); }},
        {"mixed byte-order mark", [](auto& v) { v[1] = 'M'; }},
        {"unknown byte-order mark", [](auto& v) { v[0] = v[1] = 'X'; }},
        {"BigTIFF", [](auto& v) { v[2] = 43; }},
        {"IFD0 beyond the block", [](auto& v) { v[4] = v[5] = v[6] = v[7] = 0xFF; }},
    };
    tiff_builder base;
    const auto good = base.with_gps({base.dms(2, 1, 0, 0), base.dms(4, 2, 0, 0)});
    for (const header_case& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.spoil(bytes);
        geotag tag{};
        // A marker that is neither 0 nor 1, so that a record cleared or filled by mistake can be
        // told from one left alone.
        tag.valid = 7;
        EXPECT_EQ(read_tiff_gps(span_of(bytes), "src", &tag), 0) << c.what;
        EXPECT_EQ(tag.valid, 7) << c.what;
    }

    // A pointer with two values, or of a type other than LONG and IFD, is not taken.
    for (tiff_entry pointer : {tiff_entry{34853, 4, 2, {}}, tiff_entry{34853, 9, 1, {}}}) {
        tiff_builder b;
        const uint32_t gps = b.add_ifd({b.dms(2, 1, 0, 0), b.dms(4, 2, 0, 0)});
        // Holds the true offset of a good GPS directory, so the count or the type is the sole
        // reason to refuse it.
        pointer.value = b.long1(0, gps).value;
        // Two LONGs take 8 bytes. The first is still the right offset, the second is 0, and
        // add_ifd places them after the directory.
        if (pointer.count == 2) pointer.value.resize(8);
        b.set_ifd0(b.add_ifd({pointer}));
        geotag tag{};
        tag.valid = 7;
        EXPECT_EQ(read_tiff_gps(span_of(b.bytes()), "src", &tag), 0) << pointer.type;
        EXPECT_EQ(tag.valid, 7);
    }
}

// Writers that follow the TIFF notes on sub-directories store the pointer with the type IFD.
TEST(ReadTiffGps, PointerOfTypeIfdIsTaken) {
    for (bool be : {false, true}) {
        tiff_builder b(be);
        const uint32_t gps = b.add_ifd({b.dms(2, 12, 0, 0), b.dms(4, 34, 0, 0)});
        b.set_ifd0(b.add_ifd({b.long1(34853, gps, 13)}));
        geotag tag{};
        ASSERT_EQ(read_tiff_gps(span_of(b.bytes()), "src", &tag), 1) << be;
        EXPECT_EQ(tag.latitude, 12.0);
        EXPECT_EQ(tag.longitude, 34.0);
    }
}

TEST(ReadTiffGps, PointerPastTheBlockFindsNothing) {
    tiff_builder b;
    // The pointer entry itself is well formed, so this failure comes from the GPS directory it
    // leads to, unlike the header cases above.
    b.set_ifd0(b.add_ifd({b.long1(34853, 0xFFFFFFF0u)}));
    geotag tag{};
    EXPECT_EQ(read_tiff_gps(span_of(b.bytes()), "src", &tag), 0);
    EXPECT_EQ(tag.valid, 0);
}

TEST(AddTiffGps, AddsWithTheIfd0Source) {
    tiff_builder b;
    const auto bytes = b.with_gps({b.dms(2, 1, 0, 0), b.dms(4, 2, 0, 0)});
    // The list outlives a single call, so its count is reset before each use; otherwise items[0]
    // could be a leftover.
    test_list().count = 0;
    EXPECT_EQ(add_tiff_gps(test_list(), span_of(bytes)), 1);
    ASSERT_EQ(test_list().count, 1);
    EXPECT_STREQ(test_list().items[0].source, "EXIF GPS IFD (TIFF IFD0)");
    test_list().count = 0;
    // Four bytes carry a good mark and number but end before the offset of IFD0. The temporary
    // vector lives until the whole expression is done, so the span stays valid during the call.
    EXPECT_EQ(add_tiff_gps(test_list(), span_of(std::vector<uint8_t>{'I', 'I', 42, 0})), 0);
    EXPECT_EQ(test_list().count, 0);
}

// ---------------------------------------------------------------------------------------------
// GeoTIFF

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// Used with nan in the range rows of the table below. Both comparisons in a test such as x < -180
// || x > 180 are false for NaN, so a check written that way would accept it.
constexpr double inf = std::numeric_limits<double>::infinity();

struct geotiff_case {
    const char* what;
    std::function<std::vector<tiff_entry>(const tiff_builder&)> ifd0;
    const char* source;  // null: no geotag
    // Left at 0 by the rows that expect no geotag, where they aren't looked at.
    double latitude = 0, longitude = 0;
};

// A 4 by 4 matrix in row order, with x at index 3 and y at index 7. Raster point 0, 0 is thus
// mapped to x, y, whatever the scales of 1 and -1.
std::vector<double> matrix(double x, double y) {
    return {1, 0, 0, x, 0, -1, 0, y, 0, 0, 0, 0, 0, 0, 0, 1};
}

// Covers which tag the point comes from, which geographic keys turn it down, and the range it must
// lie in.
TEST(ReadGeotiff, ModelPointGeoKeysAndRange) {
    const char* tiepoint = "GeoTIFF tiepoint (TIFF IFD0)";
    const char* transformation = "GeoTIFF transformation (TIFF IFD0)";
    // Takes x, the longitude, first, while the rows give the expected latitude first: tie(b,
    // -122.5, 37.75) goes with 37.75, -122.5.
    const auto tie = [](const tiff_builder& b, double x, double y) {
        return b.doubles(33922, {0, 0, 0, x, y, 0});
    };
    // The SHORTs are a header of four, the last being the number of keys, then four for each key:
    // its id, the tag that holds the value (0 for the key itself), a count and the value. {1, 1,
    // 0, 1, 2048, 0, 1, 4326} is one key, 2048, with the value 4326.
    const auto keys = [](const tiff_builder& b, std::initializer_list<uint16_t> shorts) {
        return b.shorts(34735, shorts);
    };
    // The rows on keys that are not taken carry a value other than 4326 and still expect the
    // point, which shows that the key was passed over.
    const std::vector<geotiff_case> cases = {
        {"tiepoint without a GeoKeyDirectory", [&](auto& b) { return std::vector{tie(b, -122.5, 37.75)}; },
         tiepoint, 37.75, -122.5},
        {"transformation matrix",
         [](auto& b) { return std::vector{b.doubles(34264, matrix(151.25, -33.5))}; },
         transformation, -33.5, 151.25},
        {"explicit WGS 84",
         [&](auto& b) { return std::vector{tie(b, 10, 20), keys(b, {1, 1, 0, 1, 2048, 0, 1, 4326})}; },
         tiepoint, 20, 10},
        {"user-defined geographic type",
         [&](auto& b) { return std::vector{tie(b, 10, 20), keys(b, {1, 1, 0, 1, 2048, 0, 1, 32767})}; },
         nullptr},
        {"a later key entry overrides an earlier one",
         [&](auto& b) {
             // The header announces two keys, both 2048. The last value, 4326, decides, so the
             // point is accepted.
             return std::vector{tie(b, 10, 20),
                                keys(b, {1, 1, 0, 2, 2048, 0, 1, 4267, 2048, 0, 1, 4326})};
         },
         tiepoint, 20, 10},
        {"key stored in another tag is not taken",
         [&](auto& b) { return std::vector{tie(b, 10, 20), keys(b, {1, 1, 0, 1, 2048, 34736, 1, 0})}; },
         tiepoint, 20, 10},
        {"key count of 2 is not taken",
         [&](auto& b) { return std::vector{tie(b, 10, 20), keys(b, {1, 1, 0, 1, 2048, 0, 2, 4267})}; },
         tiepoint, 20, 10},
        {"NumberOfKeys 0 makes no check",
         [&](auto& b) { return std::vector{tie(b, 10, 20), keys(b, {1, 1, 0, 0, 2048, 0, 1, 4267})}; },
         tiepoint, 20, 10},
        {"entries beyond the directory's SHORTs are not read",
         [&](auto& b) {
             // The header announces three keys, but 11 SHORTs hold the header, one whole key and
             // three parts of the next. The second key, 2048, lacks its value and must not be
             // completed from the bytes that follow.
             return std::vector{tie(b, 10, 20), keys(b, {1, 1, 0, 3, 1024, 0, 1, 2, 2048, 0, 1})};
         },
         tiepoint, 20, 10},
        {"directory too short for one key",
         [&](auto& b) { return std::vector{tie(b, 10, 20), keys(b, {1, 1, 0, 1, 2048, 0, 1})}; },
         tiepoint, 20, 10},
        {"directory of another type",
         [&](auto& b) {
             tiff_entry k = keys(b, {1, 1, 0, 1, 2048, 0, 1, 4267});
             // Type 8 is a signed 16-bit number, the same size as a SHORT, so the entry still fits
             // and differs in type alone.
             k.type = 8;
             return std::vector{tie(b, 10, 20), k};
         },
         tiepoint, 20, 10},
        {"projected tiepoint in metres", [&](auto& b) { return std::vector{tie(b, 500000, 4649776)}; },
         nullptr},
        {"range ends are accepted", [&](auto& b) { return std::vector{tie(b, -180, 90)}; }, tiepoint,
         90, -180},
        {"longitude just past 180", [&](auto& b) { return std::vector{tie(b, 180.000001, 0)}; },
         nullptr},
        {"NaN longitude", [&](auto& b) { return std::vector{tie(b, nan, 10)}; }, nullptr},
        {"NaN latitude", [&](auto& b) { return std::vector{tie(b, 10, nan)}; }, nullptr},
        {"infinite latitude", [&](auto& b) { return std::vector{tie(b, 10, -inf)}; }, nullptr},
        {"tiepoint of 5 doubles falls through to the matrix",
         [](auto& b) {
             // The point needs at least the first five values, yet a tiepoint is six doubles, so
             // this one is passed over and the matrix gives x 3 and y 4.
             return std::vector{b.doubles(33922, {0, 0, 0, 1, 2}), b.doubles(34264, matrix(3, 4))};
         },
         transformation, 4, 3},
        {"tiepoint of FLOATs falls through, and no matrix: nothing",
         [](auto& b) {
             tiff_entry t = b.doubles(33922, {0, 0, 0, 1, 2, 0});
             // The bytes stay those of six doubles. As FLOATs, 6 * 4 = 24 of the 48 bytes are
             // claimed, so the entry is in bounds and is refused for its type.
             t.type = 11;
             return std::vector{t};
         },
         nullptr},
        {"tiepoint wins over a matrix",
         [&](auto& b) { return std::vector{tie(b, 1, 2), b.doubles(34264, matrix(3, 4))}; },
         tiepoint, 2, 1},
    };
    for (bool be : {false, true}) {
        for (const geotiff_case& c : cases) {
            tiff_builder b(be);
            // The entries are made by the builder that stores them, so values and directory share
            // one byte order.
            b.set_ifd0(b.add_ifd(c.ifd0(b)));
            test_list().count = 0;
            read_geotiff(test_list(), span_of(b.bytes()));
            SCOPED_TRACE(std::string(c.what) + (be ? " (big-endian)" : " (little-endian)"));
            if (c.source == nullptr) {
                // read_geotiff is checked through the list, so a refusal shows as a count still at
                // the 0 set above. The row ends here because there is no item to look at.
                EXPECT_EQ(test_list().count, 0);
                continue;
            }
            ASSERT_EQ(test_list().count, 1);
            const geotag& t = test_list().items[0];
            EXPECT_STREQ(t.source, c.source);
            EXPECT_EQ(t.latitude, c.latitude);
            EXPECT_EQ(t.longitude, c.longitude);
            EXPECT_EQ(t.has_datum, 1);
            // The datum is the same whether the file names 4326 in a key or has no key directory
            // at all.
            EXPECT_STREQ(t.datum, "WGS-84 (EPSG:4326)");
            // The tiepoint's sixth value, z, is not taken as an altitude.
            EXPECT_EQ(t.has_altitude, 0);
            EXPECT_EQ(t.has_datetime, 0);
        }
    }
}

TEST(ReadGeotiff, BadHeaderAddsNothing) {
    tiff_builder b;
    b.set_ifd0(b.add_ifd({b.doubles(33922, {0, 0, 0, 1, 2, 0})}));
    std::vector<uint8_t> bytes = b.bytes();
    // The tiepoint at 1, 2 is in range and would be added; changing 42 to 43 is what stops it.
    bytes[2] = 43;
    test_list().count = 0;
    read_geotiff(test_list(), span_of(bytes));
    EXPECT_EQ(test_list().count, 0);
}

}  // namespace
