// SPDX-License-Identifier: MIT
// The built binary where a run meets what a careful user and a hostile file would give it:
// lists of every shape, pipes named as operands, outputs that are closed, full or shared, walks
// below paths longer than the system takes, and positions no globe has. Nothing may be lost or
// hang, and no run may say it succeeded when it did not.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <dirent.h>
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <regex>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "fixtures/fixtures.h"

using namespace fixture;

namespace {

const bytes png_bytes = cat({bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}, zeros(40)});

std::string photo_path() { return std::string(MORVI_SOURCE_DIR) + "/tests/data/DSCN0010.jpg"; }
// The lines of a text, without their line ends.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The "file" member of every JSON line, in order.
std::vector<std::string> files_of(const std::string& ndjson) {
    std::vector<std::string> files;
    static const std::regex file_member("^\\{\"file\":\"((?:[^\"\\\\]|\\\\.)*)\"");
    for (const std::string& line : lines_of(ndjson)) {
        std::smatch m;
        if (std::regex_search(line, m, file_member)) files.push_back(m[1]);
    }
    return files;
}

std::string repeated_list(const std::string& entry, std::size_t count, char end = '\n') {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) list += entry + end;
    return list;
}

// A run of the binary with standard streams the caller chooses, which the fixture's runs do
// not give: a stream closed, a descriptor of the test's own, SIGPIPE ignored as a parent such
// as Python leaves it, another user, a run killed after a while; and how much memory it held.
struct spawn_options {
    std::vector<std::string> words;
    std::filesystem::path cwd;
    int in = -1;   // -1: /dev/null
    int out = -1;  // -1: a file read back into the result
    bool close_in = false;
    bool close_out = false;
    bool ignore_sigpipe = false;
    bool as_nobody = false;
    int kill_after_ms = 0;  // 0: the fixture's time limit ends a run that hangs
};

struct spawn_result {
    int status = -1;  // the exit status; -1 when a signal ended the run
    int signal = 0;
    std::string out, err;
    long max_rss_kib = 0;
    double seconds = 0;
};

spawn_result spawn(const spawn_options& o) {
    scratch_dir io;
    const std::string out_path = io.path("out"), err_path = io.path("err");
    std::vector<char*> argv{const_cast<char*>(MORVI_BINARY)};
    for (const std::string& w : o.words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    // Looked up once: getpwnam is not safe from several threads at once.
    static const uid_t nobody = [] {
        const passwd* pw = ::getpwnam("nobody");
        return pw != nullptr ? pw->pw_uid : uid_t{65534};
    }();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int in = o.in >= 0 ? o.in : ::open("/dev/null", O_RDONLY);
        const int out = o.out >= 0 ? o.out : ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
            ::_exit(126);
        if (o.close_in) ::close(0);
        if (o.close_out) ::close(1);
        for (int fd = 3; fd < 1024; ++fd) ::close(fd);
        ::signal(SIGPIPE, o.ignore_sigpipe ? SIG_IGN : SIG_DFL);
        if (::chdir(o.cwd.c_str()) != 0) ::_exit(126);
        if (o.as_nobody && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) ::_exit(126);
        ::alarm(run_time_limit_s);
        ::execv(MORVI_BINARY, argv.data());
        ::_exit(127);
    }
    std::thread killer;
    std::atomic<bool> ended{false};
    if (o.kill_after_ms > 0)
        killer = std::thread([&] {
            const auto until = start + std::chrono::milliseconds(o.kill_after_ms);
            while (!ended.load() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!ended.load()) ::kill(pid, SIGKILL);
        });
    int wstatus = 0;
    rusage usage{};
    spawn_result r;
    if (::wait4(pid, &wstatus, 0, &usage) == pid) {
        r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
        r.signal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
        r.max_rss_kib = usage.ru_maxrss;
    }
    ended.store(true);
    if (killer.joinable()) killer.join();
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (o.out < 0) r.out = read_file(out_path);
    r.err = read_file(err_path);
    return r;
}

