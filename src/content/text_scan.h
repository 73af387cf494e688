// SPDX-License-Identifier: MIT
// The first pass of the text classifier: whether a window holds text at all, in which encoding,
// and how its lines end. Wide encodings are transcoded into a caller's buffer as UTF-8, so that
// every later cue reads one ASCII-compatible form.
#pragma once

#include <cstdint>
#include <span>

#include "base/bytes.h"

enum class text_encoding : uint8_t { ascii, utf8, iso8859, ext8, utf16le, utf16be, utf32le, utf32be };

// file(1)'s limit for an ordinary line; the description names longer ones.
inline constexpr uint64_t long_line_limit = 300;

struct line_stats {
    // Which terminators end the lines.
    bool lf = false;    // LF alone
    bool cr = false;    // CR alone
    bool crlf = false;
    // Characters in the longest line, terminator excluded, when it is longer than the limit;
    // 0 when no line is.
    uint64_t long_line = 0;
    bool escapes = false;  // ESC, as terminal colour sequences have
    bool overstriking = false;  // backspace, as nroff's bold and underline have
};

struct text_scan {
    text_encoding encoding = text_encoding::ascii;
    bool bom = false;
    // ASCII-compatible bytes to read cues from: the window after any BOM, or the wide text
    // transcoded to UTF-8.
    byte_span body;
    // The body stops before the text does (the window was cut or the transcoding buffer filled):
    // a construct left open at its end is not an error.
    bool cut = false;
    line_stats lines;
};

// Size of the buffer a wide text is transcoded into: enough for every cue; what lies past it is
// read as if the window ended there.
inline constexpr std::size_t text_transcode_size = 16 * 1024;

// True when window (the first bytes of a file of size bytes) is text; fills out. A wide text is
// transcoded into scratch, which out.body then points into.
bool scan_text(byte_span window, uint64_t size, std::span<uint8_t> scratch, text_scan& out);

// The file(1)-style phrase for the encoding: "ASCII text", "Unicode text, UTF-8 (with BOM) text".
const char* encoding_phrase(text_encoding encoding, bool bom);
// The --mime-encoding name: "us-ascii", "utf-8", "iso-8859-1", "unknown-8bit", "utf-16le"...
const char* encoding_name(text_encoding encoding);
