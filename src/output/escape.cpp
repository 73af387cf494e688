// SPDX-License-Identifier: MIT
// Texts as the output forms write them: JSON strings, and texts from files shown on a terminal.
#include <cstdio>
#include <cstring>
#include <string>

#include "output/output.h"

// The length of the well-formed UTF-8 sequence that starts at p (1 to 4) within n bytes, or 0
// when the byte at p begins none: a stray continuation byte, an overlong form, a surrogate, a
// code point above U+10FFFF, or a sequence cut short. Bytes are looked at one after another, so
// a text that ends with a NUL, which no sequence holds, is never read past it.
static int utf8_sequence_length(const unsigned char* p, std::size_t n) {
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    const auto at = [p, n](std::size_t i) -> unsigned char { return i < n ? p[i] : 0; };
    auto continuation = [](unsigned char b) { return b >= 0x80 && b <= 0xBF; };
    if (c >= 0xC2 && c <= 0xDF) return continuation(at(1)) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned char low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
        return at(1) >= low && at(1) <= high && continuation(at(2)) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned char low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
        return at(1) >= low && at(1) <= high && continuation(at(2)) && continuation(at(3)) ? 4 : 0;
    }
    return 0;
}

// What a terminal would obey at p: a C0 control other than tab, DEL, a C1 control written in
// UTF-8 (U+0080 to U+009F: U+009B starts a control sequence as ESC [ does), or a byte 0x80 to
// 0x9F outside any sequence, which a terminal in an 8-bit mode takes as a C1 control. Returns
// how many bytes to escape (0: none) and sets *step to the bytes to pass over otherwise.
static std::size_t terminal_control_length(const unsigned char* p, std::size_t n, std::size_t* step) {
    const unsigned char c = p[0];
    *step = 1;
    if ((c < 0x20 && c != '\t') || c == 0x7f) return 1;
    if (c < 0x80) return 0;
    const int length = utf8_sequence_length(p, n);
    if (length == 0) return c <= 0x9f ? 1 : 0;
    *step = static_cast<std::size_t>(length);
    return c == 0xC2 && p[1] <= 0x9f ? 2 : 0;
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
                    advance = utf8_sequence_length(reinterpret_cast<const unsigned char*>(p), 4);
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
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    int result = 0;
    std::size_t run = 0;  // bytes since the last escaped one, appended together
    for (std::size_t i = 0; i < text.size();) {
        std::size_t step = 1;
        const std::size_t control = terminal_control_length(bytes + i, text.size() - i, &step);
        if (control == 0) {
            i += step;
            continue;
        }
        if (i > run && buf_append(buf, text.data() + run, i - run) != 0) result = -1;
        for (std::size_t k = 0; k < control; ++k)
            if (buf_printf(buf, "\\x%02x", bytes[i + k]) != 0) result = -1;
        i += control;
        run = i;
    }
    if (text.size() > run && buf_append(buf, text.data() + run, text.size() - run) != 0) result = -1;
    return result;
}

content_view view_of_content(const file_report& report) {
    const content_verdict& v = report.content;
    if (v.type == nullptr) return {"data", "data", "application/octet-stream", "data", nullptr};
    return {v.type->label, v.description[0] != '\0' ? v.description : v.type->description,
            v.type->mime, v.type->group, v.encoding};
}

int escape_for_terminal(text_buffer* buf, uint64_t from, uint64_t to) {
    if (buf == nullptr || from > to || to > buf->length) return -1;
    const std::string_view piece(buf->data + from, static_cast<std::size_t>(to - from));
    std::size_t step = 1;
    bool any = false;
    for (std::size_t i = 0; i < piece.size() && !any; i += step)
        any = terminal_control_length(reinterpret_cast<const unsigned char*>(piece.data()) + i,
                                      piece.size() - i, &step) != 0;
    if (!any) return 0;
    const std::string held(piece), rest(buf->data + to, static_cast<std::size_t>(buf->length - to));
    buf_truncate(buf, from);
    if (buf_append_untrusted(buf, held, true) != 0) return -1;
    return buf_append(buf, rest.data(), rest.size());
}

// The JSON text is well-formed UTF-8 with its C0 controls escaped: what a terminal would still
// obey is DEL and the two-byte forms of U+0080 to U+009F. Returns the length of the one at i.
static std::size_t json_control_length(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 0x7f) return 1;
    return c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9f ? 2 : 0;
}

int json_escape_for_terminal(text_buffer* buf, uint64_t from) {
    if (buf == nullptr || from > buf->length) return -1;
    std::string_view piece(buf->data + from, static_cast<std::size_t>(buf->length - from));
    std::size_t first = 0;
    while (first < piece.size() && json_control_length(piece, first) == 0) ++first;
    if (first == piece.size()) return 0;
    const std::string held(piece.substr(first));
    buf_truncate(buf, from + first);
    std::size_t run = 0;
    for (std::size_t i = 0; i < held.size();) {
        const std::size_t control = json_control_length(held, i);
        if (control == 0) {
            ++i;
            continue;
        }
        if (i > run && buf_append(buf, held.data() + run, i - run) != 0) return -1;
        const unsigned code = control == 1 ? 0x7f : static_cast<unsigned char>(held[i + 1]);
        if (buf_printf(buf, "\\u%04x", code) != 0) return -1;
        i += control;
        run = i;
    }
    return buf_append(buf, held.data() + run, held.size() - run);
}

bool utf8_escaped(std::string_view text, std::string& out) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    // Where a byte stands outside well-formed UTF-8 (0 there), or how long its sequence is.
    const auto sequence = [&](std::size_t i) { return utf8_sequence_length(bytes + i, n - i); };
    const auto opens_escape = [&](std::size_t i) {
        return i < n && (text[i] == 'x' || text[i] == '\\' || sequence(i) == 0);
    };
    std::size_t i = 0;
    while (i < n) {
        const int length = sequence(i);
        if (length == 0 || (text[i] == '\\' && opens_escape(i + 1))) break;
        i += static_cast<std::size_t>(length);
    }
    if (i == n) return false;
    out.assign(text.substr(0, i));
    while (i < n) {
        const int length = sequence(i);
        if (length == 0) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", bytes[i]);
            out += hex;
            ++i;
            continue;
        }
        if (text[i] == '\\' && opens_escape(i + 1)) out += '\\';
        out.append(text.substr(i, static_cast<std::size_t>(length)));
        i += static_cast<std::size_t>(length);
    }
    return true;
}
