// SPDX-License-Identifier: MIT
// Choosing a catalogue entry from a header window and a path, and the report's life cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "fixtures/fixtures.h"
#include "base/text.h"
#include "catalogue/catalogue.h"

using namespace fixture;

namespace {

// Checks which catalogue entry identify_buffer picks for windows built in memory, then
// analyze_file on scratch files, then the text helpers. Signature matches come first: the path's
// extension chooses among them, and decides alone only when nothing matches. Each test owns its
// report: it starts zeroed, is filled by one call and must go through free_report before it is
// filled again. The expected task numbers and candidate counts mirror the catalogue, so a change
// to its entries or signatures can call for new numbers here.
const bytes zip_sig = {0x50, 0x4b, 0x03, 0x04};
const bytes png_sig = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a};
const bytes tiff_le_sig = {0x49, 0x49, 0x2a, 0x00};
// Matches no signature: no catalogue entry starts with these bytes.
const bytes no_magic = text("zq\x01zq\x02zq\x03 nothing known starts like this");

// The result is 4 + 8 + 20 = 32 bytes, which is the size the tests below pass with it. The box
// type starts at offset 4, after the four length bytes.
bytes ftyp_qt() { return cat({zeros(4), text("ftypqt  "), zeros(20)}); }
// A file type box whose major brand no catalogue signature names: only the bare "ftyp" of the
// CR3 and MP4 entries matches it.
bytes ftyp_brand(const char* brand) {
    // The length bytes say 0x18 = 24, which is 4 + 4 + 4 + 12 and holds only for a brand of four
    // characters.
    return cat({bytes{0, 0, 0, 0x18}, text("ftyp"), text(brand), zeros(12)});
}

// Keeps the report's own order, so a test can compare the whole list and not just its members.
// Only the first candidate_count slots are read.
std::vector<uint32_t> candidate_tasks(const file_report& r) {
    std::vector<uint32_t> tasks;
    for (int i = 0; i < r.id.candidate_count; ++i) tasks.push_back(r.id.candidates[i]->task);
    return tasks;
}

bool has_candidate(const file_report& r, uint32_t task) {
    auto tasks = candidate_tasks(r);
    return std::find(tasks.begin(), tasks.end(), task) != tasks.end();
}

// One row of the table: the input window and path, then the expected choice. The candidate count
// leaves out the chosen entry, so a signature that matches one entry alone gives 0.
struct identify_case {
    const char* label;
    bytes window;
    const char* path;
    uint32_t task;
    const char* identified_by;
    int candidate_count;
};

// Test output names a case by its label rather than by its bytes.
void PrintTo(const identify_case& c, std::ostream* os) { *os << c.label; }

class IdentifyBuffer : public ::testing::TestWithParam<identify_case> {};

