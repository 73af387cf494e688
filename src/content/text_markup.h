// SPDX-License-Identifier: MIT
// HTML, XML and the XML dialects, told by what precedes the root element (declaration,
// processing instructions, comments, DOCTYPE) and by the root's name and namespace.
#pragma once

#include "base/bytes.h"
#include "content/text_kinds.h"

// True when body (starting at its first byte that is not white space) is HTML or XML; kind
// receives the dialect, text_kind::xml when the root is unknown. cut: the text goes on past body.
bool scan_markup(byte_span body, bool cut, text_kind& kind);
