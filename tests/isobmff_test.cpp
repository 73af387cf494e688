// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "fixtures/fixtures.h"
#include "geotag/geotag.h"

using namespace fixture;
using namespace std::literals;

namespace {

// Drives the box walks for MP4/MOV, CR3 and JP2 files over content assembled box by box. The first
// test checks box_cursor, which reads a single header within a bound; the others run a whole walk
// and compare the tags, their order and their source names. Many cases hold sizes, offsets or
// counts that contradict the real data, and they fix whether the walk stops, clamps or goes on.
// Tests that fill the shared test_list() through walk_path set its count to 0 first. The last test
// goes through search_path, where a task number picks the walk.
bytes ftyp() { return box("ftyp", cat({text("isom"), be32(0x200), text("isomiso2mp41")})); }

// Puts the given children in moov/udta, so a test row only has to supply the box it is about.
bytes movie(const bytes& udta_children) {
    return cat({ftyp(), box("moov", box("udta", udta_children)), box("mdat", zeros(64))});
}

}  // namespace

TEST(BoxCursor, FirstHeaderSizesAndBounds) {
    bytes content = cat({box("free", zeros(8)),                // 0: plain 16-byte box
                         box_sized(0, "mdat", zeros(8)),       // 16: size 0
                         large_box("wide", zeros(4)),          // 32: largesize 20
                         box_sized(4, "tiny", {}),             // 52: size below its header
                         large_box("lies", {}, 15),            // 60: largesize below 16
                         box_sized(4000, "long", zeros(4))});  // 76: claims more than the file
    temp_file file(content);
    input_file in(file.path());
    uint64_t end = content.size();

    // With 88 bytes in all, the size-0 box at 16 is reported as 72 bytes, or as 14 when the bound
    // is 30. A bound of 47 leaves 15 bytes at 32, one short of the 16-byte largesize header. In
    // the last row, adding a header's 8 bytes to the position would wrap around to 3, so the check
    // must not rely on that sum.
    struct header_case {
        uint64_t pos, end;
        int ok;
        const char* type;
        uint64_t size, header_size;
    } cases[] = {
        {0, end, 1, "free", 16, 8},
        {16, end, 1, "mdat", end - 16, 8},  // extends to the bound
        {16, 30, 1, "mdat", 14, 8},         // ... whatever the bound is
        {32, end, 1, "wide", 20, 16},
        {32, 47, 0, "", 0, 0},  // largesize does not fit the bound
        {52, end, 0, "", 0, 0},
        {60, end, 0, "", 0, 0},
        {76, end, 1, "long", 4000, 8},      // not required to end within the bound
        {0, 7, 0, "", 0, 0},                // header does not fit
        {end - 4, end + 100, 0, "", 0, 0},  // past the end of the file
        {UINT64_MAX - 4, UINT64_MAX, 0, "", 0, 0},
    };
    for (const header_case& c : cases) {
        SCOPED_TRACE(c.pos);
        box_header h{};
        // Each row gets a new cursor, so only the first header is tested and no row depends on an
        // earlier one.
        ASSERT_EQ(box_cursor(in, c.pos, c.end).next(&h), c.ok != 0);
        if (!c.ok) continue;
        EXPECT_STREQ(h.type, c.type);
        EXPECT_EQ(h.size, c.size);
        EXPECT_EQ(h.header_size, c.header_size);
        EXPECT_EQ(h.start, c.pos);
    }
}

