// SPDX-License-Identifier: MIT
// The walk's order when the workers list its directories ahead: however many jobs race the walk,
// and whether the listings made ahead fit in their budget or overrun it, the reports come out in
// the order of a walk that lists every directory itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "fixtures/fixtures.h"

using namespace fixture;

namespace {

// A tree of folders of uneven width and depth, with files among the folders and empty ones.
// Wide trees hold more entries than the walk lists ahead at once, so the budget runs out.
void make_tree(scratch_dir& dir, const std::string& at, int depth, unsigned seed, unsigned spread) {
    ::mkdir(dir.path(at).c_str(), 0755);
    const unsigned width = 1 + seed % spread;
    for (unsigned i = 0; i < width; ++i) {
        const std::string name = at + "/" + static_cast<char>('a' + (seed + i) % 26) + std::to_string(i);
        if (depth > 0 && (i + seed) % 4 != 3)
            make_tree(dir, name, depth - 1, (seed * 31 + i + 7) % 1009, spread);
        else
            dir.write(name + ".txt", text("x"));
    }
}

TEST(CollectionPrefetch, HelpersNeverChangeTheWalk) {
    scratch_dir dir;
    make_tree(dir, "t", 5, 3, 5);     // a few hundred entries: every listing fits
    make_tree(dir, "u", 3, 9, 5);
    make_tree(dir, "wide", 3, 11, 24);  // thousands: the listings ahead overrun their budget
    const std::vector<std::string> operands = {"-r", "--json", "--no-progress", "t", "u", "wide", "t"};

    std::vector<std::string> one = operands;
    one.insert(one.end(), {"-j", "1"});
    const run_result expected = run_morvi_binary(one, dir.root());
    ASSERT_EQ(expected.status, 0);
    ASSERT_GT(std::count(expected.out.begin(), expected.out.end(), '\n'), 4000) << "tree too small";
    for (const char* jobs : {"2", "3", "8", "15"}) {
        for (int round = 0; round < 3; ++round) {
            std::vector<std::string> many = operands;
            many.insert(many.end(), {"-j", jobs});
            const run_result got = run_morvi_binary(many, dir.root());
            EXPECT_EQ(got.status, expected.status);
            EXPECT_TRUE(got.out == expected.out) << "-j " << jobs << ", round " << round;
            EXPECT_EQ(got.err, expected.err);
        }
    }
}

}  // namespace
