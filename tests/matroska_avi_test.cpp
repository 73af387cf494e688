// SPDX-License-Identifier: MIT
// The walks that read structure headers from the open file: Matroska elements and RIFF lists.
#include <fcntl.h>
#include <unistd.h>

#include "fixtures/fixtures.h"
#include "geotag/walks/test_hooks.h"

using namespace fixture;

namespace {

// The source text that geotags from each walk must carry; it has to match the walks' own wording.
constexpr const char* mkv_source = "XMP packet (MKV attachment)";
constexpr const char* avi_source = "XMP packet (AVI _PMX chunk)";

// A small element for the walk to step over on its way to the attachments.
bytes mkv_info() { return ebml(0x1549A966, cat({ebml(0x2AD7B1, {0x0F, 0x42, 0x40}), ebml(0x4D80, of("morvi"))})); }

bytes attachments(std::initializer_list<bytes> files) { return ebml(0x1941A469, cat(files)); }

// XMP properties with no xmpmeta wrapper, so that only the name can mark the attachment.
bytes bare_gps(double latitude, double longitude) {
    // Four decimals turn 1 into 1.0000, and the finished text stays well within the buffer for any
    // real coordinate; a longer one would be cut by snprintf.
    char text[128];
    std::snprintf(text, sizeof text, "<rdf:Description exif:GPSLatitude='%.4f' exif:GPSLongitude='%.4f'/>",
                  latitude, longitude);
    return of(text);
}

// One header parsed at position 0. The end is the bound handed to the parser and may lie beyond
// the content; the last three values matter only when ok is 1.
struct ebml_case {
    const char* name;
    bytes content;
    uint64_t end;
    int ok;
    uint64_t id, data_start, data_end;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// EBML element headers

TEST(EbmlHeader, IdsSizesAndBounds) {
    // The first byte's leading zeros give the length of an ID or a size. An ID keeps its marker
    // bit, a size drops it: 0x85 means 5, so data that starts at 2 ends at 7. All value bits set
    // means unknown, and the element runs to the bound; 0xFE is still a plain 126, ending at 128.
    // A size of 32 from position 3 would end at 35 and is clamped to the bound of 10.
    const std::vector<ebml_case> cases = {
        {"one-byte ID, one-byte size", {0xA3, 0x85, 1, 2, 3, 4, 5}, 100, 1, 0xA3, 2, 7},
        {"two-byte ID", {0x46, 0x6E, 0x82, 'a', 'b'}, 100, 1, 0x466E, 3, 5},
        {"three-byte ID", {0x2A, 0xD7, 0xB1, 0x83, 1, 2, 3}, 100, 1, 0x2AD7B1, 4, 7},
        {"four-byte ID, eight-byte size", {0x18, 0x53, 0x80, 0x67, 0x01, 0, 0, 0, 0, 0, 0, 0x10}, 100, 1, 0x18538067, 12, 28},
        {"size past the bound is clamped", {0xA3, 0x40, 0x20}, 10, 1, 0xA3, 3, 10},
        {"one-byte unknown size", {0x18, 0x53, 0x80, 0x67, 0xFF}, 50, 1, 0x18538067, 5, 50},
        {"two-byte unknown size", {0x18, 0x53, 0x80, 0x67, 0x7F, 0xFF}, 50, 1, 0x18538067, 6, 50},
        {"eight-byte unknown size", {0xA3, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 50, 1, 0xA3, 9, 50},
        {"size 0x7E is known", {0xA3, 0xFE}, 1000, 1, 0xA3, 2, 128},
        {"largest known size", {0xA3, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}, 50, 1, 0xA3, 9, 50},
        {"empty element", {0xEC, 0x80}, 2, 1, 0xEC, 2, 2},
        {"ID byte 0", {0x00, 0x81, 0}, 100, 0, 0, 0, 0},
        {"five-byte ID", {0x08, 1, 2, 3, 4, 0x81, 0}, 100, 0, 0, 0, 0},
        {"size byte 0", {0xA3, 0x00, 0, 0, 0, 0, 0, 0, 0, 1}, 100, 0, 0, 0, 0},
        {"ID cut by the end of the file", {0x1A, 0x45}, 100, 0, 0, 0, 0},
        {"size cut by the end of the file", {0xA3, 0x10, 0}, 100, 0, 0, 0, 0},
        {"header straddling the bound", {0xA3, 0x81, 0}, 1, 0, 0, 0, 0},
        {"position at the bound", {0xA3, 0x81, 0}, 0, 0, 0, 0, 0},
        {"empty file", {}, 100, 0, 0, 0, 0},
    };
    scratch_dir dir;
    for (const ebml_case& c : cases) {
        SCOPED_TRACE(c.name);
        input_file file(dir.write("ebml", c.content).c_str());
        file_window headers(file);
        ebml_header h{};
        // The header itself must fit both the file and the bound: two bytes against a bound of 1
        // are refused, while data that runs past the bound is only clamped.
        ASSERT_EQ(parse_ebml_header(headers, 0, c.end, &h), c.ok != 0);
        if (!c.ok) continue;
        EXPECT_EQ(h.id, c.id);
        EXPECT_EQ(h.data_start, c.data_start);
        EXPECT_EQ(h.data_end, c.data_end);
    }
}

TEST(EbmlHeader, PositionsNearTheTopOfTheRangeDoNotWrap) {
    scratch_dir dir;
    input_file file(dir.write("ebml", {0xA3, 0x81, 0}).c_str());
    file_window headers(file);
    ebml_header h{};
    // Two bytes on from this position the sum would wrap to 0, where the file does hold a readable
    // header. Arithmetic without a check could therefore succeed by mistake.
    EXPECT_FALSE(parse_ebml_header(headers, UINT64_MAX - 1, UINT64_MAX, &h));
    // A header read mid-file is found at its absolute position.
    input_file later(dir.write("later", {0, 0, 0, 0xA3, 0x82, 1, 2}).c_str());
    file_window later_headers(later);
    ASSERT_TRUE(parse_ebml_header(later_headers, 3, UINT64_MAX, &h));
    // Offsets count from the start of the file, not from the header: 3 plus two header bytes is 5,
    // and two data bytes end at 7.
    EXPECT_EQ(h.data_start, 5u);
    EXPECT_EQ(h.data_end, 7u);
}

// The header window must give the bytes a direct read gives, wherever the reads fall.
TEST(FileWindow, GivesWhatTheFileHolds) {
    bytes content(10000);
    // Without the i / 256 term the pattern would repeat every 256 bytes, and a window loaded from
    // the wrong block could still match. With it, bytes 4096 apart differ by 16.
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = uint8_t(i * 7 + i / 256);
    scratch_dir dir;
    input_file file(dir.write("pattern", content).c_str());
    file_window headers(file);
    struct read {
        uint64_t pos, n, expected;
    };
    // A single window serves these reads in order, forwards, backwards and across position 4096,
    // so stale contents would show. A read at the end of the file comes back short: 5 of 8 bytes
    // from 9995. A request above 4096 bytes gives nothing at all, though 4096 itself works from an
    // unaligned start.
    const read reads[] = {
        {0, 8, 8},         {8, 12, 12},   {4090, 12, 12},  {4096, 4, 4},  {100, 8, 8},
        {9995, 8, 5},      {10000, 8, 0}, {9000, 4096, 1000}, {3, 4096, 4096}, {0, 4097, 0},
        {UINT64_MAX - 3, 8, 0}, {4, 0, 0},
    };
    for (const read& r : reads) {
        SCOPED_TRACE(r.pos);
        const byte_span got = headers.at(r.pos, r.n);
        ASSERT_EQ(got.size(), r.expected);
        // When nothing is expected the loop doesn't run, so the positions past the content are
        // never used as an index.
        for (uint64_t i = 0; i < r.expected; ++i) ASSERT_EQ(got[i], content[r.pos + i]) << i;
    }
}

// ---------------------------------------------------------------------------------------------
// Matroska

TEST(MatroskaWalk, XmpAttachmentByNameOrContent) {
    struct named {
        const char* name;
        bytes data;
        int expected;
    };
    // The bare properties count only when the name ends in ".xmp", in either case; "xmp" lacks the
    // dot and "GPS.xmp.txt" ends differently. A wrapped packet is accepted under any name, even an
    // empty one. A matching name still yields no tag if the packet has no position.
    const std::vector<named> cases = {
        {"GPS.XMP", bare_gps(1, 2), 1},
        {"track.xmp", bare_gps(1, 2), 1},
        {".xmp", bare_gps(1, 2), 1},
        {"xmp", bare_gps(1, 2), 0},
        {"notes.txt", bare_gps(1, 2), 0},
        {"notes.txt", xmp_gps(1, 2), 1},
        {"", xmp_gps(1, 2), 1},
        {"GPS.xmp.txt", bare_gps(1, 2), 0},
        {"GPS.XMP", xmp_without_gps(), 0},
    };
    for (const named& c : cases) {
        SCOPED_TRACE(c.name);
        // The attachments stand between an element to step over and a cluster, the usual place for
        // them to be found.
        auto tags = walk_bytes(search_matroska, mkv_file({mkv_info(), attachments({mkv_attachment(c.name, c.data)}), mkv_cluster()}));
        ASSERT_EQ(int(tags.size()), c.expected);
        if (c.expected) expect_position(tags[0], mkv_source, 1, 2);
    }
}

TEST(MatroskaWalk, EndsAfterTheFirstAttachmentThatLeavesAGeotag) {
    // Three usable packets, two in one Attachments element and one in another, so the walk has to
    // stop both the inner and the outer search after the first.
    auto tags = walk_bytes(search_matroska, mkv_file({attachments({mkv_attachment("a.xmp", xmp_gps(1, 2)),
                                                                   mkv_attachment("b.xmp", xmp_gps(3, 4))}),
                                                      attachments({mkv_attachment("c.xmp", xmp_gps(5, 6))})}));
    ASSERT_EQ(tags.size(), 1u);
    expect_position(tags[0], mkv_source, 1, 2);

    // An attachment without a position, or without data, does not end the walk.
    bytes no_data = ebml(0x61A7, ebml(0x466E, of("empty.xmp")));
    // This one has a FileData child of length zero, while no_data has no such child at all.
    bytes empty_data = ebml(0x61A7, cat({ebml(0x466E, of("empty.xmp")), ebml(0x465C, {})}));
    tags = walk_bytes(search_matroska, mkv_file({attachments({mkv_attachment("a.xmp", xmp_without_gps()), no_data,
                                                              empty_data, mkv_attachment("cover.jpg", {0xFF, 0xD8}),
                                                              mkv_attachment("b.xmp", xmp_gps(3, 4))})}));
    ASSERT_EQ(tags.size(), 1u);
    expect_position(tags[0], mkv_source, 3, 4);
}

TEST(MatroskaWalk, AttachedFileChildren) {
    // The name may follow the data, a later FileData replaces an earlier one, and a long name
    // is cut to 255 bytes before its ending is looked at.
    bytes name_after_data = ebml(0x61A7, cat({ebml(0x465C, bare_gps(1, 2)), ebml(0x466E, of("late.xmp"))}));
    // Longitude is 2 and 4 in turn and latitude 1 and 3, so the latitude checked below tells which
    // FileData was used.
    bytes two_datas = ebml(0x61A7, cat({ebml(0x466E, of("a.xmp")), ebml(0x465C, bare_gps(1, 2)),
                                        ebml(0x465C, bare_gps(3, 4))}));
    // 251 letters and the four of ".xmp" make exactly 255, the longest name that is kept whole.
    std::string long_name(251, 'n');
    long_name += ".xmp";  // 255 characters
    std::string too_long = long_name + "x";
    auto run = [](const bytes& attached) {
        return walk_bytes(search_matroska, mkv_file({attachments({attached})}));
    };
    EXPECT_EQ(run(name_after_data).size(), 1u);
    auto tags = run(two_datas);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_NEAR(tags[0].latitude, 3, 1e-9);
    EXPECT_EQ(run(mkv_attachment(long_name, bare_gps(1, 2))).size(), 1u);
    // Names of 256 characters lose their last one: "n...n.xmp" its p, "n...n.xmpx" its x.
    EXPECT_EQ(run(mkv_attachment(std::string(252, 'n') + ".xmp", bare_gps(1, 2))).size(), 0u);
    EXPECT_EQ(run(mkv_attachment(too_long, bare_gps(1, 2))).size(), 1u);
}

TEST(MatroskaWalk, SegmentLayout) {
    const bytes xmp_files = attachments({mkv_attachment("gps.xmp", xmp_gps(1, 2))});
    // A segment of unknown size extends to the end of the file, and the attachments inside it must
    // still be found.
    bytes unknown_segment = cat({mkv_ebml_header(), ebml_unknown_size(0x18538067, cat({mkv_info(), xmp_files}))});
    bytes unknown_attachments = cat({mkv_ebml_header(),
                                     ebml_unknown_size(0x18538067, ebml_unknown_size(0x1941A469, mkv_attachment("gps.xmp", xmp_gps(1, 2))))});
    bytes second_segment = cat({mkv_file({mkv_info()}), ebml(0x18538067, xmp_files)});
    bytes segment_size_past_end = mkv_file({mkv_info(), xmp_files});
    // The segment's size field comes after the EBML header and the segment's own 4-byte ID, and
    // the fixture writes it in eight bytes.
    std::size_t size_at = mkv_ebml_header().size() + 4;
    segment_size_past_end[size_at + 7] = 0xFF;  // clamped to the end of the file
    // Byte 3 of the big-endian field is shifted by 32 bits, so 0x7F there declares a size far past
    // the end of this small file.
    segment_size_past_end[size_at + 3] = 0x7F;
    bytes empty_segment = cat({mkv_ebml_header(), ebml(0x18538067, {}), ebml(0x18538067, xmp_files)});
    // The child starts with byte 0, which is no valid ID. Without a size there is no way to step
    // to the next child, so the attachments after it are out of reach.
    bytes damaged_child = mkv_file({bytes{0x00, 0x81, 0x00}, xmp_files});

    // A cluster ends the search of its own segment but not of the file, so a later segment is
    // still walked. Attachments count only directly inside a segment, and attached files only
    // inside Attachments.
    const std::vector<std::pair<const char*, std::pair<bytes, int>>> cases = {
        {"attachments before the first cluster", {mkv_file({mkv_info(), xmp_files, mkv_cluster()}), 1}},
        {"attachments after the first cluster", {mkv_file({mkv_info(), mkv_cluster(), xmp_files}), 0}},
        {"segment of unknown size", {unknown_segment, 1}},
        {"attachments of unknown size", {unknown_attachments, 1}},
        {"second segment", {second_segment, 1}},
        {"segment size past the end", {segment_size_past_end, 1}},
        {"empty segment before a full one", {empty_segment, 1}},
        {"unreadable child ends the segment", {damaged_child, 0}},
        {"attachments outside any segment", {cat({mkv_ebml_header(), xmp_files}), 0}},
        {"AttachedFile outside Attachments", {mkv_file({mkv_attachment("gps.xmp", xmp_gps(1, 2))}), 0}},
        {"not EBML at all", {of("RIFF\0\0\0\0AVI "), 0}},
        {"empty file", {{}, 0}},
    };
    for (const auto& [name, c] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(int(walk_bytes(search_matroska, c.first).size()), c.second);
    }
}

// Clusters are stepped over by their sizes: a sparse 40 MiB cluster before the attachments of a
// second segment costs a few header reads.
TEST(MatroskaWalk, StepsOverLargeElements) {
    scratch_dir dir;
    // The head ends with an empty cluster, so its last eight bytes are that cluster's size field,
    // which is rewritten below.
    bytes head = cat({mkv_ebml_header(), ebml(0x18538067, cat({mkv_info(), ebml(0x1F43B675, {})}))});
    uint64_t cluster_size = 40u << 20;
    std::size_t size_at = head.size() - 8;
    // The first byte, 0x01, marks a size of eight bytes; the other seven carry the value with the
    // highest byte first.
    for (int i = 0; i < 8; ++i) head[size_at + i] = uint8_t(i == 0 ? 0x01 : cluster_size >> (8 * (7 - i)));
    // The segment must cover the cluster too.
    std::size_t segment_size_at = mkv_ebml_header().size() + 4;
    // Counts the head's bytes after the segment's own size field and adds the cluster data that
    // the head doesn't contain.
    uint64_t segment_size = head.size() - segment_size_at - 8 + cluster_size;
    // Starts at 1 to leave the marker byte in place.
    for (int i = 1; i < 8; ++i) head[segment_size_at + i] = uint8_t(segment_size >> (8 * (7 - i)));
    std::string path = dir.write("big.mkv", head);
    bytes tail = ebml(0x18538067, attachments({mkv_attachment("gps.xmp", xmp_gps(7, 8))}));
    int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    // Writing past the end leaves a hole that reads as zeros, so the 40 MiB take hardly any disk
    // space. The offset is the end of both the cluster and the first segment, exactly where the
    // second segment must begin.
    ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), off_t(head.size() + cluster_size)), ssize_t(tail.size()));
    ::close(fd);
    auto tags = walk_file(search_matroska, path);
    ASSERT_EQ(tags.size(), 1u);
    expect_position(tags[0], mkv_source, 7, 8);
}

