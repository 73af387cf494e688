// SPDX-License-Identifier: MIT
// Bounded reads from byte spans that nobody vouches for. Every read tests offset + size against
// what is held, in 64-bit arithmetic that cannot overflow, before it touches a byte; a read that
// does not fit reports failure and reads nothing.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

using byte_span = std::span<const uint8_t>;

// True when n bytes at off lie wholly inside a buffer of len bytes.
constexpr bool fits(uint64_t len, uint64_t off, uint64_t n) { return off <= len && n <= len - off; }

inline bool fits(byte_span s, uint64_t off, uint64_t n) { return fits(s.size(), off, n); }

// An unsigned number of n bytes (0 to 8) at off; 0 bytes read as 0.
inline bool load_uint(byte_span s, uint64_t off, unsigned n, bool big_endian, uint64_t& v) {
    if (n > 8 || !fits(s, off, n)) return false;
    v = 0;
    for (unsigned i = 0; i < n; ++i) v = v << 8 | s[off + (big_endian ? i : n - 1 - i)];
    return true;
}

inline bool load_u8(byte_span s, uint64_t off, uint8_t& v) {
    if (!fits(s, off, 1)) return false;
    v = s[off];
    return true;
}

inline bool load_u16(byte_span s, uint64_t off, bool big_endian, uint16_t& v) {
    uint64_t w = 0;
    if (!load_uint(s, off, 2, big_endian, w)) return false;
    v = static_cast<uint16_t>(w);
    return true;
}

inline bool load_u32(byte_span s, uint64_t off, bool big_endian, uint32_t& v) {
    uint64_t w = 0;
    if (!load_uint(s, off, 4, big_endian, w)) return false;
    v = static_cast<uint32_t>(w);
    return true;
}

inline bool load_u64(byte_span s, uint64_t off, bool big_endian, uint64_t& v) {
    return load_uint(s, off, 8, big_endian, v);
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

// The bytes from off to the end; empty when off lies beyond it.
inline byte_span tail_span(byte_span s, uint64_t off) {
    return off <= s.size() ? s.subspan(static_cast<std::size_t>(off)) : byte_span{};
}

// Offset of the first c at or after from, or s.size() when there is none.
inline uint64_t find_byte(byte_span s, uint64_t from, uint8_t c) {
    if (from >= s.size()) return s.size();
    const void* hit = std::memchr(s.data() + from, c, static_cast<std::size_t>(s.size() - from));
    return hit != nullptr ? static_cast<uint64_t>(static_cast<const uint8_t*>(hit) - s.data())
                          : s.size();
}

// Offset of the first occurrence of needle at or after from, or s.size() when there is none.
inline uint64_t find_text(byte_span s, uint64_t from, std::string_view needle) {
    if (needle.empty() || from >= s.size() || s.size() - from < needle.size()) return s.size();
    const void* hit = ::memmem(s.data() + from, static_cast<std::size_t>(s.size() - from),
                               needle.data(), needle.size());
    return hit != nullptr ? static_cast<uint64_t>(static_cast<const uint8_t*>(hit) - s.data())
                          : s.size();
}

// A cursor over a span that carries its bound and its byte order: reading advances it, a nested
// block is a reader of its own, and a read that does not fit fails and leaves the cursor where
// it was. Positions only grow, except by an explicit seek.
class byte_reader {
public:
    constexpr byte_reader() = default;
    explicit byte_reader(byte_span bytes, bool big_endian = false)
        : bytes_(bytes), big_endian_(big_endian) {}

    byte_span bytes() const { return bytes_; }
    bool big_endian() const { return big_endian_; }
    uint64_t size() const { return bytes_.size(); }
    uint64_t position() const { return pos_; }
    uint64_t remaining() const { return bytes_.size() - pos_; }
    bool at_end() const { return pos_ == bytes_.size(); }
    bool can_read(uint64_t n) const { return n <= remaining(); }
    // What lies from the position to the end.
    byte_span rest() const { return tail_span(bytes_, pos_); }

    bool seek(uint64_t pos) {
        if (pos > bytes_.size()) return false;
        pos_ = pos;
        return true;
    }
    bool skip(uint64_t n) {
        if (!can_read(n)) return false;
        pos_ += n;
        return true;
    }
    // Moves to the end: a walk that meets something it cannot go past stops there.
    void finish() { pos_ = bytes_.size(); }

    bool read_uint(unsigned n, uint64_t& v) {
        if (!load_uint(bytes_, pos_, n, big_endian_, v)) return false;
        pos_ += n;
        return true;
    }
    bool read_u8(uint8_t& v) {
        if (!load_u8(bytes_, pos_, v)) return false;
        ++pos_;
        return true;
    }
    bool read_u16(uint16_t& v) {
        if (!load_u16(bytes_, pos_, big_endian_, v)) return false;
        pos_ += 2;
        return true;
    }
    bool read_u32(uint32_t& v) {
        if (!load_u32(bytes_, pos_, big_endian_, v)) return false;
        pos_ += 4;
        return true;
    }
    bool read_u64(uint64_t& v) {
        if (!load_u64(bytes_, pos_, big_endian_, v)) return false;
        pos_ += 8;
        return true;
    }
    bool read_bytes(uint64_t n, byte_span& out) {
        if (!can_read(n)) return false;
        out = sub_span(bytes_, pos_, n);
        pos_ += n;
        return true;
    }
    // The next n bytes as a reader of their own, in the same byte order.
    bool read_block(uint64_t n, byte_reader& out) {
        byte_span block;
        if (!read_bytes(n, block)) return false;
        out = byte_reader(block, big_endian_);
        return true;
    }
    // Bytes up to the next stop byte, which is passed over; false (nothing read) when no stop
    // byte follows.
    bool read_until(uint8_t stop, byte_span& out) {
        const uint64_t at = find_byte(bytes_, pos_, stop);
        if (at == bytes_.size()) return false;
        out = sub_span(bytes_, pos_, at - pos_);
        pos_ = at + 1;
        return true;
    }

    // Tests at the position that read nothing.
    bool looking_at(std::string_view text) const { return bytes_equal(bytes_, pos_, text); }
    // Passes over text when it stands at the position.
    bool skip_over(std::string_view text) {
        if (!looking_at(text)) return false;
        pos_ += text.size();
        return true;
    }

    // Reads at an absolute offset of the reader's bytes, leaving the position alone.
    bool u8_at(uint64_t off, uint8_t& v) const { return load_u8(bytes_, off, v); }
    bool u16_at(uint64_t off, uint16_t& v) const { return load_u16(bytes_, off, big_endian_, v); }
    bool u32_at(uint64_t off, uint32_t& v) const { return load_u32(bytes_, off, big_endian_, v); }
    bool u64_at(uint64_t off, uint64_t& v) const { return load_u64(bytes_, off, big_endian_, v); }
    bool uint_at(uint64_t off, unsigned n, uint64_t& v) const {
        return load_uint(bytes_, off, n, big_endian_, v);
    }
    bool text_at(uint64_t off, std::string_view text) const { return bytes_equal(bytes_, off, text); }
    // A reader over n bytes at an absolute offset, positioned at its start.
    bool block_at(uint64_t off, uint64_t n, byte_reader& out) const {
        if (!fits(bytes_, off, n)) return false;
        out = byte_reader(sub_span(bytes_, off, n), big_endian_);
        return true;
    }

private:
    byte_span bytes_;
    uint64_t pos_ = 0;
    bool big_endian_ = false;
};