// Runs once per row. The size passed is the window's own length, as for a file that fits the
// window whole.
TEST_P(IdentifyBuffer, ChoosesTheEntry) {
    const identify_case& c = GetParam();
    file_report r{};
    ASSERT_EQ(identify_buffer(byte_span(c.window), c.path,
                              static_cast<int64_t>(c.window.size()), &r),
              0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(report_identified(r), 1);
    EXPECT_EQ(r.id.format->task, c.task);
    EXPECT_STREQ(r.id.identified_by, c.identified_by);
    EXPECT_EQ(r.id.candidate_count, c.candidate_count);
    EXPECT_FALSE(has_candidate(r, r.id.format->task)) << "the chosen entry is never its own candidate";
    EXPECT_EQ(r.error, nullptr);
    free_report(&r);
}

// The counts follow from the matches. The ZIP signature matches 61 entries, so 60 remain beside
// the chosen one; ".bin" belongs to none of them, so task 6 is taken although ".bin" has an entry
// of its own. A bare "ftyp" matches tasks 110 and 415: "clip.mp4" picks 415 and leaves 1, while
// "photo.heic" picks 286, which is not among the matches, and leaves both. The label also becomes
// the test's name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, IdentifyBuffer,
    ::testing::Values(
        identify_case{"zip_docx", cat({zip_sig, zeros(40)}), "x.docx", 148, "magic", 60},
        identify_case{"zip_zip", cat({zip_sig, zeros(40)}), "x.zip", 857, "magic", 60},
        identify_case{"zip_unlisted_ext", cat({zip_sig, zeros(40)}), "x.bin", 6, "magic", 60},
        identify_case{"zip_no_ext", cat({zip_sig, zeros(40)}), "dir.zip/x", 6, "magic", 60},
        identify_case{"png_single_match_ignores_ext", cat({png_sig, zeros(30)}), "a.txt", 564,
                      "magic", 0},
        identify_case{"ftyp_shorter_match_by_ext", ftyp_qt(), "movie.mp4", 415, "magic", 3},
        identify_case{"ftyp_longest_first", ftyp_qt(), "movie.dat", 412, "magic", 3},
        // The extension's entry carries a longer form of the bare signature that matched.
        identify_case{"brand_mif1_heic", ftyp_brand("mif1"), "photo.heic", 286, "magic", 2},
        identify_case{"brand_mif1_heif", ftyp_brand("mif1"), "photo.HEIF", 287, "magic", 2},
        identify_case{"brand_avis_avif", ftyp_brand("avis"), "clip.avif", 48, "magic", 2},
        identify_case{"brand_isom_mov", ftyp_brand("isom"), "clip.mov", 412, "magic", 2},
        identify_case{"brand_mp42_m4v", ftyp_brand("mp42"), "clip.m4v", 373, "magic", 2},
        identify_case{"brand_isom_3gp", ftyp_brand("isom"), "clip.3gp", 4, "magic", 2},
        identify_case{"brand_isom_mp4_is_listed", ftyp_brand("isom"), "clip.mp4", 415, "magic", 1},
        identify_case{"brand_mif1_unlisted_ext", ftyp_brand("mif1"), "photo.dat", 110, "magic", 1},
        identify_case{"brand_ext_with_other_signature", ftyp_brand("mif1"), "photo.jpg", 110,
                      "magic", 1},
        identify_case{"tiff_tif", cat({tiff_le_sig, zeros(20)}), "p.tif", 729, "magic", 5},
        identify_case{"tiff_tiff", cat({tiff_le_sig, zeros(20)}), "p.tiff", 730, "magic", 5},
        identify_case{"tiff_other", cat({tiff_le_sig, zeros(20)}), "p.dat", 109, "magic", 5},
        identify_case{"ext_case_upper", cat({tiff_le_sig, zeros(20)}), "PHOTO.TIFF", 730,
                      "magic", 5},
        identify_case{"xml_svg", text("<?xml version=\"1.0\"?><svg/>"), "a.svg", 83, "magic",
                      47},
        identify_case{"xml_xml", text("<?xml version=\"1.0\"?><svg/>"), "a.xml", 839, "magic",
                      47},
        identify_case{"by_ext_dup_tif", {}, "x.tif", 729, "extension", 0},
        identify_case{"by_ext_dup_ini", {}, "x.INI", 311, "extension", 0},
        identify_case{"by_ext_dup_bin", no_magic, "x.bin", 62, "extension", 0},
        identify_case{"by_ext_with_signature", {}, "x.zip", 857, "extension", 0}),
    [](const ::testing::TestParamInfo<identify_case>& info) { return std::string(info.param.label); });

TEST(IdentifyBufferDetails, CandidatesKeepListOrderAndSkipTheChosen) {
    bytes w = ftyp_qt();
    file_report r{};
    ASSERT_EQ(identify_buffer(byte_span(w), "movie.mp4", 32, &r), 0);
    // Four entries match this window: 110, 412, 415 and 591. Taking out the chosen 415 leaves the
    // rest in their order, whatever the length of their signatures.
    EXPECT_EQ(candidate_tasks(r), (std::vector<uint32_t>{110, 412, 591}));
    EXPECT_STREQ(r.id.candidates[0]->ext, ".CR3");
    free_report(&r);
    ASSERT_EQ(identify_buffer(byte_span(w), "movie.dat", 32, &r), 0);
    // With an extension that fits no match the longest signature wins, so 412 leaves the list and
    // 415 takes its place in it.
    EXPECT_EQ(candidate_tasks(r), (std::vector<uint32_t>{110, 415, 591}));
    free_report(&r);
}

