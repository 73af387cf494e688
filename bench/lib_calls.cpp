// SPDX-License-Identifier: MIT
// libmorvi called from C++, for the library section of bench/run. Built against the
// libmorvi.so.1 of the Release build; the binary's name starts with "morvi" so that
// alloc_probe.cpp records it as it records the program.
//
//     morvi_lib_calls memory LIST ROUNDS SECONDS THREADS
//         Reads every file of the NUL-separated LIST into memory, whole, then times
//         morvi_identify_buffer over all of them on one thread (each round repeats passes over
//         the blobs for at least SECONDS and keeps its time per call), and the throughput of
//         morvi_report_buffer and morvi_identify_buffer with one thread and with THREADS. Prints
//         one JSON object.
//     morvi_lib_calls report (--list LIST | FILE...)
//         One morvi_report_path per file, in order, each report written as a line to standard
//         output as `morvi --json -j 1` writes it; the exit status is the program's (2 when a
//         file was unreadable, else 3 when one was unknown), so that the two time the same work.
#include <morvi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<std::string> read_list(const char* path) {
    std::vector<std::string> names;
    FILE* f = std::fopen(path, "rb");
    if (f == nullptr) {
        std::perror(path);
        std::exit(2);
    }
    std::string name;
    for (int c; (c = std::fgetc(f)) != EOF;) {
        if (c == '\0') {
            if (!name.empty()) names.push_back(name);
            name.clear();
        } else {
            name.push_back(static_cast<char>(c));
        }
    }
    if (!name.empty()) names.push_back(name);
    std::fclose(f);
    return names;
}

// The whole file, as a user who holds the bytes would pass them; empty when it cannot be read.
std::vector<unsigned char> read_whole(const std::string& path) {
    std::vector<unsigned char> bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) bytes.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    ::close(fd);
    return bytes;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median_of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t m = v.size();
    return m % 2 ? v[m / 2] : (v[m / 2 - 1] + v[m / 2]) / 2;
}

void print_samples(const char* key, const std::vector<double>& samples) {
    std::printf("\"%s\": [", key);
    for (size_t i = 0; i < samples.size(); ++i) std::printf("%s%.6g", i ? ", " : "", samples[i]);
    std::printf("]");
}

struct corpus_in_memory {
    std::vector<std::string> names;
    std::vector<std::vector<unsigned char>> blobs;
    uint64_t bytes = 0;
};

// One call of the library on blob i; returns something of the result, so that no call can be
// optimised away.
using library_call = uint64_t (*)(const corpus_in_memory&, size_t);

uint64_t identify_call(const corpus_in_memory& c, size_t i) {
    morvi_identification id;
    const int status =
        morvi_identify_buffer(c.blobs[i].data(), c.blobs[i].size(), c.names[i].c_str(), &id);
    return static_cast<uint64_t>(status) + id.task;
}

uint64_t report_call(const corpus_in_memory& c, size_t i) {
    morvi_result result{};
    char* line = morvi_report_buffer(c.blobs[i].data(), c.blobs[i].size(), c.names[i].c_str(), 0,
                                     &result);
    const uint64_t first = line != nullptr ? static_cast<unsigned char>(line[0]) : 0;
    morvi_free(line);
    return first + static_cast<uint64_t>(result.status);
}

// Seconds for `threads` threads to make `calls` calls between them, blob after blob round the
// corpus, each drawing the next index from one counter as the Python threads do.
double threaded_calls(const corpus_in_memory& c, library_call call, unsigned threads,
                      uint64_t calls, std::atomic<uint64_t>& sink) {
    std::atomic<uint64_t> next{0};
    const size_t n = c.blobs.size();
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            uint64_t local = 0;
            for (uint64_t k; (k = next.fetch_add(1, std::memory_order_relaxed)) < calls;)
                local += call(c, static_cast<size_t>(k % n));
            sink.fetch_add(local, std::memory_order_relaxed);
        });
    for (std::thread& w : workers) w.join();
    return seconds_since(start);
}

