// SPDX-License-Identifier: MIT
// The walks over segments, chunks, resources and attributes held in one buffer: JPEG, PNG,
// WebP, Photoshop and OpenEXR.
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

#include "fixtures/fixtures.h"

using namespace fixture;

namespace {

// Both kinds of block travel in APP1 segments, so this label on a geotag is what shows the tests
// which reader produced it.
constexpr const char* jpeg_exif_source = "EXIF GPS IFD (JPEG APP1 segment)";
constexpr const char* jpeg_xmp_source = "XMP packet (JPEG APP1 segment)";

// One input and its result. The name goes into the failure trace, where the bytes themselves would
// say little.
struct walk_case {
    const char* name;
    bytes content;
    int expected;  // geotags the walk leaves
};

// EXPECT records a mismatch and lets the loop go on, so one failing case does not hide those after
// it. The cast to int keeps the comparison with expected between signed values.
void expect_counts(walk_fn walk, const std::vector<walk_case>& cases) {
    for (const walk_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(int(walk_bytes(walk, c.content).size()), c.expected);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// JPEG

TEST(JpegWalk, ExifAndXmpSegmentsInFileOrder) {
    // The APP0 segment and the quantization table hold no geotag. They stand before the EXIF and
    // XMP segments so that the walk has to step over them by their lengths.
    bytes file = jpeg_file({jpeg_segment(0xE0, of("JFIF\0\1\1")), jpeg_exif(tiff_gps(48.8584, 2.2945)),
                            jpeg_segment(0xDB, bytes(65, 1)), jpeg_xmp(xmp_gps(-33.8568, 151.2153))});
    auto tags = walk_bytes(search_jpeg, file);
    // ASSERT rather than EXPECT, because the lines below index the vector and must not run on a
    // shorter one.
    ASSERT_EQ(tags.size(), 2u);
    expect_position(tags[0], jpeg_exif_source, 48.8584, 2.2945);
    expect_position(tags[1], jpeg_xmp_source, -33.8568, 151.2153);

    // The reverse order is kept too: each segment is handed on when the walk meets it.
    tags = walk_bytes(search_jpeg, jpeg_file({jpeg_xmp(xmp_gps(1, 2)), jpeg_exif(tiff_gps(3, 4, true))}));
    ASSERT_EQ(tags.size(), 2u);
    expect_position(tags[0], jpeg_xmp_source, 1, 2);
    expect_position(tags[1], jpeg_exif_source, 3, 4);
}

// In the run loop the walk starts from the header window the analysis read, and maps the
// whole file only when the segments run past it: the geotags are the same either way.
TEST(JpegWalk, FromTheAnalysisWindowOrTheWholeFile) {
    // 65533 payload bytes and the two length bytes make 65535, the most a 16-bit length can state.
    // With the start of image and the marker in front, the next segment begins at 2 + 2 + 65535 =
    // 65539.
    const bytes filler = jpeg_segment(0xE2, bytes(65533, 0x11));  // one segment of 65535 bytes
    bytes tail(200000, 0x5A);                                     // scan data beyond the window
    // The layouts differ in where the EXIF segment starts. After the filler that is offset 65539;
    // after an APP0 segment with 65500 payload bytes it is 2 + 4 + 65500 = 65506, so the segment
    // begins inside the window and ends outside it.
    const std::vector<std::pair<const char*, bytes>> files = {
        {"segments inside the window, large file", cat({jpeg_file({jpeg_exif(tiff_gps(1, 2)), jpeg_xmp(xmp_gps(3, 4))}), tail})},
        {"EXIF beyond the window", cat({jpeg_file({filler, jpeg_exif(tiff_gps(1, 2)), jpeg_xmp(xmp_gps(3, 4))}), tail})},
        {"EXIF across the window's end", cat({jpeg_file({jpeg_segment(0xE0, bytes(65500, 0)), jpeg_exif(tiff_gps(1, 2)), jpeg_xmp(xmp_gps(3, 4))}), tail})},
        {"whole file in the window", jpeg_file({jpeg_exif(tiff_gps(1, 2)), jpeg_xmp(xmp_gps(3, 4))})},
    };
    scratch_dir dir;
    for (const auto& [name, content] : files) {
        SCOPED_TRACE(name);
        const std::string path = dir.write("photo.jpg", content);
        // A zeroed report for each file, so nothing left from the previous pass can satisfy the
        // checks.
        file_report report{};
        ASSERT_EQ(analyze_file(test_ctx(), path.c_str(), &report), 0);
        ASSERT_EQ(report.geotags.count, 2);
        expect_position(report.geotags.items[0], jpeg_exif_source, 1, 2);
        expect_position(report.geotags.items[1], jpeg_xmp_source, 3, 4);
        // Released only after the last look at geotags.items, which must not be read once the
        // report is freed.
        free_report(&report);
        // The library's buffer analysis reads the bytes as a whole, with the same result.
        file_report in_memory{};
        // The name and the full size are passed beside the bytes, since a buffer has no path or
        // file size to look up.
        analyze_buffer(test_ctx(), byte_span(content), "photo.jpg", int64_t(content.size()), &in_memory);
        EXPECT_EQ(in_memory.geotags.count, 2);
        free_report(&in_memory);
    }
}

// Many of these inputs put one oddity in front of the same good EXIF segment. A count of 1 then
// means the walk got past the oddity, and 0 means it stopped there.
TEST(JpegWalk, MarkersAndLengths) {
    const bytes exif = jpeg_exif(tiff_gps(10, 20));
    // What follows a start of scan is compressed image data rather than a list of segments, so the
    // walk must stop at DA even though a well-formed EXIF segment comes next.
    bytes after_sos = jpeg_file({jpeg_segment(0xDA, {1, 2, 3}), exif}, false);
    bytes after_eoi = cat({jpeg_start(), bytes{0xFF, 0xD9}, exif});
    // Markers without a length: restarts, another start of image, TEM.
    bytes standalone = cat({jpeg_start(), bytes{0xFF, 0xD0, 0xFF, 0xD7, 0xFF, 0xD8, 0xFF, 0x01}, exif});
    // A segment length counts its own two bytes, so 0 and 1 are impossible values. Stepping by 0
    // would put the next marker at the length field itself, offset 4.
    bytes length_zero = cat({jpeg_start(), bytes{0xFF, 0xE0, 0x00, 0x00}, exif});
    bytes length_one = cat({jpeg_start(), bytes{0xFF, 0xE0, 0x00, 0x01}, exif});
    // The smallest valid length: it covers only itself, so the next marker is looked for at 2 + 2
    // + 2 = 6, exactly where the EXIF segment begins.
    bytes length_two = cat({jpeg_start(), bytes{0xFF, 0xE0, 0x00, 0x02}, exif});
    bytes past_end = cat({jpeg_start(), exif});
    // Offset 2 is the first byte after the start of image. The big-endian write replaces the
    // marker and the length together: FF E1, then FF FF.
    set_u32(past_end, 2, 0xFFE1FFFF, true);  // APP1 claiming 65535 bytes
    // The walk expects FF at offset 2 and finds 00. It ends there instead of searching ahead for
    // the next FF.
    bytes not_a_marker = cat({jpeg_start(), bytes{0x00, 0xFF}, exif});
    // With FF taken as the marker code, the next two bytes, FF E1 from the EXIF segment, are read
    // as its length. That is 65505, far past the end, so nothing is found.
    bytes fill_bytes = cat({jpeg_start(), bytes{0xFF, 0xFF}, exif});  // FF FF is read as a marker
    bytes no_soi = exif;
    // Cut after the first of the two length bytes, so the length cannot be read in full.
    bytes only_header = {0xFF, 0xD8, 0xFF, 0xE1, 0x00};
    // The explicit size 6 keeps both NULs; a string_view built from the literal alone would stop
    // at the first. The identifier matches, but no bytes are left for the TIFF block.
    bytes exact_exif = jpeg_file({jpeg_segment(0xE1, of(std::string_view("Exif\0\0", 6)))});
    // Skipping 4 bytes drops the marker and the length, and the payload is wrapped again as APP0.
    // The identifier and block are unchanged, so only the marker can be the reason for refusing
    // it.
    bytes exif_on_app0 = jpeg_file({jpeg_segment(0xE0, bytes(exif.begin() + 4, exif.end()))});
    // A space stands where the signature's closing NUL belongs. The NUL is part of the match, so
    // the packet behind it is not read.
    bytes xmp_without_nul = jpeg_file({jpeg_segment(0xE1, cat({of("http://ns.adobe.com/xap/1.0/ "), xmp_gps(1, 2)}))});
    // 28 characters and the NUL make 29 bytes: the signature is complete and the packet has length
    // zero.
    bytes xmp_signature_only = jpeg_file({jpeg_segment(0xE1, of(std::string_view("http://ns.adobe.com/xap/1.0/\0", 29)))});
    // The same segment stands on both sides of the scan. A count of 1 shows that the first was
    // read and the second was not reached.
    bytes exif_then_sos = jpeg_file({exif, jpeg_segment(0xDA, {1}), exif}, false);

    expect_counts(search_jpeg, {
                                   {"EXIF after the start of scan", after_sos, 0},
                                   {"EXIF after the end of image", after_eoi, 0},
                                   {"standalone markers are stepped over", standalone, 1},
                                   {"length 0 ends the walk", length_zero, 0},
                                   {"length 1 ends the walk", length_one, 0},
                                   {"length 2 is an empty segment", length_two, 1},
                                   {"length past the end", past_end, 0},
                                   {"a byte that is not FF", not_a_marker, 0},
                                   {"FF FF takes a length", fill_bytes, 0},
                                   {"no start of image", no_soi, 0},
                                   {"shorter than a segment", only_header, 0},
                                   {"EXIF identifier with nothing after it", exact_exif, 0},
                                   {"EXIF block in APP0", exif_on_app0, 0},
                                   {"XMP signature without its NUL", xmp_without_nul, 0},
                                   {"XMP signature with an empty packet", xmp_signature_only, 0},
                                   {"only segments before the scan", exif_then_sos, 1},
                                   {"empty file", {}, 0},
                               });
}

// Ten geotags go in with latitudes 0 to 9, and eight come out. As the latitudes differ, the loop
// at the end can tell that the last two were dropped rather than written over earlier ones.
TEST(JpegWalk, GoesOnAfterEachGeotagAndKeepsTheFirstEight) {
    bytes file = jpeg_start();
    for (int i = 0; i < 10; ++i) append(file, jpeg_exif(tiff_gps(i, i + 100)));
    append(file, jpeg_scan());
    auto tags = walk_bytes(search_jpeg, file);
    ASSERT_EQ(tags.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(tags[i].latitude, i, 1e-9);
}

TEST(JpegWalk, ReaderThatRejectsABlockDoesNotEndTheWalk) {
    // The identifier is right, so the block reaches the TIFF reader, which refuses it because XX
    // is neither of the byte order marks II and MM.
    bytes no_tiff = jpeg_segment(0xE1, cat({of(std::string_view("Exif\0\0", 6)), of("XX*\0\0\0\0\0")}));
    // Two segments that yield nothing, for different reasons, precede a good one: a malformed
    // block, and a packet that simply has no GPS data. Neither may take a place in the result.
    auto tags = walk_bytes(search_jpeg, jpeg_file({no_tiff, jpeg_xmp(xmp_without_gps()), jpeg_exif(tiff_gps(5, 6))}));
    ASSERT_EQ(tags.size(), 1u);
    expect_position(tags[0], jpeg_exif_source, 5, 6);
}

// ---------------------------------------------------------------------------------------------
// PNG

TEST(PngWalk, ExifAndBothTextChunksInFileOrder) {
    // The IDAT chunk stands before the last text chunk because metadata may follow the image data
    // in a PNG. Unlike the JPEG walk, this one must go on past the image.
    bytes file = png_file({png_chunk("eXIf", tiff_gps(1, 2, true)), png_itxt("XML:com.adobe.xmp", xmp_gps(3, 4)),
                           png_chunk("IDAT", bytes(100, 7)), png_text("XML:com.adobe.xmp", xmp_gps(5, 6))});
    auto tags = walk_bytes(search_png, file);
    ASSERT_EQ(tags.size(), 3u);
    expect_position(tags[0], "EXIF GPS IFD (PNG eXIf chunk)", 1, 2);
    expect_position(tags[1], "XMP packet (PNG iTXt chunk)", 3, 4);
    expect_position(tags[2], "XMP packet (PNG tEXt chunk)", 5, 6);
}

// Chunks are tested from two sides: whether the keyword and the iTXt header fields are parsed
// exactly, and whether a chunk's length is checked against the buffer before its data is used.
TEST(PngWalk, TextChunksAndChunkBounds) {
    const bytes xmp = xmp_gps(7, 8);
    // 17 keyword characters and the NUL make 18 bytes, so the keyword is valid and the text is
    // empty.
    bytes text_cut_after_keyword = png_file({png_chunk("tEXt", of(std::string_view("XML:com.adobe.xmp\0", 18)))});
    bytes keyword_without_nul = png_file({png_chunk("tEXt", of("XML:com.adobe.xmp"))});
    // Leaving out IEND makes the eXIf chunk the last thing in the file, so the cut on the next
    // line falls in its CRC.
    bytes truncated = png_file({png_chunk("eXIf", tiff_gps(1, 2))}, false);
    // The chunk's data is still whole, yet the count is 0: a chunk has to fit with its CRC before
    // it is read.
    truncated.resize(truncated.size() - 1);  // the CRC is one byte short
    bytes past_end = png_file({png_chunk("IDAT", {1, 2, 3})});
    // Offset 33 is the length field of the first chunk after IHDR: 8 signature bytes, then 4 + 4 +
    // 13 + 4 for IHDR. PNG stores it big-endian.
    set_u32(past_end, 33, 0x7FFFFFFF, true);
    bytes huge_length = png_file({png_chunk("IDAT", {1})});
    // A chunk takes 12 bytes besides its data. In 32-bit arithmetic FFFFFFFF + 12 wraps to 11,
    // which would look like a short chunk that fits, so the bound has to hold without that wrap.
    set_u32(huge_length, 33, 0xFFFFFFFF, true);
    // 19 bytes are the keyword, its NUL and the compression flag. The compression method and
    // everything after it are absent.
    bytes itxt_cut_in_header = png_file({png_chunk("iTXt", of(std::string_view("XML:com.adobe.xmp\0\0", 19)))});
    // 20 bytes reach to the end of the compression method, and the packet follows at once, without
    // the NULs that close the language tag and the translated keyword. The packet is still found.
    bytes itxt_without_language_nul = png_file({png_chunk("iTXt", cat({of(std::string_view("XML:com.adobe.xmp\0\0\0", 20)), xmp}))});

    // The keyword has to match in full, so one character more or less gives 0. Compressed text
    // gives 0 as well, while an eXIf block is accepted with or without the JPEG identifier in
    // front.
    expect_counts(search_png, {
                                  {"tEXt with the XMP keyword", png_file({png_text("XML:com.adobe.xmp", xmp)}), 1},
                                  {"tEXt with an empty text", png_file({png_text("XML:com.adobe.xmp", {})}), 0},
                                  {"tEXt cut after the keyword", text_cut_after_keyword, 0},
                                  {"keyword with no NUL", keyword_without_nul, 0},
                                  {"keyword one character longer", png_file({png_text("XML:com.adobe.xmpX", xmp)}), 0},
                                  {"keyword one character shorter", png_file({png_text("XML:com.adobe.xm", xmp)}), 0},
                                  {"other keyword", png_file({png_text("Comment", xmp)}), 0},
                                  {"iTXt with language and translated keyword",
                                   png_file({png_itxt("XML:com.adobe.xmp", xmp, "en-GB", "XMP")}), 1},
                                  {"iTXt with an empty text", png_file({png_itxt("XML:com.adobe.xmp", {})}), 0},
                                  {"iTXt cut inside its header", itxt_cut_in_header, 0},
                                  {"iTXt whose language tag has no end", itxt_without_language_nul, 1},
                                  {"compressed iTXt", png_file({png_itxt("XML:com.adobe.xmp", of("x\x9c\x03\0"), "", "", 1)}), 0},
                                  {"eXIf with the JPEG identifier", png_file({png_chunk("eXIf", cat({of(std::string_view("Exif\0\0", 6)), tiff_gps(1, 2)}))}), 1},
                                  {"eXIf of the JPEG identifier alone", png_file({png_chunk("eXIf", of(std::string_view("Exif\0\0", 6)))}), 0},
                                  {"chunk after IEND", cat({png_file({}), png_chunk("eXIf", tiff_gps(1, 2))}), 0},
                                  {"truncated chunk", truncated, 0},
                                  {"length past the end", past_end, 0},
                                  {"length FFFFFFFF", huge_length, 0},
                                  {"without IEND", png_file({png_chunk("eXIf", tiff_gps(1, 2))}, false), 1},
                                  {"bad signature", cat({bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x00}, png_chunk("eXIf", tiff_gps(1, 2))}), 0},
                                  {"signature only", png_signature, 0},
                              });
}

// A file larger than the 64 MiB cap: chunks are stepped over by their lengths, and one that
// ends beyond the cap is not seen. The file is sparse, so it costs no disk.
TEST(PngWalk, OnlyTheFirst64MiBAreSearched) {
    scratch_dir dir;
    // Writes a PNG whose IDAT claims idat_length bytes but leaves them as a hole, then puts the
    // eXIf chunk behind it. Only the claimed length decides where the EXIF block lands.
    auto sparse_png = [&](const char* name, uint32_t idat_length) {
        // Built without IEND, which would otherwise end the walk before the chunks added here.
        bytes head = png_file({}, false);
        put_u32(head, idat_length, true);
        append(head, "IDAT");
        std::string path = dir.write(name, head);
        // The first four bytes fill the place of the IDAT chunk's CRC. They are zero because the
        // walk steps over the CRC without comparing it.
        bytes tail = cat({bytes(4, 0), png_chunk("eXIf", tiff_gps(12, 34)), png_chunk("IEND", {})});
        int fd = ::open(path.c_str(), O_WRONLY);
        // EXPECT is needed here, since a failed ASSERT returns without a value and this lambda
        // returns a string.
        EXPECT_GE(fd, 0);
        uint64_t tail_at = head.size() + idat_length;
        EXPECT_EQ(::pwrite(fd, tail.data(), tail.size(), off_t(tail_at)), ssize_t(tail.size()));
        // Both files are extended to 100 MiB, beyond the end of either tail, so nothing written is
        // cut off. Both therefore exceed the cap, and only the position of the eXIf chunk differs.
        EXPECT_EQ(::ftruncate(fd, off_t(100) << 20), 0);
        ::close(fd);
        return path;
    };
    // 60 MiB is 62914560 and the cap is 67108864, so this eXIf chunk ends below it. At 70 MiB, or
    // 73400320, the IDAT chunk already ends beyond the cap and the walk does not get to the EXIF
    // block.
    EXPECT_EQ(walk_file(search_png, sparse_png("within.png", 60u << 20)).size(), 1u);
    EXPECT_EQ(walk_file(search_png, sparse_png("beyond.png", 70u << 20)).size(), 0u);
}

// ---------------------------------------------------------------------------------------------
// WebP

bytes webp_file(std::initializer_list<bytes> chunks) {
    // It takes 8 + 11 + 1 = 20 bytes after the 12-byte form header, so the first chunk a test
    // passes in starts at offset 32. A walk that missed the pad byte would fail in nearly every
    // test here.
    bytes vp8 = riff_chunk("VP8 ", bytes(11, 0x9D));  // odd: followed by a pad byte
    bytes body = vp8;
    for (const bytes& c : chunks) append(body, c);
    return riff_form("WEBP", {body});
}

TEST(WebpWalk, ExifAndXmpChunksInFileOrder) {
    // Chunk identifiers are four bytes, so the one for XMP ends in a space.
    auto tags = walk_bytes(search_webp, webp_file({riff_chunk("EXIF", tiff_gps(1, 2)), riff_chunk("XMP ", xmp_gps(3, 4))}));
    ASSERT_EQ(tags.size(), 2u);
    expect_position(tags[0], "EXIF GPS IFD (WebP EXIF chunk)", 1, 2);
    expect_position(tags[1], "XMP packet (WebP XMP chunk)", 3, 4);
}

TEST(WebpWalk, ChunkIdentifiersPadAndBounds) {
    // Some writers carry the six identifier bytes over from JPEG; the walk has to drop them to
    // reach the TIFF block.
    bytes exif_prefixed = cat({of(std::string_view("Exif\0\0", 6)), tiff_gps(1, 2)});
    bytes xmp = xmp_gps(3, 4);
    if (xmp.size() % 2 == 0) xmp.push_back(' ');  // odd, so that a pad byte follows
    bytes past_end = webp_file({riff_chunk("ICCP", {1, 2}), riff_chunk("EXIF", tiff_gps(1, 2))});
    // The ICCP chunk starts at 32, which puts its size at 36; RIFF sizes are little-endian. The
    // good EXIF chunk after it is out of reach once this size is refused.
    set_u32(past_end, 36, 0x7FFFFFFF, false);
    bytes wrong_riff_size = webp_file({riff_chunk("EXIF", tiff_gps(1, 2))});
    // A size of 4 would cover the form name alone. The EXIF chunk is still found.
    set_u32(wrong_riff_size, 4, 4, false);  // ignored: the walk runs to the end of the buffer
    // A form header of 12 bytes and one chunk header of 8 need 20; this input ends before that.
    bytes too_short = of("RIFF\x0c\0\0\0WEBPVP8 ");

    // Identifiers are compared byte for byte, so a NUL in place of the space, or lower case, gives
    // 0. The odd XMP chunk followed by EXIF gives 2 only if the pad byte between them is stepped
    // over.
    expect_counts(search_webp, {
                                   {"EXIF chunk with the JPEG identifier", webp_file({riff_chunk("EXIF", exif_prefixed)}), 1},
                                   {"JPEG identifier and nothing after it", webp_file({riff_chunk("EXIF", of(std::string_view("Exif\0\0", 6)))}), 0},
                                   {"identifier without its second NUL", webp_file({riff_chunk("EXIF", cat({of(std::string_view("Exif\0", 5)), tiff_gps(1, 2)}))}), 0},
                                   {"odd chunk then EXIF", webp_file({riff_chunk("XMP ", xmp), riff_chunk("EXIF", tiff_gps(1, 2))}), 2},
                                   {"identifier XMP without its space", webp_file({riff_chunk("XMP\0", xmp_gps(3, 4))}), 0},
                                   {"lower-case exif", webp_file({riff_chunk("exif", tiff_gps(1, 2))}), 0},
                                   {"size past the end", past_end, 0},
                                   {"RIFF size not used", wrong_riff_size, 1},
                                   {"WAVE form", riff_form("WAVE", {riff_chunk("EXIF", tiff_gps(1, 2))}), 0},
                                   {"shorter than 20 bytes", too_short, 0},
                                   {"empty chunk at the end", webp_file({riff_chunk("EXIF", {})}), 0},
                               });
}

// ---------------------------------------------------------------------------------------------
// Photoshop

TEST(PsdWalk, ResourcesExifAndXmpInFileOrder) {
    // The XMP resource has the higher id but comes first, so the expected order shows that geotags
    // follow the file and not the ids. Resource 1005 has to be stepped over.
    bytes resources = cat({psd_resource(1005, "", bytes(16, 0)), psd_resource(1060, "XMP", xmp_gps(3, 4)),
                           psd_resource(1058, "", tiff_gps(1, 2, true))});
    // The 768 bytes of colour mode data push the resources back, so the walk must find them from
    // the stored length and not at a fixed offset.
    auto tags = walk_bytes(search_psd, psd_file(resources, bytes(768, 0)));
    ASSERT_EQ(tags.size(), 2u);
    expect_position(tags[0], "XMP packet (PSD resource 1060)", 3, 4);
    expect_position(tags[1], "EXIF GPS IFD (PSD resource 1058)", 1, 2);
}

TEST(PsdWalk, NamesSizesAndBounds) {
    const bytes exif = tiff_gps(1, 2);
    // Seven bytes are followed by a pad byte, which the resource's size does not count.
    bytes odd_block = bytes(7, 0);
    bytes bad_signature = cat({psd_resource(1005, "", {1, 2}), psd_resource(1058, "", exif)});
    // Overwrites the signature of the first resource only. The good 1058 after it is not found
    // either, so the walk ends at a signature it does not know.
    std::copy_n("MeSa", 4, bad_signature.begin());
    bytes resources = psd_resource(1058, "", exif);
    // The section's length is clipped to the file; a resource that runs past it is refused.
    bytes long_section = psd_file(resources);
    // Offset 30 holds the length of the resource section: a 26-byte header, then the 4-byte colour
    // mode length, which is zero here.
    set_u32(long_section, 30, 0x7FFFFFF0, true);
    bytes short_section = psd_file(resources);
    // One byte less than the resource needs. The missing byte is still in the file, so the refusal
    // must come from the section's own bound.
    set_u32(short_section, 30, uint32_t(resources.size() - 1), true);
    bytes colour_mode_past_end = psd_file(resources);
    // Offset 26 is the colour mode length. In 32 bits FFFFFFF0 + 30 wraps to 14, back inside the
    // file, so the sum has to be made without wrapping.
    set_u32(colour_mode_past_end, 26, 0xFFFFFFF0, true);
    bytes size_past_section = cat({psd_resource(1058, "", exif), psd_resource(1060, "", xmp_gps(3, 4))});
    // Offset 8 in a resource with an empty name is its size: 4 signature bytes, 2 for the id and 2
    // for the padded name. The XMP resource behind it is lost too.
    set_u32(size_past_section, 8, 0x00FFFFFF, true);
    bytes header_only = psd_file({});
    // The header and the colour mode length take 30 bytes, so at 29 the length is cut.
    header_only.resize(29);

    // The name lengths cover both paddings: an empty name takes 1 + 1 pad bytes, one character 2,
    // two characters 3 + 1, three characters 4. A wrong step would misplace the size field. In the
    // PSB case the version's low byte, at offset 5, is set to 2 in a copy, leaving the shared
    // resources as they are.
    expect_counts(search_psd, {
                                  // The name, length byte included, is padded to an even size.
                                  {"empty name", psd_file(psd_resource(1058, "", exif)), 1},
                                  {"one-character name", psd_file(psd_resource(1058, "a", exif)), 1},
                                  {"two-character name", psd_file(psd_resource(1058, "ab", exif)), 1},
                                  {"three-character name", psd_file(psd_resource(1058, "abc", exif)), 1},
                                  {"odd resource then EXIF", psd_file(cat({psd_resource(1000, "", odd_block), psd_resource(1058, "", exif)})), 1},
                                  {"other resource ids", psd_file(cat({psd_resource(1059, "", exif), psd_resource(1061, "", xmp_gps(3, 4))})), 0},
                                  {"signature other than 8BIM", psd_file(bad_signature), 0},
                                  {"section longer than the file", long_section, 1},
                                  {"section one byte short", short_section, 0},
                                  {"colour mode data past the end", colour_mode_past_end, 0},
                                  {"resource size past the section", psd_file(size_past_section), 0},
                                  {"shorter than the header", header_only, 0},
                                  {"PSB version is walked alike", [&] { bytes b = psd_file(resources); b[5] = 2; return b; }(), 1},
                              });
}

// ---------------------------------------------------------------------------------------------
// OpenEXR

TEST(ExrWalk, FloatAttributesMakeOneGeotag) {
    // The three values come from separate attributes, with a string attribute to step over between
    // them, so the geotag can be complete only after the last one is read. The numbers are exact
    // in a float, which allows comparison without a tolerance.
    auto tags = walk_bytes(search_exr, exr_file({exr_float("latitude", 27.5f), exr_float("altitude", -5.0f),
                                                 exr_attribute("owner", "string", of("morvi")),
                                                 exr_float("longitude", 86.25f)}));
    ASSERT_EQ(tags.size(), 1u);
    expect_position(tags[0], "EXR header attributes (longitude/latitude/altitude)", 27.5, 86.25);
    EXPECT_EQ(tags[0].has_altitude, 1);
    // The altitude keeps its sign, and below_sea_level is set in addition to it.
    EXPECT_EQ(tags[0].altitude_m, -5.0);
    EXPECT_EQ(tags[0].below_sea_level, 1);
    EXPECT_EQ(tags[0].has_datum, 1);
    // No attribute names a datum, so the walk fills in this text itself.
    EXPECT_STREQ(tags[0].datum, "WGS-84 (OpenEXR default)");
    EXPECT_EQ(tags[0].has_datetime, 0);

    // Without an altitude, and with a later attribute replacing an earlier one.
    tags = walk_bytes(search_exr, exr_file({exr_float("latitude", 1.5f), exr_float("longitude", 2.5f),
                                            exr_float("latitude", -3.25f)}));
    ASSERT_EQ(tags.size(), 1u);
    // -3.25 comes after 1.5 in the header and wins. There is still one geotag, as a repeated name
    // does not start another.
    EXPECT_EQ(tags[0].latitude, -3.25);
    EXPECT_EQ(tags[0].has_altitude, 0);
    EXPECT_EQ(tags[0].below_sea_level, 0);
}

TEST(ExrWalk, TypesRangesAndBounds) {
    // Comparisons with NaN are false, so a check that only asks whether a value is below -90 or
    // above 90 would let it through. The NaN cases guard against that.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const bytes lat = exr_float("latitude", 10);
    const bytes lon = exr_float("longitude", 20);
    bytes size_past_end = exr_file({lat, lon, exr_attribute("comments", "string", of("abc"))});
    // The last 8 bytes are the size (4), the text abc (3) and the NUL that ends the header (1), so
    // this overwrites the size of the comments attribute.
    set_u32(size_past_end, size_past_end.size() - 8, 0xFFFFFFFF, false);
    bytes cut_in_size = exr_file({lat, lon}, false);
    // Without the header's closing NUL, these bytes are read as one more attribute: name x, type
    // int, then only two of the four size bytes.
    append(cut_in_size, bytes{'x', 0, 'i', 'n', 't', 0, 4, 0});
    bytes cut_in_type = exr_file({lat, lon}, false);
    // The name is complete, but the type runs to the end of the buffer without a NUL.
    append(cut_in_type, of("name\0flo"));

    // Name, type and size must all match for a value to count. The limits belong to the range:
    // latitude 90 with longitude -180 gives 1, while -90.5 or 200 gives 0. Damage after both
    // values were read leaves the geotag standing, and so does a header that simply runs out.
    expect_counts(search_exr, {
                                  {"latitude and longitude", exr_file({lat, lon}), 1},
                                  {"longitude of type double", exr_file({lat, exr_double("longitude", 20)}), 0},
                                  {"float of size 8", exr_file({lat, exr_attribute("longitude", "float", bytes(8, 0))}), 0},
                                  {"type name floats", exr_file({lat, exr_attribute("longitude", "floats", bytes(4, 0))}), 0},
                                  {"name Longitude", exr_file({lat, exr_float("Longitude", 20)}), 0},
                                  {"latitude only", exr_file({lat}), 0},
                                  {"longitude 200", exr_file({lat, exr_float("longitude", 200)}), 0},
                                  {"longitude -180 and latitude 90", exr_file({exr_float("latitude", 90), exr_float("longitude", -180)}), 1},
                                  {"latitude -90.5", exr_file({exr_float("latitude", -90.5f), lon}), 0},
                                  {"NaN latitude", exr_file({exr_float("latitude", nan), lon}), 0},
                                  {"NaN longitude", exr_file({lat, exr_float("longitude", -nan)}), 0},
                                  {"infinite longitude", exr_file({lat, exr_float("longitude", inf)}), 0},
                                  {"header without its end", exr_file({lat, lon}, false), 1},
                                  {"size past the end keeps earlier values", size_past_end, 1},
                                  {"cut inside a size", cut_in_size, 1},
                                  {"cut inside a type name", cut_in_type, 1},
                                  {"attributes after the end of header", cat({exr_file({}), lat, lon}), 0},
                                  {"bad magic", [&] { bytes b = exr_file({lat, lon}); b[3] = 2; return b; }(), 0},
                                  {"magic only", bytes{0x76, 0x2F, 0x31, 0x01, 2, 0, 0, 0}, 0},
                              });
}

// Altitude is optional, so a bad value drops only itself; a bad latitude or longitude costs the
// whole geotag.
TEST(ExrWalk, NonFiniteAltitudeIsLeftOut) {
    for (float altitude : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()}) {
        auto tags = walk_bytes(search_exr, exr_file({exr_float("latitude", 1), exr_float("longitude", 2),
                                                     exr_float("altitude", altitude)}));
        ASSERT_EQ(tags.size(), 1u);
        EXPECT_EQ(tags[0].has_altitude, 0);
        // The field stays at zero, so a caller that reads it without looking at has_altitude meets
        // no NaN or infinity.
        EXPECT_EQ(tags[0].altitude_m, 0.0);
        EXPECT_EQ(tags[0].below_sea_level, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Damaged files: every prefix of a good file, and every single byte set to FF, must walk
// without reading out of bounds (the sanitizer build checks) and find at most what the whole
// file holds.

TEST(SegmentWalks, EveryPrefixAndCorruptedByteIsSafe) {
    // FF is a telling value to write: in the top byte of a big-endian 32-bit length it gives at
    // least 4278190080, and in a JPEG it is the byte that opens a marker. The inputs hold names,
    // language tags and pad bytes, so that the damage reaches those steps too.
    expect_prefixes_and_damage_safe({
        {"jpeg", search_jpeg, jpeg_file({jpeg_exif(tiff_gps(1, 2)), jpeg_xmp(xmp_gps(3, 4))})},
        {"png", search_png, png_file({png_chunk("eXIf", tiff_gps(1, 2)), png_itxt("XML:com.adobe.xmp", xmp_gps(3, 4), "en", "x"),
                                      png_text("XML:com.adobe.xmp", xmp_gps(5, 6))})},
        {"webp", search_webp, webp_file({riff_chunk("EXIF", tiff_gps(1, 2)), riff_chunk("XMP ", xmp_gps(3, 4))})},
        {"psd", search_psd, psd_file(cat({psd_resource(1058, "a", tiff_gps(1, 2)), psd_resource(1060, "", xmp_gps(3, 4))}), {1, 2, 3})},
        {"exr", search_exr, exr_file({exr_float("latitude", 1), exr_float("longitude", 2), exr_float("altitude", 3)})},
    }, {0xFF});
}
