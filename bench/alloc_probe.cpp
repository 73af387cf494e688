// SPDX-License-Identifier: MIT
// Allocation probe, loaded with LD_PRELOAD into the processes the benchmark runs. It records,
// per process, the largest single heap request, the peak of live heap bytes and the largest
// anonymous mapping the program asked for itself, and at exit appends one line for each
// process named morvi, or morvi_lib_calls (the library's driver), to the file that
// MORVI_BENCH_PROBE names:
//     pid largest_request peak_live_heap largest_anon_map requests_of_64MiB_or_more
// Peak resident memory misses a large allocation whose pages are never touched; this does not.
// It interposes malloc and friends over glibc's own entry points, so it needs no dlsym and
// cannot recurse.
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
extern char* program_invocation_short_name;
}

namespace {

constexpr std::size_t big_request = std::size_t{64} << 20;

// Atomic, since morvi allocates from several threads at once when it analyses with -j.
std::atomic<std::size_t> largest_request;
std::atomic<std::size_t> live_bytes;
std::atomic<std::size_t> peak_live;
std::atomic<std::size_t> largest_anon_map;
std::atomic<std::size_t> big_requests;

void raise_to(std::atomic<std::size_t>& slot, std::size_t v) {
    std::size_t seen = slot.load(std::memory_order_relaxed);
    while (v > seen && !slot.compare_exchange_weak(seen, v, std::memory_order_relaxed)) {
    }
}

void note_request(std::size_t n) {
    raise_to(largest_request, n);
    if (n >= big_request) big_requests.fetch_add(1, std::memory_order_relaxed);
}

void note_live(void* p) {
    if (p == nullptr) return;
    std::size_t n = malloc_usable_size(p);
    raise_to(peak_live, live_bytes.fetch_add(n, std::memory_order_relaxed) + n);
}

void take_away(std::size_t n) {
    // Memory allocated before the probe was loaded may be freed through it; never below zero.
    std::size_t seen = live_bytes.load(std::memory_order_relaxed);
    while (!live_bytes.compare_exchange_weak(seen, n > seen ? 0 : seen - n, std::memory_order_relaxed)) {
    }
}

void note_gone(void* p) {
    if (p == nullptr) return;
    take_away(malloc_usable_size(p));
}

char* put_number(char* out, std::size_t v) {
    char digits[24];
    int k = 0;
    do {
        digits[k++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (k > 0) *out++ = digits[--k];
    return out;
}

__attribute__((destructor)) void report() {
    const char* name = program_invocation_short_name;
    if (std::strcmp(name, "morvi") != 0 && std::strcmp(name, "morvi_lib_calls") != 0) return;
    const char* path = std::getenv("MORVI_BENCH_PROBE");
    if (path == nullptr || *path == '\0') return;
    char line[160];
    char* p = line;
    p = put_number(p, static_cast<std::size_t>(::getpid()));
    for (std::size_t v : {largest_request.load(), peak_live.load(), largest_anon_map.load(), big_requests.load()}) {
        *p++ = ' ';
        p = put_number(p, v);
    }
    *p++ = '\n';
    int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    // One write per line with O_APPEND, so lines of concurrent processes do not interleave.
    ssize_t ignored = ::write(fd, line, static_cast<std::size_t>(p - line));
    (void)ignored;
    ::close(fd);
}

}  // namespace

extern "C" {

void* malloc(std::size_t n) {
    note_request(n);
    void* p = __libc_malloc(n);
    note_live(p);
    return p;
}

void* calloc(std::size_t count, std::size_t n) {
    if (n != 0 && count > SIZE_MAX / n) return __libc_calloc(count, n);  // fails by itself
    note_request(count * n);
    void* p = __libc_calloc(count, n);
    note_live(p);
    return p;
}

void* realloc(void* old, std::size_t n) {
    note_request(n);
    std::size_t before = old != nullptr ? malloc_usable_size(old) : 0;
    void* p = __libc_realloc(old, n);
    if (p != nullptr || n == 0) {
        take_away(before);
        note_live(p);
    }
    return p;
}

void free(void* p) {
    note_gone(p);
    __libc_free(p);
}

void* memalign(std::size_t align, std::size_t n) {
    note_request(n);
    void* p = __libc_memalign(align, n);
    note_live(p);
    return p;
}

void* aligned_alloc(std::size_t align, std::size_t n) { return memalign(align, n); }

int posix_memalign(void** out, std::size_t align, std::size_t n) {
    if (align < sizeof(void*) || (align & (align - 1)) != 0) return EINVAL;
    void* p = memalign(align, n);
    if (p == nullptr) return ENOMEM;
    *out = p;
    return 0;
}

// Only the program's own calls arrive here: glibc's allocator maps through an internal entry.
void* mmap(void* addr, std::size_t n, int prot, int flags, int fd, off_t offset) {
    if ((flags & MAP_ANONYMOUS) != 0) {
        raise_to(largest_anon_map, n);
        note_request(n);
    }
    long r = ::syscall(SYS_mmap, addr, n, prot, flags, fd, offset);
    return reinterpret_cast<void*>(r);
}

}  // extern "C"
