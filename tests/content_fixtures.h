// Byte builders for the content classifier's tests: ZIP archives, OLE2 compound files, ELF,
// PE and Mach-O headers, written field by field so that each test shows what it holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include <zlib.h>

#include "base/input.h"
#include "content/content.h"

namespace content_fixtures {

using bytes = std::vector<uint8_t>;

// Builds small ZIP, gzip, OLE2, ELF and PE files in memory and runs the content classifier on
// them. The put_ writers append at the end of a vector, while the set_ writers store at a fixed
// offset and fill any gap with zeros; the format builders are layered on these two kinds. Each
// builder takes its variations from an options struct or plain arguments and returns a fresh
// vector, so no state is shared between tests. A test passes the result to classify and can
// compare the verdict through label_of.
inline void put_le(bytes& b, uint64_t v, int width) {
    for (int i = 0; i < width; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void put_be(bytes& b, uint64_t v, int width) {
    for (int i = width - 1; i >= 0; --i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void put_text(bytes& b, std::string_view s) { b.insert(b.end(), s.begin(), s.end()); }
inline bytes text(std::string_view s) { return bytes(s.begin(), s.end()); }
// Overwrites in place when the range exists and grows the vector only when it falls short, so
// header fields can be set in any order without moving what is already there.
inline void set_le(bytes& b, std::size_t at, uint64_t v, int width) {
    if (b.size() < at + width) b.resize(at + width, 0);
    for (int i = 0; i < width; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void set_be(bytes& b, std::size_t at, uint64_t v, int width) {
    if (b.size() < at + width) b.resize(at + width, 0);
    for (int i = 0; i < width; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * (width - 1 - i)));
}
inline void set_text(bytes& b, std::size_t at, std::string_view s) {
    if (b.size() < at + s.size()) b.resize(at + s.size(), 0);
    for (std::size_t i = 0; i < s.size(); ++i) b[at + i] = static_cast<uint8_t>(s[i]);
}

// The verdict on bytes held in memory, the window being their first window_size bytes.
inline content_verdict classify(const bytes& b, std::size_t window_size = 65536) {
    const input_file file = input_file::of_memory(byte_span(b));
    // The window is cut to what exists, while the full size is passed separately: 70000 bytes give
    // a window of 65536 and a size of 70000.
    const std::size_t n = b.size() < window_size ? b.size() : window_size;
    return classify_content(file, byte_span(b.data(), n), b.size());
}

// A verdict without a type becomes a fixed string, so a test can compare labels without checking
// for null first.
inline std::string label_of(const content_verdict& v) { return v.type ? v.type->label : "(none)"; }

// Raw deflate, as ZIP members hold it.
inline bytes deflate_raw(const bytes& in) {
    z_stream z{};
    // Negative window bits make zlib leave out its own header and checksum trailer, which neither
    // a ZIP member nor a gzip body may contain.
    deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so the single Z_FINISH call below has room for the
    // whole stream; the vector is then cut to total_out.
    bytes out(deflateBound(&z, in.size()) + 16);
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

inline bytes gzip_of(const bytes& in, const char* name) {
    // Flag 8 announces a file name after the ten-byte header. It depends on the pointer alone, so
    // an empty but non-null name still sets it and writes just the terminating zero.
    bytes out = {0x1f, 0x8b, 8, static_cast<uint8_t>(name ? 8 : 0), 0, 0, 0, 0, 2, 3};
    if (name) {
        put_text(out, name);
        out.push_back(0);
    }
    const bytes body = deflate_raw(in);
    out.insert(out.end(), body.begin(), body.end());
    // The trailer describes the uncompressed input, not the deflated body: its CRC-32, then its
    // length modulo 2^32.
    put_le(out, crc32(0, in.data(), static_cast<uInt>(in.size())), 4);
    put_le(out, in.size(), 4);
    return out;
}

// ---------------------------------------------------------------------------------------------
// ZIP

struct zip_member {
    std::string name;
    bytes data;
    bool deflated = false;
};

struct zip_options {
    bytes prefix = {};      // a self-extractor's stub ahead of the archive
    bool zip64 = false;     // the end records of ZIP64, the 32-bit fields all ones
    bool drop_end = false;  // the archive cut before its central directory
};

// Writes each member's local header and data to the output while collecting the matching central
// directory record on the side, since the directory must follow the last member. An empty member
// list still yields a valid end record.
inline bytes zip_of(const std::vector<zip_member>& members, const zip_options& opt = {}) {
    bytes out = opt.prefix;
    bytes directory;
    for (const zip_member& m : members) {
        const bytes stored = m.deflated ? deflate_raw(m.data) : m.data;
        const uint32_t crc = crc32(0, m.data.data(), static_cast<uInt>(m.data.size()));
        // Offsets count from the end of the prefix, as if the stub had been put ahead of a
        // finished archive. With a 100-byte prefix the first member lies at byte 100 but is
        // recorded at 0.
        const uint64_t local = out.size() - opt.prefix.size();
        put_text(out, "PK\x03\x04");
        put_le(out, 20, 2);
        put_le(out, 0, 2);
        put_le(out, m.deflated ? 8 : 0, 2);
        put_le(out, 0, 4);
        put_le(out, crc, 4);
        put_le(out, stored.size(), 4);
        put_le(out, m.data.size(), 4);
        put_le(out, m.name.size(), 2);
        put_le(out, 0, 2);
        put_text(out, m.name);
        out.insert(out.end(), stored.begin(), stored.end());

        put_text(directory, "PK\x01\x02");
        put_le(directory, 20, 2);
        put_le(directory, 20, 2);
        put_le(directory, 0, 2);
        put_le(directory, m.deflated ? 8 : 0, 2);
        put_le(directory, 0, 4);
        put_le(directory, crc, 4);
        put_le(directory, stored.size(), 4);
        put_le(directory, m.data.size(), 4);
        put_le(directory, m.name.size(), 2);
        // The extra field takes 12 bytes: a two-byte id, a two-byte length and the eight-byte
        // offset.
        put_le(directory, opt.zip64 ? 12 : 0, 2);
        put_le(directory, 0, 2);
        put_le(directory, 0, 2);
        put_le(directory, 0, 2);
        put_le(directory, 0, 4);
        // All ones here send a reader to the ZIP64 extra field for the real offset.
        put_le(directory, opt.zip64 ? 0xffffffffu : local, 4);
        put_text(directory, m.name);
        if (opt.zip64) {
            // Only the offset goes into the extra field, because the two size fields above hold
            // real values and ZIP64 lists just the fields that were set to all ones.
            put_le(directory, 1, 2);
            put_le(directory, 8, 2);
            put_le(directory, local, 8);
        }
    }
    if (opt.drop_end) return out;
    const uint64_t directory_at = out.size() - opt.prefix.size();
    out.insert(out.end(), directory.begin(), directory.end());
    if (opt.zip64) {
        const uint64_t end64_at = out.size();
        put_text(out, "PK\x06\x06");
        // The record's size leaves out the signature and this field itself: 2 + 2 + 4 + 4 + 4 * 8
        // = 44.
        put_le(out, 44, 8);
        put_le(out, 45, 2);
        put_le(out, 45, 2);
        put_le(out, 0, 4);
        put_le(out, 0, 4);
        put_le(out, members.size(), 8);
        put_le(out, members.size(), 8);
        put_le(out, directory.size(), 8);
        put_le(out, directory_at, 8);
        put_text(out, "PK\x06\x07");
        put_le(out, 0, 4);
        put_le(out, end64_at, 8);
        put_le(out, 1, 4);
    }
    put_text(out, "PK\x05\x06");
    put_le(out, 0, 4);
    put_le(out, opt.zip64 ? 0xffff : members.size(), 2);
    put_le(out, opt.zip64 ? 0xffff : members.size(), 2);
    put_le(out, opt.zip64 ? 0xffffffffu : directory.size(), 4);
    put_le(out, opt.zip64 ? 0xffffffffu : directory_at, 4);
    put_le(out, 0, 2);
    return out;
}

inline zip_member stored(std::string name, std::string_view data = "x") {
    return {std::move(name), text(data), false};
}
inline zip_member deflated(std::string name, std::string_view data) {
    return {std::move(name), text(data), true};
}

// ---------------------------------------------------------------------------------------------
// OLE2 compound files, 512-byte sectors: the FAT in sector 0, the directory from sector 1 on.

struct cfb_entry {
    std::string name;
    uint8_t type = 2;  // 1 storage, 2 stream
};

struct cfb_options {
    uint32_t root_clsid_first = 0;  // the first field of the root entry's class id
    // A sector holds four 128-byte entries and the root takes the first, so n sectors have room
    // for 4n - 1 entries; n must be at least 1.
    unsigned directory_sectors = 1;
    bool looped_chain = false;      // the directory's last sector names itself as next
    std::size_t pad_to = 0;         // sectors of zeros so that the file is at least this long
};

// Widens each character to UTF-16LE, at most 31 of them so that a terminator still fits in the
// 64-byte field. The length at 64 is in bytes and counts the terminator: "Root Entry" gives (10 +
// 1) * 2 = 22.
inline void cfb_name(bytes& entry, const std::string& name) {
    for (std::size_t i = 0; i < name.size() && i < 31; ++i) set_le(entry, i * 2, static_cast<uint8_t>(name[i]), 2);
    set_le(entry, 64, (name.size() + 1) * 2, 2);
}

// Lays out the header, the FAT sector, the padding and then the directory. Sector n starts at byte
// 512 * (n + 1), because the header comes before sector 0.
inline bytes cfb_of(const std::vector<cfb_entry>& entries, const cfb_options& opt = {}) {
    const unsigned dir_sectors = opt.directory_sectors;
    const std::size_t pad_sectors = opt.pad_to > 512 ? (opt.pad_to - 512) / 512 : 0;
    // Sector 0 is the FAT; the directory's sectors are the last ones, after any padding.
    const uint32_t first_dir = static_cast<uint32_t>(1 + pad_sectors);
    bytes out(512, 0);
    set_text(out, 0, "\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1");
    set_le(out, 0x18, 0x3e, 2);
    set_le(out, 0x1a, 3, 2);
    set_le(out, 0x1c, 0xfffe, 2);
    // Sector sizes are stored as powers of two: 9 for 512 bytes here, 6 for 64-byte mini sectors
    // below.
    set_le(out, 0x1e, 9, 2);
    set_le(out, 0x20, 6, 2);
    set_le(out, 0x2c, 1, 4);
    set_le(out, 0x30, first_dir, 4);
    set_le(out, 0x38, 4096, 4);
    set_le(out, 0x3c, 0xfffffffe, 4);
    set_le(out, 0x44, 0xfffffffe, 4);
    // The header's own list of FAT sectors: the first slot names sector 0, the others are marked
    // free. Its 109 slots of four bytes fill the header exactly, 76 + 436 = 512.
    for (int i = 0; i < 109; ++i) set_le(out, 0x4c + i * 4, i == 0 ? 0 : 0xffffffff, 4);
    // Filling with 0xff marks every sector free; sector 0 is then marked as holding the FAT
    // itself.
    bytes fat(512, 0xff);
    set_le(fat, 0, 0xfffffffd, 4);
    for (unsigned s = 0; s < dir_sectors; ++s) {
        const uint32_t here = first_dir + s;
        // Two directory sectors without padding give the chain 1 to 2 to end. With looped_chain
        // sector 2 names itself, so a reader that follows the chain without a limit would never
        // stop.
        const uint32_t next = s + 1 < dir_sectors ? here + 1 : opt.looped_chain ? here : 0xfffffffe;
        // The check also keeps set_le from growing the FAT past its sector. A pad_to of 65536
        // gives 127 padding sectors, so the directory starts at sector 128, the first without a
        // FAT entry.
        if (here < 128) set_le(fat, here * 4, next, 4);  // one FAT sector maps 128 sectors
    }
    out.insert(out.end(), fat.begin(), fat.end());
    out.resize(out.size() + pad_sectors * 512, 0);
    bytes dir(dir_sectors * 512, 0);
    bytes root(128, 0);
    cfb_name(root, "Root Entry");
    root[66] = 5;
    set_le(root, 68, 0xffffffff, 4);
    set_le(root, 72, 0xffffffff, 4);
    set_le(root, 76, 1, 4);
    if (opt.root_clsid_first != 0) {
        set_le(root, 80, opt.root_clsid_first, 4);
        // The explicit length is needed because the zero bytes would otherwise end the text after
        // its first character.
        set_text(root, 88, std::string_view("\xc0\0\0\0\0\0\0\x46", 8));
    }
    set_le(root, 116, 0xfffffffe, 4);
    std::copy(root.begin(), root.end(), dir.begin());
    // Streams fill the directory from its last entry backwards, so that a stream can lie in a
    // later sector of the chain than the root.
    std::size_t slot = dir.size() / 128 - 1;
    // With two directory sectors the first entry goes to slot 7, at byte 896 and so in the second
    // sector.
    for (const cfb_entry& e : entries) {
        bytes entry(128, 0);
        cfb_name(entry, e.name);
        entry[66] = e.type;
        set_le(entry, 68, 0xffffffff, 4);
        set_le(entry, 72, 0xffffffff, 4);
        set_le(entry, 76, 0xffffffff, 4);
        set_le(entry, 116, 0xfffffffe, 4);
        std::copy(entry.begin(), entry.end(), dir.begin() + slot * 128);
        --slot;
    }
    out.insert(out.end(), dir.begin(), dir.end());
    return out;
}

// ---------------------------------------------------------------------------------------------
// ELF, 64-bit little-endian: the header, program headers at 64, then the interpreter's text and
// the dynamic section.

struct elf_options {
    uint16_t type = 3;  // ET_DYN
    uint16_t machine = 62;
    const char* interp = nullptr;
    bool dynamic = false;
    // Written only when nonzero, and like soname it reaches the file only if dynamic is set.
    uint64_t flags_1 = 0;
    bool soname = false;
    bool big_endian = false;
    bool is64 = true;
};

inline bytes elf_of(const elf_options& o) {
    bytes b;
    auto put = [&](uint64_t v, int w) { o.big_endian ? put_be(b, v, w) : put_le(b, v, w); };
    const bool w64 = o.is64;
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // escape.
    put_text(b, "\x7f" "ELF");
    b.push_back(w64 ? 2 : 1);
    b.push_back(o.big_endian ? 2 : 1);
    b.push_back(1);
    b.push_back(0);
    b.resize(16, 0);
    const unsigned phnum = (o.interp ? 1 : 0) + (o.dynamic ? 1 : 0);
    const uint64_t ehsize = w64 ? 64 : 52, phentsize = w64 ? 56 : 32;
    put(o.type, 2);
    put(o.machine, 2);
    put(1, 4);
    put(0, w64 ? 8 : 4);                   // entry
    put(phnum ? ehsize : 0, w64 ? 8 : 4);  // phoff
    put(0, w64 ? 8 : 4);                   // shoff
    put(0, 4);
    put(ehsize, 2);
    put(phentsize, 2);
    put(phnum, 2);
    put(0, 2);
    put(0, 2);
    put(0, 2);
    // Program headers store offsets of data not yet written, so the position is computed first. A
    // 64-bit file with both segments has its interpreter text at 64 + 2 * 56 = 176.
    const uint64_t data_at = ehsize + phnum * phentsize;
    // The terminating zero belongs to the text, so it counts in the segment's size and in the
    // offset of the dynamic section.
    const std::string interp = o.interp ? std::string(o.interp) + '\0' : std::string();
    bytes dyn;
    auto put_dyn = [&](uint64_t tag, uint64_t v) {
        for (uint64_t x : {tag, v}) o.big_endian ? put_be(dyn, x, w64 ? 8 : 4) : put_le(dyn, x, w64 ? 8 : 4);
    };
    if (o.soname) put_dyn(14, 1);
    if (o.flags_1) put_dyn(0x6ffffffb, o.flags_1);
    // A null tag ends the dynamic section, so it must be put last.
    put_dyn(0, 0);
    auto phdr = [&](uint32_t type, uint64_t off, uint64_t size) {
        put(type, 4);
        // The segment flags come second in the 64-bit layout but next to last in the 32-bit one,
        // hence the two conditional writes.
        if (w64) put(4, 4);
        put(off, w64 ? 8 : 4);
        put(0, w64 ? 8 : 4);
        put(0, w64 ? 8 : 4);
        put(size, w64 ? 8 : 4);
        put(size, w64 ? 8 : 4);
        if (!w64) put(4, 4);
        put(1, w64 ? 8 : 4);
    };
    // The headers must come in a block before any segment data, and the data below must follow in
    // the same order, or the offsets stored here would point elsewhere.
    if (o.interp) phdr(3, data_at, interp.size());
    if (o.dynamic) phdr(2, data_at + interp.size(), dyn.size());
    put_text(b, interp);
    if (o.dynamic) b.insert(b.end(), dyn.begin(), dyn.end());
    return b;
}

// ---------------------------------------------------------------------------------------------
// PE: the DOS stub's e_lfanew at 0x3c, then the PE header at 0x80.

struct pe_options {
    bool plus = true;
    bool dll = false;
    uint16_t subsystem = 3;
    uint16_t machine = 0x8664;
    bool clr = false;
};

inline bytes pe_of(const pe_options& o) {
    bytes b(0x80, 0);
    set_text(b, 0, "MZ");
    set_le(b, 0x3c, 0x80, 4);
    put_text(b, std::string_view("PE\0\0", 4));
    // Both sizes include 16 data directories of eight bytes: 112 + 128 = 240 for PE32+ and 96 +
    // 128 = 224 for PE32.
    const uint16_t opt_size = o.plus ? 240 : 224;
    put_le(b, o.machine, 2);
    put_le(b, 0, 2);
    put_le(b, 0, 12);
    put_le(b, opt_size, 2);
    put_le(b, 0x0022 | (o.dll ? 0x2000 : 0), 2);
    const std::size_t opt = b.size();
    b.resize(opt + opt_size, 0);
    set_le(b, opt, o.plus ? 0x20b : 0x10b, 2);
    set_le(b, opt + 68, o.subsystem, 2);
    // The directory count sits 16 bytes later in PE32+, whose stack and heap sizes are eight bytes
    // wide instead of four; the subsystem field above has the same offset in both.
    const std::size_t count_at = opt + (o.plus ? 108 : 92);
    set_le(b, count_at, 16, 4);
    if (o.clr) {
        // Directory 14 describes the CLR header, first its address and then its size. In PE32+ the
        // pair lands at 108 + 4 + 112 = 224 within the optional header, inside its 240 bytes.
        set_le(b, count_at + 4 + 14 * 8, 0x2008, 4);
        set_le(b, count_at + 8 + 14 * 8, 0x48, 4);
    }
    return b;
}

}  // namespace content_fixtures
