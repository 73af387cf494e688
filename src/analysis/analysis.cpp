// SPDX-License-Identifier: MIT
// The file report: reading the header window of a file, identifying and decoding it, and the
// geotag search of the format it was identified as.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "analysis/analysis.h"
#include "base/input.h"
#include "base/text.h"

namespace {

constexpr const char* out_of_memory_text = "out of memory";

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
}

void set_error_text(file_report* report, const char* text, int error_number) {
    std::free(report->error);
    report->error = dup_string(text);
    report->system_error = error_number;
}

void set_error_from_errno(file_report* report, int error_number) {
    set_error_text(report, std::strerror(error_number), error_number);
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

// The catalogue's choice for the window and the path.
void choose(byte_span window, const char* path, int64_t size, file_report* report) {
    reset_report(report, path);
    report->size = size;
    report->id = choose_format(window, path);
}

// What the chosen format's window holds: its document, its header fields, or its first bytes.
analysis_status describe(byte_span window, file_report* report) {
    const format_entry* format = report->id.format;
    const byte_span dump = window.first(window.size() < hexdump_limit ? window.size() : hexdump_limit);
    if (format == nullptr) {
        report->status = status_unknown;
        report->error = dup_string(unknown_format_text);
        report->hexdump = hex_join(dump.data(), dump.size());
        return status_unknown;
    }
    report->status = status_identified;
    if (format->kind == format_kind::text)
        sniff_document(window, report->document);
    else if (format->layout_count < 1 || format->layout == nullptr)
        report->hexdump = hex_join(dump.data(), dump.size());
    else
        decode_header(window, *format, report->header);
    return status_identified;
}

// Whether the extension (with its dot) is one of the list's, in any case.
bool extension_in(const char* ext, std::span<const std::string_view> list) {
    for (std::string_view e : list)
        if (ext_equal_nocase(ext, e.data())) return true;
    return false;
}

// Suffixes that wrap a name rather than tell a type: a backup or packaging leftover, a sample,
// a template's input. The extension before one is the name's ("Defaults.pm.sample").
bool wrapper_suffix(const char* ext) {
    static constexpr std::string_view wrappers[] = {
        ".in",   ".sample", ".example", ".dist",    ".default", ".orig",     ".bak",      ".old",     ".new",
        ".j2",   ".tpl",    ".tmpl",    ".template", ".rpmnew", ".rpmsave", ".dpkg-old", ".dpkg-dist", ".dpkg-new",
    };
    return extension_in(ext, wrappers);
}

// A version's number ("libz.so.1.2.13"), which says nothing of the type either.
bool number_suffix(std::string_view ext) {
    if (ext.size() < 2) return false;
    for (char c : ext.substr(1))
        if (c < '0' || c > '9') return false;
    return true;
}

// Extensions that say no more of a file than that it is text, which is true of every text, or
// that it holds data or bytes, which is true of every binary file.
bool generic_extension(const char* ext, bool text) {
    static constexpr std::string_view of_text[] = {".txt", ".text", ".conf", ".cfg", ".cnf", ".config", ".dat"};
    static constexpr std::string_view of_binary[] = {".dat", ".bin"};
    return text ? extension_in(ext, of_text) : extension_in(ext, of_binary);
}

// Extensions that unrelated formats share, so that one the content does not fit may still be
// the right name: .mod (tracker music, compiled Fortran and object modules, Go's and Jetty's
// module files; the shared MIME database itself gives it two types), .inc (every language's
// include fragments), .x (rpcgen's interfaces, GNU ld's scripts, DirectX models), .rules (udev's
// and polkit's, which are JavaScript), .rc (resource scripts and run commands), .d (D sources,
// dependency files, init scripts' names), .map (source maps, linker and font maps) and .policy
// (Java's, polkit's and SELinux's).
bool shared_extension(const char* ext) {
    static constexpr std::string_view shared[] = {".mod", ".inc", ".x", ".rules", ".rc", ".d", ".map", ".policy"};
    return extension_in(ext, shared);
}

// The catalogue's text entries are forms the classifier does not tell (REXX, COBOL copybooks):
// a text it found no form in may be one.
bool plain_named_as_text(const content_type& type, const format_entry& entry) {
    return entry.kind == format_kind::text && std::strcmp(type.label, "text") == 0 &&
           !some_type_uses_extension(entry.ext);
}

// How an extension (with its dot) stands to the verdict.
extension_fit fit_of(const content_verdict& verdict, const char* ext) {
    const content_type& type = *verdict.type;
    if (type_uses_extension(type, ext) || ext_equal_nocase(type.catalogue_ext, ext)) return extension_fit::agrees;
    if (refining_type_uses_extension(type, ext)) return extension_fit::agrees;
    if (generic_extension(ext, verdict.encoding != nullptr)) return extension_fit::agrees;
    if (shared_extension(ext)) return extension_fit::none;
    if (some_type_uses_extension(ext)) return extension_fit::disagrees;
    const format_entry* entry = first_entry_with_extension(ext);
    if (entry == nullptr) return extension_fit::none;
    // Of an entry of unknown kind the catalogue cannot say what it is.
    if (entry->kind == format_kind::unknown) return extension_fit::none;
    return plain_named_as_text(type, *entry) ? extension_fit::agrees : extension_fit::disagrees;
}

// Whether the path's extension is one the verdict's type uses, or another type's.
extension_fit fit_of_extension(const content_verdict& verdict, const char* path) {
    const char* ext = file_extension(path);
    if (!verdict_names(verdict) || ext[0] == '\0' || ext[1] == '\0') return extension_fit::none;
    // An empty file may be of any type its name says.
    if (std::strcmp(verdict.type->label, "empty") == 0) return extension_fit::none;
    const extension_fit fit = fit_of(verdict, ext);
    if (fit == extension_fit::agrees) return fit;
    // A wrapped or versioned name is judged by the extension before its suffixes, and says
    // nothing without one; judged_extension gives the last suffix back when it is neither.
    const std::string_view judged = judged_extension(path);
    if (judged == ext) return fit;
    return judged.empty() ? extension_fit::none : fit_of(verdict, std::string(judged).c_str());
}

void judge_content(const input_file& file, byte_span window, uint64_t size, const char* path,
                   file_report* report) {
    const judged_identification judged = identify_content(file, window, size, path, report->id);
    report->content_judged = 1;
    report->id = judged.id;
    report->content = judged.content;
    report->extension = judged.extension;
}

// Files known by their content whose locations no catalogue entry's search reads.
located_content located_kind(const file_report& report) {
    if (!report.content_judged || report.content.type == nullptr) return located_content::none;
    static constexpr struct {
        std::string_view label;
        located_content kind;
    } kinds[] = {{"xmp", located_content::xmp_sidecar}, {"nmea", located_content::nmea},
                 {"gpx", located_content::gpx},         {"kml", located_content::kml},
                 {"kmz", located_content::kmz},         {"geojson", located_content::geojson}};
    for (const auto& k : kinds)
        if (k.label == report.content.type->label) return k.kind;
    return located_content::none;
}

// The geotags of the file, searched as the format it was identified as, or as what its content
// is when no format's search reads it.
void search_into_report(const analysis_context& ctx, file_source& source, file_report* report) {
    if (!ctx.search_geotags) return;
    if (report->id.format != nullptr && find_geotags(source, report->id.format->task, report->geotags) >= 0)
        return;
    const located_content kind = located_kind(*report);
    if (kind != located_content::none) find_content_geotags(source, kind, report->geotags);
}

// With the content judged, a file is known when the catalogue or the verdict names it.
analysis_status run_status(const analysis_context& ctx, const file_report& report) {
    if (report.status == status_unknown && ctx.judge_content && verdict_names(report.content))
        return status_identified;
    return report.status;
}

}  // namespace

