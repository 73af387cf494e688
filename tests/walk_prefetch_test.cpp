// The walk's sequence when other threads list its directories ahead: whatever the budgets and
// however many helpers race the walk, it is the sequence of a walk that lists every directory
// itself.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "cli/run_loop.h"
#include "test_support.h"

using namespace test_support;

namespace {

// Every path the source gives, a run of files expanded, and every error in its place.
std::vector<std::string> sequence_of(operand_source& source, std::size_t max_files) {
    std::vector<std::string> out;
    run_item item;
    while (source.next(item, max_files)) {
        if (!item.error.empty()) out.push_back("error " + item.path + ": " + item.error);
        for (std::size_t i = 0; i < item.count; ++i) out.push_back(item.path_of(i));
    }
    return out;
}

// A tree of folders of uneven width and depth, with files among the folders and empty ones.
void make_tree(scratch_dir& dir, const std::string& at, int depth, unsigned seed) {
    ::mkdir(dir.path(at).c_str(), 0755);
    const unsigned width = 1 + seed % 5;
    for (unsigned i = 0; i < width; ++i) {
        const std::string name = at + "/" + static_cast<char>('a' + (seed + i) % 26) + std::to_string(i);
        if (depth > 0 && (i + seed) % 4 != 3) make_tree(dir, name, depth - 1, (seed * 31 + i + 7) % 1009);
        else dir.write(name + ".txt", text_bytes("x"));
    }
}

TEST(CollectionPrefetch, HelpersNeverChangeTheWalk) {
    scratch_dir dir;
    make_tree(dir, "t", 5, 3);
    make_tree(dir, "u", 3, 9);
    const std::string t = dir.path("t"), u = dir.path("u");
    run_options options;
    options.recursive = true;
    options.operands = {t.c_str(), u.c_str(), t.c_str()};

    operand_source plain(options);
    const std::vector<std::string> expected = sequence_of(plain, 32);
    ASSERT_GT(expected.size(), 200u) << expected.size();

    // Budgets from none at all to more than the tree, helpers from none to many.
    struct budget {
        std::size_t slots, entries;
        unsigned helpers;
    };
    for (const budget b : {budget{0, 0, 2}, budget{1, 1, 3}, budget{2, 3, 8}, budget{16, 8, 1},
                           budget{4096, 4096, 0}, budget{4096, 4096, 8}}) {
        for (int round = 0; round < 5; ++round) {
            directory_prefetch prefetch(b.slots, b.entries);
            operand_source source(options, &prefetch);
            std::atomic<bool> done{false};
            std::vector<std::thread> helpers;
            for (unsigned h = 0; h < b.helpers; ++h)
                helpers.emplace_back([&] {
                    while (!done.load()) {
                        if (!prefetch.help()) std::this_thread::yield();
                    }
                });
            const std::vector<std::string> got = sequence_of(source, 1 + round * 7);
            done = true;
            for (std::thread& h : helpers) h.join();
            EXPECT_EQ(got, expected) << "slots " << b.slots << ", entries " << b.entries
                                     << ", helpers " << b.helpers << ", round " << round;
        }
    }
}

}  // namespace
