// SPDX-License-Identifier: MIT
// The C API of libmorvi over the analysis. Each call owns everything it uses (its analysis
// context, its report), so calls on any number of threads never meet; files are read, never
// mapped, because only the program installs the signal handler that keeps a mapped walk alive.
#include "morvi.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/version.h"
#include "output/output.h"

namespace {

// Both report calls refuse a bit outside this mask with MORVI_EINVAL instead of ignoring it. A new
// flag has to be added here and given its meaning in library_context.
constexpr unsigned known_flags = MORVI_NO_GEOTAGS | MORVI_CONTENT;

// A signature is never cut where the caller's record holds it.
static_assert(max_magic_len <= sizeof(morvi_identification::magic));
// The library's results are the analysis' statuses.
static_assert(MORVI_IDENTIFIED == status_identified && MORVI_UNREADABLE == status_unreadable &&
              MORVI_UNKNOWN == status_unknown);

// The result record is optional: a caller who passes null still gets the text or the null pointer,
// only without the reason.
void set_result(morvi_result* result, int status, int system_error) {
    if (result != nullptr) *result = morvi_result{status, system_error};
}

// The JSON text of a filled report, with the status of its analysis.
char* finish_report(file_report& report, int status, morvi_result* result) {
    // The order matters: the text is rendered while the report still holds its strings, and the
    // errno is copied out before free_report. The report is released before the null test, so both
    // outcomes free it.
    char* line = report_to_json(report);
    const int system_error = report.system_error;
    free_report(&report);
    // A missing text counts as out of memory and replaces whatever status the analysis reached.
    if (line == nullptr) {
        set_result(result, MORVI_ENOMEM, 0);
        return nullptr;
    }
    // The errno goes out only with MORVI_UNREADABLE; under any other status the caller sees 0.
    set_result(result, status, status == MORVI_UNREADABLE ? system_error : 0);
    return line;
}

// The two flags work in opposite directions: MORVI_NO_GEOTAGS switches off a search that is on by
// default, MORVI_CONTENT switches on a judgement that is off. With flags 0 the context searches
// for geotags and does not judge content.
analysis_context library_context(unsigned flags) {
    analysis_context ctx;
    ctx.map_files = false;
    ctx.search_geotags = (flags & MORVI_NO_GEOTAGS) == 0;
    ctx.judge_content = (flags & MORVI_CONTENT) != 0;
    return ctx;
}

}  // namespace

