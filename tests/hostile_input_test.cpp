// SPDX-License-Identifier: MIT
// Files that break file tools, fed to the library: truncations, lengths that lie, deep nesting,
// huge sparse files, files that shrink while mapped, and the inputs the fuzzers found.
// Run under the sanitizer build, every case here is also a check for reads out of bounds.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fixtures/fixtures.h"
#include "catalogue/catalogue.h"
#include "geotag/geotag.h"
#include "output/output.h"

using namespace fixture;

namespace {

struct analysis {
    int status = -1;
    int geotags = 0;
    std::string json;
};

// Analyses one file the way the run loop does and checks that a complete one-line report came
// out of it.
analysis analyse(const std::string& path) {
    analysis out;
    file_report report{};
    out.status = analyze_file(test_ctx(), path.c_str(), &report);
    out.geotags = report.geotags.count;
    char* json = report_to_json(report);
    EXPECT_NE(json, nullptr) << path;
    if (json != nullptr) {
        out.json = json;
        std::free(json);
    }
    free_report(&report);
    EXPECT_TRUE(out.status == 0 || out.status == 2 || out.status == 3) << path;
    EXPECT_FALSE(out.json.empty()) << path;
    EXPECT_EQ(out.json.front(), '{') << path;
    EXPECT_EQ(out.json.back(), '}') << path;
    EXPECT_EQ(out.json.find('\n'), std::string::npos) << path;
    return out;
}

int walk(const std::string& path, int32_t task) {
    int found = search_path(path.c_str(), task, test_list());
    EXPECT_GE(found, 0) << "task " << task;
    EXPECT_LE(found, max_geotags);
    return found;
}

// The fuzzers' analysis seeds: real files and files written by the builders of fuzz/make-seeds,
// each stored as its name, a backslash and a newline, then its bytes.
struct seed_file {
    std::string name;
    bytes data;
};

std::vector<seed_file> analysis_seeds() {
    std::vector<seed_file> out;
    const auto dir = std::filesystem::path(MORVI_SOURCE_DIR) / "fuzz" / "corpus" / "analyze";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto cut = all.find("\\\n");
        if (cut == std::string::npos) continue;
        out.push_back({all.substr(0, cut), bytes(all.begin() + cut + 2, all.end())});
    }
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.name < b.name; });
    return out;
}

}  // namespace

// Every container the walks know, cut at every byte: each prefix is analysed and searched,
// and must give a complete report. The whole file must still give its geotags, so the cuts
// are known to pass through the structures that matter.
TEST(HostileTruncation, EveryPrefixOfEveryWalkedContainer) {
    const auto seeds = analysis_seeds();
    ASSERT_GE(seeds.size(), 15u);
    int with_geotags = 0;
    for (const auto& seed : seeds) {
        if (seed.data.size() > 8192) continue;  // the real camera heads are cut in steps below
        SCOPED_TRACE(seed.name);
        const std::string path = write_file(seed.name, seed.data);
        const analysis whole = analyse(path);
        if (whole.geotags > 0) ++with_geotags;
        for (std::size_t n = 0; n < seed.data.size(); ++n) {
            const std::string cut_path =
                write_file(seed.name, bytes(seed.data.begin(), seed.data.begin() + n));
            analyse(cut_path);
        }
    }
    EXPECT_GE(with_geotags, 12);
}

TEST(HostileTruncation, RealCameraFilesInSteps) {
    for (const auto& seed : analysis_seeds()) {
        if (seed.data.size() <= 8192) continue;
        SCOPED_TRACE(seed.name);
        for (std::size_t n = 0; n < seed.data.size(); n += 97) {
            analyse(write_file(seed.name, bytes(seed.data.begin(), seed.data.begin() + n)));
        }
    }
}

