// SPDX-License-Identifier: MIT
// The file report and its assembly: a file's size, the format the catalogue chose for its header
// window, what decoding or sniffing made of it, and the geotags of one search. Every output form
// renders from this record alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/bytes.h"
#include "base/input.h"
#include "catalogue/catalogue.h"
#include "content/content.h"
#include "geotag/geotag.h"

// The result of one analysis; the run's exit status is built from these.
enum analysis_status : int { status_identified = 0, status_unreadable = 2, status_unknown = 3 };

inline constexpr std::size_t hexdump_limit = 64;
// The error text of a file whose format is unknown.
inline constexpr const char* unknown_format_text = "unknown format (no magic match, no known extension)";

// Whether the path's extension fits what the content is.
enum class extension_fit : int { none = 0, agrees = 1, disagrees = 2 };  // none: no extension

inline constexpr char identified_by_content[] = "content";

struct file_report {
    char* path;    // owned
    int64_t size;  // -1 while unknown; 64-bit so that files of 2 GiB and more report their size
    analysis_status status;
    char* error;       // owned
    int system_error;  // the errno that made the file unreadable; 0 otherwise
    identification id;
    header_table header;        // decoded fields of a binary format with a layout
    document_summary document;  // what a text format's window holds
    char* hexdump;              // owned: the first bytes, when neither of those applies
    geotag_list geotags;        // searched is null when no search ran
    // The content verdict, when the analysis judged the file by its bytes (--content).
    int content_judged;
    content_verdict content;
    extension_fit extension;
};

inline bool report_identified(const file_report& report) { return report.id.format != nullptr; }

// What one analysis needs besides its arguments. A worker owns one and analyses files with it
// one after another; two threads never share one.
struct analysis_context {
    // Files are mapped only where a SIGBUS handler keeps a walk alive when a mapped file
    // shrinks: the program sets this after enable_file_mapping; a library caller reads instead.
    bool map_files = false;
    // Off for identification and decoding alone: no file is searched, and reports have no
    // geotag search.
    bool search_geotags = true;
    // Judge every file by what its bytes are: the report carries the content verdict, and the
    // format follows it where the catalogue has the verdict's entry.
    bool judge_content = false;
    // The header window's buffer, used again for the next file.
    std::unique_ptr<uint8_t[]> window_buffer;
};

// The report of the file at path: its status, a header window of at most header_window_size
// bytes read in one read, identification, decoding and the geotag search. Returns the status;
// when the content was judged, a file is unknown only when neither the catalogue nor the
// verdict names it.
analysis_status analyze_file(analysis_context& ctx, const char* path, file_report* report);
// The same for a file the caller opened (relative to a directory it walks, or after looking at
// what it is); path is the report's path, whole, whatever was opened.
analysis_status analyze_open_file(analysis_context& ctx, const input_file& file, const char* path,
                                  file_report* report);
// The same for bytes in memory: identification reads their first bytes as a header window, and
// every geotag search reads the bytes as it would read a file's first 64 MiB. path gives the
// extension and the report's path; size is the size to report.
analysis_status analyze_buffer(analysis_context& ctx, byte_span bytes, const char* path,
                               int64_t size, file_report* report);
// Identification, decoding and sniffing of a header window, without a search.
analysis_status identify_buffer(byte_span window, const char* path, int64_t size,
                                file_report* report);
// Identification with the content judged: the verdict on the bytes of file (window holds its
// first bytes, size is its size), whether the path's extension fits it, and the catalogue's
// choice id, replaced by the verdict's entry where the catalogue has it.
struct judged_identification {
    identification id;
    content_verdict content;
    extension_fit extension = extension_fit::none;
};
judged_identification identify_content(const input_file& file, byte_span window, uint64_t size,
                                       const char* path, const identification& id);
// The suffix of the path's name that a verdict is judged against when its last suffix only
// wraps the name or numbers a version: ".pm" of "Defaults.pm.sample", ".so" of
// "libz.so.1.2.13". The last suffix where it is neither; empty where no other suffix stands.
std::string_view judged_extension(const char* path);

// The report of a file that could not be read, with the errno that says why.
void unreadable_report(const char* path, int error_number, file_report* report);
void free_report(file_report* report);
