// SPDX-License-Identifier: MIT
// The user documentation against the program: the manual page renders cleanly and names every
// option and every geotag search, and the JSON schema accepts what morvi --json prints.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/text.h"
#include "catalogue/catalogue.h"
#include "fixtures/fixtures.h"
#include "output/output.h"

using namespace fixture;

namespace {

// The other three paths are built from this one when the program starts, and constants in one
// source file are initialised in the order they are written, so this must stay first.
const std::string source_dir = MORVI_SOURCE_DIR;
const std::string manual = source_dir + "/docs/morvi.1";
const std::string schema = source_dir + "/docs/report.schema.json";
const std::string schema_check = source_dir + "/tests/report_schema_check.py";

// Status and output are kept apart because a command can exit with 0 and still print a complaint,
// and several tests check both.
struct command_result {
    int status;  // exit status, or -1 when the command did not exit normally
    std::string out;
};

// Runs a shell command and returns its exit status with what it wrote to standard output.
command_result run(const std::string& command) {
    // Starting from -1 makes a shell that could not be started read as a failure, since tests for
    // success compare with 0.
    command_result result{-1, {}};
    // Only standard output comes through the pipe. A caller that wants diagnostics too has to
    // redirect them in the command itself.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char chunk[4096];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) result.out.append(chunk, n);
    // pclose waits for the command to end, so it comes after the loop has read to the end of the
    // output. Closing early could cut off a command that is still writing.
    int raw = pclose(pipe);
    // The raw value is a wait status, not the exit code, and has to be unpacked. A command killed
    // by a signal fails WIFEXITED and keeps the -1.
    if (raw != -1 && WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
    return result;
}

// Makes text one literal word for the shell. Nothing is special inside single quotes except the
// quote itself, which is written by closing the string, adding an escaped quote and opening it
// again: it's becomes 'it'\''s'. Empty text gives '', which still counts as an argument.
std::string shell_quote(const std::string& text) {
    std::string q = "'";
    for (char c : text) {
        if (c == '\'') q += "'\\''";
        else q += c;
    }
    return q + "'";
}

// Asks the shell whether it can find the program. The name goes into the command unquoted, so it
// must be a plain word, as the literals passed here are. If the shell cannot start, the status is
// -1 and the program counts as absent.
bool have(const char* program) {
    return run(std::string("command -v ") + program + " >/dev/null 2>&1").status == 0;
}

// A file that cannot be opened gives an empty string and no error, so the caller has to notice the
// missing content.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every run of white space made one space, so that line breaks do not matter when looking for
// a phrase.
std::string flatten(const std::string& text) {
    std::string flat;
    // A pending space is written only when another character follows, which drops white space at
    // both ends: "\n a \t b\n" becomes "a b".
    bool space = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\t') {
            space = true;
            continue;
        }
        if (space && !flat.empty()) flat += ' ';
        space = false;
        flat += c;
    }
    return flat;
}

// The manual as a reader sees it, in plain text.
std::string rendered_manual() {
    // The options after -P go to the terminal driver and turn off escape sequences and
    // overstriking, which would otherwise split words such as option names. The exit status is
    // dropped, so a failed run shows up as missing sections.
    return run("groff -man -Tutf8 -P-cbou " + shell_quote(manual) + " 2>/dev/null").out;
}

// Spelled exactly as rendered, because section() compares the whole line with the heading.
const char* const section_headings[] = {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS",
                                        "EXIT STATUS", "TEXT REPORT", "JSON REPORT",
                                        "GEOTAG SOURCES", "FILES", "EXAMPLES", "SEE ALSO"};

// One section of the rendered manual, flattened: from its heading, a line of its own at the
// left margin, to the next such line.
std::string section(const std::string& page, const std::string& heading) {
    // The result is empty both when the heading is missing and when nothing stands under it, and
    // the tests treat the two alike.
    std::istringstream lines(page);
    std::string line, body;
    bool inside = false;
    while (std::getline(lines, line)) {
        // Body text is indented, so a character in the first column marks a heading or the page's
        // title and footer lines. Blank lines do not count and stay within the section.
        bool at_margin = !line.empty() && line[0] != ' ';
        if (at_margin) {
            // The next line at the margin ends the section, so if a heading occurred twice only
            // the first would be read.
            if (inside) break;
            inside = line == heading;
            continue;
        }
        if (inside) body += line + "\n";
    }
    return flatten(body);
}

