// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "fixtures/fixtures.h"
#include "output/output.h"
#include "geotag/geotag.h"

using namespace fixture;
using namespace std::literals;

namespace {

// ---------------------------------------------------------------------------------------------
// Item location boxes

struct extent {
    uint64_t offset;
    uint64_t length;
    uint64_t index = 0;
};

struct iloc_item {
    uint32_t id;
    uint64_t base_offset;
    std::vector<extent> extents;
    uint16_t construction_method = 0;
};

struct iloc_layout {
    uint8_t version;
    unsigned offset_size = 4, length_size = 4, base_offset_size = 0, index_size = 0;
};

// The iloc payload as ISO/IEC 14496-12 lays it out for versions 0, 1 and 2.
bytes iloc_payload(const iloc_layout& l, const std::vector<iloc_item>& items) {
    bool wide = l.version >= 2;
    bytes out = {l.version,
                 0,
                 0,
                 0,
                 uint8_t(l.offset_size << 4 | l.length_size),
                 uint8_t(l.base_offset_size << 4 | (l.version >= 1 ? l.index_size : 0))};
    out = cat({out, be(items.size(), int(wide ? 4 : 2))});
    for (const iloc_item& it : items) {
        out = cat({out, be(it.id, int(wide ? 4 : 2))});
        if (l.version >= 1) out = cat({out, be16(it.construction_method)});
        out = cat({out, be16(0), be(it.base_offset, int(l.base_offset_size)),
                   be16(uint16_t(it.extents.size()))});
        for (const extent& e : it.extents) {
            if (l.version >= 1) out = cat({out, be(e.index, int(l.index_size))});
            out = cat({out, be(e.offset, int(l.offset_size)), be(e.length, int(l.length_size))});
        }
    }
    return out;
}

struct location {
    int found;
    uint64_t offset, length;
};

location locate(const bytes& iloc, uint32_t id) {
    location out{0, 0, 0};
    out.found = find_item_location(iloc, id, &out.offset, &out.length);
    return out;
}

// ---------------------------------------------------------------------------------------------
// HEIF files

struct heif_item {
    uint32_t id;
    std::string type;          // "Exif", "mime", "hvc1"
    std::string content_type;  // for mime items
    bytes data;
    uint8_t infe_version = 2;
};

bytes infe(const heif_item& it) {
    if (it.infe_version >= 2) {
        bytes id = it.infe_version == 2 ? be16(uint16_t(it.id)) : be32(it.id);
        bytes body = cat({id, be16(0), text(it.type), text("\0"sv)});
        if (it.type == "mime") body = cat({body, text(it.content_type), bytes{0}});
        return full_box("infe", it.infe_version, 0, body);
    }
    // Versions 0 and 1: item name, content type and encoding as texts.
    return full_box(
        "infe", it.infe_version, 0,
        cat({be16(uint16_t(it.id)), be16(0), text(it.content_type), bytes{0}, bytes{0}}));
}

bytes iinf_box(uint8_t version, const std::vector<heif_item>& items) {
    bytes entries;
    for (const heif_item& it : items) entries = cat({entries, infe(it)});
    return full_box(
        "iinf", version, 0,
        cat({version == 0 ? be16(uint16_t(items.size())) : be32(uint32_t(items.size())), entries}));
}

struct heif_options {
    uint8_t iloc_version = 0;
    uint8_t iinf_version = 0;
    bool base_offsets = false;  // items located by base offset + extent offset
    bool with_iloc = true;
    bytes extra_mdat = {};  // bytes after the items (decoys for the scan)
};

// ftyp, meta (hdlr, iinf, iloc) and mdat holding the items' bytes; built twice so that the
// iloc offsets (whose width does not depend on their values) point into the mdat.
bytes heif_file(const std::vector<heif_item>& items, const heif_options& o = {}) {
    auto build = [&](uint64_t data_start) {
        std::vector<iloc_item> locs;
        uint64_t at = data_start;
        for (const heif_item& it : items) {
            if (o.base_offsets)
                locs.push_back({it.id, at, {{0, it.data.size()}}});
            else
                locs.push_back({it.id, 0, {{at, it.data.size()}}});
            at += it.data.size();
        }
        iloc_layout layout{o.iloc_version, 4, 4, o.base_offsets ? 4u : 0u, 0};
        bytes meta_children =
            cat({full_box("hdlr", 0, 0, cat({be32(0), text("pict"), zeros(13)})),
                 box("pitm", cat({be32(0), be16(1)})), iinf_box(o.iinf_version, items)});
        if (o.with_iloc)
            meta_children = cat({meta_children, box("iloc", iloc_payload(layout, locs))});
        bytes mdat_payload;
        for (const heif_item& it : items) mdat_payload = cat({mdat_payload, it.data});
        mdat_payload = cat({mdat_payload, o.extra_mdat});
        bytes head = cat({box("ftyp", text("heic\0\0\0\0mif1heic"sv)), meta_full(meta_children)});
        return std::pair{head.size() + 8, cat({head, box("mdat", mdat_payload)})};
    };
    return build(build(0).first).second;
}

// The Exif item's own form: a big-endian offset to the TIFF header, counted from after it.
bytes exif_with_offset(const bytes& tiff) { return cat({be32(6), text("Exif\0\0"sv), tiff}); }
// An offset that leads past the item: only the signature scan finds the block.
bytes exif_with_bad_offset(const bytes& tiff) { return cat({be32(999), text("Exif\0\0"sv), tiff}); }

const heif_item image_item{1, "hvc1", "", zeros(32)};

}  // namespace

