// SPDX-License-Identifier: MIT
// Track and map files through the search dispatch, by catalogue task and by content kind, and
// their summary in every output form.
#include <cstdlib>

#include "fixtures/content.h"
#include "fixtures/fixtures.h"
#include "output/output.h"

using namespace fixture;

namespace {

// The first point lies inside the box of the other two, so a summary that merely copied the first
// or last point would fail. The angles are binary fractions such as 6.125, which print exactly in
// each output form.
const std::string gpx_text =
    "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\"><trk><trkseg>"
    "<trkpt lat=\"45.5\" lon=\"6.25\"><ele>1035.5</ele><time>2023-07-14T06:01:00Z</time></trkpt>"
    "<trkpt lat=\"45.75\" lon=\"6.5\"/><trkpt lat=\"45.25\" lon=\"6.125\"/></trkseg></trk></gpx>\n";

// Each row's first position has latitude 45.5, so one check serves the four formats. The rows
// differ in the source name and in the text that says what was searched.
TEST(TrackSearch, EachTaskRunsItsReader) {
    struct row {
        uint32_t task;
        bytes content;
        const char* source;
        const char* searched;
    };
    const std::vector<row> rows = {
        {266, of(gpx_text), "GPX trkpt", "GPX trkpt/wpt/rtept lat/lon with ele and time; track count and box"},
        {341, of("<kml><Placemark><Point><coordinates>6.25,45.5</coordinates></Point></Placemark></kml>"),
         "KML Point coordinates",
         "KML Point/LineString/LinearRing coordinates and gx:coord with when; track count and box"},
        {256, of(R"({"type":"Point","coordinates":[6.25,45.5]})"), "GeoJSON Point",
         "GeoJSON geometry coordinates; track count and box"},
        {225, fit_file(fit_record_definition() + fit_record(1058248860, 45.5, 6.25, 0)), "FIT record",
         "FIT record messages (position, altitude, timestamp); track count and box"},
    };
    scratch_dir dir;
    for (const row& r : rows) {
        SCOPED_TRACE(r.task);
        // The file name has no extension, so the task number is what tells the formats apart. The
        // returned 1 is the number of geotags, and items[0] may be read only after this check.
        ASSERT_EQ(search_path(dir.write("track", r.content), r.task, test_list()), 1);
        EXPECT_STREQ(test_list().searched, r.searched);
        // A tolerance is needed for the FIT row, which stores angles in semicircles; the text
        // formats carry 45.5 as written.
        EXPECT_NEAR(test_list().items[0].latitude, 45.5, 1e-7);
        EXPECT_STREQ(test_list().items[0].source, r.source);
        EXPECT_EQ(test_list().track.present, 1);
        // The next search of the list starts from an empty summary.
        EXPECT_EQ(search_path(dir.write("empty", {}), r.task, test_list()), 0);
        EXPECT_EQ(test_list().track.present, 0);
        EXPECT_EQ(test_list().track.count, 0u);
    }
    // Four bytes of a local file header are not an archive entry, so nothing is found, yet the
    // searched text must still be set.
    EXPECT_EQ(search_path(dir.write("a.kmz", of("PK\x03\x04")), 342, test_list()), 0);
    EXPECT_STREQ(test_list().searched,
                 "KML coordinates and gx:coord in KMZ doc.kml (or the first root .kml); track count and box");
}

// Longitude comes first, as KML wants it. std::to_string writes six decimals, so 6.25 becomes
// 6.250000 and nothing is lost for the values used here.
std::string placemark(double lon, double lat) {
    return "<Placemark><Point><coordinates>" + std::to_string(lon) + "," + std::to_string(lat) +
           "</coordinates></Point></Placemark>";
}

// The count tells which entry was read: doc holds two placemarks and other holds one. Choosing the
// wrong .kml would give count 1 and longitude 1 instead of 2 and 6.25.
TEST(TrackSearch, KmzArchives) {
    const bytes doc = of("<kml>" + placemark(6.25, 45.5) + placemark(7, 46) + "</kml>");
    const bytes other = of("<kml>" + placemark(1, 2) + "</kml>");
    // Filler that only has to be stepped over; its bytes are no real picture.
    const bytes image = bytes(3000, 0x89);
    struct row {
        const char* what;
        bytes archive;
        uint64_t count;  // of the entry read; 0: none
        double first_longitude;
    };
    // With a central directory the reader can choose by name: a doc.kml in any letter case wins
    // over an earlier .kml, and a .kml in a folder is passed over. With drop_end only the first
    // entry is tried, so an image in that place means no result although doc.kml follows.
    const std::vector<row> rows = {
        {"doc.kml deflated, after an image, a .kml in a folder and another at the root",
         zip_of({{"files/a.png", image, true}, {"files/x.kml", other, true}, {"other.kml", other, true},
                 {"DOC.KML", doc, true}}), 2, 6.25},
        {"no doc.kml: the first .kml at the root, stored",
         zip_of({{"files/x.kml", other, true}, {"first.kml", doc}, {"other.kml", other, true}}), 2, 6.25},
        {"no central directory: the first entry, deflated", zip_of({{"doc.kml", doc, true}}, {.drop_end = true}), 2, 6.25},
        {"no central directory and an image first",
         zip_of({{"a.png", image, true}, {"doc.kml", doc, true}}, {.drop_end = true}), 0, 0},
        {"doc.kml encrypted", zip_of({{"doc.kml", doc, true, 1}}), 0, 0},
        {"no .kml", zip_of({{"a.png", image, true}}), 0, 0},
    };
    scratch_dir dir;
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const geotag_list list = search_file(dir.write("map.kmz", r.archive), 342);
        EXPECT_EQ(list.track.count, r.count);
        // A single geotag stands for the archive however many placemarks it has. The assertion
        // also guards items[0] below.
        ASSERT_EQ(list.count, r.count > 0 ? 1 : 0);
        if (r.count > 0) expect_position(list.items[0], "KML Point coordinates", 45.5, r.first_longitude);
    }
    // Cut or damaged anywhere, an archive gives no more than the whole.
    const bytes archive = rows[0].archive;
    // Every seventh offset is tried, both as a cut and as a damaged byte, since each try writes
    // and searches a file. The bound 2 holds even if damage to a name makes another entry the
    // chosen one, as that entry has one placemark.
    for (std::size_t n = 0; n < archive.size(); n += 7) {
        EXPECT_LE(search_file(dir.write("cut.kmz", bytes(archive.begin(), archive.begin() + std::ptrdiff_t(n))), 342)
                      .track.count, 2u) << n;
        bytes damaged = archive;
        // Flipping all eight bits changes the byte whatever it was; a fixed value could happen to
        // equal it.
        damaged[n] ^= 0xFF;
        EXPECT_LE(search_file(dir.write("bad.kmz", damaged), 342).track.count, 2u) << n;
    }
}