TEST(SearchQuickTime, LocationTextAtomForms) {
    // The point text is 22 bytes long, which is why a prefix of 22 is accepted while 3 matches
    // nothing and refuses the atom. Padding it with 489 spaces gives 511 bytes, the longest
    // payload still read; one more space and the atom is passed over.
    struct atom_case {
        const char* what;
        bytes atom;
        bool found;
    } cases[] = {
        {"bare text", box(xyz_type, text("+35.6895+139.6917+040/")), true},
        {"length and language prefix", xyz_prefixed("+35.6895+139.6917+040/"), true},
        {"length without language", box(xyz_type, cat({be16(22), text("+35.6895+139.6917+040/")})),
         true},
        {"prefix that matches no length",
         box(xyz_type, cat({be16(3), be16(0), text("+35.6895+139.6917+040/")})), false},
        {"empty", box(xyz_type, {}), false},
        {"511 bytes", box(xyz_type, cat({text("+35.6895+139.6917+040/"), bytes(489, ' ')})), true},
        {"512 bytes", box(xyz_type, cat({text("+35.6895+139.6917+040/"), bytes(490, ' ')})), false},
        {"not a point", xyz_prefixed("Tokyo"), false},
    };
    for (const atom_case& c : cases) {
        SCOPED_TRACE(c.what);
        auto tags = walk_bytes(search_quicktime, movie(c.atom));
        ASSERT_EQ(tags.size(), c.found ? 1u : 0u);
        if (!c.found) continue;
        EXPECT_STREQ(tags[0].source, "QuickTime location (moov/udta (c)xyz atom)");
        EXPECT_DOUBLE_EQ(tags[0].latitude, 35.6895);
        EXPECT_DOUBLE_EQ(tags[0].longitude, 139.6917);
        EXPECT_DOUBLE_EQ(tags[0].altitude_m, 40);
        EXPECT_STREQ(tags[0].datum, "WGS-84 (ISO 6709 default)");
    }
}

TEST(SearchQuickTime, LociBox) {
    // The numbers follow the name and a role byte in the order longitude, latitude, altitude, the
    // reverse of the usual way to write a point. Only these parts vary between rows; the language,
    // role and trailing text stay fixed.
    auto payload = [](const bytes& name, const bytes& lon, const bytes& lat, const bytes& alt) {
        return full_box(
            "loci", 0, 0,
            cat({be16(0x15C7), name, bytes{0}, lon, lat, alt, text("earth"), bytes{0, 0}}));
    };
    // The numbers are signed 16.16 fixed point: FFFF0000 is -65536, and divided by 65536 that is
    // -1.0.
    bytes minus_one = {0xFF, 0xFF, 0x00, 0x00};
    // 8000 hex is 32768, and 32768 / 65536 is 0.5.
    bytes half = {0x00, 0x00, 0x80, 0x00};
    // UTF-16 names have to be scanned in steps of two bytes. After the byte order mark, the "odd
    // zero" name reads 48 00, 00 69, 00 00: the first two zeros are neighbours but belong to
    // different characters, so only the last pair ends the name. In the unterminated name a single
    // 00 is left over, which is no full pair. The row cut short lacks the last two bytes of its
    // altitude and yields no tag at all, rather than a point without altitude.
    struct loci_case {
        const char* what;
        bytes loci;
        bool found;
        double lon, lat, alt;
    } cases[] = {
        {"UTF-8 name", payload(text("Home\0"sv), minus_one, half, fixed(12.25)), true, -1.0, 0.5,
         12.25},
        {"empty UTF-8 name", payload(bytes{0}, minus_one, half, fixed(0)), true, -1.0, 0.5, 0},
        // The role is read at the byte after the two 00 bytes of a UTF-16 name.
        {"UTF-16LE name",
         payload(bytes{0xFF, 0xFE, 'H', 0, 'i', 0, 0, 0}, minus_one, half, fixed(-3.5)), true, -1.0,
         0.5, -3.5},
        {"UTF-16BE name", payload(bytes{0xFE, 0xFF, 0, 'H', 0, 0}, fixed(2), fixed(3), fixed(4)),
         true, 2, 3, 4},
        // A 00 in the second byte of a UTF-16 character is not the terminator.
        {"UTF-16 odd zero",
         payload(bytes{0xFF, 0xFE, 'H', 0, 0, 'i', 0, 0}, fixed(5), fixed(6), fixed(7)), true, 5, 6,
         7},
        {"longitude 180.0", payload(bytes{0}, bytes{0x00, 0xB4, 0x00, 0x00}, half, fixed(0)), true,
         180, 0.5, 0},
        {"longitude 180.5", payload(bytes{0}, bytes{0x00, 0xB4, 0x80, 0x00}, half, fixed(0)), false,
         0, 0, 0},
        {"latitude -90.5", payload(bytes{0}, half, fixed(-90.5), fixed(0)), false, 0, 0, 0},
        {"no name terminator", full_box("loci", 0, 0, cat({be16(0), text("endless name")})), false,
         0, 0, 0},
        {"UTF-16 name without terminator",
         full_box("loci", 0, 0, cat({be16(0), bytes{0xFF, 0xFE, 'a', 0, 'b', 0, 0}})), false, 0, 0,
         0},
        {"numbers cut short",
         full_box("loci", 0, 0, cat({be16(0), bytes{0}, bytes{0}, fixed(1), fixed(2), be16(0)})),
         false, 0, 0, 0},
        {"only the language", full_box("loci", 0, 0, be16(0)), false, 0, 0, 0},
    };
    for (const loci_case& c : cases) {
        SCOPED_TRACE(c.what);
        auto tags = walk_bytes(search_quicktime, movie(c.loci));
        ASSERT_EQ(tags.size(), c.found ? 1u : 0u);
        if (!c.found) continue;
        EXPECT_STREQ(tags[0].source, "3GPP location (moov/udta loci box)");
        EXPECT_DOUBLE_EQ(tags[0].longitude, c.lon);
        EXPECT_DOUBLE_EQ(tags[0].latitude, c.lat);
        // The box has a fixed place for the altitude, so even 0 counts as given, unlike the text
        // forms, where it can be left out.
        EXPECT_EQ(tags[0].has_altitude, 1);
        EXPECT_DOUBLE_EQ(tags[0].altitude_m, c.alt);
        EXPECT_EQ(tags[0].below_sea_level, c.alt < 0 ? 1 : 0);
        EXPECT_STREQ(tags[0].datum, "WGS-84 (3GPP TS 26.244)");
        EXPECT_EQ(tags[0].has_datum, 1);
        EXPECT_EQ(tags[0].has_datetime, 0);
    }
}

