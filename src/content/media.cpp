// SPDX-License-Identifier: MIT
// Media containers told apart by their interior: ISO base media by its major and compatible
// brands (and QuickTime files that start with another atom than ftyp), RIFF and RIFX by their
// form type, IFF's AIFF, Matroska and WebM by the EBML DocType, Ogg by its first packet's codec,
// and the MPEG, Flash and ASF streams.
#include <string_view>

#include "content/binary_types.h"
#include "content/readers.h"

namespace {

// Views the bytes without copying, so the result lasts only as long as they do. Zero bytes are
// kept, and an empty span gives an empty view, which matches none of the four-character codes
// compared here.
std::string_view text_of(byte_span s) { return {reinterpret_cast<const char*>(s.data()), s.size()}; }

// ---------------------------------------------------------------------------------------------
// ISO base media

struct brand_kind {
    // Brands are four bytes long, so shorter names carry trailing spaces, as in "qt  ".
    std::string_view brand;
    const content_type* type;
};

// Checked in order against the major brand, then against each compatible brand: the image
// brands first, since a HEIF file may list MP4 brands too.
constexpr brand_kind brands[] = {
    {"avif", binary_type("avif")}, {"avis", binary_type("avif")},
    {"heic", binary_type("heic")}, {"heix", binary_type("heic")}, {"heim", binary_type("heic")},
    {"heis", binary_type("heic")}, {"hevc", binary_type("heic")}, {"hevx", binary_type("heic")},
    {"mif1", binary_type("heif")}, {"msf1", binary_type("heif")}, {"mif2", binary_type("heif")},
    {"crx ", binary_type("cr3")},
    {"jp2 ", binary_type("jp2")}, {"jpx ", binary_type("jpx")}, {"mjp2", binary_type("mj2")},
    {"mj2s", binary_type("mj2")},
    {"qt  ", binary_type("mov")},
    {"M4A ", binary_type("m4a")}, {"M4B ", binary_type("m4a")}, {"M4P ", binary_type("m4a")},
    {"M4V ", binary_type("m4v")}, {"M4VH", binary_type("m4v")}, {"M4VP", binary_type("m4v")},
    {"3gp4", binary_type("3gp")}, {"3gp5", binary_type("3gp")}, {"3gp6", binary_type("3gp")},
    {"3gp7", binary_type("3gp")}, {"3ge6", binary_type("3gp")}, {"3ge7", binary_type("3gp")},
    {"3gg6", binary_type("3gp")}, {"3gs7", binary_type("3gp")},
    {"3g2a", binary_type("3g2")}, {"3g2b", binary_type("3g2")}, {"3g2c", binary_type("3g2")},
    {"isom", binary_type("mp4")}, {"iso2", binary_type("mp4")}, {"iso3", binary_type("mp4")},
    {"iso4", binary_type("mp4")}, {"iso5", binary_type("mp4")}, {"iso6", binary_type("mp4")},
    {"iso7", binary_type("mp4")}, {"iso8", binary_type("mp4")}, {"iso9", binary_type("mp4")},
    {"mp41", binary_type("mp4")}, {"mp42", binary_type("mp4")}, {"mp71", binary_type("mp4")},
    {"avc1", binary_type("mp4")}, {"dash", binary_type("mp4")}, {"f4v ", binary_type("mp4")},
    {"MSNV", binary_type("mp4")}, {"NDAS", binary_type("mp4")}, {"mmp4", binary_type("3gp")},
    {"XAVC", binary_type("mp4")}, {"av01", binary_type("mp4")},
};

// Exact matches come first, then the two prefixes: "3gp9" is not listed but still gives 3gp.
// Brands such as "3ge6" match neither prefix and depend on their table entries. nullptr means that
// the brand is unknown.
const content_type* brand_type(std::string_view brand) {
    for (const brand_kind& b : brands)
        if (b.brand == brand) return b.type;
    // 3GPP files carry the release in the brand's last character.
    if (brand.starts_with("3gp")) return binary_type("3gp");
    if (brand.starts_with("3g2")) return binary_type("3g2");
    return nullptr;
}

// The type the ftyp box's brands name: the major brand when it is known, else the first
// compatible brand that is, image and raw-camera brands taking precedence among those.
const content_type* ftyp_type(byte_span box) {
    // In the box, the size and "ftyp" take the first 8 bytes, the major brand is at 8, a minor
    // version at 12, and the compatible brands run from 16 in steps of four.
    const std::string_view major = text_of(sub_span(box, 8, 4));
    if (const content_type* t = brand_type(major)) {
        // A major brand of plain ISO media or of HEIF in general may stand in front of a more
        // specific image brand.
        if (t != binary_type("mp4") && t != binary_type("heif")) return t;
        // A major brand of "mif1" with "heic" among the compatible brands gives heic, and "isom"
        // with "avif" gives avif. A major brand such as "M4A " has already returned above.
        for (uint64_t at = 16; at + 4 <= box.size(); at += 4) {
            const content_type* c = brand_type(text_of(sub_span(box, at, 4)));
            if (c == binary_type("avif") || c == binary_type("heic") || c == binary_type("cr3"))
                return c;
        }
        return t;
    }
    // Reached only when the major brand is unknown. Given "mp42" and then "heic", the loop
    // remembers mp4 but returns heic, since an image brand ends the search at once.
    const content_type* best = nullptr;
    for (uint64_t at = 16; at + 4 <= box.size(); at += 4) {
        const content_type* c = brand_type(text_of(sub_span(box, at, 4)));
        if (c == nullptr) continue;
        // Building a string_view makes this a comparison of text, not of two pointers.
        if (c->group == std::string_view("image")) return c;
        if (best == nullptr) best = c;
    }
    return best;
}

bool read_iso_media(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint64_t start = 0;
    // A JPEG 2000 file's signature box stands ahead of its ftyp.
    if (bytes_equal(w, 0, std::string_view("\0\0\0\x0cjP  \r\n\x87\n", 12))) start = 12;
    uint32_t size = 0;
    // All offsets are relative to start. With the JPEG 2000 signature box already seen, a missing
    // ftyp does not rule the file out; without it the file is not ISO media for this reader.
    if (!load_u32(w, start, true, size) || !bytes_equal(w, start + 4, "ftyp")) {
        if (start == 0) return false;
        return set_verdict(out, binary_type("jp2"), "JPEG 2000 image");
    }
    // 16 bytes hold the box header, major brand and minor version. The lower bound also refuses
    // the special sizes 0 and 1, and the upper one drops sizes that are implausible for a list of
    // brands.
    if (size < 16 || size > 4096) return false;
    // A box that runs past the window is replaced by whatever the window holds from start, so the
    // brands that can be seen still count.
    const byte_span box = sub_span(w, start, size).empty() ? tail_span(w, start) : sub_span(w, start, size);
    const content_type* t = ftyp_type(box);
    // Four characters and a terminator.
    char brand[5];
    printable_text(sub_span(w, start + 8, 4), brand, sizeof brand);
    if (t == nullptr) return set_verdict(out, binary_type("iso-media"), "ISO Media, brand %s", brand);
    return set_verdict(out, t);
}

// A QuickTime file written without ftyp starts with one of these atoms; the first atom's size
// must be sane and, when the window shows it, the next atom must be one of them too.
bool is_quicktime_atom(std::string_view type) {
    // Wider than the set read_quicktime accepts for the first atom: ftyp, udta and junk may follow
    // but not lead.
    return type == "moov" || type == "mdat" || type == "wide" || type == "free" ||
           type == "skip" || type == "pnot" || type == "ftyp" || type == "udta" || type == "junk";
}

bool read_quicktime(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint32_t size = 0;
    if (!load_u32(w, 0, true, size)) return false;
    const std::string_view type = text_of(sub_span(w, 4, 4));
    // These names are ordinary words that a text could contain, so the name alone does not decide;
    // the size and the next atom are checked as well.
    if (type != "moov" && type != "mdat" && type != "wide" && type != "free" && type != "skip" &&
        type != "pnot")
        return false;
    uint64_t length = size;
    // A size of 1 means that the real length is the 64-bit number after the type.
    if (size == 1 && !load_u64(w, 8, true, length)) return false;
    if (length < 8 || length > p.size) return false;
    // A file that opens with an 8-byte "wide" atom must show a known type at byte 12, the next
    // atom's name. If the next header lies outside the window there is nothing to confirm the
    // guess, and only moov is accepted.
    if (length < p.size) {
        if (!fits(w, length, 8)) {
            if (type != "moov") return false;
        } else if (!is_quicktime_atom(text_of(sub_span(w, length + 4, 4)))) {
            return false;
        }
    } else if (type != "moov" && type != "mdat") {
        return false;
    }
    return set_verdict(out, binary_type("mov"), "Apple QuickTime movie");
}

// ---------------------------------------------------------------------------------------------
// RIFF, RIFX and IFF

const char* wave_format(uint16_t tag) {
    switch (tag) {
    case 1: return "Microsoft PCM";
    case 2: return "Microsoft ADPCM";
    case 3: return "IEEE Float";
    case 6: return "ITU G.711 A-law";
    case 7: return "ITU G.711 mu-law";
    case 0x11: return "IMA ADPCM";
    case 0x50: return "MPEG";
    case 0x55: return "MPEG Layer 3";
    case 0xfffe: return "extensible";
    default: return nullptr;
    }
}

// Appends to a description that read_riff has already set. It adds nothing if the format chunk is
// not found or is cut short.
void describe_wave(byte_span w, bool be, content_verdict& out) {
    // Byte 12 is the first chunk, after the RIFF tag, the size and the form type.
    byte_reader r(tail_span(w, 12), be);
    // Chunks within the window; the format chunk comes first in every writer but a few.
    for (int i = 0; i < 16 && r.remaining() >= 8; ++i) {
        byte_span id;
        uint32_t n = 0;
        r.read_bytes(4, id);
        r.read_u32(n);
        if (text_of(id) == "fmt ") {
            uint16_t tag = 0, channels = 0, bits = 0;
            uint32_t rate = 0;
            // A separate reader, so offsets count from the start of the chunk's data: tag 0,
            // channels 2, rate 4, bits 14. All four are loaded before anything is appended, so a
            // truncated chunk leaves no half-written text. Tag 1, two channels, 44100 and 16 bits
            // give ", Microsoft PCM, 16 bit, stereo 44100 Hz".
            byte_reader f(r.rest(), be);
            if (!f.u16_at(0, tag) || !f.u16_at(2, channels) || !f.u32_at(4, rate) || !f.u16_at(14, bits))
                return;
            if (const char* name = wave_format(tag)) append_description(out, ", %s", name);
            // Zero means that the header gives no sample width, so none is printed.
            if (bits != 0) append_description(out, ", %u bit", bits);
            if (channels == 1) append_description(out, ", mono");
            else if (channels == 2) append_description(out, ", stereo");
            else append_description(out, ", %u channels", channels);
            append_description(out, " %u Hz", rate);
            return;
        }
        // Chunk data is padded to an even length, so a chunk of 7 bytes takes up 8; without the
        // extra byte the next id would be read one byte off.
        if (!r.skip(n + (n & 1))) return;
    }
}

// All three tags share one layout, with the form type at byte 8, and the form decides the type. In
// a file too short to hold it the form is empty and matches nothing.
bool read_riff(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    const bool riff = bytes_equal(w, 0, "RIFF");
    const bool rifx = bytes_equal(w, 0, "RIFX");
    const bool rf64 = bytes_equal(w, 0, "RF64");
    if (!riff && !rifx && !rf64) return false;
    const std::string_view form = text_of(sub_span(w, 8, 4));
    const char* order = rifx ? "RIFF (big-endian) data" : "RIFF (little-endian) data";
    if (rf64) {
        if (form != "WAVE") return false;
        set_verdict(out, binary_type("rf64"), "RF64 audio, WAVE audio");
        return true;
    }
    if (form == "WAVE") {
        set_verdict(out, binary_type("wav"), "%s, WAVE audio", order);
        // Must follow set_verdict, whose text it extends. RIFX files store their numbers
        // big-endian, hence the flag.
        describe_wave(w, rifx, out);
        return true;
    }
    if (form == "AVI ") return set_verdict(out, binary_type("avi"), "%s, AVI", order);
    if (form == "WEBP") {
        const std::string_view chunk = text_of(sub_span(w, 12, 4));
        set_verdict(out, binary_type("webp"), "%s, Web/P image", order);
        if (chunk == "VP8 ") append_description(out, ", VP8 encoding");
        else if (chunk == "VP8L") append_description(out, ", lossless");
        else if (chunk == "VP8X") append_description(out, ", with extensions");
        return true;
    }
    if (form == "ACON") return set_verdict(out, binary_type("ani"), "%s, animated cursor", order);
    if (form == "RMID") return set_verdict(out, binary_type("rmid"), "%s, MIDI", order);
    // Only the first three letters are fixed, so a fourth character of any value is accepted.
    if (form.size() == 4 && (form.starts_with("CDR") || form.starts_with("cdr")))
        return set_verdict(out, binary_type("cdr"), "%s, Corel Draw Picture", order);
    return false;
}

// Both forms are IFF files with the form type at byte 8, as in RIFF; other IFF forms are left to
// later readers.
bool read_iff(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    if (!bytes_equal(w, 0, "FORM")) return false;
    const std::string_view form = text_of(sub_span(w, 8, 4));
    if (form == "AIFF") return set_verdict(out, binary_type("aiff"));
    if (form == "AIFC") return set_verdict(out, binary_type("aifc"));
    return false;
}

// ---------------------------------------------------------------------------------------------
// EBML

// A variable-length integer: the leading zero bits of the first byte give its length.
bool read_vint(byte_reader& r, uint64_t& value, bool keep_marker) {
    uint8_t first = 0;
    // A zero first byte has no marker bit. It must be refused here, since the search for that bit
    // below would never end.
    if (!r.read_u8(first) || first == 0) return false;
    unsigned length = 1;
    while ((first & (0x80 >> (length - 1))) == 0) ++length;
    // Element ids are compared with the marker bit in place, sizes need it removed. 42 82 has
    // length 2 and, with the marker kept, reads as 0x4282; a size byte of 84 has length 1 and,
    // masked with 0x7f, reads as 4.
    value = keep_marker ? first : first & (0xff >> length);
    for (unsigned i = 1; i < length; ++i) {
        uint8_t b = 0;
        if (!r.read_u8(b)) return false;
        value = value << 8 | b;
    }
    return true;
}

bool read_ebml(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    if (!bytes_equal(w, 0, "\x1a\x45\xdf\xa3")) return false;
    byte_reader r(w, true);
    // The four bytes just matched are the EBML header's own element id, so its size comes next.
    r.skip(4);
    uint64_t header_size = 0;
    std::string_view doctype;
    if (read_vint(r, header_size, false)) {
        byte_reader header;
        // A header that claims more than the window holds is searched as far as the window goes,
        // since the DocType may still be there.
        if (!r.read_block(header_size, header)) header = byte_reader(r.rest(), true);
        while (!header.at_end()) {
            uint64_t id = 0, n = 0;
            const uint64_t before = header.position();
            // Each element is an id, a size and that many bytes of value. A damaged or cut-off
            // element ends the walk, but a DocType found before it is kept.
            if (!read_vint(header, id, true) || !read_vint(header, n, false)) break;
            byte_span value;
            if (!header.read_bytes(n, value)) break;
            // 0x4282 is the DocType element.
            if (id == 0x4282) doctype = text_of(value);
            if (header.position() <= before) break;
        }
    }
    while (!doctype.empty() && doctype.back() == '\0') doctype.remove_suffix(1);
    if (doctype == "webm") return set_verdict(out, binary_type("webm"));
    if (doctype == "matroska") {
        // Writers put the Tracks element near the start: a file whose tracks the window shows
        // and none of which is video (TrackType 1) holds audio alone.
        const uint64_t tracks = find_text(w, 0, "\x16\x54\xae\x6b");
        if (tracks < w.size()) {
            // Keeps the search near the track entries, because media data further on could contain
            // the same three bytes by chance.
            const byte_span t = head_span(tail_span(w, tracks), 8192);
            // 83 is the TrackType id, 81 a size of one byte, and the last byte the type, where 2
            // is audio. The file must show an audio track as well as no video one, so an empty or
            // unreadable Tracks element does not count as audio.
            if (find_text(t, 0, "\x83\x81\x02") < t.size() && find_text(t, 0, "\x83\x81\x01") == t.size())
                return set_verdict(out, binary_type("matroska-audio"));
        }
        return set_verdict(out, binary_type("matroska"));
    }
    // Any other DocType, or none that could be read, ends here.
    return set_verdict(out, binary_type("matroska"), "EBML file");
}

// ---------------------------------------------------------------------------------------------
// Ogg

bool read_ogg(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    // The length of 5 makes the version byte, zero, part of the match.
    if (!bytes_equal(w, 0, std::string_view("OggS\0", 5))) return false;
    uint8_t segments = 0;
    // A page header is 27 bytes, the last of which counts the entries of the segment table that
    // follows. The first packet starts after that table: with one segment, at byte 28.
    load_u8(w, 26, segments);
    const byte_span packet = tail_span(w, 27 + uint64_t{segments});
    const auto channels = [](uint8_t n) {
        return n == 1 ? "mono" : n == 2 ? "stereo" : "multichannel";
    };
    uint8_t ch = 0;
    uint32_t rate = 0;
    // After the 7-byte signature come four bytes of version, which puts the channel count at 11
    // and the sample rate at 12.
    if (bytes_equal(packet, 0, "\x01vorbis")) {
        load_u8(packet, 11, ch);
        load_u32(packet, 12, false, rate);
        return set_verdict(out, binary_type("ogg-vorbis"), "Ogg data, Vorbis audio, %s, %u Hz",
                           channels(ch), rate);
    }
    // Here one version byte follows the 8-byte signature, so the channel count is at 9; two bytes
    // of pre-skip separate it from the rate at 12.
    if (bytes_equal(packet, 0, "OpusHead")) {
        load_u8(packet, 9, ch);
        load_u32(packet, 12, false, rate);
        return set_verdict(out, binary_type("ogg-opus"), "Ogg data, Opus audio, %s, %u Hz",
                           channels(ch), rate);
    }
    // Split for the sake of the F, a hex digit that the escape would otherwise take in.
    if (bytes_equal(packet, 0, "\x7f" "FLAC")) return set_verdict(out, binary_type("ogg-flac"));
    if (bytes_equal(packet, 0, "Speex   ")) return set_verdict(out, binary_type("ogg-speex"));
    if (bytes_equal(packet, 0, "\x80theora")) return set_verdict(out, binary_type("ogg-theora"));
    return set_verdict(out, binary_type("ogg"));
}

// ---------------------------------------------------------------------------------------------
// Streams

bool read_streams(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    uint8_t b = 0;
    if (bytes_equal(w, 0, "FLV\x01")) return set_verdict(out, binary_type("flv"), "Macromedia Flash Video");
    if (bytes_equal(w, 0, "\x30\x26\xb2\x75\x8e\x66\xcf\x11\xa6\xd9\x00\xaa\x00\x62\xce\x6c"))
        return set_verdict(out, binary_type("asf"));
    // The version, then the uncompressed length: a text's bytes there make hundreds of MiB.
    uint32_t length = 0;
    // For a text starting "FWS file" the space passes as version 32, but "file" reads as
    // 0x656c6966, above the limit, and the text is refused.
    if ((bytes_equal(w, 0, "FWS") || bytes_equal(w, 0, "CWS") || bytes_equal(w, 0, "ZWS")) &&
        load_u8(w, 3, b) && b > 0 && b < 60 && load_u32(w, 4, false, length) && length >= 8 &&
        length < 0x10000000)
        return set_verdict(out, binary_type("swf"), "Macromedia Flash data%s, version %u",
                           w[0] == 'C' ? " (compressed)" : w[0] == 'Z' ? " (lzma compressed)" : "", b);
    // The top two bits of the byte after the start code are 01 in an MPEG-2 pack header. Anything
    // else, including a missing byte, is reported as version 1.
    if (bytes_equal(w, 0, std::string_view("\0\0\x01\xba", 4)))
        return set_verdict(out, binary_type("mpeg-ps"), "MPEG sequence, v%u, system multiplex",
                           load_u8(w, 4, b) && (b & 0xc0) == 0x40 ? 2u : 1u);
    if (bytes_equal(w, 0, std::string_view("\0\0\x01\xb3", 4)))
        return set_verdict(out, binary_type("mpeg-ps"), "MPEG sequence");
    // Transport streams: the sync byte every 188 bytes (192 with the M2TS time code ahead).
    for (uint64_t lead : {0, 4}) {
        const uint64_t packet = lead == 0 ? 188 : 192;
        // Four sync bytes must be in view, which takes 565 bytes for plain packets (0, 188, 376,
        // 564) and 581 with the time code (4, 196, 388, 580). This test also keeps the indexing
        // below within the window.
        bool sync = fits(w, lead, packet * 3 + 1);
        for (uint64_t i = 0; sync && i < 4; ++i) sync = w[lead + i * packet] == 0x47;
        if (sync)
            return set_verdict(out, binary_type("mpeg-ts"), lead == 0 ? "MPEG transport stream data" : "BDAV MPEG-2 Transport Stream (M2TS)");
    }
    return false;
}

}  // namespace

// Stops at the first reader that returns true; as in read_executable, a reader that declines has
// not written to out. read_quicktime goes last because it has no fixed signature, only atom names
// and sizes that must agree.
bool read_media(const content_probe& p, content_verdict& out) {
    return read_iso_media(p, out) || read_riff(p, out) || read_iff(p, out) || read_ebml(p, out) ||
           read_ogg(p, out) || read_streams(p, out) || read_quicktime(p, out);
}
