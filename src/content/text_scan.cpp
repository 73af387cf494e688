// SPDX-License-Identifier: MIT
// Encoding and line endings in one pass over the window.
#include "content/text_scan.h"

#include <array>

#include "content/text_util.h"

namespace {

// printable: the bytes of most lines, which the walk passes with one test; layout: the other
// bytes text holds (BEL, BS, LF, VT, FF, CR, ESC); the other C0 controls and DEL mark binary data.
enum : uint8_t { never = 0, printable = 1, layout = 2, high = 3 };

constexpr std::array<uint8_t, 256> byte_classes = [] {
    std::array<uint8_t, 256> table{};
    for (unsigned b = 0x20; b < 0x7f; ++b) table[b] = printable;
    table['\t'] = printable;
    for (unsigned b : {0x07u, 0x08u, 0x0au, 0x0bu, 0x0cu, 0x0du, 0x1bu}) table[b] = layout;
    for (unsigned b = 0x80; b < 0x100; ++b) table[b] = high;
    return table;
}();

bool text_char(uint32_t c) { return c < 0x80 && (byte_classes[c] == printable || byte_classes[c] == layout); }

// A few stray controls in a long text (a form feed gone wrong, a pasted escape) do not make it
// binary; one in 4 KiB is far below what compressed or random data holds (one byte in eight).
uint64_t controls_tolerated(uint64_t length) { return length / 4096; }

// The UTF-8 decoder's state between bytes: how many continuation bytes are due and the range the
// next one must lie in, which rules out overlong forms, surrogates and code points past U+10FFFF.
struct utf8_state {
    unsigned need = 0;
    uint8_t lo = 0x80;
    uint8_t hi = 0xbf;
    bool valid = true;
};

// Always inlined: it runs on every byte of a text that is not ASCII.
[[gnu::always_inline]] inline void utf8_step(utf8_state& s, uint8_t b) {
    if (s.need > 0) {
        if (b < s.lo || b > s.hi) {
            s.valid = false;
            return;
        }
        s.lo = 0x80;
        s.hi = 0xbf;
        --s.need;
        return;
    }
    if (b < 0x80) return;
    auto lead = [&](unsigned need, uint8_t lo, uint8_t hi) {
        s.need = need;
        s.lo = lo;
        s.hi = hi;
    };
    if (b >= 0xc2 && b <= 0xdf) lead(1, 0x80, 0xbf);
    else if (b == 0xe0) lead(2, 0xa0, 0xbf);
    else if (b == 0xed) lead(2, 0x80, 0x9f);
    else if (b >= 0xe1 && b <= 0xef) lead(2, 0x80, 0xbf);
    else if (b == 0xf0) lead(3, 0x90, 0xbf);
    else if (b >= 0xf1 && b <= 0xf3) lead(3, 0x80, 0xbf);
    else if (b == 0xf4) lead(3, 0x80, 0x8f);
    else s.valid = false;
}

// The length of the whole UTF-8 sequence that s opens, or 0 when it is cut by s's end or is one
// utf8_step refuses; c1 tells whether a continuation byte lies from 0x80 to 0x9f.
unsigned utf8_sequence(byte_span s, bool& c1) {
    if (s.empty()) return 0;
    const uint8_t b = s[0];
    unsigned n = 0;
    uint8_t lo = 0x80, hi = 0xbf;
    if (b >= 0xc2 && b <= 0xdf) n = 2;
    else if (b == 0xe0) n = 3, lo = 0xa0;
    else if (b == 0xed) n = 3, hi = 0x9f;
    else if (b >= 0xe1 && b <= 0xef) n = 3;
    else if (b == 0xf0) n = 4, lo = 0x90;
    else if (b >= 0xf1 && b <= 0xf3) n = 4;
    else if (b == 0xf4) n = 4, hi = 0x8f;
    if (n == 0 || s.size() < n || s[1] < lo || s[1] > hi) return 0;
    for (unsigned j = 2; j < n; ++j)
        if (s[j] < 0x80 || s[j] > 0xbf) return 0;
    for (unsigned j = 1; j < n; ++j) c1 = c1 || s[j] < 0xa0;
    return n;
}

struct byte_pass {
    uint64_t controls = 0;
    bool has_nul = false;
    bool has_high = false;
    bool has_c1 = false;  // bytes 0x80 to 0x9f, which no ISO-8859 text holds
    utf8_state utf8;
    line_stats lines;
    uint64_t longest_bytes = 0;  // the longest line in bytes
    uint64_t longest_chars = 0;  // and in UTF-8 characters
};

// Counts classes, validates UTF-8 and measures lines, all in one walk. Most of a text is
// printable ASCII, tabs and LFs, which pass a block at a time; any other byte, and every byte
// while a CR or a UTF-8 sequence waits, goes through the byte-wise state.
byte_pass pass_bytes(byte_span s, bool cut) {
    using namespace text_util;
    byte_pass p;
    line_stats& lines = p.lines;
    uint64_t line_bytes = 0, line_continuations = 0;
    bool pending_cr = false;
    // Set while a CR or an unfinished UTF-8 sequence waits for the next byte.
    bool attention = false;
    auto end_line = [&] {
        if (line_bytes > p.longest_bytes) p.longest_bytes = line_bytes;
        if (line_bytes - line_continuations > p.longest_chars) p.longest_chars = line_bytes - line_continuations;
        line_bytes = line_continuations = 0;
    };
    auto one_byte = [&](uint8_t b) {
        if (byte_classes[b] == printable && !attention) {
            ++line_bytes;
            return;
        }
        attention = false;
        if (pending_cr && b != '\n') {
            lines.cr = true;
            pending_cr = false;
        }
        if (b == '\n') {
            if (p.utf8.valid && p.utf8.need > 0) p.utf8.valid = false;
            if (pending_cr) {
                lines.crlf = true;
                pending_cr = false;
            } else {
                lines.lf = true;
                end_line();
            }
            return;
        }
        if (b == '\r') {
            if (p.utf8.valid && p.utf8.need > 0) p.utf8.valid = false;
            pending_cr = true;
            attention = true;
            end_line();
            return;
        }
        const uint8_t cls = byte_classes[b];
        if (cls == never) {
            if (b == 0) p.has_nul = true;
            ++p.controls;
        } else if (cls == high) {
            p.has_high = true;
            if (b < 0xa0) p.has_c1 = true;
        } else if (b == 0x1b) {
            lines.escapes = true;
        } else if (b == 0x08) {
            lines.overstriking = true;
        }
        if (p.utf8.valid) {
            utf8_step(p.utf8, b);
            attention = p.utf8.need > 0;
        }
        ++line_bytes;
        if ((b & 0xc0) == 0x80) ++line_continuations;
    };
    // Runs of plain blocks are measured in locals of their own, from where the current line
    // starts. A line that ends in a plain block is measured at the block's first LF; those
    // between its LFs are shorter than a block, far below the limit of a long line.
    uint64_t i = 0;
    text_block block;
    while (load_text_block(s, i, block)) {
        if (attention || block.other != 0) {
            // Only the bytes the masks mark, and each byte while the state waits, need the
            // byte-wise state; a run of other bytes is printable, and only lengthens the line.
            const uint32_t marked = block.other | block.lf;
            for (unsigned k = 0; k < text_block_size;) {
                if (!attention) {
                    const uint32_t ahead = marked >> k;
                    if (ahead == 0) {
                        line_bytes += text_block_size - k;
                        break;
                    }
                    const unsigned skip = static_cast<unsigned>(std::countr_zero(ahead));
                    line_bytes += skip;
                    k += skip;
                }
                // A whole, valid sequence in the block is taken at once, as the byte-wise state
                // would take it.
                bool c1 = false;
                const unsigned n = !attention && p.utf8.valid && s[i + k] >= 0xc2
                                       ? utf8_sequence(sub_span(s, i + k, text_block_size - k), c1)
                                       : 0;
                if (n > 0) {
                    p.has_high = true;
                    p.has_c1 = p.has_c1 || c1;
                    line_bytes += n;
                    line_continuations += n - 1;
                    k += n;
                    continue;
                }
                one_byte(s[i + k]);
                ++k;
            }
            i += text_block_size;
            continue;
        }
        uint64_t start = i - line_bytes, continuations = line_continuations, longest = p.longest_bytes,
                 longest_chars = p.longest_chars;
        uint32_t lfs = 0;
        do {
            const uint32_t lf = block.lf;
            const bool ends = lf != 0;
            const uint64_t ended = i + static_cast<unsigned>(std::countr_zero(lf)) - start;
            longest = ends && ended > longest ? ended : longest;
            longest_chars = ends && ended - continuations > longest_chars ? ended - continuations : longest_chars;
            continuations = ends ? 0 : continuations;
            start = ends ? i + static_cast<unsigned>(32 - std::countl_zero(lf)) : start;
            lfs |= lf;
            i += text_block_size;
        } while (load_text_block(s, i, block) && block.other == 0);
        line_bytes = i - start;
        line_continuations = continuations;
        p.longest_bytes = longest;
        p.longest_chars = longest_chars;
        lines.lf = lines.lf || lfs != 0;
    }
    for (uint8_t b : tail_span(s, i)) one_byte(b);
    if (pending_cr && !cut) lines.cr = true;
    end_line();
    // A sequence cut by the end of the window is no fault; one cut by the end of the file is.
    if (p.utf8.need > 0 && !cut) p.utf8.valid = false;
    return p;
}

uint64_t long_line(uint64_t longest) { return longest > long_line_limit ? longest : 0; }

// Whether s holds nothing but printable ASCII, tabs and LFs, in lines no longer than the limit,
// as the blocks' masks tell without measuring a line; lf tells whether an LF came. A line longer
// than the limit spans this many whole blocks without an LF at least.
constexpr uint64_t long_line_blocks = (long_line_limit + 1 - 2 * (text_util::text_block_size - 1)) /
                                      text_util::text_block_size;

bool plain_short_lines(byte_span s, bool& lf) {
    using namespace text_util;
    bool plain = true, block_lf = false, any_lf = false;
    uint64_t run = 0, longest_run = 0, i = 0;
    unsigned lfs = 0;
    for (; load_plain_pair(s, i, plain, lfs); i += 2 * text_block_size) {
        if (!plain) return false;
        any_lf = any_lf || lfs != 0;
        run = (lfs & 1) != 0 ? 0 : run + 1;
        longest_run = run > longest_run ? run : longest_run;
        run = (lfs & 2) != 0 ? 0 : run + 1;
        longest_run = run > longest_run ? run : longest_run;
    }
    for (; load_plain_block(s, i, plain, block_lf); i += text_block_size) {
        if (!plain) return false;
        any_lf = any_lf || block_lf;
        run = block_lf ? 0 : run + 1;
        longest_run = run > longest_run ? run : longest_run;
    }
    for (uint8_t c : tail_span(s, i)) {
        if (c == '\n') any_lf = true;
        else if (byte_classes[c] != printable) return false;
    }
    lf = any_lf;
    return longest_run < long_line_blocks;
}

struct wide_form {
    unsigned unit;  // 2 or 4
    bool big_endian;
    text_encoding encoding;
};

constexpr wide_form utf16le{2, false, text_encoding::utf16le};
constexpr wide_form utf16be{2, true, text_encoding::utf16be};
constexpr wide_form utf32le{4, false, text_encoding::utf32le};
constexpr wide_form utf32be{4, true, text_encoding::utf32be};

// Without a BOM a wide text shows by its zero bytes: three in four code units at least are
// ASCII text characters (letters with a zero high byte), and none is NUL.
bool looks_wide(byte_span s, const wide_form& form) {
    const uint64_t n = s.size() / form.unit;
    if (n < 2) return false;
    uint64_t other_units = 0;
    for (uint64_t i = 0; i < n; ++i) {
        uint64_t v = 0;
        if (!load_uint(s, i * form.unit, form.unit, form.big_endian, v)) break;
        if (v == 0) return false;
        if (!text_char(static_cast<uint32_t>(v)) && ++other_units * 4 > n) return false;
    }
    return true;
}

// Decodes the wide text into scratch as UTF-8. False when it is no text: NUL characters,
// unpaired surrogates, too many controls, or a unit cut by the end of the file.
bool transcode(byte_span s, const wide_form& form, bool cut, std::span<uint8_t> scratch,
               text_scan& out) {
    byte_reader in(s, form.big_endian);
    uint64_t written = 0, controls = 0;
    bool full = false;
    auto put = [&](uint32_t cp) {
        uint8_t bytes[4];
        unsigned n = 0;
        if (cp < 0x80) {
            bytes[n++] = static_cast<uint8_t>(cp);
        } else if (cp < 0x800) {
            bytes[n++] = static_cast<uint8_t>(0xc0 | cp >> 6);
            bytes[n++] = static_cast<uint8_t>(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            bytes[n++] = static_cast<uint8_t>(0xe0 | cp >> 12);
            bytes[n++] = static_cast<uint8_t>(0x80 | (cp >> 6 & 0x3f));
            bytes[n++] = static_cast<uint8_t>(0x80 | (cp & 0x3f));
        } else {
            bytes[n++] = static_cast<uint8_t>(0xf0 | cp >> 18);
            bytes[n++] = static_cast<uint8_t>(0x80 | (cp >> 12 & 0x3f));
            bytes[n++] = static_cast<uint8_t>(0x80 | (cp >> 6 & 0x3f));
            bytes[n++] = static_cast<uint8_t>(0x80 | (cp & 0x3f));
        }
        if (!fits(scratch.size(), written, n)) {
            full = true;
            return;
        }
        for (unsigned i = 0; i < n; ++i) scratch[written + i] = bytes[i];
        written += n;
    };
    while (!in.at_end() && !full) {
        uint64_t v = 0;
        if (!in.read_uint(form.unit, v)) {
            if (!cut) return false;
            break;
        }
        uint32_t cp = static_cast<uint32_t>(v);
        if (form.unit == 2 && cp >= 0xd800 && cp < 0xdc00) {
            uint64_t low = 0;
            if (!in.read_uint(2, low)) {
                if (!cut) return false;
                break;
            }
            if (low < 0xdc00 || low >= 0xe000) return false;
            cp = 0x10000 + ((cp - 0xd800) << 10) + (static_cast<uint32_t>(low) - 0xdc00);
        } else if (cp >= 0xd800 && cp < 0xe000) {
            return false;
        }
        if (cp == 0 || cp > 0x10ffff) return false;
        if ((cp < 0x80 && byte_classes[cp] == never) || (cp >= 0x80 && cp < 0xa0)) ++controls;
        put(cp);
    }
    if (controls > controls_tolerated(s.size())) return false;
    out.encoding = form.encoding;
    out.body = sub_span(byte_span(scratch.data(), scratch.size()), 0, written);
    out.cut = cut || full;
    const byte_pass p = pass_bytes(out.body, out.cut);
    out.lines = p.lines;
    out.lines.long_line = long_line(p.longest_chars);
    return true;
}

}  // namespace

bool scan_text(byte_span window, uint64_t size, std::span<uint8_t> scratch, text_scan& out) {
    if (window.empty()) return false;
    const bool cut = window.size() < size;
    out = text_scan{};

    const wide_form* bom_form = nullptr;
    uint64_t bom_length = 0;
    if (bytes_equal(window, 0, std::string_view("\xff\xfe\x00\x00", 4))) bom_form = &utf32le, bom_length = 4;
    else if (bytes_equal(window, 0, std::string_view("\x00\x00\xfe\xff", 4))) bom_form = &utf32be, bom_length = 4;
    else if (bytes_equal(window, 0, "\xff\xfe")) bom_form = &utf16le, bom_length = 2;
    else if (bytes_equal(window, 0, "\xfe\xff")) bom_form = &utf16be, bom_length = 2;
    if (bom_form != nullptr) {
        out.bom = true;
        return transcode(tail_span(window, bom_length), *bom_form, cut, scratch, out);
    }
    // Most texts are plain ASCII in short lines, which one look at each block tells.
    if (!bytes_equal(window, 0, "\xef\xbb\xbf") && plain_short_lines(window, out.lines.lf)) {
        out.body = window;
        out.cut = cut;
        return true;
    }
    if (find_byte(window, 0, 0) < window.size()) {
        for (const wide_form* form : {&utf32le, &utf32be, &utf16le, &utf16be})
            if (looks_wide(window, *form)) return transcode(window, *form, cut, scratch, out);
        return false;
    }

    const bool utf8_bom = bytes_equal(window, 0, "\xef\xbb\xbf");
    const byte_span body = tail_span(window, utf8_bom ? 3 : 0);
    const byte_pass p = pass_bytes(body, cut);
    if (p.has_nul || p.controls > controls_tolerated(window.size())) return false;
    out.body = body;
    out.cut = cut;
    out.lines = p.lines;
    out.lines.long_line = long_line(p.longest_bytes);
    if (!p.has_high && !utf8_bom) {
        out.encoding = text_encoding::ascii;
    } else if (p.utf8.valid) {
        out.encoding = text_encoding::utf8;
        out.bom = utf8_bom;
        out.lines.long_line = long_line(p.longest_chars);
    } else {
        // Not UTF-8: a legacy 8-bit text, read from the whole window, BOM-like bytes included.
        const byte_pass whole = utf8_bom ? pass_bytes(window, cut) : p;
        out.body = window;
        out.lines = whole.lines;
        out.lines.long_line = long_line(whole.longest_bytes);
        out.encoding = whole.has_c1 ? text_encoding::ext8 : text_encoding::iso8859;
    }
    return true;
}

const char* encoding_phrase(text_encoding encoding, bool bom) {
    switch (encoding) {
    case text_encoding::ascii: return "ASCII text";
    case text_encoding::utf8: return bom ? "Unicode text, UTF-8 (with BOM) text" : "Unicode text, UTF-8 text";
    case text_encoding::iso8859: return "ISO-8859 text";
    case text_encoding::ext8: return "Non-ISO extended-ASCII text";
    case text_encoding::utf16le: return "Unicode text, UTF-16, little-endian text";
    case text_encoding::utf16be: return "Unicode text, UTF-16, big-endian text";
    // file(1) leaves "text" off the UTF-32 forms.
    case text_encoding::utf32le: return "Unicode text, UTF-32, little-endian";
    case text_encoding::utf32be: return "Unicode text, UTF-32, big-endian";
    }
    return "text";
}

const char* encoding_name(text_encoding encoding) {
    switch (encoding) {
    case text_encoding::ascii: return "us-ascii";
    case text_encoding::utf8: return "utf-8";
    case text_encoding::iso8859: return "iso-8859-1";
    case text_encoding::ext8: return "unknown-8bit";
    case text_encoding::utf16le: return "utf-16le";
    case text_encoding::utf16be: return "utf-16be";
    case text_encoding::utf32le: return "utf-32le";
    case text_encoding::utf32be: return "utf-32be";
    }
    return "unknown-8bit";
}