TEST(FindItemLocation, VersionsOfTheLayout) {
    std::vector<iloc_item> items = {{1, 0, {{100, 10}}}, {7, 5000, {{300, 40}, {900, 50}}}};
    struct layout_case {
        const char* what;
        iloc_layout layout;
        uint32_t id;
        location expected;
    } cases[] = {
        {"version 0", {0, 4, 4, 0, 0}, 1, {1, 100, 10}},
        {"version 0, base offset", {0, 4, 4, 4, 0}, 7, {1, 5300, 40}},  // only the first extent
        {"version 1", {1, 4, 4, 0, 0}, 7, {1, 300, 40}},
        {"version 1, base and index", {1, 4, 4, 8, 4}, 7, {1, 5300, 40}},
        {"version 2", {2, 4, 4, 0, 0}, 7, {1, 300, 40}},
        {"version 2, 8-byte fields", {2, 8, 8, 8, 8}, 7, {1, 5300, 40}},
        {"no offset or length fields", {0, 0, 0, 4, 0}, 7, {1, 5000, 0}},
        {"absent item", {1, 4, 4, 0, 0}, 3, {0, 0, 0}},
    };
    for (const layout_case& c : cases) {
        SCOPED_TRACE(c.what);
        location got = locate(iloc_payload(c.layout, items), c.id);
        EXPECT_EQ(got.found != 0, c.expected.found != 0);
        if (!c.expected.found) continue;
        EXPECT_EQ(got.offset, c.expected.offset);
        EXPECT_EQ(got.length, c.expected.length);
    }
}

TEST(FindItemLocation, WideIdsAndCounts) {
    // Version 2 reads 32-bit item IDs and a 32-bit count.
    bytes v2 = iloc_payload({2}, {{0x10002, 0, {{1, 1}}}, {2, 0, {{64, 8}}}});
    EXPECT_EQ(locate(v2, 2).offset, 64u);
    EXPECT_EQ(v2[6], 0);  // the count's high bytes
    EXPECT_EQ(v2[9], 2);
    // Version 1 keeps 16-bit IDs: the item after a 16-bit ID is still found.
    EXPECT_EQ(locate(iloc_payload({1}, {{9, 0, {{1, 1}}}, {2, 0, {{77, 3}}}}), 2).offset, 77u);
}

