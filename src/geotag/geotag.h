// Geotag extraction: the collector, the search dispatch, the container walks and the metadata
// readers. Data flows one way: walk -> reader -> geotag -> collector -> report -> printer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "../catalogue/catalogue.h"

// ---------------------------------------------------------------------------------------------
// Collector and output

struct geotag_collection {
    int32_t count;                 // 0 to 8
    geotag items[max_geotags];     // in the order they were added
    const char* searched;          // static text of the most recent search
};

// The one process-wide collector; valid until the next search.
extern geotag_collection geotag_list;

int add_geotag(const geotag& tag);
int collect_geotags(const char* path, uint32_t task, geotag* dest, int max);
void print_geotags(const char* path, uint32_t task);
void format_dms(double value, int is_latitude, char* buffer, std::size_t size);

// ---------------------------------------------------------------------------------------------
// Dispatch and file reading

inline constexpr uint64_t whole_file_cap = 67108864;  // 64 MiB
inline constexpr uint64_t span_cap = 4194304;         // 4 MiB

// -1 when the task has no geotag search, else the number of geotags held after the walk.
int find_geotags(const char* path, int32_t task);

// The first min(file size, cap) bytes of a file. Large files are mapped, so that a walk touches
// only the pages it looks at; small ones are read. Empty (false) when the file cannot be opened.
// Views share the bytes they hold; see file_bytes_reuse.
class file_bytes {
public:
    explicit operator bool() const { return region_ != nullptr; }
    std::span<const uint8_t> bytes() const { return {data_, static_cast<std::size_t>(size_)}; }
    const uint8_t* data() const { return data_; }
    uint64_t size() const { return size_; }
    // False for a view that holds only the first bytes of what read_whole_file would give.
    bool complete() const { return complete_; }
    // A view of bytes already read: size of them at the buffer's start.
    static file_bytes of_buffer(std::shared_ptr<const uint8_t[]> buffer, uint64_t size, bool complete);
    // A long scan is done with the bytes before end: their pages may leave memory (they are
    // read again if touched), so that the scan's resident memory stays small.
    void release_pages_before(uint64_t end) const;

private:
    friend file_bytes read_whole_file(const char* path, uint64_t cap);
    friend file_bytes read_file_start(const char* path, uint64_t cap);

    std::shared_ptr<const void> region_;  // the mapping or the read buffer, released last
    const uint8_t* data_ = nullptr;
    uint64_t size_ = 0;
    bool mapped_ = false;
    bool complete_ = true;
};

file_bytes read_whole_file(const char* path, uint64_t cap);

// The first bytes of a file for a walk that can tell whether it needs more: the header window
// the analysis read, when the live file_bytes_reuse holds it (complete() then says whether it
// is the whole of what read_whole_file would give), else read_whole_file's view.
file_bytes read_file_start(const char* path, uint64_t cap);

// While one of these lives, the searches of one file share its reading: the analysis hands over
// the file it opened (reuse_open_file), read_whole_file takes that open file instead of opening
// the path again, and keeps the bytes it read or mapped for the next search of the same path.
// The run loop holds one for each file, so that the two searches of a text report cost one
// read; when it ends, the file is closed and its bytes let go. Without one, nothing is kept.
class file_bytes_reuse {
public:
    file_bytes_reuse();
    ~file_bytes_reuse();
    file_bytes_reuse(const file_bytes_reuse&) = delete;
    file_bytes_reuse& operator=(const file_bytes_reuse&) = delete;
};

// A number naming the file of path in the live file_bytes_reuse, new for every file handed to
// one; 0 when there is none or it holds another path. A search may keep what it computed from
// that file's bytes under this number.
uint64_t reused_file_id(const char* path);

// Hands the open file of path, the header window read from it and the size its status gave to
// the live file_bytes_reuse; when there is none, the file is closed and the window let go.
void reuse_open_file(const char* path, input_file&& file, std::shared_ptr<const uint8_t[]> window,
                     uint64_t window_len, int64_t file_size);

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
int add_tiff_gps(std::span<const uint8_t> block);
void read_geotiff(std::span<const uint8_t> block);

void search_tiff(const char* path);
void search_geotiff(const char* path);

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
void read_xmp_span(const input_file& file, uint64_t offset, uint64_t length, const char* source);
int parse_iso6709(const char* text, const char* source, geotag* out);
void read_quicktime_meta_location(const input_file& file, uint64_t start, uint64_t end,
                                  const char* source);

void search_quicktime(const char* path);
void search_cr3(const char* path);
void search_jp2(const char* path);

// HEIF item metadata
int find_item_location(std::span<const uint8_t> iloc, uint32_t item_id, uint64_t* offset,
                       uint64_t* length);
void search_heif(const char* path);

// ---------------------------------------------------------------------------------------------
// Segment and chunk containers

void search_jpeg(const char* path);
void search_png(const char* path);
void search_webp(const char* path);
void search_psd(const char* path);
void search_exr(const char* path);

// ---------------------------------------------------------------------------------------------
// Matroska and AVI

struct ebml_header {
    uint64_t id;  // with its length-marker bits, as Matroska writes IDs
    uint64_t data_start;
    uint64_t data_end;
};

int read_ebml_header(const input_file& file, uint64_t pos, uint64_t end, ebml_header* out);
void walk_riff_list(const input_file& file, uint64_t pos, uint64_t end, int32_t depth);
void search_matroska(const char* path);
void search_avi(const char* path);
