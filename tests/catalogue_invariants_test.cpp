// SPDX-License-Identifier: MIT
// Every figure the catalogue promises, computed from the table itself. The command line cannot
// show the layouts of text entries nor reach every entry, so this is where all of them are held.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/catalogue.h"

namespace {

using histogram = std::map<uint32_t, int>;

// Holds the whole format table to exact figures. Each test walks format_catalogue once, checks
// rules entry by entry, gathers tallies in local containers and compares them after the loop. The
// tests share no changing state, but their figures describe the same table, so adding or editing
// an entry can mean updating several of them together. The helpers above the tests settle what
// counts as the same signature, a type's width and a field that covers the signature.
std::string magic_key(const format_entry& e) {
    // The length is passed because a signature may contain NULs. The offset is part of the key, so
    // equal bytes at different places form separate groups.
    return std::string(e.magic, e.magic_len) + "@" + std::to_string(e.magic_offset);
}

uint32_t type_width(field_type t) {
    switch (t) {
        case field_type::u8: case field_type::i8: return 1;
        case field_type::u16: case field_type::i16: return 2;
        case field_type::u32: case field_type::i32: case field_type::f32: return 4;
        case field_type::u64: case field_type::i64: case field_type::f64: return 8;
        // Text and byte fields have no fixed width; their sizes are checked against ranges
        // instead.
        default: return 0;
    }
}

bool covers_signature(const format_entry& e, const layout_field& f) {
    // Offset and length must both match exactly, so a field that merely contains the signature, or
    // holds its first bytes, does not count.
    return e.magic_len > 0 && f.offset == e.magic_offset && f.size == e.magic_len;
}

}  // namespace

TEST(CatalogueInvariants, TaskNumbersRiseWithTheKnownGaps) {
    ASSERT_EQ(format_catalogue.size(), 986u);
    std::set<uint32_t> used;
    uint32_t last = 0;
    for (const format_entry& e : format_catalogue) {
        // Strictly greater, starting from 0, rules out duplicates and a task number of 0 as well
        // as disorder.
        EXPECT_GT(e.task, last);
        last = e.task;
        used.insert(e.task);
    }
    std::vector<uint32_t> missing;
    for (uint32_t t = 1; t <= 1035; ++t)
        if (!used.count(t)) missing.push_back(t);
    std::vector<uint32_t> want = {10, 41, 53, 202, 204, 214, 292, 389, 558, 693, 703};
    // Adds 38 numbers to the 11 above. The 49 gaps agree with the entry count: 1035 - 49 = 986.
    for (uint32_t t = 862; t <= 899; ++t) want.push_back(t);
    EXPECT_EQ(missing, want);
}

TEST(CatalogueInvariants, ExtensionsAndTheirSharing) {
    std::map<std::string, std::vector<uint32_t>> by_ext;
    for (const format_entry& e : format_catalogue) {
        std::string ext = e.ext;
        // At least a dot and one character; stopping here also keeps the checks below from working
        // on an empty extension.
        ASSERT_GE(ext.size(), 2u) << e.task;
        EXPECT_LE(ext.size(), 13u) << e.task;
        EXPECT_EQ(ext[0], '.') << e.task;
        std::string upper = ext;
        // The cast is needed because toupper is undefined for negative char values.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (ext != ".3mf" && ext != ".7z" && ext != ".frq") {
            EXPECT_EQ(ext, upper) << e.task;
        }
        // Filed under the upper-case form, so that extensions differing only in case count as
        // shared.
        by_ext[upper].push_back(e.task);
    }
    int shared = 0;
    for (const auto& [ext, tasks] : by_ext) {
        EXPECT_LE(tasks.size(), 2u) << ext;
        if (tasks.size() == 2) ++shared;
    }
    // With at most two entries per extension, 15 shared ones leave 986 - 15 = 971 distinct
    // extensions.
    EXPECT_EQ(shared, 15);
}

