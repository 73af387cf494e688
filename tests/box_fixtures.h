// Builders of small ISO box structured files (and the TIFF and XMP blocks they carry) for the
// geotag walk tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "test_context.h"
#include "geotag/geotag.h"

namespace fixture {

using bytes = std::vector<uint8_t>;

inline bytes be16(uint16_t v) { return {uint8_t(v >> 8), uint8_t(v)}; }
inline bytes be32(uint32_t v) {
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}
inline bytes be64(uint64_t v) {
    bytes out;
    for (int i = 7; i >= 0; --i) out.push_back(uint8_t(v >> (8 * i)));
    return out;
}
inline bytes text(std::string_view s) { return bytes(s.begin(), s.end()); }
inline bytes zeros(std::size_t n) { return bytes(n, 0); }

inline bytes cat(std::initializer_list<bytes> parts) {
    bytes out;
    for (const bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A box with a 32-bit size.
inline bytes box(std::string_view type, const bytes& payload) {
    return cat({be32(uint32_t(payload.size() + 8)), text(type.substr(0, 4)), payload});
}

// A box whose 32-bit size field holds an arbitrary value (0, or a lie).
inline bytes box_sized(uint32_t size, std::string_view type, const bytes& payload) {
    return cat({be32(size), text(type.substr(0, 4)), payload});
}

// A box with size 1 and a 64-bit largesize (by default the true size).
inline bytes large_box(std::string_view type, const bytes& payload, uint64_t size = 0) {
    return cat(
        {be32(1), text(type.substr(0, 4)), be64(size ? size : payload.size() + 16), payload});
}

inline bytes full_box(std::string_view type, uint8_t version, uint32_t flags,
                      const bytes& payload) {
    return box(type, cat({bytes{version, uint8_t(flags >> 16), uint8_t(flags >> 8), uint8_t(flags)},
                          payload}));
}

inline const bytes xmp_uuid = {0xBE, 0x7A, 0xCF, 0xCB, 0x97, 0xA9, 0x42, 0xE8,
                               0x9C, 0x71, 0x99, 0x94, 0x91, 0xE3, 0xAF, 0xAC};
inline const bytes cr3_uuid = {0x85, 0xC0, 0xB6, 0x87, 0x82, 0x0F, 0x11, 0xE0,
                               0x81, 0x11, 0xF4, 0xCE, 0x46, 0x2B, 0x6A, 0x48};

inline const std::string_view xyz_type = "\xA9xyz";

// The (c)xyz atom with its 16-bit length and language prefix.
inline bytes xyz_prefixed(std::string_view point) {
    return box(xyz_type, cat({be16(uint16_t(point.size())), be16(0x15C7), text(point)}));
}

// A 16.16 fixed-point number as the 3GPP location box stores it.
inline bytes fixed(double v) { return be32(uint32_t(int32_t(std::lround(v * 65536.0)))); }

// A loci box with a UTF-8 name (name bytes followed by one 00).
inline bytes loci(std::string_view name, double lon, double lat, double alt) {
    return full_box("loci", 0, 0,
                    cat({be16(0x15C7), text(name), bytes{0}, bytes{0}, fixed(lon), fixed(lat),
                         fixed(alt), text("earth"), bytes{0}, bytes{0}}));
}

// A QuickTime metadata box: keys (each name in the "mdta" namespace) and ilst items, each item
// a key index with its children (usually one "data" box).
inline bytes keys_box(std::initializer_list<std::string_view> names) {
    bytes entries;
    for (std::string_view n : names)
        entries = cat({entries, be32(uint32_t(n.size() + 8)), text("mdta"), text(n)});
    return full_box("keys", 0, 0, cat({be32(uint32_t(names.size())), entries}));
}
inline bytes data_box(std::string_view value) {
    return box("data", cat({be32(1), be32(0), text(value)}));
}
inline bytes ilst_item(uint32_t key_index, const bytes& children) {
    return cat({be32(uint32_t(children.size() + 8)), be32(key_index), children});
}
inline constexpr std::string_view location_key = "com.apple.quicktime.location.ISO6709";
inline bytes hdlr_mdta() {
    return full_box("hdlr", 0, 0, cat({be32(0), text("mdta"), zeros(12), bytes{0}}));
}
// The ISO form: version and flags before the children.
inline bytes meta_full(const bytes& children) { return full_box("meta", 0, 0, children); }
// QuickTime's own form: the hdlr child comes first, with no version and flags.
inline bytes meta_quicktime(const bytes& children) {
    return box("meta", cat({hdlr_mdta(), children}));
}

// A TIFF block (big or little endian) whose IFD0 points to a GPS directory, or, with gps_first,
// whose first directory is the GPS directory itself (as in CR3's CMT4).
inline bytes tiff_gps(bool big_endian, double lat, double lon, bool gps_first = false) {
    auto u16 = [&](uint16_t v) {
        return big_endian ? be16(v) : bytes{uint8_t(v), uint8_t(v >> 8)};
    };
    auto u32 = [&](uint32_t v) {
        return big_endian ? be32(v)
                          : bytes{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    };
    auto entry = [&](uint16_t tag, uint16_t type, uint32_t count, const bytes& value) {
        bytes v = value;
        v.resize(4, 0);
        return cat({u16(tag), u16(type), u32(count), v});
    };
    auto dms = [&](double deg) {
        deg = std::fabs(deg);
        uint32_t d = uint32_t(deg);
        double m = (deg - d) * 60;
        uint32_t mi = uint32_t(m);
        uint32_t s = uint32_t(std::lround((m - mi) * 60 * 10000));
        return cat({u32(d), u32(1), u32(mi), u32(1), u32(s), u32(10000)});
    };
    bytes header = cat({text(big_endian ? "MM" : "II"), u16(42), u32(8)});
    uint32_t gps_ifd = gps_first ? 8 : 8 + 2 + 12 + 4;
    bytes ifd0 = cat({u16(1), entry(0x8825, 4, 1, u32(gps_ifd)), u32(0)});
    uint32_t values = gps_ifd + 2 + 4 * 12 + 4;
    bytes gps = cat({u16(4), entry(1, 2, 2, text(lat < 0 ? "S" : "N")), entry(2, 5, 3, u32(values)),
                     entry(3, 2, 2, text(lon < 0 ? "W" : "E")), entry(4, 5, 3, u32(values + 24)),
                     u32(0), dms(lat), dms(lon)});
    return gps_first ? cat({header, gps}) : cat({header, ifd0, gps});
}

inline bytes xmp_packet(double lat, double lon) {
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                  "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
                  "xmlns:exif=\"http://ns.adobe.com/exif/1.0/\" exif:GPSLatitude=\"%.6f\" "
                  "exif:GPSLongitude=\"%.6f\"/></rdf:RDF></x:xmpmeta>",
                  lat, lon);
    return text(buf);
}

// A file in the test's temporary directory, removed when the test ends.
class temp_file {
public:
    explicit temp_file(const bytes& content) {
        char name[] = "/tmp/morvi-box-XXXXXX";
        int fd = ::mkstemp(name);
        path_ = name;
        if (fd >= 0) {
            std::size_t done = 0;
            while (done < content.size()) {
                ssize_t n = ::write(fd, content.data() + done, content.size() - done);
                if (n <= 0) break;
                done += std::size_t(n);
            }
            ::close(fd);
        }
    }
    ~temp_file() { ::unlink(path_.c_str()); }
    temp_file(const temp_file&) = delete;
    temp_file& operator=(const temp_file&) = delete;
    const char* path() const { return path_.c_str(); }

private:
    std::string path_;
};

// Runs one walk on a file with the given content and returns what it collected.
inline std::vector<geotag> run_walk(void (*walk)(analysis_context&, const char*), const bytes& content) {
    temp_file file(content);
    test_ctx().geotags.count = 0;
    const file_bytes_reuse scope(test_ctx());
    walk(test_ctx(), file.path());
    return std::vector<geotag>(test_ctx().geotags.items, test_ctx().geotags.items + test_ctx().geotags.count);
}

}  // namespace fixture
