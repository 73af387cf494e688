// SPDX-License-Identifier: MIT
// Files named without an extension, so that only their first bytes can choose the entry: the
// signatures chosen for the headers that real writers produce.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.h"
#include "fixtures/fixtures.h"

using namespace fixture;

namespace {

void put_be(bytes& b, uint64_t v, int width) {
    for (int i = width - 1; i >= 0; --i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A 128-byte PCX header of a 40 x 30 image, as PC Paintbrush 3.0 and later write it.
bytes pcx(uint8_t bits_per_pixel, uint8_t planes) {
    bytes b = {0x0a, 0x05, 0x01, bits_per_pixel};
    for (uint64_t v : {0, 0, 39, 29, 72, 72}) put_le(b, v, 2);
    b.resize(65, 0);  // 16-colour palette and the reserved byte
    b.push_back(planes);
    put_le(b, (40 * bits_per_pixel + 15) / 16 * 2, 2);
    put_le(b, 1, 2);
    b.resize(128, 0);
    return b;
}

// The start of a GIMP image: the magic with its version, then width, height and base type.
bytes xcf(const std::string& magic) {
    bytes b = text(magic);
    b.push_back(0);
    for (uint64_t v : {40, 30, 0}) put_be(b, v, 4);
    return b;
}

// A 3D Studio mesh: the main chunk 0x4D4D holding the version chunk (version 3) and an empty
// editor chunk, with the main chunk's length at bytes 2 to 5.
bytes three_ds() {
    bytes inner;
    put_le(inner, 0x0002, 2);
    put_le(inner, 10, 4);
    put_le(inner, 3, 4);
    put_le(inner, 0x3D3D, 2);
    put_le(inner, 6, 4);
    bytes b;
    put_le(b, 0x4D4D, 2);
    put_le(b, 6 + inner.size(), 4);
    return cat({b, inner});
}

bytes chm() {
    bytes b = text("ITSF");
    for (uint64_t v : {3, 0x60, 1, 0x12345678, 0x409}) put_le(b, v, 4);
    b.resize(0x60, 0);
    return b;
}

// An Erlang module: a "FOR1" form of type "BEAM" with an empty atom chunk.
bytes beam() {
    bytes b = text("FOR1");
    put_be(b, 12, 4);
    b = cat({b, text("BEAMAtU8")});
    put_be(b, 0, 4);
    return b;
}

// The BigTIFF header: byte order, version 43, offset size 8, and the first directory's offset.
bytes bigtiff(bool big_endian) {
    bytes b = text(big_endian ? "MM" : "II");
    auto put = [&](uint64_t v, int width) { big_endian ? put_be(b, v, width) : put_le(b, v, width); };
    put(43, 2);
    put(8, 2);
    put(0, 2);
    put(16, 8);
    put(0, 8);  // an empty directory
    return b;
}

struct content_case {
    const char* label;
    bytes content;
    uint32_t task;  // 0: no signature matches
};

void PrintTo(const content_case& c, std::ostream* os) { *os << c.label; }

class NamedWithoutExtension : public ::testing::TestWithParam<content_case> {};

}  // namespace

TEST_P(NamedWithoutExtension, ContentChoosesTheEntry) {
    const content_case& c = GetParam();
    scratch_dir dir;
    std::string p = dir.write("file", c.content);
    file_report r{};
    int rc = analyze_file(test_ctx(), p.c_str(), &r);
    if (c.task == 0) {
        EXPECT_EQ(rc, 3);
        EXPECT_EQ(report_identified(r), 0);
    } else {
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(r.id.format->task, c.task);
        EXPECT_STREQ(r.id.identified_by, "magic");
        EXPECT_EQ(r.id.candidate_count, 0) << "each of these signatures is the only match";
    }
    free_report(&r);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamedWithoutExtension,
    ::testing::Values(content_case{"pcx_256_colours", pcx(8, 1), 523},
                      content_case{"pcx_true_colour", pcx(8, 3), 523},
                      content_case{"pcx_16_colour_planes", pcx(1, 4), 523},
                      content_case{"xcf_version_0", xcf("gimp xcf file"), 828},
                      content_case{"xcf_numbered_version", xcf("gimp xcf v011"), 828},
                      content_case{"chm", chm(), 86},
                      content_case{"beam", beam(), 60},
                      content_case{"three_ds", three_ds(), 1},
                      content_case{"bigtiff_little_endian", bigtiff(false), 929},
                      // No entry takes big-endian BigTIFF by content; it is no 3D Studio mesh.
                      content_case{"bigtiff_big_endian", bigtiff(true), 0},
                      // Extensible Music Format keeps no signature.
                      content_case{"xmf", cat({text("XMF_2.00"), zeros(24)}), 0}),
    [](const ::testing::TestParamInfo<content_case>& info) { return std::string(info.param.label); });

// With their names, the two files that share the leading "MM" go their own ways: the mesh by
// its version chunk, the BigTIFF to the first .TIF entry by extension.
TEST(NamedWithExtension, ThreeDsAndBigEndianBigTiffStayApart) {
    scratch_dir dir;
    file_report r{};
    std::string p = dir.write("mesh.3ds", three_ds());
    ASSERT_EQ(analyze_file(test_ctx(), p.c_str(), &r), 0);
    EXPECT_EQ(r.id.format->task, 1u);
    EXPECT_STREQ(r.id.identified_by, "magic");
    free_report(&r);

    p = dir.write("scan.tif", bigtiff(true));
    ASSERT_EQ(analyze_file(test_ctx(), p.c_str(), &r), 0);
    EXPECT_EQ(r.id.format->task, 729u);
    EXPECT_STREQ(r.id.identified_by, "extension");
    free_report(&r);
}
