// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fixtures/fixtures.h"
#include "geotag/geotag.h"

using namespace fixture;

namespace {

// Checks how ISO 6709 point text becomes a geotag, first by calling parse_iso6709 on plain strings
// and then by letting read_quicktime_meta_location find such text inside a QuickTime meta box. The
// box tests build the bytes in memory, write them to a temporary file and pass the reader a span
// of file offsets. Found tags land in the list behind test_list(), which the tests share, so its
// count has to be set to 0 before a read or tags from an earlier one would be counted again. Most
// box tests go through read_meta_box, which does this reset.
struct point_case {
    const char* text;
    bool ok;
    double latitude;
    double longitude;
    // False also covers text whose third number is not finite: "+10+20+nan/" is still a valid
    // point, only without altitude.
    bool has_altitude;
    // Compared only when has_altitude is true, so the 0 in the other rows is a filler.
    double altitude;
};

// The first two signed numbers are required and the third is the altitude; "+10+20+30+40/" gives
// altitude 30 and drops the 40. The closing slash may be missing, and text after it is ignored.
// The limits 90 and 180 are themselves accepted. A CRS name is accepted behind an altitude but
// refuses the point when it directly follows the longitude.
const point_case point_cases[] = {
    {"+48.8584+002.2945/", true, 48.8584, 2.2945, false, 0},
    {"+48.8584+002.2945+035/", true, 48.8584, 2.2945, true, 35},
    {"-33.8568+151.2153-010/", true, -33.8568, 151.2153, true, -10},
    {"+48.8584+002.2945+035CRSWGS_84/", true, 48.8584, 2.2945, true, 35},
    {"+48.8584+002.2945CRSWGS_84/", false, 0, 0, false, 0},
    {"+48.8584+002.2945", true, 48.8584, 2.2945, false, 0},
    {" \t\r\n+1.5-2.5/", true, 1.5, -2.5, false, 0},
    {"+10+20+30+40/", true, 10, 20, true, 30},
    {"+10+20/anything at all", true, 10, 20, false, 0},
    {"+90+180/", true, 90, 180, false, 0},
    {"-90-180/", true, -90, -180, false, 0},
    {"+.5+1e1/", true, 0.5, 10, false, 0},
    {"+48.8584 +002.2945/", false, 0, 0, false, 0},
    {"48.8584+002.2945/", false, 0, 0, false, 0},
    {"+48.8584/", false, 0, 0, false, 0},
    {"+48.8584", false, 0, 0, false, 0},
    {"+91+000/", false, 0, 0, false, 0},
    {"+10+180.0001/", false, 0, 0, false, 0},
    {"+4851.3+00217.7/", false, 0, 0, false, 0},  // degrees and minutes read as degrees
    {"", false, 0, 0, false, 0},
    {"   ", false, 0, 0, false, 0},
    {"/+10+20/", false, 0, 0, false, 0},
    {"+10+/", false, 0, 0, false, 0},
    {"+-10+20/", false, 0, 0, false, 0},
    // Numbers that are not finite never reach a geotag.
    {"+nan+20/", false, 0, 0, false, 0},
    {"+10-nan/", false, 0, 0, false, 0},
    {"+inf+20/", false, 0, 0, false, 0},
    {"+1e999+20/", false, 0, 0, false, 0},
    {"+10+20+nan/", true, 10, 20, false, 0},
    {"+10+20-infinity/", true, 10, 20, false, 0},
};

}  // namespace

TEST(ParseIso6709, PointTexts) {
    for (const point_case& c : point_cases) {
        SCOPED_TRACE(c.text);
        geotag tag{};
        // 123 lies outside the latitude range, so no accepted text could put it there.
        tag.latitude = 123;  // must stay untouched on failure
        int ok = parse_iso6709(c.text, "src", &tag);
        EXPECT_EQ(ok != 0, c.ok);
        // A refused text must leave the caller's tag as it was: valid keeps the 0 from the value
        // initialization, and latitude keeps the marker set above.
        if (!c.ok) {
            EXPECT_EQ(tag.valid, 0);
            EXPECT_EQ(tag.latitude, 123);
            continue;
        }
        EXPECT_EQ(tag.valid, 1);
        EXPECT_STREQ(tag.source, "src");
        EXPECT_DOUBLE_EQ(tag.latitude, c.latitude);
        EXPECT_DOUBLE_EQ(tag.longitude, c.longitude);
        EXPECT_EQ(tag.has_altitude != 0, c.has_altitude);
        // Checked for rows without an altitude too, so that a "+nan" or "-infinity" third number
        // cannot leak into the field.
        EXPECT_TRUE(std::isfinite(tag.altitude_m));
        if (c.has_altitude) {
            EXPECT_DOUBLE_EQ(tag.altitude_m, c.altitude);
            // The sign stays in altitude_m and is also reported as a flag: "-010" gives altitude_m
            // -10 and below_sea_level 1.
            EXPECT_EQ(tag.below_sea_level, c.altitude < 0 ? 1 : 0);
        } else {
            EXPECT_EQ(tag.below_sea_level, 0);
        }
        EXPECT_STREQ(tag.datum, "WGS-84 (ISO 6709 default)");
        EXPECT_EQ(tag.has_datum, 1);
        EXPECT_EQ(tag.has_datetime, 0);
    }
}

