// SPDX-License-Identifier: MIT
// GPX and KML files, read tag by tag: a tokenizer that keeps one tag at a time and the few
// texts the readers ask for, never a tree.
#include <cstring>

#include "geotag/readers/tracks.h"

namespace {

// A tag longer than this is passed over unread: the ones these readers look at are short.
constexpr std::size_t max_tag = 4096;
constexpr std::size_t max_name = 32;

constexpr auto is_space = is_track_space;

enum class tag_kind { start, end, empty };

struct xml_tag {
    tag_kind kind = tag_kind::start;
    char name[max_name] = "";  // the local name, without its prefix; cut to fit
    bool prefixed_gx = false;
    byte_span attributes;      // valid until the stream reads again
};

bool name_is(const xml_tag& tag, const char* name) { return std::strcmp(tag.name, name) == 0; }

// The next start, end or empty-element tag; comments, CDATA sections, processing instructions
// and declarations are passed over, and so is the text between tags.
bool next_tag(chunk_stream& in, xml_tag& tag) {
    for (;;) {
        if (!in.skip_past('<') || !in.want(1)) return false;
        const uint8_t first = in.held()[0];
        if (first == '!') {
            in.want(8);
            if (bytes_equal(in.held(), 0, "!--")) {
                in.advance(3);
                if (!in.skip_past("-->")) return false;
            } else if (bytes_equal(in.held(), 0, "![CDATA[")) {
                in.advance(8);
                if (!in.skip_past("]]>")) return false;
            } else if (!in.skip_past('>')) {
                return false;
            }
            continue;
        }
        if (first == '?') {
            in.advance(1);
            if (!in.skip_past("?>")) return false;
            continue;
        }
        in.want(max_tag);
        const byte_span held = in.held();
        // The tag ends at the first '>' outside quotes: attribute values may hold one.
        std::size_t end = 0;
        uint8_t quote = 0;
        for (; end < held.size() && end < max_tag; ++end) {
            const uint8_t c = held[end];
            if (quote != 0) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>' || c == '<') {
                break;
            }
        }
        if (end == held.size() && held.size() < max_tag) return false;  // the file ends inside it
        if (end == max_tag || held[end] == '<') {
            // Too long to look at, or broken by a '<': passed over; the next tag is looked for
            // from here.
            in.advance(end);
            continue;
        }
        byte_span body = held.first(end);
        in.advance(end + 1);

        tag = xml_tag{};
        std::size_t at = 0;
        if (!body.empty() && body[0] == '/') {
            tag.kind = tag_kind::end;
            at = 1;
        } else {
            std::size_t last = body.size();
            while (last > 0 && is_space(body[last - 1])) --last;
            if (last > 0 && body[last - 1] == '/') {
                tag.kind = tag_kind::empty;
                body = body.first(last - 1);
            }
        }
        std::size_t name_end = at;
        while (name_end < body.size() && !is_space(body[name_end]) && body[name_end] != '/') ++name_end;
        std::size_t local = name_end;
        while (local > at && body[local - 1] != ':') --local;
        tag.prefixed_gx = local - at == 3 && bytes_equal(body, at, "gx:");
        const std::size_t n = name_end - local < max_name - 1 ? name_end - local : max_name - 1;
        std::memcpy(tag.name, body.data() + local, n);
        tag.name[n] = '\0';
        tag.attributes = tail_span(body, name_end);
        return true;
    }
}

