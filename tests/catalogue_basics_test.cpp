// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "catalogue/catalogue.h"

// Checks the catalogue by index at both ends: 0 and 985 succeed, while -1, 986 and a null record
// give -1, and the marker 77 shows that a refused index writes nothing.
TEST(FormatAt, FirstAndLastEntriesAndBounds) {
    ASSERT_EQ(format_count(), 986);
    format_info info{};
    ASSERT_EQ(format_at(0, &info), 0);
    EXPECT_EQ(info.task, 1u);
    EXPECT_STREQ(info.ext, ".3DS");
    ASSERT_EQ(format_at(985, &info), 0);
    EXPECT_EQ(info.task, 1035u);
    EXPECT_STREQ(info.name, "CMF (Creative Music File)");
    format_info untouched{};
    untouched.task = 77;
    EXPECT_EQ(format_at(-1, &untouched), -1);
    EXPECT_EQ(format_at(986, &untouched), -1);
    EXPECT_EQ(untouched.task, 77u);
    EXPECT_EQ(format_at(0, nullptr), -1);
}
