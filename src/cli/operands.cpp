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

bool is_directory(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// The paths of the subdirectories of a listing, in its order.
std::vector<std::string> directories_below(const std::string& path, const directory_listing& listing) {
    std::vector<std::string> below;
    for (const auto& [name, is_dir] : listing.entries)
        if (is_dir) below.push_back(joined_path(path, name));
    return below;
}

}  // namespace

std::string joined_path(const std::string& dir, const std::string& name) {
    // An operand given as "dir/" does not double its slash.
    if (!dir.empty() && dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

std::string run_item::path_of(std::size_t i) const {
    if (directory == nullptr) return path;
    return joined_path(directory->path, directory->entries[first + i].first);
}

// Reads a directory's entries and sorts them in byte order of their names (std::string compares
// its bytes as unsigned values). A directory that cannot be opened, or read to its end, says why.
directory_listing list_directory(const std::string& path) {
    directory_listing out;
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr) {
        out.error = std::strerror(errno);
        out.opened = false;
        return out;
    }
    const int fd = ::dirfd(dir);
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            if (errno != 0) out.error = std::strerror(errno);
            break;
        }
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        const entry_kind kind = kind_of(fd, name, entry->d_type);
        if (kind == entry_kind::regular) out.entries.emplace_back(name, false);
        else if (kind == entry_kind::directory) out.entries.emplace_back(name, true);
    }
    ::closedir(dir);
    std::sort(out.entries.begin(), out.entries.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

// ---------------------------------------------------------------------------------------------
// Listing ahead

directory_prefetch::directory_prefetch(std::size_t slots, std::size_t entries)
    : slot_budget_(slots), entry_budget_(entries) {}

void directory_prefetch::request(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    enqueue_front(paths);
}

// The walk takes directories depth-first, so the ones asked for last are needed first: they go
// to the front of the queue, the first of them first, while the budget lasts.
void directory_prefetch::enqueue_front(const std::vector<std::string>& paths) {
    for (auto it = paths.rbegin(); it != paths.rend() && slots_.size() < slot_budget_; ++it) {
        if (slots_.count(*it) != 0) continue;
        slots_[*it];
        queue_.push_front(*it);
    }
    waiting_.store(queue_.size(), std::memory_order_release);
}

bool directory_prefetch::help() {
    // Threads with nothing else to do call this again and again: when nothing waits, they must
    // not keep the walk from its lock.
    if (waiting_.load(std::memory_order_acquire) == 0) return false;
    std::string path;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Listings made ahead and not yet taken hold memory: past the budget, wait for the walk.
        if (held_entries_ >= entry_budget_) return false;
        while (!queue_.empty()) {
            path = std::move(queue_.front());
            queue_.pop_front();
            const auto found = slots_.find(path);
            if (found != slots_.end() && found->second.state == slot::pending) {
                found->second.state = slot::running;
                break;
            }
            path.clear();
        }
        waiting_.store(queue_.size(), std::memory_order_release);
        if (path.empty()) return false;
    }
    directory_listing listing = list_directory(path);
    // The directories below come next in the walk's order.
    const std::vector<std::string> below = directories_below(path, listing);
    std::lock_guard<std::mutex> lock(mutex_);
    enqueue_front(below);
    slot& s = slots_[path];
    held_entries_ += listing.entries.size() + 1;
    s.listing = std::move(listing);
    s.state = slot::done;
    done_.notify_all();
    return true;
}

directory_listing directory_prefetch::take(const std::string& path, bool* listed_ahead) {
    *listed_ahead = false;
    std::unique_lock<std::mutex> lock(mutex_);
    auto found = slots_.find(path);
    if (found == slots_.end() || found->second.state == slot::pending) {
        // Nobody has started on it: listed here, and its place in the queue is passed over.
        if (found != slots_.end()) slots_.erase(found);
        lock.unlock();
        return list_directory(path);
    }
    done_.wait(lock, [&] { return slots_[path].state == slot::done; });
    found = slots_.find(path);
    directory_listing listing = std::move(found->second.listing);
    held_entries_ -= std::min(held_entries_, listing.entries.size() + 1);
    slots_.erase(found);
    *listed_ahead = true;
    return listing;
}

// ---------------------------------------------------------------------------------------------
// The sequence

struct operand_source::walk_frame {
    std::shared_ptr<const walked_directory> directory;
    std::size_t next = 0;
};

operand_source::operand_source(const run_options& options, directory_prefetch* prefetch)
    : options_(options), prefetch_(prefetch) {}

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

// Takes a directory of the walk and pushes its sorted entries; a directory that cannot be
// opened or read gives its error line in its place (then true). The directories below it are
// asked of the prefetch, so that other threads list them before the walk gets there.
bool operand_source::enter_directory(const std::string& path, run_item& error_out) {
    bool listed_ahead = false;
    directory_listing listing =
        prefetch_ != nullptr ? prefetch_->take(path, &listed_ahead) : list_directory(path);
    bool produced = false;
    if (!listing.error.empty()) {
        error_out = run_item{};
        error_out.path = path;
        error_out.error = std::move(listing.error);
        produced = true;
    }
    if (!listing.opened) return produced;
    // A listing made ahead has had its directories asked for by the one who made it.
    if (prefetch_ != nullptr && !listed_ahead) {
        const std::vector<std::string> below = directories_below(path, listing);
        if (!below.empty()) prefetch_->request(below);
    }
    auto directory = std::make_shared<walked_directory>();
    directory->path = path;
    directory->entries = std::move(listing.entries);
    walk_.push_back(walk_frame{std::move(directory), 0});
    return produced;
}

bool operand_source::step_walk(run_item& item, std::size_t max_files) {
    while (!walk_.empty()) {
        walk_frame& top = walk_.back();
        const auto& entries = top.directory->entries;
        if (top.next == entries.size()) {
            walk_.pop_back();
            continue;
        }
        if (!entries[top.next].second) {
            // The files that follow one another in this directory go out as one run.
            std::size_t end = top.next;
            while (end < entries.size() && !entries[end].second && end - top.next < max_files) ++end;
            item = run_item{};
            item.directory = top.directory;
            item.first = top.next;
            item.count = end - top.next;
            top.next = end;
            return true;
        }
        const std::string path = joined_path(top.directory->path, entries[top.next++].first);
        if (enter_directory(path, item)) return true;
    }
    return false;
}

bool operand_source::next(run_item& item, std::size_t max_files) {
    if (max_files == 0) max_files = 1;
    if (step_walk(item, max_files)) return true;
    std::string word;
    while (next_operand(word)) {
        item = run_item{};
        if (word == "-") {
            item.path.push_back('-');  // (assigning "-" trips a false warning of GCC 12)
            item.standard_input = true;
            if (options_.file_list_is_stdin && next_word_ >= options_.operands.size())
                item.error = "standard input is the file list";
            return true;
        }
        if (options_.recursive && is_directory(word.c_str())) {
            if (enter_directory(word, item)) return true;
            if (step_walk(item, max_files)) return true;
            continue;
        }
        item.path = std::move(word);
        return true;
    }
    return false;
}
