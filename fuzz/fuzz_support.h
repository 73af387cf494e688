// SPDX-License-Identifier: MIT
// Shared by the harnesses: a private scratch directory for inputs that the code under test
// must open by path, and a quiet standard output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace fuzz_support {

// The directory is made once per process, in memory where the machine has /dev/shm, and
// removed at exit; every input overwrites the same few files in it.
inline const std::string& scratch_dir() {
    static const std::string dir = [] {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/morvi-fuzz-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        static std::string removed;
        removed = pattern;
        std::atexit([] {
            std::string cmd = "rm -rf '" + removed + "'";
            if (std::system(cmd.c_str()) != 0) {}
        });
        return pattern;
    }();
    return dir;
}

// Writes the bytes to name inside the scratch directory and returns the full path.
inline std::string write_input(const std::string& name, const uint8_t* data, std::size_t size) {
    std::string path = scratch_dir() + "/" + name;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return path;
}

// Reports go to standard output; a fuzzer prints its own progress on standard error, so the
// reports are sent where they cost nothing.
inline void silence_stdout() {
    int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null_fd >= 0) {
        std::fflush(stdout);
        ::dup2(null_fd, STDOUT_FILENO);
        ::close(null_fd);
    }
}

}  // namespace fuzz_support
