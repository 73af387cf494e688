// SPDX-License-Identifier: MIT
// KMZ archives: the KML of doc.kml, or of the first .kml at the archive's root, found through
// the ZIP central directory (or, in an archive cut before it, the first local header) and
// inflated as the KML reader asks for it.
#include "base/text.h"
#include "base/zip.h"
#include "geotag/readers/tracks.h"
#include "geotag/walks/walks.h"

namespace {

bool at_root(std::string_view name) { return name.find_first_of("/\\") == std::string_view::npos; }

bool is_doc_kml(std::string_view name) { return name.size() == 7 && ends_with_nocase(name, "doc.kml"); }

// An entry the KML reader can take: at the root, not encrypted, stored or deflated.
bool readable_kml(const zip_entry& e) {
    return ends_with_nocase(e.name, ".kml") && at_root(e.name) && (e.flags & 1) == 0 &&
           (e.method == zip_stored || e.method == zip_deflated);
}

// doc.kml, else the first .kml at the root, from the central directory.
bool find_kml_entry(const input_file& file, uint64_t size, zip_entry& out) {
    zip_end end;
    if (!find_zip_end(file, size, end)) return false;
    zip_directory directory(file, end);
    bool found = false;
    zip_entry e;
    while (directory.next(e)) {
        if (!readable_kml(e)) continue;
        if (!found || is_doc_kml(e.name)) out = e;
        found = true;
        if (is_doc_kml(e.name)) return true;
    }
    return found;
}

// A ZIP member as the track readers' byte source.
class member_chunks final : public chunk_source {
public:
    member_chunks(const input_file& file, const zip_entry& entry) : member_(file, entry, whole_file_cap) {}
    uint64_t read(uint8_t* dst, uint64_t n) override { return member_.read(dst, n); }

private:
    zip_member_stream member_;
};

}  // namespace

void search_kmz(file_source& file, geotag_list& list) {
    const input_file& in = file.file();
    const uint64_t size = in.size();
    zip_entry entry;
    if (!find_kml_entry(in, size, entry)) {
        // Without a central directory (a file cut short), a .kml first in the archive is still
        // read: deflated data ends itself, and stored data is taken up to the file's end.
        const file_bytes start = file.start();
        byte_reader local(start.bytes());
        if (!next_local_entry(local, entry) || !readable_kml(entry)) return;
        entry.local_header_offset = 0;
        entry.compressed_size = size;
    }
    member_chunks chunks(in, entry);
    chunk_stream stream(chunks);
    read_kml(stream, list);
}
