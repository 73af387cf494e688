// SPDX-License-Identifier: MIT
// ZIP archives: the directory reader of base/zip.h (end records, ZIP64, a stub ahead of the
// archive, members stored and deflated, caps) and the classifier's verdicts on what an archive
// holds, from its directory or, when that is damaged or missing, from its local headers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/zip.h"
#include "fixtures/content.h"

using namespace fixture;

namespace {

std::vector<std::string> names_in(const bytes& archive, uint64_t cap = span_cap) {
    const input_file file = input_file::of_memory(byte_span(archive));
    zip_end end;
    if (!find_zip_end(file, archive.size(), end)) return {"(no end record)"};
    zip_directory dir(file, end, cap);
    std::vector<std::string> names;
    zip_entry e;
    while (dir.next(e)) names.emplace_back(e.name);
    return names;
}

std::string member_text(const bytes& archive, const std::string& name, uint64_t cap) {
    const input_file file = input_file::of_memory(byte_span(archive));
    zip_end end;
    if (!find_zip_end(file, archive.size(), end)) return "(no end record)";
    zip_directory dir(file, end);
    zip_entry e;
    while (dir.next(e)) {
        if (e.name != name) continue;
        std::vector<uint8_t> out;
        if (!read_zip_member(file, e, cap, out)) return "(unreadable)";
        return std::string(out.begin(), out.end());
    }
    return "(missing)";
}

TEST(zip_directory, lists_entries_in_every_layout) {
    const std::vector<zip_member> members = {stored("a.txt", "alpha"), deflated("dir/b.txt", "beta beta beta")};
    const std::vector<std::string> expected = {"a.txt", "dir/b.txt"};
    EXPECT_EQ(names_in(zip_of(members)), expected);
    EXPECT_EQ(names_in(zip_of(members, {.zip64 = true})), expected);
    EXPECT_EQ(names_in(zip_of(members, {.prefix = bytes(3000, 0x90)})), expected);
    // A comment after the end record, up to the 65535 bytes it may hold.
    bytes commented = zip_of(members);
    set_le(commented, commented.size() - 2, 65535, 2);
    commented.resize(commented.size() + 65535, 'c');
    EXPECT_EQ(names_in(commented), expected);
    EXPECT_EQ(names_in(zip_of(members, {.drop_end = true})), std::vector<std::string>{"(no end record)"});
}

TEST(zip_directory, end_record_wherever_its_comment_puts_it) {
    // The end record is looked for in the last KiB first: comments that put the record, and the
    // ZIP64 locator before it, inside that KiB, across its start and before it; and bytes after
    // the comment, which leave only a record whose comment fits.
    const std::vector<zip_member> members = {stored("a.txt", "alpha"), deflated("dir/b.txt", "beta beta beta")};
    const std::vector<std::string> expected = {"a.txt", "dir/b.txt"};
    for (const bool zip64 : {false, true})
        for (const uint64_t comment : {0, 900, 982, 983, 995, 1002, 1003, 1010, 1030, 5000}) {
            bytes archive = zip_of(members, {.zip64 = zip64});
            set_le(archive, archive.size() - 2, comment, 2);
            archive.resize(archive.size() + comment, 'c');
            EXPECT_EQ(names_in(archive), expected) << "zip64 " << zip64 << ", comment " << comment;
            archive.resize(archive.size() + 7, 0);
            EXPECT_EQ(names_in(archive), expected) << "padded, zip64 " << zip64 << ", comment " << comment;
        }
}

TEST(zip_directory, members_stored_deflated_capped_and_through_a_stub) {
    const std::string long_text(5000, 'z');
    const bytes archive = zip_of({stored("s", "stored text"), deflated("d", long_text)},
                                 {.prefix = bytes(777, 0)});
    EXPECT_EQ(member_text(archive, "s", 100), "stored text");
    EXPECT_EQ(member_text(archive, "s", 6), "stored");
    EXPECT_EQ(member_text(archive, "d", 10000), long_text);
    EXPECT_EQ(member_text(archive, "d", 16), std::string(16, 'z'));
    EXPECT_EQ(member_text(zip_of({stored("s", "x")}, {.zip64 = true}), "s", 10), "x");
}

TEST(zip_directory, damaged_directories_stop_without_fault) {
    const bytes good = zip_of({stored("a"), stored("b"), stored("c")});
    const std::size_t end_at = good.size() - 22;
    // The directory's offset points at the end record itself: no central header there.
    bytes b = good;
    set_le(b, end_at + 16, end_at, 4);
    set_le(b, end_at + 12, 0, 4);
    EXPECT_TRUE(names_in(b).empty());
    // A directory size beyond the file.
    b = good;
    set_le(b, end_at + 12, 0x7fffffff, 4);
    EXPECT_EQ(names_in(b), std::vector<std::string>{"(no end record)"});
    // A name length running past the directory ends the listing at that entry.
    b = good;
    const std::size_t directory_at = good.size() - 22 - 3 * 47;
    set_le(b, directory_at + 47 + 28, 0xffff, 2);
    EXPECT_EQ(names_in(b), std::vector<std::string>{"a"});
    // A cap that cuts the directory lists what it holds whole.
    EXPECT_EQ(names_in(good, 47 * 2 + 10), (std::vector<std::string>{"a", "b"}));
}

TEST(zip_directory, local_headers_of_held_bytes) {
    const bytes archive = zip_of({stored("one", "1"), deflated("two", "22222222")}, {.drop_end = true});
    byte_reader r{byte_span(archive)};
    std::vector<std::string> names;
    zip_entry e;
    while (next_local_entry(r, e)) names.emplace_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(r.at_end());
}

struct interior_case {
    const char* what;
    std::vector<zip_member> members;
    const char* label;
    const char* extension;
};

const char* content_types_of(const char* main) {
    static std::string s;
    s = std::string("<?xml version=\"1.0\"?><Types><Override PartName=\"/x\" ContentType=\"application/vnd.") + main + "\"/></Types>";
    return s.c_str();
}

TEST(zip_interior, containers_by_what_they_hold) {
    const interior_case cases[] = {
        {"plain ZIP", {stored("notes.txt")}, "zip", "zip"},
        {"DOCX by its content types",
         {deflated("[Content_Types].xml", content_types_of("openxmlformats-officedocument.wordprocessingml.document.main+xml")),
          stored("_rels/.rels"), stored("word/document.xml")}, "docx", "docx"},
        {"DOCM by its content types",
         {deflated("[Content_Types].xml", content_types_of("ms-word.document.macroEnabled.main+xml")), stored("word/document.xml")}, "docm", "docm"},
        {"PPSX by its content types",
         {deflated("[Content_Types].xml", content_types_of("openxmlformats-officedocument.presentationml.slideshow.main+xml")), stored("ppt/presentation.xml")}, "ppsx", "ppsx"},
        {"XLSX by its folder alone", {stored("xl/workbook.xml")}, "xlsx", "xlsx"},
        {"PPTX by its folder alone", {stored("[Content_Types].xml", "<Types/>"), stored("ppt/slides/slide1.xml")}, "pptx", "pptx"},
        {"ODT", {stored("mimetype", "application/vnd.oasis.opendocument.text"), stored("content.xml")}, "odt", "odt"},
        {"ODS", {stored("mimetype", "application/vnd.oasis.opendocument.spreadsheet"), stored("content.xml")}, "ods", "ods"},
        {"ODP", {stored("mimetype", "application/vnd.oasis.opendocument.presentation")}, "odp", "odp"},
        {"ODG", {stored("mimetype", "application/vnd.oasis.opendocument.graphics")}, "odg", "odg"},
        {"EPUB", {stored("mimetype", "application/epub+zip"), stored("META-INF/container.xml")}, "epub", "epub"},
        {"mimetype not first", {stored("content.xml"), stored("mimetype", "application/vnd.oasis.opendocument.text")}, "odt", "odt"},
        {"unknown mimetype", {stored("mimetype", "application/x-something")}, "zip", "zip"},
        {"JAR", {stored("META-INF/MANIFEST.MF", "Manifest-Version: 1.0\n"), stored("a/B.class")}, "jar", "jar"},
        {"JAR without manifest", {stored("a/B.class")}, "jar", "jar"},
        {"WAR", {stored("META-INF/MANIFEST.MF"), stored("WEB-INF/web.xml")}, "war", "war"},
        {"APK", {stored("AndroidManifest.xml"), stored("classes.dex"), stored("resources.arsc")}, "apk", "apk"},
        {"XPI, legacy", {stored("install.rdf"), stored("chrome.manifest")}, "xpi", "xpi"},
        {"XPI, signed WebExtension", {stored("manifest.json"), stored("META-INF/mozilla.rsa")}, "xpi", "xpi"},
        {"manifest.json alone", {stored("manifest.json")}, "zip", "zip"},
        {"KMZ", {stored("doc.kml"), stored("files/icon.png")}, "kmz", "kmz"},
        {"KML deeper than the root", {stored("a/doc.kml")}, "zip", "zip"},
        {"3MF", {stored("[Content_Types].xml"), stored("3D/3dmodel.model")}, "3mf", "3mf"},
        {"VSIX", {stored("[Content_Types].xml"), stored("extension.vsixmanifest"), stored("extension/package.json")}, "vsix", "vsix"},
        {"NuGet", {stored("_rels/.rels"), stored("Package.nuspec"), stored("[Content_Types].xml"), stored("lib/a.dll")}, "nupkg", "nupkg"},
        {"wheel", {stored("pkg/__init__.py"), stored("pkg-1.0.dist-info/METADATA"), stored("pkg-1.0.dist-info/WHEEL")}, "wheel", "whl"},
    };
    for (const interior_case& c : cases) {
        const bytes archive = zip_of(c.members);
        const content_verdict v = classify(archive);
        EXPECT_EQ(label_of(v), c.label) << c.what;
        ASSERT_NE(v.type, nullptr);
        EXPECT_TRUE(type_uses_extension(*v.type, c.extension)) << c.what;
        // The same archive without its directory is told from its local headers.
        EXPECT_EQ(label_of(classify(zip_of(c.members, {.drop_end = true}))), c.label) << c.what << ", no directory";
        // And behind a self-extractor's stub.
        bytes stub = text("MZ");
        stub.resize(4096, 0);
        EXPECT_EQ(label_of(classify(zip_of(c.members, {.prefix = stub}))), "msdos") << c.what;
    }
}

TEST(zip_interior, a_docx_named_zip_and_a_zip_named_docx) {
    const bytes docx = zip_of({deflated("[Content_Types].xml", content_types_of("openxmlformats-officedocument.wordprocessingml.document.main+xml")),
                               stored("word/document.xml")});
    const content_verdict v = classify(docx);
    EXPECT_FALSE(type_uses_extension(*v.type, "zip"));
    const content_verdict z = classify(zip_of({stored("notes.txt")}));
    EXPECT_FALSE(type_uses_extension(*z.type, "docx"));
}

TEST(zip_interior, directory_out_of_the_window_and_cut_archives) {
    // The members fill more than the window: the directory is read from the file's end.
    std::vector<zip_member> members = {stored("padding.bin", std::string(100000, 'p')), stored("3D/3dmodel.model")};
    const bytes big = zip_of(members);
    EXPECT_EQ(label_of(classify(big)), "3mf");
    // Cut in the middle of the padding: no directory, the window's local headers name only a
    // padding member, and the verdict is a ZIP with a damaged directory.
    const bytes cut(big.begin(), big.begin() + 70000);
    const content_verdict v = classify(cut);
    EXPECT_EQ(label_of(v), "zip");
    EXPECT_STREQ(v.description, "Zip archive data, damaged directory");
    EXPECT_STREQ(classify(text(std::string_view("PK\x05\x06", 4))).description, "Zip archive data (empty)");
}

}  // namespace
