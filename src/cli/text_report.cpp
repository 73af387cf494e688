// The human-readable report of one analysed file.
#include <cstdio>
#include <cstring>

#include "cli/cli.h"
#include "geotag/geotag.h"

namespace {

const char* or_empty(const char* text) { return text != nullptr ? text : ""; }

// Texts that come from the file or its path; escaped when standard output is a terminal.
void put_untrusted(const char* text, bool terminal) {
    if (text != nullptr) write_untrusted(stdout, text, terminal);
}

void put_untrusted_line(const char* label, const char* text, bool terminal) {
    std::fputs(label, stdout);
    put_untrusted(text, terminal);
    std::fputc('\n', stdout);
}

void print_hexdump(const file_report* report) {
    std::printf("First %d bytes:\n  ", static_cast<int>(hexdump_limit));
    const char* dump = or_empty(report->hexdump);
    std::printf("%s%s\n", dump, dump[0] != '\0' ? " " : "");
}

void print_document(const file_report* report, bool terminal) {
    switch (report->document) {
    case document_type::xml:
        std::fputs("Document type: XML\n", stdout);
        if (report->declaration != nullptr)
            put_untrusted_line("XML declaration: ", report->declaration, terminal);
        if (report->root_element != nullptr)
            put_untrusted_line("Root element: ", report->root_element, terminal);
        if (report->version != nullptr)
            put_untrusted_line("Version attribute: ", report->version, terminal);
        break;
    case document_type::json:
        std::fputs("Document type: JSON\n", stdout);
        if (report->first_key != nullptr)
            put_untrusted_line("First key: ", report->first_key, terminal);
        break;
    default:
        std::fputs("Document type: text\n", stdout);
        put_untrusted_line("First line: ", or_empty(report->first_line), terminal);
        break;
    }
}

void print_header_table(const file_report* report) {
    std::printf("Header (%s-endian):\n", report->big_endian ? "big" : "little");
    std::printf("  %-8s %-6s %-28s %s\n", "offset", "size", "field", "value");
    if (report->fields == nullptr) return;
    for (int i = 0; i < report->field_count; ++i) {
        const decoded_field& f = report->fields[i];
        std::printf("  %-8u %-6u %-28s %s\n", static_cast<unsigned>(f.offset),
                    static_cast<unsigned>(f.size), or_empty(f.name), or_empty(f.display));
    }
}

}  // namespace

void print_text_report(const char* path, const file_report* report, int status) {
    if (report == nullptr) return;
    const bool terminal = stream_is_terminal(stdout);

    std::fputs("File: ", stdout);
    put_untrusted(report->path != nullptr ? report->path : path, terminal);
    std::printf(" (%lld bytes)\n", static_cast<long long>(report->size));

    if (!report->identified) {
        std::fputs("Format: unknown (no magic match, no known extension)\n", stdout);
        print_hexdump(report);
        return;
    }

    std::printf("Format: %s (%s) \xE2\x80\x94 task %d\n", or_empty(report->name),
                or_empty(report->ext), static_cast<int>(report->task));
    std::printf("Identified by: %s\n", or_empty(report->identified_by));
    if (report->has_magic) {
        std::fputs("Magic: ", stdout);
        for (uint32_t i = 0; i < report->magic_len && i < max_magic_len; ++i)
            std::printf("%02x ", report->magic[i]);
        std::printf("at offset %u\n", static_cast<unsigned>(report->magic_offset));
    }
    if (report->candidate_count > 0) {
        std::printf("Note: %d formats share this magic; extension disambiguated to %s.\n",
                    report->candidate_count + 1, or_empty(report->ext));
        std::fputs("Other candidates:", stdout);
        for (int i = 0; i < report->candidate_count && i < max_candidates; ++i)
            std::printf(" %s (task %d)", or_empty(report->candidates[i].ext),
                        static_cast<int>(report->candidates[i].task));
        std::fputc('\n', stdout);
    }

    if (report->document != document_type::none) {
        print_document(report, terminal);
    } else if (report->has_header) {
        print_header_table(report);
    } else {
        std::printf("Header layout: not derived for this format (see formats.json, derivation: %s).\n",
                    report->kind == format_kind::unknown ? "unknown" : "magic-only");
        print_hexdump(report);
    }

    if (status == 0) print_geotags(path, report->task);
}
