// SPDX-License-Identifier: MIT
// The content verdict in the report: the format follows it where the catalogue has its entry,
// the extension is judged against it, and every output form carries it. Without judging the
// content, nothing of it shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fixtures/content.h"
#include "fixtures/fixtures.h"
#include "morvi.h"
#include "output/output.h"

using namespace fixture;

namespace {

bytes ftyp_file(std::string_view major, std::string_view compatible) {
    return cat({box("ftyp", cat({text(major), be32(0x200), text(compatible)})), box("mdat", zeros(16))});
}

bytes docx_bytes() {
    return zip_of({stored("[Content_Types].xml", "<Types/>"), deflated("word/document.xml", "<w:document/>")});
}

bytes png_bytes() {
    return cat({png_signature, png_chunk("IHDR", {0, 0, 0, 16, 0, 0, 0, 16, 8, 6, 0, 0, 0}),
                png_chunk("IEND", {})});
}

struct judged {
    analysis_status status;
    file_report report;
};

judged analyse(const bytes& content, const std::string& name, bool judge = true) {
    judged out{};
    analysis_context ctx;
    ctx.judge_content = judge;
    out.status = analyze_buffer(ctx, byte_span(content), name.c_str(),
                                static_cast<int64_t>(content.size()), &out.report);
    return out;
}

std::string text_of(const file_report& r) {
    text_buffer b{};
    append_text_report(&b, r, false);
    std::string out(b.data != nullptr ? b.data : "", b.length);
    std::free(b.data);
    return out;
}

std::string json_of(const file_report& r) {
    char* line = report_to_json(r);
    std::string out = line != nullptr ? line : "";
    std::free(line);
    return out;
}

bool has_candidate(const file_report& r, const char* ext) {
    for (int i = 0; i < r.id.candidate_count; ++i)
        if (std::string(r.id.candidates[i]->ext) == ext) return true;
    return false;
}

TEST(ContentReport, TheFormatFollowsTheVerdict) {
    struct follow_case {
        const char* what;
        bytes content;
        std::string name;
        const char* ext;          // the report's format
        const char* by;           // how it was chosen
        const char* catalogue;    // the catalogue's own choice, kept as a candidate (or null)
        extension_fit extension;
    } cases[] = {
        {"MP4 without an extension", ftyp_file("isom", "isomiso2mp41"), "clip", ".MP4", "content", ".CR3",
         extension_fit::none},
        {"MP4 named .mov", ftyp_file("isom", "isomiso2mp41"), "clip.mov", ".MP4", "content", ".MOV",
         extension_fit::disagrees},
        {"DOCX named .zip", docx_bytes(), "report.zip", ".DOCX", "content", ".ZIP", extension_fit::disagrees},
        {"DOCX named .docx", docx_bytes(), "report.docx", ".DOCX", "magic", nullptr, extension_fit::agrees},
        {"ZIP named .docx", zip_of({stored("notes.txt", "hello")}), "report.docx", ".ZIP", "content", ".DOCX",
         extension_fit::disagrees},
        // A package the catalogue has no entry for is a ZIP file, not the first entry that shares
        // ZIP's signature (3MF's).
        {"Python wheel", zip_of({stored("pkg/__init__.py", ""), stored("pkg-1.0.dist-info/WHEEL", "Wheel-Version: 1.0\n")}),
         "pkg-1.0-py3-none-any.whl", ".ZIP", "content", ".3mf", extension_fit::agrees},
        {"ELF executable without an extension", elf_of({.type = 2}), "tool", ".ELF", "content", ".C32",
         extension_fit::none},
        {"PNG named .jpg", png_bytes(), "photo.jpg", ".PNG", "magic", nullptr, extension_fit::disagrees},
        // The catalogue holds TIFF's little-endian signature; the big-endian one it shares with
        // DNG and GeoTIFF, the first of which it shows when nothing chooses.
        {"big-endian TIFF named .tiff", tiff_gps(48.8, 2.3, true), "photo.tiff", ".TIFF", "content", ".DNG",
         extension_fit::agrees},
        // A text whose name chose a binary entry it lacks the signature of is its own type's
        // entry; with the signature it would be the entry the name chose.
        {"Emacs Lisp named .el, an ELF entry", text(";;; frob.el --- Frob\n(provide 'frob)\n"), "frob.el", ".LISP",
         "content", ".EL", extension_fit::agrees},
        {"PEM key named .key, a Keynote entry",
         text("-----BEGIN PRIVATE KEY-----\nMC4CAQAwBQYDK2VwBCIEIA==\n-----END PRIVATE KEY-----\n"), "server.key",
         ".PEM", "content", ".KEY", extension_fit::agrees},
        {"Python named .py", text("import os\n\ndef main():\n    pass\n"), "tool.py", ".PY", "extension", nullptr,
         extension_fit::agrees},
        // A name of a form the verdict does not rule out stands: a source of C alone is C++ too,
        // and a text without a form may be one the catalogue knows and the classifier does not.
        {"C named .cpp", text("#include <stdio.h>\nint f(void);\nstatic int g(int a) { return a; }\n"), "util.cpp",
         ".CPP", "extension", nullptr, extension_fit::agrees},
        {"plain text named .rexx", text("A note of a few words.\nAnd a second line of them.\n"), "check.rexx",
         ".REXX", "extension", nullptr, extension_fit::agrees},
        // The catalogue names few dialects: one it lacks is its family's entry, not the first
        // that shares the signature (ChemDraw's, for "<?xml").
        {"SVG named .svg",
         text("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1\" height=\"1\"/>\n"),
         "icon.svg", ".XML", "content", ".CDXML", extension_fit::agrees},
        {"systemd unit named .target", text("#  Part of systemd.\n\n[Unit]\nDescription=Exit the Session\n"),
         "exit.target", ".INI", "content", nullptr, extension_fit::agrees},
        {"notebook named .ipynb", text("{\"cells\": [], \"metadata\": {}, \"nbformat\": 4}\n"), "analysis.ipynb", ".JSON",
         "content", nullptr, extension_fit::agrees},
        {"plain text named .lm, an entry of unknown kind",
         text("A note of a few words.\nAnd a second line of them.\n"), "model.lm", ".TXT", "content", ".LM",
         extension_fit::none},
    };
    for (const follow_case& c : cases) {
        SCOPED_TRACE(c.what);
        judged j = analyse(c.content, c.name);
        ASSERT_EQ(j.status, status_identified);
        ASSERT_NE(j.report.id.format, nullptr);
        EXPECT_STREQ(j.report.id.format->ext, c.ext);
        EXPECT_STREQ(j.report.id.identified_by, c.by);
        if (c.catalogue != nullptr) {
            EXPECT_TRUE(has_candidate(j.report, c.catalogue));
        }
        EXPECT_EQ(j.report.extension, c.extension);
        EXPECT_EQ(j.report.content_judged, 1);
        free_report(&j.report);
    }
}

// The name disagrees only where it says the file is something the content rules out: a weaker
// verdict (plain text, C) does not rule out the forms that read as it without their cues, a name
// that says only "text" fits every text, one that unrelated formats share says nothing against
// the content, and a backup's or template's suffix, or a version's number, is judged by the
// extension before it.
TEST(ContentReport, TheNameDisagreesOnlyWhereTheContentRulesItOut) {
    const bytes prose = text("A note of a few words.\nAnd a second line of them.\n");
    const bytes python = text("import os\n\ndef main():\n    pass\n");
    const bytes header = text("#ifndef X_H\n#define X_H\nint f(void);\nstatic int g(int a) { return a; }\n#endif\n");
    const bytes library = elf_of({.type = 3, .dynamic = true, .soname = true});
    const bytes png = png_bytes();
    const bytes mp4 = ftyp_file("isom", "isomiso2mp41");
    struct fit_case {
        const char* name;
        const bytes& content;
        const char* label;
        extension_fit fit;
    } cases[] = {
        {"notes.vim", prose, "text", extension_fit::agrees},
        {"a-shcain.adb", prose, "text", extension_fit::agrees},
        {"util.hpp", header, "c", extension_fit::agrees},
        {"notes.json", prose, "text", extension_fit::disagrees},  // JSON is read exactly
        // Extensions that unrelated formats share say nothing against what they do not fit: a
        // Jetty module or a Go module is no tracker's, an rpcgen interface no DirectX model.
        {"acceptratelimit.mod", prose, "text", extension_fit::none},
        {"nis_callback.x", header, "c", extension_fit::none},
        {"50-local-deny.rules", text("polkit.addRule(function(action, subject) {\n    return polkit.Result.NO;\n});\n"),
         "javascript", extension_fit::none},
        {"icon.map", png, "png", extension_fit::none},
        {"example.txt", python, "python", extension_fit::agrees},
        {"lit.cfg", python, "python", extension_fit::agrees},
        {"example.txt", png, "png", extension_fit::disagrees},
        {"tool.py.in", python, "python", extension_fit::agrees},
        {"setup.c.in", python, "python", extension_fit::disagrees},
        {"Defaults.pm.sample", text("#!/usr/bin/perl\nuse strict;\n"), "perl", extension_fit::agrees},
        {"update.sample", text("#!/bin/sh\necho hi\n"), "shell", extension_fit::none},
        {"polkitd.xml.old", text("<?xml version=\"1.0\"?>\n<config/>\n"), "xml", extension_fit::agrees},
        {"exit.target", text("#  This file is part of systemd.\n\n[Unit]\nDescription=Exit the Session\n"),
         "systemd-unit", extension_fit::agrees},
        // A version's numbers say nothing of the type; ".1" is still a manual page's own.
        {"libz.so.1.2.13", library, "elf-shared", extension_fit::agrees},
        {"libz.so.1", library, "elf-shared", extension_fit::agrees},
        {"tool.2", library, "elf-shared", extension_fit::none},
        {"libz.so.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1", library, "elf-shared", extension_fit::none},
        {"ls.1", text(".TH LS 1\n.SH NAME\nls \\- list\n.SH SYNOPSIS\n.B ls\n"), "man", extension_fit::agrees},
        // Names that say only "bytes" or "data" fit every binary file.
        {"soffice.bin", library, "elf-shared", extension_fit::agrees},
        {"ecg.dat", png, "png", extension_fit::agrees},
        // F4V is Flash's MP4, as the shared database says.
        {"clip.f4v", mp4, "mp4", extension_fit::agrees},
        // SCSS and Less are CSS and more.
        {"_bordered.scss", text("a.link {\n    color: blue;\n}\nh1 > em {\n    font-size: 2em;\n}\n"), "css",
         extension_fit::agrees},
    };
    for (const fit_case& c : cases) {
        SCOPED_TRACE(c.name);
        judged j = analyse(c.content, c.name);
        ASSERT_NE(j.report.content.type, nullptr);
        EXPECT_STREQ(j.report.content.type->label, c.label);
        EXPECT_EQ(j.report.extension, c.fit);
        free_report(&j.report);
    }
    // The text report names the suffix that was judged, not the version after it.
    judged j = analyse(png, "icon.so.1");
    EXPECT_EQ(j.report.extension, extension_fit::disagrees);
    EXPECT_NE(text_of(j.report).find("(image/png); its extension .so is another type's\n"), std::string::npos)
        << text_of(j.report);
    free_report(&j.report);
}

// Without judging the content, the report is the catalogue's alone, whatever the bytes are.
TEST(ContentReport, WithoutItTheReportIsTheCataloguesAlone) {
    judged with = analyse(ftyp_file("isom", "isomiso2mp41"), "clip", true);
    judged without = analyse(ftyp_file("isom", "isomiso2mp41"), "clip", false);
    EXPECT_STREQ(without.report.id.format->ext, ".CR3");
    EXPECT_STREQ(without.report.id.identified_by, "magic");
    EXPECT_EQ(json_of(without.report).find("\"content\""), std::string::npos);
    EXPECT_EQ(text_of(without.report).find("Content:"), std::string::npos);
    EXPECT_NE(json_of(with.report).find("\"content\":{\"label\":"), std::string::npos);
    free_report(&with.report);
    free_report(&without.report);
}

// A file the catalogue does not know counts as known when its content is named, and its report
// carries the verdict between its error and its dump.
TEST(ContentReport, UnknownToTheCatalogueKnownByContent) {
    const bytes pyc = cat({bytes{0xA7, 0x0D, 0x0D, 0x0A}, zeros(12), bytes{0xE3}, zeros(40)});
    judged j = analyse(pyc, "module");
    EXPECT_EQ(j.report.id.format, nullptr);
    EXPECT_EQ(j.status, status_identified) << "named by its content";
    const std::string line = json_of(j.report);
    const std::size_t error = line.find("\"error\":"), content = line.find("\"content\":"),
                      dump = line.find("\"hexdump\":");
    ASSERT_NE(content, std::string::npos) << line;
    EXPECT_LT(error, content);
    EXPECT_LT(content, dump);
    free_report(&j.report);

    // Bytes nothing recognises stay unknown.
    judged noise = analyse(bytes{0x13, 0x37, 0xC0, 0xDE, 0x00, 0xFF, 0x01, 0x80}, "noise");
    EXPECT_EQ(noise.status, status_unknown);
    EXPECT_NE(json_of(noise.report).find("\"content\":{\"label\":\"data\",\"description\":\"data\","
                                         "\"mime\":\"application/octet-stream\",\"group\":\"data\","
                                         "\"encoding\":null,\"extension_agrees\":null}"),
              std::string::npos)
        << json_of(noise.report);
    free_report(&noise.report);
}

TEST(ContentReport, TheNoteSaysWhatChose) {
    struct note_case {
        const char* what;
        bytes content;
        std::string name;
        const char* note;
    } cases[] = {
        {"the content", ftyp_file("isom", "isomiso2mp41"), "clip",
         "the content chose .MP4."},
        {"the extension", cat({bytes{0xFF, 0xD8, 0xFF, 0xE0}, zeros(40)}), "photo.jpeg",
         "the extension chose .JPEG."},
        {"nothing, so the first is shown", cat({text("BZh91AY&SY"), zeros(30)}), "archive",
         "nothing chose among them, so the first is shown: "},
    };
    for (const note_case& c : cases) {
        SCOPED_TRACE(c.what);
        judged j = analyse(c.content, c.name);
        const std::string shown = text_of(j.report);
        EXPECT_NE(shown.find("Note: "), std::string::npos) << shown;
        EXPECT_NE(shown.find(c.note), std::string::npos) << shown;
        EXPECT_NE(shown.find("\nContent: "), std::string::npos) << shown;
        free_report(&j.report);
    }
}

TEST(ContentReport, EveryFormCarriesTheVerdict) {
    judged j = analyse(png_bytes(), "photo.jpg");
    const std::string shown = text_of(j.report);
    EXPECT_NE(shown.find("\nContent: "), std::string::npos);
    EXPECT_NE(shown.find("(image/png); its extension .jpg is another type's\n"), std::string::npos) << shown;

    text_buffer row{};
    ASSERT_EQ(append_report_csv(&row, j.report), 0);
    const std::string csv(row.data, row.length);
    std::free(row.data);
    EXPECT_NE(csv.find(",image/png,png,false\r\n"), std::string::npos) << csv;
    EXPECT_NE(std::string(csv_header(true)).find(",error,track_positions,track_south,track_west,track_north,"
                                                 "track_east,mime,content,extension_agrees\r\n"),
              std::string::npos);
    EXPECT_EQ(std::string(csv_header(false)).find("mime"), std::string::npos);
    free_report(&j.report);
}

TEST(ContentLibrary, IdentifyContentFillsBothRecords) {
    const bytes mp4 = ftyp_file("isom", "isomiso2mp41");
    morvi_identification id{};
    morvi_content verdict{};
    ASSERT_EQ(morvi_identify_content(mp4.data(), mp4.size(), "clip.mov", &id, &verdict), MORVI_IDENTIFIED);
    EXPECT_STREQ(id.ext, ".MP4");
    EXPECT_STREQ(id.identified_by, "content");
    EXPECT_EQ(verdict.recognised, 1);
    EXPECT_STREQ(verdict.mime, "video/mp4");
    EXPECT_EQ(verdict.extension_agrees, 0);
    EXPECT_EQ(verdict.description, verdict.description_text);
    EXPECT_EQ(verdict.encoding, nullptr);

    // The plain identification of the same bytes is the catalogue's.
    ASSERT_EQ(morvi_identify_buffer(mp4.data(), mp4.size(), "clip", &id), MORVI_IDENTIFIED);
    EXPECT_STREQ(id.ext, ".CR3");

    EXPECT_EQ(morvi_identify_content(nullptr, 4, nullptr, &id, &verdict), MORVI_EINVAL);
    EXPECT_EQ(morvi_identify_content(mp4.data(), mp4.size(), nullptr, &id, nullptr), MORVI_EINVAL);
    const uint8_t noise[] = {0x13, 0x37, 0xC0, 0xDE};
    EXPECT_EQ(morvi_identify_content(noise, sizeof noise, nullptr, &id, &verdict), MORVI_UNKNOWN);
    EXPECT_EQ(verdict.recognised, 0);
    EXPECT_EQ(verdict.extension_agrees, -1);

    morvi_result result{};
    char* line = morvi_report_buffer(mp4.data(), mp4.size(), "clip", MORVI_CONTENT, &result);
    ASSERT_NE(line, nullptr);
    EXPECT_NE(std::string(line).find("\"identified_by\":\"content\""), std::string::npos) << line;
    morvi_free(line);
}

// Through the binary: the option, the exit status it changes, and the CSV header it widens.
TEST(ContentCli, OptionStatusAndTable) {
    scratch_dir dir;
    dir.write("module", cat({bytes{0xA7, 0x0D, 0x0D, 0x0A}, zeros(12), bytes{0xE3}, zeros(40)}));
    dir.write("photo.jpg", png_bytes());
    run_result plain = run_morvi_binary({"--json", "module"}, dir.root());
    EXPECT_EQ(plain.status, 3);
    EXPECT_EQ(plain.out.find("\"content\""), std::string::npos);
    for (const char* option : {"-c", "--content"}) {
        run_result judged = run_morvi_binary({"--json", option, "module"}, dir.root());
        EXPECT_EQ(judged.status, 0) << option;
        EXPECT_NE(judged.out.find("\"content\":{"), std::string::npos);
    }
    run_result table = run_morvi_binary({"--csv", "-c", "photo.jpg"}, dir.root());
    EXPECT_EQ(table.out.rfind("file,size,status,task,ext,name,kind,identified_by,magic,latitude,longitude,"
                              "altitude_m,datum,datetime_utc,geotag_source,geotags,error,track_positions,"
                              "track_south,track_west,track_north,track_east,mime,content,"
                              "extension_agrees\r\n", 0),
              0u)
        << table.out;
    EXPECT_NE(table.out.find(",image/png,png,false\r\n"), std::string::npos) << table.out;
}

}  // namespace