extern "C" {

const char* morvi_version(void) { return morvi_version_text; }

const char* morvi_result_text(int status) {
    switch (status) {
        case MORVI_IDENTIFIED: return "identified";
        case MORVI_UNREADABLE: return "unreadable";
        case MORVI_UNKNOWN: return unknown_format_text;
        case MORVI_EINVAL: return "invalid argument";
        case MORVI_ENOMEM: return "out of memory";
        default: return "unknown result";
    }
}

int morvi_format_count(void) { return format_count(); }

int morvi_format_at(int index, morvi_format* format) {
    format_info info{};
    // The null test comes first, so format_at is not called without a place for its answer. On -1
    // the caller's record is left as it was.
    if (format == nullptr || format_at(index, &info) != 0) return -1;
    *format = morvi_format{info.task,
                           info.ext,
                           info.name,
                           format_kind_name(static_cast<format_kind>(info.kind)),
                           static_cast<int>(info.big_endian),
                           info.layout_count,
                           info.has_magic};
    return 0;
}

// The returned text belongs to the caller, who releases it with morvi_free. An unreadable or
// unknown file still yields a text; null means MORVI_EINVAL or MORVI_ENOMEM.
char* morvi_report_path(const char* path, unsigned flags, morvi_result* result) {
    if (path == nullptr || (flags & ~known_flags) != 0) {
        set_result(result, MORVI_EINVAL, 0);
        return nullptr;
    }
    // The analysis allocates with the standard library here and there; running out of memory
    // is a result, never an exception through C.
    try {
        // The search starts from the header window the analysis read: a photo's segments are
        // found there, without reading the whole file into memory.
        analysis_context ctx = library_context(flags);
        file_report report{};
        const int status = analyze_file(ctx, path, &report);
        return finish_report(report, status, result);
    } catch (...) {
        set_result(result, MORVI_ENOMEM, 0);
        return nullptr;
    }
}

char* morvi_report_prefix(const void* data, size_t size, uint64_t total_size, const char* name,
                          unsigned flags, morvi_result* result) {
    // The data may be just the start of something larger: size 4096 with total_size 10000 passes,
    // while total_size 100 with size 4096 is refused. The upper limit keeps the later cast to
    // int64_t from turning negative, since a report uses -1 for an unknown size.
    if ((data == nullptr && size != 0) || (flags & ~known_flags) != 0 || total_size < size ||
        total_size > static_cast<uint64_t>(INT64_MAX)) {
        set_result(result, MORVI_EINVAL, 0);
        return nullptr;
    }
    try {
        analysis_context ctx = library_context(flags);
        file_report report{};
        // Null data with size 0 is a valid empty input. It is given the address of this byte, so
        // the span has a non-null pointer, and its length of 0 keeps the byte from being read.
        static const uint8_t no_bytes = 0;
        const std::span<const uint8_t> bytes(
            data != nullptr ? static_cast<const uint8_t*>(data) : &no_bytes, size);
        const int status = analyze_buffer(ctx, bytes, name != nullptr ? name : "",
                                          static_cast<int64_t>(total_size), &report);
        return finish_report(report, status, result);
    } catch (...) {
        set_result(result, MORVI_ENOMEM, 0);
        return nullptr;
    }
}

char* morvi_report_buffer(const void* data, size_t size, const char* name, unsigned flags,
                          morvi_result* result) {
    // The buffer is the whole content here, so its size serves as the total too.
    return morvi_report_prefix(data, size, size, name, flags, result);
}

namespace {

// The caller's record of an identification.
int fill_identification(const identification& id, morvi_identification* result) {
    *result = morvi_identification{};
    const format_entry* format = id.format;
    // The record was zeroed above, so an unknown format leaves identified at 0 and no values from
    // an earlier call.
    if (format == nullptr) return MORVI_UNKNOWN;
    result->identified = 1;
    result->task = format->task;
    result->ext = format->ext;
    result->name = format->name;
    result->kind = format_kind_name(format->kind);
    result->identified_by = id.identified_by;
    result->candidate_count = id.candidate_count;
    // The length is capped at the record's array, which also bounds the memcpy below.
    result->magic_len = format->magic_len < sizeof result->magic
                            ? format->magic_len
                            : static_cast<uint32_t>(sizeof result->magic);
    result->magic_offset = format->magic_offset;
    std::memcpy(result->magic, format->magic, result->magic_len);
    return MORVI_IDENTIFIED;
}

byte_span window_of(const void* data, size_t size) {
    return byte_span(static_cast<const uint8_t*>(data), size < header_window_size ? size : header_window_size);
}

}  // namespace

int morvi_identify_buffer(const void* data, size_t size, const char* name,
                          morvi_identification* result) {
    if (result == nullptr || (data == nullptr && size != 0)) return MORVI_EINVAL;
    return fill_identification(choose_format(window_of(data, size), name), result);
}

int morvi_identify_content(const void* data, size_t size, const char* name,
                           morvi_identification* result, morvi_content* content) {
    if (result == nullptr || content == nullptr || (data == nullptr && size != 0)) return MORVI_EINVAL;
    static const uint8_t no_bytes = 0;
    const byte_span bytes(data != nullptr ? static_cast<const uint8_t*>(data) : &no_bytes, size);
    const byte_span window = window_of(bytes.data(), size);
    const input_file file = input_file::of_memory(bytes);
    const judged_identification judged =
        identify_content(file, window, size, name, choose_format(window, name));
    // The id already carries the verdict's entry where the catalogue has one, so the record can
    // differ from what choose_format picked.
    const int status = fill_identification(judged.id, result);
    *content = morvi_content{};
    // view_of_content takes a whole report, so a temporary one carries the verdict to it. It owns
    // no strings and needs no free_report.
    file_report view{};
    view.content_judged = 1;
    view.content = judged.content;
    const content_view texts = view_of_content(view);
    content->recognised = verdict_names(judged.content) ? 1 : 0;
    content->label = texts.label;
    content->mime = texts.mime;
    content->group = texts.group;
    content->encoding = texts.encoding;
    // The description is copied into the caller's record, cut to fit and always terminated, so it
    // does not depend on the local view. The pointer set next aims into that same record: a copy
    // of the struct would still point at the original's text.
    std::snprintf(content->description_text, sizeof content->description_text, "%s", texts.description);
    content->description = content->description_text;
    // Three answers: 1 when the extension fits the content, 0 when it contradicts it, -1 when
    // there is no extension to judge.
    content->extension_agrees = judged.extension == extension_fit::agrees      ? 1
                                : judged.extension == extension_fit::disagrees ? 0
                                                                               : -1;
    // Either source is enough. A verdict without a catalogue entry returns MORVI_IDENTIFIED
    // although result->identified may be 0, so callers should test the record before using its
    // format fields.
    return status == MORVI_IDENTIFIED || content->recognised ? MORVI_IDENTIFIED : MORVI_UNKNOWN;
}

void morvi_free(void* text) { std::free(text); }

}  // extern "C"
