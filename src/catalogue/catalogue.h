// SPDX-License-Identifier: MIT
// The format catalogue: the table of 986 formats, identification of a header window against it,
// decoding of the chosen format's header fields, and sniffing of text documents.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "base/bytes.h"

// ---------------------------------------------------------------------------------------------
// Catalogue records

enum class field_type : uint32_t {
    u8 = 0, u16 = 1, u32 = 2, u64 = 3,
    i8 = 4, i16 = 5, i32 = 6, i64 = 7,
    f32 = 8, f64 = 9,
    ascii = 10, bytes = 11,
};

enum class format_kind : uint32_t { binary = 0, text = 1, unknown = 2 };

struct layout_field {
    const char* name;
    uint32_t offset;  // from the start of the file, not from the signature
    uint32_t size;
    field_type type;
};

struct format_entry {
    uint32_t task;
    const char* ext;
    const char* name;
    const char* magic;  // signature bytes; never null: entries without one point at an empty text
    uint32_t magic_len;    // 0: no signature
    uint32_t magic_offset;
    const layout_field* layout;  // null exactly when layout_count is 0
    int32_t layout_count;
    format_kind kind;
    uint32_t big_endian;
    // Where the layout comes from, as formats.json gives it: "magic-only" or "unknown" for
    // entries without a layout, else a short note on the published header structure.
    const char* derivation = nullptr;
};

// Public view of one entry; ext and name are the catalogue's own static texts.
struct format_info {
    uint32_t task;
    const char* ext;
    const char* name;
    uint32_t kind;
    uint32_t big_endian;
    int32_t layout_count;
    int has_magic;
};

// The constant table, 986 entries in ascending task order.
extern const std::span<const format_entry> format_catalogue;

int format_count();
int format_at(int index, format_info* info);

// The freedesktop.org MIME type of the entry with this task, or null when it has none.
const char* catalogue_mime(uint32_t task);

// ---------------------------------------------------------------------------------------------
// Identification

// The first bytes of a file that identification and decoding look at.
inline constexpr std::size_t header_window_size = 65536;
inline constexpr int max_matches = 64;
inline constexpr int max_candidates = 64;
inline constexpr std::size_t max_magic_len = 40;  // the longest signature is 39 bytes

// The texts of identified_by: each one object, so that a report's identified_by can be told
// by its address wherever it is read.
inline constexpr char identified_by_magic[] = "magic";
inline constexpr char identified_by_extension[] = "extension";

// What identification chose for a window and a path. Everything points into the catalogue or
// at static texts; nothing is allocated.
struct identification {
    const format_entry* format = nullptr;  // null when the format is unknown
    const char* identified_by = nullptr;   // identified_by_magic or identified_by_extension
    // The other entries whose signature matched, in catalogue order, when a signature chose.
    const format_entry* candidates[max_candidates] = {};
    int candidate_count = 0;
    // The path's extension chose the entry among several that the signature gave.
    bool extension_chose = false;
    // When the content chose another entry: how the catalogue alone had chosen.
    const char* catalogue_identified_by = nullptr;
};

// Scans the catalogue for signatures that match the window, chooses the longest (the first of
// equal length), lets the path's extension choose among several, and falls back to the
// extension alone when nothing matched.
identification choose_format(byte_span window, const char* path);
// Whether the entry's signature stands in the window.
bool signature_matches(const format_entry& entry, byte_span window);
// The first entry in catalogue order whose extension is ext (with its dot, any case), or null.
const format_entry* first_entry_with_extension(const char* ext);
// The entry a content verdict names by its extension (ext), for a window identification gave
// id: among the entries with that extension, a member of the signature group the window
// matched; else one whose own signature stands in the window; else one without a signature;
// else, when no signature matched at all, the first. Null when none of these is there.
const format_entry* entry_for_content(const char* ext, byte_span window, const identification& id);

// ---------------------------------------------------------------------------------------------
// Header decoding

struct decoded_field {
    uint32_t offset;
    uint32_t size;
    const char* name;  // points into the catalogue
    field_type type;
    int unavailable;
    char* display;  // owned
    char* raw;      // owned
    int has_number;
    int is_float;
    uint64_t uint_value;
    int64_t int_value;
    double float_value;
};

// The decoded fields of a format's layout; present once decoding ran. Owns its fields.
struct header_table {
    int present;
    decoded_field* fields;  // null when the allocation failed
    int field_count;
};

void decode_header(byte_span window, const format_entry& entry, header_table& out);
void free_header_table(header_table& table);

// ---------------------------------------------------------------------------------------------
// Text document sniffing

enum class document_type : int { none = 0, xml = 1, json = 2, text = 3 };

// What kind of document a text entry's window holds. Owns its texts; each may be null.
struct document_summary {
    document_type type;
    char* declaration;
    char* root_element;
    char* version;
    char* first_key;
    char* first_line;
};

void sniff_document(byte_span window, document_summary& out);
void free_document_summary(document_summary& summary);
