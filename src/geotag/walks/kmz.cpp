// KMZ archives: the KML of doc.kml, or of the first .kml at the archive's root, found through
// the ZIP central directory and inflated as the KML reader asks for it. A minimal walk of its
// own, until the base layer has a ZIP reader to hand the entry over: no ZIP64, no encryption.
#include <zlib.h>

#include <climits>
#include <memory>
#include <new>

#include "geotag/readers/tracks.h"
#include "geotag/walks/walks.h"

namespace {

constexpr uint32_t end_signature = 0x06054b50;
constexpr uint32_t central_signature = 0x02014b50;
constexpr uint32_t local_signature = 0x04034b50;
constexpr uint64_t end_record_size = 22;
constexpr uint64_t local_header_size = 30;
constexpr uint64_t central_header_size = 46;
constexpr uint16_t method_stored = 0, method_deflated = 8;

struct zip_entry {
    uint64_t header = 0;      // of its local header
    uint64_t compressed = 0;  // bytes of data, as the central directory gives them
    uint16_t method = 0;
};

bool ends_with_kml(byte_span name) {
    if (name.size() < 4) return false;
    const uint8_t* t = name.data() + name.size() - 4;
    return t[0] == '.' && (t[1] | 0x20) == 'k' && (t[2] | 0x20) == 'm' && (t[3] | 0x20) == 'l';
}

bool at_root(byte_span name) { return find_byte(name, 0, '/') == name.size() && find_byte(name, 0, '\\') == name.size(); }

bool is_doc_kml(byte_span name) {
    static constexpr char doc[] = "doc.kml";
    if (name.size() != sizeof doc - 1) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((name[i] | 0x20) != doc[i]) return false;
    return true;
}

// The entry to read, from the central directory that the end record names: doc.kml, else the
// first .kml at the root.
bool find_kml_entry(const input_file& file, uint64_t size, zip_entry& out) {
    // The end record stands in the last 22 bytes, or before a comment of at most 65535.
    const uint64_t tail = size < end_record_size + 65535 ? size : end_record_size + 65535;
    if (tail < end_record_size) return false;
    const owned_span end = read_span(file, size - tail, tail);
    if (!end) return false;
    const byte_span e = end.bytes();
    uint64_t at = tail - end_record_size + 1;
    uint32_t signature = 0;
    do {
        --at;
        load_u32(e, at, false, signature);
    } while (signature != end_signature && at > 0);
    if (signature != end_signature) return false;
    uint32_t directory_size = 0, directory_offset = 0;
    load_u32(e, at + 12, false, directory_size);
    load_u32(e, at + 16, false, directory_offset);
    if (!fits(size, directory_offset, directory_size)) return false;
    const owned_span directory = read_span(file, directory_offset, directory_size);
    if (!directory) return false;

    byte_reader r(directory.bytes());
    bool found = false;
    while (r.can_read(central_header_size)) {
        byte_reader head;
        uint32_t sig = 0, compressed = 0, local = 0;
        uint16_t flags = 0, method = 0, name_length = 0, extra_length = 0, comment_length = 0;
        r.read_block(central_header_size, head);
        head.read_u32(sig);
        if (sig != central_signature) break;
        head.u16_at(8, flags);
        head.u16_at(10, method);
        head.u32_at(20, compressed);
        head.u16_at(28, name_length);
        head.u16_at(30, extra_length);
        head.u16_at(32, comment_length);
        head.u32_at(42, local);
        byte_span name;
        if (!r.read_bytes(name_length, name) || !r.skip(uint64_t(extra_length) + comment_length)) break;
        // Encrypted entries, ZIP64 sizes and other methods cannot be read here.
        const bool readable = (flags & 1) == 0 && compressed != 0xFFFFFFFF &&
                              (method == method_stored || method == method_deflated);
        if (!readable || !ends_with_kml(name) || !at_root(name)) continue;
        if (!found || is_doc_kml(name)) out = {local, compressed, method};
        found = true;
        if (is_doc_kml(name)) return true;
    }
    return found;
}

// An entry's deflated data, inflated into whatever the stream asks for.
class inflated_chunks final : public chunk_source {
public:
    static constexpr std::size_t input_size = 65536;