TEST(CatalogueInvariants, SignatureLengthsOffsetsAndGroups) {
    histogram lengths, offsets;
    std::map<std::string, std::vector<uint32_t>> groups;
    int with_magic = 0;
    for (const format_entry& e : format_catalogue) {
        // An entry without a signature still needs a valid pointer; the zero length marks the
        // absence.
        ASSERT_NE(e.magic, nullptr) << e.task;
        if (e.magic_len == 0) {
            EXPECT_EQ(e.magic_offset, 0u) << e.task;
            continue;
        }
        ++with_magic;
        EXPECT_GE(e.magic_len, 2u) << e.task;
        EXPECT_LE(e.magic_len, 39u) << e.task;
        ++lengths[e.magic_len];
        ++offsets[e.magic_offset];
        groups[magic_key(e)].push_back(e.task);
    }
    EXPECT_EQ(with_magic, 525);
    // The counts here and in the offsets below each add up to the 525 entries with a signature, so
    // a change to one signature usually touches both.
    EXPECT_EQ(lengths, (histogram{{2, 36}, {3, 32}, {4, 262}, {5, 61}, {6, 10}, {7, 15}, {8, 55}, {9, 3},
                                  {10, 6}, {11, 4}, {12, 4}, {13, 3}, {14, 2}, {15, 4}, {16, 11}, {17, 2},
                                  {18, 1}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {26, 1}, {28, 1},
                                  {29, 1}, {39, 1}}));
    EXPECT_EQ(offsets, (histogram{{0, 480}, {2, 2}, {4, 19}, {5, 1}, {7, 1}, {8, 8}, {12, 1}, {36, 1},
                                  {40, 1}, {44, 1}, {60, 1}, {64, 1}, {128, 2}, {208, 1}, {257, 2},
                                  {344, 1}, {1080, 1}, {32769, 1}}));
    int shared_groups = 0, members = 0;
    for (const auto& [key, tasks] : groups)
        if (tasks.size() > 1) {
            ++shared_groups;
            members += static_cast<int>(tasks.size());
        }
    EXPECT_EQ(shared_groups, 44);
    // The other 525 - 252 = 273 signatures belong to a single entry each.
    EXPECT_EQ(members, 252);
}

TEST(CatalogueInvariants, KindsSignaturesAndLayoutsCombine) {
    std::map<std::tuple<format_kind, bool, bool>, int> combos;
    std::map<format_kind, int> kinds;
    int big = 0;
    for (const format_entry& e : format_catalogue) {
        // Pointer and count must agree, since other loops test only the count before they index
        // the layout.
        EXPECT_EQ(e.layout == nullptr, e.layout_count == 0) << e.task;
        EXPECT_LE(e.big_endian, 1u) << e.task;
        ++combos[{e.kind, e.magic_len > 0, e.layout_count > 0}];
        ++kinds[e.kind];
        big += e.big_endian == 1;
    }
    using k = format_kind;
    // Keys read as kind, has a signature, has a layout. Whole maps are compared, so a combination
    // not listed must not occur: no unknown entry has a layout, for instance. The rows sum to the
    // kind totals below, such as 427 + 162 + 6 + 2 = 597.
    EXPECT_EQ(combos, (std::map<std::tuple<format_kind, bool, bool>, int>{
                          {{k::binary, true, true}, 427}, {{k::binary, false, true}, 162},
                          {{k::binary, true, false}, 6}, {{k::binary, false, false}, 2},
                          {{k::text, false, false}, 166}, {{k::text, true, false}, 83},
                          {{k::text, true, true}, 2}, {{k::text, false, true}, 1},
                          {{k::unknown, false, false}, 130}, {{k::unknown, true, false}, 7}}));
    EXPECT_EQ(kinds[k::binary], 597);
    EXPECT_EQ(kinds[k::text], 252);
    EXPECT_EQ(kinds[k::unknown], 137);
    EXPECT_EQ(big, 88);
}

TEST(CatalogueInvariants, LayoutSizesTypesAndNames) {
    histogram sizes;
    std::map<field_type, int> types;
    std::map<std::string, int> names;
    int fields = 0;
    for (const format_entry& e : format_catalogue) {
        if (e.layout_count == 0) continue;
        EXPECT_LE(e.layout_count, 49) << e.task;
        ++sizes[static_cast<uint32_t>(e.layout_count)];
        for (int32_t i = 0; i < e.layout_count; ++i) {
            ++types[e.layout[i].type];
            ++names[e.layout[i].name];
            ++fields;
        }
    }
    // Maps fields per layout to the number of such layouts. The counts sum to 592, the entries
    // that have a layout at all.
    EXPECT_EQ(sizes, (histogram{{1, 127}, {2, 68}, {3, 46}, {4, 42}, {5, 42}, {6, 33}, {7, 23}, {8, 21},
                                {9, 16}, {10, 7}, {11, 52}, {12, 12}, {13, 5}, {14, 12}, {15, 4}, {16, 20},
                                {17, 13}, {18, 11}, {19, 8}, {20, 2}, {21, 6}, {22, 1}, {23, 2}, {24, 3},
                                {25, 2}, {26, 1}, {27, 1}, {30, 1}, {31, 2}, {32, 1}, {33, 1}, {34, 1},
                                {36, 2}, {39, 1}, {41, 2}, {49, 1}}));
    EXPECT_EQ(fields, 4262);
    using t = field_type;
    // These counts sum to the 4262 fields above.
    EXPECT_EQ(types, (std::map<field_type, int>{{t::u8, 454}, {t::u16, 1021}, {t::u32, 1106}, {t::u64, 171},
                                                {t::i8, 5}, {t::i16, 46}, {t::i32, 470}, {t::i64, 7},
                                                {t::f32, 35}, {t::f64, 53}, {t::ascii, 624}, {t::bytes, 270}}));
    EXPECT_EQ(names["magic"], 233);
    EXPECT_EQ(names["signature"], 107);
    EXPECT_EQ(names["version"], 106);
    EXPECT_EQ(names["flags"], 77);
    EXPECT_EQ(names["method"], 50);
    // Keeps the five names above the most frequent ones: "method" stands at 50, so any other name
    // has to stay below that.
    for (const auto& [name, n] : names)
        if (name != "magic" && name != "signature" && name != "version" && name != "flags" && name != "method") {
            EXPECT_LT(n, 50) << name;
        }
}

