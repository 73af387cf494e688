// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "output/output.h"

namespace {

// Frees the string that report_to_json hands over, even when the test leaves early. Don't copy an
// instance: the implicit copy would share the pointer and both destructors would free it.
struct owned_text {
    char* data = nullptr;
    ~owned_text() { std::free(data); }
};

// Returns the JSON form of one string. The result is built from the buffer's length, not as a C
// string, so a stray NUL byte would show up in the comparison.
std::string escaped(const char* text) {
    text_buffer b{};
    EXPECT_EQ(json_append_string(&b, text), 0);
    std::string out(b.data, b.length);
    std::free(b.data);
    return out;
}

// A null result is recorded as a failure and turned into an empty string, so the caller's
// comparison fails too instead of reading through a null pointer.
std::string to_json(const file_report& r) {
    owned_text t{report_to_json(r)};
    EXPECT_NE(t.data, nullptr);
    return t.data != nullptr ? std::string(t.data) : std::string();
}

// Fills what numeric fields have in common and leaves the integer and float values at zero, so the
// caller must set the one that its type uses. The text is borrowed, usually a literal, and must
// not be freed through the field.
decoded_field number_field(uint32_t offset, uint32_t size, const char* name, field_type type,
                           const char* text) {
    decoded_field f{};
    f.offset = offset;
    f.size = size;
    f.name = name;
    f.type = type;
    f.has_number = 1;
    f.display = const_cast<char*>(text);
    f.raw = const_cast<char*>(text);
    return f;
}

}  // namespace

TEST(TextBuffer, GrowsByDoublingFrom256) {
    // One byte of capacity is kept for the terminator. 255 bytes plus NUL just fit 256, 256 bytes
    // need 257 and so double to 512, and 1000 bytes need 1001, which takes two doublings to 1024.
    struct { uint64_t first; uint64_t capacity; } cases[] = {{255, 256}, {256, 512}, {1000, 1024}};
    for (auto c : cases) {
        text_buffer b{};
        std::string bytes(c.first, 'x');
        ASSERT_EQ(buf_append(&b, bytes.data(), bytes.size()), 0);
        EXPECT_EQ(b.capacity, c.capacity) << c.first;
        EXPECT_EQ(b.length, c.first);
        EXPECT_EQ(b.data[b.length], '\0');
        std::free(b.data);
    }

    // Growth of a buffer already in use: 250 + 10 bytes plus the terminator is 261, past the first
    // capacity of 256.
    text_buffer b{};
    std::string bytes(250, 'y');
    ASSERT_EQ(buf_append(&b, bytes.data(), bytes.size()), 0);
    ASSERT_EQ(b.capacity, 256u);
    ASSERT_EQ(buf_append(&b, bytes.data(), 10), 0);
    EXPECT_EQ(b.capacity, 512u);
    EXPECT_EQ(b.length, 260u);
    std::free(b.data);

    // Appending nothing still allocates, so data becomes a valid empty string instead of staying
    // null.
    text_buffer empty{};
    ASSERT_EQ(buf_append_str(&empty, ""), 0);
    EXPECT_EQ(empty.capacity, 256u);
    EXPECT_STREQ(empty.data, "");
    std::free(empty.data);
}

TEST(TextBuffer, KeepsNulBytesAndFormatsLongPiecesWhole) {
    text_buffer b{};
    // The explicit length carries the NUL through; the comparison below spans four bytes to
    // include the terminator after "b".
    ASSERT_EQ(buf_append(&b, "a\0b", 3), 0);
    EXPECT_EQ(b.length, 3u);
    EXPECT_EQ(std::memcmp(b.data, "a\0b\0", 4), 0);
    std::free(b.data);

    // The format pads 7 with zeros to the given width, so a piece cut short would lose its final
    // 7. The first two widths stand on either side of 512 once the terminator is counted, and 5000
    // needs several doublings.
    for (int width : {511, 512, 5000}) {
        text_buffer p{};
        ASSERT_EQ(buf_printf(&p, "%0*d", width, 7), 0);
        ASSERT_EQ(p.length, static_cast<uint64_t>(width));
        EXPECT_EQ(p.data[width - 1], '7');
        EXPECT_EQ(std::string(p.data, width - 1), std::string(width - 1, '0'));
        std::free(p.data);
    }
}

