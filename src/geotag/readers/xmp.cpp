// XMP packets: the GPS properties are found by a plain byte scan for their names, whatever the
// namespace prefix and the XML around them; no XML is parsed and nothing is allocated.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "geotag/readers/readers.h"

static constexpr std::size_t property_text_size = 64;

static bool is_xml_space(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Copies bytes from pos until the stop byte, the buffer's capacity or the span's end.
static int copy_value(byte_span packet, uint64_t pos, uint8_t stop, char* out,
                      std::size_t size) {
    std::size_t n = 0;
    while (n + 1 < size && pos < packet.size() && packet[pos] != stop) out[n++] = char(packet[pos++]);
    out[n] = '\0';
    return n > 0 ? 1 : 0;
}

int xmp_find_value(byte_span packet, const char* name, char* out, std::size_t size) {
    const std::string_view wanted(name);
    const std::size_t name_len = wanted.size();
    if (size == 0 || packet.empty() || packet.size() < name_len) return 0;
    const uint64_t len = packet.size();
    // Each occurrence of the name, in increasing order; memmem finds the next one far faster
    // than a comparison at every position, which matters for packets of many kilobytes.
    for (uint64_t from = 0; from + name_len <= len;) {
        const uint64_t at = find_text(packet, from, wanted);
        if (at == len) break;
        from = at + 1;
        uint64_t j = at + name_len;
        while (j < len && is_xml_space(packet[j])) ++j;
        if (j == len) continue;
        if (packet[j] == '=') {
            ++j;
            // A line break between "=" and the quote is not taken as an attribute.
            while (j < len && (packet[j] == ' ' || packet[j] == '\t')) ++j;
            if (j == len) continue;
            if (packet[j] == '"' || packet[j] == '\'')
                return copy_value(packet, j + 1, packet[j], out, size);
            if (packet[j] != '>') continue;
        }
        if (packet[j] == '>') return copy_value(packet, j + 1, '<', out, size);
    }
    return 0;
}

static bool is_c_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

static bool is_negative_hemisphere(char c) { return c == 'S' || c == 's' || c == 'W' || c == 'w'; }

// Removes a trailing hemisphere letter from a field and returns it, or 0.
static char take_hemisphere(char* field) {
    const std::size_t n = std::strlen(field);
    if (n == 0 || !is_ascii_letter(field[n - 1])) return 0;
    const char letter = field[n - 1];
    field[n - 1] = '\0';
    return letter;
}

// The number at the start of a text, as strtod reads it (the program keeps the C locale, so the
// full stop is the decimal separator); 0 when there is none.
static double leading_number(const char* text, bool* found = nullptr) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (found != nullptr) *found = end != text;
    return end != text ? value : 0.0;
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

int read_xmp_gps(byte_span packet, const char* source, geotag* out) {
    char lat_text[property_text_size];
    char lon_text[property_text_size];
    double latitude = 0, longitude = 0;
    if (!xmp_find_value(packet, "GPSLatitude", lat_text, sizeof lat_text) ||
        !xmp_find_value(packet, "GPSLongitude", lon_text, sizeof lon_text) ||
        !parse_xmp_coordinate(lat_text, &latitude) || !parse_xmp_coordinate(lon_text, &longitude))
        return 0;
    if (!position_in_range(latitude, longitude)) return 0;
    *out = make_geotag(source, latitude, longitude);

    char alt_text[property_text_size];
    if (!xmp_find_value(packet, "GPSAltitude", alt_text, sizeof alt_text)) return 1;
    double altitude = leading_number(alt_text);
    if (const char* slash = std::strchr(alt_text, '/')) {
        const double denominator = leading_number(slash + 1);
        altitude = denominator != 0 ? altitude / denominator : 0.0;
    }
    // An altitude that is not a finite number is left out rather than stored.
    if (!std::isfinite(altitude)) return 1;
    set_altitude(*out, altitude);
    return 1;
}

void add_xmp_gps(geotag_list& list, byte_span packet, const char* source) {
    geotag tag{};
    if (read_xmp_gps(packet, source, &tag)) add_geotag(list, tag);
}
