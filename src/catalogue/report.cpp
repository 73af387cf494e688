// The file report: reading the header window of a file and choosing its catalogue entry.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "catalogue/catalogue.h"
#include "geotag/geotag.h"

namespace {

constexpr const char* unknown_format_text = "unknown format (no magic match, no known extension)";
constexpr const char* out_of_memory_text = "out of memory";
constexpr const char* by_magic = "magic";
constexpr const char* by_extension = "extension";

#if defined(__SANITIZE_ADDRESS__)
constexpr bool checked_allocations = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool checked_allocations = true;
#else
constexpr bool checked_allocations = false;
#endif
#else
constexpr bool checked_allocations = false;
#endif

void reset_report(file_report* report, const char* path) {
    *report = file_report{};
    report->path = dup_string(path != nullptr ? path : "");
    report->geotag_status = -1;
}

void set_error_from_errno(file_report* report, int error_number) {
    std::free(report->error);
    report->error = dup_string(std::strerror(error_number));
    report->system_error = error_number;
}

bool signature_matches(const format_entry& e, const uint8_t* window, uint64_t len) {
    if (e.magic_len == 0) return false;
    // Both terms are 32-bit, so the 64-bit sum cannot overflow.
    if (len < uint64_t{e.magic_offset} + e.magic_len) return false;
    // The first byte settles nearly every entry without a call.
    const uint8_t* at = window + e.magic_offset;
    if (at[0] != static_cast<uint8_t>(e.magic[0])) return false;
    return std::memcmp(at + 1, e.magic + 1, e.magic_len - 1) == 0;
}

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

const format_entry* first_entry_with_extension(const char* ext) {
    const catalogue_index& index = index_of_catalogue();
    char folded[32];
    std::size_t n = 0;
    for (; ext[n] != '\0'; ++n) {
        if (n >= index.longest_extension || n >= sizeof folded) return nullptr;  // no entry is as long
        folded[n] = static_cast<char>(fold_ascii(static_cast<uint8_t>(ext[n])));
    }
    const std::string_view wanted(folded, n);
    const auto found = std::lower_bound(
        index.by_extension.begin(), index.by_extension.end(), wanted,
        [](const auto& entry, std::string_view key) { return std::string_view(entry.first) < key; });
    if (found == index.by_extension.end() || found->first != wanted) return nullptr;
    return &format_catalogue[found->second];
}

// True when longer carries, at the same offset, a signature that begins with base's and is longer.
bool extends_signature(const format_entry& longer, const format_entry& base) {
    return longer.magic_len > base.magic_len && longer.magic_offset == base.magic_offset &&
           std::memcmp(longer.magic, base.magic, base.magic_len) == 0;
}

// Reads up to want bytes from the start of the file. Returns the number delivered, or -1 with
// errno set when the very first read fails: that is a failure of the file (a directory, an I/O
// error), not its end. An error after some bytes arrived only shortens the window.
int64_t read_window(int fd, uint8_t* buffer, uint64_t want) {
    uint64_t done = 0;
    while (done < want) {
        ssize_t got = ::read(fd, buffer + done, static_cast<size_t>(want - done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // A pipe or device with nothing to give yet is an empty window, not an error.
            if (done == 0 && errno != EAGAIN && errno != EWOULDBLOCK) return -1;
            break;
        }
        if (got == 0) break;
        done += static_cast<uint64_t>(got);
    }
    return static_cast<int64_t>(done);
}

}  // namespace

void choose_format(const uint8_t* window, uint64_t len, const char* path, format_choice* out) {
    *out = format_choice{};
    if (window == nullptr) len = 0;

    // Magic scan: the first max_matches matches are listed; the best is the longest signature
    // over all matches, the first in catalogue order among equals.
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
        if (!signature_matches(e, window, len)) continue;
        if (out->match_count < max_matches) out->matches[out->match_count++] = &e;
        if (best == nullptr || e.magic_len > best->magic_len) best = &e;
    }

    const char* ext = file_extension(path);
    if (best != nullptr) {
        out->chosen = best;
        out->by_magic = true;
        bool listed = false;
        if (ext[0] != '\0') {
            for (int i = 0; i < out->match_count && !listed; ++i) {
                if (!ext_equal_nocase(out->matches[i]->ext, ext)) continue;
                listed = true;
                if (out->match_count >= 2) out->chosen = out->matches[i];
            }
        }
        // A bare signature shared by several formats (ftyp at offset 4) falls to the first of
        // them; when the entry the extension names carries a longer form of that signature, the
        // file is that format with another brand (a HEIF image of brand mif1 named .heic).
        if (!listed && ext[0] != '\0') {
            const format_entry* named = first_entry_with_extension(ext);
            if (named != nullptr && extends_signature(*named, *best)) out->chosen = named;
        }
    } else if (ext[0] != '\0') {
        out->chosen = first_entry_with_extension(ext);
    }
}

