// SPDX-License-Identifier: MIT
// The sample tables of a telemetry track (trak/mdia/minf/stbl): the sample entry of stsd says
// what the samples are; stsc maps chunks to sample counts, stsz or stz2 gives each sample's
// size and stco or co64 each chunk's position. The tables are read entry by entry through
// windows, never whole, and each sample with a bounded read of its own.
#include <algorithm>

#include "geotag/readers/readers.h"
#include "geotag/walks/telemetry.h"

namespace {

constexpr char gpmf_container[] = "MP4/MOV gpmd track";
constexpr char camm_container[] = "MP4/MOV camm track";

// The first child of a box with the type, read from the file.
bool find_child(const input_file& file, const box_header& parent, std::string_view type,
                box_header* out) {
    for (box_cursor c(file, box_payload(parent), box_end(parent)); c.next(out);)
        if (box_type_is(*out, type)) return true;
    return false;
}

// A table of count entries of bits each (4, 8, 16, 32 or 64), big-endian, from start in the
// file, read through a window.
class entry_table {
public:
    explicit entry_table(const input_file& file) : window_(file) {}

    // The table of a box's payload, after its head of the given bytes; the count is cut to the
    // entries the payload holds.
    void open(const box_header& box, uint64_t head, uint64_t count, unsigned bits) {
        const uint64_t size = box_payload_size(box);
        start_ = box_payload(box) + head;
        bits_ = bits;
        const uint64_t room = size > head ? size - head : 0;
        count_ = std::min(count, bits >= 8 ? room / (bits / 8) : room * 2);
    }
    uint64_t count() const { return count_; }

