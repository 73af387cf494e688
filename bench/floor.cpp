// The floor: per file, only what any header-reading tool must do — take the file's status,
// open it, read its first bytes once (at most 64 KiB), close it. Nothing is parsed or printed,
// so the time of a run over a corpus is the cost of the process, the system calls and the page
// cache, which no identifier can go below.
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t header_window = 65536;
alignas(4096) unsigned char window[header_window];
volatile unsigned sink;  // keeps the bytes read observable without printing them

}  // namespace

int main(int argc, char** argv) {
    int status = 0;
    unsigned checksum = 0;
    for (int i = 1; i < argc; ++i) {
        struct stat st {};
        if (::stat(argv[i], &st) != 0) {
            status = 2;
            continue;
        }
        int fd = ::open(argv[i], O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            status = 2;
            continue;
        }
        std::size_t want = header_window;
        if (S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) < want)
            want = static_cast<std::size_t>(st.st_size);
        ssize_t got = ::read(fd, window, want);
        if (got > 0) checksum += window[0] + window[static_cast<std::size_t>(got) - 1];
        ::close(fd);
    }
    sink = checksum;
    return status;
}
