// SPDX-License-Identifier: MIT
// The sequence of files a run analyses: command-line operands, the entries of a file list, and
// the files of walked directories, depth-first with each directory's entries in byte order.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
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

bool long_path(const std::string& dir) { return dir.size() + 1 + NAME_MAX >= PATH_MAX; }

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

directory_handle::~directory_handle() {
    if (fd >= 0) ::close(fd);
}

namespace {

// Reads an open directory's entries and sorts them in byte order of their names; a directory
// that cannot be read to its end says why. The stream is closed.
void read_listing(DIR* dir, directory_listing& out) {
    const int fd = ::dirfd(dir);
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            if (errno != 0) {
                out.error_number = errno;
                out.error = std::strerror(errno);
            }
            break;
        }
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        const entry_kind kind = kind_of(fd, name, entry->d_type);
        if (kind != entry_kind::skipped) out.entries.add(name, kind == entry_kind::directory);
    }
    ::closedir(dir);
    out.entries.sort();
}

directory_listing not_opened(int error) {
    directory_listing out;
    out.error_number = error;
    out.error = std::strerror(error);
    out.opened = false;
    return out;
}

}  // namespace

directory_listing list_directory(const std::string& path) {
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr) return not_opened(errno);
    directory_listing out;
    read_listing(dir, out);
    return out;
}

directory_listing list_directory_at(int dir_fd) {
    // A descriptor of its own: the stream reads from it and closes it.
    const int fd = ::openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return not_opened(errno);
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        const int error = errno;
        ::close(fd);
        return not_opened(error);
    }
    directory_listing out;
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        out.device = st.st_dev;
        out.inode = st.st_ino;
    }
    read_listing(dir, out);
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
        std::string below_path = joined_path(path, listing.entries.name(i));
        // Helpers list by path; a directory whose entries may be too long to open by path is
        // opened and listed by the walk itself, from the directory above it.
        if (long_path(below_path)) break;
        live_requests_.fetch_add(1, std::memory_order_relaxed);
        std::string below_key = key;
        append_position(below_key, i);
        below.push_back(std::make_shared<prefetch_request>(std::move(below_path), std::move(below_key)));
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
    // A directory with a long path is held open while it is among the deepest of the walk, so
    // that what lies in it is opened from it; its identity says whether the one opened again on
    // the way back up is the same.
    std::shared_ptr<const directory_handle> handle;
    dev_t device = 0;
    ino_t inode = 0;
    std::size_t next = 0;
    // The directory's place in the walk; the requests made for its subdirectories, in order,
    // and the next one's place.
    std::string key;
    std::vector<std::shared_ptr<prefetch_request>> below;
    std::size_t next_below = 0;
};

operand_source::operand_source(const run_options& options, directory_prefetch* prefetch,
                               bool counting)
    : options_(options), prefetch_(prefetch), counting_(counting) {}

operand_source::~operand_source() = default;

list_reader::list_reader(int fd, char end, bool positional, int64_t offset)
    : fd_(fd), end_(end), positional_(positional), offset_(offset),
      buffer_(new char[buffer_size]) {}

bool list_reader::fill() {
    if (at_end_ || error_ != 0) return false;
    for (;;) {
        const ssize_t n = positional_ ? ::pread(fd_, buffer_.get(), buffer_size, offset_)
                                      : ::read(fd_, buffer_.get(), buffer_size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A list on a descriptor left non-blocking: its entries are waited for.
            wait_ready(fd_, POLLIN);
            continue;
        }
        if (n < 0) {
            error_ = errno;
            return false;
        }
        if (n == 0) {
            at_end_ = true;
            return false;
        }
        offset_ += n;
        start_ = 0;
        held_ = static_cast<std::size_t>(n);
        read_any_ = true;
        return true;
    }
}

