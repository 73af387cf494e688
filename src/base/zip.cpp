// SPDX-License-Identifier: MIT
// ZIP end records, central directory and local headers, each read within its own bound.
#include "base/zip.h"

#include <memory>
#include <new>

#if MORVI_HAVE_ZLIB
#include <zlib.h>
#endif

namespace {

// Raw deflate, as ZIP stores it: zlib's window size of 15 bits, negated for no header.
constexpr int raw_deflate_bits = -15;

constexpr std::string_view end_signature = "PK\x05\x06";
constexpr std::string_view end64_signature = "PK\x06\x06";
constexpr std::string_view locator_signature = "PK\x06\x07";
constexpr std::string_view central_signature = "PK\x01\x02";
constexpr std::string_view local_signature = "PK\x03\x04";
constexpr uint64_t end_size = 22;
constexpr uint64_t locator_size = 20;
constexpr uint64_t end64_size = 56;
constexpr uint64_t central_size = 46;
constexpr uint64_t local_size = 30;
constexpr uint64_t max_comment = 65535;

// The ZIP64 extra field holds, in this order, each of the three values whose 32-bit field is
// all ones.
void apply_zip64_extra(byte_span extra, uint32_t usize32, uint32_t csize32, uint32_t offset32,
                       zip_entry& e) {
    byte_reader r(extra);
    while (r.remaining() >= 4) {
        uint16_t id = 0, n = 0;
        r.read_u16(id);
        r.read_u16(n);
        byte_reader field;
        if (!r.read_block(n, field)) return;
        if (id != 1) continue;
        uint64_t v = 0;
        if (usize32 == 0xffffffffu && field.read_u64(v)) e.uncompressed_size = v;
        if (csize32 == 0xffffffffu && field.read_u64(v)) e.compressed_size = v;
        if (offset32 == 0xffffffffu && field.read_u64(v)) e.local_header_offset = v;
        return;
    }
}

std::string_view as_text(byte_span s) {
    return {reinterpret_cast<const char*>(s.data()), s.size()};
}

// The fields the central and the local header share, in the same order from the version
// needed to extract on (at base: 6 in a central header, behind the version made by; 4 in a
// local one).
struct header_fields {
    uint16_t flags = 0, method = 0, name_len = 0, extra_len = 0;
    uint32_t crc = 0, csize = 0, usize = 0;
};

header_fields read_header_fields(const byte_reader& head, uint64_t base) {
    header_fields f;
    head.u16_at(base + 2, f.flags);
    head.u16_at(base + 4, f.method);
    head.u32_at(base + 10, f.crc);
    head.u32_at(base + 14, f.csize);
    head.u32_at(base + 18, f.usize);
    head.u16_at(base + 22, f.name_len);
    head.u16_at(base + 24, f.extra_len);
    return f;
}

// An entry from its header's fields; offset32 is the header's own 32-bit offset field (a local
// header has none), which ZIP64's extra field may stand in for.
zip_entry entry_of(const header_fields& f, byte_span name, byte_span extra, uint64_t offset,
                   uint32_t offset32) {
    zip_entry e;
    e.name = as_text(name);
    e.flags = f.flags;
    e.method = f.method;
    e.crc = f.crc;
    e.compressed_size = f.csize;
    e.uncompressed_size = f.usize;
    e.local_header_offset = offset;
    apply_zip64_extra(extra, f.usize, f.csize, offset32, e);
    return e;
}

// The end record in t, the file's last bytes: the last record whose comment reaches exactly to
// the end, else (with fallback) the last whose comment fits at all; t.size() when there is none.
uint64_t end_record_in(byte_span t, bool fallback) {
    uint64_t fits_at = t.size();
    for (uint64_t at = t.size() - end_size + 1; at-- > 0;) {
        if (t[at] != 'P' || !bytes_equal(t, at, end_signature)) continue;
        uint16_t comment = 0;
        load_u16(t, at + 20, false, comment);
        if (at + end_size + comment == t.size()) return at;
        if (fits_at == t.size() && at + end_size + comment <= t.size()) fits_at = at;
    }
    return fallback ? fits_at : t.size();
}

}  // namespace

