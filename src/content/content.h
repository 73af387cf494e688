// SPDX-License-Identifier: MIT
// What a file's bytes are, whatever its name says: a verdict from the header window and a few
// more bounded reads (a ZIP's central directory, an OLE2 directory sector, the first bytes of a
// compressed stream), for binary containers, executables, signature forms the catalogue's one
// signature per entry misses, and text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "base/bytes.h"
#include "base/input.h"

// One kind of content the classifier can name. Every member is a static text.
struct content_type {
    const char* label;        // stable short name for scripts: "jpeg", "docx", "elf", "python"
    const char* mime;         // the freedesktop.org shared MIME database's name for it
    const char* group;        // archive, audio, code, database, document, executable, font,
                              // image, text, video, ... (one of content_groups)
    const char* description;  // one line in the manner of file(1), when nothing more is known
    const char* extensions;   // the extensions the type uses, lower case, no dots, space-separated
    const char* catalogue_ext;  // the catalogue entry's extension (".DOCX") when it has one, else null
};

inline constexpr std::size_t content_description_size = 256;

// The groups a type belongs to, a fixed list.
inline constexpr const char* content_groups[] = {
    "archive", "audio", "code", "data", "database", "disk-image", "document",
    "executable", "font", "image", "key", "model", "text", "video",
};

// The classifier's verdict on one file.
struct content_verdict {
    const content_type* type = nullptr;  // null when nothing was recognised
    // The type's description, or a more specific one ("ELF 64-bit LSB pie executable, x86-64,
    // dynamically linked, interpreter /lib64/ld-linux-x86-64.so.2").
    char description[content_description_size] = {};
    // For text: "us-ascii", "utf-8", "utf-16le", "utf-16be", "utf-32le", "utf-32be",
    // "iso-8859-1" or "unknown-8bit"; null for binary content.
    const char* encoding = nullptr;
};

// The verdict on a file: window holds its first bytes (at most the header window), size is its
// size, and file may be read at other offsets, each read bounded, never the whole file.
content_verdict classify_content(const input_file& file, byte_span window, uint64_t size);

// Whether the verdict names what the bytes are: a type other than plain data.
bool verdict_names(const content_verdict& verdict);

// Every type a verdict may name, for the tests and for telling whether an extension belongs to
// another type than the verdict's.
std::span<const content_type* const> content_types();

// The extension of the catalogue entry a verdict of the type is reported as: its own, or for a
// dialect the catalogue does not name, its family's (XML for SVG); null when there is none.
const char* catalogue_ext_for(const content_type& type);

// Whether ext (with or without its dot, any case) is one the type uses.
bool type_uses_extension(const content_type& type, const char* ext);
// Whether ext (the same forms) is one that any type uses.
bool some_type_uses_extension(const char* ext);
// Whether ext (the same forms) is one a text form uses that a verdict of type does not rule
// out: a form the same text would read as type without its own cues (.hpp for C, .vim for
// plain text).
bool refining_type_uses_extension(const content_type& type, const char* ext);
