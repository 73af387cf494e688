#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

#include "geotag/geotag.h"

// Below this size a file is read into the heap; above it, mapped, so that a walk touches only
// the pages it looks at and no search allocates the whole cap.
static constexpr uint64_t map_threshold = 256 * 1024;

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
    if (map_ != nullptr) ::munmap(map_, static_cast<size_t>(map_len_));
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
        void* p = ::mmap(nullptr, static_cast<size_t>(want), PROT_READ, MAP_PRIVATE, file.fd(), 0);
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
