// SPDX-License-Identifier: MIT
// The binary readers of the content classifier, family by family: each case is a small file
// built field by field, with the label, a part of the description and an extension the type
// uses; the MIME type follows from the label (content_types_test checks those names).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "fixtures/content.h"

using namespace fixture;

namespace {

// A level 4 MAT-file of one matrix: its header, its name, and its data of zeros.
bytes mat4(bool big, uint32_t type, uint32_t rows, uint32_t columns, std::string_view name) {
    // The header is five 32-bit words, 20 bytes, followed by the name with its closing zero and
    // then the matrix data. The sample "a" with 1 row and 2 columns therefore takes 20 + 2 + 16 =
    // 38 bytes. The classifier checks that the data fits, so the look-alike test can spoil the
    // file by dropping one byte.
    bytes b;
    // The fifth word counts the zero byte that follows the name, hence size() + 1. If the
    // push_back below went away, the length would reach one byte into the data.
    for (uint32_t v : {type, rows, columns, 0u, static_cast<uint32_t>(name.size() + 1)}) {
        if (big) put_be(b, v, 4);
        else put_le(b, v, 4);
    }
    b += text(name);
    b.push_back(0);
    constexpr unsigned element_size[6] = {8, 4, 4, 2, 2, 1};
    // The tens digit of the type chooses the element size: 1051 / 10 % 10 is 5, one byte each, so
    // 3 x 5 text adds 15 bytes. The last % 6 only keeps the index inside the table: type 60 wraps
    // to entry 0 and gets 8-byte elements, while its header still says 60. Widening rows to 64
    // bits keeps the product from wrapping.
    b.resize(b.size() + uint64_t{rows} * columns * element_size[type / 10 % 10 % 6], 0);
    return b;
}

// One row of the table below. The bytes come from a function, not a stored value, so each test
// that uses a row builds its own copy and may change it freely. The label is compared whole, but
// the description only has to occur somewhere in the verdict's text.
struct sample {
    const char* what;
    std::function<bytes()> build;
    const char* label;
    const char* description;  // a part of the description
    const char* extension;    // one the type uses
};

// The size field counts what follows it, which is the form type plus the chunk text: riff("WEBP",
// "VP8L") stores 8 in a file of 16 bytes. The chunk passed here is a bare tag without a length of
// its own.
bytes riff(std::string_view form, std::string_view first_chunk = "") {
    bytes b = text("RIFF");
    put_le(b, 4 + first_chunk.size(), 4);
    put_text(b, form);
    put_text(b, first_chunk);
    return b;
}

// The field widths 2 + 2 + 4 + 4 + 2 + 2 add up to the 16 announced as the chunk's length, so a
// field added here must change that number too. The values agree with each other: 2 channels of 16
// bits make 4 bytes per frame, and 44100 x 4 is 176400 bytes per second.
bytes wave() {
    bytes fmt = text("fmt ");
    put_le(fmt, 16, 4);
    for (auto [v, w] : {std::pair{1, 2}, {2, 2}, {44100, 4}, {176400, 4}, {4, 2}, {16, 2}}) put_le(fmt, v, w);
    bytes b = riff("WAVE");
    b.insert(b.end(), fmt.begin(), fmt.end());
    return b;
}

// The box length covers itself, the type, the major brand and the minor version, 16 bytes, plus 4
// for each compatible brand: four brands give 32. Brands must be exactly four characters, padded
// with spaces as in "qt  ", or the length no longer matches. An empty 8-byte mdat box follows, so
// a reader finds a second box where the first one ends.
bytes ftyp(std::string_view major, std::initializer_list<std::string_view> compatible) {
    bytes b;
    put_be(b, 16 + 4 * compatible.size(), 4);
    put_text(b, "ftyp");
    put_text(b, major);
    put_be(b, 0, 4);
    for (std::string_view c : compatible) put_text(b, c);
    put_be(b, 8, 4);
    put_text(b, "mdat");
    return b;
}

// The size includes the 8-byte header, so atom("mdat", 16) carries 8 zero bytes of content. A size
// below 8 would make the resize cut into the header itself.
bytes atom(std::string_view type, uint32_t size) {
    bytes b;
    put_be(b, size, 4);
    put_text(b, type);
    b.resize(size, 0);
    return b;
}

// Both lengths are one-byte EBML sizes, with the top bit as marker and seven bits of value. For
// "matroska" the name length is 0x80 | 8 = 0x88, and the header of 3 + 8 = 11 bytes gives 0x8b.
// Seven bits bound the document type, which must stay well under 127 characters. The body goes
// after the header and is not counted in it.
bytes ebml(std::string_view doctype, const bytes& body = {}) {
    bytes header = {0x42, 0x82, static_cast<uint8_t>(0x80 | doctype.size())};
    put_text(header, doctype);
    bytes b = {0x1a, 0x45, 0xdf, 0xa3, static_cast<uint8_t>(0x80 | header.size())};
    b.insert(b.end(), header.begin(), header.end());
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// The explicit length 6 keeps the zero byte inside the literal. Zeros then fill the page header up
// to byte 26, where the segment count of 1 goes, with the packet's length in byte 27 and the
// packet from byte 28. One segment can only end a packet shorter than 255 bytes, so longer packets
// need another layout.
bytes ogg(std::string_view first_packet) {
    bytes b = text(std::string_view("OggS\0\x02", 6));
    b.resize(26, 0);
    b.push_back(1);
    b.push_back(static_cast<uint8_t>(first_packet.size()));
    put_text(b, first_packet);
    return b;
}

// Two MPEG-1 layer III frames at 128 kbps, 44.1 kHz: 417 bytes each.
bytes mp3_frames(std::size_t frames = 2) {
    bytes b;
    for (std::size_t i = 0; i < frames; ++i) {
        bytes f = {0xff, 0xfb, 0x90, 0x64};
        // The length follows from the header bytes: 144 x 128000 / 44100 is 417.96, cut to 417 as
        // the frame has no padding. The next frame's sync must begin exactly there, because a
        // reader confirms the first header by finding a second one.
        f.resize(417, 0);
        b.insert(b.end(), f.begin(), f.end());
    }
    return b;
}

bytes id3(const bytes& after) {
    // The tag header is 10 bytes, and its last four give the size in groups of seven bits, here
    // 20. Resizing to 10 + 20 = 30 puts the payload exactly where the tag says it ends. The
    // short-window test counts on that offset.
    bytes b = text("ID3");
    b.insert(b.end(), {3, 0, 0, 0, 0, 0, 20});
    b.resize(30, 0);
    b.insert(b.end(), after.begin(), after.end());
    return b;
}

// AAC-LC ADTS frames at 44.1 kHz, stereo, each 100 bytes long.
bytes adts_frames() {
    bytes b;
    for (int i = 0; i < 2; ++i) {
        // The 13-bit frame length is spread over three bytes. For 100, the middle byte holds 100
        // >> 3 = 12 and the next holds 100 & 7 = 4 in its top three bits, and 12 x 8 + 4 is 100
        // again. It has to equal the resize below, or the second frame's sync would not be where
        // the first one points.
        bytes f = {0xff, 0xf1, 0x50, 0x80, static_cast<uint8_t>(100 >> 3), static_cast<uint8_t>((100 & 7) << 5 | 0x1f), 0xfc};
        f.resize(100, 0);
        b.insert(b.end(), f.begin(), f.end());
    }
    return b;
}

// An empty magic leaves the old v7 form, which can then be recognised only by its checksum. The
// fields are written before the sum is taken, so any new field must go above the loop. The final
// resize adds a block of zeros, which makes the 1024 bytes that the xz and zstd samples declare
// for their stored data.
bytes tar_header(std::string_view magic) {
    bytes b(512, 0);
    set_text(b, 0, "hello.txt");
    set_text(b, 100, "0000644");
    set_text(b, 124, "00000000000");
    set_text(b, 156, "0");
    set_text(b, 257, magic);
    unsigned sum = 0;
    // A tar checksum is taken as if its own eight bytes, 148 to 155, were spaces, so they are
    // counted as spaces here and filled in afterwards. The largest possible sum, 512 x 255 =
    // 130560, is 377000 in octal, so six digits are always enough.
    for (std::size_t i = 0; i < 512; ++i) sum += i >= 148 && i < 156 ? ' ' : b[i];
    char chk[8];
    std::snprintf(chk, sizeof chk, "%06o", sum);
    set_text(b, 148, std::string_view(chk, 6));
    b[154] = 0;
    b[155] = ' ';
    b.resize(1024, 0);
    return b;
}

bytes truetype() {
    // The four numbers have to agree with each other. For 12 tables the largest power of two not
    // above it is 8, giving a search range of 8 x 16 = 128, an exponent of 3 and a remainder of
    // 192 - 128 = 64. The look-alike test breaks only the search range, at byte 6, and the file
    // stops being a font.
    bytes b = {0, 1, 0, 0};
    put_be(b, 12, 2);           // tables
    put_be(b, 8 * 16, 2);       // search range
    put_be(b, 3, 2);
    put_be(b, 12 * 16 - 128, 2);
    b.resize(12 + 12 * 16, 0);
    return b;
}

bytes pgp_public_key() {
    // The packet's length field has two bytes, but the high one is written as a constant zero, so
    // the body has to stay at 255 bytes or less. At 141 bytes the whole file is 144.
    bytes body = {4, 0x5f, 0, 0, 0, 1};  // version 4, creation time, RSA
    body.resize(141, 0);
    bytes b = {0x99, 0, static_cast<uint8_t>(body.size())};
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

bytes der_certificate() {
    // The first five bytes are the tagged version, whose stored value 2 means version 3, as the
    // sample's description expects. The next three are a small serial number. The rest is zeros,
    // so only the outer structure and these leading fields are there for the reader.
    bytes tbs = {0xa0, 0x03, 0x02, 0x01, 0x02, 0x02, 0x01, 0x05};
    tbs.resize(300, 0);
    bytes b = {0x30, 0x82};
    // The outer length holds the inner header of 4 bytes, the signed part of 300 and 20 bytes
    // standing where the algorithm and signature would be: 324. The resize at the end must add the
    // same 20, or the length would point past the file.
    put_be(b, tbs.size() + 4 + 20, 2);
    b.insert(b.end(), {0x30, 0x82});
    put_be(b, tbs.size(), 2);
    b.insert(b.end(), tbs.begin(), tbs.end());
    b.resize(b.size() + 20, 0);
    return b;
}

// An Ed25519 certificate is small enough that its signed part takes a one-byte length.
bytes der_certificate_short() {
    bytes tbs = {0xa0, 0x03, 0x02, 0x01, 0x02, 0x02, 0x01, 0x05};
    // 0xe0 is 224, which lies in the range 128 to 255 where DER writes 0x81 and a single length
    // byte. A size outside that range would need a different form and would no longer exercise
    // this one.
    tbs.resize(0xe0, 0);
    bytes b = {0x30, 0x82};
    put_be(b, tbs.size() + 3 + 20, 2);
    b.insert(b.end(), {0x30, 0x81, static_cast<uint8_t>(tbs.size())});
    b.insert(b.end(), tbs.begin(), tbs.end());
    b.resize(b.size() + 20, 0);
    return b;
}

// An ext superblock at 1024: counts, block size 1 KiB, revision 1 and the feature words.
bytes ext_image(uint32_t compat, uint32_t incompat) {
    // The block size word at 1024 + 24 is left at zero, which stands for 1024 << 0 bytes. The two
    // feature words are what separates the samples: compat 0x4 makes ext3, while incompat 0x40 or
    // 0x200 makes ext4, with or without a journal.
    bytes b(4096, 0);
    set_le(b, 1024 + 0, 16, 4);
    set_le(b, 1024 + 4, 64, 4);
    set_le(b, 1024 + 56, 0xef53, 2);
    set_le(b, 1024 + 76, 1, 4);
    set_le(b, 1024 + 92, compat, 4);
    set_le(b, 1024 + 96, incompat, 4);
    return b;
}

// Callers fill this by position, as in {0x80, 0x83, 2048, 8192}, so the order of the fields
// matters: reordering them would silently change every disk image.
struct partition {
    uint8_t flag, type;
    uint32_t start, sectors;
};

bytes mbr_image(std::initializer_list<partition> entries) {
    bytes b(4096, 0);
    // The table starts at 446 and each entry takes 16 bytes, so four entries end at 510, exactly
    // where the signature begins. A fifth would run into it. The entry bytes not written here,
    // between the flag, the type and the two sector numbers, stay zero.
    std::size_t at = 446;
    for (const partition& e : entries) {
        b[at] = e.flag;
        b[at + 4] = e.type;
        set_le(b, at + 8, e.start, 4);
        set_le(b, at + 12, e.sectors, 4);
        at += 16;
    }
    b[510] = 0x55;
    b[511] = 0xaa;
    return b;
}

bytes gpt_image() {
    // The protective entry of type 0xee covers the disk from sector 1, and the GPT header sits in
    // that sector, at byte 512. Both are needed for a realistic image: the boot sector alone
    // already looks like an MBR disk, so the sample also shows that GPT wins over it.
    bytes b = mbr_image({{0, 0xee, 1, 4095}});
    set_text(b, 512, std::string_view("EFI PART\0\0\x01\0", 12));
    return b;
}

bytes iso9660() {
    // The volume descriptor lies in sector 16, and 16 x 2048 is 32768, so this file is mostly
    // leading zeros. The window test relies on that distance, as a window of 2048 bytes cannot
    // contain the signature. The volume name is padded with spaces, which the expected 'HOLIDAY'
    // no longer has.
    bytes b(32768 + 2048, 0);
    b[32768] = 1;
    set_text(b, 32769, "CD001");
    set_text(b, 32768 + 40, "HOLIDAY                         ");
    return b;
}

// The sizes are consistent for dib = 40: pixels start at 14 + 40 = 54, and each row of two 24-bit
// pixels is 6 bytes padded to 8, so two rows end at 54 + 16 = 70. That is both the stored file
// size and the length after the resize.
bytes bmp_header(uint32_t dib) {
    bytes b = text("BM");
    put_le(b, 70, 4);
    put_le(b, 0, 4);
    put_le(b, 54, 4);
    put_le(b, dib, 4);
    put_le(b, 2, 4);
    put_le(b, 2, 4);
    put_le(b, 1, 2);
    put_le(b, 24, 2);
    b.resize(70, 0);
    return b;
}

// The array header is 14 bytes long (2 + 4 + 4 + 4), and the "CI" entry follows it directly. The
// colour icon sample erases those 14 bytes to get a bare icon, so a change to this header has to
// be made there too.
bytes os2_array() {
    bytes b = text("BA");
    put_le(b, 40, 4);
    put_le(b, 0, 4);
    put_le(b, 0, 4);
    put_text(b, "CI");
    put_le(b, 26, 4);
    put_le(b, 0, 2);
    put_le(b, 0, 2);
    put_le(b, 26, 4);
    put_le(b, 12, 4);
    b.resize(64, 0);
    return b;
}

bytes java_class(uint16_t major) {
    // These four bytes also begin a universal Mach-O binary. What follows tells them apart: here a
    // minor and a major version, there a count of architectures. Read as one big-endian word,
    // version 61 would be 61 architectures, whereas macho_fat() has 2.
    bytes b = {0xca, 0xfe, 0xba, 0xbe, 0, 0};
    put_be(b, major, 2);
    return b;
}

bytes macho_fat() {
    bytes b = {0xca, 0xfe, 0xba, 0xbe};
    // Two architectures follow, each with a 4-byte processor number and 16 zero bytes for its
    // remaining fields, so the file is 8 + 2 x 20 = 48 bytes. The description lists them in this
    // order, [x86_64] before [arm64].
    put_be(b, 2, 4);
    for (uint32_t cpu : {0x01000007u, 0x0100000cu}) {
        put_be(b, cpu, 4);
        put_be(b, 0, 16);
    }
    return b;
}

bytes macho_thin() {
    bytes b = {0xcf, 0xfa, 0xed, 0xfe};
    put_le(b, 0x0100000c, 4);
    put_le(b, 0, 4);
    put_le(b, 2, 4);
    b.resize(32, 0);
    return b;
}

bytes gzip_of_tar_unnamed() {
    // The literal is split after the zero because "\000" would be read as a single octal
    // character. Joined, the parts give the eight bytes "ustar", zero, "00", and the explicit
    // length keeps the zero from ending the text. With no name passed on to gzip_of, the tar-gz
    // label has to come from the compressed content.
    bytes tar = tar_header(std::string_view("ustar\0" "00", 8));
    return gzip_of(tar, nullptr);
}

// Each row is used twice: once for its exact verdict and once by the test that cuts and flips it,
// so a new format gets both by adding a row here. Titles become test names, so they must still
// differ after punctuation is replaced by underscores. Literals with zero bytes inside need an
// explicit length, or they end at the first zero.
const sample samples[] = {
    // Executables and bytecode
    {"PIE by DF_1_PIE", [] { return elf_of({.type = 3, .interp = "/lib64/ld-linux-x86-64.so.2", .dynamic = true, .flags_1 = 0x08000001}); },
     "elf-pie", "ELF 64-bit LSB pie executable, x86-64, version 1 (SYSV), dynamically linked, interpreter /lib64/ld-linux-x86-64.so.2", "",},
    {"PIE by its interpreter, no dynamic section", [] { return elf_of({.type = 3, .interp = "/lib/ld.so"}); },
     "elf-pie", "pie executable", ""},
    {"static PIE by DF_1_PIE", [] { return elf_of({.type = 3, .dynamic = true, .flags_1 = 0x08000000}); },
     "elf-pie", "static-pie linked", ""},
    {"library with an interpreter", [] { return elf_of({.type = 3, .interp = "/lib64/ld-linux-x86-64.so.2", .dynamic = true, .soname = true}); },
     "elf-shared", "ELF 64-bit LSB shared object", "so"},
    {"static executable", [] { return elf_of({.type = 2}); }, "elf", "LSB executable, x86-64, version 1 (SYSV), statically linked", ""},
    {"32-bit big-endian relocatable", [] { return elf_of({.type = 1, .machine = 20, .big_endian = true, .is64 = false}); },
     "elf-object", "ELF 32-bit MSB relocatable, PowerPC", "o"},
    {"core", [] { return elf_of({.type = 4}); }, "elf-core", "ELF 64-bit LSB core file", "core"},
    {"PE32+ console", [] { return pe_of({}); }, "pe", "PE32+ executable (console) x86-64, for MS Windows", "exe"},
    {"PE32 GUI DLL", [] { return pe_of({.plus = false, .dll = true, .subsystem = 2, .machine = 0x14c}); },
     "pe-dll", "PE32 executable (DLL) (GUI) Intel 80386, for MS Windows", "dll"},
    {".NET assembly", [] { return pe_of({.plus = false, .machine = 0x14c, .clr = true}); }, "pe", "Intel 80386 Mono/.Net assembly", "exe"},
    {"MS-DOS program", [] { bytes b = text("MZ"); b.resize(64, 0); set_le(b, 0x3c, 0x4000, 4); return b; }, "msdos", "MS-DOS executable", "exe"},
    {"Mach-O 64-bit", macho_thin, "mach-o", "Mach-O 64-bit arm64 executable", "dylib"},
    {"Mach-O universal", macho_fat, "mach-o", "universal binary with 2 architectures: [x86_64] [arm64]", ""},
    {"Java class", [] { return java_class(61); }, "java-class", "compiled Java class data, version 61.0 (Java SE 17)", "class"},
    {"WebAssembly", [] { return bytes{0, 'a', 's', 'm', 1, 0, 0, 0}; }, "wasm", "version 0x1 (MVP)", "wasm"},
    {"Python 3.11 bytecode", [] { bytes b = {0xa7, 0x0d, '\r', '\n'}; b.resize(16, 0); return b; }, "python-bytecode", "CPython 3.11", "pyc"},
    {"Python 2.7 bytecode", [] { bytes b = {0x03, 0xf3, '\r', '\n'}; b.resize(16, 0); return b; }, "python-bytecode", "CPython 2.7", "pyc"},
    {"LLVM bitcode", [] { return text("BC\xc0\xde\x35\x14"); }, "llvm-bitcode", "LLVM IR bitcode", "bc"},
    {"LLVM bitcode wrapper", [] { return text("\xde\xc0\x17\x0b\0\0\0\0"); }, "llvm-bitcode", "wrapper", "bc"},
    {"terminfo", [] { bytes b; for (int v : {0432, 11, 1, 1, 1, 1}) put_le(b, v, 2); put_text(b, std::string_view("xterm|X\0", 8)); b.resize(40, 0); return b; },
     "terminfo", "Compiled terminfo entry \"xterm\"", ""},
    {"terminfo, extended numbers", [] { bytes b; for (int v : {01036, 6, 0, 0, 0, 0}) put_le(b, v, 2); put_text(b, std::string_view("st|X\0", 6)); return b; },
     "terminfo-extended", "\"st\", extended numbers", ""},
    {"gettext, big-endian", [] { bytes b = {0x95, 0x04, 0x12, 0xde}; put_be(b, 0, 4); put_be(b, 3, 4); b.resize(28, 0); return b; },
     "gettext", "GNU message catalog (big endian), revision 0.0, 3 messages", "mo"},
    {"TZif version 2", [] { bytes b = text("TZif2"); b.resize(44, 0); return b; }, "tzif", "timezone data, version 2", ""},
    // Documents with an ASCII signature
    {"PDF", [] { return text("%PDF-1.7\n%\xe2\xe3\n"); }, "pdf", "PDF document, version 1.7", "pdf"},
    {"EPS", [] { return text("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 1 1\n"); }, "postscript", "conforming DSC level 3.0, type EPS", "eps"},
    {"RTF", [] { return text("{\\rtf1\\ansi hello}"); }, "rtf", "Rich Text Format data, version 1", "rtf"},
    // Images
    {"PNG", [] { bytes b = text("\x89PNG\r\n\x1a\n"); put_be(b, 13, 4); put_text(b, "IHDR"); put_be(b, 640, 4); put_be(b, 480, 4); b.insert(b.end(), {8, 6, 0, 0, 0}); return b; },
     "png", "PNG image data, 640 x 480, 8-bit/color RGBA, non-interlaced", "png"},
    {"JPEG with JFIF", [] { bytes b = {0xff, 0xd8, 0xff, 0xe0, 0, 16}; put_text(b, std::string_view("JFIF\0\x01\x02", 7)); return b; },
     "jpeg", "JPEG image data, JFIF standard 1.02", "jpg"},
    {"GIF", [] { bytes b = text("GIF89a"); put_le(b, 16, 2); put_le(b, 8, 2); return b; }, "gif", "GIF image data, version 89a, 16 x 8", "gif"},
    {"BMP", [] { return bmp_header(40); }, "bmp", "PC bitmap, Windows 3.x format, 2 x 2 x 24", "bmp"},
    {"OS/2 bitmap array", os2_array, "os2-bitmap-array", "OS/2 graphic array", "bmp"},
    {"OS/2 colour icon", [] { bytes b = os2_array(); b.erase(b.begin(), b.begin() + 14); return b; }, "os2-icon", "OS/2 color icon", "ico"},
    {"TIFF, big-endian", [] { bytes b = text("MM"); put_be(b, 42, 2); put_be(b, 8, 4); put_be(b, 0, 2); return b; }, "tiff", "TIFF image data, big-endian, direntries=0", "tiff"},
    {"BigTIFF, big-endian", [] { bytes b = text("MM"); put_be(b, 43, 2); put_be(b, 8, 2); put_be(b, 0, 2); put_be(b, 16, 8); return b; }, "bigtiff", "Big TIFF image data, big-endian", "tif"},
    {"Canon CR2", [] { bytes b = text("II"); put_le(b, 42, 2); put_le(b, 16, 4); put_text(b, std::string_view("CR\x02\0", 4)); return b; }, "cr2", "Canon CR2", "cr2"},
    {"WebP", [] { return riff("WEBP", "VP8L"); }, "webp", "Web/P image, lossless", "webp"},
    {"ICO", [] { bytes b = {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0}; put_le(b, 1128, 4); put_le(b, 22, 4); b.resize(1150, 0); return b; },
     "ico", "MS Windows icon resource - 1 icon, 16x16, 32 bits/pixel", "ico"},
    {"CUR", [] { bytes b = {0, 0, 2, 0, 1, 0, 32, 32, 0, 0, 1, 0, 1, 0}; put_le(b, 100, 4); put_le(b, 22, 4); b.resize(122, 0); return b; },
     "cur", "MS Windows cursor resource", "cur"},
    {"PSD", [] { bytes b = text("8BPS"); put_be(b, 1, 2); b.resize(14, 0); put_be(b, 30, 4); put_be(b, 40, 4); return b; }, "psd", "Adobe Photoshop Image, 40 x 30", "psd"},
    {"JPEG XL codestream", [] { return bytes{0xff, 0x0a, 0xfa, 0x7f}; }, "jxl", "JPEG XL codestream", "jxl"},
    {"JPEG XL container", [] { return text(std::string_view("\0\0\0\x0cJXL \r\n\x87\n", 12)); }, "jxl", "JPEG XL container", "jxl"},
    {"JPEG 2000", [] { bytes b = text(std::string_view("\0\0\0\x0cjP  \r\n\x87\n", 12)); bytes f = ftyp("jp2 ", {"jp2 "}); b.insert(b.end(), f.begin(), f.end()); return b; },
     "jp2", "JPEG 2000", "jp2"},
    // ISO base media
    {"MP4", [] { return ftyp("isom", {"isom", "iso2", "avc1", "mp41"}); }, "mp4", "ISO Media, MP4 Base Media", "mp4"},
    {"M4A", [] { return ftyp("M4A ", {"M4A ", "mp42", "isom"}); }, "m4a", "Apple iTunes", "m4a"},
    {"M4V", [] { return ftyp("M4V ", {"M4V ", "mp42"}); }, "m4v", "M4V", "m4v"},
    {"QuickTime by brand", [] { return ftyp("qt  ", {"qt  "}); }, "mov", "QuickTime movie", "mov"},
    {"QuickTime starting with moov", [] { bytes b = atom("moov", 16); bytes m = atom("mdat", 16); b.insert(b.end(), m.begin(), m.end()); return b; }, "mov", "Apple QuickTime movie", "mov"},
    {"QuickTime starting with wide", [] { bytes b = atom("wide", 8); bytes m = atom("mdat", 64); b.insert(b.end(), m.begin(), m.end()); return b; }, "mov", "Apple QuickTime movie", "qt"},
    {"3GPP", [] { return ftyp("3gp5", {"3gp5", "isom"}); }, "3gp", "3GPP", "3gp"},
    {"3GPP2", [] { return ftyp("3g2a", {"3g2a"}); }, "3g2", "3GPP2", "3g2"},
    {"HEIC", [] { return ftyp("heic", {"mif1", "heic"}); }, "heic", "HEIF Image HEVC", "heic"},
    {"HEIF under mif1", [] { return ftyp("mif1", {"mif1", "miaf"}); }, "heif", "HEIF Image", "heif"},
    {"AVIF under mif1", [] { return ftyp("mif1", {"mif1", "avif", "miaf"}); }, "avif", "AVIF Image", "avif"},
    {"AVIF under an MP4 major brand", [] { return ftyp("isom", {"avif", "mif1"}); }, "avif", "AVIF", "avif"},
    {"Canon CR3", [] { return ftyp("crx ", {"crx ", "isom"}); }, "cr3", "CR3", "cr3"},
    // RIFF, IFF, EBML, Ogg
    {"WAV", wave, "wav", "RIFF (little-endian) data, WAVE audio, Microsoft PCM, 16 bit, stereo 44100 Hz", "wav"},
    {"AVI", [] { return riff("AVI ", "LIST"); }, "avi", "RIFF (little-endian) data, AVI", "avi"},
    {"animated cursor", [] { return riff("ACON", "anih"); }, "ani", "animated cursor", "ani"},
    {"RIFF MIDI", [] { return riff("RMID", "data"); }, "rmid", "MIDI", "rmi"},
    {"Corel Draw", [] { return riff("CDRA", "vrsn"); }, "cdr", "Corel Draw", "cdr"},
    {"RIFX WAVE", [] { bytes b = text("RIFX"); put_be(b, 4, 4); put_text(b, "WAVE"); return b; }, "wav", "RIFF (big-endian) data, WAVE audio", "wav"},
    {"AIFF", [] { bytes b = text("FORM"); put_be(b, 4, 4); put_text(b, "AIFF"); return b; }, "aiff", "AIFF audio", "aiff"},
    {"Matroska", [] { return ebml("matroska"); }, "matroska", "Matroska data", "mkv"},
    {"WebM", [] { return ebml("webm"); }, "webm", "WebM", "webm"},
    {"Matroska audio", [] { return ebml("matroska", text("\x16\x54\xae\x6b\x90\xae\x8e\x83\x81\x02")); }, "matroska-audio", "Matroska audio", "mka"},
    {"Ogg Vorbis", [] { bytes p = text("\x01vorbis"); p.insert(p.end(), {0, 0, 0, 0, 2, 0x44, 0xac, 0, 0}); return ogg(std::string(p.begin(), p.end())); },
     "ogg-vorbis", "Ogg data, Vorbis audio, stereo, 44100 Hz", "ogg"},
    {"Ogg Opus", [] { bytes p = text("OpusHead"); p.insert(p.end(), {1, 1, 0, 0, 0x80, 0xbb, 0, 0}); return ogg(std::string(p.begin(), p.end())); },
     "ogg-opus", "Opus audio, mono, 48000 Hz", "opus"},
    {"Ogg FLAC", [] { return ogg("\x7f" "FLAC\x01\x00"); }, "ogg-flac", "FLAC audio", "oga"},
    {"Ogg Theora", [] { return ogg("\x80theora"); }, "ogg-theora", "Theora video", "ogv"},
    {"Ogg Speex", [] { return ogg("Speex   1.2"); }, "ogg-speex", "Speex audio", "spx"},
    {"Ogg, other codec", [] { return ogg("fishead"); }, "ogg", "Ogg data", "ogx"},
    // Audio
    {"FLAC", [] { bytes b = text("fLaC"); b.insert(b.end(), {0x80, 0, 0, 34}); b.resize(18, 0); put_be(b, (uint64_t{44100} << 44) | (uint64_t{1} << 41) | (uint64_t{15} << 36), 8); return b; },
     "flac", "FLAC audio bitstream data, 16 bit, stereo, 44.1 kHz", "flac"},
    {"MP3 with ID3", [] { return id3(mp3_frames()); }, "mp3", "Audio file with ID3 version 2.3.0, contains: MPEG ADTS, layer III, v1, 128 kbps, 44.1 kHz", "mp3"},
    {"MP3 frames without ID3", [] { return mp3_frames(3); }, "mpeg-audio", "MPEG ADTS, layer III, v1, 128 kbps, 44.1 kHz, JntStereo", "mp3"},
    {"a lone MP3 frame making the whole file", [] { return mp3_frames(1); }, "mpeg-audio", "layer III", "mp3"},
    {"AAC ADTS", adts_frames, "aac", "MPEG ADTS, AAC, v4 LC, 44.1 kHz, stereo", "aac"},
    {"FLAC behind ID3", [] { bytes f = text("fLaC"); f.resize(42, 0); return id3(f); }, "flac", "with ID3", "flac"},
    {"MIDI", [] { bytes b = text(std::string_view("MThd\0\0\0\x06", 8)); put_be(b, 1, 2); put_be(b, 2, 2); put_be(b, 480, 2); return b; },
     "midi", "Standard MIDI data (format 1) using 2 tracks", "mid"},
    // Fonts
    {"TrueType", truetype, "ttf", "TrueType Font data, 12 tables", "ttf"},
    {"OpenType/CFF", [] { bytes b = text("OTTO"); put_be(b, 10, 2); b.resize(12, 0); return b; }, "otf", "OpenType font data", "otf"},
    {"TrueType collection", [] { bytes b = text("ttcf"); put_be(b, 0x00010000, 4); put_be(b, 2, 4); return b; }, "ttc", "TrueType font collection", "ttc"},
    {"WOFF", [] { bytes b = text("wOFF"); b.resize(44, 0); return b; }, "woff", "Web Open Font Format", "woff"},
    {"WOFF2", [] { bytes b = text("wOF2"); b.resize(48, 0); return b; }, "woff2", "(Version 2)", "woff2"},
    // Archives, compressed streams, disks
    {"gzip", [] { return gzip_of(text("hello\n"), "hello.txt"); }, "gzip", "gzip compressed data, was \"hello.txt\", from Unix", "gz"},
    {"gzip of tar, by its stored name", [] { return gzip_of(text("not a tar"), "backup.tar"); }, "tar-gz", "was \"backup.tar\"", "tgz"},
    {"gzip of tar, by its first block", gzip_of_tar_unnamed, "tar-gz", "gzip compressed data", "gz"},
    {"bzip2", [] { return text("BZh91AY&SY\0\0"); }, "bzip2", "block size = 900k", "bz2"},
    {"xz", [] { bytes b = text(std::string_view("\xfd" "7zXZ\0\0\x04", 7)); b.resize(32, 0); return b; }, "xz", "XZ compressed data", "xz"},
    {"xz of tar, stored chunk", [] {
         bytes b = text(std::string_view("\xfd" "7zXZ\0\0\x04\xe6\xd6\xb4\x46", 12));
         b.push_back(2);  // block header of 12 bytes
         b.resize(12 + 12, 0);
         // A control byte of 1 marks a stored chunk, and the next two bytes give its size less
         // one: 0x03ff + 1 is 1024, exactly what tar_header returns. Because the chunk is not
         // compressed, the tar header can be found without running a decoder.
         b.insert(b.end(), {0x01, 0x03, 0xff});
         bytes tar = tar_header(std::string_view("ustar\0" "00", 8));
         b.insert(b.end(), tar.begin(), tar.end());
         return b; }, "tar-xz", "XZ compressed data", "txz"},
    {"zstd", [] { return bytes{0x28, 0xb5, 0x2f, 0xfd, 0x24, 0x05, 0x29, 0, 0}; }, "zstd", "Zstandard", "zst"},
    {"zstd of tar, raw block", [] {
         bytes b = {0x28, 0xb5, 0x2f, 0xfd, 0x60, 0x00, 0x04};  // single segment, 2-byte content size
         // The three bytes form the little-endian number 0x2001. Its lowest bit marks the last
         // block, the next two are zero for raw data, and 0x2001 >> 3 is the size, 1024. A change
         // in the length of tar_header's result has to be carried over to this number.
         b.insert(b.end(), {0x01, 0x20, 0x00});                  // last raw block of 1024 bytes
         bytes tar = tar_header(std::string_view("ustar  \0", 8));
         b.insert(b.end(), tar.begin(), tar.end());
         return b; }, "tar-zst", "Zstandard", "tzst"},
    {"lz4 frame", [] { return bytes{0x04, 0x22, 0x4d, 0x18, 0x64, 0x40, 0xa7, 0, 0, 0, 0}; }, "lz4", "LZ4 compressed data", "lz4"},
    {"lzip", [] { bytes b = text("LZIP\x01\x0c"); b.resize(20, 0); return b; }, "lzip", "lzip compressed data, version: 1", "lz"},
    {"7-zip", [] { bytes b = text(std::string_view("7z\xbc\xaf\x27\x1c\x00\x04", 8)); b.resize(32, 0); return b; }, "7z", "7-zip archive data, version 0.4", "7z"},
    {"RAR 5", [] { return text(std::string_view("Rar!\x1a\x07\x01\x00", 8)); }, "rar", "RAR archive data, v5", "rar"},
    {"RAR 4", [] { return text(std::string_view("Rar!\x1a\x07\x00\xcf", 8)); }, "rar", "RAR archive data, v4", "rar"},
    {"POSIX tar", [] { return tar_header(std::string_view("ustar\0" "00", 8)); }, "tar", "POSIX tar archive", "tar"},
    {"GNU tar", [] { return tar_header(std::string_view("ustar  \0", 8)); }, "tar", "POSIX tar archive (GNU)", "tar"},
    {"v7 tar by its checksum", [] { return tar_header(""); }, "tar", "tar archive", "tar"},
    {"cpio newc", [] { return text("070701" + std::string(104, '0') + "hello.txt"); }, "cpio", "SVR4 with no CRC", "cpio"},
    {"ar", [] { return text("!<arch>\n/               0           0     0     0       4         `\n"); }, "ar", "current ar archive", "a"},
    {"Debian package", [] { bytes b = text("!<arch>\ndebian-binary   1700000000  0     0     100644  4         `\n2.0\n"); return b; },
     "deb", "Debian binary package (format 2.0)", "deb"},
    {"RPM", [] { bytes b = {0xed, 0xab, 0xee, 0xdb, 3, 0, 0, 0}; b.resize(96, 0); return b; }, "rpm", "RPM v3.0 bin", "rpm"},
    {"ISO 9660", iso9660, "iso9660", "ISO 9660 CD-ROM filesystem data 'HOLIDAY'", "iso"},
    {"qcow2", [] { bytes b = text("QFI\xfb"); put_be(b, 3, 4); b.resize(24, 0); put_be(b, 1 << 20, 8); return b; }, "qcow", "QEMU QCOW2 Image (v3), 1048576 bytes", "qcow2"},
    {"ext2", [] { return ext_image(0, 0); }, "ext2", "Linux rev 1.0 ext2 filesystem data", "img"},
    {"ext3, by its journal", [] { return ext_image(0x4, 0x2); }, "ext3", "ext3 filesystem data", "img"},
    {"ext4, by its extents", [] { return ext_image(0x4, 0x2 | 0x40); }, "ext4", "ext4 filesystem data", "img"},
    {"ext4, by flexible groups alone", [] { return ext_image(0, 0x200); }, "ext4", "ext4 filesystem data", "img"},
    {"MBR disk", [] { return mbr_image({{0x80, 0x83, 2048, 8192}, {0, 0x82, 10240, 2048}}); }, "mbr-disk", "DOS/MBR boot sector", "img"},
    {"GPT disk", gpt_image, "gpt-disk", "GPT partition table", "img"},
    {"VMDK", [] { bytes b = text("KDMV"); put_le(b, 1, 4); b.resize(512, 0); return b; }, "vmdk", "VMware4 disk image", "vmdk"},
    // Databases, keys, other data
    {"SQLite", [] { bytes b = text(std::string_view("SQLite format 3\0", 16)); put_be(b, 4096, 2); b.resize(100, 0); return b; }, "sqlite", "SQLite 3.x database", "sqlite"},
    {"Java KeyStore", [] { bytes b = {0xfe, 0xed, 0xfe, 0xed, 0, 0, 0, 2, 0, 0, 0, 0}; return b; }, "java-keystore", "Java KeyStore", "jks"},
    {"DER certificate", der_certificate, "der-certificate", "Certificate, Version=3", "der"},
    {"DER certificate, short signed part", der_certificate_short, "der-certificate", "Certificate, Version=3", "cer"},
    {"OpenPGP public key", pgp_public_key, "pgp-key", "OpenPGP Public Key Version 4", "gpg"},
    {"Berkeley DB hash", [] { bytes b(12, 0); put_le(b, 0x061561, 4); put_le(b, 9, 4); b.resize(4096, 0); return b; }, "berkeley-db", "Berkeley DB (Hash, version 9, little-endian byte-order)", "db"},
    {"dBase III", [] { bytes b = {0x03, 124, 1, 2}; put_le(b, 2, 4); put_le(b, 65, 2); put_le(b, 11, 2); b.resize(65, 0); b[64] = 0x0d; b.resize(65 + 22 + 1, ' '); return b; },
     "dbase", "dBase III DBF, 2 records * 11", "dbf"},
    {"embedded opentype", [] { bytes b(120, 0); b[8] = 0x01; b[10] = 0x02; b[34] = 'L'; b[35] = 'P'; return b; }, "eot",
     "Embedded OpenType (EOT)", "eot"},
    {"netCDF classic", [] { bytes b = text("CDF"); b.push_back(1); b.resize(64, 0); return b; }, "netcdf", "NetCDF Data Format data", "nc"},
    {"netCDF 64-bit offset", [] { bytes b = text("CDF"); b.push_back(2); b.resize(64, 0); return b; }, "netcdf",
     "NetCDF Data Format data (64-bit offset)", "nc"},
    {"MAT-file", [] { bytes b = text("MATLAB 5.0 MAT-file, Platform: GLNXA64"); b.resize(128, ' '); return b; }, "matlab", "Matlab v5 mat-file", "mat"},
    {"MAT-file level 4, little-endian", [] { return mat4(false, 0, 1, 2, "a"); }, "matlab",
     "Matlab v4 mat-file (little endian) a, numeric, rows 1, columns 2", "mat"},
    {"MAT-file level 4, big-endian text", [] { return mat4(true, 1051, 3, 5, "names"); }, "matlab",
     "Matlab v4 mat-file (big endian) names, text, rows 3, columns 5", "mat"},
    {"gallery thumbnails", [] { bytes b = text(std::string_view("SGA3\x04\0\x05\0\x05\0\x01" "BM", 13)); b.resize(64, 0); return b; },
     "gallery-thumbnails", "StarOffice Gallery thumbnails", "sdg"},
    {"gallery theme", [] { bytes b = {4, 0, 6, 0}; b += text("Arrows"); put_le(b, 63, 4); b.resize(200, 1); return b; },
     "gallery-theme", "StarOffice Gallery theme Arrows, 63 objects", "thm"},
    {"jmod", [] { bytes b = text(std::string_view("JM\x01\0PK\x03\x04", 8)); b.resize(64, 0); return b; }, "jmod", "Java jmod module version 1.0", "jmod"},
    {"MicroStation 2D design", [] { bytes b = {0x08, 0x09, 0xfe, 0x02, 0x01, 0x08}; b.resize(1536, 0); return b; }, "dgn",
     "Bentley/Intergraph MicroStation CAD drawing 2D", "dgn"},
    {"MicroStation 3D design", [] { bytes b = {0xc8, 0x09, 0xfe, 0x02, 0x08, 0x01}; b.resize(1536, 0); return b; }, "dgn",
     "Bentley/Intergraph MicroStation CAD drawing 3D", "dgn"},
    {"PCX", [] { bytes b = {0x0a, 5, 1, 8}; for (int v : {0, 0, 39, 29, 72, 72}) put_le(b, v, 2); b.resize(65, 0); b.push_back(3); b.resize(128, 0); return b; },
     "pcx", "PCX ver. 3.0 image data bounding box [0, 0] - [39, 29], 3 planes each of 8-bit colour", "pcx"},
    {"Targa", [] { bytes b = {0, 0, 2}; b.resize(12, 0); put_le(b, 4, 2); put_le(b, 2, 2); b.push_back(24); b.push_back(0); b.resize(18 + 4 * 2 * 3, 0x40); return b; },
     "tga", "Targa image data - RGB 4 x 2 x 24", "tga"},
    {"empty file", [] { return bytes{}; }, "empty", "empty", ""},
    {"bytes nothing names", [] { bytes b; for (int i = 0; i < 300; ++i) b.push_back(static_cast<uint8_t>(i * 7 + 0x80)); return b; }, "data", "data", ""},
};

class content_sample : public ::testing::TestWithParam<sample> {};

// This runs once per row on the complete file, without a window argument. The row's title goes
// into each message, and the label and substring checks also print the actual description, which
// usually shows at once which reader took the file.
TEST_P(content_sample, verdict) {
    const sample& s = GetParam();
    const bytes b = s.build();
    const content_verdict v = classify(b);
    // This one must stop the test, since the type is dereferenced further down. The other checks
    // go on after a failure so that one run reports all differences of a row.
    ASSERT_NE(v.type, nullptr) << s.what;
    EXPECT_EQ(label_of(v), s.label) << s.what << ": " << v.description;
    EXPECT_NE(std::string(v.description).find(s.description), std::string::npos)
        << s.what << ": " << v.description;
    // A binary verdict carries no text encoding. If this is set, the bytes were taken for text,
    // even where the label happens to match.
    EXPECT_EQ(v.encoding, nullptr) << s.what;
    // Formats without a usual extension leave this field blank in the table, and there is then
    // nothing to ask about.
    if (s.extension[0] != '\0') {
        EXPECT_TRUE(type_uses_extension(*v.type, s.extension)) << s.what << " ." << s.extension;
    }
    // The counter-check: without it, a type_uses_extension that answered yes to everything would
    // pass. It also means that a row whose type does use "html" cannot be added to this table.
    EXPECT_FALSE(type_uses_extension(*v.type, "html")) << s.what;
}

// GoogleTest accepts only letters, digits and underscores in these names and requires them to be
// unique, so "MS-DOS program" becomes MS_DOS_program. The cast matters because isalnum is
// undefined for negative char values.
std::string sample_name(const ::testing::TestParamInfo<sample>& info) {
    std::string n;
    for (const char* p = info.param.what; *p; ++p)
        n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(families, content_sample, ::testing::ValuesIn(samples), sample_name);

// Every sample cut at every length, and with each of its first bytes flipped, still gets a
// verdict without a fault: a damaged file gives the best verdict the readers can.
TEST(content_hostile, every_prefix_and_flip_of_every_sample) {
    for (const sample& s : samples) {
        const bytes whole = s.build();
        // The cap keeps the cost down, as every length means a fresh copy and a full
        // classification. The ISO image has 34816 bytes, so its cuts all end long before the
        // descriptor at 32768, while a sample of 1200 bytes or less is also tried at its full
        // length.
        const std::size_t limit = whole.size() < 1200 ? whole.size() : 1200;
        for (std::size_t n = 0; n <= limit; ++n) {
            // Each cut is copied into a vector of its own length instead of being passed as a part
            // of the whole, so a reader that goes past n finds the end of the buffer and not the
            // remaining bytes of the sample.
            const bytes cut(whole.begin(), whole.begin() + n);
            const content_verdict v = classify(cut);
            ASSERT_NE(v.type, nullptr) << s.what << " cut at " << n;
            // Strictly less, because the closing zero needs a place within the size too. The
            // longest descriptions come from texts copied out of the file, such as names and
            // interpreters, and a cut or damaged field must not make them overflow.
            ASSERT_LT(std::strlen(v.description), content_description_size);
        }
        // The limit comes first for short samples: the empty file has a limit of 0 and is not
        // indexed at all. The first 96 bytes hold most signatures, counts and offsets.
        for (std::size_t i = 0; i < limit && i < 96; ++i) {
            bytes flipped = whole;
            // Inverting all eight bits turns small counts and lengths into large ones, for example
            // 2 into 253. Only the presence of a type is required, since a damaged signature may
            // rightly lead to another label.
            flipped[i] ^= 0xff;
            ASSERT_NE(classify(flipped).type, nullptr) << s.what << " flipped at " << i;
        }
    }
}

// Headers whose offsets and counts point far outside the file find nothing there and stop.
TEST(content_hostile, offsets_beyond_the_file) {
    // Undamaged, this kind of file is "elf-pie", as the sample with an interpreter and no PIE flag
    // shows. The damage below hides the program headers, so the interpreter is not found and the
    // label falls back to the shared object.
    bytes elf = elf_of({.type = 3, .interp = "/lib/ld.so", .dynamic = true});
    // The offset is so close to 2^64 that adding 0x1000 to it wraps round to 0. A bounds check
    // written as offset + length <= size could therefore pass by mistake, and comparing against
    // the space left avoids this.
    set_le(elf, 32, 0xfffffffffffff000ull, 8);  // e_phoff
    EXPECT_EQ(label_of(classify(elf)), "elf-shared");
    // The table's offset is put back to 64, right behind the ELF header, so that only the count is
    // wrong now. The real entries still come first, so the label is left open and only a verdict
    // is required.
    set_le(elf, 32, 64, 8);
    set_le(elf, 56, 0xffff, 2);                 // e_phnum
    EXPECT_NE(classify(elf).type, nullptr);

    bytes pe = pe_of({});
    // The DOS header remains intact but the PE header can no longer be reached, so what is left is
    // an MS-DOS program. The read must fail cleanly here instead of wrapping round, as the offset
    // is close to 2^32.
    set_le(pe, 0x3c, 0xfffffff0u, 4);
    EXPECT_EQ(label_of(classify(pe)), "msdos");

    bytes fat = macho_fat();
    // Twenty-nine entries of 20 bytes would end at 8 + 580 = 588, but the file has 48 bytes. The
    // label holds because the count is still too low for a class file version.
    set_be(fat, 4, 29, 4);  // more architectures than the header holds
    EXPECT_EQ(label_of(classify(fat)), "mach-o");

    bytes id3_tag = id3(mp3_frames());
    // Byte 6 is the highest of the four size bytes, so the frames are no longer where the tag says
    // they start. The label has to be reached without them.
    id3_tag[6] = 0x7f;  // a tag claiming 256 MiB
    EXPECT_EQ(label_of(classify(id3_tag)), "mp3");
}

// The window may be shorter than what the readers need; they read the rest from the file, in
// bounded reads, and agree with the verdict on the whole file.
TEST(content_window, readers_reach_past_a_short_window) {
    const bytes pe = pe_of({.dll = true});
    // Sixty-four bytes are enough to recognise the DOS signature, but the DLL mark lies further
    // on. A classifier that looked only at the window could not answer "pe-dll".
    EXPECT_EQ(label_of(classify(pe, 64)), "pe-dll");
    const bytes elf = elf_of({.type = 3, .interp = "/lib64/ld-linux-x86-64.so.2", .dynamic = true, .flags_1 = 0x08000000});
    // The window is exactly the length of a 64-bit ELF header. The program headers, the
    // interpreter's path and the dynamic section all come after it, so the label and the
    // description both depend on further reads.
    const content_verdict v = classify(elf, 64);
    EXPECT_EQ(label_of(v), "elf-pie");
    EXPECT_NE(std::string(v.description).find("interpreter /lib64/ld-linux-x86-64.so.2"), std::string::npos);
    EXPECT_EQ(label_of(classify(iso9660(), 2048)), "iso9660");
    const bytes mp3 = id3(mp3_frames());
    // The tag ends at byte 30, so the window shows just 10 bytes of the first frame. The second
    // frame, which confirms the first, starts at 30 + 417 = 447.
    EXPECT_NE(std::string(classify(mp3, 40).description).find("layer III"), std::string::npos);
}

// Neighbours that share first bytes are kept apart.
TEST(content_boundaries, look_alikes) {
    // A universal binary with 45 architectures would be a class file of version 45.
    EXPECT_EQ(label_of(classify(java_class(45))), "java-class");
    bytes fat = macho_fat();
    EXPECT_EQ(label_of(classify(fat)), "mach-o");
    // 0x00010000 without a consistent table directory is not TrueType.
    bytes not_font = truetype();
    // Twelve tables require a search range of 128 here. The version, the table count and the
    // length of the file remain right, so this one mismatch decides.
    set_be(not_font, 6, 0x1234, 2);
    EXPECT_EQ(label_of(classify(not_font)), "data");
    // A lone frame header followed by something else is not MPEG audio.
    bytes one = mp3_frames(1);
    // From byte 417 on there is only 0x55, so no second frame header turns up where the first one
    // points. The same single frame is accepted in the samples because there the file ends with
    // it.
    one.resize(2000, 0x55);
    EXPECT_EQ(label_of(classify(one)), "data");
    // An atom that looks like QuickTime's but runs past the file's end is not QuickTime.
    EXPECT_EQ(label_of(classify(atom("free", 8))), "data");
    bytes mdat = atom("mdat", 16);
    // The header now claims 1000 bytes in a file of 16. Before the change, the atom would fill the
    // file exactly.
    set_be(mdat, 0, 1000, 4);
    EXPECT_EQ(label_of(classify(mdat)), "data");
    // The ext magic alone, without a sane block size and counts, is no file system.
    bytes ext = ext_image(0, 0);
    // This is the block size word, a shift applied to 1024: 40 would mean blocks of 2^50 bytes.
    set_le(ext, 1024 + 24, 40, 4);
    EXPECT_EQ(label_of(classify(ext)), "data");
    // The image is built anew so that the next check has one fault only, a block count of zero,
    // and does not pass because of the bad block size left over from before.
    ext = ext_image(0, 0);
    set_le(ext, 1024 + 4, 0, 4);
    EXPECT_EQ(label_of(classify(ext)), "data");
    // A boot sector's signature without a partition table in use, or with an entry that is
    // neither empty nor well formed, is no MBR disk: FAT and NTFS boot sectors end the same way.
    EXPECT_EQ(label_of(classify(mbr_image({}))), "data");
    // The first entry alone would make a valid disk. The second one has the flag 0x12, which is
    // neither 0 nor 0x80, and one such entry is enough to reject the table.
    EXPECT_EQ(label_of(classify(mbr_image({{0x80, 0x83, 2048, 8192}, {0x12, 0x83, 1, 1}}))), "data");
    // An unused entry has to be zero throughout. The second one here has type 0 but a start sector
    // of 7, so it counts as malformed, although the third is good.
    EXPECT_EQ(label_of(classify(mbr_image({{0, 0, 0, 0}, {0, 0, 7, 0}, {0x80, 0x83, 2048, 8}}))), "data");
    // A partition starting at sector 0 would contain the boot sector that describes it.
    EXPECT_EQ(label_of(classify(mbr_image({{0x80, 0x83, 0, 8192}}))), "data");
    // DER takes the shortest length form; a long form for a short length is no certificate.
    bytes der = {0x30, 0x82, 0x01, 0x00, 0x30, 0x81, 0x50, 0xa0, 0x03, 0x02, 0x01, 0x02};
    // The size is the outer header of 4 bytes plus its stated length 0x0100, so the outer part
    // fits exactly. The inner length 0x50 is 80, which is below 128 and should have been written
    // as one plain byte. That is the only fault.
    der.resize(0x104, 0);
    EXPECT_EQ(label_of(classify(der)), "data");
    // Now 208 does need the 0x81 form, and 3 + 208 = 211 bytes fit in the outer 256. This shows
    // that the rejection above came from the length form and not from something else in the bytes.
    der[6] = 0xd0;
    EXPECT_EQ(label_of(classify(der)), "der-certificate");
    // Nor is a signed part longer than the certificate that holds it.
    der[6] = 0xff;
    // The inner header and content would take 3 + 255 = 258 bytes, two more than the 256 that the
    // outer length allows.
    EXPECT_EQ(label_of(classify(der)), "data");
    // A level 4 MAT-file's header must name a known type, a name and data that fit.
    EXPECT_EQ(label_of(classify(mat4(false, 0, 1, 2, "a"))), "matlab");
    bytes mat = mat4(false, 0, 1, 2, "a");
    mat.resize(mat.size() - 1);  // the data does not fit
    EXPECT_EQ(label_of(classify(mat)), "data");
    // The helper gives this type 8-byte elements, so the data is as long as in the valid file
    // above and only the precision digit can be the reason for the rejection.
    EXPECT_EQ(label_of(classify(mat4(false, 60, 1, 2, "a"))), "data");      // precision 6
    EXPECT_EQ(label_of(classify(mat4(false, 1000, 1, 2, "a"))), "data");    // big-endian type, read little
    EXPECT_EQ(label_of(classify(mat4(false, 0, 1, 2, "9lives"))), "data");  // not a name
    // A gallery theme's name is printable and its count of objects plausible.
    bytes theme = {4, 0, 6, 0};
    // The control character replaces one letter, so the name still has the six bytes its length
    // field announces. Only the printable check can turn this file down.
    theme += text("Arr\x01ws");
    put_le(theme, 63, 4);
    EXPECT_EQ(label_of(classify(theme)), "data");
    theme = {4, 0, 6, 0};
    theme += text("Arrows");
    put_le(theme, 5000000, 4);
    EXPECT_EQ(label_of(classify(theme)), "data");
    // A tar header with a wrong checksum is no tar.
    bytes tar = tar_header("");
    // The first letter changes from 'h' to 'j', which raises the true sum by 2 while the stored
    // one stays. With the magic left empty, nothing but the checksum could have identified the
    // header.
    tar[0] = 'j';
    EXPECT_EQ(label_of(classify(tar)), "data");
}

// Texts that begin with a binary format's magic are left to the text side.
TEST(content_boundaries, texts_that_start_like_binary_formats) {
    // Each row names only the label that must not appear. What the text side makes of the sentence
    // is left open, so its rules can change without touching this table.
    const struct {
        std::string_view text;
        const char* not_label;
    } cases[] = {
        {"MZ is how every DOS program starts, and this note says so in plain words.\n", "msdos"},
        {"CWS meeting notes: the agenda for Monday follows below.\n", "swf"},
        {"MAC address table for the office switches, updated weekly.\n", "ape"},
        {"070701 is the magic of new cpio archives; this line only mentions it.\n", "cpio"},
        {"IMPM stands for nothing in particular in this file.\n", "tracker-it"},
        {"xar! said the pirate, and the story went on for a while.\n", "xar"},
        {".snd files are Sun audio; this text is not one of them.\n", "au"},
        {"BLENDER files are binary; this sentence is not.\n", "blender"},
    };
    for (const auto& c : cases) {
        const content_verdict v = classify(text(c.text));
        EXPECT_NE(label_of(v), c.not_label) << c.text;
    }
    // A UTF-16 text shorter than an MPEG frame: its byte order mark passes for a frame header.
    bytes utf16 = {0xff, 0xfe};
    // Each letter becomes two bytes, low byte first, so the file has 2 + 12 x 2 = 26 bytes. The
    // mark 0xff 0xfe begins with the run of set bits that opens an MPEG frame, so the reader needs
    // more than these bits before it claims the file.
    for (char c : std::string_view("hello, world")) utf16.insert(utf16.end(), {static_cast<uint8_t>(c), 0});
    EXPECT_NE(label_of(classify(utf16)), "mpeg-audio");
}

// ---------------------------------------------------------------------------------------------
// OLE2

struct cfb_case {
    // The entries are the directory's streams and storages, and the options alter the container
    // around them: the root class, the number of directory sectors, a looped chain or padding.
    // Both parts are passed to cfb_of unchanged, so a case is described completely by its row.
    const char* what;
    std::vector<cfb_entry> entries;
    cfb_options options;
    const char* label;
};

TEST(content_ole2, documents_by_their_streams_and_class) {
    const cfb_case cases[] = {
        {"Word", {{"WordDocument"}, {"1Table"}, {"\x05SummaryInformation"}}, {}, "doc"},
        {"Excel", {{"Workbook"}}, {}, "xls"},
        {"Excel 5", {{"Book"}}, {}, "xls"},
        {"PowerPoint", {{"Current User"}, {"PowerPoint Document"}}, {}, "ppt"},
        {"Visio", {{"VisioDocument"}}, {}, "vsd"},
        {"Publisher", {{"Quill", 1}, {"Contents"}}, {}, "pub"},
        {"Outlook message", {{"__properties_version1.0"}, {"__substg1.0_0037001F"}}, {}, "msg"},
        {"Installer by its root class", {{"\x05SummaryInformation"}}, {.root_clsid_first = 0x000c1084}, "msi"},
        {"patch by its root class", {}, {.root_clsid_first = 0x000c1086}, "msi"},
        {"plain compound file", {{"Contents"}}, {}, "cfb"},
        {"stream in the directory's second sector", {{"WordDocument"}}, {.directory_sectors = 2}, "doc"},
        {"directory chain that loops", {{"Workbook"}}, {.directory_sectors = 2, .looped_chain = true}, "xls"},
        {"directory beyond the window", {{"PowerPoint Document"}}, {.pad_to = 200000}, "ppt"},
    };
    // All these files share one signature, so the label depends on reading the directory
    // correctly. The looped chain has to end by itself: a reader that followed it without a bound
    // would hang here and not fail.
    for (const cfb_case& c : cases) {
        const bytes b = cfb_of(c.entries, c.options);
        const content_verdict v = classify(b);
        EXPECT_EQ(label_of(v), c.label) << c.what;
    }
    // The MIME type and the extensions are checked on one document as well, since formats sharing
    // a container must not share each other's extensions: a Word file accepts "doc" but not "xls".
    const content_verdict doc = classify(cfb_of({{"WordDocument"}}));
    EXPECT_STREQ(doc.type->mime, "application/msword");
    EXPECT_TRUE(type_uses_extension(*doc.type, "doc"));
    EXPECT_FALSE(type_uses_extension(*doc.type, "xls"));
}

TEST(content_ole2, damaged_directories) {
    // The directory's first sector lies beyond the file: still a compound file.
    bytes b = cfb_of({{"WordDocument"}});
    // The field at 0x30 names the sector where the directory starts. Without the directory no
    // stream name can be read, so the signature is all that is left and the plain "cfb" label is
    // right.
    set_le(b, 0x30, 0x7ffffff0, 4);
    EXPECT_EQ(label_of(classify(b)), "cfb");
    // A sector shift that no writer uses.
    b = cfb_of({{"WordDocument"}});
    // The sector size is stored as a power of two, so 30 would mean sectors of 1 GiB. It must be
    // refused before it is used to work out positions or buffer sizes.
    set_le(b, 0x1e, 30, 2);
    EXPECT_EQ(label_of(classify(b)), "cfb");
    // The FAT sector named in the DIFAT lies beyond the file: the first directory sector is
    // still read.
    b = cfb_of({{"WordDocument"}}, {.directory_sectors = 1});
    // The first entry of the FAT's sector list is at 0x4c. Losing the FAT only prevents following
    // the chain to later sectors. The start of the directory is still given at 0x30, and the entry
    // that names the Word stream is within that first sector.
    set_le(b, 0x4c, 0x00ffffff, 4);
    EXPECT_EQ(label_of(classify(b)), "doc");
}

}  // namespace
