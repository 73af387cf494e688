// SPDX-License-Identifier: MIT
// The content types as data: labels, groups, catalogue extensions, the extension test, and
// every MIME type morvi can print (the content types, text ones included, and the catalogue's
// table) against the installed shared MIME database.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "content/content.h"

namespace {

TEST(content_types, labels_groups_and_texts) {
    std::set<std::string> labels;
    ASSERT_FALSE(content_types().empty());
    for (const content_type* t : content_types()) {
        ASSERT_NE(t, nullptr);
        const std::string label = t->label;
        EXPECT_TRUE(labels.insert(label).second) << "label twice: " << label;
        EXPECT_FALSE(label.empty());
        for (char c : label)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '-')
                << label;
        bool known_group = false;
        for (const char* g : content_groups) known_group |= t->group != nullptr && std::string_view(g) == t->group;
        EXPECT_TRUE(known_group) << label << " is in group " << (t->group ? t->group : "(null)");
        ASSERT_NE(t->description, nullptr);
        EXPECT_GT(std::strlen(t->description), 0u) << label;
        EXPECT_LT(std::strlen(t->description), content_description_size) << label;
        ASSERT_NE(t->mime, nullptr) << label;
        EXPECT_NE(std::string_view(t->mime).find('/'), std::string_view::npos) << label;
        ASSERT_NE(t->extensions, nullptr) << label;
        // Extensions are lower case; some hold a sign (c++, ca-bundle, dpkg-old).
        for (const char* p = t->extensions; *p; ++p)
            EXPECT_TRUE(*p == ' ' || *p == '+' || *p == '-' || std::islower(static_cast<unsigned char>(*p)) ||
                        std::isdigit(static_cast<unsigned char>(*p)))
                << label << " extensions \"" << t->extensions << "\"";
    }
}

// A verdict maps to the catalogue entry through catalogue_ext, which must be the catalogue's
// own text for an entry it has.
TEST(content_types, catalogue_extensions_name_entries) {
    std::set<std::string> catalogue;
    for (const format_entry& e : format_catalogue) catalogue.insert(e.ext);
    for (const content_type* t : content_types()) {
        if (t->catalogue_ext == nullptr) continue;
        EXPECT_TRUE(catalogue.count(t->catalogue_ext)) << t->label << ": " << t->catalogue_ext;
    }
}

