// Texts as the output forms write them: JSON strings, and texts from files shown on a terminal.
#include <cstdio>
#include <cstring>

#include "output/output.h"

// The length of the well-formed UTF-8 sequence that starts at p (1 to 4), or 0 when the byte at
// p begins none: a stray continuation byte, an overlong form, a surrogate, a code point above
// U+10FFFF, or a sequence cut short. The text ends with a NUL, which no sequence holds.
static int utf8_sequence_length(const unsigned char* p) {
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    auto continuation = [](unsigned char b) { return b >= 0x80 && b <= 0xBF; };
    if (c >= 0xC2 && c <= 0xDF) return continuation(p[1]) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned char low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
        return p[1] >= low && p[1] <= high && continuation(p[2]) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned char low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
        return p[1] >= low && p[1] <= high && continuation(p[2]) && continuation(p[3]) ? 4 : 0;
    }
    return 0;
}

int json_append_string(text_buffer* buf, const char* text) {
    if (text == nullptr) return buf_append_str(buf, "null");
    if (buf_append(buf, "\"", 1) != 0) return -1;
    // Runs of bytes that need no escape are appended in one piece.
    const char* run = text;
    for (const char* p = text;;) {
        // Plain printable ASCII, nearly all of any text, is stepped over without a closer look.
        while (static_cast<unsigned char>(*p) >= 0x20 && static_cast<unsigned char>(*p) < 0x80 &&
               *p != '"' && *p != '\\')
            ++p;
        auto c = static_cast<unsigned char>(*p);
        const char* escape = nullptr;
        char unicode[8];
        int advance = 1;
        switch (c) {
            case 0: break;
            case '\b': escape = "\\b"; break;
            case '\t': escape = "\\t"; break;
            case '\n': escape = "\\n"; break;
            case '\f': escape = "\\f"; break;
            case '\r': escape = "\\r"; break;
            case '"': escape = "\\\""; break;
            case '\\': escape = "\\\\"; break;
            default:
                if (c < 0x20) {
                    std::snprintf(unicode, sizeof unicode, "\\u%04x", c);
                    escape = unicode;
                } else if (c >= 0x80) {
                    // A byte outside well-formed UTF-8 becomes the lone surrogate U+DC00 + byte,
                    // as Python's surrogateescape decodes it: every line stays valid JSON, and
                    // the bytes come back with os.fsencode.
                    advance = utf8_sequence_length(reinterpret_cast<const unsigned char*>(p));
                    if (advance == 0) {
                        std::snprintf(unicode, sizeof unicode, "\\udc%02x", c);
                        escape = unicode;
                        advance = 1;
                    }
                }
        }
        if (c != 0 && escape == nullptr) {
            p += advance;
            continue;
        }
        if (p > run && buf_append(buf, run, static_cast<uint64_t>(p - run)) != 0) return -1;
        if (c == 0) break;
        if (buf_append_str(buf, escape) != 0) return -1;
        p += advance;
        run = p;
    }
    return buf_append(buf, "\"", 1);
}

int buf_append_untrusted(text_buffer* buf, std::string_view text, bool terminal) {
    if (!terminal) return buf_append(buf, text.data(), text.size());
    int result = 0;
    std::size_t run = 0;  // bytes since the last escaped one, appended together
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        const auto c = end ? 0 : static_cast<unsigned char>(text[i]);
        if (!end && !((c < 0x20 && c != '\t') || c == 0x7f)) continue;
        if (i > run && buf_append(buf, text.data() + run, i - run) != 0) result = -1;
        if (!end && buf_printf(buf, "\\x%02x", c) != 0) result = -1;
        run = i + 1;
    }
    return result;
}

content_view view_of_content(const file_report& report) {
    const content_verdict& v = report.content;
    if (v.type == nullptr) return {"data", "data", "application/octet-stream", "data", nullptr};
    return {v.type->label, v.description[0] != '\0' ? v.description : v.type->description,
            v.type->mime, v.type->group, v.encoding};
}
