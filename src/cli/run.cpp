// The argument scan and the run loop over the file operands.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdio_ext.h>
#include <vector>

#include "cli/cli.h"
#include "geotag/geotag.h"
#include "json/json.h"

namespace {

constexpr const char* version_text = "1.1.0";

const char* program_path = "morvi";

void print_usage() {
    std::fprintf(stderr, "Usage: %s <file>... [--json] [--list]\n", program_path);
    std::fputs("  morvi identifies a file's format and decodes its header.\n", stderr);
    std::fputs("  --json   print machine-readable JSON, one object per file (one per line)\n", stderr);
    std::fputs("  --list   list all known formats (task, extension, name, derivation is in "
               "formats.json)\n",
               stderr);
}

void print_format_list() {
    std::printf("%-6s %-8s %s\n", "task", "ext", "name");
    const int count = format_count();
    for (int i = 0; i < count; ++i) {
        format_info info{};
        if (format_at(i, &info) == 0)
            std::printf("%-6u %-8s %s\n", static_cast<unsigned>(info.task), info.ext, info.name);
    }
    std::printf("%d formats\n", count);
}

// An error line names the file; when standard error is a terminal the path is escaped, so
// that a hostile file name cannot drive it. Standard output is flushed first, so the lines of
// both streams keep their order when they go to one place.
void print_file_error(const char* path, const char* message) {
    std::fflush(stdout);
    write_untrusted(stderr, path, stream_is_terminal(stderr));
    std::fprintf(stderr, ": %s\n", message);
}

int merge_status(int run_status, int file_status) {
    if (file_status == 2) return 2;
    if (file_status == 3 && run_status != 2) return 3;
    return run_status;
}

constexpr std::size_t output_buffer_size = 1 << 20;

}  // namespace

int run_morvi(int argc, char** argv) {
    if (argc >= 1 && argv != nullptr && argv[0] != nullptr) program_path = argv[0];
    if (argc < 2) {
        print_usage();
        return 1;
    }

    bool json = false;
    bool list = false;
    std::vector<const char*> files;
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        if (std::strcmp(word, "--json") == 0) {
            json = true;
        } else if (std::strcmp(word, "--list") == 0) {
            list = true;
        } else if (std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0) {
            print_usage();
            return 0;
        } else if (std::strcmp(word, "--version") == 0) {
            std::printf("morvi %s\n", version_text);
            std::fflush(stdout);
            return 0;
        } else {
            files.push_back(word);
        }
    }

    if (list) {
        print_format_list();
        std::fflush(stdout);
        return 0;
    }
    if (files.empty()) {
        print_usage();
        return 1;
    }

    // Reports leave in whole pieces: several morvi processes writing to one file (xargs -P) then
    // never split a JSON line or a report block. The buffer is flushed only between files, well
    // before it can fill in the middle of one.
    static char out_buffer[output_buffer_size];
    if (!stream_is_terminal(stdout)) std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);

    analysis_context ctx;
    ctx.map_files = enable_file_mapping();
    const bool terminal = stream_is_terminal(stdout);
    text_buffer out{};
    int run_status = 0;
    file_report report{};
    for (const char* path : files) {
        if (__fpending(stdout) > output_buffer_size / 2) std::fflush(stdout);
        const file_bytes_reuse reuse(ctx);  // the text report's second search reads nothing again
        const int status = analyze_file(ctx, path, &report);
        if (status == 2) print_file_error(path, report.error != nullptr ? report.error : "unreadable");
        run_status = merge_status(run_status, status);
        if (json) {
            char* line = report_to_json(&report);
            if (line != nullptr) {
                std::fputs(line, stdout);
                std::fputc('\n', stdout);
                std::free(line);
            } else {
                print_file_error(path, "failed to serialize JSON");
                if (run_status == 0) run_status = 2;
            }
        } else if (status == 0 || status == 3) {
            out.length = 0;
            print_text_report(ctx, out, terminal, path, &report, status);
            if (out.length != 0) std::fwrite(out.data, 1, out.length, stdout);
        }
        free_report(&report);
    }
    std::free(out.data);
    std::fflush(stdout);
    return run_status;
}
