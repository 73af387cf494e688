// SPDX-License-Identifier: MIT
// Formats with a signature of their own at a fixed place: images, audio, fonts, documents whose
// signature is ASCII (so that the text side never takes them), databases, keys and the rest of
// what a home folder holds.
#include <string_view>

#include "content/binary_types.h"
#include "content/readers.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Images

const char* png_colour(uint8_t type) {
    // Types 1 and 5 and those above 6 fall to "unknown". The name goes into the description alone,
    // so an odd value does not stop the file from being called a PNG.
    switch (type) {
    case 0: return "grayscale";
    case 2: return "RGB";
    case 3: return "colormap";
    case 4: return "gray+alpha";
    case 6: return "RGBA";
    default: return "unknown";
    }
}

// The 8-byte signature settles the answer: once it matches, the function ends in a verdict, and
// what follows decides between PNG and APNG and how much the description says.
bool read_png(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    if (!bytes_equal(w, 0, "\x89PNG\r\n\x1a\n")) return false;
    uint32_t width = 0, height = 0;
    uint8_t depth = 0, colour = 0, interlace = 0;
    // The first chunk's length stands at 8 and its type at 12, so the IHDR fields start at 16:
    // width, height, then one byte each for depth and colour type. If one of them is missing, the
    // type is given with its own description, without made-up dimensions.
    if (!bytes_equal(w, 12, "IHDR") || !load_u32(w, 16, true, width) ||
        !load_u32(w, 20, true, height) || !load_u8(w, 24, depth) || !load_u8(w, 25, colour))
        return set_verdict(out, binary_type("png"));
    load_u8(w, 28, interlace);
    // An animation control chunk ahead of the first image data makes it an APNG.
    const content_type* t = binary_type("png");
    // The walk starts at the first chunk, just past the signature. Chunk lengths are big-endian,
    // hence the second argument.
    byte_reader r(tail_span(w, 8), true);
    // The smallest chunk takes 12 bytes: length, type and checksum around no data. The cap of 64
    // chunks bounds the work when a file is packed with tiny ones.
    for (int i = 0; i < 64 && r.remaining() >= 12; ++i) {
        uint32_t n = 0;
        byte_span id;
        r.read_u32(n);
        r.read_bytes(4, id);
        if (bytes_equal(id, 0, "acTL")) t = binary_type("apng");
        // The length counts the data alone, so 4 more bytes step over the checksum: IHDR has n =
        // 13, and skipping 17 from offset 16 lands on the next chunk at 33. The sum is made in 64
        // bits because a length near 2^32 would wrap to a small step. A chunk running past the
        // window ends the walk with the type found so far.
        if (bytes_equal(id, 0, "IDAT") || !r.skip(uint64_t{n} + 4)) break;
    }
    return set_verdict(out, t, "PNG image data, %u x %u, %u-bit%s %s, %s", width, height, depth,
                       colour == 2 || colour == 6 ? "/color" : "", png_colour(colour),
                       interlace ? "interlaced" : "non-interlaced");
}

bool read_jpeg(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    if (!bytes_equal(w, 0, "\xff\xd8\xff")) return false;
    // The verdict is set before the segment is looked at, since append_description adds to the
    // text already there. A JPEG with neither JFIF nor Exif keeps the plain description.
    set_verdict(out, binary_type("jpeg"));
    uint8_t major = 0, minor = 0;
    // The segment's name starts at 6, after the 2-byte start marker, the segment's 2-byte marker
    // and its 2-byte length. The explicit length of 5 brings the closing NUL into the comparison;
    // a view made from the bare literal would stop before it. Bytes 1 and 2 print as "1.02".
    if (bytes_equal(w, 6, std::string_view("JFIF\0", 5)) && load_u8(w, 11, major) && load_u8(w, 12, minor))
        append_description(out, ", JFIF standard %u.%02u", major, minor);
    else if (bytes_equal(w, 6, std::string_view("Exif\0", 5)))
        append_description(out, ", Exif standard");
    return true;
}

