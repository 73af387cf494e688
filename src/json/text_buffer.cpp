/*
 * Appends text to a growable byte buffer: plain, formatted, or escaped for JSON or a terminal.
 * Every path ends in buf_append, the one place that changes the buffer's pointer, length and
 * capacity. The length leaves out the closing NUL, while the capacity counts it. Both escaping
 * functions copy runs of harmless bytes whole and break them only where an escape is due.
 */
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "json/json.h"

int buf_append(text_buffer* buf, const void* bytes, uint64_t n) {
    if (buf == nullptr) return -1;
    // Keeps the sum below, with its byte for the NUL, from wrapping round to a small size.
    if (n > UINT64_MAX - buf->length - 1) return -1;
    uint64_t need = buf->length + n + 1;
    if (buf->capacity < need) {
        uint64_t cap;
        if (buf->capacity == 0 && need <= 256) {
            cap = 256;
        } else {
            // Doubling keeps the number of reallocations low: with capacity 256 and length 250, 10
            // more bytes need 261, so the capacity becomes 512.
            cap = buf->capacity != 0 ? buf->capacity : 256;
            do {
                if (cap > UINT64_MAX / 2) return -1;
                cap *= 2;
            } while (cap < need);
        }
        if (cap > SIZE_MAX) return -1;
        // The result is held apart because a failed realloc leaves the old block valid, and the
        // buffer must still own it. A successful one may move the block, so bytes must not point
        // into this buffer.
        auto* grown = static_cast<char*>(std::realloc(buf->data, static_cast<size_t>(cap)));
        if (grown == nullptr) return -1;
        buf->data = grown;
        buf->capacity = cap;
    }
    if (n != 0) std::memcpy(buf->data + buf->length, bytes, static_cast<size_t>(n));
    buf->length += n;
    buf->data[buf->length] = '\0';
    return 0;
}

int buf_append_str(text_buffer* buf, const char* text) {
    return buf_append(buf, text, std::strlen(text));
}

int buf_printf(text_buffer* buf, const char* format, ...) {
    char local[512];
    va_list args;
    va_start(args, format);
    int k = std::vsnprintf(local, sizeof local, format, args);
    va_end(args);
    if (k < 0) return -1;
    // The count excludes the NUL: 511 characters fit in local, 512 take the heap path.
    if (k < static_cast<int>(sizeof local)) return buf_append(buf, local, static_cast<uint64_t>(k));

    auto* big = static_cast<char*>(std::malloc(static_cast<size_t>(k) + 1));
    if (big == nullptr) return -1;
    // The first pass used up args, so the list is started afresh.
    va_start(args, format);
    std::vsnprintf(big, static_cast<size_t>(k) + 1, format, args);
    va_end(args);
    int result = buf_append(buf, big, static_cast<uint64_t>(k));
    std::free(big);
    return result;
}

int json_append_string(text_buffer* buf, const char* text) {
    if (text == nullptr) return buf_append_str(buf, "null");
    if (buf_append(buf, "\"", 1) != 0) return -1;
    // Runs of bytes that need no escape are appended in one piece.
    const char* run = text;
    for (const char* p = text;; ++p) {
        auto c = static_cast<unsigned char>(*p);
        const char* escape = nullptr;
        char unicode[8];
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
                }
        }
        // The closing NUL has no escape either, but must go on so that the last run is written.
        if (c != 0 && escape == nullptr) continue;
        if (p > run && buf_append(buf, run, static_cast<uint64_t>(p - run)) != 0) return -1;
        if (c == 0) break;
        if (buf_append_str(buf, escape) != 0) return -1;
        run = p + 1;
    }
    return buf_append(buf, "\"", 1);
}

int buf_append_untrusted(text_buffer* buf, std::string_view text, bool terminal) {
    if (!terminal) return buf_append(buf, text.data(), text.size());
    int result = 0;
    std::size_t run = 0;  // bytes since the last escaped one, appended together
    // One pass beyond the last byte flushes the final run; end tells it from a real NUL in the
    // text, which becomes \x00.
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
