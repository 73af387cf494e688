// SPDX-License-Identifier: MIT
// GeoJSON files: a scan of the JSON tokens that follows the "coordinates" member of every
// geometry without building a tree. A position is an array of numbers inside one.
#include <cstdio>
#include <cstring>

#include "geotag/readers/tracks.h"

namespace {

// Deeper nesting ends the scan: MultiPolygons inside a FeatureCollection need seven levels.
constexpr int max_depth = 64;

enum class key_kind : uint8_t { other, coordinates, type, properties };

struct json_level {
    bool object = false;
    bool expect_key = false;  // objects: a string here is a member name
    key_kind key = key_kind::other;
    const char* geometry = nullptr;  // objects: the source their "type" names
    uint64_t serial = 0;             // objects, numbered as they open
    int numbers = 0;                 // arrays: how many numbers they hold
    double values[3] = {};
};

const char* geometry_source(std::string_view type) {
    static constexpr struct {
        std::string_view type;
        const char* source;
    } geometries[] = {
        {"Point", "GeoJSON Point"},
        {"MultiPoint", "GeoJSON MultiPoint"},
        {"LineString", "GeoJSON LineString"},
        {"MultiLineString", "GeoJSON MultiLineString"},
        {"Polygon", "GeoJSON Polygon"},
        {"MultiPolygon", "GeoJSON MultiPolygon"},
    };
    for (const auto& g : geometries)
        if (g.type == type) return g.source;
    return nullptr;
}

// A string at the cursor (on its opening quote), its first size - 1 bytes kept as they stand;
// false when the file ends inside it.
bool read_string(chunk_stream& in, char* out, std::size_t size, std::size_t& length) {
    in.advance(1);
    length = 0;
    bool whole = true;  // false once the string is longer than what is kept
    for (;;) {
        const byte_span held = in.held();
        std::size_t i = 0;
        while (i < held.size() && held[i] != '"' && held[i] != '\\') ++i;
        for (std::size_t k = 0; k < i; ++k) {
            if (length + 1 < size) out[length++] = static_cast<char>(held[k]);
            else whole = false;
        }
        in.advance(i);
        if (i < held.size()) {
            if (held[i] == '"') {
                in.advance(1);
                break;
            }
            // An escape keeps the string from matching any name looked for.
            whole = false;
            if (!in.want(2)) return false;
            in.advance(2);
            continue;
        }
        if (!in.want(1)) return false;
    }
    if (!whole) length = size;  // matches nothing
    if (size > 0) out[length < size ? length : size - 1] = '\0';
    return true;
}

}  // namespace

void read_geojson(chunk_stream& in, geotag_list& list) {
    json_level levels[max_depth];
    int depth = 0;
    int coordinates_level = -1;  // the level of the outermost array of a coordinates value
    int coordinates_owner = -1;  // the level of the object that holds it
    int skip_level = -1;         // inside a "properties" value, nothing is looked at
    uint64_t objects = 0;
    uint64_t first_owner = 0;    // the object whose coordinates gave the first position
    bool first_pending = false;  // its type is not known yet
    track_box box;
    geotag first{};
    char text[32];

    const auto set_source = [&](const char* source) {
        std::snprintf(first.source, sizeof first.source, "%s", source);
    };
    const auto open = [&](bool object) {
        json_level& parent = levels[depth - 1];
        levels[depth] = json_level{};
        levels[depth].object = object;
        levels[depth].expect_key = object;
        if (object) levels[depth].serial = ++objects;
        // A container as a member's value: the member's name says what it holds.
        if (depth > 0 && parent.object && !parent.expect_key && skip_level < 0) {
            if (parent.key == key_kind::properties) skip_level = depth;
            if (parent.key == key_kind::coordinates && !object && coordinates_level < 0) {
                coordinates_level = depth;
                coordinates_owner = depth - 1;
            }
        }
        ++depth;
    };
    const auto close = [&] {
        --depth;
        json_level& level = levels[depth];
        if (!level.object && coordinates_level >= 0 && depth >= coordinates_level && level.numbers >= 2) {
            if (box.add(level.values[1], level.values[0]) && box.count() == 1) {
                const json_level& owner = levels[coordinates_owner];
                first = make_geotag(owner.geometry != nullptr ? owner.geometry : "GeoJSON coordinates",
                                    level.values[1], level.values[0]);
                if (level.numbers >= 3) set_altitude(first, level.values[2]);
                first_owner = owner.serial;
                first_pending = owner.geometry == nullptr;
            }
        }
        if (depth == coordinates_level) coordinates_level = coordinates_owner = -1;
        if (depth == skip_level) skip_level = -1;
        if (depth > 0) levels[depth - 1].expect_key = false;
    };

    // Level 0 stands for the document itself, which holds one value.
    levels[0] = json_level{};
    depth = 1;
    for (;;) {
        in.skip_while(is_track_space);
        uint8_t c = 0;
        if (!in.peek(c)) break;
        json_level& top = levels[depth - 1];
        if (c == '{' || c == '[') {
            if (depth == max_depth) break;
            in.advance(1);
            open(c == '{');
        } else if (c == '}' || c == ']') {
            in.advance(1);
            if (depth > 1) close();
        } else if (c == '"') {
            std::size_t length = 0;
            if (!read_string(in, text, sizeof text, length)) break;
            if (skip_level >= 0 || !top.object) continue;
            const std::string_view s(text, length < sizeof text ? length : 0);
            if (top.expect_key) {
                top.key = s == "coordinates" ? key_kind::coordinates
                          : s == "type"       ? key_kind::type
                          : s == "properties" ? key_kind::properties
                                              : key_kind::other;
                top.expect_key = false;
            } else if (top.key == key_kind::type) {
                top.geometry = geometry_source(s);
                if (first_pending && top.serial == first_owner && top.geometry != nullptr) {
                    set_source(top.geometry);
                    first_pending = false;
                }
            }
        } else if (c == ',') {
            in.advance(1);
            if (top.object) top.expect_key = true;
        } else if (is_track_number_byte(c)) {
            double v = 0;
            const bool ok = read_track_number(in, v);
            if (top.object || coordinates_level < 0 || skip_level >= 0) continue;
            // A value that is not a number spoils the position it stands in.
            if (!ok) top.numbers = -1000;
            if (top.numbers >= 0 && top.numbers < 3) top.values[top.numbers] = v;
            ++top.numbers;
        } else {
            // ':' and the letters of true, false and null; anything else is passed over too.
            in.advance(1);
        }
    }
    add_geotag(list, first);
    box.store(list);
}
