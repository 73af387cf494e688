// The file report: reading the header window of a file, identifying and decoding it, and the
// geotag search of the format it was identified as.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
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

// The geotags of an identified file, found in the file as the searches read it.
void search_into_report(const analysis_context& ctx, file_source& source, file_report* report) {
    if (ctx.search_geotags) find_geotags(source, report->id.format->task, report->geotags);
}

}  // namespace

analysis_status identify_buffer(byte_span window, const char* path, int64_t size,
                                file_report* report) {
    if (report == nullptr) return status_unreadable;
    reset_report(report, path);
    report->size = size;
    report->status = status_unknown;
    report->id = choose_format(window, path);
    const format_entry* format = report->id.format;
    const byte_span dump = window.first(window.size() < hexdump_limit ? window.size() : hexdump_limit);
    if (format == nullptr) {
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
    const analysis_status result = identify_buffer(window, path, size, report);
    if (result == status_identified) {
        // The search reads the file this analysis opened, starting from the window it read.
        file_source source(file, window, size, ctx.map_files);
        search_into_report(ctx, source, report);
    }
    return result;
}

analysis_status analyze_buffer(analysis_context& ctx, byte_span bytes, const char* path,
                               int64_t size, file_report* report) {
    if (report == nullptr) return status_unreadable;
    if (path == nullptr) path = "";
    const analysis_status result =
        identify_buffer(bytes.first(bytes.size() < header_window_size ? bytes.size() : header_window_size),
                        path, size, report);
    if (result == status_identified) {
        // The searches read the bytes as the file's.
        const input_file file = input_file::of_memory(bytes);
        file_source source(file, bytes, static_cast<int64_t>(bytes.size()), false);
        search_into_report(ctx, source, report);
    }
    return result;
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
