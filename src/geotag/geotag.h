// Geotag extraction: the collector, the search dispatch, the container walks and the metadata
// readers. Data flows one way: walk -> reader -> geotag -> collector -> report -> printer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "../catalogue/catalogue.h"
#include "../json/json.h"

// ---------------------------------------------------------------------------------------------
// Collector

struct geotag_collection {
    int32_t count;                 // 0 to 8
    geotag items[max_geotags];     // in the order they were added
    const char* searched;          // static text of the most recent search
};

int add_geotag(geotag_collection& list, const geotag& tag);
void format_dms(double value, int is_latitude, char* buffer, std::size_t size);

// ---------------------------------------------------------------------------------------------
// File reading

inline constexpr uint64_t whole_file_cap = 67108864;  // 64 MiB
inline constexpr uint64_t span_cap = 4194304;         // 4 MiB

struct analysis_context;

// The first min(file size, cap) bytes of a file. Large files are mapped when the context allows
// it, so that a walk touches only the pages it looks at; others are read. Empty (false) when
// the file cannot be opened. Views share the bytes they hold; see file_bytes_reuse.
class file_bytes {
public:
    explicit operator bool() const { return region_ != nullptr; }
    std::span<const uint8_t> bytes() const { return {data_, static_cast<std::size_t>(size_)}; }
    const uint8_t* data() const { return data_; }
    uint64_t size() const { return size_; }
    // False for a view that holds only the first bytes of what read_whole_file would give.
    bool complete() const { return complete_; }
    // A view of bytes already read: size of them at the buffer's start.
    static file_bytes of_buffer(std::shared_ptr<const void> owner, const uint8_t* data,
                                uint64_t size, bool complete);
    // A long scan is done with the bytes before end: their pages may leave memory (they are
    // read again if touched), so that the scan's resident memory stays small.
    void release_pages_before(uint64_t end) const;

private:
    friend file_bytes read_whole_file(analysis_context& ctx, const char* path, uint64_t cap);

    std::shared_ptr<const void> region_;  // the mapping or the read buffer, released last
    const uint8_t* data_ = nullptr;
    uint64_t size_ = 0;
    bool mapped_ = false;
    bool complete_ = true;
};

// The file a search reads and what the searches of one file share. The analysis hands over the
// file it opened (reuse_open_file); read_whole_file keeps the bytes it read or mapped for the
// next search of the same path while a file_bytes_reuse of the context lives.
struct searched_file_state {
    int scopes = 0;
    std::string path;
    std::optional<input_file> file;
    std::shared_ptr<const uint8_t[]> window;  // the analysis' header window
    uint64_t window_len = 0;
    int64_t file_size = -1;
    file_bytes view;
    uint64_t cap = 0;
    uint64_t id = 0;       // 0 while nothing is held
    uint64_t last_id = 0;  // the last id given out
};

// Where the last HEIF signature scan of a file ended, kept under the file's id, so that the
// text report's second search of the same bytes does not scan megabytes again.
struct heif_scan_memo {
    uint64_t file_id = 0;
    bool found = false;
    uint64_t tiff = 0;
};

// Everything one analysis needs besides its arguments: the geotag collector of the last
// search, the file the searches read, and what the HEIF scan remembers. A worker owns one and
// analyses files with it one after another; two threads never share one.
struct analysis_context {
    geotag_collection geotags{0, {}, ""};
    searched_file_state file;
    heif_scan_memo heif_scan;
    // Files are mapped only where a SIGBUS handler keeps a walk alive when a mapped file
    // shrinks: the program sets this after enable_file_mapping; a library caller reads instead.
    bool map_files = false;
    // Off for identification and decoding alone: no file is searched, and reports have no
    // geotag collection.
    bool search_geotags = true;
    // The buffer of the last header window, used again for the next file when no view of the
    // last one is left.
    std::shared_ptr<uint8_t[]> window_buffer;
};

// Installs the process's SIGBUS handler for mapped files; true when mappings are safe to use.
// Only the program calls it.
bool enable_file_mapping();

// -1 when the task has no geotag search, else the number of geotags held after the walk; the
// results are in ctx.geotags.
int find_geotags(analysis_context& ctx, const char* path, int32_t task);
int collect_geotags(analysis_context& ctx, const char* path, uint32_t task, geotag* dest, int max);
// The "Geotagging:" section of the text report, from a search of its own; nothing when the task
// has no search. With terminal set, texts from the file have their control bytes escaped.
void print_geotags(analysis_context& ctx, text_buffer& out, bool terminal, const char* path,
                   uint32_t task);

// The open file of path as the context holds it; it is opened when the context holds another
// or none, and stays held until the outermost file_bytes_reuse ends or another path is taken.
const input_file& searched_file(analysis_context& ctx, const char* path);

file_bytes read_whole_file(analysis_context& ctx, const char* path, uint64_t cap);

// The first bytes of a file for a walk that can tell whether it needs more: the header window
// the analysis read, when the context holds it (complete() then says whether it is the whole
// of what read_whole_file would give), else read_whole_file's view.
file_bytes read_file_start(analysis_context& ctx, const char* path, uint64_t cap);