class Robust : public ::testing::Test {
protected:
    run_result run(const std::vector<std::string>& words, output_mode mode = output_mode::separate,
                   const run_input& input = {}) {
        return run_morvi_binary(words, dir_.root(), mode, input);
    }
    spawn_result spawn_here(spawn_options o) {
        o.cwd = dir_.root();
        return spawn(o);
    }
    std::string fifo(const std::string& name) {
        const std::string path = dir_.path(name);
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        return path;
    }
    scratch_dir dir_;
};

// ---------------------------------------------------------------------------------------------
// Lists

// The count of the run ahead reads only lists it can read a second time. A pipe read twice gave
// the count its entries (the run lost them, or got them torn), and a list in a FIFO had the
// count wait for ever for a writer that had gone.
TEST_F(Robust, TheProgressCountNeverTakesEntriesFromTheRun) {
    dir_.write("one.png", png_bytes);
    run_input pipe_list;
    pipe_list.pipe = repeated_list("one.png", 3000);
    run_result r = run({"--json", "--files-from", "/dev/stdin"}, output_mode::error_terminal, pipe_list);
    if (r.status == no_terminal) GTEST_SKIP() << "no pseudo-terminal available";
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(files_of(r.out), std::vector<std::string>(3000, "one.png"));

    const std::string list = fifo("list.fifo");
    fifo_writer writer(list, "one.png\n");
    r = run({"--json", "--files-from", list}, output_mode::error_terminal);
    EXPECT_EQ(r.status, 0) << "a hung run is killed: " << r.err;
    EXPECT_EQ(files_of(r.out), std::vector<std::string>{"one.png"});

    // A regular list is counted: the line shows the total while the run goes on.
    dir_.write("list.txt", text(repeated_list("one.png", 2)));
    run_input slow;
    slow.pipe = to_string(png_bytes);
    slow.pipe_close_delay_ms = 900;
    r = run({"--json", "-j", "2", "--files-from", "list.txt", "-"}, output_mode::error_terminal, slow);
    EXPECT_EQ(files_of(r.out), (std::vector<std::string>{"-", "one.png", "one.png"}));
    EXPECT_NE(r.err.find(" of 3 files ("), std::string::npos) << r.err;
}

// An entry is at most as long as a path the system takes; a longer one, a NUL in a list read
// without -0 and a list that cannot be read on each say so, and the run goes on.
TEST_F(Robust, ListEntriesThatNoFileCanHaveGetTheirErrorLine) {
    dir_.write("one.png", png_bytes);
    const std::string long_entry(10000, 'a');
    dir_.write("long.list", text(long_entry + "\none.png\n"));
    run_result r = run({"--json", "--files-from", "long.list"});
    EXPECT_EQ(r.status, 2);
    const std::string shown = std::string(PATH_MAX - 1, 'a') + "...";
    EXPECT_EQ(r.err, shown + ": File name too long\n");
    EXPECT_EQ(files_of(r.out), (std::vector<std::string>{shown, "one.png"}));
    EXPECT_NE(r.out.find("\"size\":null,\"identified\":false,\"error\":\"File name too long\"}"),
              std::string::npos);

    // A list written by find -print0 and read without -0.
    dir_.write("nul.list", text(std::string("one.png\0one.png\0\none.png\n", 25)));
    r = run({"--csv", "--files-from", "nul.list"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "one.png: the list holds NUL bytes: use -0\n");
    const std::vector<std::string> rows = lines_of(r.out);
    ASSERT_EQ(rows.size(), 3u) << r.out;
    EXPECT_EQ(rows[1], "one.png,,unreadable,,,,,,,,,,,,,,the list holds NUL bytes: use -0,,,,,\r");
    EXPECT_EQ(rows[2].rfind("one.png,48,identified,", 0), 0u) << rows[2];
}

// A list without line ends at all: memory stays what one entry needs.
TEST_F(Robust, AListWithoutLineEndsHoldsNoMoreThanOneEntry) {
    spawn_options o;
    o.words = {"--json", "--files-from", "/dev/zero"};
    o.kill_after_ms = 1500;
    const spawn_result r = spawn_here(o);
    EXPECT_EQ(r.signal, SIGKILL) << "ended by itself: " << r.status << " " << r.err;
    EXPECT_LT(r.max_rss_kib, 200 * 1024) << "KiB";
}

// A list that cannot be read is an error of the run: 1 when nothing of it could be read, 2
// when it failed after some entries, which are analysed.
TEST_F(Robust, AListThatCannotBeReadIsNoSuccess) {
    dir_.write("one.png", png_bytes);
    ::mkdir(dir_.path("folder").c_str(), 0755);
    // /proc/self/mem opens and fails at its first read.
    run_result r = run({"--json", "one.png", "--files-from", "/proc/self/mem"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "morvi: --files-from /proc/self/mem: Input/output error\n");
    EXPECT_EQ(files_of(r.out), std::vector<std::string>{"one.png"});

    // Standard input a directory, or closed: nothing to read from.
    run_input folder;
    folder.file = dir_.path("folder");
    r = run({"--json", "--files-from", "-"}, output_mode::separate, folder);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("morvi: --files-from -: Is a directory\nUsage: ", 0), 0u) << r.err;
    spawn_options closed;
    closed.words = {"--json", "--files-from", "-"};
    closed.close_in = true;
    spawn_result s = spawn_here(closed);
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.err, "morvi: --files-from -: Bad file descriptor\n");

    // A terminal whose other side has closed fails with EIO once the entries written are read.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) GTEST_SKIP() << "no pty";
    const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    const std::string entries("one.png\0one.png\0", 16);
    ASSERT_EQ(::write(slave, entries.data(), entries.size()), ssize_t(entries.size()));
    ::close(slave);
    spawn_options tty;
    tty.words = {"--json", "-0", "--files-from", "-"};
    tty.in = master;
    s = spawn_here(tty);
    ::close(master);
    EXPECT_EQ(s.status, 2) << s.err;
    EXPECT_EQ(s.err, "morvi: --files-from -: Input/output error\n");
    EXPECT_EQ(files_of(s.out), (std::vector<std::string>{"one.png", "one.png"}));
}

