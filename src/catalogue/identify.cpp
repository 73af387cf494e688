// SPDX-License-Identifier: MIT
// Identification: the catalogue entry a header window and a path's extension choose.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "catalogue/catalogue.h"

namespace {

// Lookups that make identification cost a few comparisons instead of a pass over the whole
// table; both give exactly what that pass in catalogue order gives.
struct catalogue_index {
    // Entries whose signature stands at offset 0, by its first byte, in catalogue order.
    std::array<std::vector<uint16_t>, 256> at_start;
    // Entries whose signature stands at another offset, in catalogue order.
    std::vector<uint16_t> elsewhere;
    // Each extension folded to lower case, with the first entry in catalogue order that has it.
    std::vector<std::pair<std::string, uint16_t>> by_extension;
    std::size_t longest_extension = 0;
};

constexpr uint8_t fold_ascii(uint8_t c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

const catalogue_index& index_of_catalogue() {
    static const catalogue_index index = [] {
        catalogue_index built;
        for (std::size_t i = 0; i < format_catalogue.size(); ++i) {
            const format_entry& e = format_catalogue[i];
            const auto at = static_cast<uint16_t>(i);
            if (e.magic_len != 0 && e.magic_offset == 0)
                built.at_start[static_cast<uint8_t>(e.magic[0])].push_back(at);
            else if (e.magic_len != 0)
                built.elsewhere.push_back(at);
            std::string folded(e.ext);
            for (char& c : folded) c = static_cast<char>(fold_ascii(static_cast<uint8_t>(c)));
            built.longest_extension = std::max(built.longest_extension, folded.size());
            built.by_extension.emplace_back(std::move(folded), at);
        }
        // Stable, so that of two entries with one extension the first in the table stays first.
        std::stable_sort(built.by_extension.begin(), built.by_extension.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        return built;
    }();
    return index;
}

// True when longer carries, at the same offset, a signature that begins with base's and is longer.
bool extends_signature(const format_entry& longer, const format_entry& base) {
    return longer.magic_len > base.magic_len && longer.magic_offset == base.magic_offset &&
           std::memcmp(longer.magic, base.magic, base.magic_len) == 0;
}

}  // namespace

bool signature_matches(const format_entry& e, byte_span window) {
    if (e.magic_len == 0 || !fits(window, e.magic_offset, e.magic_len)) return false;
    // The first byte settles nearly every entry without a call.
    if (window[e.magic_offset] != static_cast<uint8_t>(e.magic[0])) return false;
    return std::memcmp(window.data() + e.magic_offset + 1, e.magic + 1, e.magic_len - 1) == 0;
}

namespace {

// The range of the extension index that holds ext, folded; empty when no entry has it.
std::pair<std::size_t, std::size_t> extension_range(const char* ext) {
    const catalogue_index& index = index_of_catalogue();
    char folded[32];
    std::size_t n = 0;
    for (; ext[n] != '\0'; ++n) {
        if (n >= index.longest_extension || n >= sizeof folded) return {0, 0};  // no entry is as long
        folded[n] = static_cast<char>(fold_ascii(static_cast<uint8_t>(ext[n])));
    }
    const std::string_view wanted(folded, n);
    const auto first = std::lower_bound(
        index.by_extension.begin(), index.by_extension.end(), wanted,
        [](const auto& entry, std::string_view key) { return std::string_view(entry.first) < key; });
    auto last = first;
    while (last != index.by_extension.end() && last->first == wanted) ++last;
    return {static_cast<std::size_t>(first - index.by_extension.begin()),
            static_cast<std::size_t>(last - index.by_extension.begin())};
}

}  // namespace

const format_entry* first_entry_with_extension(const char* ext) {
    if (ext == nullptr) return nullptr;
    const auto [first, last] = extension_range(ext);
    return first < last ? &format_catalogue[index_of_catalogue().by_extension[first].second] : nullptr;
}

const format_entry* entry_for_content(const char* ext, byte_span window, const identification& id) {
    if (ext == nullptr) return nullptr;
    const auto [first, last] = extension_range(ext);
    const catalogue_index& index = index_of_catalogue();
    const auto in_group = [&](const format_entry* e) {
        if (e == id.format) return true;
        for (int i = 0; i < id.candidate_count; ++i)
            if (id.candidates[i] == e) return true;
        return false;
    };
    const format_entry* own_signature = nullptr;
    const format_entry* plain = nullptr;
    for (std::size_t i = first; i < last; ++i) {
        const format_entry* e = &format_catalogue[index.by_extension[i].second];
        if (id.identified_by == identified_by_magic && in_group(e)) return e;
        if (own_signature == nullptr && signature_matches(*e, window)) own_signature = e;
        if (plain == nullptr && e->magic_len == 0) plain = e;
    }
    if (own_signature != nullptr) return own_signature;
    if (plain != nullptr) return plain;
    // Where no signature spoke, or nothing chose among those that did so that the first was
    // shown, the verdict's entry is the format whatever its signature says: the catalogue holds
    // one byte order of a signature, and a big-endian TIFF is no DNG.
    const bool first_shown = id.identified_by == identified_by_magic && id.candidate_count > 0 && !id.extension_chose;
    if ((id.identified_by != identified_by_magic || first_shown) && first < last)
        return &format_catalogue[index.by_extension[first].second];
    return nullptr;
}

identification choose_format(byte_span window, const char* path) {
    const uint64_t len = window.size();
    // Magic scan: the first max_matches matches are listed; the best is the longest signature
    // over all matches, the first in catalogue order among equals.
    const format_entry* matches[max_matches];
    int match_count = 0;
    const format_entry* best = nullptr;
    // Only the entries whose signature can start with the window's first byte, and those at other
    // offsets, are tried, merged back into catalogue order.
    const catalogue_index& index = index_of_catalogue();
    static const std::vector<uint16_t> none;
    const std::vector<uint16_t>& starting = len > 0 ? index.at_start[window[0]] : none;
    for (std::size_t a = 0, b = 0; a < starting.size() || b < index.elsewhere.size();) {
        const bool take_a =
            b == index.elsewhere.size() || (a < starting.size() && starting[a] < index.elsewhere[b]);
        const format_entry& e = format_catalogue[take_a ? starting[a++] : index.elsewhere[b++]];
        if (!signature_matches(e, window)) continue;
        if (match_count < max_matches) matches[match_count++] = &e;
        if (best == nullptr || e.magic_len > best->magic_len) best = &e;
    }

    identification out;
    const char* ext = file_extension(path);
    if (best == nullptr) {
        if (ext[0] != '\0') out.format = first_entry_with_extension(ext);
        if (out.format != nullptr) out.identified_by = identified_by_extension;
        return out;
    }
    out.format = best;
    out.identified_by = identified_by_magic;
    bool listed = false;
    if (ext[0] != '\0') {
        for (int i = 0; i < match_count && !listed; ++i) {
            if (!ext_equal_nocase(matches[i]->ext, ext)) continue;
            listed = true;
            if (match_count >= 2) {
                out.format = matches[i];
                out.extension_chose = true;
            }
        }
    }
    // A bare signature shared by several formats (ftyp at offset 4) falls to the first of them;
    // when the entry the extension names carries a longer form of that signature, the file is
    // that format with another brand (a HEIF image of brand mif1 named .heic).
    if (!listed && ext[0] != '\0') {
        const format_entry* named = first_entry_with_extension(ext);
        if (named != nullptr && extends_signature(*named, *best)) {
            out.format = named;
            out.extension_chose = true;
        }
    }
    if (match_count >= 2) {
        for (int i = 0; i < match_count && out.candidate_count < max_candidates; ++i)
            if (matches[i] != out.format) out.candidates[out.candidate_count++] = matches[i];
    }
    return out;
}