// Each location has its own number, from 1 to 6 in file order, as both latitude and longitude. A
// tag that is missing, doubled or out of place therefore shows up as a wrong coordinate. The meta
// box occurs in udta and directly in moov, and the two must be told apart by source name.
TEST(SearchQuickTime, EveryLocationInFileOrderWithItsSource) {
    bytes keys = keys_box({location_key});
    bytes content = cat({
        ftyp(),
        box("uuid", cat({xmp_uuid, xmp_gps(1, 1)})),
        box("moov",
            cat({box("mvhd", zeros(100)),
                 box("udta",
                     cat({xyz_prefixed("+2+2/"), loci("", 3, 3, 0), box("XMP_", xmp_gps(4, 4)),
                          meta_full(cat({hdlr_mdta(), keys,
                                         box("ilst", ilst_item(1, data_box("+5+5/")))}))})),
                 meta_quicktime(cat({keys, box("ilst", ilst_item(1, data_box("+6+6/")))}))})),
        box("mdat", zeros(32)),
    });
    auto tags = walk_bytes(search_quicktime, content);
    const char* sources[] = {
        "XMP packet (MP4/MOV uuid box)",
        "QuickTime location (moov/udta (c)xyz atom)",
        "3GPP location (moov/udta loci box)",
        "XMP packet (MP4/MOV udta XMP_ box)",
        "QuickTime location (moov/udta/meta com.apple.quicktime.location.ISO6709)",
        "QuickTime location (moov/meta com.apple.quicktime.location.ISO6709)",
    };
    ASSERT_EQ(tags.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_STREQ(tags[i].source, sources[i]);
        EXPECT_DOUBLE_EQ(tags[i].latitude, double(i + 1));
    }
}

