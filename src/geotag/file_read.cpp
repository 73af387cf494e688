#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

#include "geotag/geotag.h"

// Below this size a file is read into the heap; above it, mapped, so that a walk touches only
// the pages it looks at and no search allocates the whole cap.
static constexpr uint64_t map_threshold = 256 * 1024;

// A mapped file that shrinks while a walk reads it (another program truncates or rewrites it)
// makes every page past its new end raise SIGBUS. The handler below maps zero pages over the
// rest of such a mapping and lets the read go on, so the walk sees the lost bytes as zeros and
// ends normally. Faults outside the live mappings go to whatever handled SIGBUS before.
namespace {

struct live_mapping {
    uintptr_t start;
    uintptr_t end;
};

constexpr int max_live_mappings = 16;
live_mapping live_mappings[max_live_mappings];  // empty slots have start == end == 0
struct sigaction previous_sigbus;
bool sigbus_handler_installed = false;
uintptr_t page_size = 4096;

void on_sigbus(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<uintptr_t>(info->si_addr);
    for (const live_mapping& m : live_mappings) {
        if (address < m.start || address >= m.end) continue;
        const uintptr_t page = address & ~(page_size - 1);
        void* zeros = ::mmap(reinterpret_cast<void*>(page), m.end - page, PROT_READ,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros != MAP_FAILED) return;  // the faulting read is retried and sees zeros
        break;
    }
    if (previous_sigbus.sa_flags & SA_SIGINFO) {
        if (previous_sigbus.sa_sigaction != nullptr) {
            previous_sigbus.sa_sigaction(signal, info, context);
            return;
        }
    } else if (previous_sigbus.sa_handler != SIG_DFL && previous_sigbus.sa_handler != SIG_IGN) {
        previous_sigbus.sa_handler(signal);
        return;
    }
    // Not ours and nobody else's: the default action, on return, when the read faults again.
    ::sigaction(SIGBUS, &previous_sigbus, nullptr);
}

void install_sigbus_handler() {
    if (sigbus_handler_installed) return;
    const long size = ::sysconf(_SC_PAGESIZE);
    if (size > 0) page_size = static_cast<uintptr_t>(size);
    struct sigaction action {};
    action.sa_sigaction = on_sigbus;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    if (::sigaction(SIGBUS, &action, &previous_sigbus) == 0) sigbus_handler_installed = true;
}

bool register_mapping(const void* start, uint64_t length) {
    for (live_mapping& m : live_mappings) {
        if (m.start == 0 && m.end == 0) {
            // The slot is written end first, so the handler never sees a half-made range.
            m.end = reinterpret_cast<uintptr_t>(start) + static_cast<uintptr_t>(length);
            m.start = reinterpret_cast<uintptr_t>(start);
            return true;
        }
    }
    return false;
}

void unregister_mapping(const void* start) {
    for (live_mapping& m : live_mappings) {
        if (m.start == reinterpret_cast<uintptr_t>(start)) {
            m.start = 0;
            m.end = 0;
        }
    }
}

}  // namespace

file_bytes::~file_bytes() { release(); }

file_bytes::file_bytes(file_bytes&& other) noexcept { *this = std::move(other); }

file_bytes& file_bytes::operator=(file_bytes&& other) noexcept {
    if (this != &other) {
        release();
        data_ = other.data_;
        size_ = other.size_;
        map_ = other.map_;
        map_len_ = other.map_len_;
        heap_ = other.heap_;
        ok_ = other.ok_;
        other.data_ = nullptr;
        other.size_ = 0;
        other.map_ = nullptr;
        other.map_len_ = 0;
        other.heap_ = nullptr;
        other.ok_ = false;
    }
    return *this;
}

void file_bytes::release() {
    if (map_ != nullptr) {
        ::munmap(map_, static_cast<size_t>(map_len_));
        unregister_mapping(map_);
    }
    std::free(heap_);
    data_ = nullptr;
    size_ = 0;
    map_ = nullptr;
    map_len_ = 0;
    heap_ = nullptr;
    ok_ = false;
}

file_bytes read_whole_file(const char* path, uint64_t cap) {
    file_bytes out;
    input_file file(path);
    if (!file.is_open()) return out;
    uint64_t want = file.size();
    if (want > cap) want = cap;
    if (want >= map_threshold) {
        install_sigbus_handler();
        void* p = ::mmap(nullptr, static_cast<size_t>(want), PROT_READ, MAP_PRIVATE, file.fd(), 0);
        // A mapping that the handler cannot cover is given up for a plain read.
        if (p != MAP_FAILED && (!sigbus_handler_installed || !register_mapping(p, want))) {
            ::munmap(p, static_cast<size_t>(want));
            p = MAP_FAILED;
        }
        if (p != MAP_FAILED) {
            out.map_ = p;
            out.map_len_ = want;
            out.data_ = static_cast<const uint8_t*>(p);
            out.size_ = want;
            out.ok_ = true;
            return out;
        }
    }
    // Small files, and files that cannot be mapped, are read; a file whose size is unknown
    // (a pipe, a device) delivers what one bounded read gives.
    uint64_t alloc = want != 0 ? want : 1;
    out.heap_ = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(alloc)));
    if (out.heap_ == nullptr) return out;
    out.size_ = file.read_some(0, out.heap_, want);
    out.data_ = out.heap_;
    out.ok_ = true;
    return out;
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