// A hyphen counts as part of a word, so that one option is not found inside another: "-h" does not
// match in "--help", where a hyphen stands before it, nor "--list" in "--list-all".
bool contains_word(const std::string& text, const std::string& word) {
    // The search resumes one character further on, so an occurrence inside a longer word does not
    // hide a later one that stands alone.
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        auto end = at + word.size();
        // The cast is needed because isalnum is undefined for negative values, and the bytes of
        // non-ASCII characters in the rendered page are negative where char is signed.
        auto bounded = [](char c) { return !(std::isalnum(static_cast<unsigned char>(c)) || c == '-'); };
        if ((at == 0 || bounded(text[at - 1])) && (end == text.size() || bounded(text[end])))
            return true;
    }
    return false;
}

// Runs the validator over lines; returns one verdict per line, "ok" or "invalid: ...".
std::vector<std::string> schema_verdicts(const std::vector<std::string>& lines) {
    // The process id keeps test processes that run at the same time from overwriting each other's
    // input.
    auto input = std::filesystem::temp_directory_path() /
                 ("morvi_docs_schema_" + std::to_string(getpid()) + ".txt");
    {
        // The enclosing block closes the stream, and so flushes it, before the validator opens the
        // file. Without it the last lines could be missing from the input.
        std::ofstream out(input, std::ios::binary);
        for (const auto& l : lines) out << l << '\n';
    }
    auto r = run("python3 " + shell_quote(schema_check) + " " + shell_quote(schema) +
                 " --lines < " + shell_quote(input.string()) + " 2>&1");
    // run() returns only after the command has ended, so the validator has finished with the file
    // by now.
    std::filesystem::remove(input);
    std::vector<std::string> verdicts;
    std::istringstream in(r.out);
    for (std::string v; std::getline(in, v);) verdicts.push_back(v);
    // A validator that breaks down leaves one entry in place of all verdicts. Callers compare the
    // number of verdicts with the number of lines, so the mismatch stops them and this message is
    // what they print. Refused lines alone must therefore not make the script exit with an error.
    if (r.status != 0) verdicts.assign(1, "validator failed: " + r.out);
    return verdicts;
}

// This has to be a macro: GTEST_SKIP returns from the function it is written in, so in a helper
// function it would leave the helper and let the test run on.
#define REQUIRE_GROFF()                                                              \
    if (!have("groff")) GTEST_SKIP() << "groff is not installed (scripts/deps installs " \
                                        "groff-base)"

TEST(Manual, RendersWithoutWarnings) {
    REQUIRE_GROFF();
    // The program's page and the library's.
    for (const std::string& page : {manual, source_dir + "/docs/libmorvi.3"}) {
        // Adds the path to each failure message, since both pages go through the same checks.
        SCOPED_TRACE(page);
        // -ww turns on every warning; -z formats without writing, so only diagnostics come out.
        auto r = run("groff -man -Tutf8 -ww -z " + shell_quote(page) + " 2>&1");
        // groff can warn and still exit with 0, so the status and the empty output are checked
        // separately.
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "");
        if (have("man")) {
            // The order of the redirections matters: standard error is sent to the pipe first,
            // then standard output is thrown away, which leaves just the warnings. MANWIDTH fixes
            // the line length so that the result does not depend on the terminal.
            auto m = run("MANWIDTH=80 man --warnings -l " + shell_quote(page) + " 2>&1 >/dev/null");
            EXPECT_EQ(m.out, "");
        }
    }
}

// The library's page names every function of the header, so that none is left undocumented.
TEST(Manual, LibraryPageNamesEveryFunctionOfTheHeader) {
    std::ifstream header(source_dir + "/include/morvi.h.in");
    std::ifstream page_file(source_dir + "/docs/libmorvi.3");
    const std::string text((std::istreambuf_iterator<char>(header)), std::istreambuf_iterator<char>());
    const std::string page((std::istreambuf_iterator<char>(page_file)), std::istreambuf_iterator<char>());
    // Matches a declaration whose MORVI_API, return type and name share one line, and captures the
    // name right before the parenthesis. From "MORVI_API int morvi_format_count(void)" it takes
    // morvi_format_count.
    static const std::regex declared("MORVI_API [^\\n(]*\\b(morvi_[a-z_]+)\\(");
    int functions = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), declared), end; it != end; ++it) {
        ++functions;
        EXPECT_NE(page.find((*it)[1].str()), std::string::npos) << (*it)[1] << " is not in libmorvi.3";
    }
    // If the header could not be read or its declarations changed form, the loop would check
    // nothing and pass. This makes that a failure.
    EXPECT_GT(functions, 0);
}

