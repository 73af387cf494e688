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

}  // namespace

std::string joined_path(const std::string& dir, std::string_view name) {
    std::string path;
    path.reserve(dir.size() + 1 + name.size());
    path += dir;
    // An operand given as "dir/" does not double its slash.
    if (dir.empty() || dir.back() != '/') path += '/';
    path += name;
    return path;
}

void directory_entries::add(std::string_view name, bool directory) {
    list.push_back(entry{names.size(), static_cast<uint32_t>(name.size()), directory});
    names += name;
}

void directory_entries::sort() {
    // string_view compares its bytes as unsigned values.
    std::sort(list.begin(), list.end(), [this](const entry& a, const entry& b) {
        return std::string_view(names.data() + a.offset, a.length) <
               std::string_view(names.data() + b.offset, b.length);
    });
}

std::string run_item::path_of(std::size_t i) const {
    if (directory == nullptr) return path;
    return joined_path(directory->path, directory->entries.name(first + i));
}

// Reads a directory's entries and sorts them in byte order of their names. A directory that
// cannot be opened, or read to its end, says why.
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
        if (kind != entry_kind::skipped) out.entries.add(name, kind == entry_kind::directory);
    }
    ::closedir(dir);
    out.entries.sort();
    return out;
}

// ---------------------------------------------------------------------------------------------
// Listing ahead

directory_prefetch::directory_prefetch(std::size_t slots, std::size_t entries)
    : slot_budget_(slots), entry_budget_(entries) {}

namespace {

void append_position(std::string& key, std::size_t position) {
    const auto p = static_cast<uint32_t>(position);
    const char bytes[4] = {char(p >> 24), char(p >> 16), char(p >> 8), char(p)};
    key.append(bytes, 4);
}

// The top of the heap is the least key: the request the walk will enter first.
bool walks_later(const std::shared_ptr<prefetch_request>& a,
                 const std::shared_ptr<prefetch_request>& b) {
    return a->key > b->key;
}

}  // namespace

std::vector<std::shared_ptr<prefetch_request>> directory_prefetch::request_below(
    const std::string& path, const std::string& key, const directory_listing& listing) {
    std::vector<std::shared_ptr<prefetch_request>> below;
    for (std::size_t i = 0; i < listing.entries.size(); ++i) {
        if (!listing.entries.is_directory(i)) continue;
        if (live_requests_.load(std::memory_order_relaxed) >= slot_budget_) break;
        live_requests_.fetch_add(1, std::memory_order_relaxed);
        std::string below_key = key;
        append_position(below_key, i);
        below.push_back(std::make_shared<prefetch_request>(
            joined_path(path, listing.entries.name(i)), std::move(below_key)));
    }
    if (!below.empty()) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Those the walk got to first lie on top: the walk takes every request it passes, so
        // the ones still pending all come after them. Let go here, they cannot pile up while
        // the helpers wait for the budget.
        while (!queue_.empty() &&
               queue_.front()->state.load(std::memory_order_relaxed) != prefetch_request::pending) {
            std::pop_heap(queue_.begin(), queue_.end(), walks_later);
            queue_.pop_back();
        }
        for (const auto& request : below) {
            queue_.push_back(request);
            std::push_heap(queue_.begin(), queue_.end(), walks_later);
        }
        waiting_.store(queue_.size(), std::memory_order_release);
    }
    return below;
}

void directory_prefetch::list(prefetch_request& request) {
    request.listing = list_directory(request.path);
    if (request.listing.opened)
        request.below = request_below(request.path, request.key, request.listing);
}

bool directory_prefetch::help() {
    // Threads with nothing else to do call this again and again: when nothing waits, or the
    // listings made ahead fill their budget, they must not keep taking the lock.
    if (!can_help()) return false;
    std::shared_ptr<prefetch_request> request;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        while (!queue_.empty()) {
            std::pop_heap(queue_.begin(), queue_.end(), walks_later);
            std::shared_ptr<prefetch_request> first = std::move(queue_.back());
            queue_.pop_back();
            int expected = prefetch_request::pending;
            // The walk may have got there first and listed it itself.
            if (first->state.compare_exchange_strong(expected, prefetch_request::running,
                                                     std::memory_order_acquire)) {
                request = std::move(first);
                break;
            }
        }
        waiting_.store(queue_.size(), std::memory_order_release);
    }
    if (request == nullptr) return false;
    list(*request);
    held_entries_.fetch_add(request->listing.entries.size() + 1, std::memory_order_relaxed);
    request->state.store(prefetch_request::done, std::memory_order_release);
    request->state.notify_all();
    return true;
}

