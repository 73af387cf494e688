// Text document sniffing: what kind of document a text entry's header window holds. Only the
// window is looked at, bytes as they stand (no character set decoding, no byte-order mark).
#include <cstring>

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

// Index of the first c at or after from, or len when there is none.
uint64_t find_byte(const uint8_t* w, uint64_t len, uint64_t from, uint8_t c) {
    if (from >= len) return len;
    const void* hit = std::memchr(w + from, c, static_cast<std::size_t>(len - from));
    return hit != nullptr ? static_cast<uint64_t>(static_cast<const uint8_t*>(hit) - w) : len;
}

char* copy_range(const uint8_t* w, uint64_t from, uint64_t to) {
    return dup_bytes(w + from, static_cast<std::size_t>(to - from));
}

void sniff_xml(const uint8_t* w, uint64_t len, file_report* report) {
    report->document = document_type::xml;
    uint64_t j;
    const uint64_t gt = find_byte(w, len, 0, '>');
    if (gt < len) {
        if (gt < declaration_limit) report->declaration = copy_range(w, 0, gt + 1);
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
    report->root_element = copy_range(w, j + 1, k);

    static constexpr char needle[] = "version=\"";
    constexpr uint64_t needle_len = sizeof needle - 1;
    if (len - j < needle_len) return;
    uint64_t p = j;
    for (; p + needle_len <= len; ++p)
        if (std::memcmp(w + p, needle, needle_len) == 0) break;
    if (p + needle_len > len || p >= k + version_reach) return;
    const uint64_t start = p + needle_len;
    const uint64_t end = find_byte(w, len, start, '"');
    if (end >= len) return;
    report->version = copy_range(w, start, end);
}

void sniff_json_object(const uint8_t* w, uint64_t len, file_report* report) {
    report->document = document_type::json;
    const uint64_t open = find_byte(w, len, 1, '"');
    if (open >= len) return;
    const uint64_t close = find_byte(w, len, open + 1, '"');
    if (close >= len) return;
    if (close - open - 1 <= key_limit) report->first_key = copy_range(w, open + 1, close);
}

bool starts_json_array(const uint8_t* w, uint64_t len) {
    if (len < 2 || w[0] != '[') return false;
    const uint8_t c = w[1];
    return c == '"' || c == '-' || (c >= '0' && c <= '9') || c == '[' || c == 'f' || c == 'n' ||
           c == 't' || c == '{';
}

void sniff_text(const uint8_t* w, uint64_t len, file_report* report) {
    report->document = document_type::text;
    uint64_t n = len < line_limit ? len : line_limit;
    n = find_byte(w, n, 0, '\n');
    while (n > 0 && (w[n - 1] == '\r' || w[n - 1] == '\n')) --n;
    report->first_line = copy_range(w, 0, n);
}

}  // namespace

void sniff_document(const uint8_t* window, uint64_t len, file_report* report) {
    if (report == nullptr) return;
    if (window == nullptr) len = 0;
    if (len == 0) {
        report->document = document_type::text;
        report->first_line = dup_string("");
    } else if (len >= 5 && std::memcmp(window, "<?xml", 5) == 0) {
        sniff_xml(window, len, report);
    } else if (window[0] == '{') {
        sniff_json_object(window, len, report);
    } else if (starts_json_array(window, len)) {
        report->document = document_type::json;
    } else {
        sniff_text(window, len, report);
    }
}
