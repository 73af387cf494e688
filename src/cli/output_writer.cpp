// SPDX-License-Identifier: MIT
// Standard output in whole lines, and the end of a run whose output cannot be written.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/cli.h"
#include "cli/run_loop.h"

void wait_ready(int fd, short events) {
    pollfd p{fd, events, 0};
    while (::poll(&p, 1, -1) < 0 && errno == EINTR) {}
}

void fail_output(int error) {
    std::fprintf(stderr, "morvi: standard output: %s\n", std::strerror(error));
    std::fflush(stderr);
    // At once: the workers may be deep in files (or waiting on a pipe) whose reports could no
    // longer go anywhere.
    ::_exit(exit_write_failed);
}

output_writer::output_writer(int fd, std::function<void()> before_failure)
    : fd_(fd), before_failure_(std::move(before_failure)) {
    struct stat st {};
    pipe_ = ::fstat(fd, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
}

void output_writer::fail(int error) {
    if (before_failure_) before_failure_();
    fail_output(error);
}

void output_writer::put(std::string_view text) {
    held_.append(text);
    if (held_.size() < held_limit) return;
    const std::size_t last_line_end = held_.rfind('\n');
    if (last_line_end != std::string::npos) write_out(last_line_end + 1);
}

void output_writer::flush() {
    if (!held_.empty()) write_out(held_.size());
}

void output_writer::finish() {
    flush();
    if (::close(fd_) != 0 && errno != EINTR) fail(errno);
    fd_ = -1;
}

// Writes the first length bytes held, which end at a line end unless they are all of it.
void output_writer::write_out(std::size_t length) {
    std::size_t done = 0;
    while (done < length) {
        std::size_t piece = length - done;
        if (pipe_ && piece > PIPE_BUF) {
            // Up to the last line end that fits one atomic write; a longer line goes whole, as
            // nothing can keep it apart.
            const std::string_view rest(held_.data() + done, piece);
            std::size_t end = rest.substr(0, PIPE_BUF).rfind('\n');
            if (end == std::string_view::npos) end = rest.find('\n', PIPE_BUF);
            if (end != std::string_view::npos) piece = end + 1;
        }
        write_all(held_.data() + done, piece);
        done += piece;
    }
    held_.erase(0, length);
}

void output_writer::write_all(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A descriptor left non-blocking by whoever shares it: wait for room.
            wait_ready(fd_, POLLOUT);
            continue;
        }
        if (n < 0) fail(errno);
        if (n == 0) fail(EIO);
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}
