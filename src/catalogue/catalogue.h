// The format catalogue, the per-file report and identification: everything that turns a path
// into a filled file_report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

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

// ---------------------------------------------------------------------------------------------
// The file report

inline constexpr std::size_t header_window_size = 65536;
inline constexpr int max_matches = 64;
inline constexpr int max_candidates = 64;
inline constexpr std::size_t hexdump_limit = 64;
inline constexpr int max_geotags = 8;
inline constexpr std::size_t max_magic_len = 40;  // the longest signature is 39 bytes

struct candidate {
    const char* ext;  // points into the catalogue
    uint32_t task;
};

enum class document_type : int { none = 0, xml = 1, json = 2, text = 3 };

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

// One geotag: a plain value record that owns no memory. Every reader clears it before filling.
struct geotag {
    int32_t valid;
    char source[96];
    double latitude;
    double longitude;
    int32_t has_altitude;
    double altitude_m;
    int32_t below_sea_level;
    char datum[48];
    int32_t has_datum;
    char datetime_utc[48];
    int32_t has_datetime;
};

struct file_report {
    char* path;    // owned
    int64_t size;  // -1 while unknown; 64-bit so that files of 2 GiB and more report their size
    int identified;
    int status;   // 0 identified, 2 unreadable, 3 format unknown
    char* error;  // owned
    uint32_t task;
    const char* ext;   // points into the catalogue
    const char* name;  // points into the catalogue
    format_kind kind;
    uint32_t big_endian;
    int32_t layout_count;
    const char* identified_by;  // static literal "magic" or "extension"
    uint8_t magic[max_magic_len];
    uint32_t magic_len;
    uint32_t magic_offset;
    int has_magic;
    candidate candidates[max_candidates];
    int candidate_count;
    int has_header;
    decoded_field* fields;  // owned
    int field_count;
    document_type document;
    char* declaration;   // owned
    char* root_element;  // owned
    char* version;       // owned
    char* first_key;     // owned
    char* first_line;    // owned
    char* hexdump;       // owned
    geotag geotags[max_geotags];
    int geotag_count;
    int geotag_status;  // -1 when no collection ran
    int system_error;   // the errno that made the file unreadable; 0 otherwise
};

struct analysis_context;

// Analysis results: 0 identified, 2 unreadable (or no report), 3 format unknown. The context
// carries the geotag searches' state; see geotag.h.
int analyze_file(analysis_context& ctx, const char* path, file_report* report);
// The same for bytes in memory: identification reads their first bytes as a header window,
// and every geotag search reads the bytes as it would read a file's first 64 MiB. path gives
// the extension and the report's path; size is the size to report.
int analyze_buffer(analysis_context& ctx, std::span<const uint8_t> bytes, const char* path,
                   int64_t size, file_report* report);
int identify_buffer(const uint8_t* window, uint64_t len, const char* path, int64_t size,
                    file_report* report);
void free_report(file_report* report);

// The entry identification chooses for a window and a path, and the signature matches it came
// from; nothing is allocated. chosen is null when the format is unknown; by_magic says whether
// a signature chose it (then the matches other than chosen are its candidates).
struct format_choice {
    const format_entry* chosen = nullptr;
    bool by_magic = false;
    const format_entry* matches[max_matches] = {};
    int match_count = 0;
};
void choose_format(const uint8_t* window, uint64_t len, const char* path, format_choice* out);

// Header decoding and document sniffing, run by identify_buffer.
void decode_header(const uint8_t* window, uint64_t len, const format_entry& entry,
                   file_report* report);
void sniff_document(const uint8_t* window, uint64_t len, file_report* report);

// ---------------------------------------------------------------------------------------------
// Helpers shared by the whole program

// Exactly 2, 4 or 8 bytes; with big_endian the first byte is the most significant.
uint16_t read_u16(const uint8_t* p, int big_endian);
uint32_t read_u32(const uint8_t* p, int big_endian);
uint64_t read_u64(const uint8_t* p, int big_endian);

const char* file_extension(const char* path);
bool ext_equal_nocase(const char* a, const char* b);
char* dup_string(const char* text);
char* dup_bytes(const uint8_t* bytes, std::size_t n);
char* hex_join(const uint8_t* bytes, std::size_t n);
char* hex_spaced(const uint8_t* bytes, std::size_t n);

// A file opened for reading without blocking (a named pipe or a device must never hang the run),
// read by absolute position, or bytes in memory read the same way. Closed when it goes out of
// scope.
class input_file {
public:
    explicit input_file(const char* path);
    // Bytes held in memory (standard input, a caller's buffer), read as a file's would be; they
    // must outlive every reader of this file.
    static input_file of_memory(std::span<const uint8_t> bytes);
    ~input_file();
    input_file(const input_file&) = delete;
    input_file& operator=(const input_file&) = delete;
    input_file(input_file&& other) noexcept;
    input_file& operator=(input_file&& other) noexcept;

    bool is_open() const { return fd_ >= 0 || in_memory_; }
    int error() const { return error_; }  // errno of a failed open
    int fd() const { return fd_; }         // -1 for bytes in memory
    // The bytes of a file held in memory; empty for a file on disk.
    std::span<const uint8_t> memory() const { return memory_; }
    bool in_memory() const { return in_memory_; }
    // The position at the end of the file, as a walk takes it; 0 where the file has no end.
    uint64_t size() const;
    // Reads up to n bytes at offset; returns how many arrived (fewer at the end or on error).
    uint64_t read_some(uint64_t offset, void* dst, uint64_t n) const;
    // Reads exactly n bytes at offset, or reports failure.
    bool read_at(uint64_t offset, void* dst, uint64_t n) const { return read_some(offset, dst, n) == n; }

private:
    input_file() = default;

    int fd_ = -1;
    int error_ = 0;
    bool in_memory_ = false;
    std::span<const uint8_t> memory_;
};

// Whether a stream goes to a terminal, where texts from files are shown escaped (see
// buf_append_untrusted).
bool stream_is_terminal(std::FILE* stream);