// Length fields that point past the end, at their own header, or at values that overflow 32
// or 64 bits when added to a position. Each walk must end quietly and promptly. Where the lie
// sits in front of the only metadata nothing is found; a size that overshoots its parent is
// cut to the parent's end (or, for ISO boxes, ends the parent after the child), so the
// metadata inside it is still read.
TEST(HostileLengths, LyingSizesEndTheWalk) {
    const bytes tiff = tiff_with_gps();
    const bytes exif_app1 = jpeg_segment(0xE1, text(std::string("Exif\0\0", 6)) + tiff);
    const bytes ftyp = box("ftyp", text("qt  ") + zeros(4) + text("qt  "));
    const bytes mkv_header = ebml_short(0x1A45DFA3, ebml_short(0x4282, text("matroska")));
    const bytes cr3_uuid = be(0x85C0B687820F11E0, 8) + be(0x8111F4CE462B6A48, 8);
    const bytes exif_infe = box("infe", bytes{2, 0, 0, 0} + be(1, 2) + be(0, 2) + text("Exif") + bytes{0});
    bytes tiff_huge_count = tiff;
    {
        // The count of the GPS IFD's latitude entry.
        const bytes huge = le(0xFFFFFFFF, 4);
        std::copy(huge.begin(), huge.end(), tiff_huge_count.begin() + (8 + 2 + 12 + 4 + 2 + 12 + 4));
    }
    struct lying_file {
        const char* what;
        int32_t task;
        bytes data;
        int found = 0;
    };
    const lying_file cases[] = {
        {"JPEG segment longer than the file", 332, bytes{0xFF, 0xD8, 0xFF, 0xE1, 0xFF, 0xFF} + text("Exif") + zeros(2) + tiff},
        {"JPEG segment of length 0", 332, bytes{0xFF, 0xD8, 0xFF, 0xE1, 0, 0} + exif_app1},
        {"JPEG segment of length 1", 332, bytes{0xFF, 0xD8, 0xFF, 0xE1, 0, 1} + exif_app1},
        {"PNG chunk of length 2^32-1", 564, png_signature + be(0xFFFFFFFF, 4) + text("eXIf") + tiff},
        {"PNG chunk of length 2^31", 564, png_signature + be(0x80000000, 4) + text("eXIf") + tiff},
        {"WebP chunk of size 2^32-1", 861, text("RIFF") + le(0xFFFFFFFF, 4) + text("WEBP") + text("EXIF") + le(0xFFFFFFFF, 4) + tiff},
        {"WebP chunk of size 2^32-2", 861, text("RIFF") + le(100, 4) + text("WEBP") + text("EXIF") + le(0xFFFFFFFE, 4) + tiff},
        {"PSD colour data of 2^32-1", 575, text("8BPS") + zeros(22) + be(0xFFFFFFFF, 4) + be(0xFFFFFFFF, 4) + zeros(16)},
        {"PSD colour data of 2^32-34", 575, text("8BPS") + zeros(22) + be(0xFFFFFFDE, 4) + be(0xFFFFFFFF, 4) + zeros(16)},
        {"PSD resource of size 2^32-1", 575, text("8BPS") + zeros(22) + be(0, 4) + be(0xFFFFFFFF, 4) + text("8BIM") + be(1058, 2) + zeros(2) + be(0xFFFFFFFF, 4) + tiff},
        {"PSD name running past the section", 575, text("8BPS") + zeros(22) + be(0, 4) + be(10, 4) + text("8BIM") + be(1058, 2) + bytes{0xFF} + tiff},
        {"EXR attribute of size 2^32-1", 199, bytes{0x76, 0x2F, 0x31, 0x01} + le(2, 4) + text("latitude") + bytes{0} + text("float") + bytes{0} + le(0xFFFFFFFF, 4) + zeros(4)},
        {"TIFF IFD offset 2^32-1", 730, text("II") + le(42, 2) + le(0xFFFFFFFF, 4) + zeros(8)},
        {"TIFF IFD offset at its own header", 730, text("II") + le(42, 2) + le(0, 4) + zeros(8)},
        {"TIFF entry count 65535", 730, text("II") + le(42, 2) + le(8, 4) + le(0xFFFF, 2) + le(0x8825, 2) + le(4, 2) + le(1, 4) + le(8, 4)},
        {"TIFF GPS IFD pointing at IFD0", 144, text("II") + le(42, 2) + le(8, 4) + le(1, 2) + le(0x8825, 2) + le(4, 2) + le(1, 4) + le(8, 4) + le(0, 4)},
        {"TIFF GPS value count 2^32-1", 144, tiff_huge_count},
        {"ISO box of size 2^32-1", 412, ftyp + box_sized(0xFFFFFFFF, "moov", box("udta", zeros(8)))},
        {"ISO box of size 7 (inside its header)", 412, ftyp + box_sized(7, "moov", zeros(32))},
        {"ISO largesize 2^64-1", 412, ftyp + large_box("moov", box("udta", zeros(8)), 0xFFFFFFFFFFFFFFFF)},
        {"ISO largesize 2^63", 412, ftyp + large_box("free", zeros(8), 0x8000000000000000) + box("moov", zeros(8))},
        {"ISO largesize 15 (inside its header)", 412, ftyp + large_box("moov", zeros(16), 15)},
        {"ISO child larger than its parent", 412, ftyp + box("moov", box_sized(0xFFFFFFF0, "udta", box("loci", zeros(30)))), 1},
        {"QuickTime keys count 2^32-1", 412, ftyp + box("moov", box("meta", zeros(4) + box("keys", zeros(4) + be(0xFFFFFFFF, 4) + be(0xFFFFFFFF, 4) + text("mdta"))))},
        {"QuickTime ilst item of size 2^32-1", 412, ftyp + box("moov", box("meta", zeros(4) + box("ilst", box_sized(0xFFFFFFFF, "\0\0\0\1", zeros(8)))))},
        {"CR3 CTBO entry at 2^64-1", 110, box("ftyp", text("crx ")) + box("moov", box("uuid", cr3_uuid + box("CTBO", be(1, 4) + be(1, 4) + be(0xFFFFFFFFFFFFFFFF, 8) + be(0xFFFFFFFFFFFFFFFF, 8))))},
        {"CR3 CTBO count 2^32-1", 110, box("ftyp", text("crx ")) + box("moov", box("uuid", cr3_uuid + box("CTBO", be(0xFFFFFFFF, 4) + be(2, 4) + zeros(16))))},
        {"CR3 CMT4 directory at 2^32-1", 110, box("ftyp", text("crx ")) + box("moov", box("uuid", cr3_uuid + box("CMT4", text("II") + le(42, 2) + le(0xFFFFFFFF, 4))))},
        {"HEIF iloc extent at 2^64-1", 286, box("ftyp", text("heic")) + box("meta", zeros(4) + box("iinf", zeros(4) + be(1, 2) + exif_infe) + box("iloc", bytes{1, 0, 0, 0} + bytes{0x88, 0x80} + be(1, 2) + be(1, 2) + be(0, 2) + be(0xFFFFFFFFFFFFFFFF, 8) + be(1, 2) + be(0xFFFFFFFFFFFFFFFF, 8) + be(0xFFFFFFFFFFFFFFFF, 8)))},
        {"HEIF iloc base and extent overflowing", 286, box("ftyp", text("heic")) + box("meta", zeros(4) + box("iinf", zeros(4) + be(1, 2) + exif_infe) + box("iloc", bytes{1, 0, 0, 0} + bytes{0x88, 0x80} + be(1, 2) + be(1, 2) + be(0, 2) + be(0x8000000000000000, 8) + be(1, 2) + be(0x8000000000000000, 8) + be(16, 8)))},
        {"HEIF iinf count 2^32-1", 286, box("ftyp", text("heic")) + box("meta", zeros(4) + box("iinf", bytes{1, 0, 0, 0} + be(0xFFFFFFFF, 4) + box_sized(0xFFFFFFFF, "infe", zeros(8))) + box("iloc", zeros(8)))},
        {"HEIF iloc item count 2^32-1", 286, box("ftyp", text("heic")) + box("meta", zeros(4) + box("iinf", zeros(4) + be(1, 2) + exif_infe) + box("iloc", bytes{2, 0, 0, 0} + bytes{0x44, 0x40} + be(0xFFFFFFFF, 4)))},
        {"HEIF meta child of size 2^32-1", 286, box("ftyp", text("heic")) + box("meta", zeros(4) + box_sized(0xFFFFFFFF, "iinf", zeros(16)))},
        {"Matroska Segment of size 2^56-2", 399, mkv_header + ebml_id(0x18538067) + bytes{0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE} + ebml_short(0x1941A469, zeros(4))},
        {"Matroska FileData of size 2^56-2", 399, mkv_header + ebml_short(0x18538067, ebml_short(0x1941A469, ebml_short(0x61A7, ebml_short(0x466E, text("a.xmp")) + ebml_id(0x465C) + bytes{0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE} + text(xmp_packet_dms())))), 1},
        {"Matroska ID with a zero first byte", 399, mkv_header + bytes{0x00, 0x80} + ebml_short(0x18538067, zeros(4))},
        {"Matroska elements of size 0", 399, mkv_header + ebml_id(0x18538067) + bytes{0x80} + ebml_id(0x1941A469) + bytes{0x80}},
        {"AVI _PMX of size 2^32-1", 47, text("RIFF") + le(0xFFFFFFFF, 4) + text("AVI ") + text("_PMX") + le(0xFFFFFFFF, 4) + text(xmp_packet_dms())},
        {"AVI LIST of size 2^32-1", 47, text("RIFF") + le(0xFFFFFFFF, 4) + text("AVI ") + text("LIST") + le(0xFFFFFFFF, 4) + text("hdrl") + text("LIST") + le(0xFFFFFFF0, 4) + text("INFO")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = write_file("lying", c.data);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(walk(path, c.task), c.found);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    }
}

// Structures nested far deeper than any real file: the walks enter a fixed number of levels
// and the readers scan text without recursion, so none of these may exhaust the stack or spin.
TEST(HostileNesting, DeepStructuresStayBounded) {
    const int depth = 100000;
    bytes boxes = box("udta", box("loci", zeros(20)));
    for (int i = 0; i < 2000; ++i) boxes = box(i % 2 ? "moov" : "udta", boxes);
    bytes lists = riff_chunk("_PMX", text(xmp_packet_dms()));
    for (int i = 0; i < 2000; ++i) lists = riff_chunk("LIST", text("INFO") + lists);
    bytes elements = ebml_short(0x61A7, ebml_short(0x466E, text("a.xmp")) + ebml_short(0x465C, text(xmp_packet_dms())));
    for (int i = 0; i < 2000; ++i) elements = ebml_short(i % 2 ? 0x1941A469 : 0x18538067, elements);
    const std::string open_arrays(depth, '['), open_objects = [&] {
        std::string s;
        for (int i = 0; i < depth / 8; ++i) s += "{\"a\":";
        return s;
    }();
    std::string xml = "<?xml version=\"1.0\"?>";
    for (int i = 0; i < depth / 4; ++i) xml += "<a>";
    struct deep_file {
        const char* name;
        int32_t task;  // 0: analysis only
        bytes data;
    };
    const deep_file cases[] = {
        {"deep.mov", 412, box("ftyp", text("qt  ")) + boxes},
        {"deep.heic", 286, box("ftyp", text("heic")) + boxes},
        {"deep.avi", 47, text("RIFF") + le(lists.size() + 4, 4) + text("AVI ") + lists},
        {"deep.mkv", 399, ebml_short(0x1A45DFA3, ebml_short(0x4282, text("matroska"))) + elements},
        {"arrays.json", 0, text(open_arrays)},
        {"objects.json", 0, text(open_objects)},
        {"nested.xml", 0, text(xml)},
        {"nested.xmp.jpg", 332, jpeg_segment(0xE1, text(std::string("http://ns.adobe.com/xap/1.0/\0", 29)) + text(xml))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write_file(c.name, c.task == 332 ? bytes{0xFF, 0xD8} + c.data : c.data);
        const auto start = std::chrono::steady_clock::now();
        analyse(path);
        if (c.task != 0) walk(path, c.task);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    }
}

namespace {

// A file of 3 GiB that holds almost nothing on disk.
std::string sparse_file(const std::string& name, const bytes& head, uint64_t tail_at, const bytes& tail) {
    const std::string path = write_file(name, head);
    const uint64_t size = uint64_t(3) << 30;
    EXPECT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
    if (!tail.empty()) {
        std::FILE* f = std::fopen(path.c_str(), "r+b");
        EXPECT_NE(f, nullptr);
        if (f != nullptr) {
            EXPECT_EQ(::fseeko(f, static_cast<off_t>(tail_at), SEEK_SET), 0);
            std::fwrite(tail.data(), 1, tail.size(), f);
            std::fclose(f);
        }
    }
    return path;
}

}  // namespace

// A 3 GiB sparse file: its true size is reported, the walks that read the whole file look at
// its first 64 MiB only, and the box walks step over the gap by the box sizes.
TEST(HostileSparse, ThreeGibibytesAreSizedTrulyAndSearchedWithinBounds) {
    const uint64_t three_gib = uint64_t(3) << 30;
    const bytes exif = png_chunk("eXIf", tiff_with_gps());
    const bytes png_head = png_signature + png_chunk("IHDR", zeros(13));
    // Beyond 64 MiB, behind one huge chunk: out of reach of the whole-file walk.
    const std::string far_png = sparse_file("far.png", png_head + be(0x7FFFFFF0, 4) + text("IDAT"),
                                            png_head.size() + 8 + 0x7FFFFFF0 + 4, exif + png_chunk("IEND", {}));
    const std::string near_png = sparse_file("near.png", png_head + exif, 0, {});

    file_report report{};
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(analyze_file(test_ctx(), far_png.c_str(), &report), 0);
    EXPECT_EQ(report.size, static_cast<int64_t>(three_gib));
    char* json = report_to_json(report);
    ASSERT_NE(json, nullptr);
    EXPECT_NE(std::string(json).find("\"size\":3221225472"), std::string::npos) << json;
    std::free(json);
    free_report(&report);
    EXPECT_EQ(walk(far_png, 564), 0);
    EXPECT_EQ(walk(near_png, 564), 1);

    // The box walk reads headers only, so a moov after 3 GiB of media data is still found.
    const bytes loci = box("loci", zeros(4) + be(0x15C7, 2) + bytes{0, 0} + be(65536, 4) + be(65536 / 2, 4) + be(0, 4));
    const bytes moov = box("moov", box("udta", loci));
    const bytes movie_ftyp = box("ftyp", text("qt  "));
    const std::string movie = sparse_file("far.mov", movie_ftyp + large_box("mdat", {}, three_gib - 4096),
                                          movie_ftyp.size() + three_gib - 4096, moov);
    EXPECT_EQ(walk(movie, 412), 1);
    for (int32_t task : {332, 861, 575, 199, 730, 286, 399, 47})
        EXPECT_EQ(walk(near_png, task), 0) << task;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

// A mapped file that another program cuts short: the pages past its new end read as zeros
// instead of ending the process with SIGBUS, and a reader walking into them finds nothing.
TEST(HostileShrink, MappedFileCutShortReadsAsZeros) {
    const uint64_t size = 8 << 20;
    bytes data(size, 0xAB);
    const bytes tiff = tiff_with_gps();
    std::copy(tiff.begin(), tiff.end(), data.begin());
    std::string path;
    for (uint64_t new_size : {uint64_t(0), uint64_t(1000), uint64_t(4096), size / 2}) {
        SCOPED_TRACE(new_size);
        path = write_file("shrinking.tif", data);
        const file_bytes file = file_bytes::read(input_file(path.c_str()), whole_file_cap, test_ctx().map_files);
        ASSERT_TRUE(file);
        ASSERT_EQ(file.size(), size);
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(new_size)), 0);
        uint64_t kept = 0, lost = 0;
        for (uint64_t i = 0; i < file.size(); i += 512) {
            if (file.bytes()[i] != 0) ++kept;
            else ++lost;
        }
        EXPECT_EQ(kept + lost, size / 512);
        EXPECT_GT(lost, 0u);
        // What the walk sees is zeros: the TIFF header is gone when the cut took it.
        geotag tag{};
        const int found = read_tiff_gps(file.bytes(), "EXIF GPS IFD (TIFF IFD0)", &tag);
        EXPECT_EQ(found != 0, new_size >= tiff.size());
    }
    // The mapping is gone with its owner; the next search of the same file works as usual.
    path = write_file("shrinking.tif", data);
    EXPECT_EQ(walk(path, 730), 1);
}

// The same while a walk runs: another thread cuts the file short at different moments of a
// PNG walk over 32 MiB of empty chunks. Whenever the cut lands, the walk must end normally.
TEST(HostileShrink, FileCutShortDuringAWalk) {
    bytes data = png_signature;
    data.reserve(32 << 20);
    while (data.size() < (32u << 20)) data += png_chunk("tEXt", {});
    data += png_chunk("eXIf", tiff_with_gps()) + png_chunk("IEND", {});
    for (int delay_us : {0, 200, 1000, 5000}) {
        SCOPED_TRACE(delay_us);
        const std::string path = write_file("shrinking.png", data);
        std::thread cutter([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(delay_us));
            EXPECT_EQ(::truncate(path.c_str(), 4096), 0);
        });
        const int found = walk(path, 564);
        cutter.join();
        EXPECT_LE(found, 1);
    }
}

