// SPDX-License-Identifier: MIT
// XMP packets: the positions of the vocabularies that carry one (exif, DJI's drone-dji, Darwin
// Core, the IPTC Location structures) are found by a plain byte scan for their property names,
// whatever the namespace prefix and the XML around them. No XML is parsed and nothing is
// allocated; the only structure the scan knows is the extent of an element, so that a position
// inside an IPTC Location is not taken for the packet's own.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "geotag/readers/readers.h"

namespace {

constexpr std::size_t property_text_size = 64;
// A namespace prefix longer than this is not looked back over.
constexpr uint64_t max_prefix = 64;

bool is_xml_space(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The characters of an XML name, the prefix separator among them; every byte of a multibyte
// UTF-8 character counts, so a name never starts inside one.
bool is_name_char(uint8_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == ':' || c >= 0x80;
}

// Bytes [begin, end) of a packet.
struct xmp_range {
    uint64_t begin;
    uint64_t end;
    bool holds(uint64_t at) const { return at >= begin && at < end; }
};

// The IPTC Location elements of a packet: the top-level scans pass over them, and each is read
// as a vocabulary of its own.
constexpr std::size_t max_location_elements = 8;

enum class location_kind { created, shown };

struct location_element {
    location_kind kind;
    xmp_range range;
};

struct location_set {
    location_element items[max_location_elements];
    std::size_t count = 0;
    bool holds(uint64_t at) const {
        for (std::size_t i = 0; i < count; ++i)
            if (items[i].range.holds(at)) return true;
        return false;
    }
};

// A name matches whole: not inside a longer name, and after a namespace prefix only when it
// has none of its own.
bool whole_name_at(byte_span packet, uint64_t at, std::string_view name) {
    if (at == 0) return true;
    const uint8_t before = packet[at - 1];
    if (before == ':' && name.find(':') == std::string_view::npos) return true;
    return !is_name_char(before);
}

// The next whole occurrence of name at or after from inside r, or r.end.
uint64_t find_name(byte_span packet, xmp_range r, uint64_t from, std::string_view name) {
    const byte_span held = sub_span(packet, 0, r.end);
    for (uint64_t at = find_text(held, from, name); at < r.end; at = find_text(held, at + 1, name))
        if (whole_name_at(packet, at, name)) return at;
    return r.end;
}

// Copies bytes from pos until the stop byte, the buffer's capacity or the span's end.
int copy_value(byte_span packet, uint64_t pos, uint8_t stop, char* out, std::size_t size) {
    std::size_t n = 0;
    while (n + 1 < size && pos < packet.size() && packet[pos] != stop) out[n++] = char(packet[pos++]);
    out[n] = '\0';
    return n > 0 ? 1 : 0;
}

// The value of the first property or element called name inside r whose occurrence no skipped
// element holds: an attribute's quoted text or an element's text up to the next tag.
int find_value(byte_span packet, xmp_range r, std::string_view name, const location_set* skip,
               char* out, std::size_t size) {
    if (size == 0 || name.empty()) return 0;
    const byte_span held = sub_span(packet, 0, r.end);
    const uint64_t len = r.end;
    for (uint64_t from = r.begin; from < len;) {
        const uint64_t at = find_name(packet, r, from, name);
        if (at >= len) break;
        from = at + 1;
        if (skip != nullptr && skip->holds(at)) continue;
        uint64_t j = at + name.size();
        while (j < len && is_xml_space(packet[j])) ++j;
        if (j == len) continue;
        if (packet[j] == '=') {
            ++j;
            // A line break between "=" and the quote is not taken as an attribute.
            while (j < len && (packet[j] == ' ' || packet[j] == '\t')) ++j;
            if (j == len) continue;
            if (packet[j] == '"' || packet[j] == '\'') return copy_value(held, j + 1, packet[j], out, size);
            if (packet[j] != '>') continue;
        }
        if (packet[j] == '>') return copy_value(held, j + 1, '<', out, size);
    }
    out[0] = '\0';
    return 0;
}

// Where the element whose start tag ends just before from closes: after its end tag, passing
// over nested elements of the same qualified name; r.end when it does not close.
uint64_t element_end(byte_span packet, xmp_range r, uint64_t from, std::string_view qname) {
    const byte_span held = sub_span(packet, 0, r.end);
    uint64_t depth = 0;
    for (uint64_t at = find_text(held, from, qname); at < r.end; at = find_text(held, at + 1, qname)) {
        const uint64_t after = at + qname.size();
        if (after >= r.end) break;
        const uint8_t next = packet[after];
        if (at >= from + 2 && packet[at - 2] == '<' && packet[at - 1] == '/' &&
            (next == '>' || is_xml_space(next))) {
            if (depth == 0) {
                const uint64_t gt = find_byte(held, after, '>');
                return gt < r.end ? gt + 1 : r.end;
            }
            --depth;
        } else if (at >= from + 1 && packet[at - 1] == '<' &&
                   (next == '>' || next == '/' || is_xml_space(next))) {
            const uint64_t gt = find_byte(held, after, '>');
            if (gt >= r.end) break;
            if (packet[gt - 1] != '/') ++depth;
        }
    }
    return r.end;
}

// The first element called name (whatever its prefix) that starts at or after from inside r:
// from its "<" to the end of its end tag; an empty element is its start tag alone.
bool find_element(byte_span packet, xmp_range r, uint64_t from, std::string_view name,
                  xmp_range* out) {
    const byte_span held = sub_span(packet, 0, r.end);
    for (uint64_t at = find_name(packet, r, from, name); at < r.end;
         at = find_name(packet, r, at + 1, name)) {
        uint64_t start = at;  // of the qualified name
        if (start > r.begin && packet[start - 1] == ':') {
            --start;
            while (start > r.begin && at - start < max_prefix && is_name_char(packet[start - 1]) &&
                   packet[start - 1] != ':')
                --start;
        }
        if (start <= r.begin || packet[start - 1] != '<') continue;
        const uint64_t after = at + name.size();
        if (after >= r.end) break;
        if (!is_xml_space(packet[after]) && packet[after] != '>' && packet[after] != '/') continue;
        const uint64_t gt = find_byte(held, after, '>');
        if (gt >= r.end) {
            *out = {start - 1, r.end};
        } else if (packet[gt - 1] == '/') {
            *out = {start - 1, gt + 1};
        } else {
            const std::string_view qname(reinterpret_cast<const char*>(packet.data() + start),
                                         static_cast<std::size_t>(after - start));
            *out = {start - 1, element_end(packet, r, gt + 1, qname)};
        }
        return true;
    }
    return false;
}

location_set find_locations(byte_span packet) {
    location_set set;
    const xmp_range whole{0, packet.size()};
    for (const auto& [kind, name] : {std::pair{location_kind::created, "LocationCreated"},
                                     std::pair{location_kind::shown, "LocationShown"}}) {
        xmp_range element{};
        for (uint64_t from = 0; set.count < max_location_elements &&
                                find_element(packet, whole, from, name, &element);
             from = element.end)
            set.items[set.count++] = {kind, element};
    }
    return set;
}

bool is_c_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool is_negative_hemisphere(char c) { return c == 'S' || c == 's' || c == 'W' || c == 'w'; }

// Removes a trailing hemisphere letter from a field and returns it, or 0.
char take_hemisphere(char* field) {
    const std::size_t n = std::strlen(field);
    if (n == 0 || !is_ascii_letter(field[n - 1])) return 0;
    const char letter = field[n - 1];
    field[n - 1] = '\0';
    return letter;
}

// The number at the start of a text, as strtod reads it (the program keeps the C locale, so the
// full stop is the decimal separator); 0 when there is none.
double leading_number(const char* text, bool* found = nullptr) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (found != nullptr) *found = end != text;
    return end != text ? value : 0.0;
}

// An altitude text: a rational "150/1" as exif writes it, or a decimal number as DJI does.
// False when it is not a finite number.
bool parse_altitude(const char* text, double* metres) {
    double altitude = leading_number(text);
    if (const char* slash = std::strchr(text, '/')) {
        const double denominator = leading_number(slash + 1);
        altitude = denominator != 0 ? altitude / denominator : 0.0;
    }
    if (!std::isfinite(altitude)) return false;
    *metres = altitude;
    return true;
}

// A text value without the XML white space around it.
std::string_view trimmed(const char* text) {
    std::string_view v(text);
    while (!v.empty() && is_xml_space(uint8_t(v.front()))) v.remove_prefix(1);
    while (!v.empty() && is_xml_space(uint8_t(v.back()))) v.remove_suffix(1);
    return v;
}

// The names one vocabulary gives its position; an empty name is a property it does not have.
struct vocabulary {
    const char* label;  // in the source text; null for exif, whose source is the container's
    std::string_view latitude;
    std::string_view longitude;
    std::string_view longitude_misspelt;
    std::string_view altitude;
    std::string_view altitude_ref;
    std::string_view datum;
    std::string_view time;
};

constexpr vocabulary exif_names{nullptr, "GPSLatitude", "GPSLongitude", "", "GPSAltitude",
                                "GPSAltitudeRef", "GPSMapDatum", "GPSTimeStamp"};
// Several DJI models write the longitude as "GpsLongtitude".
constexpr vocabulary dji_names{"drone-dji", "GpsLatitude", "GpsLongitude", "GpsLongtitude",
                               "AbsoluteAltitude", "", "", ""};
constexpr vocabulary darwin_core_names{"Darwin Core", "decimalLatitude", "decimalLongitude", "", "",
                                       "", "geodeticDatum", ""};
// The IPTC Location structure takes exif's GPS properties as its members.
constexpr vocabulary iptc_created_names{"IPTC LocationCreated", "GPSLatitude", "GPSLongitude", "",
                                        "GPSAltitude", "GPSAltitudeRef", "", ""};
constexpr vocabulary iptc_shown_names{"IPTC LocationShown", "GPSLatitude", "GPSLongitude", "",
                                      "GPSAltitude", "GPSAltitudeRef", "", ""};

// The source of a vocabulary's position: "XMP packet (JPEG APP1 segment)" becomes
// "XMP drone-dji (JPEG APP1 segment)"; a source that names no container in brackets is one
// itself: "XMP sidecar" becomes "XMP drone-dji (XMP sidecar)".
void vocabulary_source(const char* source, const char* label, char (&out)[sizeof geotag{}.source]) {
    if (label == nullptr) {
        std::snprintf(out, sizeof out, "%s", source);
    } else if (const char* container = std::strstr(source, " (")) {
        std::snprintf(out, sizeof out, "XMP %s%s", label, container);
    } else {
        std::snprintf(out, sizeof out, "XMP %s (%s)", label, source);
    }
}

// The position of one vocabulary inside r, with what else it gives.
bool read_position(byte_span packet, xmp_range r, const location_set* skip, const vocabulary& names,
                   const char* source, geotag* out) {
    char lat_text[property_text_size];
    char lon_text[property_text_size];
    double latitude = 0, longitude = 0;
    const auto value = [&](std::string_view name, char* text) {
        return !name.empty() && find_value(packet, r, name, skip, text, property_text_size);
    };
    if (!value(names.latitude, lat_text) ||
        !(value(names.longitude, lon_text) || value(names.longitude_misspelt, lon_text)) ||
        !parse_xmp_coordinate(lat_text, &latitude) || !parse_xmp_coordinate(lon_text, &longitude))
        return false;
    if (!position_in_range(latitude, longitude)) return false;
    char full_source[sizeof out->source];
    vocabulary_source(source, names.label, full_source);
    geotag tag = make_geotag(full_source, latitude, longitude);

    char text[property_text_size];
    double altitude = 0;
    // An altitude that is not a finite number is left out rather than stored.
    if (value(names.altitude, text) && parse_altitude(text, &altitude)) {
        // The reference 1 puts the altitude below sea level; a negative value is below it
        // whatever the reference says, as for EXIF's signed altitudes.
        const bool below = (value(names.altitude_ref, text) && leading_number(text) == 1) || altitude < 0;
        const double metres = below ? -std::fabs(altitude) : altitude;
        set_altitude(tag, metres == 0 ? 0.0 : metres, below);
    }
    if (value(names.datum, text) && !trimmed(text).empty()) set_datum(tag, trimmed(text));
    char when[sizeof tag.datetime_utc];
    if (value(names.time, text) && parse_xmp_datetime(text, when, sizeof when)) set_datetime(tag, when);
    *out = tag;
    return true;
}

// The Locations of one IPTC element: each item of its bag, or the element itself when it holds
// the structure directly.
void read_location_element(geotag_list& list, byte_span packet, const location_element& element,
                           const char* source) {
    const vocabulary& names =
        element.kind == location_kind::created ? iptc_created_names : iptc_shown_names;
    geotag tag{};
    xmp_range item{};
    bool any_item = false;
    for (uint64_t from = element.range.begin;
         list.count < max_geotags && find_element(packet, element.range, from, "li", &item);
         from = item.end) {
        any_item = true;
        if (read_position(packet, item, nullptr, names, source, &tag)) add_geotag(list, tag);
    }
    if (!any_item && read_position(packet, element.range, nullptr, names, source, &tag))
        add_geotag(list, tag);
}

// Fixed-width decimal digits.
bool read_digits(const char*& p, int n, int* value) {
    int v = 0;
    for (int i = 0; i < n; ++i, ++p) {
        if (*p < '0' || *p > '9') return false;
        v = v * 10 + (*p - '0');
    }
    *value = v;
    return true;
}

}  // namespace

