// Builders of small container files for the geotag walk tests, and a scratch directory to run
// the walks on. Everything is written byte by byte here, so a test shows the structure it feeds.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "test_context.h"
#include "geotag/geotag.h"

namespace fixture {

using bytes = std::vector<uint8_t>;

// The bytes are copied by the view's length, so zeros inside the view are kept and no terminator
// is added.
inline void append(bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }
// The range is inserted straight from the other vector, so the two arguments must be different
// objects: inserting a vector into itself is undefined.
inline void append(bytes& out, const bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

// A plain literal becomes a view that ends at its first zero byte. Text with zeros inside must
// come as a view with an explicit length, as the JPEG builders do.
inline bytes of(std::string_view text) { return bytes(text.begin(), text.end()); }

// Only the low 16 bits are written and higher bits are dropped, so sizes passed here must stay
// below 65536. The value 0x1234 gives 12 34 in big-endian order and 34 12 otherwise.
inline void put_u16(bytes& out, uint32_t v, bool big_endian) {
    if (big_endian) {
        out.push_back(uint8_t(v >> 8));
        out.push_back(uint8_t(v));
    } else {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    }
}

// The shift runs 24, 16, 8, 0 for big-endian order and 0, 8, 16, 24 for little-endian.
inline void put_u32(bytes& out, uint32_t v, bool big_endian) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (big_endian ? 24 - 8 * i : 8 * i)));
}

// Overwrites four bytes already in the buffer and never grows it, so at + 4 must not exceed
// out.size().
inline void set_u32(bytes& out, std::size_t at, uint32_t v, bool big_endian) {
    for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (big_endian ? 24 - 8 * i : 8 * i));
}

// ---------------------------------------------------------------------------------------------
// Metadata blocks

// A TIFF block whose IFD0 points to a GPS IFD holding the position as whole micro-degrees.
inline bytes tiff_gps(double latitude, double longitude, bool big_endian = false) {
    bytes out;
    append(out, big_endian ? "MM" : "II");
    put_u16(out, 42, big_endian);
    // The header takes 2 + 2 + 4 = 8 bytes, so IFD0 follows it at once. Offsets count from the
    // byte order mark, which lets the same block be placed inside any container.
    put_u32(out, 8, big_endian);
    // IFD0 at 8: one entry, the GPS IFD pointer, then a zero next-IFD offset.
    put_u16(out, 1, big_endian);
    // Tag 34853 is the GPS IFD pointer, written with type 4 (LONG) and count 1.
    put_u16(out, 34853, big_endian);
    put_u16(out, 4, big_endian);
    put_u32(out, 1, big_endian);
    // IFD0 takes a 2-byte count, one 12-byte entry and a 4-byte next offset: 8 + 2 + 12 + 4 = 26.
    // Another entry in IFD0 would move this offset and the one of the rationals.
    put_u32(out, 26, big_endian);
    put_u32(out, 0, big_endian);
    // GPS IFD at 26: four entries (52 bytes with the next offset), rationals from 80.
    const uint32_t rationals = 26 + 2 + 4 * 12 + 4;
    put_u16(out, 4, big_endian);
    // The count of 2 covers the letter and its terminating zero. Values of up to four bytes are
    // stored in the entry itself, so the letter sits where an offset would be, padded with zeros
    // to keep the entry at 12 bytes.
    auto ref = [&](uint16_t tag, char letter) {
        put_u16(out, tag, big_endian);
        put_u16(out, 2, big_endian);  // ASCII
        put_u32(out, 2, big_endian);
        out.push_back(uint8_t(letter));
        out.push_back(0);
        out.push_back(0);
        out.push_back(0);
    };
    // Three rationals of 8 bytes do not fit in the 4-byte value field, so the entry holds their
    // offset instead.
    auto dms = [&](uint16_t tag, uint32_t offset) {
        put_u16(out, tag, big_endian);
        put_u16(out, 5, big_endian);  // RATIONAL
        put_u32(out, 3, big_endian);
        put_u32(out, offset, big_endian);
    };
    // The sign is carried by the reference letter alone, as the rationals are unsigned. Zero
    // counts as north and east. The entries are written in ascending tag order, 1 to 4, as TIFF
    // requires.
    ref(1, latitude < 0 ? 'S' : 'N');
    dms(2, rationals);
    ref(3, longitude < 0 ? 'W' : 'E');
    // Latitude fills the 24 bytes from 80, so longitude starts at 104.
    dms(4, rationals + 24);
    put_u32(out, 0, big_endian);
    // The whole coordinate goes into the degrees, with minutes and seconds of 0/1. For example
    // -1.5 becomes 1500000/1000000, 0/1, 0/1 with the letter S or W. The loop order must match the
    // offsets given above, latitude first.
    for (double v : {latitude, longitude}) {
        put_u32(out, uint32_t(std::llround(std::fabs(v) * 1e6)), big_endian);
        put_u32(out, 1000000, big_endian);
        for (int i = 0; i < 2; ++i) {
            put_u32(out, 0, big_endian);
            put_u32(out, 1, big_endian);
        }
    }
    return out;
}

