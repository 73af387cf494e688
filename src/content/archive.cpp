// SPDX-License-Identifier: MIT
// Archives, compressed streams and disk images. A compressed stream names what it holds where
// its first block shows it: a gzip member's stored name or its first inflated bytes (zlib
// inflates at most a few KiB of the window), and the stored first blocks that xz, zstd and lz4
// write for data they cannot shrink.
#include <cstdio>
#include <vector>

#include "base/zip.h"
#include "content/binary_types.h"
#include "content/readers.h"

namespace {

// The tar header's magic, POSIX or GNU, in the first 512 bytes of a stream.
bool holds_tar_header(byte_span s) {
    return bytes_equal(s, 257, std::string_view("ustar\0", 6)) || bytes_equal(s, 257, "ustar  \0");
}

// ---------------------------------------------------------------------------------------------
// Compressed streams

constexpr uint64_t gzip_inflate_input = 8192;
// Only the tar magic is looked for in what a gzip member inflates to, and it ends at 265.
constexpr uint64_t gzip_inflate_output = 257 + 8;

const char* gzip_os(uint8_t os) {
    switch (os) {
    case 0: return "FAT filesystem (MS-DOS, OS/2, NT)";
    case 3: return "Unix";
    case 7: return "Macintosh";
    case 10: return "TOPS/20";
    case 11: return "NTFS filesystem (NT)";
    case 19: return "Atari TOS";
    default: return nullptr;
    }
}

bool read_gzip(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    if (!bytes_equal(w, 0, "\x1f\x8b\x08")) return false;
    uint8_t flags = 0, os = 0;
    load_u8(w, 3, flags);
    load_u8(w, 9, os);
    byte_reader r(w);
    r.skip(10);
    if (flags & 4) {  // FEXTRA
        uint16_t n = 0;
        if (!r.read_u16(n) || !r.skip(n)) r.finish();
    }
    char name[96] = {};
    bool named_tar = false;
    if (flags & 8) {  // FNAME
        byte_span stored;
        if (r.read_until(0, stored)) {
            printable_text(stored, name, sizeof name);
            const std::string_view n(reinterpret_cast<const char*>(stored.data()), stored.size());
            named_tar = n.size() > 4 && n.substr(n.size() - 4) == ".tar";
        }
    }
    bool tar = named_tar;
    if (!tar) {
        std::vector<uint8_t> first;
        inflate_prefix(head_span(w, gzip_inflate_input), 31, gzip_inflate_output, first);
        tar = holds_tar_header(byte_span(first));
    }
    set_verdict(out, (tar ? binary_type("tar-gz") : binary_type("gzip")), "gzip compressed data");
    if (name[0] != '\0') append_description(out, ", was \"%s\"", name);
    if (const char* o = gzip_os(os)) append_description(out, ", from %s", o);
    return true;
}

bool read_bzip2(const content_probe& p, content_verdict& out) {
    uint8_t level = 0;
    if (!bytes_equal(p.window, 0, "BZh") || !load_u8(p.window, 3, level) || level < '1' ||
        level > '9')
        return false;
    // A block's or the stream end's magic follows, the digits of pi or of its square root.
    if (!bytes_equal(p.window, 4, "\x31\x41\x59\x26\x53\x59") &&
        !bytes_equal(p.window, 4, "\x17\x72\x45\x38\x50\x90"))
        return false;
    return set_verdict(out, binary_type("bzip2"), "bzip2 compressed data, block size = %c00k",
                       level);
}

bool read_xz(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    if (!bytes_equal(w, 0, "\xfd" "7zXZ\0")) return false;
    // The first block: its header's size, then LZMA2 data whose first chunk, when stored
    // (control byte 1), holds the bytes as they are.
    uint8_t header_size = 0, control = 0;
    bool tar = false;
    if (load_u8(w, 12, header_size) && header_size != 0) {
        const uint64_t data = 12 + (uint64_t{header_size} + 1) * 4;
        if (load_u8(w, data, control) && control == 1)
            tar = holds_tar_header(tail_span(w, data + 3));
    }
    return set_verdict(out, (tar ? binary_type("tar-xz") : binary_type("xz")), "XZ compressed data");
}

bool read_zstd(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    if (!bytes_equal(w, 0, "\x28\xb5\x2f\xfd")) return false;
    // The frame header: descriptor, window byte unless single-segment, dictionary id and content
    // size by the descriptor's fields; then the first block's 3-byte header, type 0 = raw.
    uint8_t fhd = 0;
    bool tar = false;
    if (load_u8(w, 4, fhd)) {
        const unsigned dict_sizes[] = {0, 1, 2, 4};
        const bool single = (fhd & 0x20) != 0;
        const unsigned fcs_code = fhd >> 6;
        const unsigned fcs = fcs_code == 0 ? (single ? 1 : 0) : fcs_code == 1 ? 2 : fcs_code == 2 ? 4 : 8;
        const uint64_t block = 5 + (single ? 0 : 1) + dict_sizes[fhd & 3] + fcs;
        uint64_t bh = 0;
        if (load_uint(w, block, 3, false, bh) && ((bh >> 1) & 3) == 0)
            tar = holds_tar_header(tail_span(w, block + 3));
    }
    return set_verdict(out, (tar ? binary_type("tar-zst") : binary_type("zstd")), "Zstandard compressed data");
}

bool read_lz4(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    if (bytes_equal(w, 0, "\x02\x21\x4c\x18"))
        return set_verdict(out, binary_type("lz4"), "LZ4 compressed data (legacy)");
    if (!bytes_equal(w, 0, "\x04\x22\x4d\x18")) return false;
    uint8_t flg = 0;
    bool tar = false;
    if (load_u8(w, 4, flg)) {
        // FLG, BD, the content size and dictionary id when flagged, the header checksum; then a
        // block size whose top bit marks a stored block.
        const uint64_t block = 4 + 2 + ((flg & 8) ? 8 : 0) + ((flg & 1) ? 4 : 0) + 1;
        uint32_t bs = 0;
        if (load_u32(w, block, false, bs) && (bs & 0x80000000u) != 0)
            tar = holds_tar_header(tail_span(w, block + 4));
    }
    return set_verdict(out, (tar ? binary_type("tar-lz4") : binary_type("lz4")), "LZ4 compressed data (v1.4+)");
}

bool read_lzip(const content_probe& p, content_verdict& out) {
    uint8_t version = 0;
    if (!bytes_equal(p.window, 0, "LZIP") || !load_u8(p.window, 4, version) || version > 1)
        return false;
    return set_verdict(out, binary_type("lzip"), "lzip compressed data, version: %u", version);
}

// ---------------------------------------------------------------------------------------------
// Archives

// ar's first member: a Debian package starts with debian-binary holding its format version.
bool read_ar(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    if (!bytes_equal(w, 0, "!<arch>\n")) return false;
    if (bytes_equal(w, 8, "debian-binary")) {
        char version[8];
        printable_text(sub_span(w, 68, w.size() >= 71 ? 3 : 0), version, sizeof version);
        return set_verdict(out, binary_type("deb"), "Debian binary package (format %s)",
                           version[0] != '\0' ? version : "unknown");
    }
    return set_verdict(out, binary_type("ar"));
}

// The ASCII headers are fixed runs of hex (newc, crc: 110 bytes) or octal digits (odc: 76).
bool digits(byte_span s, uint64_t n, bool hex) {
    if (!fits(s, 0, n)) return false;
    for (uint64_t i = 0; i < n; ++i) {
        const uint8_t c = s[i];
        const bool ok = (c >= '0' && c <= '7') || (hex && ((c >= '8' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
        if (!ok) return false;
    }
    return true;
}

bool read_cpio(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    if ((bytes_equal(w, 0, "070701") || bytes_equal(w, 0, "070702")) && !digits(w, 110, true)) return false;
    if (bytes_equal(w, 0, "070707") && !digits(w, 76, false)) return false;
    if (bytes_equal(w, 0, "070701")) return set_verdict(out, binary_type("cpio"), "ASCII cpio archive (SVR4 with no CRC)");
    if (bytes_equal(w, 0, "070702")) return set_verdict(out, binary_type("cpio"), "ASCII cpio archive (SVR4 with CRC)");
    if (bytes_equal(w, 0, "070707")) return set_verdict(out, binary_type("cpio"), "ASCII cpio archive (pre-SVR4 or odc)");
    if (bytes_equal(w, 0, "\xc7\x71")) return set_verdict(out, binary_type("cpio"), "cpio archive");
    if (bytes_equal(w, 0, "\x71\xc7")) return set_verdict(out, binary_type("cpio"), "byte-swapped cpio archive");
    return false;
}

bool read_fixed_archive(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint8_t a = 0, b = 0;
    if (bytes_equal(w, 0, "7z\xbc\xaf\x27\x1c")) {
        load_u8(w, 6, a);
        load_u8(w, 7, b);
        return set_verdict(out, binary_type("7z"), "7-zip archive data, version %u.%u", a, b);
    }
    if (bytes_equal(w, 0, std::string_view("Rar!\x1a\x07\x01\x00", 8)))
        return set_verdict(out, binary_type("rar"), "RAR archive data, v5");
    if (bytes_equal(w, 0, std::string_view("Rar!\x1a\x07\x00", 7)))
        return set_verdict(out, binary_type("rar"), "RAR archive data, v4");
    if (bytes_equal(w, 0, std::string_view("MSCF\0\0\0\0", 8))) return set_verdict(out, binary_type("cab"));
    uint16_t header = 0;
    if (bytes_equal(w, 0, "xar!") && load_u16(w, 4, true, header) && header >= 28 && header < 4096)
        return set_verdict(out, binary_type("xar"));
    if (bytes_equal(w, 0, "\xed\xab\xee\xdb") && load_u8(w, 4, a) && load_u8(w, 5, b)) {
        uint16_t kind = 0;
        load_u16(w, 6, true, kind);
        return set_verdict(out, binary_type("rpm"), "RPM v%u.%u %s", a, b, kind == 1 ? "src" : "bin");
    }
    if (bytes_equal(w, 0, "\x1f\x9d")) return set_verdict(out, binary_type("compress"));
    if (bytes_equal(w, 0, "\x60\xea")) {
        if (load_u16(w, 2, false, header) && header > 0 && header <= 2600)
            return set_verdict(out, binary_type("arj"));
    }
    if (bytes_equal(w, 0, "hsqs") || bytes_equal(w, 0, "sqsh")) {
        const bool le = bytes_equal(w, 0, "hsqs");
        uint16_t major = 0, minor = 0;
        load_u16(w, 28, !le, major);
        load_u16(w, 30, !le, minor);
        if (major >= 1 && major <= 4)
            return set_verdict(out, binary_type("squashfs"), "Squashfs filesystem, %s endian, version %u.%u",
                               le ? "little" : "big", major, minor);
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Disk images

// The ext2/3/4 superblock stands at 1024 whatever the block size; its magic alone is two bytes,
// so the block size, revision and counts must be sane too. The generation is told by features:
// a journal makes ext3, extents, 64-bit or flexible groups ext4.
bool read_ext_filesystem(const content_probe& p, content_verdict& out) {
    const byte_span sb = tail_span(p.window, 1024);
    uint16_t magic = 0;
    uint32_t inodes = 0, blocks = 0, log_block = 0, revision = 0, compat = 0, incompat = 0;
    if (!load_u16(sb, 56, false, magic) || magic != 0xef53 || !load_u32(sb, 0, false, inodes) ||
        !load_u32(sb, 4, false, blocks) || !load_u32(sb, 24, false, log_block) ||
        !load_u32(sb, 76, false, revision))
        return false;
    if (inodes == 0 || blocks == 0 || log_block > 6 || revision > 1) return false;
    if (revision == 1) {
        load_u32(sb, 92, false, compat);
        load_u32(sb, 96, false, incompat);
    }
    const content_type* type = (incompat & (0x40 | 0x80 | 0x200)) != 0 ? binary_type("ext4")
                               : (compat & 0x4) != 0                  ? binary_type("ext3")
                                                                      : binary_type("ext2");
    return set_verdict(out, type, "Linux rev %u.0 %s filesystem data", revision, type->label);
}

bool read_disk_image(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    if (bytes_equal(w, 0, "QFI\xfb")) {
        uint32_t version = 0;
        uint64_t bytes = 0;
        load_u32(w, 4, true, version);
        load_u64(w, 24, true, bytes);
        if (version >= 2)
            return set_verdict(out, binary_type("qcow"), "QEMU QCOW2 Image (v%u), %llu bytes", version,
                               static_cast<unsigned long long>(bytes));
        return set_verdict(out, binary_type("qcow"), "QEMU QCOW Image (v%u)", version);
    }
    uint32_t version = 0;
    if (bytes_equal(w, 0, "KDMV") && load_u32(w, 4, false, version) && version >= 1 && version <= 3)
        return set_verdict(out, binary_type("vmdk"), "VMware4 disk image");
    uint32_t vdi = 0;
    if (load_u32(w, 64, false, vdi) && vdi == 0xbeda107f)
        return set_verdict(out, binary_type("vdi"));
    if (bytes_equal(w, 0, "vhdxfile")) return set_verdict(out, binary_type("vhdx"));
    if (bytes_equal(w, 0, std::string_view("MSWIM\0\0\0", 8))) return set_verdict(out, binary_type("wim"));
    // GPT: the protective MBR's signature, then the header in the second 512-byte sector.
    if (bytes_equal(w, 510, "\x55\xaa") && bytes_equal(w, 512, std::string_view("EFI PART\0\0\x01\0", 12)))
        return set_verdict(out, binary_type("gpt-disk"));
    return read_ext_filesystem(p, out);
}

// The primary volume descriptor stands in sector 16, at 32768; its identifier follows the type
// byte, and the volume's name stands at 40 within it.
bool read_iso9660(const content_probe& p, content_verdict& out) {
    constexpr uint64_t descriptor = 32768;
    if (p.size < descriptor + 72) return false;
    uint8_t buffer[content_probe::buffer_size];
    const byte_span d = p.bytes_at(descriptor, 72, buffer);
    if (!bytes_equal(d, 1, "CD001")) return false;
    char volume[33];
    printable_text(sub_span(d, 40, 32), volume, sizeof volume);
    std::size_t n = std::char_traits<char>::length(volume);
    while (n > 0 && volume[n - 1] == ' ') volume[--n] = '\0';
    return set_verdict(out, binary_type("iso9660"), "ISO 9660 CD-ROM filesystem data '%s'", volume);
}

bool read_tar(const content_probe& p, content_verdict& out) {
    if (bytes_equal(p.window, 257, std::string_view("ustar\0", 6)))
        return set_verdict(out, binary_type("tar"), "POSIX tar archive");
    if (bytes_equal(p.window, 257, std::string_view("ustar  \0", 8)))
        return set_verdict(out, binary_type("tar"), "POSIX tar archive (GNU)");
    return false;
}

}  // namespace

bool read_archive(const content_probe& p, content_verdict& out) {
    return read_gzip(p, out) || read_bzip2(p, out) || read_xz(p, out) || read_zstd(p, out) ||
           read_lz4(p, out) || read_lzip(p, out) || read_ar(p, out) || read_cpio(p, out) ||
           read_fixed_archive(p, out) || read_disk_image(p, out) || read_tar(p, out) ||
           read_iso9660(p, out);
}
