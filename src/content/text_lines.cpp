// SPDX-License-Identifier: MIT
// Text formats told by their lines: one walk over the lines counts the cues of each form, and a
// fixed order of decisions weighs them, the forms with exact marks first.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "content/text_cues.h"
#include "content/text_util.h"

using namespace text_util;

namespace {

// Enough lines to see a file's character, and a bound on the walk for files of many short lines.
constexpr unsigned max_lines = 500;
// A line at least this long is minified code, if it is code.
constexpr uint64_t minified_line = 200;

unsigned words_before(byte_span t, uint64_t end) {
    unsigned words = 0;
    bool in_word = false;
    for (uint64_t i = 0; i < end; ++i) {
        const bool space = is_space(at(t, i));
        if (!space && !in_word) ++words;
        in_word = !space;
    }
    return words;
}

// A set of bytes, one flag each, for the loops that pass over a run of them.
using byte_set = std::array<bool, 256>;

consteval byte_set ident_and(std::string_view more) {
    byte_set set{};
    for (unsigned c = 0; c < 256; ++c) set[c] = is_ident(static_cast<int>(c));
    for (char c : more) set[static_cast<uint8_t>(c)] = true;
    return set;
}

constexpr byte_set make_word_chars = ident_and(".-/%$() ");
constexpr byte_set yaml_key_chars = ident_and("-./$");
// What an INI key may hold: a name, a path, a section-like prefix, a variable.
constexpr byte_set ini_key_chars = ident_and("-. []@/\"$*:%{}");

// The end of the run of set's bytes that starts at from.
uint64_t run_of(byte_span t, uint64_t from, const byte_set& set) {
    uint64_t i = from;
    while (i < t.size() && set[t[i]]) ++i;
    return i;
}

// The double quotes of a line that no backslash escapes.
unsigned unescaped_quotes(byte_span t) {
    unsigned n = 0;
    for (uint64_t i = find_byte(t, 0, '"'); i < t.size(); i = find_byte(t, i + 1, '"'))
        if (i == 0 || t[i - 1] != '\\') ++n;
    return n;
}

bool word_is(byte_span s, std::string_view word) {
    return starts(s, word) && !is_ident(at(s, word.size()));
}

// ---------------------------------------------------------------------------------------------
// Records with an exact form.

// An NMEA 0183 sentence: '$' or '!', a talker and sentence name, fields, and "*hh", the XOR of
// every byte between the lead character and the star.
bool nmea_sentence(byte_span t) {
    if (at(t, 0) != '$' && at(t, 0) != '!') return false;
    uint64_t i = 1;
    while (is_alnum(at(t, i)) && i < 12) ++i;
    if (i < 4 || at(t, i) != ',') return false;
    const uint64_t star = find_byte(t, 1, '*');
    if (star >= t.size() || star + 3 != t.size()) return false;
    uint8_t sum = 0;
    for (uint64_t k = 1; k < star; ++k) sum = static_cast<uint8_t>(sum ^ at(t, k));
    const int h = at(t, star + 1), l = at(t, star + 2);
    if (!is_hex(h) || !is_hex(l)) return false;
    auto value = [](int c) { return is_digit(c) ? c - '0' : lower(c) - 'a' + 10; };
    return (value(h) << 4 | value(l)) == sum;
}

// "00:00:01,000 --> 00:00:02,500", as SubRip cues time themselves (WebVTT uses a dot).
bool srt_timing(byte_span t) {
    auto stamp = [&](uint64_t p) {
        return is_digit(at(t, p)) && is_digit(at(t, p + 1)) && at(t, p + 2) == ':' && is_digit(at(t, p + 3)) &&
               is_digit(at(t, p + 4)) && at(t, p + 5) == ':' && is_digit(at(t, p + 6)) &&
               is_digit(at(t, p + 7)) && (at(t, p + 8) == ',' || at(t, p + 8) == '.') &&
               is_digit(at(t, p + 9)) && is_digit(at(t, p + 10)) && is_digit(at(t, p + 11));
    };
    return stamp(0) && bytes_equal(t, 12, " --> ") && stamp(17);
}

bool digits_at(byte_span t, uint64_t off, uint64_t n) {
    for (uint64_t i = 0; i < n; ++i)
        if (!is_digit(at(t, off + i))) return false;
    return true;
}

// "HH:MM" at off, as every log stamp has after its date.
bool clock_at(byte_span t, uint64_t off) {
    return digits_at(t, off, 2) && at(t, off + 2) == ':' && digits_at(t, off + 3, 2);
}

// A line that opens with a log's time stamp: an ISO 8601 date and time ("2024-05-01 10:00:00",
// "2024-05-01T10:00:00Z", either in brackets) or syslog's "May  1 10:00:00". A date alone is
// not enough: ChangeLogs and tables open their lines with one too.
bool log_stamp(byte_span t) {
    const uint64_t o = at(t, 0) == '[' ? 1 : 0;
    if (digits_at(t, o, 4) && at(t, o + 4) == '-' && digits_at(t, o + 5, 2) && at(t, o + 7) == '-' &&
        digits_at(t, o + 8, 2))
        return (at(t, o + 10) == ' ' || at(t, o + 10) == 'T') && clock_at(t, o + 11);
    static constexpr std::string_view months[] = {"Jan ", "Feb ", "Mar ", "Apr ", "May ", "Jun ",
                                                  "Jul ", "Aug ", "Sep ", "Oct ", "Nov ", "Dec "};
    if (!is_alpha(at(t, 0))) return false;
    for (std::string_view m : months)
        if (starts(t, m))
            return (is_digit(at(t, 4)) || at(t, 4) == ' ') && is_digit(at(t, 5)) && at(t, 6) == ' ' &&
                   clock_at(t, 7) && at(t, 12) == ':' && digits_at(t, 13, 2);
    return false;
}

bool all_digits(byte_span t) {
    if (t.empty()) return false;
    for (uint8_t c : t)
        if (!is_digit(c)) return false;
    return true;
}

// passwd: name:password:uid:gid:gecos:home:shell; group: name:password:gid:members.
unsigned field_count(byte_span t) {
    unsigned n = 1;
    for (uint8_t c : t) n += c == ':';
    return n;
}

byte_span field(byte_span t, unsigned index) {
    uint64_t start = 0;
    for (unsigned k = 0; k < index; ++k) {
        const uint64_t colon = find_byte(t, start, ':');
        if (colon >= t.size()) return {};
        start = colon + 1;
    }
    const uint64_t end = find_byte(t, start, ':');
    return sub_span(t, start, end - start);
}

// An RFC 822 header line: a field name of letters, digits and hyphens, a colon, a space.
bool header_line(byte_span t) {
    uint64_t i = 0;
    while (is_alnum(at(t, i)) || at(t, i) == '-') ++i;
    return i > 0 && is_alpha(at(t, 0)) && at(t, i) == ':' && (at(t, i + 1) == ' ' || at(t, i + 1) == '\t');
}

constexpr std::string_view mail_headers[] = {
    "From:", "To:", "Subject:", "Date:", "Received:", "Return-Path:", "Message-ID:", "Message-Id:",
    "MIME-Version:", "Delivered-To:", "Reply-To:", "Cc:", "Content-Type:", "X-Mailer:",
    "In-Reply-To:", "References:", "Sender:", "Path:", "Newsgroups:", "Content-Transfer-Encoding:",
    "User-Agent:", "Organization:", "X-Original-To:", "Envelope-to:",
};

bool mail_header(byte_span t) {
    for (std::string_view h : mail_headers)
        if (starts_nocase(t, h)) return true;
    return false;
}

// The first block of a message: header lines (with folded continuations) up to a blank line.
// A message has several headers that mail carries, where a Debian control file or an HTTP
// dump has few or none.
bool message_headers(byte_span body, bool skip_first) {
    line_walker lines(body);
    byte_span line;
    if (skip_first && !lines.next(line)) return false;
    unsigned headers = 0, known = 0, examined = 0;
    while (lines.next(line) && examined++ < 60) {
        if (trim(line).empty()) break;
        if (is_space(at(line, 0)) && headers > 0) continue;
        if (!header_line(line)) return false;
        ++headers;
        if (mail_header(line)) ++known;
    }
    return known >= 3 && known * 2 >= headers;
}

// A DOS batch file's first line: a command kept from echoing itself ("@echo off", "@rem ...").
// "@if" is left out, since SCSS opens with it too.
bool batch_first_line(byte_span t) {
    if (at(t, 0) != '@') return false;
    static constexpr std::string_view commands[] = {"echo", "rem", "set", "setlocal", "call",
                                                    "goto", "cls", "pushd", "chcp"};
    const byte_span rest = tail_span(t, 1);
    for (std::string_view c : commands)
        if (starts_nocase(rest, c)) {
            const int after = at(rest, c.size());
            if (after == -1 || after == ' ' || after == '\t' || after == '.') return true;
        }
    return false;
}

// "From sender date", the separator line of an mbox, with a time in it.
bool mbox_from_line(byte_span t) {
    if (!starts(t, "From ") || t.size() < 20) return false;
    const uint64_t colon = find_byte(t, 5, ':');
    return colon < t.size() && is_digit(at(t, colon - 1)) && is_digit(at(t, colon + 1));
}

// ---------------------------------------------------------------------------------------------
// TOML values and keys.

// A bare key (dotted or not), or one quoted whole ("Issue tracker" = ...).
bool toml_key(byte_span k) {
    if (k.empty()) return false;
    const uint8_t q = k[0];
    if ((q == '"' || q == '\'') && k.size() >= 2 && find_byte(k, 1, q) == k.size() - 1) return true;
    for (uint8_t c : k)
        if (!is_ident(c) && c != '-' && c != '.' && c != '"') return false;
    return true;
}

// A plain decimal number ("1", "-2.5", "1_000", "6e23"): a value INI files hold as often as TOML.
bool plain_number(byte_span w) {
    uint64_t i = at(w, 0) == '+' || at(w, 0) == '-' ? 1 : 0;
    const uint64_t digits_from = i;
    while (is_digit(at(w, i)) || at(w, i) == '_' || at(w, i) == '.') ++i;
    if (i == digits_from) return false;
    if (lower(at(w, i)) == 'e') {
        ++i;
        if (at(w, i) == '+' || at(w, i) == '-') ++i;
        while (is_digit(at(w, i))) ++i;
    }
    return i == w.size();
}

enum class toml_form { none, number, typed };

// A value TOML accepts on one line: a string, a number, a boolean, a date, an array or an
// inline table (the last two only opened here). A plain number is told apart from the forms
// only TOML gives a type.
toml_form toml_value(byte_span v) {
    v = trim(v);
    // A trailing comment is no part of the value.
    if (v.empty()) return toml_form::none;
    const int c = at(v, 0);
    if (c == '"' || c == '\'') {
        if (starts(v, "\"\"\"") || starts(v, "'''")) return toml_form::typed;
        const uint64_t close = find_byte(v, 1, static_cast<uint8_t>(c));
        if (close >= v.size()) return toml_form::none;
        const byte_span rest = trim(tail_span(v, close + 1));
        return rest.empty() || at(rest, 0) == '#' ? toml_form::typed : toml_form::none;
    }
    if (c == '[' || c == '{') return toml_form::typed;
    const uint64_t hash = find_byte(v, 0, '#');
    const byte_span word = trim(sub_span(v, 0, hash));
    if (equals(word, "true") || equals(word, "false") || equals(word, "inf") || equals(word, "nan"))
        return toml_form::typed;
    if (word.empty()) return toml_form::none;
    // Numbers and dates: digits with signs, dots, underscores, exponents, dashes, colons, T, Z.
    if (!is_digit(at(word, 0)) && at(word, 0) != '+' && at(word, 0) != '-') return toml_form::none;
    for (uint8_t d : word)
        if (!is_digit(d) && std::string_view("+-._:eExobTZ").find(static_cast<char>(d)) == std::string_view::npos &&
            !is_hex(d))
            return toml_form::none;
    return plain_number(word) ? toml_form::number : toml_form::typed;
}

// ---------------------------------------------------------------------------------------------
// The counts of one walk.

struct cues {
    unsigned lines = 0, blank = 0, nonblank = 0, prose = 0, comment = 0;
    byte_span first;  // the first line that is not blank
    byte_span first_uncommented;  // the first that is neither blank nor opens with '#' or "--"