TEST(content_types, extension_test) {
    const content_type* jpeg = nullptr;
    const content_type* tar_gz = nullptr;
    for (const content_type* t : content_types()) {
        if (std::string_view(t->label) == "jpeg") jpeg = t;
        if (std::string_view(t->label) == "tar-gz") tar_gz = t;
    }
    ASSERT_NE(jpeg, nullptr);
    ASSERT_NE(tar_gz, nullptr);
    struct {
        const content_type* type;
        const char* ext;
        bool uses;
    } cases[] = {
        {jpeg, "jpg", true},   {jpeg, ".JPG", true}, {jpeg, "Jpeg", true}, {jpeg, "jp", false},
        {jpeg, "jpgx", false}, {jpeg, "", false},    {jpeg, ".", false},   {jpeg, nullptr, false},
        {jpeg, "png", false},  {tar_gz, "tgz", true}, {tar_gz, "gz", true}, {tar_gz, "tar", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(type_uses_extension(*c.type, c.ext), c.uses) << c.type->label << " " << (c.ext ? c.ext : "(null)");
}

// The one lookup over all types answers as asking each type would, for every extension a type
// lists (in the forms a path gives it) and for names no type has.
TEST(content_types, some_type_uses_extension) {
    std::vector<std::string> names = {"", ".", "..", "zz-none", "jpg.", ".JPG", "TxT", "c++", "tar.gz", "a b"};
    for (const content_type* t : content_types())
        for (std::string_view list = t->extensions; !list.empty();) {
            const std::size_t end = std::min(list.find(' '), list.size());
            const std::string word(list.substr(0, end));
            std::string upper = word;
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            names.insert(names.end(), {word, "." + word, upper, word + "x"});
            list.remove_prefix(std::min(end + 1, list.size()));
        }
    for (const std::string& name : names) {
        bool any = false;
        for (const content_type* t : content_types()) any = any || type_uses_extension(*t, name.c_str());
        EXPECT_EQ(some_type_uses_extension(name.c_str()), any) << '"' << name << '"';
    }
    EXPECT_FALSE(some_type_uses_extension(nullptr));
}

// Names the database has no type or alias for: each is the IANA registration or, where there is
// none, the name file(1) prints.
const std::set<std::string> mime_exceptions = {
    "application/x-pie-executable",                // file(1): the database has no PIE type
    "application/vnd.microsoft.portable-executable",  // IANA
    "application/x-mach-binary",                   // file(1)
    "application/wasm",                            // IANA
    "application/tzif",                            // IANA (RFC 9636)
    "application/x-terminfo",                      // file(1)
    "application/x-terminfo2",                     // file(1)
    "application/vnd.ms-outlook",                  // IANA
    "application/x-java-jmod",                     // file(1)
    "application/x-matlab-data",                   // file(1)
    "application/x-bentley-dgn",                   // file(1)
    "application/x-stargallery-thm",               // file(1)
    "application/x-stargallery-sdg",               // file(1)
    "image/x-qoi",                                 // file(1)
    "application/x-ms-shortcut",                   // file(1)
    "application/x-ndjson",                        // file(1)
    "text/x-msdos-batch",                          // file(1)
    "application/vnd.ms-fontobject",               // IANA
    "application/vnd.cups-ppd",                    // IANA
    "model/vnd.collada+xml",                       // IANA
    "model/x3d+xml",                               // IANA
};

TEST(content_types, every_mime_type_is_in_the_shared_database) {
    std::ifstream types("/usr/share/mime/types");
    std::ifstream aliases("/usr/share/mime/aliases");
    if (!types || !aliases) GTEST_SKIP() << "no shared MIME database in /usr/share/mime";
    std::set<std::string> known;
    for (std::string line; std::getline(types, line);) known.insert(line);
    for (std::string alias, target; aliases >> alias >> target;) known.insert(alias);
    std::set<std::string> used_exceptions;
    auto check = [&](const std::string& mime, const std::string& who) {
        if (known.count(mime)) return;
        if (mime_exceptions.count(mime)) {
            used_exceptions.insert(mime);
            return;
        }
        ADD_FAILURE() << who << ": " << mime << " is neither in the database nor an exception";
    };
    for (const content_type* t : content_types()) check(t->mime, std::string("content type ") + t->label);
    for (const format_entry& e : format_catalogue)
        if (const char* m = catalogue_mime(e.task)) check(m, "catalogue entry " + std::to_string(e.task) + " " + e.ext);
    // An exception nothing uses any more, or one the database has since taken up, goes.
    for (const std::string& m : mime_exceptions) {
        EXPECT_TRUE(used_exceptions.count(m)) << m << " is listed as an exception but not needed";
    }
}

TEST(content_types, catalogue_mime_lookup) {
    unsigned with_mime = 0;
    for (const format_entry& e : format_catalogue) with_mime += catalogue_mime(e.task) != nullptr;
    EXPECT_GT(with_mime, 0u);
    EXPECT_EQ(catalogue_mime(0), nullptr);
    EXPECT_EQ(catalogue_mime(0xffffffffu), nullptr);
    for (const format_entry& e : format_catalogue) {
        if (std::string_view(e.ext) == ".PNG") {
            EXPECT_STREQ(catalogue_mime(e.task), "image/png");
        }
        if (std::string_view(e.ext) == ".DOCX") {
            EXPECT_STREQ(catalogue_mime(e.task), "application/vnd.openxmlformats-officedocument.wordprocessingml.document");
        }
    }
}

}  // namespace