// The file is cut short after the analysis read its header window and before the search maps
// it: the search reads what the file holds then, and ends normally.
TEST(HostileShrink, FileCutShortBetweenWindowAndSearch) {
    bytes data(1 << 20, 0);
    const bytes tiff = tiff_with_gps();
    std::copy(tiff.begin(), tiff.end(), data.begin());
    const std::string path = write_file("shared.tif", data);
    for (off_t cut : {off_t(0), off_t(100), off_t(4096)}) {
        SCOPED_TRACE(cut);
        write_file(path, data);
        const input_file file(path.c_str());
        bytes window(header_window_size);
        ASSERT_EQ(file.read_some(0, window.data(), window.size()), window.size());
        ASSERT_EQ(::truncate(path.c_str(), cut), 0);
        file_source source(file, byte_span(window), int64_t(data.size()), test_ctx().map_files);
        geotag_list list{};
        EXPECT_EQ(find_geotags(source, 730, list), cut >= off_t(tiff.size()) ? 1 : 0);
    }
}

// An unrelated SIGBUS is not swallowed: the handler only covers the files it mapped.
TEST(HostileShrinkDeathTest, ForeignSigbusStillEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path = write_file("foreign", bytes(1 << 20, 1));
    {
        const file_bytes file = file_bytes::read(input_file(path.c_str()), whole_file_cap, test_ctx().map_files);  // installs it
        ASSERT_TRUE(file);
    }
    EXPECT_DEATH(
        {
            const std::string other = write_file("foreign-map", bytes(1 << 16, 1));
            int fd = ::open(other.c_str(), O_RDONLY);
            void* p = ::mmap(nullptr, 1 << 16, PROT_READ, MAP_PRIVATE, fd, 0);
            if (::ftruncate(::open(other.c_str(), O_WRONLY), 0) != 0) std::abort();
            volatile const uint8_t* bytes_there = static_cast<const uint8_t*>(p);
            std::fprintf(stderr, "%d\n", bytes_there[8192]);
        },
        "");
}

