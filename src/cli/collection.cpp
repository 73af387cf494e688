// SPDX-License-Identifier: MIT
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
#include <fcntl.h>
#include <mutex>
#include <malloc.h>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "cli/cli.h"
#include "cli/run_loop.h"
#include "output/output.h"

namespace {

using run_clock = std::chrono::steady_clock;

// What consecutive files give, in order: their reports one after another in one buffer, the
// error lines that stand between them, and the status of each file. One buffer for many files
// makes the writer's work one write per batch, whoever the files were analysed by.
struct batch_output {
    struct error_note {
        uint64_t at;  // written once out has been written up to here
        std::string line;
    };
    text_buffer out{};
    std::vector<error_note> errors;
    // Per entry: its analysis_status, with serialize_failed when its form failed, or
    // list_unread for a list of which nothing could be read.
    std::vector<uint8_t> statuses;
    bool has_features = false;      // GeoJSON: out begins with a feature

    static constexpr uint8_t serialize_failed = 0x80;
    static constexpr uint8_t list_unread = 0x40;
    static constexpr uint64_t kept_capacity = uint64_t{64} << 10;

    batch_output() = default;
    batch_output(batch_output&& other) noexcept
        : out(other.out), errors(std::move(other.errors)), statuses(std::move(other.statuses)),
          has_features(other.has_features) {
        other.out = text_buffer{};
    }
    batch_output& operator=(batch_output&& other) noexcept {
        if (this != &other) {
            std::free(out.data);
            out = other.out;
            other.out = text_buffer{};
            errors = std::move(other.errors);
            statuses = std::move(other.statuses);
            has_features = other.has_features;
        }
        return *this;
    }
    batch_output(const batch_output&) = delete;
    batch_output& operator=(const batch_output&) = delete;
    ~batch_output() { std::free(out.data); }

