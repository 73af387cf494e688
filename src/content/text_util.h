// SPDX-License-Identifier: MIT
// Small bounded helpers the text cues share: lines of a span, and tests on a line's text.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/bytes.h"

namespace text_util {

// Thirty-two bytes of a text at once, in the compiler's portable vectors (SSE2, NEON, or words
// where there are none). Each lane of a comparison is all ones or all zeros; a mask takes a bit
// per byte, byte k's in bit k.
inline constexpr uint64_t text_block_size = 32;

typedef int8_t text_lane_mask __attribute__((vector_size(16)));
// The same bytes unsigned, for arithmetic that wraps rather than overflows.
typedef uint8_t text_lane_bytes __attribute__((vector_size(16)));

inline uint32_t lane_bits(text_lane_mask lanes) {
#if defined(__SSE2__)
    return static_cast<uint32_t>(_mm_movemask_epi8(reinterpret_cast<__m128i>(lanes)));
#else
    uint64_t words[2];
    std::memcpy(words, &lanes, 16);
    if constexpr (std::endian::native != std::endian::little) {
        words[0] = __builtin_bswap64(words[0]);
        words[1] = __builtin_bswap64(words[1]);
    }
    auto gather = [](uint64_t w) {
        return static_cast<uint32_t>((((w >> 7) & 0x0101010101010101ull) * 0x0102040810204080ull) >> 56);
    };
    return gather(words[0]) | gather(words[1]) << 8;
#endif
}

// The LFs of the block, and the bytes other than printable ASCII, tabs and LFs.
struct text_block {
    uint32_t lf = 0;
    uint32_t other = 0;
};

// The lanes of printable ASCII, tabs and LFs (lf: the lanes of LFs). One more than a byte from
// 0x20 to 0x7e is above 0x20 as a signed byte; one more than 0x7f, or than a byte from 0x80 up,
// is not.
inline text_lane_mask plain_lanes(text_lane_mask v, text_lane_mask lf) {
    return (reinterpret_cast<text_lane_mask>(reinterpret_cast<text_lane_bytes>(v) + 1) > 0x20) | lf | (v == '\t');
}

inline bool load_text_block(byte_span s, uint64_t off, text_block& out) {
    if (!fits(s, off, text_block_size)) return false;
    text_lane_mask half[2];
    std::memcpy(&half[0], s.data() + off, 16);
    std::memcpy(&half[1], s.data() + off + 16, 16);
    const text_lane_mask lf0 = half[0] == '\n', lf1 = half[1] == '\n';
    out.lf = lane_bits(lf0) | lane_bits(lf1) << 16;
    out.other = ~(lane_bits(plain_lanes(half[0], lf0)) | lane_bits(plain_lanes(half[1], lf1)) << 16);
    return true;
}

// Whether the block is printable ASCII, tabs and LFs alone, and whether it holds an LF.
inline bool load_plain_block(byte_span s, uint64_t off, bool& plain, bool& lf) {
    if (!fits(s, off, text_block_size)) return false;
    text_lane_mask half[2];
    std::memcpy(&half[0], s.data() + off, 16);
    std::memcpy(&half[1], s.data() + off + 16, 16);
    const text_lane_mask lf0 = half[0] == '\n', lf1 = half[1] == '\n';
    plain = lane_bits(plain_lanes(half[0], lf0) & plain_lanes(half[1], lf1)) == 0xffff;
    lf = lane_bits(lf0 | lf1) != 0;
    return true;
}

// The same of two blocks at once: whether both are plain, and which hold an LF, bit 0 the first.
inline bool load_plain_pair(byte_span s, uint64_t off, bool& plain, unsigned& lfs) {
    if (!fits(s, off, 2 * text_block_size)) return false;
    text_lane_mask a, b, c, d;
    std::memcpy(&a, s.data() + off, 16);
    std::memcpy(&b, s.data() + off + 16, 16);
    std::memcpy(&c, s.data() + off + 32, 16);
    std::memcpy(&d, s.data() + off + 48, 16);
    const text_lane_mask lf_a = a == '\n', lf_b = b == '\n', lf_c = c == '\n', lf_d = d == '\n';
    plain = lane_bits(plain_lanes(a, lf_a) & plain_lanes(b, lf_b) & plain_lanes(c, lf_c) & plain_lanes(d, lf_d)) == 0xffff;
    lfs = (lane_bits(lf_a | lf_b) != 0 ? 1u : 0u) | (lane_bits(lf_c | lf_d) != 0 ? 2u : 0u);
    return true;
}

// The LFs and CRs of the block.
inline bool load_break_block(byte_span s, uint64_t off, uint32_t& breaks) {
    if (!fits(s, off, text_block_size)) return false;
    text_lane_mask half[2];
    std::memcpy(&half[0], s.data() + off, 16);
    std::memcpy(&half[1], s.data() + off + 16, 16);
    breaks = lane_bits((half[0] == '\n') | (half[0] == '\r')) | lane_bits((half[1] == '\n') | (half[1] == '\r')) << 16;
    return true;
}

// The lines of a span in order, each without its LF or CRLF (a CR alone also ends a line, as
// old Mac text has them). A line the span's end cuts is still a line; terminated() tells.
class line_walker {
public:
    explicit line_walker(byte_span s) : s_(s) {}
    bool next(byte_span& line) {
        if (pos_ >= s_.size()) return false;
        uint64_t at = pos_;
        for (uint32_t breaks = 0;; at += text_block_size) {
            if (!load_break_block(s_, at, breaks)) {
                for (uint8_t c = 0; load_u8(s_, at, c) && c != '\n' && c != '\r';) ++at;
                break;
            }
            if (breaks != 0) {
                at += static_cast<unsigned>(std::countr_zero(breaks));
                break;
            }
        }
        line = sub_span(s_, pos_, at - pos_);
        terminated_ = at < s_.size();
        uint8_t c = 0;
        if (load_u8(s_, at, c) && c == '\r' && load_u8(s_, at + 1, c) && c == '\n') ++at;
        pos_ = at < s_.size() ? at + 1 : s_.size();
        return true;
    }
    // Whether the last line returned had its terminator (false: the span ended inside it).
    bool terminated() const { return terminated_; }
    uint64_t position() const { return pos_; }

private:
    byte_span s_;
    uint64_t pos_ = 0;
    bool terminated_ = false;
};

inline int at(byte_span s, uint64_t i) {
    uint8_t c = 0;
    return load_u8(s, i, c) ? c : -1;
}

constexpr int lower(int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }
constexpr bool is_space(int c) { return c == ' ' || c == '\t'; }
constexpr bool is_digit(int c) { return c >= '0' && c <= '9'; }
constexpr bool is_alpha(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_alnum(int c) { return is_alpha(c) || is_digit(c); }
inline constexpr auto ident_bytes = [] {
    std::array<bool, 256> set{};
    for (int c = 0; c < 256; ++c) set[static_cast<std::size_t>(c)] = is_alnum(c) || c == '_';
    return set;
}();
// A lookup, since the cues test it on run after run of bytes; -1 (past the end) is none.
constexpr bool is_ident(int c) { return c >= 0 && c < 256 && ident_bytes[static_cast<std::size_t>(c)]; }
constexpr bool is_hex(int c) { return is_digit(c) || (lower(c) >= 'a' && lower(c) <= 'f'); }

// The per-line tests compare a few bytes many times over; std::equal on spans of checked size
// costs less than a call to memcmp or memmem for such short texts.
inline bool same(byte_span s, std::string_view text) {
    return s.size() == text.size() &&
           std::equal(s.begin(), s.end(), text.begin(), [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); });
}

inline bool starts(byte_span s, std::string_view text) {
    return s.size() >= text.size() && same(s.first(text.size()), text);
}

// Always inlined, as keyword is below: the line cues test literals with it on every line.
[[gnu::always_inline]] inline bool starts_nocase(byte_span s, std::string_view text) {
    if (s.size() < text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (lower(at(s, i)) != lower(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

inline bool ends(byte_span s, std::string_view text) {
    return s.size() >= text.size() && same(s.last(text.size()), text);
}

// Sixteen places at a time where text may start: those where both its first and its last byte
// stand. Lines are too short for a call to memchr to pay for itself.
inline bool contains(byte_span s, std::string_view text) {
    if (text.empty()) return true;
    const uint64_t n = text.size();
    if (s.size() < n) return false;
    const uint8_t first = static_cast<uint8_t>(text[0]), last = static_cast<uint8_t>(text[n - 1]);
    const uint64_t starts_end = s.size() - n + 1;
    uint64_t i = 0;
    for (; fits(starts_end, i, 16); i += 16) {
        text_lane_mask heads, tails;
        std::memcpy(&heads, s.data() + i, 16);
        std::memcpy(&tails, s.data() + i + n - 1, 16);
        for (uint32_t hits = lane_bits((heads == static_cast<int8_t>(first)) & (tails == static_cast<int8_t>(last)));
             hits != 0; hits &= hits - 1)
            if (same(s.subspan(i + static_cast<unsigned>(std::countr_zero(hits)), n), text)) return true;
    }
    for (; i < starts_end; ++i)
        if (s[i] == first && same(s.subspan(i, n), text)) return true;
    return false;
}

inline bool equals(byte_span s, std::string_view text) { return same(s, text); }
inline bool equals_nocase(byte_span s, std::string_view text) {
    return s.size() == text.size() && starts_nocase(s, text);
}

inline uint64_t indent_of(byte_span s) {
    uint64_t i = 0;
    while (is_space(at(s, i))) ++i;
    return i;
}

inline byte_span trim_start(byte_span s) { return tail_span(s, indent_of(s)); }

inline byte_span trim_end(byte_span s) {
    uint64_t n = s.size();
    while (n > 0 && (is_space(at(s, n - 1)) || at(s, n - 1) == '\r')) --n;
    return sub_span(s, 0, n);
}

inline byte_span trim(byte_span s) { return trim_end(trim_start(s)); }

// The word (identifier characters) at the start of s.
inline byte_span leading_word(byte_span s) {
    uint64_t n = 0;
    while (n < s.size() && is_ident(s[n])) ++n;
    return sub_span(s, 0, n);
}

// Whether s starts with word followed by a space or a tab.
// Always inlined: the line cues call it with literal words some hundred times a line, and a
// call per test costs more than the test.
[[gnu::always_inline]] inline bool keyword(byte_span s, std::string_view word) {
    return starts(s, word) && is_space(at(s, word.size()));
}

inline std::string_view view(byte_span s) {
    return s.empty() ? std::string_view() : std::string_view(reinterpret_cast<const char*>(s.data()), s.size());
}

}  // namespace text_util
