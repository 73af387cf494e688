// SPDX-License-Identifier: MIT
// The human-readable report of one analysed file, ending with its geotags.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/text.h"
#include "output/output.h"

namespace {

// Texts that come from the file or its path; escaped when standard output is a terminal.
void put_untrusted(text_buffer& out, const char* text, bool terminal) {
    if (text != nullptr) buf_append_untrusted(&out, text, terminal);
}

void put_untrusted_line(text_buffer& out, const char* label, const char* text, bool terminal) {
    buf_append_str(&out, label);
    put_untrusted(out, text, terminal);
    buf_append(&out, "\n", 1);
}

void print_hexdump(text_buffer& out, const file_report& report) {
    buf_printf(&out, "First %d bytes:\n  ", static_cast<int>(hexdump_limit));
    const char* dump = or_empty(report.hexdump);
    buf_printf(&out, "%s%s\n", dump, dump[0] != '\0' ? " " : "");
}

void print_document(text_buffer& out, const document_summary& document, bool terminal) {
    switch (document.type) {
    case document_type::xml:
        buf_append_str(&out, "Document type: XML\n");
        if (document.declaration != nullptr)
            put_untrusted_line(out, "XML declaration: ", document.declaration, terminal);
        if (document.root_element != nullptr)
            put_untrusted_line(out, "Root element: ", document.root_element, terminal);
        if (document.version != nullptr)
            put_untrusted_line(out, "Version attribute: ", document.version, terminal);
        break;
    case document_type::json:
        buf_append_str(&out, "Document type: JSON\n");
        if (document.first_key != nullptr)
            put_untrusted_line(out, "First key: ", document.first_key, terminal);
        break;
    default:
        buf_append_str(&out, "Document type: text\n");
        put_untrusted_line(out, "First line: ", or_empty(document.first_line), terminal);
        break;
    }
}

void print_header_table(text_buffer& out, const format_entry& format, const header_table& header) {
    buf_printf(&out, "Header (%s-endian):\n", format.big_endian ? "big" : "little");
    buf_printf(&out, "  %-8s %-6s %-28s %s\n", "offset", "size", "field", "value");
    if (header.fields == nullptr) return;
    for (int i = 0; i < header.field_count; ++i) {
        const decoded_field& f = header.fields[i];
        buf_printf(&out, "  %-8u %-6u %-28s %s\n", static_cast<unsigned>(f.offset),
                   static_cast<unsigned>(f.size), or_empty(f.name), or_empty(f.display));
    }
}

// Datum and date-time come from the file: on a terminal their control bytes are shown escaped.
template <std::size_t N>
void print_file_text(text_buffer& out, const char* label, const char (&text)[N], bool terminal) {
    buf_append_str(&out, label);
    buf_append_untrusted(&out, std::string_view(text, strnlen(text, N)), terminal);
    buf_append(&out, "\n", 1);
}

// The "Geotagging:" section: what the search found, or what it looked at.
void print_geotags(text_buffer& out, const geotag_list& list, bool terminal) {
    buf_append_str(&out, "Geotagging:\n");
    const track_summary& track = list.track;
    if (list.count == 0 && !track.present) {
        buf_printf(&out, "  none found (searched %s)\n", list.searched);
        return;
    }
    char dms[64];
    for (int i = 0; i < list.count && i < max_geotags; ++i) {
        const geotag& tag = list.items[i];
        buf_printf(&out, "  source: %.*s\n", int(sizeof tag.source), tag.source);
        format_dms(tag.latitude, 1, dms, sizeof dms);
        buf_printf(&out, "  gps_latitude: %.6f (%s)\n", tag.latitude, dms);
        format_dms(tag.longitude, 0, dms, sizeof dms);
        buf_printf(&out, "  gps_longitude: %.6f (%s)\n", tag.longitude, dms);
        if (tag.has_altitude)
            buf_printf(&out, "  gps_altitude_m: %.3f (%s sea level)\n", tag.altitude_m,
                       tag.below_sea_level ? "below" : "above");
        if (tag.has_datum) print_file_text(out, "  gps_datum: ", tag.datum, terminal);
        if (tag.has_datetime) print_file_text(out, "  gps_datetime_utc: ", tag.datetime_utc, terminal);
    }
    if (track.present)
        buf_printf(&out, "  track: %llu position%s, south %.6f west %.6f north %.6f east %.6f\n",
                   static_cast<unsigned long long>(track.count), track.count == 1 ? "" : "s",
                   track.south, track.west, track.north, track.east);
}

// The content verdict's line, when the content was judged; its description comes from the
// file's own bytes (an interpreter path, a PDF version), so it is escaped on a terminal.
void print_content(text_buffer& out, const file_report& report, bool terminal) {
    if (!report.content_judged) return;
    const content_view v = view_of_content(report);
    buf_append_str(&out, "Content: ");
    put_untrusted(out, v.description, terminal);
    buf_printf(&out, " (%s)", v.mime);
    if (report.extension == extension_fit::disagrees) {
        buf_append_str(&out, "; its extension ");
        // The suffix the verdict was judged against: ".so" of "libz.so.1", not the version.
        put_untrusted(out, std::string(judged_extension(report.path)).c_str(), terminal);
        buf_append_str(&out, " is another type's");
    }
    buf_append(&out, "\n", 1);
}

// What chose the format among the candidates. Without the content judged, the line stays as it
// always was.
void print_choice_note(text_buffer& out, const file_report& report) {
    const identification& id = report.id;
    const char* ext = or_empty(id.format->ext);
    if (!report.content_judged) {
        buf_printf(&out, "Note: %d formats share this magic; extension disambiguated to %s.\n",
                   id.candidate_count + 1, ext);
    } else if (id.identified_by != identified_by_content) {
        if (id.extension_chose)
            buf_printf(&out, "Note: %d formats share this magic; the extension chose %s.\n",
                       id.candidate_count + 1, ext);
        else
            buf_printf(&out,
                       "Note: %d formats share this magic; nothing chose among them, so the first "
                       "is shown: %s.\n",
                       id.candidate_count + 1, ext);
    } else if (id.catalogue_identified_by == identified_by_magic) {
        buf_printf(&out, "Note: %d formats share this magic; the content chose %s.\n",
                   id.candidate_count + 1, ext);
    } else {
        buf_printf(&out, "Note: the content chose %s; the extension alone gives %s.\n", ext,
                   or_empty(id.candidates[0]->ext));
    }
}

}  // namespace