TEST(JsonString, EscapesExactlyTheControlBytesQuoteAndBackslash) {
    EXPECT_EQ(escaped("\t\"\\\x01"), "\"\\t\\\"\\\\\\u0001\"");
    EXPECT_EQ(escaped("\b\f\n\r"), "\"\\b\\f\\n\\r\"");
    // Control bytes without a short escape take the four-digit form with lowercase hex. The slash
    // and 0x7f, checked next, pass through unchanged.
    EXPECT_EQ(escaped("\x1b\x0b\x0e\x1f"), "\"\\u001b\\u000b\\u000e\\u001f\"");
    EXPECT_EQ(escaped("a/b\x7f"), "\"a/b\x7f\"");
    EXPECT_EQ(escaped("\xe2\x80\x94"), "\"\xe2\x80\x94\"");
    EXPECT_EQ(escaped(""), "\"\"");
    // A null pointer becomes the bare JSON null, which keeps it apart from the empty string above.
    EXPECT_EQ(escaped(nullptr), "null");
}

// Well-formed UTF-8 stands as it is; every other byte becomes the lone surrogate that Python's
// surrogateescape gives it, so that strict parsers read the line and the bytes come back.
TEST(JsonString, BytesOutsideWellFormedUtf8BecomeSurrogateEscapes) {
    const struct {
        const char* text;
        const char* json;
    } cases[] = {
        {"\xff", "\"\\udcff\""},
        {"caf\xe9", "\"caf\\udce9\""},                        // Latin-1
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},                    // the same in UTF-8
        {"\x80\xbf", "\"\\udc80\\udcbf\""},                    // stray continuation bytes
        {"\xc0\xaf", "\"\\udcc0\\udcaf\""},                    // overlong "/"
        {"\xc2", "\"\\udcc2\""},                               // cut short at the end
        {"\xe2\x82z", "\"\\udce2\\udc82z\""},                  // cut short before a letter
        {"\xed\xa0\x80", "\"\\udced\\udca0\\udc80\""},         // a surrogate encoded
        {"\xef\xbf\xbf", "\"\xef\xbf\xbf\""},                 // U+FFFF is well formed
        {"\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},          // U+1F600
        {"\xf4\x8f\xbf\xbf", "\"\xf4\x8f\xbf\xbf\""},          // U+10FFFF, the last
        {"\xf4\x90\x80\x80", "\"\\udcf4\\udc90\\udc80\\udc80\""},  // above U+10FFFF
        {"\xf5\xfe", "\"\\udcf5\\udcfe\""},
        {"\xe0\x80\x80", "\"\\udce0\\udc80\\udc80\""},         // overlong three bytes
        {"a\xff\n", "\"a\\udcff\\n\""},
    };
    for (const auto& c : cases) EXPECT_EQ(escaped(c.text), c.json) << c.text;
}

// The CSV form of a text: valid UTF-8, and the bytes come back by reading "\\" as a backslash
// and "\xNN" as a byte.
std::string csv_bytes(const std::string& field) {
    // Reverses the escaping in one pass from left to right, so that the test below can compare the
    // result with the original bytes.
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // The doubled backslash must be tried before the \x form. In lit\\xe9 the pair yields one
        // backslash and "xe9" stays plain text; the other order of reading would produce the byte
        // 0xe9.
        if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (field[i] == '\\' && i + 3 < field.size() + 0 && field[i + 1] == 'x' &&
                   std::isxdigit(static_cast<unsigned char>(field[i + 2])) &&
                   std::isxdigit(static_cast<unsigned char>(field[i + 3]))) {
            // Both characters are known to be hex digits here, so stoi cannot throw: "e9" becomes
            // 233, stored as a single byte.
            out += static_cast<char>(std::stoi(field.substr(i + 2, 2), nullptr, 16));
            // Three steps here and one from the loop pass the four characters of the escape.
            i += 3;
        } else {
            // A backslash that starts neither form stands for itself, which is why a path such as
            // C:\dir needs no escaping.
            out += field[i];
        }
    }
    return out;
}