bool read_gif(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    if (!bytes_equal(w, 0, "GIF87a") && !bytes_equal(w, 0, "GIF89a")) return false;
    uint16_t width = 0, height = 0;
    load_u16(w, 6, false, width);
    load_u16(w, 8, false, height);
    // Three characters, "87a" or "89a", and the NUL that printable_text writes.
    char version[4];
    printable_text(sub_span(w, 3, 3), version, sizeof version);
    return set_verdict(out, binary_type("gif"), "GIF image data, version %s, %u x %u", version,
                       width, height);
}

// Windows and OS/2 bitmaps: BM with a known DIB header size; OS/2 arrays (BA) hold bitmaps,
// icons (IC, CI) and pointers (PT, CP), each a 14-byte file header and a DIB header.
bool plausible_dib(byte_span w, uint64_t at) {
    // The offset given is that of the 14-byte file header, and the DIB header opens with its own
    // size. For a bitmap at 0 that size is read at 14; for an array's first element, at 14 itself,
    // it is read at 28. Two letters are a weak mark that plain text can share, so this size test
    // is what backs them up.
    uint32_t header = 0;
    if (!load_u32(w, at + 14, false, header)) return false;
    return header == 12 || header == 16 || header == 40 || header == 52 || header == 56 ||
           header == 64 || header == 108 || header == 124;
}

bool read_bitmap(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint32_t header = 0;
    // plausible_dib answers yes or no only, so the size is loaded again here to choose the layout.
    // A file that opens with BM but fails the test matches none of the marks below and is refused.
    if (bytes_equal(w, 0, "BM") && plausible_dib(w, 0) && load_u32(w, 14, false, header)) {
        // The sizes 16, 52 and 56 also pass plausible_dib and get the general "Windows format".
        const char* version = header == 12 ? "OS/2 1.x format"
                              : header == 64 ? "OS/2 2.x format"
                              : header == 40 ? "Windows 3.x format"
                              : header == 108 ? "Windows 95/NT4 and newer format"
                              : header == 124 ? "Windows 98/2000 and newer format"
                                              : "Windows format";
        int64_t width = 0, height = 0;
        uint16_t bits = 0;
        // The 12-byte header holds 16-bit dimensions at 18 and 20, which puts the bit count at 24.
        // The longer ones hold 32-bit dimensions at 18 and 22, which moves it to 28.
        if (header == 12) {
            uint16_t w16 = 0, h16 = 0;
            load_u16(w, 18, false, w16);
            load_u16(w, 20, false, h16);
            load_u16(w, 24, false, bits);
            width = w16;
            height = h16;
        } else {
            uint32_t w32 = 0, h32 = 0;
            load_u32(w, 18, false, w32);
            load_u32(w, 22, false, h32);
            load_u16(w, 28, false, bits);
            // Dimensions in the longer headers are signed: a negative height marks rows stored
            // from the top down. The cast keeps the sign, so 0xffffff9c prints as -100 and not as
            // 4294967196.
            width = static_cast<int32_t>(w32);
            height = static_cast<int32_t>(h32);
        }
        return set_verdict(out, binary_type("bmp"), "PC bitmap, %s, %lld x %lld x %u", version,
                           static_cast<long long>(width), static_cast<long long>(height), bits);
    }
    const bool array = bytes_equal(w, 0, "BA");
    const bool icon = bytes_equal(w, 0, "IC") || bytes_equal(w, 0, "CI");
    const bool pointer = bytes_equal(w, 0, "PT") || bytes_equal(w, 0, "CP");
    if (!array && !icon && !pointer) return false;
    if (array) {
        // The array's 14-byte header, then the first element's own header.
        const bool element = bytes_equal(w, 14, "BM") || bytes_equal(w, 14, "IC") ||
                             bytes_equal(w, 14, "CI") || bytes_equal(w, 14, "PT") ||
                             bytes_equal(w, 14, "CP");
        // Both the element's mark and its header size must agree, as "BA" alone also begins
        // ordinary words.
        if (!element || !plausible_dib(w, 14)) return false;
        return set_verdict(out, binary_type("os2-bitmap-array"));
    }
    if (!plausible_dib(w, 0)) return false;
    uint32_t offset = 0;
    // The file header's field at 10 says where the pixel data starts. A value past the end of the
    // file rules out text that happens to begin with IC, CI, PT or CP.
    if (!load_u32(w, 10, false, offset) || offset > p.size) return false;
    // The colour forms are the marks that begin with C (CI here, CP for pointers), so the first
    // byte is enough to tell them from IC and PT. One of the marks has matched by now, so that
    // byte exists.
    if (icon)
        return set_verdict(out, binary_type("os2-icon"), "OS/2 %sicon", w[0] == 'C' ? "color " : "");
    return set_verdict(out, binary_type("os2-pointer"), "OS/2 %spointer", w[0] == 'C' ? "color " : "");
}

