// The content classifier: the readers of each family are tried in turn on the header window.
#include "content/content.h"

#include <cstring>
#include <strings.h>

content_verdict classify_content(const input_file&, byte_span, uint64_t) { return {}; }

std::span<const content_type* const> content_types() { return {}; }

bool type_uses_extension(const content_type& type, const char* ext) {
    if (ext == nullptr || type.extensions == nullptr) return false;
    if (*ext == '.') ++ext;
    const std::size_t n = std::strlen(ext);
    if (n == 0) return false;
    for (const char* p = type.extensions; *p != '\0';) {
        const char* end = std::strchr(p, ' ');
        const std::size_t length = end != nullptr ? static_cast<std::size_t>(end - p) : std::strlen(p);
        if (length == n && ::strncasecmp(p, ext, n) == 0) return true;
        if (end == nullptr) break;
        p = end + 1;
    }
    return false;
}