TEST(IdentifyBufferDetails, ExtensionsLongerSignatureKeepsEveryMatchAsCandidate) {
    bytes w = ftyp_brand("mif1");
    file_report r{};
    ASSERT_EQ(identify_buffer(byte_span(w), "IMG_0001.HEIC", 32, &r), 0);
    EXPECT_EQ(r.id.format->task, 286u);
    // Task 286 did not match the window itself, so nothing is taken out of the list and both real
    // matches stay.
    EXPECT_EQ(candidate_tasks(r), (std::vector<uint32_t>{110, 415}));
    // The signature shown is the chosen entry's, as for any choice the extension makes.
    ASSERT_EQ(r.id.format->magic_len, 8u);
    EXPECT_EQ(r.id.format->magic_offset, 4u);
    // The window holds "ftypmif1", so these eight bytes can only come from the catalogue entry and
    // not from the file.
    EXPECT_EQ(std::memcmp(r.id.format->magic, "ftypheic", 8), 0);
    free_report(&r);
}

TEST(IdentifyBufferDetails, OnlyTheFirst64MatchesAreListed) {
    // The ZIP group's 61 entries and the four "ftyp" matches make 65; the last in catalogue
    // order, task 857, falls off the list, so its extension cannot choose it.
    bytes w = cat({zip_sig, text("ftypqt  "), zeros(20)});
    file_report r{};
    ASSERT_EQ(identify_buffer(byte_span(w), "x.zip", 32, &r), 0);
    // With 857 gone, ".zip" has no say, and the eight-byte "ftypqt  " beats the four-byte ZIP
    // signature.
    EXPECT_EQ(r.id.format->task, 412u);
    // The list holds 64 of the 65 matches, and the chosen one is not counted: 64 - 1 = 63.
    EXPECT_EQ(r.id.candidate_count, 63);
    EXPECT_FALSE(has_candidate(r, 857));
    free_report(&r);
}

TEST(IdentifyBufferDetails, SignatureIsCopiedWholeEvenWhenChosenByExtension) {
    file_report r{};
    // The empty window can match nothing, so the signature checked below belongs to the entry that
    // the extension found.
    ASSERT_EQ(identify_buffer({}, "x.zip", 0, &r), 0);
    EXPECT_EQ((r.id.format->magic_len != 0), 1);
    EXPECT_EQ(r.id.format->magic_len, 4u);
    EXPECT_EQ(r.id.format->magic_offset, 0u);
    EXPECT_EQ(std::memcmp(r.id.format->magic, zip_sig.data(), 4), 0);
    free_report(&r);

    const char* vdi = "<<< Oracle VM VirtualBox Disk Image >>>";
    bytes w = cat({text(vdi), zeros(100)});
    // The path has no extension, so the signature alone must decide. The size is 39 signature
    // bytes plus 100 zeros.
    ASSERT_EQ(identify_buffer(byte_span(w), "disk", 139, &r), 0);
    EXPECT_EQ(r.id.format->task, 774u);
    EXPECT_EQ(r.id.format->magic_len, 39u);
    EXPECT_EQ(std::memcmp(r.id.format->magic, vdi, 39), 0);
    free_report(&r);
}