TEST(FindItemLocation, RefusesWhatItCannotLocate) {
    bytes good = iloc_payload({1}, {{1, 0, {{100, 10}}}});
    bytes truncated(good.begin(), good.end() - 1);
    bytes no_items = iloc_payload({0}, {});
    bytes no_extents = iloc_payload({0}, {{1, 0, {}}});
    bytes idat_item = iloc_payload({1}, {{1, 0, {{100, 10}}, 1}});
    bytes overflow = iloc_payload({1, 8, 4, 8, 0}, {{1, UINT64_MAX - 5, {{10, 1}}}});
    bytes wide_nibble = good;
    wide_nibble[4] = 0x94;  // a 9-byte offset field
    struct refuse_case {
        const char* what;
        bytes iloc;
    } cases[] = {
        {"five bytes", bytes(good.begin(), good.begin() + 5)},
        {"truncated extent", truncated},
        {"count 0", no_items},
        {"item without extents", no_extents},
        // The location of an item kept in idat is not a file offset.
        {"construction method 1", idat_item},
        {"base + extent offset overflows", overflow},
        {"field wider than 8 bytes", wide_nibble},
        {"huge count, one item",
         [] {
             bytes b = iloc_payload({2}, {{5, 0, {{1, 1}}}});
             b[6] = 0xFF;
             return b;
         }()},
    };
    for (const refuse_case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(locate(c.iloc, 1).found, 0);
    }
    EXPECT_EQ(locate(good, 1).found, 1);
}

TEST(SearchHeif, ExifItemWithTiffHeaderIsReadThroughItsLocation) {
    // The scan would find the decoy after the items; it must not run when the item gave a tag.
    heif_options with_decoy;
    with_decoy.extra_mdat = exif_with_offset(tiff_gps(-5, -6, true));
    for (uint8_t version : {0, 1, 2}) {
        for (bool base : {false, true}) {
            SCOPED_TRACE(std::to_string(version) + (base ? " base offsets" : ""));
            heif_options o = with_decoy;
            o.iloc_version = version;
            o.base_offsets = base;
            auto tags =
                walk_bytes(search_heif,
                         heif_file({image_item, {2, "Exif", "", tiff_gps(51.5, -0.125, true)}}, o));
            ASSERT_EQ(tags.size(), 1u);
            EXPECT_STREQ(tags[0].source, "EXIF GPS IFD (HEIF meta Exif item)");
            EXPECT_NEAR(tags[0].latitude, 51.5, 1e-6);
            EXPECT_NEAR(tags[0].longitude, -0.125, 1e-6);
        }
    }
}

TEST(SearchHeif, ExifItemTiffHeaderOffset) {
    const bytes tiff = tiff_gps(10.25, 20.5, false);
    struct offset_case {
        const char* what;
        bytes item;
        size_t found;
    } cases[] = {
        {"offset 6, then the JPEG identifier", exif_with_offset(tiff), 1},
        {"offset 0", cat({be32(0), tiff}), 1},
        {"a TIFF header at the start, as some writers make it", tiff, 1},
        {"offset leads past the item: the scan finds it", exif_with_bad_offset(tiff), 1},
        {"offset 0 but no TIFF header there", cat({be32(0), text("XXXX"sv), tiff}), 0},
        {"offset leads into the last 3 bytes", cat({be32(uint32_t(tiff.size() + 2)), tiff}), 0},
        {"offset FFFFFFFF", cat({be32(0xFFFFFFFFu), tiff}), 0},
        {"3 bytes", text("II*"sv), 0},
    };
    for (const offset_case& c : cases) {
        SCOPED_TRACE(c.what);
        auto tags = walk_bytes(search_heif, heif_file({image_item, {2, "Exif", "", c.item}},
                                                    {.iloc_version = 1}));
        ASSERT_EQ(tags.size(), c.found);
        if (c.found == 0) continue;
        EXPECT_STREQ(tags[0].source, "EXIF GPS IFD (HEIF meta Exif item)");
        EXPECT_NEAR(tags[0].latitude, 10.25, 1e-6);
        EXPECT_NEAR(tags[0].longitude, 20.5, 1e-6);
    }
}

