// SPDX-License-Identifier: MIT
// A survey, not a check: the text classifier against file(1) as referee over real files, to find
// the gaps. It runs only when MORVI_TEXT_SURVEY names a list of paths, one a line, e.g.
//   find /usr/share /etc /usr/include /usr/lib/python3 -type f -size +0 | shuf -n 5000 >list
//   MORVI_TEXT_SURVEY=list build/morvi_tests --gtest_filter='ContentTextSurvey.*'
// and prints how often the MIME types agree (through the shared MIME database's aliases and
// subclasses) and the most frequent disagreements, with example paths.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "content/text.h"

namespace {

std::map<std::string, std::string> read_pairs(const char* path) {
    std::map<std::string, std::string> out;
    std::ifstream in(path);
    for (std::string a, b; in >> a >> b;) out.emplace(a, b);
    return out;
}

std::multimap<std::string, std::string> read_subclasses() {
    std::multimap<std::string, std::string> out;
    std::ifstream in("/usr/share/mime/subclasses");
    for (std::string a, b; in >> a >> b;) out.emplace(a, b);
    return out;
}

// The database's parents of a type, transitively.
std::set<std::string> ancestors(const std::multimap<std::string, std::string>& parents, const std::string& type) {
    std::set<std::string> seen;
    std::vector<std::string> todo{type};
    while (!todo.empty()) {
        const std::string t = todo.back();
        todo.pop_back();
        auto [lo, hi] = parents.equal_range(t);
        for (auto it = lo; it != hi; ++it)
            if (seen.insert(it->second).second) todo.push_back(it->second);
    }
    return seen;
}

TEST(ContentTextSurvey, AgainstFile) {
    const char* list = std::getenv("MORVI_TEXT_SURVEY");
    if (list == nullptr) GTEST_SKIP() << "MORVI_TEXT_SURVEY names no list of paths";
    std::vector<std::string> paths;
    {
        std::ifstream in(list);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) paths.push_back(line);
    }
    const std::string command = std::string("file -b --mime-type -f '") + list + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<std::string> referee;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::string s(line);
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        referee.push_back(s);
    }
    ::pclose(pipe);
    ASSERT_EQ(referee.size(), paths.size());

    const auto aliases = read_pairs("/usr/share/mime/aliases");
    const auto parents = read_subclasses();
    // file(1) prints these names, which the database does not hold; the database's own are these.
    const std::map<std::string, std::string> file_names = {
        {"text/x-c++", "text/x-c++src"},
        {"text/x-script.python", "text/x-python"},
        {"text/x-shellscript", "application/x-shellscript"},
        {"text/x-c", "text/x-csrc"},
    };
    auto canonical = [&](std::string t) {
        if (auto it = file_names.find(t); it != file_names.end()) t = it->second;
        if (auto it = aliases.find(t); it != aliases.end()) t = it->second;
        return t;
    };

    std::vector<uint8_t> window(64 * 1024);
    unsigned compared = 0, same = 0, same_or_parent = 0;
    std::map<std::string, std::pair<unsigned, std::vector<std::string>>> gaps;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        FILE* f = std::fopen(paths[i].c_str(), "rb");
        if (f == nullptr) continue;
        const std::size_t n = std::fread(window.data(), 1, window.size(), f);
        std::fclose(f);
        struct stat st {};
        if (::stat(paths[i].c_str(), &st) != 0) continue;
        content_verdict v;
        const bool text = classify_text(byte_span(window.data(), n), static_cast<uint64_t>(st.st_size), v);
        const std::string theirs = referee[i];
        const bool referee_text = theirs.rfind("text/", 0) == 0 || theirs == "application/json" ||
                                  theirs == "image/svg+xml" || theirs == "application/javascript" ||
                                  theirs == "message/rfc822" || theirs == "application/x-ndjson";
        if (!text && !referee_text) continue;
        ++compared;
        const std::string ours = text ? v.type->mime : "(binary)";
        const std::string a = canonical(theirs), b = canonical(ours);
        if (a == b) {
            ++same;
            ++same_or_parent;
            continue;
        }
        if (ancestors(parents, b).count(a) != 0) ++same_or_parent;
        const std::string key = theirs + " | " + (text ? v.type->label : "binary") + " " + ours;
        auto& gap = gaps[key];
        ++gap.first;
        if (gap.second.size() < 3) gap.second.push_back(paths[i]);
    }
    std::multimap<unsigned, std::string, std::greater<>> by_count;
    for (const auto& [key, gap] : gaps) by_count.emplace(gap.first, key);
    std::printf("compared %u: same MIME type %u, same or a subclass of file's %u\n", compared, same, same_or_parent);
    unsigned shown = 0;
    for (const auto& [count, key] : by_count) {
        if (shown++ == 60) break;
        std::ostringstream examples;
        for (const std::string& p : gaps[key].second) examples << ' ' << p;
        std::printf("%5u  file: %s  e.g.%s\n", count, key.c_str(), examples.str().c_str());
    }
}

}  // namespace