TEST(IdentifyBufferDetails, SignatureMustLieWhollyInsideTheWindow) {
    // "CD001" at 32769 ends at 32774: a window of exactly that length matches, one byte less
    // does not, and the extension takes over.
    bytes iso = zeros(32774);
    std::memcpy(iso.data() + 32769, "CD001", 5);
    file_report r{};
    ASSERT_EQ(identify_buffer(byte_span(iso), "disk.img", 32774, &r), 0);
    EXPECT_EQ(r.id.format->task, 317u);
    EXPECT_STREQ(r.id.identified_by, "magic");
    free_report(&r);
    // Dropping one byte leaves "CD00" at the end of the window. The extension ".img" then leads to
    // its own entry, 309, where the full signature had led to 317.
    ASSERT_EQ(identify_buffer(byte_span(iso).first(iso.size() - 1), "disk.img", 32773, &r), 0);
    EXPECT_EQ(r.id.format->task, 309u);
    EXPECT_STREQ(r.id.identified_by, "extension");
    free_report(&r);
}

// The outcome is status 3, yet the report is still filled: it carries the error text, the path and
// a dump. A null path is reported as an empty string, so a reader of the report need not test for
// it.
TEST(IdentifyBufferDetails, UnknownFormats) {
    struct {
        bytes window;
        const char* path;
    } cases[] = {
        {no_magic, "dir.x/file"},       // the dot belongs to the directory
        {no_magic, "C:\\dir.v1\\file"},  // a backslash is no separator: ".v1\file" is unknown
        {no_magic, "noext"},
        {no_magic, "x.nosuchext"},
        {{}, "empty"},
        {{}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path != nullptr ? c.path : "(null path)");
        file_report r{};
        ASSERT_EQ(identify_buffer(byte_span(c.window), c.path,
                                  static_cast<int64_t>(c.window.size()), &r),
                  3);
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(report_identified(r), 0);
        EXPECT_STREQ(r.error, "unknown format (no magic match, no known extension)");
        EXPECT_STREQ(r.path, c.path != nullptr ? c.path : "");
        EXPECT_EQ(r.id.identified_by, nullptr);
        EXPECT_EQ(r.geotags.searched, nullptr);
        ASSERT_NE(r.hexdump, nullptr) << "an empty window still gets an (empty) dump";
        // Builds the dump a second way, with a space before each pair but the first: the window's
        // first bytes give "7a 71 01". The buffer has room for a space, two digits and the
        // terminator.
        std::string expected;
        for (std::size_t i = 0; i < std::min<std::size_t>(c.window.size(), 64); ++i) {
            char pair[4];
            std::snprintf(pair, sizeof pair, i == 0 ? "%02x" : " %02x", c.window[i]);
            expected += pair;
        }
        // One side is a std::string, so this compares the text and not the pointers.
        EXPECT_EQ(r.hexdump, expected);
        free_report(&r);
    }
}

// The entry's kind and layout decide which one of the three contents is filled, and the other two
// stay empty. The report is released between the parts, so nothing left from one can pass for a
// result of the next.
TEST(IdentifyBufferDetails, ContentsFollowTheKind) {
    file_report r{};
    // Text entry: sniffed, no header table and no dump, whatever layout the entry has.
    bytes xml = text("<?xml version=\"1.0\"?>\n<note version=\"2\"/>");
    ASSERT_EQ(identify_buffer(byte_span(xml), "n.xml", 40, &r), 0);
    EXPECT_EQ(r.document.type, document_type::xml);
    EXPECT_EQ(r.header.present, 0);
    EXPECT_EQ(r.hexdump, nullptr);
    free_report(&r);
    // Unknown kind (Matroska's group): a dump of at most 64 bytes.
    bytes mkv = cat({{0x1a, 0x45, 0xdf, 0xa3}, bytes(100, 0x42)});
    ASSERT_EQ(identify_buffer(byte_span(mkv), "v.mkv", 104, &r), 0);
    EXPECT_EQ(r.id.format->task, 399u);
    EXPECT_EQ(r.id.format->kind, format_kind::unknown);
    EXPECT_EQ(r.document.type, document_type::none);
    EXPECT_EQ(r.header.present, 0);
    ASSERT_NE(r.hexdump, nullptr);
    // Of the 104 bytes 64 are shown: 128 digits and 63 spaces between them make 191 characters.
    EXPECT_EQ(std::strlen(r.hexdump), 64u * 3 - 1);
    free_report(&r);
    // Binary with a layout: a header table.
    bytes png = cat({png_sig, zeros(30)});
    ASSERT_EQ(identify_buffer(byte_span(png), "a.png", 38, &r), 0);
    EXPECT_EQ(r.header.present, 1);
    EXPECT_EQ(r.header.field_count, 10);
    EXPECT_EQ(r.hexdump, nullptr);
    EXPECT_EQ(r.document.type, document_type::none);
    free_report(&r);
}

