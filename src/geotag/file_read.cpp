#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/mman.h>
#include <unistd.h>

#include "geotag/geotag.h"

// Below this size a file is read into the heap; above it, mapped where the context allows it,
// so that a walk touches only the pages it looks at and no search allocates the whole cap.
static constexpr uint64_t map_threshold = 64 * 1024;

// A mapped file that shrinks while a walk reads it (another program truncates or rewrites it)
// makes every page past its new end raise SIGBUS. The handler below maps zero pages over the
// rest of such a mapping and lets the read go on, so the walk sees the lost bytes as zeros and
// ends normally. Faults outside the live mappings go to whatever handled SIGBUS before.
//
// The table of live mappings is shared by every thread that analyses files; the handler runs on
// the faulting thread at any moment, so the slots are lock-free atomics, claimed by exchange.
namespace {

struct live_mapping {
    std::atomic<uintptr_t> start{0};
    std::atomic<uintptr_t> end{0};
};

// Each worker holds at most a few mappings at once (the file it searches, and the HEIF scan's
// view of it); a mapping that finds no free slot is not made, and the file is read instead.
constexpr int max_live_mappings = 1024;
live_mapping live_mappings[max_live_mappings];  // free slots have start == 0
// A slot being filled holds this start, which no page-aligned mapping has.
constexpr uintptr_t slot_claimed = 1;
struct sigaction previous_sigbus;
std::atomic<bool> sigbus_handler_installed{false};
std::once_flag sigbus_once;
uintptr_t page_size = 4096;

void on_sigbus(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<uintptr_t>(info->si_addr);
    for (const live_mapping& m : live_mappings) {
        const uintptr_t start = m.start.load(std::memory_order_acquire);
        if (start <= slot_claimed || address < start) continue;
        const uintptr_t end = m.end.load(std::memory_order_acquire);
        // A slot freed and taken again between the two loads is passed over.
        if (address >= end || m.start.load(std::memory_order_acquire) != start) continue;
        const uintptr_t page = address & ~(page_size - 1);
        void* zeros = ::mmap(reinterpret_cast<void*>(page), end - page, PROT_READ,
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

// Returns the slot now holding the mapping, or -1 when the table is full.
int register_mapping(const void* start, uint64_t length) {
    const auto begin = reinterpret_cast<uintptr_t>(start);
    for (int i = 0; i < max_live_mappings; ++i) {
        live_mapping& m = live_mappings[i];
        uintptr_t expected = 0;
        if (m.start.load(std::memory_order_relaxed) != 0 ||
            !m.start.compare_exchange_strong(expected, slot_claimed, std::memory_order_acquire))
            continue;
        // The end is in place before the start is published, and the handler reads the start
        // first, so it never sees a half-made range.
        m.end.store(begin + static_cast<uintptr_t>(length), std::memory_order_relaxed);
        m.start.store(begin, std::memory_order_release);
        return i;
    }
    return -1;
}

// A mapping of the first bytes of an open file, or null when it cannot be mapped and covered
// by the SIGBUS handler.
std::shared_ptr<const void> map_file(const input_file& file, uint64_t length) {
    if (!sigbus_handler_installed.load(std::memory_order_acquire)) return nullptr;
    void* p = ::mmap(nullptr, static_cast<size_t>(length), PROT_READ, MAP_PRIVATE, file.fd(), 0);
    if (p == MAP_FAILED) return nullptr;
    const int slot = register_mapping(p, length);
    if (slot < 0) {
        ::munmap(p, static_cast<size_t>(length));
        return nullptr;
    }
    return std::shared_ptr<const void>(p, [length, slot](const void* q) {
        // The slot is freed before the pages go: once they are gone, another thread may map
        // something at the same address, and no entry of this mapping may still cover it. Only
        // the owner reads these pages, and it is here, so no fault can come in between.
        live_mappings[slot].start.store(0, std::memory_order_release);
        ::munmap(const_cast<void*>(q), static_cast<size_t>(length));
    });
}

void drop_searched_file(searched_file_state& held) {
    held.view = file_bytes();
    held.file.reset();
    held.window.reset();
    held.window_len = 0;
    held.file_size = -1;
    held.path.clear();
    held.id = 0;
}

bool holds(const searched_file_state& held, const char* path) {
    return held.file && held.path == path;
}

// The analysis' header window as a view; complete when it holds all that a whole read with
// cap would give.
file_bytes window_view(const searched_file_state& held, uint64_t cap) {
    const uint64_t whole = held.file_size > 0 ? static_cast<uint64_t>(held.file_size) : 0;
    return file_bytes::of_buffer(held.window, held.window.get(), held.window_len,
                                 held.window_len == (whole < cap ? whole : cap));
}

bool holds_window(const searched_file_state& held, const char* path) {
    return held.scopes > 0 && held.window && holds(held, path);
}

}  // namespace

bool enable_file_mapping() {
    std::call_once(sigbus_once, [] {
        const long size = ::sysconf(_SC_PAGESIZE);
        if (size > 0) page_size = static_cast<uintptr_t>(size);
        struct sigaction action {};
        action.sa_sigaction = on_sigbus;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        if (::sigaction(SIGBUS, &action, &previous_sigbus) == 0)
            sigbus_handler_installed.store(true, std::memory_order_release);
    });
    return sigbus_handler_installed.load(std::memory_order_acquire);
}

file_bytes file_bytes::of_buffer(std::shared_ptr<const void> owner, const uint8_t* data,
                                 uint64_t size, bool complete) {
    file_bytes out;
    out.data_ = data;
    out.size_ = size;
    out.complete_ = complete;
    out.region_ = std::move(owner);
    return out;
}

const input_file& searched_file(analysis_context& ctx, const char* path) {
    searched_file_state& held = ctx.file;
    if (!holds(held, path)) {
        drop_searched_file(held);
        held.path = path;
        held.file.emplace(path);
    }
    return *held.file;
}

file_bytes read_file_start(analysis_context& ctx, const char* path, uint64_t cap) {
    const searched_file_state& held = ctx.file;
    if (holds_window(held, path) && !(held.view && held.cap == cap)) return window_view(held, cap);
    return read_whole_file(ctx, path, cap);
}

file_bytes read_whole_file(analysis_context& ctx, const char* path, uint64_t cap) {
    searched_file_state& held = ctx.file;
    const bool keep = held.scopes > 0;
    if (keep && holds(held, path) && held.view && held.cap == cap) return held.view;
    if (holds_window(held, path)) {
        // A file no longer than its header window is read already.
        file_bytes start = window_view(held, cap);
        if (start.complete()) return start;
    }

    const input_file& file = searched_file(ctx, path);
    file_bytes out;
    if (!file.is_open()) return out;
    if (file.in_memory()) {
        // Bytes in memory are their own view; nothing is copied.
        const std::span<const uint8_t> bytes = file.memory();
        const uint64_t n = bytes.size() < cap ? bytes.size() : cap;
        static const uint8_t none = 0;
        out = file_bytes::of_buffer(std::shared_ptr<const void>(&none, [](const void*) {}),
                                    n != 0 ? bytes.data() : &none, n, true);
    } else {
        struct stat st {};
        const bool regular = ::fstat(file.fd(), &st) == 0 && S_ISREG(st.st_mode);
        uint64_t want =
            regular ? static_cast<uint64_t>(st.st_size > 0 ? st.st_size : 0) : file.size();
        if (want > cap) want = cap;
        if (want >= map_threshold && ctx.map_files) {
            if (auto region = map_file(file, want)) {
                out.data_ = static_cast<const uint8_t*>(region.get());
                out.size_ = want;
                out.mapped_ = true;
                out.region_ = std::move(region);
            }
        }
        if (!out) {
            // Small files, and files that cannot be mapped, are read; a file whose size is
            // unknown (a pipe, a device) delivers what one bounded read gives.
            std::shared_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[want != 0 ? want : 1]);
            if (!buffer) return out;
            out.size_ = file.read_some(0, buffer.get(), want);
            out.data_ = buffer.get();
            out.region_ = std::move(buffer);
        }
    }
    if (keep) {
        held.view = out;
        held.cap = cap;
    }
    return out;
}

void file_bytes::release_pages_before(uint64_t end) const {
    if (!mapped_) return;
    if (end > size_) end = size_;
    const uint64_t length = end & ~static_cast<uint64_t>(page_size - 1);
    if (length != 0) ::madvise(const_cast<uint8_t*>(data_), static_cast<size_t>(length), MADV_DONTNEED);
}

file_bytes_reuse::file_bytes_reuse(analysis_context& ctx) : ctx_(ctx) { ++ctx_.file.scopes; }

file_bytes_reuse::~file_bytes_reuse() {
    if (--ctx_.file.scopes == 0) drop_searched_file(ctx_.file);
}

void reuse_open_file(analysis_context& ctx, const char* path, input_file&& file,
                     std::shared_ptr<const uint8_t[]> window, uint64_t window_len,
                     int64_t file_size) {
    searched_file_state& held = ctx.file;
    if (held.scopes == 0) return;  // the file closes here
    drop_searched_file(held);
    held.path = path;
    held.file.emplace(std::move(file));
    held.window = std::move(window);
    held.window_len = held.window ? window_len : 0;
    held.file_size = file_size;
    held.id = ++held.last_id;
}

uint64_t reused_file_id(const analysis_context& ctx, const char* path) {
    const searched_file_state& held = ctx.file;
    return held.scopes > 0 && held.id != 0 && holds(held, path) ? held.id : 0;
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
