// SPDX-License-Identifier: MIT
// NMEA 0183 logs, line by line: the fixes of GGA and RMC sentences of any talker.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "geotag/readers/tracks.h"

namespace {

// Sentences are at most 82 bytes; longer lines are passed over.
constexpr std::size_t max_line = 256;
constexpr int max_fields = 24;

struct sentence {
    std::string_view fields[max_fields];
    int count = 0;
};

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The fields of the sentence in a line, from its '$' to its checksum, which must match when
// there is one.
bool split_sentence(std::string_view line, sentence& out) {
    const std::size_t dollar = line.find('$');
    if (dollar == std::string_view::npos) return false;
    std::string_view body = line.substr(dollar + 1);
    while (!body.empty() && (body.back() == '\r' || body.back() == ' ' || body.back() == '\t'))
        body.remove_suffix(1);
    const std::size_t star = body.find('*');
    if (star != std::string_view::npos) {
        if (body.size() != star + 3) return false;
        const int high = hex_value(body[star + 1]), low = hex_value(body[star + 2]);
        if (high < 0 || low < 0) return false;
        unsigned sum = 0;
        for (std::size_t i = 0; i < star; ++i) sum ^= static_cast<uint8_t>(body[i]);
        if (sum != unsigned(high * 16 + low)) return false;
        body = body.substr(0, star);
    }
    out.count = 0;
    for (;;) {
        const std::size_t comma = body.find(',');
        if (out.count == max_fields) return true;
        out.fields[out.count++] = body.substr(0, comma);
        if (comma == std::string_view::npos) return true;
        body.remove_prefix(comma + 1);
    }
}

// ddmm.mmmm (or dddmm.mmmm) with its hemisphere letter.
bool parse_angle(std::string_view value, std::string_view hemisphere, bool latitude, double& out) {
    double v = 0;
    // 180 degrees and no minutes is the most there is: larger numbers are refused before their
    // degrees are taken.
    if (!parse_track_number(value, v) || v < 0 || v > 18000 || hemisphere.size() != 1) return false;
    const double degrees = std::trunc(v / 100);
    const double minutes = v - degrees * 100;
    if (minutes >= 60) return false;
    double angle = degrees + minutes / 60;
    const char h = hemisphere[0];
    if (latitude ? h == 'S' : h == 'W') angle = -angle;
    else if (latitude ? h != 'N' : h != 'E') return false;
    out = angle;
    return true;
}

// hhmmss[.sss] as "hh:mm:ss[.sss]" (a fraction of zeros left out).
bool format_time(std::string_view value, char* out, std::size_t size) {
    if (value.size() < 6) return false;
    for (std::size_t i = 0; i < 6; ++i)
        if (value[i] < '0' || value[i] > '9') return false;
    std::string_view fraction = value.substr(6);
    if (!fraction.empty()) {
        if (fraction[0] != '.') return false;
        for (std::size_t i = 1; i < fraction.size(); ++i)
            if (fraction[i] < '0' || fraction[i] > '9') return false;
        if (fraction.size() > 4) fraction = fraction.substr(0, 4);
        while (!fraction.empty() && (fraction.back() == '0' || fraction.back() == '.'))
            fraction.remove_suffix(1);
    }
    if ((value[0] - '0') * 10 + (value[1] - '0') > 23 || value[2] > '5' || value[4] > '6') return false;
    std::snprintf(out, size, "%.2s:%.2s:%.2s%.*s", value.data(), value.data() + 2, value.data() + 4,
                  int(fraction.size()), fraction.data());
    return true;
}

// ddmmyy as "yyyy-mm-dd": two-digit years from 80 on are of the 1900s.
bool format_date(std::string_view value, char* out, std::size_t size) {
    if (value.size() != 6) return false;
    for (char c : value)
        if (c < '0' || c > '9') return false;
    const int day = (value[0] - '0') * 10 + (value[1] - '0');
    const int month = (value[2] - '0') * 10 + (value[3] - '0');
    const int year = (value[4] - '0') * 10 + (value[5] - '0');
    if (day < 1 || day > 31 || month < 1 || month > 12) return false;
    std::snprintf(out, size, "%04d-%02d-%02d", year >= 80 ? 1900 + year : 2000 + year, month, day);
    return true;
}

struct fix {
    const char* source = nullptr;
    double latitude = 0, longitude = 0;
    std::string_view time;
    bool has_altitude = false;
    double altitude = 0;
    std::string_view date;
};

// A GGA or RMC sentence with a valid fix.
bool read_fix(const sentence& s, fix& out) {
    if (s.count < 1 || s.fields[0].size() != 5) return false;
    const std::string_view type = s.fields[0].substr(2);
    if (type == "GGA") {
        // time, lat, N/S, lon, E/W, quality, satellites, HDOP, altitude, M, ...
        if (s.count < 7 || s.fields[6].empty() || s.fields[6] == "0") return false;
        out = fix{};
        out.source = "NMEA GGA";
        out.time = s.fields[1];
        if (!parse_angle(s.fields[2], s.fields[3], true, out.latitude) ||
            !parse_angle(s.fields[4], s.fields[5], false, out.longitude))
            return false;
        if (s.count > 9 && parse_track_number(s.fields[9], out.altitude)) out.has_altitude = true;
        return true;
    }
    if (type == "RMC") {
        // time, status, lat, N/S, lon, E/W, speed, course, date, ...
        if (s.count < 10 || s.fields[2] != "A") return false;
        out = fix{};
        out.source = "NMEA RMC";
        out.time = s.fields[1];
        out.date = s.fields[9];
        return parse_angle(s.fields[3], s.fields[4], true, out.latitude) &&
               parse_angle(s.fields[5], s.fields[6], false, out.longitude);
    }
    return false;
}

}  // namespace