TEST(TrackSearch, ByContentKind) {
    scratch_dir dir;
    // NMEA packs degrees and minutes together: 4530.000 is 45 degrees 30 minutes, or 45.5, and
    // 00615.000 is 6 degrees 15 minutes, or 6.25. The date 140723 is day, month, year.
    const std::string nmea = nmea_sentence("GPRMC,060100.000,A,4530.000,N,00615.000,E,0.00,0.00,140723,,");
    const struct {
        located_content kind;
        std::string content;
        const char* source;
    } rows[] = {
        {located_content::nmea, nmea, "NMEA RMC"},
        {located_content::gpx, gpx_text, "GPX trkpt"},
        {located_content::kml, "<kml><gx:coord>6.25 45.5</gx:coord></kml>", "KML gx:coord"},
        {located_content::geojson, R"({"type":"MultiPoint","coordinates":[[6.25,45.5]]})", "GeoJSON MultiPoint"},
    };
    for (const auto& r : rows) {
        // Starting from -1, the value for a kind with no reader, makes sure that the 1 was written
        // by the call.
        int found = -1;
        const geotag_list list = search_content_file(dir.write("log", of(r.content)), r.kind, &found);
        ASSERT_EQ(found, 1) << r.source;
        expect_position(list.items[0], r.source, 45.5, 6.25);
        EXPECT_EQ(list.track.count, r.kind == located_content::gpx ? 3u : 1u);
    }
    int found = 0;
    const geotag_list nmea_list = search_content_file(dir.write("log", of(nmea)), located_content::nmea, &found);
    EXPECT_STREQ(nmea_list.searched, "NMEA 0183 GGA/RMC fixes; track count and box");
    EXPECT_STREQ(nmea_list.items[0].datetime_utc, "2023-07-14 06:01:00");
    // A search that ran and found nothing reports 0. This differs from the -1 below, where no
    // reader belongs to the kind and the searched text stays null.
    search_content_file(dir.write("a.kmz", of("PK")), located_content::kmz, &found);
    EXPECT_EQ(found, 0);
    const geotag_list none_list = search_content_file(dir.write("log", of(nmea)), located_content::none, &found);
    EXPECT_EQ(found, -1);
    EXPECT_EQ(none_list.searched, nullptr);
}

