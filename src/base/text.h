// SPDX-License-Identifier: MIT
// Text helpers: a path's extension, copies of texts and byte spans, their hex forms, and the
// growable string buffer that reports are written into.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The extension of a path with its dot (".jpg"), or "" when its last component has none.
const char* file_extension(const char* path);
// Equality of two texts with A to Z folded to lower case; false when either is null.
bool ext_equal_nocase(const char* a, const char* b);
// An extension without its dot, A to Z folded to lower case, in buffer ("JPG" and ".jpg" give
// "jpg"); empty when ext is null or empty, or longer than the buffer holds (no type's is).
std::string_view fold_extension(const char* ext, char (&buffer)[32]);
// Whether text ends with suffix, A to Z folded to lower case.
bool ends_with_nocase(std::string_view text, std::string_view suffix);
// Newly allocated copies (released with std::free), or null when memory runs out.
char* dup_string(const char* text);
char* dup_bytes(const uint8_t* bytes, std::size_t n);
// Lower-case hex of bytes, "ff d8 ff" (hex_join) or "ff d8 ff " (hex_spaced), newly allocated.
char* hex_join(const uint8_t* bytes, std::size_t n);
char* hex_spaced(const uint8_t* bytes, std::size_t n);

// A text a report may lack, as the empty text.
inline const char* or_empty(const char* text) { return text != nullptr ? text : ""; }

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
// Takes a buffer back to an earlier length, dropping a piece that could not be finished.
void buf_truncate(text_buffer* buf, uint64_t length);
