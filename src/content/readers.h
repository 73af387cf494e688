// SPDX-License-Identifier: MIT
// The binary readers of the content classifier, one function per family. Each looks at the
// window first and reads elsewhere in the file only where its format needs it, each read
// bounded; each returns true and fills the verdict when it recognised the bytes.
#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "base/input.h"
#include "content/content.h"

struct content_probe {
    const input_file& file;
    byte_span window;  // the file's first bytes
    uint64_t size;     // the whole file's size
    // The bytes at off, from the window when it holds them, else read into buffer; empty when
    // they are not all in the file. At most buffer_size bytes.
    static constexpr uint64_t buffer_size = 4096;
    byte_span bytes_at(uint64_t off, uint64_t n, uint8_t (&buffer)[buffer_size]) const;
};

// At most the first n bytes of s.
inline byte_span head_span(byte_span s, uint64_t n) { return s.size() <= n ? s : sub_span(s, 0, n); }

// The type's own description.
bool set_verdict(content_verdict& out, const content_type* type);
// The type with a description of its own, printf-style, cut at content_description_size.
bool set_verdict(content_verdict& out, const content_type* type, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Appends to the description, cut at its size.
void append_description(content_verdict& out, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Bytes from a file as a printable, NUL-terminated text for a description: up to the first NUL
// or the end, at most size - 1 characters, each unprintable byte shown as '?'.
void printable_text(byte_span s, char* out, std::size_t size);

bool read_executable(const content_probe& p, content_verdict& out);  // ELF, PE, Mach-O, bytecode
bool read_zip(const content_probe& p, content_verdict& out);         // ZIP and its interiors
bool read_ole2(const content_probe& p, content_verdict& out);        // OLE2 compound files
bool read_archive(const content_probe& p, content_verdict& out);     // archives, streams, disks
bool read_media(const content_probe& p, content_verdict& out);       // ISO media, RIFF, EBML, Ogg
bool read_signature(const content_probe& p, content_verdict& out);   // images, fonts, documents
// Formats told by weak marks (frame syncs, a tar header's checksum, DER, a CD001 sector), tried
// after every strong signature.
bool read_weak(const content_probe& p, content_verdict& out);
