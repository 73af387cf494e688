// SPDX-License-Identifier: MIT
// Inside the command line: the options of a run, the sequence of files it analyses, and the
// loop that analyses them on every core and writes their reports in order.
#pragma once

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <sys/types.h>
#include <vector>

enum class output_form { text, json, csv, geojson };

// A --files-from list, opened before the run starts.
struct file_list {
    int fd = -1;
    std::string name;  // as the command line gave it; "-" for standard input
    bool standard_input = false;
    // A regular file can be read a second time, by position from start, where its entries
    // begin: the count of the run ahead does that without taking entries from the run.
    bool regular = false;
    int64_t start = 0;
};

struct run_options {
    output_form form = output_form::text;
    bool recursive = false;
    bool null_separated = false;       // --files-from entries end with NUL instead of a newline
    std::vector<file_list> file_lists;  // read one after another, in the command line's order
    unsigned jobs = 1;
    bool progress = true;
    bool content = false;              // judge every file by what its bytes are
    std::vector<const char*> operands;

    bool list_is_standard_input() const {
        for (const file_list& list : file_lists)
            if (list.standard_input) return true;
        return false;
    }
};

// The entries of one list, read through a buffer of fixed size. An entry is at most
// max_entry_length bytes, a path as long as the system takes, so that a list without line ends
// (/dev/zero) cannot fill memory; the rest of a longer one is passed over.
class list_reader {
public:
    static constexpr std::size_t max_entry_length = PATH_MAX - 1;
    enum class result {
        entry,      // a non-empty entry
        too_long,   // entry holds its first max_entry_length bytes
        holds_nul,  // a list read without -0 holds a NUL: entry is cut before it
        end,
        failed,     // a read failed: error() says why, read_any() whether anything came before
    };
    // Reads with pread from offset when positional, leaving the file's own position to the
    // run's reader; otherwise reads from where the file stands.
    list_reader(int fd, char end, bool positional, int64_t offset);
    result next(std::string& entry);
    int error() const { return error_; }
    bool read_any() const { return read_any_; }

private:
    bool fill();

    static constexpr std::size_t buffer_size = 1 << 16;
    int fd_;
    char end_;
    bool positional_;
    int64_t offset_;
    std::unique_ptr<char[]> buffer_;
    std::size_t start_ = 0, held_ = 0;
    bool skipping_ = false;  // in an entry already given as too long, up to its end
    bool at_end_ = false;
    bool read_any_ = false;
    int error_ = 0;
};

// Standard output as a run writes it. What the run writes is held and written out in whole
// lines: a write ends at a line end, and into a pipe or socket it is at most PIPE_BUF bytes, so
// that lines up to that size never interleave with those of other runs writing to the same pipe.
// A write that fails ends the process (see fail_output).
class output_writer {
public:
    // before_failure runs before the failure's line is written (the progress line leaves).
    explicit output_writer(int fd, std::function<void()> before_failure = {});
    output_writer(const output_writer&) = delete;
    output_writer& operator=(const output_writer&) = delete;

    void put(std::string_view text);
    // Writes out everything held, a last line without its end too: before an error line on
    // standard error, so that the two streams keep their order in one file.
    void flush();
    // Writes out everything and closes the descriptor, whose error a file system may keep
    // until then.
    void finish();

private:
    void write_out(std::size_t length);
    void write_all(const char* data, std::size_t size);
    [[noreturn]] void fail(int error);

    static constexpr std::size_t held_limit = 1 << 19;
    int fd_;
    bool pipe_ = false;
    std::function<void()> before_failure_;
    std::string held_;
};

// Waits until fd is ready for events (POLLIN, POLLOUT): a descriptor left non-blocking by whoever
// shares it, or a named pipe before its writer comes.
void wait_ready(int fd, short events);

// One line, "morvi: standard output: reason", and the end of the process with exit_write_failed:
// the reports are incomplete, and nothing the run would still do can be written.
[[noreturn]] void fail_output(int error);

// The entries of one directory, each marked whether it is a directory. The names lie in one
// block: a folder of thousands of files costs two allocations, not thousands, and its memory
// leaves as a whole once the walk is past it.
struct directory_entries {
    struct entry {
        std::size_t offset;
        uint32_t length;
        bool directory;
    };
    std::string names;
    std::vector<entry> list;

    std::size_t size() const { return list.size(); }
    std::string_view name(std::size_t i) const {
        return {names.data() + list[i].offset, list[i].length};
    }
    bool is_directory(std::size_t i) const { return list[i].directory; }
    void add(std::string_view name, bool directory);
    // Puts them in byte order of their names.
    void sort();
};

// An open directory, closed when its last holder lets go of it.
struct directory_handle {
    explicit directory_handle(int descriptor) : fd(descriptor) {}
    ~directory_handle();
    directory_handle(const directory_handle&) = delete;
    directory_handle& operator=(const directory_handle&) = delete;
    int fd;
};

// The entries of one walked directory: regular files (and links to them) and directories,
// sorted in byte order of their names.
struct walked_directory {
    std::string path;
    directory_entries entries;
};

// Whether what lies in a directory may have a path too long for the system to open whole: the
// walk then opens it from the directory's descriptor.
bool long_path(const std::string& dir);

std::string joined_path(const std::string& dir, std::string_view name);

// One entry of a run's sequence: a file to analyse, an entry that cannot be one (a directory
// the walk could not open or read, an entry of a list that no file can have), reported in its
// place in the order as an unreadable file is, or a run of consecutive files of one walked
// directory, which stands for count entries. A list that cannot be read on ends with an entry
// that is no file: its error line alone.
struct run_item {
    enum class list_failure { none, partly_read, unread };

