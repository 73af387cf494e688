// The output forms of a file report: the text report, one line of JSON, a CSV row and GeoJSON
// features. Each renders from the report alone, into a text buffer, and returns 0, or -1 when
// memory ran out (the buffer then holds part of it); the text report is written as far as
// memory allows.
#pragma once

#include <cstddef>
#include <string_view>

#include "analysis/analysis.h"
#include "base/text.h"

// The text report. With terminal set (it goes to a terminal), texts from the file or its path
// have their control bytes escaped.
int append_text_report(text_buffer* out, const file_report& report, bool terminal);

// One line of JSON, without its line feed.
int append_report_json(text_buffer* out, const file_report& report);
// The same as a newly allocated text (the caller frees it with std::free), or null.
char* report_to_json(const file_report& report);

// The CSV form: the header row, and one row per report (CRLF included). With content, the
// columns of the content verdict follow the others.
const char* csv_header(bool content = false);
int append_report_csv(text_buffer* out, const file_report& report);

// The GeoJSON form: one FeatureCollection is the head, the features of every report with the
// separator between any two, and the tail. A report gives its Point features, separated;
// nothing when it has no geotag.
const char* geojson_head();
const char* geojson_feature_separator();
const char* geojson_tail();
int append_report_geojson_features(text_buffer* out, const file_report& report);

// A content verdict's texts as every form writes them; bytes nothing was recognised in are
// "data".
struct content_view {
    const char* label;
    const char* description;
    const char* mime;
    const char* group;
    const char* encoding;  // null for binary content
};
content_view view_of_content(const file_report& report);

// Texts as the forms write them.
// A JSON string of a NUL-terminated text ("null" for a null one): every byte outside
// well-formed UTF-8 is written as the escape \udcXX, so that every line is valid JSON.
int json_append_string(text_buffer* buf, const char* text);
// Texts from a file or a path must not drive the user's terminal: with terminal set, control
// bytes other than tab are appended as \xNN; otherwise the text is appended as it stands.
int buf_append_untrusted(text_buffer* buf, std::string_view text, bool terminal);
// "binary", "text" or "unknown": a format's kind as every output form names it.
const char* format_kind_name(format_kind kind);
const char* field_type_name(field_type type);
// A coordinate as degrees, minutes and seconds with its hemisphere letter: 43°28'02.81"N.
void format_dms(double value, int is_latitude, char* buffer, std::size_t size);