TEST(Manual, NamesEveryOptionOfTheUsageText) {
    REQUIRE_GROFF();
    std::string page = rendered_manual();
    // Options are looked for in their own section, while the lines of the usage text may stand
    // anywhere in the manual, hence both forms of the page.
    std::string flat = flatten(page);
    std::string options = section(page, "OPTIONS");
    ASSERT_FALSE(options.empty()) << "no OPTIONS section";
    // A plain "-" in the page source can render as a Unicode hyphen, which a reader's search
    // for the option would then miss; these are ASCII.
    std::set<std::string> wanted = {"--json", "--list", "--help", "-h", "--version"};
    // Captures standard error alone, which is where the usage text is expected; standard output is
    // discarded.
    auto usage = run(shell_quote(MORVI_BINARY) + " --help 2>&1 >/dev/null");
    // Whole option words only: "-print0" in "find -print0" names another program's option.
    static const std::regex option_word("(^|[\\s\\[])(--?[a-z][a-z0-9-]*)(?![0-9a-z])");
    for (std::sregex_iterator it(usage.out.begin(), usage.out.end(), option_word), end;
         it != end; ++it)
        wanted.insert((*it)[2]);
    for (const auto& option : wanted)
        EXPECT_TRUE(contains_word(options, option)) << option << " is not in OPTIONS";

    // The usage text is shown whole, with the program name in place of its path.
    std::istringstream lines(usage.out);
    std::string line;
    bool first = true;
    while (std::getline(lines, line)) {
        // The program prints the path it was started by, which differs from build to build.
        // "Usage: /some/build/morvi FILE" becomes "Usage: morvi FILE" before the comparison.
        if (first) line = std::regex_replace(line, std::regex("^Usage: \\S+"), "Usage: morvi");
        first = false;
        // Brings the line into the form flatten() gives the page, with single spaces and none in
        // front, so that indentation and line breaks in the manual do not matter. A blank line
        // becomes the empty string, which is always found.
        std::string flat_line = std::regex_replace(line, std::regex("\\s+"), " ");
        flat_line = std::regex_replace(flat_line, std::regex("^ "), "");
        EXPECT_NE(flat.find(flat_line), std::string::npos) << "usage line not in manual: " << line;
    }
}

TEST(Manual, SectionsAUserLooksFor) {
    REQUIRE_GROFF();
    std::string page = rendered_manual();
    for (const char* heading : section_headings)
        EXPECT_FALSE(section(page, heading).empty()) << heading;
    std::string exits = section(page, "EXIT STATUS");
    // The spaces ask for the digit as a word of its own, so that a 1 inside a longer number does
    // not count. They work because the section is flattened to single spaces.
    for (const char* status : {" 0 ", " 1 ", " 2 ", " 3 "})
        EXPECT_NE(exits.find(status), std::string::npos) << "exit status" << status;
    EXPECT_NE(section(page, "FILES").find("/usr/share/morvi/formats.json"), std::string::npos);
}

// Every member name the schema defines is described in the manual's JSON section.
TEST(Manual, DescribesEveryJsonMember) {
    REQUIRE_GROFF();
    std::string json_section = section(rendered_manual(), "JSON REPORT");
    ASSERT_FALSE(json_section.empty());
    // The script prints one member name per line. Collecting them in a set means that a name used
    // by several objects is checked once.
    auto r = run("python3 " + shell_quote(schema_check) + " " + shell_quote(schema) + " --members");
    ASSERT_EQ(r.status, 0);
    std::set<std::string> members;
    std::istringstream names(r.out);
    for (std::string name; std::getline(names, name);) members.insert(name);
    // A lower bound, so that an empty or badly cut list of names cannot pass the loop below
    // unnoticed.
    ASSERT_GT(members.size(), 20u);
    // Names are looked for with their quotation marks, so an ordinary word such as size in the
    // prose does not count as a description.
    for (const auto& m : members)
        EXPECT_NE(json_section.find("\"" + m + "\""), std::string::npos)
            << "\"" << m << "\" is not described in JSON REPORT";
}

