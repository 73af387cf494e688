// Inside the command line: the options of a run, the sequence of files it analyses, and the
// loop that analyses them on every core and writes their reports in order.
#pragma once

#include <cstdint>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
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
    std::vector<const char*> operands;
};

// The entries of one walked directory: regular files (and links to them) and directories,
// sorted in byte order of their names, each marked whether it is a directory.
struct walked_directory {
    std::string path;
    std::vector<std::pair<std::string, bool>> entries;
};

std::string joined_path(const std::string& dir, const std::string& name);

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
    std::vector<std::pair<std::string, bool>> entries;
    std::string error;
    bool opened = true;
};

directory_listing list_directory(const std::string& path);

// Directories that a walk will enter soon, listed ahead by the threads that would otherwise
// wait: the walk is one sequence, but its slowest part, reading directories, then runs on every
// core. At most slots directories are asked for at once, and listings made ahead hold at most
// about entries entries before the walk takes them, so memory does not grow with the tree.
class directory_prefetch {
public:
    directory_prefetch(std::size_t slots, std::size_t entries);
    // Asks for the directories of paths to be listed, in that order, before those asked for
    // earlier; those asked for already, and those past the budget, are left out.
    void request(const std::vector<std::string>& paths);
    // Lists one directory that was asked for; false when none is waiting or memory is spent.
    bool help();
    // The listing of path: what a helper made (listed_ahead), once it is done, or one made here.
    directory_listing take(const std::string& path, bool* listed_ahead);

private:
    void enqueue_front(const std::vector<std::string>& paths);

    struct slot {
        enum { pending, running, done } state = pending;
        directory_listing listing;
    };
    std::mutex mutex_;
    std::condition_variable done_;
    std::unordered_map<std::string, slot> slots_;
    std::deque<std::string> queue_;
    const std::size_t slot_budget_;
    const std::size_t entry_budget_;
    std::size_t held_entries_ = 0;
    std::atomic<std::size_t> waiting_{0};  // the queue's length, read without the lock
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
    bool enter_directory(const std::string& path, run_item& error_out);

    const run_options& options_;
    directory_prefetch* prefetch_;
    std::size_t next_word_ = 0;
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