// The Exif item read by its own pass comes before the XMP item; one that only the scan finds
// comes after it.
TEST(SearchHeif, ExifItemComesBeforeXmpUnlessTheScanFindsIt) {
    const heif_item xmp{3, "mime", "application/rdf+xml", xmp_gps(-33.5, 18.25)};
    for (bool scanned : {false, true}) {
        SCOPED_TRACE(scanned ? "scan" : "item pass");
        const bytes tiff = tiff_gps(10.25, 20.5, false);
        const heif_item exif{2, "Exif", "", scanned ? exif_with_bad_offset(tiff) : exif_with_offset(tiff)};
        auto tags = walk_bytes(search_heif, heif_file({image_item, exif, xmp}, {.iloc_version = 1}));
        ASSERT_EQ(tags.size(), 2u);
        const geotag& first_exif = scanned ? tags[1] : tags[0];
        const geotag& first_xmp = scanned ? tags[0] : tags[1];
        EXPECT_STREQ(first_exif.source, "EXIF GPS IFD (HEIF meta Exif item)");
        EXPECT_NEAR(first_exif.longitude, 20.5, 1e-6);
        EXPECT_STREQ(first_xmp.source, "XMP packet (HEIF meta mime item)");
        EXPECT_DOUBLE_EQ(first_xmp.latitude, -33.5);
    }
}

// Every output form renders the one search the analysis made: a HEIF file that needed the
// scan shows in its text report the geotags its JSON line has, in the same order.
TEST(SearchHeif, TextAndJsonShowTheOneSearch) {
    heif_item exif{2, "Exif", "", exif_with_bad_offset(tiff_gps(10.25, 20.5, false))};
    heif_item xmp{3, "mime", "application/rdf+xml", xmp_gps(-33.5, 18.25)};
    heif_item bare{2, "Exif", "", exif_with_bad_offset(bytes(40, 0))};
    const std::vector<std::pair<bytes, int>> files = {
        {heif_file({image_item, exif, xmp}, {.iloc_version = 1}), 2},
        {heif_file({image_item, bare}, {.iloc_version = 1}), 0},
    };
    scratch_dir dir;
    for (const auto& [content, expected] : files) {
        const std::string path = dir.write("photo.heic", content);
        file_report r{};
        ASSERT_EQ(analyze_file(test_ctx(), path.c_str(), &r), status_identified);
        ASSERT_EQ(r.geotags.count, expected);
        text_buffer text{};
        append_text_report(&text, r, false);
        const std::string shown(text.data, text.length);
        std::free(text.data);
        char* json = report_to_json(r);
        ASSERT_NE(json, nullptr);
        const std::string line(json);
        std::free(json);
        std::size_t in_text = 0, in_json = 0;
        for (int i = 0; i < expected; ++i) {
            const std::string source = r.geotags.items[i].source;
            in_text = shown.find("  source: " + source + "\n", in_text);
            in_json = line.find("\"source\":\"" + source + "\"", in_json);
            ASSERT_NE(in_text, std::string::npos) << shown;
            ASSERT_NE(in_json, std::string::npos) << line;
        }
        EXPECT_EQ(shown.find("none found") != std::string::npos, expected == 0) << shown;
        free_report(&r);
    }
}