bool find_zip_end(const input_file& file, uint64_t size, zip_end& out) {
    if (size < end_size) return false;
    const uint64_t whole = size < end_size + max_comment + locator_size ? size : end_size + max_comment + locator_size;
    // Most archives have no comment, or a short one: their record and the ZIP64 locator before it
    // lie in the last KiB, which is read first. The search from the end finds there what it would
    // find in the whole tail; anything else is looked for in the whole tail.
    constexpr uint64_t short_tail = 1024;
    std::unique_ptr<uint8_t[]> tail;
    uint64_t want = 0, found = 0;
    for (const uint64_t length : {whole < short_tail ? whole : short_tail, whole}) {
        if (length <= want) continue;
        want = length;
        // Not cleared first: the read fills every byte or fails.
        tail = std::make_unique_for_overwrite<uint8_t[]>(static_cast<std::size_t>(want));
        if (!file.read_at(size - want, tail.get(), want)) return false;
        const bool last_try = want == whole;
        found = end_record_in(byte_span(tail.get(), static_cast<std::size_t>(want)), last_try);
        if (found < want && (found >= locator_size || last_try)) break;
        found = want;
    }
    const uint64_t start = size - want;
    const byte_span t(tail.get(), static_cast<std::size_t>(want));
    if (found == t.size()) return false;

    byte_reader r(sub_span(t, found, end_size));
    uint16_t disk = 0, cd_disk = 0, entries_here = 0, entries = 0;
    uint32_t cd_size = 0, cd_offset = 0;
    r.skip(4);
    r.read_u16(disk);
    r.read_u16(cd_disk);
    r.read_u16(entries_here);
    r.read_u16(entries);
    r.read_u32(cd_size);
    r.read_u32(cd_offset);
    zip_end end;
    end.end_offset = start + found;
    end.entry_count = entries;
    end.directory_size = cd_size;
    end.directory_offset = cd_offset;

    // The ZIP64 locator stands right before the record; its end record holds the real values.
    if (found >= locator_size && bytes_equal(t, found - locator_size, locator_signature)) {
        uint64_t end64_at = 0;
        load_u64(t, found - locator_size + 8, false, end64_at);
        uint8_t rec[end64_size];
        if (end64_at < end.end_offset && file.read_at(end64_at, rec, end64_size) &&
            bytes_equal(byte_span(rec), 0, end64_signature)) {
            const byte_span s(rec);
            load_u64(s, 32, false, end.entry_count);
            load_u64(s, 40, false, end.directory_size);
            load_u64(s, 48, false, end.directory_offset);
            end.zip64 = true;
            // The stub ahead of the archive shifts everything by the same amount.
            const uint64_t claimed_end = end.directory_offset + end.directory_size;
            if (claimed_end >= end.directory_offset && claimed_end <= end64_at)
                end.prefix = end64_at - claimed_end;
        }
    }
    if (!end.zip64) {
        const uint64_t claimed_end = end.directory_offset + end.directory_size;
        if (claimed_end <= end.end_offset) end.prefix = end.end_offset - claimed_end;
    }
    // The directory must lie before the end record.
    if (end.directory_offset > end.end_offset ||
        end.directory_size > end.end_offset - end.directory_offset)
        return false;
    if (end.prefix > 0) {
        if (end.directory_offset + end.prefix > end.end_offset) return false;
        end.directory_offset += end.prefix;
    }
    out = end;
    return true;
}

zip_directory::zip_directory(const input_file& file, const zip_end& end, uint64_t cap)
    : prefix_(end.prefix), left_(end.entry_count) {
    uint64_t n = end.directory_size;
    if (n > cap) {
        n = cap;
        truncated_ = true;
    }
    if (n == 0) return;
    bytes_.resize(static_cast<std::size_t>(n));
    const uint64_t got = file.read_some(end.directory_offset, bytes_.data(), n);
    if (got < n) {
        bytes_.resize(static_cast<std::size_t>(got));
        truncated_ = true;
    }
    if (!bytes_equal(byte_span(bytes_), 0, central_signature)) {
        bytes_.clear();
        truncated_ = true;
    }
    reader_ = byte_reader(byte_span(bytes_));
}

