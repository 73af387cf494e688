// SPDX-License-Identifier: MIT
// The C API of libmorvi: what each call gives, how it fails, and calls from many threads at
// once giving what one thread gives.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "morvi.h"
#include "fixtures/fixtures.h"

using namespace fixture;

namespace {

// Checks the C API by comparing its answers with a second source: the program's own JSON output, a
// fixed string, or the same call made earlier on one thread. Nearly all report texts pass through
// take, which copies and frees them, so tests compare ordinary strings. Files come from data_dir,
// either named by path or read into memory first. Calls that should fail are checked for a null
// text and for the status left in morvi_result.
const std::string data_dir = std::string(MORVI_SOURCE_DIR) + "/tests/data/";

// The call's text, owned here.
std::string take(char* text) {
    // Building a std::string from a null pointer is undefined, so a missing report becomes
    // "(null)", which then shows up as a plain mismatch.
    std::string out = text != nullptr ? text : "(null)";
    // The copy is complete by now; text must not be read after this line.
    morvi_free(text);
    return out;
}

// What the program prints for the same files, one line each, without the line feeds.
std::vector<std::string> program_lines(const std::vector<std::string>& files) {
    // The caller matches line i with file i, so the output has to follow the order in which the
    // files are appended here.
    std::vector<std::string> words = {"--json", "-j", "1"};
    words.insert(words.end(), files.begin(), files.end());
    const run_result r = run_morvi_binary(words, data_dir);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass takes the text up to the next line feed and restarts just past it: "a\nb\n" gives
    // "a" and "b". Text after the last line feed is dropped.
    for (std::size_t end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(r.out.substr(start, end - start));
    return lines;
}

// Built from data_dir, which must stay above it because objects in one source file are initialised
// in order of declaration. Positions matter as well: the missing file has to remain last and
// DSCN0010.jpg first, since tests pick them out by index.
const std::vector<std::string> sample_files = {
    data_dir + "DSCN0010.jpg", data_dir + "iphone_IMG_5195.HEIC", data_dir + "Arbitro.tiff",
    data_dir + "HMD_Nokia_8.3_5G_head.jpg", data_dir + "README.md", data_dir + "no-such-file"};

TEST(Api, ReportPathIsTheProgramsJsonLine) {
    const std::vector<std::string> want = program_lines(sample_files);
    // Stops the test here if a line is missing, as want[i] below would otherwise run past the end.
    ASSERT_EQ(want.size(), sample_files.size());
    for (std::size_t i = 0; i < sample_files.size(); ++i) {
        // Starting from -9 shows that the call writes both fields: a system_error left untouched
        // could not pass for the expected 0.
        morvi_result r{-9, -9};
        EXPECT_EQ(take(morvi_report_path(sample_files[i].c_str(), 0, &r)), want[i]);
        // Only the last sample is absent. It still yields a report, equal to the program's line,
        // and the failure is told by status and errno.
        const bool missing = i + 1 == sample_files.size();
        EXPECT_EQ(r.status, missing ? MORVI_UNREADABLE : MORVI_IDENTIFIED) << sample_files[i];
        EXPECT_EQ(r.system_error, missing ? ENOENT : 0);
    }
    // A directory is unreadable with its errno, and a null result is allowed.
    morvi_result r{};
    EXPECT_NE(take(morvi_report_path(data_dir.c_str(), 0, &r)).find("\"error\":\"Is a directory\""),
              std::string::npos);
    EXPECT_EQ(r.system_error, EISDIR);
    EXPECT_NE(take(morvi_report_path(sample_files[0].c_str(), 0, nullptr)), "(null)");
}

TEST(Api, ReportBufferSearchesTheBytesThemselves) {
    const std::string photo = read_file(data_dir + "DSCN0010.jpg");
    morvi_result r{};
    // The name is only a label and a source for the extension here; the content comes from the
    // buffer.
    const std::string line =
        take(morvi_report_buffer(photo.data(), photo.size(), "upload.jpg", 0, &r));
    EXPECT_EQ(r.status, MORVI_IDENTIFIED);
    // rfind with position 0 can match only at index 0, so this is a "starts with" test that does
    // not scan the whole line.
    EXPECT_EQ(line.rfind("{\"file\":\"upload.jpg\",\"size\":161713,\"identified\":true,", 0), 0u);
    EXPECT_NE(line.find("\"source\":\"EXIF GPS IFD (JPEG APP1 segment)\""), std::string::npos);
    // The same under the file's own name is the program's line for the file.
    EXPECT_EQ(take(morvi_report_buffer(photo.data(), photo.size(), sample_files[0].c_str(), 0, &r)),
              program_lines({sample_files[0]})[0]);

    // Without a name the magic decides; MORVI_NO_GEOTAGS leaves the search out.
    const std::string unnamed = take(morvi_report_buffer(photo.data(), photo.size(), nullptr, 0, &r));
    // A null name is reported as an empty string, not left out.
    EXPECT_EQ(unnamed.rfind("{\"file\":\"\",", 0), 0u);
    EXPECT_NE(unnamed.find("\"geotags\":[{"), std::string::npos);
    const std::string quick =
        take(morvi_report_buffer(photo.data(), photo.size(), "a.jpg", MORVI_NO_GEOTAGS, &r));
    // Searching for the bare word shows that the key itself is gone, not merely that its list is
    // empty.
    EXPECT_EQ(quick.find("geotags"), std::string::npos);

    // Bytes with NULs in them, and no bytes at all.
    const std::string gif = std::string("GIF89a\0\0\0\0\0", 11);
    // The string is 11 bytes, six letters and five NULs. Its length is given explicitly because
    // construction from a plain literal would stop at the first NUL.
    EXPECT_NE(take(morvi_report_buffer(gif.data(), gif.size(), "x", 0, &r)).find("\"task\":259"),
              std::string::npos);
    // A null pointer is accepted when the size is 0. With no bytes to match, the extension alone
    // identifies the file, and the whole line is compared so that the empty first_line is covered
    // too.
    EXPECT_EQ(take(morvi_report_buffer(nullptr, 0, "empty.txt", 0, &r)),
              "{\"file\":\"empty.txt\",\"size\":0,\"identified\":true,\"format\":{\"task\":742,"
              "\"ext\":\".TXT\",\"name\":\"Txt File\",\"kind\":\"text\",\"endian\":\"little\"},"
              "\"identified_by\":\"extension\",\"document\":{\"type\":\"text\",\"first_line\":\"\"}}");
    EXPECT_EQ(r.status, MORVI_IDENTIFIED);
}

// The first bytes of something longer: the report is the buffer's, with the whole size.
TEST(Api, ReportPrefixGivesTheWholeSize) {
    const std::string photo = read_file(data_dir + "DSCN0010.jpg");
    morvi_result r{};
    // The full report is the model: only its size text is exchanged, so any other difference in
    // the prefix report fails the comparison.
    std::string whole = take(morvi_report_buffer(photo.data(), photo.size(), "a.jpg", 0, &r));
    const std::string held = "\"size\":161713,", told = "\"size\":5368709120,";
    ASSERT_NE(whole.find(held), std::string::npos);
    whole.replace(whole.find(held), held.size(), told);
    // 5 << 30 is 5 * 1073741824 = 5368709120, which does not fit in 32 bits, so a size cut to 32
    // bits would show.
    EXPECT_EQ(take(morvi_report_prefix(photo.data(), photo.size(), uint64_t{5} << 30, "a.jpg", 0, &r)),
              whole);
    EXPECT_EQ(r.status, MORVI_IDENTIFIED);
    // The whole cannot be smaller than the part held: 161712 is refused for 161713 bytes.
    EXPECT_EQ(morvi_report_prefix(photo.data(), photo.size(), photo.size() - 1, "a.jpg", 0, &r), nullptr);
    EXPECT_EQ(r.status, MORVI_EINVAL);
    // An empty prefix does not excuse an impossible total; the largest 64-bit value is refused as
    // well.
    EXPECT_EQ(morvi_report_prefix(photo.data(), 0, UINT64_MAX, "a.jpg", 0, &r), nullptr);
    EXPECT_EQ(r.status, MORVI_EINVAL);
}

TEST(Api, BadArgumentsFailWithoutAReport) {
    morvi_result r{};
    EXPECT_EQ(morvi_report_path(nullptr, 0, &r), nullptr);
    EXPECT_EQ(r.status, MORVI_EINVAL);
    EXPECT_EQ(morvi_report_path(sample_files[0].c_str(), 4, &r), nullptr);  // no such flag
    EXPECT_EQ(r.status, MORVI_EINVAL);
    // Null is refused once the size is not 0, unlike the empty buffer above.
    EXPECT_EQ(morvi_report_buffer(nullptr, 3, "x", 0, &r), nullptr);
    EXPECT_EQ(r.status, MORVI_EINVAL);
    morvi_identification id{};
    // The identify call returns its status directly instead of filling a morvi_result.
    EXPECT_EQ(morvi_identify_buffer(nullptr, 1, nullptr, &id), MORVI_EINVAL);
    EXPECT_EQ(morvi_identify_buffer("x", 1, nullptr, nullptr), MORVI_EINVAL);
    EXPECT_STREQ(morvi_result_text(MORVI_EINVAL), "invalid argument");
    EXPECT_STREQ(morvi_result_text(MORVI_ENOMEM), "out of memory");
    EXPECT_STREQ(morvi_result_text(12345), "unknown result");
    // Has no expectation of its own: returning normally is the check, as with free.
    morvi_free(nullptr);
}

// One record serves all three calls, so the later ones also show that values from an earlier call
// are replaced.
TEST(Api, IdentifyBufferFillsTheCallersRecord) {
    morvi_identification id{};
    const std::string zip = std::string("PK\x03\x04", 4) + std::string(40, '\0');
    ASSERT_EQ(morvi_identify_buffer(zip.data(), zip.size(), "report.docx", &id), MORVI_IDENTIFIED);
    EXPECT_EQ(id.identified, 1);
    EXPECT_EQ(id.task, 148u);
    EXPECT_STREQ(id.ext, ".DOCX");
    EXPECT_STREQ(id.identified_by, "magic");
    // Sixty formats share these four bytes, yet identified_by stays "magic" although the name ends
    // in .docx.
    EXPECT_EQ(id.candidate_count, 60);
    EXPECT_EQ(id.magic_len, 4u);
    EXPECT_EQ(std::memcmp(id.magic, "PK\x03\x04", 4), 0);

    ASSERT_EQ(morvi_identify_buffer(nullptr, 0, "notes.txt", &id), MORVI_IDENTIFIED);
    EXPECT_STREQ(id.identified_by, "extension");
    EXPECT_STREQ(id.kind, "text");
    EXPECT_EQ(id.candidate_count, 0);

    // A leftover value to be cleared: a miss must reset task to 0 and ext to null.
    id.task = 77;
    ASSERT_EQ(morvi_identify_buffer("zq\x01", 3, "no.nosuchext", &id), MORVI_UNKNOWN);
    EXPECT_EQ(id.identified, 0);
    EXPECT_EQ(id.task, 0u);
    EXPECT_EQ(id.ext, nullptr);
}

TEST(Api, CatalogueAndVersion) {
    EXPECT_STREQ(morvi_version(), "1.1.0");
    ASSERT_EQ(morvi_format_count(), 986);
    morvi_format f{};
    ASSERT_EQ(morvi_format_at(0, &f), 0);
    EXPECT_EQ(f.task, 1u);
    EXPECT_STREQ(f.ext, ".3DS");
    EXPECT_STREQ(f.kind, "binary");
    // Indexes are not task numbers: 986 entries end at task 1035, because 49 numbers are unused.
    ASSERT_EQ(morvi_format_at(985, &f), 0);
    EXPECT_EQ(f.task, 1035u);
    // A refused index must leave the record as it was, so this 5 has to survive both calls. That
    // differs from identification, where a miss clears the record.
    f.task = 5;
    EXPECT_EQ(morvi_format_at(986, &f), -1);
    EXPECT_EQ(morvi_format_at(-1, &f), -1);
    EXPECT_EQ(f.task, 5u);
    EXPECT_EQ(morvi_format_at(0, nullptr), -1);
}

// Sixteen threads at once, each reporting every sample file from its path and from memory and
// identifying it, must give what one thread gives. Under ThreadSanitizer this also shows that
// no call touches state another one holds.
TEST(ApiThreads, SixteenThreadsGiveWhatOneThreadGives) {
    // These three vectors are filled before any thread starts and only read afterwards, so they
    // need no lock.
    std::vector<std::string> contents;
    std::vector<std::string> from_path, from_memory;
    for (const std::string& file : sample_files) {
        contents.push_back(read_file(file));
        from_path.push_back(take(morvi_report_path(file.c_str(), 0, nullptr)));
        from_memory.push_back(take(morvi_report_buffer(contents.back().data(), contents.back().size(),
                                                       file.c_str(), 0, nullptr)));
    }
    // Atomic because all the threads may increment it at the same time.
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t) {
        // t is captured by value, since the loop changes it while earlier threads run. The rest is
        // held by reference, which is valid because the threads are joined before the locals go
        // away.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 8; ++round) {
                for (std::size_t i = 0; i < sample_files.size(); ++i) {
                    // Shifts the starting file per thread so that different files are in work at
                    // once: with six samples, thread 4 goes 4, 5, 0, 1, 2, 3.
                    const std::size_t k = (i + std::size_t(t)) % sample_files.size();
                    if (take(morvi_report_path(sample_files[k].c_str(), 0, nullptr)) != from_path[k])
                        ++mismatches;
                    if (take(morvi_report_buffer(contents[k].data(), contents[k].size(),
                                                 sample_files[k].c_str(), 0, nullptr)) != from_memory[k])
                        ++mismatches;
                    morvi_identification id{};
                    morvi_identify_buffer(contents[k].data(), contents[k].size(),
                                          sample_files[k].c_str(), &id);
                    // Only the first sample, DSCN0010.jpg, has its task number checked here.
                    if (k == 0 && id.task != 332) ++mismatches;
                }
            }
        });
    }
    // All threads must finish before the count is read, and a std::thread destroyed while still
    // joinable would terminate the program.
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