// Zero is the edge between the two altitude states: "+0" must count as a given altitude without
// being below sea level. The source of 200 characters must be cut to 95 and still end in a
// terminator, or strlen would run on.
TEST(ParseIso6709, SourceIsCutToFitAndZeroAltitudeIsAboveSea) {
    std::string long_source(200, 'x');
    geotag tag{};
    ASSERT_EQ(parse_iso6709("+1+2+0/", long_source.c_str(), &tag), 1);
    EXPECT_EQ(std::strlen(tag.source), 95u);
    EXPECT_EQ(tag.has_altitude, 1);
    EXPECT_EQ(tag.below_sea_level, 0);
}

// The meta box tests write the box into a file and hand its payload span to the reader, as
// the movie walk does.
namespace {

// The span starts at 8, behind the box's 4-byte size and 4-byte type, and ends at the file size.
// The tags are copied into a vector, so a later call can reuse the shared list. No source is
// passed for (c)xyz items, which leaves those unread.
std::vector<geotag> read_meta_box(const bytes& meta_box, const char* source = "meta src") {
    temp_file file(meta_box);
    input_file in(file.path());
    test_list().count = 0;
    read_quicktime_meta_location(test_list(), in, 8, meta_box.size(), source);
    return std::vector<geotag>(test_list().items, test_list().items + test_list().count);
}

// Takes a complete keys box but only the contents of the ilst box, so several items, or broken
// ones, can be joined before they are wrapped.
bytes location_meta(const bytes& keys, const bytes& items) {
    return meta_full(cat({hdlr_mdta(), keys, box("ilst", items)}));
}

}  // namespace

TEST(QuickTimeMeta, BothMetaFormsFindTheLocationKey) {
    // Key indexes count from 1, so the location key, third in this list, is named by item index 3.
    // Item 1 belongs to the make key, and its "Apple" must not be tried as a point.
    bytes keys = keys_box({"com.apple.quicktime.make", "com.apple.quicktime.model", location_key});
    bytes items =
        cat({ilst_item(1, data_box("Apple")), ilst_item(3, data_box("+37.3349-122.0090+010.5/"))});
    // Both forms are read from offset 8, so the reader itself has to work out where the children
    // begin.
    for (const bytes& meta : {meta_full(cat({hdlr_mdta(), keys, box("ilst", items)})),
                              meta_quicktime(cat({keys, box("ilst", items)}))}) {
        auto tags = read_meta_box(meta);
        ASSERT_EQ(tags.size(), 1u);
        EXPECT_STREQ(tags[0].source, "meta src");
        EXPECT_DOUBLE_EQ(tags[0].latitude, 37.3349);
        EXPECT_DOUBLE_EQ(tags[0].longitude, -122.0090);
        EXPECT_DOUBLE_EQ(tags[0].altitude_m, 10.5);
    }
}

// The older form iTunes-style writers use: an ilst item of the (c)xyz type, with or without a
// keys box, read only where the walk asks for it.
TEST(QuickTimeMeta, IlstItemOfTheLocationAtomsType) {
    const uint32_t xyz_type = 0xA978797Au;  // the byte A9, then "xyz"
    // The type code sits in the field that otherwise holds the key index. In the second box below,
    // the only name is the make key, so this value cannot match as an index.
    const bytes item = ilst_item(xyz_type, data_box("+12.5000-045.2500+100.000/"));
    for (const bytes& meta : {meta_quicktime(box("ilst", item)),
                              location_meta(keys_box({"com.apple.quicktime.make"}), item)}) {
        temp_file file(meta);
        input_file in(file.path());
        test_list().count = 0;
        // Called directly because read_meta_box passes one source only. Two different names show
        // which of the two routes produced the tag.
        read_quicktime_meta_location(test_list(), in, 8, meta.size(), "keys src", "xyz src");
        ASSERT_EQ(test_list().count, 1);
        EXPECT_STREQ(test_list().items[0].source, "xyz src");
        EXPECT_DOUBLE_EQ(test_list().items[0].latitude, 12.5);
        EXPECT_DOUBLE_EQ(test_list().items[0].longitude, -45.25);
        // Without a source for it, the item is not read.
        EXPECT_TRUE(read_meta_box(meta).empty());
    }
}

