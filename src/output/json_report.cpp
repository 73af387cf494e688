// SPDX-License-Identifier: MIT
// The JSON form: one compact object per file, one per line.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "output/output.h"

// Builds the JSON object of a report by appending text fragments in a fixed order, so no tree of
// values is held in memory. The build function writes the opening members, then takes a short path
// for a report without a catalogue format or a long one that adds format, magic, candidates and
// decoded content. Helpers whose text starts with a comma extend an object that is already open,
// so they must run after its first member. A nonzero result from an append ends the work at once,
// with the partial text left in the buffer.
const char* field_type_name(field_type type) {
    // The table is indexed by the numeric value of field_type, so its order must follow the
    // enumerators; inserting a type in the middle of one and not the other would shift the names.
    static constexpr const char* names[] = {"u8",  "u16", "u32", "u64", "i8",    "i16",
                                            "i32", "i64", "f32", "f64", "ascii", "bytes"};
    auto index = static_cast<uint32_t>(type);
    // With twelve names, index 11 gives "bytes" and 12 or more gives "unknown" instead of reading
    // past the table.
    return index < std::size(names) ? names[index] : "unknown";
}

const char* format_kind_name(format_kind kind) {
    switch (kind) {
        case format_kind::binary: return "binary";
        case format_kind::text: return "text";
        default: return "unknown";
    }
}

