// SPDX-License-Identifier: MIT
// Header field decoding: typed reads in both byte orders, texts, and the window's edge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "catalogue/catalogue.h"
#include "fixtures/fixtures.h"

using namespace fixture;

namespace {

// An entry whose whole layout is one field at offset 0.
format_entry one_field_entry(const layout_field* field, uint32_t big_endian) {
    // The entry is given the field's address, so the caller's layout_field has to live for as long
    // as the entry is used. The 1 after it is the number of fields in that layout.
    return format_entry{9999, ".T", "test", "", 0, 0, field, 1, format_kind::binary, big_endian};
}

// One row of the type table: data is the entire window, and size is given apart from type so that
// a row can pair them freely. Rows for texts and raw bytes expect has_number 0.
struct field_case {
    const char* label;
    field_type type;
    uint32_t size;
    bytes data;
    uint32_t big_endian;
    const char* display;
    const char* raw;
    int has_number;
};

// Test output names a case by its label rather than by its bytes.
void PrintTo(const field_case& c, std::ostream* os) { *os << c.label; }

class DecodeField : public ::testing::TestWithParam<field_case> {};

// Decodes a row's bytes through a one-field layout and compares both texts. The two ASSERTs on the
// header come before fields[0] is indexed, so a header without fields ends the test instead of
// reading past the array.
TEST_P(DecodeField, ReadsByType) {
    const field_case& c = GetParam();
    const layout_field field{"f", 0, c.size, c.type};
    const format_entry entry = one_field_entry(&field, c.big_endian);
    file_report r{};
    decode_header(byte_span(c.data), entry, r.header);
    ASSERT_EQ(r.header.present, 1);
    ASSERT_EQ(r.header.field_count, 1);
    const decoded_field& f = r.header.fields[0];
    EXPECT_EQ(f.unavailable, 0);
    EXPECT_STREQ(f.display, c.display);
    EXPECT_STREQ(f.raw, c.raw);
    EXPECT_EQ(f.has_number, c.has_number);
    free_report(&r);
}

// The same bytes {1, 2} give 1 + 2 * 256 = 513 in little-endian order and 1 * 256 + 2 = 258 in
// big-endian order; {0xff, 0xfe} is 0xfeff, which as an i16 is 65279 - 65536 = -257. An ascii
// field ends at its first NUL, but one control or high byte anywhere in it, even after that NUL,
// turns the whole field into hex. Hex in display keeps a space after the last byte, while raw does
// not. A type value outside the known ones is shown as bytes.
INSTANTIATE_TEST_SUITE_P(
    Types, DecodeField,
    ::testing::Values(
        field_case{"u16_le", field_type::u16, 2, {1, 2}, 0, "513", "513", 1},
        field_case{"u16_be", field_type::u16, 2, {1, 2}, 1, "258", "258", 1},
        field_case{"u8", field_type::u8, 1, {0xff}, 0, "255", "255", 1},
        field_case{"i8", field_type::i8, 1, {0xff}, 0, "-1", "-1", 1},
        field_case{"u32_max", field_type::u32, 4, {0xff, 0xff, 0xff, 0xff}, 0, "4294967295",
                   "4294967295", 1},
        field_case{"i32", field_type::i32, 4, {0xff, 0xff, 0xff, 0xff}, 1, "-1", "-1", 1},
        field_case{"i16_le", field_type::i16, 2, {0xff, 0xfe}, 0, "-257", "-257", 1},
        field_case{"u64_be", field_type::u64, 8, {0x80, 0, 0, 0, 0, 0, 0, 1}, 1,
                   "9223372036854775809", "9223372036854775809", 1},
        field_case{"i64_min", field_type::i64, 8, {0, 0, 0, 0, 0, 0, 0, 0x80}, 0,
                   "-9223372036854775808", "-9223372036854775808", 1},
        field_case{"f32_le", field_type::f32, 4, {0x00, 0x00, 0x80, 0x3f}, 0, "1", "1", 1},
        field_case{"f32_be", field_type::f32, 4, {0xc0, 0x20, 0x00, 0x00}, 1, "-2.5", "-2.5", 1},
        field_case{"f64_tenth", field_type::f64, 8, {0x9a, 0x99, 0x99, 0x99, 0x99, 0x99, 0xb9, 0x3f},
                   0, "0.1", "0.1", 1},
        field_case{"ascii_stops_at_nul", field_type::ascii, 4, {'A', 'B', 0, 'C'}, 0, "\"AB\"", "AB",
                   0},
        field_case{"ascii_control_is_hex", field_type::ascii, 3, {'A', '\n', 'B'}, 0, "41 0a 42 ",
                   "41 0a 42", 0},
        field_case{"ascii_high_byte_is_hex", field_type::ascii, 2, {'A', 0xe9}, 0, "41 e9 ", "41 e9",
                   0},
        field_case{"ascii_control_after_nul_is_hex", field_type::ascii, 3, {'A', 0, 0x01}, 0,
                   "41 00 01 ", "41 00 01", 0},
        field_case{"ascii_all_nul", field_type::ascii, 3, {0, 0, 0}, 0, "\"\"", "", 0},
        field_case{"bytes", field_type::bytes, 3, {0x89, 0x50, 0x00}, 0, "89 50 00 ", "89 50 00", 0},
        field_case{"type_beyond_bytes", static_cast<field_type>(42), 2, {0xab, 0xcd}, 0, "ab cd ",
                   "ab cd", 0}),
    [](const ::testing::TestParamInfo<field_case>& info) { return std::string(info.param.label); });

TEST(DecodeHeader, ValueMembersFollowTheType) {
    // The four fields overlap at offset 0, so one set of bytes is read as each kind of value. The
    // f64 takes all 8 bytes and the others only the first two, 9a 99.
    const layout_field fields[] = {
        {"u", 0, 2, field_type::u16},
        {"i", 0, 2, field_type::i16},
        {"f", 0, 8, field_type::f64},
        {"a", 0, 2, field_type::ascii},
    };
    const format_entry entry{9999, ".T", "test", "", 0, 0, fields, 4, format_kind::binary, 0};
    const bytes data = {0x9a, 0x99, 0x99, 0x99, 0x99, 0x99, 0xb9, 0x3f};
    file_report r{};
    decode_header(byte_span(data), entry, r.header);
    ASSERT_EQ(r.header.field_count, 4);
    EXPECT_EQ(r.header.fields[0].uint_value, 0x999au);
    // The member that does not belong to the field's type stays 0, so a reader has to choose by
    // type. Read as u16 the bytes are 0x999a = 39322; read as i16 they are 39322 - 65536 = -26214.
    EXPECT_EQ(r.header.fields[0].int_value, 0);
    EXPECT_EQ(r.header.fields[1].int_value, -26214);
    EXPECT_EQ(r.header.fields[1].uint_value, 0u);
    EXPECT_EQ(r.header.fields[2].float_value, 0.1);  // the full double, not the six digits shown
    EXPECT_EQ(r.header.fields[2].is_float, 1);
    EXPECT_EQ(r.header.fields[0].is_float, 0);
    EXPECT_EQ(r.header.fields[3].has_number, 0);
    EXPECT_STREQ(r.header.fields[3].name, "a");
    free_report(&r);
}

TEST(DecodeHeader, FieldAtTheWindowsEdge) {
    // Against a window of 4 bytes, the first field ends at 2 + 2 = 4 and just fits, while the
    // second ends at 3 + 2 = 5 and is one byte too long. The third starts far outside.
    const layout_field fields[] = {
        {"fits", 2, 2, field_type::u16},
        {"one_past", 3, 2, field_type::u16},
        {"far", 60000, 32, field_type::ascii},
        {"after", 0, 1, field_type::u8},
    };
    const format_entry entry{9999, ".T", "test", "", 0, 0, fields, 4, format_kind::binary, 0};
    const bytes data = {7, 0, 1, 0};
    file_report r{};
    decode_header(byte_span(data), entry, r.header);
    ASSERT_EQ(r.header.field_count, 4);
    EXPECT_EQ(r.header.fields[0].unavailable, 0);
    EXPECT_STREQ(r.header.fields[0].display, "1");
    for (int i : {1, 2}) {
        EXPECT_EQ(r.header.fields[i].unavailable, 1);
        EXPECT_STREQ(r.header.fields[i].display, "(beyond header window / EOF)");
        // An unavailable field has a null raw, not an empty text, so code that prints raw must
        // look at unavailable first. Its offset and size are still filled in from the layout.
        EXPECT_EQ(r.header.fields[i].raw, nullptr);
        EXPECT_EQ(r.header.fields[i].has_number, 0);
        EXPECT_EQ(r.header.fields[i].offset, fields[i].offset);
        EXPECT_EQ(r.header.fields[i].size, fields[i].size);
    }
    EXPECT_STREQ(r.header.fields[3].display, "7") << "fields after an unavailable one are still read";
    free_report(&r);
}

TEST(DecodeHeader, NumericReadNeverExceedsTheWindowEvenIfSizeUnderstatesTheType) {
    // A table row whose size is smaller than its type's width must not read past the window.
    const layout_field field{"short", 0, 2, field_type::u64};
    // The stated size of 2 would fit the 3-byte window, but a u64 needs 8 bytes. The check
    // therefore has to use the type's width as well as the row's size, and the field comes out
    // unavailable.
    const format_entry entry = one_field_entry(&field, 0);
    const bytes data = {1, 2, 3};
    file_report r{};
    decode_header(byte_span(data), entry, r.header);
    ASSERT_EQ(r.header.field_count, 1);
    EXPECT_EQ(r.header.fields[0].unavailable, 1);
    free_report(&r);
}

TEST(DecodeHeader, BmpWorkedExample) {
    // A BMP header cut after 26 bytes: 0x46 = 70 is the file size, 0x36 = 54 the offset of the
    // pixels, 0x28 = 40 the size of the info header, then width 2 and height 2. The next field
    // would start at byte 26, so the last two of the nine lie beyond the window.
    const bytes window = {0x42, 0x4d, 0x46, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0,
                          0x28, 0,    0,    0, 2, 0, 0, 0, 2, 0, 0, 0};
    file_report r{};
    ASSERT_EQ(identify_buffer(byte_span(window), "img.bmp", 26, &r), 0);
    ASSERT_EQ(r.id.format->task, 65u);
    ASSERT_EQ(r.header.field_count, 9);
    const char* displays[] = {"\"BM\"", "70", "0", "54", "40", "2", "2",
                              "(beyond header window / EOF)", "(beyond header window / EOF)"};
    for (int i = 0; i < 9; ++i) EXPECT_STREQ(r.header.fields[i].display, displays[i]) << r.header.fields[i].name;
    EXPECT_STREQ(r.header.fields[0].raw, "BM");
    EXPECT_EQ(r.header.fields[6].uint_value, 2u);
    // A field that could not be read still carries its name, so a listing can say what is absent.
    EXPECT_STREQ(r.header.fields[8].name, "bits_per_pixel");
    free_report(&r);
}

TEST(DecodeHeader, IsoVolumeIdNeedsTheWholeField) {
    // Builds a primary volume descriptor at sector 16, 16 * 2048 = 32768: type 1, "CD001", version
    // 1, then the system id. The length must be at least 32780 to hold the system id, which is
    // copied without a check. The volume id starts at 32807 and is 32 bytes wide, so it is written
    // only when the buffer reaches 32839.
    auto iso = [](std::size_t len) {
        bytes b = zeros(len);
        b[32768] = 1;
        std::memcpy(b.data() + 32769, "CD001", 5);
        b[32774] = 1;
        std::memcpy(b.data() + 32775, "LINUX", 5);
        if (len >= 32839) std::memcpy(b.data() + 32807, "VOLUME", 6);
        return b;
    };
    file_report r{};
    bytes whole = iso(32839);
    ASSERT_EQ(identify_buffer(byte_span(whole), "d.iso", 32839, &r), 0);
    ASSERT_EQ(r.header.field_count, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.header.fields[i].unavailable, 0) << i;
    EXPECT_STREQ(r.header.fields[3].display, "\"LINUX\"");
    EXPECT_STREQ(r.header.fields[4].display, "\"VOLUME\"");
    // The same report is filled again below, so what the first identification put in it is
    // released before that.
    free_report(&r);

    // One byte shorter, the window ends inside the volume id. The field is then reported as
    // unavailable as a whole instead of being shown in part, and the four before it are
    // unaffected.
    bytes cut = iso(32838);
    ASSERT_EQ(identify_buffer(byte_span(cut), "d.iso", 32838, &r), 0);
    ASSERT_EQ(r.header.field_count, 5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.header.fields[i].unavailable, 0) << i;
    EXPECT_EQ(r.header.fields[4].unavailable, 1);
    free_report(&r);
}

TEST(DecodeHeader, FieldsKeepLayoutOrder) {
    // The layout lists offset 4 before offset 0, and the decoded fields must come out in that
    // order, not sorted by offset. The bytes 12 af are 0xaf12 = 44818 in little-endian order.
    const layout_field fields[] = {
        {"signature", 4, 2, field_type::u16},
        {"size", 0, 4, field_type::u32},
    };
    const format_entry entry{9999, ".T", "test", "", 0, 0, fields, 2, format_kind::binary, 0};
    const bytes data = {10, 0, 0, 0, 0x12, 0xaf};
    file_report r{};
    decode_header(byte_span(data), entry, r.header);
    ASSERT_EQ(r.header.field_count, 2);
    EXPECT_STREQ(r.header.fields[0].name, "signature");
    EXPECT_STREQ(r.header.fields[0].display, "44818");
    EXPECT_STREQ(r.header.fields[1].display, "10");
    free_report(&r);
}

TEST(DecodeHeader, NonFiniteFloatsAreFormatted) {
    const layout_field field{"f", 0, 4, field_type::f32};
    const format_entry entry = one_field_entry(&field, 1);
    // In big-endian order this is 0x7f800000, an exponent of all ones with a zero fraction, which
    // is positive infinity in IEEE 754.
    const bytes inf = {0x7f, 0x80, 0, 0};
    file_report r{};
    decode_header(byte_span(inf), entry, r.header);
    ASSERT_EQ(r.header.field_count, 1);
    EXPECT_TRUE(std::isinf(r.header.fields[0].float_value));
    EXPECT_STREQ(r.header.fields[0].display, "inf");
    free_report(&r);
}

}  // namespace
