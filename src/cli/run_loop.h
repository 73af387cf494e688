// Inside the command line: the options of a run, the sequence of files it analyses, and the
// loop that analyses them on every core and writes their reports in order.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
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

// One entry of a run's sequence: a file to analyse, or an error the walk met (a directory that
// could not be opened or read), reported in its place in the order.
struct run_item {
    std::string path;
    std::string error;  // not empty: "path: error" is all this entry gives, with status 2
    bool standard_input = false;
};

// The operands in the order of the run: the command line's first, then those of the file list,
// each directory walked in place when the run is recursive.
class operand_source {
public:
    explicit operand_source(const run_options& options);
    ~operand_source();
    operand_source(const operand_source&) = delete;
    operand_source& operator=(const operand_source&) = delete;

    // The next entry; false when there are no more.
    bool next(run_item& item);

private:
    struct walk_frame;
    bool next_operand(std::string& word);
    bool step_walk(run_item& item);
    void enter_directory(const std::string& path, run_item* error_out, bool* produced);

    const run_options& options_;
    std::size_t next_word_ = 0;
    bool list_done_ = false;
    char* line_ = nullptr;
    std::size_t line_capacity_ = 0;
    std::vector<std::unique_ptr<walk_frame>> walk_;
};

// Analyses the whole sequence, writes every report, error line and the progress line, and
// returns the run's exit status.
int run_collection(const run_options& options);

// The processors this process may run on (its CPU affinity), at least 1.
unsigned available_processors();
