// Small bounded helpers the text cues share: lines of a span, and tests on a line's text.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/bytes.h"

namespace text_util {

// Eight bytes at a time: the byte at off in the lowest bits whatever the host's order, and tests
// that set the high bit of each byte of a word that holds a given byte, exactly (no borrow runs
// from one byte into the next).
inline constexpr uint64_t byte_ones = 0x0101010101010101ull;
inline constexpr uint64_t byte_highs = 0x8080808080808080ull;

inline bool load_word(byte_span s, uint64_t off, uint64_t& w) {
    if (!fits(s, off, 8)) return false;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&w, s.data() + off, 8);
        return true;
    }
    return load_u64(s, off, false, w);
}

// The high bit of every zero byte of w.
constexpr uint64_t zero_bytes(uint64_t w) {
    return ~(((w & ~byte_highs) + ~byte_highs) | w) & byte_highs;
}

// The high bit of every byte of w that equals c.
constexpr uint64_t bytes_equal_to(uint64_t w, uint8_t c) { return zero_bytes(w ^ (byte_ones * c)); }

// The high bit of every byte of w below 0x20 (a C0 control).
constexpr uint64_t control_bytes(uint64_t w) {
    return ~((w & ~byte_highs) + byte_ones * 0x60) & ~w & byte_highs;
}

// Thirty-two bytes of a text at once, in the compiler's portable vectors: a bit per byte (byte
// k's in bit k) of the LFs, and of the bytes other than printable ASCII, tabs and LFs.
inline constexpr uint64_t text_block_size = 32;

struct text_block {
    uint32_t lf = 0;
    uint32_t other = 0;
};

inline bool load_text_block(byte_span s, uint64_t off, text_block& out) {
    typedef uint8_t bytes16 __attribute__((vector_size(16)));
    if (!fits(s, off, text_block_size)) return false;
    bytes16 v[2];
    std::memcpy(&v, s.data() + off, sizeof v);
    // Each lane of a comparison is all ones or all zeros; its high bits make the mask.
    auto bits = [](auto lanes) {
#if defined(__SSE2__)
        return static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(lanes)));
#else
        uint64_t words[2];
        std::memcpy(words, &lanes, 16);
        if constexpr (std::endian::native != std::endian::little) {
            words[0] = __builtin_bswap64(words[0]);
            words[1] = __builtin_bswap64(words[1]);
        }
        auto gather = [](uint64_t w) {
            return static_cast<unsigned>((((w >> 7) & byte_ones) * 0x0102040810204080ull) >> 56);
        };
        return gather(words[0]) | gather(words[1]) << 8;
#endif
    };
    out.lf = out.other = 0;
    for (unsigned k = 0; k < 2; ++k) {
        const auto lf = v[k] == '\n';
        const auto other = (v[k] >= 0x7f) | ((v[k] < 0x20) & ~(lf | (v[k] == '\t')));
        out.lf |= bits(lf) << 16 * k;
        out.other |= bits(other) << 16 * k;
    }
    return true;
}

// The index of the byte of the lowest and of the highest marked high bit; 8 and 0 when none is.
inline unsigned first_marked(uint64_t marks) { return static_cast<unsigned>(std::countr_zero(marks)) / 8; }
inline unsigned last_marked(uint64_t marks) { return static_cast<unsigned>(63 - std::countl_zero(marks | 1)) / 8; }


// The lines of a span in order, each without its LF or CRLF (a CR alone also ends a line, as
// old Mac text has them). A line the span's end cuts is still a line; ended() tells.
class line_walker {
public:
    explicit line_walker(byte_span s) : s_(s) {}
    bool next(byte_span& line) {
        if (pos_ >= s_.size()) return false;
        uint64_t at = pos_;
        while (at < s_.size()) {
            uint8_t c = 0;
            load_u8(s_, at, c);
            if (c == '\n' || c == '\r') break;
            // Most lines are short; a long one goes to memchr for the next LF.
            if (at - pos_ > 256) {
                const uint64_t lf = find_byte(s_, at, '\n');
                const uint64_t cr = find_byte(sub_span(s_, 0, lf), at, '\r');
                at = cr < lf ? cr : lf;
                break;
            }
            ++at;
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

inline int lower(int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }
inline bool is_space(int c) { return c == ' ' || c == '\t'; }
inline bool is_digit(int c) { return c >= '0' && c <= '9'; }
inline bool is_alpha(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool is_alnum(int c) { return is_alpha(c) || is_digit(c); }
inline bool is_ident(int c) { return is_alnum(c) || c == '_'; }
inline bool is_hex(int c) { return is_digit(c) || (lower(c) >= 'a' && lower(c) <= 'f'); }

// The per-line tests compare a few bytes many times over; std::equal on spans of checked size
// costs less than a call to memcmp or memmem for such short texts.
inline bool same(byte_span s, std::string_view text) {
    return s.size() == text.size() &&
           std::equal(s.begin(), s.end(), text.begin(), [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); });
}

inline bool starts(byte_span s, std::string_view text) {
    return s.size() >= text.size() && same(s.first(text.size()), text);
}

inline bool starts_nocase(byte_span s, std::string_view text) {
    if (s.size() < text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (lower(at(s, i)) != lower(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

inline bool ends(byte_span s, std::string_view text) {
    return s.size() >= text.size() && same(s.last(text.size()), text);
}

inline bool contains(byte_span s, std::string_view text) {
    if (text.empty()) return true;
    const uint8_t first = static_cast<uint8_t>(text[0]);
    for (uint64_t i = find_byte(s, 0, first); i < s.size(); i = find_byte(s, i + 1, first))
        if (s.size() - i >= text.size() && same(sub_span(s, i, text.size()), text)) return true;
    return false;
}

inline bool equals(byte_span s, std::string_view text) { return same(s, text); }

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
    while (is_ident(at(s, n))) ++n;
    return sub_span(s, 0, n);
}

// Whether s starts with word followed by a space or a tab.
inline bool keyword(byte_span s, std::string_view word) {
    return starts(s, word) && is_space(at(s, word.size()));
}

inline std::string_view view(byte_span s) {
    return s.empty() ? std::string_view() : std::string_view(reinterpret_cast<const char*>(s.data()), s.size());
}

}  // namespace text_util