bool read_tiff(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    // The loaders' flag asks for big-endian, so the fields below are read with !le: "MM" files are
    // big-endian, "II" files little-endian.
    const bool le = bytes_equal(w, 0, "II");
    if (!le && !bytes_equal(w, 0, "MM")) return false;
    uint16_t version = 0;
    if (!load_u16(w, 2, !le, version)) return false;
    const char* order = le ? "little-endian" : "big-endian";
    if (version == 42) {
        // A CR2 file is also a valid little-endian TIFF with a mark of its own at 8, so it must be
        // tested before the general TIFF verdict.
        if (le && bytes_equal(w, 8, std::string_view("CR\x02\0", 4)))
            return set_verdict(out, binary_type("cr2"), "Canon CR2 raw image data");
        uint32_t ifd = 0;
        load_u32(w, 4, !le, ifd);
        // The header fills the first 8 bytes, so a directory cannot start inside it. The refusal
        // comes before the verdict is set, leaving out untouched for the readers that follow.
        if (ifd < 8) return false;
        set_verdict(out, binary_type("tiff"), "TIFF image data, %s", order);
        uint16_t entries = 0;
        // The directory may lie anywhere in the file, often after the image data. When it is
        // beyond the window the entry count is left out and the file is still a TIFF.
        if (load_u16(w, ifd, !le, entries)) append_description(out, ", direntries=%u", entries);
        return true;
    }
    if (version == 43) {
        // Big TIFF declares its offset size, 8, followed by a field that must be 0. The second
        // variable starts at 1 so that it passes only with a zero from the file.
        uint16_t offset_size = 0, zero = 1;
        load_u16(w, 4, !le, offset_size);
        load_u16(w, 6, !le, zero);
        if (offset_size != 8 || zero != 0) return false;
        return set_verdict(out, binary_type("bigtiff"), "Big TIFF image data, %s", order);
    }
    return false;
}

bool read_icon(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    // An icon file has no letters for a signature, just a 0 and a 1 or 2 in 16-bit fields, so the
    // fields that follow must agree as well. The first variable starts at 1 because 0 is the value
    // that passes.
    uint16_t reserved = 1, kind = 0, count = 0;
    load_u16(w, 0, false, reserved);
    load_u16(w, 2, false, kind);
    load_u16(w, 4, false, count);
    if (reserved != 0 || (kind != 1 && kind != 2) || count == 0 || count > 256) return false;
    // The first directory entry: its reserved byte is 0, its image lies after the directory.
    uint8_t width = 0, height = 0, zero = 1;
    // An icon's entry holds colour planes and bits per pixel in these two fields, but a cursor's
    // holds its hotspot there. That is why the limits on them below apply to icons alone, and why
    // the cursor's description gives no bit depth.
    uint16_t planes = 0, bits = 0;
    uint32_t bytes = 0, offset = 0;
    if (!load_u8(w, 6, width) || !load_u8(w, 7, height) || !load_u8(w, 9, zero) ||
        !load_u16(w, 10, false, planes) || !load_u16(w, 12, false, bits) ||
        !load_u32(w, 14, false, bytes) || !load_u32(w, 18, false, offset))
        return false;
    // Image data has to come after the 6-byte header and the whole directory of 16-byte entries:
    // with 3 images the first offset can be no less than 54.
    if (zero != 0 || bytes == 0 || offset < 6 + 16u * count || offset > p.size) return false;
    if (kind == 1 && (planes > 1 || bits > 32)) return false;
    // A dimension is one byte, in which 0 stands for 256. The size reported is that of the first
    // image, whatever the count says about others.
    const unsigned wd = width == 0 ? 256 : width, ht = height == 0 ? 256 : height;
    if (kind == 1)
        return set_verdict(out, binary_type("ico"), "MS Windows icon resource - %u icon%s, %ux%u, %u bits/pixel",
                           count, count == 1 ? "" : "s", wd, ht, bits);
    return set_verdict(out, binary_type("cur"), "MS Windows cursor resource - %u icon%s, %ux%u",
                       count, count == 1 ? "" : "s", wd, ht);
}

