// SPDX-License-Identifier: MIT
// A survey, not a check run by default: MORVI_CONTENT_SCAN=/usr/bin:/usr/lib:/usr/share runs the
// classifier over the regular files below those folders (every n-th, at most
// MORVI_CONTENT_SCAN_LIMIT, default 20000) and compares its MIME type with what
// `file -b --mime-type` says for the files file(1) takes for binary, aliases of the shared MIME
// database counting as agreement. It prints the disagreements, most frequent first, with an
// example of each; it fails only when a file gets no verdict at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/input.h"
#include "content/content.h"

namespace {

// Empty parts are dropped, so "/usr/bin::/usr/lib:" gives two entries and an empty string gives
// none.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string part;
    for (char c : s) {
        if (c == sep) {
            if (!part.empty()) out.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) out.push_back(part);
    return out;
}

// Decides which answers of file(1) stay out of the comparison. rfind with position 0 can match
// only at the start, so it is a prefix test.
bool textual(const std::string& mime) {
    return mime.rfind("text/", 0) == 0 || mime == "inode/x-empty" || mime == "application/json" ||
           mime == "image/svg+xml" || mime == "application/javascript" || mime == "message/rfc822" ||
           mime.rfind("inode/", 0) == 0;
}

TEST(content_tree_scan, mime_types_against_file) {
    const char* roots = std::getenv("MORVI_CONTENT_SCAN");
    if (roots == nullptr) GTEST_SKIP() << "set MORVI_CONTENT_SCAN to folders to survey";
    if (std::system("file --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "file(1) is not installed";
    const char* limit_text = std::getenv("MORVI_CONTENT_SCAN_LIMIT");
    const std::size_t limit = limit_text ? std::strtoull(limit_text, nullptr, 10) : 20000;

    std::vector<std::string> paths;
    for (const std::string& root : split(roots, ':')) {
        std::error_code ec;
        // With an error_code the constructor does not throw: a root that cannot be opened yields
        // the end iterator and adds no paths.
        for (auto it = std::filesystem::recursive_directory_iterator(root, std::filesystem::directory_options::skip_permission_denied, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            // is_regular_file follows links, so the separate symlink test is what keeps a linked
            // file from being surveyed under a second name.
            if (it->is_regular_file(ec) && !it->is_symlink(ec)) paths.push_back(it->path().string());
        }
    }
    // Directory order is unspecified; sorting makes an unchanged tree give the same sample on each
    // run.
    std::sort(paths.begin(), paths.end());
    // The + 1 keeps the sample within the limit: 50000 paths with limit 20000 give step 3 and
    // 16667 files, where step 2 would give 25000.
    const std::size_t step = paths.size() > limit ? paths.size() / limit + 1 : 1;
    std::vector<std::string> sample;
    for (std::size_t i = 0; i < paths.size(); i += step) sample.push_back(paths[i]);

    const std::string list = std::filesystem::temp_directory_path() / "morvi-content-scan.list";
    {
        // The inner block closes the stream, which flushes the list to disk before file(1) reads
        // it.
        std::ofstream out(list);
        for (const std::string& p : sample) out << p << '\n';
    }
    std::vector<std::string> theirs;
    if (FILE* f = ::popen(("file -b --mime-type -f '" + list + "'").c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, f)) {
            std::string s(line);
            while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
            theirs.push_back(s);
        }
        ::pclose(f);
    }
    std::filesystem::remove(list);
    // Answers are matched to paths by index alone, so the counts must be equal. A failed popen
    // leaves theirs empty and also stops here.
    ASSERT_EQ(theirs.size(), sample.size());

    std::map<std::string, std::string> alias;
    std::ifstream aliases("/usr/share/mime/aliases");
    for (std::string a, b; aliases >> a >> b;) alias[a] = b;
    // Both sides of the comparison go through this, so two aliases of one type agree; a name
    // without an alias stays as it is.
    auto canonical = [&](const std::string& m) { return alias.count(m) ? alias[m] : m; };

    std::vector<uint8_t> window(65536);
    std::map<std::tuple<std::string, std::string, std::string>, std::pair<unsigned, std::string>> disagreements;
    unsigned binary = 0, agree = 0;
    for (std::size_t i = 0; i < sample.size(); ++i) {
        input_file file(sample[i].c_str());
        if (!file.is_open()) continue;
        // The buffer is reused, so the span passed on ends at got; otherwise a short file would be
        // judged with bytes left from the previous one.
        const uint64_t got = file.read_some(0, window.data(), window.size());
        const content_verdict v = classify_content(file, byte_span(window.data(), got), file.size());
        // Stands before the textual filter, so text files need a verdict too.
        ASSERT_NE(v.type, nullptr) << sample[i];
        if (textual(theirs[i])) continue;
        ++binary;
        if (canonical(v.type->mime) == canonical(theirs[i])) {
            ++agree;
            continue;
        }
        auto& d = disagreements[{theirs[i], v.type->mime, v.type->label}];
        // A new key starts with count 0, so only the first file of each disagreement is kept as
        // its example.
        if (d.first++ == 0) d.second = sample[i];
    }
    std::vector<std::pair<unsigned, std::string>> rows;
    for (const auto& [key, value] : disagreements)
        rows.push_back({value.first, "file " + std::get<0>(key) + " | morvi " + std::get<1>(key) + " (" +
                                         std::get<2>(key) + ") | e.g. " + value.second});
    // The count is the first member of the pair, so reverse order puts the largest first, with
    // ties in descending text order.
    std::sort(rows.rbegin(), rows.rend());
    std::printf("%zu files surveyed, %u binary by file(1), %u agree (%.1f %%)\n", sample.size(), binary,
                agree, binary ? 100.0 * agree / binary : 100.0);
    for (const auto& [count, text] : rows) std::printf("%6u  %s\n", count, text.c_str());
}

}  // namespace
