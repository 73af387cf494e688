// SPDX-License-Identifier: MIT
// ZIP archives: the end-of-central-directory record (ZIP64 where the archive needs it), the
// central directory read with bounded reads, the local headers of held bytes for an archive whose
// directory is damaged or cut off, and a member's bytes up to a cap (stored, or deflated through
// zlib).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/input.h"

inline constexpr uint16_t zip_stored = 0;
inline constexpr uint16_t zip_deflated = 8;

// One member as a directory entry or a local header describes it. name points into the bytes
// of the directory or window it was read from, and lives as long as they do.
struct zip_entry {
    std::string_view name;
    uint16_t method = 0;
    uint16_t flags = 0;
    uint32_t crc = 0;
    uint64_t compressed_size = 0;
    uint64_t uncompressed_size = 0;
    uint64_t local_header_offset = 0;  // from the archive's start, prefix included
};

// What the end records say about the central directory.
struct zip_end {
    uint64_t end_offset = 0;        // where the end-of-central-directory record stands
    uint64_t entry_count = 0;
    uint64_t directory_offset = 0;  // in the file, corrected for data ahead of the archive
    uint64_t directory_size = 0;
    uint64_t prefix = 0;            // bytes ahead of the archive (a self-extractor's stub)
    bool zip64 = false;
};

// The end-of-central-directory record, searched in the last 64 KiB + 22 bytes of the file (a
// comment is at most 65535 bytes); false when there is none.
bool find_zip_end(const input_file& file, uint64_t size, zip_end& out);

// A central directory read into memory: at most cap bytes of it, so that a huge archive lists
// only its first entries. Entries are handed out in directory order and stop at the first
// damaged one.
class zip_directory {
public:
    // Reads the directory that end describes; the bytes held are empty when it cannot be read.
    zip_directory(const input_file& file, const zip_end& end, uint64_t cap = span_cap);

    bool readable() const { return !bytes_.empty(); }
    // True when the directory was cut at the cap or at a damaged entry before its end.
    bool truncated() const { return truncated_; }
    // The next entry, or false at the end of what is held.
    bool next(zip_entry& out);

private:
    std::vector<uint8_t> bytes_;
    byte_reader reader_;
    uint64_t prefix_ = 0;
    uint64_t left_ = 0;  // entries the end record promises beyond those handed out
    bool truncated_ = false;
};

// The local header at the reader's position, read from held bytes (a file's first window). The
// reader moves past the member's data when its size is known, and to the end otherwise (a
// streamed member's size stands only after its data). False when no local header stands there.
bool next_local_entry(byte_reader& reader, zip_entry& out);

// Appends at most cap bytes of the member's uncompressed data to out: stored members are
// copied, deflated ones inflated, and nothing else is read. False when the member's bytes could
// not be read or inflated (what arrived before the fault stays in out).
bool read_zip_member(const input_file& file, const zip_entry& entry, uint64_t cap,
                     std::vector<uint8_t>& out);

// Where a member's data starts: past its local header's name and extra field. False when no
// local header stands at the entry's offset.
bool zip_member_data(const input_file& file, const zip_entry& entry, uint64_t& offset);

// A member's uncompressed data read piece by piece, for a reader that streams it: stored data is
// read from the file, deflated data inflated as it comes, at most limit bytes of either and never
// more of the file than the member's compressed size. The pieces end at the member's end, at
// damage, or at the limit.
class zip_member_stream {
public:
    zip_member_stream(const input_file& file, const zip_entry& entry, uint64_t limit);
    ~zip_member_stream();
    zip_member_stream(const zip_member_stream&) = delete;
    zip_member_stream& operator=(const zip_member_stream&) = delete;

    // Up to n bytes into dst; 0 when there are no more.
    uint64_t read(uint8_t* dst, uint64_t n);

private:
    struct inflater;
    const input_file& file_;
    uint64_t pos_ = 0;   // of the compressed bytes still to read
    uint64_t left_ = 0;  // compressed bytes of the member still to read
    uint64_t limit_;     // uncompressed bytes still to hand out
    bool stored_ = false;
    bool done_ = false;
    std::unique_ptr<inflater> inflate_;
};

// The same from held bytes (the window): data is what follows the local header's name and extra
// field, as far as it is held.
bool inflate_zip_data(byte_span data, uint16_t method, uint64_t cap, std::vector<uint8_t>& out);

// Inflates a raw deflate (window_bits -15), zlib (15) or gzip (31) stream into at most cap bytes;
// true when some bytes arrived without an error before them.
bool inflate_prefix(byte_span data, int window_bits, uint64_t cap, std::vector<uint8_t>& out);
