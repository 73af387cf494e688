// SPDX-License-Identifier: MIT
// File input: a file opened for reading by position, bytes read at an offset, a read-ahead
// window for walks of many small headers, and the first bytes of a file read or mapped once for
// the searches of one analysis.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "base/bytes.h"

// At most this much of a file is identified and searched: its first 64 MiB.
inline constexpr uint64_t whole_file_cap = 67108864;
// A block read at an offset (a metadata box, an item, an attachment) is at most 4 MiB.
inline constexpr uint64_t span_cap = 4194304;

// A file opened for reading without blocking (a named pipe or a device must never hang the run),
// read by absolute position, or bytes in memory read the same way. Closed when it goes out of
// scope.
class input_file {
public:
    explicit input_file(const char* path);
    // name opened relative to the open directory dir_fd (AT_FDCWD: the working directory), so
    // that a walk reaches files whose whole path is longer than the system takes.
    input_file(int dir_fd, const char* name);
    // Bytes held in memory (standard input, a caller's buffer), read as a file's would be; they
    // must outlive every reader of this file.
    static input_file of_memory(byte_span bytes);
    ~input_file();
    input_file(const input_file&) = delete;
    input_file& operator=(const input_file&) = delete;
    input_file(input_file&& other) noexcept;
    input_file& operator=(input_file&& other) noexcept;

    bool is_open() const { return fd_ >= 0 || in_memory_; }
    int error() const { return error_; }  // errno of a failed open
    int fd() const { return fd_; }         // -1 for bytes in memory
    // The bytes of a file held in memory; empty for a file on disk.
    byte_span memory() const { return memory_; }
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
    byte_span memory_;
};

// Bytes read at an absolute offset, followed by one NUL that size does not count.
struct owned_span {
    std::unique_ptr<uint8_t[]> data;
    uint64_t size = 0;

    explicit operator bool() const { return data != nullptr; }
    byte_span bytes() const { return {data.get(), static_cast<std::size_t>(size)}; }
};

// Empty when length is 0 or above span_cap, or when the bytes are not all there.
owned_span read_span(const input_file& file, uint64_t offset, uint64_t length);

// Structure headers of an open file, served from one page-sized window. Walks that read
// headers of a few bytes each (boxes, elements, chunks) would otherwise cost a read per header;
// a damaged or hostile file can hold millions of empty ones in a row. Large structures are
// still stepped over by position.
class file_window {
public:
    static constexpr uint64_t window_size = 4096;

    explicit file_window(const input_file& file) : file_(file) {}
    file_window(const file_window&) = delete;
    file_window& operator=(const file_window&) = delete;

    const input_file& file() const { return file_; }
    // The bytes at pos, at most n (n up to window_size): fewer only where the file ends. The
    // span stays valid until the next call.
    byte_span at(uint64_t pos, uint64_t n);
    // Exactly n bytes at pos, or false.
    bool read(uint64_t pos, uint64_t n, byte_span& out) {
        out = at(pos, n);
        return out.size() == n;
    }

private:
    const input_file& file_;
    uint64_t start_ = 0;
    uint64_t held_ = 0;
    uint8_t window_[window_size];
};

// The first min(file size, cap) bytes of a file, or a view of bytes held elsewhere. Views share
// the bytes they hold; empty (false) when the file could not be read.
class file_bytes {
public:
    explicit operator bool() const { return region_ != nullptr; }
    byte_span bytes() const { return {data_, static_cast<std::size_t>(size_)}; }
    uint64_t size() const { return size_; }
    // False for a view that holds only the first bytes of what the whole read would give.
    bool complete() const { return complete_; }
    // A long scan is done with the bytes before end: their pages may leave memory (they are
    // read again if touched), so that the scan's resident memory stays small.
    void release_pages_before(uint64_t end) const;

    // Bytes held by someone else for longer than the view lives.
    static file_bytes borrowed(byte_span bytes, bool complete);
    // The first min(size, cap) bytes of an open file: mapped when large and mapping is allowed,
    // so that a walk touches only the pages it looks at; otherwise read.
    static file_bytes read(const input_file& file, uint64_t cap, bool map_files);

private:
    std::shared_ptr<const void> region_;  // the mapping or the read buffer, released last
    const uint8_t* data_ = nullptr;
    uint64_t size_ = 0;
    bool mapped_ = false;
    bool complete_ = true;
};

// Installs the process's SIGBUS handler for mapped files; true when mappings are safe to use.
// A mapped file that shrinks while a walk reads it would otherwise kill the process. Only the
// program calls it; a library caller's files are read instead.
bool enable_file_mapping();

// The file one analysis searches: the open file, the header window the analysis read from it,
// and its first whole_file_cap bytes, read or mapped once when a search first asks for them.
class file_source {
public:
    // size is the file's size as its status gave it; window the first bytes read from it.
    file_source(const input_file& file, byte_span window, int64_t size, bool map_files)
        : file_(file), window_(window), size_(size), map_files_(map_files) {}
    file_source(const file_source&) = delete;
    file_source& operator=(const file_source&) = delete;

    const input_file& file() const { return file_; }
    // The first min(size, whole_file_cap) bytes.
    const file_bytes& first_bytes();
    // The header window, for a walk that can tell whether it needs more: complete() says
    // whether it is all of first_bytes().
    file_bytes start();

private:
    const input_file& file_;
    byte_span window_;
    int64_t size_;
    bool map_files_;
    file_bytes first_;
};
