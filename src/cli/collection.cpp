// The run loop over a whole collection: workers analyse files at once, each with a context of
// its own, and one writer puts their reports out in the order of the sequence, so that the
// output is byte for byte what one worker would write.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <sched.h>
#include <stdio_ext.h>
#include <thread>
#include <unistd.h>

#include "cli/cli.h"
#include "cli/run_loop.h"

namespace {

using run_clock = std::chrono::steady_clock;

// What one file gives: its report, the error lines around it, and the counts of the progress.
struct item_result {
    std::string err_before;  // the unreadable file's error line, before its JSON line
    std::string out;
    std::string err_after;   // "failed to serialize JSON", in place of the line
    int status = 0;          // 0, 2 or 3, as the analysis gave it
    bool serialize_failed = false;
    bool located = false;    // at least one geotag
};

struct output_streams {
    bool stdout_terminal = false;
    bool stderr_terminal = false;
};

std::string as_string(const text_buffer& b) {
    return std::string(b.data != nullptr ? b.data : "", b.length);
}

// An error line names the file; on a terminal the path is escaped, so that a hostile file name
// cannot drive it.
std::string error_line(const std::string& path, const char* message, bool terminal) {
    text_buffer b{};
    buf_append_untrusted(&b, path, terminal);
    buf_printf(&b, ": %s\n", message);
    std::string line = as_string(b);
    std::free(b.data);
    return line;
}

// Everything a source of standard input's bytes holds: the first whole_file_cap bytes, and the
// count of all of them. A longer stream is read to its end for the count; what lies past the
// cap is neither identified nor searched, as for a file.
struct stdin_bytes {
    std::vector<uint8_t> bytes;
    int64_t size = 0;
    int error = 0;
};

stdin_bytes read_standard_input() {
    stdin_bytes in;
    uint8_t chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (in.size == 0) in.error = errno;
            break;
        }
        if (n == 0) break;
        const uint64_t room = whole_file_cap - in.bytes.size();
        const uint64_t keep = static_cast<uint64_t>(n) < room ? static_cast<uint64_t>(n) : room;
        in.bytes.insert(in.bytes.end(), chunk, chunk + keep);
        in.size += n;
    }
    return in;
}

// What a worker owns: its analysis context, its report record and its rendering buffer, used
// for one file after another.
struct worker {
    analysis_context ctx;
    file_report report{};
    text_buffer buffer{};

    worker() { ctx.map_files = enable_file_mapping(); }
    ~worker() {
        free_report(&report);
        std::free(buffer.data);
    }
    worker(const worker&) = delete;
    worker& operator=(const worker&) = delete;

    item_result analyse(const run_item& item, const run_options& options, const output_streams& streams);
};

item_result worker::analyse(const run_item& item, const run_options& options,
                            const output_streams& streams) {
    item_result result;
    if (!item.error.empty()) {
        result.status = 2;
        result.err_before = error_line(item.path, item.error.c_str(), streams.stderr_terminal);
        return result;
    }
    const char* path = item.path.c_str();
    const file_bytes_reuse reuse(ctx);  // the text report's second search reads nothing again
    stdin_bytes input;
    int status;
    if (item.standard_input) {
        input = read_standard_input();
        if (input.error != 0) {
            free_report(&report);
            report = file_report{};
            report.path = dup_string(path);
            report.size = -1;
            report.status = 2;
            report.error = dup_string(std::strerror(input.error));
            report.geotag_status = -1;
            status = 2;
        } else {
            status = analyze_buffer(ctx, input.bytes, path, input.size, &report);
        }
    } else {
        status = analyze_file(ctx, path, &report);
    }
    result.status = status;
    result.located = report.geotag_count > 0;
    if (status == 2)
        result.err_before = error_line(item.path, report.error != nullptr ? report.error : "unreadable",
                                       streams.stderr_terminal);
    buffer.length = 0;
    if (buffer.data != nullptr) buffer.data[0] = '\0';
    if (options.form != output_form::text) {
        char* text = options.form == output_form::csv       ? report_to_csv(&report)
                     : options.form == output_form::geojson ? report_to_geojson_features(&report)
                                                            : report_to_json(&report);
        if (text != nullptr) {
            result.out = text;
            if (options.form == output_form::json) result.out += '\n';
            std::free(text);
        } else {
            const char* failure = options.form == output_form::csv       ? "failed to serialize CSV"
                                  : options.form == output_form::geojson ? "failed to serialize GeoJSON"
                                                                         : "failed to serialize JSON";
            result.serialize_failed = true;
            result.err_after = error_line(item.path, failure, streams.stderr_terminal);
        }
    } else if (status == 0 || status == 3) {
        print_text_report(ctx, buffer, streams.stdout_terminal, path, &report, status);
        result.out = as_string(buffer);
    }
    free_report(&report);
    return result;
}