TEST(SearchQuickTime, UuidBoxes) {
    bytes other = xmp_uuid;
    // Only one bit of the last byte differs, so a comparison that stops short of all 16 bytes
    // would accept it.
    other[15] ^= 1;
    EXPECT_TRUE(
        walk_bytes(search_quicktime, cat({ftyp(), box("uuid", cat({other, xmp_gps(1, 1)}))}))
            .empty());
    // The payload is read whole, so a matching box above the span cap is passed over.
    bytes big = cat({xmp_uuid, xmp_gps(1, 1)});
    // The cap of 4194304 bytes counts the whole payload, including the 16 bytes of the UUID. This
    // size is one byte above it.
    big.resize(4194305, ' ');
    EXPECT_TRUE(walk_bytes(search_quicktime, cat({ftyp(), box("uuid", big)})).empty());
    // Drops one padding space, which lands exactly on the cap; the XMP text at the front is
    // unchanged.
    big.resize(4194304);
    EXPECT_EQ(walk_bytes(search_quicktime, cat({ftyp(), box("uuid", big)})).size(), 1u);
    // A uuid box inside moov is not the top-level XMP box.
    EXPECT_TRUE(walk_bytes(search_quicktime,
                         cat({ftyp(), box("moov", box("uuid", cat({xmp_uuid, xmp_gps(1, 1)})))}))
                    .empty());
}

TEST(SearchQuickTime, BoxSizesThatBendTheWalk) {
    bytes point = xyz_prefixed("+10+20/");
    // Headers that straddle every 4 KiB boundary of the file.
    bytes many_small;
    // Each box is 8 + 5 = 13 bytes, 19500 bytes in all, so the walk crosses several 4 KiB
    // boundaries with its headers at changing offsets.
    for (int i = 0; i < 1500; ++i) many_small = cat({many_small, box("free", zeros(5))});
    // After ftyp (28 bytes), a largesize box whose successor's 16-byte header starts 10 bytes
    // before the first 4 KiB boundary.
    bytes many_large =
        cat({large_box("skip", zeros(4096 - 10 - 28 - 16)), large_box("skip", zeros(100))});
    // In the overrun row the (c)xyz atom holds 15 bytes but claims 40, so its text runs 25 bytes
    // into the next udta. The parser ignores what follows the slash, and moov steps on by the size
    // of udta itself, so the loci box is found too, making two. A size beyond the file is cut to
    // its end: a moov of that kind is still searched, while a free box of that kind hides
    // everything behind it.
    struct walk_case {
        const char* what;
        bytes content;
        size_t found;
    } cases[] = {
        {"size-0 moov extends to the end", cat({ftyp(), box_sized(0, "moov", box("udta", point))}),
         1},
        // A size-0 box is the last one visited: the moov inside the free box is its content.
        {"size-0 free swallows the rest",
         cat({ftyp(), box_sized(0, "free", box("moov", box("udta", point)))}), 0},
        {"largesize moov", cat({ftyp(), large_box("moov", box("udta", point))}), 1},
        {"largesize mdat before moov",
         cat({ftyp(), large_box("mdat", zeros(40)), box("moov", box("udta", point))}), 1},
        // The children of a box are walked to its own end, even past its parent's.
        {"udta child overruns udta",
         cat({ftyp(), box("moov", cat({box("udta", box_sized(40, xyz_type, text("+10+20/"))),
                                       box("udta", loci("", 1, 2, 3))}))}),
         2},
        {"moov claims more than the file",
         cat({ftyp(), box_sized(100000, "moov", box("udta", point))}), 1},
        {"largesize of 2^64-1", cat({ftyp(), large_box("moov", box("udta", point), UINT64_MAX)}),
         1},
        {"box past a 2^64-1 box is not reached",
         cat({ftyp(), large_box("free", {}, UINT64_MAX), box("moov", box("udta", point))}), 0},
        {"header below its size ends the level",
         cat({ftyp(), box_sized(7, "junk", {}), box("moov", box("udta", point))}), 0},
        {"truncated header", cat({ftyp(), box("moov", box("udta", point)), bytes{0, 0, 0}}), 1},
        {"empty file", {}, 0},
        {"many small boxes",
         cat({ftyp(), many_small, box("moov", cat({many_small, box("udta", point)}))}), 1},
        {"largesize headers across windows",
         cat({ftyp(), many_large, box("moov", box("udta", point))}), 1},
    };
    for (const walk_case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(walk_bytes(search_quicktime, c.content).size(), c.found);
    }
}