TEST(SearchHeif, ItemEntriesThatThePassesAcceptOrNot) {
    bytes tiff = tiff_gps(1, 2, true);
    bytes packet = xmp_gps(3, 4);
    struct entry_case {
        const char* what;
        std::vector<heif_item> items;
        heif_options options;
        std::vector<std::string> sources;
    } cases[] = {
        {"iinf version 1 with a 32-bit count",
         {image_item, {2, "Exif", "", tiff}},
         {.iinf_version = 1},
         {"EXIF GPS IFD (HEIF meta Exif item)"}},
        // An infe of version 3 has a 32-bit ID, so its type is not where the pass looks;
        // the item's bytes hold no Exif signature for the scan either.
        {"infe version 3", {image_item, {2, "Exif", "", tiff, 3}}, {}, {}},
        {"XMP in infe version 1",
         {image_item, {2, "", "application/rdf+xml", packet, 1}},
         {},
         {"XMP packet (HEIF meta mime item)"}},
        {"XMP with a charset",
         {image_item, {2, "mime", "application/rdf+xml; charset=utf-8", packet}},
         {},
         {}},
        {"mime of another type", {image_item, {2, "mime", "image/jpeg", packet}}, {}, {}},
        {"both items",
         {{2, "mime", "application/rdf+xml", packet}, {3, "Exif", "", tiff}},
         {},
         {"EXIF GPS IFD (HEIF meta Exif item)", "XMP packet (HEIF meta mime item)"}},
        {"no iloc",
         {{2, "Exif", "", exif_with_offset(tiff)}},
         {.with_iloc = false},
         {"EXIF GPS IFD (HEIF meta Exif item)"}},
    };
    for (const entry_case& c : cases) {
        SCOPED_TRACE(c.what);
        auto tags = walk_bytes(search_heif, heif_file(c.items, c.options));
        ASSERT_EQ(tags.size(), c.sources.size());
        for (size_t i = 0; i < tags.size(); ++i) EXPECT_STREQ(tags[i].source, c.sources[i].c_str());
    }
}

TEST(SearchHeif, OnlyTheLastMetaBoxCounts) {
    bytes first = heif_file({image_item, {2, "Exif", "", tiff_gps(1, 2, true)}});
    // A second meta box without iloc: the first one's items are not used.
    bytes second_meta =
        meta_full(cat({full_box("hdlr", 0, 0, zeros(20)), iinf_box(0, {image_item})}));
    EXPECT_TRUE(walk_bytes(search_heif, cat({first, second_meta})).empty());
    // A meta box of 4 payload bytes or fewer changes nothing.
    EXPECT_EQ(walk_bytes(search_heif, cat({first, full_box("meta", 0, 0, {})})).size(), 1u);
    // A meta box shorter than 12 bytes drops what the earlier one held.
    EXPECT_TRUE(walk_bytes(search_heif, cat({first, full_box("meta", 0, 0, zeros(6))})).empty());
}

TEST(SearchHeif, SignatureScanEdges) {
    bytes tiff = tiff_gps(7, 8, true);
    struct scan_case {
        const char* what;
        bytes content;
        size_t found;
    } cases[] = {
        {"Exif at the very end with 7 bytes",
         cat({box("ftyp", text("heic")), text("Exif\0\0MM\0*\0\0\0"sv)}), 0},
        {"two signatures in a row", cat({text("Exif\0\0Exif\0\0"sv), tiff}), 1},
        {"signature then no TIFF, then a good one",
         cat({text("Exif\0\0XX"sv), zeros(10), text("Exif\0\0"sv), tiff}), 1},
        {"bytes before Exif do not matter", cat({text("EEExif\0\0"sv), tiff}), 1},
        {"empty file", {}, 0},
    };
    for (const scan_case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(walk_bytes(search_heif, c.content).size(), c.found);
    }
}

TEST(SearchHeif, ScanGivesUpAfterManyTiffHeaders) {
    // Headers whose first directory lies outside the data: cheap to refuse, but each counts.
    auto decoys = [](int n) {
        bytes out;
        for (int i = 0; i < n; ++i) out = cat({out, text("Exif\0\0MM\0*"sv), be32(0xFFFFFF00)});
        return out;
    };
    bytes good = cat({text("Exif\0\0"sv), tiff_gps(5, 6, true)});
    EXPECT_EQ(walk_bytes(search_heif, cat({decoys(1023), good})).size(), 1u);
    EXPECT_TRUE(walk_bytes(search_heif, cat({decoys(1024), good})).empty());
    // Signatures without a TIFF header after them cost nothing and do not count.
    bytes bare;
    for (int i = 0; i < 5000; ++i) bare = cat({bare, text("Exif\0\0"sv)});
    EXPECT_EQ(walk_bytes(search_heif, cat({bare, good})).size(), 1u);
}