bool zip_directory::next(zip_entry& out) {
    if (left_ == 0 && !truncated_) return false;
    byte_reader head;
    if (!reader_.looking_at(central_signature) || !reader_.read_block(central_size, head)) {
        if (!reader_.at_end() || left_ > 0) truncated_ = true;
        return false;
    }
    const header_fields f = read_header_fields(head, 6);
    uint16_t comment_len = 0;
    uint32_t offset = 0;
    head.u16_at(32, comment_len);
    head.u32_at(42, offset);
    byte_span name, extra, comment;
    if (!reader_.read_bytes(f.name_len, name) || !reader_.read_bytes(f.extra_len, extra) ||
        !reader_.read_bytes(comment_len, comment)) {
        truncated_ = true;
        reader_.finish();
        return false;
    }
    zip_entry e = entry_of(f, name, extra, offset, offset);
    e.local_header_offset += prefix_;
    if (left_ > 0) --left_;
    out = e;
    return true;
}

bool next_local_entry(byte_reader& reader, zip_entry& out) {
    byte_reader head;
    const uint64_t at = reader.position();
    if (!reader.looking_at(local_signature) || !reader.read_block(local_size, head)) return false;
    const header_fields f = read_header_fields(head, 4);
    byte_span name, extra;
    if (!reader.read_bytes(f.name_len, name)) {
        reader.finish();
        return false;
    }
    if (!reader.read_bytes(f.extra_len, extra)) reader.finish();
    const zip_entry e = entry_of(f, name, extra, at, 0);
    // Bit 3: the sizes follow the data, so where the next header starts is unknown.
    if ((f.flags & 8) != 0 || !reader.skip(e.compressed_size)) reader.finish();
    out = e;
    return true;
}

#if MORVI_HAVE_ZLIB
bool inflate_prefix(byte_span data, int window_bits, uint64_t cap, std::vector<uint8_t>& out) {
    if (data.empty() || cap == 0) return false;
    z_stream z{};
    if (inflateInit2(&z, window_bits) != Z_OK) return false;
    const std::size_t start = out.size();
    const uint64_t in_cap = data.size() < 0x40000000u ? data.size() : 0x40000000u;
    const uint64_t out_cap = cap < 0x40000000u ? cap : 0x40000000u;
    out.resize(start + static_cast<std::size_t>(out_cap));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(in_cap);
    z.next_out = out.data() + start;
    z.avail_out = static_cast<uInt>(out_cap);
    int rc = Z_OK;
    // One call fills the output or uses up the input; a second finds out whether it can go on.
    while (z.avail_out > 0 && rc == Z_OK) {
        const uInt before = z.avail_out;
        rc = inflate(&z, Z_NO_FLUSH);
        if (z.avail_out == before) break;
    }
    const std::size_t produced = static_cast<std::size_t>(out_cap - z.avail_out);
    inflateEnd(&z);
    out.resize(start + produced);
    return produced > 0 && (rc == Z_OK || rc == Z_STREAM_END || rc == Z_BUF_ERROR);
}
#else
// Built without zlib: deflated bytes cannot be read, and the callers fall back to what the
// stored names and signatures say.
bool inflate_prefix(byte_span, int, uint64_t, std::vector<uint8_t>&) { return false; }
#endif

bool inflate_zip_data(byte_span data, uint16_t method, uint64_t cap, std::vector<uint8_t>& out) {
    if (method == zip_stored) {
        const byte_span take = data.size() <= cap ? data : sub_span(data, 0, cap);
        out.insert(out.end(), take.begin(), take.end());
        return true;
    }
    if (method == zip_deflated) return inflate_prefix(data, raw_deflate_bits, cap, out);
    return false;
}

