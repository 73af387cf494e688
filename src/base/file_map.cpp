// SPDX-License-Identifier: MIT
// The first bytes of a file as the searches read them, mapped where that is safe.
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <sys/stat.h>
#include <sys/mman.h>
#include <unistd.h>

#include "base/input.h"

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

file_bytes file_bytes::borrowed(byte_span bytes, bool complete) {
    static const uint8_t none = 0;
    file_bytes out;
    out.data_ = bytes.empty() ? &none : bytes.data();
    out.size_ = bytes.size();
    out.complete_ = complete;
    out.region_ = std::shared_ptr<const void>(&none, [](const void*) {});
    return out;
}

file_bytes file_bytes::read(const input_file& file, uint64_t cap, bool map_files) {
    file_bytes out;
    if (!file.is_open()) return out;
    if (file.in_memory()) {
        // Bytes in memory are their own view; nothing is copied.
        const byte_span bytes = file.memory();
        return borrowed(bytes.first(static_cast<std::size_t>(bytes.size() < cap ? bytes.size() : cap)), true);
    }
    struct stat st {};
    const bool regular = ::fstat(file.fd(), &st) == 0 && S_ISREG(st.st_mode);
    uint64_t want = regular ? static_cast<uint64_t>(st.st_size > 0 ? st.st_size : 0) : file.size();
    if (want > cap) want = cap;
    if (want >= map_threshold && map_files) {
        if (auto region = map_file(file, want)) {
            out.data_ = static_cast<const uint8_t*>(region.get());
            out.size_ = want;
            out.mapped_ = true;
            out.region_ = std::move(region);
            return out;
        }
    }
    // Small files, and files that cannot be mapped, are read; a file whose size is unknown (a
    // pipe, a device) delivers what one bounded read gives.
    std::shared_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[want != 0 ? want : 1]);
    if (!buffer) return out;
    out.size_ = file.read_some(0, buffer.get(), want);
    out.data_ = buffer.get();
    out.region_ = std::move(buffer);
    return out;
}

void file_bytes::release_pages_before(uint64_t end) const {
    if (!mapped_) return;
    if (end > size_) end = size_;
    const uint64_t length = end & ~static_cast<uint64_t>(page_size - 1);
    if (length != 0) ::madvise(const_cast<uint8_t*>(data_), static_cast<size_t>(length), MADV_DONTNEED);
}

namespace {

uint64_t whole_read_size(int64_t size) {
    const uint64_t whole = size > 0 ? static_cast<uint64_t>(size) : 0;
    return whole < whole_file_cap ? whole : whole_file_cap;
}

}  // namespace

const file_bytes& file_source::first_bytes() {
    if (first_) return first_;
    // A file no longer than its header window is read already.
    if (!file_.in_memory() && window_.size() == whole_read_size(size_))
        first_ = file_bytes::borrowed(window_, true);
    else
        first_ = file_bytes::read(file_, whole_file_cap, map_files_);
    return first_;
}

file_bytes file_source::start() {
    if (first_ || file_.in_memory()) return first_bytes();
    return file_bytes::borrowed(window_, window_.size() == whole_read_size(size_));
}