// FileData is read only up to the span cap; a larger one leaves the attachment without data.
TEST(MatroskaWalk, FileDataUpToTheSpanCap) {
    // Pads the packet with trailing spaces to an exact size. The size must not be below the
    // packet's own length, or resize would cut it.
    auto attachment_of = [](uint64_t data_size, double latitude) {
        bytes data = xmp_gps(latitude, 2);
        data.resize(static_cast<std::size_t>(data_size), ' ');
        return mkv_attachment("gps.xmp", data);
    };
    // The first attachment is one byte over the cap and is passed by without ending the walk; the
    // second is exactly at the cap and gives latitude 3.
    auto tags = walk_bytes(search_matroska, mkv_file({attachments({attachment_of(span_cap + 1, 1), attachment_of(span_cap, 3)})}));
    ASSERT_EQ(tags.size(), 1u);
    expect_position(tags[0], mkv_source, 3, 2);
}

// ---------------------------------------------------------------------------------------------
// AVI

namespace {

bytes pmx(double latitude, double longitude) { return riff_chunk("_PMX", xmp_gps(latitude, longitude)); }

// Lists within a list and no _PMX chunk, so the walk must come out of it at the right position to
// find what follows.
bytes avi_header_list() {
    return riff_list("hdrl", cat({riff_chunk("avih", bytes(56, 0)),
                                  riff_list("strl", cat({riff_chunk("strh", bytes(56, 0)), riff_chunk("strf", bytes(40, 0))}))}));
}

// Wraps the inner bytes in the given number of lists, working outwards; zero levels returns them
// unchanged.
bytes nested(int levels, const bytes& inner) {
    bytes out = inner;
    for (int i = 0; i < levels; ++i) out = riff_list("test", out);
    return out;
}

}  // namespace

