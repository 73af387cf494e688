// SPDX-License-Identifier: MIT
// Texts of paths and bytes: extensions, copies and hex.
#include <cstdlib>
#include <cstring>

#include "base/text.h"

// Finds extensions in paths, compares texts regardless of ASCII case, and makes copies and hex
// forms of bytes. The comparisons go through fold, which changes only A to Z, whatever the locale.
// Copies and hex texts come from malloc and belong to the caller, while a found extension points
// into the path and a folded one into the caller's buffer.
const char* file_extension(const char* path) {
    if (path == nullptr) return "";
    const char* dot = std::strrchr(path, '.');
    // A slash after the last dot puts that dot in a directory's name: "a.d/file" has no extension.
    if (dot == nullptr || std::strchr(dot, '/') != nullptr) return "";
    return dot;
}

static unsigned char fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

bool ext_equal_nocase(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return false;
    for (;; ++a, ++b) {
        unsigned char x = fold(static_cast<unsigned char>(*a));
        unsigned char y = fold(static_cast<unsigned char>(*b));
        if (x != y) return false;
        if (x == 0) return true;
    }
}

std::string_view fold_extension(const char* ext, char (&buffer)[32]) {
    if (ext == nullptr) return {};
    if (*ext == '.') ++ext;
    std::size_t n = 0;
    for (; ext[n] != '\0'; ++n) {
        // Exactly 32 characters still fit, as the view needs no NUL; a 33rd gives an empty result
        // rather than a cut one.
        if (n >= sizeof buffer) return {};
        buffer[n] = static_cast<char>(fold(static_cast<unsigned char>(ext[n])));
    }
    return std::string_view(buffer, n);
}

bool ends_with_nocase(std::string_view text, std::string_view suffix) {
    if (suffix.size() > text.size()) return false;
    const std::string_view tail = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (fold(static_cast<unsigned char>(tail[i])) != fold(static_cast<unsigned char>(suffix[i]))) return false;
    return true;
}

char* dup_bytes(const uint8_t* bytes, std::size_t n) {
    auto* out = static_cast<char*>(std::malloc(n + 1));
    if (out == nullptr) return nullptr;
    // With n 0 bytes may be null, which memcpy must not be given.
    if (n != 0) std::memcpy(out, bytes, n);
    out[n] = '\0';
    return out;
}

char* dup_string(const char* text) {
    if (text == nullptr) return nullptr;
    return dup_bytes(reinterpret_cast<const uint8_t*>(text), std::strlen(text));
}

static char* hex_text(const uint8_t* bytes, std::size_t n, bool trailing_space) {
    // Two digits and a space per byte, plus the NUL: 3 bytes take 10, of which hex_join, without
    // the last space, uses 9.
    auto* out = static_cast<char*>(std::malloc(3 * n + 1));
    if (out == nullptr) return nullptr;
    static constexpr char digits[] = "0123456789abcdef";
    char* p = out;
    for (std::size_t i = 0; i < n; ++i) {
        *p++ = digits[bytes[i] >> 4];
        *p++ = digits[bytes[i] & 15];
        if (trailing_space || i + 1 < n) *p++ = ' ';
    }
    *p = '\0';
    return out;
}

char* hex_join(const uint8_t* bytes, std::size_t n) { return hex_text(bytes, n, false); }
char* hex_spaced(const uint8_t* bytes, std::size_t n) { return hex_text(bytes, n, true); }
