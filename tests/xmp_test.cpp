#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geotag/readers/readers.h"

namespace {

std::span<const uint8_t> span_of(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

struct lookup_case {
    const char* what;
    std::string packet;
    int found;
    std::string value;
};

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
        {"span shorter than the name", "GPSLat", 0, ""},
        {"empty span", "", 0, ""},
    };
    for (const lookup_case& c : cases) {
        char out[64];
        std::memset(out, 'Z', sizeof out);
        EXPECT_EQ(xmp_find_value(span_of(c.packet), "GPSLatitude", out, sizeof out), c.found)
            << c.what;
        if (c.found) {
            EXPECT_EQ(std::string(out), c.value) << c.what;
        }
    }
}

TEST(XmpFindValue, NeverReadsPastTheSpanOrTheBuffer) {
    // The span ends inside the value; the bytes after it are not part of the packet.
    const std::string text = "GPSLatitude=\"12345\"";
    char out[64];
    ASSERT_EQ(xmp_find_value(span_of(text).first(16), "GPSLatitude", out, sizeof out), 1);
    EXPECT_STREQ(out, "123");

    ASSERT_EQ(xmp_find_value(span_of(text), "GPSLatitude", out, 4), 1);
    EXPECT_STREQ(out, "123");
    // Room for the terminator only: nothing can be copied, so no value.
    EXPECT_EQ(xmp_find_value(span_of(text), "GPSLatitude", out, 1), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(xmp_find_value(span_of(text), "GPSLatitude", out, 0), 0);
}

struct coordinate_case {
    const char* text;
    int ok;
    double value;
};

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
        double v = -999;
        EXPECT_EQ(parse_xmp_coordinate(c.text, &v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

TEST(ParseXmpCoordinate, TextsThatConvertToNaN) {
    for (const char* text : {"nan,0", "nan5", "NAN,1,2"}) {
        double v = 0;
        EXPECT_EQ(parse_xmp_coordinate(text, &v), 1) << text;
        EXPECT_TRUE(std::isnan(v)) << text;
    }
}

std::string packet(const std::string& lat, const std::string& lon, const std::string& alt = "") {
    std::string p = "<x:xmpmeta><rdf:Description exif:GPSLatitude=\"" + lat +
                    "\" exif:GPSLongitude=\"" + lon + "\"";
    if (!alt.empty()) p += " exif:GPSAltitudeRef=\"1\" exif:GPSAltitude=\"" + alt + "\"";
    return p + "/></x:xmpmeta>";
}

TEST(ReadXmpGps, PositionAndSource) {
    geotag tag{};
    std::snprintf(tag.datum, sizeof tag.datum, "stale");
    tag.has_datum = 1;
    const std::string p = packet("41,24.5N", "2,10.5W");
    ASSERT_EQ(read_xmp_gps(span_of(p), "XMP packet (JPEG APP1 segment)", &tag), 1);
    EXPECT_EQ(tag.valid, 1);
    EXPECT_STREQ(tag.source, "XMP packet (JPEG APP1 segment)");
    EXPECT_NEAR(tag.latitude, 41.408333, 1e-6);
    EXPECT_NEAR(tag.longitude, -2.175, 1e-9);
    EXPECT_EQ(tag.has_altitude, 0);
    EXPECT_EQ(tag.has_datum, 0);
    EXPECT_STREQ(tag.datum, "");
    EXPECT_EQ(tag.has_datetime, 0);

    const std::string long_source(120, 's');
    ASSERT_EQ(read_xmp_gps(span_of(p), long_source.c_str(), &tag), 1);
    EXPECT_EQ(std::string(tag.source), std::string(95, 's'));
}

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
        tag.valid = 7;
        EXPECT_EQ(read_xmp_gps(span_of(p), "src", &tag), 0) << p;
        EXPECT_EQ(tag.valid, 7) << p;
    }
    geotag tag{};
    ASSERT_EQ(read_xmp_gps(span_of(packet("90", "-180")), "src", &tag), 1);
    EXPECT_EQ(tag.latitude, 90);
    EXPECT_EQ(tag.longitude, -180);
}

struct altitude_case {
    const char* text;
    int has_altitude;
    double altitude;
    int below;
};

TEST(ReadXmpGps, Altitude) {
    const std::vector<altitude_case> cases = {
        {"150/1", 1, 150, 0},
        {"301/2", 1, 150.5, 0},
        {"12/0", 1, 0, 0},
        {"-5/1", 1, -5, 1},
        {"100", 1, 100, 0},
        {"abc", 1, 0, 0},  // no number still counts as an altitude of 0
        {"5/x", 1, 0, 0},  // an unreadable denominator is 0
        // Texts that are not finite numbers are left out.
        {"nan", 0, 0, 0},
        {"inf", 0, 0, 0},
        {"-inf/1", 0, 0, 0},
        {"1e999/1", 0, 0, 0},
        {"1/1e-999", 1, 0, 0},  // the denominator underflows to 0
    };
    for (const altitude_case& c : cases) {
        geotag tag{};
        const std::string p = packet("1", "2", c.text);
        ASSERT_EQ(read_xmp_gps(span_of(p), "src", &tag), 1) << c.text;
        EXPECT_EQ(tag.has_altitude, c.has_altitude) << c.text;
        EXPECT_EQ(tag.altitude_m, c.altitude) << c.text;
        EXPECT_EQ(tag.below_sea_level, c.below) << c.text;
    }
}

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