int xmp_find_value(byte_span packet, const char* name, char* out, std::size_t size) {
    if (size == 0) return 0;
    out[0] = '\0';
    const std::string_view wanted(name);
    if (packet.empty() || packet.size() < wanted.size()) return 0;
    return find_value(packet, {0, packet.size()}, wanted, nullptr, out, size);
}

int parse_xmp_coordinate(const char* text, double* degrees) {
    while (is_c_space(*text)) ++text;
    char copy[property_text_size];
    std::snprintf(copy, sizeof copy, "%s", text);

    if (std::strchr(text, ',') != nullptr) {
        // Degrees, minutes and seconds separated by commas; empty fields vanish.
        char* fields[3] = {};
        int count = 0;
        for (char* p = copy; *p != '\0' && count < 3;) {
            if (*p == ',') {
                ++p;
                continue;
            }
            fields[count++] = p;
            while (*p != '\0' && *p != ',') ++p;
            if (*p == ',') *p++ = '\0';
        }
        if (count == 0) return 0;
        const char letter = take_hemisphere(fields[count - 1]);
        const double d = leading_number(fields[0]);
        const double m = count > 1 ? leading_number(fields[1]) : 0.0;
        const double s = count > 2 ? leading_number(fields[2]) : 0.0;
        double value = (d + m / 60.0) + s / 3600.0;
        if (is_negative_hemisphere(letter)) value = -value;
        *degrees = value;
        return 1;
    }

    const char letter = take_hemisphere(copy);
    bool found = false;
    double value = leading_number(copy, &found);
    if (!found) return 0;
    if (is_negative_hemisphere(letter)) value = -value;
    *degrees = value;
    return 1;
}

