// SPDX-License-Identifier: MIT
// The readers of text track files: GPX, KML, GeoJSON and NMEA logs, and the stream they share.
#include "fixtures/fixtures.h"

using namespace fixture;

namespace {

using reader_fn = void (*)(chunk_stream&, geotag_list&);

// One input text with everything its reader should report. The same case is read whole, in pieces
// and as prefixes, so the expected values must not depend on how the bytes arrive.
struct track_case {
    const char* what;
    reader_fn reader;
    std::string text;
    // Names the element of the first valid position, even when later positions come from other
    // elements.
    const char* source;  // null: no geotag
    double latitude, longitude;
    // Counts positions over all elements, repeats included. In the KML row with four geometries it
    // is 1 + 2 + 3 + 1 = 7, the ring's closing point counted again; in the FeatureCollection row
    // it is 3 + 1 + 1 + 2 + 1 + 1 = 9.
    uint64_t count;
    // Smallest and largest angles over the counted positions. Left at 0 and not compared when
    // count is 0.
    double south, west, north, east;
};

// An ASSERT leaves only this function, which must return void for it. The caller then goes on with
// its next piece size, but the summary checks of the failed call are skipped.
void expect_track(const geotag_list& list, const track_case& c) {
    if (c.source == nullptr) {
        EXPECT_EQ(list.count, 0);
    } else {
        ASSERT_EQ(list.count, 1);
        expect_position(list.items[0], c.source, c.latitude, c.longitude);
    }
    // A summary is present exactly when at least one position was counted.
    EXPECT_EQ(list.track.present, c.count > 0 ? 1 : 0);
    EXPECT_EQ(list.track.count, c.count);
    if (c.count > 0) {
        EXPECT_DOUBLE_EQ(list.track.south, c.south);
        EXPECT_DOUBLE_EQ(list.track.west, c.west);
        EXPECT_DOUBLE_EQ(list.track.north, c.north);
        EXPECT_DOUBLE_EQ(list.track.east, c.east);
    }
}

std::string gpx(std::string_view body) {
    return "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">" +
           std::string(body) + "</gpx>\n";
}
// Declares the gx prefix, which the cases with gx:coord rely on. The body goes inside a Document,
// so it brings its own Placemark elements.
std::string kml(std::string_view body) {
    return "<?xml version=\"1.0\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
           "xmlns:gx=\"http://www.google.com/kml/ext/2.2\"><Document>" +
           std::string(body) + "</Document></kml>\n";
}

// Bad points stand beside one good point, so a reader that stopped at the first bad one would fail
// as surely as one that counted it. Limits are inclusive: longitude -180 is kept while latitude 91
// is not. In the KML tuples "1, 2, 3 4,x 5,6 7" the first is 1,2,3 despite its spaces, 4,x is
// dropped, 5,6 counts and the lone 7 does not.
std::vector<track_case> text_cases() {
    // Has the same time and place as gga, so the pair must count once. 4807.038 is 48 + 7.038 / 60
    // degrees, about 48.1173, and 01131.000 is 11 + 31 / 60.
    const std::string rmc = nmea_sentence("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W");
    // Comes first in the joined log, which makes the expected source NMEA GGA. The 1 after the
    // longitude marks a valid fix; the sentence with a 0 there is not counted.
    const std::string gga = nmea_sentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    return {
        {"GPX track, the first point first", read_gpx,
         gpx("<trk><trkseg><trkpt lat=\"47.5\" lon=\"-122.25\"/><trkpt lat=\"47.75\" lon=\"-122.5\"/>"
             "</trkseg></trk>"),
         "GPX trkpt", 47.5, -122.25, 2, 47.5, -122.5, 47.75, -122.25},
        {"GPX waypoint and route point, prefixed names, single quotes, spaces", read_gpx,
         gpx("<gpx:wpt lon = ' 2.5 ' lat='1.25'></gpx:wpt><rte><rtept lat=\"-3\" lon=\"4\"/></rte>"),
         "GPX wpt", 1.25, 2.5, 2, -3, 2.5, 1.25, 4},
        {"GPX points out of range, NaN or unreadable are not counted", read_gpx,
         gpx("<trkpt lat=\"91\" lon=\"0\"/><trkpt lat=\"nan\" lon=\"0\"/><trkpt lat=\"1x\" lon=\"0\"/>"
             "<trkpt lat=\"1\"/><trkpt lat=\"0\" lon=\"-180\"/>"),
         "GPX trkpt", 0, -180, 1, 0, -180, 0, -180},
        {"GPX markup that only looks like a point", read_gpx,
         gpx("<!-- <trkpt lat=\"9\" lon=\"9\"/> --><![CDATA[<trkpt lat=\"8\" lon=\"8\"/>]]>"
             "<?pi <trkpt lat=\"7\" lon=\"7\"/> ?><desc>&lt;trkpt lat=\"6\" lon=\"6\"/&gt;</desc>"
             "<trkpt lat=\"1\" lon=\"2\" note=\"a>b\"/>"),
         "GPX trkpt", 1, 2, 1, 1, 2, 1, 2},
        {"GPX without points", read_gpx, gpx("<metadata><name>x</name></metadata>"), nullptr, 0, 0, 0, 0, 0, 0, 0},
        {"KML Point, LineString, LinearRing and gx:coord", read_kml,
         kml("<Placemark><Point><coordinates>8.5,47.25,400</coordinates></Point></Placemark>"
             "<Placemark><LineString><coordinates>\n 8,47 9,48\n</coordinates></LineString></Placemark>"
             "<Placemark><Polygon><outerBoundaryIs><LinearRing><coordinates>7,46 7,47 7,46"
             "</coordinates></LinearRing></outerBoundaryIs></Polygon></Placemark>"
             "<Placemark><gx:Track><gx:coord>10 49 5</gx:coord></gx:Track></Placemark>"),
         "KML Point coordinates", 47.25, 8.5, 7, 46, 7, 49, 10},
        {"KML tuples with spaces after the commas and a broken tuple", read_kml,
         kml("<Placemark><LineString><coordinates>1, 2, 3 4,x 5,6 7</coordinates></LineString></Placemark>"),
         "KML LineString coordinates", 2, 1, 2, 2, 1, 6, 5},
        {"KML coordinates of a Model's Location are not KML coordinates", read_kml,
         kml("<Placemark><Model><Location><longitude>1</longitude><latitude>2</latitude></Location>"
             "</Model><MultiGeometry><coordinates>3,4</coordinates></MultiGeometry></Placemark>"),
         "KML coordinates", 4, 3, 1, 4, 3, 4, 3},
        {"KML gx:coord of another prefix is no coordinate", read_kml,
         kml("<Placemark><x:coord>1 2</x:coord><gx:coord>3 4</gx:coord></Placemark>"),
         "KML gx:coord", 4, 3, 1, 4, 3, 4, 3},
        {"GeoJSON FeatureCollection of every geometry type", read_geojson,
         R"({"type":"FeatureCollection","features":[
             {"type":"Feature","geometry":{"type":"MultiPolygon","coordinates":[[[[1,2],[3,4],[1,2]]]]}},
             {"type":"Feature","geometry":{"type":"GeometryCollection","geometries":[
               {"type":"Point","coordinates":[5,6]},{"type":"MultiPoint","coordinates":[[7,8]]},
               {"type":"LineString","coordinates":[[9,10],[11,-12]]},
               {"type":"MultiLineString","coordinates":[[[13,14]]]},
               {"type":"Polygon","coordinates":[[[-15,16]]]}]}}]})",
         "GeoJSON MultiPolygon", 2, 1, 9, -12, -15, 16, 13},
        {"GeoJSON type after the coordinates, bbox and properties passed over", read_geojson,
         R"({"bbox":[0,0,50,50],"properties":{"coordinates":[[60,70]],"type":"Point"},
             "coordinates":[[1.5,2.5,100],[3,4]],"type":"LineString"})",
         "GeoJSON LineString", 2.5, 1.5, 2, 2.5, 1.5, 4, 3},
        {"GeoJSON strings with escapes and quotes, a position with text", read_geojson,
         R"({"name":"a \"coordinates\": [9,9]","ty\u0070e":"Point","coordinates":[["x",1],[2,3]]})",
         "GeoJSON coordinates", 3, 2, 1, 3, 2, 3, 2},
        {"NMEA: GGA and RMC of one time are one position; void fixes, bad sums, other sentences skipped",
         read_nmea,
         gga + rmc + nmea_sentence("GPRMC,123520,V,4808.000,N,01132.000,E,0,0,230394,,") +
             "$GPGGA,123521,4809.000,N,01133.000,E,1,08,0.9,545.4,M,46.9,M,,*00\r\n" +
             nmea_sentence("GPGGA,123522,4810.000,N,01134.000,E,0,08,0.9,545.4,M,46.9,M,,") +
             nmea_sentence("GPGSA,A,3,,,,,,,,,,,,,0.0,0.0,0.0") +
             "$GNRMC,123523,A,4806.000,S,01130.000,W,022.4,084.4,230394,003.1,W\n",
         "NMEA GGA", 48 + 7.038 / 60, 11 + 31.0 / 60, 2, -(48 + 6.0 / 60), -(11 + 30.0 / 60),
         48 + 7.038 / 60, 11 + 31.0 / 60},
        {"NMEA log with junk before the sentences and no final line end", read_nmea,
         "garbage\n\n12:00 " + nmea_sentence("GNRMC,000001.00,A,0100.000,N,00200.000,W,,,010180,,,A").substr(0, 51),
         "NMEA RMC", 1, -2, 1, 1, -2, 1, -2},
    };
}

