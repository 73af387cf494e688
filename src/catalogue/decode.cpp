// Header field decoding: the chosen entry's layout read from the header window into a table of
// typed, displayable values.
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

void set_hex(decoded_field& f, const uint8_t* p, uint32_t size) {
    f.display = hex_spaced(p, size);
    f.raw = hex_join(p, size);
}

void set_ascii(decoded_field& f, const uint8_t* p, uint32_t size) {
    for (uint32_t i = 0; i < size; ++i) {
        if (p[i] != 0 && (p[i] < 32 || p[i] > 126)) {
            set_hex(f, p, size);
            return;
        }
    }
    const void* nul = std::memchr(p, 0, size);
    const auto n = static_cast<uint32_t>(nul != nullptr ? static_cast<const uint8_t*>(nul) - p : size);
    f.raw = dup_bytes(p, n);
    auto* quoted = static_cast<char*>(std::malloc(std::size_t{n} + 3));
    if (quoted != nullptr)
        std::snprintf(quoted, std::size_t{n} + 3, "\"%.*s\"", static_cast<int>(n),
                      reinterpret_cast<const char*>(p));
    f.display = quoted;
}

void decode_field(decoded_field& f, const uint8_t* p, int big_endian) {
    switch (f.type) {
    case field_type::u8:
        f.uint_value = p[0];
        set_number_text(f, "%llu", static_cast<unsigned long long>(f.uint_value));
        break;
    case field_type::u16:
        f.uint_value = read_u16(p, big_endian);
        set_number_text(f, "%llu", static_cast<unsigned long long>(f.uint_value));
        break;
    case field_type::u32:
        f.uint_value = read_u32(p, big_endian);
        set_number_text(f, "%llu", static_cast<unsigned long long>(f.uint_value));
        break;
    case field_type::u64:
        f.uint_value = read_u64(p, big_endian);
        set_number_text(f, "%llu", static_cast<unsigned long long>(f.uint_value));
        break;
    case field_type::i8:
        f.int_value = static_cast<int8_t>(p[0]);
        set_number_text(f, "%lld", static_cast<long long>(f.int_value));
        break;
    case field_type::i16:
        f.int_value = static_cast<int16_t>(read_u16(p, big_endian));
        set_number_text(f, "%lld", static_cast<long long>(f.int_value));
        break;
    case field_type::i32:
        f.int_value = static_cast<int32_t>(read_u32(p, big_endian));
        set_number_text(f, "%lld", static_cast<long long>(f.int_value));
        break;
    case field_type::i64:
        f.int_value = static_cast<int64_t>(read_u64(p, big_endian));
        set_number_text(f, "%lld", static_cast<long long>(f.int_value));
        break;
    case field_type::f32: {
        const uint32_t bits = read_u32(p, big_endian);
        float v;
        std::memcpy(&v, &bits, sizeof v);
        f.float_value = v;
        f.is_float = 1;
        set_number_text(f, "%g", f.float_value);
        break;
    }
    case field_type::f64: {
        const uint64_t bits = read_u64(p, big_endian);
        std::memcpy(&f.float_value, &bits, sizeof f.float_value);
        f.is_float = 1;
        set_number_text(f, "%g", f.float_value);
        break;
    }
    case field_type::ascii:
        set_ascii(f, p, f.size);
        break;
    default:  // bytes, and any type the table does not know
        set_hex(f, p, f.size);
        break;
    }
}

}  // namespace

void decode_header(const uint8_t* window, uint64_t len, const format_entry& entry,
                   file_report* report) {
    if (report == nullptr) return;
    if (window == nullptr) len = 0;
    report->has_header = 1;
    report->field_count = 0;
    if (entry.layout_count < 1 || entry.layout == nullptr) return;
    auto* fields = static_cast<decoded_field*>(
        std::calloc(static_cast<std::size_t>(entry.layout_count), sizeof(decoded_field)));
    if (fields == nullptr) return;
    report->fields = fields;
    report->field_count = entry.layout_count;

    for (int32_t i = 0; i < entry.layout_count; ++i) {
        const layout_field& lf = entry.layout[i];
        decoded_field& f = fields[i];
        f.offset = lf.offset;
        f.size = lf.size;
        f.name = lf.name;
        f.type = lf.type;
        // A numeric read takes its type's width even if the table gave a smaller size, so the
        // bound covers whichever is larger. Both are 32-bit: the 64-bit sum cannot overflow.
        const uint32_t width = type_width(lf.type);
        const uint64_t reach = uint64_t{lf.offset} + (width > lf.size ? width : lf.size);
        if (reach > len) {
            f.unavailable = 1;
            f.display = dup_string(unavailable_text);
            continue;
        }
        decode_field(f, window + lf.offset, static_cast<int>(entry.big_endian));
    }
}