list_reader::result list_reader::next(std::string& entry) {
    entry.clear();
    bool nul = false, too_long = false;
    const auto finished = [&] {
        if (nul) {
            entry.resize(std::strlen(entry.c_str()));
            return result::holds_nul;
        }
        return too_long ? result::too_long : result::entry;
    };
    for (;;) {
        if (start_ == held_ && !fill()) {
            // An entry that the end of the list cuts counts; one that a failed read cuts
            // does not.
            if (error_ == 0 && !skipping_ && (!entry.empty() || nul)) return finished();
            skipping_ = false;
            return error_ != 0 ? result::failed : result::end;
        }
        const char* piece = buffer_.get() + start_;
        const std::size_t available = held_ - start_;
        const auto* stop = static_cast<const char*>(std::memchr(piece, end_, available));
        const std::size_t length = stop != nullptr ? static_cast<std::size_t>(stop - piece) : available;
        start_ += stop != nullptr ? length + 1 : length;
        if (!skipping_) {
            if (end_ != '\0' && std::memchr(piece, '\0', length) != nullptr) nul = true;
            const std::size_t room = max_entry_length - entry.size();
            entry.append(piece, length < room ? length : room);
            if (length > room) too_long = true;
        }
        if (stop != nullptr) {
            if (skipping_) {
                skipping_ = false;  // the end of an entry given already
                continue;
            }
            if (entry.empty() && !nul) continue;  // empty entries are passed over
            return finished();
        }
        if (too_long && !skipping_) {
            // Given at once, so that an entry without an end still gets its line.
            skipping_ = true;
            return finished();
        }
    }
}

operand_source::operand operand_source::next_operand(std::string& word, run_item& error_out) {
    if (next_word_ < options_.operands.size()) {
        word = options_.operands[next_word_++];
        return operand::word;
    }
    const char end = options_.null_separated ? '\0' : '\n';
    while (next_list_ < options_.file_lists.size()) {
        const file_list& list = options_.file_lists[next_list_];
        if (list_ == nullptr)
            list_ = std::make_unique<list_reader>(list.fd, end, counting_, list.start);
        const list_reader::result got = list_->next(word);
        if (got == list_reader::result::entry) return operand::word;
        error_out = run_item{};
        if (got == list_reader::result::too_long) {
            error_out.path = word + "...";
            error_out.error_number = ENAMETOOLONG;
            error_out.error = std::strerror(ENAMETOOLONG);
            return operand::error;
        }
        if (got == list_reader::result::holds_nul) {
            error_out.path = word;
            error_out.error = "the list holds NUL bytes: use -0";
            return operand::error;
        }
        const bool failed = got == list_reader::result::failed;
        if (failed) {
            error_out.path = list.name;
            error_out.error_number = list_->error();
            error_out.error = std::strerror(list_->error());
            error_out.list = list_->read_any() ? run_item::list_failure::partly_read
                                               : run_item::list_failure::unread;
        }
        list_.reset();
        ++next_list_;
        if (failed) return operand::error;
    }
    return operand::none;
}