// An XMP packet with the position as decimal attribute values.
inline std::string xmp_text(double latitude, double longitude) {
    char text[512];
    // Six decimals keep the rounding error within 0.0000005 degrees, inside the tolerance of
    // expect_position.
    std::snprintf(text, sizeof text,
                  "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
                  "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
                  "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                  "<rdf:Description xmlns:exif='http://ns.adobe.com/exif/1.0/' "
                  "exif:GPSLatitude='%.6f' exif:GPSLongitude='%.6f'/>"
                  "</rdf:RDF></x:xmpmeta><?xpacket end='r'?>",
                  latitude, longitude);
    return text;
}

inline bytes xmp_gps(double latitude, double longitude) { return of(xmp_text(latitude, longitude)); }

// A packet with no position in it.
inline bytes xmp_without_gps() {
    return of("<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF><rdf:Description "
              "xmp:CreatorTool='morvi test'/></rdf:RDF></x:xmpmeta>");
}

// ---------------------------------------------------------------------------------------------
// JPEG

inline bytes jpeg_segment(uint8_t marker, const bytes& payload) {
    bytes out{0xFF, marker};
    // The JPEG length field counts its own two bytes but not the marker, so a 6-byte payload is
    // written as 8. The payload may hold at most 65533 bytes.
    put_u16(out, uint32_t(payload.size() + 2), true);
    append(out, payload);
    return out;
}

inline bytes jpeg_exif(const bytes& tiff) {
    // The explicit length of 6 keeps both zeros of the identifier, which a plain literal would
    // lose.
    bytes payload = of(std::string_view("Exif\0\0", 6));
    append(payload, tiff);
    return jpeg_segment(0xE1, payload);
}

inline bytes jpeg_xmp(const bytes& packet) {
    // The identifier is 28 characters and a closing zero, 29 bytes in all.
    bytes payload = of(std::string_view("http://ns.adobe.com/xap/1.0/\0", 29));
    append(payload, packet);
    return jpeg_segment(0xE1, payload);
}

inline bytes jpeg_start() { return {0xFF, 0xD8}; }

// Start of scan, a little entropy-coded data and the end of the image.
inline bytes jpeg_scan() {
    bytes out = jpeg_segment(0xDA, {0x01, 0x01, 0x00, 0x00, 0x3F, 0x00});
    // FF 00 is a stuffed data byte, not a marker, so the image ends only at the FF D9 behind it.
    append(out, bytes{0x12, 0x34, 0xFF, 0x00, 0x56, 0xFF, 0xD9});
    return out;
}

// Segments appear in the order given. Without the scan the file stops right after the last
// segment, with no end marker.
inline bytes jpeg_file(std::initializer_list<bytes> segments, bool with_scan = true) {
    bytes out = jpeg_start();
    for (const bytes& s : segments) append(out, s);
    if (with_scan) append(out, jpeg_scan());
    return out;
}

// ---------------------------------------------------------------------------------------------
// PNG

inline const bytes png_signature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// The CRC is left zero: the walk does not verify it.
inline bytes png_chunk(std::string_view type, const bytes& data) {
    bytes out;
    // The length covers the data only, not the type or the CRC. The type must be exactly four
    // characters.
    put_u32(out, uint32_t(data.size()), true);
    append(out, type);
    append(out, data);
    put_u32(out, 0, true);
    return out;
}