    std::string path;
    std::string error;     // not empty: the report of an unreadable file, with this error
    int error_number = 0;  // the errno behind it, when there is one
    list_failure list = list_failure::none;  // set: path is the list's name
    bool standard_input = false;
    std::shared_ptr<const walked_directory> directory;  // set for a run of files
    // The directory held open, for a run of files whose paths may be too long to open whole:
    // they are opened from it.
    std::shared_ptr<const directory_handle> handle;
    std::size_t first = 0;
    std::size_t count = 1;

    // The path of the i-th file this entry stands for.
    std::string path_of(std::size_t i) const;
};

// A directory's entries as listing reads them, why it could not be opened (opened is then
// false) or read to its end, and, listed from a descriptor, which directory that was.
struct directory_listing {
    directory_entries entries;
    std::string error;
    int error_number = 0;
    bool opened = true;
    dev_t device = 0;
    ino_t inode = 0;
};

directory_listing list_directory(const std::string& path);
// The same for a directory the walk holds open.
directory_listing list_directory_at(int dir_fd);

// A directory that a walk will enter, asked to be listed ahead. Whoever claims it first (a
// helper, or the walk itself when it gets there before anyone) lists it; the walk takes the
// listing, and with it the requests made for the directories below, without taking any lock.
struct prefetch_request {
    enum : int { pending, running, done };
    prefetch_request(std::string p, std::string k) : path(std::move(p)), key(std::move(k)) {}
    std::string path;
    // Its place in the walk: the positions of the directories from the operand down, four
    // bytes each, so that the byte order of keys is the order in which the walk enters them.
    std::string key;
    std::atomic<int> state{pending};
    // Written by the one who lists it, before state becomes done.
    directory_listing listing;
    // One request for each of the listing's first directories, in its order; the rest, past
    // the budget, are listed by the walk itself.
    std::vector<std::shared_ptr<prefetch_request>> below;
};

// Directories that a walk will enter soon, listed ahead by the threads that would otherwise
// wait: the walk is one sequence, but its slowest part, reading directories, then runs on every
// core. At most slots directories are asked for at once, and listings made ahead hold at most
// about entries entries before the walk takes them, so memory does not grow with the tree.
class directory_prefetch {
public:
    directory_prefetch(std::size_t slots, std::size_t entries);
    // Whether help may find a directory to list.
    bool can_help() const {
        return waiting_.load(std::memory_order_acquire) != 0 &&
               held_entries_.load(std::memory_order_relaxed) < entry_budget_;
    }
    // Lists one directory that was asked for; false when none is waiting or memory is spent.
    bool help();
    // The listing of path and the requests for the directories below it: what a helper made,
    // once it is done, or one made here when nobody had started on it or it was never asked
    // (request is null). key is its place in the walk, as a request's key says.
    directory_listing take(const std::string& path, const std::string& key,
                           const std::shared_ptr<prefetch_request>& request,
                           std::vector<std::shared_ptr<prefetch_request>>& below);

private:
    // Requests for the directories of a listing, while the budget lasts.
    std::vector<std::shared_ptr<prefetch_request>> request_below(const std::string& path,
                                                                 const std::string& key,
                                                                 const directory_listing& listing);
    void list(prefetch_request& request);

    std::mutex mutex_;  // the queue; the walk seldom needs it, the helpers share it
    // A heap of requests, the one the walk will enter first on top: helpers list what the walk
    // needs next, not whatever they found last, so that listings made ahead are those closest
    // to the walk and the budget is spent where it is needed.
    std::vector<std::shared_ptr<prefetch_request>> queue_;
    const std::size_t slot_budget_;
    const std::size_t entry_budget_;
    std::atomic<std::size_t> live_requests_{0};  // asked for and not yet taken by the walk
    std::atomic<std::size_t> held_entries_{0};   // in listings made ahead and not yet taken
    std::atomic<std::size_t> waiting_{0};        // the queue's length, read without the lock
};

// The operands in the order of the run: the command line's first, then those of the file list,
// each directory walked in place when the run is recursive.
class operand_source {
public:
    // counting: the sequence is read a second time, to count it ahead of the run; its lists
    // are then read by position and must all be regular files.
    explicit operand_source(const run_options& options, directory_prefetch* prefetch = nullptr,
                            bool counting = false);
    ~operand_source();
    operand_source(const operand_source&) = delete;
    operand_source& operator=(const operand_source&) = delete;

    // The next entry, standing for at most max_files files; false when there are no more.
    bool next(run_item& item, std::size_t max_files = 1);

private:
    struct walk_frame;
    enum class operand { word, error, none };
    operand next_operand(std::string& word, run_item& error_out);
    bool step_walk(run_item& item, std::size_t max_files);
    bool enter_directory(const directory_handle* parent, const std::string& name,
                         const std::string& path, std::string key,
                         const std::shared_ptr<prefetch_request>& request, run_item& error_out);
    bool reopen(walk_frame& frame);

    // Directories with long paths the walk holds open at once, from the deepest up; one above
    // them is opened again from its child (its "..") when the walk returns to it, so that depth
    // has no limit.
    static constexpr std::size_t held_directories = 64;

    const run_options& options_;
    directory_prefetch* prefetch_;
    bool counting_;
    std::size_t next_word_ = 0;
    std::size_t operands_walked_ = 0;
    std::size_t next_list_ = 0;
    std::unique_ptr<list_reader> list_;
    std::vector<walk_frame> walk_;
    std::shared_ptr<const directory_handle> left_;  // the directory the walk just came up from
};

// Analyses the whole sequence, writes every report, error line and the progress line, and
// returns the run's exit status.
int run_collection(const run_options& options);

// The processors this process may run on (its CPU affinity), at least 1.
unsigned available_processors();
