// SPDX-License-Identifier: MIT
// Text document sniffing over the header window.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "catalogue/catalogue.h"
#include "fixtures/fixtures.h"

using namespace fixture;

namespace {

using text = std::optional<std::string>;

// A window and the fields expected from it. The optional members keep a field that was not found
// apart from one found empty: version="" expects an empty string, a missing version expects none.
// The cases fill the members by position, so their order matters.
struct sniff_case {
    const char* label;
    std::string window;
    document_type document;
    text declaration, root_element, version, first_key, first_line;
};

// Turns a null pointer into nullopt and copies other text, so the checks compare contents and not
// addresses.
text member(const char* p) { return p != nullptr ? text(p) : std::nullopt; }

// Test output names a case by its label rather than by its bytes.
void PrintTo(const sniff_case& c, std::ostream* os) { *os << c.label; }

// One test body serves the three tables below. Each label becomes part of a test name, so it must
// be unique in its table and use only letters, digits and underscores.
class SniffDocument : public ::testing::TestWithParam<sniff_case> {};

// All fields are compared in every case, so a JSON case also checks that no XML field was filled.
TEST_P(SniffDocument, Finds) {
    const sniff_case& c = GetParam();
    // Zeroed first, so a field the sniffer leaves alone reads as null and compares equal to none.
    file_report r{};
    sniff_document(span_of(c.window), r.document);
    EXPECT_EQ(r.document.type, c.document);
    EXPECT_EQ(member(r.document.declaration), c.declaration);
    EXPECT_EQ(member(r.document.root_element), c.root_element);
    EXPECT_EQ(member(r.document.version), c.version);
    EXPECT_EQ(member(r.document.first_key), c.first_key);
    EXPECT_EQ(member(r.document.first_line), c.first_line);
    free_report(&r);
}

const std::string decl = "<?xml version=\"1.0\"?>";  // 21 bytes
// Used whole, the 200 spaces put the version out of reach; with one removed it is found. The two
// cases fix the limit to a single byte.
const std::string far_pad(200, ' ');
const auto none = std::nullopt;
constexpr auto xml = document_type::xml;
constexpr auto json = document_type::json;
// Named plain because text is already the alias for an optional string.
constexpr auto plain = document_type::text;

// The tag right after the declaration decides the root: a comment, doctype, processing instruction
// or end tag there leaves it unset, with no search further on. A declaration of 5 + 200 + 2 = 207
// bytes is not reported, yet the root behind it is. A space after the opening bracket gives an
// empty name instead of none, and when the first version is too far away a second one is not
// tried.
INSTANTIATE_TEST_SUITE_P(
    Xml, SniffDocument,
    ::testing::Values(
        sniff_case{"root_version_not_declarations", decl + "\n<svg version=\"1.1\">", xml, decl,
                   "svg", "1.1", none, none},
        sniff_case{"no_version_after_declaration", decl + "<root a=\"b\"/>", xml, decl, "root", none,
                   none, none},
        sniff_case{"doctype_first", decl + "\n<!DOCTYPE html><html version=\"5\">", xml, decl, none,
                   none, none, none},
        sniff_case{"comment_first", decl + "<!-- c --><a/>", xml, decl, none, none, none, none},
        sniff_case{"processing_instruction_first", decl + "<?pi x?><a/>", xml, decl, none, none,
                   none, none},
        sniff_case{"end_tag_first", decl + "</a>", xml, decl, none, none, none, none},
        sniff_case{"long_declaration", "<?xml" + std::string(200, ' ') + "?>\n<doc version=\"3\">",
                   xml, none, "doc", "3", none, none},
        sniff_case{"exactly_five", "<?xml", xml, none, none, none, none, none},
        sniff_case{"no_gt_at_all", "<?xml <r version=\"2\"", xml, none, "r", "2", none, none},
        sniff_case{"space_after_lt", decl + "< r version=\"9\">", xml, decl, "", "9", none, none},
        sniff_case{"version_too_far", decl + "<r" + far_pad + "version=\"1\">", xml, decl,
                   "r", none, none, none},
        sniff_case{"version_just_in_reach", decl + "<r" + far_pad.substr(1) + "version=\"1\">", xml,
                   decl, "r", "1", none, none},
        sniff_case{"only_first_version_counts",
                   decl + "<r" + far_pad + "version=\"1\" version=\"2\">", xml, decl, "r", none,
                   none, none},
        sniff_case{"version_unclosed", decl + "<r version=\"1.0", xml, decl, "r", none, none, none},
        sniff_case{"version_empty", decl + "<r version=\"\">", xml, decl, "r", "", none, none},
        sniff_case{"lt_is_last_byte", decl + "  <", xml, decl, none, none, none, none},
        sniff_case{"root_name_characters", decl + "<svg:a-b.c_d9>", xml, decl, "svg:a-b.c_d9", none,
                   none, none}),
    [](const ::testing::TestParamInfo<sniff_case>& info) { return std::string(info.param.label); });

// An opening brace is enough for JSON, but a bracket counts only if a value starts right behind
// it, which keeps [section] and [ 1] as text. A key ends at the first quote, even an escaped one.
// At 78 characters it is kept whole; at 79 it is left out, not shortened.
INSTANTIATE_TEST_SUITE_P(
    Json, SniffDocument,
    ::testing::Values(
        sniff_case{"object_key", "{\"name\": 1}", json, none, none, none, "name", none},
        sniff_case{"escaped_quote_not_escaped", "{\"a\\\"b\": 1}", json, none, none, none, "a\\",
                   none},
        sniff_case{"key_78", "{\"" + std::string(78, 'k') + "\":1}", json, none, none, none,
                   std::string(78, 'k'), none},
        sniff_case{"key_79", "{\"" + std::string(79, 'k') + "\":1}", json, none, none, none, none,
                   none},
        sniff_case{"empty_key", "{\"\":1}", json, none, none, none, "", none},
        sniff_case{"brace_only", "{", json, none, none, none, none, none},
        sniff_case{"unclosed_key", "{\"abc", json, none, none, none, none, none},
        sniff_case{"array_digit", "[1,2]", json, none, none, none, none, none},
        sniff_case{"array_minus", "[-1]", json, none, none, none, none, none},
        sniff_case{"array_string", "[\"a\"]", json, none, none, none, none, none},
        sniff_case{"array_true", "[true]", json, none, none, none, none, none},
        sniff_case{"array_null", "[null]", json, none, none, none, none, none},
        sniff_case{"array_false", "[false]", json, none, none, none, none, none},
        sniff_case{"array_object", "[{}]", json, none, none, none, none, none},
        sniff_case{"array_array", "[[]]", json, none, none, none, none, none},
        sniff_case{"empty_array_is_text", "[]", plain, none, none, none, none, "[]"},
        sniff_case{"spaced_array_is_text", "[ 1]", plain, none, none, none, none, "[ 1]"},
        sniff_case{"bracket_alone_is_text", "[", plain, none, none, none, none, "["},
        sniff_case{"ini_section_is_text", "[section]", plain, none, none, none, none, "[section]"}),
    [](const ::testing::TestParamInfo<sniff_case>& info) { return std::string(info.param.label); });

// A line ends at the line feed and loses its trailing carriage returns, but keeps one in the
// middle. A line of 250 bytes is cut to 200. A byte order mark stays in the line and prevents the
// match with XML. The size 5 keeps the NUL in the window, and the result ends there. Empty input
// gives an empty line, not none.
INSTANTIATE_TEST_SUITE_P(
    Text, SniffDocument,
    ::testing::Values(
        sniff_case{"crlf", "hello\r\nworld", plain, none, none, none, none, "hello"},
        sniff_case{"long_line", std::string(250, 'x'), plain, none, none, none, none,
                   std::string(200, 'x')},
        sniff_case{"leading_lf", "\nsecond", plain, none, none, none, none, ""},
        sniff_case{"three_cr", "\r\r\r", plain, none, none, none, none, ""},
        sniff_case{"cr_inside_kept", "a\rb\n", plain, none, none, none, none, "a\rb"},
        sniff_case{"four_bytes_of_xml", "<?xm", plain, none, none, none, none, "<?xm"},
        sniff_case{"bom_before_xml", "\xef\xbb\xbf<?xml version=\"1.0\"?>", plain, none, none, none,
                   none, "\xef\xbb\xbf<?xml version=\"1.0\"?>"},
        sniff_case{"nul_ends_the_copy", std::string("ab\0cd", 5), plain, none, none, none, none,
                   "ab"},
        sniff_case{"empty", "", plain, none, none, none, none, ""}),
    [](const ::testing::TestParamInfo<sniff_case>& info) { return std::string(info.param.label); });

TEST(SniffDocumentLimits, LineEndBeyond200IsNotLooked) {
    // The line scan covers the first 200 bytes only: a line feed at 200 does not matter, and
    // trailing carriage returns inside the cut are still trimmed.
    std::string w = std::string(198, 'y') + "\r\r" + "\nrest";
    file_report r{};
    sniff_document(span_of(w), r.document);
    // 198 letters and two carriage returns fill the 200 bytes, so the line feed at index 200 goes
    // unseen and the trim alone brings the result to 198.
    EXPECT_EQ(member(r.document.first_line), std::string(198, 'y'));
    free_report(&r);
}

TEST(SniffDocumentLimits, TextEntriesWithLayoutsAreSniffed) {
    // Task 368 (.MCU) is a text entry; its file is never decoded as a header.
    const std::string w = "#EXTM3U\n#EXTINF:1,x\n";
    file_report r{};
    // Goes through the whole identification, by name and content, where the tests above call the
    // sniffer directly. It must succeed before r.id.format is followed.
    ASSERT_EQ(identify_buffer(span_of(w), "list.mcu",
                              static_cast<int64_t>(w.size()), &r),
              0);
    EXPECT_EQ(r.id.format->task, 368u);
    EXPECT_EQ(r.document.type, document_type::text);
    EXPECT_STREQ(r.document.first_line, "#EXTM3U");
    // The document fields are the whole result: no header is decoded, and no hex dump is made in
    // its place.
    EXPECT_EQ(r.header.present, 0);
    EXPECT_EQ(r.hexdump, nullptr);
    free_report(&r);
}

}  // namespace