// The manual's table of geotag sources agrees with the program's dispatch: the same texts,
// each with the extensions of exactly the formats that are searched that way.
TEST(Manual, ListsEveryGeotagSearchTheProgramHas) {
    // Maps the text of each search to the extensions that use it. It has the same type as the map
    // read from the manual, so the two can be compared whole.
    std::map<std::string, std::set<std::string>> program;
    format_info info{};
    for (int i = 0; i < format_count(); i++) {
        if (format_at(i, &info) != 0) continue;
        // The file need not exist: what is wanted is the text naming the search chosen for this
        // task, not a result. A null text means that the format has no geotag search.
        const geotag_list searched = fixture::search_file("/nonexistent/morvi-docs-test", info.task);
        if (searched.searched == nullptr) continue;
        program[searched.searched].insert(info.ext);
    }
    if (program.empty()) GTEST_SKIP() << "the geotag search dispatch is not built yet";

    // In the page source each search is a ".TP" item: a tag line of extensions, then the text.
    std::map<std::string, std::set<std::string>> documented;
    std::istringstream page(read_file(manual));
    std::string line;
    bool in_section = false;
    while (std::getline(page, line)) {
        // Each section heading sets the flag anew, so it turns on at this one heading and off
        // again at the next.
        if (line.rfind(".SH", 0) == 0) in_section = line == ".SH GEOTAG SOURCES";
        if (!in_section || line != ".TP") continue;
        std::string tag, text;
        // The two lines after .TP are taken from the same stream, so the outer loop goes on behind
        // the item. The text must therefore fill exactly one source line and match the program's
        // wording character for character.
        std::getline(page, tag);
        std::getline(page, text);
        std::set<std::string> exts;
        static const std::regex ext("\\.[A-Z0-9]+");
        // Drops the font macro in front of the extensions, since ".B" would itself match the
        // pattern: ".B .JPG .JPE" leaves " .JPG .JPE". The tag line must contain a space, as
        // substr throws when find returns npos.
        tag = tag.substr(tag.find(' '));
        for (std::sregex_iterator it(tag.begin(), tag.end(), ext), end; it != end; ++it)
            exts.insert(it->str());
        documented[text] = exts;
    }
    // Comparing whole maps catches differences both ways: a search or extension missing from the
    // manual, and one listed there that the program lacks.
    EXPECT_EQ(documented, program);
}