TEST(CsvText, BytesOutsideUtf8AreEscapedAndComeBack) {
    // A null csv means that utf8_escaped must return false. Backslashes are doubled only where a
    // reader could take them for the start of an escape, so ordinary Windows paths stay as they
    // are.
    const struct {
        std::string text;
        const char* csv;  // null: the text is its own form
    } cases[] = {
        {"plain name.png", nullptr},
        {"caf\xc3\xa9 C:\\dir\\file", nullptr},  // UTF-8, and backslashes no escape could follow
        {"trailing\\", nullptr},
        {"caf\xe9.png", "caf\\xe9.png"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},       // an encoded surrogate
        {"lit\\xe9", "lit\\\\xe9"},                 // a backslash before "x" is doubled
        {"two\\\\", "two\\\\\\"},                 // before another backslash, the first
        {"end\\\xe9", "end\\\\\\xe9"},             // and before an escaped byte
        {"\\b\xe9", "\\b\\xe9"},                    // one before anything else stays single
    };
    for (const auto& c : cases) {
        // The marker text shows that a false return leaves the output string alone, so callers
        // must then use the original text.
        std::string out = "untouched";
        const bool changed = utf8_escaped(c.text, out);
        EXPECT_EQ(changed, c.csv != nullptr) << c.text;
        if (!changed) {
            EXPECT_EQ(out, "untouched");
            continue;
        }
        EXPECT_EQ(out, c.csv) << c.text;
        // Checks that the escaping loses nothing. Three backslashes after "two" read back as a
        // pair and a single one, giving the original two.
        EXPECT_EQ(csv_bytes(out), c.text);
    }
}

TEST(JsonReport, GifExampleIsByteExact) {
    static const char* names[] = {"signature", "width", "height", "packed", "background_color",
                                  "aspect_ratio"};
    // The magic is four bytes at offset 0, printed below in hex as 47 49 46 38. The last
    // initializer is 0 here and the report says "little"; the .BIN entries further down end in 1
    // and report "big".
    const format_entry gif{259, ".GIF", "GIF image", "GIF8", 4, 0, nullptr, 0, format_kind::binary, 0};
    file_report r{};
    r.path = const_cast<char*>("logo.gif");
    r.size = 800;
    r.id.format = &gif;
    r.id.identified_by = "magic";
    r.header.present = 1;
    decoded_field fields[6];
    fields[0] = decoded_field{};
    fields[0].offset = 0;
    fields[0].size = 6;
    fields[0].name = names[0];
    fields[0].type = field_type::ascii;
    // The report takes an ascii value from raw. The display text already has quotes around it and
    // would come out with escaped ones inside the JSON string.
    fields[0].raw = const_cast<char*>("GIF89a");
    fields[0].display = const_cast<char*>("\"GIF89a\"");
    fields[1] = number_field(6, 2, names[1], field_type::u16, "16");
    fields[1].uint_value = 16;
    fields[2] = number_field(8, 2, names[2], field_type::u16, "16");
    fields[2].uint_value = 16;
    fields[3] = number_field(10, 1, names[3], field_type::u8, "247");
    fields[3].uint_value = 247;
    // The last two fields keep the zero that number_field leaves in uint_value, which is the value
    // expected for them.
    fields[4] = number_field(11, 1, names[4], field_type::u8, "0");
    fields[5] = number_field(12, 1, names[5], field_type::u8, "0");
    // The report only points at this local array, so the array must outlive the to_json call.
    r.header.fields = fields;
    r.header.field_count = 6;
    // The binary's own test expects this same line for an 800-byte logo.gif; a change to the
    // format has to be made in both places.
    EXPECT_EQ(to_json(r),
              R"J({"file":"logo.gif","size":800,"identified":true,"format":{"task":259,"ext":".GIF","name":"GIF image","kind":"binary","endian":"little"},"identified_by":"magic","magic":{"bytes":"47 49 46 38","offset":0},"header":{"endian":"little","fields":[{"offset":0,"size":6,"name":"signature","type":"ascii","value":"GIF89a"},{"offset":6,"size":2,"name":"width","type":"u16","value":16},{"offset":8,"size":2,"name":"height","type":"u16","value":16},{"offset":10,"size":1,"name":"packed","type":"u8","value":247},{"offset":11,"size":1,"name":"background_color","type":"u8","value":0},{"offset":12,"size":1,"name":"aspect_ratio","type":"u8","value":0}]}})J");
}