// Every case gives the same wherever the source breaks its bytes, and a prefix of it never more
// positions than the whole.
TEST(TrackText, PositionsCountAndBoxOfEachReader) {
    for (const track_case& c : text_cases()) {
        SCOPED_TRACE(c.what);
        expect_track(read_track(c.reader, c.text), c);
        // Pieces of 1 to 3 bytes split tag names, numbers and closing marks at nearly every place;
        // 7 and 64 let short tokens arrive whole and break longer ones.
        for (uint64_t piece : {1, 2, 3, 7, 64}) {
            SCOPED_TRACE(piece);
            expect_track(read_track(c.reader, c.text, piece), c);
        }
        // A cut may end a tag, string or number early, so a reader must not make an extra position
        // from what is left. The work grows with the square of the text length, which is why the
        // cases are short.
        for (std::size_t n = 0; n < c.text.size(); ++n)
            EXPECT_LE(read_track(c.reader, std::string_view(c.text).substr(0, n)).track.count, c.count) << n;
    }
}

// Time and altitude may stand before or after the position they belong to, so a reader has to hold
// back what it saw until it knows whose it is. The rows pair values that belong to the first
// position with others nearby that do not.
TEST(TrackText, TimeAndAltitudeOfTheFirstPosition) {
    struct row {
        const char* what;
        reader_fn reader;
        std::string text;
        const char* datetime;  // "" when none
        bool has_altitude;
        double altitude;
    };
    // An offset is subtracted to reach UTC: 01:30 at +02:00 on 1 March 2024 is 23:30 on 29
    // February, as 2024 is a leap year. Trailing zeros of a fraction are dropped, so .250 becomes
    // .25. The NMEA date 311299 has a two-digit year, read as 1999.
    const std::vector<row> rows = {
        {"GPX ele and time of the first point, not of its extensions", read_gpx,
         gpx("<trkpt lat=\"1\" lon=\"2\"><extensions><time>2001-01-01T00:00:00Z</time></extensions>"
             "<ele> -12.5 </ele><time>2009-10-17T18:37:26.250Z</time></trkpt>"
             "<trkpt lat=\"1\" lon=\"2\"><ele>9</ele></trkpt>"),
         "2009-10-17 18:37:26.25", true, -12.5},
        {"GPX time with an offset, taken to UTC across midnight", read_gpx,
         gpx("<wpt lat=\"1\" lon=\"2\"><time>2024-03-01T01:30:00+02:00</time></wpt>"), "2024-02-29 23:30:00", false, 0},
        {"GPX children of a later point are not the first one's", read_gpx,
         gpx("<wpt lat=\"1\" lon=\"2\"/><wpt lat=\"3\" lon=\"4\"><ele>5</ele><time>2020-01-01T00:00:00Z</time></wpt>"),
         "", false, 0},
        {"KML TimeStamp after the geometry of the same placemark", read_kml,
         kml("<Placemark><Point><coordinates>1,2,30</coordinates></Point>"
             "<TimeStamp><when>2007-01-14T21:05:02Z</when></TimeStamp></Placemark>"),
         "2007-01-14 21:05:02", true, 30},
        {"KML gx:Track: the first when is the first coord's", read_kml,
         kml("<Placemark><gx:Track><when>2010-05-28T02:02:09Z</when><when>2010-05-28T02:02:35Z</when>"
             "<gx:coord>-122.2 37.3 156</gx:coord><gx:coord>-122.1 37.4 152</gx:coord></gx:Track></Placemark>"),
         "2010-05-28 02:02:09", true, 156},
        {"KML when of another placemark is not the first position's", read_kml,
         kml("<Placemark><Point><coordinates>1,2</coordinates></Point></Placemark>"
             "<Placemark><TimeStamp><when>2007-01-14T21:05:02Z</when></TimeStamp></Placemark>"),
         "", false, 0},
        {"GeoJSON altitude", read_geojson, R"({"type":"Point","coordinates":[1,2,-3.5,7]})", "", true, -3.5},
        {"NMEA RMC date with the GGA time and altitude of the same fix", read_nmea,
         nmea_sentence("GPGGA,235959.50,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,") +
             nmea_sentence("GPRMC,235959.50,A,4807.038,N,01131.000,E,022.4,084.4,311299,003.1,W"),
         "1999-12-31 23:59:59.5", true, 545.4},
        {"NMEA GGA alone has a time without a date", read_nmea,
         nmea_sentence("GPGGA,083000,4807.038,N,01131.000,E,1,08,0.9,,M,,M,,"), "08:30:00", false, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        // Five bytes are fewer than a date or most of the tags here, so values have to be put
        // together over several reads.
        const geotag_list list = read_track(r.reader, r.text, 5);
        ASSERT_EQ(list.count, 1);
        EXPECT_STREQ(list.items[0].datetime_utc, r.datetime);
        // A time without a date, as a lone GGA gives, also sets this flag; only an empty text
        // leaves it at 0.
        EXPECT_EQ(list.items[0].has_datetime, r.datetime[0] != '\0' ? 1 : 0);
        EXPECT_EQ(list.items[0].has_altitude, r.has_altitude ? 1 : 0);
        if (r.has_altitude) {
            EXPECT_DOUBLE_EQ(list.items[0].altitude_m, r.altitude);
        }
    }
}

// Long inputs pass through the smallest buffer: one coordinates element of several megabytes,
// a GPX and an NMEA log of many points, read in pieces that never line up with the buffer.
TEST(TrackText, InputsFarLongerThanTheBuffer) {
    constexpr int n = 100000;
    std::string coordinates, points, log;
    for (int i = 0; i < n; ++i) {
        // Both angles rise with i, so the last point sets the east and north edges: -10 + 99999 *
        // 1e-4 = -0.0001 and 40 + 99999 * 5e-5 = 44.99995. Losing the tail of the input would show
        // in the box as well as in the count.
        const double lon = -10 + i * 1e-4, lat = 40 + i * 5e-5;
        // The longest trkpt text is 63 characters, which with the terminator just fills this
        // buffer. A longer number format or more points could be cut by snprintf without notice,
        // so enlarge the buffer along with them.
        char tuple[64];
        std::snprintf(tuple, sizeof tuple, "%.6f,%.6f,%d\n", lon, lat, i);
        coordinates += tuple;
        std::snprintf(tuple, sizeof tuple, "<trkpt lat=\"%.6f\" lon=\"%.6f\"><ele>%d</ele></trkpt>", lat, lon, i);
        points += tuple;
        char body[96];
        // The running number serves as the time, so each sentence has a time of its own; sentences
        // sharing one would be counted as a single position. The place stays the same throughout,
        // which shows that equal places alone are not merged.
        std::snprintf(body, sizeof body, "GPGGA,%06d,4000.000,N,00100.000,W,1,08,0.9,1.0,M,0,M,,", i);
        log += nmea_sentence(body);
    }
    // Keeps the input above 2 MiB, so that a change to the tuple format cannot quietly turn this
    // into a short test.
    ASSERT_GT(coordinates.size(), std::size_t(2) << 20);
    const geotag_list line = read_track(read_kml,
        kml("<Placemark><LineString><coordinates>" + coordinates + "</coordinates></LineString></Placemark>"), 4093);
    EXPECT_EQ(line.track.count, uint64_t(n));
    // As the tuples were written, with six decimals.
    EXPECT_NEAR(line.track.east, -10 + (n - 1) * 1e-4, 1e-6);
    EXPECT_NEAR(line.track.north, 40 + (n - 1) * 5e-5, 1e-6);
    const geotag_list track = read_track(read_gpx, gpx("<trk><trkseg>" + points + "</trkseg></trk>"), 10007);
    EXPECT_EQ(track.track.count, uint64_t(n));
    ASSERT_EQ(track.count, 1);
    // The first point has ele 0 and the last 99999, so a later altitude that replaced the first
    // would show.
    EXPECT_DOUBLE_EQ(track.items[0].altitude_m, 0);
    EXPECT_EQ(read_track(read_nmea, log, 999).track.count, uint64_t(n));
}

// Hostile texts end the read early or find nothing; none runs away or reads out of bounds (the
// sanitizer build shows it).
TEST(TrackText, HostileTextsFindLittleAndEnd) {
    const std::string deep_arrays(100000, '[');
    // The first position comes before the 200 nested braces and must be kept, while the second
    // lies below the depth the scan follows and must not be counted. Hence the expected count is
    // 1.
    const std::string deep = "{\"coordinates\":[[1,2]]," + std::string(200, '{') + "\"coordinates\":[[3,4]]";
    // Too long to be read as a tag, so its point is dropped although lat and lon stand at the
    // front. The wpt after it gives the count of 1, which shows that reading goes on.
    const std::string long_tag = "<trkpt lat=\"1\" lon=\"2\" x=\"" + std::string(10000, 'a') + "\"/>";
    // The first tuple fails on its number of 100000 digits; reading takes up again at the space
    // and finds 3,4.
    const std::string long_number = "<coordinates>" + std::string(100000, '1') + ",2 3,4</coordinates>";
    // For the unterminated quote, pairing the marks explains the 0: the text has seven of them, so
    // the first /> falls between the third and fourth and the last /> after the seventh, both
    // inside quotes. The tag is never closed and the wpt is swallowed with it.
    const struct {
        const char* what;
        reader_fn reader;
        std::string text;
        uint64_t count;
    } rows[] = {
        {"unterminated comment", read_gpx, "<gpx><!-- <trkpt lat=\"1\" lon=\"2\"/>", 0},
        {"unterminated tag", read_gpx, "<gpx><trkpt lat=\"1\" lon=\"2\"", 0},
        {"tag longer than a tag is read", read_gpx, gpx(long_tag + "<wpt lat=\"3\" lon=\"4\"/>"), 1},
        {"unterminated quote in a tag", read_gpx, "<trkpt lat=\"1 lon=\"2\"/><wpt lat=\"3\" lon=\"4\"/>", 0},
        {"number longer than a number", read_kml, long_number, 1},
        {"nesting deeper than the scan follows", read_geojson, deep_arrays, 0},
        {"nesting deeper than the scan follows, after a position", read_geojson, deep, 1},
        {"unterminated string", read_geojson, "{\"coordinates\":[[1,2]],\"a\":\"\\", 1},
        {"closers without openers", read_geojson, "]]]]}}}}{\"coordinates\":[3,4]}", 1},
        {"overlong NMEA line", read_nmea, "$GPGGA," + std::string(5000, '1') + "\n" +
             nmea_sentence("GPGGA,1,0100.000,N,00100.000,E,1,,,,,,,,"), 1},
        {"NMEA minutes of 60 and more", read_nmea, nmea_sentence("GPGGA,1,0160.000,N,00100.000,E,1,,,,,,,,"), 0},
        {"NMEA angle beyond any integer", read_nmea, nmea_sentence("GPGGA,1,0100.000,N,6e36,E,1,,,,,,,,"), 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // The count alone is compared. A piece of 777 bytes makes the long tag, number and NMEA
        // line span many reads.
        EXPECT_EQ(read_track(r.reader, r.text, 777).track.count, r.count);
    }
}

TEST(TrackText, IsoTimesAndNumbers) {
    // Fractions are cut after three digits and not rounded, so .1239 gives .123. A negative offset
    // is added: 23:30 at -0130 becomes 01:00 of the next day. Second 60 rolls into the next
    // minute, here into the new year. A date may stand alone, but a time needs its seconds, and
    // anything left after the zone refuses the whole text.
    const struct {
        const char* text;
        const char* formatted;  // null: refused
    } times[] = {
        {"2009-10-17T18:37:26Z", "2009-10-17 18:37:26"},
        {"2009-10-17T18:37:26", "2009-10-17 18:37:26"},
        {"2009-10-17t18:37:26.1239z", "2009-10-17 18:37:26.123"},
        {"2009-10-17T18:37:26.000Z", "2009-10-17 18:37:26"},
        {"2000-01-01T00:30:00+01:00", "1999-12-31 23:30:00"},
        {"1999-12-31T23:30:00-0130", "2000-01-01 01:00:00"},
        {"2016-12-31T23:59:60Z", "2017-01-01 00:00:00"},
        {"2009-10-17", "2009-10-17"},
        {"2009-13-17", nullptr},
        {"2009-10-17T18:37", nullptr},
        {"2009-10-17T18:37:26Zjunk", nullptr},
        {"2009-10-17T18:37:26.Z", nullptr},
        {"20091017", nullptr},
    };
    for (const auto& t : times) {
        SCOPED_TRACE(t.text);
        char out[48] = "";
        EXPECT_EQ(format_iso_datetime(t.text, out, sizeof out), t.formatted != nullptr);
        // The buffer is compared only for accepted texts; what a refused one leaves in it is not
        // fixed by this test.
        if (t.formatted != nullptr) {
            EXPECT_STREQ(out, t.formatted);
        }
    }
    char out[48];
    // This is the start of the FIT epoch, 7304 days of 86400 seconds after 1970-01-01.
    format_unix_time(631065600, out, sizeof out);
    EXPECT_STREQ(out, "1989-12-31 00:00:00");

    double v = 0;
    EXPECT_TRUE(parse_track_number("+1.5e2", v));
    EXPECT_EQ(v, 150);
    // The whole text has to be one finite decimal number. 1e999 is refused because it overflows a
    // double, and inf and nan because they could not be compared or boxed as coordinates.
    for (const char* bad : {"", "1.5.2", "inf", "nan", "1e999", "0x10", "- 1", "1,5"})
        EXPECT_FALSE(parse_track_number(bad, v)) << bad;
}

// The stream hands over what the source gives, refills behind its cursor, and stops at its
// limit.
TEST(TrackText, StreamRefillsAndStopsAtItsLimit) {
    std::string text(10000, 'a');
    text[5000] = '<';
    text += "-->tail";
    // With pieces of 3 bytes the mark at offsets 10000 to 10002 is split: one piece ends in its
    // two dashes and the next begins with the >. Finding it proves that a search carries over a
    // refill.
    memory_chunks chunks(span_of(text), 3);
    // The text has 10007 bytes, so the limit of 10005 leaves out the last two, "il".
    chunk_stream in(chunks, text.size() - 2, 10);  // the capacity is raised to the least there is
    EXPECT_EQ(in.capacity(), chunk_stream::min_capacity);
    ASSERT_TRUE(in.skip_past('<'));
    // The cursor stands just behind the byte found: the < is at 5000, so the offset is 5001.
    EXPECT_EQ(in.offset(), 5001u);
    // More than the buffer can hold is refused even though the source still has that many bytes.
    EXPECT_FALSE(in.want(chunk_stream::min_capacity + 1));
    ASSERT_TRUE(in.skip_past("-->"));
    ASSERT_TRUE(in.want(2));
    EXPECT_FALSE(in.want(3));  // "il" lies past the limit
    EXPECT_TRUE(bytes_equal(in.held(), 0, "ta"));
    // A failed search uses up everything to the limit, which is why the stream is at its end
    // afterwards.
    EXPECT_FALSE(in.skip_past('z'));
    EXPECT_TRUE(in.at_end());
}

}  // namespace
