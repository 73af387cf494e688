// Bounded reads from byte spans that nobody vouches for. Every read tests offset + size against
// what is held, in 64-bit arithmetic that cannot overflow, before it touches a byte.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

using byte_span = std::span<const uint8_t>;

// True when n bytes at off lie wholly inside a buffer of len bytes.
constexpr bool fits(uint64_t len, uint64_t off, uint64_t n) {
    return off <= len && n <= len - off;
}

inline bool fits(byte_span s, uint64_t off, uint64_t n) { return fits(s.size(), off, n); }

inline bool load_u8(byte_span s, uint64_t off, uint8_t& v) {
    if (!fits(s, off, 1)) return false;
    v = s[off];
    return true;
}

inline bool load_u16(byte_span s, uint64_t off, bool big_endian, uint16_t& v) {
    if (!fits(s, off, 2)) return false;
    const uint8_t* p = s.data() + off;
    v = big_endian ? uint16_t(p[0] << 8 | p[1]) : uint16_t(p[1] << 8 | p[0]);
    return true;
}

inline bool load_u32(byte_span s, uint64_t off, bool big_endian, uint32_t& v) {
    if (!fits(s, off, 4)) return false;
    const uint8_t* p = s.data() + off;
    v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | p[big_endian ? i : 3 - i];
    return true;
}

inline bool load_u64(byte_span s, uint64_t off, bool big_endian, uint64_t& v) {
    if (!fits(s, off, 8)) return false;
    const uint8_t* p = s.data() + off;
    v = 0;
    for (int i = 0; i < 8; ++i) v = v << 8 | p[big_endian ? i : 7 - i];
    return true;
}

// Big-endian unsigned number of 0 to 8 bytes (0 bytes reads as 0).
inline bool load_be_n(byte_span s, uint64_t off, unsigned n, uint64_t& v) {
    if (n > 8 || !fits(s, off, n)) return false;
    v = 0;
    for (unsigned i = 0; i < n; ++i) v = v << 8 | s[off + i];
    return true;
}

// True when the bytes at off are exactly text. An empty span may have no data at all, and
// memcmp must not be handed a null pointer even for zero bytes.
inline bool bytes_equal(byte_span s, uint64_t off, std::string_view text) {
    if (!fits(s, off, text.size())) return false;
    return text.empty() || std::memcmp(s.data() + off, text.data(), text.size()) == 0;
}

// The n bytes at off, or an empty span when they do not fit.
inline byte_span sub_span(byte_span s, uint64_t off, uint64_t n) {
    if (!fits(s, off, n)) return {};
    return s.subspan(static_cast<std::size_t>(off), static_cast<std::size_t>(n));
}

// Some writers put the JPEG APP1 identifier "Exif" 00 00 before the TIFF block of a PNG eXIf or
// WebP EXIF chunk; the block is what follows it.
inline byte_span without_exif_identifier(byte_span chunk) {
    return bytes_equal(chunk, 0, std::string_view("Exif\0\0", 6)) ? chunk.subspan(6) : chunk;
}
