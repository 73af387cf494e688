// SPDX-License-Identifier: MIT
// The text side of the content classifier: encoding, line endings, scripts by their interpreter
// and the text formats people keep, told apart by their content.
#pragma once

#include <cstdint>
#include <span>

#include "base/bytes.h"
#include "content/content.h"

// Fills out and returns true when the window (a file's first bytes; size is the whole file's)
// holds text; false for binary content, out untouched.
bool classify_text(byte_span window, uint64_t size, content_verdict& out);

// Every type classify_text may name.
std::span<const content_type* const> text_types();

// Whether ext (with or without its dot, any case) is one a text form uses that reads as general
// when its own cues are too few (C++ as C, a Vim script as plain text), so that a verdict of
// general does not rule it out.
bool refining_text_type_uses_extension(const content_type& general, const char* ext);

// The extension of the catalogue entry a text of the type is reported as: the type's own, else
// its family's (XML for an XML dialect, INI for a systemd unit); null when neither has one.
const char* text_catalogue_ext(const content_type& type);

// Whether ext (the same forms) is one a text type uses: 1 or 0, and -1 when type is no text
// type. One lookup, where the type's own list may be long.
int text_type_uses_extension(const content_type& type, const char* ext);