bool read_other_image(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint16_t version = 0;
    // Version 1 is PSD and version 2 the large PSB form. The fields are big-endian, with the
    // height stored ahead of the width.
    if (bytes_equal(w, 0, "8BPS") && load_u16(w, 4, true, version) && (version == 1 || version == 2)) {
        uint32_t height = 0, width = 0;
        load_u32(w, 14, true, height);
        load_u32(w, 18, true, width);
        return set_verdict(out, binary_type("psd"), "Adobe Photoshop Image%s, %u x %u",
                           version == 2 ? " (PSB)" : "", width, height);
    }
    if (bytes_equal(w, 0, "\xff\x0a")) return set_verdict(out, binary_type("jxl"));
    // This is the container's opening box, whose length field of 12 comes first. It begins with
    // NULs, so the view needs its length spelled out or it would be empty.
    if (bytes_equal(w, 0, std::string_view("\0\0\0\x0cJXL \r\n\x87\n", 12)))
        return set_verdict(out, binary_type("jxl"), "JPEG XL container");
    if (bytes_equal(w, 0, "\xff\x4f\xff\x51")) return set_verdict(out, binary_type("j2c"));
    if (bytes_equal(w, 0, "\x76\x2f\x31\x01")) return set_verdict(out, binary_type("exr"));
    if (bytes_equal(w, 0, "gimp xcf ")) return set_verdict(out, binary_type("xcf"));
    uint8_t channels = 0;
    // Scratch for the tests below; each one loads it anew before comparing, so no value carries
    // over from one format to the next.
    uint32_t n = 0;
    if (bytes_equal(w, 0, "qoif") && load_u8(w, 12, channels) && (channels == 3 || channels == 4))
        return set_verdict(out, binary_type("qoi"));
    if (bytes_equal(w, 0, "DDS ") && load_u32(w, 4, false, n) && n == 124) return set_verdict(out, binary_type("dds"));
    // The length at 4 counts the 8-byte header too, hence the lower bound. It may be smaller than
    // the file but not larger.
    if (bytes_equal(w, 0, "icns") && load_u32(w, 4, true, n) && n >= 8 && n <= p.size)
        return set_verdict(out, binary_type("icns"));
    // The form's name starts at 12, after a 4-byte length. DJVU and DJVM differ in their last
    // letter, which is byte 15.
    if (bytes_equal(w, 0, "AT&TFORM") && (bytes_equal(w, 12, "DJVU") || bytes_equal(w, 12, "DJVM")))
        return set_verdict(out, binary_type("djvu"), "DjVu %s", w[15] == 'M' ? "multiple page document" : "image or single page document");
    return false;
}

// ---------------------------------------------------------------------------------------------
// Audio