bool zip_member_data(const input_file& file, const zip_entry& entry, uint64_t& offset) {
    uint8_t head[local_size];
    if (!file.read_at(entry.local_header_offset, head, local_size) ||
        !bytes_equal(byte_span(head), 0, local_signature))
        return false;
    uint16_t name_len = 0, extra_len = 0;
    load_u16(byte_span(head), 26, false, name_len);
    load_u16(byte_span(head), 28, false, extra_len);
    offset = entry.local_header_offset + local_size + name_len + extra_len;
    return offset >= entry.local_header_offset;
}

bool read_zip_member(const input_file& file, const zip_entry& entry, uint64_t cap,
                     std::vector<uint8_t>& out) {
    uint64_t data_at = 0;
    if (!zip_member_data(file, entry, data_at)) return false;
    // Deflate packs at best about 1032:1; a bounded slice of the compressed data is enough for
    // cap bytes, and is all that is read.
    uint64_t want = entry.compressed_size;
    if (entry.method == zip_stored && want > cap) want = cap;
    const uint64_t enough = cap > span_cap / 1024 ? span_cap : cap * 1024 + 64;
    if (want > enough) want = enough;
    if (want == 0) return entry.uncompressed_size == 0;
    std::vector<uint8_t> data(static_cast<std::size_t>(want));
    const uint64_t got = file.read_some(data_at, data.data(), want);
    data.resize(static_cast<std::size_t>(got));
    if (got == 0) return false;
    return inflate_zip_data(byte_span(data), entry.method, cap, out);
}

// What inflates a deflated member: zlib's state and a buffer of compressed bytes.
struct zip_member_stream::inflater {
    static constexpr std::size_t input_size = 65536;
#if MORVI_HAVE_ZLIB
    z_stream z{};
    bool ready = false;
    std::unique_ptr<uint8_t[]> input;
    ~inflater() {
        if (ready) inflateEnd(&z);
    }
#endif
};

zip_member_stream::zip_member_stream(const input_file& file, const zip_entry& entry, uint64_t limit)
    : file_(file), limit_(limit) {
    if (!zip_member_data(file, entry, pos_)) {
        done_ = true;
        return;
    }
    left_ = entry.compressed_size;
    stored_ = entry.method == zip_stored;
    if (stored_) return;
    done_ = true;
#if MORVI_HAVE_ZLIB
    if (entry.method != zip_deflated) return;
    inflate_.reset(new (std::nothrow) inflater);
    if (!inflate_) return;
    inflate_->input.reset(new (std::nothrow) uint8_t[inflater::input_size]);
    inflate_->ready = inflate_->input && inflateInit2(&inflate_->z, raw_deflate_bits) == Z_OK;
    done_ = !inflate_->ready;
#endif
}

zip_member_stream::~zip_member_stream() = default;

uint64_t zip_member_stream::read(uint8_t* dst, uint64_t n) {
    if (done_ || n == 0) return 0;
    if (n > limit_) n = limit_;
    uint64_t got = 0;
    if (stored_) {
        const uint64_t want = n < left_ ? n : left_;
        got = want != 0 ? file_.read_some(pos_, dst, want) : 0;
        pos_ += got;
        left_ -= got;
    } else {
#if MORVI_HAVE_ZLIB
        z_stream& z = inflate_->z;
        const uInt room = n < 0x40000000u ? static_cast<uInt>(n) : 0x40000000u;
        z.next_out = dst;
        z.avail_out = room;
        while (z.avail_out > 0 && !done_) {
            if (z.avail_in == 0) {
                const uint64_t want = left_ < inflater::input_size ? left_ : inflater::input_size;
                const uint64_t arrived = want != 0 ? file_.read_some(pos_, inflate_->input.get(), want) : 0;
                if (arrived == 0) {
                    done_ = true;
                    break;
                }
                pos_ += arrived;
                left_ -= arrived;
                z.next_in = inflate_->input.get();
                z.avail_in = static_cast<uInt>(arrived);
            }
            // The end of the stream, or damage: what came out before it stands.
            if (inflate(&z, Z_NO_FLUSH) != Z_OK) done_ = true;
        }
        got = room - z.avail_out;
#endif
    }
    limit_ -= got;
    if (got == 0 || limit_ == 0) done_ = true;
    return got;
}