// Each case is a hand-written line with the verdict it must get, so the schema is tested without
// the program's own JSON writer.
TEST(ReportSchema, AcceptsWhatTheReportsPromiseAndRefusesTheRest) {
    if (!have("python3")) GTEST_SKIP() << "python3 is not installed";
    struct line_case {
        const char* what;
        std::string line;
        bool valid;
    };
    // The raw strings use the delimiter j because some of the JSON contains a parenthesis followed
    // by a quotation mark, which would end a plain raw string early.
    const std::string gif_header =
        R"j("header":{"endian":"little","fields":[{"offset":0,"size":6,"name":"signature","type":"ascii","value":"GIF89a"},{"offset":6,"size":2,"name":"width","type":"u16","value":16}]})j";
    // Left open after a comma, so that a case can append the members it needs and the closing
    // brace. The case with nothing after the magic cuts that comma off again.
    const std::string gif_head =
        R"j({"file":"logo.gif","size":800,"identified":true,"format":{"task":259,"ext":".GIF","name":"GIF image","kind":"binary","endian":"little"},"identified_by":"magic","magic":{"bytes":"47 49 46 38","offset":0},)j";
    // Builds a report with a single header field. The value is inserted as raw JSON, so text has
    // to bring its own quotation marks: -1 is a number, "\"nan\"" a string.
    auto field = [](const std::string& type, const std::string& value) {
        return R"j({"file":"f","size":9,"identified":true,"format":{"task":1,"ext":".X","name":"x","kind":"binary","endian":"big"},"identified_by":"extension","header":{"endian":"big","fields":[{"offset":0,"size":8,"name":"v","type":")j" +
               type + R"j(","value":)j" + value + "}]}}";
    };
    // The argument is placed right after the geotags key and may run on past the list, which is
    // how the track cases add their member behind it.
    auto photo = [](const std::string& geotags) {
        return R"j({"file":"p.jpg","size":5000000000,"identified":true,"format":{"task":332,"ext":".JPG","name":"JPEG image","kind":"binary","endian":"big"},"identified_by":"magic","magic":{"bytes":"ff d8 ff","offset":0},"other_candidates":[{"ext":".JPE","task":330},{"ext":".JPEG","task":331}],"note":"no header layout derived (derivation: magic-only)","hexdump":"ff d8 ff e0","geotags":)j" +
               geotags + "}";
    };
    const std::vector<line_case> cases = {
        {"identified GIF with a header", gif_head + gif_header + "}", true},
        {"unknown file", R"j({"file":"sample","size":3,"identified":false,"error":"unknown format (no magic match, no known extension)","hexdump":"00 01 02"})j", true},
        {"unknown empty file", R"j({"file":"empty","size":0,"identified":false,"error":"unknown format (no magic match, no known extension)","hexdump":""})j", true},
        {"unreadable file", R"j({"file":"gone","size":null,"identified":false,"error":"No such file or directory"})j", true},
        {"path of bytes that are not UTF-8", "{\"file\":\"caf\xc3\xa9 \xff\\\"q\\\\\",\"size\":null,\"identified\":false,\"error\":\"Permission denied\"}", true},
        {"xml document", R"j({"file":"a.xml","size":40,"identified":true,"format":{"task":839,"ext":".XML","name":"XML","kind":"text","endian":"little"},"identified_by":"magic","magic":{"bytes":"3c 3f 78 6d 6c","offset":0},"document":{"type":"xml","declaration":"<?xml version=\"1.0\"?>","root_element":"svg","version":"1.1"}})j", true},
        {"json document without a key", R"j({"file":"a.json","size":2,"identified":true,"format":{"task":340,"ext":".JSON","name":"JSON","kind":"text","endian":"little"},"identified_by":"extension","document":{"type":"json"}})j", true},
        {"text document", R"j({"file":"e.txt","size":0,"identified":true,"format":{"task":742,"ext":".TXT","name":"Text","kind":"text","endian":"little"},"identified_by":"extension","document":{"type":"text","first_line":""}})j", true},
        {"photo with two geotags, size above 4 GiB", photo(R"j([{"source":"EXIF GPS IFD (JPEG APP1 segment)","latitude":43.467157,"longitude":-11.885395,"altitude_m":-2.5,"datum":"WGS-84","datetime_utc":"2008-10-23 14:27:07"},{"source":"XMP packet (JPEG APP1 segment)","latitude":1e-05,"longitude":0}])j"), true},
        {"photo whose search found nothing", photo("[]"), true},
        {"track file with its summary", photo(R"j([{"source":"GPX trkpt","latitude":45.5,"longitude":6.25,"altitude_m":1035.5,"datetime_utc":"2023-07-14 06:01:00"}],"track":{"positions":3,"south":45.25,"west":6.125,"north":45.75,"east":6.5})j"), true},
        {"shapefile: a summary without a geotag", photo(R"j([],"track":{"positions":2,"south":-90,"west":-180,"north":90,"east":180})j"), true},
        {"u64 with all bits set", field("u64", "18446744073709551615"), true},
        {"i8 of -1", field("i8", "-1"), true},
        {"f64 of 0.1", field("f64", "0.10000000000000001"), true},
        {"f32 not a number, as its text", field("f32", "\"nan\""), true},
        {"f64 infinite, as its text", field("f64", "\"-inf\""), true},
        {"bytes field as hex", field("bytes", "\"00 ff\""), true},
        {"field beyond the window", gif_head + R"j("header":{"endian":"little","fields":[{"offset":6,"size":2,"name":"width","type":"u16","value":null,"unavailable":"beyond header window / EOF"}]}})j", true},
        {"header without fields", gif_head + R"j("header":{"endian":"little","fields":[]}})j", true},

        {"negative size", R"j({"file":"x","size":-1,"identified":false,"error":"e"})j", false},
        {"unreadable file with a dump", R"j({"file":"x","size":null,"identified":false,"error":"e","hexdump":""})j", false},
        {"unknown file with a format", R"j({"file":"x","size":1,"identified":false,"format":{"task":1,"ext":".X","name":"x","kind":"binary","endian":"big"}})j", false},
        {"identified file with an error", R"j({"file":"x","size":1,"identified":true,"error":"e","format":{"task":1,"ext":".X","name":"x","kind":"binary","endian":"big"},"identified_by":"extension","note":"no header layout derived (derivation: magic-only)"})j", false},
        {"identified file with header and note", gif_head + gif_header + R"j(,"note":"no header layout derived (derivation: unknown)"})j", false},
        {"identified file with header and dump", gif_head + gif_header + R"j(,"hexdump":"00"})j", false},
        {"identified file with nothing after the magic", gif_head.substr(0, gif_head.size() - 1) + "}", false},
        {"bare NaN token", field("f64", "NaN"), false},
        {"float as some other text", field("f32", "\"1.5\""), false},
        {"u8 below zero", field("u8", "-1"), false},
        {"integer field holding text", field("u16", "\"16\""), false},
        {"null value without the unavailable member", field("u16", "null"), false},
        {"upper-case magic bytes", R"j({"file":"x","size":1,"identified":true,"format":{"task":1,"ext":".X","name":"x","kind":"binary","endian":"big"},"identified_by":"magic","magic":{"bytes":"FF D8","offset":0},"note":"no header layout derived (derivation: magic-only)"})j", false},
        {"geotag with text for a number", photo(R"j([{"source":"s","latitude":"nan","longitude":0}])j"), false},
        {"geotag without its source", photo(R"j([{"latitude":1,"longitude":2}])j"), false},
        {"geotag with a member of its own", photo(R"j([{"source":"s","latitude":1,"longitude":2,"below_sea_level":true}])j"), false},
        {"track of no positions", photo(R"j([],"track":{"positions":0,"south":1,"west":1,"north":1,"east":1})j"), false},
        {"track without its box", photo(R"j([],"track":{"positions":2,"south":1,"west":1,"north":1})j"), false},
        {"track beyond the range of degrees", photo(R"j([],"track":{"positions":2,"south":1,"west":1,"north":91,"east":1})j"), false},
        {"track before the geotags", R"j({"file":"t.gpx","size":9,"identified":true,"format":{"task":266,"ext":".GPX","name":"GPX file","kind":"text","endian":"little"},"identified_by":"extension","document":{"type":"xml"},"track":{"positions":1,"south":1,"west":1,"north":1,"east":1},"geotags":[]})j", false},
        {"track without geotags", R"j({"file":"t.gpx","size":9,"identified":true,"format":{"task":266,"ext":".GPX","name":"GPX file","kind":"text","endian":"little"},"identified_by":"extension","document":{"type":"xml"},"track":{"positions":1,"south":1,"west":1,"north":1,"east":1}})j", false},
        {"members out of order", R"j({"size":3,"file":"x","identified":false})j", false},
        {"a member twice", R"j({"file":"x","file":"y","size":3,"identified":false})j", false},
        {"space outside strings", R"j({"file":"x", "size":3,"identified":false})j", false},
        {"unknown member", R"j({"file":"x","size":3,"identified":false,"extra":1})j", false},
    };
    std::vector<std::string> lines;
    for (const auto& c : cases) lines.push_back(c.line);
    auto verdicts = schema_verdicts(lines);
    // Verdicts belong to cases by position alone, so the loop below may run only when the counts
    // agree.
    ASSERT_EQ(verdicts.size(), cases.size()) << (verdicts.empty() ? "" : verdicts[0]);
    for (std::size_t i = 0; i < cases.size(); i++)
        EXPECT_EQ(verdicts[i] == "ok", cases[i].valid) << cases[i].what << ": " << verdicts[i];
}