namespace {

// Any nonzero value counts as big-endian, not just 1.
const char* endian_word(uint32_t big_endian) { return big_endian == 0 ? "little" : "big"; }

// JSON has no number for NaN or an infinity: such a value is written as the string the text
// report shows for it, so that every line stays valid JSON.
int append_double(text_buffer* b, double value, const char* display) {
    if (std::isfinite(value)) return buf_append_double(b, value);
    if (display != nullptr) return json_append_string(b, display);
    // Callers without a display text, such as the coordinates, get the %g spelling: positive
    // infinity becomes the JSON string "inf".
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return json_append_string(b, text);
}

// Writes one decoded header field as an object of its own, for example
// {"offset":4,"size":2,"name":"width","type":"u16","value":513}. The separating comma between
// fields is left to the caller.
int append_field(text_buffer* b, const decoded_field& f) {
    if (buf_append_str(b, "{\"offset\":") != 0 || buf_append_uint(b, f.offset) != 0 ||
        buf_append_str(b, ",\"size\":") != 0 || buf_append_uint(b, f.size) != 0 ||
        buf_append_str(b, ",\"name\":") != 0)
        return -1;
    if (json_append_string(b, f.name) != 0) return -1;
    if (buf_append_str(b, ",\"type\":") != 0) return -1;
    if (json_append_string(b, field_type_name(f.type)) != 0) return -1;
    if (buf_append_str(b, ",\"value\":") != 0) return -1;
    int r;
    // Signedness decides which stored integer is read below: an i8 holding -1 must come from
    // int_value to be written as -1.
    bool is_signed = f.type == field_type::i8 || f.type == field_type::i16 ||
                     f.type == field_type::i32 || f.type == field_type::i64;
    // The order of these tests matters. An unavailable field has no value to show, so it is
    // settled first; a field without a number falls back to its raw text; only then do the float,
    // unsigned and signed members apply. or_empty turns a null raw text into an empty string,
    // which keeps it apart from the null of an unavailable field.
    if (f.unavailable)
        r = buf_append_str(b, "null");
    else if (!f.has_number)
        r = json_append_string(b, or_empty(f.raw));
    else if (f.is_float)
        r = append_double(b, f.float_value, f.display);
    else if (!is_signed)
        r = buf_append_uint(b, f.uint_value);
    else
        r = buf_append_int(b, f.int_value);
    if (r != 0) return -1;
    // The reason follows the null value as a member of its own, so a reader need not guess why the
    // value is missing.
    if (f.unavailable && buf_append_str(b, ",\"unavailable\":\"beyond header window / EOF\"") != 0)
        return -1;
    return buf_append_str(b, "}");
}

// Source, latitude and longitude are written for each geotag, while altitude, datum and date-time
// appear only when their has_ flag is set. A consumer must therefore test for those keys rather
// than expect null.
int append_geotag(text_buffer* b, const geotag& g) {
    if (buf_append_str(b, "{\"source\":") != 0 || json_append_string(b, g.source) != 0) return -1;
    if (buf_append_str(b, ",\"latitude\":") != 0 || append_double(b, g.latitude, nullptr) != 0)
        return -1;
    if (buf_append_str(b, ",\"longitude\":") != 0 || append_double(b, g.longitude, nullptr) != 0)
        return -1;
    if (g.has_altitude && (buf_append_str(b, ",\"altitude_m\":") != 0 ||
                           append_double(b, g.altitude_m, nullptr) != 0))
        return -1;
    if (g.has_datum &&
        (buf_append_str(b, ",\"datum\":") != 0 || json_append_string(b, g.datum) != 0))
        return -1;
    if (g.has_datetime && (buf_append_str(b, ",\"datetime_utc\":") != 0 ||
                           json_append_string(b, g.datetime_utc) != 0))
        return -1;
    return buf_append_str(b, "}");
}

// Starts with a comma and its own key, so it can only follow another member of the report object;
// append_geotags calls it right after closing the geotags array.
int append_track(text_buffer* b, const track_summary& t) {
    if (buf_append_str(b, ",\"track\":{\"positions\":") != 0 || buf_append_uint(b, t.count) != 0)
        return -1;
    // Each key carries its leading comma, which is valid because "positions" has already been
    // written as the first member.
    const struct {
        const char* key;
        double value;
    } sides[] = {{",\"south\":", t.south}, {",\"west\":", t.west}, {",\"north\":", t.north}, {",\"east\":", t.east}};
    for (const auto& side : sides)
        if (buf_append_str(b, side.key) != 0 || append_double(b, side.value, nullptr) != 0) return -1;
    return buf_append_str(b, "}");
}

int append_document(text_buffer* b, const file_report& r) {
    if (buf_append_str(b, ",\"document\":{") != 0) return -1;
    // Leaves out the whole member, key included, when the value is null; passing the null on to
    // json_append_string would write a JSON null instead. The keys begin with a comma, so "type"
    // has to be written before the first call.
    auto member = [b](const char* key, const char* value) {
        if (value == nullptr) return 0;
        if (buf_append_str(b, key) != 0) return -1;
        return json_append_string(b, value);
    };
    const document_summary& d = r.document;
    switch (d.type) {
        case document_type::xml:
            if (buf_append_str(b, "\"type\":\"xml\"") != 0) return -1;
            if (member(",\"declaration\":", d.declaration) != 0) return -1;
            if (member(",\"root_element\":", d.root_element) != 0) return -1;
            if (member(",\"version\":", d.version) != 0) return -1;
            break;
        case document_type::json:
            if (buf_append_str(b, "\"type\":\"json\"") != 0) return -1;
            if (member(",\"first_key\":", d.first_key) != 0) return -1;
            break;
        // Takes every type other than XML and JSON. Since build does not call this function for
        // document_type::none, that value is not reported as text here. Unlike the optional
        // members above, first_line is written even when it is null, as an empty string.
        default:
            if (buf_append_str(b, "\"type\":\"text\",\"first_line\":") != 0) return -1;
            if (json_append_string(b, or_empty(d.first_line)) != 0) return -1;
    }
    return buf_append_str(b, "}");
}

// The content verdict: what the bytes are, whatever the catalogue chose.
int append_content(text_buffer* b, const file_report& r) {
    if (!r.content_judged) return 0;
    const content_view v = view_of_content(r);
    // A null encoding, as binary content has, becomes JSON null. The extension verdict has three
    // outcomes: true, false, and null for anything that is neither agreement nor disagreement.
    if (buf_append_str(b, ",\"content\":{\"label\":") != 0 || json_append_string(b, v.label) != 0 ||
        buf_append_str(b, ",\"description\":") != 0 || json_append_string(b, v.description) != 0 ||
        buf_append_str(b, ",\"mime\":") != 0 || json_append_string(b, v.mime) != 0 ||
        buf_append_str(b, ",\"group\":") != 0 || json_append_string(b, v.group) != 0 ||
        buf_append_str(b, ",\"encoding\":") != 0 || json_append_string(b, v.encoding) != 0 ||
        buf_append_str(b, ",\"extension_agrees\":") != 0 ||
        buf_append_str(b, r.extension == extension_fit::agrees      ? "true"
                          : r.extension == extension_fit::disagrees ? "false"
                                                                    : "null") != 0)
        return -1;
    return buf_append_str(b, "}");
}

// The geotags of a search, and what a track or map file held besides its first position.
int append_geotags(text_buffer* b, const file_report& r) {
    // No key at all means that no search was made, whereas a search that found nothing writes an
    // empty array. Keep the two apart, as consumers can tell them from each other.
    if (r.geotags.searched == nullptr) return 0;
    if (buf_append_str(b, ",\"geotags\":[") != 0) return -1;
    // The second bound keeps the index within max_geotags even if count is larger.
    for (int i = 0; i < r.geotags.count && i < max_geotags; ++i) {
        if (i > 0 && buf_append_str(b, ",") != 0) return -1;
        if (append_geotag(b, r.geotags.items[i]) != 0) return -1;
    }
    if (buf_append_str(b, "]") != 0) return -1;
    return r.geotags.track.present ? append_track(b, r.geotags.track) : 0;
}

// Writes the whole object, from its opening to its closing brace. The file member comes first and
// is unconditional, which is what lets every later fragment begin with a comma.
int build(text_buffer* b, const file_report& r) {
    if (buf_append_str(b, "{\"file\":") != 0 || json_append_string(b, or_empty(r.path)) != 0)
        return -1;
    if (buf_append_str(b, ",\"size\":") != 0) return -1;
    // A negative size stands for an unknown one and is written as null; an empty file still gives
    // 0.
    if ((r.size < 0 ? buf_append_str(b, "null")
                    : buf_append_int(b, r.size)) != 0)
        return -1;
    const format_entry* format = r.id.format;
    if (buf_append_str(b, format != nullptr ? ",\"identified\":true" : ",\"identified\":false") != 0)
        return -1;
    // An error does not end the object: the members after it are written from whatever else the
    // report holds.
    if (r.error != nullptr &&
        (buf_append_str(b, ",\"error\":") != 0 || json_append_string(b, r.error) != 0))
        return -1;

    // This branch must return before the code below, which dereferences format.
    if (format == nullptr) {
        // A file the catalogue does not know may still be known by its content, and searched
        // as what it holds.
        if (append_content(b, r) != 0) return -1;
        if (r.hexdump != nullptr &&
            (buf_append_str(b, ",\"hexdump\":") != 0 || json_append_string(b, r.hexdump) != 0))
            return -1;
        if (append_geotags(b, r) != 0) return -1;
        return buf_append_str(b, "}");
    }

    if (buf_append_str(b, ",\"format\":{\"task\":") != 0 ||
        buf_append_int(b, static_cast<int>(format->task)) != 0 || buf_append_str(b, ",\"ext\":") != 0)
        return -1;
    // ext and name are passed without or_empty, so a null one is written as JSON null rather than
    // as an empty string.
    if (json_append_string(b, format->ext) != 0 || buf_append_str(b, ",\"name\":") != 0 ||
        json_append_string(b, format->name) != 0 || buf_append_str(b, ",\"kind\":") != 0 ||
        json_append_string(b, format_kind_name(format->kind)) != 0 || buf_append_str(b, ",\"endian\":") != 0 ||
        json_append_string(b, endian_word(format->big_endian)) != 0 || buf_append_str(b, "}") != 0)
        return -1;
    if (buf_append_str(b, ",\"identified_by\":") != 0 ||
        json_append_string(b, or_empty(r.id.identified_by)) != 0)
        return -1;

    if (format->magic_len != 0) {
        // hex_join returns allocated text that this block owns. The appends are therefore chained
        // through rc instead of returning early, so that the single free below runs on success and
        // on failure alike.
        char* hex = hex_join(reinterpret_cast<const uint8_t*>(format->magic), format->magic_len);
        if (hex == nullptr) return -1;
        int rc = buf_append_str(b, ",\"magic\":{\"bytes\":");
        if (rc == 0) rc = json_append_string(b, hex);
        if (rc == 0) rc = buf_append_str(b, ",\"offset\":");
        if (rc == 0) rc = buf_append_uint(b, format->magic_offset);
        if (rc == 0) rc = buf_append_str(b, "}");
        std::free(hex);
        if (rc != 0) return -1;
    }

    if (r.id.candidate_count > 0) {
        if (buf_append_str(b, ",\"other_candidates\":[") != 0) return -1;
        // Each candidate pointer below max_candidates that the count covers is dereferenced, so
        // none of them may be null.
        for (int i = 0; i < r.id.candidate_count && i < max_candidates; ++i) {
            if (i > 0 && buf_append_str(b, ",") != 0) return -1;
            if (buf_append_str(b, "{\"ext\":") != 0 ||
                json_append_string(b, r.id.candidates[i]->ext) != 0 ||
                buf_append_str(b, ",\"task\":") != 0 ||
                buf_append_int(b, static_cast<int>(r.id.candidates[i]->task)) != 0 ||
                buf_append_str(b, "}") != 0)
                return -1;
        }
        if (buf_append_str(b, "]") != 0) return -1;
    }

    if (append_content(b, r) != 0) return -1;

    // At most one of document, header and note is written: a recognised document wins over a
    // header table, and the note with its optional hexdump is left for reports that have neither.
    if (r.document.type != document_type::none) {
        if (append_document(b, r) != 0) return -1;
    } else if (r.header.present) {
        if (buf_append_str(b, ",\"header\":{\"endian\":") != 0 ||
            json_append_string(b, endian_word(format->big_endian)) != 0 ||
            buf_append_str(b, ",\"fields\":[") != 0)
            return -1;
        // A header that is present but has a null field array still gives an empty "fields" list,
        // so the object keeps its shape.
        for (int i = 0; r.header.fields != nullptr && i < r.header.field_count; ++i) {
            if (i > 0 && buf_append_str(b, ",") != 0) return -1;
            if (append_field(b, r.header.fields[i]) != 0) return -1;
        }
        if (buf_append_str(b, "]}") != 0) return -1;
    } else {
        // Both known kinds share one wording; any other kind is reported as unknown.
        const char* note = format->kind == format_kind::binary || format->kind == format_kind::text
                               ? "no header layout derived (derivation: magic-only)"
                               : "no header layout derived (derivation: unknown)";
        if (buf_append_str(b, ",\"note\":") != 0 || json_append_string(b, note) != 0) return -1;
        if (r.hexdump != nullptr &&
            (buf_append_str(b, ",\"hexdump\":") != 0 || json_append_string(b, r.hexdump) != 0))
            return -1;
    }

    if (append_geotags(b, r) != 0) return -1;
    return buf_append_str(b, "}");
}

}  // namespace

int append_report_json(text_buffer* out, const file_report& report, bool terminal) {
    if (out == nullptr) return -1;
    // The buffer may already hold earlier output, so the start of this object is remembered and
    // the terminal escaping is limited to the text added here.
    const uint64_t start = out->length;
    if (build(out, report) != 0) return -1;
    return terminal ? json_escape_for_terminal(out, start) : 0;
}

char* report_to_json(const file_report& report) {
    // The buffer starts out empty and belongs to this function until the return. On failure the
    // partial text is freed, so the caller gets either a complete object or null; on success the
    // ownership of data passes to the caller.
    text_buffer b{};
    if (append_report_json(&b, report) != 0) {
        std::free(b.data);
        return nullptr;
    }
    return b.data;
}
