// SPDX-License-Identifier: MIT
// Scripts by their "#!" interpreter.
#include <string_view>

#include "content/text_cues.h"
#include "content/text_util.h"

using namespace text_util;

namespace {

struct interpreter {
    std::string_view name;  // the program's name, its version stripped
    text_kind kind;
    const char* lead;  // null: the type's own description
};

constexpr interpreter interpreters[] = {
    {"sh", text_kind::shell, nullptr},      {"dash", text_kind::shell, nullptr},
    {"ash", text_kind::shell, nullptr},     {"posh", text_kind::shell, nullptr},
    {"bash", text_kind::bash, nullptr},     {"zsh", text_kind::zsh, nullptr},
    {"ksh", text_kind::ksh, nullptr},       {"mksh", text_kind::ksh, nullptr},
    {"pdksh", text_kind::ksh, nullptr},     {"csh", text_kind::csh, nullptr},
    {"tcsh", text_kind::tcsh, nullptr},     {"fish", text_kind::fish, nullptr},
    {"perl", text_kind::perl, nullptr},     {"python", text_kind::python, nullptr},
    {"pypy", text_kind::python, nullptr},   {"ruby", text_kind::ruby, nullptr},
    {"jruby", text_kind::ruby, nullptr},    {"node", text_kind::javascript, "Node.js script"},
    {"nodejs", text_kind::javascript, "Node.js script"},
    {"deno", text_kind::typescript, "Deno script"},
    {"php", text_kind::php, nullptr},       {"lua", text_kind::lua, nullptr},
    {"luajit", text_kind::lua, nullptr},    {"tclsh", text_kind::tcl, nullptr},
    {"tcl", text_kind::tcl, nullptr},       {"wish", text_kind::tcl, nullptr},
    {"jimsh", text_kind::tcl, nullptr},     {"expect", text_kind::expect, nullptr},
    {"awk", text_kind::awk, nullptr},       {"gawk", text_kind::awk, "GNU awk script"},
    {"mawk", text_kind::awk, nullptr},      {"nawk", text_kind::awk, nullptr},
    {"make", text_kind::makefile, nullptr}, {"gmake", text_kind::makefile, nullptr},
    {"sed", text_kind::sed, nullptr},       {"gsed", text_kind::sed, nullptr},
    {"Rscript", text_kind::rscript, nullptr}, {"R", text_kind::rscript, nullptr},
    {"pwsh", text_kind::powershell, nullptr}, {"powershell", text_kind::powershell, nullptr},
};

byte_span next_word(byte_span s, uint64_t& pos) {
    while (is_space(at(s, pos))) ++pos;
    const uint64_t start = pos;
    while (pos < s.size() && !is_space(at(s, pos))) ++pos;
    return sub_span(s, start, pos - start);
}

byte_span base_name(byte_span path) {
    uint64_t start = 0;
    for (uint64_t i = 0; i < path.size(); ++i)
        if (at(path, i) == '/') start = i + 1;
    return tail_span(path, start);
}

// python3.11 is python, lua5.4 is lua, guile-3.0 is guile: versions are no part of the name.
std::string_view without_version(byte_span name) {
    uint64_t n = name.size();
    while (n > 0 && (is_digit(at(name, n - 1)) || at(name, n - 1) == '.')) --n;
    while (n > 0 && (at(name, n - 1) == '-' || at(name, n - 1) == '_')) --n;
    return view(sub_span(name, 0, n));
}

// "a /usr/bin/foo -x script" as file(1) names a script it does not know, printable bytes only.
void unknown_lead(byte_span words, char (&lead)[text_lead_size]) {
    std::size_t n = 0;
    auto put = [&](std::string_view text) {
        for (char c : text) {
            if (n + 1 >= text_lead_size) return;
            const unsigned char u = static_cast<unsigned char>(c);
            lead[n++] = u >= 0x20 && u < 0x7f ? c : '?';
        }
    };
    put("a ");
    // Room for the closing word is kept, so that a long line is cut, never the word.
    const std::size_t keep = std::string_view(" script").size();
    const byte_span shown = sub_span(words, 0, words.size() < text_lead_size - 3 - keep ? words.size()
                                                                                   : text_lead_size - 3 - keep);
    put(view(shown));
    put(" script");
    lead[n] = '\0';
}

}  // namespace

bool read_shebang(byte_span body, text_finding& out) {
    if (!starts(body, "#!")) return false;
    line_walker lines(tail_span(body, 2));
    byte_span line;
    if (!lines.next(line)) return false;
    line = trim(line);
    uint64_t pos = 0;
    const byte_span path = next_word(line, pos);
    if (path.empty()) return false;
    byte_span program = base_name(path);
    byte_span shown = line;  // what an unknown script's description quotes
    if (equals(program, "env")) {
        // env's options and NAME=VALUE assignments come before the program; with -S the rest
        // of the line is split into words, which the walk over words does anyway.
        for (;;) {
            const uint64_t word_start = pos;
            const byte_span word = next_word(line, pos);
            if (word.empty()) return false;
            if (at(word, 0) == '-') {
                // -u NAME and -C DIR take the next word.
                if (equals(word, "-u") || equals(word, "-C")) next_word(line, pos);
                continue;
            }
            if (contains(word, "=")) continue;
            program = base_name(word);
            shown = trim(tail_span(line, word_start));
            break;
        }
    }
    out.executable = true;
    const std::string_view name = without_version(program);
    for (const interpreter& i : interpreters) {
        if (name == i.name) {
            out.kind = i.kind;
            if (i.lead != nullptr) set_lead(out, i.lead);
            return true;
        }
    }
    out.kind = text_kind::script;
    unknown_lead(shown, out.lead);
    return true;
}