// Every list is read, in the order given, after the command line's operands.
TEST_F(Robust, EveryListIsTakenInTurn) {
    dir_.write("one.png", png_bytes);
    dir_.write("two.png", png_bytes);
    dir_.write("a.list", text("one.png\ntwo.png\n"));
    dir_.write("b.list", text("two.png\n"));
    run_input from_pipe;
    from_pipe.pipe = "one.png\n";
    const run_result r = run({"--json", "--files-from", "a.list", "two.png", "--files-from=-",
                              "--files-from", "b.list"},
                             output_mode::separate, from_pipe);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(files_of(r.out),
              (std::vector<std::string>{"two.png", "one.png", "two.png", "one.png", "two.png"}));
}

// ---------------------------------------------------------------------------------------------
// Output

// A full disk or a closed standard output: one line says so, and the status says the run
// failed, whatever it printed.
TEST_F(Robust, AnOutputThatCannotBeWrittenFailsTheRun) {
    dir_.write("one.png", png_bytes);
    ::mkdir(dir_.path("tree").c_str(), 0755);
    for (int i = 0; i < 50; ++i) dir_.write("tree/f" + std::to_string(i) + ".png", png_bytes);
    const std::vector<std::vector<std::string>> runs = {
        {"--json", "one.png"}, {"one.png"}, {"-r", "--csv", "-j", "4", "tree"},
        {"--geojson", "one.png"}, {"--list"}, {"--version"}};
    for (const auto& words : runs) {
        SCOPED_TRACE(words[0]);
        spawn_options full;
        full.words = words;
        full.out = ::open("/dev/full", O_WRONLY);
        ASSERT_GE(full.out, 0);
        spawn_result r = spawn_here(full);
        ::close(full.out);
        EXPECT_EQ(r.status, 4);
        EXPECT_EQ(r.err, "morvi: standard output: No space left on device\n");

        spawn_options closed;
        closed.words = words;
        closed.close_out = true;
        r = spawn_here(closed);
        EXPECT_EQ(r.status, 4);
        EXPECT_EQ(r.err, "morvi: standard output: Bad file descriptor\n");
    }
}