// Takes a directory of the walk and pushes its sorted entries; a directory that cannot be
// opened or read gives its error entry in its place (then true). The directories below it are
// asked of the prefetch, so that other threads list them before the walk gets there. A
// directory with a long path is opened by the walk, from its parent when that is held open (the
// path may be too long to open whole) or else by its path, and listed from its descriptor.
bool operand_source::enter_directory(const directory_handle* parent, const std::string& name,
                                     const std::string& path, std::string key,
                                     const std::shared_ptr<prefetch_request>& request,
                                     run_item& error_out) {
    std::shared_ptr<const directory_handle> handle;
    std::vector<std::shared_ptr<prefetch_request>> below;
    directory_listing listing;
    if (!long_path(path)) {
        listing = prefetch_ != nullptr ? prefetch_->take(path, key, request, below)
                                       : list_directory(path);
    } else {
        // Entries of the walk are entered only as the directories they were listed as, never
        // through a link; an operand that names a link to a directory is followed.
        const bool operand = walk_.empty();
        const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (operand ? 0 : O_NOFOLLOW);
        const int fd = parent != nullptr ? ::openat(parent->fd, name.c_str(), flags)
                                         : ::open(path.c_str(), flags);
        if (fd < 0) {
            listing = not_opened(errno);
        } else {
            handle = std::make_shared<const directory_handle>(fd);
            listing = list_directory_at(fd);
        }
    }
    bool produced = false;
    if (!listing.error.empty()) {
        error_out = run_item{};
        error_out.path = path;
        error_out.error_number = listing.error_number;
        error_out.error = std::move(listing.error);
        produced = true;
    }
    if (!listing.opened) return produced;
    auto directory = std::make_shared<walked_directory>();
    directory->path = path;
    directory->entries = std::move(listing.entries);
    const bool held = handle != nullptr;
    walk_.push_back(walk_frame{std::move(directory), std::move(handle), listing.device,
                               listing.inode, 0, std::move(key), std::move(below), 0});
    if (held && walk_.size() > held_directories)
        walk_[walk_.size() - 1 - held_directories].handle.reset();
    return produced;
}

// Opens again a directory with a long path that the walk let go of while it was deep below it,
// now that the walk is back: from the child it just left (its ".."), or from its path when that
// is short enough, and only when that is still the same directory.
bool operand_source::reopen(walk_frame& frame) {
    const auto same = [&frame](int fd) {
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_dev == frame.device && st.st_ino == frame.inode) {
            frame.handle = std::make_shared<const directory_handle>(fd);
            return true;
        }
        if (fd >= 0) ::close(fd);
        return false;
    };
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    if (left_ != nullptr && same(::openat(left_->fd, "..", flags))) return true;
    return frame.directory->path.size() < PATH_MAX &&
           same(::open(frame.directory->path.c_str(), flags));
}

bool operand_source::step_walk(run_item& item, std::size_t max_files) {
    while (!walk_.empty()) {
        walk_frame& top = walk_.back();
        if (top.handle == nullptr && long_path(top.directory->path) && !reopen(top)) {
            // Moved away while the walk was below it: the rest of it cannot be reached.
            left_.reset();
            item = run_item{};
            item.path = top.directory->path;
            item.error = "moved while it was walked";
            walk_.pop_back();
            return true;
        }
        left_.reset();
        const auto& entries = top.directory->entries;
        if (top.next == entries.size()) {
            left_ = std::move(top.handle);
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
            item.handle = top.handle;
            item.first = top.next;
            item.count = end - top.next;
            top.next = end;
            return true;
        }
        const std::size_t position = top.next++;
        const std::string name(entries.name(position));
        const std::string path = joined_path(top.directory->path, name);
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
        const std::shared_ptr<const directory_handle> parent = top.handle;
        if (enter_directory(parent.get(), name, path, std::move(key), request, item)) return true;
    }
    return false;
}

bool operand_source::next(run_item& item, std::size_t max_files) {
    if (max_files == 0) max_files = 1;
    if (step_walk(item, max_files)) return true;
    std::string word;
    for (;;) {
        const bool from_list = next_word_ >= options_.operands.size();
        const operand got = next_operand(word, item);
        if (got == operand::none) return false;
        if (got == operand::error) return true;
        item = run_item{};
        if (word == "-") {
            item.path.push_back('-');  // (assigning "-" trips a false warning of GCC 12)
            item.standard_input = true;
            if (from_list && options_.list_is_standard_input())
                item.error = "standard input is the file list";
            return true;
        }
        if (options_.recursive && is_directory(word.c_str())) {
            std::string key;
            if (prefetch_ != nullptr) append_position(key, operands_walked_++);
            if (enter_directory(nullptr, word, word, std::move(key), nullptr, item)) return true;
            if (step_walk(item, max_files)) return true;
            continue;
        }
        item.path = std::move(word);
        return true;
    }
}