TEST(SearchQuickTime, SeveralGigabyteMovieIsSteppedOver) {
    // A sparse file: 6 GiB of media data before the moov box.
    const uint64_t media = 6ull << 30;
    // A size field of 1 announces the 64-bit size that follows, needed because 6 GiB does not fit
    // in 32 bits. That size includes the 16 header bytes, hence media + 16.
    bytes head = cat({ftyp(), be32(1), text("mdat"), be64(media + 16)});
    bytes tail = box("moov", box("udta", xyz_prefixed("+10+20/")));
    temp_file file(head);
    // Opened without O_TRUNC, so the head written by temp_file stays in place.
    int fd = ::open(file.path(), O_WRONLY);
    ASSERT_GE(fd, 0);
    // The head is 28 bytes of ftyp and 16 of mdat header, so moov starts at 44 + media, exactly
    // where the mdat size says the next box is. Writing there leaves a hole that takes up no real
    // data.
    off_t tail_at = off_t(head.size() + media);
    ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), tail_at), ssize_t(tail.size()));
    ::close(fd);
    test_list().count = 0;
    walk_path(search_quicktime, file.path(), test_list());
    ASSERT_EQ(test_list().count, 1);
    EXPECT_DOUBLE_EQ(test_list().items[0].longitude, 20);
}

// The three walks share one list without a reset in between, so a tag left by any of them would
// show in the final count.
TEST(SearchQuickTime, MissingFileFindsNothing) {
    test_list().count = 0;
    walk_path(search_quicktime, "/nonexistent/morvi/movie.mp4", test_list());
    walk_path(search_cr3, "/nonexistent/morvi/raw.cr3", test_list());
    walk_path(search_jp2, "/nonexistent/morvi/picture.jp2", test_list());
    EXPECT_EQ(test_list().count, 0);
}

namespace {

// An entry is an index, an offset and a size, 4 + 8 + 8 = 20 bytes. The count is a separate
// argument so that a test can make it disagree with the entries present.
bytes ctbo(std::initializer_list<std::array<uint64_t, 3>> entries, uint32_t count) {
    bytes payload = be32(count);
    for (const auto& e : entries)
        payload = cat({payload, be32(uint32_t(e[0])), be64(e[1]), be64(e[2])});
    return box("CTBO", payload);
}

// A CR3 file: ftyp, moov with the metadata uuid box (holding the given children), then an XMP
// uuid box at a known position for CTBO to name.
struct cr3_file {
    bytes content;
    // Position and length of the XMP text alone, without the box header and UUID in front of it,
    // as a CTBO entry has to name it.
    uint64_t xmp_offset = 0, xmp_size = 0;
};

cr3_file cr3(const bytes& metadata_children, const bytes& before_xmp = {}) {
    bytes head =
        cat({box("ftyp", text("crx \0\0\0\1crx isom"sv)),
             box("moov",
                 cat({box("mvhd", zeros(20)), box("uuid", cat({cr3_uuid, metadata_children}))})),
             before_xmp});
    bytes xmp = xmp_gps(-12.5, 130.75);
    cr3_file out;
    // Skips the 8-byte box header and the 16-byte UUID of the box that starts where head ends.
    out.xmp_offset = head.size() + 8 + 16;
    out.xmp_size = xmp.size();
    out.content = cat({head, box("uuid", cat({xmp_uuid, xmp}))});
    return out;
}

}  // namespace

