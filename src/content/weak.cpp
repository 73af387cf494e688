// SPDX-License-Identifier: MIT
// Formats told by weak marks, tried after every strong signature: MPEG audio frames (behind an
// ID3 tag or not) and AAC ADTS frames, each confirmed by the next frame's header where the file
// has one; OpenPGP packets; DER certificates; old tar headers by their checksum; Berkeley DB by
// the magic in its metadata page; level 4 MAT-files by their first matrix's header; LibreOffice's
// gallery themes by their name and count.
#include <string_view>

#include "content/binary_types.h"
#include "content/readers.h"
#include "content/text_util.h"

namespace {

// ---------------------------------------------------------------------------------------------
// MPEG audio and ADTS

struct mpeg_frame {
    unsigned version = 0;  // 1, 2, or 25 for 2.5
    unsigned layer = 0;
    unsigned kbps = 0;
    unsigned rate = 0;
    unsigned mode = 0;
    uint64_t length = 0;
};

constexpr unsigned mpeg_bitrates[5][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // v1 layer I
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // v1 layer II
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // v1 layer III
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // v2 layer I
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // v2 layers II, III
};

bool mpeg_header(byte_span s, mpeg_frame& f) {
    uint8_t b[4];
    for (unsigned i = 0; i < 4; ++i)
        if (!load_u8(s, i, b[i])) return false;
    if (b[0] != 0xff || (b[1] & 0xe0) != 0xe0) return false;
    const unsigned version_bits = (b[1] >> 3) & 3, layer_bits = (b[1] >> 1) & 3;
    const unsigned bitrate = b[2] >> 4, rate_index = (b[2] >> 2) & 3, padding = (b[2] >> 1) & 1;
    if (version_bits == 1 || layer_bits == 0 || bitrate == 0 || bitrate == 15 || rate_index == 3)
        return false;
    f.version = version_bits == 3 ? 1 : version_bits == 2 ? 2 : 25;
    f.layer = 4 - layer_bits;
    const unsigned table = f.version == 1 ? f.layer - 1 : f.layer == 1 ? 3 : 4;
    f.kbps = mpeg_bitrates[table][bitrate];
    constexpr unsigned rates[3] = {44100, 48000, 32000};
    f.rate = rates[rate_index] / (f.version == 1 ? 1 : f.version == 2 ? 2 : 4);
    f.mode = b[3] >> 6;
    if (f.layer == 1) f.length = (12ull * f.kbps * 1000 / f.rate + padding) * 4;
    else if (f.layer == 3 && f.version != 1) f.length = 72ull * f.kbps * 1000 / f.rate + padding;
    else f.length = 144ull * f.kbps * 1000 / f.rate + padding;
    return f.length >= 4;
}

// A frame at off, and the next one after it unless the file ends there.
bool mpeg_frames_at(const content_probe& p, uint64_t off, mpeg_frame& f) {
    uint8_t buffer[content_probe::buffer_size];
    if (!mpeg_header(p.bytes_at(off, 4, buffer), f)) return false;
    // A lone frame must make the whole file: a few bytes that pass for a header (a UTF-16 text's
    // byte order mark) are no audio.
    const uint64_t next = off + f.length;
    if (next >= p.size) return next == p.size;
    mpeg_frame g;
    return mpeg_header(p.bytes_at(next, 4, buffer), g) && g.version == f.version &&
           g.layer == f.layer && g.rate == f.rate;
}

void describe_mpeg(const mpeg_frame& f, content_verdict& out) {
    static constexpr const char* layers[] = {"", "I", "II", "III"};
    static constexpr const char* modes[] = {"Stereo", "JntStereo", "2x Monaural", "Monaural"};
    append_description(out, "MPEG ADTS, layer %s, v%s, %u kbps, ", layers[f.layer],
                       f.version == 1 ? "1" : f.version == 2 ? "2" : "2.5", f.kbps);
    if (f.rate % 1000 == 0) append_description(out, "%u kHz", f.rate / 1000);
    else append_description(out, "%g kHz", f.rate / 1000.0);
    append_description(out, ", %s", modes[f.mode]);
}

struct adts_frame {
    bool mpeg4 = false;
    unsigned profile = 0, rate = 0, channels = 0;
    uint64_t length = 0;
};

bool adts_header(byte_span s, adts_frame& f) {
    uint8_t b[6];
    for (unsigned i = 0; i < 6; ++i)
        if (!load_u8(s, i, b[i])) return false;
    if (b[0] != 0xff || (b[1] & 0xf6) != 0xf0) return false;
    constexpr unsigned rates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                    22050, 16000, 12000, 11025, 8000,  7350};
    const unsigned rate_index = (b[2] >> 2) & 15;
    if (rate_index > 12) return false;
    f.mpeg4 = (b[1] & 8) == 0;
    f.profile = b[2] >> 6;
    f.rate = rates[rate_index];
    f.channels = ((b[2] & 1u) << 2) | (b[3] >> 6);
    f.length = (uint64_t{b[3] & 3u} << 11) | (uint64_t{b[4]} << 3) | (b[5] >> 5);
    return f.length >= 7;
}

