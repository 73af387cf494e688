// SPDX-License-Identifier: MIT
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/fixtures.h"
#include "geotag/readers/readers.h"

namespace {

// The span views the string's own bytes without copying, so the string must outlive it. A
// temporary passed within a single call is fine, since it lives until the full expression ends.
// The size leaves out the string's terminator, so the code under test gets no NUL to stop at.
std::span<const uint8_t> span_of(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// `value` is compared only when `found` is 1. The packet is a std::string because one case builds
// its text at run time.
struct lookup_case {
    const char* what;
    std::string packet;
    int found;
    std::string value;
};

// The cases fix which occurrence of the name decides. One that is not a usable property, such as
// `GPSLatitude=12` without quotes, is skipped and the search goes on, but a well-formed empty
// value ends the search with 0 even when a later occurrence holds a number.
TEST(XmpFindValue, AttributeAndElementForms) {
    const std::vector<lookup_case> cases = {
        {"attribute with a prefix", R"(<rdf:Description exif:GPSLatitude="41,24.5N"/>)", 1,
         "41,24.5N"},
        {"element", "<exif:GPSLatitude>41,24.5N</exif:GPSLatitude>", 1, "41,24.5N"},
        {"no prefix, single quotes", "GPSLatitude='7'", 1, "7"},
        {"the other quote stays in the value", R"(GPSLatitude='1"2')", 1, "1\"2"},
        {"white space and line breaks before = are allowed",
         "GPSLatitude \r\n\t = \t\"1.5\"", 1, "1.5"},
        {"white space before > is allowed", "<GPSLatitude\n>2.5</GPSLatitude>", 1, "2.5"},
        {"a line break after = skips that occurrence",
         "GPSLatitude=\n\"1\" GPSLatitude=\"2\"", 1, "2"},
        {"a Ref property is passed over", R"(exif:GPSLatitudeRef="S" exif:GPSLatitude="10")", 1,
         "10"},
        {"= then > continues as element content", "GPSLatitude=>12<", 1, "12"},
        {"= then anything else is passed over", "GPSLatitude=12 GPSLatitude=\"3\"", 1, "3"},
        {"element content keeps its white space", "<GPSLatitude>\n 41.5N\n</GPSLatitude>", 1,
         "\n 41.5N\n"},
        {"an empty first value decides", R"(GPSLatitude="" GPSLatitude="5")", 0, ""},
        {"an empty element decides", "<GPSLatitude></GPSLatitude><GPSLatitude>5<", 0, ""},
        {"an unterminated value runs to the end", "GPSLatitude=\"12.5", 1, "12.5"},
        {"an unterminated long value is cut at 63", "GPSLatitude=\"" + std::string(100, '9'), 1,
         std::string(63, '9')},
        {"name at the very end", "xx GPSLatitude", 0, ""},
        {"name then only white space", "GPSLatitude  \n", 0, ""},
        {"= at the very end", "GPSLatitude =", 0, ""},
        {"the name is case-sensitive", R"(gpslatitude="1")", 0, ""},
        {"DJI's spelling is another name", R"(drone-dji:GpsLatitude="1")", 0, ""},
        {"any prefix", R"(drone-dji:GPSLatitude="1")", 1, "1"},
        {"not inside a longer name", R"(LocationCreatedGPSLatitude="1")", 0, ""},
        {"nor after a name character",
         R"(x.GPSLatitude="1" x-GPSLatitude="2" x_GPSLatitude="3" 9GPSLatitude="4")", 0, ""},
        {"nor after a UTF-8 letter", "\xC3\xA9GPSLatitude=\"1\"", 0, ""},
        {"the whole name after a longer one", R"(MyGPSLatitude="1" GPSLatitude="2")", 1, "2"},
        {"span shorter than the name", "GPSLat", 0, ""},
        {"empty span", "", 0, ""},
    };
    for (const lookup_case& c : cases) {
        // 64 bytes leave room for 63 characters and the terminator, which is where the case of 100
        // nines gets its expected length.
        char out[64];
        // The filler makes a missing terminator visible: the value 7 would read back as 7 followed
        // by Zs and fail the comparison.
        std::memset(out, 'Z', sizeof out);
        EXPECT_EQ(xmp_find_value(span_of(c.packet), "GPSLatitude", out, sizeof out), c.found)
            << c.what;
        if (c.found) {
            EXPECT_EQ(std::string(out), c.value) << c.what;
        }
    }
}

// Two limits can cut a value, the end of the span and the size of the output buffer. Each is tried
// alone here, and both give the same shortened text.
TEST(XmpFindValue, NeverReadsPastTheSpanOrTheBuffer) {
    // The span ends inside the value; the bytes after it are not part of the packet.
    const std::string text = "GPSLatitude=\"12345\"";
    char out[64];
    // The name, the equals sign and the opening quote take 11 + 1 + 1 = 13 bytes, so a span of 16
    // leaves three digits. The missing closing quote is no error.
    ASSERT_EQ(xmp_find_value(span_of(text).first(16), "GPSLatitude", out, sizeof out), 1);
    EXPECT_STREQ(out, "123");

    // Here the whole value is in the span and the buffer is the limit: 4 bytes hold three digits
    // and the terminator.
    ASSERT_EQ(xmp_find_value(span_of(text), "GPSLatitude", out, 4), 1);
    EXPECT_STREQ(out, "123");
    // Room for the terminator only: nothing can be copied, so no value.
    EXPECT_EQ(xmp_find_value(span_of(text), "GPSLatitude", out, 1), 0);
    // The buffer still held 123 from the call before, so this shows that the terminator is written
    // even when the result is 0.
    EXPECT_STREQ(out, "");
    // With size 0 not even a terminator may be stored, so only the result is checked.
    EXPECT_EQ(xmp_find_value(span_of(text), "GPSLatitude", out, 0), 0);
}

// `value` has no meaning when `ok` is 0, and the loop does not compare it then.
struct coordinate_case {
    const char* text;
    int ok;
    double value;
};

// A text with commas is read as degrees, minutes and seconds, with empty fields skipped and a
// fourth one ignored: `,12,,30,` is 12 + 30/60 = 12.5. The two forms differ on text without
// digits: `abc,def` is accepted as 0, while `abc` is refused. A final S or W in either case
// negates the result, and other letters leave the sign alone.
TEST(ParseXmpCoordinate, DegreesMinutesAndDecimalForms) {
    const double lat = 41 + 24.5 / 60.0;
    const std::vector<coordinate_case> cases = {
        {"41,24.5N", 1, lat},
        {"41,24.5S", 1, -lat},
        {"41,24.5s", 1, -lat},
        {"41,24,30S", 1, -(41 + 24 / 60.0 + 30 / 3600.0)},
        {"1,2,3,4", 1, 1 + 2 / 60.0 + 3 / 3600.0},
        {",12,,30,", 1, 12.5},
        {"41,N", 1, 41},
        {"  \t\n41,30", 1, 41.5},
        {"-41,30.0", 1, -40.5},  // the sign stays with the degrees
        {"abc,def", 1, 0},
        {"41,30E", 1, 41.5},
        {"41,30X", 1, 41.5},
        {",,,", 0, 0},
        {"41.5", 1, 41.5},
        {"  41.5", 1, 41.5},
        {"12W", 1, -12},
        {"12w", 1, -12},
        {"12E", 1, 12},
        {"-41.5S", 1, 41.5},  // sign and letter cancel
        {"41.5S\n", 1, 41.5},  // the letter is not last: it stays in the number text
        {"1e2", 1, 100},
        {"abc", 0, 0},
        {"N", 0, 0},
        {"", 0, 0},
        {"   ", 0, 0},
    };
    for (const coordinate_case& c : cases) {
        // No case expects -999, so a call that reports success without storing a value fails.
        double v = -999;
        EXPECT_EQ(parse_xmp_coordinate(c.text, &v), c.ok) << c.text;
        if (c.ok) {
            // The comparison allows a few units in the last place, because sums of sixtieths and
            // 3600ths may round differently here and in the parser.
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

// Success from the parser does not mean a usable number. NaN passes through it, and read_xmp_gps
// has to refuse it, as the packets with `nan,0` and `nan5` in a later test require.
TEST(ParseXmpCoordinate, TextsThatConvertToNaN) {
    for (const char* text : {"nan,0", "nan5", "NAN,1,2"}) {
        double v = 0;
        EXPECT_EQ(parse_xmp_coordinate(text, &v), 1) << text;
        // NaN compares unequal to everything, itself included, so an equality check could not be
        // used.
        EXPECT_TRUE(std::isnan(v)) << text;
    }
}

// Builds a packet in attribute form. An empty altitude or reference leaves its property out,
// whereas an empty latitude or longitude is still written with an empty value, which one of the
// refused positions relies on.
std::string packet(const std::string& lat, const std::string& lon, const std::string& alt = "",
                   const std::string& alt_ref = "") {
    std::string p = "<x:xmpmeta><rdf:Description exif:GPSLatitude=\"" + lat +
                    "\" exif:GPSLongitude=\"" + lon + "\"";
    // The reference is written ahead of the altitude, so a lookup of GPSAltitude meets the longer
    // name first and must pass over it.
    if (!alt_ref.empty()) p += " exif:GPSAltitudeRef=\"" + alt_ref + "\"";
    if (!alt.empty()) p += " exif:GPSAltitude=\"" + alt + "\"";
    return p + "/></x:xmpmeta>";
}

// The record starts with a datum that the packet does not have. A successful read must clear it,
// or a reused record would mix details of two positions.
TEST(ReadXmpGps, PositionAndSource) {
    geotag tag{};
    std::snprintf(tag.datum, sizeof tag.datum, "stale");
    tag.has_datum = 1;
    const std::string p = packet("41,24.5N", "2,10.5W");
    ASSERT_EQ(read_xmp_gps(span_of(p), "XMP packet (JPEG APP1 segment)", &tag), 1);
    EXPECT_EQ(tag.valid, 1);
    EXPECT_STREQ(tag.source, "XMP packet (JPEG APP1 segment)");
    // The expected literal is 41 + 24.5/60 rounded to six decimals, hence the wider tolerance. The
    // longitude, 2 + 10.5/60 = 2.175, is negated by the W and can be checked more closely.
    EXPECT_NEAR(tag.latitude, 41.408333, 1e-6);
    EXPECT_NEAR(tag.longitude, -2.175, 1e-9);
    EXPECT_EQ(tag.has_altitude, 0);
    EXPECT_EQ(tag.has_datum, 0);
    EXPECT_STREQ(tag.datum, "");
    EXPECT_EQ(tag.has_datetime, 0);

    // A source longer than its field is cut, not refused: 95 characters are kept and the last byte
    // holds the terminator.
    const std::string long_source(120, 's');
    ASSERT_EQ(read_xmp_gps(span_of(p), long_source.c_str(), &tag), 1);
    EXPECT_EQ(std::string(tag.source), std::string(95, 's'));
}

// A position is all or nothing: one coordinate that is missing, empty, not a number, not finite or
// out of range refuses the whole packet. `1e999` belongs here because it overflows a double to
// infinity.
TEST(ReadXmpGps, RefusedPositionsLeaveTheRecordUntouched) {
    const std::vector<std::string> packets = {
        packet("90.000001", "0"),
        packet("0", "-180.5"),
        packet("nan,0", "10"),
        packet("10", "nan5"),
        packet("inf", "10"),
        packet("1e999", "10"),
        packet("abc", "10"),
        packet("10", ""),
        "<rdf:Description exif:GPSLongitude=\"10\"/>",
        "<rdf:Description exif:GPSLatitude=\"10\"/>",
    };
    for (const std::string& p : packets) {
        geotag tag{};
        // 7 is neither of the values the flag normally takes, so a write of 0 or 1 on the refusing
        // path would show.
        tag.valid = 7;
        EXPECT_EQ(read_xmp_gps(span_of(p), "src", &tag), 0) << p;
        EXPECT_EQ(tag.valid, 7) << p;
    }
    geotag tag{};
    // The limits themselves are accepted. Together with 90.000001 and -180.5 above, this pins the
    // range checks as inclusive.
    ASSERT_EQ(read_xmp_gps(span_of(packet("90", "-180")), "src", &tag), 1);
    EXPECT_EQ(tag.latitude, 90);
    EXPECT_EQ(tag.longitude, -180);
}

// An empty `ref` means that the packet has no reference property. `altitude` and `below` are
// checked even when `has_altitude` is 0, and must then be 0.
struct altitude_case {
    const char* text;
    const char* ref;
    int has_altitude;
    double altitude;
    int below;
};

// An altitude is a fraction or a plain number, and the reference may only turn a positive one
// negative: `301/2` with reference 1 is 150.5 and becomes -150.5. A denominator of 0 gives
// altitude 0, still counted as present. An altitude that is not finite is dropped, but the
// position is kept, so every read here must return 1.
TEST(ReadXmpGps, AltitudeAndItsReference) {
    const std::vector<altitude_case> cases = {
        {"150/1", "", 1, 150, 0},
        {"150/1", "0", 1, 150, 0},
        {"150/1", "1", 1, -150, 1},
        {"301/2", "1", 1, -150.5, 1},
        {"-5/1", "", 1, -5, 1},
        {"-5/1", "0", 1, -5, 1},  // a negative value is below sea level whatever the reference
        {"-5/1", "1", 1, -5, 1},  // ... and is not negated twice
        {"0/1", "1", 1, 0, 1},    // no negative zero
        {"100", "2", 1, 100, 0},  // only 1 means below
        {"12/0", "", 1, 0, 0},
        {"100", "", 1, 100, 0},
        {"abc", "", 1, 0, 0},  // no number still counts as an altitude of 0
        {"5/x", "", 1, 0, 0},  // an unreadable denominator is 0
        // Texts that are not finite numbers are left out, reference or not.
        {"nan", "1", 0, 0, 0},
        {"inf", "", 0, 0, 0},
        {"-inf/1", "", 0, 0, 0},
        {"1e999/1", "", 0, 0, 0},
        {"1/1e-999", "", 1, 0, 0},  // the denominator underflows to 0
    };
    for (const altitude_case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " ref " + c.ref);
        geotag tag{};
        const std::string p = packet("1", "2", c.text, c.ref);
        ASSERT_EQ(read_xmp_gps(span_of(p), "src", &tag), 1);
        EXPECT_EQ(tag.has_altitude, c.has_altitude);
        EXPECT_EQ(tag.altitude_m, c.altitude);
        // Negative zero equals zero, so the comparison above cannot tell them apart. Negating the
        // 0 of `0/1` with reference 1 would give it, and only the sign bit shows that.
        EXPECT_FALSE(std::signbit(tag.altitude_m) && tag.altitude_m == 0);
        // The flag cannot be derived from the altitude alone: `0/1` with reference 1 has altitude
        // 0 and is still marked as below sea level.
        EXPECT_EQ(tag.below_sea_level, c.below);
    }
}

// The Ref element comes first and also begins with the wanted name, so a prefix match would read S
// as the latitude. The right element gives 33 + 51.408/60 = 33.8568, made negative by its own
// letter, and the longitude is 151 + 12.9/60 = 151.215.
TEST(ReadXmpGps, ElementFormPacketAcrossLines) {
    const std::string p =
        "<rdf:Description>\n"
        "  <exif:GPSLatitudeRef>S</exif:GPSLatitudeRef>\n"
        "  <exif:GPSLatitude>33,51.408S</exif:GPSLatitude>\n"
        "  <exif:GPSLongitude>151,12.9E</exif:GPSLongitude>\n"
        "  <exif:GPSAltitude>58/1</exif:GPSAltitude>\n"
        "</rdf:Description>";
    geotag tag{};
    ASSERT_EQ(read_xmp_gps(span_of(p), "src", &tag), 1);
    EXPECT_NEAR(tag.latitude, -33.8568, 1e-9);
    EXPECT_NEAR(tag.longitude, 151.215, 1e-9);
    EXPECT_EQ(tag.altitude_m, 58);
}

}  // namespace

using fixture::iptc_location;
using fixture::iptc_locations;
using fixture::xmp_description;

namespace {

// The part in parentheses names the container. Positions from other vocabularies carry it over
// into their own source, as in `XMP drone-dji (JPEG APP1 segment)`.
constexpr char jpeg_source[] = "XMP packet (JPEG APP1 segment)";

// Collects every position of one packet from an empty list, and checks on each use that the
// returned number matches the list's count. The geotags are copied out, so the result stays valid
// after the local list is gone.
std::vector<geotag> all_positions(const std::string& packet, const char* source = jpeg_source) {
    geotag_list list{};
    const int added = add_xmp_gps(list, span_of(packet), source);
    EXPECT_EQ(added, list.count);
    return {list.items, list.items + list.count};
}

}  // namespace

// A name asked for without a prefix matches under any prefix, but one asked for with a prefix must
// match from its first character. So `exif:GPSLatitude` is found neither in `myexif:GPSLatitude`
// nor in `dc:exif:GPSLatitude`.
TEST(XmpFindValue, NamesMatchWhole) {
    struct name_case {
        const char* name;
        const char* packet;
        const char* value;  // null when nothing matches
    } cases[] = {
        {"GpsLatitude", "exif:GPSLatitude='1' drone-dji:GpsLatitude='2'", "2"},
        {"GPSLatitude", "drone-dji:GpsLatitude='2' exif:GPSLatitude='1'", "1"},
        {"exif:GPSLatitude", "myexif:GPSLatitude='1' exif:GPSLatitude='2'", "2"},
        {"exif:GPSLatitude", "<exif:GPSLatitude>3</exif:GPSLatitude>", "3"},
        {"exif:GPSLatitude", "dc:exif:GPSLatitude='1'", nullptr},
        {"Latitude", "exif:GPSLatitude='1' drone-dji:Latitude='2'", "2"},
        {"Latitude", "exif:GPSLatitude='1'", nullptr},
    };
    for (const name_case& c : cases) {
        char out[64];
        const int found = xmp_find_value(fixture::span_of(c.packet), c.name, out, sizeof out);
        EXPECT_EQ(found, c.value != nullptr) << c.name << " in " << c.packet;
        // A failed EXPECT does not end the test, so both conditions are needed: `out` has no
        // initial value and may be read only after a find, and there must be a value to compare it
        // with.
        if (found && c.value != nullptr) {
            EXPECT_STREQ(out, c.value) << c.name << " in " << c.packet;
        }
    }
}

// The offset is subtracted to reach UTC: 14:30:05+02:00 and 07:00:05-05:30 both become 12:30:05.
// Fractions of a second are dropped, not rounded, and a date alone stays a date with no time
// added. A result that leaves the years 0 to 9999 is refused, even though the text itself is well
// formed.
TEST(ParseXmpDatetime, InUtcWhateverTheZone) {
    struct datetime_case {
        const char* text;
        const char* utc;  // null when refused
    } cases[] = {
        {"2024-05-01T12:30:05Z", "2024-05-01 12:30:05"},
        {"2024-05-01T14:30:05+02:00", "2024-05-01 12:30:05"},
        {"2024-05-01T07:00:05-05:30", "2024-05-01 12:30:05"},
        {"2024-05-01T12:30:05", "2024-05-01 12:30:05"},  // no zone: UTC, as GPS time is
        {"2024-05-01T12:30Z", "2024-05-01 12:30:00"},
        {"2024-05-01T12:30:05.75Z", "2024-05-01 12:30:05"},
        {" \n2024-05-01T12:30:05Z\n ", "2024-05-01 12:30:05"},
        {"2024-05-01", "2024-05-01"},
        // The offset carries the time across days, months, leap days and years.
        {"2024-03-01T01:00:00+02:00", "2024-02-29 23:00:00"},
        {"2023-03-01T01:00:00+02:00", "2023-02-28 23:00:00"},
        {"1999-12-31T23:30:00-01:00", "2000-01-01 00:30:00"},
        {"0000-01-01T00:30:00+01:00", nullptr},  // before the year 0
        {"9999-12-31T23:30:00-01:00", nullptr},  // after 9999
        {"2023-02-29T12:00:00Z", nullptr},
        {"2024-13-01T12:00:00Z", nullptr},
        {"2024-05-01T24:00:00Z", nullptr},
        {"2024-05-01T12:60:00Z", nullptr},
        {"2024-05-01T12:30:05+2:00", nullptr},
        {"2024-05-01T12:30:05+02:60", nullptr},
        {"2024-05-01T12:30:05.Z", nullptr},
        {"2024-05-01T12:30:05Z trailing", nullptr},
        {"2024-05", nullptr},
        {"2024:05:01 12:30:05", nullptr},  // EXIF's form is not XMP's
        {"", nullptr},
    };
    for (const datetime_case& c : cases) {
        // The starting text equals no expected result, so success without a write is caught. What
        // the buffer holds after a refusal is not checked.
        char out[48] = "untouched";
        const int ok = parse_xmp_datetime(c.text, out, sizeof out);
        EXPECT_EQ(ok, c.utc != nullptr) << c.text;
        if (ok && c.utc != nullptr) {
            EXPECT_STREQ(out, c.utc) << c.text;
        }
    }
}

// The order is exif, drone-dji, Darwin Core, LocationCreated, LocationShown, wherever each stands
// in the packet. Within one vocabulary the packet's order is kept, so the two shown locations come
// out as written.
TEST(XmpVocabularies, EachGivesAPositionInAFixedOrder) {
    // The packet holds them in the reverse order.
    const std::string packet = xmp_description(
        "drone-dji:GpsLatitude='+22.5431' drone-dji:GpsLongitude='+113.9510' "
        "exif:GPSLatitude='41,24.5N' exif:GPSLongitude='2,10.5W'",
        iptc_locations("LocationShown", {iptc_location("48,51.504N", "2,17.67E"),
                                          iptc_location("40,41.3N", "74,2.7W")}) +
            iptc_locations("LocationCreated", {iptc_location("33,51.6S", "151,12.0E")}) +
            "  <dwc:Location rdf:parseType='Resource'>\n"
            "   <dwc:decimalLatitude>-1.2921</dwc:decimalLatitude>\n"
            "   <dwc:decimalLongitude>36.8219</dwc:decimalLongitude>\n"
            "  </dwc:Location>\n");
    const std::vector<geotag> tags = all_positions(packet);
    // This must be an ASSERT: with fewer geotags the indexing below would read past the end of the
    // vector.
    ASSERT_EQ(tags.size(), 6u);
    fixture::expect_position(tags[0], "XMP packet (JPEG APP1 segment)", 41.408333333, -2.175);
    fixture::expect_position(tags[1], "XMP drone-dji (JPEG APP1 segment)", 22.5431, 113.951);
    fixture::expect_position(tags[2], "XMP Darwin Core (JPEG APP1 segment)", -1.2921, 36.8219);
    // The minutes are converted for each location as for exif: 33 + 51.6/60 = 33.86, negative for
    // S, and 151 + 12/60 = 151.2.
    fixture::expect_position(tags[3], "XMP IPTC LocationCreated (JPEG APP1 segment)", -33.86, 151.2);
    fixture::expect_position(tags[4], "XMP IPTC LocationShown (JPEG APP1 segment)", 48.8584, 2.2945);
    fixture::expect_position(tags[5], "XMP IPTC LocationShown (JPEG APP1 segment)", 40.688333333, -74.045);

    // The first position of a packet is the exif one, else the next vocabulary's.
    geotag first{};
    // read_xmp_gps fills a single record with the position that add_xmp_gps lists first, so both
    // must follow the same order of vocabularies.
    ASSERT_EQ(read_xmp_gps(span_of(packet), jpeg_source, &first), 1);
    EXPECT_STREQ(first.source, jpeg_source);
    const std::string dji_only = xmp_description("drone-dji:GpsLatitude='1' drone-dji:GpsLongitude='2'");
    ASSERT_EQ(read_xmp_gps(span_of(dji_only), jpeg_source, &first), 1);
    EXPECT_STREQ(first.source, "XMP drone-dji (JPEG APP1 segment)");
}

// Both kinds of position use exif's names, so where the property stands decides whose it is. A
// plain search for the first GPSLatitude would return the location's 10 instead of the packet's
// own 30.
TEST(XmpVocabularies, ALocationsGpsIsNotThePacketsOwn) {
    // exif's names inside a Location belong to it: before the packet's own, and alone.
    const std::string before = xmp_description(
        "", iptc_locations("LocationShown", {iptc_location("10", "20")}) +
                "  <exif:GPSLatitude>30</exif:GPSLatitude>\n  <exif:GPSLongitude>40</exif:GPSLongitude>\n");
    std::vector<geotag> tags = all_positions(before);
    ASSERT_EQ(tags.size(), 2u);
    fixture::expect_position(tags[0], jpeg_source, 30, 40);
    fixture::expect_position(tags[1], "XMP IPTC LocationShown (JPEG APP1 segment)", 10, 20);

    // With no position of the packet's own, the location must be listed once, under its IPTC
    // source, and not a second time as an exif position.
    tags = all_positions(xmp_description("", iptc_locations("LocationCreated", {iptc_location("10", "20")})));
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_STREQ(tags[0].source, "XMP IPTC LocationCreated (JPEG APP1 segment)");
}

TEST(XmpVocabularies, LocationForms) {
    // The name holds an rdf:li of its own inside the location's item. Ending the item at the first
    // closing rdf:li would cut it off before its GPS members, so the nesting has to be followed.
    const std::string alt_name =
        "     <Iptc4xmpExt:LocationName><rdf:Alt><rdf:li xml:lang='x-default'>Quay</rdf:li>"
        "</rdf:Alt></Iptc4xmpExt:LocationName>\n";
    // `positions` lists the expected latitude and longitude pairs in packet order. It is empty
    // where the packet must give none.
    struct location_case {
        const char* what;
        std::string children;
        std::vector<std::pair<double, double>> positions;
    } cases[] = {
        {"a name in a language alternative before the GPS members",
         iptc_locations("LocationShown", {iptc_location("1", "2", alt_name), iptc_location("3", "4", alt_name)}),
         {{1, 2}, {3, 4}}},
        {"items in attribute form",
         "<Iptc4xmpExt:LocationShown><rdf:Bag><rdf:li exif:GPSLatitude='1' exif:GPSLongitude='2'/>"
         "<rdf:li Iptc4xmpExt:City='x'/><rdf:li exif:GPSLatitude='3' exif:GPSLongitude='4'/>"
         "</rdf:Bag></Iptc4xmpExt:LocationShown>",
         {{1, 2}, {3, 4}}},
        {"a structure without a bag",
         "<Iptc4xmpExt:LocationCreated rdf:parseType='Resource'><exif:GPSLatitude>5</exif:GPSLatitude>"
         "<exif:GPSLongitude>6</exif:GPSLongitude></Iptc4xmpExt:LocationCreated>",
         {{5, 6}}},
        {"an empty element with the members as attributes",
         "<Iptc4xmpExt:LocationCreated exif:GPSLatitude='7' exif:GPSLongitude='8'/>", {{7, 8}}},
        {"members in the IPTC namespace",
         "<Iptc4xmpExt:LocationShown><rdf:Bag><rdf:li rdf:parseType='Resource'>"
         "<Iptc4xmpExt:GPSLatitude>9</Iptc4xmpExt:GPSLatitude><Iptc4xmpExt:GPSLongitude>10"
         "</Iptc4xmpExt:GPSLongitude></rdf:li></rdf:Bag></Iptc4xmpExt:LocationShown>",
         {{9, 10}}},
        {"an item's latitude is not paired with the next item's longitude",
         "<Iptc4xmpExt:LocationShown><rdf:Bag><rdf:li exif:GPSLatitude='1'/>"
         "<rdf:li exif:GPSLongitude='2'/><rdf:li exif:GPSLatitude='3' exif:GPSLongitude='4'/>"
         "</rdf:Bag></Iptc4xmpExt:LocationShown>",
         {{3, 4}}},
        {"an element that does not close runs to the packet's end",
         "<Iptc4xmpExt:LocationShown><rdf:Bag><rdf:li exif:GPSLatitude='1' exif:GPSLongitude='2'/>", {{1, 2}}},
        {"the name in a text is no element", "<dc:title>Iptc4xmpExt:LocationShown exif:GPSLatitude='1' "
                                             "exif:GPSLongitude='2'</dc:title>", {}},
    };
    for (const location_case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<geotag> tags = all_positions(xmp_description("", c.children));
        // Only geotags with an IPTC source are gathered. The coordinates are small whole numbers,
        // which doubles hold exactly, so the pairs can be compared with plain equality.
        std::vector<std::pair<double, double>> got;
        for (const geotag& t : tags)
            if (std::string_view(t.source).starts_with("XMP IPTC")) got.emplace_back(t.latitude, t.longitude);
        EXPECT_EQ(got, c.positions);
    }
}

TEST(XmpVocabularies, WhatEachVocabularyAddsToItsPosition) {
    // DJI writes signed decimals, and several models misspell the longitude.
    std::vector<geotag> tags = all_positions(xmp_description(
        "drone-dji:GpsLatitude='-22.5' drone-dji:GpsLongtitude='+113.25' "
        "drone-dji:AbsoluteAltitude='-12.5' drone-dji:RelativeAltitude='+50.1'"));
    ASSERT_EQ(tags.size(), 1u);
    fixture::expect_position(tags[0], "XMP drone-dji (JPEG APP1 segment)", -22.5, 113.25);
    // The altitude is the absolute one, not the relative +50.1. No reference property is involved
    // here: the minus sign alone sets the flag below.
    EXPECT_EQ(tags[0].altitude_m, -12.5);
    EXPECT_EQ(tags[0].below_sea_level, 1);
    EXPECT_EQ(tags[0].has_datum, 0);

    // Darwin Core's datum; exiftool writes its terms inside a dctermsLocation structure.
    tags = all_positions(xmp_description(
        "", "  <dwc:dctermsLocation rdf:parseType='Resource'>\n"
            "   <dwc:decimalLatitude>-33.5</dwc:decimalLatitude>\n"
            "   <dwc:decimalLongitude>151.25</dwc:decimalLongitude>\n"
            "   <dwc:geodeticDatum> EPSG:4326 </dwc:geodeticDatum>\n"
            "  </dwc:dctermsLocation>\n"));
    ASSERT_EQ(tags.size(), 1u);
    // The element's text has a space on each side, and the datum is stored without them.
    EXPECT_STREQ(tags[0].datum, "EPSG:4326");
    EXPECT_EQ(tags[0].has_altitude, 0);

    // exif's datum and time, in attribute and in element form.
    for (const std::string& packet :
         {xmp_description("exif:GPSLatitude='1' exif:GPSLongitude='2' exif:GPSMapDatum='WGS-84' "
                          "exif:GPSTimeStamp='2024-05-01T14:30:05+02:00'"),
          xmp_description("", "<exif:GPSLatitude>1</exif:GPSLatitude><exif:GPSLongitude>2</exif:GPSLongitude>"
                              "<exif:GPSMapDatum>\n  WGS-84\n</exif:GPSMapDatum>"
                              "<exif:GPSTimeStamp>2024-05-01T12:30:05Z</exif:GPSTimeStamp>")}) {
        // Both packets must give the same record. 14:30:05+02:00 and 12:30:05Z are the same
        // instant, and the line breaks around the element's datum are trimmed away.
        tags = all_positions(packet);
        ASSERT_EQ(tags.size(), 1u);
        EXPECT_EQ(tags[0].has_datum, 1);
        EXPECT_STREQ(tags[0].datum, "WGS-84");
        EXPECT_EQ(tags[0].has_datetime, 1);
        EXPECT_STREQ(tags[0].datetime_utc, "2024-05-01 12:30:05");
    }
    // A time that is no time, and an empty datum, are left out.
    tags = all_positions(xmp_description("exif:GPSLatitude='1' exif:GPSLongitude='2' exif:GPSMapDatum=' ' "
                                         "exif:GPSTimeStamp='yesterday'"));
    ASSERT_EQ(tags.size(), 1u);
    // A datum of one space is empty once trimmed. Bad details cost only themselves, and the
    // position is still listed.
    EXPECT_EQ(tags[0].has_datum, 0);
    EXPECT_EQ(tags[0].has_datetime, 0);
}

// The new source takes over what follows the first opening parenthesis of the given one, so inner
// brackets survive. A given source without parentheses is put between them whole, which is why an
// empty one yields `()`.
TEST(XmpVocabularies, SourcesNameTheVocabularyInTheContainer) {
    const std::string dji = xmp_description("drone-dji:GpsLatitude='1' drone-dji:GpsLongitude='2'");
    struct source_case {
        const char* given;
        std::string wanted;
    } cases[] = {
        {"XMP packet (PNG iTXt chunk)", "XMP drone-dji (PNG iTXt chunk)"},
        {"XMP sidecar", "XMP drone-dji (XMP sidecar)"},
        {"XMP packet (a container (with brackets))", "XMP drone-dji (a container (with brackets))"},
        {"", "XMP drone-dji ()"},
    };
    for (const source_case& c : cases) {
        const std::vector<geotag> tags = all_positions(dji, c.given);
        ASSERT_EQ(tags.size(), 1u) << c.given;
        EXPECT_EQ(std::string(tags[0].source), c.wanted);
    }
    // The record's 96 bytes cut a long source.
    const std::string long_source = "XMP packet (" + std::string(120, 'c') + ")";
    const std::vector<geotag> tags = all_positions(dji, long_source.c_str());
    ASSERT_EQ(tags.size(), 1u);
    // `XMP drone-dji (` is 15 characters long, so 95 - 15 = 80 of the container's characters fit,
    // and the closing parenthesis is lost.
    EXPECT_EQ(std::string(tags[0].source), "XMP drone-dji (" + std::string(95 - 15, 'c'));
}

// The packet offers 11 positions, one exif and ten locations, which is more than the list's 8. The
// surplus is dropped from the end and the result counts only what was stored.
TEST(XmpVocabularies, NoMoreThanTheListHolds) {
    std::vector<std::string> items;
    // Location i lies at latitude i, so a latitude read back tells which item landed in a slot.
    for (int i = 0; i < 10; ++i) items.push_back(iptc_location(std::to_string(i), std::to_string(i)));
    std::string shown = "<Iptc4xmpExt:LocationShown><rdf:Bag>";
    for (const std::string& item : items) shown += item;
    shown += "</rdf:Bag></Iptc4xmpExt:LocationShown>";
    const std::string packet = xmp_description("exif:GPSLatitude='50' exif:GPSLongitude='60'", shown);
    geotag_list list{};
    EXPECT_EQ(add_xmp_gps(list, span_of(packet), jpeg_source), max_geotags);
    // The exif position takes slot 0 and location i takes slot i + 1, so the last slot, 7, holds
    // location 6.
    EXPECT_EQ(list.items[7].latitude, 6);
    // A list that already holds geotags takes what room is left.
    list.count = 6;
    // With a count of 6 the free slots are 6 and 7. They take the exif position and location 0,
    // overwriting what the first call left there, and the result is the number added, not the new
    // total.
    EXPECT_EQ(add_xmp_gps(list, span_of(packet), jpeg_source), 2);
    EXPECT_EQ(list.items[7].latitude, 0);
}

TEST(XmpVocabularies, DjiPacketsInJpegAndTiff) {
    const std::string dji = xmp_description(
        "drone-dji:GpsLatitude='+47.3769' drone-dji:GpsLongitude='+8.5417' drone-dji:AbsoluteAltitude='+512.3'");
    const fixture::bytes jpeg =
        fixture::jpeg_file({fixture::jpeg_exif(fixture::tiff_gps(47.3769, 8.5417)), fixture::jpeg_xmp(fixture::of(dji))});
    std::vector<geotag> tags = fixture::walk_bytes(search_jpeg, jpeg);
    // The Exif segment and the XMP segment give the same place, yet both are listed: equal
    // positions from different sources are not merged.
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_STREQ(tags[0].source, "EXIF GPS IFD (JPEG APP1 segment)");
    fixture::expect_position(tags[1], "XMP drone-dji (JPEG APP1 segment)", 47.3769, 8.5417);
    EXPECT_NEAR(tags[1].altitude_m, 512.3, 1e-9);

    fixture::tiff_builder b;
    // The extra entry stores the packet under tag 700, with its count set to the packet's size in
    // bytes. The GPS IFD's own position comes first, so the packet's is at index 1.
    const fixture::bytes tiff = b.with_gps({b.dms(2, 1, 0, 0), b.dms(4, 2, 0, 0)},
                                           {{700, 7, uint32_t(dji.size()), fixture::of(dji)}});
    tags = fixture::walk_bytes(search_geotiff, tiff);
    ASSERT_EQ(tags.size(), 2u);
    fixture::expect_position(tags[1], "XMP drone-dji (TIFF IFD0 tag 700)", 47.3769, 8.5417);

    // A TIFF's packet gives every vocabulary it holds, as a JPEG's does.
    const std::string both = xmp_description(
        "exif:GPSLatitude='47,22.614N' exif:GPSLongitude='8,32.502E' "
        "drone-dji:GpsLatitude='+47.3769' drone-dji:GpsLongitude='+8.5417'");
    tags = fixture::walk_bytes(search_geotiff, b.with_gps({b.dms(2, 1, 0, 0), b.dms(4, 2, 0, 0)},
                                                         {{700, 7, uint32_t(both.size()), fixture::of(both)}}));
    // One geotag comes from the GPS IFD and two from the packet. 47 + 22.614/60 = 47.3769 and 8 +
    // 32.502/60 = 8.5417, so the packet's two agree and only their sources tell them apart.
    ASSERT_EQ(tags.size(), 3u);
    fixture::expect_position(tags[1], "XMP packet (TIFF IFD0 tag 700)", 47.3769, 8.5417);
    fixture::expect_position(tags[2], "XMP drone-dji (TIFF IFD0 tag 700)", 47.3769, 8.5417);
}

TEST(XmpSidecar, ReadWholeAsOnePacket) {
    // The same list is reused for every search in this test, so each search has to start it
    // afresh. The second one expects 2 again, not 4.
    geotag_list& list = fixture::test_list();
    const std::string packet = xmp_description(
        "exif:GPSLatitude='45,30.0N' exif:GPSLongitude='7,15.0E' exif:GPSAltitude='12/1' exif:GPSAltitudeRef='1' "
        "drone-dji:GpsLatitude='45.5' drone-dji:GpsLongitude='7.25'");
    const std::string path = fixture::write_file("IMG_0001.CR2.xmp", fixture::of(packet));
    ASSERT_EQ(fixture::search_content_path(path, located_content::xmp_sidecar, list), 2);
    EXPECT_STREQ(list.searched, "XMP sidecar (exif, drone-dji, Darwin Core and IPTC Location GPS properties)");
    fixture::expect_position(list.items[0], "XMP sidecar", 45.5, 7.25);
    // The sidecar follows the same altitude rule as an embedded packet: `12/1` with reference 1
    // becomes -12.
    EXPECT_EQ(list.items[0].altitude_m, -12);
    fixture::expect_position(list.items[1], "XMP drone-dji (XMP sidecar)", 45.5, 7.25);
    EXPECT_EQ(list.track.present, 0);

    // A sidecar is read whole, not as a block of at most 4 MiB.
    const std::string padded = std::string(span_cap + 1024, ' ') + packet;
    ASSERT_EQ(fixture::search_content_path(fixture::write_file("big.xmp", fixture::of(padded)),
                                           located_content::xmp_sidecar, list), 2);
    // Nothing to find is a search all the same.
    EXPECT_EQ(fixture::search_content_path(fixture::write_file("empty.xmp", {}), located_content::xmp_sidecar, list), 0);
    // An empty file returns 0 and still records what was searched, which sets it apart from the -1
    // for content that is not searched at all.
    EXPECT_STREQ(list.searched, "XMP sidecar (exif, drone-dji, Darwin Core and IPTC Location GPS properties)");
    // Content that keeps no location is no search, and the list is emptied.
    list.count = 3;
    // The path is that of the sidecar with two positions, so the -1 comes from the kind of content
    // passed in and not from the file. The count of 3 set beforehand shows that this path empties
    // the list too.
    EXPECT_EQ(fixture::search_content_path(path, located_content::none, list), -1);
    EXPECT_EQ(list.count, 0);
}

