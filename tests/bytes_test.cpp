// SPDX-License-Identifier: MIT
// The bounded reads every walk and reader goes through: a read that does not fit fails and
// reads nothing, and a cursor never moves past its bound.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "base/bytes.h"

namespace {

// Checks the bounded loads and byte_reader on small arrays. All but the last test read this one,
// whose values are offset plus one, so a result shows which bytes were taken and in what order:
// 0x08070605 is offsets 4 to 7, little endian. The load tests give each offset by hand, while the
// reader tests carry the cursor from call to call, so their statements depend on their order.
const uint8_t counting[] = {1, 2, 3, 4, 5, 6, 7, 8};

TEST(BoundedLoads, BothByteOrders) {
    const byte_span b(counting);
    uint16_t v16 = 0;
    uint32_t v32 = 0;
    uint64_t v64 = 0;
    ASSERT_TRUE(load_u16(b, 0, false, v16));
    EXPECT_EQ(v16, 0x0201u);
    ASSERT_TRUE(load_u16(b, 0, true, v16));
    EXPECT_EQ(v16, 0x0102u);
    ASSERT_TRUE(load_u32(b, 4, false, v32));
    EXPECT_EQ(v32, 0x08070605u);
    ASSERT_TRUE(load_u64(b, 0, true, v64));
    EXPECT_EQ(v64, 0x0102030405060708ull);
    ASSERT_TRUE(load_u64(b, 0, false, v64));
    EXPECT_EQ(v64, 0x0807060504030201ull);
    ASSERT_TRUE(load_uint(b, 5, 3, true, v64));
    EXPECT_EQ(v64, 0x060708u);
    // Offset 8 equals the size, which is allowed for a read of no bytes.
    ASSERT_TRUE(load_uint(b, 8, 0, true, v64));
    EXPECT_EQ(v64, 0u) << "no bytes read as 0";
}

TEST(BoundedLoads, ReadsThatDoNotFitFailAndLeaveTheValue) {
    const byte_span b(counting);
    const uint64_t huge = std::numeric_limits<uint64_t>::max();
    struct {
        uint64_t offset;
        unsigned width;
    } cases[] = {{7, 2}, {5, 4}, {1, 8}, {8, 1}, {huge, 1}, {huge - 1, 4}, {0, 9}};
    // {7, 2} would end at 9, past the eight bytes. {huge - 1, 4} would wrap round to 2 and look as
    // if it fitted, and {0, 9} is wider than a 64-bit value.
    for (const auto& c : cases) {
        uint64_t v = 42;
        EXPECT_FALSE(load_uint(b, c.offset, c.width, true, v)) << c.offset << "+" << c.width;
        EXPECT_EQ(v, 42u);
    }
    EXPECT_FALSE(fits(8, huge, 2)) << "offset + size must not wrap";
    // Offset 7 does hold 8, but the second byte lies outside; a partial match does not count.
    EXPECT_FALSE(bytes_equal(b, 7, "\x08\x09"));
    // Two bytes remain at offset 6, yet the result is empty, not shortened.
    EXPECT_TRUE(sub_span(b, 6, 3).empty());
    EXPECT_TRUE(tail_span(b, 9).empty());
    // Not found is told by the span's size, hence 0 for the empty span below.
    EXPECT_EQ(find_byte(b, 100, 1), b.size());
    EXPECT_EQ(find_text(byte_span(), 0, "x"), 0u);
}

TEST(ByteReader, ReadsAdvanceAndFailuresStayPut) {
    byte_reader r(counting, true);
    uint16_t a = 0;
    uint32_t b = 0;
    ASSERT_TRUE(r.read_u16(a));
    EXPECT_EQ(a, 0x0102u);
    ASSERT_TRUE(r.read_u32(b));
    EXPECT_EQ(b, 0x03040506u);
    EXPECT_EQ(r.position(), 6u);
    EXPECT_EQ(r.remaining(), 2u);
    EXPECT_FALSE(r.read_u32(b));
    EXPECT_EQ(r.position(), 6u) << "a read that does not fit does not move the cursor";
    EXPECT_FALSE(r.skip(3));
    EXPECT_FALSE(r.seek(9));
    EXPECT_TRUE(r.skip(2));
    EXPECT_TRUE(r.at_end());
    EXPECT_TRUE(r.rest().empty());
}

TEST(ByteReader, BlocksAreReadersOfTheirOwnWithinTheirBound) {
    byte_reader r(counting, false);
    r.skip(1);
    byte_reader block;
    ASSERT_TRUE(r.read_block(4, block));
    EXPECT_EQ(r.position(), 5u);
    EXPECT_EQ(block.size(), 4u);
    uint32_t v = 0;
    ASSERT_TRUE(block.read_u32(v));
    EXPECT_EQ(v, 0x05040302u) << "a block keeps its parent's byte order";
    uint8_t byte = 0;
    EXPECT_FALSE(block.read_u8(byte)) << "a block ends where it was cut, not where its parent does";
    // Three bytes are left after position 5, too few for four.
    EXPECT_FALSE(r.read_block(4, block));
    byte_reader at;
    // The offset counts from the reader's start, not from its cursor at 5: 6 + 2 just reaches 8,
    // while 7 + 2 does not fit.
    EXPECT_TRUE(r.block_at(6, 2, at));
    EXPECT_FALSE(r.block_at(7, 2, at));
}

TEST(ByteReader, TextsAndStops) {
    const uint8_t bytes[] = {'k', 'e', 'y', 0, 'v', 0, 'x'};
    byte_reader r{byte_span(bytes)};
    byte_span field;
    EXPECT_TRUE(r.looking_at("key"));
    // The field leaves out the stop byte but the cursor passes it, so the next read starts at "v".
    ASSERT_TRUE(r.read_until(0, field));
    EXPECT_EQ(field.size(), 3u);
    ASSERT_TRUE(r.read_until(0, field));
    EXPECT_EQ(field.size(), 1u);
    EXPECT_FALSE(r.read_until(0, field)) << "no stop byte follows";
    EXPECT_EQ(r.position(), 6u);
    // Only "x" is left; the failed match must not consume it, or the next line would fail.
    EXPECT_FALSE(r.skip_over("xy"));
    EXPECT_TRUE(r.skip_over("x"));
    EXPECT_TRUE(r.at_end());
}

}  // namespace