TEST(QuickTimeMeta, KeyIndexMustNameTheLocationKeyExactly) {
    const char* point = "+10+20/";
    // In the hand-built keys box each entry size counts its own 4 bytes and the 4 of "mdta": 12 is
    // 8 plus "make", and 44 is 8 plus the 36 characters of the location key. With a count of 1,
    // index 2 has no name even though the entry is there.
    struct item_case {
        const char* what;
        bytes keys;
        uint32_t index;
        size_t expected;
    } cases[] = {
        {"index 0", keys_box({location_key}), 0, 0},
        {"index past the names", keys_box({location_key}), 2, 0},
        {"key with a suffix", keys_box({"com.apple.quicktime.location.ISO6709.extra"}), 1, 0},
        {"other key", keys_box({"com.apple.quicktime.make", location_key}), 1, 0},
        {"second key", keys_box({"com.apple.quicktime.make", location_key}), 2, 1},
        // The entry count limits the names read, whatever the box holds after them.
        {"count below the entries",
         full_box("keys", 0, 0,
                  cat({be32(1), be32(12), text("mdtamake"), be32(44), text("mdta"),
                       text(location_key)})),
         2, 0},
    };
    for (const item_case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read_meta_box(location_meta(c.keys, ilst_item(c.index, data_box(point)))).size(),
                  c.expected);
    }
}

TEST(QuickTimeMeta, ItemsAndTheirDataChildren) {
    bytes keys = keys_box({location_key});
    // Each matching item is read, in order.
    auto two = read_meta_box(location_meta(
        keys, cat({ilst_item(1, data_box("+1+2/")), ilst_item(1, data_box("+3+4/"))})));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_DOUBLE_EQ(two[0].latitude, 1);
    EXPECT_DOUBLE_EQ(two[1].latitude, 3);

    // Only the first data child counts, even when it does not parse.
    EXPECT_TRUE(read_meta_box(location_meta(keys, ilst_item(1, cat({data_box("nowhere"),
                                                                    data_box("+1+2/")}))))
                    .empty());

    // Children that are not data, or too small to hold a value, are passed over.
    auto skipped = read_meta_box(location_meta(
        keys,
        ilst_item(1, cat({box("name", text("x")), box("data", be32(1)), data_box("+5+6/")}))));
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_DOUBLE_EQ(skipped[0].latitude, 5);

    // A value is kept to 255 bytes: the stray letter after them would refuse the point.
    auto cut = read_meta_box(
        location_meta(keys, ilst_item(1, data_box("+7+8." + std::string(250, '0') + "x/"))));
    // "+7+8." takes 5 bytes and the zeros 250, so the x is byte 256 and the first one dropped. The
    // slash goes with it, which the parser accepts.
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_DOUBLE_EQ(cut[0].longitude, 8);
}

TEST(QuickTimeMeta, MalformedBoxesEndTheWalk) {
    bytes keys = keys_box({location_key});
    bytes good = ilst_item(1, data_box("+1+2/"));
    // A broken size ends the walk at that level but keeps what was found before it: with a good
    // item ahead of the one claiming 500 bytes, one tag remains. When the item of size 4 comes
    // first, the good one behind it is never reached. Keys may follow ilst, so matching has to
    // wait until both boxes are known.
    struct bad_case {
        const char* what;
        bytes meta;
        size_t expected;
    } cases[] = {
        {"no ilst", meta_full(cat({hdlr_mdta(), keys})), 0},
        {"no keys", meta_full(cat({hdlr_mdta(), box("ilst", good)})), 0},
        {"child overruns meta", meta_full(cat({hdlr_mdta(), keys, box_sized(200, "ilst", good)})),
         0},
        {"item overruns ilst",
         location_meta(keys, cat({good, be32(500), be32(1), data_box("+3+4/")})), 1},
        {"item below 8 bytes", location_meta(keys, cat({be32(4), be32(1), good})), 0},
        {"key entry overruns keys",
         meta_full(cat(
             {hdlr_mdta(),
              full_box("keys", 0, 0, cat({be32(1), be32(99), text("mdta"), text(location_key)})),
              box("ilst", good)})),
         0},
        {"later ilst replaces earlier",
         meta_full(cat(
             {hdlr_mdta(), keys, box("ilst", good), box("ilst", ilst_item(2, data_box("+1+2/")))})),
         0},
        {"keys after ilst", meta_full(cat({hdlr_mdta(), box("ilst", good), keys})), 1},
    };
    for (const bad_case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read_meta_box(c.meta).size(), c.expected);
    }
}

TEST(QuickTimeMeta, SpanBounds) {
    bytes meta = location_meta(keys_box({location_key}), ilst_item(1, data_box("+1+2/")));
    temp_file file(meta);
    input_file in(file.path());
    test_list().count = 0;
    read_quicktime_meta_location(test_list(), in, 8, 8, "s");                // empty span
    read_quicktime_meta_location(test_list(), in, 9, 8, "s");                // start past end
    read_quicktime_meta_location(test_list(), in, 8, 8 + 4194305, "s");      // above the span cap
    read_quicktime_meta_location(test_list(), in, 8, meta.size() + 1, "s");  // past the end of the file
    EXPECT_EQ(test_list().count, 0);
    // Same file and same list with a correct span, which shows that the earlier zero came from the
    // spans and not from the content.
    read_quicktime_meta_location(test_list(), in, 8, meta.size(), "s");
    EXPECT_EQ(test_list().count, 1);
}