// The value of the attribute called name (without a prefix) as a number.
bool attribute_number(const xml_tag& tag, std::string_view name, double& value) {
    byte_reader r(tag.attributes);
    for (;;) {
        while (!r.at_end() && is_space(r.rest()[0])) r.skip(1);
        byte_span attribute;
        if (!r.read_until('=', attribute)) return false;
        std::size_t n = attribute.size();
        while (n > 0 && is_space(attribute[n - 1])) --n;
        while (!r.at_end() && is_space(r.rest()[0])) r.skip(1);
        uint8_t quote = 0;
        if (!r.read_u8(quote) || (quote != '"' && quote != '\'')) return false;
        byte_span text;
        if (!r.read_until(quote, text)) return false;
        if (n == name.size() && bytes_equal(attribute, 0, name)) {
            std::size_t from = 0, to = text.size();
            while (from < to && is_space(text[from])) ++from;
            while (to > from && is_space(text[to - 1])) --to;
            const auto* chars = reinterpret_cast<const char*>(text.data());
            return parse_track_number(std::string_view(chars + from, to - from), value);
        }
    }
}

// The text up to the next tag, its first size - 1 bytes kept without the white space around
// them; the rest is passed over.
std::string_view read_text(chunk_stream& in, char* out, std::size_t size) {
    std::size_t n = 0;
    for (;;) {
        const byte_span held = in.held();
        const std::size_t stop = static_cast<std::size_t>(find_byte(held, 0, '<'));
        for (std::size_t i = 0; i < stop && n + 1 < size; ++i) {
            if (n == 0 && is_space(held[i])) continue;
            out[n++] = static_cast<char>(held[i]);
        }
        in.advance(stop);
        if (stop < held.size() || !in.want(1)) break;
    }
    while (n > 0 && is_space(static_cast<uint8_t>(out[n - 1]))) --n;
    out[n] = '\0';
    return {out, n};
}

void set_time_text(geotag& tag, std::string_view text) {
    char when[sizeof tag.datetime_utc];
    if (format_iso_datetime(text, when, sizeof when)) set_datetime(tag, when);
}

// The values of a KML coordinates text, "lon,lat[,alt]" tuples separated by white space, or of
// a gx:coord, "lon lat [alt]" (one tuple, separated by white space), up to the next tag; each
// tuple of two or three numbers is handed to take(values, count).
template <typename Take>
void read_tuples(chunk_stream& in, bool one_tuple, Take take) {
    double values[3] = {};
    int count = 0;
    bool ok = true;
    const auto finish = [&] {
        if (ok && count >= 2 && count <= 3) take(values, count);
        count = 0;
        ok = true;
    };
    const auto is_junk = [](uint8_t c) { return !is_track_space(c) && c != ',' && c != '<'; };
    for (;;) {
        in.skip_while(is_track_space);
        uint8_t c = 0;
        if (!in.peek(c) || c == '<') break;
        if (c == ',') {
            // A comma with no number before it.
            in.advance(1);
            ok = false;
            continue;
        }
        if (is_track_number_byte(c)) {
            double v = 0;
            if (!read_track_number(in, v)) ok = false;
            if (count < 3) values[count] = v;
            ++count;
        }
        // Anything else spoils the tuple it stands in, up to the next separator.
        if (in.peek(c) && is_junk(c)) {
            in.skip_while(is_junk);
            ok = false;
        }
        if (one_tuple) continue;
        in.skip_while(is_track_space);
        if (in.peek(c) && c == ',') {
            in.advance(1);
            continue;
        }
        finish();
    }
    if (count > 0) finish();
}

const char* gpx_point_source(const xml_tag& tag) {
    if (name_is(tag, "trkpt")) return "GPX trkpt";
    if (name_is(tag, "wpt")) return "GPX wpt";
    if (name_is(tag, "rtept")) return "GPX rtept";
    return nullptr;
}

}  // namespace

