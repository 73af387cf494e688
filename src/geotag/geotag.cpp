// SPDX-License-Identifier: MIT
// The geotag record and the list that collects them.
#include <cstdio>

#include "geotag/geotag.h"

namespace {

template <std::size_t N>
void copy_text(char (&into)[N], std::string_view text) {
    std::snprintf(into, N, "%.*s", static_cast<int>(text.size()), text.data());
}

}  // namespace

geotag make_geotag(const char* source, double latitude, double longitude) {
    geotag tag{};
    tag.valid = 1;
    copy_text(tag.source, source != nullptr ? source : "");
    // A zero south or west (0/1 with S) is -0.0, which every form would print with its sign:
    // adding zero makes it the zero it is.
    tag.latitude = latitude + 0.0;
    tag.longitude = longitude + 0.0;
    return tag;
}

void set_altitude(geotag& tag, double metres, bool below_sea_level) {
    tag.has_altitude = 1;
    tag.altitude_m = metres;
    tag.below_sea_level = below_sea_level ? 1 : 0;
}

void set_altitude(geotag& tag, double metres) { set_altitude(tag, metres, metres < 0); }

void set_datum(geotag& tag, std::string_view datum) {
    copy_text(tag.datum, datum);
    tag.has_datum = 1;
}

void set_datetime(geotag& tag, std::string_view datetime_utc) {
    copy_text(tag.datetime_utc, datetime_utc);
    tag.has_datetime = tag.datetime_utc[0] != '\0' ? 1 : 0;
}

int add_geotag(geotag_list& list, const geotag& tag) {
    if (tag.valid == 0 || list.count < 0 || list.count >= max_geotags) return 0;
    list.items[list.count++] = tag;
    return 1;
}
