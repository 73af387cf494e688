// The human-readable report of one analysed file.
#include <cstdio>
#include <cstring>

#include "cli/cli.h"
#include "geotag/geotag.h"

namespace {

// Texts that come from the file or its path; escaped when standard output is a terminal.
void put_untrusted(text_buffer& out, const char* text, bool terminal) {
    // A null text adds nothing, so a caller's label or line ending still comes out around an empty
    // value.
    if (text != nullptr) buf_append_untrusted(&out, text, terminal);
}

// The label and the newline go in directly, and only the text passes through the escaping step, so
// the line break that ends the entry is never itself escaped.
void put_untrusted_line(text_buffer& out, const char* label, const char* text, bool terminal) {
    buf_append_str(&out, label);
    put_untrusted(out, text, terminal);
    buf_append(&out, "\n", 1);
}

void print_hexdump(text_buffer& out, const file_report* report) {
    buf_printf(&out, "First %d bytes:\n  ", static_cast<int>(hexdump_limit));
    const char* dump = or_empty(report->hexdump);
    // A non-empty dump gets one trailing space before the newline; an empty one leaves just the
    // two-space indent.
    buf_printf(&out, "%s%s\n", dump, dump[0] != '\0' ? " " : "");
}

void print_document(text_buffer& out, const file_report* report, bool terminal) {
    switch (report->document) {
    case document_type::xml:
        buf_append_str(&out, "Document type: XML\n");
        if (report->declaration != nullptr)
            put_untrusted_line(out, "XML declaration: ", report->declaration, terminal);
        if (report->root_element != nullptr)
            put_untrusted_line(out, "Root element: ", report->root_element, terminal);
        if (report->version != nullptr)
            put_untrusted_line(out, "Version attribute: ", report->version, terminal);
        break;
    case document_type::json:
        buf_append_str(&out, "Document type: JSON\n");
        if (report->first_key != nullptr)
            put_untrusted_line(out, "First key: ", report->first_key, terminal);
        break;
    // The caller filters out document_type::none, so this branch takes the remaining kinds. Unlike
    // the optional XML and JSON lines, "First line: " is printed even when there is no text for
    // it.
    default:
        buf_append_str(&out, "Document type: text\n");
        put_untrusted_line(out, "First line: ", or_empty(report->first_line), terminal);
        break;
    }
}

void print_header_table(text_buffer& out, const file_report* report) {
    buf_printf(&out, "Header (%s-endian):\n", report->big_endian ? "big" : "little");
    // The widths 8, 6 and 28 must match those in the row format below, or the columns drift apart.
    buf_printf(&out, "  %-8s %-6s %-28s %s\n", "offset", "size", "field", "value");
    // The headings are already written by now, so a report without fields shows an empty table.
    if (report->fields == nullptr) return;
    for (int i = 0; i < report->field_count; ++i) {
        const decoded_field& f = report->fields[i];
        buf_printf(&out, "  %-8u %-6u %-28s %s\n", static_cast<unsigned>(f.offset),
                   static_cast<unsigned>(f.size), or_empty(f.name), or_empty(f.display));
    }
}

}  // namespace

void print_text_report(analysis_context& ctx, text_buffer& out, bool terminal, const char* path,
                       const file_report* report, int status) {
    if (report == nullptr) return;

    buf_append_str(&out, "File: ");
    put_untrusted(out, report->path != nullptr ? report->path : path, terminal);
    buf_printf(&out, " (%lld bytes)\n", static_cast<long long>(report->size));

    // An unidentified file ends here with its hexdump, so the geotag step at the bottom is not
    // reached even when status is 0.
    if (!report->identified) {
        buf_append_str(&out, "Format: unknown (no magic match, no known extension)\n");
        print_hexdump(out, report);
        return;
    }

    buf_printf(&out, "Format: %s (%s) \xE2\x80\x94 task %d\n", or_empty(report->name),
               or_empty(report->ext), static_cast<int>(report->task));
    buf_printf(&out, "Identified by: %s\n", or_empty(report->identified_by));
    if (report->has_magic) {
        buf_append_str(&out, "Magic: ");
        // Both limits apply, so a magic_len above max_magic_len is cut short. Each byte brings its
        // own trailing space: 1f 8b at 0 reads "Magic: 1f 8b at offset 0".
        for (uint32_t i = 0; i < report->magic_len && i < max_magic_len; ++i)
            buf_printf(&out, "%02x ", report->magic[i]);
        buf_printf(&out, "at offset %u\n", static_cast<unsigned>(report->magic_offset));
    }
    if (report->candidate_count > 0) {
        // candidate_count leaves out the chosen format, hence the + 1: two candidates give "3
        // formats". The list below stops at max_candidates, so it can be shorter than this count
        // suggests.
        buf_printf(&out, "Note: %d formats share this magic; extension disambiguated to %s.\n",
                   report->candidate_count + 1, or_empty(report->ext));
        buf_append_str(&out, "Other candidates:");
        for (int i = 0; i < report->candidate_count && i < max_candidates; ++i)
            buf_printf(&out, " %s (task %d)", or_empty(report->candidates[i].ext),
                       static_cast<int>(report->candidates[i].task));
        buf_append(&out, "\n", 1);
    }

    // A document summary takes precedence over a header table; the hexdump is the fallback when
    // there is neither.
    if (report->document != document_type::none) {
        print_document(out, report, terminal);
    } else if (report->has_header) {
        print_header_table(out, report);
    } else {
        buf_printf(&out,
                   "Header layout: not derived for this format (see formats.json, derivation: %s).\n",
                   report->kind == format_kind::unknown ? "unknown" : "magic-only");
        print_hexdump(out, report);
    }

    // Geotags come last and only for status 0; they get the caller's path, not report->path.
    if (status == 0) print_geotags(ctx, out, terminal, path, report->task);
}
