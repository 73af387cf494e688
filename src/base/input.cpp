// SPDX-License-Identifier: MIT
// Reading files by position, and bytes in memory read as a file's would be.
#include <cerrno>
#include <cstring>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/input.h"

// Opens a file, or wraps bytes a caller holds, and serves both through the same reads by position.
// The reads here all end in read_some: read_span turns it into an all-or-nothing block with its
// own storage, and file_window keeps the last chunk it read, so that small reads close together
// share one system call. An input_file owns its descriptor and hands it on by move; bytes in
// memory are only referred to.
input_file::input_file(const char* path) : input_file(AT_FDCWD, path) {}

input_file::input_file(int dir_fd, const char* name) {
    // O_NONBLOCK: opening a named pipe with no writer must not wait for one.
    fd_ = ::openat(dir_fd, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // errno is kept at once, before a later call can overwrite it.
    if (fd_ < 0) error_ = errno;
}

input_file input_file::of_memory(byte_span bytes) {
    input_file file;
    file.in_memory_ = true;
    file.memory_ = bytes;
    return file;
}

input_file::~input_file() {
    if (fd_ >= 0) ::close(fd_);
}

input_file::input_file(input_file&& other) noexcept
    : fd_(other.fd_), error_(other.error_), in_memory_(other.in_memory_), memory_(other.memory_) {
    // Without this the moved-from object's destructor would close the descriptor now held here.
    other.fd_ = -1;
    other.in_memory_ = false;
    other.memory_ = {};
}

input_file& input_file::operator=(input_file&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        error_ = other.error_;
        in_memory_ = other.in_memory_;
        memory_ = other.memory_;
        other.fd_ = -1;
        other.in_memory_ = false;
        other.memory_ = {};
    }
    return *this;
}

uint64_t input_file::size() const {
    if (in_memory_) return memory_.size();
    if (fd_ < 0) return 0;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return 0;
    if (S_ISREG(st.st_mode)) return st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
    // A disk's end is where seeking puts it. Pipes, sockets and character devices have none,
    // and a directory's seek end is a file-system cookie (ext4 gives 2^63 - 1), not a size.
    if (!S_ISBLK(st.st_mode)) return 0;
    // This moves the descriptor's own offset, which pread in read_some neither uses nor changes.
    off_t end = ::lseek(fd_, 0, SEEK_END);
    return end > 0 ? static_cast<uint64_t>(end) : 0;
}

uint64_t input_file::read_some(uint64_t offset, void* dst, uint64_t n) const {
    if (in_memory_) {
        const uint64_t held = memory_.size();
        if (offset >= held || n == 0) return 0;
        // Subtracting cannot wrap after the check above, while offset + n could. With 10 bytes
        // held, offset 8 and n 5 give 2.
        const uint64_t got = n < held - offset ? n : held - offset;
        std::memcpy(dst, memory_.data() + offset, static_cast<std::size_t>(got));
        return got;
    }
    if (fd_ < 0) return 0;
    auto* out = static_cast<unsigned char*>(dst);
    uint64_t done = 0;
    while (done < n) {
        uint64_t pos = offset + done;
        // The first test catches a sum that wrapped, the second a position off_t cannot hold.
        if (pos < offset || pos > static_cast<uint64_t>(INT64_MAX)) break;  // no such position
        uint64_t want = n - done;
        if (want > (1u << 30)) want = 1u << 30;
        ssize_t got = ::pread(fd_, out + done, static_cast<size_t>(want), static_cast<off_t>(pos));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<uint64_t>(got);
    }
    return done;
}

owned_span read_span(const input_file& file, uint64_t offset, uint64_t length) {
    owned_span out;
    if (length == 0 || length > span_cap) return out;
    std::unique_ptr<uint8_t[]> buf(new (std::nothrow) uint8_t[length + 1]);
    if (!buf) return out;
    if (!file.read_at(offset, buf.get(), length)) return out;
    buf[length] = 0;
    out.data = std::move(buf);
    out.size = length;
    return out;
}

byte_span file_window::at(uint64_t pos, uint64_t n) {
    if (n > window_size) return {};
    // Served from the window only if all n bytes are in it: with start_ 100 and held_ 50, pos 140
    // takes n up to 10, and n 11 reads again from 140.
    if (!(pos >= start_ && pos - start_ <= held_ && n <= held_ - (pos - start_))) {
        start_ = pos;
        held_ = file_.read_some(pos, window_, window_size);
    }
    const uint64_t offset = pos - start_;
    const uint64_t got = n <= held_ - offset ? n : held_ - offset;
    return {window_ + offset, static_cast<std::size_t>(got)};
}
