// SPDX-License-Identifier: MIT
// The CSV form of a report: one RFC 4180 row per file, for spreadsheets and tables of a
// collection.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "output/output.h"

namespace {

// A field from the file or its path that a spreadsheet would take for a formula gets a leading
// single quote, so that a hostile file name never runs as one.
bool looks_like_formula(const char* text) {
    const char c = text[0];
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// Appends one field: quoted when it holds a comma, a quote, CR or LF (quotes doubled), or when
// it is an untrusted text that must be defused. The bytes are written as they stand, but for
// those outside UTF-8, escaped so that the table stays UTF-8 and a name can be recovered.
int append_field(text_buffer* b, const char* text, bool untrusted) {
    std::string escaped;
    if (utf8_escaped(text, escaped)) text = escaped.c_str();
    const bool defuse = untrusted && looks_like_formula(text);
    const bool quote = defuse || std::strpbrk(text, ",\"\r\n") != nullptr;
    if (!quote) return buf_append_str(b, text);
    if (buf_append_str(b, defuse ? "\"'" : "\"") != 0) return -1;
    for (const char* run = text;;) {
        const char* q = std::strchr(run, '"');
        if (q == nullptr) {
            if (buf_append_str(b, run) != 0) return -1;
            break;
        }
        if (buf_append(b, run, static_cast<uint64_t>(q - run + 1)) != 0 || buf_append(b, "\"", 1) != 0)
            return -1;
        run = q + 1;
    }
    return buf_append(b, "\"", 1);
}

int append_number(text_buffer* b, double value) {
    // Geotags hold finite numbers only; a field that could not be one stays empty.
    if (!std::isfinite(value)) return 0;
    return buf_append_double(b, value);
}

const char* status_word(const file_report& r) {
    if (report_identified(r)) return "identified";
    return r.status == status_unreadable ? "unreadable" : "unknown";
}

int build(text_buffer* b, const file_report& r) {
    const auto sep = [b] { return buf_append(b, ",", 1); };
    if (append_field(b, or_empty(r.path), true) != 0 || sep() != 0) return -1;
    if (r.size >= 0 && buf_printf(b, "%lld", static_cast<long long>(r.size)) != 0) return -1;
    if (sep() != 0 || buf_append_str(b, status_word(r)) != 0 || sep() != 0) return -1;
    if (const format_entry* format = r.id.format) {
        if (buf_printf(b, "%d,", static_cast<int>(format->task)) != 0) return -1;
        if (append_field(b, or_empty(format->ext), false) != 0 || sep() != 0) return -1;
        if (append_field(b, or_empty(format->name), false) != 0 || sep() != 0) return -1;
        if (buf_append_str(b, format_kind_name(format->kind)) != 0 || sep() != 0) return -1;
        if (buf_append_str(b, or_empty(r.id.identified_by)) != 0 || sep() != 0) return -1;
        if (format->magic_len != 0) {
            char* hex = hex_join(reinterpret_cast<const uint8_t*>(format->magic), format->magic_len);
            if (hex == nullptr) return -1;
            const int rc = buf_append_str(b, hex);
            std::free(hex);
            if (rc != 0) return -1;
        }
    } else if (buf_append_str(b, ",,,,,") != 0) {  // task to magic, all empty
        return -1;
    }
    if (sep() != 0) return -1;

    const bool searched = r.geotags.searched != nullptr;
    if (searched && r.geotags.count > 0) {
        const geotag& g = r.geotags.items[0];
        if (append_number(b, g.latitude) != 0 || sep() != 0) return -1;
        if (append_number(b, g.longitude) != 0 || sep() != 0) return -1;
        if (g.has_altitude && append_number(b, g.altitude_m) != 0) return -1;
        if (sep() != 0) return -1;
        if (g.has_datum && append_field(b, g.datum, true) != 0) return -1;
        if (sep() != 0) return -1;
        if (g.has_datetime && append_field(b, g.datetime_utc, true) != 0) return -1;
        if (sep() != 0 || append_field(b, g.source, false) != 0 || sep() != 0) return -1;
    } else if (buf_append_str(b, ",,,,,,") != 0) {
        return -1;
    }
    if (searched && buf_printf(b, "%d", r.geotags.count) != 0) return -1;
    if (sep() != 0) return -1;
    if (r.error != nullptr && append_field(b, r.error, false) != 0) return -1;
    const track_summary& t = r.geotags.track;
    if (searched && t.present) {
        if (buf_printf(b, ",%llu", static_cast<unsigned long long>(t.count)) != 0) return -1;
        for (double side : {t.south, t.west, t.north, t.east})
            if (sep() != 0 || append_number(b, side) != 0) return -1;
    } else if (buf_append_str(b, ",,,,,") != 0) {
        return -1;
    }
    if (r.content_judged) {
        const content_view v = view_of_content(r);
        if (sep() != 0 || append_field(b, v.mime, false) != 0 || sep() != 0 ||
            append_field(b, v.label, false) != 0 || sep() != 0)
            return -1;
        if (r.extension != extension_fit::none &&
            buf_append_str(b, r.extension == extension_fit::agrees ? "true" : "false") != 0)
            return -1;
    }
    return buf_append(b, "\r\n", 2);
}

}  // namespace

const char* csv_header(bool content) {
    if (content)
        return "file,size,status,task,ext,name,kind,identified_by,magic,latitude,longitude,altitude_m,"
               "datum,datetime_utc,geotag_source,geotags,error,track_positions,track_south,track_west,"
               "track_north,track_east,mime,content,extension_agrees\r\n";
    return "file,size,status,task,ext,name,kind,identified_by,magic,latitude,longitude,altitude_m,"
           "datum,datetime_utc,geotag_source,geotags,error,track_positions,track_south,track_west,"
           "track_north,track_east\r\n";
}

int append_report_csv(text_buffer* out, const file_report& report, bool terminal) {
    if (out == nullptr) return -1;
    const uint64_t start = out->length;
    if (build(out, report) != 0) return -1;
    // The row's own CR LF is the only control a terminal should get.
    return terminal ? escape_for_terminal(out, start, out->length - 2) : 0;
}
