// SPDX-License-Identifier: MIT
// The stream the track readers read from, the box they fill, and the numbers and times they
// share.
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "geotag/readers/readers.h"
#include "geotag/readers/tracks.h"

uint64_t file_chunks::read(uint8_t* dst, uint64_t n) {
    if (n > left_) n = left_;
    const uint64_t got = n != 0 ? file_.read_some(pos_, dst, n) : 0;
    pos_ += got;
    left_ -= got;
    return got;
}

uint64_t memory_chunks::read(uint8_t* dst, uint64_t n) {
    const uint64_t left = bytes_.size() - pos_;
    if (n > left) n = left;
    if (n > piece_) n = piece_;
    if (n != 0) std::memcpy(dst, bytes_.data() + pos_, static_cast<std::size_t>(n));
    pos_ += n;
    return n;
}

chunk_stream::chunk_stream(chunk_source& source, uint64_t limit, std::size_t capacity)
    : source_(source), left_(limit), capacity_(capacity < min_capacity ? min_capacity : capacity),
      buffer_(new (std::nothrow) uint8_t[capacity_]) {
    // Without a buffer the stream holds nothing and every reader finds nothing.
    if (!buffer_) {
        capacity_ = 0;
        exhausted_ = true;
    }
}

bool chunk_stream::want(std::size_t n) {
    if (n > capacity_) return false;
    if (end_ - pos_ >= n) return true;
    if (exhausted_) return false;
    if (capacity_ - pos_ < n) {
        // What is still held moves to the front, so that n bytes fit behind the cursor.
        const std::size_t keep = end_ - pos_;
        std::memmove(buffer_.get(), buffer_.get() + pos_, keep);
        consumed_ += pos_;
        pos_ = 0;
        end_ = keep;
    }
    while (end_ - pos_ < n) {
        uint64_t room = capacity_ - end_;
        if (room > left_) room = left_;
        const uint64_t got = room != 0 ? source_.read(buffer_.get() + end_, room) : 0;
        if (got == 0 || got > room) {
            exhausted_ = true;
            return false;
        }
        end_ += static_cast<std::size_t>(got);
        left_ -= got;
    }
    return true;
}

bool chunk_stream::skip_past(uint8_t c) {
    for (;;) {
        const byte_span h = held();
        const uint64_t at = find_byte(h, 0, c);
        if (at < h.size()) {
            advance(static_cast<std::size_t>(at) + 1);
            return true;
        }
        advance(h.size());
        if (!want(1)) return false;
    }
}

bool chunk_stream::skip_past(std::string_view text) {
    if (text.empty()) return true;
    for (;;) {
        if (!skip_past(static_cast<uint8_t>(text[0]))) return false;
        // The rest of the text may lie past what is held; a partial match moves on by one byte.
        if (!want(text.size() - 1)) return false;
        if (bytes_equal(held(), 0, text.substr(1))) {
            advance(text.size() - 1);
            return true;
        }
    }
}

bool track_box::add(double latitude, double longitude) {
    if (!position_in_range(latitude, longitude)) return false;
    count_track_position(summary, latitude, longitude);
    return true;
}

bool parse_track_number(std::string_view text, double& value) {
    if (text.empty() || text.size() > 63) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes no leading plus sign, which writers of these files do use.
    if (*first == '+') ++first;
    double v = 0;
    const auto [end, error] = std::from_chars(first, last, v);
    if (error != std::errc() || end != last || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool read_track_number(chunk_stream& in, double& value) {
    constexpr std::size_t longest = 64;
    in.want(longest);
    const byte_span held = in.held();
    std::size_t n = 0;
    while (n < held.size() && n < longest && is_track_number_byte(held[n])) ++n;
    const bool ok = n < longest &&
                    parse_track_number({reinterpret_cast<const char*>(held.data()), n}, value);
    in.advance(n);
    if (n == longest) in.skip_while(is_track_number_byte);
    return ok;
}

namespace {

bool digits(std::string_view text, std::size_t at, std::size_t n, unsigned& value) {
    if (at + n > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + unsigned(text[i] - '0');
    }
    return true;
}

}  // namespace

bool format_unix_time(int64_t seconds, char* out, std::size_t size) {
    return format_utc_datetime(std::chrono::sys_seconds{std::chrono::seconds{seconds}}, out, size) != 0;
}

bool format_iso_datetime(std::string_view text, char* out, std::size_t size) {
    unsigned year = 0, month = 0, day = 0;
    if (!digits(text, 0, 4, year) || text.size() < 10 || text[4] != '-' || text[7] != '-' ||
        !digits(text, 5, 2, month) || !digits(text, 8, 2, day) || month < 1 || month > 12 ||
        day < 1 || day > 31)
        return false;
    if (text.size() == 10) {
        std::snprintf(out, size, "%04u-%02u-%02u", year, month, day);
        return true;
    }
    unsigned hour = 0, minute = 0, second = 0;
    if ((text[10] != 'T' && text[10] != 't' && text[10] != ' ') || !digits(text, 11, 2, hour) ||
        text.size() < 19 || text[13] != ':' || text[16] != ':' || !digits(text, 14, 2, minute) ||
        !digits(text, 17, 2, second) || hour > 24 || minute > 59 || second > 60)
        return false;
    std::size_t at = 19;
    std::string_view fraction;
    if (at < text.size() && text[at] == '.') {
        std::size_t end = at + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end == at + 1) return false;
        // Up to milliseconds are shown; a fraction of zeros is no fraction.
        fraction = text.substr(at, end - at > 4 ? 4 : end - at);
        while (!fraction.empty() && (fraction.back() == '0' || fraction.back() == '.'))
            fraction.remove_suffix(1);
        at = end;
    }
    int64_t offset = 0;  // seconds east of UTC
    if (at < text.size() && (text[at] == 'Z' || text[at] == 'z')) {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        unsigned oh = 0, om = 0;
        if (!digits(text, at + 1, 2, oh) || oh > 23) return false;
        std::size_t next = at + 3;
        if (next < text.size() && text[next] == ':') ++next;
        if (digits(text, next, 2, om)) next += 2;
        if (om > 59) return false;
        offset = (text[at] == '+' ? 1 : -1) * int64_t(oh * 3600 + om * 60);
        at = next;
    }
    // A time without a zone is taken as UTC, which is what these formats write.
    if (at != text.size()) return false;
    // A day past the month's end runs on into the next month, as the arithmetic of days does.
    namespace chrono = std::chrono;
    const chrono::sys_days date{
        chrono::year_month_day{chrono::year{int(year)}, chrono::month{month}, chrono::day{day}}};
    const chrono::sys_seconds t = date + chrono::hours{hour} + chrono::minutes{minute} +
                                  chrono::seconds{second} - chrono::seconds{offset};
    if (format_utc_datetime(t, out, size) == 0) return false;
    const std::size_t written = std::strlen(out);
    if (!fraction.empty())
        std::snprintf(out + written, size - written, "%.*s", int(fraction.size()), fraction.data());
    return true;
}
