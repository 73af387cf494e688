// Inside the command line: the options of a run, the sequence of files it analyses, and the
// loop that analyses them on every core and writes their reports in order.
#pragma once

#include <cstdint>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class output_form { text, json, csv, geojson };

struct run_options {
    output_form form = output_form::text;
    bool recursive = false;
    bool null_separated = false;       // --files-from entries end with NUL instead of a newline
    std::FILE* file_list = nullptr;    // the opened --files-from file, or null
    const char* file_list_path = nullptr;  // its path; null for standard input
    bool file_list_is_stdin = false;
    unsigned jobs = 1;
    bool progress = true;
    bool content = false;              // judge every file by what its bytes are
    std::vector<const char*> operands;
};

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

// The entries of one walked directory: regular files (and links to them) and directories,
// sorted in byte order of their names.
struct walked_directory {
    std::string path;
    directory_entries entries;
};

std::string joined_path(const std::string& dir, std::string_view name);

// One entry of a run's sequence: a file to analyse, an error the walk met (a directory that
// could not be opened or read), reported in its place in the order, or a run of consecutive
// files of one walked directory, which stands for count entries.
struct run_item {
    std::string path;
    std::string error;  // not empty: "path: error" is all this entry gives, with status 2
    bool standard_input = false;
    std::shared_ptr<const walked_directory> directory;  // set for a run of files
    std::size_t first = 0;
    std::size_t count = 1;

    // The path of the i-th file this entry stands for.
    std::string path_of(std::size_t i) const;
};

// A directory's entries as listing reads them, and why it could not be opened (opened is then
// false) or read to its end.
struct directory_listing {
    directory_entries entries;
    std::string error;
    bool opened = true;
};

directory_listing list_directory(const std::string& path);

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
    explicit operand_source(const run_options& options, directory_prefetch* prefetch = nullptr);
    ~operand_source();
    operand_source(const operand_source&) = delete;
    operand_source& operator=(const operand_source&) = delete;

    // The next entry, standing for at most max_files files; false when there are no more.
    bool next(run_item& item, std::size_t max_files = 1);

private:
    struct walk_frame;
    bool next_operand(std::string& word);
    bool step_walk(run_item& item, std::size_t max_files);
    bool enter_directory(const std::string& path, std::string key,
                         const std::shared_ptr<prefetch_request>& request, run_item& error_out);

    const run_options& options_;
    directory_prefetch* prefetch_;
    std::size_t next_word_ = 0;
    std::size_t operands_walked_ = 0;
    bool list_done_ = false;
    char* line_ = nullptr;
    std::size_t line_capacity_ = 0;
    std::vector<walk_frame> walk_;
};

// Analyses the whole sequence, writes every report, error line and the progress line, and
// returns the run's exit status.
int run_collection(const run_options& options);

// The processors this process may run on (its CPU affinity), at least 1.
unsigned available_processors();