int in_memory(const char* list, int rounds, double min_seconds, unsigned threads) {
    corpus_in_memory c;
    c.names = read_list(list);
    c.blobs.reserve(c.names.size());
    for (const std::string& name : c.names) {
        c.blobs.push_back(read_whole(name));
        c.bytes += c.blobs.back().size();
    }
    const size_t n = c.names.size();
    if (n == 0) {
        std::fprintf(stderr, "%s: no files\n", list);
        return 2;
    }
    // One untimed pass: the count of identified blobs, and the code and catalogue in cache.
    uint64_t identified = 0, by_magic = 0;
    for (size_t i = 0; i < n; ++i) {
        morvi_identification id;
        if (morvi_identify_buffer(c.blobs[i].data(), c.blobs[i].size(), c.names[i].c_str(), &id) ==
            MORVI_IDENTIFIED) {
            ++identified;
            if (std::strcmp(id.identified_by, "magic") == 0) ++by_magic;
        }
    }
    std::atomic<uint64_t> sink{0};

    // Identification, one call after another on this thread: each round repeats passes over
    // the corpus for at least min_seconds and keeps its time per call.
    std::vector<double> per_call_ns;
    for (int r = 0; r < rounds; ++r) {
        uint64_t calls = 0, local = 0;
        const auto start = std::chrono::steady_clock::now();
        double elapsed = 0;
        do {
            for (size_t i = 0; i < n; ++i) local += identify_call(c, i);
            calls += n;
            elapsed = seconds_since(start);
        } while (elapsed < min_seconds);
        sink += local;
        per_call_ns.push_back(elapsed / static_cast<double>(calls) * 1e9);
    }

    // Both calls with one thread and with `threads`, in alternating order; a sample is as many
    // passes over the corpus as make one thread take min_seconds, and is kept as calls per
    // second.
    const library_call calls[] = {report_call, identify_call};
    const char* call_names[] = {"report_buffer", "identify_buffer"};
    std::vector<double> per_second[2][2];
    uint64_t passes[2];
    for (int f = 0; f < 2; ++f) {
        const double one_pass = threaded_calls(c, calls[f], 1, n, sink);
        passes[f] = std::max<uint64_t>(1, static_cast<uint64_t>(min_seconds / one_pass + 0.999));
    }
    for (int r = 0; r < rounds; ++r)
        for (int step = 0; step < 4; ++step) {
            const int job = (step + r) % 4, f = job / 2, t = job % 2;
            const uint64_t total = passes[f] * n;
            const double s = threaded_calls(c, calls[f], t == 0 ? 1 : threads, total, sink);
            per_second[f][t].push_back(static_cast<double>(total) / s);
        }

    std::printf("{\"files\": %zu, \"bytes\": %llu, \"identified\": %llu, \"by_magic\": %llu, "
                "\"threads\": %u,\n \"identify_median_ns\": %.2f, ",
                n, static_cast<unsigned long long>(c.bytes),
                static_cast<unsigned long long>(identified),
                static_cast<unsigned long long>(by_magic), threads, median_of(per_call_ns));
    print_samples("identify_samples_ns", per_call_ns);
    for (int f = 0; f < 2; ++f) {
        std::printf(",\n \"%s\": {\"passes\": %llu, \"one_thread_per_second\": %.6g, "
                    "\"threads_per_second\": %.6g, ",
                    call_names[f], static_cast<unsigned long long>(passes[f]),
                    median_of(per_second[f][0]), median_of(per_second[f][1]));
        print_samples("one_thread_samples", per_second[f][0]);
        std::printf(", ");
        print_samples("threads_samples", per_second[f][1]);
        std::printf("}");
    }
    std::printf(",\n \"sink\": %llu}\n", static_cast<unsigned long long>(sink.load()));
    return 0;
}

int report(const std::vector<std::string>& paths) {
    static char out_buffer[1 << 16];
    std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
    bool unreadable = false, unknown = false;
    for (const std::string& path : paths) {
        morvi_result result{};
        char* line = morvi_report_path(path.c_str(), 0, &result);
        if (line == nullptr) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), morvi_result_text(result.status));
            unreadable = true;
            continue;
        }
        std::fputs(line, stdout);
        std::fputc('\n', stdout);
        morvi_free(line);
        unreadable |= result.status == MORVI_UNREADABLE;
        unknown |= result.status == MORVI_UNKNOWN;
    }
    if (std::fflush(stdout) != 0) return 2;
    return unreadable ? 2 : unknown ? 3 : 0;
}

int usage(const char* self) {
    std::fprintf(stderr,
                 "usage: %s memory LIST ROUNDS SECONDS THREADS\n"
                 "       %s report (--list LIST | FILE...)\n",
                 self, self);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::strcmp(argv[1], "memory") == 0)
        return in_memory(argv[2], std::max(1, std::atoi(argv[3])), std::atof(argv[4]),
                         static_cast<unsigned>(std::max(1, std::atoi(argv[5]))));
    if (argc >= 3 && std::strcmp(argv[1], "report") == 0) {
        if (std::strcmp(argv[2], "--list") == 0)
            return argc == 4 ? report(read_list(argv[3])) : usage(argv[0]);
        return report(std::vector<std::string>(argv + 2, argv + argc));
    }
    return usage(argv[0]);
}