// Reports put together member by member, for the cases real files rarely show, go through the
// JSON report and must fit the schema.
TEST(ReportSchema, AcceptsTheJsonReportOfEveryKindOfReport) {
    if (!have("python3")) GTEST_SKIP() << "python3 is not installed";
    std::vector<file_report> reports;
    // What these reports own, released here rather than through the analysis's own release.
    auto release = [](file_report& r) {
        // free accepts null, so members that a report never set need no test. Literals such as the
        // field names and identified_by are left out, because they were not allocated.
        for (char* text : {r.path, r.error, r.document.declaration, r.document.root_element, r.document.version, r.document.first_key,
                           r.document.first_line, r.hexdump})
            std::free(text);
        for (int i = 0; r.header.fields && i < r.header.field_count; i++) {
            std::free(r.header.fields[i].display);
            std::free(r.header.fields[i].raw);
        }
        // The array goes after the strings its elements point to, which could not be reached any
        // more otherwise.
        std::free(r.header.fields);
        r = file_report{};
    };
    // The path is copied to the heap because release() frees it. All other members start as zero
    // or null.
    auto blank = [](const char* path) {
        file_report r{};
        r.path = dup_string(path);
        return r;
    };
    // Entries of every kind, one with a signature at offset 4, and two with no extension.
    static const format_entry mp4[] = {
        {415, ".MP4", "MPEG-4 video", "", 0, 0, nullptr, 0, format_kind::binary, 1},
        {415, ".MP4", "MPEG-4 video", "", 0, 0, nullptr, 0, format_kind::text, 1},
        {415, ".MP4", "MPEG-4 video", "", 0, 0, nullptr, 0, format_kind::unknown, 1},
    };
    // The signature starts with a zero byte, so its length has to come from the number in the
    // entry and not from the string.
    static const format_entry signed_mp4{415, ".MP4", "MPEG-4 video", "\x00\x00\x00\x18", 4, 4,
                                         nullptr, 0, format_kind::binary, 1};
    static const format_entry mov{412, ".MOV", "QuickTime movie", "", 0, 0, nullptr, 0,
                                  format_kind::binary, 1};
    static const format_entry no_ext{591, nullptr, "no extension", "", 0, 0, nullptr, 0,
                                     format_kind::binary, 1};
    static const format_entry dat[] = {
        {415, nullptr, "MPEG-4 video", "", 0, 0, nullptr, 0, format_kind::binary, 1},
        {415, nullptr, "MPEG-4 video", "", 0, 0, nullptr, 0, format_kind::unknown, 1},
    };
    auto identified = [&](const char* path, format_kind kind) {
        file_report r = blank(path);
        r.size = 5000000000;  // above 4 GiB
        // The kind's numeric value is the index, so the entries of mp4 must stay in the order of
        // the enumeration. The entries are static, which keeps the pointer valid after the lambda
        // returns.
        r.id.format = &mp4[static_cast<int>(kind)];
        r.id.identified_by = "magic";
        return r;
    };

    // The path holds a byte that is not UTF-8, a quotation mark, a backslash and a control
    // character, to exercise the escaping of strings.
    file_report unreadable = blank("gone \xff\"\\\x01");
    // The schema refuses a negative size, so the report has to turn this -1 into null.
    unreadable.size = -1;
    unreadable.status = status_unreadable;
    unreadable.error = dup_string("No such file or directory");
    reports.push_back(unreadable);

    file_report unknown = blank("empty");
    unknown.status = status_unknown;
    unknown.error = dup_string("unknown format (no magic match, no known extension)");
    // An allocated empty dump is not the same as none: an empty file has a dump without bytes,
    // while an unreadable file may not have the member at all.
    unknown.hexdump = dup_string("");
    reports.push_back(unknown);

    file_report header = identified("h.bin", format_kind::binary);
    header.id.format = &signed_mp4;
    header.id.candidates[0] = &mov;
    // A candidate whose extension is null, beside one that has an extension.
    header.id.candidates[1] = &no_ext;
    header.id.candidate_count = 2;
    header.header.present = 1;
    header.header.field_count = 9;
    // calloc leaves the fields zeroed. The size, field_count and the indexes 0 to 8 filled below
    // have to change together.
    header.header.fields = static_cast<decoded_field*>(std::calloc(9, sizeof(decoded_field)));
    // Builds a numeric field. Its display text is "x", which the schema would refuse as a value,
    // so a finite number passes only if it is written from the numeric members.
    auto num = [](field_type t, uint64_t u, int64_t i, double f) {
        decoded_field d{};
        d.name = "v";
        d.size = 8;
        d.type = t;
        d.has_number = 1;
        d.is_float = t == field_type::f32 || t == field_type::f64;
        d.uint_value = u;
        d.int_value = i;
        d.float_value = f;
        d.display = dup_string("x");
        d.raw = dup_string("x");
        return d;
    };
    header.header.fields[0] = num(field_type::u64, UINT64_MAX, 0, 0);
    header.header.fields[1] = num(field_type::i8, 0, -1, 0);
    header.header.fields[2] = num(field_type::f64, 0, 0, 0.1);
    header.header.fields[3] = num(field_type::f32, 0, 0, std::nan(""));
    // JSON has no token for NaN, so the display text is what gets written and it must say "nan".
    // The comma expression frees the "x" from num() before the new copy takes its place.
    header.header.fields[3].display = (std::free(header.header.fields[3].display), dup_string("nan"));
    header.header.fields[4] = num(field_type::f64, 0, 0, -HUGE_VAL);
    header.header.fields[4].display = (std::free(header.header.fields[4].display), dup_string("-inf"));
    header.header.fields[5] = decoded_field{};
    header.header.fields[5].name = "text";
    header.header.fields[5].type = field_type::ascii;
    header.header.fields[5].raw = dup_string("GIF89a");
    header.header.fields[6] = decoded_field{};
    header.header.fields[6].name = "bytes";
    header.header.fields[6].type = field_type::bytes;
    header.header.fields[6].raw = nullptr;  // its copy failed: written as the empty string
    header.header.fields[7] = decoded_field{};
    header.header.fields[7].name = "late";
    header.header.fields[7].type = field_type::u32;
    // With no number and no text the value becomes null, which the schema accepts only together
    // with the unavailable member.
    header.header.fields[7].unavailable = 1;
    // Large but finite, below the f32 maximum of about 3.4e38, so it must come out as a number and
    // not as text.
    header.header.fields[8] = num(field_type::f32, 0, 0, 1e38);
    header.geotags.searched = "a search";
    // Must equal the number of items filled in below.
    header.geotags.count = 3;
    geotag full{};
    full.valid = 1;
    std::snprintf(full.source, sizeof full.source, "%s", "3GPP location (moov/udta loci box)");
    full.latitude = -33.8568;
    full.longitude = 151.2153;
    full.has_altitude = 1;
    full.altitude_m = -12.5;
    // Agrees with the negative altitude. The schema has no such member in a geotag, so only the
    // sign of the altitude may carry this into the JSON.
    full.below_sea_level = 1;
    full.has_datum = 1;
    std::snprintf(full.datum, sizeof full.datum, "%s", "WGS-84 (3GPP TS 26.244)");
    full.has_datetime = 1;
    std::snprintf(full.datetime_utc, sizeof full.datetime_utc, "%s", "2008-10-23 14:27:07");
    // Sets just the source, which leaves the position at 0, 0 and all optional parts absent.
    geotag bare{};
    bare.valid = 1;
    std::snprintf(bare.source, sizeof bare.source, "%s", "XMP packet (MP4/MOV uuid box)");
    geotag empty_datum = bare;
    empty_datum.has_datum = 1;  // GPSMapDatum of spaces only
    header.geotags.items[0] = full;
    header.geotags.items[1] = bare;
    header.geotags.items[2] = empty_datum;
    reports.push_back(header);

    // The header is present but its field pointer is null and its count 0, which must give an
    // empty list of fields.
    file_report no_fields = identified("n.bin", format_kind::binary);
    no_fields.header.present = 1;
    no_fields.geotags.searched = "a search";
    // The position count exceeds the largest signed 32-bit value, 2147483647, and the box lies
    // exactly on the limits for degrees. The geotag count stays 0, so an empty list precedes the
    // track.
    no_fields.geotags.track = {1, 4000000000, -90, -180, 90, 180};  // a shapefile's summary
    reports.push_back(no_fields);

    file_report xml = identified("a.xml", format_kind::text);
    xml.document.type = document_type::xml;
    xml.document.declaration = dup_string("<?xml version=\"1.0\"?>");
    // An empty root element, while the version stays null, so both forms of missing text pass
    // through the writer.
    xml.document.root_element = dup_string("");
    reports.push_back(xml);

    file_report json = identified("a.json", format_kind::text);
    json.document.type = document_type::json;
    json.id.identified_by = "extension";
    reports.push_back(json);

    file_report text = identified("a.txt", format_kind::text);
    text.document.type = document_type::text;  // first_line null: written as the empty string
    reports.push_back(text);

    // The loop variable must be a reference: the address of the entry is stored in the report, and
    // a copy would be gone by the time the reports are written.
    for (const format_entry& kind : dat) {
        file_report dump = identified("d.dat", kind.kind);
        dump.id.format = &kind;  // no extension: written as null
        dump.hexdump = dup_string("ff d8 ff");
        dump.geotags.searched = "a search";
        reports.push_back(dump);
    }

    std::vector<std::string> lines;
    for (auto& r : reports) {
        char* line = report_to_json(r);
        ASSERT_NE(line, nullptr);
        // The vector keeps its own copy of the text, so the C string can be freed at once. Each
        // report's strings are released here through the vector's element, and not a second time
        // through the local it was pushed from.
        lines.emplace_back(line);
        std::free(line);
        release(r);
    }
    auto verdicts = schema_verdicts(lines);
    ASSERT_EQ(verdicts.size(), lines.size()) << (verdicts.empty() ? "" : verdicts[0]);
    for (std::size_t i = 0; i < lines.size(); i++)
        EXPECT_EQ(verdicts[i], "ok") << lines[i];
}