int merge_status(int run_status, int file_status) {
    if (file_status == 2) return 2;
    if (file_status == 3 && run_status != 2) return 3;
    return run_status;
}

std::string clock_text(double seconds) {
    const long total = seconds > 0 ? static_cast<long>(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

// The progress line on a terminal's standard error while the reports go elsewhere: shown once
// the run has worked for half a second, rewritten at most ten times a second, and replaced by a
// summary line at the end.
class progress_line {
public:
    explicit progress_line(bool enabled) : enabled_(enabled), start_(run_clock::now()) {}
    bool enabled() const { return enabled_; }

    void count(const item_result& r) {
        ++done_;
        if (r.status == 0) ++identified_;
        else if (r.status == 3) ++unknown_;
        else ++unreadable_;
        if (r.located) ++located_;
    }
    // The total comes from a walk of its own, on another thread.
    void set_total(uint64_t total) {
        total_.store(total, std::memory_order_relaxed);
        total_known_.store(true, std::memory_order_release);
    }
    // Takes the line off the terminal so that an error line can be written there.
    void clear() {
        if (!shown_) return;
        std::fputs("\r\033[K", stderr);
    }
    void tick() {
        if (!enabled_) return;
        const auto now = run_clock::now();
        if (now - start_ < std::chrono::milliseconds(500)) return;
        if (shown_ && now - last_ < std::chrono::milliseconds(100)) return;
        last_ = now;
        shown_ = true;
        std::fprintf(stderr, "\r%s\033[K", text(now, false).c_str());
        std::fflush(stderr);
    }
    void finish() {
        if (!shown_) return;
        std::fprintf(stderr, "\r%s\033[K\n", text(run_clock::now(), true).c_str());
        std::fflush(stderr);
    }

private:
    std::string text(run_clock::time_point now, bool final) const {
        const double elapsed = std::chrono::duration<double>(now - start_).count();
        const double rate = elapsed > 0 ? static_cast<double>(done_) / elapsed : 0;
        char line[256];
        int n;
        const bool total_known = total_known_.load(std::memory_order_acquire) && !final;
        const uint64_t total = total_.load(std::memory_order_relaxed);
        if (total_known)
            n = std::snprintf(line, sizeof line, "morvi: %llu of %llu files",
                              static_cast<unsigned long long>(done_),
                              static_cast<unsigned long long>(total));
        else
            n = std::snprintf(line, sizeof line, "morvi: %llu files",
                              static_cast<unsigned long long>(done_));
        std::string out(line, n > 0 ? static_cast<std::size_t>(n) : 0);
        std::snprintf(line, sizeof line,
                      " (%llu identified, %llu unknown, %llu unreadable), %llu with a location, "
                      "%.0f files/s, %s",
                      static_cast<unsigned long long>(identified_),
                      static_cast<unsigned long long>(unknown_),
                      static_cast<unsigned long long>(unreadable_),
                      static_cast<unsigned long long>(located_), rate, clock_text(elapsed).c_str());
        out += line;
        if (total_known && rate > 0 && total >= done_)
            out += ", " + clock_text(static_cast<double>(total - done_) / rate) + " left";
        return out;
    }

    bool enabled_;
    bool shown_ = false;
    run_clock::time_point start_;
    run_clock::time_point last_{};
    uint64_t done_ = 0, identified_ = 0, unknown_ = 0, unreadable_ = 0, located_ = 0;
    std::atomic<bool> total_known_{false};
    std::atomic<uint64_t> total_{0};
};

// Counts the sequence with a walk of its own, so that the progress line can show the total and
// the time left long before the analysis reaches the end. A file list read from standard input
// cannot be read twice; its total is not known.
class sequence_counter {
public:
    sequence_counter(const run_options& options, progress_line& progress) {
        if (options.file_list != nullptr && options.file_list_path == nullptr) return;
        thread_ = std::thread([&options, &progress, this] {
            run_options counted = options;
            std::FILE* list = nullptr;
            if (options.file_list != nullptr) {
                list = std::fopen(options.file_list_path, "rb");
                if (list == nullptr) return;
                counted.file_list = list;
            }
            operand_source source(counted);
            run_item item;
            uint64_t total = 0;
            while (!stop_.load(std::memory_order_relaxed) && source.next(item)) ++total;
            if (list != nullptr) std::fclose(list);
            if (!stop_.load(std::memory_order_relaxed)) progress.set_total(total);
        });
    }
    ~sequence_counter() {
        stop_.store(true, std::memory_order_relaxed);
        if (thread_.joinable()) thread_.join();
    }
    sequence_counter(const sequence_counter&) = delete;
    sequence_counter& operator=(const sequence_counter&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

constexpr std::size_t output_buffer_size = 1 << 20;

// Writes one file's output in its place: the error line first (standard output is flushed
// before it, so the lines keep their order when both streams go to one place), then the report.
class report_writer {
public:
    report_writer(progress_line& progress, output_form form) : progress_(progress), form_(form) {}

    void write(const item_result& r) {
        if (!r.err_before.empty()) write_error(r.err_before);
        // The features of one file follow those of the files before it in one collection.
        if (form_ == output_form::geojson && !r.out.empty()) {
            if (features_written_) put(geojson_feature_separator());
            features_written_ = true;
        }
        if (!r.out.empty()) put(r.out);
        if (!r.err_after.empty()) write_error(r.err_after);
        status_ = merge_status(status_, r.status);
        if (r.serialize_failed && status_ == 0) status_ = 2;
        progress_.count(r);
    }
    int status() const { return status_; }

private:
    // Reports leave in whole pieces: several morvi processes writing to one file never split a
    // line. The buffer is flushed between files, well before it fills.
    void put(const std::string& out) {
        if (__fpending(stdout) + out.size() > output_buffer_size / 2) std::fflush(stdout);
        std::fwrite(out.data(), 1, out.size(), stdout);
    }

    void write_error(const std::string& line) {
        std::fflush(stdout);
        progress_.clear();
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
    }

    progress_line& progress_;
    output_form form_;
    bool features_written_ = false;
    int status_ = 0;
};

// The one-worker run: each file is analysed and written before the next is taken.
int run_sequential(const run_options& options, const output_streams& streams, progress_line& progress) {
    operand_source source(options);
    report_writer writer(progress, options.form);
    worker w;
    run_item item;
    while (source.next(item)) {
        writer.write(w.analyse(item, options, streams));
        progress.tick();
    }
    return writer.status();
}

// The parallel run. One thread reads the sequence, the workers take its entries in order, and
// this thread writes each result as soon as those before it are written. Workers run at most a
// window of entries ahead of the writer, so memory does not grow with the collection.
class parallel_run {
public:
    parallel_run(const run_options& options, const output_streams& streams, progress_line& progress)
        : options_(options), streams_(streams), progress_(progress),
          window_(std::max<std::size_t>(64, 8 * std::size_t(options.jobs))) {}

    int run() {
        report_writer writer(progress_, options_.form);
        std::thread reader([this] { read_sequence(); });
        std::vector<std::thread> workers;
        for (unsigned i = 0; i < options_.jobs; ++i) workers.emplace_back([this] { work(); });

        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            const auto found = results_.find(written_);
            if (found != results_.end()) {
                item_result r = std::move(found->second);
                results_.erase(found);
                ++written_;
                room_.notify_all();
                work_.notify_all();
                lock.unlock();
                writer.write(r);
                progress_.tick();
                lock.lock();
                continue;
            }
            if (reading_done_ && written_ == read_count_) break;
            ready_.wait_for(lock, std::chrono::milliseconds(100));
            lock.unlock();
            progress_.tick();
            lock.lock();
        }
        stopping_ = true;
        room_.notify_all();
        work_.notify_all();
        lock.unlock();
        reader.join();
        for (std::thread& t : workers) t.join();
        return writer.status();
    }

private:
    void read_sequence() {
        operand_source source(options_);
        run_item item;
        for (;;) {
            const bool more = source.next(item);
            std::unique_lock<std::mutex> lock(mutex_);
            if (!more) {
                reading_done_ = true;
                ready_.notify_all();
                work_.notify_all();
                return;
            }
            room_.wait(lock, [this] { return pending_.size() < window_ || stopping_; });
            if (stopping_) return;
            pending_.emplace_back(read_count_++, std::move(item));
            work_.notify_one();
        }
    }

    void work() {
        worker w;
        for (;;) {
            std::pair<uint64_t, run_item> next;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                work_.wait(lock, [this] {
                    return stopping_ || (!pending_.empty() && pending_.front().first < written_ + window_) ||
                           (reading_done_ && pending_.empty());
                });
                if (pending_.empty() || stopping_) return;
                next = std::move(pending_.front());
                pending_.pop_front();
                room_.notify_one();
            }
            item_result r = w.analyse(next.second, options_, streams_);
            std::lock_guard<std::mutex> lock(mutex_);
            results_.emplace(next.first, std::move(r));
            if (next.first == written_) ready_.notify_one();
        }
    }

    const run_options& options_;
    const output_streams& streams_;
    progress_line& progress_;
    const std::size_t window_;

    std::mutex mutex_;
    std::condition_variable work_;   // an entry to take, or the end
    std::condition_variable room_;   // room in the window
    std::condition_variable ready_;  // the next result to write, or the end
    std::deque<std::pair<uint64_t, run_item>> pending_;
    std::map<uint64_t, item_result> results_;
    uint64_t read_count_ = 0;
    uint64_t written_ = 0;
    bool reading_done_ = false;
    bool stopping_ = false;
};

}  // namespace

unsigned available_processors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return static_cast<unsigned>(n);
    }
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<unsigned>(online) : 1;
}

int run_collection(const run_options& options) {
    output_streams streams;
    streams.stdout_terminal = stream_is_terminal(stdout);
    streams.stderr_terminal = stream_is_terminal(stderr);

    static char out_buffer[output_buffer_size];
    if (!streams.stdout_terminal) std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);

    progress_line progress(options.progress && streams.stderr_terminal && !streams.stdout_terminal);
    std::optional<sequence_counter> counter;
    if (progress.enabled()) counter.emplace(options, progress);
    // The table's header and the collection's head come first, whatever follows; the
    // collection is closed whatever the exit status, so the document is always whole.
    if (options.form == output_form::csv) std::fputs(csv_header(), stdout);
    if (options.form == output_form::geojson) std::fputs(geojson_head(), stdout);
    int status;
    if (options.jobs <= 1) {
        status = run_sequential(options, streams, progress);
    } else {
        parallel_run run(options, streams, progress);
        status = run.run();
    }
    if (options.form == output_form::geojson) std::fputs(geojson_tail(), stdout);
    std::fflush(stdout);
    progress.finish();
    return status;
}
