// SPDX-License-Identifier: MIT
// The readers of track and map files: GPX, KML, GeoJSON, NMEA 0183 logs and FIT activities.
// They read a stream of bytes in order from a chunk source (a file, or an entry of an archive as
// it is inflated) and keep only what they need, so that a file of many megabytes is read in a
// buffer of one. Each fills the list's track summary and adds the first position as a geotag.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/bytes.h"
#include "base/input.h"
#include "geotag/geotag.h"

// Bytes in the order they stand, delivered in pieces of any size.
class chunk_source {
public:
    virtual ~chunk_source() = default;
    // Up to n bytes into dst; 0 when there are no more.
    virtual uint64_t read(uint8_t* dst, uint64_t n) = 0;
};

// A file read from an offset on, at most limit bytes.
class file_chunks final : public chunk_source {
public:
    file_chunks(const input_file& file, uint64_t offset = 0, uint64_t limit = whole_file_cap)
        : file_(file), pos_(offset), left_(limit) {}
    uint64_t read(uint8_t* dst, uint64_t n) override;

private:
    const input_file& file_;
    uint64_t pos_;
    uint64_t left_;
};

// Bytes in memory, handed out at most piece bytes at a time (for tests and fuzzing, so that
// every boundary between two reads is met somewhere).
class memory_chunks final : public chunk_source {
public:
    explicit memory_chunks(byte_span bytes, uint64_t piece = UINT64_MAX) : bytes_(bytes), piece_(piece) {}
    uint64_t read(uint8_t* dst, uint64_t n) override;

private:
    byte_span bytes_;
    uint64_t piece_;
    uint64_t pos_ = 0;
};

// A cursor over a chunk source with a buffer of fixed capacity: the readers look at what is
// held, ask for a few bytes more where a token may go on past it, and move forward. Never
// reads more than limit bytes in all.
class chunk_stream {
public:
    static constexpr std::size_t default_capacity = std::size_t(1) << 20;
    static constexpr std::size_t min_capacity = 4096;

    explicit chunk_stream(chunk_source& source, uint64_t limit = whole_file_cap,
                          std::size_t capacity = default_capacity);
    chunk_stream(const chunk_stream&) = delete;
    chunk_stream& operator=(const chunk_stream&) = delete;

    // The bytes held from the cursor on.
    byte_span held() const { return {buffer_.get() + pos_, end_ - pos_}; }
    // Makes at least n bytes (n at most the capacity) held unless the source ends first; true
    // when they are.
    bool want(std::size_t n);
    // The next byte, reading more when none is held; false at the end.
    bool peek(uint8_t& c) {
        if (pos_ == end_ && !want(1)) return false;
        c = buffer_[pos_];
        return true;
    }
    // Passes over n held bytes (at most held().size()).
    void advance(std::size_t n) { pos_ += n <= end_ - pos_ ? n : end_ - pos_; }
    // Passes over everything up to and including the next c; false when the bytes end first.
    bool skip_past(uint8_t c);
    // Passes over everything up to and including the next occurrence of text (a few bytes).
    bool skip_past(std::string_view text);
    // Passes over bytes until one that is not in the set (given by a test).
    template <typename Test>
    void skip_while(Test in_set) {
        for (;;) {
            const byte_span h = held();
            std::size_t i = 0;
            while (i < h.size() && in_set(h[i])) ++i;
            advance(i);
            if (i < h.size() || !want(1)) return;
        }
    }
    bool at_end() { return pos_ == end_ && !want(1); }
    std::size_t capacity() const { return capacity_; }
    // How many bytes were passed over.
    uint64_t offset() const { return consumed_ + pos_; }

private:
    chunk_source& source_;
    uint64_t left_;  // what the limit still allows
    std::size_t capacity_;
    std::unique_ptr<uint8_t[]> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    uint64_t consumed_ = 0;  // bytes dropped from the front of the buffer
    bool exhausted_ = false;
};

// The count and box of the positions read so far; positions out of range (NaN included) are
// not counted.
struct track_box {
    track_summary summary{};

    bool add(double latitude, double longitude);
    uint64_t count() const { return summary.count; }
    // Into the list: present only when there was a position.
    void store(geotag_list& list) const { list.track = summary; }
};

// A number of at most 63 characters, as C writes it: digits, sign, point and exponent. False for
// any other text or a value that is not finite.
bool parse_track_number(std::string_view text, double& value);
inline bool is_track_space(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool is_track_number_byte(uint8_t c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}
// One number at the cursor; a run of number bytes that is no number, or longer than a number
// is, is passed over and gives false.
bool read_track_number(chunk_stream& in, double& value);
// An ISO 8601 date-time (YYYY-MM-DDThh:mm:ss[.fff][Z|+hh:mm|-hh:mm]) as "YYYY-MM-DD hh:mm:ss[.fff]"
// in UTC; a date alone as "YYYY-MM-DD". False for anything else.
bool format_iso_datetime(std::string_view text, char* out, std::size_t size);
// Seconds since 1970-01-01 00:00:00 UTC as "YYYY-MM-DD hh:mm:ss"; false (and no text) outside
// the years 0 to 9999.
bool format_unix_time(int64_t seconds, char* out, std::size_t size);

void read_gpx(chunk_stream& in, geotag_list& list);
void read_kml(chunk_stream& in, geotag_list& list);
void read_geojson(chunk_stream& in, geotag_list& list);
void read_nmea(chunk_stream& in, geotag_list& list);
void read_fit(chunk_stream& in, geotag_list& list);