TEST(SearchCr3, Cmt4GpsDirectoryInBothByteOrders) {
    for (bool big_endian : {true, false}) {
        SCOPED_TRACE(big_endian);
        bytes cmt4 = box("CMT4", tiff_gps(35.5, -120.25, big_endian, true));
        // The CMT1 box comes first and must be stepped over to reach CMT4.
        auto tags = walk_bytes(search_cr3, cr3(cat({box("CMT1", zeros(16)), cmt4})).content);
        ASSERT_EQ(tags.size(), 1u);
        EXPECT_STREQ(tags[0].source, "EXIF GPS IFD (CR3 CMT4 box)");
        // EXIF stores a position as fractions of degrees, minutes and seconds, so the result is
        // compared within a tolerance, not for equality.
        EXPECT_NEAR(tags[0].latitude, 35.5, 1e-6);
        EXPECT_NEAR(tags[0].longitude, -120.25, 1e-6);
    }
    // Not a TIFF structure: nothing.
    bytes bad = tiff_gps(1, 1, true, true);
    // A big-endian TIFF header carries the number 42 in its fourth byte; any other value there
    // must refuse the block.
    bad[3] = 43;
    EXPECT_TRUE(walk_bytes(search_cr3, cr3(box("CMT4", bad)).content).empty());
    // The metadata uuid must match exactly.
    cr3_file other = cr3(box("CMT4", tiff_gps(1, 1, true, true)));
    bytes content = other.content;
    std::size_t at = std::search(content.begin(), content.end(), cr3_uuid.begin(), cr3_uuid.end()) -
                     content.begin();
    // Changes one bit in the last byte of the UUID and leaves CMT4 intact, so an empty result can
    // only come from the UUID comparison.
    content[at + 15] ^= 1;
    EXPECT_TRUE(walk_bytes(search_cr3, content).empty());
}

TEST(SearchCr3, CtboEntryOneNamesTheXmpSpan) {
    // Built twice: first to learn where the XMP box lands, then with the right CTBO offsets
    // (the CTBO box has the same size both times).
    auto build = [](auto make_entries) {
        cr3_file probe = cr3(make_entries(0, 0));
        return cr3(make_entries(probe.xmp_offset, probe.xmp_size));
    };
    // The XMP uuid box is present in every row, also in those that expect nothing, so the walk
    // must reach it through CTBO alone and not by recognizing the box. In the "wrong" row, offset
    // 0 and size 8 point at the header of ftyp, which holds no packet. In the overflow row, offset
    // plus size wraps past 2^64 to a small number that would pass a plain comparison with the file
    // size.
    struct ctbo_case {
        const char* what;
        std::function<bytes(uint64_t, uint64_t)> entries;
        size_t found;
    } cases[] = {
        {"entry 1 first",
         [](uint64_t off, uint64_t size) {
             return ctbo({{1, off, size}, {2, 0, 10}}, 2);
         },
         1},
        {"entry 1 after others",
         [](uint64_t off, uint64_t size) {
             return ctbo({{3, 0, 10}, {1, off, size}}, 2);
         },
         1},
        // An entry 1 of size 0 is passed over for the next entry 1.
        {"empty entry 1 first",
         [](uint64_t off, uint64_t size) {
             return ctbo({{1, 0, 0}, {1, off, size}}, 2);
         },
         1},
        // The first usable entry 1 decides: a later one is never read.
        {"first usable entry 1 is wrong",
         [](uint64_t off, uint64_t size) {
             return ctbo({{1, 0, 8}, {1, off, size}}, 2);
         },
         0},
        {"count stops before entry 1",
         [](uint64_t off, uint64_t size) {
             return ctbo({{2, 0, 8}, {1, off, size}}, 1);
         },
         0},
        {"huge count, entries bounded by the box",
         [](uint64_t off, uint64_t size) {
             return ctbo({{2, 0, 8}, {1, off, size}}, 0xFFFFFFFF);
         },
         1},
        {"count 0",
         [](uint64_t off, uint64_t size) {
             return ctbo({{1, off, size}}, 0);
         },
         0},
        {"span above the cap",
         [](uint64_t off, uint64_t) {
             return ctbo({{1, off, 4194305}}, 1);
         },
         0},
        {"span past the file",
         [](uint64_t off, uint64_t size) {
             return ctbo({{1, off, size + 1000}}, 1);
         },
         0},
        {"offset that overflows",
         [](uint64_t, uint64_t size) {
             return ctbo({{1, UINT64_MAX - 2, size}}, 1);
         },
         0},
    };
    for (const ctbo_case& c : cases) {
        SCOPED_TRACE(c.what);
        auto tags = walk_bytes(search_cr3, build(c.entries).content);
        ASSERT_EQ(tags.size(), c.found);
        // Leaves before tags[0] is touched, since the vector is empty in these rows.
        if (c.found == 0) continue;
        EXPECT_STREQ(tags[0].source, "XMP packet (CR3 CTBO entry 1)");
        EXPECT_NEAR(tags[0].latitude, -12.5, 1e-9);
        EXPECT_NEAR(tags[0].longitude, 130.75, 1e-9);
    }
}