// With SIGPIPE ignored, a reader that goes away ends the run at once: the run below would
// otherwise analyse every entry and then wait for ever on a pipe nobody writes.
TEST_F(Robust, AReaderThatLeavesEndsTheRunAtOnce) {
    dir_.write("one.png", png_bytes);
    const std::string never_written = fifo("never.fifo");
    dir_.write("list", text(repeated_list("one.png", 20000) + never_written + "\n"));
    for (const char* jobs : {"1", "4"}) {
        SCOPED_TRACE(jobs);
        int p[2];
        ASSERT_EQ(::pipe(p), 0);
        std::thread head([read_end = p[0]] {
            char c = 0;
            while (::read(read_end, &c, 1) == 1 && c != '\n') {}
            ::close(read_end);
        });
        spawn_options o;
        o.words = {"--json", "-j", jobs, "--files-from", "list"};
        o.out = p[1];
        o.ignore_sigpipe = true;
        const spawn_result r = spawn_here(o);
        ::close(p[1]);
        head.join();
        EXPECT_EQ(r.status, 4) << "signal " << r.signal;
        EXPECT_EQ(r.err, "morvi: standard output: Broken pipe\n");
    }
}

// Runs sharing one pipe, as xargs -P makes them: every write ends at a line end and fits the
// pipe's atomic size, so that no line is cut by another run's.
TEST_F(Robust, RunsSharingAPipeNeverCutEachOthersLines) {
    const std::string data = std::string(MORVI_SOURCE_DIR) + "/tests/data/";
    std::string list;
    for (int i = 0; i < 400; ++i)
        for (const char* name : {"DSCN0010.jpg", "Arbitro.tiff", "HMD_Nokia_8.3_5G_head.jpg",
                                 "iphone_IMG_5195.HEIC", "README.md"})
            list += data + name + "\n";
    dir_.write("list", text(list));
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    std::string got;
    std::thread reader([&got, read_end = p[0]] {
        char buffer[1 << 16];
        for (ssize_t n; (n = ::read(read_end, buffer, sizeof buffer)) > 0;)
            got.append(buffer, static_cast<std::size_t>(n));
        ::close(read_end);
    });
    // Fifteen at a time, a few runs each, one after another.
    constexpr int at_once = 15, runs_each = 3;
    std::vector<std::thread> writers;
    for (int i = 0; i < at_once; ++i)
        writers.emplace_back([this, write_end = p[1]] {
            for (int k = 0; k < runs_each; ++k) {
                spawn_options o;
                o.words = {"--json", "--files-from", "list"};
                o.out = write_end;
                spawn_here(o);
            }
        });
    for (std::thread& t : writers) t.join();
    ::close(p[1]);
    reader.join();
    const std::vector<std::string> lines = lines_of(got);
    EXPECT_EQ(lines.size(), std::size_t(at_once) * runs_each * 2000);
    std::size_t broken = 0;
    for (const std::string& line : lines)
        if (line.rfind("{\"file\":\"", 0) != 0 || line.back() != '}') ++broken;
    EXPECT_EQ(broken, 0u);
}

// ---------------------------------------------------------------------------------------------
// Operands

// A pipe named as an operand is standard input by another name: read to its end, its writer
// waited for.
TEST_F(Robust, PipesNamedAsOperandsAreReadToTheirEnd) {
    const std::string photo = read_file(photo_path());
    const std::string late = fifo("late.fifo");
    fifo_writer writer(late, photo, 300);
    run_result r = run({"--json", late});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"size\":161713,\"identified\":true,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"latitude\":43.467448333333337"), std::string::npos);
    EXPECT_TRUE(writer.delivered());

    run_input piped;
    piped.pipe = photo;
    r = run({"/dev/stdin"}, output_mode::separate, piped);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("File: /dev/stdin (161713 bytes)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  source: EXIF GPS IFD (JPEG APP1 segment)\n"), std::string::npos);
}

