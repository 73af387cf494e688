// SPDX-License-Identifier: MIT
// The output forms of a file report: the text report, one line of JSON, a CSV row and GeoJSON
// features. Each renders from the report alone, into a text buffer, and returns 0, or -1 when
// memory ran out (the buffer then holds part of it); the text report is written as far as
// memory allows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/analysis.h"
#include "base/text.h"

// The text report. With terminal set (it goes to a terminal), texts from the file or its path
// have their control bytes escaped.
int append_text_report(text_buffer* out, const file_report& report, bool terminal);

// One line of JSON, without its line feed. With terminal set (it goes to a terminal), DEL and
// the C1 controls in its texts are written as \u00XX escapes, as the C0 controls always are.
int append_report_json(text_buffer* out, const file_report& report, bool terminal = false);
// The same as a newly allocated text (the caller frees it with std::free), or null.
char* report_to_json(const file_report& report);

// The CSV form: the header row, and one row per report (CRLF included). With content, the
// columns of the content verdict follow the others. With terminal set, the control bytes of its
// fields are shown as \xNN, as the text report shows them.
const char* csv_header(bool content = false);
int append_report_csv(text_buffer* out, const file_report& report, bool terminal = false);

// The GeoJSON form: one FeatureCollection is the head, the features of every report with the
// separator between any two, and the tail. A report gives its Point features, separated;
// nothing when it has no geotag.
const char* geojson_head();
const char* geojson_feature_separator();
const char* geojson_tail();
int append_report_geojson_features(text_buffer* out, const file_report& report,
                                   bool terminal = false);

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
// bytes other than tab, DEL and the C1 controls (U+0080 to U+009F in UTF-8, and the bytes 0x80
// to 0x9F outside any UTF-8 sequence) are appended as \xNN, one escape per byte; otherwise the
// text is appended as it stands.
int buf_append_untrusted(text_buffer* buf, std::string_view text, bool terminal);
// A text as a CSV field holds it, valid UTF-8 whatever its bytes: each byte outside well-formed
// UTF-8 is written as \xNN (two lower-case hex digits), and a backslash that would be read as
// the start of such an escape (one before "x", before another backslash or before an escaped
// byte) is doubled. Reading "\\" as a backslash and "\xNN" as the byte NN gives the bytes back.
// A text that needs no escape is its own form, so returns false and leaves out alone.
bool utf8_escaped(std::string_view text, std::string& out);
// The same escapes for the bytes of a buffer from from to to, written already.
int escape_for_terminal(text_buffer* buf, uint64_t from, uint64_t to);
// For JSON text written from from on: DEL and the C1 controls as \u00XX escapes, the same text
// to a parser.
int json_escape_for_terminal(text_buffer* buf, uint64_t from);
// "binary", "text" or "unknown": a format's kind as every output form names it.
const char* format_kind_name(format_kind kind);
const char* field_type_name(field_type type);
// A coordinate as degrees, minutes and seconds with its hemisphere letter: 43°28'02.81"N.
void format_dms(double value, int is_latitude, char* buffer, std::size_t size);