TEST(SearchHeif, ScanCoversTheFirst64MiBOnly) {
    // Sparse files whose only Exif block lies just inside or just beyond the scanned bytes.
    bytes block = cat({text("Exif\0\0"sv), tiff_gps(12, 34, true)});
    const uint64_t cap = 64ull << 20;
    for (auto [at, expected] :
         {std::pair{cap - block.size(), 1}, std::pair{cap - 10, 0}, std::pair{cap + 4096, 0}}) {
        SCOPED_TRACE(at);
        temp_file file(box("ftyp", text("heic")));
        int fd = ::open(file.path(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, block.data(), block.size(), off_t(at)), ssize_t(block.size()));
        ASSERT_EQ(::ftruncate(fd, off_t(cap + (8ull << 20))), 0);
        ::close(fd);
        test_list().count = 0;
        walk_path(search_heif, file.path(), test_list());
        EXPECT_EQ(test_list().count, expected);
    }
}

TEST(SearchHeif, ScanFindsBlocksAcrossItsReads) {
    // The scan reads the file in pieces of 1 MiB: a signature or a TIFF header may straddle two
    // of them, and a hole may end right before the block.
    bytes block = cat({text("Exif\0\0"sv), tiff_gps(21, 43, true)});
    const uint64_t piece = 1 << 20;
    for (uint64_t at : {piece - 3, piece - 6, piece - 7, piece - 1, piece, 2 * piece - 2}) {
        SCOPED_TRACE(at);
        for (bool sparse : {false, true}) {
            bytes filler(sparse ? 0 : 3 * piece, 0x55);
            temp_file file(cat({box("ftyp", text("heic")), filler}));
            int fd = ::open(file.path(), O_WRONLY);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::pwrite(fd, block.data(), block.size(), off_t(at)), ssize_t(block.size()));
            if (sparse) {
                ASSERT_EQ(::ftruncate(fd, off_t(3 * piece)), 0);
            }
            ::close(fd);
            test_list().count = 0;
            walk_path(search_heif, file.path(), test_list());
            ASSERT_EQ(test_list().count, 1) << (sparse ? "sparse" : "dense");
            EXPECT_DOUBLE_EQ(test_list().items[0].latitude, 21);
        }
    }
}

TEST(SearchHeif, PhonePhotographs) {
    struct photo_case {
        const char* file;
        int32_t task;
        double latitude, longitude, altitude;
    } cases[] = {
        {"iphone_IMG_5195.HEIC", 286, 39 + 3 / 60.0 + 4.84 / 3600, -(94 + 17 / 60.0 + 19.58 / 3600),
         260.56063829787234},
        {"HMD_Nokia_8.3_5G.heif", 287, 40 + 47 / 60.0 + 19.266792 / 3600, -(4 + 18.50706 / 3600),
         1942.4216},
        // Its Exif item puts the TIFF header right after a zero offset, where the scan for
        // "Exif" 00 00 cannot find it.
        {"HMD_Nokia_8.3_5G_hdr.heif", 287, 40 + 39 / 60.0 + 46.7766 / 3600,
         -(3 + 45 / 60.0 + 49.465836 / 3600), 940.3186},
    };
    for (const photo_case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = std::string(MORVI_SOURCE_DIR) + "/tests/data/" + c.file;
        ASSERT_EQ(search_path(path.c_str(), c.task, test_list()), 1);
        const geotag& tag = test_list().items[0];
        EXPECT_STREQ(test_list().searched,
                     "EXIF GPS IFD in HEIF meta Exif item; XMP in HEIF meta mime item");
        EXPECT_STREQ(tag.source, "EXIF GPS IFD (HEIF meta Exif item)");
        EXPECT_NEAR(tag.latitude, c.latitude, 1e-9);
        EXPECT_NEAR(tag.longitude, c.longitude, 1e-9);
        EXPECT_EQ(tag.has_altitude, 1);
        EXPECT_NEAR(tag.altitude_m, c.altitude, 1e-6);
    }
}
