// SPDX-License-Identifier: MIT
// ISO 6709 point texts ("+40.6892-074.0445+010.000/"), as QuickTime and phones store a location.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "geotag/readers/readers.h"

namespace {

// Unlike std::isspace, this does not depend on the locale and is defined for negative char values.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

// Each return of 0 comes before the assignment to *out, so a rejected text leaves the caller's
// geotag as it was.
int parse_iso6709(const char* text, const char* source, geotag* out) {
    if (text == nullptr || out == nullptr) return 0;
    const char* p = text;
    while (is_blank(*p)) ++p;
    if (*p == '\0' || *p == '/') return 0;

    double numbers[3] = {0, 0, 0};
    int count = 0;
    while (count < 3) {
        // The sign doubles as the separator: in "+40.6892-074.0445" strtod stops at the '-', where
        // the next pass begins. Without this test strtod would also accept leading blanks and
        // unsigned numbers.
        if (*p != '+' && *p != '-') return 0;
        char* end = nullptr;
        double value = std::strtod(p, &end);
        if (end == p) return 0;
        numbers[count++] = value;
        p = end;
        if (*p == '\0' || *p == '/') break;
    }
    if (count < 2) return 0;

    double latitude = numbers[0];
    double longitude = numbers[1];
    // NaN passes every comparison below, so finiteness is tested first.
    if (!std::isfinite(latitude) || !std::isfinite(longitude)) return 0;
    if (latitude < -90 || latitude > 90) return 0;
    if (longitude < -180 || longitude > 180) return 0;

    *out = make_geotag(source, latitude, longitude);
    // An infinite or NaN third number costs only the altitude; the position is kept.
    if (count == 3 && std::isfinite(numbers[2])) set_altitude(*out, numbers[2]);
    set_datum(*out, "WGS-84 (ISO 6709 default)");
    return 1;
}