TEST(SearchCr3, CmtAndCtboTogetherInFileOrder) {
    // The probe needs the same children in the same order as the final file, with one CTBO entry
    // of zeros, or the learned offset would be wrong.
    cr3_file probe = cr3(cat({box("CMT4", tiff_gps(10, 20, false, true)), ctbo({{1, 0, 0}}, 1)}));
    cr3_file file = cr3(cat({box("CMT4", tiff_gps(10, 20, false, true)),
                             ctbo({{1, probe.xmp_offset, probe.xmp_size}}, 1)}));
    auto tags = walk_bytes(search_cr3, file.content);
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_STREQ(tags[0].source, "EXIF GPS IFD (CR3 CMT4 box)");
    EXPECT_STREQ(tags[1].source, "XMP packet (CR3 CTBO entry 1)");
}

TEST(SearchJp2, TopLevelXmpBoxes) {
    bytes signature = box("jP  ", be32(0x0D0A870A));
    bytes ftyp_jp2 = box("ftyp", text("jp2 \0\0\0\0jp2 "sv));
    // An xml box nested in jp2h, which must not be read because the walk looks at the top level
    // only.
    bytes header = box("jp2h", cat({box("ihdr", zeros(14)), box("xml ", xmp_gps(9, 9))}));
    bytes other = xmp_uuid;
    // Changes the first byte this time, where the MP4 test changes the last.
    other[0] ^= 0x80;
    // The empty xml box sits ahead of the valid ones: it must give no tag and must not end the
    // walk either.
    bytes content = cat({signature, ftyp_jp2, header, box("xml ", {}),
                         box("uuid", cat({other, xmp_gps(8, 8)})),
                         box("uuid", cat({xmp_uuid, xmp_gps(1, 2)})),
                         box("xml ", xmp_gps(3, 4)), box("jp2c", zeros(64))});
    auto tags = walk_bytes(search_jp2, content);
    ASSERT_EQ(tags.size(), 2u);  // not the one inside jp2h, not the foreign uuid
    EXPECT_STREQ(tags[0].source, "XMP packet (JP2 uuid box)");
    EXPECT_DOUBLE_EQ(tags[0].longitude, 2);
    EXPECT_STREQ(tags[1].source, "XMP packet (JP2 xml box)");
    EXPECT_DOUBLE_EQ(tags[1].longitude, 4);
    // A uuid box holding the UUID alone carries no packet.
    EXPECT_TRUE(walk_bytes(search_jp2, cat({signature, box("uuid", xmp_uuid)})).empty());
}

