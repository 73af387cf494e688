// SPDX-License-Identifier: MIT
// Text document sniffing: what kind of document a text entry's header window holds. Only the
// window is looked at, bytes as they stand (no character set decoding, no byte-order mark).
#include <cstdlib>
#include <string_view>

#include "base/text.h"
#include "catalogue/catalogue.h"

namespace {

constexpr uint64_t declaration_limit = 200;  // the ">" of a declaration must stand below this
constexpr uint64_t version_reach = 200;      // how far past the root name a version may start
constexpr uint64_t key_limit = 78;
constexpr uint64_t line_limit = 200;

bool is_space(uint8_t c) { return (c >= 9 && c <= 13) || c == 32; }

bool is_name_char(uint8_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == ':' || c == '_';
}

// A copy of the bytes from from to to, both within the window.
char* copy_range(byte_span w, uint64_t from, uint64_t to) {
    const byte_span range = sub_span(w, from, to - from);
    return dup_bytes(range.data(), range.size());
}

void sniff_xml(byte_span w, document_summary& doc) {
    const uint64_t len = w.size();
    doc.type = document_type::xml;
    uint64_t j;
    const uint64_t gt = find_byte(w, 0, '>');
    if (gt < len) {
        if (gt < declaration_limit) doc.declaration = copy_range(w, 0, gt + 1);
        j = gt + 1;
    } else {
        if (len == 5) return;
        j = 5;
    }
    while (j < len && is_space(w[j])) ++j;
    if (j + 1 >= len || w[j] != '<') return;
    // A comment, a document type declaration, an end tag or a processing instruction here
    // means there is no root element to name.
    if (w[j + 1] == '!' || w[j + 1] == '/' || w[j + 1] == '?') return;

    uint64_t k = j + 1;
    while (k < len && is_name_char(w[k])) ++k;
    doc.root_element = copy_range(w, j + 1, k);

    constexpr std::string_view needle = "version=\"";
    const uint64_t p = find_text(w, j, needle);
    if (p == len || p >= k + version_reach) return;
    const uint64_t start = p + needle.size();
    const uint64_t end = find_byte(w, start, '"');
    if (end >= len) return;
    doc.version = copy_range(w, start, end);
}

void sniff_json_object(byte_span w, document_summary& doc) {
    const uint64_t len = w.size();
    doc.type = document_type::json;
    const uint64_t open = find_byte(w, 1, '"');
    if (open >= len) return;
    const uint64_t close = find_byte(w, open + 1, '"');
    if (close >= len) return;
    if (close - open - 1 <= key_limit) doc.first_key = copy_range(w, open + 1, close);
}

bool starts_json_array(byte_span w) {
    if (w.size() < 2 || w[0] != '[') return false;
    const uint8_t c = w[1];
    return c == '"' || c == '-' || (c >= '0' && c <= '9') || c == '[' || c == 'f' || c == 'n' ||
           c == 't' || c == '{';
}

void sniff_text(byte_span w, document_summary& doc) {
    doc.type = document_type::text;
    uint64_t n = find_byte(w.first(w.size() < line_limit ? w.size() : line_limit), 0, '\n');
    while (n > 0 && (w[n - 1] == '\r' || w[n - 1] == '\n')) --n;
    doc.first_line = copy_range(w, 0, n);
}

}  // namespace

void sniff_document(byte_span window, document_summary& doc) {
    doc = document_summary{};
    if (window.empty()) {
        doc.type = document_type::text;
        doc.first_line = dup_string("");
    } else if (bytes_equal(window, 0, "<?xml")) {
        sniff_xml(window, doc);
    } else if (window[0] == '{') {
        sniff_json_object(window, doc);
    } else if (starts_json_array(window)) {
        doc.type = document_type::json;
    } else {
        sniff_text(window, doc);
    }
}

void free_document_summary(document_summary& summary) {
    std::free(summary.declaration);
    std::free(summary.root_element);
    std::free(summary.version);
    std::free(summary.first_key);
    std::free(summary.first_line);
    summary = document_summary{};
}