    // C family
    unsigned c_include = 0, cpp_include = 0, c_pp = 0, cpp = 0, c_decl = 0, semicolon = 0, brace = 0;
    // The marks of C++ in blocks only C++ reads ("#ifdef __cplusplus"), and those blocks' lines.
    unsigned block_cpp = 0, block_cpp_include = 0, block_lines = 0;
    unsigned block_comment = 0, line_comment = 0;
    // scripting and other languages
    unsigned py = 0, py_strong = 0, cython = 0;
    unsigned perl = 0, perl_strong = 0;
    unsigned ruby = 0, ruby_strong = 0, end_kw = 0;
    unsigned lua = 0, lua_strong = 0;
    unsigned js = 0, js_strong = 0, ts = 0, ts_strong = 0;
    unsigned java = 0, java_strong = 0;
    unsigned go_package = 0, go = 0;
    unsigned rust = 0;
    unsigned cs = 0, cs_strong = 0;
    unsigned sh = 0, fish = 0;
    unsigned php = 0;
    unsigned pascal = 0, pascal_strong = 0, pascal_head = 0;  // head: a unit's or a program's heading
    unsigned ada = 0, ada_package = 0;
    unsigned fortran = 0, fortran_strong = 0;
    unsigned tablegen = 0;
    unsigned tcl = 0, tcl_strong = 0;
    unsigned vim = 0, vim_strong = 0;
    unsigned elisp = 0, elisp_strong = 0;
    unsigned css_decl = 0, css_rule = 0, css_strong = 0;
    unsigned sql = 0;
    unsigned tex = 0, tex_class = 0, latex209 = 0;
    unsigned bib = 0;
    unsigned diff_pair = 0, diff_hunk = 0, diff_cmd = 0, diff_index = 0;
    // Strong: dnl and the AC_ and m4_ words, which Makefile.am lacks; define: a macro's definition.
    unsigned m4 = 0, m4_strong = 0, m4_define = 0;
    unsigned make_rule = 0, make_recipe = 0, make_assign = 0, make_assign_strong = 0, make_strong = 0,
             make_directive = 0;
    unsigned cmake = 0, cmake_strong = 0, cmake_string = 0;  // string: lines inside a quoted argument
    unsigned po_msgid = 0, po_msgstr = 0;
    unsigned nmea_ok = 0, nmea_like = 0;
    unsigned log_stamp = 0;
    unsigned troff = 0, troff_th = 0;
    unsigned md_heading = 0, md_subheading = 0, md_fence = 0, md_list = 0, md_link = 0, md_setext = 0,
             md_table = 0, md_emph = 0, rst = 0;
    unsigned yaml_kv = 0, yaml_list = 0, yaml_nested = 0, yaml_other = 0, yaml_doc = 0, yaml_tab = 0,
             yaml_scalar = 0;
    unsigned ini_section = 0, ini_kv = 0, ini_other = 0, ini_semicolon = 0, ini_continued = 0;
    unsigned toml_ok = 0, toml_bad = 0, toml_table_array = 0;
    unsigned toml_typed = 0;  // values of a form only TOML types: strings, arrays, booleans, dates
    unsigned passwd = 0, group = 0, colon_other = 0;
    byte_span first_section;
};

// The previous lines a line is read against.
struct context {
    byte_span previous;       // the previous line that is not blank
    bool previous_blank = true;
    bool after_rule = false;  // in a makefile rule: the previous line was a rule or a recipe
    bool after_minus = false;  // the previous line began "--- " (a diff's old-file line)
    uint64_t open_indent = 0;  // the indent of the last YAML key whose value follows below
    bool open_block = false;
    bool in_scalar = false;    // inside a YAML block scalar ("key: |")
    uint64_t scalar_indent = 0;
    bool in_block_comment = false;
    bool in_fence = false;  // inside a Markdown code fence, whose code is an example, not the file
    // The quote of the Python string of three quotes the line is in, or 0: a test keeps the
    // sources of other languages in such strings.
    uint8_t triple_quote = 0;
    bool in_string = false;  // the line starts inside such a string
    // Inside a CMake "#[[ ... ]]" or Lua "--[[ ... ]]" comment, whose close is "]" then as many
    // '=' as the opening had, then "]".
    bool in_bracket_comment = false;
    unsigned bracket_level = 0;
    // Inside a CMake command's quoted argument, which holds C or shell for the compilers it
    // tries rather than the file's own code.
    bool in_cmake_string = false;
    // Inside a reStructuredText literal block (the indented lines after a "::"), whose code is
    // an example, not the file; it ends at the first line indented no deeper than its opening.
    bool in_literal = false;
    uint64_t literal_indent = 0;
    // After a line of INI's or TOML's "key = value": a value may go on over indented lines, as
    // Python's configparser reads them, or to the bracket that closes a TOML array.
    bool ini_value = false;
    // Inside a block only a C++ compiler reads ("#ifdef __cplusplus"): how deep its conditionals
    // nest, 0 outside. C's headers and generated sources keep their C++ there. cplusplus_else is
    // the same count in a block for C whose #else is C++'s ("#ifndef __cplusplus").
    unsigned cplusplus = 0, cplusplus_else = 0;
};

// ---------------------------------------------------------------------------------------------
// One line as the cues read it.

// A bit for each kind of character: a letter of either case, a digit, each ASCII mark, a space,
// a tab, anything else. A line that lacks one of a text's bits does not hold the text.
constexpr std::array<uint64_t, 256> char_bits = [] {
    std::array<uint64_t, 256> table{};
    for (unsigned c = 0; c < 256; ++c) table[c] = 1ull << 61;
    for (unsigned c = 'a'; c <= 'z'; ++c) table[c] = table[c - 32] = 1ull << (c - 'a');
    for (unsigned c = '0'; c <= '9'; ++c) table[c] = 1ull << 26;
    constexpr std::string_view marks = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
    for (std::size_t i = 0; i < marks.size(); ++i) table[static_cast<uint8_t>(marks[i])] = 1ull << (27 + i);
    table[' '] = 1ull << 59;
    table['\t'] = 1ull << 60;
    return table;
}();

constexpr uint64_t chars_of(std::string_view s) {
    uint64_t bits = 0;
    for (char c : s) bits |= char_bits[static_cast<uint8_t>(c)];
    return bits;
}

// A text the cues look for anywhere in a line, with its characters' bits worked out when
// compiled; a single mark is known from the bits alone.
struct needle {
    std::string_view text;
    uint64_t chars;
    bool by_bits;
    consteval needle(const char* s)
        : text(s), chars(chars_of(text)),
          by_bits(text.size() == 1 && chars != 1ull << 61 && (chars & ((1ull << 27) - 1)) == 0) {}
};

// The families of line-start cues, a bit each. A line that starts otherwise than a family's
// cues can (family_bytes) is not read for them.
enum : uint32_t {
    starts_cpp = 1u << 0,
    starts_c_decl = 1u << 1,
    starts_python = 1u << 2,
    starts_perl = 1u << 3,
    starts_ruby_strong = 1u << 4,
    starts_ruby = 1u << 5,
    starts_lua = 1u << 6,
    starts_js_strong = 1u << 7,
    starts_js = 1u << 8,
    starts_ts = 1u << 9,
    starts_java = 1u << 10,
    starts_go = 1u << 11,
    starts_rust = 1u << 12,
    starts_sh = 1u << 13,
    starts_pascal_strong = 1u << 14,
    starts_pascal = 1u << 15,
    starts_vim_strong = 1u << 16,
    starts_vim = 1u << 17,
    starts_css_rule = 1u << 18,
    starts_sql = 1u << 19,
    starts_make = 1u << 20,
    starts_make_directive = 1u << 21,
    starts_m4 = 1u << 22,
    starts_ada = 1u << 23,
    starts_fortran = 1u << 24,
    starts_tablegen = 1u << 25,
    starts_csharp = 1u << 26,
    starts_fish = 1u << 27,
    starts_vim_short = 1u << 28,
};

// The bytes each family's cues open with: the first two bytes of every cue, a pair and a space
// each. A line opens a family when its first byte is the first of one of the family's pairs and
// its second byte the second of one; a line of one byte (index 256) opens none, since every cue
// is longer. SQL's and Fortran's keywords are of either case; a selector opens with one of a few
// bytes and goes on with any.
struct family_tables {
    std::array<uint32_t, 256> first{};
    std::array<uint32_t, 257> second{};
};

constexpr family_tables family_bytes = [] {
    struct family {
        uint32_t bit;
        std::string_view pairs;
    };
    constexpr family families[] = {
        {starts_cpp, "na us te pu pr vi cl co"},
        {starts_c_decl, "st ex ty vo in ch un co si ui en"},
        {starts_python, "de cl as fr if el tr ex im \"\" '' se pr @o @p @s @c @a @d cd cp ct ci"},
        {starts_perl, "us my pa su =h =p =c __ 1; no un ev"},
        {starts_ruby_strong, "re at el cl"},
        {starts_ruby, "re pu mo de"},
        {starts_lua, "lo el fu if re"},
        {starts_js_strong, "mo ex 'u \"u im co"},
        {starts_js, "fu as co le va do wi"},
        {starts_ts, "ex im in pr"},
        {starts_java, "pa im pu @O pr"},
        {starts_go, "fu im ty"},
        {starts_rust, "fn pu im us le #[ #! ex"},
        {starts_sh, "th fi es do ca ex"},
        {starts_pascal_strong, "pr un us en im {$ fu"},
        {starts_pascal, "be en va in"},
        {starts_vim_strong, "en fu se au co nn le if sy hi"},
        {starts_vim_short, "sc ru un no in vn xn iu lo au"},
        {starts_vim, "\"  en ca \\ "},
        {starts_sql, "cr in dr al be pr de gr co se"},
        {starts_make, ".P .S .D .I SU AU EX"},
        {starts_make_directive, "if en de in -i"},
        {starts_m4, "dn AC AM m4 AS LT PK de"},
        {starts_ada, "pa wi pr en su ge ty"},
        {starts_fortran, "su pr mo im en in re co lo do ch ca di pa"},
        {starts_tablegen, "de mu le"},
        {starts_csharp, "us na [a"},
        {starts_fish, "se fu co"},
    };
    auto upper = [](uint8_t c) { return static_cast<uint8_t>(c >= 'a' && c <= 'z' ? c - 32 : c); };
    family_tables t;
    for (const family& f : families)
        for (std::size_t i = 0; i + 1 < f.pairs.size(); i += 3) {
            const uint8_t a = static_cast<uint8_t>(f.pairs[i]), b = static_cast<uint8_t>(f.pairs[i + 1]);
            t.first[a] |= f.bit;
            t.second[b] |= f.bit;
            if (f.bit == starts_sql || f.bit == starts_fortran) {
                t.first[upper(a)] |= f.bit;
                t.second[upper(b)] |= f.bit;
            }
        }
    for (char c : std::string_view(".#*:[abcdefghijklmnopqrstuvwxyz")) t.first[static_cast<uint8_t>(c)] |= starts_css_rule;
    for (uint32_t& bits : t.second) bits |= starts_css_rule;
    t.second[256] = starts_css_rule;
    return t;
}();

struct line_view {
    byte_span line;  // without its terminator and trailing blanks
    byte_span t;     // without its indent either; never empty
    int first = -1;  // t's first and last bytes
    int last = -1;
    uint64_t indent = 0;    // the blanks before t
    bool tab_indent = false;  // a tab among them
    uint64_t chars = 0;     // the char_bits of t's bytes
    uint32_t families = 0;  // the families t's first two bytes may open