TEST(IdentifyBufferDetails, SizeIsStoredUnchanged) {
    file_report r{};
    // The low 32 bits of this value are all zero, so a size cut to 32 bits anywhere on the way
    // would show up as 0.
    const int64_t big = int64_t{5} << 32;  // a file of 20 GiB reports its true size
    ASSERT_EQ(identify_buffer({}, "x.zip", big, &r), 0);
    EXPECT_EQ(r.size, big);
    free_report(&r);
    // Without a report to fill the call returns 2, and there is nothing to release.
    EXPECT_EQ(identify_buffer({}, "x.zip", 0, nullptr), 2);
}

// Other tests reuse one record for several calls, which rests on what is checked here: release
// resets pointers, counts and enums alike, and the record can then be filled again.
TEST(FreeReport, LeavesAllZeroAndToleratesNull) {
    free_report(nullptr);
    bytes png = cat({png_sig, zeros(30)});
    file_report r{};
    ASSERT_EQ(identify_buffer(byte_span(png), "a.png", 38, &r), 0);
    free_report(&r);
    // Member by member: the bytes of padding are no part of the record's value.
    EXPECT_EQ(r.path, nullptr);
    EXPECT_EQ(r.error, nullptr);
    EXPECT_EQ(r.hexdump, nullptr);
    EXPECT_EQ(r.size, 0);
    EXPECT_EQ(r.system_error, 0);
    EXPECT_EQ(r.id.format, nullptr);
    EXPECT_EQ(r.id.identified_by, nullptr);
    EXPECT_EQ(r.id.candidate_count, 0);
    EXPECT_EQ(r.header.present, 0);
    EXPECT_EQ(r.header.fields, nullptr);
    EXPECT_EQ(r.header.field_count, 0);
    EXPECT_EQ(r.document.type, document_type::none);
    for (const char* text : {r.document.declaration, r.document.root_element, r.document.version,
                             r.document.first_key, r.document.first_line})
        EXPECT_EQ(text, nullptr);
    EXPECT_EQ(r.geotags.count, 0);
    EXPECT_EQ(r.geotags.searched, nullptr);
    EXPECT_EQ(r.content_judged, 0);
    EXPECT_EQ(r.content.type, nullptr);
    // Reuse after release works like a fresh record.
    ASSERT_EQ(identify_buffer(byte_span(png), "a.png", 38, &r), 0);
    EXPECT_EQ(r.id.format->task, 564u);
    free_report(&r);
}

// ---------------------------------------------------------------------------------------------
// analyze_file on real files

TEST(AnalyzeFile, ReadsTheWindowAndSize) {
    // One record serves four files in turn, so each part must release it before the next call.
    scratch_dir dir;
    file_report r{};
    std::string p = dir.write("pic.png", cat({png_sig, zeros(100)}));
    ASSERT_EQ(analyze_file(test_ctx(), p.c_str(), &r), 0);
    EXPECT_EQ(r.size, 108);
    EXPECT_EQ(r.id.format->task, 564u);
    EXPECT_STREQ(r.path, p.c_str());
    free_report(&r);

    // The geotag collection runs for identified files; a format without a search gives a
    // negative status and no geotags.
    p = dir.write("logo.gif", cat({text("GIF89a"), zeros(20)}));
    // The file is identified, so a missing geotag search does not turn into an error: the status
    // stays 0.
    ASSERT_EQ(analyze_file(test_ctx(), p.c_str(), &r), 0);
    EXPECT_EQ(r.geotags.searched, nullptr);
    EXPECT_EQ(r.geotags.count, 0);
    free_report(&r);
    EXPECT_EQ(r.id.format, nullptr) << "a released report is all zero";
    EXPECT_EQ(r.path, nullptr);

    p = dir.write("empty", {});
    // An empty file without an extension is unknown, not unreadable: the status is 3 and the size
    // 0, where a path that cannot be read gives 2 and -1.
    ASSERT_EQ(analyze_file(test_ctx(), p.c_str(), &r), 3);
    EXPECT_EQ(r.size, 0);
    EXPECT_STREQ(r.hexdump, "");
    free_report(&r);

    p = dir.write("empty.ini", {});
    // The same empty content with a known extension is identified. The sniffer then runs on zero
    // bytes and gives an empty first line, not a null one.
    ASSERT_EQ(analyze_file(test_ctx(), p.c_str(), &r), 0);
    EXPECT_EQ(r.id.format->task, 311u);
    EXPECT_EQ(r.document.type, document_type::text);
    EXPECT_STREQ(r.document.first_line, "");
    free_report(&r);
}

