// The growable string buffer, JSON string escaping and the one-line JSON report.
#pragma once

#include <cstdint>
#include <string_view>

#include "../catalogue/catalogue.h"

// Growable NUL-terminated byte string; an all-zero value is empty. Whoever built it frees data
// with std::free or hands it on.
struct text_buffer {
    char* data;
    uint64_t length;
    uint64_t capacity;
};

// All return 0 on success and -1 on failure (the buffer is then as it was before the append).
int buf_append(text_buffer* buf, const void* bytes, uint64_t n);
int buf_append_str(text_buffer* buf, const char* text);
int buf_printf(text_buffer* buf, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Numbers as "%lld", "%llu" and "%.17g" write them, without the cost of a format.
int buf_append_int(text_buffer* buf, int64_t value);
int buf_append_uint(text_buffer* buf, uint64_t value);
int buf_append_double(text_buffer* buf, double value);
int json_append_string(text_buffer* buf, const char* text);
// Texts from a file or a path must not drive the user's terminal: with terminal set, control
// bytes other than tab are appended as \xNN; otherwise the text is appended as it stands.
int buf_append_untrusted(text_buffer* buf, std::string_view text, bool terminal);

const char* field_type_name(field_type type);
// "binary", "text" or "unknown": a format's kind as every output form names it.
const char* format_kind_name(format_kind kind);
// A text a report may lack, as the empty text.
inline const char* or_empty(const char* text) { return text != nullptr ? text : ""; }

// What an appending form of a report gives as a newly allocated text, or null when it fails.
char* report_text(const file_report* report, int (*append)(text_buffer*, const file_report*));

// A newly allocated one-line JSON text (the caller frees it with std::free), or null.
char* report_to_json(const file_report* report);
// The same line appended to a buffer: 0, or -1 when memory ran out (the buffer then holds part
// of it). The CSV row and the GeoJSON features below have the same appending form.
int append_report_json(text_buffer* buffer, const file_report* report);

// The CSV form: the header row, and one newly allocated row per report (CRLF included), or null.
const char* csv_header();
char* report_to_csv(const file_report* report);
int append_report_csv(text_buffer* buffer, const file_report* report);

// The GeoJSON form: one FeatureCollection is the head, the features of every report with the
// separator between any two, and the tail. A report gives its Point features, separated, as a
// newly allocated text (empty when it has no geotag), or null.
const char* geojson_head();
const char* geojson_feature_separator();
const char* geojson_tail();
char* report_to_geojson_features(const file_report* report);
int append_report_geojson_features(text_buffer* buffer, const file_report* report);
