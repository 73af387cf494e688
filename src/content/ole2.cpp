// SPDX-License-Identifier: MIT
// OLE2 compound files (CFB) told apart by the streams their directory names, or by the root
// entry's class: Word, Excel, PowerPoint, Visio, Publisher, Outlook messages and Windows
// Installer packages. The directory's sector chain is followed through the FAT with bounded
// reads and a cap on the sectors visited.
#include <string_view>

#include "base/input.h"
#include "content/binary_types.h"
#include "content/readers.h"

namespace {

constexpr std::string_view cfb_signature = "\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1";
constexpr uint32_t end_of_chain = 0xfffffffe;
constexpr uint32_t max_regular_sector = 0xfffffffa;
// A document's directory fills a few sectors; the cap ends a chain that loops or runs on.
constexpr unsigned max_directory_sectors = 64;
constexpr uint64_t entry_size = 128;
constexpr unsigned header_difat_entries = 109;

struct cfb_facts {
    bool word = false, workbook = false, powerpoint = false, visio = false, publisher = false;
    bool message = false;
    bool msi_class = false;
    bool any_entry = false;
};

// A sector's bytes: from the window when it lies there, else read through the file window
// (sector sizes are 512 or 4096 bytes, within its page).
class sector_source {
public:
    sector_source(const content_probe& p, uint64_t sector_size)
        : p_(p), sector_size_(sector_size), reads_(p.file) {}

    byte_span sector(uint32_t index) {
        const uint64_t at = (static_cast<uint64_t>(index) + 1) * sector_size_;
        if (fits(p_.window, at, sector_size_)) return sub_span(p_.window, at, sector_size_);
        if (!fits(p_.size, at, sector_size_)) return {};
        byte_span s;
        if (!reads_.read(at, sector_size_, s)) return {};
        return s;
    }

private:
    const content_probe& p_;
    uint64_t sector_size_;
    file_window reads_;
};

// The FAT's entry for a sector: the FAT sector holding it is named by the header's DIFAT, which
// covers the first 109 FAT sectors, a file of some 7 MiB in 512-byte sectors (the directory
// lies early in every writer's files).
bool next_sector(byte_span header, sector_source& src, uint64_t sector_size, uint32_t current,
                 uint32_t& next) {
    const uint64_t per_sector = sector_size / 4;
    const uint64_t fat_index = current / per_sector;
    if (fat_index >= header_difat_entries) return false;
    uint32_t fat_sector = 0;
    if (!load_u32(header, 0x4c + fat_index * 4, false, fat_sector) || fat_sector > max_regular_sector)
        return false;
    const byte_span fat = src.sector(fat_sector);
    return load_u32(fat, (current % per_sector) * 4, false, next);
}

bool name_is(byte_span entry, std::string_view name) {
    uint16_t length = 0;  // in bytes, the closing NUL included
    if (!load_u16(entry, 64, false, length) || length != (name.size() + 1) * 2) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        uint16_t c = 0;
        if (!load_u16(entry, i * 2, false, c) || c != static_cast<uint8_t>(name[i])) return false;
    }
    return true;
}

bool name_starts(byte_span entry, std::string_view prefix) {
    uint16_t length = 0;
    if (!load_u16(entry, 64, false, length) || length < prefix.size() * 2) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        uint16_t c = 0;
        if (!load_u16(entry, i * 2, false, c) || c != static_cast<uint8_t>(prefix[i])) return false;
    }
    return true;
}

void note(byte_span entry, bool root, cfb_facts& f) {
    uint8_t type = 0;
    load_u8(entry, 66, type);
    if (type == 0) return;
    f.any_entry = true;
    if (root) {
        // Windows Installer's classes: 000C1084 (package), 000C1086 (patch), 000C1082
        // (transform), each -0000-0000-C000-000000000046.
        uint32_t first = 0;
        load_u32(entry, 80, false, first);
        if ((first == 0x000c1084 || first == 0x000c1086 || first == 0x000c1082) &&
            bytes_equal(entry, 84, std::string_view("\0\0\0\0\xc0\0\0\0\0\0\0\x46", 12)))
            f.msi_class = true;
        return;
    }
    if (name_is(entry, "WordDocument")) f.word = true;
    else if (name_is(entry, "Workbook") || name_is(entry, "Book")) f.workbook = true;
    else if (name_is(entry, "PowerPoint Document")) f.powerpoint = true;
    else if (name_is(entry, "VisioDocument")) f.visio = true;
    else if (name_is(entry, "Quill")) f.publisher = true;
    else if (name_starts(entry, "__substg1.0_") || name_is(entry, "__properties_version1.0") ||
             name_is(entry, "__nameid_version1.0"))
        f.message = true;
}

}  // namespace

bool read_ole2(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    if (!bytes_equal(w, 0, cfb_signature)) return false;
    const byte_span header = sub_span(w, 0, 512);
    uint16_t shift = 0;
    uint32_t first_directory = 0;
    load_u16(header, 0x1e, false, shift);
    load_u32(header, 0x30, false, first_directory);
    if (header.empty() || (shift != 9 && shift != 12))
        return set_verdict(out, binary_type("cfb"), "Composite Document File V2 Document, damaged header");
    const uint64_t sector_size = uint64_t{1} << shift;
    sector_source src(p, sector_size);
    cfb_facts facts;
    uint32_t sector = first_directory;
    bool root = true;
    for (unsigned visited = 0; visited < max_directory_sectors && sector <= max_regular_sector;
         ++visited) {
        const byte_span s = src.sector(sector);
        if (s.empty()) break;
        for (uint64_t at = 0; at + entry_size <= s.size(); at += entry_size) {
            note(sub_span(s, at, entry_size), root, facts);
            root = false;
        }
        uint32_t next = end_of_chain;
        if (!next_sector(header, src, sector_size, sector, next) || next == sector) break;
        sector = next;
    }
    if (facts.msi_class) return set_verdict(out, binary_type("msi"));
    if (facts.message) return set_verdict(out, binary_type("msg"));
    if (facts.word) return set_verdict(out, binary_type("doc"));
    if (facts.workbook) return set_verdict(out, binary_type("xls"));
    if (facts.powerpoint) return set_verdict(out, binary_type("ppt"));
    if (facts.visio) return set_verdict(out, binary_type("vsd"));
    if (facts.publisher) return set_verdict(out, binary_type("pub"));
    if (!facts.any_entry)
        return set_verdict(out, binary_type("cfb"), "Composite Document File V2 Document, Cannot read section info");
    return set_verdict(out, binary_type("cfb"));
}