bool read_flac(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    if (!bytes_equal(w, 0, "fLaC")) return false;
    // STREAMINFO: 20 bits of sample rate, 3 of channels - 1, 5 of bits per sample - 1.
    uint64_t v = 0;
    // The fields start at 18: 4 bytes of magic, 4 of block header, then 10 of block and frame
    // sizes. The 8 bytes read hold the 28 bits wanted above 36 bits of sample count, hence the
    // shifts by 44, 41 and 36. Bytes 0a c4 42 f0 at the start give a rate of 44100, 2 channels and
    // 16 bits.
    if (!load_uint(w, 18, 8, true, v)) return set_verdict(out, binary_type("flac"));
    const unsigned rate = static_cast<unsigned>(v >> 44);
    const unsigned channels = static_cast<unsigned>((v >> 41) & 7) + 1;
    const unsigned bits = static_cast<unsigned>((v >> 36) & 31) + 1;
    set_verdict(out, binary_type("flac"), "FLAC audio bitstream data, %u bit, %s", bits,
                channels == 1 ? "mono" : channels == 2 ? "stereo" : "multichannel");
    // Whole thousands print without a fraction: 48000 gives "48 kHz", while 44100 gives "44.1
    // kHz".
    if (rate % 1000 == 0) append_description(out, ", %u kHz", rate / 1000);
    else append_description(out, ", %.1f kHz", rate / 1000.0);
    return true;
}

bool read_audio_signature(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint16_t format = 0, tracks = 0;
    // The magic includes the header length, which is 6, so the explicit size of 8 is needed to
    // compare past the first NUL.
    if (bytes_equal(w, 0, std::string_view("MThd\0\0\0\x06", 8)) && load_u16(w, 8, true, format) &&
        load_u16(w, 10, true, tracks))
        return set_verdict(out, binary_type("midi"), "Standard MIDI data (format %u) using %u track%s",
                           format, tracks, tracks == 1 ? "" : "s");
    // Each magic below is text, so a field after it that no text holds must agree too.
    uint32_t v = 0;
    uint16_t version = 0;
    // The field is the offset of the sound data: at least 24, the size of the fixed header.
    // Staying below 65536 requires its two top bytes to be zero, which printable text after ".snd"
    // cannot give.
    if (bytes_equal(w, 0, ".snd") && load_u32(w, 4, true, v) && v >= 24 && v < 65536)
        return set_verdict(out, binary_type("au"), "Sun/NeXT audio data");
    // The newline belongs to the magic, so the wideband form needs a test of its own: it differs
    // from the first at the sixth byte.
    if (bytes_equal(w, 0, "#!AMR\n") || bytes_equal(w, 0, "#!AMR-WB\n"))
        return set_verdict(out, binary_type("amr"));
    // Two printable characters read as a number are at least 0x2020, or 8224, well above the 5000
    // allowed here.
    if (bytes_equal(w, 0, "MAC ") && load_u16(w, 4, false, version) && version >= 1000 && version <= 5000)
        return set_verdict(out, binary_type("ape"));
    if (bytes_equal(w, 0, "wvpk") && load_u16(w, 8, false, version) && version >= 0x402 && version <= 0x410)
        return set_verdict(out, binary_type("wavpack"));
    if (bytes_equal(w, 0, "IMPM") && bytes_equal(w, 29, std::string_view("\0", 1)))
        return set_verdict(out, binary_type("tracker-it"));
    if (bytes_equal(w, 0, "Extended Module: ") && bytes_equal(w, 37, "\x1a"))
        return set_verdict(out, binary_type("tracker-xm"));
    if (bytes_equal(w, 44, "SCRM") && bytes_equal(w, 28, "\x1a"))
        return set_verdict(out, binary_type("tracker-s3m"));
    return false;
}

// ---------------------------------------------------------------------------------------------
// Fonts