void read_nmea(chunk_stream& in, geotag_list& list) {
    track_box box;
    geotag first{};
    // Receivers report one fix in several sentences (GGA and RMC of the same time): sentences in
    // a row with the same time are one position, and the first position takes its altitude and
    // date from any of them.
    char epoch[16] = "";
    bool first_epoch = false;
    char time_text[24] = "", date_text[16] = "";
    const auto update_first_time = [&] {
        char when[sizeof first.datetime_utc];
        if (date_text[0] != '\0')
            std::snprintf(when, sizeof when, "%s %s", date_text, time_text);
        else
            std::snprintf(when, sizeof when, "%s", time_text);
        set_datetime(first, when);
    };

    for (;;) {
        in.want(max_line);
        const byte_span held = in.held();
        if (held.empty()) break;
        // However much more is held, a line is looked for in its first max_line bytes only.
        const byte_span head = held.first(held.size() < max_line ? held.size() : max_line);
        const uint64_t newline = find_byte(head, 0, '\n');
        if (newline == head.size() && head.size() == max_line) {
            // An overlong line: passed over up to its end.
            in.advance(head.size());
            if (!in.skip_past('\n')) break;
            continue;
        }
        const std::string_view line(reinterpret_cast<const char*>(held.data()),
                                    static_cast<std::size_t>(newline));
        sentence s;
        fix f;
        if (split_sentence(line, s) && read_fix(s, f) && position_in_range(f.latitude, f.longitude)) {
            const bool same_epoch = !f.time.empty() && f.time.size() < sizeof epoch &&
                                    f.time == std::string_view(epoch);
            if (!same_epoch) {
                first_epoch = box.count() == 0;
                box.add(f.latitude, f.longitude);
                const std::size_t n = f.time.size() < sizeof epoch ? f.time.size() : 0;
                std::memcpy(epoch, f.time.data(), n);
                epoch[n] = '\0';
                if (first_epoch) {
                    first = make_geotag(f.source, f.latitude, f.longitude);
                    if (format_time(f.time, time_text, sizeof time_text)) update_first_time();
                }
            }
            if (first_epoch) {
                if (f.has_altitude && !first.has_altitude) set_altitude(first, f.altitude);
                if (!f.date.empty() && date_text[0] == '\0' && time_text[0] != '\0' &&
                    format_date(f.date, date_text, sizeof date_text))
                    update_first_time();
            }
        }
        in.advance(newline < head.size() ? static_cast<std::size_t>(newline) + 1 : head.size());
    }
    add_geotag(list, first);
    box.store(list);
}
