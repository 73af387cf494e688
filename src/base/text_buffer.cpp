// SPDX-License-Identifier: MIT
// The growable string buffer every output form is written into.
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/text.h"

// Grows a NUL-terminated string and appends bytes, numbers and formatted text to it. The other
// appends prepare their piece first and then pass it to buf_append, the one place that allocates
// for the buffer, so a failure at any step leaves the earlier content whole. The NUL is not part
// of length, but capacity has to hold it.
int buf_append(text_buffer* buf, const void* bytes, uint64_t n) {
    if (buf == nullptr) return -1;
    // Keeps the sum below from wrapping to a small need.
    if (n > UINT64_MAX - buf->length - 1) return -1;
    uint64_t need = buf->length + n + 1;
    if (buf->capacity < need) {
        uint64_t cap;
        if (buf->capacity == 0 && need <= 256) {
            cap = 256;
        } else {
            cap = buf->capacity != 0 ? buf->capacity : 256;
            // Doubling keeps many small appends cheap: from capacity 256, a need of 600 goes
            // through 512 to 1024.
            do {
                if (cap > UINT64_MAX / 2) return -1;
                cap *= 2;
            } while (cap < need);
        }
        if (cap > SIZE_MAX) return -1;
        // A failed realloc leaves the old block valid, so buf->data is replaced only after the
        // check.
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

int buf_append_int(text_buffer* buf, int64_t value) {
    // The longest 64-bit value takes 20 characters, so the conversion cannot run out of room.
    char text[24];
    const auto done = std::to_chars(text, text + sizeof text, value);
    return buf_append(buf, text, static_cast<uint64_t>(done.ptr - text));
}

int buf_append_uint(text_buffer* buf, uint64_t value) {
    char text[24];
    const auto done = std::to_chars(text, text + sizeof text, value);
    return buf_append(buf, text, static_cast<uint64_t>(done.ptr - text));
}

// std::to_chars with a precision writes what printf writes with that precision.
int buf_append_double(text_buffer* buf, double value) {
    char text[64];
    const auto done = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17);
    if (done.ec != std::errc()) return buf_printf(buf, "%.17g", value);
    return buf_append(buf, text, static_cast<uint64_t>(done.ptr - text));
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
    // k leaves out the NUL, so 511 characters fit in local and 512 do not.
    if (k < static_cast<int>(sizeof local)) return buf_append(buf, local, static_cast<uint64_t>(k));

    auto* big = static_cast<char*>(std::malloc(static_cast<size_t>(k) + 1));
    if (big == nullptr) return -1;
    // The first vsnprintf used up args, so the list is started afresh.
    va_start(args, format);
    std::vsnprintf(big, static_cast<size_t>(k) + 1, format, args);
    va_end(args);
    int result = buf_append(buf, big, static_cast<uint64_t>(k));
    std::free(big);
    return result;
}

void buf_truncate(text_buffer* buf, uint64_t length) {
    // Only shortens; the capacity stays for later appends.
    if (buf == nullptr || buf->data == nullptr || length > buf->length) return;
    buf->length = length;
    buf->data[length] = '\0';
}