judged_identification identify_content(const input_file& file, byte_span window, uint64_t size,
                                       const char* path, const identification& id) {
    judged_identification out;
    out.id = id;
    out.content = classify_content(file, window, size);
    out.extension = fit_of_extension(out.content, path);
    const content_type* type = out.content.type;
    if (type == nullptr) return out;
    // Where the name chose an entry of the verdict's own type (.jpeg among the JPEG entries),
    // the name's choice stands, unless a text was named as a binary entry whose signature it
    // lacks (an Emacs Lisp library's .el, which the catalogue has as ELF).
    const bool named = id.extension_chose || id.identified_by == identified_by_extension;
    const bool text_as_binary = out.content.encoding != nullptr && id.format != nullptr &&
                                id.format->kind == format_kind::binary && id.format->magic_len > 0 &&
                                !signature_matches(*id.format, window);
    // A name of a form the verdict does not rule out (.cpp for a source of C alone) stands too.
    const bool name_fits = id.format != nullptr && (type_uses_extension(*type, id.format->ext) ||
                                                    refining_type_uses_extension(*type, id.format->ext) ||
                                                    plain_named_as_text(*type, *id.format));
    if (named && name_fits && !text_as_binary) return out;
    const format_entry* entry = entry_for_content(catalogue_ext_for(*type), window, id);
    if (entry == nullptr || entry == id.format) return out;
    // The format follows the verdict; the catalogue's own choice stays among the candidates.
    identification& chosen = out.id;
    chosen = identification{};
    chosen.format = entry;
    chosen.identified_by = identified_by_content;
    chosen.catalogue_identified_by = id.identified_by;
    if (id.format != nullptr) chosen.candidates[chosen.candidate_count++] = id.format;
    for (int i = 0; i < id.candidate_count && chosen.candidate_count < max_candidates; ++i)
        if (id.candidates[i] != entry) chosen.candidates[chosen.candidate_count++] = id.candidates[i];
    return out;
}