void format_dms(double value, int is_latitude, char* buffer, std::size_t size) {
    char letter = is_latitude ? 'N' : 'E';
    if (value < 0) {
        letter = is_latitude ? 'S' : 'W';
        value = -value;
    }
    // Degrees are kept as a whole double rather than a 32-bit integer: EXIF rationals reach
    // four billion degrees, and the text then still shows the value the file holds. Adding 0.0
    // turns the truncation of -0.0 into 0, as an integer conversion would.
    const double degrees = std::isfinite(value) ? std::trunc(value) + 0.0 : value;
    const double f = std::isfinite(value) ? (value - degrees) * 60.0 : 0.0;
    // f lies in [0, 60] for every finite value, so the conversion is defined.
    const int minutes = static_cast<int>(f);
    const double seconds = (f - minutes) * 60.0;
    std::snprintf(buffer, size, "%.0f\xC2\xB0%d'%05.2f\"%c", degrees, minutes, seconds, letter);
}

int append_text_report(text_buffer* out_buffer, const file_report& report, bool terminal) {
    if (out_buffer == nullptr) return -1;
    text_buffer& out = *out_buffer;

    buf_append_str(&out, "File: ");
    put_untrusted(out, or_empty(report.path), terminal);
    buf_printf(&out, " (%lld bytes)\n", static_cast<long long>(report.size));

    const format_entry* format = report.id.format;
    if (format == nullptr) {
        buf_append_str(&out, "Format: unknown (no magic match, no known extension)\n");
        print_content(out, report, terminal);
        print_hexdump(out, report);
        // A file known only by its content may still hold locations.
        if (report.geotags.searched != nullptr) print_geotags(out, report.geotags, terminal);
        return 0;
    }

    buf_printf(&out, "Format: %s (%s) \xE2\x80\x94 task %d\n", or_empty(format->name),
               or_empty(format->ext), static_cast<int>(format->task));
    buf_printf(&out, "Identified by: %s\n", or_empty(report.id.identified_by));
    print_content(out, report, terminal);
    if (format->magic_len != 0) {
        buf_append_str(&out, "Magic: ");
        for (uint32_t i = 0; i < format->magic_len && i < max_magic_len; ++i)
            buf_printf(&out, "%02x ", static_cast<uint8_t>(format->magic[i]));
        buf_printf(&out, "at offset %u\n", static_cast<unsigned>(format->magic_offset));
    }
    if (report.id.candidate_count > 0) {
        print_choice_note(out, report);
        buf_append_str(&out, "Other candidates:");
        for (int i = 0; i < report.id.candidate_count && i < max_candidates; ++i)
            buf_printf(&out, " %s (task %d)", or_empty(report.id.candidates[i]->ext),
                       static_cast<int>(report.id.candidates[i]->task));
        buf_append(&out, "\n", 1);
    }

    if (report.document.type != document_type::none) {
        print_document(out, report.document, terminal);
    } else if (report.header.present) {
        print_header_table(out, *format, report.header);
    } else {
        buf_printf(&out,
                   "Header layout: not derived for this format (see formats.json, derivation: %s).\n",
                   format->kind == format_kind::unknown ? "unknown" : "magic-only");
        print_hexdump(out, report);
    }

    if (report.geotags.searched != nullptr) print_geotags(out, report.geotags, terminal);
    return 0;
}
