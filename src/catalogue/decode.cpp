// SPDX-License-Identifier: MIT
// Header field decoding: the chosen entry's layout read from the header window into a table of
// typed, displayable values.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/text.h"
#include "catalogue/catalogue.h"

namespace {

constexpr const char* unavailable_text = "(beyond header window / EOF)";

// The number of bytes a numeric type reads; 0 for ascii and bytes, which read their size.
uint32_t type_width(field_type type) {
    switch (type) {
    case field_type::u8: case field_type::i8: return 1;
    case field_type::u16: case field_type::i16: return 2;
    case field_type::u32: case field_type::i32: case field_type::f32: return 4;
    case field_type::u64: case field_type::i64: case field_type::f64: return 8;
    default: return 0;
    }
}

void set_number_text(decoded_field& f, const char* format, auto value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    f.display = dup_string(text);
    f.raw = dup_string(text);
    f.has_number = 1;
}

void set_hex(decoded_field& f, byte_span p) {
    f.display = hex_spaced(p.data(), p.size());
    f.raw = hex_join(p.data(), p.size());
}

void set_ascii(decoded_field& f, byte_span p) {
    for (const uint8_t c : p) {
        if (c != 0 && (c < 32 || c > 126)) {
            set_hex(f, p);
            return;
        }
    }
    const uint64_t n = find_byte(p, 0, 0);
    f.raw = dup_bytes(p.data(), n);
    auto* quoted = static_cast<char*>(std::malloc(n + 3));
    if (quoted != nullptr)
        std::snprintf(quoted, n + 3, "\"%.*s\"", static_cast<int>(n),
                      reinterpret_cast<const char*>(p.data()));
    f.display = quoted;
}

// The field's bytes lie in the window: decode_header has checked its reach.
void decode_field(decoded_field& f, const byte_reader& window) {
    const uint64_t at = f.offset;
    uint8_t u8 = 0;
    uint16_t u16 = 0;
    uint32_t u32 = 0;
    uint64_t u64 = 0;
    const byte_span p = sub_span(window.bytes(), at, f.size);
    switch (f.type) {
    case field_type::u8:
        window.u8_at(at, u8);
        f.uint_value = u8;
        set_number_text(f, "%llu", static_cast<unsigned long long>(f.uint_value));
        break;
    case field_type::u16:
        window.u16_at(at, u16);
        f.uint_value = u16;
        set_number_text(f, "%llu", static_cast<unsigned long long>(f.uint_value));
        break;
    case field_type::u32:
        window.u32_at(at, u32);
        f.uint_value = u32;
        set_number_text(f, "%llu", static_cast<unsigned long long>(f.uint_value));
        break;
    case field_type::u64:
        window.u64_at(at, u64);
        f.uint_value = u64;
        set_number_text(f, "%llu", static_cast<unsigned long long>(f.uint_value));
        break;
    case field_type::i8:
        window.u8_at(at, u8);
        f.int_value = static_cast<int8_t>(u8);
        set_number_text(f, "%lld", static_cast<long long>(f.int_value));
        break;
    case field_type::i16:
        window.u16_at(at, u16);
        f.int_value = static_cast<int16_t>(u16);
        set_number_text(f, "%lld", static_cast<long long>(f.int_value));
        break;
    case field_type::i32:
        window.u32_at(at, u32);
        f.int_value = static_cast<int32_t>(u32);
        set_number_text(f, "%lld", static_cast<long long>(f.int_value));
        break;
    case field_type::i64:
        window.u64_at(at, u64);
        f.int_value = static_cast<int64_t>(u64);
        set_number_text(f, "%lld", static_cast<long long>(f.int_value));
        break;
    case field_type::f32: {
        window.u32_at(at, u32);
        float v;
        std::memcpy(&v, &u32, sizeof v);
        f.float_value = v;
        f.is_float = 1;
        set_number_text(f, "%g", f.float_value);
        break;
    }
    case field_type::f64: {
        window.u64_at(at, u64);
        std::memcpy(&f.float_value, &u64, sizeof f.float_value);
        f.is_float = 1;
        set_number_text(f, "%g", f.float_value);
        break;
    }
    case field_type::ascii:
        set_ascii(f, p);
        break;
    default:  // bytes, and any type the table does not know
        set_hex(f, p);
        break;
    }
}

}  // namespace

void decode_header(byte_span window, const format_entry& entry, header_table& out) {
    out = header_table{};
    out.present = 1;
    if (entry.layout_count < 1 || entry.layout == nullptr) return;
    auto* fields = static_cast<decoded_field*>(
        std::calloc(static_cast<std::size_t>(entry.layout_count), sizeof(decoded_field)));
    if (fields == nullptr) return;
    out.fields = fields;
    out.field_count = entry.layout_count;

    const byte_reader reader(window, entry.big_endian != 0);
    for (int32_t i = 0; i < entry.layout_count; ++i) {
        const layout_field& lf = entry.layout[i];
        decoded_field& f = fields[i];
        f.offset = lf.offset;
        f.size = lf.size;
        f.name = lf.name;
        f.type = lf.type;
        // A numeric read takes its type's width even if the table gave a smaller size, so the
        // bound covers whichever is larger.
        const uint32_t width = type_width(lf.type);
        if (!fits(window, lf.offset, width > lf.size ? width : lf.size)) {
            f.unavailable = 1;
            f.display = dup_string(unavailable_text);
            continue;
        }
        decode_field(f, reader);
    }
}

void free_header_table(header_table& table) {
    if (table.fields != nullptr) {
        for (int i = 0; i < table.field_count; ++i) {
            std::free(table.fields[i].display);
            std::free(table.fields[i].raw);
        }
        std::free(table.fields);
    }
    table = header_table{};
}