TEST(FindGeotags, BoxFamiliesRunTheirWalks) {
    bytes mp4 = movie(xyz_prefixed("+1+2/"));
    bytes cr3_content = cr3(box("CMT4", tiff_gps(1, 2, true, true))).content;
    bytes jp2 = cat({box("jP  ", be32(0x0D0A870A)), box("xml ", xmp_gps(1, 2))});
    // There is no meta box here, only the Exif marker and a TIFF block inside mdat. The tag has to
    // come from those bytes, though its source name speaks of a meta item.
    bytes heif = cat({box("ftyp", text("heic\0\0\0\0mif1heic"sv)),
                      box("mdat", cat({text("Exif\0\0"sv), tiff_gps(1, 2, false)}))});
    struct family_case {
        // Several numbers lead to the same walk: 415, 412 and 4 all run the QuickTime one, and
        // 286, 287 and 48 the HEIF one.
        int32_t task;
        const bytes& content;
        const char* searched;
        const char* source;
    } cases[] = {
        {415, mp4,
         "QuickTime location (moov/udta (c)xyz, moov/meta ISO6709 key, 3GPP loci); XMP in "
         "moov/udta XMP_; GoPro GPMF and Google CAMM telemetry tracks",
         "QuickTime location (moov/udta (c)xyz atom)"},
        {412, mp4,
         "QuickTime location (moov/udta (c)xyz, moov/meta ISO6709 key, 3GPP loci); XMP in "
         "moov/udta XMP_; GoPro GPMF and Google CAMM telemetry tracks",
         "QuickTime location (moov/udta (c)xyz atom)"},
        {4, mp4,
         "QuickTime location (moov/udta (c)xyz, moov/meta ISO6709 key, 3GPP loci); XMP in "
         "moov/udta XMP_; GoPro GPMF and Google CAMM telemetry tracks",
         "QuickTime location (moov/udta (c)xyz atom)"},
        {110, cr3_content, "EXIF GPS IFD in CR3 CMT4 box; XMP via CR3 CTBO entry 1",
         "EXIF GPS IFD (CR3 CMT4 box)"},
        {329, jp2,
         "XMP in JP2 uuid box / xml box; GeoJP2 tiepoint/transformation in JP2 uuid box (raw "
         ".j2k has no metadata)",
         "XMP packet (JP2 xml box)"},
        {286, heif, "EXIF GPS IFD in HEIF meta Exif item; XMP in HEIF meta mime item",
         "EXIF GPS IFD (HEIF meta Exif item)"},
        {287, heif, "EXIF GPS IFD in HEIF meta Exif item; XMP in HEIF meta mime item",
         "EXIF GPS IFD (HEIF meta Exif item)"},
        {48, heif, "EXIF GPS IFD in HEIF meta Exif item; XMP in HEIF meta mime item",
         "EXIF GPS IFD (HEIF meta Exif item)"},
    };
    // The loop never resets the list, yet every row looks at items[0]. It relies on search_path
    // starting the list afresh, for otherwise the CR3 row would still see the QuickTime tag. The
    // closing check swaps families, using 48 for the CR3 file and 110 for the others.
    for (const family_case& c : cases) {
        SCOPED_TRACE(c.task);
        temp_file file(c.content);
        ASSERT_EQ(search_path(file.path(), c.task, test_list()), 1);
        EXPECT_STREQ(test_list().searched, c.searched);
        EXPECT_STREQ(test_list().items[0].source, c.source);
        EXPECT_NEAR(test_list().items[0].latitude, 1, 1e-6);
        EXPECT_NEAR(test_list().items[0].longitude, 2, 1e-6);
        // The same file through another family's walk finds nothing.
        EXPECT_EQ(search_path(file.path(), c.task == 110 ? 48 : 110, test_list()), 0);
    }
}