directory_listing directory_prefetch::take(const std::string& path, const std::string& key,
                                           const std::shared_ptr<prefetch_request>& request,
                                           std::vector<std::shared_ptr<prefetch_request>>& below) {
    below.clear();
    if (request == nullptr) {
        // Never asked for: listed here, and what lies below asked for now.
        directory_listing listing = list_directory(path);
        if (listing.opened) below = request_below(path, key, listing);
        return listing;
    }
    live_requests_.fetch_sub(1, std::memory_order_relaxed);
    int state = prefetch_request::pending;
    if (request->state.compare_exchange_strong(state, prefetch_request::running,
                                               std::memory_order_acquire)) {
        // Nobody had started on it: listed here; its place in the queue is passed over.
        list(*request);
    } else {
        while (state != prefetch_request::done) {
            request->state.wait(state, std::memory_order_acquire);
            state = request->state.load(std::memory_order_acquire);
        }
        held_entries_.fetch_sub(request->listing.entries.size() + 1, std::memory_order_relaxed);
    }
    below = std::move(request->below);
    return std::move(request->listing);
}

// ---------------------------------------------------------------------------------------------
// The sequence

struct operand_source::walk_frame {
    std::shared_ptr<const walked_directory> directory;
    std::size_t next = 0;
    // The directory's place in the walk; the requests made for its subdirectories, in order,
    // and the next one's place.
    std::string key;
    std::vector<std::shared_ptr<prefetch_request>> below;
    std::size_t next_below = 0;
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
bool operand_source::enter_directory(const std::string& path, std::string key,
                                     const std::shared_ptr<prefetch_request>& request,
                                     run_item& error_out) {
    std::vector<std::shared_ptr<prefetch_request>> below;
    directory_listing listing =
        prefetch_ != nullptr ? prefetch_->take(path, key, request, below) : list_directory(path);
    bool produced = false;
    if (!listing.error.empty()) {
        error_out = run_item{};
        error_out.path = path;
        error_out.error = std::move(listing.error);
        produced = true;
    }
    if (!listing.opened) return produced;
    auto directory = std::make_shared<walked_directory>();
    directory->path = path;
    directory->entries = std::move(listing.entries);
    walk_.push_back(walk_frame{std::move(directory), 0, std::move(key), std::move(below), 0});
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
        if (!entries.is_directory(top.next)) {
            // The files that follow one another in this directory go out as one run.
            std::size_t end = top.next;
            while (end < entries.size() && !entries.is_directory(end) && end - top.next < max_files)
                ++end;
            item = run_item{};
            item.directory = top.directory;
            item.first = top.next;
            item.count = end - top.next;
            top.next = end;
            return true;
        }
        const std::size_t position = top.next++;
        const std::string path = joined_path(top.directory->path, entries.name(position));
        // Copied out: entering pushes a frame, which may move this one.
        std::shared_ptr<prefetch_request> request;
        if (top.next_below < top.below.size()) request = std::move(top.below[top.next_below]);
        ++top.next_below;
        // Its place in the walk, as the request made for it (if any) has it too.
        std::string key;
        if (prefetch_ != nullptr) {
            key = top.key;
            append_position(key, position);
        }
        if (enter_directory(path, std::move(key), request, item)) return true;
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
            std::string key;
            if (prefetch_ != nullptr) append_position(key, operands_walked_++);
            if (enter_directory(word, std::move(key), nullptr, item)) return true;
            if (step_walk(item, max_files)) return true;
            continue;
        }
        item.path = std::move(word);
        return true;
    }
    return false;
}