TEST(CatalogueInvariants, FieldsAreWellFormedOrderedAndDistinct) {
    // A layout is its full list of names, offsets, sizes and types, so two layouts may share
    // fields but not be equal throughout.
    std::set<std::vector<std::tuple<std::string, uint32_t, uint32_t, field_type>>> seen;
    int covering = 0, covering_numeric = 0, largest_bytes = 0;
    uint32_t farthest = 0, farthest_task = 0;
    // These tasks list the signature field first although it lies further into the file than the
    // second field, so the order check skips them and a separate one follows the field loop.
    const std::set<uint32_t> signature_first = {1008, 1009, 1018, 1028};
    for (const format_entry& e : format_catalogue) {
        if (e.layout_count == 0) continue;
        std::vector<std::tuple<std::string, uint32_t, uint32_t, field_type>> key;
        bool cover = false, cover_text = false;
        for (int32_t i = 0; i < e.layout_count; ++i) {
            const layout_field& f = e.layout[i];
            key.emplace_back(f.name, f.offset, f.size, f.type);
            for (const char* c = f.name; *c; ++c)
                EXPECT_TRUE((*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') || *c == '_') << e.task;
            if (f.type == field_type::ascii) {
                EXPECT_GE(f.size, 1u) << e.task << " " << f.name;
                EXPECT_LE(f.size, 1024u) << e.task << " " << f.name;
            } else if (f.type == field_type::bytes) {
                EXPECT_GE(f.size, 2u) << e.task << " " << f.name;
                EXPECT_LE(f.size, 32000u) << e.task << " " << f.name;
                if (f.size == 32000) ++largest_bytes;
            } else {
                EXPECT_EQ(f.size, type_width(f.type)) << e.task << " " << f.name;
            }
            // Widened before adding, so that a large offset plus a size cannot wrap in 32 bits.
            uint64_t end = uint64_t{f.offset} + f.size;
            // On a tie the lower task number is kept.
            if (end > farthest || (end == farthest && e.task < farthest_task)) {
                farthest = static_cast<uint32_t>(end);
                farthest_task = e.task;
            }
            if (covers_signature(e, f)) {
                cover = true;
                cover_text |= f.type == field_type::ascii || f.type == field_type::bytes;
            }
            if (i == 0) continue;
            const layout_field& prev = e.layout[i - 1];
            if (signature_first.count(e.task)) continue;
            // The one permitted overlap: the second field starts at 2, inside the first, which
            // spans bytes 0 to 3. Only this pair is exempt; the later fields of task 954 go
            // through the general check.
            if (e.task == 954 && i == 1) {
                EXPECT_EQ(prev.offset, 0u);
                EXPECT_EQ(prev.size, 4u);
                EXPECT_EQ(f.offset, 2u);
                EXPECT_EQ(f.size, 1u);
                continue;
            }
            // A field may begin where the previous one ends or later. Gaps are fine, overlaps are
            // not: after offset 4 and size 2, the next must start at 6 or beyond.
            EXPECT_GE(f.offset, prev.offset + prev.size) << e.task << " " << f.name;
        }
        if (signature_first.count(e.task)) {
            EXPECT_TRUE(covers_signature(e, e.layout[0])) << e.task;
            EXPECT_LT(e.layout[1].offset, e.layout[0].offset) << e.task;
        }
        if (cover) {
            ++covering;
            // Counts entries whose signature is covered by number fields only, with no text or
            // bytes field over the same range.
            covering_numeric += !cover_text;
        }
        // insert gives false in second when an equal layout is already present.
        EXPECT_TRUE(seen.insert(key).second) << "layout of task " << e.task << " repeats another";
    }
    EXPECT_EQ(covering, 308);
    EXPECT_EQ(covering_numeric, 20);
    EXPECT_EQ(largest_bytes, 1);
    EXPECT_EQ(farthest, 32839u);
    EXPECT_EQ(farthest_task, 317u);
}

TEST(CatalogueInvariants, EveryEntryNamesWhereItsLayoutComesFrom) {
    for (const format_entry& e : format_catalogue) {
        // Must hold before the string checks below, since strlen cannot take a null pointer.
        ASSERT_NE(e.derivation, nullptr) << e.task;
        if (e.layout_count == 0) {
            // Without a layout the word depends on the kind alone, so a text entry that has no
            // signature either still says "magic-only".
            EXPECT_STREQ(e.derivation, e.kind == format_kind::unknown ? "unknown" : "magic-only") << e.task;
        } else {
            // "magic-only" is exactly 10 characters, so this bound keeps both fixed words off
            // entries that have a layout.
            EXPECT_GT(std::strlen(e.derivation), 10u) << e.task;
        }
    }
}