    explicit line_view(byte_span trimmed_line) : line(trimmed_line) {
        // Indents of spaces pass eight at a time.
        for (uint64_t w = 0; fits(line.size(), indent, 8); indent += 8) {
            std::memcpy(&w, line.data() + indent, 8);
            if (w != 0x2020202020202020ull) {
                // The spaces before the first other byte of the word.
                const uint64_t other = w ^ 0x2020202020202020ull;
                indent += static_cast<unsigned>(std::endian::native == std::endian::little ? std::countr_zero(other)
                                                                                          : std::countl_zero(other)) / 8;
                break;
            }
        }
        for (; indent < line.size() && is_space(line[indent]); ++indent) tab_indent = tab_indent || line[indent] == '\t';
        t = tail_span(line, indent);
        if (t.empty()) return;
        first = t[0];
        last = t[t.size() - 1];
        families = family_bytes.first[t[0]] & family_bytes.second[t.size() > 1 ? t[1] : 256];
        // Four lanes, since each byte's bits would otherwise wait on the previous byte's.
        uint64_t lanes[4] = {};
        std::size_t i = 0;
        for (; i + 8 <= t.size(); i += 8)
            for (std::size_t k = 0; k < 8; ++k) lanes[k % 4] |= char_bits[t[i + k]];
        for (; i + 4 <= t.size(); i += 4)
            for (std::size_t k = 0; k < 4; ++k) lanes[k] |= char_bits[t[i + k]];
        for (; i < t.size(); ++i) lanes[0] |= char_bits[t[i]];
        chars = lanes[0] | lanes[1] | lanes[2] | lanes[3];
    }
    bool opens(uint32_t family) const { return (families & family) != 0; }
    bool has(needle n) const { return (chars & n.chars) == n.chars && (n.by_bits || contains(t, n.text)); }
};

// The level of a bracket opening at p ("[[" is 0, "[==[" is 2); -1 when none stands there.
int bracket_opening(byte_span t, uint64_t p) {
    if (at(t, p) != '[') return -1;
    unsigned level = 0;
    while (at(t, p + 1 + level) == '=' && level < 256) ++level;
    return at(t, p + 1 + level) == '[' ? static_cast<int>(level) : -1;
}

bool bracket_closes(byte_span t, unsigned level) {
    for (uint64_t at_close = find_byte(t, 0, ']'); at_close < t.size(); at_close = find_byte(t, at_close + 1, ']')) {
        unsigned n = 0;
        while (at(t, at_close + 1 + n) == '=') ++n;
        if (n == level && at(t, at_close + 1 + n) == ']') return true;
    }
    return false;
}

bool prose_line(const line_view& v) {
    const byte_span t = v.t;
    if (t.size() < 40 || !is_alpha(v.first) || v.last == ';' || v.last == '{' || v.last == ')') return false;
    // Sixteen bytes at a time, each lane counting its own; a letter is a byte that, with its case
    // bit set, is 'a' to 'z'. The lanes are summed before a word of eight of them could overflow.
    auto lane_sum = [](text_lane_bytes lanes) {
        uint64_t words[2];
        std::memcpy(words, &lanes, 16);
        return (words[0] * 0x0101010101010101ull >> 56) + (words[1] * 0x0101010101010101ull >> 56);
    };
    uint64_t spaces = 0, letters = 0, i = 0;
    while (fits(t.size(), i, 16)) {
        text_lane_bytes space_lanes{}, letter_lanes{};
        for (unsigned n = 0; n < 31 && fits(t.size(), i, 16); ++n, i += 16) {
            text_lane_bytes b;
            std::memcpy(&b, t.data() + i, 16);
            space_lanes -= static_cast<text_lane_bytes>(b == ' ');
            letter_lanes -= static_cast<text_lane_bytes>(static_cast<text_lane_bytes>((b | 0x20) - 0x61) < 26);
        }
        spaces += lane_sum(space_lanes);
        letters += lane_sum(letter_lanes);
    }
    for (; i < t.size(); ++i) {
        spaces += t[i] == ' ';
        letters += is_alpha(t[i]);
    }
    return spaces >= 6 && letters * 10 >= t.size() * 7;
}

// A Fortran keyword of either case at the line's start, as a word: "REAL*8", "integer,", "call(".
bool fortran_word(byte_span t, std::string_view word) {
    if (!starts_nocase(t, word)) return false;
    const int c = at(t, word.size());
    return c == -1 || c == ' ' || c == '\t' || c == '(' || c == ',' || c == '*' || c == ':';
}

// A class's static member in JavaScript, "static name = ..." or "static name (...)", or one
// of its async, get and set methods: one word after "static", where C names a type first.
bool js_static_member(byte_span t) {
    if (!starts(t, "static ")) return false;
    const byte_span rest = tail_span(t, 7);
    uint64_t i = 0;
    while (is_ident(at(rest, i))) ++i;
    if (i == 0) return false;
    const std::string_view word(reinterpret_cast<const char*>(rest.data()), i);
    if (word == "async" || word == "get" || word == "set") return true;
    const uint64_t after = at(rest, i) == ' ' ? i + 1 : i;
    return at(rest, after) == '(' || (at(rest, after) == '=' && at(rest, after + 1) != '=');
}

bool fish_line(byte_span t) {
    if (starts(t, "set -")) {
        uint64_t i = 5;
        while (at(t, i) == 'g' || at(t, i) == 'l' || at(t, i) == 'x' || at(t, i) == 'e' || at(t, i) == 'U' ||
               at(t, i) == 'q')
            ++i;
        return i > 5 && at(t, i) == ' ' && is_ident(at(t, i + 1));
    }
    if (keyword(t, "function"))
        return !contains(t, "(") && !contains(t, "{") && (contains(t, " -d ") || contains(t, " --description"));
    return starts(t, "complete -c ") || starts(t, "functions -e ") || starts(t, "functions -q ");
}

// "using System.Collections.Generic;": a capitalised name of words and dots, and nothing else.
bool csharp_using(byte_span t) {
    if (!starts(t, "using ") || t.size() < 8 || t[6] < 'A' || t[6] > 'Z' || t[t.size() - 1] != ';') return false;
    for (uint64_t i = 7; i + 1 < t.size(); ++i)
        if (!is_ident(t[i]) && t[i] != '.') return false;
    return true;
}

// "namespace Example.App", then its block or a semicolon: a name of words joined by dots.
bool csharp_namespace(byte_span t) {
    if (!starts(t, "namespace ")) return false;
    uint64_t i = 10, dots = 0;
    for (; i < t.size() && (is_ident(t[i]) || t[i] == '.'); ++i) dots += t[i] == '.';
    if (dots == 0 || i == 10 || t[10] == '.' || t[i - 1] == '.') return false;
    const byte_span rest = trim(tail_span(t, i));
    return rest.empty() || equals(rest, "{") || equals(rest, ";");
}

// A condition that tells C++ from C: __cplusplus defined, and nothing else that may hold. A
// comparison of its value ("#if __cplusplus >= 201103L") tells versions of C++ apart instead.
bool cplusplus_only(byte_span cond) {
    const byte_span c = trim_start(cond);
    return (starts(c, "defined(__cplusplus)") || starts(c, "defined __cplusplus") ||
            starts(c, "defined (__cplusplus)")) &&
           !contains(c, "||");
}

// Follows the conditionals of C's preprocessor in and out of the blocks C++ alone reads.
[[gnu::noinline]] void follow_cplusplus(const line_view& v, context& ctx) {
    const byte_span d = trim_start(tail_span(v.t, 1));
    const bool opens = keyword(d, "if") || keyword(d, "ifdef") || keyword(d, "ifndef") || starts(d, "if(") ||
                       starts(d, "if!");
    const bool closes = starts(d, "endif");
    const bool turns = starts(d, "else") || starts(d, "elif");
    if (ctx.cplusplus > 0) {
        if (opens) ++ctx.cplusplus;
        else if (closes) --ctx.cplusplus;
        else if (turns && ctx.cplusplus == 1) ctx.cplusplus = 0;  // the branch for C
    } else if (ctx.cplusplus_else > 0) {
        if (opens) ++ctx.cplusplus_else;
        else if (closes) --ctx.cplusplus_else;
        else if (turns && ctx.cplusplus_else == 1) {
            ctx.cplusplus_else = 0;
            ctx.cplusplus = starts(d, "else") ? 1 : 0;
        }
    } else if ((keyword(d, "ifdef") && equals(trim(tail_span(d, 6)), "__cplusplus")) ||
               ((keyword(d, "if") || starts(d, "if(")) && cplusplus_only(tail_span(d, 2)))) {
        ctx.cplusplus = 1;
    } else if ((keyword(d, "ifndef") && equals(trim(tail_span(d, 7)), "__cplusplus")) ||
               (keyword(d, "if") && equals(trim(tail_span(d, 3)), "!defined(__cplusplus)"))) {
        ctx.cplusplus_else = 1;
    }
}

void c_family(const line_view& v, cues& k) {
    const byte_span t = v.t;
    if (v.first == '#') {
        const byte_span d = trim_start(tail_span(t, 1));
        if (keyword(d, "include") || starts(d, "include<") || starts(d, "include\"")) {
            const byte_span target = trim_start(tail_span(d, 7));
            const int open = at(target, 0);
            if (open == '<' || open == '"') {
                ++k.c_include;
                const uint64_t close = find_byte(target, 1, open == '<' ? '>' : '"');
                const byte_span name = sub_span(target, 1, close - 1);
                if (close < target.size() &&
                    (ends(name, ".hpp") || ends(name, ".hh") || ends(name, ".hxx") || ends(name, ".h++") ||
                     (!contains(name, ".") && !contains(name, "/") && open == '<')))
                    ++k.cpp_include;
            }
        } else if (keyword(d, "define") || keyword(d, "ifndef") || keyword(d, "ifdef") || word_is(d, "endif") ||
                   keyword(d, "pragma") || keyword(d, "undef") || keyword(d, "elif") || keyword(d, "error")) {
            ++k.c_pp;
        }
        return;
    }
    if ((v.opens(starts_cpp) &&
         (keyword(t, "namespace") || starts(t, "using namespace ") || starts(t, "template<") ||
          starts(t, "template <") || equals(t, "public:") || equals(t, "private:") || equals(t, "protected:") ||
          // A virtual function; XKB's keycodes declare "virtual indicator 1 = ..." too.
          (starts(t, "virtual ") && v.has("(")) ||
          (keyword(t, "class") && (ends(t, "{") || ends(t, ";") || v.has(" : public "))) || starts(t, "constexpr "))) ||
        v.has("std::") || v.has("template<") || v.has("template <") || v.has("nullptr") ||
        // Delphi's methods end "; override;" where C++'s end ") override;".
        (v.last == ';' && ((ends(t, " override;") && !ends(t, "; override;")) || ends(t, " noexcept;"))))
        ++k.cpp;
    // Preprocessed headers hold whole namespaces of templates on one line; such a line weighs as
    // much as the few a hand-written header would spread them over.
    if (v.first == 'n' && keyword(t, "namespace") && v.has("{") && (v.has("template<") || v.has("template <")))
        k.cpp += 2;
    static constexpr std::string_view decls[] = {
        "static ", "extern ", "typedef ", "struct ", "void ", "int ", "char ", "unsigned ", "const char",
        "size_t ", "uint32_t ", "uint8_t ", "enum ", "union ",
    };
    // C#: using directives name namespaces of capitalised words ("using System.Text;"), where C++
    // names std:: or a namespace; a namespace's name holds dots, where C++'s holds "::".
    // A property's accessors end its line: "string Name { get; set; }", "{ get; init; } = x;".
    if (v.opens(starts_csharp)) {
        if (csharp_using(t) || csharp_namespace(t) || starts(t, "[assembly: ")) ++k.cs_strong;
    } else if ((v.last == '}' || v.last == ';') && v.has("{ get;")) {
        ++k.cs;
    }
    if (!v.opens(starts_c_decl)) return;
    if (js_static_member(t)) return;
    for (std::string_view d : decls)
        if (starts(t, d)) {
            ++k.c_decl;
            // A program's entry weighs as an include does.
            if (starts(t, "int main(") || starts(t, "int main (") || starts(t, "void main(")) k.c_decl += 2;
            break;
        }
}

void scripting(const line_view& v, cues& k) {
    const byte_span t = v.t;
    const bool colon_end = v.last == ':';
    // Python, and Cython's declarations of C
    if (v.opens(starts_python)) {
        if (starts(t, "cdef ") || starts(t, "cpdef ") || starts(t, "ctypedef ") || starts(t, "cimport ") ||
            (keyword(t, "from") && v.has(" cimport "))) {
            ++k.py_strong;
            ++k.cython;
        } else if ((keyword(t, "def") || keyword(t, "class") || starts(t, "async def ")) && colon_end && !v.has("{"))
            ++k.py_strong;
        else if ((keyword(t, "def") || starts(t, "async def ")) && v.has(") -> ") && ends(t, ": ..."))
            ++k.py_strong;
        else if (keyword(t, "from") && v.has(" import ") && !v.has("'") && !v.has("\""))
            ++k.py_strong;
        else if (starts(t, "if __name__ ==") || (keyword(t, "elif") && colon_end) || equals(t, "try:") ||
                 (keyword(t, "except") && colon_end) || equals(t, "except:") || equals(t, "else:"))
            ++k.py_strong;
        else if (keyword(t, "import") && !ends(t, ";") && !v.has(" from ") && !v.has("{") && !v.has("\"") &&
                 !v.has("'") && !v.has("("))
            ++k.py;
        else if (starts(t, "\"\"\"") || starts(t, "'''") || starts(t, "self.") || starts(t, "print("))
            ++k.py;
        // A signature over several lines, a body on the def's line, and the decorators of the
        // standard library.
        else if ((keyword(t, "def") && (v.last == '(' || v.has("): "))) || equals(t, "@overload") ||
                 equals(t, "@property") || equals(t, "@staticmethod") || equals(t, "@classmethod") ||
                 equals(t, "@abstractmethod") || equals(t, "@dataclass") || starts(t, "@dataclass("))
            ++k.py;
    }

    // Perl
    if (v.opens(starts_perl)) {
        // h2ph's headers define and test their macros as subroutines: "eval 'sub NAME () {1;}'",
        // "unless(defined(&NAME))".
        if (equals(t, "use strict;") || equals(t, "use warnings;") || starts(t, "my $") || starts(t, "my @") ||
            starts(t, "my %") || starts(t, "my (") || (keyword(t, "package") && v.has("::") && ends(t, ";")) ||
            starts(t, "no strict") || starts(t, "no warnings") || starts(t, "unless(defined(&") ||
            equals(t, "package main;") ||
            starts(t, "eval 'sub "))
            ++k.perl_strong;
        else if ((keyword(t, "use") && ends(t, ";") && !v.has("std::") && !v.has("crate::") &&
                  !v.has("super::") && (at(t, 4) >= 'A' && at(t, 4) <= 'Z')) ||
                 (keyword(t, "sub") && (ends(t, "{") || ends(t, "{ }"))) || starts(t, "=head") ||
                 equals(t, "=pod") || equals(t, "=cut") || equals(t, "__END__") || equals(t, "1;"))
            ++k.perl;
    }

    // Ruby and Lua, which share "end"
    if (equals(t, "end")) ++k.end_kw;
    if ((v.opens(starts_ruby_strong) &&
         (starts(t, "require_relative ") || starts(t, "attr_accessor ") || starts(t, "attr_reader ") ||
          keyword(t, "elsif") || (keyword(t, "class") && v.has(" < ") && !ends(t, "{")))) ||
        v.has(" do |"))
        ++k.ruby_strong;
    else if (v.opens(starts_ruby) &&
             (starts(t, "require '") || starts(t, "puts ") ||
              (keyword(t, "module") && at(t, 7) >= 'A' && at(t, 7) <= 'Z' && !ends(t, ";")) ||
              (keyword(t, "def") && !colon_end && v.last != '(' && !v.has(" : ") && !v.has("): ") &&
               !v.has("{") && !v.has("=") && !v.has("->") && !ends(t, "...") && !ends(t, "\\"))))
        ++k.ruby;
    if (v.opens(starts_lua)) {
        if ((keyword(t, "local") && (starts(t, "local function ") || v.has(" = "))) || keyword(t, "elseif") ||
            (keyword(t, "function") && !v.has("{") && (v.has(".") || v.has(":")) && ends(t, ")")))
            ++k.lua_strong;
        else if ((keyword(t, "if") && ends(t, " then")) || starts(t, "return M") || starts(t, "local "))
            ++k.lua;
    }

    // JavaScript and TypeScript. A module's wrapper ("!function(", "( function( factory ) {",
    // "typeof define ... && define.amd"), and the strict directive or arrow functions that
    // return inside a long line, are what minified code keeps.
    const bool js_wrapper =
        ((v.first == '!' || v.first == '(') && (starts(t, "!function(") || starts(t, "!function (") ||
                                                starts(t, "(function(") || starts(t, "(function (") ||
                                                starts(t, "( function(") || starts(t, "( function ("))) ||
        (v.has("&") && v.has("define.amd")) ||
        (t.size() > minified_line &&
         (v.has("\"use strict\";") || v.has("'use strict';") || (v.has("=>{") && v.has("return ") && v.has("let "))));
    if ((v.opens(starts_js_strong) &&
         (starts(t, "module.exports") || starts(t, "exports.") || equals(t, "'use strict';") ||
          equals(t, "\"use strict\";") || equals(t, "'use strict'") || equals(t, "\"use strict\"") ||
          starts(t, "export default ") || starts(t, "export function ") ||
          starts(t, "export const ") || starts(t, "export class ") || starts(t, "export async function ") ||
          (keyword(t, "import") && v.has(" from ") && (v.has("'") || v.has("\""))) || starts(t, "console.log("))) ||
        js_wrapper)
        ++k.js_strong;
    else if ((v.opens(starts_js) &&
              ((keyword(t, "function") && v.has("(") && (ends(t, "{") || ends(t, ")"))) ||
               starts(t, "async function ") ||
               ((keyword(t, "const") || keyword(t, "let") || keyword(t, "var")) && v.has(" = ") && ends(t, ";")) ||
               starts(t, "document.") || starts(t, "window."))) ||
             v.has("require(") || v.has(") => ") ||
             // The styles that leave out semicolons still declare and wait in their own words.
             ((keyword(t, "const") || keyword(t, "let")) && v.has(" = ") && (v.has("(") || v.has("{")) &&
              !v.has(":=")) ||
             keyword(t, "await") || v.has(" === ") || v.has(" !== ") ||
             // Methods and functions as values, in the style before classes.
             (v.last == '{' && v.has("function") &&
              (v.has(": function(") || v.has(": function (") || v.has(" = function(") || v.has(" = function ("))))
        ++k.js;
    // Typed members alone are Pascal's declarations as well ("const A: string;"), and so are its
    // constants ("const Empty = '';"): a strong line of TypeScript's or of JavaScript's must stand
    // beside them.
    if (v.opens(starts_ts) &&
        (starts(t, "export interface ") || starts(t, "export type ") || starts(t, "import type ") ||
         (keyword(t, "interface") && ends(t, "{")) || starts(t, "private readonly "))) {
        ++k.ts;
        ++k.ts_strong;
    } else if (v.has(": string;") || v.has(": number;") || v.has(": boolean;") || v.has("): void")) {
        ++k.ts;
    }

    // Java
    if (v.opens(starts_java)) {
        // Perl scripts declare "package main;"; Java's packages have other names.
        if (keyword(t, "package") && ends(t, ";") && !v.has("::") && !equals(t, "package main;"))
            ++k.java_strong;
        else if ((keyword(t, "import") && ends(t, ";") && v.has(".") && !v.has("'") && !v.has("\"") &&
                  !v.has("{")) ||
                 starts(t, "public class ") || starts(t, "public final class ") ||
                 starts(t, "public abstract class ") || starts(t, "public interface ") || starts(t, "@Override") ||
                 starts(t, "private static final ") || starts(t, "public static void main"))
            ++k.java;
    }

    // Go
    if (v.first == 'p' && keyword(t, "package")) {
        const byte_span name = leading_word(trim_start(tail_span(t, 8)));
        if (!name.empty() && 8 + name.size() == t.size()) ++k.go_package;
    }
    if (v.opens(starts_go) &&
        ((keyword(t, "func") && v.has("(")) || equals(t, "import (") || starts(t, "import \"") ||
         (keyword(t, "type") && (ends(t, " struct {") || ends(t, " interface {")))))
        ++k.go;

    // Rust
    if (v.opens(starts_rust) &&
        (starts(t, "fn ") || starts(t, "pub fn ") || starts(t, "pub(crate) fn ") || starts(t, "pub struct ") ||
         starts(t, "pub enum ") || starts(t, "impl ") || starts(t, "impl<") || starts(t, "use std::") ||
         starts(t, "use crate::") || starts(t, "use super::") || starts(t, "let mut ") || starts(t, "#[derive(") ||
         starts(t, "#![") || starts(t, "extern crate ") || starts(t, "pub mod ") || starts(t, "pub use ")))
        ++k.rust;

    // Shell without a #! line
    if ((v.last == 'n' && ends(t, "; then")) || (v.last == 'o' && ends(t, "; do")) ||
        (v.opens(starts_sh) &&
         (equals(t, "then") || equals(t, "fi") || equals(t, "esac") || equals(t, "done") ||
          (keyword(t, "case") && ends(t, " in")) || starts(t, "export PATH="))))
        ++k.sh;
    // fish: variables set with a scope and a name ("set -gx PATH ..."; a POSIX shell's "set -e"
    // names none), functions described without braces, completions and function erasures.
    if (v.opens(starts_fish) && fish_line(t)) ++k.fish;

    if (v.first == '<' && starts(t, "<?php")) ++k.php;

    // Pascal
    if (v.opens(starts_pascal_strong) && (keyword(t, "program") || keyword(t, "unit")) && ends(t, ";")) ++k.pascal_head;
    if (v.opens(starts_pascal_strong) &&
        (((keyword(t, "program") || keyword(t, "unit") || keyword(t, "uses")) && ends(t, ";")) ||
         equals(t, "end.") || equals(t, "implementation") || starts(t, "{$") ||
         ((keyword(t, "procedure") || keyword(t, "function")) && ends(t, ";") && v.has(")"))))
        ++k.pascal_strong;
    else if (v.opens(starts_pascal) &&
             (equals(t, "begin") || equals(t, "end;") || equals(t, "var") || equals(t, "interface")))
        ++k.pascal;

    // Ada: a package's opening line is its own; context clauses, pragmas and the closing words
    // of its blocks are not Pascal's. Its declarations look like Pascal's and are counted there.
    if (v.opens(starts_ada)) {
        if (keyword(t, "package") && !ends(t, ";") && (ends(t, " is") || ends(t, " with") || starts(t, "package body ")))
            ++k.ada_package;
        else if (keyword(t, "package") && (v.has(" is new ") || (v.has(" renames ") && ends(t, ";"))))
            ++k.ada_package;
        // A library unit that is a subprogram's body: Pascal's headings end in a semicolon.
        else if ((keyword(t, "procedure") || keyword(t, "function")) && ends(t, " is") && v.indent == 0)
            ++k.ada_package;
        else if ((keyword(t, "with") && ends(t, ";") && !v.has("(") && !v.has("=")) || starts(t, "pragma ") ||
                 equals(t, "end if;") || equals(t, "end loop;") || equals(t, "end record;") ||
                 equals(t, "end case;") || keyword(t, "subtype") || keyword(t, "generic") ||
                 (keyword(t, "type") && v.has(" is ")))
            ++k.ada;
    }

    // LLVM TableGen: records of classes ("def NAME : CLASS<...>"), multiclasses, and "let ... in".
    if (v.opens(starts_tablegen) &&
        ((keyword(t, "def") && v.has(" : ")) || keyword(t, "defm") || keyword(t, "multiclass") ||
         (keyword(t, "let") && (v.has(" in {") || v.has(" in def ") || v.has(" in defm ") || ends(t, " in")))))
        ++k.tablegen;

    // Vim script: its own block ends and option commands; a comment line opens with a lone '"'.
    // Its short forms open as C's words do ("in", "un"): they have a family of their own.
    const bool vim_strong =
        (v.opens(starts_vim_strong) &&
         (starts(t, "endfunction") || starts(t, "function!") || keyword(t, "setlocal") || keyword(t, "augroup") ||
          keyword(t, "autocmd") || starts(t, "command!") || keyword(t, "nnoremap") || starts(t, "let b:") ||
          starts(t, "let g:") || starts(t, "let s:") || starts(t, "let l:") || starts(t, "if exists(\"") ||
          starts(t, "syn keyword ") || starts(t, "syn match ") || starts(t, "syn region ") ||
          starts(t, "hi def link "))) ||
        (v.opens(starts_vim_short) &&
         (keyword(t, "scriptencoding") || starts(t, "runtime! ") || starts(t, "unlet! ") || keyword(t, "noremap") ||
          starts(t, "noremap! ") || keyword(t, "inoremap") || keyword(t, "vnoremap") || keyword(t, "xnoremap") ||
          keyword(t, "iunmap") || equals(t, "loadkeymap") ||
          // autocmd's short form names its event: "au BufRead,BufNewFile *.ll set filetype=llvm".
          (starts(t, "au ") && at(t, 3) >= 'A' && at(t, 3) <= 'Z') ||
          (starts(t, "au! ") && at(t, 4) >= 'A' && at(t, 4) <= 'Z')));
    if (vim_strong)
        ++k.vim_strong;
    // A line that a backslash opens goes on from the one before it.
    else if (v.opens(starts_vim) &&
             ((starts(t, "\" ") && !ends(t, "\"") && !ends(t, ",")) || equals(t, "endif") || equals(t, "endfor") ||
              equals(t, "endwhile") || keyword(t, "call") || starts(t, "\\ ")))
        ++k.vim;

    // Emacs Lisp: the features a library provides and requires, its options, its definitions.
    if (v.first == '(') {
        if (starts(t, "(provide '") || starts(t, "(require '") || starts(t, "(defcustom ") || starts(t, "(defgroup "))
            ++k.elisp_strong;
        else if (starts(t, "(defun ") || starts(t, "(defvar ") || starts(t, "(defmacro ") || starts(t, "(defconst ") ||
                 starts(t, "(setq ") || starts(t, "(autoload "))
            ++k.elisp;
    }
}

// Fortran, of either case: program units and their ends, implicit typing and dummy arguments'
// intents are its own; declarations open with a type name (with "::" when they assign).
void fortran(const line_view& v, cues& k) {
    const byte_span t = v.t;
    // No Fortran statement ends in a semicolon, as Pascal's "program name;" does.
    if (v.last == ';') return;
    // A declaration assigns only after "::", which other languages' lines of a type name lack.
    auto declares = [&] { return v.has("::") || !v.has("="); };
    auto intent = [&] { return v.has(", intent("); };
    bool strong = false, weak = false;
    switch (lower(v.first)) {
    case 's':
        strong = fortran_word(t, "subroutine") && !v.has("=");
        break;
    case 'p':
        strong = fortran_word(t, "program") && !v.has("=");
        weak = starts_nocase(t, "parameter (") && declares();
        break;
    case 'i': {
        const bool type = fortran_word(t, "integer");
        strong = starts_nocase(t, "implicit none") || starts_nocase(t, "implicit double") ||
                 starts_nocase(t, "implicit real") || starts_nocase(t, "implicit integer") || (type && intent());
        weak = type && declares();
        break;
    }
    case 'm':
        strong = starts_nocase(t, "module procedure ");
        break;
    case 'e':
        if (starts_nocase(t, "end ")) {
            const byte_span unit = tail_span(t, 4);
            strong = starts_nocase(unit, "subroutine") || starts_nocase(unit, "function") ||
                     starts_nocase(unit, "program") || starts_nocase(unit, "module") ||
                     starts_nocase(unit, "interface");
        }
        break;
    case 'r': {
        const bool type = fortran_word(t, "real");
        strong = type && intent();
        weak = (type && declares()) || equals_nocase(t, "return");
        break;
    }
    case 'l': {
        const bool type = fortran_word(t, "logical");
        strong = type && intent();
        weak = type && declares();
        break;
    }
    case 'c': {
        const bool type = fortran_word(t, "character");
        strong = type && intent();
        weak = ((type || fortran_word(t, "complex") || starts_nocase(t, "common /")) && declares()) ||
               fortran_word(t, "call") || equals_nocase(t, "continue");
        break;
    }
    case 'd':
        weak = (starts_nocase(t, "double precision ") || fortran_word(t, "dimension")) && declares();
        break;
    default:
        break;
    }
    if (strong) ++k.fortran_strong;
    else if (weak) ++k.fortran;
}

// A line of a block only C++ reads: its marks of C++ are kept apart from the file's.
[[gnu::noinline]] void c_family_in_cpp_block(const line_view& v, cues& k) {
    const unsigned cpp = k.cpp, cpp_include = k.cpp_include;
    c_family(v, k);
    k.block_cpp += k.cpp - cpp;
    k.block_cpp_include += k.cpp_include - cpp_include;
    k.cpp = cpp;
    k.cpp_include = cpp_include;
    if (v.first != '#') ++k.block_lines;
}

// The rules written whole on one line from its start: a selector, then declarations
// ("name: value", parted by semicolons) between braces, as pygments' sheets write each rule
// and minified sheets all of theirs. A selector quotes and assigns only in an attribute's
// brackets, and a property's name is lower case: a struct's literal ("Point{X: 1}") or a
// mapping ("key: {a: 1}") is none.
unsigned css_rules_on_line(byte_span t) {
    unsigned rules = 0;
    uint64_t p = 0;
    while (p < t.size()) {
        const int start = at(t, p);
        if (!(is_alpha(start) || start == '.' || start == '#' || start == ':' || start == '[' || start == '*')) break;
        const uint64_t open = find_byte(t, p, '{');
        if (open >= t.size()) break;
        unsigned brackets = 0;
        for (uint64_t i = p; i < open; ++i) {
            const uint8_t c = t[i];
            if (c == '[') ++brackets;
            else if (c == ']' && brackets > 0) --brackets;
            else if (c == ';' || c == '}' || (brackets == 0 && (c == '=' || c == '"' || c == '\''))) return rules;
        }
        if (ends(trim_end(sub_span(t, p, open - p)), ":")) break;
        const uint64_t close = find_byte(t, open + 1, '}');
        if (close >= t.size()) break;
        const byte_span body = sub_span(t, open + 1, close - open - 1);
        if (contains(body, "{")) break;
        bool declared = false;
        for (uint64_t q = 0; q < body.size();) {
            const uint64_t end = find_byte(body, q, ';');
            const byte_span decl = trim(sub_span(body, q, end - q));
            q = end + 1;
            if (decl.empty()) continue;
            uint64_t n = at(decl, 0) == '*' || at(decl, 0) == '_' ? 1 : 0;  // the old hacks for IE
            while ((at(decl, n) >= 'a' && at(decl, n) <= 'z') || at(decl, n) == '-') ++n;
            while (is_space(at(decl, n))) ++n;
            if (n < 2 || at(decl, n) != ':') return rules;
            declared = true;
        }
        if (!declared) break;
        ++rules;
        p = close + 1;
        while (is_space(at(t, p))) ++p;
    }
    return rules;
}

// Whole rules at the start of t: one that is the whole line, or several at a minified line's.
[[gnu::noinline]] void add_css_rules(byte_span t, cues& k) {
    const unsigned rules = css_rules_on_line(t);
    if (rules > 0 && (rules >= 3 || ends(t, "}"))) {
        k.css_rule += rules;
        k.css_decl += rules;
    }
}

// A minified sheet goes on after its licence's comment, on the line the comment closes.
[[gnu::noinline]] void rules_after_comment(byte_span t, cues& k) {
    const uint64_t close = find_text(t, 0, "*/");
    if (close < t.size()) add_css_rules(trim_start(tail_span(t, close + 2)), k);
}

// Always inlined: out of line, its call costs more than most lines' tests.
[[gnu::always_inline]] inline void css_and_sql(const line_view& v, cues& k) {
    const byte_span t = v.t;
    if (v.first == '@' &&
        (starts(t, "@media ") || starts(t, "@import ") || starts(t, "@font-face") || starts(t, "@charset ") ||
         starts(t, "@keyframes ") || starts(t, "@supports ")))
        ++k.css_strong;
    if (v.last == ';' && v.indent > 0) {
        uint64_t i = 0;
        while ((at(t, i) >= 'a' && at(t, i) <= 'z') || at(t, i) == '-') ++i;
        if (i > 1 && at(t, i) == ':' && !v.has("(")) ++k.css_decl;
        else if (i > 1 && at(t, i) == ':' && (v.has("url(") || v.has("rgb"))) ++k.css_decl;
    }
    // A selector holds no brace but the one that opens its block; Tcl's "proc name {args} {" does.
    // Nor does a selector end in a colon and a space before it, as a key that opens an object
    // does ("name: {"), nor hold an event as Tk's bindings do ("bind Text <1> {"), nor quote a
    // name outside an attribute's brackets, as XKB's sections do ("xkb_symbols \"basic\" {").
    if (v.last == '{' && !v.has("(") && !v.has("=") && !v.has(";") && !v.has("<") && !ends(t, ": {") &&
        v.opens(starts_css_rule) && (!v.has("\"") || v.has("[")) &&
        find_byte(t, 0, '{') + 1 == t.size())
        ++k.css_rule;
    if ((v.last == '}' || t.size() > minified_line) && v.has("{") && v.has(":") && v.opens(starts_css_rule))
        add_css_rules(t, k);
    // Tcl: its procedures and namespaces, Tk's bindings of events, and the commands every
    // script uses.
    if (v.first == 'b') {
        if (keyword(t, "bind") && v.has(" <") && v.has(">")) ++k.tcl_strong;
    } else if (v.first == 'p' || v.first == 'n') {
        if ((keyword(t, "proc") && v.last == '{' && find_byte(t, 0, '{') + 1 < t.size()) ||
            starts(t, "namespace eval ") || starts(t, "package require ") || starts(t, "package ifneeded ") ||
            starts(t, "package provide "))
            ++k.tcl_strong;
        else if (keyword(t, "puts") && !v.has("("))
            ++k.tcl;
    } else if (v.first == 's' || v.first == 'f' || v.first == 'i' || v.first == 'v') {
        if ((keyword(t, "set") && !v.has("=") && !v.has("-") && !v.has(";")) ||
            (keyword(t, "foreach") && v.last == '{' && !v.has("(")) || keyword(t, "incr") ||
            (keyword(t, "variable") && !v.has("=") && !v.has(";")) || starts(t, "if {") || starts(t, "foreach {"))
            ++k.tcl;
    } else if (v.first == 'a' && starts(t, "array set ")) {
        ++k.tcl;
    }
    static constexpr std::string_view sql_statements[] = {
        "CREATE TABLE", "CREATE INDEX", "CREATE UNIQUE INDEX", "CREATE VIEW", "CREATE TRIGGER",
        "CREATE DATABASE", "CREATE SCHEMA", "CREATE SEQUENCE", "CREATE OR REPLACE", "CREATE TYPE",
        "CREATE FUNCTION", "INSERT INTO", "DROP TABLE", "ALTER TABLE", "BEGIN TRANSACTION", "PRAGMA ",
        "DELETE FROM", "DROP INDEX", "DROP VIEW", "GRANT ", "COMMIT;", "SET search_path",
        "ALTER FUNCTION", "ALTER EXTENSION", "CREATE EXTENSION", "COMMENT ON ",
    };
    // PostgreSQL's extension scripts stop psql from running them with a meta-command of its own.
    if (v.first == '\\' && starts(t, "\\echo Use \"") && v.has(" EXTENSION ") && v.has("\\quit")) k.sql += 2;
    if (!v.opens(starts_sql)) return;
    const int initial = lower(v.first), second = lower(at(t, 1));
    // The statements open with a few letters: those of the line's first letter are tried alone.
    static constexpr auto by_initial = [] {
        std::array<uint32_t, 26> sets{};
        for (std::size_t i = 0; i < std::size(sql_statements); ++i)
            sets[static_cast<std::size_t>(lower(sql_statements[i][0]) - 'a')] |= 1u << i;
        return sets;
    }();
    static_assert(std::size(sql_statements) <= 32);
    for (uint32_t set = is_alpha(initial) ? by_initial[static_cast<std::size_t>(initial - 'a')] : 0; set != 0;
         set &= set - 1) {
        const std::string_view s = sql_statements[static_cast<unsigned>(std::countr_zero(set))];
        if (lower(s[1]) == second && starts_nocase(t, s)) {
            ++k.sql;
            break;
        }
    }
}

[[gnu::noinline]] void documents(const line_view& v, const context& ctx, cues& k) {
    const byte_span line = v.line, t = v.t;
    // TeX, which Python keeps in strings as preambles
    if (v.first == '\\' && !ctx.in_string) {
        if (starts(t, "\\documentclass")) ++k.tex_class;
        else if (starts(t, "\\documentstyle")) ++k.latex209;
        else if (starts(t, "\\begin{") || starts(t, "\\usepackage") || starts(t, "\\section") ||
                 starts(t, "\\chapter") || starts(t, "\\input") || starts(t, "\\def\\") ||
                 starts(t, "\\newcommand") || starts(t, "\\end{") || starts(t, "\\item") ||
                 starts(t, "\\subsection") || starts(t, "\\label{") || starts(t, "\\maketitle") ||
                 starts(t, "\\title{") || starts(t, "\\author{"))
            ++k.tex;
    }
    // BibTeX
    if (at(line, 0) == '@') {
        static constexpr std::string_view entries[] = {
            "@article", "@book", "@inproceedings", "@incollection", "@misc", "@techreport", "@phdthesis",
            "@mastersthesis", "@manual", "@online", "@string", "@preamble", "@inbook", "@proceedings",
            "@unpublished", "@conference", "@booklet", "@software", "@comment",
        };
        for (std::string_view e : entries)
            if (starts_nocase(t, e)) {
                const byte_span rest = trim_start(tail_span(t, e.size()));
                if (at(rest, 0) == '{' || at(rest, 0) == '(') ++k.bib;
                break;
            }
    }
    // troff requests and comments start at the line's first column; blanks may stand between the
    // control character and the request (".  if"), and a control character alone is the empty
    // request macro packages space their lines with.
    if (at(line, 0) == '.' || at(line, 0) == '\'') {
        if (starts(tail_span(line, 1), "\\\"") || (line.size() == 1 && at(line, 0) == '.')) {
            ++k.troff;
        } else {
            uint64_t from = 1;
            while (is_space(at(line, from)) && from < 8) ++from;
            uint64_t i = from;
            while (is_alpha(at(line, i)) && i < from + 11) ++i;
            if (i >= from + 1 && i <= from + 10 && (i == line.size() || is_space(at(line, i)))) {
                ++k.troff;
                if (starts(line, ".TH ") || starts(line, ".Dd ") || starts(line, ".Dt ")) ++k.troff_th;
            }
        }
    }
    // Markdown
    if (at(line, 0) == '#') {
        uint64_t i = 0;
        while (at(line, i) == '#') ++i;
        const int opens = at(line, i + 1);
        if (i <= 6 && at(line, i) == ' ' && (is_alnum(opens) || opens == '`' || opens == '[') && ctx.previous_blank) {
            ++k.md_heading;
            if (i >= 2) ++k.md_subheading;
        }
    }
    if (starts(t, "```") || starts(t, "~~~")) ++k.md_fence;
    if (v.has("](") && v.has("[")) ++k.md_link;
    if ((starts(t, "- ") || starts(t, "* ") || starts(t, "+ ")) && v.indent < 4) ++k.md_list;
    if (v.first == '|' && v.last == '|' && (v.has("---") || v.has(" | "))) ++k.md_table;
    if (v.has("**") || v.has("`")) ++k.md_emph;
    if ((starts(t, "===") || starts(t, "---")) && !ctx.previous_blank && !ctx.previous.empty()) {
        bool underline = true;
        for (uint8_t c : t) underline = underline && c == t[0];
        if (underline && at(ctx.previous, 0) != '-' && at(ctx.previous, 0) != '=') ++k.md_setext;
    }
    // A paragraph of "::" alone, which opens a literal block, is reStructuredText's own too.
    if ((starts(t, ".. ") && (ends(t, "::") || v.has(":: ") || starts(t, ".. _"))) || equals(t, "::")) ++k.rst;
}

// Whether a parenthesis other than a variable's "$(" opens before end: a call or a signature, as
// in Python's "def f(u):", which make's targets and prerequisites do not hold.
bool called_before(byte_span t, uint64_t end) {
    for (uint64_t p = find_byte(t, 0, '('); p < end && p < t.size(); p = find_byte(t, p + 1, '('))
        if (p == 0 || t[p - 1] != '$') return true;
    return false;
}

// Whether a line calls one of make's functions, which no shell's "$(command)" names.
bool make_function(byte_span t) {
    static constexpr std::string_view calls[] = {
        "$(filter ", "$(filter-out ", "$(patsubst ", "$(subst ", "$(findstring ", "$(wildcard ", "$(foreach ",
        "$(call ", "$(strip ", "$(addprefix ", "$(addsuffix ", "$(notdir ", "$(basename ", "$(shell ",
    };
    for (uint64_t p = find_text(t, 0, "$("); p < t.size(); p = find_text(t, p + 2, "$(")) {
        const byte_span rest = tail_span(t, p);
        for (std::string_view c : calls)
            if (starts(rest, c)) return true;
    }
    return false;
}

void build_files(const line_view& v, context& ctx, cues& k) {
    if (ctx.in_literal) return;
    const byte_span line = v.line, t = v.t;
    // Makefiles
    if (at(line, 0) == '\t') {
        if (ctx.after_rule) ++k.make_recipe;
    } else {
        ctx.after_rule = false;
    }
    if (!is_space(at(line, 0)) && at(line, 0) != '#') {
        // The words before a rule's colon or an assignment's sign (t opens with no blank); a
        // line with neither mark has no such words to pass. Make's names do not open with a
        // dash, as Java's system properties do ("-Dname?=value").
        const uint64_t i = (v.has(":") || v.has("=")) && v.first != '-' ? run_of(t, 0, make_word_chars) : 0;
        const int c = at(t, i);
        const int n = at(t, i + 1);
        if (i > 0 && (c == ':' || c == '+' || c == '?' || c == '!') && n == '=') {
            ++k.make_assign_strong;
        } else if (i > 0 && c == ':' && n != '=' && at(t, 0) != '$' && words_before(t, i) <= 3 &&
                   !called_before(t, i)) {
            ++k.make_rule;
            ctx.after_rule = true;
        } else if (i > 0 && c == '=') {
            ++k.make_assign;
        }
        if ((v.opens(starts_make) &&
             (starts(t, ".PHONY") || starts(t, ".SUFFIXES") || starts(t, ".DEFAULT_GOAL") ||
              starts(t, ".PRECIOUS") || starts(t, ".INTERMEDIATE") || starts(t, "SUBDIRS =") ||
              starts(t, "AUTOMAKE_OPTIONS") || starts(t, "EXTRA_DIST ="))) ||
            v.has("_SOURCES =") || v.has("_PROGRAMS =") || v.has("_LTLIBRARIES =") ||
            (v.has("$(") && make_function(t)))
            ++k.make_strong;
        if (v.opens(starts_make_directive) &&
            (starts(t, "ifeq (") || starts(t, "ifneq (") || starts(t, "ifdef ") || starts(t, "ifndef ") ||
             equals(t, "endif") || equals(t, "endef") || keyword(t, "define") || starts(t, "include ") ||
             starts(t, "-include ")))
            ++k.make_directive;
    }
    // CMake: commands are words before a parenthesis, in any case. CMake quotes no argument in
    // single quotes, as a Python lexer's include('state') does.
    const uint64_t word = v.has("(") ? leading_word(t).size() : 0;
    if (word > 0 && at(t, word) == '(' && at(t, word + 1) != '\'') {
        static constexpr std::string_view cmake_commands[] = {
            "project(", "add_executable(", "add_library(", "target_link_libraries(",
            "target_include_directories(", "find_package(", "add_subdirectory(", "set(", "option(", "install(",
            "include(", "if(", "endif(", "foreach(", "endforeach(", "message(", "add_definitions(",
            "add_custom_target(", "add_custom_command(", "target_compile_options(",
            "target_compile_definitions(", "set_target_properties(", "add_test(", "configure_file(",
            "include_directories(", "link_directories(", "file(", "function(", "endfunction(", "macro(",
            "endmacro(", "else(", "elseif(", "list(", "string(", "get_filename_component(",
        };
        if (starts_nocase(t, "cmake_minimum_required(") || starts_nocase(t, "cmake_policy(")) {
            ++k.cmake_strong;
        } else {
            // A command's word ends where the line's does, so only one of its length can match.
            for (std::string_view c : cmake_commands)
                if (c.size() == word + 1 && starts_nocase(t, c)) {
                    ++k.cmake;
                    // A quoted argument that the line leaves open goes on over the next lines.
                    ctx.in_cmake_string = unescaped_quotes(t) % 2 == 1;
                    break;
                }
        }
    }
    // M4 and autoconf
    if (v.opens(starts_m4)) {
        const bool strong = word_is(t, "dnl") || starts(t, "AC_") || starts(t, "m4_");
        if (strong) ++k.m4_strong;
        if (starts(t, "AC_DEFUN(") || starts(t, "AC_DEFUN_ONCE(") || starts(t, "AU_DEFUN(") || starts(t, "m4_define("))
            ++k.m4_define;
        if (strong || starts(t, "AM_") || starts(t, "AS_IF(") || starts(t, "LT_INIT") ||
            starts(t, "PKG_CHECK_MODULES") || starts(t, "define(`"))
            ++k.m4;
    }
    // gettext
    if (v.first == 'm') {
        if (keyword(t, "msgid") || starts(t, "msgid\"")) ++k.po_msgid;
        if (keyword(t, "msgstr") || starts(t, "msgstr[")) ++k.po_msgstr;
    }
    // diff
    if (starts(line, "--- ")) {
        ctx.after_minus = true;
        return;
    }
    if (starts(line, "+++ ") && ctx.after_minus) ++k.diff_pair;
    if (starts(line, "@@ -") && contains(tail_span(line, 4), " @@")) ++k.diff_hunk;
    if (starts(line, "diff --git ") || starts(line, "diff -u") || starts(line, "diff -r") ||
        starts(line, "diff -N") || starts(line, "diff -c"))
        ++k.diff_cmd;
    if (starts(line, "Index: ")) ++k.diff_index;
    ctx.after_minus = false;
}

// Always inlined, and documents never: the walk is quickest so, and the compiler's own choice
// between them turns with every cue added.
[[gnu::always_inline]] inline void structured(const line_view& v, context& ctx, cues& k) {
    if (ctx.in_literal) return;
    const byte_span t = v.t;
    const uint64_t indent = v.indent;
    // YAML
    if (ctx.in_scalar && (indent > ctx.scalar_indent)) {
        ++k.yaml_scalar;
    } else {
        ctx.in_scalar = false;
        if (v.tab_indent) ++k.yaml_tab;
        if (equals(t, "---") || starts(t, "--- ") || equals(t, "...")) {
            ++k.yaml_doc;
        } else {
            byte_span rest = t;
            const bool list = starts(t, "- ") || equals(t, "-");
            if (list) {
                ++k.yaml_list;
                rest = trim_start(tail_span(t, 1));
            }
            uint64_t i = 0;
            if (at(rest, 0) == '"' || at(rest, 0) == '\'') {
                const uint64_t close = find_byte(rest, 1, static_cast<uint8_t>(at(rest, 0)));
                i = close < rest.size() ? close + 1 : rest.size();
            } else if (v.has(":")) {  // a key ends at its colon
                i = run_of(rest, 0, yaml_key_chars);
            }
            const bool kv = i > 0 && at(rest, i) == ':' && (i + 1 == rest.size() || is_space(at(rest, i + 1)));
            const bool opens_block = kv && trim(tail_span(rest, i + 1)).empty();
            if (kv) {
                ++k.yaml_kv;
                const byte_span value = trim(tail_span(rest, i + 1));
                if (equals(value, "|") || equals(value, ">") || equals(value, "|-") || equals(value, ">-") ||
                    equals(value, "|+") || equals(value, ">+")) {
                    ctx.in_scalar = true;
                    ctx.scalar_indent = indent;
                }
                if (v.last == ';' || v.last == '{') ++k.yaml_other;
            } else if (!list) {
                ++k.yaml_other;
            }
            if ((kv || list) && ctx.open_block && indent > ctx.open_indent) ++k.yaml_nested;
            if (list && indent == ctx.open_indent && ctx.open_block) ++k.yaml_nested;  // "key:\n- item"
            if (opens_block) {
                ctx.open_block = true;
                ctx.open_indent = indent;
            } else if (indent <= ctx.open_indent) {
                ctx.open_block = ctx.open_block && indent == ctx.open_indent && list;
            }
        }
    }
    // INI and TOML
    const bool continued = ctx.ini_value && (v.indent > 0 || v.first == ']');
    ctx.ini_value = false;
    if (continued) {
        ctx.ini_value = true;  // a value's next line, which is neither a key nor another form
        ++k.ini_continued;
    } else if (v.first == '[' && v.last == ']' && t.size() > 2) {
        if (starts(t, "[[") && ends(t, "]]")) ++k.toml_table_array;
        else if (!v.has("=") && !v.has(",")) ++k.ini_section;
        else ++k.ini_other;
        if (k.first_section.empty()) k.first_section = t;
    } else if (v.first == ';') {
        ++k.ini_semicolon;
    } else {
        const uint64_t eq = v.has("=") ? find_byte(t, 0, '=') : t.size();
        if (eq < t.size() && eq > 0) {
            const byte_span key = trim(sub_span(t, 0, eq));
            const bool plain_key = !key.empty() && run_of(key, 0, ini_key_chars) == key.size();
            if (plain_key) {
                ++k.ini_kv;
                ctx.ini_value = true;
                const toml_form form = toml_key(key) ? toml_value(tail_span(t, eq + 1)) : toml_form::none;
                if (form == toml_form::none) ++k.toml_bad;
                else ++k.toml_ok;
                if (form == toml_form::typed) ++k.toml_typed;
            } else {
                ++k.ini_other;
            }
        } else {
            ++k.ini_other;
        }
    }
    // passwd and group
    // Both hold a number in the third field, which most lines with colons lack: that is tested
    // before the colons are counted.
    const bool third_number = v.has(":") && all_digits(field(t, 2));
    const unsigned fields = third_number ? field_count(t) : 1;
    if (fields == 7 && all_digits(field(t, 3)))
        ++k.passwd;
    else if (fields == 4 && !v.has(" "))
        ++k.group;
    else
        ++k.colon_other;
    if ((is_digit(v.first) || v.first == '[' || (v.first >= 'A' && v.first <= 'S' && at(t, 3) == ' ')) && log_stamp(t))
        ++k.log_stamp;
    // NMEA
    if (v.first == '$' || v.first == '!') {
        ++k.nmea_like;
        if (nmea_sentence(t)) ++k.nmea_ok;
    }
}

// A Markdown fence: three backticks and at most a language's name, which a docstring that
// quotes code in backticks does not look like.
bool code_fence(byte_span t) {
    if (!starts(t, "```")) return false;
    for (uint64_t i = 3; i < t.size(); ++i)
        if (!is_alnum(t[i]) && t[i] != '-' && t[i] != '+' && t[i] != '_' && t[i] != '.') return false;
    return true;
}

// Opens and closes the strings of three quotes the line holds; open is the quote of the one
// the line starts in, or 0.
void pass_triple_quotes(byte_span t, uint8_t& open) {
    for (uint64_t i = 0; i + 2 < t.size();) {
        const uint8_t c = t[i];
        if ((c == '"' || c == '\'') && t[i + 1] == c && t[i + 2] == c && (open == 0 || open == c)) {
            open = open == 0 ? c : 0;
            i += 3;
        } else {
            ++i;
        }
    }
}

// Out of line, so that the compiler inlines the per-line readers into the loop rather than the
// loop into the decisions.
// A literal block opens after a paragraph or directive that ends in "::", and after a directive
// of code; in a reStructuredText document only, not in a program's strings.
[[gnu::noinline]] void open_literal(const line_view& v, context& ctx) {
    const byte_span t = v.t;
    if ((v.last == ':' && ends(t, "::")) ||
        (v.first == '.' && (starts(t, ".. code-block::") || starts(t, ".. code::") || starts(t, ".. sourcecode::")))) {
        ctx.in_literal = true;
        ctx.literal_indent = v.indent;
    }
}

[[gnu::noinline]] void walk(byte_span body, bool cut, cues& k) {
    line_walker lines(body);
    byte_span raw;
    context ctx;
    while (k.lines < max_lines && lines.next(raw)) {
        // A line the window cut short may end anywhere; it is no evidence against a form. Its
        // start still is evidence for one: a preprocessed header's namespaces of templates fill
        // one line longer than the window.
        if (cut && !lines.terminated()) {
            const byte_span t = trim_start(raw);
            // "namespace boost {": a name, then its block.
            const uint64_t name = leading_word(tail_span(t, 10)).size();
            const uint64_t after = 10 + name + (at(t, 10 + name) == ' ' ? 1 : 0);
            if (starts(t, "namespace ") && name > 0 && at(t, after) == '{' &&
                (contains(t, "template<") || contains(t, "template <")))
                k.cpp += 3;
            break;
        }
        ++k.lines;
        const line_view v(trim_end(raw));
        const byte_span line = v.line, t = v.t;
        if (t.empty()) {
            ++k.blank;
            ctx.previous_blank = true;
            if (ctx.in_scalar) ++k.yaml_scalar;
            continue;
        }
        ++k.nonblank;
        if (k.first.empty()) k.first = line;
        const bool in_cmake_string = ctx.in_cmake_string;
        if (in_cmake_string) {
            ++k.cmake_string;
            if (unescaped_quotes(t) % 2 == 1) ctx.in_cmake_string = false;
        }
        if (prose_line(v)) ++k.prose;
        ctx.in_string = ctx.triple_quote != 0;
        if (v.has("\"\"\"") || v.has("'''")) pass_triple_quotes(t, ctx.triple_quote);

        if (ctx.in_bracket_comment) {
            ++k.block_comment;
            if (bracket_closes(t, ctx.bracket_level)) ctx.in_bracket_comment = false;
            ctx.previous = line;
            ctx.previous_blank = false;
            continue;
        }
        {
            const uint64_t open = starts(t, "#[") ? 1 : starts(t, "--[") ? 2 : 0;
            const int level = open > 0 ? bracket_opening(t, open) : -1;
            if (level >= 0) {
                ++k.block_comment;
                if (open == 2) ++k.lua;
                if (!bracket_closes(tail_span(t, open + 2 + static_cast<unsigned>(level)), static_cast<unsigned>(level))) {
                    ctx.in_bracket_comment = true;
                    ctx.bracket_level = static_cast<unsigned>(level);
                }
                ctx.previous = line;
                ctx.previous_blank = false;
                continue;
            }
        }
        // Comments of the C family hide code-like words.
        if (ctx.in_block_comment) {
            ++k.block_comment;
            if (v.has("*/")) {
                ctx.in_block_comment = false;
                if (v.has("{") && v.has(":")) rules_after_comment(t, k);
            }
            ctx.previous = line;
            ctx.previous_blank = false;
            continue;
        }
        if (ctx.in_literal && v.indent <= ctx.literal_indent) [[unlikely]]
            ctx.in_literal = false;
        const bool in_literal = ctx.in_literal;
        if (code_fence(t)) ctx.in_fence = !ctx.in_fence;
        if (ctx.in_fence || in_literal) {
        } else if (starts(t, "/*")) {
            ++k.block_comment;
            ctx.in_block_comment = !v.has("*/");
            if (!ctx.in_block_comment && v.has("{") && v.has(":")) rules_after_comment(t, k);
        } else if (starts(t, "//")) {
            ++k.line_comment;
        } else {
            if (v.last == ';') ++k.semicolon;
            if (equals(t, "{") || equals(t, "}") || equals(t, "};") || v.last == '{') ++k.brace;
            if (v.first == '#') follow_cplusplus(v, ctx);
            if (in_cmake_string) {
            } else if (ctx.cplusplus == 0) [[likely]] {
                c_family(v, k);
            } else {
                c_family_in_cpp_block(v, k);
            }
            scripting(v, k);
            if (!ctx.in_string && v.opens(starts_fortran)) fortran(v, k);
            css_and_sql(v, k);
        }
        const bool hash_comment = v.first == '#';
        if (hash_comment) ++k.comment;
        else if (k.first_uncommented.empty() && !starts(t, "--")) k.first_uncommented = t;
        documents(v, ctx, k);
        // Neither reads a line of a literal block.
        build_files(v, ctx, k);
        if (!hash_comment) structured(v, ctx, k);
        // Only a page with a directive (which documents() has counted) opens one.
        if (k.rst > 0 && !in_literal && !ctx.in_string) open_literal(v, ctx);
        ctx.previous = line;
        ctx.previous_blank = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Decisions.

// Whether every line, comments and blank lines aside, assigns a constant: a shell variable
// (NAME=value at the line's start, an upper-case name and no blank about the sign, where TOML's
// keys and values stand apart from it), or a Python module's constant or dunder
// ("READDISK_HONOR_NODUMP = 0x0002", "__version__ = \"2.28.2\"").
bool constant_assignments(byte_span body, bool cut) {
    line_walker lines(body);
    byte_span line;
    unsigned assignments = 0;
    for (unsigned n = 0; n < max_lines && lines.next(line); ++n) {
        if (cut && !lines.terminated()) break;
        const byte_span t = trim(line);
        if (t.empty() || at(t, 0) == '#') continue;
        uint64_t i = 0;
        while ((at(line, i) >= 'A' && at(line, i) <= 'Z') || is_digit(at(line, i)) || at(line, i) == '_') ++i;
        if (i == 0) return false;
        const bool upper = !is_ident(at(line, i));
        if (upper && at(line, i) == '=' && !is_space(at(line, i + 1))) {
            ++assignments;
            continue;
        }
        // Python's: an upper-case name or a dunder, then " = ".
        const byte_span name = leading_word(line);
        const bool dunder = name.size() > 4 && starts(name, "__") && ends(name, "__");
        if (!(upper || dunder) || !bytes_equal(line, name.size(), " = ")) return false;
        ++assignments;
    }
    return assignments > 0;
}

// A table's reading by one separator: its rows so far, the separators of the first, and
// whether every row since has as many.
struct table_reading {
    uint8_t sep;
    bool active = true;
    bool consistent = true;
    bool quoted = false;
    unsigned rows = 0;
    uint64_t expected = 0;
    uint64_t count = 0;  // separators of the row being read, which quotes may carry over lines
    bool ended_at_blank = false;
    uint64_t blank_end = 0;  // where the lines after that blank line start
    bool ends_with_sep = true;  // every row after the first (a heading) ends with the separator
};

constexpr uint8_t table_separators[] = {',', '\t', ';'};

// The set bits of a 16-bit mask, a byte at a time from a table; std::popcount is a library call
// where the target lacks the instruction.
constexpr std::array<uint8_t, 256> byte_bits = [] {
    std::array<uint8_t, 256> table{};
    for (unsigned b = 1; b < 256; ++b) table[b] = static_cast<uint8_t>(table[b >> 1] + (b & 1));
    return table;
}();

constexpr unsigned bits_set(uint32_t x) { return byte_bits[x & 0xff] + byte_bits[x >> 8 & 0xff]; }

// The separators of each kind outside quotes in line, quoted being the state at its start and,
// on return, at its end. Sixteen bytes at a time: the places inside quotes are a running XOR of
// the quote marks.
void count_separators(byte_span line, bool& quoted, uint64_t (&n)[3]) {
    n[0] = n[1] = n[2] = 0;
    uint64_t i = 0;
    for (; fits(line, i, 16); i += 16) {
        text_lane_mask b;
        std::memcpy(&b, line.data() + i, 16);
        const uint32_t quotes = lane_bits(b == '"');
        uint32_t outside = 0xffff;
        if (quotes != 0 || quoted) {
            uint32_t inside = quotes;
            inside ^= inside << 1;
            inside ^= inside << 2;
            inside ^= inside << 4;
            inside ^= inside << 8;
            if (quoted) inside = ~inside;
            outside = ~inside & 0xffff;
            quoted = quoted != ((bits_set(quotes) & 1) != 0);
        }
        n[0] += bits_set(lane_bits(b == ',') & outside);
        n[1] += bits_set(lane_bits(b == '\t') & outside);
        n[2] += bits_set(lane_bits(b == ';') & outside);
    }
    for (; i < line.size(); ++i) {
        const uint8_t c = line[i];
        if (c == '"') quoted = !quoted;
        else if (!quoted)
            for (unsigned k = 0; k < 3; ++k) n[k] += c == table_separators[k];
    }
}

// Counts of separators outside quotes for the first lines of a delimited table, by comma, tab
// and semicolon, in that order of preference. The quotes are the same whichever separator is
// read, so one walk over the lines serves the three readings.
text_kind delimited(byte_span body, bool cut) {
    table_reading readings[3] = {{table_separators[0]}, {table_separators[1]}, {table_separators[2]}};
    unsigned active = 3;
    auto stop = [&](table_reading& r) {
        r.active = false;
        --active;
    };
    line_walker lines(body);
    byte_span line;
    bool quoted = false;
    while (true) {
        for (table_reading& r : readings)
            if (r.active && r.rows >= 50) stop(r);
        if (active == 0 || !lines.next(line)) break;
        if (cut && !lines.terminated()) break;
        uint64_t n[3];
        count_separators(line, quoted, n);
        const bool blank = trim(line).empty();
        for (unsigned k = 0; k < 3; ++k) {
            table_reading& r = readings[k];
            if (!r.active) continue;
            if (r.sep == '\t' && at(line, 0) == '\t') {
                r.consistent = false;
                stop(r);
                continue;
            }
            r.count += n[k];
            r.quoted = quoted;
            if (quoted) continue;  // a quoted field goes on over the line break
            if (blank && r.count == 0) {
                if (r.rows > 0) {
                    r.ended_at_blank = true;
                    r.blank_end = lines.position();
                    stop(r);
                }
                continue;
            }
            if (r.rows == 0) r.expected = r.count;
            else if (r.count != r.expected) r.consistent = false;
            if (r.ends_with_sep && r.rows > 0) {
                const byte_span t = trim_end(line);
                r.ends_with_sep = !t.empty() && t[t.size() - 1] == r.sep;
            }
            r.count = 0;
            ++r.rows;
            // A table of no column, or a semicolon's of one, is none: its reading can stop.
            if (!r.consistent || r.expected < (r.sep == ';' ? 2u : 1u)) stop(r);
        }
    }
    // A blank line ends a reading; text after it is more than a table holds (a paragraph of two
    // lines with a comma each is none).
    auto text_after = [&](const table_reading& r) {
        line_walker rest(tail_span(body, r.blank_end));
        while (rest.next(line))
            if (!trim(line).empty()) return true;
        return false;
    };
    for (const table_reading& r : readings) {
        if (!r.consistent || r.rows < 2 || r.expected < 1 || r.quoted || (r.ended_at_blank && text_after(r))) continue;
        // Items that one separator ends on every line are a list, as an array's values are in
        // a source's fragment, not a table of two columns.
        if (r.expected == 1 && r.ends_with_sep) continue;
        if (r.sep == '\t') return text_kind::tsv;
        // A semicolon ends statements; only tables of several columns count.
        if (r.sep == ';' && r.expected < 2) continue;
        return text_kind::csv;
    }
    return text_kind::plain;
}

// A Python module's head: its first line of code (comments and blank lines aside) imports from
// a module, or it is a docstring or a plain import that such an import follows within a dozen
// lines of code (after a docstring, a plain import will do). Modules of tables and constants
// have too few cues in their lines to be dense enough otherwise.
bool python_module_head(byte_span body, bool cut) {
    line_walker lines(body);
    byte_span line;
    uint8_t quote = 0;  // the docstring's quote while it is open
    unsigned code = 0;
    bool plain_import = false;  // the first line of code imports a module
    for (unsigned n = 0; n < max_lines && code <= 12 && lines.next(line); ++n) {
        if (cut && !lines.terminated()) break;
        const byte_span t = trim(line);
        if (quote != 0) {
            pass_triple_quotes(t, quote);
            continue;
        }
        if (t.empty() || at(t, 0) == '#') continue;
        ++code;
        // Only Python imports "from" a module.
        const bool from_import =
            keyword(t, "from") && contains(t, " import ") && !contains(t, "'") && !contains(t, "\"");
        if (code == 1) {
            if (from_import) return true;
            // A plain import opens Python's modules, and others'; a from-import must follow.
            if (keyword(t, "import") && !ends(t, ";") && !contains(t, ":") && !contains(t, "\"") && !contains(t, "'")) {
                plain_import = true;
                continue;
            }
            const byte_span doc = at(t, 0) == 'r' || at(t, 0) == 'u' ? tail_span(t, 1) : t;
            if (!starts(doc, "\"\"\"") && !starts(doc, "'''")) return false;
            pass_triple_quotes(doc, quote);
            continue;
        }
        if (from_import) return true;
        // Julia's modules open with a docstring too, and import "Base: show".
        if (!plain_import && keyword(t, "import") && !ends(t, ";") && !contains(t, ":")) return true;
    }
    return false;
}

// A count of up to nine digits at p, which moves past it; -1 when none stands there.
long long count_at(byte_span t, uint64_t& p) {
    long long n = 0;
    unsigned digits = 0;
    for (; digits < 9 && is_digit(at(t, p)); ++digits, ++p) n = n * 10 + (t[p] - '0');
    return digits == 0 || is_digit(at(t, p)) ? -1 : n;
}

// An X pixmap's first string holds its values: width, height, colours and characters per pixel.
void xpm_lead(byte_span body, text_finding& out) {
    line_walker lines(body);
    byte_span line;
    for (unsigned n = 0; n < 12 && lines.next(line); ++n) {
        const byte_span t = trim(line);
        if (at(t, 0) != '"') continue;
        long long v[4];
        uint64_t p = 1;
        for (long long& value : v) {
            while (at(t, p) == ' ' || at(t, p) == '\t') ++p;
            if ((value = count_at(t, p)) < 0) return;
        }
        char lead[text_lead_size];
        std::snprintf(lead, sizeof lead, "X pixmap image text, %lld x %lld x %lld, %lld chars/pixel", v[0], v[1],
                      v[2], v[3]);
        set_lead(out, lead);
        return;
    }
}

// A PostScript printer description names the version of its format on its first line:
// *PPD-Adobe: "4.3".
void ppd_lead(byte_span first, text_finding& out) {
    const byte_span version = trim(tail_span(first, 11));
    if (version.size() < 3 || version.size() > 12 || version[0] != '"' || version[version.size() - 1] != '"') return;
    char lead[text_lead_size];
    std::snprintf(lead, sizeof lead, "PPD file, version %.*s", static_cast<int>(version.size()),
                  reinterpret_cast<const char*>(version.data()));
    set_lead(out, lead);
}

// An AutoCAD drawing in DXF opens a section with group code 0; its header's $ACADVER names
// the release that wrote it.
bool dxf_drawing(byte_span body, byte_span first, text_finding& out) {
    if (!equals(first, "0")) return false;
    line_walker lines(body);
    byte_span line;
    while (lines.next(line) && trim(line).empty()) {}
    if (!lines.next(line) || !equals(trim(line), "SECTION")) return false;
    out.kind = text_kind::dxf;
    struct release {
        std::string_view code, name;
    };
    static constexpr release releases[] = {
        {"AC1006", "R10"}, {"AC1009", "R11/R12"}, {"AC1012", "R13"}, {"AC1014", "R14"}, {"AC1015", "2000"},
        {"AC1018", "2004"}, {"AC1021", "2007"}, {"AC1024", "2010"}, {"AC1027", "2013"}, {"AC1032", "2018"},
    };
    for (unsigned n = 0; n < 16 && lines.next(line); ++n) {
        if (!equals(trim(line), "$ACADVER")) continue;
        if (!lines.next(line) || !lines.next(line)) break;  // the group code, then the value
        for (const release& r : releases)
            if (equals(trim(line), r.code)) {
                char lead[text_lead_size];
                std::snprintf(lead, sizeof lead, "AutoCAD Drawing Exchange Format, version %.*s",
                              static_cast<int>(r.name.size()), r.name.data());
                set_lead(out, lead);
            }
        break;
    }
    return true;
}

// Emacs Lisp libraries open with their name and summary, ";;; name.el --- summary", or with
// the file variables Emacs reads, "-*- lexical-binding: t -*-".
bool emacs_lisp_header(byte_span first) {
    if (!starts(first, ";;")) return false;
    return contains(first, ".el --") ||
           (contains(first, "-*-") && (contains(first, "lexical-binding") || contains(first, "mode: emacs-lisp") ||
                                       contains(first, "Emacs-Lisp")));
}

// The first line of code, trimmed, in a language of C's comments: blank lines, "//" lines and
// "/* ... */" blocks aside. Empty when the lines read hold none.
byte_span first_code_line(byte_span body, bool cut) {
    line_walker lines(body);
    byte_span line;
    bool in_comment = false;
    for (unsigned n = 0; n < max_lines && lines.next(line); ++n) {
        if (cut && !lines.terminated()) break;
        const byte_span t = trim(line);
        if (in_comment) {
            in_comment = !contains(t, "*/");
        } else if (starts(t, "/*")) {
            in_comment = !contains(tail_span(t, 2), "*/");
        } else if (!t.empty() && !starts(t, "//")) {
            return t;
        }
    }
    return {};
}

// A C or C++ header's first line of code includes a header or opens an include guard.
bool c_header_head(byte_span t) {
    return starts(t, "#include <") || starts(t, "#include \"") || equals(t, "#pragma once") || starts(t, "#ifndef ");
}

// A first line of code only JavaScript writes: the strict directive, a CommonJS export or
// require, an ES module import, a polkit rule. Modules of tables and generated code have too
// few cues elsewhere for the density rule.
bool js_module_head(byte_span t) {
    if (starts(t, "'use strict'") || starts(t, "\"use strict\"")) return true;
    if (starts(t, "module.exports") || starts(t, "exports.")) return true;
    if (keyword(t, "import") &&
        (contains(t, " from '") || contains(t, " from \"") || starts(t, "import '") || starts(t, "import \"")))
        return true;
    if ((keyword(t, "const") || keyword(t, "let") || keyword(t, "var")) && contains(t, " = require(")) return true;
    return starts(t, "polkit.addRule(") || starts(t, "polkit.addAdminRule(");
}

struct score {
    text_kind kind;
    unsigned points;
    const char* lead;
};

void decide(byte_span body, bool cut, const cues& k, text_finding& out) {
    const byte_span first = trim(k.first);
    auto found = [&](text_kind kind, const char* lead = nullptr) {
        out.kind = kind;
        if (lead != nullptr) set_lead(out, lead);
    };

    // Exact first lines. zsh's autoloaded functions name their use on the first line.
    if (starts(first, "#compdef ") || equals(first, "#autoload") || starts(first, "#autoload ")) return found(text_kind::zsh);
    if (starts(first, "WEBVTT") && (first.size() == 6 || is_space(at(first, 6)))) return found(text_kind::vtt);
    if (starts_nocase(first, "BEGIN:VCARD")) return found(text_kind::vcard);
    if (starts_nocase(first, "BEGIN:VCALENDAR")) return found(text_kind::icalendar);
    if (starts(first, "%YAML ")) return found(text_kind::yaml);
    if (batch_first_line(first)) return found(text_kind::batch);
    if (equals(first, "/* XPM */")) {
        found(text_kind::xpm);
        return xpm_lead(body, out);
    }
    if (starts(first, "*PPD-Adobe:")) {
        found(text_kind::ppd);
        return ppd_lead(first, out);
    }
    if (dxf_drawing(body, first, out)) return;
    if (emacs_lisp_header(first)) return found(text_kind::emacs_lisp);
    if (equals(first, "vim9script") || starts(first, "vim9script ")) return found(text_kind::vim);
    // Vim's help pages are text, whatever commands their examples hold: "*map.txt*  For Vim version 9.0".
    if (at(first, 0) == '*' && contains(first, "For Vim version")) return;

    // diff before mail: git format-patch writes an mbox "From " line before the patch.
    if ((k.diff_pair >= 1 && k.diff_hunk >= 1) || (k.diff_cmd >= 1 && k.diff_hunk >= 1) ||
        (k.diff_index >= 1 && k.diff_pair >= 1))
        return found(text_kind::diff, k.diff_cmd > 0 && starts(first, "diff --git") ? "git diff output"
                                      : k.diff_hunk > 0 ? "unified diff output" : "diff output");
    if (mbox_from_line(first) && message_headers(body, true)) return found(text_kind::mbox);
    if (header_line(first) && message_headers(body, false)) return found(text_kind::email);

    // SubRip: a cue number, then its timing.
    if (all_digits(first)) {
        line_walker lines(body);
        byte_span line;
        while (lines.next(line) && trim(line).empty()) {}
        if (lines.next(line) && srt_timing(trim(line))) return found(text_kind::srt);
    }
    if (k.nmea_ok >= 1 && k.nmea_ok * 10 >= k.nonblank * 8) return found(text_kind::nmea);
    if (k.po_msgid >= 1 && k.po_msgstr >= 1 && (keyword(first, "msgid") || at(first, 0) == '#' || keyword(first, "msgctxt")))
        return found(text_kind::po);
    if (k.passwd >= 2 && k.passwd == k.nonblank - k.comment) return found(text_kind::passwd);
    if (k.group >= 2 && k.group == k.nonblank - k.comment) return found(text_kind::group);

    // troff: a request or a comment on the first line, and more of them. A manual page's title
    // request is its own mark: pages that Pandoc writes hold long paragraphs between few requests.
    if ((at(first, 0) == '.' || at(first, 0) == '\'') && k.troff >= 2 &&
        (k.troff * 4 >= k.nonblank || (k.troff_th > 0 && k.troff * 10 >= k.nonblank)))
        return found(k.troff_th > 0 ? text_kind::man : text_kind::troff);
    if (k.tex_class > 0) return found(text_kind::tex, "LaTeX 2e document");
    if (k.latex209 > 0) return found(text_kind::tex, "LaTeX document");
    if (k.bib >= 1 && (at(first, 0) == '@' || at(first, 0) == '%')) return found(text_kind::bibtex);

    // INI families by their first section, when every line keeps the form; comments may stand
    // before it (systemd's units open with their licence).
    const bool ini_form = k.ini_section >= 1 && k.ini_other == 0 && k.ini_kv >= 1 &&
                          (at(first, 0) == '[' || at(first, 0) == '#' || at(first, 0) == ';');
    if (ini_form) {
        const byte_span s = k.first_section;
        if (equals(s, "[Desktop Entry]")) return found(text_kind::desktop);
        if (equals(s, "[D-BUS Service]")) return found(text_kind::dbus_service);
        static constexpr std::string_view units[] = {
            "[Unit]", "[Service]", "[Install]", "[Socket]", "[Timer]", "[Mount]", "[Automount]",
            "[Path]", "[Slice]", "[Swap]",
        };
        for (std::string_view u : units)
            if (equals(s, u)) return found(text_kind::systemd_unit);
    }

    // What no cue decides may be told by its first line of code.
    const byte_span code_line = first_code_line(body, cut);
    // A Protocol Buffers schema declares its syntax or edition before all else.
    if (starts(code_line, "syntax = \"proto") || starts(code_line, "syntax=\"proto") ||
        starts(code_line, "edition = \""))
        return found(text_kind::protobuf);

    // Source code, where the cues are strong.
    const bool prose = k.prose * 2 > k.nonblank;
    const unsigned need = prose ? 8 : 4;
    const unsigned code_lines = k.nonblank - k.comment - k.block_comment - k.line_comment;
    // Autoconf's macro files quote C and shell in their macros; dnl and the AC_ words are their own.
    if ((k.m4_strong >= 2 && k.m4 * 4 >= code_lines) || (k.m4_define >= 1 && k.m4_strong >= 3))
        return found(text_kind::m4);
    const unsigned c_points = 3 * k.c_include + 2 * k.c_pp + k.c_decl;
    // A C header or a generated C source keeps C++ for C++'s compilers in its "#ifdef
    // __cplusplus" blocks; such blocks make it C++ only where they are most of its code.
    const bool blocks_count = k.block_lines * 2 >= code_lines;
    const unsigned cpp = k.cpp + (blocks_count ? k.block_cpp : 0);
    const unsigned cpp_include = k.cpp_include + (blocks_count ? k.block_cpp_include : 0);
    const bool cpp_marks = cpp > 0 || cpp_include > 0;
    score scores[] = {
        // C and C++ as one family, C++ when its own marks show; neither where C#'s using
        // directives, Cython's declarations or a Pascal unit's heading stand without an include.
        // (Pascal's statements end with semicolons too, which would count for C.)
        {cpp_marks ? text_kind::cpp : text_kind::c,
         (k.cs_strong > 0 || k.cython > 0 || k.pascal_head > 0) && k.c_include == 0 ? 0
         : c_points > 0 || cpp >= 3
             ? c_points + 3 * cpp + 3 * cpp_include + (c_points > 0 ? k.semicolon / 4 + k.block_comment / 8 : 0)
             : 0,
         nullptr},
        // A package line makes it Ada, whose subprogram declarations Pascal's cues count too.
        // Pascal's statements end with semicolons; blocks of begin and end alone are another
        // language's.
        {text_kind::pascal,
         k.ada_package > 0 || (k.pascal_strong == 0 && k.semicolon == 0) ? 0 : 3 * k.pascal_strong + k.pascal, nullptr},
        {text_kind::tcl, k.tcl_strong > 0 ? 3 * k.tcl_strong + k.tcl : 0, nullptr},
        {text_kind::ada, k.ada_package > 0 ? 6 * k.ada_package + 2 * k.ada + 3 * k.pascal_strong + k.pascal : 0, nullptr},
        {text_kind::tablegen, k.tablegen >= 3 ? 2 * k.tablegen : 0, nullptr},
        {text_kind::fortran, k.fortran_strong >= 2 ? 3 * k.fortran_strong + k.fortran : 0, nullptr},
        {text_kind::vim, k.vim_strong > 0 ? 3 * k.vim_strong + k.vim : 0, nullptr},
        {text_kind::emacs_lisp, k.elisp_strong > 0 ? 3 * k.elisp_strong + k.elisp : 0, nullptr},
        {text_kind::python, 3 * k.py_strong + k.py, k.cython > 0 ? "Cython source" : nullptr},
        {text_kind::perl, 3 * k.perl_strong + k.perl, nullptr},
        {text_kind::ruby, 3 * k.ruby_strong + k.ruby + (k.ruby + k.ruby_strong > 0 ? k.end_kw : 0), nullptr},
        // Lua's blocks close with "end"; shells have "local" too, but no "end". Lines of "end"
        // alone also close fish's, REXX's and Delphi forms' blocks, whose "if ... then" reads as
        // Lua's too: a line only Lua writes must stand (a local, an elseif, a method's function).
        {text_kind::lua, k.end_kw > 0 && k.lua_strong > 0 ? 3 * k.lua_strong + k.lua + k.end_kw : 0, nullptr},
        {text_kind::typescript, k.ts >= 2 && k.ts_strong + k.js_strong > 0 ? 3 * k.ts + 2 * k.js_strong + k.js : 0,
         nullptr},
        {text_kind::javascript, 3 * k.js_strong + k.js, nullptr},
        // C# declares its classes and interfaces in Java's words and ends its statements as C
        // does; its using directives tell it from both, as Java's package line and C's includes do.
        {text_kind::csharp, k.cs_strong > 0 ? 3 * k.cs_strong + k.cs + 2 * k.java + k.semicolon / 4 : 0, nullptr},
        {text_kind::java, k.cs_strong > 0 && k.java_strong == 0 ? 0 : 3 * k.java_strong + 2 * k.java, nullptr},
        {text_kind::go, k.go_package > 0 ? 4 + 2 * k.go : 0, nullptr},
        {text_kind::rust, 2 * k.rust, nullptr},
        // A style sheet declares properties: blocks alone are another language's (XKB's geometry).
        {text_kind::css, k.css_rule > 0 && k.css_decl + k.css_strong > 0 ? 3 * k.css_strong + k.css_decl + k.css_rule : 0,
         nullptr},
        {text_kind::sql, 2 * k.sql, nullptr},
        {text_kind::cmake, 6 * k.cmake_strong + k.cmake, nullptr},
        {text_kind::shell, k.sh >= 2 ? k.sh : 0, nullptr},
        // fish's blocks close with "end", as Lua's do.
        {text_kind::fish, k.fish >= 2 ? 3 * k.fish + k.end_kw : 0, nullptr},
    };
    score* best = nullptr;
    unsigned second = 0;
    for (score& s : scores) {
        if (best == nullptr || s.points > best->points) {
            if (best != nullptr && best->points > second) second = best->points;
            best = &s;
        } else if (s.points > second) {
            second = s.points;
        }
    }
    // C and C++ headers: include guards and declarations are strong even in few lines.
    // The cues must also be dense enough: a few code-like lines in a long document do not make
    // it code.
    const bool dense = best != nullptr && (best->points * 16 >= code_lines || best->points >= 24);
    if (best != nullptr && best->points >= need && best->points >= 2 * second && dense)
        return found(best->kind, best->lead);
    if (k.c_include + k.c_pp >= 2 && c_points >= 4 && best != nullptr &&
        (best->kind == text_kind::c || best->kind == text_kind::cpp))
        return found(best->kind);
    // Headers of tables: an include or a guard is their first line of code, and data follows.
    if (best != nullptr && (best->kind == text_kind::c || best->kind == text_kind::cpp) && best->points >= need &&
        best->points >= 2 * second && c_header_head(code_line))
        return found(best->kind);
    if (k.php > 0 && starts(first, "<?php")) return found(text_kind::php);
    // A LaTeX part without its preamble (a chapter, a template) by the commands that open its lines.
    if (k.tex >= 3 && k.tex * 12 >= code_lines && (best == nullptr || best->points < 2 * k.tex))
        return found(text_kind::tex);
    if (k.py + k.py_strong > 0 && python_module_head(body, cut)) return found(text_kind::python);
    // A module's first line of code tells its language where the rest is data or prose: a Perl
    // package, a Tcl namespace or requirement, an Ada pragma (Solidity's names its language).
    const byte_span head = k.first_uncommented;
    if (keyword(head, "package") && contains(head, "::") && ends(head, ";") && k.perl_strong > 0)
        return found(text_kind::perl);
    if (starts(head, "namespace eval ") || starts(head, "package require ")) return found(text_kind::tcl);
    if (keyword(head, "pragma") && !starts(head, "pragma solidity") && k.ada + k.ada_package > 0)
        return found(text_kind::ada);
    // CMake modules that hold the sources they try in quoted arguments: their commands are dense
    // among the lines outside those.
    const unsigned cmake_points = 6 * k.cmake_strong + k.cmake;
    if (k.cmake_string > 0 && k.cmake >= 2 && cmake_points * 4 >= code_lines - std::min(code_lines, k.cmake_string))
        return found(text_kind::cmake);
    if (js_module_head(code_line)) return found(k.ts >= 2 ? text_kind::typescript : text_kind::javascript);

    // Build files.
    const bool tabs_recipe = k.make_rule >= 1 && k.make_recipe >= 1;
    const unsigned make_lines = k.make_rule + k.make_recipe + k.make_assign + k.make_assign_strong + k.make_directive;
    const bool make_dense = make_lines * 3 >= code_lines && k.prose * 4 < k.nonblank;
    if (k.make_strong >= 1 ||
        (make_dense && ((tabs_recipe && (k.make_assign + k.make_assign_strong + k.make_directive) >= 1) ||
                        (tabs_recipe && k.make_recipe >= 2) || k.make_assign_strong >= 3))) {
        // Debian's machine-readable copyright files continue their fields' values on lines
        // that a tab indents, as a rule's recipe is. make reads no "[section]" line: a file
        // that opens with one is fpcmake's Makefile.fpc, whose [rules] section holds make's.
        const bool opens_section = at(k.first_uncommented, 0) == '[' && ends(k.first_uncommented, "]");
        if (k.cmake_strong == 0 && k.css_rule == 0 && !starts(first, "Format: http") && !opens_section)
            return found(text_kind::makefile);
    }
    if (k.m4 >= 2 && k.m4 * 4 >= code_lines) return found(text_kind::m4);

    // Tables, which hold no braces and few semicolons: only then are the separators counted.
    if (k.brace == 0 && k.semicolon * 2 < k.nonblank) {
        const text_kind table = delimited(body, cut);
        if (table != text_kind::plain) return found(table);
    }

    // Logs: a time stamp opens nearly every line.
    if (k.log_stamp >= 3 && k.log_stamp * 10 >= k.nonblank * 8) return found(text_kind::log);

    // INI and TOML.
    // TOML needs a value of a form only it types: keys of plain numbers alone read as INI too.
    if (k.ini_kv >= 1 && k.ini_other == 0 && (k.ini_section + k.toml_table_array) >= 1) {
        if (k.toml_bad == 0 && k.ini_semicolon == 0 && (k.toml_table_array > 0 || k.toml_typed >= 1))
            return found(text_kind::toml);
        return found(text_kind::ini);
    }
    // Shell variables' assignments alone (a configure script's results, a JDK's release file),
    // and a Python module's constants, parse as TOML too, but are none.
    // Without a table, every value stands on its key's line: a Python module's lists go on over
    // lines as a TOML array's do.
    if (k.ini_kv >= 3 && k.ini_other == 0 && k.toml_bad == 0 && k.ini_semicolon == 0 && k.toml_typed >= 1 &&
        k.ini_continued == 0 && !constant_assignments(body, cut))
        return found(text_kind::toml);

    // YAML: keys and list items, nested, with nothing else beside them.
    const unsigned yaml_lines = k.yaml_kv + k.yaml_list + k.yaml_doc;
    if (k.yaml_tab == 0 && yaml_lines >= 2 && k.yaml_other * 20 <= yaml_lines &&
        (k.yaml_nested >= 1 || starts(first, "---")) && k.yaml_kv >= 1)
        return found(text_kind::yaml);

    // Markdown: several kinds of its marks, more than a comment-headed configuration has.
    const unsigned md_kinds = (k.md_heading > 0) + (k.md_subheading > 0) + (k.md_fence > 0) + (k.md_link > 0) +
                              (k.md_setext > 0) + (k.md_table > 0) + (k.md_list > 0) + (k.md_emph > 0);
    const unsigned md_strong = (k.md_subheading > 0) + (k.md_fence > 0) + (k.md_link > 0) + (k.md_table > 0) +
                               (k.md_setext > 0);
    if (k.rst == 0 && md_kinds >= 3 && md_strong >= 2 && k.ini_kv * 2 < k.nonblank && (k.md_heading + k.md_setext) > 0)
        return found(text_kind::markdown);

    // Weaker code cues for what is left.
    if (best != nullptr && best->points >= need / 2 + 1 && best->points >= 3 * second && !prose &&
        best->points * 4 >= code_lines / 4)
        return found(best->kind, best->lead);
}

}  // namespace

void read_lines(byte_span body, bool cut, text_finding& out) {
    cues k;
    walk(body, cut, k);
    if (k.nonblank == 0) return;
    decide(body, cut, k, out);
}