TEST(AviWalk, PmxChunksAtEveryLevelInFileOrder) {
    // The three packets lie at depths 0, 2 and 4, yet the tags must come in file order, which
    // shows that lists are entered as they are met and not put off.
    bytes file = riff_form("AVI ", {avi_header_list(), pmx(1, 2), riff_list("INFO", riff_chunk("ISFT", of("morvi\0"))),
                                    nested(2, pmx(3, 4)), riff_list("movi", riff_chunk("00dc", bytes(1000, 0))),
                                    riff_chunk("idx1", bytes(16, 0)), nested(4, pmx(5, 6))});
    auto tags = walk_bytes(search_avi, file);
    ASSERT_EQ(tags.size(), 3u);
    expect_position(tags[0], avi_source, 1, 2);
    expect_position(tags[1], avi_source, 3, 4);
    expect_position(tags[2], avi_source, 5, 6);
}

TEST(AviWalk, FormsNestingPadAndBounds) {
    bytes odd_packet = xmp_gps(1, 2);
    // An odd size makes RIFF add a pad byte after the chunk. In the case that uses it, a walk that
    // forgot the pad would start one byte early and miss the second _PMX.
    if (odd_packet.size() % 2 == 0) odd_packet.push_back(' ');
    bytes odd_pmx = riff_chunk("_PMX", odd_packet);
    bytes riff_size_short = riff_form("AVI ", {avi_header_list(), pmx(1, 2)});
    // The RIFF size counts from the form type, so 4 plus the header list ends the form just before
    // the _PMX chunk.
    set_u32(riff_size_short, 4, 4 + uint32_t(avi_header_list().size()), false);
    bytes riff_size_huge = riff_form("AVI ", {pmx(1, 2)});
    set_u32(riff_size_huge, 4, 0xFFFFFFFF, false);
    // A chunk whose size runs past the form swallows the rest; a list's children are still walked.
    bytes chunk_past_end = riff_form("AVI ", {riff_chunk("JUNK", bytes(8, 0)), pmx(1, 2)});
    // Offset 16 is the size field of the first chunk: 12 bytes of RIFF header, then the 4-byte
    // chunk ID.
    set_u32(chunk_past_end, 16, 0x7FFFFFFF, false);
    bytes list_past_end = riff_form("AVI ", {riff_list("test", bytes(8, 0)), pmx(1, 2)});
    // The oversized list takes in everything after it. Its eight zero bytes read as one empty
    // chunk, and the _PMX that follows is then reached as a child.
    set_u32(list_past_end, 16, 0x7FFFFFFF, false);
    // A _PMX size larger than its list is read as declared when the file holds the bytes.
    bytes pmx_past_list = riff_form("AVI ", {riff_list("test", pmx(1, 2))});
    // Leaves the list just its type and the 8-byte header of the _PMX chunk, so the packet itself
    // lies beyond the list's end.
    set_u32(pmx_past_list, 16, 4 + 8, false);

    // Four levels of lists are entered and a fifth is not. The movi list is stepped over whole:
    // with one _PMX inside it and one after it, the count is 1. Empty chunks, and lists too short
    // for a type, must not stop the walk before the _PMX behind them.
    const std::vector<std::pair<const char*, std::pair<bytes, int>>> cases = {
        {"four levels of lists", {riff_form("AVI ", {nested(4, pmx(1, 2))}), 1}},
        {"five levels of lists", {riff_form("AVI ", {nested(5, pmx(1, 2))}), 0}},
        {"odd _PMX, then another", {riff_form("AVI ", {odd_pmx, pmx(3, 4)}), 2}},
        {"AVIX form", {riff_form("AVIX", {pmx(1, 2)}), 1}},
        {"WAVE form", {riff_form("WAVE", {pmx(1, 2)}), 0}},
        {"RIFX", {[] { bytes b = riff_form("AVI ", {pmx(1, 2)}); b[3] = 'X'; return b; }(), 0}},
        {"RIFF size ends before the _PMX", {riff_size_short, 0}},
        {"RIFF size past the end", {riff_size_huge, 1}},
        {"chunk past the end", {chunk_past_end, 0}},
        {"list past the end", {list_past_end, 1}},
        {"_PMX size past its list", {pmx_past_list, 1}},
        {"_PMX inside the movi list", {riff_form("AVI ", {riff_list("movi", cat({riff_chunk("00dc", bytes(9, 0)), pmx(1, 2)})), pmx(3, 4)}), 1}},
        {"_PMX inside a list inside movi", {riff_form("AVI ", {riff_list("movi", riff_list("rec ", pmx(1, 2)))}), 0}},
        {"_PMX of size 0", {riff_form("AVI ", {riff_chunk("_PMX", {}), pmx(1, 2)}), 1}},
        {"lists of sizes 0 to 4", {riff_form("AVI ", {riff_chunk("LIST", {}), riff_chunk("LIST", {1}), riff_chunk("LIST", {1, 2}),
                                                      riff_chunk("LIST", {1, 2, 3}), riff_chunk("LIST", of("abcd")), pmx(1, 2)}), 1}},
        {"_PMX without a position", {riff_form("AVI ", {riff_chunk("_PMX", xmp_without_gps()), pmx(3, 4)}), 1}},
        {"header only", {of("RIFF\x04\0\0\0AVI "), 0}},
        {"eleven bytes", {of("RIFF\x04\0\0\0AVI"), 0}},
        {"empty file", {{}, 0}},
    };
    for (const auto& [name, c] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(int(walk_bytes(search_avi, c.first).size()), c.second);
    }
}