    void add_error(std::string line) { errors.push_back(error_note{out.length, std::move(line)}); }
    // Empties it for the next batch, keeping what it allocated unless an unusually large batch
    // made it grow: each slot would otherwise come to hold the largest batch of the run.
    void clear() {
        if (out.capacity > kept_capacity) {
            std::free(out.data);
            out = text_buffer{};
        }
        out.length = 0;
        if (out.data != nullptr) out.data[0] = '\0';
        errors.clear();
        statuses.clear();
        has_features = false;
    }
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

// A --files-from list that could not be read on: the line names the list, as a bad command
// line would.
std::string list_error_line(const std::string& name, const char* message, bool terminal) {
    return "morvi: --files-from " + error_line(name, message, terminal);
}

// What one entry gave: its status and whether it holds a location, and whether it was a file
// at all (a list's error is not one).
struct file_outcome {
    analysis_status status;
    bool located;
    bool file;
};

// Everything a stream of bytes (standard input, a pipe named as an operand) holds: the first
// whole_file_cap bytes, and the count of all of them. A longer pipe is read to its end for the
// count; what lies past the cap is neither identified nor searched, as for a file.
struct stream_bytes {
    std::vector<uint8_t> bytes;
    int64_t size = 0;
    int error = 0;
};

// named_pipe: fd is a pipe opened without waiting for a writer, which may come later. Reading
// it would say "end" while none has come, so the read waits first until the pipe has bytes or
// a writer has come and gone (Linux reports that hang-up only once a writer was seen).
stream_bytes read_stream(int fd, bool named_pipe) {
    stream_bytes in;
    if (named_pipe) wait_ready(fd, POLLIN);
    // A regular file (standard input redirected from one) says how much it holds: it is read
    // only up to the cap, and its size taken from where it stands to its end.
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    int64_t remaining = 0;
    if (regular) {
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        remaining = st.st_size - (at > 0 ? at : 0);
        if (remaining > 0)
            in.bytes.reserve(static_cast<std::size_t>(
                static_cast<uint64_t>(remaining) < whole_file_cap ? remaining : whole_file_cap));
    }
    uint8_t chunk[1 << 16];
    while (!(regular && in.bytes.size() == whole_file_cap)) {
        const uint64_t room = whole_file_cap - in.bytes.size();
        const ssize_t n = ::read(fd, chunk, regular && room < sizeof chunk ? room : sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            wait_ready(fd, POLLIN);
            continue;
        }
        if (n < 0) {
            if (in.size == 0) in.error = errno;
            break;
        }
        if (n == 0) break;
        const uint64_t keep = static_cast<uint64_t>(n) < room ? static_cast<uint64_t>(n) : room;
        in.bytes.insert(in.bytes.end(), chunk, chunk + keep);
        in.size += n;
    }
    if (regular && in.bytes.size() == whole_file_cap && remaining > in.size) in.size = remaining;
    return in;
}

// A pipe named as an operand (a FIFO, /dev/stdin on a pipe, <(...)) is read as standard input
// is, on the descriptor its first look opened: opening it again would let a writer that the
// first open released write to a pipe nobody reads.
bool is_pipe(const input_file& file) {
    struct stat st {};
    return file.fd() >= 0 && ::fstat(file.fd(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// What a worker owns: its analysis context and its report record, used for one file after
// another.
struct worker {
    analysis_context ctx;
    file_report report{};

    explicit worker(const run_options& options) {
        ctx.map_files = enable_file_mapping();
        ctx.judge_content = options.content;
    }
    ~worker() { free_report(&report); }
    worker(const worker&) = delete;
    worker& operator=(const worker&) = delete;

    // Analyses one file (path is the item's own, or the i-th of its run of files) and appends
    // what it gives to the batch.
    file_outcome analyse(const run_item& item, std::size_t i, const std::string& path,
                         const run_options& options, const output_streams& streams,
                         batch_output& into);

private:
    analysis_status analyse_stream(int fd, const char* path, bool named_pipe = false);
};

analysis_status worker::analyse_stream(int fd, const char* path, bool named_pipe) {
    const stream_bytes input = read_stream(fd, named_pipe);
    if (input.error != 0) {
        unreadable_report(path, input.error, &report);
        return status_unreadable;
    }
    return analyze_buffer(ctx, input.bytes, path, input.size, &report);
}

file_outcome worker::analyse(const run_item& item, std::size_t i, const std::string& file_path,
                             const run_options& options, const output_streams& streams,
                             batch_output& into) {
    if (item.list != run_item::list_failure::none) {
        into.add_error(list_error_line(file_path, item.error.c_str(), streams.stderr_terminal));
        into.statuses.push_back(item.list == run_item::list_failure::unread
                                    ? batch_output::list_unread
                                    : static_cast<uint8_t>(status_unreadable));
        return {status_unreadable, false, false};
    }
    const char* path = file_path.c_str();
    analysis_status status;
    free_report(&report);
    if (!item.error.empty()) {
        // An entry that is no file to open: reported as an unreadable file, with its reason.
        unreadable_report(path, item.error_number, &report);
        std::free(report.error);
        report.error = dup_string(item.error.c_str());
        status = status_unreadable;
    } else if (item.standard_input) {
        status = analyse_stream(STDIN_FILENO, path);
    } else if (item.handle != nullptr) {
        const std::string name(item.directory->entries.name(item.first + i));
        const input_file file(item.handle->fd, name.c_str());
        status = analyze_open_file(ctx, file, path, &report);
    } else {
        const input_file file(path);
        if (item.directory == nullptr && is_pipe(file)) {
            status = analyse_stream(file.fd(), path, true);
        } else {
            status = analyze_open_file(ctx, file, path, &report);
        }
    }
    const bool located = report.geotags.count > 0;
    if (status == status_unreadable) {
        std::string message = report.error != nullptr ? report.error : "unreadable";
        // A folder given without -r is most often meant to be walked.
        if (report.system_error == EISDIR && !options.recursive) message += " (use -r to walk it)";
        into.add_error(error_line(file_path, message.c_str(), streams.stderr_terminal));
    }
    text_buffer& out = into.out;
    const uint64_t mark = out.length;
    uint8_t recorded = static_cast<uint8_t>(status);
    const bool terminal = streams.stdout_terminal;
    if (options.form == output_form::text) {
        if (status != status_unreadable) append_text_report(&out, report, terminal);
    } else {
        int failed = 0;
        if (options.form == output_form::csv) {
            failed = append_report_csv(&out, report, terminal);
        } else if (options.form == output_form::geojson) {
            // The features of one file follow those before it in the batch with a separator.
            if (into.has_features) failed = buf_append_str(&out, geojson_feature_separator());
            const uint64_t start = out.length;
            if (failed == 0) failed = append_report_geojson_features(&out, report, terminal);
            if (failed == 0 && out.length == start) buf_truncate(&out, mark);  // no feature
            else if (failed == 0) into.has_features = true;
        } else {
            failed = append_report_json(&out, report, terminal);
            if (failed == 0) failed = buf_append(&out, "\n", 1);
        }
        if (failed != 0) {
            buf_truncate(&out, mark);
            const char* failure = options.form == output_form::csv       ? "failed to serialize CSV"
                                  : options.form == output_form::geojson ? "failed to serialize GeoJSON"
                                                                         : "failed to serialize JSON";
            into.add_error(error_line(file_path, failure, streams.stderr_terminal));
            recorded |= batch_output::serialize_failed;
        }
    }
    into.statuses.push_back(recorded);
    free_report(&report);
    return {status, located, true};
}

// Any unreadable file makes the run's status 2; an unknown format makes it 3 unless it is 2. A
// list of which nothing could be read makes it 1, whatever the files gave.
int merge_status(int run_status, uint8_t recorded) {
    if (run_status == exit_usage || recorded == batch_output::list_unread) return exit_usage;
    const int file_status = recorded & 0x3F;
    if (file_status == status_unreadable) run_status = exit_unreadable;
    else if (file_status == status_unknown && run_status != exit_unreadable) run_status = exit_unknown;
    // A form that could not be built turns only a success into 2.
    if ((recorded & batch_output::serialize_failed) != 0 && run_status == exit_success)
        run_status = exit_unreadable;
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

    // A file is counted when its analysis ends, by whichever thread made it, under one of its
    // three outcomes; the files done are their sum, so that the line never shows a file as
    // done before it has its outcome.
    void count(const file_outcome& file) {
        if (!enabled_ || !file.file) return;
        const analysis_status status = file.status;
        const bool located = file.located;
        if (status == status_identified) identified_.fetch_add(1, std::memory_order_relaxed);
        else if (status == status_unknown) unknown_.fetch_add(1, std::memory_order_relaxed);
        else unreadable_.fetch_add(1, std::memory_order_relaxed);
        if (located) located_.fetch_add(1, std::memory_order_relaxed);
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
        const uint64_t identified = identified_.load(std::memory_order_relaxed);
        const uint64_t unknown = unknown_.load(std::memory_order_relaxed);
        const uint64_t unreadable = unreadable_.load(std::memory_order_relaxed);
        const uint64_t done = identified + unknown + unreadable;
        const double elapsed = std::chrono::duration<double>(now - start_).count();
        const double rate = elapsed > 0 ? static_cast<double>(done) / elapsed : 0;
        char line[256];
        int n;
        const bool total_known = total_known_.load(std::memory_order_acquire) && !final;
        const uint64_t total = total_.load(std::memory_order_relaxed);
        if (total_known)
            n = std::snprintf(line, sizeof line, "morvi: %llu of %llu files",
                              static_cast<unsigned long long>(done),
                              static_cast<unsigned long long>(total));
        else
            n = std::snprintf(line, sizeof line, "morvi: %llu files",
                              static_cast<unsigned long long>(done));
        std::string out(line, n > 0 ? static_cast<std::size_t>(n) : 0);
        std::snprintf(line, sizeof line,
                      " (%llu identified, %llu unknown, %llu unreadable), %llu with a location, "
                      "%.0f files/s, %s",
                      static_cast<unsigned long long>(identified),
                      static_cast<unsigned long long>(unknown),
                      static_cast<unsigned long long>(unreadable),
                      static_cast<unsigned long long>(located_.load(std::memory_order_relaxed)),
                      rate, clock_text(elapsed).c_str());
        out += line;
        if (total_known && rate > 0 && total >= done)
            out += ", " + clock_text(static_cast<double>(total - done) / rate) + " left";
        return out;
    }

    bool enabled_;
    bool shown_ = false;
    run_clock::time_point start_;
    run_clock::time_point last_{};
    std::atomic<uint64_t> identified_{0}, unknown_{0}, unreadable_{0}, located_{0};
    std::atomic<bool> total_known_{false};
    std::atomic<uint64_t> total_{0};
};

// Counts the sequence with a walk of its own, so that the progress line can show the total and
// the time left long before the analysis reaches the end. Only lists that are regular files can
// be read a second time; with any other list (a pipe, standard input, a terminal) the total is
// not known.
class sequence_counter {
public:
    sequence_counter(const run_options& options, progress_line& progress) {
        for (const file_list& list : options.file_lists)
            if (!list.regular) return;
        thread_ = std::thread([&options, &progress, this] {
            operand_source source(options, nullptr, true);
            run_item item;
            uint64_t total = 0;
            while (!stop_.load(std::memory_order_relaxed) && source.next(item, 4096))
                if (item.list == run_item::list_failure::none) total += item.count;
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

// Writes the output of files in their order: each error line in its place among the reports
// (standard output is flushed before it, so the lines keep their order when both streams go to
// one place), and the status of each file folded into the run's.
class report_writer {
public:
    report_writer(output_writer& out, progress_line& progress, output_form form, bool terminal)
        : out_(out), progress_(progress), form_(form), terminal_(terminal) {}

    void write(const batch_output& b) {
        // The features of one batch follow those of the batches before it in one collection.
        const bool separate = form_ == output_form::geojson && b.has_features && features_written_;
        if (b.has_features) features_written_ = true;
        uint64_t written = 0;
        bool separated = !separate;
        for (const batch_output::error_note& note : b.errors) {
            if (note.at > written) {
                if (!separated) out_.put(geojson_feature_separator());
                separated = true;
                out_.put({b.out.data + written, static_cast<std::size_t>(note.at - written)});
                written = note.at;
            }
            write_error(note.line);
        }
        if (b.out.length > written) {
            if (!separated) out_.put(geojson_feature_separator());
            out_.put({b.out.data + written, static_cast<std::size_t>(b.out.length - written)});
        }
        // A terminal shows each report as it comes.
        if (terminal_) out_.flush();
        for (const uint8_t recorded : b.statuses) status_ = merge_status(status_, recorded);
    }
    int status() const { return status_; }

private:
    void write_error(const std::string& line) {
        out_.flush();
        progress_.clear();
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
    }

    output_writer& out_;
    progress_line& progress_;
    output_form form_;
    bool terminal_;
    bool features_written_ = false;
    int status_ = exit_success;
};

// The one-worker run: each file is analysed and written before the next is taken.
int run_sequential(const run_options& options, const output_streams& streams, output_writer& out,
                   progress_line& progress) {
    operand_source source(options);
    report_writer writer(out, progress, options.form, streams.stdout_terminal);
    worker w(options);
    run_item item;
    batch_output one;
    while (source.next(item)) {
        one.clear();
        progress.count(w.analyse(item, 0, item.path_of(0), options, streams, one));
        writer.write(one);
        progress.tick();
    }
    return writer.status();
}

// The parallel run. Workers take the sequence in batches of consecutive entries (the walk or
// the list is read by whichever worker takes the next batch), analyse them, and hand the batch's
// results to this thread, which writes each batch as soon as those before it are written. A
// batch costs one pass through each lock, so the workers hardly ever wait for one another, and
// they run at most a window of batches ahead of the writer, so memory does not grow with the
// collection.
class parallel_run {
public:
    parallel_run(const run_options& options, const output_streams& streams, output_writer& out,
                 progress_line& progress)
        : options_(options), streams_(streams), out_(out), progress_(progress),
          prefetch_(prefetch_slots, prefetch_entries),
          source_(options, options.recursive ? &prefetch_ : nullptr),
          slots_(2 * std::size_t(options.jobs)) {}

    int run() {
        report_writer writer(out_, progress_, options_.form, streams_.stdout_terminal);
        std::vector<std::thread> workers;
        for (unsigned i = 0; i < options_.jobs; ++i) workers.emplace_back([this] { work(); });

        std::unique_lock<std::mutex> lock(results_mutex_);
        for (;;) {
            slot& next = slots_[written_ % slots_.size()];
            if (next.ready) {
                // The slot is this thread's until it is marked free again: the workers wait for
                // room in the window before they write to it.
                lock.unlock();
                writer.write(next.output);
                next.output.clear();
                progress_.tick();
                // The workers' heaps keep what they freed, a little more as the run goes on: it is
                // given back now and then, so that memory stays what the window needs.
                if ((written_ + 1) % trim_every == 0) ::malloc_trim(0);
                lock.lock();
                next.ready = false;
                ++written_;
                room_.notify_all();
                continue;
            }
            if (total_known_ && written_ >= total_batches_) break;
            ready_.wait_for(lock, std::chrono::milliseconds(100));
            lock.unlock();
            progress_.tick();
            lock.lock();
        }
        lock.unlock();
        for (std::thread& t : workers) t.join();
        return writer.status();
    }

private:
    // Files per batch: enough to make the locks rare, few enough that a handful of files is
    // still shared among the workers.
    static constexpr std::size_t batch_size = 32;
    // Directories listed ahead of the walk: paths asked for, and entries held, at most. Well
    // under 1 MiB when full, whatever the size of the tree.
    static constexpr std::size_t prefetch_slots = 4096;
    static constexpr std::size_t prefetch_entries = 4096;
    // A batch of files holds about as many directories in a tree of the usual shape: listing
    // that many before each batch, beyond what the walk's waiters list, keeps it ahead.
    static constexpr std::size_t listings_per_batch = 8;
    // Batches written between two hand-backs of freed memory.
    static constexpr uint64_t trim_every = 512;

    void work() {
        worker w(options_);
        std::vector<run_item> items;
        for (;;) {
            uint64_t index = 0;
            bool last = false;
            items.clear();
            // Every worker lists a few of the directories the walk will enter next before it
            // takes its next batch, so that the listing keeps ahead of the walk.
            if (options_.recursive)
                for (std::size_t k = 0; k < listings_per_batch && prefetch_.help(); ++k) {}
            {
                // While another worker walks, this one lists the directories the walk will
                // enter soon, so that the walk waits for none of them when it gets there.
                std::unique_lock<std::mutex> lock(source_mutex_, std::try_to_lock);
                while (!lock.owns_lock()) {
                    if (!options_.recursive || !prefetch_.help()) {
                        lock.lock();
                        break;
                    }
                    lock.try_lock();
                }
                if (source_done_) return;
                index = next_batch_++;
                run_item item;
                std::size_t files = 0;
                while (files < batch_size) {
                    if (!source_.next(item, batch_size - files)) {
                        source_done_ = last = true;
                        break;
                    }
                    files += item.count;
                    items.push_back(std::move(item));
                }
            }
            if (last) {
                std::lock_guard<std::mutex> lock(results_mutex_);
                total_batches_ = items.empty() ? index : index + 1;
                total_known_ = true;
                ready_.notify_one();
            }
            if (items.empty()) return;
            {
                std::unique_lock<std::mutex> lock(results_mutex_);
                room_.wait(lock, [&] { return index < written_ + slots_.size(); });
            }
            // The batch's slot is free and stays this worker's until it is marked ready. Its
            // buffer, kept from the slot's last batch, seldom needs to grow.
            slot& mine = slots_[index % slots_.size()];
            for (const run_item& item : items)
                for (std::size_t i = 0; i < item.count; ++i)
                    progress_.count(w.analyse(item, i, item.path_of(i), options_, streams_, mine.output));
            std::lock_guard<std::mutex> lock(results_mutex_);
            mine.ready = true;
            if (index == written_) ready_.notify_one();
        }
    }

    const run_options& options_;
    const output_streams& streams_;
    output_writer& out_;
    progress_line& progress_;

    directory_prefetch prefetch_;
    std::mutex source_mutex_;  // the sequence and the numbering of its batches
    operand_source source_;
    uint64_t next_batch_ = 0;
    bool source_done_ = false;

    // A window of batches, one slot each, taken in turn: batch i goes to slot i modulo their
    // number once the batch that slot held before is written.
    struct slot {
        batch_output output;
        bool ready = false;  // guarded by results_mutex_
    };

    std::mutex results_mutex_;       // the slots' flags and everything below
    std::condition_variable room_;   // the window has room for a batch
    std::condition_variable ready_;  // the next batch to write is done, or the end is known
    std::vector<slot> slots_;
    uint64_t written_ = 0;
    uint64_t total_batches_ = 0;
    bool total_known_ = false;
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

// The default of glibc's mapping threshold before it adapts.
constexpr int malloc_threshold = 128 << 10;

int run_collection(const run_options& options) {
    output_streams streams;
    streams.stdout_terminal = ::isatty(STDOUT_FILENO) == 1;
    streams.stderr_terminal = ::isatty(STDERR_FILENO) == 1;

    progress_line progress(options.progress && streams.stderr_terminal && !streams.stdout_terminal);
    output_writer out(STDOUT_FILENO, [&progress] { progress.clear(); });
    std::optional<sequence_counter> counter;
    if (progress.enabled()) counter.emplace(options, progress);
    // The table's header and the collection's head come first, whatever follows; the
    // collection is closed whatever the exit status, so the document is always whole.
    if (options.form == output_form::csv) out.put(csv_header(options.content));
    if (options.form == output_form::geojson) out.put(geojson_head());
    int status;
    if (options.jobs <= 1) {
        status = run_sequential(options, streams, out, progress);
    } else {
        // glibc raises its thresholds for mapping and trimming as big blocks come and go, and
        // each worker's heap may then keep that much free memory: over a long run of many
        // workers, resident memory would creep up with the count of files. Fixed thresholds
        // keep it where the work needs it.
        ::mallopt(M_MMAP_THRESHOLD, malloc_threshold);
        ::mallopt(M_TRIM_THRESHOLD, malloc_threshold);
        parallel_run run(options, streams, out, progress);
        status = run.run();
    }
    if (options.form == output_form::geojson) out.put(geojson_tail());
    out.finish();
    progress.finish();
    return status;
}