bool read_font(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint16_t tables = 0;
    // The bounds on the table count serve as a check on the four letters: printable text after
    // "OTTO" would read as 8224 or more.
    if (bytes_equal(w, 0, "OTTO") && load_u16(w, 4, true, tables) && tables > 0 && tables < 100)
        return set_verdict(out, binary_type("otf"), "OpenType font data");
    if (bytes_equal(w, 0, "ttcf") && (bytes_equal(w, 4, std::string_view("\0\x01\0\0", 4)) ||
                                      bytes_equal(w, 4, std::string_view("\0\x02\0\0", 4))))
        return set_verdict(out, binary_type("ttc"));
    if (bytes_equal(w, 0, "wOFF")) {
        uint16_t major = 0, minor = 0;
        load_u16(w, 20, true, major);
        load_u16(w, 22, true, minor);
        // The field at 4 names the kind of font wrapped inside; whatever is not "OTTO" is reported
        // as TrueType.
        return set_verdict(out, binary_type("woff"), "Web Open Font Format, %s, version %u.%u",
                           bytes_equal(w, 4, "OTTO") ? "CFF" : "TrueType", major, minor);
    }
    if (bytes_equal(w, 0, "wOF2")) return set_verdict(out, binary_type("woff2"));
    // Embedded OpenType: a version the format defines and the magic "LP" (0x504c) at offset 34.
    uint32_t eot_version = 0;
    uint16_t eot_magic = 0;
    if (load_u32(w, 8, false, eot_version) && load_u16(w, 34, false, eot_magic) && eot_magic == 0x504c &&
        (eot_version == 0x00010000 || eot_version == 0x00020001 || eot_version == 0x00020002))
        return set_verdict(out, binary_type("eot"));
    // The binary form wraps the program in segments, each opened by 0x80, a type byte and a 4-byte
    // length, so the PostScript text begins at 6.
    if (bytes_equal(w, 0, "\x80\x01") && bytes_equal(w, 6, "%!"))
        return set_verdict(out, binary_type("type1-font"), "PostScript Type 1 font program data");
    if (bytes_equal(w, 0, "%!PS-AdobeFont-1") || bytes_equal(w, 0, "%!FontType1"))
        return set_verdict(out, binary_type("type1-font"), "PostScript Type 1 font text");
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the f
    // and c would become part of the escape.
    if (bytes_equal(w, 0, "\x01" "fcp")) return set_verdict(out, binary_type("pcf-font"));
    // TrueType: version 1.0 or 'true', a table count and the search range derived from it.
    if (bytes_equal(w, 0, std::string_view("\0\x01\0\0", 4)) || bytes_equal(w, 0, "true")) {
        uint16_t tables = 0, range = 0;
        if (!load_u16(w, 4, true, tables) || !load_u16(w, 6, true, range)) return false;
        if (tables == 0 || tables > 100) return false;
        // Finds the largest power of two not above the table count; the search range must be 16
        // times that. With 12 tables the power is 8 and the range 128. The count is known to be at
        // least 1, so starting from 1 holds, and a font that breaks the rule is refused.
        unsigned power = 1;
        while (power * 2 <= tables) power *= 2;
        if (range != power * 16) return false;
        return set_verdict(out, binary_type("ttf"), "TrueType Font data, %u tables", tables);
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Documents whose signature is ASCII

bool read_document(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    if (bytes_equal(w, 0, "%PDF-")) {
        char version[8];
        // The version is three characters, such as "1.7", at 5 to 7. A window too short to hold
        // them gives an empty span, and so an empty version.
        const byte_span v = sub_span(w, 5, w.size() >= 8 ? 3 : 0);
        printable_text(v, version, sizeof version);
        return set_verdict(out, binary_type("pdf"), "PDF document, version %s", version);
    }
    if (bytes_equal(w, 0, "%!PS")) {
        // Set first so that the parts below can be appended; a file with a bare "%!PS" keeps the
        // plain description.
        set_verdict(out, binary_type("postscript"));
        if (bytes_equal(w, 4, "-Adobe-")) {
            // "%!PS-Adobe-3.0" and, for EPS, " EPSF-3.0" on the same line.
            const byte_span line = head_span(w, find_byte(head_span(w, 128), 0, '\n'));
            // "%!PS-Adobe-" is 11 characters long, so the rest begins with the level. For
            // "%!PS-Adobe-3.0 EPSF-3.0" the text up to the space is "3.0", and the EPSF found in
            // the line adds the EPS note. The level is cut at 7 characters by its buffer.
            const byte_span rest = tail_span(line, 11);
            char level[8];
            printable_text(head_span(rest, find_byte(rest, 0, ' ')), level, sizeof level);
            append_description(out, " conforming DSC level %s", level);
            if (find_text(line, 0, "EPSF") < line.size()) append_description(out, ", type EPS");
        }
        return true;
    }
    if (bytes_equal(w, 0, "\xc5\xd0\xd3\xc6"))
        return set_verdict(out, binary_type("postscript"), "DOS EPS Binary File");
    if (bytes_equal(w, 0, "{\\rtf")) {
        uint8_t version = 0;
        load_u8(w, 5, version);
        // The character after "{\rtf" is printed only when it is a digit; anything else becomes
        // '?', so no control byte reaches the description.
        return set_verdict(out, binary_type("rtf"), "Rich Text Format data, version %c",
                           version >= '0' && version <= '9' ? version : '?');
    }
    if (bytes_equal(w, 0, std::string_view("ITSF\x03\0\0\0", 8))) return set_verdict(out, binary_type("chm"));
    // These eight letters are the type and creator fields of a Palm database, which come after its
    // name and dates, hence the offset of 60.
    if (bytes_equal(w, 60, "BOOKMOBI")) return set_verdict(out, binary_type("mobi"));
    return false;
}

// ---------------------------------------------------------------------------------------------
// Databases, keys and other data

bool read_data(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint32_t v = 0;
    // The length of 16 takes in the closing NUL, so a text that merely opens with these words is
    // not taken for a database.
    if (bytes_equal(w, 0, std::string_view("SQLite format 3\0", 16))) {
        uint16_t page = 0;
        load_u16(w, 16, true, page);
        return set_verdict(out, binary_type("sqlite"), "SQLite 3.x database");
    }
    if (bytes_equal(w, 4, "Standard Jet DB") || bytes_equal(w, 4, "Standard ACE DB"))
        return set_verdict(out, binary_type("access"));
    if (bytes_equal(w, 0, "\xfe\xed\xfe\xed") && load_u32(w, 4, true, v) && v >= 1 && v <= 2)
        return set_verdict(out, binary_type("java-keystore"));
    if (bytes_equal(w, 0, "\xce\xce\xce\xce")) return set_verdict(out, binary_type("java-jce-keystore"));
    // A torrent is a bencoded dictionary: "d" opens it and each key is preceded by its length, as
    // in 8 for "announce". Keys are stored sorted, so the file opens with the smallest key
    // present, and the list holds those looked for in that place.
    if (bytes_equal(w, 0, "d8:announce") || bytes_equal(w, 0, "d13:announce-list") ||
        bytes_equal(w, 0, "d7:comment") || bytes_equal(w, 0, "d10:created by") ||
        bytes_equal(w, 0, "d4:info"))
        return set_verdict(out, binary_type("torrent"));
    // The first pair is the usual magic in each byte order; the second pair is the variant with
    // nanosecond timestamps, also in each order.
    if (bytes_equal(w, 0, "\xd4\xc3\xb2\xa1") || bytes_equal(w, 0, "\xa1\xb2\xc3\xd4") ||
        bytes_equal(w, 0, "\x4d\x3c\xb2\xa1") || bytes_equal(w, 0, "\xa1\xb2\x3c\x4d"))
        return set_verdict(out, binary_type("pcap"));
    // Level 5 MAT-files and the HDF5-based 7.3 ones start with the same text header.
    uint8_t level = 0;
    // In "MATLAB 5.0 MAT-file" the level's digit is at 7 and the second text starts at 10. The
    // digit stays a character and is printed with %c.
    if (bytes_equal(w, 0, "MATLAB ") && bytes_equal(w, 10, " MAT-file") && load_u8(w, 7, level))
        return set_verdict(out, binary_type("matlab"), "Matlab v%c mat-file", level);
    if (bytes_equal(w, 0, std::string_view("JM\x01\0PK\x03\x04", 8))) {
        uint8_t major = 0, minor = 0;
        load_u8(w, 2, major);
        load_u8(w, 3, minor);
        return set_verdict(out, binary_type("jmod"), "Java jmod module version %u.%u", major, minor);
    }
    if (bytes_equal(w, 0, "BLENDER-") || bytes_equal(w, 0, "BLENDER_")) return set_verdict(out, binary_type("blender"));
    // MicroStation's design files before V8 (V8's are OLE2 files) open with the design file's
    // header element: type 9, level 8, and its 766 words to follow; the 3D flag is 0xc0.
    uint8_t dgn = 0;
    // 0xc8 is level 8 with the 3D flag set, and 0x08 the same level without it. The bytes fe 02
    // are the word count in little-endian order: 0x02fe is 766.
    if (load_u8(w, 0, dgn) && (dgn == 0x08 || dgn == 0xc8) && bytes_equal(w, 1, "\x09\xfe\x02"))
        return set_verdict(out, binary_type("dgn"), "Bentley/Intergraph MicroStation CAD drawing %s",
                           dgn == 0xc8 ? "3D" : "2D");
    if (bytes_equal(w, 0, "glTF") && load_u32(w, 4, false, v) && v == 2)
        return set_verdict(out, binary_type("glb"), "glTF binary model, version 2");
    if (bytes_equal(w, 0, "\x89HDF\r\n\x1a\n")) return set_verdict(out, binary_type("hdf5"));
    // The keyword is padded to eight columns, so two spaces must stand before the equals sign.
    if (bytes_equal(w, 0, "SIMPLE  =")) return set_verdict(out, binary_type("fits"));
    // netCDF's classic form, its 64-bit offset form and CDF-5; netCDF-4 files are HDF5.
    if (bytes_equal(w, 0, std::string_view("CDF\x01", 4))) return set_verdict(out, binary_type("netcdf"));
    if (bytes_equal(w, 0, std::string_view("CDF\x02", 4)))
        return set_verdict(out, binary_type("netcdf"), "NetCDF Data Format data (64-bit offset)");
    if (bytes_equal(w, 0, std::string_view("CDF\x05", 4)))
        return set_verdict(out, binary_type("netcdf"), "NetCDF Data Format data (64-bit data)");
    if (bytes_equal(w, 0, std::string_view("SGA3\x04\0", 6))) return set_verdict(out, binary_type("gallery-thumbnails"));
    // The first four bytes are the header's size, 0x4c, which happens to be the letter L; the rest
    // is the start of the shell link's class identifier.
    if (bytes_equal(w, 0, std::string_view("L\0\0\0\x01\x14\x02\0", 8)))
        return set_verdict(out, binary_type("lnk"));
    // GNU dbm's magic in the writer's byte order, for 32- and 64-bit offsets.
    if (load_u32(w, 0, false, v) && (v == 0x13579ace || v == 0x13579acd || v == 0x13579acf))
        return set_verdict(out, binary_type("gdbm"), "GNU dbm 1.x or ndbm database, little endian");
    // The same four bytes are read again the other way round, so the order in which the magic
    // matches tells the writer's byte order.
    if (load_u32(w, 0, true, v) && (v == 0x13579ace || v == 0x13579acd || v == 0x13579acf))
        return set_verdict(out, binary_type("gdbm"), "GNU dbm 1.x or ndbm database, big endian");
    return false;
}

}  // namespace

// The first reader to return true ends the chain, and a reader that returns false has not touched
// out, so the order decides between overlapping marks. Fonts must stay ahead of documents, because
// "%!PS-AdobeFont-1" also matches the "%!PS" of PostScript. Bitmaps and icons come last, as two
// letters or a few small numbers are the weakest evidence here. A new reader must set the verdict
// only once it is sure to return true.
bool read_signature(const content_probe& p, content_verdict& out) {
    return read_png(p, out) || read_jpeg(p, out) || read_gif(p, out) || read_tiff(p, out) ||
           read_other_image(p, out) || read_flac(p, out) || read_audio_signature(p, out) ||
           read_font(p, out) || read_document(p, out) || read_data(p, out) ||
           read_bitmap(p, out) || read_icon(p, out);
}
