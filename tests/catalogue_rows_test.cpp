// SPDX-License-Identifier: MIT
// The rows of the catalogue whose columns are fixed: the dispatch rows of the geotag search, the
// shared extensions, the text entries with layouts, the binary entries without one, the unknown
// entries with signatures, the long and far signatures, the groups of shared signatures and the
// five layouts given field by field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"

namespace {

// One expected catalogue entry written out by hand. The task is the lookup key, and expect_row
// compares the six other columns with what the catalogue holds. A layout_count of 0 stands for an
// entry that has no header fields.
struct spelled_row {
    uint32_t task;
    const char* ext;
    // Must be lower-case with two digits per byte, because it is compared as text with what hex_of
    // builds. The empty string works for an entry without a signature since hex_of then returns an
    // empty string as well.
    const char* magic_hex;  // "" for none
    // Byte position in the file where the signature starts, so ".3G2" with offset 4 is matched
    // from the fifth byte on.
    uint32_t offset;
    format_kind kind;
    uint32_t big_endian;
    int32_t layout_count;
};

// Expected signature alone, for rows where only its bytes and position are of interest. Kind, byte
// order and layout are not compared through this type, though some of its tasks, such as 94 and
// 802, also stand in a spelled_row table.
struct spelled_signature {
    uint32_t task;
    const char* magic_hex;
    uint32_t offset;
};

// The whole set of tasks that have one signature at one offset. The members are compared as a
// sequence, so they must stand in catalogue order, which for these lists means rising task
// numbers.
struct spelled_group {
    const char* magic_hex;
    uint32_t offset;
    std::vector<uint32_t> members;
};

// One expected header field. The offset counts from the start of the file and not from the
// signature, and the size is in bytes. The integer types have sizes that fit them (u8 is 1, u16 is
// 2, u32 is 4), while ascii and bytes fields take whatever length the row gives.
struct spelled_field {
    const char* name;
    uint32_t offset;
    uint32_t size;
    field_type type;
};

// The complete expected layout of one task, in order. The number of fields listed is itself part
// of the expectation, as it is compared with the entry's layout_count.
struct spelled_layout {
    uint32_t task;
    std::vector<spelled_field> fields;
};


// Signature, byte order and layout are separate columns here, and none can be worked out from
// another. Tasks 109, 445 and 730 all have 49492a00 at offset 0, yet 445 has big_endian 1 and the
// other two have 0. Tasks 399 and 805 are repeated in unknown_rows_with_signatures, so a change to
// either entry has to be made in both tables.
const spelled_row dispatch_rows[] = {
    {3, ".3G2", "66747970336732", 4, format_kind::binary, 1, 4},
    {4, ".3GP", "66747970336770", 4, format_kind::binary, 1, 4},
    {47, ".AVI", "52494646", 0, format_kind::binary, 0, 18},
    {48, ".AVIF", "6674797061766966", 4, format_kind::binary, 1, 4},
    {109, ".CR2", "49492a00", 0, format_kind::binary, 0, 3},
    {110, ".CR3", "66747970", 4, format_kind::binary, 1, 4},
    {140, ".DIVX", "52494646", 0, format_kind::binary, 0, 12},
    {144, ".DNG", "4d4d002a", 0, format_kind::binary, 1, 3},
    {199, ".EXR", "762f3101", 0, format_kind::binary, 0, 2},
    {207, ".F4V", "6674797066347620", 4, format_kind::binary, 1, 4},
    {257, ".GEOTIFF", "4d4d002a", 0, format_kind::binary, 0, 2},
    {286, ".HEIC", "6674797068656963", 4, format_kind::binary, 1, 4},
    {287, ".HEIF", "6674797068656963", 4, format_kind::binary, 1, 4},
    {329, ".JP2", "0000000c6a502020", 0, format_kind::binary, 1, 7},
    {331, ".JPEG", "ffd8ff", 0, format_kind::binary, 1, 4},
    {332, ".JPG", "ffd8ff", 0, format_kind::binary, 1, 4},
    {370, ".M4A", "667479704d344120", 4, format_kind::binary, 1, 4},
    {373, ".M4V", "667479704d345620", 4, format_kind::binary, 1, 4},
    {399, ".MKV", "1a45dfa3", 0, format_kind::unknown, 0, 0},
    {412, ".MOV", "6674797071742020", 4, format_kind::binary, 1, 4},
    {415, ".MP4", "66747970", 4, format_kind::binary, 1, 4},
    {445, ".NEF", "49492a00", 0, format_kind::binary, 1, 3},
    {564, ".PNG", "89504e470d0a1a0a", 0, format_kind::binary, 1, 10},
    {575, ".PSD", "38425053", 0, format_kind::binary, 1, 8},
    {730, ".TIFF", "49492a00", 0, format_kind::binary, 0, 3},
    {805, ".WEBM", "1a45dfa3", 0, format_kind::unknown, 0, 0},
    {861, ".WEBP", "52494646", 0, format_kind::binary, 0, 3},
};

// Each extension in this table belongs to two tasks, which is why rows are looked up by task and
// not by extension. Most pairs differ in signature, kind or layout, as 81 and 82 do for .CDR. The
// .INI pair (311, 312) and the .PBO pair (519, 520) agree in every column but the task, so only
// the number tells them apart.
const spelled_row shared_extension_rows[] = {
    {62, ".BIN", "", 0, format_kind::binary, 1, 18},
    {81, ".CDR", "504b0304", 0, format_kind::binary, 0, 11},
    {82, ".CDR", "52494646", 0, format_kind::binary, 0, 3},
    {94, ".CMOD", "2363656c6d6f64656c5f62696e617279", 0, format_kind::binary, 0, 2},
    {95, ".CMOD", "2363656c6d6f64656c5f5f6173636969", 0, format_kind::text, 0, 0},
    {119, ".CUBE", "", 0, format_kind::binary, 0, 20},
    {120, ".CUBE", "476175737369616e2043756265", 5, format_kind::text, 0, 12},
    {129, ".DB", "53514c69746520666f726d6174203300", 0, format_kind::binary, 0, 2},
    {177, ".EMAKER", "", 0, format_kind::text, 0, 0},
    {178, ".EMAKER", "20454d46", 40, format_kind::binary, 0, 14},
    {222, ".FF", "4957666675313030", 0, format_kind::binary, 0, 1},
    {281, ".HAR", "", 0, format_kind::text, 0, 0},
    {282, ".HAR", "0e031301", 0, format_kind::binary, 1, 4},
    {298, ".ICAL", "424547494e3a5643414c454e444152", 0, format_kind::text, 0, 0},
    {299, ".ICAL", "6d6e7472", 12, format_kind::binary, 1, 6},
    {311, ".INI", "", 0, format_kind::text, 0, 0},
    {312, ".INI", "", 0, format_kind::text, 0, 0},
    {519, ".PBO", "", 0, format_kind::binary, 0, 5},
    {520, ".PBO", "", 0, format_kind::binary, 0, 5},
    {607, ".RC", "", 0, format_kind::unknown, 0, 0},
    {695, ".STO", "", 0, format_kind::binary, 0, 4},
    {696, ".STO", "53544f52", 0, format_kind::binary, 0, 19},
    {729, ".TIF", "49492a00", 0, format_kind::binary, 0, 6},
    {922, ".BIN", "6c6d6767", 0, format_kind::binary, 0, 1},
    {926, ".RC", "53455136", 0, format_kind::binary, 0, 1},
    {929, ".TIF", "49492b00", 0, format_kind::binary, 0, 1},
    {930, ".DB", "00061561", 0, format_kind::binary, 0, 1},
    {994, ".FF", "6661726266656c64", 0, format_kind::binary, 0, 1},
    {1000, ".ASE", "41534546", 0, format_kind::binary, 0, 1},
    {1001, ".ASE", "e0a5", 4, format_kind::binary, 0, 1},
};

// Shows that the text kind does not imply an empty layout: these entries have 12, 2 and 5 fields.
// Task 120 is also in shared_extension_rows, and the two copies have to stay equal.
const spelled_row text_rows_with_layouts[] = {
    {120, ".CUBE", "476175737369616e2043756265", 5, format_kind::text, 0, 12},
    {242, ".frq", "", 0, format_kind::text, 0, 2},
    {368, ".MCU", "234558544d3355", 0, format_kind::text, 0, 5},
};

// The opposite case, binary entries with a layout_count of 0. Task 398 has the same signature as
// 399 and 805, which are of the unknown kind, so the kind belongs to the entry and not to its
// signature.
const spelled_row binary_rows_without_layouts[] = {
    {66, ".BPS", "42505331", 0, format_kind::binary, 0, 0},
    {101, ".COM", "", 0, format_kind::binary, 0, 0},
    {193, ".EU4", "45553462696e4d28", 0, format_kind::binary, 0, 0},
    {398, ".MKA", "1a45dfa3", 0, format_kind::binary, 0, 0},
    {536, ".PFC", "52530000", 0, format_kind::binary, 0, 0},
    {645, ".SCR", "", 0, format_kind::binary, 0, 0},
    {717, ".TAK", "7442614b", 0, format_kind::binary, 0, 0},
    {802, ".WAB", "9ccbcb8d1375d211915800c04f7956a4", 0, format_kind::binary, 0, 0},
};

// An entry of the unknown kind can still have a signature to be recognised by. What these rows
// lack is a layout, so the last column is 0 throughout.
const spelled_row unknown_rows_with_signatures[] = {
    {64, ".BM3", "414e44524f4944204241434b5550", 0, format_kind::unknown, 0, 0},
    {85, ".CGM", "0040", 0, format_kind::unknown, 0, 0},
    {103, ".CONFIG", "3c3f786d6c", 0, format_kind::unknown, 0, 0},
    {399, ".MKV", "1a45dfa3", 0, format_kind::unknown, 0, 0},
    {438, ".MYD", "52454d", 0, format_kind::unknown, 0, 0},
    {518, ".PBM", "5031", 0, format_kind::unknown, 0, 0},
    {805, ".WEBM", "1a45dfa3", 0, format_kind::unknown, 0, 0},
};

// Two runs in one table. The first holds signatures of at least 16 bytes at offset 0, where a cut
// or mistyped byte is easy to miss. From task 1006 on the signatures are short but lie far into
// the file, sorted by offset from 36 up to 32769.
const spelled_signature long_and_far_signatures[] = {
    {11, "000100005374616e6461726420414345204442", 0},
    {39, "3026b2758e66cf11a6d900aa0062ce6c", 0},
    {94, "2363656c6d6f64656c5f62696e617279", 0},
    {95, "2363656c6d6f64656c5f5f6173636969", 0},
    {129, "53514c69746520666f726d6174203300", 0},
    {218, "4b617964617261204642582042696e617279202000", 0},
    {290, "5b6164647465726d696e75735f616c6c657869745d", 0},
    {360, "4c0000000114020000000000c000000000000046", 0},
    {376, "4d41544c414220352e30204d41542d66696c65", 0},
    {387, "000100005374616e64617264204a6574", 0},
    {393, "4d454449412044455343524950544f52", 0},
    {436, "060e2b34020501010d01020101020400", 0},
    {437, "060e2b34020501010d01020101020400", 0},
    {450, "23212f7573722f62696e2f656e76206e657874666c6f77", 0},
    {490, "6f73752066696c6520666f726d61742076", 0},
    {612, "2321404f4f524558585f53484542414e475f50524f4752414d40", 0},
    {636, "24464c3240282329205350535320444154412046494c45", 0},
    {774, "3c3c3c204f7261636c6520564d205669727475616c426f78204469736b20496d616765203e3e3e", 0},
    {802, "9ccbcb8d1375d211915800c04f7956a4", 0},
    {813, "23212f7573722f62696e2f656e7620776f6c6672616d736372697074", 0},
    {814, "3026b2758e66cf11a6d900aa0062ce6c", 0},
    {817, "3026b2758e66cf11a6d900aa0062ce6c", 0},
    {837, "457874656e646564204d6f64756c653a20", 0},
    {910, "2323235f4352595354414c4c4f47524150484943", 0},
    {938, "232076746b204461746146696c652056657273696f6e", 0},
    {939, "4f626a65637454797065203d20496d616765", 0},
    {1012, "437265617469766520566f6963652046696c651a1a00", 0},
    {1025, "534e45532d53504337303020536f756e642046696c6520446174612076", 0},
    {1006, "61637370", 36},
    {178, "20454d46", 40},
    {631, "5343524d", 44},
    {975, "424f4f4b4d4f4249", 60},
    {405, "4d4f4249", 64},
    {137, "4449434d", 128},
    {811, "4449434d", 128},
    {902, "4d415020", 208},
    {77, "7573746172", 257},
    {718, "7573746172", 257},
    {901, "6e2b3100", 344},
    {406, "4d2e4b2e", 1080},
    {317, "4344303031", 32769},
};

// Membership needs the full signature and the offset to be equal; a common beginning is not
// enough. Group 66747970 at offset 4 therefore holds just 110 and 415, although task 3 has the
// longer 66747970336732 at the same place. When an entry with one of these signatures is added to
// the catalogue or removed from it, its task must be added or removed here too, at its place in
// the order.
const spelled_group signature_groups[] = {
    {"66747970336732", 4, {3, 5}},
    {"504b0304", 0, {6, 27, 34, 81, 143, 147, 148, 150, 185, 223, 231, 258, 321, 339, 342, 344, 361, 378, 381, 382, 384, 385, 400, 427, 463, 471, 472, 473, 474, 475, 476, 486, 491, 494, 496, 497, 498, 501, 507, 552, 563, 567, 568, 639, 680, 698, 708, 709, 710, 711, 712, 714, 750, 754, 787, 792, 834, 835, 836, 842, 857}},
    {"377abcaf271c", 0, {8, 647}},
    {"213c617263683e0a", 0, {9, 134}},
    {"25504446", 0, {20, 526}},
    {"52494646", 0, {25, 30, 31, 44, 47, 82, 140, 509, 804, 861}},
    {"3026b2758e66cf11a6d900aa0062ce6c", 0, {39, 814, 817}},
    {"4d5a", 0, {50, 171, 197, 432, 470, 659, 723, 731, 769}},
    {"425a68", 0, {72, 720, 722}},
    {"7f454c46", 0, {74, 173, 175, 316, 343, 467, 468, 674}},
    {"4d534346", 0, {75, 433}},
    {"7573746172", 257, {77, 718}},
    {"3c3f786d6c", 0, {83, 102, 103, 116, 124, 164, 182, 217, 235, 236, 237, 238, 254, 266, 267, 276, 327, 337, 341, 349, 407, 451, 455, 485, 487, 500, 565, 580, 628, 652, 685, 741, 758, 764, 766, 776, 795, 801, 812, 821, 825, 827, 829, 839, 843, 845, 846, 848}},
    {"49492a00", 0, {109, 247, 445, 457, 729, 730}},
    {"66747970", 4, {110, 415}},
    {"1f8b", 0, {112, 180, 277, 532, 609, 727, 765, 840}},
    {"00000200", 0, {121, 725, 773, 810}},
    {"d0cf11e0a1b11ae1", 0, {136, 146, 149, 313, 430, 431, 583, 668, 669, 775, 791, 796, 819, 832, 833}},
    {"4449434d", 128, {137, 811}},
    {"4d444d50", 0, {142, 285, 392}},
    {"4d4d002a", 0, {144, 257}},
    {"23235449544c453d", 0, {160, 325, 326}},
    {"00010000", 0, {200, 548, 740}},
    {"464353", 0, {220, 359}},
    {"47524942", 0, {268, 270}},
    {"0e031301", 0, {282, 928}},
    {"6674797068656963", 4, {286, 287}},
    {"424547494e3a5643414c454e444152", 0, {298, 304}},
    {"2d6c68", 2, {300, 355}},
    {"ff4fff51", 0, {319, 320}},
    {"ffd8ff", 0, {330, 331, 332}},
    {"4c5a4950", 0, {365, 732}},
    {"234558544d3355", 0, {368, 369}},
    {"4d546864", 0, {397, 794}},
    {"1a45dfa3", 0, {398, 399, 805}},
    {"6674797071742020", 4, {412, 591}},
    {"000001ba", 0, {419, 420, 783}},
    {"060e2b34020501010d01020101020400", 0, {436, 437}},
    {"434446", 0, {441, 442}},
    {"4f676753", 0, {478, 479, 480, 481, 482, 681}},
    {"2142444e", 0, {489, 579}},
    {"526172211a0700", 0, {594, 595, 603}},
    {"2e524d46", 0, {614, 616}},
    {"fd377a585a00", 0, {743, 853}},
};

// In each of these layouts a field starts where the one before it ends: in task 65 file_size is at
// 2 with 4 bytes, so reserved is at 6. A layout need not start at 0. That of task 317 begins at
// 32768, and its magic field at 32769 is where the same task's signature lies in
// long_and_far_signatures.
const spelled_layout full_layouts[] = {
    {65, {{"signature", 0, 2, field_type::ascii}, {"file_size", 2, 4, field_type::u32}, {"reserved", 6, 4, field_type::u32}, {"data_offset", 10, 4, field_type::u32}, {"header_size", 14, 4, field_type::u32}, {"width", 18, 4, field_type::u32}, {"height", 22, 4, field_type::u32}, {"planes", 26, 2, field_type::u16}, {"bits_per_pixel", 28, 2, field_type::u16}}},
    {317, {{"type", 32768, 1, field_type::u8}, {"magic", 32769, 5, field_type::ascii}, {"version", 32774, 1, field_type::u8}, {"system_id", 32775, 32, field_type::ascii}, {"volume_id", 32807, 32, field_type::ascii}}},
    {564, {{"signature", 0, 8, field_type::bytes}, {"ihdr_length", 8, 4, field_type::u32}, {"ihdr_type", 12, 4, field_type::ascii}, {"width", 16, 4, field_type::u32}, {"height", 20, 4, field_type::u32}, {"bit_depth", 24, 1, field_type::u8}, {"color_type", 25, 1, field_type::u8}, {"compression", 26, 1, field_type::u8}, {"filter", 27, 1, field_type::u8}, {"interlace", 28, 1, field_type::u8}}},
    {725, {{"id_length", 0, 1, field_type::u8}, {"color_map_type", 1, 1, field_type::u8}, {"image_type", 2, 1, field_type::u8}, {"color_map_origin", 3, 2, field_type::u16}, {"color_map_length", 5, 2, field_type::u16}, {"color_map_depth", 7, 1, field_type::u8}, {"x_origin", 8, 2, field_type::u16}, {"y_origin", 10, 2, field_type::u16}, {"width", 12, 2, field_type::u16}, {"height", 14, 2, field_type::u16}, {"pixel_depth", 16, 1, field_type::u8}, {"image_descriptor", 17, 1, field_type::u8}}},
    {857, {{"signature", 0, 4, field_type::bytes}, {"version_needed", 4, 2, field_type::u16}, {"flags", 6, 2, field_type::u16}, {"method", 8, 2, field_type::u16}, {"mod_time", 10, 2, field_type::u16}, {"mod_date", 12, 2, field_type::u16}, {"crc32", 14, 4, field_type::u32}, {"compressed_size", 18, 4, field_type::u32}, {"uncompressed_size", 22, 4, field_type::u32}, {"filename_len", 26, 2, field_type::u16}, {"extra_len", 28, 2, field_type::u16}}},
};

// Finds an entry by task number with a linear scan and returns the first match. Callers have to
// check for null before they use the result, as not every number has an entry.
const format_entry* entry(uint32_t task) {
    // Bound by reference on purpose: the returned pointer then refers to the catalogue's own
    // element. With a copy as loop variable it would dangle as soon as the function returns.
    for (const format_entry& e : format_catalogue)
        if (e.task == task) return &e;
    return nullptr;
}

// Turns an entry's signature into the lower-case hex spelling used by the tables, so that a
// mismatch prints readable text instead of raw bytes.
std::string hex_of(const format_entry& e) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // The length comes from magic_len and not from a terminating zero, since signatures may
    // contain zero bytes: 00000200 would come out empty if the loop stopped at the first one.
    for (uint32_t i = 0; i < e.magic_len; ++i) {
        // Plain char may be signed, and a byte such as 0x89 would then be negative and index
        // before the start of digits. As unsigned char it gives 0x89 >> 4 = 8 and 0x89 & 15 = 9,
        // hence "89".
        unsigned char b = static_cast<unsigned char>(e.magic[i]);
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Compares one catalogue entry with its expected row. Each check streams the task number, because
// the failing line is the same for every row and would not tell which one is wrong.
void expect_row(const spelled_row& row) {
    const format_entry* e = entry(row.task);
    // A failed ASSERT leaves only this function, so a missing task is reported and the caller's
    // loop goes on to the next row. The function returns void because gtest's ASSERT macros need
    // that.
    ASSERT_NE(e, nullptr) << row.task;
    // Compares characters and not pointers, and is case-sensitive: ".frq" in lower case is the
    // expected spelling for task 242.
    EXPECT_STREQ(e->ext, row.ext) << row.task;
    EXPECT_EQ(hex_of(*e), row.magic_hex) << row.task;
    EXPECT_EQ(e->magic_offset, row.offset) << row.task;
    EXPECT_EQ(e->kind, row.kind) << row.task;
    EXPECT_EQ(e->big_endian, row.big_endian) << row.task;
    EXPECT_EQ(e->layout_count, row.layout_count) << row.task;
}

}  // namespace

TEST(CatalogueRows, FixedRowsHaveTheirColumns) {
    // The tables are arrays of different lengths and so of different types. Copying each into a
    // vector gives them one type, which lets a single list and a single loop cover all five.
    for (const auto& table : {std::vector<spelled_row>(std::begin(dispatch_rows), std::end(dispatch_rows)),
                              std::vector<spelled_row>(std::begin(shared_extension_rows), std::end(shared_extension_rows)),
                              std::vector<spelled_row>(std::begin(text_rows_with_layouts), std::end(text_rows_with_layouts)),
                              std::vector<spelled_row>(std::begin(binary_rows_without_layouts), std::end(binary_rows_without_layouts)),
                              std::vector<spelled_row>(std::begin(unknown_rows_with_signatures), std::end(unknown_rows_with_signatures))})
        for (const spelled_row& row : table) expect_row(row);
}

TEST(CatalogueRows, LongAndFarSignatures) {
    for (const spelled_signature& s : long_and_far_signatures) {
        const format_entry* e = entry(s.task);
        // Unlike the one in expect_row, this ASSERT stands in the test body itself, so a missing
        // task ends the test and the signatures after it are not compared.
        ASSERT_NE(e, nullptr) << s.task;
        EXPECT_EQ(hex_of(*e), s.magic_hex) << s.task;
        EXPECT_EQ(e->magic_offset, s.offset) << s.task;
    }
}

// Collects the members of each group from the catalogue instead of looking up the listed tasks.
// That catches a task that gained the signature as well as one that lost it, which a lookup of
// known members would miss.
TEST(CatalogueRows, SharedSignatureGroupsHaveExactlyTheirMembers) {
    for (const spelled_group& g : signature_groups) {
        std::vector<uint32_t> members;
        // The cheap tests on length and offset come first, so a hex string is built only for
        // entries that have a signature at the group's offset.
        for (const format_entry& e : format_catalogue)
            if (e.magic_len > 0 && e.magic_offset == g.offset && hex_of(e) == g.magic_hex) members.push_back(e.task);
        // Vector equality also covers order and length, so an extra, missing or misplaced task
        // fails. The message names signature and offset together, as the pair identifies the
        // group.
        EXPECT_EQ(members, g.members) << g.magic_hex << "@" << g.offset;
    }
}

TEST(CatalogueRows, LayoutsGivenFieldByField) {
    for (const spelled_layout& l : full_layouts) {
        const format_entry* e = entry(l.task);
        ASSERT_NE(e, nullptr);
        // Must be an ASSERT: the loop below indexes the entry's layout up to the expected number
        // of fields, and a shorter layout would be read past its end. The cast brings the unsigned
        // size to the signed type of layout_count.
        ASSERT_EQ(e->layout_count, static_cast<int32_t>(l.fields.size())) << l.task;
        for (std::size_t i = 0; i < l.fields.size(); ++i) {
            EXPECT_STREQ(e->layout[i].name, l.fields[i].name) << l.task;
            EXPECT_EQ(e->layout[i].offset, l.fields[i].offset) << l.task << " " << l.fields[i].name;
            EXPECT_EQ(e->layout[i].size, l.fields[i].size) << l.task << " " << l.fields[i].name;
            EXPECT_EQ(e->layout[i].type, l.fields[i].type) << l.task << " " << l.fields[i].name;
        }
    }
    // GIF, as its reports show it.
    const format_entry* gif = entry(259);
    ASSERT_NE(gif, nullptr);
    // The signature is four bytes, while the signature field below is six. A file is recognised by
    // the first four, and the field also shows the two that follow.
    EXPECT_EQ(hex_of(*gif), "47494638");
    // Fields in file order without gaps: 6 bytes from 0, then 2 from 6, 2 from 8, and single bytes
    // at 10, 11 and 12.
    const spelled_field want[] = {{"signature", 0, 6, field_type::ascii}, {"width", 6, 2, field_type::u16},
                                  {"height", 8, 2, field_type::u16}, {"packed", 10, 1, field_type::u8},
                                  {"background_color", 11, 1, field_type::u8}, {"aspect_ratio", 12, 1, field_type::u8}};
    // Guards the indexing in the loop below, which reads exactly six fields.
    ASSERT_EQ(gif->layout_count, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_STREQ(gif->layout[i].name, want[i].name);
        EXPECT_EQ(gif->layout[i].offset, want[i].offset);
        EXPECT_EQ(gif->layout[i].type, want[i].type);
    }
}

// Goes through format_at, which takes a position and not a task number, and fills a format_info.
// The expected layout_count of 2 and has_magic of 1 cannot come from the zeroed struct, so they
// show that the call really wrote to it.
TEST(CatalogueRows, FirstEntryAndTasksOutsideTheTables) {
    format_info info{};
    // The return value is checked first, because the fields of info mean nothing if the call did
    // not succeed.
    ASSERT_EQ(format_at(0, &info), 0);
    EXPECT_EQ(info.kind, static_cast<uint32_t>(format_kind::binary));
    EXPECT_EQ(info.big_endian, 0u);
    EXPECT_EQ(info.layout_count, 2);
    EXPECT_EQ(info.has_magic, 1);
    // The two entries that the command line cannot reach by a probe file.
    const format_entry* ini = entry(312);
    // Task 312 has the same columns as 311 and task 520 the same as 519, so both entries can be
    // told from their twins by task number alone.
    ASSERT_NE(ini, nullptr);
    EXPECT_EQ(ini->kind, format_kind::text);
    EXPECT_EQ(ini->magic_len, 0u);
    EXPECT_EQ(ini->layout_count, 0);
    const format_entry* pbo = entry(520);
    ASSERT_NE(pbo, nullptr);
    EXPECT_EQ(pbo->kind, format_kind::binary);
    EXPECT_EQ(pbo->magic_len, 0u);
    EXPECT_EQ(pbo->layout_count, 5);
}