    bool entry(uint64_t i, uint64_t* value) {
        if (i >= count_) return false;
        if (bits_ == 4) {
            byte_span b;
            if (!window_.read(start_ + i / 2, 1, b)) return false;
            *value = i % 2 == 0 ? b[0] >> 4 : b[0] & 0x0F;
            return true;
        }
        const unsigned n = bits_ / 8;
        byte_span b;
        return window_.read(start_ + i * n, n, b) && load_uint(b, 0, n, true, *value);
    }

private:
    file_window window_;
    uint64_t start_ = 0;
    uint64_t count_ = 0;
    unsigned bits_ = 32;
};

// The head of a full box's payload: version and flags, then the 32-bit numbers that follow.
bool read_head(const input_file& file, const box_header& box, unsigned numbers, uint32_t* out) {
    const uint64_t n = 4 + 4 * uint64_t(numbers);
    if (box_payload_size(box) < n) return false;
    const owned_span head = read_span(file, box_payload(box), n);
    if (!head) return false;
    for (unsigned i = 0; i < numbers; ++i) load_u32(head.bytes(), 4 + 4 * uint64_t(i), true, out[i]);
    return true;
}

enum class telemetry_kind { none, gpmf, camm };

// The format of the first sample entry of stsd.
telemetry_kind sample_kind(const input_file& file, const box_header& stsd) {
    if (box_payload_size(stsd) < 16) return telemetry_kind::none;
    const owned_span head = read_span(file, box_payload(stsd), 16);
    if (!head) return telemetry_kind::none;
    uint32_t entries = 0;
    load_u32(head.bytes(), 4, true, entries);
    if (entries == 0) return telemetry_kind::none;
    if (bytes_equal(head.bytes(), 12, "gpmd")) return telemetry_kind::gpmf;
    if (bytes_equal(head.bytes(), 12, "camm")) return telemetry_kind::camm;
    return telemetry_kind::none;
}

struct sample_tables {
    box_header stsd{}, stsc{}, sizes{}, offsets{};
    bool has_stsd = false, has_stsc = false, has_sizes = false, has_offsets = false;
    bool compact_sizes = false;  // stz2
    bool wide_offsets = false;   // co64
};

sample_tables find_tables(const input_file& file, const box_header& stbl) {
    sample_tables t;
    box_header box{};
    for (box_cursor c(file, box_payload(stbl), box_end(stbl)); c.next(&box);) {
        if (box_type_is(box, "stsd") && !t.has_stsd) {
            t.stsd = box;
            t.has_stsd = true;
        } else if (box_type_is(box, "stsc") && !t.has_stsc) {
            t.stsc = box;
            t.has_stsc = true;
        } else if ((box_type_is(box, "stsz") || box_type_is(box, "stz2")) && !t.has_sizes) {
            t.sizes = box;
            t.has_sizes = true;
            t.compact_sizes = box_type_is(box, "stz2");
        } else if ((box_type_is(box, "stco") || box_type_is(box, "co64")) && !t.has_offsets) {
            t.offsets = box;
            t.has_offsets = true;
            t.wide_offsets = box_type_is(box, "co64");
        }
    }
    return t;
}

// Reads the samples of the tables in order, handing each to visit, until the tables or the
// search's budget run out.
template <typename Visit>
void visit_samples(const input_file& file, const sample_tables& t, telemetry_search& search,
                   Visit visit) {
    entry_table sizes(file), chunk_offsets(file), chunk_runs(file);
    uint32_t head[3] = {};
    uint64_t sample_count = 0, constant_size = 0;
    if (!t.compact_sizes) {
        // stsz: a size for every sample, or one size for all of them.
        if (!read_head(file, t.sizes, 2, head)) return;
        constant_size = head[0];
        sample_count = head[1];
        if (constant_size == 0) sizes.open(t.sizes, 12, sample_count, 32);
    } else {
        // stz2: 24 reserved bits and the field size, then the count.
        if (!read_head(file, t.sizes, 2, head)) return;
        const unsigned bits = head[0] & 0xFF;
        if (bits != 4 && bits != 8 && bits != 16) return;
        sample_count = head[1];
        sizes.open(t.sizes, 12, sample_count, bits);
    }
    if (constant_size == 0) sample_count = std::min(sample_count, sizes.count());
    if (!read_head(file, t.offsets, 1, head)) return;
    chunk_offsets.open(t.offsets, 8, head[0], t.wide_offsets ? 64 : 32);
    if (!read_head(file, t.stsc, 1, head)) return;
    // Each run is three numbers: its first chunk (counted from 1), samples per chunk and the
    // sample entry, read here as one 96-bit entry's first two words.
    chunk_runs.open(t.stsc, 8, uint64_t(head[0]) * 3, 32);
    const uint64_t runs = chunk_runs.count() / 3;
    if (runs == 0) return;

    file_window window(file);
    uint64_t run = 0, per_chunk = 0, next_first = 0;
    if (!chunk_runs.entry(1, &per_chunk) || (runs > 1 && !chunk_runs.entry(3, &next_first))) return;
    uint64_t sample = 0;
    for (uint64_t chunk = 0; chunk < chunk_offsets.count() && sample < sample_count; ++chunk) {
        if (search.chunks_left == 0) return;
        --search.chunks_left;
        // Runs whose first chunk has been reached take over; first chunks that do not grow
        // are passed over.
        while (run + 1 < runs && next_first <= chunk + 1) {
            // A run is a step through the chunk tables too, so that runs whose first chunks
            // never grow cannot make the walk long.
            if (search.chunks_left == 0) return;
            --search.chunks_left;
            ++run;
            if (!chunk_runs.entry(3 * run + 1, &per_chunk)) return;
            next_first = UINT64_MAX;
            if (run + 1 < runs && !chunk_runs.entry(3 * (run + 1), &next_first)) return;
        }
        uint64_t offset = 0;
        if (!chunk_offsets.entry(chunk, &offset)) return;
        for (uint64_t k = 0; k < per_chunk && sample < sample_count; ++k, ++sample) {
            if (search.samples_left == 0) return;
            --search.samples_left;
            uint64_t size = constant_size;
            if (size == 0 && !sizes.entry(sample, &size)) return;
            if (size > search.bytes_left) return;
            search.bytes_left -= size;
            if (size <= file_window::window_size) {
                byte_span bytes;
                if (size > 0 && window.read(offset, size, bytes)) visit(bytes);
            } else if (const owned_span bytes = read_span(file, offset, size)) {
                visit(bytes.bytes());
            }
            if (size > UINT64_MAX - offset) break;
            offset += size;
        }
    }
}

void merge_summary(track_summary& into, const track_summary& from) {
    if (from.count == 0) return;
    if (into.count == 0) {
        into = from;
        return;
    }
    into.count += from.count;
    into.south = std::min(into.south, from.south);
    into.north = std::max(into.north, from.north);
    into.west = std::min(into.west, from.west);
    into.east = std::max(into.east, from.east);
}

}  // namespace

void read_telemetry_track(geotag_list& list, const input_file& file, const box_header& trak,
                          telemetry_search& search) {
    if (search.tracks_left == 0) return;
    --search.tracks_left;
    box_header mdia{}, minf{}, stbl{};
    if (!find_child(file, trak, "mdia", &mdia) || !find_child(file, mdia, "minf", &minf) ||
        !find_child(file, minf, "stbl", &stbl))
        return;
    const sample_tables tables = find_tables(file, stbl);
    if (!tables.has_stsd || !tables.has_stsc || !tables.has_sizes || !tables.has_offsets) return;
    track_fixes fixes{};
    switch (sample_kind(file, tables.stsd)) {
    case telemetry_kind::gpmf: {
        gpmf_track track{};
        visit_samples(file, tables, search,
                      [&](byte_span sample) { read_gpmf_sample(sample, gpmf_container, track); });
        fixes = gpmf_fixes(track);
        break;
    }
    case telemetry_kind::camm:
        visit_samples(file, tables, search,
                      [&](byte_span sample) { read_camm_sample(sample, camm_container, fixes); });
        break;
    case telemetry_kind::none:
        return;
    }
    if (fixes.summary.count == 0) return;
    add_geotag(list, fixes.first);
    merge_summary(search.track, fixes.summary);
}