// The collection that gpsbabel wrote, read through the searches as the cross-check reads it
// through the program: the NMEA log has no catalogue entry and is reached by its content.
TEST(TrackSearch, GpsbabelNmeaLog) {
    const geotag_list list = search_content_file(std::string(MORVI_SOURCE_DIR) + "/tests/data/tracks/nmea-track.nmea",
                                                 located_content::nmea);
    ASSERT_EQ(list.count, 1);
    // The RMC comes first, the GGA of the same time gives the altitude.
    expect_position(list.items[0], "NMEA RMC", 45 + 55.422 / 60, 6 + 52.166 / 60);
    EXPECT_DOUBLE_EQ(list.items[0].altitude_m, 1035.2);
    EXPECT_STREQ(list.items[0].datetime_utc, "2023-07-14 06:01:00");
    // Sentences of one time count as one position, so this is the number of fixes and not of RMC
    // and GGA lines.
    EXPECT_EQ(list.track.count, 7u);  // waypoint sentences (WPL) are no fixes
    EXPECT_DOUBLE_EQ(list.track.north, 45 + 55.974 / 60);
    EXPECT_DOUBLE_EQ(list.track.east, 6 + 52.761 / 60);
}

struct rendered {
    std::string text, json, csv, geojson;
};

// One analysis feeds the four writers, so the forms can be compared for the same report. The
// strings hold their own copies, which is why the buffers and the report can be freed before
// returning; free_report has to wait until the last writer has read the report.
rendered render(const std::string& path) {
    file_report report{};
    analyze_file(test_ctx(), path.c_str(), &report);
    text_buffer text{}, json{}, csv{}, geojson{};
    append_text_report(&text, report, false);
    append_report_json(&json, report);
    append_report_csv(&csv, report);
    append_report_geojson_features(&geojson, report);
    rendered out{or_empty(text.data), or_empty(json.data), or_empty(csv.data), or_empty(geojson.data)};
    for (text_buffer* b : {&text, &json, &csv, &geojson}) std::free(b->data);
    free_report(&report);
    return out;
}

// Checks the end alone, because the track fields close the JSON object and the CSV line, while the
// start holds values such as the file path that change with the scratch directory.
bool ends_with(const std::string& s, std::string_view end) { return std::string_view(s).ends_with(end); }