TEST(JsonReport, UnknownAndUnreadableFilesStopAfterTheirError) {
    // With no format set, "identified" is false and the format, magic and header members are left
    // out.
    file_report unknown{};
    unknown.path = const_cast<char*>("sample");
    unknown.size = 3;
    unknown.status = status_unknown;
    unknown.error = const_cast<char*>("unknown format (no magic match, no known extension)");
    unknown.hexdump = const_cast<char*>("00 01 02");
    EXPECT_EQ(to_json(unknown),
              R"J({"file":"sample","size":3,"identified":false,"error":"unknown format (no magic match, no known extension)","hexdump":"00 01 02"})J");

    // An empty hexdump still prints its member, while the null one in the missing file below
    // leaves it out.
    unknown.hexdump = const_cast<char*>("");
    unknown.size = 0;
    EXPECT_EQ(to_json(unknown),
              R"J({"file":"sample","size":0,"identified":false,"error":"unknown format (no magic match, no known extension)","hexdump":""})J");

    file_report missing{};
    // The path mixes a quote, a backslash and a UTF-8 letter: the first two get escaped and the
    // letter passes through.
    missing.path = const_cast<char*>("no/such \"file\"\\\xc3\xa9");
    // A size of -1 stands for unknown and prints as null, unlike the real size 0 above.
    missing.size = -1;
    missing.status = status_unreadable;
    missing.error = const_cast<char*>("No such file or directory");
    EXPECT_EQ(to_json(missing),
              "{\"file\":\"no/such \\\"file\\\"\\\\\xc3\xa9\",\"size\":null,\"identified\":false,"
              "\"error\":\"No such file or directory\"}");

    file_report big{};
    big.path = const_cast<char*>("huge");
    // 3 GiB is above the signed 32-bit maximum of 2147483647, so a narrowed size would print
    // wrongly. No error is set either, and that member disappears.
    big.size = 3221225472LL;
    EXPECT_EQ(to_json(big), R"J({"file":"huge","size":3221225472,"identified":false})J");
}

namespace {

// The .BIN entry as binary, unknown and text kinds, for the members that follow the kind.
const format_entry bin{62, ".BIN", "Bin File", "", 0, 0, nullptr, 0, format_kind::binary, 1};
// Differs from bin in its kind alone, so a change in the output can only come from the kind.
const format_entry bin_unknown{62, ".BIN", "Bin File", "", 0, 0, nullptr, 0, format_kind::unknown, 1};
const format_entry bin_text{62, ".BIN", "Bin File", "", 0, 0, nullptr, 0, format_kind::text, 1};
// This entry and the next share the same four magic bytes, which makes them natural rival
// candidates for one file.
const format_entry zip{857, ".ZIP", "ZIP archive", "PK\x03\x04", 4, 0, nullptr, 0, format_kind::binary, 0};
const format_entry jar{321, ".JAR", "JAR", "PK\x03\x04", 4, 0, nullptr, 0, format_kind::binary, 0};

// The smallest identified report: no header, hexdump, document or geotags. Tests add one part at a
// time and compare what follows bin_prefix.
file_report identified_binary() {
    file_report r{};
    r.path = const_cast<char*>("x.bin");
    r.size = 10;
    r.id.format = &bin;
    r.id.identified_by = "extension";
    return r;
}

// Stops before the closing brace so that each test can append its own members and close the
// object. There is no "magic" member because the extension identified the file.
const std::string bin_prefix =
    R"J({"file":"x.bin","size":10,"identified":true,"format":{"task":62,"ext":".BIN","name":"Bin File","kind":"binary","endian":"big"},"identified_by":"extension")J";

}  // namespace