// While one of these lives, the searches of one file share its reading: read_whole_file takes
// the open file the context holds instead of opening the path again, and keeps the bytes it
// read or mapped for the next search of the same path. The run loop holds one for each file, so
// that the two searches of a text report cost one read; when the outermost ends, the file is
// closed and its bytes let go.
class file_bytes_reuse {
public:
    explicit file_bytes_reuse(analysis_context& ctx);
    ~file_bytes_reuse();
    file_bytes_reuse(const file_bytes_reuse&) = delete;
    file_bytes_reuse& operator=(const file_bytes_reuse&) = delete;

private:
    analysis_context& ctx_;
};

// A number naming the file of path in the context's live reuse scope, new for every file handed
// to it; 0 when there is none or it holds another path. A search may keep what it computed from
// that file's bytes under this number.
uint64_t reused_file_id(const analysis_context& ctx, const char* path);

// Hands the open file of path (or bytes in memory, as input_file::of_memory gives them), the
// header window read from it and the size its status gave to the context's live reuse scope;
// when there is none, the file is closed and the window let go.
void reuse_open_file(analysis_context& ctx, const char* path, input_file&& file,
                     std::shared_ptr<const uint8_t[]> window, uint64_t window_len,
                     int64_t file_size);

// Bytes read at an absolute offset, followed by one NUL that size does not count.
struct owned_span {
    std::unique_ptr<uint8_t[]> data;
    uint64_t size = 0;

    explicit operator bool() const { return data != nullptr; }
    std::span<const uint8_t> bytes() const { return {data.get(), static_cast<std::size_t>(size)}; }
};

// Empty when length is 0 or above span_cap, or when the bytes are not all there.
owned_span read_span(const input_file& file, uint64_t offset, uint64_t length);

// ---------------------------------------------------------------------------------------------
// TIFF directories, EXIF GPS and GeoTIFF

struct ifd_value {
    uint64_t offset;  // where the value lies inside the block
    uint16_t type;
    uint32_t count;
};

int find_ifd_entry(std::span<const uint8_t> block, bool big_endian, uint32_t ifd_offset,
                   uint16_t tag, ifd_value* out);
double read_rational(const uint8_t* p, bool big_endian);
double read_dms(const uint8_t* p, bool big_endian);
double read_f64(const uint8_t* p, bool big_endian);
int read_gps_ifd(std::span<const uint8_t> block, bool big_endian, uint32_t ifd_offset,
                 const char* source, geotag* out);
int read_tiff_gps(std::span<const uint8_t> block, const char* source, geotag* out);
int add_tiff_gps(geotag_collection& list, std::span<const uint8_t> block);
int add_tiff_xmp(geotag_collection& list, std::span<const uint8_t> block);
void read_geotiff(geotag_collection& list, std::span<const uint8_t> block);

void search_tiff(analysis_context& ctx, const char* path);
void search_geotiff(analysis_context& ctx, const char* path);

// ---------------------------------------------------------------------------------------------
// XMP packets

int xmp_find_value(std::span<const uint8_t> packet, const char* name, char* out, std::size_t size);
int parse_xmp_coordinate(const char* text, double* degrees);
int read_xmp_gps(std::span<const uint8_t> packet, const char* source, geotag* out);

// ---------------------------------------------------------------------------------------------
// ISO base media files, ISO 6709 and QuickTime location

struct box_header {
    uint64_t size;  // whole box, header included
    char type[5];
    uint64_t header_size;  // 8, or 16 with a largesize
    uint64_t start;
};

int read_box_header(const input_file& file, uint64_t pos, uint64_t end, box_header* out);
void read_xmp_span(geotag_collection& list, const input_file& file, uint64_t offset,
                   uint64_t length, const char* source);
int parse_iso6709(const char* text, const char* source, geotag* out);
// The location in a QuickTime meta box: the item its keys name ISO6709 (with source), and, when
// xyz_source is given, an ilst item of the (c)xyz type itself (with xyz_source).
void read_quicktime_meta_location(geotag_collection& list, const input_file& file, uint64_t start,
                                  uint64_t end, const char* source,
                                  const char* xyz_source = nullptr);

void search_quicktime(analysis_context& ctx, const char* path);
void search_cr3(analysis_context& ctx, const char* path);
void search_jp2(analysis_context& ctx, const char* path);

// HEIF item metadata
int find_item_location(std::span<const uint8_t> iloc, uint32_t item_id, uint64_t* offset,
                       uint64_t* length);
void search_heif(analysis_context& ctx, const char* path);

// ---------------------------------------------------------------------------------------------
// Segment and chunk containers

void search_jpeg(analysis_context& ctx, const char* path);
void search_png(analysis_context& ctx, const char* path);
void search_webp(analysis_context& ctx, const char* path);
void search_psd(analysis_context& ctx, const char* path);
void search_exr(analysis_context& ctx, const char* path);

// ---------------------------------------------------------------------------------------------
// Matroska and AVI

struct ebml_header {
    uint64_t id;  // with its length-marker bits, as Matroska writes IDs
    uint64_t data_start;
    uint64_t data_end;
};

int read_ebml_header(const input_file& file, uint64_t pos, uint64_t end, ebml_header* out);
void walk_riff_list(geotag_collection& list, const input_file& file, uint64_t pos, uint64_t end,
                    int32_t depth);
void search_matroska(analysis_context& ctx, const char* path);
void search_avi(analysis_context& ctx, const char* path);