TEST(AnalyzeFile, WindowStopsAt65536Bytes) {
    // A signature that would end one byte past the window never matches.
    scratch_dir dir;
    bytes big = zeros(70000);
    std::memcpy(big.data() + 65533, "CD001", 5);
    file_report r{};
    std::string p = dir.write("tail.img", big);
    ASSERT_EQ(analyze_file(test_ctx(), p.c_str(), &r), 0);
    // The size is that of the whole file, not of the 65536 bytes that were read.
    EXPECT_EQ(r.size, 70000);
    EXPECT_EQ(r.id.format->task, 309u);
    EXPECT_STREQ(r.id.identified_by, "extension");
    free_report(&r);

    // The ISO 9660 fields are read from the window, which a 40000-byte file fills in part.
    bytes iso = zeros(40000);
    // ISO 9660 puts its first volume descriptor in sector 16, and 16 * 2048 = 32768. The type byte
    // 1 stands there, with the identifier right after it.
    iso[32768] = 1;
    std::memcpy(iso.data() + 32769, "CD001", 5);
    p = dir.write("disc.iso", iso);
    ASSERT_EQ(analyze_file(test_ctx(), p.c_str(), &r), 0);
    EXPECT_EQ(r.id.format->task, 317u);
    ASSERT_EQ(r.header.field_count, 5);
    // Text fields are displayed with their quotes, so the expected string contains them.
    EXPECT_STREQ(r.header.fields[1].display, "\"CD001\"");
    // The last of the five fields still ends within the 40000 bytes, so it counts as available.
    EXPECT_EQ(r.header.fields[4].unavailable, 0);
    free_report(&r);
}