inline bytes png_ihdr() {
    // One pixel by one, 8 bits per sample, colour type 2 (RGB).
    return png_chunk("IHDR", {0, 0, 0, 1, 0, 0, 0, 1, 8, 2, 0, 0, 0});
}

inline bytes png_text(std::string_view keyword, const bytes& text) {
    bytes data = of(keyword);
    data.push_back(0);
    append(data, text);
    return png_chunk("tEXt", data);
}

inline bytes png_itxt(std::string_view keyword, const bytes& text, std::string_view language = "",
                      std::string_view translated = "", uint8_t compressed = 0) {
    // The fields are the keyword, a zero, the compression flag, the compression method, the
    // language, a zero, the translated keyword, a zero and the text. The flag only marks the text
    // as compressed: nothing is compressed here, so the caller passes bytes that suit the flag.
    bytes data = of(keyword);
    data.push_back(0);
    data.push_back(compressed);
    data.push_back(0);
    append(data, language);
    data.push_back(0);
    append(data, translated);
    data.push_back(0);
    append(data, text);
    return png_chunk("iTXt", data);
}

inline bytes png_file(std::initializer_list<bytes> chunks, bool with_end = true) {
    // PNG requires IHDR as the first chunk, so it always precedes the caller's chunks.
    bytes out = png_signature;
    append(out, png_ihdr());
    for (const bytes& c : chunks) append(out, c);
    if (with_end) append(out, png_chunk("IEND", {}));
    return out;
}

// ---------------------------------------------------------------------------------------------
// RIFF (WebP and AVI)

inline bytes riff_chunk(std::string_view id, const bytes& data) {
    bytes out = of(id);
    // The size is that of the data without the padding byte. Three bytes of data give a size of 3
    // but a chunk of 12 bytes, since RIFF chunks start at even offsets.
    put_u32(out, uint32_t(data.size()), false);
    append(out, data);
    if (data.size() % 2) out.push_back(0);
    return out;
}

inline bytes riff_list(std::string_view type, const bytes& chunks) {
    // The list type is part of the data, so the LIST size includes its four bytes.
    bytes data = of(type);
    append(data, chunks);
    return riff_chunk("LIST", data);
}

