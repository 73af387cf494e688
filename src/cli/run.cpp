// SPDX-License-Identifier: MIT
// The argument scan: options, operands and the run they ask for.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/version.h"
#include "catalogue/catalogue.h"
#include "cli/cli.h"
#include "cli/run_loop.h"

namespace {

constexpr unsigned max_jobs = 1024;

const char* program_path = "morvi";

void print_usage() {
    std::fprintf(stderr, "Usage: %s <file>... [--json] [--list]\n", program_path);
    std::fputs("  morvi identifies a file's format and decodes its header.\n", stderr);
    std::fputs("  --json   print machine-readable JSON, one object per file (one per line)\n", stderr);
    std::fputs("  --list   list all known formats (task, extension, name, derivation is in "
               "formats.json)\n",
               stderr);
    std::fputs("  -r, --recursive     walk directory operands, depth-first, names in byte order\n"
               "  --files-from FILE   read more operands from FILE, one per line (- for standard input)\n"
               "  -0, --null          with --files-from, operands end with NUL, as find -print0 writes them\n"
               "  -j, --jobs N        analyse up to N files at once (default: the processors available)\n"
               "  --no-progress       never show the progress line on a terminal's standard error\n"
               "  --                  every later word is a file operand; a lone - is standard input\n"
               "  --csv               print one CSV table: a header row, then one row per file\n"
               "  --geojson           print one GeoJSON FeatureCollection: a Point for every geotag\n"
               "  -c, --content       judge every file by what its bytes are, whatever its name says:\n"
               "                      each report gets a content verdict (label, description, MIME\n"
               "                      type, group, encoding, whether the extension fits), and the\n"
               "                      format follows it where the catalogue has the entry\n",
               stderr);
}

// A text left-aligned in a column, as "%-*s" prints it: a longer one widens its line.
std::string in_column(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// The catalogue, written as the reports are: a line that cannot be written ends the program.
void print_format_list() {
    output_writer out(STDOUT_FILENO);
    out.put(in_column("task", 6) + " " + in_column("ext", 8) + " name\n");
    const int count = format_count();
    for (int i = 0; i < count; ++i) {
        format_info info{};
        if (format_at(i, &info) != 0) continue;
        out.put(in_column(std::to_string(info.task), 6) + " " + in_column(info.ext, 8) + " " +
                info.name + "\n");
    }
    out.put(std::to_string(count) + " formats\n");
    out.finish();
}

void print_version() {
    output_writer out(STDOUT_FILENO);
    out.put(std::string("morvi ") + morvi_version_text + "\n");
    out.finish();
}

// A standard stream that is closed would be the next file the run opens, and reports would be
// written into it or a list read from it. Each is taken by /dev/null, opened the wrong way
// round, so that using it fails as using a closed stream does.
void hold_closed_standard_streams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int held = ::open("/dev/null", (fd == 0 ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
        if (held >= 0 && held != fd) ::close(held);  // a lower one was free after all
    }
}

// A bad command line: one line that says what is wrong, then the usage; nothing is analysed.
int usage_error(const std::string& message) {
    std::fprintf(stderr, "morvi: %s\n", message.c_str());
    print_usage();
    return exit_usage;
}

// A job count is a whole decimal number from 1 to max_jobs, nothing else.
bool parse_jobs(const char* text, unsigned* jobs) {
    if (text == nullptr || *text == '\0') return false;
    unsigned long value = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return false;
        value = value * 10 + static_cast<unsigned long>(*p - '0');
        if (value > max_jobs) return false;
    }
    if (value < 1) return false;
    *jobs = static_cast<unsigned>(value);
    return true;
}

// The value of an option given as "--name=value", or as the next word.
const char* option_value(const char* word, std::size_t name_length, int argc, char** argv, int* i) {
    if (word[name_length] == '=') return word + name_length + 1;
    if (*i + 1 < argc) return argv[++*i];
    return nullptr;
}

}  // namespace

