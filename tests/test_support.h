// Small helpers shared by the tests: scratch files, byte builders, running the built binary and
// capturing what a function writes to standard output.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace test_support {

using bytes = std::vector<uint8_t>;

inline bytes concat(std::initializer_list<bytes> parts) {
    bytes out;
    for (const bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline bytes text_bytes(const std::string& s) { return bytes(s.begin(), s.end()); }

inline bytes zeros(std::size_t n) { return bytes(n, 0); }

inline void put_le(bytes& b, uint64_t v, int width) {
    for (int i = 0; i < width; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

inline std::string to_string(const bytes& b) { return std::string(b.begin(), b.end()); }

// A fresh directory per test, removed afterwards.
class scratch_dir {
public:
    scratch_dir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvi_test_XXXXXX").string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (::mkdtemp(buf.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        root_ = buf.data();
    }
    ~scratch_dir() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    scratch_dir(const scratch_dir&) = delete;
    scratch_dir& operator=(const scratch_dir&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::string path(const std::string& name) const { return (root_ / name).string(); }

    std::string write(const std::string& name, const bytes& content) const {
        std::string p = path(name);
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(content.data()),
                  static_cast<std::streamsize>(content.size()));
        return p;
    }

private:
    std::filesystem::path root_;
};

// The status of a run that needed a pseudo-terminal and found none.
inline constexpr int no_terminal = -2;

struct run_result {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

enum class output_mode {
    separate,        // standard output and standard error to two files
    merged,          // both to one file, to see how their lines interleave
    terminal,        // standard output to a pseudo-terminal, standard error to a file
    error_terminal,  // standard error to a pseudo-terminal, standard output to a file
};

// What standard input holds: nothing (/dev/null), a file, or bytes written into a pipe, which
// is closed only after a pause when one is asked for.
struct run_input {
    std::string file;
    std::optional<std::string> pipe;
    int pipe_close_delay_ms = 0;
};

inline std::vector<char*> binary_argv(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(MORVI_BINARY));
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Runs the built binary with the given words in directory cwd. Output goes to files (never a
// terminal) unless a terminal is asked for; the terminal's bytes are returned in out for
// output_mode::terminal and in err for output_mode::error_terminal.
inline run_result run_morvi_binary(const std::vector<std::string>& words,
                                   const std::filesystem::path& cwd, output_mode mode,
                                   const run_input& input) {
    run_result r;
    scratch_dir io;
    const std::string out_path = io.path("stdout"), err_path = io.path("stderr");
    const bool pty = mode == output_mode::terminal || mode == output_mode::error_terminal;
    int master = -1;
    std::string slave_name;
    if (pty) {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
            if (master >= 0) ::close(master);
            r.status = no_terminal;
            return r;
        }
        slave_name = ::ptsname(master);
    }
    int pipe_fds[2] = {-1, -1};
    if (input.pipe && ::pipe(pipe_fds) != 0) return r;
    std::vector<char*> argv = binary_argv(words);
    std::fflush(stdout);  // the child must not write out what the parent had buffered
    std::fflush(stderr);
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(cwd.c_str()) != 0) ::_exit(127);
        if (input.pipe) {
            ::close(pipe_fds[1]);
            if (::dup2(pipe_fds[0], 0) < 0) ::_exit(127);
            ::close(pipe_fds[0]);
        } else if (std::freopen(input.file.empty() ? "/dev/null" : input.file.c_str(), "r", stdin) ==
                   nullptr) {
            ::_exit(127);
        }
        int slave = -1;
        if (pty) {
            ::close(master);
            slave = ::open(slave_name.c_str(), O_RDWR | O_NOCTTY);
            if (slave < 0) ::_exit(127);
            if (mode == output_mode::error_terminal) {
                termios attributes{};
                ::tcgetattr(slave, &attributes);
                attributes.c_oflag &= ~tcflag_t(OPOST);  // line feeds as they are written
                ::tcsetattr(slave, TCSANOW, &attributes);
            }
        }
        if (mode == output_mode::error_terminal) {
            if (::dup2(slave, 2) < 0) ::_exit(127);
        } else if (std::freopen(err_path.c_str(), "w", stderr) == nullptr) {
            ::_exit(127);
        }
        if (mode == output_mode::terminal) {
            if (::dup2(slave, 1) < 0) ::_exit(127);
        } else if (mode == output_mode::merged) {
            if (::dup2(2, 1) < 0) ::_exit(127);
        } else if (std::freopen(out_path.c_str(), "w", stdout) == nullptr) {
            ::_exit(127);
        }
        if (slave >= 0) ::close(slave);
        ::execv(MORVI_BINARY, argv.data());
        ::_exit(127);
    }
    std::thread feeder;
    if (input.pipe) {
        ::close(pipe_fds[0]);
        // A run that stops reading early must not end the test with SIGPIPE.
        ::signal(SIGPIPE, SIG_IGN);
        feeder = std::thread([&] {
            const std::string& data = *input.pipe;
            std::size_t done = 0;
            while (done < data.size()) {
                const ssize_t n = ::write(pipe_fds[1], data.data() + done, data.size() - done);
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
            if (input.pipe_close_delay_ms > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(input.pipe_close_delay_ms));
            ::close(pipe_fds[1]);
        });
    }
    if (pty) {
        // Read until the child's side is closed; a pseudo-terminal reports that as an error.
        std::string& seen = mode == output_mode::terminal ? r.out : r.err;
        char buf[4096];
        for (;;) {
            ssize_t n = ::read(master, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            seen.append(buf, static_cast<std::size_t>(n));
        }
        ::close(master);
    }
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    if (feeder.joinable()) feeder.join();
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    if (mode != output_mode::merged && mode != output_mode::terminal) r.out = read_file(out_path);
    if (mode != output_mode::error_terminal) r.err = read_file(err_path);
    return r;
}

inline run_result run_morvi_binary(const std::vector<std::string>& words,
                                   const std::filesystem::path& cwd,
                                   output_mode mode = output_mode::separate) {
    return run_morvi_binary(words, cwd, mode, run_input{});
}

// What fn writes to standard output, taken through a temporary file.
template <typename Fn>
std::string capture_stdout(Fn fn) {
    std::fflush(stdout);
    std::FILE* tmp = std::tmpfile();
    int saved = ::dup(1);
    ::dup2(::fileno(tmp), 1);
    fn();
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    std::string text;
    std::rewind(tmp);
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, tmp)) > 0) text.append(buf, n);
    std::fclose(tmp);
    return text;
}

}  // namespace test_support
