// SPDX-License-Identifier: MIT
// The command line through the built binary: the argument scan, exit statuses, the two output
// streams and the exact bytes of the text report.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "fixtures/fixtures.h"

using namespace fixture;

namespace {

// Expected byte for byte on standard error, so a change to the program's help text has to be
// repeated here. MORVI_BINARY stands where the program prints its own name. Adjacent literals
// without \n between them join into one output line, as at "derivation is in " and
// "formats.json)".
const std::string usage = std::string("Usage: ") + MORVI_BINARY +
                          " <file>... [--json] [--list]\n"
                          "  morvi identifies a file's format and decodes its header.\n"
                          "  --json   print machine-readable JSON, one object per file (one per line)\n"
                          "  --list   list all known formats (task, extension, name, derivation is in "
                          "formats.json)\n"
                          "  -r, --recursive     walk directory operands, depth-first, names in byte order\n"
                          "  --files-from FILE   read more operands from FILE, one per line (- for standard input)\n"
                          "  -0, --null          with --files-from, operands end with NUL, as find -print0 writes them\n"
                          "  -j, --jobs N        analyse up to N files at once (default: the processors available)\n"
                          "  --no-progress       never show the progress line on a terminal's standard error\n"
                          "  --                  every later word is a file operand; a lone - is standard input\n"
                          "  --csv               print one CSV table: a header row, then one row per file\n"
                          "  --geojson           print one GeoJSON FeatureCollection: a Point for every geotag\n"
                          "  -c, --content       judge every file by what its bytes are, whatever its name says:\n"
                          "                      each report gets a content verdict (label, description, MIME\n"
                          "                      type, group, encoding, whether the extension fits), and the\n"
                          "                      format follows it where the catalogue has the entry\n";

// Builds a GIF header of 13 bytes (6 for the signature, 2 + 2 for width and height, 3 single
// bytes) and pads it with zeros to the wanted size. With a total below 13 the resize would cut the
// header instead. A total of 800 adds 787 zero bytes.
bytes gif_16x16(std::size_t total) {
    bytes b = text("GIF89a");
    put_le(b, 16, 2);
    put_le(b, 16, 2);
    b.push_back(247);
    b.push_back(0);
    b.push_back(0);
    b.resize(total, 0);
    return b;
}

// The full text report for the file that SetUp writes, so the two have to change together: 800 is
// the size passed to gif_16x16, and 247 is the byte pushed after the height. The escape
// \xE2\x80\x94 is a dash in UTF-8.
const char* logo_report =
    "File: logo.gif (800 bytes)\n"
    "Format: GIF image (.GIF) \xE2\x80\x94 task 259\n"
    "Identified by: magic\n"
    "Magic: 47 49 46 38 at offset 0\n"
    "Header (little-endian):\n"
    "  offset   size   field                        value\n"
    "  0        6      signature                    \"GIF89a\"\n"
    "  6        2      width                        16\n"
    "  8        2      height                       16\n"
    "  10       1      packed                       247\n"
    "  11       1      background_color             0\n"
    "  12       1      aspect_ratio                 0\n";

// gtest builds a new fixture object for each test, so every test gets its own scratch directory
// with the same starting files, and what one test writes does not reach another.
class Cli : public ::testing::Test {
protected:
    // Sets up one file that is identified, one that matches neither by signature nor by extension,
    // and a directory. The name "missing", used throughout the tests, is deliberately never
    // created.
    void SetUp() override {
        dir_.write("logo.gif", gif_16x16(800));
        dir_.write("unknown.nosuchext", text("zq\x01 no magic here"));
        ::mkdir(dir_.path("folder").c_str(), 0755);
    }
    // Runs the program with the scratch directory as its base, so operands, reports and error
    // lines can use bare names such as logo.gif. The mode decides where output is found: with
    // merged, the tests read both streams from err.
    run_result run(const std::vector<std::string>& words, output_mode mode = output_mode::separate) {
        return run_morvi_binary(words, dir_.root(), mode);
    }
    scratch_dir dir_;
};

TEST_F(Cli, LogoGifReportIsExact) {
    run_result r = run({"logo.gif"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, logo_report);
    EXPECT_EQ(r.err, "");
}

// With no file operand the usage text comes with status 1, and --json does not count as an
// operand. When asked for, the same text on the same stream comes with status 0. Of help and
// version the one that stands first wins, and either stops the scan before any file is opened.
// Help also wins over an earlier --list, so the list is not printed as soon as its option is seen.
TEST_F(Cli, UsageAndVersion) {
    struct {
        std::vector<std::string> words;
        int status;
        std::string out, err;
    } cases[] = {
        {{}, 1, "", usage},
        {{"--json"}, 1, "", usage},
        {{"--json", "--json"}, 1, "", usage},
        {{"logo.gif", "--help"}, 0, "", usage},  // the file before it is not analysed
        {{"missing", "-h"}, 0, "", usage},       // nor opened: no error line
        {{"--list", "--help"}, 0, "", usage},
        {{"-h", "--version"}, 0, "", usage},
        {{"--version"}, 0, "morvi 1.1.0\n", ""},
        {{"--version", "--help"}, 0, "morvi 1.1.0\n", ""},
        {{"missing", "--version", "logo.gif"}, 0, "morvi 1.1.0\n", ""},
    };
    for (const auto& c : cases) {
        // Joins the words into a label for the trace, so a failure names the command line it came
        // from.
        std::string label;
        for (const auto& w : c.words) label += w + " ";
        SCOPED_TRACE(label);
        run_result r = run(c.words);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

TEST_F(Cli, ListIgnoresFilesAndJson) {
    run_result r = run({"--list"});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    std::istringstream lines(r.out);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) all.push_back(line);
    // The header, 986 entries and the closing count make 988 lines. It is an ASSERT because the
    // checks below index into the lines, up to all[986].
    ASSERT_EQ(all.size(), 988u);
    EXPECT_EQ(all.front(), "task   ext      name");
    EXPECT_EQ(all[1], "1      .3DS     Three DS");
    EXPECT_EQ(all.back(), "986 formats");
    EXPECT_EQ(all[986], "1035   .CMF     CMF (Creative Music File)");

    // Task numbers rise from 1 to 1035 with exactly the unused numbers missing.
    std::set<int> unused = {10, 41, 53, 202, 204, 214, 292, 389, 558, 693, 703};
    // Adds the 38 numbers from 862 to 899 to the 11 listed above. That leaves 1035 - 49 = 986
    // tasks, the number in the list's last line.
    for (int t = 862; t <= 899; ++t) unused.insert(t);
    int expected = 1;
    // Starts at 1 and stops one short of the end to leave out the header and the closing count,
    // whose text is not a row.
    for (std::size_t i = 1; i + 1 < all.size(); ++i) {
        while (unused.count(expected)) ++expected;
        // The number stands at the start of the line and is padded with blanks, so stoi reads its
        // digits and stops at the first blank.
        EXPECT_EQ(std::stoi(all[i].substr(0, 6)), expected) << all[i];
        ++expected;
    }
    // An extension wider than its column pushes the name along; nothing is cut.
    EXPECT_NE(r.out.find("\n383    .MCSTRUCTURE MC Structure\n"), std::string::npos);
    // The leading newline ties the match to the start of a line. The extension is printed in the
    // catalogue's own spelling, here in lower case.
    EXPECT_NE(r.out.find("\n242    .frq     FREQ file\n"), std::string::npos);

    // --list takes effect wherever it stands and however often, and output and status stay the
    // same with file operands or --json beside it. "missing" must not give an error line.
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"logo.gif", "--list"}, {"--json", "--list", "missing"}, {"--list", "--list"}}) {
        run_result again = run(words);
        EXPECT_EQ(again.status, 0);
        EXPECT_EQ(again.out, r.out);
        EXPECT_EQ(again.err, "") << "no file is opened";
    }
}

