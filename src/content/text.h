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

// Whether a text of form specific reads as general when its own cues are too few (C++ as C,
// a Vim script as plain text), so that a verdict of general does not rule specific out. False
// for the same type, and for types that are not text.
bool text_form_refines(const content_type& specific, const content_type& general);