int run_morvi(int argc, char** argv) {
    hold_closed_standard_streams();
    if (argc >= 1 && argv != nullptr && argv[0] != nullptr) program_path = argv[0];
    if (argc < 2) {
        print_usage();
        return exit_usage;
    }

    run_options options;
    options.jobs = 0;
    bool list = false;
    bool jobs_given = false;
    std::vector<const char*> list_names;
    bool operands_only = false;
    const char* form_word = nullptr;
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        if (operands_only) {
            options.operands.push_back(word);
        } else if (std::strcmp(word, "--json") == 0 || std::strcmp(word, "--csv") == 0 ||
                   std::strcmp(word, "--geojson") == 0) {
            const output_form form = word[2] == 'j'   ? output_form::json
                                     : word[2] == 'c' ? output_form::csv
                                                      : output_form::geojson;
            if (form_word != nullptr && options.form != form)
                return usage_error(std::string(form_word) + " and " + word +
                                   " cannot be used together: choose one output form");
            options.form = form;
            form_word = word;
        } else if (std::strcmp(word, "--list") == 0) {
            list = true;
        } else if (std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0) {
            print_usage();
            return exit_success;
        } else if (std::strcmp(word, "--version") == 0) {
            print_version();
            return exit_success;
        } else if (std::strcmp(word, "-r") == 0 || std::strcmp(word, "--recursive") == 0) {
            options.recursive = true;
        } else if (std::strcmp(word, "-0") == 0 || std::strcmp(word, "--null") == 0) {
            options.null_separated = true;
        } else if (std::strcmp(word, "-c") == 0 || std::strcmp(word, "--content") == 0) {
            options.content = true;
        } else if (std::strcmp(word, "--no-progress") == 0) {
            options.progress = false;
        } else if (std::strcmp(word, "--") == 0) {
            operands_only = true;
        } else if (std::strcmp(word, "--files-from") == 0 ||
                   std::strncmp(word, "--files-from=", 13) == 0) {
            const char* value = option_value(word, 12, argc, argv, &i);
            if (value == nullptr || *value == '\0')
                return usage_error("--files-from needs a file (- for standard input)");
            list_names.push_back(value);
        } else if (std::strcmp(word, "-j") == 0 || std::strcmp(word, "--jobs") == 0 ||
                   std::strncmp(word, "--jobs=", 7) == 0 || std::strncmp(word, "-j", 2) == 0) {
            // --jobs N, --jobs=N, -j N or -jN.
            const char* value = word[1] == '-'    ? option_value(word, 6, argc, argv, &i)
                                : word[2] != '\0' ? word + 2
                                                   : option_value(word, 2, argc, argv, &i);
            if (value == nullptr) return usage_error("-j needs a number of jobs");
            if (!parse_jobs(value, &options.jobs))
                return usage_error(std::string("-j ") + value +
                                   ": the number of jobs is a whole number from 1 to " +
                                   std::to_string(max_jobs));
            jobs_given = true;
        } else {
            options.operands.push_back(word);
        }
    }

    if (list) {
        print_format_list();
        return exit_success;
    }
    if (options.operands.empty() && list_names.empty()) {
        print_usage();
        return exit_usage;
    }
    if (!jobs_given) options.jobs = available_processors();

    // Every list is opened before anything is analysed: one that cannot be is a bad command
    // line. Each is read in its turn, in the order given.
    const auto close_lists = [&options] {
        for (const file_list& l : options.file_lists)
            if (!l.standard_input) ::close(l.fd);
    };
    for (const char* name : list_names) {
        file_list l;
        l.name = name;
        l.standard_input = std::strcmp(name, "-") == 0;
        if (l.standard_input) {
            for (const char* operand : options.operands)
                if (std::strcmp(operand, "-") == 0) {
                    close_lists();
                    return usage_error("standard input cannot be both the file list and a file (-)");
                }
            l.fd = STDIN_FILENO;
        } else {
            l.fd = ::open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY);
        }
        struct stat st {};
        int error = l.fd < 0 ? errno : ::fstat(l.fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
        if (error != 0) {
            if (l.fd >= 0 && !l.standard_input) ::close(l.fd);
            close_lists();
            return usage_error(std::string("--files-from ") + name + ": " + std::strerror(error));
        }
        l.regular = S_ISREG(st.st_mode);
        if (l.regular) {
            const off_t at = ::lseek(l.fd, 0, SEEK_CUR);
            l.start = at > 0 ? at : 0;
        }
        options.file_lists.push_back(std::move(l));
    }
    const int status = run_collection(options);
    close_lists();
    return status;
}