std::string_view judged_extension(const char* path) {
    const char* ext = file_extension(path);
    if (ext[0] == '\0' || !(wrapper_suffix(ext) || number_suffix(ext))) return ext;
    std::string_view base(path, static_cast<std::size_t>(ext - path));
    if (const std::size_t slash = base.find_last_of('/'); slash != std::string_view::npos)
        base.remove_prefix(slash + 1);
    // A name of more suffixes than any version has says nothing.
    for (unsigned suffixes = 1; suffixes < 16; ++suffixes) {
        const std::size_t dot = base.find_last_of('.');
        if (dot == std::string_view::npos || dot == 0 || dot + 1 == base.size()) return {};
        const std::string_view inner = base.substr(dot);
        if (!wrapper_suffix(std::string(inner).c_str()) && !number_suffix(inner)) return inner;
        base = base.substr(0, dot);
    }
    return {};
}

analysis_status identify_buffer(byte_span window, const char* path, int64_t size,
                                file_report* report) {
    if (report == nullptr) return status_unreadable;
    choose(window, path, size, report);
    return describe(window, report);
}

void unreadable_report(const char* path, int error_number, file_report* report) {
    reset_report(report, path);
    report->size = -1;
    report->status = status_unreadable;
    set_error_from_errno(report, error_number);
}

analysis_status analyze_file(analysis_context& ctx, const char* path, file_report* report) {
    if (report == nullptr) return status_unreadable;
    if (path == nullptr) path = "";

    // The status is taken from the open file: one lookup of the path instead of two, and the
    // same error for a path that cannot be opened as for one that cannot be looked up.
    const input_file file(path);
    return analyze_open_file(ctx, file, path, report);
}

analysis_status analyze_open_file(analysis_context& ctx, const input_file& file, const char* path,
                                  file_report* report) {
    if (report == nullptr) return status_unreadable;
    if (path == nullptr) path = "";
    if (!file.is_open()) {
        unreadable_report(path, file.error(), report);
        return status_unreadable;
    }
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0) {
        unreadable_report(path, errno, report);
        return status_unreadable;
    }
    // Some file systems give a directory a size of 0, so the read alone would not always
    // show it.
    if (S_ISDIR(st.st_mode)) {
        unreadable_report(path, EISDIR, report);
        return status_unreadable;
    }
    const int64_t size = st.st_size;
    const uint64_t window_len = size <= 0 ? 0
                                : static_cast<uint64_t>(size) < header_window_size
                                    ? static_cast<uint64_t>(size)
                                    : header_window_size;
    // The buffer is used again for the next file. Under AddressSanitizer every window is
    // allocated to its exact length, so that a read past what the file gave is caught rather
    // than finding the last file's bytes.
    std::unique_ptr<uint8_t[]>& buffer = ctx.window_buffer;
    if (!buffer || checked_allocations)
        buffer.reset(new (std::nothrow) uint8_t[
            checked_allocations ? (window_len > 0 ? window_len : 1) : header_window_size]);
    if (!buffer) {
        unreadable_report(path, ENOMEM, report);
        set_error_text(report, out_of_memory_text, ENOMEM);
        return status_unreadable;
    }
    const int64_t got = read_window(file.fd(), buffer.get(), window_len);
    if (got < 0) {
        unreadable_report(path, errno, report);
        return status_unreadable;
    }

    const byte_span window(buffer.get(), static_cast<std::size_t>(got));
    choose(window, path, size, report);
    if (ctx.judge_content) judge_content(file, window, static_cast<uint64_t>(size), path, report);
    describe(window, report);
    if (report->id.format != nullptr || located_kind(*report) != located_content::none) {
        // The search reads the file this analysis opened, starting from the window it read.
        file_source source(file, window, size, ctx.map_files);
        search_into_report(ctx, source, report);
    }
    return run_status(ctx, *report);
}

analysis_status analyze_buffer(analysis_context& ctx, byte_span bytes, const char* path,
                               int64_t size, file_report* report) {
    if (report == nullptr) return status_unreadable;
    if (path == nullptr) path = "";
    const byte_span window = bytes.first(bytes.size() < header_window_size ? bytes.size() : header_window_size);
    // Every reader reads the bytes as the file's.
    const input_file file = input_file::of_memory(bytes);
    choose(window, path, size, report);
    if (ctx.judge_content) judge_content(file, window, bytes.size(), path, report);
    describe(window, report);
    if (report->id.format != nullptr || located_kind(*report) != located_content::none) {
        file_source source(file, bytes, static_cast<int64_t>(bytes.size()), false);
        search_into_report(ctx, source, report);
    }
    return run_status(ctx, *report);
}

void free_report(file_report* report) {
    if (report == nullptr) return;
    std::free(report->path);
    std::free(report->error);
    free_header_table(report->header);
    free_document_summary(report->document);
    std::free(report->hexdump);
    *report = file_report{};
}