// A path that cannot be read gives status 2 and no identification, even when its extension is
// known: "folder.zip" must not be reported as a ZIP file. The path is kept in the report as it was
// given.
TEST(AnalyzeFile, UnreadablePaths) {
    scratch_dir dir;
    ::mkdir(dir.path("folder.zip").c_str(), 0755);
    struct {
        // Owns its text, because the paths are built by calls in the table; a plain pointer into
        // such a temporary would dangle once the table is set up.
        std::string path;
        const char* error;
    } cases[] = {
        {dir.path("missing.png"), "No such file or directory"},
        {dir.path("missing/deeper.png"), "No such file or directory"},
        {dir.path("folder.zip"), "Is a directory"},
        {"", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        file_report r{};
        ASSERT_EQ(analyze_file(test_ctx(), c.path.c_str(), &r), 2);
        EXPECT_EQ(r.status, 2);
        // No size is known here, and -1 keeps that apart from the 0 of an empty file.
        EXPECT_EQ(r.size, -1);
        EXPECT_STREQ(r.error, c.error);
        EXPECT_STREQ(r.path, c.path.c_str());
        EXPECT_EQ(r.geotags.searched, nullptr);
        EXPECT_EQ(report_identified(r), 0);
        free_report(&r);
    }
    EXPECT_EQ(analyze_file(test_ctx(), "x", nullptr), 2);
}

TEST(AnalyzeFile, NamedPipeWithoutWriterDoesNotHang) {
    scratch_dir dir;
    std::string p = dir.path("pipe.zip");
    // A blocking open of a pipe for reading waits until a writer comes. None ever does here, so
    // such an open would stall the whole test program.
    ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
    file_report r{};
    // Nothing to read: an empty window, identified by its extension alone.
    ASSERT_EQ(analyze_file(test_ctx(), p.c_str(), &r), 0);
    EXPECT_EQ(r.id.format->task, 857u);
    EXPECT_STREQ(r.id.identified_by, "extension");
    free_report(&r);
}

// ---------------------------------------------------------------------------------------------
// Text helpers

TEST(TextHelpers, FileExtension) {
    // The extension runs from the last dot after the last slash and includes the dot. So "name."
    // gives a lone ".", ".profile" is all extension, and a backslash does not end a directory.
    struct {
        const char* path;
        const char* ext;
    } cases[] = {
        {"archive.tar.gz", ".gz"}, {"name.", "."},         {".profile", ".profile"},
        {"dir.d/file", ""},        {"dir.d\\file", ".d\\file"}, {"plain", ""},
        {"a/b.c/d.e", ".e"},       {"", ""},
    };
    for (const auto& c : cases) EXPECT_STREQ(file_extension(c.path), c.ext) << c.path;
    // A null path gives an empty string, so callers can compare the result without a test of their
    // own.
    EXPECT_STREQ(file_extension(nullptr), "");
}

TEST(TextHelpers, ExtEqualNocaseFoldsOnlyAsciiLetters) {
    EXPECT_TRUE(ext_equal_nocase(".JPG", ".jpg"));
    EXPECT_TRUE(ext_equal_nocase(".3mf", ".3MF"));
    // A shorter extension must not pass as a prefix of a longer one, whichever side it stands on.
    EXPECT_FALSE(ext_equal_nocase(".JP", ".JPG"));
    EXPECT_FALSE(ext_equal_nocase(".JPG", ".JP"));
    EXPECT_FALSE(ext_equal_nocase(".\xc9", ".\xe9"));  // no folding above 127
    EXPECT_TRUE(ext_equal_nocase(".\xc9", ".\xc9"));
    // '[' is 0x5B and '{' is 0x7B, the same 0x20 apart as 'A' and 'a'. Folding that sets this bit
    // without checking for a letter would call them equal.
    EXPECT_FALSE(ext_equal_nocase("[", "{"));          // '[' is not an upper-case '{'
}

TEST(TextHelpers, CopiesAndHex) {
    const uint8_t with_nul[] = {'a', 0, 'b'};
    char* copy = dup_bytes(with_nul, 3);
    ASSERT_NE(copy, nullptr);
    // Compares four bytes: the three copied ones, with the zero in the middle, and the terminator
    // added after them. A string comparison would stop after the "a".
    EXPECT_EQ(std::memcmp(copy, "a\0b\0", 4), 0);
    std::free(copy);
    copy = dup_bytes(nullptr, 0);
    EXPECT_STREQ(copy, "");
    std::free(copy);
    // Here null stays null, whereas dup_bytes turns a null of length 0 into an empty string that
    // has to be freed.
    EXPECT_EQ(dup_string(nullptr), nullptr);

    const uint8_t mz[] = {0x4d, 0x5a, 0x90};
    // The two helpers differ at the end: hex_join puts spaces only between pairs, hex_spaced also
    // leaves one after the last. Their results belong to the caller, who releases them with
    // std::free, the empty one included.
    char* joined = hex_join(mz, 3);
    char* spaced = hex_spaced(mz, 3);
    char* empty = hex_join(mz, 0);
    EXPECT_STREQ(joined, "4d 5a 90");
    EXPECT_STREQ(spaced, "4d 5a 90 ");
    EXPECT_STREQ(empty, "");
    std::free(joined);
    std::free(spaced);
    std::free(empty);
}

}  // namespace