inline bytes riff_form(std::string_view form, std::initializer_list<bytes> chunks) {
    bytes body = of(form);
    for (const bytes& c : chunks) append(body, c);
    bytes out = of("RIFF");
    // The size counts the form type and the chunks but not the 8 bytes of RIFF header. The chunks
    // from riff_chunk are already padded, so the body needs no padding of its own.
    put_u32(out, uint32_t(body.size()), false);
    append(out, body);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Photoshop

inline bytes psd_resource(uint16_t id, std::string_view name, const bytes& data) {
    bytes out = of("8BIM");
    put_u16(out, id, true);
    // The name is a Pascal string, padded so that length byte and name together are even. An empty
    // name takes two zero bytes, while "abc" takes four bytes with no padding. One length byte
    // limits the name to 255 characters.
    out.push_back(uint8_t(name.size()));
    append(out, name);
    if ((name.size() + 1) % 2) out.push_back(0);
    // As in RIFF, the size leaves out the padding byte that follows odd data.
    put_u32(out, uint32_t(data.size()), true);
    append(out, data);
    if (data.size() % 2) out.push_back(0);
    return out;
}

inline bytes psd_file(const bytes& resources, const bytes& colour_mode = {}) {
    bytes out = of("8BPS");
    put_u16(out, 1, true);                         // version
    out.insert(out.end(), 6, 0);                   // reserved
    put_u16(out, 3, true);                         // channels
    put_u32(out, 1, true);                         // height
    put_u32(out, 1, true);                         // width
    put_u16(out, 8, true);                         // depth
    put_u16(out, 3, true);                         // RGB
    put_u32(out, uint32_t(colour_mode.size()), true);
    append(out, colour_mode);
    // The length covers the whole section, so several resources can be joined with cat and passed
    // as one.
    put_u32(out, uint32_t(resources.size()), true);
    append(out, resources);
    put_u32(out, 0, true);  // layer and mask information
    // The first two zeros are the compression method, raw, and 1, 2, 3 are one sample for each of
    // the three channels of the single pixel.
    out.insert(out.end(), {0, 0, 1, 2, 3});  // raw image data
    return out;
}

// ---------------------------------------------------------------------------------------------
// OpenEXR

inline bytes exr_attribute(std::string_view name, std::string_view type, const bytes& value) {
    bytes out = of(name);
    out.push_back(0);
    append(out, type);
    out.push_back(0);
    // Name and type each end in a zero, and the size counts the value alone.
    put_u32(out, uint32_t(value.size()), false);
    append(out, value);
    return out;
}

inline bytes exr_float(std::string_view name, float v) {
    bytes value;
    put_u32(value, std::bit_cast<uint32_t>(v), false);
    return exr_attribute(name, "float", value);
}

inline bytes exr_double(std::string_view name, double v) {
    uint64_t bits = std::bit_cast<uint64_t>(v);
    bytes value;
    // Writing the low half first and each half in little-endian order gives the eight bytes of a
    // little-endian double.
    put_u32(value, uint32_t(bits), false);
    put_u32(value, uint32_t(bits >> 32), false);
    return exr_attribute(name, "double", value);
}

inline bytes exr_file(std::initializer_list<bytes> attributes, bool terminated = true) {
    // The OpenEXR magic number, then version 2 with no flags set.
    bytes out{0x76, 0x2F, 0x31, 0x01, 0x02, 0x00, 0x00, 0x00};
    append(out, exr_attribute("compression", "compression", {0}));
    for (const bytes& a : attributes) append(out, a);
    // A zero where the next attribute name would begin ends the header. Leaving it out makes a
    // header that runs into the end of the file.
    if (terminated) out.push_back(0);
    return out;
}

// ---------------------------------------------------------------------------------------------
// EBML (Matroska)

// An element with its ID as Matroska writes it and an 8-byte size field.
inline bytes ebml(uint64_t id, const bytes& payload) {
    bytes out;
    // An EBML ID includes its own length marker bits, so its length follows from its value:
    // 0x1941A469 takes four bytes, 0x61A7 two and 0xE7 one.
    int id_length = id > 0xFFFFFF ? 4 : id > 0xFFFF ? 3 : id > 0xFF ? 2 : 1;
    for (int i = id_length - 1; i >= 0; --i) out.push_back(uint8_t(id >> (8 * i)));
    // A first size byte of 01 announces an 8-byte size whose value is in the seven bytes after it,
    // hence the loop from 6 down to 0.
    out.push_back(0x01);
    for (int i = 6; i >= 0; --i) out.push_back(uint8_t(payload.size() >> (8 * i)));
    append(out, payload);
    return out;
}

// An element whose size is the one-byte unknown size.
inline bytes ebml_unknown_size(uint64_t id, const bytes& payload) {
    bytes out = ebml(id, {});
    // The empty element ends in its 8-byte size field. Cutting that off leaves the bare ID, to
    // which FF, the one-byte unknown size, is added.
    out.resize(out.size() - 8);
    out.push_back(0xFF);
    append(out, payload);
    return out;
}

inline bytes cat(std::initializer_list<bytes> parts) {
    bytes out;
    for (const bytes& p : parts) append(out, p);
    return out;
}

inline bytes mkv_attachment(std::string_view name, const bytes& data) {
    // An attached file with its name, media type and data. It has to be wrapped in an Attachments
    // element (0x1941A469) before it goes into a segment.
    return ebml(0x61A7, cat({ebml(0x466E, of(name)), ebml(0x4660, of("application/rdf+xml")),
                             ebml(0x465C, data)}));
}

inline bytes mkv_ebml_header() {
    return ebml(0x1A45DFA3, cat({ebml(0x4282, of("matroska")), ebml(0x4287, {4})}));
}

// A cluster with timestamp 0 and one simple block: track 1, relative time 0, the keyframe flag and
// two bytes of frame data.
inline bytes mkv_cluster() { return ebml(0x1F43B675, cat({ebml(0xE7, {0}), ebml(0xA3, {0x81, 0, 0, 0x80, 1, 2})})); }

inline bytes mkv_file(std::initializer_list<bytes> segment_children) {
    // The segment is written with its exact size, computed from the joined children.
    return cat({mkv_ebml_header(), ebml(0x18538067, cat(segment_children))});
}

// ---------------------------------------------------------------------------------------------
// Running a walk on a file

class scratch_dir {
public:
    scratch_dir() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string. The
        // unique name keeps tests that run at the same time apart.
        std::string templ = (std::filesystem::temp_directory_path() / "morvi-walk-XXXXXX").string();
        path_ = ::mkdtemp(templ.data());
    }
    ~scratch_dir() {
        // The overload with an error code reports failure without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string write(const std::string& name, const bytes& content) const {
        std::string p = (path_ / name).string();
        // Writing to an existing name replaces its content, so one name can serve many inputs in
        // turn. The file lasts only as long as this object.
        std::FILE* f = std::fopen(p.c_str(), "wb");
        if (f != nullptr) {
            // An empty vector may have a null data pointer, so the write is skipped and an empty
            // file is left.
            if (!content.empty()) std::fwrite(content.data(), 1, content.size(), f);
            std::fclose(f);
        }
        return p;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The geotags one walk leaves in the collector.
inline std::vector<geotag> walk_file(void (*walk)(analysis_context&, const char*), const std::string& path) {
    // The collector belongs to the shared test context, so results of an earlier walk must be
    // cleared or they would be counted again.
    test_ctx().geotags.count = 0;
    const file_bytes_reuse scope(test_ctx());
    walk(test_ctx(), path.c_str());
    // The entries are copied out, so the result stays usable after the next walk resets the
    // collector.
    return {test_ctx().geotags.items, test_ctx().geotags.items + test_ctx().geotags.count};
}

inline std::vector<geotag> walk_bytes(void (*walk)(analysis_context&, const char*), const bytes& content) {
    // The directory is removed on return, when the walk is over and its results are already
    // copied.
    scratch_dir dir;
    return walk_file(walk, dir.write("input", content));
}

// A walk given every prefix of a good file finds no more than in the whole file, and one given
// the file with any byte set to each of the values finds whatever it finds without a fault (the
// sanitizer build shows any read outside what is held).
struct walk_sample {
    // The name serves both as the trace label and as the file name in the scratch directory, so it
    // must be a valid file name.
    const char* name;
    void (*walk)(analysis_context&, const char*);
    bytes content;
};

inline void expect_prefixes_and_damage_safe(const std::vector<walk_sample>& samples,
                                            std::initializer_list<uint8_t> values) {
    scratch_dir dir;
    for (const walk_sample& s : samples) {
        SCOPED_TRACE(s.name);
        std::size_t whole = walk_file(s.walk, dir.write(s.name, s.content)).size();
        // A sample that yields no geotag would make the prefix check meaningless, as every bound
        // would be zero.
        EXPECT_GT(whole, 0u);
        // Prefixes run from the empty file to one byte short of the whole. A sample of 100 bytes
        // tried with two values takes 1 + 100 + 200 = 301 walks, so samples should stay small.
        for (std::size_t n = 0; n < s.content.size(); ++n) {
            bytes prefix(s.content.begin(), s.content.begin() + std::ptrdiff_t(n));
            EXPECT_LE(walk_file(s.walk, dir.write(s.name, prefix)).size(), whole) << "prefix " << n;
        }
        for (std::size_t i = 0; i < s.content.size(); ++i) {
            for (uint8_t value : values) {
                // Each round starts from a fresh copy, so at most one byte differs from the good
                // file.
                bytes damaged = s.content;
                damaged[i] = value;
                // The result is ignored on purpose: a changed byte may alter, remove or leave the
                // position, and only the absence of a fault matters.
                walk_file(s.walk, dir.write(s.name, damaged));
            }
        }
    }
}

inline void expect_position(const geotag& tag, std::string_view source, double latitude,
                            double longitude) {
    EXPECT_EQ(tag.valid, 1);
    EXPECT_EQ(std::string_view(tag.source), source);
    // The tolerance leaves room for the rounding to micro-degrees in tiff_gps and to six decimals
    // in xmp_text.
    EXPECT_NEAR(tag.latitude, latitude, 1e-6);
    EXPECT_NEAR(tag.longitude, longitude, 1e-6);
}

}  // namespace fixture
