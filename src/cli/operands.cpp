// The sequence of files a run analyses: command-line operands, the entries of a file list, and
// the files of walked directories, depth-first with each directory's entries in byte order.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/run_loop.h"

namespace {

enum class entry_kind { regular, directory, skipped };

// What a walk does with an entry: analyse regular files and links to them, enter directories
// (never through a link, so a walk always ends), pass over everything else silently.
entry_kind kind_of(int dir_fd, const char* name, unsigned char d_type) {
    if (d_type == DT_REG) return entry_kind::regular;
    if (d_type == DT_DIR) return entry_kind::directory;
    struct stat st {};
    if (d_type == DT_LNK) {
        if (::fstatat(dir_fd, name, &st, 0) != 0) return entry_kind::skipped;  // dangling
        return S_ISREG(st.st_mode) ? entry_kind::regular : entry_kind::skipped;
    }
    if (d_type != DT_UNKNOWN) return entry_kind::skipped;
    if (::fstatat(dir_fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return entry_kind::skipped;
    if (S_ISREG(st.st_mode)) return entry_kind::regular;
    if (S_ISDIR(st.st_mode)) return entry_kind::directory;
    if (S_ISLNK(st.st_mode) && ::fstatat(dir_fd, name, &st, 0) == 0 && S_ISREG(st.st_mode))
        return entry_kind::regular;
    return entry_kind::skipped;
}

std::string joined(const std::string& dir, const std::string& name) {
    // An operand given as "dir/" does not double its slash.
    if (!dir.empty() && dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

bool is_directory(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// One directory being walked: its entries, sorted, and how far the walk has come.
struct operand_source::walk_frame {
    std::string path;
    std::vector<std::pair<std::string, entry_kind>> entries;
    std::size_t next = 0;
};

operand_source::operand_source(const run_options& options) : options_(options) {}

operand_source::~operand_source() { std::free(line_); }

bool operand_source::next_operand(std::string& word) {
    if (next_word_ < options_.operands.size()) {
        word = options_.operands[next_word_++];
        return true;
    }
    if (options_.file_list == nullptr || list_done_) return false;
    const int end = options_.null_separated ? '\0' : '\n';
    for (;;) {
        const ssize_t n = ::getdelim(&line_, &line_capacity_, end, options_.file_list);
        if (n < 0) {
            list_done_ = true;
            return false;
        }
        std::size_t length = static_cast<std::size_t>(n);
        if (length > 0 && line_[length - 1] == static_cast<char>(end)) --length;
        if (length == 0) continue;  // empty entries are passed over
        word.assign(line_, length);
        return true;
    }
}

// Opens a directory of the walk and pushes its sorted entries; a directory that cannot be
// opened or read gives its error line in its place.
void operand_source::enter_directory(const std::string& path, run_item* error_out, bool* produced) {
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr) {
        error_out->path = path;
        error_out->error = std::strerror(errno);
        *produced = true;
        return;
    }
    auto frame = std::make_unique<walk_frame>();
    frame->path = path;
    const int fd = ::dirfd(dir);
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            if (errno != 0) {
                error_out->path = path;
                error_out->error = std::strerror(errno);
                *produced = true;
            }
            break;
        }
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        const entry_kind kind = kind_of(fd, name, entry->d_type);
        if (kind != entry_kind::skipped) frame->entries.emplace_back(name, kind);
    }
    ::closedir(dir);
    // Byte order of the names: std::string compares its bytes as unsigned values.
    std::sort(frame->entries.begin(), frame->entries.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    walk_.push_back(std::move(frame));
}

bool operand_source::step_walk(run_item& item) {
    while (!walk_.empty()) {
        walk_frame& top = *walk_.back();
        if (top.next == top.entries.size()) {
            walk_.pop_back();
            continue;
        }
        const auto& [name, kind] = top.entries[top.next++];
        std::string path = joined(top.path, name);
        if (kind == entry_kind::regular) {
            item = run_item{std::move(path), {}, false};
            return true;
        }
        bool produced = false;
        item = run_item{};
        enter_directory(path, &item, &produced);
        if (produced) return true;
    }
    return false;
}

bool operand_source::next(run_item& item) {
    if (step_walk(item)) return true;
    std::string word;
    while (next_operand(word)) {
        if (word == "-") {
            item = run_item{"-", {}, true};
            if (options_.file_list_is_stdin && next_word_ >= options_.operands.size())
                item.error = "standard input is the file list";
            return true;
        }
        if (options_.recursive && is_directory(word.c_str())) {
            bool produced = false;
            item = run_item{};
            enter_directory(word, &item, &produced);
            if (produced) return true;
            if (step_walk(item)) return true;
            continue;
        }
        item = run_item{std::move(word), {}, false};
        return true;
    }
    return false;
}
