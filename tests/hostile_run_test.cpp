// SPDX-License-Identifier: MIT
// One run of the built binary over everything that breaks file tools, mixed with ordinary
// files: special files, a dangling link, a 3 GiB sparse file and hostile names. The run must
// end (no device may block it, and a pipe is read to the end its writer gives it), with status
// 2, and every operand must get its line.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "fixtures/fixtures.h"
#include "output/output.h"

using namespace fixture;

namespace {

struct run_result {
    int status = -1;  // exit status, or 128 + signal
    std::string out;
    std::string err;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs morvi with the words as they are (no shell in between), standard input closed and a
// minute's alarm that ends a run which hangs.
run_result run_morvi_binary(const std::vector<std::string>& words) {
    const std::string out_path = (scratch() / "run.out").string();
    const std::string err_path = (scratch() / "run.err").string();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(MORVI_BINARY));
    for (const auto& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        int in = ::open("/dev/null", O_RDONLY);
        int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0) ::_exit(126);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::alarm(60);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    run_result r;
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid)
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = slurp(out_path);
    r.err = slurp(err_path);
    return r;
}

std::string json_text(const std::string& s) {
    text_buffer b{};
    EXPECT_EQ(json_append_string(&b, s.c_str()), 0);
    std::string out(b.data != nullptr ? b.data : "", b.length);
    std::free(b.data);
    return out;
}

std::vector<std::string> lines_of(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < s.size()) {
        std::size_t end = s.find('\n', start);
        if (end == std::string::npos) end = s.size();
        out.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

struct operand {
    std::string path;
    bool readable;  // analysed (a report block) rather than refused (an error line)
};

class HostileRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto dir = scratch() / "mixed";
        std::filesystem::create_directories(dir);
        auto at = [&](const std::string& name) { return (dir / name).string(); };

        ops.push_back({write_file("mixed/photo.jpg", bytes{0xFF, 0xD8} + jpeg_segment(0xE1, text(std::string("Exif\0\0", 6)) + tiff_with_gps()) + bytes{0xFF, 0xD9}), true});
        ops.push_back({write_file("mixed/notes.txt", text("hello\n")), true});
        ops.push_back({write_file("mixed/unknown", text("\x01\x02\x03")), true});

        // Pipes are read to their end, from a writer that comes later: one that writes
        // nothing, one that holds the pipe open a while first.
        const std::string fifo = at("quiet pipe");
        EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        ops.push_back({fifo, true});
        pipes.push_back({fifo, "", 0});
        const std::string held = at("held.pipe");
        EXPECT_EQ(::mkfifo(held.c_str(), 0600), 0);
        ops.push_back({held, true});
        pipes.push_back({held, "", 300});

        const std::string sock = at("sock");
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", sock.c_str());
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << sock;
        ::close(fd);
        ops.push_back({sock, false});

        ops.push_back({"/dev/zero", true});
        // Named like searched formats, so the geotag walks open them too: an endless device
        // must give them nothing to read, not an endless read, and a pipe what it held.
        for (const char* name : {"zero.jpg", "zero.heic", "zero.mkv", "zero.mov"}) {
            EXPECT_EQ(::symlink("/dev/zero", at(name).c_str()), 0);
            ops.push_back({at(name), true});
        }
        const std::string fifo_avi = at("pipe.avi");
        EXPECT_EQ(::mkfifo(fifo_avi.c_str(), 0600), 0);
        ops.push_back({fifo_avi, true});
        pipes.push_back({fifo_avi, "RIFF\x04\0\0\0AVI ", 0});
        ops.push_back({"/dev/null", true});
        ops.push_back({dir.string(), false});
        const std::string dangling = at("dangling");
        EXPECT_EQ(::symlink("nowhere-at-all", dangling.c_str()), 0);
        ops.push_back({dangling, false});

        const std::string sparse = write_file("mixed/sparse.png", png_signature + png_chunk("IHDR", zeros(13)));
        EXPECT_EQ(::truncate(sparse.c_str(), off_t(3) << 30), 0);
        ops.push_back({sparse, true});

        for (const char* name : {"with space.txt", "quote\"d'.txt", "back\\slash.txt", "new\nline.txt",
                                 "tab\there.txt", "ctl\x01\x1b[31m.txt", "high\xc3\xa9\xff\x80.txt"})
            ops.push_back({write_file(std::string("mixed/") + name, text("text\n")), true});
        ops.push_back({at("missing \xff\n.jpg"), false});
        ops.push_back({"--not-an-option", false});
    }
    // The writers of the pipes, for one run.
    static std::vector<std::unique_ptr<fifo_writer>> feed_pipes() {
        std::vector<std::unique_ptr<fifo_writer>> writers;
        for (const pipe_feed& p : pipes)
            writers.push_back(std::make_unique<fifo_writer>(p.path, p.content, 0, p.hold_ms));
        return writers;
    }

    static std::vector<std::string> words(bool json) {
        std::vector<std::string> w;
        for (const auto& o : ops) w.push_back(o.path);
        if (json) w.insert(w.begin() + 3, "--json");
        return w;
    }

    struct pipe_feed {
        std::string path;
        std::string content;
        int hold_ms;
    };
    static inline std::vector<operand> ops;
    static inline std::vector<pipe_feed> pipes;
};

TEST_F(HostileRun, JsonModeGivesOneLinePerOperand) {
    const auto writers = feed_pipes();
    const run_result r = run_morvi_binary(words(true));
    EXPECT_EQ(r.status, 2) << r.err;
    const auto lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), ops.size()) << r.out;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        SCOPED_TRACE(ops[i].path);
        // Paths that hold quotes, backslashes, newlines and control bytes stay on their line.
        EXPECT_EQ(lines[i].rfind("{\"file\":" + json_text(ops[i].path) + ",", 0), 0u) << lines[i];
        EXPECT_EQ(lines[i].back(), '}');
        const bool refused = lines[i].find("\"identified\":false,\"error\"") != std::string::npos &&
                             lines[i].find("\"size\":null") != std::string::npos;
        EXPECT_EQ(refused, !ops[i].readable) << lines[i];
    }
    EXPECT_NE(r.out.find("\"size\":3221225472"), std::string::npos);
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("EXIF GPS IFD (JPEG APP1 segment)"), std::string::npos);
}

TEST_F(HostileRun, TextModeGivesEveryOperandItsReportOrErrorLine) {
    const auto writers = feed_pipes();
    const run_result r = run_morvi_binary(words(false));
    EXPECT_EQ(r.status, 2) << r.err;
    std::size_t reports = 0, errors = 0;
    for (const auto& o : ops) {
        SCOPED_TRACE(o.path);
        // Neither stream is a terminal here, so names pass as they are, bytes above 0x7F too.
        if (o.readable) {
            EXPECT_NE(r.out.find("File: " + o.path + " ("), std::string::npos);
            ++reports;
        } else {
            EXPECT_NE(r.err.find(o.path + ": "), std::string::npos) << r.err;
            ++errors;
        }
    }
    std::size_t blocks = 0;
    for (std::size_t at = r.out.find("File: "); at != std::string::npos; at = r.out.find("\nFile: ", at + 1))
        ++blocks;
    EXPECT_EQ(blocks, reports);
    EXPECT_NE(r.out.find("(3221225472 bytes)"), std::string::npos);
    EXPECT_NE(r.out.find("  source: EXIF GPS IFD (JPEG APP1 segment)"), std::string::npos);
    EXPECT_EQ(errors, 5u);
    // Under the sanitizer build the binary is instrumented too: it must have nothing to say.
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
}

}  // namespace
