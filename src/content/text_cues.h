// SPDX-License-Identifier: MIT
// The cue readers of the text classifier, each over the ASCII-compatible body of a text.
#pragma once

#include <cstddef>
#include <cstring>

#include "base/bytes.h"
#include "content/text_kinds.h"

inline constexpr std::size_t text_lead_size = 96;

// What a cue reader found: the kind, and a description lead more specific than the type's
// ("GNU awk script", "PEM RSA private key") when lead is not empty.
struct text_finding {
    text_kind kind = text_kind::plain;
    char lead[text_lead_size] = {};
    bool executable = false;  // a #! line makes it a script the system can run
};

// Sets the finding's lead, cut to its buffer.
inline void set_lead(text_finding& out, const char* lead) {
    std::strncpy(out.lead, lead, text_lead_size - 1);
    out.lead[text_lead_size - 1] = '\0';
}

// A "#!" line: the interpreter, followed through env; false when the body has none.
bool read_shebang(byte_span body, text_finding& out);
// PEM, PGP and OpenSSH armour, and OpenSSH public keys and known-hosts lines.
bool read_armour(byte_span body, text_finding& out);
// Everything told by the cues of the lines: source code, configuration, records, prose forms.
// Leaves out.kind plain when nothing speaks.
void read_lines(byte_span body, bool cut, text_finding& out);
