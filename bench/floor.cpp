// SPDX-License-Identifier: MIT
// The floor: per file, only what any header-reading tool must do — take the file's status,
// open it, read its first bytes once (at most 64 KiB), close it. Nothing is parsed or printed,
// so the time of a run over a corpus is the cost of the process, the system calls and the page
// cache, which no identifier can go below.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t header_window = 65536;
alignas(4096) unsigned char window[header_window];
volatile unsigned sink;  // keeps the bytes read observable without printing them

int one_file(const char* path, unsigned& checksum) {
    struct stat st {};
    if (::stat(path, &st) != 0) return 2;
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return 2;
    std::size_t want = header_window;
    if (S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) < want)
        want = static_cast<std::size_t>(st.st_size);
    ssize_t got = ::read(fd, window, want);
    if (got > 0) checksum += window[0] + window[static_cast<std::size_t>(got) - 1];
    ::close(fd);
    return 0;
}

}  // namespace

// `floor --list LIST` takes the files from a NUL-separated list instead, so that one process
// meets a whole corpus, as `morvi -j 1 -0 --files-from LIST` does.
int main(int argc, char** argv) {
    int status = 0;
    unsigned checksum = 0;
    if (argc == 3 && std::strcmp(argv[1], "--list") == 0) {
        FILE* list = std::fopen(argv[2], "rb");
        if (list == nullptr) return 2;
        char* path = nullptr;
        std::size_t capacity = 0;
        for (ssize_t n; (n = ::getdelim(&path, &capacity, '\0', list)) > 0;)
            if (path[0] != '\0' && one_file(path, checksum) != 0) status = 2;
        std::free(path);
        std::fclose(list);
    } else {
        for (int i = 1; i < argc; ++i)
            if (one_file(argv[i], checksum) != 0) status = 2;
    }
    sink = checksum;
    return status;
}
