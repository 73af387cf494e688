// Builds small TIFF structures for the tests: a header, directories of entries and their values,
// in either byte order. Values of more than 4 bytes are placed after the directory that holds
// them, as writers normally do.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

#include <gtest/gtest.h>

struct tiff_entry {
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    std::vector<uint8_t> value;          // in the file's byte order
    std::optional<uint32_t> offset = {};  // forces the value-offset field
};

class tiff_builder {
public:
    explicit tiff_builder(bool big_endian = false) : be_(big_endian) {
        bytes_ = {uint8_t(be_ ? 'M' : 'I'), uint8_t(be_ ? 'M' : 'I')};
        put16(bytes_, 42);
        put32(bytes_, 8);
    }

    bool big_endian() const { return be_; }
    std::vector<uint8_t>& bytes() { return bytes_; }

    // Appends a directory and its out-of-line values; returns the directory's offset.
    uint32_t add_ifd(const std::vector<tiff_entry>& entries) {
        if (bytes_.size() % 2) bytes_.push_back(0);
        const auto at = uint32_t(bytes_.size());
        put16(bytes_, uint16_t(entries.size()));
        std::vector<std::size_t> slots;
        for (const tiff_entry& e : entries) {
            put16(bytes_, e.tag);
            put16(bytes_, e.type);
            put32(bytes_, e.count);
            slots.push_back(bytes_.size());
            uint8_t inline_value[4] = {};
            if (!e.value.empty() && e.value.size() <= 4 && !e.offset)
                std::memcpy(inline_value, e.value.data(), e.value.size());
            bytes_.insert(bytes_.end(), inline_value, inline_value + 4);
        }
        put32(bytes_, 0);  // next directory
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const tiff_entry& e = entries[i];
            if (e.offset) {
                patch32(slots[i], *e.offset);
            } else if (e.value.size() > 4) {
                patch32(slots[i], uint32_t(bytes_.size()));
                bytes_.insert(bytes_.end(), e.value.begin(), e.value.end());
            }
        }
        return at;
    }

    void set_ifd0(uint32_t offset) { patch32(4, offset); }

    // A GPS IFD with the given entries and an IFD0 that points at it (plus extra IFD0 entries).
    std::vector<uint8_t> with_gps(const std::vector<tiff_entry>& gps,
                                  std::vector<tiff_entry> ifd0_extra = {}) {
        const uint32_t gps_at = add_ifd(gps);
        ifd0_extra.insert(ifd0_extra.begin(), long1(34853, gps_at));
        set_ifd0(add_ifd(ifd0_extra));
        return bytes_;
    }

    // Entry makers, each in this builder's byte order.
    // ASCII values carry their terminating NUL in the count, as TIFF writes them.
    tiff_entry ascii(uint16_t tag, const std::string& text) const {
        std::vector<uint8_t> out(text.begin(), text.end());
        out.push_back(0);
        return {tag, 2, uint32_t(out.size()), out};
    }
    tiff_entry byte1(uint16_t tag, uint8_t v) const { return {tag, 1, 1, {v}}; }
    tiff_entry long1(uint16_t tag, uint32_t v, uint16_t type = 4) const {
        std::vector<uint8_t> out;
        put32(out, v);
        return {tag, type, 1, out};
    }
    tiff_entry shorts(uint16_t tag, std::initializer_list<uint16_t> vs) const {
        std::vector<uint8_t> out;
        for (uint16_t v : vs) put16(out, v);
        return {tag, 3, uint32_t(vs.size()), out};
    }
    tiff_entry rationals(uint16_t tag, std::initializer_list<std::pair<uint32_t, uint32_t>> vs,
                         uint16_t type = 5) const {
        std::vector<uint8_t> out;
        for (auto [n, d] : vs) {
            put32(out, n);
            put32(out, d);
        }
        return {tag, type, uint32_t(vs.size()), out};
    }
    tiff_entry doubles(uint16_t tag, const std::vector<double>& vs, uint16_t type = 12) const {
        std::vector<uint8_t> out;
        for (double v : vs) {
            uint64_t bits;
            std::memcpy(&bits, &v, 8);
            for (int i = 0; i < 8; ++i) out.push_back(uint8_t(bits >> (be_ ? 56 - 8 * i : 8 * i)));
        }
        return {tag, type, uint32_t(vs.size()), out};
    }

    // Degrees, minutes and seconds as three whole rationals.
    tiff_entry dms(uint16_t tag, uint32_t d, uint32_t m, uint32_t s) const {
        return rationals(tag, {{d, 1}, {m, 1}, {s, 1}});
    }

private:
    void put16(std::vector<uint8_t>& out, uint16_t v) const {
        if (be_) out.insert(out.end(), {uint8_t(v >> 8), uint8_t(v)});
        else out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8)});
    }
    void put32(std::vector<uint8_t>& out, uint32_t v) const {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (be_ ? 24 - 8 * i : 8 * i)));
    }
    void patch32(std::size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_[at + i] = uint8_t(v >> (be_ ? 24 - 8 * i : 8 * i));
    }

    bool be_;
    std::vector<uint8_t> bytes_;
};

inline void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A path in the temporary directory that no other test, nor another test process running at
// the same time, uses.
inline std::string temp_path(const std::string& name) {
    std::string dir = testing::TempDir();
    if (!dir.empty() && dir.back() != '/') dir += '/';
    std::string test = "none";
    if (const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info())
        test = std::string(info->test_suite_name()) + "." + info->name();
    return dir + "morvi_geotag_" + std::to_string(::getpid()) + "_" + test + "_" + name;
}