TEST(TrackSearch, SummaryInEveryOutputForm) {
    scratch_dir dir;
    const rendered gpx = render(dir.write("walk.gpx", of(gpx_text)));
    // The degree sign ends its literal on purpose: a \x escape takes as many hex digits as follow,
    // so the 30 of the minutes would be read as part of it if the two literals were joined.
    EXPECT_NE(gpx.text.find("Geotagging:\n  source: GPX trkpt\n  gps_latitude: 45.500000 (45\xC2\xB0" "30'00.00\"N)\n"
                            "  gps_longitude: 6.250000 (6\xC2\xB0" "15'00.00\"E)\n"
                            "  gps_altitude_m: 1035.500 (above sea level)\n"
                            "  gps_datetime_utc: 2023-07-14 06:01:00\n"
                            "  track: 3 positions, south 45.250000 west 6.125000 north 45.750000 east 6.500000\n"),
              std::string::npos)
        << gpx.text;
    EXPECT_TRUE(ends_with(gpx.json, R"("geotags":[{"source":"GPX trkpt","latitude":45.5,"longitude":6.25,"altitude_m":1035.5,)"
                   R"("datetime_utc":"2023-07-14 06:01:00"}],"track":{"positions":3,"south":45.25,"west":6.125,)"
                   R"("north":45.75,"east":6.5}})")) << gpx.json;
    // The last five columns are the position count, south, west, north and east. The 1 before them
    // is the number of geotags, and the line ends with CR LF.
    EXPECT_TRUE(ends_with(gpx.csv, "45.5,6.25,1035.5,,2023-07-14 06:01:00,GPX trkpt,1,,3,45.25,6.125,45.75,6.5\r\n")) << gpx.csv;
    // rfind with start 0 can match only at the beginning, so this is a prefix test. A GeoJSON bbox
    // goes west, south, east, north, unlike the south, west, north, east of the other forms.
    EXPECT_EQ(gpx.geojson.rfind(R"({"type":"Feature","bbox":[6.125,45.25,6.5,45.75],"geometry":{"type":"Point",)"
                                R"("coordinates":[6.25,45.5,1035.5]},"properties":{"file":")", 0), 0u)
        << gpx.geojson;
    EXPECT_TRUE(ends_with(gpx.geojson, R"("source":"GPX trkpt","datetime_utc":"2023-07-14 06:01:00","positions":3}})")) << gpx.geojson;

    // A shapefile: the summary alone, no geotag and so no feature.
    const rendered shp = render(dir.write("lines.shp", shp_file(6.125, 45.25, 6.5, 45.75,
                                                                 {shp_polyline({{6.125, 45.25}, {6.5, 45.75}})})));
    // The track line follows the heading directly, with no source or position lines between them.
    EXPECT_NE(shp.text.find("Geotagging:\n  track: 2 positions, south 45.250000 west 6.125000 north 45.750000 east 6.500000\n"),
              std::string::npos)
        << shp.text;
    // A summary without a geotag still counts as something found.
    EXPECT_EQ(shp.text.find("none found"), std::string::npos);
    EXPECT_TRUE(ends_with(shp.json, R"("geotags":[],"track":{"positions":2,"south":45.25,"west":6.125,"north":45.75,"east":6.5}})")) << shp.json;
    // The geotag columns are empty and their count is 0, while the track columns are filled, so
    // the two groups do not depend on each other.
    EXPECT_TRUE(ends_with(shp.csv, ",,,,,,0,,2,45.25,6.125,45.75,6.5\r\n")) << shp.csv;
    EXPECT_EQ(shp.geojson, "");

    // Other files keep empty track columns and no track member.
    const rendered photo = render(std::string(MORVI_SOURCE_DIR) + "/tests/data/DSCN0010.jpg");
    // The quotes are part of the search, so the word track inside some other value would not
    // match.
    EXPECT_EQ(photo.json.find("\"track\""), std::string::npos);
    EXPECT_TRUE(ends_with(photo.csv, ",1,,,,,,\r\n")) << photo.csv;
    EXPECT_EQ(photo.geojson.find("bbox"), std::string::npos);
    const rendered point = render(dir.write("point.geojson", of(R"({"type":"Point","coordinates":[1,2]})")));
    // One point is enough for a summary, with the word in the singular. The coordinates are
    // longitude 1, latitude 2, so south is 2.
    EXPECT_NE(point.text.find("  track: 1 position, south 2.000000"), std::string::npos) << point.text;
    const rendered empty = render(dir.write("empty.gpx", of("<?xml version=\"1.0\"?><gpx/>")));
    // With neither geotag nor summary the report says so and names what was searched.
    EXPECT_NE(empty.text.find("  none found (searched GPX"), std::string::npos);
    EXPECT_EQ(empty.json.find("\"track\""), std::string::npos);
}

}  // namespace