// Only the first 64 MiB of the file are walked. The movi list of 60 MiB (sparse: its frames
// read as millions of empty chunks) is stepped over by its size, and the _PMX chunk after it is
// found.
TEST(AviWalk, StepsOverMediaWithinTheFirst64MiB) {
    scratch_dir dir;
    auto sparse_avi = [&](const char* name, uint32_t movi_size) {
        // The RIFF size is the 32-bit maximum, so the form doesn't end before the file does and
        // only the walk's own limit matters.
        bytes head = cat({of("RIFF"), bytes(4, 0xFF), of("AVI "), avi_header_list(), of("LIST")});
        put_u32(head, movi_size, false);
        append(head, "movi");
        std::string path = dir.write(name, head);
        bytes tail = pmx(9, 10);
        int fd = ::open(path.c_str(), O_WRONLY);
        EXPECT_GE(fd, 0);
        // The list's data begins with its type, the last four bytes of head, so the list ends
        // movi_size bytes after that point. The packet goes right there, behind a hole.
        EXPECT_EQ(::pwrite(fd, tail.data(), tail.size(), off_t(head.size() - 4 + movi_size)), ssize_t(tail.size()));
        ::close(fd);
        return path;
    };
    // At 60 MiB the _PMX starts inside the walked range; at 64 MiB the headers in front of the
    // list push it past the end, and nothing is found.
    auto tags = walk_file(search_avi, sparse_avi("within.avi", 60u << 20));
    ASSERT_EQ(tags.size(), 1u);
    expect_position(tags[0], avi_source, 9, 10);
    EXPECT_EQ(walk_file(search_avi, sparse_avi("beyond.avi", 64u << 20)).size(), 0u);
}

