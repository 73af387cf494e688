#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/mman.h>
#include <unistd.h>

#include "geotag/geotag.h"

// Below this size a file is read into the heap; above it, mapped, so that a walk touches only
// the pages it looks at and no search allocates the whole cap.
static constexpr uint64_t map_threshold = 64 * 1024;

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

// What the live file_bytes_reuse holds for one path: the file the analysis opened, and the
// bytes the first search took from it. A search of any other path finds nothing here.
struct reused_file {
    int scopes = 0;
    std::string path;
    std::optional<input_file> file;
    std::shared_ptr<const uint8_t[]> window;  // the analysis' header window
    uint64_t window_len = 0;
    int64_t file_size = -1;
    file_bytes view;
    uint64_t cap = 0;
    uint64_t id = 0;  // 0 while nothing is held
};

reused_file reuse;
uint64_t last_reuse_id = 0;

void drop_reused_file() {
    reuse.view = file_bytes();
    reuse.file.reset();
    reuse.window.reset();
    reuse.window_len = 0;
    reuse.file_size = -1;
    reuse.path.clear();
    reuse.id = 0;
}

// A mapping of the first bytes of an open file, or null when it cannot be mapped and covered
// by the SIGBUS handler.
std::shared_ptr<const void> map_file(const input_file& file, uint64_t length) {
    install_sigbus_handler();
    void* p = ::mmap(nullptr, static_cast<size_t>(length), PROT_READ, MAP_PRIVATE, file.fd(), 0);
    if (p == MAP_FAILED) return nullptr;
    if (!sigbus_handler_installed || !register_mapping(p, length)) {
        ::munmap(p, static_cast<size_t>(length));
        return nullptr;
    }
    return std::shared_ptr<const void>(p, [length](const void* q) {
        ::munmap(const_cast<void*>(q), static_cast<size_t>(length));
        unregister_mapping(q);
    });
}

// The analysis' header window as a view; complete when it holds all that a whole read with
// cap would give.
file_bytes window_view(uint64_t cap) {
    const uint64_t whole = reuse.file_size > 0 ? static_cast<uint64_t>(reuse.file_size) : 0;
    return file_bytes::of_buffer(reuse.window, reuse.window_len,
                                 reuse.window_len == (whole < cap ? whole : cap));
}

bool holds_window(const char* path) {
    return reuse.scopes > 0 && reuse.window && reuse.path == path;
}

}  // namespace

file_bytes file_bytes::of_buffer(std::shared_ptr<const uint8_t[]> buffer, uint64_t size, bool complete) {
    file_bytes out;
    out.data_ = buffer.get();
    out.size_ = size;
    out.complete_ = complete;
    out.region_ = std::move(buffer);
    return out;
}

file_bytes read_file_start(const char* path, uint64_t cap) {
    if (holds_window(path) && !(reuse.view && reuse.cap == cap)) return window_view(cap);
    return read_whole_file(path, cap);
}

file_bytes read_whole_file(const char* path, uint64_t cap) {
    const bool reused = reuse.scopes > 0 && reuse.file && reuse.path == path;
    if (reused && reuse.view && reuse.cap == cap) return reuse.view;
    if (holds_window(path)) {
        // A file no longer than its header window is read already.
        file_bytes start = window_view(cap);
        if (start.complete()) return start;
    }

    file_bytes out;
    std::optional<input_file> opened;
    if (!reused) opened.emplace(path);
    const input_file& file = reused ? *reuse.file : *opened;
    if (!file.is_open()) return out;
    struct stat st {};
    const bool regular = ::fstat(file.fd(), &st) == 0 && S_ISREG(st.st_mode);
    uint64_t want = regular ? static_cast<uint64_t>(st.st_size > 0 ? st.st_size : 0) : file.size();
    if (want > cap) want = cap;
    if (want >= map_threshold) {
        if (auto region = map_file(file, want)) {
            out.data_ = static_cast<const uint8_t*>(region.get());
            out.size_ = want;
            out.mapped_ = true;
            out.region_ = std::move(region);
        }
    }
    if (!out) {
        // Small files, and files that cannot be mapped, are read; a file whose size is unknown
        // (a pipe, a device) delivers what one bounded read gives.
        std::shared_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[want != 0 ? want : 1]);
        if (!buffer) return out;
        out.size_ = file.read_some(0, buffer.get(), want);
        out.data_ = buffer.get();
        out.region_ = std::move(buffer);
    }
    if (reused) {
        reuse.view = out;
        reuse.cap = cap;
    }
    return out;
}

void file_bytes::release_pages_before(uint64_t end) const {
    if (!mapped_) return;
    if (end > size_) end = size_;
    const uint64_t length = end & ~static_cast<uint64_t>(page_size - 1);
    if (length != 0) ::madvise(const_cast<uint8_t*>(data_), static_cast<size_t>(length), MADV_DONTNEED);
}

file_bytes_reuse::file_bytes_reuse() { ++reuse.scopes; }

file_bytes_reuse::~file_bytes_reuse() {
    if (--reuse.scopes == 0) drop_reused_file();
}

void reuse_open_file(const char* path, input_file&& file, std::shared_ptr<const uint8_t[]> window,
                     uint64_t window_len, int64_t file_size) {
    if (reuse.scopes == 0) return;  // the file closes here
    drop_reused_file();
    reuse.path = path;
    reuse.file.emplace(std::move(file));
    reuse.window = std::move(window);
    reuse.window_len = reuse.window ? window_len : 0;
    reuse.file_size = file_size;
    reuse.id = ++last_reuse_id;
}

uint64_t reused_file_id(const char* path) {
    return reuse.scopes > 0 && reuse.id != 0 && reuse.path == path ? reuse.id : 0;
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