bool read_adts(const content_probe& p, uint64_t off, content_verdict& out, bool append) {
    uint8_t buffer[content_probe::buffer_size];
    adts_frame f, g;
    if (!adts_header(p.bytes_at(off, 6, buffer), f)) return false;
    const uint64_t next = off + f.length;
    if (next < p.size && !(adts_header(p.bytes_at(next, 6, buffer), g) && g.rate == f.rate))
        return false;
    static constexpr const char* profiles[] = {"Main", "LC", "SSR", "LTP"};
    if (!append) set_verdict(out, binary_type("aac"), "%s", "");
    append_description(out, "MPEG ADTS, AAC, v%u %s, ", f.mpeg4 ? 4 : 2, profiles[f.profile]);
    if (f.rate % 1000 == 0) append_description(out, "%u kHz", f.rate / 1000);
    else append_description(out, "%g kHz", f.rate / 1000.0);
    if (f.channels == 1) append_description(out, ", monaural");
    else if (f.channels == 2) append_description(out, ", stereo");
    return true;
}

bool read_mpeg_audio(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint8_t major = 0, revision = 0, flags = 0;
    if (bytes_equal(w, 0, "ID3") && load_u8(w, 3, major) && load_u8(w, 4, revision) &&
        load_u8(w, 5, flags) && major >= 2 && major <= 4) {
        uint64_t size = 0;
        for (unsigned i = 0; i < 4; ++i) {
            uint8_t b = 0;
            if (!load_u8(w, 6 + i, b) || b >= 0x80) return false;
            size = size << 7 | b;
        }
        const uint64_t audio = 10 + size + ((flags & 0x10) ? 10 : 0);
        uint8_t buffer[content_probe::buffer_size];
        if (bytes_equal(p.bytes_at(audio, 4, buffer), 0, "fLaC"))
            return set_verdict(out, binary_type("flac"), "FLAC audio bitstream data, with ID3 version 2.%u.%u",
                               major, revision);
        set_verdict(out, binary_type("mp3"), "Audio file with ID3 version 2.%u.%u", major, revision);
        mpeg_frame f;
        if (mpeg_frames_at(p, audio, f)) {
            append_description(out, ", contains: ");
            describe_mpeg(f, out);
        } else {
            const std::size_t keep = std::char_traits<char>::length(out.description);
            append_description(out, ", contains: ");
            if (!read_adts(p, audio, out, true)) out.description[keep] = '\0';
        }
        return true;
    }
    mpeg_frame f;
    if (mpeg_frames_at(p, 0, f)) {
        set_verdict(out, binary_type("mpeg-audio"), "%s", "");
        describe_mpeg(f, out);
        return true;
    }
    return read_adts(p, 0, out, false);
}