// Inputs the fuzzers found, kept as they were found.
TEST(HostileFuzzFindings, EmptyXmpPacketHasNoData) {
    // An empty span may have a null data pointer; comparing zero bytes of it was undefined.
    geotag tag{};
    EXPECT_EQ(read_xmp_gps({}, "XMP (empty)", &tag), 0);
    char value[64] = "untouched";
    EXPECT_EQ(xmp_find_value({}, "GPSLatitude", value, sizeof value), 0);
    EXPECT_EQ(xmp_find_value({}, "", value, sizeof value), 0);
}

// Things that are not regular files, handed straight to the walks: a directory, a device with
// no end and an empty pipe. None has a size a walk could follow, so none may be read.
TEST(HostileSpecial, WalksGetNothingFromFilesWithoutAnEnd) {
    const std::string dir = (scratch() / "a-directory").string();
    std::filesystem::create_directories(dir);
    const std::string fifo = (scratch() / "a-pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {dir, fifo, std::string("/dev/zero"), std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        input_file file(path.c_str());
        ASSERT_TRUE(file.is_open());
        EXPECT_EQ(file.size(), 0u);
        const file_bytes whole = file_bytes::read(input_file(path.c_str()), whole_file_cap, test_ctx().map_files);
        EXPECT_EQ(whole.size(), 0u);
        for (int32_t task : {332, 564, 861, 575, 199, 730, 412, 110, 329, 286, 399, 47})
            EXPECT_EQ(walk(path, task), 0) << task;
    }
}
