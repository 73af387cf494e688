// SPDX-License-Identifier: MIT
// Writes formats.json: the catalogue as data, with the derivation of every layout. It is built
// from the table itself during the build, so the file can never drift from the program.
#include <cstdio>
#include <cstdlib>

#include "catalogue/catalogue.h"
#include "output/output.h"

namespace {

// Builds the whole JSON document in one memory buffer, then writes it to the path given on the
// command line. main walks format_catalogue in order and append_entry adds one object per entry.
// Every append ORs its result into rc, so a failure is checked once, before the output file is
// opened, and a failed build leaves an existing file untouched.
int append_entry(text_buffer* out, const format_entry& e) {
    int rc = 0;
    rc |= buf_printf(out, "{\"task\":%u,\"ext\":", e.task);
    rc |= json_append_string(out, e.ext);
    rc |= buf_append_str(out, ",\"name\":");
    rc |= json_append_string(out, e.name);
    rc |= buf_printf(out, ",\"kind\":\"%s\",\"endian\":\"%s\",\"signature\":", format_kind_name(e.kind),
                     e.big_endian ? "big" : "little");
    if (e.magic_len == 0) {
        rc |= buf_append_str(out, "null");
    } else {
        rc |= buf_append_str(out, "{\"hex\":\"");
        // Runs by length, so zero bytes inside a signature are kept. The cast stops a byte such as
        // 0x89 from sign-extending and printing as ffffff89 where char is signed.
        for (uint32_t i = 0; i < e.magic_len; ++i)
            rc |= buf_printf(out, "%02x", static_cast<unsigned char>(e.magic[i]));
        rc |= buf_printf(out, "\",\"offset\":%u}", e.magic_offset);
    }
    // With no MIME type the key is left out entirely, unlike signature, which is written as null.
    if (const char* mime = catalogue_mime(e.task)) {
        rc |= buf_append_str(out, ",\"mime\":");
        rc |= json_append_string(out, mime);
    }
    rc |= buf_append_str(out, ",\"layout\":[");
    for (int32_t i = 0; i < e.layout_count; ++i) {
        const layout_field& f = e.layout[i];
        rc |= buf_append_str(out, i ? ",{\"name\":" : "{\"name\":");
        rc |= json_append_string(out, f.name);
        rc |= buf_printf(out, ",\"offset\":%u,\"size\":%u,\"type\":\"%s\"}", f.offset, f.size,
                         field_type_name(f.type));
    }
    rc |= buf_append_str(out, "],\"derivation\":");
    rc |= json_append_string(out, e.derivation ? e.derivation : (e.kind == format_kind::unknown ? "unknown" : "magic-only"));
    rc |= buf_append_str(out, "}");
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s <output.json>\n", argv[0]);
        return 1;
    }
    text_buffer out{};
    int rc = buf_append_str(&out, "{\"formats\":[\n");
    for (std::size_t i = 0; i < format_catalogue.size(); ++i) {
        rc |= append_entry(&out, format_catalogue[i]);
        // JSON allows no trailing comma, so the last entry gets only a newline.
        rc |= buf_append_str(&out, i + 1 < format_catalogue.size() ? ",\n" : "\n");
    }
    rc |= buf_append_str(&out, "]}\n");
    if (rc != 0) {
        std::fprintf(stderr, "%s: out of memory\n", argv[0]);
        std::free(out.data);
        return 1;
    }
    std::FILE* f = std::fopen(argv[1], "wb");
    bool ok = f != nullptr && std::fwrite(out.data, 1, out.length, f) == out.length;
    // fclose flushes buffered data, so a full disk may show up only here, after fwrite has
    // reported success.
    if (f != nullptr && std::fclose(f) != 0) ok = false;
    std::free(out.data);
    if (!ok) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
