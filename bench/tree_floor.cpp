// SPDX-License-Identifier: MIT
// The parallel floor: walks directory trees with N threads and, per regular file, does only what
// any header-reading tool must do: take the file's status, open it, read its first bytes once
// (at most 64 KiB), close it. Nothing is parsed, ordered or printed per file, so a run is the
// cost of the walk, the system calls and the page cache, which no tool walking the same tree
// with as many threads can go below.
//     tree_floor [-j N] DIR...
// N defaults to the processors available to the process. At the end it prints one line,
//     files F directories D bytes B errors E
// for the benchmark to check that it met every file. Exit status 2 when something failed.
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sched.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t header_window = 65536;
// Files of one directory go out in batches of this many, so that a large directory is shared
// among the threads and a small one costs one hand-over.
constexpr std::size_t batch_files = 32;

struct task {
    bool directory = false;
    std::vector<std::string> paths;  // one directory, or a batch of files
};

struct totals {
    std::uint64_t files = 0, directories = 0, bytes = 0, errors = 0;
};

// A shared stack of tasks. The last task taken out ends the walk once no task is left running,
// since only a running task can add more.
class task_pool {
public:
    void push(task t) {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(t));
            ++unfinished_;
        }
        ready_.notify_one();
    }

    bool pop(task& t) {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return !tasks_.empty() || unfinished_ == 0; });
        if (tasks_.empty()) return false;
        t = std::move(tasks_.back());
        tasks_.pop_back();
        return true;
    }

    void finished() {
        bool last;
        {
            std::lock_guard lock(mutex_);
            last = --unfinished_ == 0;
        }
        if (last) ready_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<task> tasks_;
    std::size_t unfinished_ = 0;
};

void read_header(const std::string& path, unsigned char* window, totals& t, unsigned& checksum) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        ++t.errors;
        return;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        ++t.errors;
        return;
    }
    std::size_t want = header_window;
    if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) < want)
        want = static_cast<std::size_t>(st.st_size);
    ssize_t got = ::read(fd, window, want);
    if (got > 0) {
        checksum += window[0] + window[static_cast<std::size_t>(got) - 1];
        t.bytes += static_cast<std::uint64_t>(got);
    } else if (got < 0) {
        ++t.errors;
    }
    ::close(fd);
    ++t.files;
}

// Enters directories (never through a link, as a walker must to end) and takes regular files;
// links and special files are passed over.
void read_directory(const std::string& path, task_pool& pool, totals& t) {
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr) {
        ++t.errors;
        return;
    }
    ++t.directories;
    const int fd = ::dirfd(dir);
    task files;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            if (errno != 0) ++t.errors;
            break;
        }
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                ++t.errors;
                continue;
            }
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        std::string child = path.back() == '/' ? path + name : path + "/" + name;
        if (type == DT_DIR) {
            pool.push(task{true, {std::move(child)}});
        } else if (type == DT_REG) {
            files.paths.push_back(std::move(child));
            if (files.paths.size() == batch_files) pool.push(std::exchange(files, task{}));
        }
    }
    ::closedir(dir);
    if (!files.paths.empty()) pool.push(std::move(files));
}

unsigned available_processors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? n : 1;
}

volatile unsigned sink;  // keeps the bytes read observable without printing them

}  // namespace

int main(int argc, char** argv) {
    unsigned jobs = available_processors();
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "-j") == 0) {
        char* end = nullptr;
        long n = std::strtol(argv[2], &end, 10);
        if (end == argv[2] || *end != '\0' || n < 1 || n > 1024) {
            std::fprintf(stderr, "tree_floor: -j needs a number from 1 to 1024\n");
            return 2;
        }
        jobs = static_cast<unsigned>(n);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [-j N] DIR...\n", argv[0]);
        return 2;
    }
    task_pool pool;
    for (int i = first; i < argc; ++i) pool.push(task{true, {argv[i]}});

    std::vector<totals> per_thread(jobs);
    std::vector<unsigned> checksums(jobs);
    std::vector<std::thread> threads;
    for (unsigned k = 0; k < jobs; ++k) {
        threads.emplace_back([&pool, &t = per_thread[k], &checksum = checksums[k]] {
            std::vector<unsigned char> window(header_window);
            task job;
            while (pool.pop(job)) {
                if (job.directory)
                    read_directory(job.paths.front(), pool, t);
                else
                    for (const std::string& path : job.paths) read_header(path, window.data(), t, checksum);
                pool.finished();
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    totals all;
    unsigned checksum = 0;
    for (unsigned k = 0; k < jobs; ++k) {
        all.files += per_thread[k].files;
        all.directories += per_thread[k].directories;
        all.bytes += per_thread[k].bytes;
        all.errors += per_thread[k].errors;
        checksum += checksums[k];
    }
    sink = checksum;
    std::printf("files %llu directories %llu bytes %llu errors %llu\n",
                static_cast<unsigned long long>(all.files), static_cast<unsigned long long>(all.directories),
                static_cast<unsigned long long>(all.bytes), static_cast<unsigned long long>(all.errors));
    return all.errors == 0 ? 0 : 2;
}