int parse_xmp_datetime(const char* text, char* out, std::size_t size) {
    using namespace std::chrono;
    const char* p = text;
    while (is_c_space(*p)) ++p;
    int y = 0, mo = 0, d = 0;
    if (!read_digits(p, 4, &y) || *p++ != '-' || !read_digits(p, 2, &mo) || *p++ != '-' ||
        !read_digits(p, 2, &d))
        return 0;
    const year_month_day date{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    if (!date.ok()) return 0;
    const auto at_end = [&p] {
        while (is_c_space(*p)) ++p;
        return *p == '\0';
    };
    if (at_end()) {
        std::snprintf(out, size, "%04d-%02d-%02d", y, mo, d);
        return 1;
    }
    int h = 0, mi = 0, s = 0;
    if (*p++ != 'T' || !read_digits(p, 2, &h) || *p++ != ':' || !read_digits(p, 2, &mi)) return 0;
    if (*p == ':') {
        ++p;
        if (!read_digits(p, 2, &s)) return 0;
        if (*p == '.') {
            // Fractions of a second are dropped.
            ++p;
            if (*p < '0' || *p > '9') return 0;
            while (*p >= '0' && *p <= '9') ++p;
        }
    }
    // A time without a zone is taken as UTC, which a GPS time stamp is.
    int offset_minutes = 0;
    if (*p == 'Z') {
        ++p;
    } else if (*p == '+' || *p == '-') {
        const int sign = *p++ == '-' ? -1 : 1;
        int oh = 0, om = 0;
        if (!read_digits(p, 2, &oh) || *p++ != ':' || !read_digits(p, 2, &om) || oh > 23 || om > 59)
            return 0;
        offset_minutes = sign * (oh * 60 + om);
    }
    if (!at_end() || h > 23 || mi > 59 || s > 60) return 0;
    const sys_seconds utc =
        sys_days{date} + hours{h} + minutes{mi} + seconds{s} - minutes{offset_minutes};
    return format_utc_datetime(utc, out, size);
}

int read_xmp_gps(byte_span packet, const char* source, geotag* out) {
    geotag_list list{};
    add_xmp_gps(list, packet, source);
    if (list.count == 0) return 0;
    *out = list.items[0];
    return 1;
}

int add_xmp_gps(geotag_list& list, byte_span packet, const char* source) {
    const int before = list.count;
    if (packet.empty() || list.count >= max_geotags) return 0;
    const location_set locations = find_locations(packet);
    const xmp_range whole{0, packet.size()};
    geotag tag{};
    for (const vocabulary* names : {&exif_names, &dji_names, &darwin_core_names})
        if (read_position(packet, whole, &locations, *names, source, &tag)) add_geotag(list, tag);
    // LocationCreated before LocationShown: where the picture was taken is its geotag more than
    // what it shows.
    for (std::size_t i = 0; i < locations.count; ++i)
        if (locations.items[i].kind == location_kind::created)
            read_location_element(list, packet, locations.items[i], source);
    for (std::size_t i = 0; i < locations.count; ++i)
        if (locations.items[i].kind == location_kind::shown)
            read_location_element(list, packet, locations.items[i], source);
    return list.count - before;
}