TEST(JsonReport, FieldValuesByType) {
    file_report r = identified_binary();
    r.header.present = 1;
    decoded_field f[7];
    f[0] = number_field(0, 1, "a", field_type::i8, "-1");
    f[0].int_value = -1;
    f[1] = number_field(1, 1, "b", field_type::u8, "255");
    f[1].uint_value = 255;
    f[2] = number_field(2, 8, "c", field_type::u64, "18446744073709551615");
    // The largest 64-bit value, which neither a signed integer nor a double can hold exactly; it
    // must be printed as unsigned.
    f[2].uint_value = UINT64_MAX;
    f[3] = number_field(10, 8, "d", field_type::f64, "0.1");
    f[3].is_float = 1;
    // Printed with 17 significant digits, enough to restore any double exactly, and so not as the
    // display text "0.1".
    f[3].float_value = 0.1;
    f[4] = number_field(18, 4, "e", field_type::f32, "nan");
    f[4].is_float = 1;
    // JSON has no number for NaN or infinity, so these two values are written as strings.
    f[4].float_value = std::numeric_limits<double>::quiet_NaN();
    f[5] = number_field(22, 8, "g", field_type::f64, "-inf");
    f[5].is_float = 1;
    f[5].float_value = -std::numeric_limits<double>::infinity();
    f[6] = decoded_field{};
    f[6].offset = 40;
    f[6].size = 4;
    f[6].name = "late";
    f[6].type = field_type::u32;
    // An unavailable field reports null plus a reason, which appears without the parentheses of
    // the display text.
    f[6].unavailable = 1;
    f[6].display = const_cast<char*>("(beyond header window / EOF)");
    r.header.fields = f;
    r.header.field_count = 7;
    EXPECT_EQ(to_json(r),
              bin_prefix + R"J(,"header":{"endian":"big","fields":[)J"
                           R"J({"offset":0,"size":1,"name":"a","type":"i8","value":-1},)J"
                           R"J({"offset":1,"size":1,"name":"b","type":"u8","value":255},)J"
                           R"J({"offset":2,"size":8,"name":"c","type":"u64","value":18446744073709551615},)J"
                           R"J({"offset":10,"size":8,"name":"d","type":"f64","value":0.10000000000000001},)J"
                           R"J({"offset":18,"size":4,"name":"e","type":"f32","value":"nan"},)J"
                           R"J({"offset":22,"size":8,"name":"g","type":"f64","value":"-inf"},)J"
                           R"J({"offset":40,"size":4,"name":"late","type":"u32","value":null,"unavailable":"beyond header window / EOF"}]}})J");

    // A header that is present but has no fields prints an empty array, not the note used when
    // there is no header.
    r.header.field_count = 0;
    r.header.fields = nullptr;
    EXPECT_EQ(to_json(r), bin_prefix + R"J(,"header":{"endian":"big","fields":[]}})J");

    // Raw is null but the field isn't marked unavailable, so its value is an empty string; null is
    // kept for unavailable fields.
    decoded_field text{};
    text.offset = 0;
    text.size = 3;
    text.name = "raw_missing";
    text.type = field_type::bytes;
    r.header.fields = &text;
    r.header.field_count = 1;
    EXPECT_EQ(to_json(r), bin_prefix + R"J(,"header":{"endian":"big","fields":[{"offset":0,"size":3,"name":"raw_missing","type":"bytes","value":""}]}})J");
}