// walk_riff_list on its own: the bound is the caller's, and a chunk size never carries the walk
// past it.
TEST(AviWalk, RiffListKeepsToItsBound) {
    bytes chunks = cat({riff_chunk("JUNK", bytes(4, 0)), pmx(1, 2), pmx(3, 4)});
    scratch_dir dir;
    input_file file(dir.write("chunks", chunks).c_str());
    // The list is shared and keeps its tags between calls, so the count is reset before each
    // separate check.
    test_list().count = 0;
    // 12 is the JUNK chunk, 8 bytes of header and 4 of data, so the bound falls exactly between
    // the two _PMX chunks.
    walk_riff_list(test_list(), file, 0, 12 + pmx(1, 2).size(), 0);
    EXPECT_EQ(test_list().count, 1);
    test_list().count = 0;
    // With an unlimited bound the end of the file has to stop the walk, after both packets.
    walk_riff_list(test_list(), file, 0, UINT64_MAX, 0);
    EXPECT_EQ(test_list().count, 2);
    test_list().count = 0;
    // Adding a chunk header to this start would wrap past zero and back into the file. The next
    // call starts after its own bound; neither may add a tag, so one check covers both.
    walk_riff_list(test_list(), file, UINT64_MAX - 4, UINT64_MAX, 0);
    walk_riff_list(test_list(), file, 5, 4, 0);
    EXPECT_EQ(test_list().count, 0);
    // A depth already at the limit enters no list.
    input_file lists(dir.write("lists", nested(1, pmx(1, 2))).c_str());
    walk_riff_list(test_list(), lists, 0, UINT64_MAX, 4);
    EXPECT_EQ(test_list().count, 0);
    // Depth 3 still allows one more list, which matches the four levels accepted when a walk
    // starts at depth 0. The count is still 0 from the calls before, so no reset is needed.
    walk_riff_list(test_list(), lists, 0, UINT64_MAX, 3);
    EXPECT_EQ(test_list().count, 1);
}

// ---------------------------------------------------------------------------------------------
// Damaged files

TEST(MatroskaAviWalks, EveryPrefixAndCorruptedByteIsSafe) {
    // The samples reach deep into both walks: an attachment skipped by name before one that
    // matches, and a packet under three lists. The byte values suit EBML sizes, where 0x00 is
    // refused, 0x01 announces eight bytes and 0xFF means unknown.
    expect_prefixes_and_damage_safe({
        {"mkv", search_matroska, mkv_file({mkv_info(), attachments({mkv_attachment("a.txt", bare_gps(1, 2)),
                                                                    mkv_attachment("gps.xmp", bare_gps(1, 2))}),
                                           mkv_cluster()})},
        {"avi", search_avi, riff_form("AVI ", {avi_header_list(), pmx(1, 2), nested(3, riff_chunk("_PMX", bare_gps(3, 4)))})},
    }, {0x00, 0x01, 0xFF});
}