void read_gpx(chunk_stream& in, geotag_list& list) {
    track_box box;
    geotag first{};
    int64_t depth = 0;
    int64_t first_depth = -1;  // the depth of the first point's children, while inside it
    xml_tag tag;
    char text[64];
    while (next_tag(in, tag)) {
        if (tag.kind == tag_kind::end) {
            if (depth > 0) --depth;
            if (depth < first_depth) first_depth = -1;
            continue;
        }
        if (const char* source = gpx_point_source(tag)) {
            double latitude = 0, longitude = 0;
            if (attribute_number(tag, "lat", latitude) && attribute_number(tag, "lon", longitude) &&
                box.add(latitude, longitude) && box.count() == 1) {
                first = make_geotag(source, latitude, longitude);
                if (tag.kind == tag_kind::start) first_depth = depth + 1;
            }
        } else if (depth == first_depth && tag.kind == tag_kind::start) {
            if (name_is(tag, "ele")) {
                double metres = 0;
                if (parse_track_number(read_text(in, text, sizeof text), metres)) set_altitude(first, metres);
            } else if (name_is(tag, "time")) {
                set_time_text(first, read_text(in, text, sizeof text));
            }
        }
        if (tag.kind == tag_kind::start) ++depth;
    }
    add_geotag(list, first);
    box.store(list);
}

namespace {

enum class kml_kind : uint8_t { other, point, line_string, linear_ring, placemark };

kml_kind kml_kind_of(const xml_tag& tag) {
    if (name_is(tag, "Point")) return kml_kind::point;
    if (name_is(tag, "LineString")) return kml_kind::line_string;
    if (name_is(tag, "LinearRing")) return kml_kind::linear_ring;
    if (name_is(tag, "Placemark")) return kml_kind::placemark;
    return kml_kind::other;
}

const char* coordinates_source(kml_kind parent) {
    switch (parent) {
        case kml_kind::point: return "KML Point coordinates";
        case kml_kind::line_string: return "KML LineString coordinates";
        case kml_kind::linear_ring: return "KML LinearRing coordinates";
        default: return "KML coordinates";
    }
}

}  // namespace

void read_kml(chunk_stream& in, geotag_list& list) {
    // Deeper elements are still counted, but their kinds are not kept.
    constexpr int64_t kept_depth = 256;
    kml_kind kinds[kept_depth] = {};
    int64_t depth = 0;
    // Placemarks are numbered as they open, so that a time can be matched with the position of
    // the same placemark whichever of the two comes first.
    uint64_t placemarks = 0, placemark = 0, first_placemark = 0;
    int64_t placemark_depth = -1;
    char placemark_when[48] = "";
    track_box box;
    geotag first{};
    xml_tag tag;
    char text[64];

    const auto take = [&](const char* source) {
        return [&, source](const double* values, int count) {
            if (!box.add(values[1], values[0]) || box.count() != 1) return;
            first = make_geotag(source, values[1], values[0]);
            if (count == 3) set_altitude(first, values[2]);
            first_placemark = placemark;
            if (placemark != 0 && placemark_when[0] != '\0') set_datetime(first, placemark_when);
        };
    };
    while (next_tag(in, tag)) {
        if (tag.kind == tag_kind::end) {
            if (depth > 0) --depth;
            if (depth <= placemark_depth) {
                placemark = 0;
                placemark_depth = -1;
            }
            continue;
        }
        if (tag.kind == tag_kind::empty) continue;
        const kml_kind kind = kml_kind_of(tag);
        if (kind == kml_kind::placemark) {
            placemark = ++placemarks;
            placemark_depth = depth;
            placemark_when[0] = '\0';
        } else if (name_is(tag, "coordinates")) {
            const kml_kind parent = depth > 0 && depth <= kept_depth ? kinds[depth - 1] : kml_kind::other;
            read_tuples(in, false, take(coordinates_source(parent)));
        } else if (name_is(tag, "coord") && tag.prefixed_gx) {
            read_tuples(in, true, take("KML gx:coord"));
        } else if (name_is(tag, "when") && placemark != 0) {
            char when[48];
            if (placemark_when[0] == '\0' &&
                format_iso_datetime(read_text(in, text, sizeof text), when, sizeof when)) {
                std::memcpy(placemark_when, when, sizeof when);
                if (box.count() > 0 && first_placemark == placemark && !first.has_datetime)
                    set_datetime(first, placemark_when);
            }
        }
        if (depth < kept_depth) kinds[depth] = kind;
        ++depth;
    }
    add_geotag(list, first);
    box.store(list);
}