// Status 0 means that all files were identified, 3 that at least one was not, and 2 that at least
// one could not be read. 2 outranks 3 whichever comes first on the command line. An unknown option
// and an empty word are taken as file names, so they end in 2 as well.
TEST_F(Cli, ExitStatusSumsUpTheFiles) {
    struct {
        std::vector<std::string> words;
        int status;
    } cases[] = {
        {{"logo.gif"}, 0},
        {{"logo.gif", "logo.gif"}, 0},
        {{"unknown.nosuchext"}, 3},
        {{"unknown.nosuchext", "unknown.nosuchext"}, 3},
        {{"unknown.nosuchext", "missing"}, 2},
        {{"missing", "unknown.nosuchext"}, 2},
        {{"missing", "logo.gif"}, 2},
        {{"--not-an-option"}, 2},
        {{""}, 2},
        {{"folder"}, 2},
    };
    for (const auto& c : cases) {
        std::string label;
        // The brackets keep an empty word visible in the trace, as [] instead of nothing.
        for (const auto& w : c.words) label += "[" + w + "]";
        SCOPED_TRACE(label);
        EXPECT_EQ(run(c.words).status, c.status);
    }
}

// Error lines come in the order of the operands and start with the operand exactly as given, so
// the empty word leaves a line that begins with the colon.
TEST_F(Cli, UnreadableFilesGetOnlyAnErrorLine) {
    run_result r = run({"--bogus", "folder", "", "logo.gif"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "--bogus: No such file or directory\n"
              "folder: Is a directory (use -r to walk it)\n"
              ": No such file or directory\n");
    EXPECT_EQ(r.out, logo_report) << "the run goes on after unreadable files";
}

// Both streams go to one place here, so their order can be checked. It holds only if a report has
// been written out before the next error line is: a report still waiting in a buffer would show up
// after the error.
TEST_F(Cli, ReportsAndErrorLinesKeepTheirOrderOnOneStream) {
    run_result r = run({"logo.gif", "missing", "unknown.nosuchext", "logo.gif"}, output_mode::merged);
    EXPECT_EQ(r.status, 2);
    // The file is 17 bytes long, so the dump ends early although its heading speaks of 64. Each
    // byte is followed by a blank, the last one included.
    const std::string unknown_report =
        "File: unknown.nosuchext (17 bytes)\n"
        "Format: unknown (no magic match, no known extension)\n"
        "First 64 bytes:\n"
        "  7a 71 01 20 6e 6f 20 6d 61 67 69 63 20 68 65 72 65 \n";
    EXPECT_EQ(r.err, std::string(logo_report) + "missing: No such file or directory\n" +
                         unknown_report + logo_report);
}

// A word that is no known option gives its own error line and leaves the reports of the files
// around it unchanged.
TEST_F(Cli, OptionsMayStandAnywhere) {
    run_result plain = run({"logo.gif", "unknown.nosuchext"});
    run_result mixed = run({"logo.gif", "--nothing", "unknown.nosuchext"});
    EXPECT_EQ(mixed.out, plain.out);
    EXPECT_EQ(mixed.err, "--nothing: No such file or directory\n");
}

TEST_F(Cli, JsonModeWritesOneLinePerFileAfterItsErrorLine) {
    // Every file gets its JSON line, an unreadable one too, and its error line comes first.
    run_result r = run({"--json", "missing", "logo.gif", "unknown.nosuchext"}, output_mode::merged);
    EXPECT_EQ(r.status, 2);
    std::istringstream lines(r.err);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    // Three JSON lines, one per operand, and one error line for "missing". The ASSERT protects the
    // indexing that follows.
    ASSERT_EQ(all.size(), 4u) << r.err;
    EXPECT_EQ(all[0], "missing: No such file or directory");
    // rfind with position 0 can match only at the very start, which makes this a test of how the
    // line begins.
    EXPECT_EQ(all[1].rfind("{\"file\":\"missing\"", 0), 0u) << all[1];
    EXPECT_EQ(all[2].rfind("{\"file\":\"logo.gif\"", 0), 0u) << all[2];
    EXPECT_EQ(all[3].rfind("{\"file\":\"unknown.nosuchext\"", 0), 0u) << all[3];
    // getline gives the same last line with or without its newline, so the final one needs a check
    // of its own.
    EXPECT_EQ(r.err.back(), '\n');
}

// The ranking of statuses is the same as for text reports, and --json has the same effect after a
// file name as before it.
TEST_F(Cli, JsonModeStatuses) {
    EXPECT_EQ(run({"--json", "logo.gif"}).status, 0);
    EXPECT_EQ(run({"unknown.nosuchext", "--json", "logo.gif"}).status, 3);
    EXPECT_EQ(run({"--json", "missing", "unknown.nosuchext"}).status, 2);
    EXPECT_EQ(run({"unknown.nosuchext", "--json", "folder"}).status, 2);
}

TEST_F(Cli, HostileTextsAreEscapedOnATerminal) {
    const std::string name = "evil\x1b]0;owned\x07.ini";
    dir_.write(name, text("line\x1b[2J\x01 with\tcontrols\r\nsecond"));
    run_result r = run({name}, output_mode::terminal);
    // Leaves the whole test, so the check through a pipe further down is skipped as well when no
    // pseudo-terminal can be had.
    if (r.status == no_terminal) GTEST_SKIP() << "no pseudo-terminal on this machine";
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\x07'), std::string::npos);
    EXPECT_NE(r.out.find("File: evil\\x1b]0;owned\\x07.ini (31 bytes)"), std::string::npos) << r.out;
    // Control bytes appear as \x and two digits, but the tab is kept as it is.
    EXPECT_NE(r.out.find("line\\x1b[2J\\x01 with\tcontrols"), std::string::npos) << r.out;

    // Through a pipe the same report is byte-exact.
    run_result piped = run({name});
    // Here the name must appear with its raw control bytes: the escaping depends on the output
    // being a terminal, and other programs reading the pipe get the name unchanged.
    EXPECT_NE(piped.out.find("File: " + name + " (31 bytes)\n"), std::string::npos);
}

// Every form shows a terminal the controls of names and datums escaped: C0 and DEL, and the C1
// controls, in UTF-8 (U+009B is CSI) or as lone bytes, which a terminal in an 8-bit mode obeys.
TEST_F(Cli, EveryFormEscapesControlsOnATerminal) {
    // The literal is split after \x9b because a hex escape takes in every hex digit that follows,
    // and the 2 of "2J" would become part of it. The name holds 0x9b twice, once as the second
    // byte of a UTF-8 pair and once alone.
    const std::string name = "evil\x1b]0;owned\x07\xc2\x9b" "2J\x7f\x9b.tif";
    tiff_builder b;
    dir_.write(name, b.with_gps({b.dms(2, 1, 0, 0), b.dms(4, 2, 0, 0), b.ascii(18, "WGS\x1b[2J\xc2\x9b" "84")}));
    struct form_case {
        std::string option;
        std::string shown_name, shown_datum;
    } cases[] = {
        {"", "File: evil\\x1b]0;owned\\x07\\xc2\\x9b2J\\x7f\\x9b.tif (", "gps_datum: WGS\\x1b[2J\\xc2\\x9b84"},
        {"--csv", "\nevil\\x1b]0;owned\\x07\\xc2\\x9b2J\\x7f\\x9b.tif,", ",WGS\\x1b[2J\\xc2\\x9b84,"},
        {"--json", "\"file\":\"evil\\u001b]0;owned\\u0007\\u009b2J\\u007f\\udc9b.tif\"",
         "\"datum\":\"WGS\\u001b[2J\\u009b84\""},
        {"--geojson", "\"file\":\"evil\\u001b]0;owned\\u0007\\u009b2J\\u007f\\udc9b.tif\"",
         "\"datum\":\"WGS\\u001b[2J\\u009b84\""},
    };
    for (const form_case& c : cases) {
        SCOPED_TRACE(c.option);
        std::vector<std::string> words = {name};
        // The empty option must be left out and not passed on, since an empty word would count as
        // a file operand and fail.
        if (!c.option.empty()) words.insert(words.begin(), c.option);
        const run_result r = run(words, output_mode::terminal);
        if (r.status == no_terminal) GTEST_SKIP() << "no pseudo-terminal on this machine";
        EXPECT_EQ(r.status, 0);
        // Searches the whole output for raw control bytes. Looking for 0x9b covers both the lone
        // byte and the UTF-8 pair, which ends in it.
        for (const char* control : {"\x1b", "\x07", "\x7f", "\x9b"})
            EXPECT_EQ(r.out.find(control), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.shown_name), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.shown_datum), std::string::npos) << r.out;
    }
    // The error line of a file that cannot be read, on a terminal's standard error.
    const run_result r = run({"missing\xc2\x9b" "1m"}, output_mode::error_terminal);
    // In this mode the terminal is on standard error, so the escaped text is read from err.
    EXPECT_EQ(r.err, "missing\\xc2\\x9b1m: No such file or directory\n");
}

TEST_F(Cli, FilesOfFourGibibytesAndMoreReportTheirSize) {
    // Lengthens an empty file to 4 * 2^30 + 5 = 4294967301 bytes without writing them; the added
    // part reads as zeros. The int64_t is needed because 4 << 30 does not fit a 32-bit int. A size
    // kept in 32 bits would be reported as 5.
    ASSERT_EQ(::truncate(dir_.write("sparse.nosuchext", {}).c_str(), (int64_t{4} << 30) + 5), 0);
    run_result r = run({"sparse.nosuchext"});
    EXPECT_EQ(r.status, 3);
    // Only the first line is compared, as it carries the size. The zeros of the dump are checked
    // separately below.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "File: sparse.nosuchext (4294967301 bytes)");
    EXPECT_NE(r.out.find("  00 00 00"), std::string::npos);
}

}  // namespace
