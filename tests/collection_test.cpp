// SPDX-License-Identifier: MIT
// Whole collections through the built binary: walked folders, file lists, standard input, the
// end of the options, bad values, the number of jobs and the progress line.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <vector>

#include "fixtures/fixtures.h"

using namespace fixture;

namespace {

const bytes png_bytes = cat({bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}, zeros(40)});

// The "file" member of every JSON line, in order.
std::vector<std::string> files_of(const std::string& ndjson) {
    std::vector<std::string> files;
    static const std::regex file_member("^\\{\"file\":\"((?:[^\"\\\\]|\\\\.)*)\"");
    std::size_t start = 0;
    while (start < ndjson.size()) {
        std::size_t end = ndjson.find('\n', start);
        if (end == std::string::npos) end = ndjson.size();
        std::smatch m;
        const std::string line = ndjson.substr(start, end - start);
        if (std::regex_search(line, m, file_member)) files.push_back(m[1]);
        start = end + 1;
    }
    return files;
}

std::string usage_start() { return std::string("Usage: ") + MORVI_BINARY + " <file>... [--json] [--list]\n"; }

class Collection : public ::testing::Test {
protected:
    run_result run(const std::vector<std::string>& words, output_mode mode = output_mode::separate,
                   const run_input& input = {}) {
        return run_morvi_binary(words, dir_.root(), mode, input);
    }
    void make_dir(const std::string& name) { ::mkdir(dir_.path(name).c_str(), 0755); }
    scratch_dir dir_;
};