// Standard input from a regular file takes its size from the file, from where it stands.
TEST_F(Robust, StandardInputFromAFileIsReadOnlyAsFarAsItIsSearched) {
    const std::string sparse = dir_.write("sparse", png_bytes);
    ASSERT_EQ(::truncate(sparse.c_str(), off_t(1) << 40), 0);
    spawn_options o;
    o.words = {"--json", "-"};
    o.in = ::open(sparse.c_str(), O_RDONLY);
    ASSERT_GE(o.in, 0);
    ASSERT_EQ(::lseek(o.in, 8, SEEK_SET), 8);  // past the signature
    o.kill_after_ms = 60000;
    const spawn_result r = spawn_here(o);
    ::close(o.in);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(r.out.rfind("{\"file\":\"-\",\"size\":1099511627768,\"identified\":false", 0), 0u) << r.out;
}

// ---------------------------------------------------------------------------------------------
// Walks

// Removes a tree whose paths may be longer than the system takes, from the directory above it.
void remove_tree_at(int dir_fd, const char* name) {
    const int fd = ::openat(dir_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd >= 0) {
        DIR* dir = ::fdopendir(fd);
        std::vector<std::string> names;
        while (const dirent* e = dir != nullptr ? ::readdir(dir) : nullptr)
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
        for (const std::string& n : names)
            if (::unlinkat(::dirfd(dir), n.c_str(), 0) != 0) remove_tree_at(::dirfd(dir), n.c_str());
        if (dir != nullptr) ::closedir(dir);
    }
    ::unlinkat(dir_fd, name, AT_REMOVEDIR);
}