TEST(JsonReport, NoteHexdumpCandidatesAndDocuments) {
    // Neither a header nor a document is set, which is the case where the note appears.
    file_report r = identified_binary();
    r.hexdump = const_cast<char*>("00 11");
    EXPECT_EQ(to_json(r), bin_prefix + R"J(,"note":"no header layout derived (derivation: magic-only)","hexdump":"00 11"})J");
    // The derivation named in the note follows the kind: "magic-only" for binary, "unknown" for
    // unknown.
    r.id.format = &bin_unknown;
    r.hexdump = nullptr;
    // Swaps the kind inside the prefix. The first "binary" in it is the kind's value, and 6 is the
    // length of that word.
    EXPECT_EQ(to_json(r), bin_prefix.substr(0, bin_prefix.find("binary")) + "unknown" +
                              bin_prefix.substr(bin_prefix.find("binary") + 6) +
                              R"J(,"note":"no header layout derived (derivation: unknown)"})J");

    file_report d = identified_binary();
    d.id.format = &bin_text;
    d.id.candidate_count = 2;
    d.id.candidates[0] = &zip;
    d.id.candidates[1] = &jar;
    d.document.type = document_type::xml;
    d.document.declaration = const_cast<char*>("<?xml version=\"1.0\"?>");
    d.document.version = const_cast<char*>("1.1");
    std::string json = to_json(d);
    // The fragment runs to the final brace, which fixes the candidates in array order and the
    // document as the last member.
    EXPECT_NE(json.find(R"J("other_candidates":[{"ext":".ZIP","task":857},{"ext":".JAR","task":321}],"document":{"type":"xml","declaration":"<?xml version=\"1.0\"?>","version":"1.1"}})J"), std::string::npos) << json;

    // The declaration and version set for XML are still there but no longer print, since the
    // document's type picks its members. A null first_key is left out, whereas the null first line
    // of a text document prints as "".
    d.document.type = document_type::json;
    d.document.first_key = nullptr;
    EXPECT_NE(to_json(d).find(R"J("document":{"type":"json"}})J"), std::string::npos);
    d.document.type = document_type::text;
    EXPECT_NE(to_json(d).find(R"J("document":{"type":"text","first_line":""}})J"), std::string::npos);
}

TEST(JsonReport, GeotagsMemberFollowsTheSearchStatus) {
    file_report r = identified_binary();
    r.hexdump = const_cast<char*>("");
    std::string base = bin_prefix + R"J(,"note":"no header layout derived (derivation: magic-only)","hexdump":"")J";
    EXPECT_EQ(to_json(r), base + "}");
    // A non-null searched with no items prints an empty array. That separates a search that found
    // nothing from no search at all, where the member is missing.
    r.geotags.searched = "a search";
    EXPECT_EQ(to_json(r), base + R"J(,"geotags":[]})J");

    geotag a{};
    a.valid = 1;
    std::strcpy(a.source, "EXIF GPS IFD (TIFF IFD0)");
    a.latitude = 43.467081666666665;
    a.longitude = -11.885;
    a.has_altitude = 1;
    a.altitude_m = -12;
    a.has_datum = 1;
    std::strcpy(a.datum, "WGS-84");
    a.has_datetime = 1;
    std::strcpy(a.datetime_utc, "2008-10-23 14:27:07");
    // Its has_ flags stay zero, so altitude, datum and time are left out for this tag rather than
    // printed as zero or null.
    geotag b{};
    b.valid = 1;
    std::strcpy(b.source, "XMP \"packet\"");
    b.latitude = 0.5;
    b.longitude = -1;
    r.geotags.items[0] = a;
    r.geotags.items[1] = b;
    r.geotags.count = 2;
    EXPECT_EQ(to_json(r),
              base + R"J(,"geotags":[{"source":"EXIF GPS IFD (TIFF IFD0)","latitude":43.467081666666665,"longitude":-11.885,"altitude_m":-12,"datum":"WGS-84","datetime_utc":"2008-10-23 14:27:07"},{"source":"XMP \"packet\"","latitude":0.5,"longitude":-1}]})J");
}

TEST(JsonReport, FieldTypeNames) {
    // Listed by numeric enumerator value, so inserting or reordering a field type means changing
    // this table as well. Values outside it, such as 1000, also give "unknown".
    const char* expected[] = {"u8",  "u16", "u32", "u64", "i8",    "i16",   "i32",
                              "i64", "f32", "f64", "ascii", "bytes", "unknown"};
    for (uint32_t i = 0; i < 13; ++i)
        EXPECT_STREQ(field_type_name(static_cast<field_type>(i)), expected[i]);
    EXPECT_STREQ(field_type_name(static_cast<field_type>(1000)), "unknown");
}