TEST_F(Collection, WalkIsDepthFirstInByteOrderOfNames) {
    make_dir("tree");
    make_dir("tree/a");
    make_dir("tree/a/z");
    make_dir("tree/b.d");
    for (const char* name : {"tree/B.png", "tree/a.png", "tree/a0.png", "tree/a/z/deep.png",
                             "tree/a/y.png", "tree/b.d/in.png", "tree/\xc3\xa9.png", "tree/_.png"})
        dir_.write(name, png_bytes);
    run_result r = run({"--json", "-r", "tree"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // "a" is entered where it falls among "a.png" and "a0.png": '/' is not part of the order.
    const std::vector<std::string> expected = {
        "tree/B.png", "tree/_.png", "tree/a/y.png", "tree/a/z/deep.png", "tree/a.png",
        "tree/a0.png", "tree/b.d/in.png", "tree/\xc3\xa9.png"};
    EXPECT_EQ(files_of(r.out), expected);

    // An operand ending with "/" does not double it; several operands keep their order.
    r = run({"--json", "-r", "tree/b.d/", "tree/a"});
    EXPECT_EQ(files_of(r.out),
              (std::vector<std::string>{"tree/b.d/in.png", "tree/a/y.png", "tree/a/z/deep.png"}));
}

TEST_F(Collection, WalkFollowsLinksToFilesOnlyAndPassesOverSpecialFiles) {
    make_dir("tree");
    make_dir("tree/real");
    dir_.write("tree/real/p.png", png_bytes);
    dir_.write("outside.png", png_bytes);
    ASSERT_EQ(::symlink("../outside.png", dir_.path("tree/link-to-file.png").c_str()), 0);
    ASSERT_EQ(::symlink("real", dir_.path("tree/link-to-dir").c_str()), 0);
    ASSERT_EQ(::symlink("..", dir_.path("tree/real/loop").c_str()), 0);
    ASSERT_EQ(::symlink("nowhere", dir_.path("tree/dangling.png").c_str()), 0);
    ASSERT_EQ(::mkfifo(dir_.path("tree/fifo").c_str(), 0644), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_path = dir_.path("tree/socket");
    if (socket_path.size() < sizeof address.sun_path) {
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket_path.c_str());
        ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    for (const char* jobs : {"1", "4"}) {
        run_result r = run({"--json", "-r", "-j", jobs, "tree"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(files_of(r.out),
                  (std::vector<std::string>{"tree/link-to-file.png", "tree/real/p.png"}));
    }
    // A link to a directory given as an operand is followed; a pipe given as an operand is
    // read from its writer.
    fifo_writer writer(dir_.path("tree/fifo"), to_string(png_bytes));
    run_result r = run({"--json", "-r", "tree/link-to-dir", "tree/fifo"});
    EXPECT_EQ(files_of(r.out), (std::vector<std::string>{"tree/link-to-dir/p.png", "tree/fifo"}));
    EXPECT_NE(r.out.find("{\"file\":\"tree/fifo\",\"size\":48,\"identified\":true"), std::string::npos)
        << r.out;
    ::close(sock);
}

// A directory that cannot be opened gives its error line (and in JSON its line) in its place and
// status 2; the walk goes on. Permissions do not stop root: Robust.AFolderThatCannotBeReadHasItsReport
// runs as another user.
TEST_F(Collection, UnreadableFolderGivesItsErrorAndTheWalkGoesOn) {
    make_dir("tree");
    dir_.write("tree/a.png", png_bytes);
    dir_.write("tree/z.png", png_bytes);
    if (::geteuid() != 0) {
        make_dir("locked");
        dir_.write("locked/x.png", png_bytes);
        ::chmod(dir_.path("locked").c_str(), 0);
        run_result r = run({"-r", "--json", "locked"});
        EXPECT_EQ(r.err, "locked: Permission denied\n");
        EXPECT_EQ(files_of(r.out), std::vector<std::string>{"locked"});
        EXPECT_EQ(r.status, 2);
        ::chmod(dir_.path("locked").c_str(), 0755);
    }
    // Without -r a directory is unreadable, and the line says how to walk it; its JSON report
    // keeps the system's text.
    run_result r = run({"tree"});
    EXPECT_EQ(r.err, "tree: Is a directory (use -r to walk it)\n");
    EXPECT_EQ(r.status, 2);
    r = run({"--json", "tree"});
    EXPECT_EQ(r.out, "{\"file\":\"tree\",\"size\":null,\"identified\":false,\"error\":\"Is a directory\"}\n");
    EXPECT_EQ(r.err, "tree: Is a directory (use -r to walk it)\n");
    EXPECT_EQ(r.status, 2);
}

TEST_F(Collection, FileListsOfLinesAndOfNuls) {
    make_dir("dir");
    dir_.write("dir/in.png", png_bytes);
    dir_.write("one.png", png_bytes);
    dir_.write("line\nbreak.png", png_bytes);
    dir_.write("list.txt", text("one.png\n\n\ndir\nmissing.png\n"));
    dir_.write("list0", text(std::string("line\nbreak.png\0\0one.png\0", 24)));

    run_result r = run({"--json", "first.png", "--files-from", "list.txt", "-r"});
    EXPECT_EQ(files_of(r.out), (std::vector<std::string>{"first.png", "one.png", "dir/in.png",
                                                         "missing.png"}));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "first.png: No such file or directory\nmissing.png: No such file or directory\n");

    r = run({"--json", "-0", "--files-from=list0"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(files_of(r.out), (std::vector<std::string>{"line\\nbreak.png", "one.png"}));

    // The list from standard input, a pipe.
    run_input input;
    input.pipe = std::string("one.png\0dir/in.png\0", 19);
    r = run({"--json", "--null", "--files-from", "-"}, output_mode::separate, input);
    EXPECT_EQ(files_of(r.out), (std::vector<std::string>{"one.png", "dir/in.png"}));
    EXPECT_EQ(r.status, 0);
}

TEST_F(Collection, StandardInputFromAPipeAndFromAFile) {
    const bytes photo = text(read_file(std::string(MORVI_SOURCE_DIR) + "/tests/data/DSCN0010.jpg"));
    dir_.write("photo", photo);
    run_input from_pipe;
    from_pipe.pipe = to_string(photo);
    run_input from_file;
    from_file.file = dir_.path("photo");
    for (const run_input* input : {&from_pipe, &from_file}) {
        run_result r = run({"--json", "-"}, output_mode::separate, *input);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out.rfind("{\"file\":\"-\",\"size\":161713,\"identified\":true,", 0), 0u) << r.out;
        // The magic decides, and the geotag search runs on the bytes.
        EXPECT_NE(r.out.find("\"identified_by\":\"magic\""), std::string::npos);
        EXPECT_NE(r.out.find("\"latitude\":43.467448333333337"), std::string::npos) << r.out;
        // The text report searches twice; both see the same bytes.
        r = run({"-"}, output_mode::separate, *input);
        EXPECT_NE(r.out.find("File: - (161713 bytes)\n"), std::string::npos);
        EXPECT_NE(r.out.find("  source: EXIF GPS IFD (JPEG APP1 segment)\n"), std::string::npos) << r.out;
    }
    // Empty standard input: an empty file of unknown format.
    run_result r = run({"--json", "-"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out.rfind("{\"file\":\"-\",\"size\":0,\"identified\":false", 0), 0u) << r.out;
}

TEST_F(Collection, DoubleDashEndsTheOptions) {
    dir_.write("--json", png_bytes);
    dir_.write("-r", png_bytes);
    run_result r = run({"--", "--json", "-r"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("File: --json (48 bytes)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("File: -r (48 bytes)\n"), std::string::npos);
    // Before "--" the same words are options.
    r = run({"--json", "-r", "--", "--json"});
    EXPECT_EQ(files_of(r.out), (std::vector<std::string>{"--json"}));
}

TEST_F(Collection, BadValuesAreUsageErrors) {
    dir_.write("one.png", png_bytes);
    make_dir("folder");
    struct bad_case {
        std::vector<std::string> words;
        std::string first_line;
    } cases[] = {
        {{"-j", "0", "one.png"}, "morvi: -j 0: the number of jobs is a whole number from 1 to 1024\n"},
        {{"one.png", "-j", "x"}, "morvi: -j x: the number of jobs is a whole number from 1 to 1024\n"},
        {{"--jobs=2x", "one.png"}, "morvi: -j 2x: the number of jobs is a whole number from 1 to 1024\n"},
        {{"-j1025", "one.png"}, "morvi: -j 1025: the number of jobs is a whole number from 1 to 1024\n"},
        {{"one.png", "-j"}, "morvi: -j needs a number of jobs\n"},
        {{"one.png", "--files-from"}, "morvi: --files-from needs a file (- for standard input)\n"},
        {{"--files-from", "no-such-list"}, "morvi: --files-from no-such-list: No such file or directory\n"},
        {{"--files-from", "folder"}, "morvi: --files-from folder: Is a directory\n"},
        {{"--files-from", "-", "-"}, "morvi: standard input cannot be both the file list and a file (-)\n"},
    };
    for (const bad_case& c : cases) {
        std::string label;
        for (const auto& w : c.words) label += w + " ";
        SCOPED_TRACE(label);
        run_result r = run(c.words);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");  // nothing was analysed
        EXPECT_EQ(r.err.substr(0, c.first_line.size()), c.first_line);
        EXPECT_EQ(r.err.substr(c.first_line.size(), usage_start().size()), usage_start());
    }
    // Good forms of the job count.
    for (const std::vector<std::string>& words :
         std::vector<std::vector<std::string>>{{"-j", "2"}, {"-j2"}, {"--jobs", "3"}, {"--jobs=1024"}}) {
        std::vector<std::string> all = words;
        all.push_back("one.png");
        EXPECT_EQ(run(all).status, 0) << all[0];
    }
}

// Whatever the number of jobs, the output is the bytes one worker writes, and the status too;
// error lines keep their places between the reports when both streams go to one file.
TEST_F(Collection, ManyJobsWriteWhatOneJobWrites) {
    make_dir("tree");
    const std::string source = MORVI_SOURCE_DIR;
    for (const char* name : {"DSCN0010.jpg", "DSCN0042.jpg", "Arbitro.tiff", "Picoawards.tiff",
                             "iphone_IMG_5195.HEIC"})
        dir_.write(std::string("tree/") + name, text(read_file(source + "/tests/data/" + name)));
    for (int i = 0; i < 150; ++i) {
        const std::string n = std::to_string(i);
        dir_.write("tree/f" + n + ".png", png_bytes);
        if (i % 7 == 0) dir_.write("tree/u" + n + ".nosuchext", text("no magic " + n));
    }
    dir_.write("list", text("tree/f1.png\nmissing-from-list\ntree\n"));
    for (const std::vector<std::string>& base : std::vector<std::vector<std::string>>{
             {"-r", "tree", "missing", "tree/f3.png"},
             {"--json", "-r", "tree", "missing", "--files-from", "list"},
             {"--json", "tree/f1.png", "tree", "missing", "tree/f2.png"}}) {
        for (output_mode mode : {output_mode::separate, output_mode::merged}) {
            std::vector<std::string> one = base, eight = base;
            one.insert(one.end(), {"-j", "1"});
            eight.insert(eight.end(), {"-j", "8"});
            const run_result a = run(one, mode), b = run(eight, mode);
            EXPECT_EQ(a.status, 2);
            EXPECT_EQ(b.status, a.status);
            EXPECT_EQ(b.out, a.out);
            EXPECT_EQ(b.err, a.err);
            EXPECT_GT(a.out.size() + a.err.size(), base[1] == "-r" || base[2] == "-r" ? 10000u : 300u);
        }
    }
}

TEST_F(Collection, ProgressLineOnlyOnATerminalWhileReportsGoElsewhere) {
    dir_.write("one.png", png_bytes);
    // Standard input arrives slowly, so that the run works for more than half a second.
    run_input slow;
    slow.pipe = to_string(png_bytes);
    slow.pipe_close_delay_ms = 900;
    for (const char* jobs : {"1", "2"}) {
        SCOPED_TRACE(jobs);
        run_result r = run({"--json", "-j", jobs, "one.png", "-"}, output_mode::error_terminal, slow);
        if (r.status == no_terminal) GTEST_SKIP() << "no pseudo-terminal available";
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(files_of(r.out), (std::vector<std::string>{"one.png", "-"}));
        // Rewritten in place, and replaced at the end by one summary line.
        static const std::regex summary(
            "\rmorvi: 2 files \\(2 identified, 0 unknown, 0 unreadable\\), 0 with a location, "
            "[0-9]+ files/s, 0:00:0[0-9]\x1b\\[K\n$");
        EXPECT_TRUE(std::regex_search(r.err, summary)) << r.err;
        if (std::string(jobs) == "2") {
            // The line was shown while standard input was still arriving, with the total.
            EXPECT_NE(r.err.find("\rmorvi: 1 of 2 files (1 identified"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(" left\x1b[K"), std::string::npos) << r.err;
        }
    }
    // Never without a terminal, nor with --no-progress, nor when the reports go to the terminal.
    run_result r = run({"--json", "one.png", "-"}, output_mode::separate, slow);
    EXPECT_EQ(r.err, "");
    r = run({"--json", "--no-progress", "one.png", "-"}, output_mode::error_terminal, slow);
    EXPECT_EQ(r.err, "");
    r = run({"--json", "one.png", "-"}, output_mode::terminal, slow);
    EXPECT_EQ(r.err, "");
    // A run shorter than half a second shows nothing at all.
    r = run({"--json", "one.png"}, output_mode::error_terminal);
    EXPECT_EQ(r.err, "");
}

}  // namespace
