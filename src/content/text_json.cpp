// SPDX-License-Identifier: MIT
// A JSON validator in one forward walk: a state, a depth and one bit per open container.
#include "content/text_json.h"

#include <array>
#include <string_view>

namespace {

// Looks at the byte at the position without consuming it. The end reads as -1, which is no space,
// digit or hex digit, so loops that test peek stop there.
int peek(const byte_reader& r) {
    uint8_t b = 0;
    return r.u8_at(r.position(), b) ? b : -1;
}

bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_hex(int c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

enum class step : uint8_t { ok, bad, ended };  // ended: the body stopped inside the token

// A string after its opening quote; text receives its bytes when no escape interrupts them.
step read_string(byte_reader& r, byte_span& text) {
    const uint64_t start = r.position();
    bool escaped = false;
    for (;;) {
        uint8_t c = 0;
        if (!r.read_u8(c)) return step::ended;
        if (c == '"') break;
        // JSON allows no raw control byte in a string, so a line break inside quotes makes the
        // body malformed, and line breaks need counting only between tokens.
        if (c < 0x20) return step::bad;
        if (c != '\\') continue;
        escaped = true;
        if (!r.read_u8(c)) return step::ended;
        if (c == 'u') {
            for (int i = 0; i < 4; ++i) {
                if (!r.read_u8(c)) return step::ended;
                // Only the four digits' form is checked; whether surrogates pair up is not.
                if (!is_hex(c)) return step::bad;
            }
        } else if (std::string_view("\"\\/bfnrt").find(static_cast<char>(c)) == std::string_view::npos) {
            return step::bad;
        }
    }
    // The position is already past the closing quote, hence the 1 taken off: for "type" with start
    // at 2 the position is 7, and 7 - 1 - 2 gives 4 bytes. A string with an escape yields an empty
    // text, so a key or type name spelled with one matches none of the names looked for.
    text = escaped ? byte_span{} : sub_span(r.bytes(), start, r.position() - 1 - start);
    return step::ok;
}

bool digits(byte_reader& r) {
    if (!is_digit(peek(r))) return false;
    while (is_digit(peek(r))) r.skip(1);
    return true;
}

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
step read_number(byte_reader& r) {
    r.skip_over("-");
    if (r.at_end()) return step::ended;
    if (peek(r) == '0') {
        r.skip(1);
        // A zero stands alone before the point or exponent: 0.5 passes, 01 does not.
        if (is_digit(peek(r))) return step::bad;
    } else if (!digits(r)) {
        return step::bad;
    }
    if (r.skip_over(".")) {
        if (r.at_end()) return step::ended;
        if (!digits(r)) return step::bad;
    }
    if (peek(r) == 'e' || peek(r) == 'E') {
        r.skip(1);
        if (peek(r) == '+' || peek(r) == '-') r.skip(1);
        if (r.at_end()) return step::ended;
        if (!digits(r)) return step::bad;
    }
    // A number that touches the end may have more digits beyond it, so even a well-formed one
    // counts as ended. Since only objects and arrays stand at the top, its container is still open
    // then anyway.
    return r.at_end() ? step::ended : step::ok;
}

step read_literal(byte_reader& r, std::string_view word) {
    const byte_span rest = r.rest();
    // Compares only as many bytes as are left: "tr" at the end is an unfinished true, while "tx"
    // is bad. Letters after a whole word, as in "truest", are refused by the caller, which then
    // expects a comma or a close.
    const uint64_t n = rest.size() < word.size() ? rest.size() : word.size();
    if (!bytes_equal(rest, 0, word.substr(0, static_cast<std::size_t>(n)))) return step::bad;
    r.skip(n);
    return n < word.size() ? step::ended : step::ok;
}

bool text_is(byte_span text, std::string_view word) {
    return text.size() == word.size() && bytes_equal(text, 0, word);
}

constexpr std::string_view geojson_types[] = {
    "FeatureCollection", "Feature", "Point", "MultiPoint", "LineString", "MultiLineString",
    "Polygon", "MultiPolygon", "GeometryCollection",
};

// The two forms with _or_close hold only straight after an opening bracket or after a value. After
// a comma the plain value or key is expected, which is what refuses [1,] and {"a":1,}.
enum class expect : uint8_t { value, value_or_close, key_or_close, key, colon, comma_or_close };
enum class top_key : uint8_t { other, type, cells, nbformat };

}  // namespace

json_result scan_json(byte_span body, bool cut) {
    json_result result;
    // One bit per open container (1 = object), as deep as the window is long.
    std::array<uint64_t, 1024> stack{};
    // 1024 words of 64 bits allow 65536 open containers; deeper nesting is refused rather than
    // written past the stack.
    constexpr uint64_t max_depth = stack.size() * 64;
    uint64_t depth = 0;
    expect state = expect::value;
    top_key key = top_key::other;
    bool saw_cells = false, saw_nbformat = false;
    bool saw_cell_type = false;  // a cell's own key: what a notebook the window cuts before its nbformat shows
    uint64_t values = 0;          // top-level values completed
    bool multiline = false;       // a top-level value spread over several lines
    bool value_line_break = false;  // a line break inside the current top-level value
    bool separated = true;        // a line break since the last top-level value ended

    byte_reader r(body);
    auto ended = [&]() -> json_result {
        // The body stops inside a value: still JSON when the text goes on past the window.
        if (!cut || (values > 0 && depth == 0)) return {};
        // A completed value before the open one means one value per line, unless an earlier one
        // spanned several lines.
        result.shape = values > 0 && !multiline ? json_shape::ndjson : json_shape::json;
        // Replaces the stricter test made after the loop: a cut notebook may show its cells but
        // not yet its nbformat, so a cell_type inside them will do.
        result.notebook = values == 0 && saw_cells && (saw_nbformat || saw_cell_type);
        if (values > 0) result.geojson = false;
        return result;
    };
    // The innermost container's bit is at index depth - 1: at depth 65 that is bit 0 of word 1.
    // The depth must be above 0, which holds wherever a comma or a close is expected.
    auto in_object = [&] { return (stack[(depth - 1) / 64] >> ((depth - 1) % 64) & 1) != 0; };
    // Runs after a value ends, and for a container after depth has been lowered, so depth 0 here
    // means that a top-level value is complete.
    auto close_value = [&] {
        if (depth == 0) {
            ++values;
            if (value_line_break) multiline = true;
            value_line_break = false;
            separated = false;
            state = expect::value;
        } else {
            state = expect::comma_or_close;
        }
    };

    for (;;) {
        int c = peek(r);
        while (is_space(c)) {
            if (c == '\n') {
                // A line break inside a container makes the value multiline; one between top-level
                // values separates them.
                if (depth > 0) value_line_break = true;
                else separated = true;
            }
            r.skip(1);
            c = peek(r);
        }
        if (c < 0) break;
        if (depth == 0 && state == expect::value) {
            // A top-level value: an object or an array, each after the first on a line of its own.
            if (c != '{' && c != '[') return {};
            // Two values on one line, as in {} {}, are not NDJSON.
            if (values > 0 && !separated) return {};
        }
        switch (state) {
        case expect::value:
        case expect::value_or_close:
            if (c == ']' && state == expect::value_or_close) {
                r.skip(1);
                --depth;
                close_value();
                break;
            }
            if (c == '{' || c == '[') {
                if (depth >= max_depth) return {};
                r.skip(1);
                const uint64_t bit = uint64_t{1} << (depth % 64);
                // Both branches write the bit, since a closed container leaves its own behind: in
                // [{},[ the last bracket reuses index 1, which the object had set.
                if (c == '{') stack[depth / 64] |= bit;
                else stack[depth / 64] &= ~bit;
                ++depth;
                state = c == '{' ? expect::key_or_close : expect::value_or_close;
                break;
            }
            {
                // Stays bad for a byte that starts no value, including a ] after a comma.
                step s = step::bad;
                if (c == '"') {
                    r.skip(1);
                    byte_span text;
                    s = read_string(r, text);
                    // At depth 1 the string is the value of the top-level key itself; a "type"
                    // deeper down says nothing about the document.
                    if (s == step::ok && depth == 1 && key == top_key::type && values == 0)
                        for (std::string_view t : geojson_types)
                            if (text_is(text, t)) result.geojson = true;
                } else if (c == '-' || is_digit(c)) {
                    s = read_number(r);
                } else if (c == 't') {
                    s = read_literal(r, "true");
                } else if (c == 'f') {
                    s = read_literal(r, "false");
                } else if (c == 'n') {
                    s = read_literal(r, "null");
                }
                if (s == step::bad) return {};
                if (s == step::ended) {
                    if (r.at_end()) return ended();
                }
                close_value();
            }
            break;
        case expect::key_or_close:
        case expect::key:
            if (c == '}' && state == expect::key_or_close) {
                r.skip(1);
                --depth;
                close_value();
                break;
            }
            if (c != '"') return {};
            {
                r.skip(1);
                byte_span text;
                const step s = read_string(r, text);
                if (s == step::bad) return {};
                if (s == step::ended) return ended();
                if (depth == 1 && values == 0) {
                    // The key is kept until the next one at depth 1, so strings and keys nested
                    // below can tell which member they belong to.
                    key = text_is(text, "type")       ? top_key::type
                          : text_is(text, "cells")    ? top_key::cells
                          : text_is(text, "nbformat") ? top_key::nbformat
                                                      : top_key::other;
                    if (key == top_key::cells) saw_cells = true;
                    if (key == top_key::nbformat) saw_nbformat = true;
                } else if (depth == 3 && values == 0 && key == top_key::cells && (stack[0] & 0b110) == 0b100 &&
                           text_is(text, "cell_type")) {
                    // In {"cells":[{"cell_type" the containers are object, array, object, so bits
                    // 0 to 2 are 1, 0, 1 and the mask 0b110 leaves 0b100. Another nesting at the
                    // same depth is no cell.
                    saw_cell_type = true;
                }
                state = expect::colon;
            }
            break;
        case expect::colon:
            if (c != ':') return {};
            r.skip(1);
            state = expect::value;
            break;
        case expect::comma_or_close:
            r.skip(1);
            if (c == ',') {
                state = in_object() ? expect::key : expect::value;
            } else if (c == (in_object() ? '}' : ']')) {
                // The closing byte was matched against the innermost container before depth drops,
                // so [1} is refused.
                --depth;
                close_value();
            } else {
                return {};
            }
            break;
        }
    }
    // A body read to its end needs both keys; ended() sets this anew when a value is still open.
    result.notebook = saw_cells && saw_nbformat;
    if (depth > 0 || state != expect::value) return ended();
    if (values == 0) return {};
    if (values == 1) {
        result.shape = json_shape::json;
    } else {
        // Several values make NDJSON only when each keeps to one line.
        if (multiline) return {};
        result.shape = json_shape::ndjson;
        result.geojson = result.notebook = false;
    }
    return result;
}