    inflated_chunks(const input_file& file, uint64_t offset, uint64_t length)
        : file_(file), pos_(offset), left_(length), input_(new (std::nothrow) uint8_t[input_size]) {
        // Raw deflate data, without a zlib header.
        ready_ = input_ && inflateInit2(&z_, -MAX_WBITS) == Z_OK;
    }
    ~inflated_chunks() override {
        if (ready_) inflateEnd(&z_);
    }
    inflated_chunks(const inflated_chunks&) = delete;
    inflated_chunks& operator=(const inflated_chunks&) = delete;

    uint64_t read(uint8_t* dst, uint64_t n) override {
        if (!ready_ || done_) return 0;
        const uInt room = n < UINT_MAX ? static_cast<uInt>(n) : UINT_MAX;
        z_.next_out = dst;
        z_.avail_out = room;
        while (z_.avail_out > 0 && !done_) {
            if (z_.avail_in == 0) {
                const uint64_t want = left_ < input_size ? left_ : input_size;
                const uint64_t got = want != 0 ? file_.read_some(pos_, input_.get(), want) : 0;
                if (got == 0) {
                    done_ = true;
                    break;
                }
                pos_ += got;
                left_ -= got;
                z_.next_in = input_.get();
                z_.avail_in = static_cast<uInt>(got);
            }
            // The end of the stream, or damage: what came out before it stands.
            if (inflate(&z_, Z_NO_FLUSH) != Z_OK) done_ = true;
        }
        return room - z_.avail_out;
    }

private:
    const input_file& file_;
    uint64_t pos_;
    uint64_t left_;
    std::unique_ptr<uint8_t[]> input_;
    z_stream z_{};
    bool ready_ = false;
    bool done_ = false;
};

}  // namespace

void search_kmz(file_source& file, geotag_list& list) {
    const input_file& in = file.file();
    const uint64_t size = in.size();
    zip_entry entry;
    if (!find_kml_entry(in, size, entry)) {
        // Without a central directory (a file cut short), a .kml first in the archive is still
        // read: deflated data ends itself, and stored data is taken up to the file's end.
        byte_span head;
        file_window window(in);
        uint32_t sig = 0;
        uint16_t flags = 0, method = 0, name_length = 0;
        if (!window.read(0, local_header_size, head) || !load_u32(head, 0, false, sig) ||
            sig != local_signature)
            return;
        load_u16(head, 6, false, flags);
        load_u16(head, 8, false, method);
        load_u16(head, 26, false, name_length);
        byte_span name;
        if ((flags & 1) != 0 || !window.read(local_header_size, name_length, name) ||
            !ends_with_kml(name) || !at_root(name))
            return;
        entry = {0, size, method};
    }
    byte_span head;
    file_window window(in);
    uint32_t sig = 0;
    uint16_t name_length = 0, extra_length = 0;
    if (!window.read(entry.header, local_header_size, head) || !load_u32(head, 0, false, sig) ||
        sig != local_signature)
        return;
    load_u16(head, 26, false, name_length);
    load_u16(head, 28, false, extra_length);
    const uint64_t data = entry.header + local_header_size + name_length + extra_length;
    if (data > size) return;
    uint64_t length = entry.compressed < size - data ? entry.compressed : size - data;
    if (length > whole_file_cap) length = whole_file_cap;
    if (entry.method == method_stored) {
        file_chunks chunks(in, data, length);
        chunk_stream stream(chunks);
        read_kml(stream, list);
    } else if (entry.method == method_deflated) {
        inflated_chunks chunks(in, data, length);
        // At most whole_file_cap bytes of KML, however far the data would inflate.
        chunk_stream stream(chunks);
        read_kml(stream, list);
    }
}
