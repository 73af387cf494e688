// Builders for the hostile-input tests: byte strings of boxes, chunks, segments and elements
// written field by field, and a scratch directory for files that the code opens by path.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace hostile {

using bytes = std::vector<uint8_t>;

inline bytes& operator+=(bytes& a, const bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
inline bytes operator+(bytes a, const bytes& b) { return a += b; }

inline bytes text(const std::string& s) { return bytes(s.begin(), s.end()); }
inline bytes zeros(std::size_t n) { return bytes(n, 0); }

inline bytes be(uint64_t v, int n) {
    bytes out;
    for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return out;
}
inline bytes le(uint64_t v, int n) {
    bytes out;
    for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return out;
}

// ISO base media box with a 32-bit size that counts its header.
inline bytes box(const std::string& type, const bytes& payload) {
    return be(payload.size() + 8, 4) + text(type) + payload;
}
// A box header whose size field is whatever the test wants it to claim.
inline bytes box_claiming(uint32_t size, const std::string& type, const bytes& payload) {
    return be(size, 4) + text(type) + payload;
}
inline bytes large_box(uint64_t size, const std::string& type, const bytes& payload) {
    return be(1, 4) + text(type) + be(size, 8) + payload;
}

// RIFF chunk (little-endian size, pad byte after odd data).
inline bytes chunk(const std::string& id, const bytes& data) {
    bytes out = text(id) + le(data.size(), 4) + data;
    if (data.size() % 2) out.push_back(0);
    return out;
}

// PNG chunk with a zero CRC (the walk does not check it).
inline bytes png_chunk(const std::string& type, const bytes& data) {
    return be(data.size(), 4) + text(type) + data + zeros(4);
}
inline bytes png_signature() { return {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}; }

// JPEG marker segment; the length counts itself.
inline bytes jpeg_segment(uint8_t marker, const bytes& payload) {
    return bytes{0xFF, marker} + be(payload.size() + 2, 2) + payload;
}

// EBML element with a size of the shortest length.
inline bytes ebml_id(uint64_t id) {
    int n = 1;
    while (n < 4 && (id >> (8 * n)) != 0) ++n;
    return be(id, n);
}
inline bytes ebml_size(uint64_t n) {
    for (int len = 1; len <= 8; ++len) {
        if (n < (uint64_t(1) << (7 * len)) - 1) return be((uint64_t(1) << (7 * len)) | n, len);
    }
    return {};
}
inline bytes ebml(uint64_t id, const bytes& data) { return ebml_id(id) + ebml_size(data.size()) + data; }

// TIFF block, little-endian, whose IFD0 points at a GPS IFD with latitude and longitude.
inline bytes tiff_with_gps() {
    auto rational3 = [](uint32_t d, uint32_t m, uint32_t s) {
        return le(d, 4) + le(1, 4) + le(m, 4) + le(1, 4) + le(s, 4) + le(1, 4);
    };
    const uint32_t ifd0 = 8, gps = ifd0 + 2 + 12 + 4, data = gps + 2 + 4 * 12 + 4;
    bytes out = text("II") + le(42, 2) + le(ifd0, 4);
    out += le(1, 2) + le(0x8825, 2) + le(4, 2) + le(1, 4) + le(gps, 4) + le(0, 4);
    out += le(4, 2);
    out += le(1, 2) + le(2, 2) + le(2, 4) + text("N") + zeros(3);
    out += le(2, 2) + le(5, 2) + le(3, 4) + le(data, 4);
    out += le(3, 2) + le(2, 2) + le(2, 4) + text("E") + zeros(3);
    out += le(4, 2) + le(5, 2) + le(3, 4) + le(data + 24, 4);
    out += le(0, 4);
    out += rational3(27, 35, 29) + rational3(86, 33, 50);
    return out;
}

inline const char* xmp_packet() {
    return "<x:xmpmeta><rdf:Description exif:GPSLatitude=\"27,35.5N\" "
           "exif:GPSLongitude=\"86,33.8E\"/></x:xmpmeta>";
}

// A private directory for the files of one test binary run.
inline const std::filesystem::path& scratch() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvi-hostile-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp";
        return std::filesystem::path(pattern);
    }();
    return dir;
}

inline std::string write_file(const std::string& name, const bytes& data) {
    std::string path = (scratch() / name).string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr) << path;
    if (f != nullptr) {
        if (!data.empty()) std::fwrite(data.data(), 1, data.size(), f);
        std::fclose(f);
    }
    return path;
}

}  // namespace hostile
