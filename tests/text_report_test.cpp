// SPDX-License-Identifier: MIT
// The text report's exact lines, printed from reports that identification filled.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "catalogue/catalogue.h"
#include "base/text.h"
#include "fixtures/fixtures.h"
#include "output/output.h"

using namespace fixture;

namespace {

// The text report of a filled report, as it goes to a pipe or a file.
std::string printed(const file_report& r) {
    text_buffer out{};
    append_text_report(&out, r, false);
    std::string text(out.data != nullptr ? out.data : "", out.length);
    std::free(out.data);
    return text;
}

// Identifies the window as a file of that path and returns its text report.
std::string report_text(const bytes& window, const char* path) {
    file_report r{};
    identify_buffer(byte_span(window), path, static_cast<int64_t>(window.size()), &r);
    std::string out = printed(r);
    free_report(&r);
    return out;
}

const std::string em_dash = "\xE2\x80\x94";
const std::string columns = "  offset   size   field                        value\n";

TEST(TextReport, UnknownFiles) {
    EXPECT_EQ(report_text({}, "empty"),
              "File: empty (0 bytes)\n"
              "Format: unknown (no magic match, no known extension)\n"
              "First 64 bytes:\n"
              "  \n");
    const bytes ten = {'z', 'q', 1, 2, 3, 4, 5, 6, 7, 0xff};
    EXPECT_EQ(report_text(ten, "ten.nosuchext"),
              "File: ten.nosuchext (10 bytes)\n"
              "Format: unknown (no magic match, no known extension)\n"
              "First 64 bytes:\n"
              "  7a 71 01 02 03 04 05 06 07 ff \n");
}

TEST(TextReport, ChosenByExtensionShowsTheCataloguesSignature) {
    std::string expected = "File: x.zip (0 bytes)\n"
                           "Format: ZIP archive (.ZIP) " + em_dash + " task 857\n"
                           "Identified by: extension\n"
                           "Magic: 50 4b 03 04 at offset 0\n"
                           "Header (little-endian):\n" + columns;
    const char* names[] = {"signature", "version_needed", "flags", "method", "mod_time", "mod_date",
                           "crc32", "compressed_size", "uncompressed_size", "filename_len",
                           "extra_len"};
    const unsigned offsets[] = {0, 4, 6, 8, 10, 12, 14, 18, 22, 26, 28};
    const unsigned sizes[] = {4, 2, 2, 2, 2, 2, 4, 4, 4, 2, 2};
    for (int i = 0; i < 11; ++i) {
        char row[128];
        std::snprintf(row, sizeof row, "  %-8u %-6u %-28s %s\n", offsets[i], sizes[i], names[i],
                      "(beyond header window / EOF)");
        expected += row;
    }
    EXPECT_EQ(report_text({}, "x.zip"), expected);
}

TEST(TextReport, SharedMagicNoteAndCandidates) {
    const bytes bz = cat({text("BZh91AY&SY"), zeros(10)});
    const std::string out = report_text(bz, "a.tb2");
    EXPECT_NE(out.find("Format: TB2 file (.TB2) " + em_dash + " task 720\n"
                       "Identified by: magic\n"
                       "Magic: 42 5a 68 at offset 0\n"
                       "Note: 3 formats share this magic; extension disambiguated to .TB2.\n"
                       "Other candidates: .BZ2 (task 72) .TBZ2 (task 722)\n"),
              std::string::npos)
        << out;
}

TEST(TextReport, Documents) {
    EXPECT_EQ(report_text(text("<?xml version=\"1.0\"?>\n<svg version=\"1.1\"/>"), "a.xml"),
              "File: a.xml (42 bytes)\n"
              "Format: XML (.XML) " + em_dash + " task 839\n"
              "Identified by: magic\n"
              "Magic: 3c 3f 78 6d 6c at offset 0\n"
              "Note: 48 formats share this magic; extension disambiguated to .XML.\n"
              "Other candidates: .CDXML (task 83) .COMPILE (task 102) .CONFIG (task 103) .CSPROJ "
              "(task 116) .DAE (task 124) .E2D (task 164) .EP (task 182) .FB2 (task 217) .FODG "
              "(task 235) .FODP (task 236) .FODS (task 237) .FODT (task 238) .GDT (task 254) .GPX "
              "(task 266) .GRAPHML (task 267) .GXL (task 276) .JNLP (task 327) .JVX (task 337) "
              ".KML (task 341) .LABEL (task 349) .MODULES (task 407) .NFO (task 451) .NPR (task "
              "455) .OSC (task 485) .OSM (task 487) .OWL (task 500) .POM (task 565) .PTF (task 580) "
              ".RUA (task 628) .SEC (task 652) .SRX (task 685) .TWB (task 741) .UXF (task 758) "
              ".VBOX (task 764) .VBPROJ (task 766) .VDX (task 776) .VSQX (task 795) .VVVVVV (task "
              "801) .WLMP (task 812) .WSC (task 821) .X3D (task 825) .XRBL (task 827) .XDM (task "
              "829) .XSD (task 843) .XSL (task 845) .XSLT (task 846) .XSPF (task 848)\n"
              "Document type: XML\n"
              "XML declaration: <?xml version=\"1.0\"?>\n"
              "Root element: svg\n"
              "Version attribute: 1.1\n");

    const std::string ini = report_text(text("{\"k\":1}"), "conf.ini");
    EXPECT_EQ(ini, "File: conf.ini (7 bytes)\n"
                   "Format: Ini (.INI) " + em_dash + " task 311\n"
                   "Identified by: extension\n"
                   "Document type: JSON\n"
                   "First key: k\n");
    EXPECT_EQ(report_text(text("[]"), "conf.ini").substr(ini.find("Document")),
              "Document type: text\nFirst line: []\n");
    EXPECT_EQ(report_text(text("[1]"), "conf.ini").substr(ini.find("Document")),
              "Document type: JSON\n");
}

TEST(TextReport, DumpsForFormatsWithoutALayout) {
    // Task 398 (.MKA) is binary without a layout: "magic-only".
    const bytes mka = cat({{0x1a, 0x45, 0xdf, 0xa3}, {0x01, 0x02}});
    EXPECT_EQ(report_text(mka, "a.mka"),
              "File: a.mka (6 bytes)\n"
              "Format: MKA file (.MKA) " + em_dash + " task 398\n"
              "Identified by: magic\n"
              "Magic: 1a 45 df a3 at offset 0\n"
              "Note: 3 formats share this magic; extension disambiguated to .MKA.\n"
              "Other candidates: .MKV (task 399) .WEBM (task 805)\n"
              "Header layout: not derived for this format (see formats.json, derivation: "
              "magic-only).\n"
              "First 64 bytes:\n"
              "  1a 45 df a3 01 02 \n");
    // Task 85 (.CGM) is of unknown kind; an empty file of it dumps nothing.
    EXPECT_EQ(report_text({}, "pic.cgm"),
              "File: pic.cgm (0 bytes)\n"
              "Format: CGM (.CGM) " + em_dash + " task 85\n"
              "Identified by: extension\n"
              "Magic: 00 40 at offset 0\n"
              "Header layout: not derived for this format (see formats.json, derivation: "
              "unknown).\n"
              "First 64 bytes:\n"
              "  \n");
}

TEST(TextReport, MissingMembersPrintAsEmpty) {
    // What a report looks like after allocations failed: a header with no rows, a text
    // document without its first line, an unknown file without its dump.
    const format_entry bin{62, ".BIN", "Bin File", "", 0, 0, nullptr, 0, format_kind::binary, 1};
    file_report r{};
    r.path = dup_string("p.bin");
    r.size = 5;
    r.id.format = &bin;
    r.id.identified_by = "extension";
    r.header.present = 1;
    std::string out = printed(r);
    EXPECT_EQ(out, "File: p.bin (5 bytes)\n"
                   "Format: Bin File (.BIN) " + em_dash + " task 62\n"
                   "Identified by: extension\n"
                   "Header (big-endian):\n" + columns);

    r.header.present = 0;
    r.document.type = document_type::text;
    out = printed(r);
    EXPECT_NE(out.find("Document type: text\nFirst line: \n"), std::string::npos);

    r.id.format = nullptr;
    r.document.type = document_type::none;
    out = printed(r);
    EXPECT_EQ(out, "File: p.bin (5 bytes)\n"
                   "Format: unknown (no magic match, no known extension)\n"
                   "First 64 bytes:\n"
                   "  \n");
    free_report(&r);
}

TEST(TextReport, LongFieldNamesWidenTheirRow) {
    const layout_field fields[] = {{"a_field_name_longer_than_28_chars", 0, 1, field_type::u8}};
    const format_entry entry{9999, ".T", "test", "", 0, 0, fields, 1, format_kind::binary, 0};
    const bytes data = {9};
    file_report r{};
    r.id.format = &entry;
    r.id.identified_by = "magic";
    decode_header(byte_span(data), entry, r.header);
    const std::string out = printed(r);
    EXPECT_NE(out.find("  0        1      a_field_name_longer_than_28_chars 9\n"), std::string::npos)
        << out;
    free_report(&r);
}

TEST(AppendUntrusted, EscapesControlBytesOnlyForATerminal) {
    const std::string hostile = std::string("a\tb\x1b[2J\r\n\x7f\x01\x00z", 13) + "\xc3\xa9";
    text_buffer out{};
    buf_append_untrusted(&out, hostile, true);
    buf_append_untrusted(&out, "|", true);
    buf_append_untrusted(&out, hostile, false);
    const std::string got(out.data, out.length);
    std::free(out.data);
    EXPECT_EQ(got, "a\tb\\x1b[2J\\x0d\\x0a\\x7f\\x01\\x00z\xc3\xa9|" + hostile);
}

// C1 controls are escaped whether UTF-8 writes them or they stand alone; every other character
// of UTF-8, and bytes above 0x9F outside it, pass as they are, a sequence cut at the end too.
TEST(AppendUntrusted, EscapesC1ControlsButNoOtherCharacter) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},              // U+009B, CSI
        {"\xc2\x80\xc2\x9f\xc2\xa0", "\\xc2\\x80\\xc2\\x9f\xc2\xa0"},  // U+0080, U+009F; U+00A0 passes
        {"\x9b" "2J", "\\x9b2J"},                           // a lone C1 byte
        {"\x80\xa0\xff", "\\x80\xa0\xff"},                // lone bytes above 0x9F pass
        {"\xe2\x80\x9b\xf0\x9f\x98\x80", "\xe2\x80\x9b\xf0\x9f\x98\x80"},  // 0x9B inside a sequence
        {"a\xc2", "a\xc2"},                                // a sequence cut by the end of the text
        {"\xe2\x80", "\xe2\\x80"},                          // cut: its continuation byte stands alone
    };
    for (const auto& c : cases) {
        text_buffer out{};
        EXPECT_EQ(buf_append_untrusted(&out, c.text, true), 0);
        EXPECT_EQ(std::string(out.data, out.length), c.shown) << c.text;
        std::free(out.data);
    }
}

// JSON for a terminal: DEL and the C1 controls become \u00XX escapes of the same characters;
// the rest of the text, the buffer before it included, is left as it was.
TEST(JsonForATerminal, EscapesDelAndC1Controls) {
    text_buffer out{};
    buf_append_str(&out, "\x7fkept:");
    const uint64_t from = out.length;
    json_append_string(&out, "a\x7f\xc2\x9b\xc2\xa9\x1b\xff");
    ASSERT_EQ(json_escape_for_terminal(&out, from), 0);
    EXPECT_EQ(std::string(out.data, out.length),
              "\x7fkept:\"a\\u007f\\u009b\xc2\xa9\\u001b\\udcff\"");
    std::free(out.data);
}

}  // namespace