int identify_buffer(const uint8_t* window, uint64_t len, const char* path, int64_t size,
                    file_report* report) {
    if (report == nullptr) return 2;
    reset_report(report, path);
    report->size = size;
    report->status = 3;
    if (window == nullptr) len = 0;

    format_choice choice;
    choose_format(window, len, path, &choice);
    const format_entry* chosen = choice.chosen;
    const format_entry* const* matches = choice.matches;
    const int match_count = choice.match_count;
    const bool by_signature = choice.by_magic;
    if (chosen != nullptr) report->identified_by = by_signature ? by_magic : by_extension;

    const uint64_t dump_len = len < hexdump_limit ? len : hexdump_limit;
    if (chosen == nullptr) {
        report->error = dup_string(unknown_format_text);
        report->hexdump = hex_join(window, static_cast<std::size_t>(dump_len));
        return 3;
    }

    if (chosen->magic_len != 0) {
        report->has_magic = 1;
        uint32_t n = chosen->magic_len < max_magic_len ? chosen->magic_len : uint32_t{max_magic_len};
        std::memcpy(report->magic, chosen->magic, n);
        report->magic_len = n;
        report->magic_offset = chosen->magic_offset;
    }

    if (by_signature && match_count >= 2) {
        for (int i = 0; i < match_count && report->candidate_count < max_candidates; ++i) {
            if (matches[i] == chosen) continue;
            report->candidates[report->candidate_count++] = candidate{matches[i]->ext, matches[i]->task};
        }
    }

    report->task = chosen->task;
    report->ext = chosen->ext;
    report->name = chosen->name;
    report->kind = chosen->kind;
    report->big_endian = chosen->big_endian;
    report->layout_count = chosen->layout_count;
    report->identified = 1;
    report->status = 0;

    if (chosen->kind == format_kind::text)
        sniff_document(window, len, report);
    else if (chosen->layout_count < 1 || chosen->layout == nullptr)
        report->hexdump = hex_join(window, static_cast<std::size_t>(dump_len));
    else
        decode_header(window, len, *chosen, report);
    return 0;
}

namespace {

// The geotags of an identified file, into its report.
void collect_into_report(analysis_context& ctx, const char* path, file_report* report) {
    const int found = collect_geotags(ctx, path, report->task, report->geotags, max_geotags);
    report->geotag_status = found;
    report->geotag_count = found >= 0 ? (found <= max_geotags ? found : max_geotags) : 0;
}

}  // namespace

int analyze_file(analysis_context& ctx, const char* path, file_report* report) {
    if (report == nullptr) return 2;
    reset_report(report, path);
    report->size = -1;
    report->status = 2;
    if (path == nullptr) path = "";

    // The status is taken from the open file: one lookup of the path instead of two, and the
    // same error for a path that cannot be opened as for one that cannot be looked up.
    input_file file(path);
    if (!file.is_open()) {
        set_error_from_errno(report, file.error());
        return 2;
    }
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0) {
        set_error_from_errno(report, errno);
        return 2;
    }
    const int64_t size = st.st_size;
    // Some file systems give a directory a size of 0, so the read alone would not always
    // show it.
    if (S_ISDIR(st.st_mode)) {
        set_error_from_errno(report, EISDIR);
        return 2;
    }
    const uint64_t window_len = size <= 0 ? 0
                                : static_cast<uint64_t>(size) < header_window_size
                                    ? static_cast<uint64_t>(size)
                                    : header_window_size;
    // Shared, so that the geotag search can take the window as the first bytes of the file. The
    // context keeps the buffer for the next file once nothing else holds it.
    // Under AddressSanitizer every window is allocated to its exact length, so that a read past
    // what the file gave is caught rather than finding the last file's bytes.
    std::shared_ptr<uint8_t[]>& spare = ctx.window_buffer;
    if (!spare || spare.use_count() != 1 || checked_allocations)
        spare = std::shared_ptr<uint8_t[]>(new (std::nothrow) uint8_t[
            checked_allocations ? (window_len > 0 ? window_len : 1) : header_window_size]);
    std::shared_ptr<uint8_t[]> window = spare;
    uint8_t* const buffer = window.get();
    if (buffer == nullptr) {
        std::free(report->error);
        report->error = dup_string(out_of_memory_text);
        report->system_error = ENOMEM;
        return 2;
    }
    const int64_t got = read_window(file.fd(), buffer, window_len);
    if (got < 0) {
        set_error_from_errno(report, errno);
        return 2;
    }

    std::free(report->path);
    report->path = nullptr;
    const int result = identify_buffer(buffer, static_cast<uint64_t>(got), path, size, report);

    if (result == 0 && ctx.search_geotags) {
        // The geotag search reads the file this analysis opened rather than opening it again.
        reuse_open_file(ctx, path, std::move(file), std::move(window), static_cast<uint64_t>(got),
                        size);
        collect_into_report(ctx, path, report);
    }
    return result;
}

int analyze_buffer(analysis_context& ctx, std::span<const uint8_t> bytes, const char* path,
                   int64_t size, file_report* report) {
    if (report == nullptr) return 2;
    if (path == nullptr) path = "";
    const uint64_t window_len = bytes.size() < header_window_size ? bytes.size() : header_window_size;
    const int result = identify_buffer(bytes.data(), window_len, path, size, report);
    if (result == 0 && ctx.search_geotags) {
        // The searches read the bytes as the file's: the context holds them under the path for
        // as long as its outermost reuse scope lives (this one, or the caller's).
        const file_bytes_reuse scope(ctx);
        reuse_open_file(ctx, path, input_file::of_memory(bytes), nullptr, 0,
                        static_cast<int64_t>(bytes.size()));
        collect_into_report(ctx, path, report);
    }
    return result;
}

void free_report(file_report* report) {
    if (report == nullptr) return;
    std::free(report->path);
    std::free(report->error);
    if (report->fields != nullptr) {
        for (int i = 0; i < report->field_count; ++i) {
            std::free(report->fields[i].display);
            std::free(report->fields[i].raw);
        }
        std::free(report->fields);
    }
    std::free(report->declaration);
    std::free(report->root_element);
    std::free(report->version);
    std::free(report->first_key);
    std::free(report->first_line);
    std::free(report->hexdump);
    *report = file_report{};
}
