// Structure headers of an open file, read through one page-sized window. The Matroska and AVI
// walks read headers of a few bytes each; a damaged or hostile file can hold millions of empty
// elements in a row, and the window makes such a run cost one read per page instead of one
// per header. Large elements are still stepped over by position.
#pragma once

#include <cstdint>
#include <cstring>

#include "catalogue/catalogue.h"

class read_ahead {
public:
    static constexpr uint64_t window_size = 4096;

    explicit read_ahead(const input_file& file) : file_(file) {}

    // Copies up to n (at most window_size) bytes found at pos; returns how many the file holds.
    uint64_t read_some(uint64_t pos, uint8_t* dst, uint64_t n) {
        if (n > window_size) return 0;
        if (!(pos >= start_ && pos - start_ <= held_ && n <= held_ - (pos - start_))) {
            start_ = pos;
            held_ = file_.read_some(pos, window_, window_size);
        }
        uint64_t offset = pos - start_;
        uint64_t got = n <= held_ - offset ? n : held_ - offset;
        if (got != 0) std::memcpy(dst, window_ + offset, static_cast<std::size_t>(got));
        return got;
    }

    bool read_at(uint64_t pos, uint8_t* dst, uint64_t n) { return read_some(pos, dst, n) == n; }

private:
    const input_file& file_;
    uint64_t start_ = 0;
    uint64_t held_ = 0;
    uint8_t window_[window_size];
};