// Every line morvi --json prints for the project's test files and the shared corpus of real
// camera files fits the schema.
TEST(ReportSchema, AcceptsEveryLineMorviPrints) {
    if (!have("python3")) GTEST_SKIP() << "python3 is not installed";
    // The check names the corpus it skipped when the corpus is absent.
    std::string paths = shell_quote(source_dir + "/tests") + " " + shell_quote(MORVI_CORPUS_DIR);
    auto r = run("python3 " + shell_quote(schema_check) + " " + shell_quote(schema) + " --morvi " +
                 shell_quote(MORVI_BINARY) + " " + paths + " 2>&1");
    // The script uses exit status 77, a common convention for a skipped test, and its output
    // becomes the reason shown. This has to come before the check for 0, which would report a
    // failure.
    if (r.status == 77) GTEST_SKIP() << r.out;
    EXPECT_EQ(r.status, 0) << r.out;
    // Printed on success as well, so that a passing run still shows what the script reported.
    std::cout << r.out;
}

}  // namespace

namespace {

// The README's collection command, a walk on every core, and its jq recipes give what the
// README says they give, over the test files and the shared corpus.
TEST(Readme, CollectionCommandAndJqRecipesGiveWhatTheySay) {
    if (!have("python3")) GTEST_SKIP() << "python3 is not installed";
    // The check names the corpus it skipped when the corpus is absent.
    std::string paths = shell_quote(source_dir + "/tests") + " " + shell_quote(MORVI_CORPUS_DIR);
    // The script gets the README first, then the program, then the directories to walk. Its error
    // output is merged in, so that a Python traceback appears in the failure message.
    auto r = run("python3 " + shell_quote(source_dir + "/tests/readme_recipes_check.py") + " " +
                 shell_quote(source_dir + "/README.md") + " " + shell_quote(MORVI_BINARY) + " " +
                 paths + " 2>&1");
    if (r.status == 77) GTEST_SKIP() << r.out;
    EXPECT_EQ(r.status, 0) << r.out;
    std::cout << r.out;
}

}  // namespace