// ---------------------------------------------------------------------------------------------
// OpenPGP packets

bool read_pgp(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint8_t first = 0;
    if (!load_u8(w, 0, first) || (first & 0x80) == 0) return false;
    unsigned tag = 0;
    uint64_t length = 0, body = 0;
    if (first & 0x40) {
        tag = first & 0x3f;
        uint8_t l0 = 0, l1 = 0;
        if (!load_u8(w, 1, l0)) return false;
        if (l0 < 192) {
            length = l0;
            body = 2;
        } else if (l0 < 224) {
            if (!load_u8(w, 2, l1)) return false;
            length = ((l0 - 192u) << 8) + l1 + 192;
            body = 3;
        } else if (l0 == 255) {
            uint32_t l = 0;
            if (!load_u32(w, 2, true, l)) return false;
            length = l;
            body = 6;
        } else {
            return false;
        }
    } else {
        tag = (first >> 2) & 15;
        const unsigned kind = first & 3;
        if (kind == 3) return false;
        const unsigned n = kind == 0 ? 1 : kind == 1 ? 2 : 4;
        if (!load_uint(w, 1, n, true, length)) return false;
        body = 1 + n;
    }
    if (length < 2 || length > p.size - body) return false;
    uint8_t version = 0, algorithm = 0;
    if (!load_u8(w, body, version)) return false;
    const auto public_algorithm = [](uint8_t a) {
        return a == 1 || a == 2 || a == 3 || a == 16 || a == 17 || a == 18 || a == 19 ||
               a == 22 || (a >= 25 && a <= 28);
    };
    switch (tag) {
    case 5:
    case 6: {
        if (version < 3 || version > 6) return false;
        load_u8(w, body + (version == 3 ? 7 : 5), algorithm);
        if (!public_algorithm(algorithm)) return false;
        return set_verdict(out, binary_type("pgp-key"), "OpenPGP %s Key Version %u",
                           tag == 6 ? "Public" : "Secret", version);
    }
    case 1:
        if (version != 3 && version != 6) return false;
        return set_verdict(out, binary_type("pgp-encrypted"), "PGP RSA encrypted session key");
    case 3:
        if (version != 4 && version != 5 && version != 6) return false;
        return set_verdict(out, binary_type("pgp-encrypted"), "PGP symmetric key encrypted data");
    case 2:
        if (version < 3 || version > 6) return false;
        return set_verdict(out, binary_type("pgp-binary-signature"), "OpenPGP Signature Version %u", version);
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// DER certificates: a SEQUENCE holding the to-be-signed SEQUENCE, which opens with the explicit
// version [0] or the serial number.

// A DER element's header at off: the tag, then a length in the short form or in one to three
// bytes of the long form (a certificate is never larger). Gives the length and where the
// contents start.
bool der_header(byte_span s, uint64_t off, uint8_t tag, uint64_t& length, uint64_t& contents) {
    uint8_t t = 0, first = 0;
    if (!load_u8(s, off, t) || t != tag || !load_u8(s, off + 1, first)) return false;
    if (first < 0x80) {
        length = first;
        contents = off + 2;
        return true;
    }
    const unsigned n = first & 0x7f;
    if (n == 0 || n > 3 || !load_uint(s, off + 2, n, true, length)) return false;
    // DER takes the shortest form, so a long form under 128 is something else.
    if (length < 0x80) return false;
    contents = off + 2 + n;
    return true;
}

bool read_der_certificate(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint64_t outer = 0, outer_at = 0, inner = 0, inner_at = 0;
    // The outer SEQUENCE holds the signed part, its algorithm and the signature: never short.
    if (!der_header(w, 0, 0x30, outer, outer_at) || outer < 0x80 || outer_at + outer > p.size ||
        !der_header(w, outer_at, 0x30, inner, inner_at) || inner_at - outer_at + inner > outer)
        return false;
    uint8_t version = 0;
    if (bytes_equal(w, inner_at, "\xa0\x03\x02\x01") && load_u8(w, inner_at + 4, version) && version <= 2)
        return set_verdict(out, binary_type("der-certificate"), "Certificate, Version=%u", version + 1u);
    if (bytes_equal(w, inner_at, "\x02"))
        return set_verdict(out, binary_type("der-certificate"), "Certificate, Version=1");
    return false;
}

// A master boot record: the signature, and four partition entries that each are empty or hold
// a boot flag of 0 or 0x80, a type and a start and length inside what 32-bit sectors reach.
// FAT and NTFS boot sectors carry the signature too but no such table, so at least one entry
// must be in use.
bool read_mbr(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    if (p.size < 1024 || !bytes_equal(w, 510, "\x55\xaa")) return false;
    unsigned used = 0;
    for (uint64_t entry = 446; entry < 510; entry += 16) {
        uint8_t flag = 0, type = 0;
        uint32_t start = 0, sectors = 0;
        if (!load_u8(w, entry, flag) || !load_u8(w, entry + 4, type) || !load_u32(w, entry + 8, false, start) ||
            !load_u32(w, entry + 12, false, sectors))
            return false;
        if (type == 0) {
            if (flag != 0 || start != 0 || sectors != 0) return false;
            continue;
        }
        if ((flag != 0 && flag != 0x80) || start == 0 || sectors == 0) return false;
        ++used;
    }
    return used > 0 && set_verdict(out, binary_type("mbr-disk"));
}

// ---------------------------------------------------------------------------------------------
// Pre-POSIX tar: no magic, but a header checksum over its 512 bytes, the checksum field counted
// as spaces, written in octal.

bool read_old_tar(const content_probe& p, content_verdict& out) {
    const byte_span h = sub_span(p.window, 0, 512);
    if (h.empty()) return false;
    uint8_t c = 0;
    if (!load_u8(h, 0, c) || c < 0x20 || c >= 0x7f) return false;
    uint64_t stored = 0;
    bool digits = false;
    for (uint64_t i = 148; i < 156; ++i) {
        load_u8(h, i, c);
        if (c >= '0' && c <= '7') {
            stored = stored * 8 + (c - '0');
            digits = true;
        } else if (c == ' ' || c == 0) {
            if (digits) break;
        } else {
            return false;
        }
    }
    if (!digits) return false;
    uint64_t sum = 0;
    for (uint64_t i = 0; i < 512; ++i) {
        load_u8(h, i, c);
        sum += i >= 148 && i < 156 ? ' ' : c;
    }
    if (sum != stored) return false;
    return set_verdict(out, binary_type("tar"), "tar archive");
}

// Berkeley DB 2 and later: the metadata page's magic at 12, in either byte order.
bool read_berkeley_db(const content_probe& p, content_verdict& out) {
    uint32_t le = 0, be = 0, version = 0;
    if (!load_u32(p.window, 12, false, le) || !load_u32(p.window, 12, true, be)) return false;
    const auto kind = [](uint32_t m) -> const char* {
        return m == 0x00061561 ? "Hash" : m == 0x00053162 ? "Btree" : m == 0x00042253 ? "Queue" : nullptr;
    };
    const char* k = kind(le);
    const bool big = k == nullptr;
    if (big) k = kind(be);
    if (k == nullptr) return false;
    load_u32(p.window, 16, big, version);
    if (version == 0 || version > 20) return false;
    return set_verdict(out, binary_type("berkeley-db"), "Berkeley DB (%s, version %u, %s byte-order)",
                       k, version, big ? "big-endian" : "little-endian");
}

// dBase III and its kin: a version byte, the last update's date, and a header whose length
// and record layout account for the file's size.
bool read_dbase(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint8_t version = 0, month = 0, day = 0;
    uint32_t records = 0;
    uint16_t header = 0, record = 0;
    if (!load_u8(w, 0, version) || !load_u8(w, 2, month) || !load_u8(w, 3, day) ||
        !load_u32(w, 4, false, records) || !load_u16(w, 8, false, header) ||
        !load_u16(w, 10, false, record))
        return false;
    if (version != 0x03 && version != 0x83 && version != 0x8b && version != 0x30 &&
        version != 0x31 && version != 0xf5)
        return false;
    if (month < 1 || month > 12 || day < 1 || day > 31 || header < 65 || record == 0) return false;
    // Field descriptors of 32 bytes each, closed by 0x0D (Visual FoxPro adds a 263-byte backlink).
    if ((header - 1) % 32 != 0 && (header - 264) % 32 != 0) return false;
    const uint64_t expected = header + uint64_t{records} * record;
    if (expected > p.size || p.size - expected > 1) return false;
    return set_verdict(out, binary_type("dbase"), "dBase III DBF, %u record%s * %u", records,
                       records == 1 ? "" : "s", record);
}

// PCX: the manufacturer byte 10, a known version, RLE or no encoding, a known depth, a
// bounding box that is not inverted and a plane count from 1 to 4.
bool read_pcx(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint8_t maker = 0, version = 0, encoding = 0, bits = 0, planes = 0;
    uint16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!load_u8(w, 0, maker) || !load_u8(w, 1, version) || !load_u8(w, 2, encoding) ||
        !load_u8(w, 3, bits) || !load_u16(w, 4, false, x0) || !load_u16(w, 6, false, y0) ||
        !load_u16(w, 8, false, x1) || !load_u16(w, 10, false, y1) || !load_u8(w, 65, planes))
        return false;
    if (maker != 0x0a || (version != 0 && version != 2 && version != 3 && version != 4 && version != 5) ||
        encoding > 1 || (bits != 1 && bits != 2 && bits != 4 && bits != 8) || planes < 1 ||
        planes > 4 || x1 < x0 || y1 < y0 || p.size < 128)
        return false;
    return set_verdict(out, binary_type("pcx"), "PCX ver. %s image data bounding box [%u, %u] - [%u, %u], %u plane%s each of %u-bit colour",
                       version == 5 ? "3.0" : version == 4 ? "PC Paintbrush for Windows" : version == 3 ? "2.8" : version == 2 ? "2.8 with palette" : "2.5",
                       x0, y0, x1, y1, planes, planes == 1 ? "" : "s", bits);
}

// Targa has no magic: the colour map and image types, the depth and, for an uncompressed
// image, a size that holds all its pixels must all make sense.
bool read_tga(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint8_t id_length = 0, map_type = 0, image_type = 0, map_bits = 0, depth = 0, descriptor = 0;
    uint16_t map_first = 0, map_length = 0, width = 0, height = 0;
    if (!load_u8(w, 0, id_length) || !load_u8(w, 1, map_type) || !load_u8(w, 2, image_type) ||
        !load_u16(w, 3, false, map_first) || !load_u16(w, 5, false, map_length) ||
        !load_u8(w, 7, map_bits) || !load_u16(w, 12, false, width) ||
        !load_u16(w, 14, false, height) || !load_u8(w, 16, depth) || !load_u8(w, 17, descriptor))
        return false;
    const bool colour_mapped = image_type == 1 || image_type == 9;
    if (map_type > 1 || (image_type != 1 && image_type != 2 && image_type != 3 && image_type != 9 &&
                         image_type != 10 && image_type != 11))
        return false;
    if (colour_mapped != (map_type == 1)) return false;
    if (map_type == 0 && (map_first != 0 || map_length != 0 || map_bits != 0)) return false;
    if (map_type == 1 && map_bits != 15 && map_bits != 16 && map_bits != 24 && map_bits != 32) return false;
    if (depth != 8 && depth != 15 && depth != 16 && depth != 24 && depth != 32) return false;
    if (width == 0 || height == 0 || (descriptor & 0xc0) != 0) return false;
    const uint64_t pixels = uint64_t{width} * height * ((depth + 7u) / 8);
    const uint64_t map = uint64_t{map_length} * ((map_bits + 7u) / 8);
    const uint64_t needed = 18 + uint64_t{id_length} + map + (image_type < 9 ? pixels : 0);
    if (needed > p.size) return false;
    return set_verdict(out, binary_type("tga"), "Targa image data - %s %u x %u x %u",
                       colour_mapped ? "Map" : image_type == 3 || image_type == 11 ? "Mono" : "RGB",
                       width, height, depth);
}

// A level 4 MAT-file has no magic: its first matrix's header (the type, its dimensions, whether
// it is complex, its name's length), then the name, must all make sense, and its data must fit.
// The type's thousands give the byte order: 0 little-endian, 1 big-endian.
bool read_mat4(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    for (const bool big : {false, true}) {
        uint32_t type = 0, rows = 0, columns = 0, imaginary = 0, name_length = 0;
        if (!load_u32(w, 0, big, type)) return false;
        const unsigned machine = type / 1000, zero = type / 100 % 10, precision = type / 10 % 10, kind = type % 10;
        if (machine != (big ? 1u : 0u) || zero != 0 || precision > 5 || kind > 2) continue;
        if (!load_u32(w, 4, big, rows) || !load_u32(w, 8, big, columns) || !load_u32(w, 12, big, imaginary) ||
            !load_u32(w, 16, big, name_length))
            return false;
        if (imaginary > 1 || name_length < 2 || name_length > 64 || rows > 0x7fffffff || columns > 0x7fffffff)
            continue;
        // The name: a letter, then letters, digits and underscores, then its NUL.
        char name[64];
        bool named = true;
        for (uint32_t i = 0; i < name_length && named; ++i) {
            uint8_t c = 0;
            named = load_u8(w, 20 + i, c);
            const bool last = i + 1 == name_length;
            named = named && (last ? c == 0 : i == 0 ? text_util::is_alpha(c) : text_util::is_ident(c));
            name[i] = static_cast<char>(c);
        }
        if (!named) continue;
        constexpr unsigned element_size[6] = {8, 4, 4, 2, 2, 1};
        const uint64_t data = uint64_t{rows} * columns * element_size[precision] * (imaginary + 1);
        if (20 + name_length + data > p.size) continue;
        constexpr const char* kinds[3] = {"numeric", "text", "sparse"};
        return set_verdict(out, binary_type("matlab"), "Matlab v4 mat-file (%s endian) %s, %s, rows %u, columns %u%s",
                           big ? "big" : "little", name, kinds[kind], rows, columns, imaginary ? ", imaginary" : "");
    }
    return false;
}

// A LibreOffice gallery theme has no magic: its format's version (4), its name's length and the
// name, then the count of its objects.
bool read_gallery_theme(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint16_t version = 0, length = 0;
    uint32_t objects = 0;
    if (!load_u16(w, 0, false, version) || version != 4 || !load_u16(w, 2, false, length) || length == 0 ||
        length > 255 || !load_u32(w, 4 + length, false, objects) || objects > 100000)
        return false;
    char name[256];
    for (uint16_t i = 0; i < length; ++i) {
        uint8_t c = 0;
        load_u8(w, 4 + i, c);
        if (c < 0x20 || c > 0x7e) return false;
        name[i] = static_cast<char>(c);
    }
    name[length] = '\0';
    return set_verdict(out, binary_type("gallery-theme"), "StarOffice Gallery theme %s, %u object%s", name, objects,
                       objects == 1 ? "" : "s");
}

}  // namespace

bool read_weak(const content_probe& p, content_verdict& out) {
    return read_mpeg_audio(p, out) || read_pgp(p, out) || read_der_certificate(p, out) ||
           read_mbr(p, out) || read_old_tar(p, out) || read_berkeley_db(p, out) || read_dbase(p, out) ||
           read_pcx(p, out) || read_tga(p, out) || read_mat4(p, out) || read_gallery_theme(p, out);
}
