// SPDX-License-Identifier: MIT
// The content classifier: the readers of each family are tried in turn on the header window,
// the strong signatures before the weak marks, and text last.
#include "content/content.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "content/binary_types.h"
#include "content/readers.h"
#include "content/text.h"

byte_span content_probe::bytes_at(uint64_t off, uint64_t n, uint8_t (&buffer)[buffer_size]) const {
    if (fits(window, off, n)) return sub_span(window, off, n);
    if (n > buffer_size || !fits(size, off, n)) return {};
    if (!file.read_at(off, buffer, n)) return {};
    return byte_span(buffer, static_cast<std::size_t>(n));
}

bool set_verdict(content_verdict& out, const content_type* type) {
    out.type = type;
    std::snprintf(out.description, sizeof out.description, "%s", type->description);
    out.encoding = nullptr;
    return true;
}

bool set_verdict(content_verdict& out, const content_type* type, const char* format, ...) {
    out.type = type;
    out.encoding = nullptr;
    va_list args;
    va_start(args, format);
    std::vsnprintf(out.description, sizeof out.description, format, args);
    va_end(args);
    return true;
}

void append_description(content_verdict& out, const char* format, ...) {
    const std::size_t used = std::strlen(out.description);
    if (used + 1 >= sizeof out.description) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(out.description + used, sizeof out.description - used, format, args);
    va_end(args);
}

void printable_text(byte_span s, char* out, std::size_t size) {
    if (size == 0) return;
    std::size_t n = 0;
    for (uint8_t c : s) {
        if (c == 0 || n + 1 >= size) break;
        out[n++] = c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    }
    out[n] = '\0';
}

content_verdict classify_content(const input_file& file, byte_span window, uint64_t size) {
    content_verdict out;
    if (size < window.size()) size = window.size();
    const content_probe probe{file, window, size};
    for (auto reader : {read_executable, read_zip, read_ole2, read_archive, read_media,
                        read_signature, read_weak}) {
        if (reader(probe, out)) return out;
        out = content_verdict{};
    }
    if (classify_text(window, size, out)) return out;
    out = content_verdict{};
    // The text side names an empty file; what is left is data.
    set_verdict(out, binary_type("data"));
    return out;
}

namespace {

const std::vector<const content_type*>& all_types() {
    static const std::vector<const content_type*> types = [] {
        std::vector<const content_type*> v;
        for (const content_type& t : binary_type_table) v.push_back(&t);
        for (const content_type* t : text_types()) v.push_back(t);
        return v;
    }();
    return types;
}

char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Every extension some type uses, in lower case and sorted: a name that agrees with none of
// the types is looked up once rather than against each type's list.
const std::vector<std::string>& all_extensions() {
    static const std::vector<std::string> extensions = [] {
        std::vector<std::string> v;
        for (const content_type* t : all_types()) {
            if (t->extensions == nullptr) continue;
            const std::string_view list = t->extensions;
            for (std::size_t at = 0; at < list.size();) {
                const std::size_t end = std::min(list.find(' ', at), list.size());
                std::string word(list.substr(at, end - at));
                for (char& c : word) c = lower_ascii(c);
                if (!word.empty()) v.push_back(std::move(word));
                at = end + 1;
            }
        }
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
    }();
    return extensions;
}

}  // namespace

std::span<const content_type* const> content_types() { return all_types(); }

bool verdict_names(const content_verdict& verdict) {
    return verdict.type != nullptr && std::strcmp(verdict.type->label, "data") != 0;
}

bool type_uses_extension(const content_type& type, const char* ext) {
    if (ext == nullptr || type.extensions == nullptr) return false;
    if (const int text = text_type_uses_extension(type, ext); text >= 0) return text == 1;
    // The lists are lower case, so the extension is folded once and compared a word at a time.
    char buffer[32];
    const std::string_view folded = fold_extension(ext, buffer);
    if (folded.empty()) return false;
    for (std::string_view list = type.extensions; !list.empty();) {
        const std::size_t end = std::min(list.find(' '), list.size());
        if (list.substr(0, end) == folded) return true;
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return false;
}

const char* catalogue_ext_for(const content_type& type) {
    if (type.catalogue_ext != nullptr) return type.catalogue_ext;
    // Packages and documents in ZIP that the catalogue has no entry for are ZIP files (a WAR is
    // a JAR), rather than the first entry that shares ZIP's signature, a 3D model's.
    static constexpr std::pair<std::string_view, const char*> zip_family[] = {
        {"war", ".JAR"},  {"xpi", ".ZIP"},  {"vsix", ".ZIP"}, {"nupkg", ".ZIP"}, {"wheel", ".ZIP"},
        {"dotm", ".ZIP"}, {"xltx", ".ZIP"}, {"pptm", ".ZIP"}, {"potx", ".ZIP"},  {"ooxml", ".ZIP"},
        {"odc", ".ZIP"},  {"ora", ".ZIP"},
    };
    for (const auto& [label, ext] : zip_family)
        if (label == type.label) return ext;
    return text_catalogue_ext(type);
}

bool refining_type_uses_extension(const content_type& type, const char* ext) {
    return refining_text_type_uses_extension(type, ext);
}

bool some_type_uses_extension(const char* ext) {
    char buffer[32];
    const std::string_view key = fold_extension(ext, buffer);
    if (key.empty()) return false;
    const std::vector<std::string>& all = all_extensions();
    return std::binary_search(all.begin(), all.end(), key);
}
