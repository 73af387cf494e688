// SPDX-License-Identifier: MIT
// Executables and bytecode: ELF, PE, Mach-O (thin and universal), WebAssembly, Java class files,
// Python bytecode, LLVM bitcode, compiled terminfo, gettext catalogues and TZif.
#include <cstdio>
#include <vector>

#include "content/binary_types.h"
#include "content/readers.h"

namespace {

// Pairs a numeric code from a file header with the text shown for it; the tables below are arrays
// of these.
struct name_of {
    uint32_t value;
    const char* name;
};

// N is deduced from the table, so callers never pass a length. The scan is linear and returns
// nullptr for an unlisted value, which callers must test before printing: some then print the
// number, others leave the field out.
template <std::size_t N>
const char* lookup(const name_of (&table)[N], uint32_t value) {
    for (const name_of& n : table)
        if (n.value == value) return n.name;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// ELF

constexpr name_of elf_machines[] = {
    {0, "no machine"}, {2, "SPARC"}, {3, "Intel 80386"}, {4, "Motorola m68k"},
    {8, "MIPS"}, {15, "PA-RISC"}, {18, "SPARC32PLUS"}, {20, "PowerPC"},
    {21, "64-bit PowerPC or cisco 7500"}, {22, "IBM S/390"}, {40, "ARM"},
    {42, "Renesas SH"}, {43, "SPARC V9"}, {50, "IA-64"}, {62, "x86-64"},
    {183, "ARM aarch64"}, {243, "UCB RISC-V"}, {247, "eBPF"}, {258, "LoongArch"},
};

constexpr name_of elf_abis[] = {
    {0, "SYSV"}, {1, "HP-UX"}, {2, "NetBSD"}, {3, "GNU/Linux"}, {6, "Solaris"},
    {9, "FreeBSD"}, {12, "OpenBSD"}, {97, "ARM"}, {255, "embedded"},
};

constexpr uint32_t pt_dynamic = 2;
constexpr uint32_t pt_interp = 3;
constexpr uint64_t dt_flags_1 = 0x6ffffffb;
constexpr uint64_t df_1_pie = 0x08000000;
// Real programs have a dozen program headers and a few dozen dynamic entries; the caps keep a
// hostile header from sending the reader through millions.
constexpr uint64_t max_program_headers = 256;
// At 16 bytes an entry this covers 1024 entries of a 64-bit file, at 8 bytes 2048 of a 32-bit one.
constexpr uint64_t max_dynamic_bytes = 16384;

// Filled by read_elf_segments and read by read_elf. The defaults stay in place when the program
// header table cannot be read, so each field means "seen", and false does not prove absence.
struct elf_facts {
    bool has_interp = false;
    bool has_dynamic = false;
    bool pie_flag = false;
    // Tells a dynamic section that was read and lacks the PIE flag from one that was never
    // reached; read_elf falls back on the interpreter only in the second case.
    bool dynamic_read = false;
    char interp[128] = {};
};

// The bytes at off: from the window when it holds them, else a bounded read into held.
byte_span file_bytes_at(const content_probe& p, uint64_t off, uint64_t n, std::vector<uint8_t>& held) {
    // A returned span points either into the window or into held, so the caller must keep held
    // alive and unchanged for as long as it uses the span.
    if (fits(p.window, off, n)) return sub_span(p.window, off, n);
    // The read is all or nothing: a range that runs past the end of the file, or is larger than
    // span_cap, gives an empty span and not a shortened one. The size is checked before held
    // grows, so a header cannot ask for an arbitrary allocation.
    if (n == 0 || n > span_cap || !fits(p.size, off, n)) return {};
    held.resize(static_cast<std::size_t>(n));
    if (!p.file.read_at(off, held.data(), n)) return {};
    return byte_span(held);
}

// Works in two stages: a walk over the program headers notes the interpreter and where the dynamic
// section lies, then the dynamic entries are searched for the PIE flag. A stage that cannot go on
// returns early and leaves the facts gathered so far.
void read_elf_segments(const content_probe& p, bool is64, bool be, elf_facts& facts) {
    byte_reader h(p.window, be);
    uint64_t phoff = 0;
    uint16_t phentsize = 0, phnum = 0;
    if (is64) {
        // The results of these reads are not checked because read_elf has already required a
        // window of 64 bytes for this class, or 52 for the 32-bit one, and the fields lie inside
        // that.
        h.u64_at(32, phoff);
        h.u16_at(54, phentsize);
        h.u16_at(56, phnum);
    } else {
        uint32_t off32 = 0;
        h.u32_at(28, off32);
        phoff = off32;
        h.u16_at(42, phentsize);
        h.u16_at(44, phnum);
    }
    // The sizes of a program header in the two classes. A larger phentsize is accepted, since
    // entries are stepped over by the stated size; a smaller one would cut off fields read below.
    const uint64_t min_entry = is64 ? 56 : 32;
    if (phoff == 0 || phnum == 0 || phentsize < min_entry) return;
    const uint64_t count = phnum < max_program_headers ? phnum : max_program_headers;
    std::vector<uint8_t> held;
    // With 13 entries of 56 bytes this asks for 728 bytes. The product is computed in 64 bits and
    // cannot overflow: the count is at most 256 and the entry size at most 65535.
    const byte_span table = file_bytes_at(p, phoff, count * phentsize, held);
    if (table.empty()) return;
    uint64_t dyn_off = 0, dyn_size = 0;
    for (uint64_t i = 0; i < count; ++i) {
        byte_reader e;
        if (!byte_reader(table, be).block_at(i * phentsize, phentsize, e)) break;
        uint32_t type = 0;
        e.u32_at(0, type);
        uint64_t off = 0, filesz = 0;
        // The two classes order the fields differently: the 64-bit entry has its flags at 4 and
        // the offset at 8, while the 32-bit entry has the offset at 4. The 32-bit values are
        // widened so that the code after this serves both.
        if (is64) {
            e.u64_at(8, off);
            e.u64_at(32, filesz);
        } else {
            uint32_t o = 0, s = 0;
            e.u32_at(4, o);
            e.u32_at(16, s);
            off = o;
            filesz = s;
        }
        if (type == pt_interp) {
            // Set before the path is read, so a file whose interpreter string is out of reach
            // still counts as dynamically linked.
            facts.has_interp = true;
            // Leaves room for the terminator: a filesz of 28 is read whole, while 128 or more is
            // cut to 127.
            uint64_t n = filesz < sizeof facts.interp ? filesz : sizeof facts.interp - 1;
            std::vector<uint8_t> text_held;
            const byte_span text = file_bytes_at(p, off, n, text_held);
            printable_text(text, facts.interp, sizeof facts.interp);
        } else if (type == pt_dynamic) {
            facts.has_dynamic = true;
            // Only the location is kept here; the section itself is read after the loop. Should
            // there be several such segments, the last one wins.
            dyn_off = off;
            dyn_size = filesz < max_dynamic_bytes ? filesz : max_dynamic_bytes;
        }
    }
    // Covers both a file without a dynamic segment and one whose segment is empty; dynamic_read
    // stays false in either case.
    if (dyn_size == 0) return;
    std::vector<uint8_t> dyn_held;
    byte_reader dyn(file_bytes_at(p, dyn_off, dyn_size, dyn_held), be);
    // A dynamic entry is a tag and a value of this width each, so 16 bytes in a 64-bit file and 8
    // in a 32-bit one.
    const unsigned width = is64 ? 8 : 4;
    // True once at least one whole entry is at hand. A failed read gives an empty span, so this
    // stays false then.
    facts.dynamic_read = dyn.size() >= 2u * width;
    // Asking for a whole entry on each turn means a partial one at the end is ignored and both
    // reads below have their bytes.
    while (dyn.remaining() >= 2u * width) {
        uint64_t tag = 0, value = 0;
        dyn.read_uint(width, tag);
        dyn.read_uint(width, value);
        if (tag == 0) break;  // DT_NULL
        if (tag == dt_flags_1 && (value & df_1_pie) != 0) facts.pie_flag = true;
    }
}

// Checks the identification bytes, gathers facts from the segments, picks type and kind, and then
// builds the description piece by piece. set_verdict has to come before the append_description
// calls, which extend its text.
bool read_elf(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, the E would be read as part of the escape.
    if (!bytes_equal(w, 0, "\x7f" "ELF")) return false;
    uint8_t cls = 0, data = 0, version = 0, abi = 0;
    load_u8(w, 4, cls);
    load_u8(w, 5, data);
    load_u8(w, 6, version);
    load_u8(w, 7, abi);
    // 64 and 52 bytes are the sizes of the two ELF headers. Requiring them here lets the later
    // reads at fixed offsets go unchecked.
    if ((cls != 1 && cls != 2) || (data != 1 && data != 2) || w.size() < (cls == 2 ? 64u : 52u))
        return set_verdict(out, binary_type("elf"), "ELF, invalid class or byte order");
    const bool is64 = cls == 2;
    const bool be = data == 2;
    uint16_t type = 0, machine = 0;
    // Type and machine sit at the same offsets in both classes, so only the byte order matters.
    load_u16(w, 16, be, type);
    load_u16(w, 18, be, machine);

    elf_facts facts;
    if (type == 2 || type == 3) read_elf_segments(p, is64, be, facts);

    const content_type* t = binary_type("elf");
    const char* kind = "executable";
    switch (type) {
    case 1: t = binary_type("elf-object"); kind = "relocatable"; break;
    case 2: break;
    // A file with the flag is a PIE. A libc with an interpreter but a readable dynamic section
    // without the flag is a shared object. With the section unreadable, the same interpreter would
    // make it a PIE.
    case 3:
        // Linkers flag a PIE in DT_FLAGS_1; a library may have an interpreter too (libc, PAM
        // modules). Only where the dynamic section is out of reach does the interpreter decide.
        if (facts.pie_flag || (!facts.dynamic_read && facts.interp[0] != '\0')) {
            t = binary_type("elf-pie");
            kind = "pie executable";
        } else {
            t = binary_type("elf-shared");
            kind = "shared object";
        }
        break;
    case 4: t = binary_type("elf-core"); kind = "core file"; break;
    default: kind = "unknown type"; break;
    }
    set_verdict(out, t, "ELF %s %s %s", is64 ? "64-bit" : "32-bit", be ? "MSB" : "LSB", kind);
    if (const char* m = lookup(elf_machines, machine)) append_description(out, ", %s", m);
    else append_description(out, ", machine %u", machine);
    if (version == 1) append_description(out, ", version 1");
    if (const char* a = lookup(elf_abis, abi)) append_description(out, " (%s)", a);
    // A type 3 file with the PIE flag and a dynamic section but no interpreter is "static-pie
    // linked". A plain library, which has neither flag nor interpreter, is "dynamically linked",
    // as is a type 2 file with a dynamic section. With neither segment the file is "statically
    // linked".
    if (type == 2 || type == 3) {
        if (facts.has_interp || facts.has_dynamic)
            append_description(out, facts.has_interp || type == 2 || !facts.pie_flag
                                        ? ", dynamically linked"
                                        : ", static-pie linked");
        else
            append_description(out, ", statically linked");
        if (facts.has_interp && facts.interp[0] != '\0')
            append_description(out, ", interpreter %s", facts.interp);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// PE and MS-DOS

constexpr name_of pe_machines[] = {
    {0x14c, "Intel 80386"}, {0x8664, "x86-64"}, {0x1c0, "ARM"}, {0x1c2, "ARM Thumb"},
    {0x1c4, "ARMv7 Thumb"}, {0xaa64, "Aarch64"}, {0x200, "Intel Itanium"},
    {0xebc, "EFI byte code"}, {0x5032, "RISC-V 32-bit"}, {0x5064, "RISC-V 64-bit"},
    {0x166, "MIPS R4000"}, {0x1f0, "PowerPC"},
};

constexpr name_of pe_subsystems[] = {
    {1, "native"}, {2, "GUI"}, {3, "console"}, {7, "POSIX"}, {9, "Windows CE GUI"},
    {10, "EFI application"}, {11, "EFI boot service driver"}, {12, "EFI runtime driver"},
    {13, "EFI ROM"}, {14, "XBOX"}, {16, "boot application"},
};

// Tells plain DOS programs, the NE, LE and LX formats, and PE apart by the signature that the DOS
// header's offset leads to. In the first test find_byte gives the span's length when it finds
// nothing, so 64 means that there was no zero byte.
bool read_pe(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    // A DOS header holds zeros among its fields; a text that starts with "MZ" has none.
    if (!bytes_equal(w, 0, "MZ") || w.size() < 64 || find_byte(sub_span(w, 0, 64), 0, 0) == 64)
        return false;
    // The offset fills bytes 60 to 63, the last of the 64 just required.
    uint32_t lfanew = 0;
    load_u32(w, 0x3c, false, lfanew);
    // Backing store for bytes_at, so pe and head must not be used beyond this function. The second
    // bytes_at call runs only when the first gave nothing, so it cannot overwrite bytes still in
    // use.
    uint8_t buffer[content_probe::buffer_size];
    // The PE header and the optional header's fields up to the CLR directory, or as much of
    // them as the file holds.
    const uint64_t wanted = fits(p.size, lfanew, 24 + 240) ? 24 + 240 : lfanew < p.size ? p.size - lfanew : 0;
    // 72 bytes of optional header are enough to reach the subsystem field at 68. With less than
    // that only the signature is looked at, through head.
    const byte_span pe = wanted >= 24 + 72 ? p.bytes_at(lfanew, wanted, buffer) : byte_span{};
    const byte_span head = pe.empty() ? p.bytes_at(lfanew, 4, buffer) : pe;
    if (lfanew < 4 || head.empty() ||
        (!bytes_equal(head, 0, "PE\0\0") && !bytes_equal(head, 0, "NE") &&
         !bytes_equal(head, 0, "LE") && !bytes_equal(head, 0, "LX"))) {
        // Old DOS programs leave e_lfanew to whatever their code holds.
        return set_verdict(out, binary_type("msdos"), "MS-DOS executable");
    }
    if (!bytes_equal(head, 0, "PE\0\0")) {
        uint8_t b = 0;
        load_u8(head, 0, b);
        return set_verdict(out, binary_type("msdos"), "MS-DOS executable, %s", b == 'N' ? "NE" : b == 'L' && bytes_equal(head, 0, "LX") ? "LX" : "LE");
    }
    // The signature is right, but the headers are too short or could not be read, so no further
    // detail is given.
    if (pe.empty()) return set_verdict(out, binary_type("pe"), "PE executable (MS Windows)");
    byte_reader r(pe);
    uint16_t machine = 0, characteristics = 0, opt_size = 0, magic = 0, subsystem = 0;
    r.u16_at(4, machine);
    r.u16_at(20, opt_size);
    r.u16_at(22, characteristics);
    r.u16_at(24, magic);
    const bool plus = magic == 0x20b;
    const bool dll = (characteristics & 0x2000) != 0;
    // The subsystem is at 68 in both layouts: PE32+ widens the image base by four bytes but drops
    // a four-byte field ahead of it. The layouts part only after this, which is why the directory
    // offsets below depend on plus.
    r.u16_at(24 + 68, subsystem);
    // The CLR runtime header is data directory 14.
    uint32_t dir_count = 0, clr_rva = 0, clr_size = 0;
    // Offset of the first data directory from the signature: 136 for PE32+ and 120 for PE32.
    const uint64_t dirs = 24 + (plus ? 112 : 96);
    r.u32_at(24 + (plus ? 108 : 92), dir_count);
    bool dotnet = false;
    // Index 14 needs at least 15 directories, and the optional header must be long enough to hold
    // them: 232 bytes for PE32+, 216 for PE32. Without the size test, section data behind a short
    // header could pass for a directory.
    if (dir_count > 14 && opt_size >= dirs - 24 + 15 * 8 && r.u32_at(dirs + 14 * 8, clr_rva) &&
        r.u32_at(dirs + 14 * 8 + 4, clr_size))
        dotnet = clr_rva != 0 && clr_size != 0;
    // With an unknown magic the optional header's layout is unknown too, so the values taken from
    // it are dropped and only the DLL bit, which comes from the COFF header, is used.
    if (magic != 0x10b && magic != 0x20b)
        return set_verdict(out, (dll ? binary_type("pe-dll") : binary_type("pe")), "PE executable (MS Windows)");
    set_verdict(out, (dll ? binary_type("pe-dll") : binary_type("pe")), "%s executable", plus ? "PE32+" : "PE32");
    if (dll) append_description(out, " (DLL)");
    if (const char* s = lookup(pe_subsystems, subsystem)) append_description(out, " (%s)", s);
    if (const char* m = lookup(pe_machines, machine)) append_description(out, " %s", m);
    if (dotnet) append_description(out, " Mono/.Net assembly");
    append_description(out, ", for MS Windows");
    return true;
}

// ---------------------------------------------------------------------------------------------
// Mach-O

constexpr name_of macho_cpus[] = {
    {7, "i386"}, {0x01000007, "x86_64"}, {12, "arm"}, {0x0100000c, "arm64"},
    {0x0200000c, "arm64_32"}, {18, "ppc"}, {0x01000012, "ppc64"}, {6, "m68k"}, {10, "mc88k"},
    {14, "sparc"},
};

constexpr name_of macho_filetypes[] = {
    {1, "object"}, {2, "executable"}, {3, "fixed virtual memory shared library"}, {4, "core"},
    {5, "preload executable"}, {6, "dynamically linked shared library"},
    {7, "dynamic linker"}, {8, "bundle"}, {9, "dynamically linked shared library stub"},
    {10, "dSYM companion file"}, {11, "kext bundle"},
};

// The magic is read as big-endian whatever the file's order, so its four accepted values give both
// byte order and width. A file starting CF FA ED FE yields 0xcffaedfe: little-endian, 64-bit.
bool read_macho(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint32_t magic = 0;
    if (!load_u32(w, 0, true, magic)) return false;
    bool be = false, is64 = false;
    switch (magic) {
    case 0xfeedface: be = true; break;
    case 0xcefaedfe: break;
    case 0xfeedfacf: be = true; is64 = true; break;
    case 0xcffaedfe: is64 = true; break;
    default: return false;
    }
    uint32_t cpu = 0, filetype = 0;
    load_u32(w, 4, be, cpu);
    load_u32(w, 12, be, filetype);
    const char* c = lookup(macho_cpus, cpu);
    const char* f = lookup(macho_filetypes, filetype);
    set_verdict(out, binary_type("mach-o"), "Mach-O%s", is64 ? " 64-bit" : "");
    // An unlisted CPU is left out, whereas an unlisted file type is printed as a number.
    if (c != nullptr) append_description(out, " %s", c);
    if (f != nullptr) append_description(out, " %s", f);
    else append_description(out, " filetype %u", filetype);
    return true;
}

// A universal binary and a Java class file share CAFEBABE: a fat header counts its
// architectures, a class file's next word is its version, 45 and up.
bool read_fat_or_class(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint32_t magic = 0, second = 0;
    if (!load_u32(w, 0, true, magic) || !load_u32(w, 4, true, second)) return false;
    if (magic != 0xcafebabe && magic != 0xcafebabf) return false;
    // A class file's second word holds the minor version in the high half and the major in the low
    // half. 00 00 00 34 gives minor 0 and major 52, Java SE 8; major 48 is Java 1.4. Words from 30
    // up whose major is under 45 are refused as neither format.
    if (magic == 0xcafebabe && second >= 30) {
        const uint32_t minor = second >> 16, major = second & 0xffff;
        if (major < 45) return false;
        set_verdict(out, binary_type("java-class"), "compiled Java class data, version %u.%u",
                    major, minor);
        if (major >= 49)
            append_description(out, " (Java SE %u)", major - 44);
        else
            append_description(out, " (Java 1.%u)", major - 44);
        return true;
    }
    if (second == 0) return false;
    const bool fat64 = magic == 0xcafebabf;
    // Entries follow the 8-byte header, each starting with its CPU type, so the third one of a
    // 32-bit table is read at 8 + 2 * 20 = 48.
    const uint64_t entry = fat64 ? 32 : 20;
    set_verdict(out, binary_type("mach-o"), "Mach-O universal binary with %u architecture%s:",
                second, second == 1 ? "" : "s");
    // Only the first eight are named, though the text above gives the full count. The loop also
    // ends early where the window does.
    const uint32_t shown = second < 8 ? second : 8;
    for (uint32_t i = 0; i < shown; ++i) {
        uint32_t cpu = 0;
        if (!load_u32(w, 8 + i * entry, true, cpu)) break;
        const char* c = lookup(macho_cpus, cpu);
        if (c != nullptr) append_description(out, " [%s]", c);
        else append_description(out, " [cpu %u]", cpu);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Bytecode and compiled data

struct python_range {
    // Both ends are inclusive, and the ranges in the table do not overlap, so their order has no
    // effect on the result.
    uint16_t first, last;
    const char* version;
};

// Each release's magic numbers, as importlib gives them.
constexpr python_range python_magics[] = {
    {20121, 20121, "1.5"}, {50428, 50428, "1.6"}, {50823, 50823, "2.0"},
    {60202, 60202, "2.1"}, {60717, 60717, "2.2"}, {62011, 62021, "2.3"},
    {62041, 62061, "2.4"}, {62071, 62131, "2.5"}, {62151, 62161, "2.6"},
    {62171, 62211, "2.7"}, {3000, 3131, "3.0"}, {3141, 3151, "3.1"},
    {3160, 3180, "3.2"}, {3190, 3230, "3.3"}, {3250, 3310, "3.4"},
    {3320, 3351, "3.5"}, {3360, 3379, "3.6"}, {3390, 3399, "3.7"},
    {3400, 3419, "3.8"}, {3420, 3429, "3.9"}, {3430, 3449, "3.10"},
    {3450, 3499, "3.11"}, {3500, 3549, "3.12"}, {3550, 3599, "3.13"},
    {3600, 3649, "3.14"},
};

// The magic is a little-endian number followed by CR LF. CB 0D 0D 0A gives 0x0dcb, or 3531, which
// falls in the range for 3.12. A number in a gap between ranges is refused.
bool read_pyc(const content_probe& p, content_verdict& out) {
    uint16_t magic = 0;
    if (!load_u16(p.window, 0, false, magic) || !bytes_equal(p.window, 2, "\r\n")) return false;
    for (const python_range& r : python_magics)
        if (magic >= r.first && magic <= r.last)
            return set_verdict(out, binary_type("python-bytecode"),
                               "Byte-compiled Python module for CPython %s", r.version);
    return false;
}

bool read_wasm(const content_probe& p, content_verdict& out) {
    uint32_t version = 0;
    // The length is given because the literal starts with a zero byte; a view built from the bare
    // pointer would end there and be empty.
    if (!bytes_equal(p.window, 0, std::string_view("\0asm", 4)) ||
        !load_u32(p.window, 4, false, version))
        return false;
    return set_verdict(out, binary_type("wasm"), "WebAssembly (wasm) binary module version 0x%x%s",
                       version, version == 1 ? " (MVP)" : "");
}

bool read_llvm(const content_probe& p, content_verdict& out) {
    if (bytes_equal(p.window, 0, "BC\xc0\xde")) return set_verdict(out, binary_type("llvm-bitcode"));
    if (bytes_equal(p.window, 0, "\xde\xc0\x17\x0b"))
        return set_verdict(out, binary_type("llvm-bitcode"), "LLVM IR bitcode, wrapper");
    return false;
}

bool read_terminfo(const content_probe& p, content_verdict& out) {
    uint16_t magic = 0, names = 0;
    // The magics are octal: 0432 is 0x011a, stored as 1A 01, and 01036 is 0x021e, stored as 1E 02.
    if (!load_u16(p.window, 0, false, magic) || (magic != 0432 && magic != 01036)) return false;
    // Six little-endian counts, then the names; no real entry has more than a few hundred of
    // each, and the names end before the booleans.
    byte_reader r(p.window);
    r.skip(2);
    uint16_t counts[5] = {};
    for (uint16_t& c : counts)
        if (!r.read_u16(c)) return false;
    names = counts[0];
    // Two bytes of magic are weak evidence, so the counts must be plausible as well. Refusing zero
    // names also matters for the back() call below, which needs a span that is not empty.
    if (names == 0 || names > 4096 || counts[1] > 512 || counts[2] > 512 || counts[3] > 1024)
        return false;
    byte_span name_bytes;
    if (!r.read_bytes(names, name_bytes) || name_bytes.back() != 0) return false;
    char name[64];
    const uint64_t bar = find_byte(name_bytes, 0, '|');
    // The names are separated by bars and the first is the one shown, cut to 63 characters:
    // "xterm-256color|xterm with 256 colors" gives "xterm-256color".
    printable_text(sub_span(name_bytes, 0, bar < sizeof name - 1 ? bar : sizeof name - 1), name,
                   sizeof name);
    if (magic == 01036)
        return set_verdict(out, binary_type("terminfo-extended"),
                           "Compiled terminfo entry \"%s\", extended numbers", name);
    return set_verdict(out, binary_type("terminfo"), "Compiled terminfo entry \"%s\"", name);
}

bool read_mo(const content_probe& p, content_verdict& out) {
    uint32_t magic = 0;
    if (!load_u32(p.window, 0, false, magic)) return false;
    if (magic != 0x950412de && magic != 0xde120495) return false;
    // The magic was read as little-endian, so finding its bytes reversed means that the remaining
    // words are big-endian.
    const bool be = magic == 0xde120495;
    uint32_t revision = 0, count = 0;
    load_u32(p.window, 4, be, revision);
    load_u32(p.window, 8, be, count);
    return set_verdict(out, binary_type("gettext"),
                       "GNU message catalog (%s endian), revision %u.%u, %u message%s",
                       be ? "big" : "little", revision >> 16, revision & 0xffff, count,
                       count == 1 ? "" : "s");
}

bool read_tzif(const content_probe& p, content_verdict& out) {
    uint8_t version = 0;
    if (!bytes_equal(p.window, 0, "TZif") || !load_u8(p.window, 4, version)) return false;
    if (version == 0) return set_verdict(out, binary_type("tzif"), "timezone data, version 1");
    // Version 1 is marked by a zero byte, later ones by an ASCII digit, which is why the byte can
    // be printed with %c.
    if (version < '2' || version > '9') return false;
    return set_verdict(out, binary_type("tzif"), "timezone data, version %c", version);
}

}  // namespace

// Stops at the first reader that returns true. The readers return their plain false before they
// touch out, so a reader that declines leaves nothing behind for the next; a new one should keep
// to that.
bool read_executable(const content_probe& p, content_verdict& out) {
    return read_elf(p, out) || read_pe(p, out) || read_macho(p, out) ||
           read_fat_or_class(p, out) || read_wasm(p, out) || read_pyc(p, out) ||
           read_llvm(p, out) || read_terminfo(p, out) || read_mo(p, out) || read_tzif(p, out);
}