// A walk goes below any depth and any length of path: it opens each directory from the one
// above it, and a file from its directory once its path is too long to open whole. The reports
// keep the whole path.
TEST_F(Robust, AWalkReachesFilesBelowPathsLongerThanTheSystemTakes) {
    ::mkdir(dir_.path("tree").c_str(), 0755);
    const std::string name(60, 'd');
    int fd = ::open(dir_.path("tree").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    std::vector<std::string> expected;
    std::string path = "tree";
    // Deeper below the first path too long to open than the walk holds directories open, so
    // that it must find its way back up.
    for (int level = 0; level < 150; ++level) {
        const int file = ::openat(fd, "f.png", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(file, 0);
        ASSERT_EQ(::write(file, png_bytes.data(), png_bytes.size()), ssize_t(png_bytes.size()));
        ::close(file);
        // The directory "ddd..." comes before "f.png": its files are reported first.
        expected.insert(expected.begin(), path + "/f.png");
        ASSERT_EQ(::mkdirat(fd, name.c_str(), 0755), 0);
        const int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        ASSERT_GE(next, 0);
        fd = next;
        path += "/" + name;
    }
    ::close(fd);
    ASSERT_GT(expected.front().size(), std::size_t(PATH_MAX));
    dir_.write("tree/z.png", png_bytes);
    expected.push_back("tree/z.png");
    run_result one;
    for (const char* jobs : {"1", "8"}) {
        SCOPED_TRACE(jobs);
        const run_result r = run({"--json", "-r", "-j", jobs, "tree"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(files_of(r.out), expected);
        if (one.out.empty()) one = r;
        EXPECT_EQ(r.out, one.out);
    }
    const int root = ::open(dir_.root().c_str(), O_RDONLY | O_DIRECTORY);
    remove_tree_at(root, "tree");
    ::close(root);
}

// A folder the walk cannot open is reported in its place as an unreadable file is: a JSON line,
// a CSV row, and in the text form its error line alone.
TEST_F(Robust, AFolderThatCannotBeReadHasItsReport) {
    ::mkdir(dir_.path("tree").c_str(), 0755);
    ::mkdir(dir_.path("tree/locked").c_str(), 0755);
    dir_.write("tree/a.png", png_bytes);
    dir_.write("tree/locked/x.png", png_bytes);
    dir_.write("tree/z.png", png_bytes);
    ::chmod(dir_.path("tree/locked").c_str(), 0);
    // Root reads every folder: the run is made as nobody then.
    ::chmod(dir_.root().c_str(), 0755);
    const auto walk = [this](std::vector<std::string> words) {
        spawn_options o;
        o.words = std::move(words);
        o.as_nobody = ::geteuid() == 0;
        return spawn_here(o);
    };
    spawn_result r = walk({"--json", "-r", "tree"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "tree/locked: Permission denied\n");
    const std::vector<std::string> lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 3u) << r.out;
    EXPECT_EQ(lines[1], "{\"file\":\"tree/locked\",\"size\":null,\"identified\":false,"
                        "\"error\":\"Permission denied\"}");
    r = walk({"--csv", "-r", "-j", "3", "tree"});
    EXPECT_EQ(lines_of(r.out).at(2), "tree/locked,,unreadable,,,,,,,,,,,,,,Permission denied,,,,,\r");
    r = walk({"-r", "tree"});
    EXPECT_EQ(r.err, "tree/locked: Permission denied\n");
    EXPECT_EQ(r.out.find("locked"), std::string::npos);
    ::chmod(dir_.path("tree/locked").c_str(), 0755);
}

// ---------------------------------------------------------------------------------------------
// Positions

TEST_F(Robust, PositionsOffTheGlobeAreNoGeotags) {
    tiff_builder far;
    dir_.write("far.jpg", jpeg_file({jpeg_exif(far.with_gps({far.ascii(1, "N"), far.dms(2, 200, 0, 0),
                                                              far.ascii(3, "E"), far.dms(4, 400, 0, 0)}))}));
    tiff_builder near;
    dir_.write("near.jpg", jpeg_file({jpeg_exif(near.with_gps({near.dms(2, 45, 0, 0), near.dms(4, 180, 0, 0)}))}));
    run_result r = run({"--json", "far.jpg", "near.jpg"});
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(",\"geotags\":[]}"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"latitude\":45,\"longitude\":180}"), std::string::npos) << lines[1];
    r = run({"--geojson", "far.jpg", "near.jpg"});
    EXPECT_EQ(r.out.find("far.jpg"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"coordinates\":[180,45]"), std::string::npos) << r.out;
}

// A position of zero south or west is zero, with no sign to show, in every form.
TEST_F(Robust, ZeroSouthAndWestPrintAsZero) {
    tiff_builder b;
    dir_.write("zero.tif", b.with_gps({b.ascii(1, "S"), b.dms(2, 0, 0, 0), b.ascii(3, "W"), b.dms(4, 0, 0, 0)}));
    const struct {
        const char* option;
        std::string shown;
    } cases[] = {
        {"--text", "  gps_latitude: 0.000000 (0\u00b00'00.00\"N)\n"
                   "  gps_longitude: 0.000000 (0\u00b00'00.00\"E)\n"},
        {"--json", "\"latitude\":0,\"longitude\":0}"},
        {"--csv", ",magic,49 49 2a 00,0,0,,"},
        {"--geojson", "\"coordinates\":[0,0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        std::vector<std::string> words{"zero.tif"};
        if (std::string(c.option) != "--text") words.insert(words.begin(), c.option);
        const run_result r = run(words);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(c.shown), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("-0"), std::string::npos) << r.out;
    }
}

// ---------------------------------------------------------------------------------------------
// Progress

// Every progress line counts each file once: the files done are the files identified, unknown
// and unreadable, however fast the workers count.
TEST_F(Robust, TheProgressLineCountsEachFileOnce) {
    dir_.write("one.png", png_bytes);
    dir_.write("unknown.nosuchext", text("no magic"));
    dir_.write("list", text(repeated_list("one.png\nunknown.nosuchext\nmissing", 60000)));
    const run_result r = run({"--json", "--files-from", "list"}, output_mode::error_terminal);
    if (r.status == no_terminal) GTEST_SKIP() << "no pseudo-terminal available";
    EXPECT_EQ(r.status, 2);
    static const std::regex counts(
        "morvi: ([0-9]+)(?: of [0-9]+)? files \\(([0-9]+) identified, ([0-9]+) unknown, ([0-9]+) unreadable\\)");
    std::size_t shown = 0;
    for (auto it = std::sregex_iterator(r.err.begin(), r.err.end(), counts); it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        EXPECT_EQ(std::stoull(m[1]), std::stoull(m[2]) + std::stoull(m[3]) + std::stoull(m[4])) << m[0];
        ++shown;
    }
    EXPECT_GT(shown, 1u) << "the run was too short to show its progress";
}

}  // namespace
