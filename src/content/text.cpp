// The text classifier.
#include "content/text.h"

bool classify_text(byte_span, uint64_t, content_verdict&) { return false; }

std::span<const content_type* const> text_types() { return {}; }
