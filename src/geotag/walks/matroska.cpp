// SPDX-License-Identifier: MIT
// Matroska and WebM files: an XMP packet among the attachments before the first cluster.
#include <algorithm>
#include <bit>
#include <cstring>

#include "base/text.h"
#include "geotag/readers/readers.h"
#include "geotag/walks/test_hooks.h"
#include "geotag/walks/walks.h"

namespace {

constexpr uint64_t id_segment = 0x18538067;
constexpr uint64_t id_attachments = 0x1941A469;
constexpr uint64_t id_cluster = 0x1F43B675;
constexpr uint64_t id_attached_file = 0x61A7;
constexpr uint64_t id_file_name = 0x466E;
constexpr uint64_t id_file_data = 0x465C;

constexpr const char* xmp_source = "XMP packet (MKV attachment)";

// Length of a variable-length number from its first byte: 1 plus the leading zero bits.
unsigned vint_length(uint8_t first) { return unsigned(std::countl_zero(first)) + 1; }

bool holds_xmpmeta(byte_span data) { return find_text(data, 0, "<x:xmpmeta") != data.size(); }

}  // namespace

bool parse_ebml_header(file_window& headers, uint64_t pos, uint64_t end, ebml_header* out) {
    // A header starting at or past the bound cannot end below it; no read is needed to know.
    if (pos >= end) return false;
    byte_reader head(headers.at(pos, 12), true);
    uint8_t first = 0;
    if (!head.u8_at(0, first) || first == 0) return false;
    const unsigned id_length = vint_length(first);
    uint64_t id = 0;
    if (id_length > 4 || !head.read_uint(id_length, id) || !head.read_u8(first) || first == 0)
        return false;
    const unsigned size_length = vint_length(first);
    uint64_t rest = 0;
    if (!head.read_uint(size_length - 1, rest)) return false;
    const uint64_t size = uint64_t(first & (0xFFu >> size_length)) << (8 * (size_length - 1)) | rest;

    const uint64_t data_start = pos + id_length + size_length;  // pos < end, so this cannot wrap
    if (data_start < pos || data_start > end) return false;
    out->id = id;
    out->data_start = data_start;
    const bool unknown = size == (uint64_t(1) << (7 * size_length)) - 1;
    // An element never reaches past the bound it was read with.
    out->data_end = unknown || size > end - data_start ? end : data_start + size;
    return true;
}

namespace {

// Reads one AttachedFile and hands an XMP attachment to the reader. Returns true when the
// attachment had data, whatever the reader made of it.
bool read_attached_file(geotag_list& list, const input_file& file, file_window& headers,
                        const ebml_header& attached) {
    char name[256] = {};
    owned_span data;
    uint64_t pos = attached.data_start;
    ebml_header child{};
    while (pos < attached.data_end && parse_ebml_header(headers, pos, attached.data_end, &child)) {
        uint64_t length = child.data_end - child.data_start;
        if (child.id == id_file_name) {
            uint64_t n = std::min<uint64_t>(length, sizeof name - 1);
            if (owned_span text = read_span(file, child.data_start, n)) {
                std::memcpy(name, text.data.get(), static_cast<std::size_t>(n));
                name[n] = '\0';
            }
        } else if (child.id == id_file_data && length <= span_cap) {
            data = read_span(file, child.data_start, length);
        }
        if (child.data_end <= pos) break;
        pos = child.data_end;
    }
    if (!data) return false;
    if (ends_with_nocase(name, ".xmp") || (data.size >= 10 && holds_xmpmeta(data.bytes())))
        add_xmp_gps(list, data.bytes(), xmp_source);
    return true;
}

// Returns true when the whole walk is over: an attachment with data has left a geotag.
bool walk_attachments(geotag_list& list, const input_file& file, file_window& headers,
                      const ebml_header& attachments) {
    uint64_t pos = attachments.data_start;
    ebml_header child{};
    while (pos < attachments.data_end &&
           parse_ebml_header(headers, pos, attachments.data_end, &child)) {
        if (child.id == id_attached_file && read_attached_file(list, file, headers, child) &&
            list.count > 0)
            return true;
        if (child.data_end <= pos) break;
        pos = child.data_end;
    }
    return false;
}

bool walk_segment(geotag_list& list, const input_file& file, file_window& headers,
                  const ebml_header& segment) {
    uint64_t pos = segment.data_start;
    ebml_header child{};
    while (pos < segment.data_end && parse_ebml_header(headers, pos, segment.data_end, &child)) {
        if (child.id == id_attachments && walk_attachments(list, file, headers, child)) return true;
        // Clusters hold the media; attachments written after the first one are not looked for.
        if (child.id == id_cluster) break;
        if (child.data_end <= pos) break;
        pos = child.data_end;
    }
    return false;
}

}  // namespace

void search_matroska(file_source& source, geotag_list& list) {
    const input_file& file = source.file();
    if (!file.is_open()) return;
    uint64_t end = std::min(file.size(), whole_file_cap);
    file_window headers(file);
    uint64_t pos = 0;
    ebml_header element{};
    while (pos < end && parse_ebml_header(headers, pos, end, &element)) {
        if (element.id == id_segment && element.data_start < element.data_end &&
            walk_segment(list, file, headers, element))
            return;
        if (element.data_end <= pos) break;
        pos = element.data_end;
    }
}
