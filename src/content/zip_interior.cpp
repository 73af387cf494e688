// SPDX-License-Identifier: MIT
// ZIP archives told apart by what they hold: OOXML by its content types or its folders, ODF,
// EPUB and their kin by the stored mimetype member, and JAR, WAR, APK, XPI, KMZ, 3MF, VSIX,
// NuGet and wheels by the names their layout requires. The names come from the central
// directory at the file's end; when it is damaged or cut off, from the local headers in the
// window.
#include <string_view>
#include <vector>

#include "base/zip.h"
#include "content/binary_types.h"
#include "content/readers.h"

namespace {

// A huge archive's directory is read only this far: what decides a type stands near the start
// of the directory in every writer seen.
constexpr uint64_t directory_cap = 262144;
// This bounds both loops in read_zip. Members past this count are never noted, so a telling name
// beyond them has no effect on the verdict.
constexpr uint64_t max_entries = 20000;
constexpr uint64_t content_types_cap = 16384;

// What note gathers and decide reads. Flags only go from false to true, so the order of members
// does not matter to them. The two stored entries are kept because their contents are read later,
// and a duplicate name replaces the earlier entry.
struct zip_facts {
    bool content_types = false;
    // Meaningful only while content_types is true; mimetype_entry depends on mimetype in the same
    // way.
    zip_entry content_types_entry;
    bool word = false, xl = false, ppt = false, visio = false;
    bool mimetype = false;
    zip_entry mimetype_entry;
    bool manifest = false, web_inf = false, classes = false;
    bool android_manifest = false, dex = false;
    bool install_rdf = false, root_manifest_json = false, mozilla_signature = false;
    bool root_kml = false;
    bool model_3mf = false;
    bool vsix_manifest = false;
    bool nuspec = false;
    bool wheel = false;
    bool container_xml = false;
    // Counts members whose names match nothing too, since zero is what sends read_zip to the local
    // headers.
    uint64_t entries = 0;
};

// The size test must come first: with a shorter s the subtraction would wrap around and substr
// would throw.
bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// One member sets at most one flag, because the first matching branch wins.
// WEB-INF/classes/A.class therefore sets web_inf and not classes. Names are compared with case.
void note(zip_facts& f, const zip_entry& e) {
    const std::string_view n = e.name;
    ++f.entries;
    const bool at_root = n.find('/') == std::string_view::npos;
    if (n == "[Content_Types].xml") {
        f.content_types = true;
        f.content_types_entry = e;
    } else if (n == "mimetype") {
        f.mimetype = true;
        f.mimetype_entry = e;
    } else if (n.starts_with("word/")) {
        f.word = true;
    } else if (n.starts_with("xl/")) {
        f.xl = true;
    } else if (n.starts_with("ppt/")) {
        f.ppt = true;
    } else if (n.starts_with("visio/")) {
        f.visio = true;
    } else if (n == "META-INF/MANIFEST.MF") {
        f.manifest = true;
    } else if (n == "META-INF/container.xml") {
        f.container_xml = true;
    } else if (n == "META-INF/mozilla.rsa" || n == "META-INF/cose.sig") {
        f.mozilla_signature = true;
    } else if (n.starts_with("WEB-INF/")) {
        f.web_inf = true;
    } else if (n == "AndroidManifest.xml") {
        f.android_manifest = true;
    } else if (n == "classes.dex" || n == "resources.arsc") {
        // Either name sets dex, so an archive with resources but no classes.dex still passes the
        // APK test in decide.
        f.dex = true;
    } else if (n == "install.rdf") {
        f.install_rdf = true;
    } else if (n == "manifest.json") {
        f.root_manifest_json = true;
    } else if (n == "3D/3dmodel.model") {
        f.model_3mf = true;
    } else if (n == "extension.vsixmanifest") {
        f.vsix_manifest = true;
    } else if (at_root && ends_with(n, ".nuspec")) {
        f.nuspec = true;
    } else if (at_root && ends_with(n, ".kml")) {
        f.root_kml = true;
    } else if (ends_with(n, ".dist-info/WHEEL") &&
               n.find('/') == n.size() - std::string_view("/WHEEL").size()) {
        // The first slash must be the one before WHEEL, so the folder has to lie at the root. In
        // a-1.0.dist-info/WHEEL it is at 15, which is 21 - 6. With x/ in front it is at 1 rather
        // than 17, and the member is passed over.
        f.wheel = true;
    } else if (ends_with(n, ".class")) {
        f.classes = true;
    }
}

// Shared by two tables that are matched differently: mimetype_kinds by equality with the whole
// text, ooxml_main_parts by a search for the string anywhere in the content types.
struct mimetype_kind {
    std::string_view mimetype;
    const content_type* type;
};

constexpr mimetype_kind mimetype_kinds[] = {
    {"application/vnd.oasis.opendocument.text", binary_type("odt")},
    {"application/vnd.oasis.opendocument.text-template", binary_type("ott")},
    {"application/vnd.oasis.opendocument.spreadsheet", binary_type("ods")},
    {"application/vnd.oasis.opendocument.spreadsheet-template", binary_type("ots")},
    {"application/vnd.oasis.opendocument.presentation", binary_type("odp")},
    {"application/vnd.oasis.opendocument.presentation-template", binary_type("otp")},
    {"application/vnd.oasis.opendocument.graphics", binary_type("odg")},
    {"application/vnd.oasis.opendocument.graphics-template", binary_type("otg")},
    {"application/vnd.oasis.opendocument.formula", binary_type("odf")},
    {"application/vnd.oasis.opendocument.chart", binary_type("odc")},
    {"application/vnd.oasis.opendocument.base", binary_type("odb")},
    {"application/vnd.oasis.opendocument.database", binary_type("odb")},
    {"application/vnd.sun.xml.writer", binary_type("sxw")},
    {"application/vnd.sun.xml.calc", binary_type("sxc")},
    {"application/vnd.sun.xml.impress", binary_type("sxi")},
    {"application/vnd.sun.xml.draw", binary_type("sxd")},
    {"application/epub+zip", binary_type("epub")},
    {"application/x-krita", binary_type("kra")},
    {"image/openraster", binary_type("ora")},
};

// The main part's content type names the OOXML document's kind.
constexpr mimetype_kind ooxml_main_parts[] = {
    {"wordprocessingml.document.main+xml", binary_type("docx")},
    {"wordprocessingml.template.main+xml", binary_type("dotx")},
    {"ms-word.document.macroEnabled.main+xml", binary_type("docm")},
    {"ms-word.template.macroEnabledTemplate.main+xml", binary_type("dotm")},
    {"spreadsheetml.sheet.main+xml", binary_type("xlsx")},
    {"spreadsheetml.template.main+xml", binary_type("xltx")},
    {"ms-excel.sheet.macroEnabled.main+xml", binary_type("xlsm")},
    {"ms-excel.sheet.binary.macroEnabled.main", binary_type("xlsb")},
    {"presentationml.presentation.main+xml", binary_type("pptx")},
    {"presentationml.slideshow.main+xml", binary_type("ppsx")},
    {"presentationml.template.main+xml", binary_type("potx")},
    {"ms-powerpoint.presentation.macroEnabled.main+xml", binary_type("pptm")},
    {"ms-visio.drawing.main+xml", binary_type("vsdx")},
};

// A member's first bytes: inflated from the window when its data lies there, else read.
bool member_bytes(const content_probe& p, const input_file& src, const zip_entry& e, uint64_t cap,
                  std::vector<uint8_t>& out) {
    // The offset indexes the window directly. The name and extra lengths are taken from the local
    // header itself, as ZIP lets its extra field differ from the directory's. With the header at
    // 0, the name mimetype and no extra field, the data starts at 30 + 8 + 0 = 38.
    const uint64_t at = e.local_header_offset;
    uint16_t name_len = 0, extra_len = 0;
    if (bytes_equal(p.window, at, "PK\x03\x04") && load_u16(p.window, at + 26, false, name_len) &&
        load_u16(p.window, at + 28, false, extra_len)) {
        const byte_span data =
            sub_span(p.window, at + 30 + name_len + extra_len, e.compressed_size);
        // The span is empty unless all the compressed bytes lie in the window, and then the read
        // below takes over. Once there is data, the result of inflating it is final, with no
        // second try through the file.
        if (!data.empty()) return inflate_zip_data(data, e.method, cap, out);
    }
    return read_zip_member(src, e, cap, out);
}

// The content types come first because they tell templates and macro-enabled files apart. The
// folders give only the plain kind, so a docm whose content types yield no match is reported as
// docx.
const content_type* ooxml_kind(const content_probe& p, const input_file& src, const zip_facts& f) {
    if (f.content_types) {
        std::vector<uint8_t> text;
        // The result is ignored on purpose of the fallback: whatever reached text is searched, and
        // empty text matches nothing, which leaves the folder flags to decide.
        member_bytes(p, src, f.content_types_entry, content_types_cap, text);
        const byte_span t(text);
        // The first row of the table found anywhere in the text wins, whatever its position there.
        for (const mimetype_kind& k : ooxml_main_parts)
            if (find_text(t, 0, k.mimetype) < t.size()) return k.type;
    }
    if (f.word) return binary_type("docx");
    if (f.xl) return binary_type("xlsx");
    if (f.ppt) return binary_type("pptx");
    if (f.visio) return binary_type("vsdx");
    return nullptr;
}

// Tests run from the more specific layout to the more general, and the first that holds ends the
// search. Moving one can change results, since an archive may satisfy several.
bool decide(const content_probe& p, const input_file& src, const zip_facts& f, bool damaged,
            content_verdict& out) {
    if (f.mimetype) {
        std::vector<uint8_t> text;
        // Only a member stored without compression is trusted to name the type. The cap of 128
        // leaves room for the longest table entry, 56 characters, plus trailing line ends or
        // spaces.
        if (f.mimetype_entry.method == zip_stored &&
            member_bytes(p, src, f.mimetype_entry, 128, text)) {
            std::string_view m(reinterpret_cast<const char*>(text.data()), text.size());
            // The comparison below is exact, so application/epub+zip followed by a newline matches
            // only after this trimming. Leading blanks are kept and prevent a match.
            while (!m.empty() && (m.back() == '\n' || m.back() == '\r' || m.back() == ' '))
                m.remove_suffix(1);
            for (const mimetype_kind& k : mimetype_kinds)
                if (m == k.mimetype) return set_verdict(out, k.type);
        }
    }
    if (f.model_3mf) return set_verdict(out, binary_type("3mf"));
    if (f.vsix_manifest) return set_verdict(out, binary_type("vsix"));
    if (f.nuspec && f.content_types) return set_verdict(out, binary_type("nupkg"));
    // A folder flag is required, so [Content_Types].xml on its own does not make an archive OOXML.
    if (f.word || f.xl || f.ppt || f.visio) {
        if (const content_type* t = ooxml_kind(p, src, f)) return set_verdict(out, t);
    }
    // Must precede the JAR test, which META-INF/MANIFEST.MF alone would satisfy.
    if (f.android_manifest && (f.dex || f.manifest)) return set_verdict(out, binary_type("apk"));
    // A root manifest.json is too common a name to count without one of the signature members.
    if (f.install_rdf || (f.root_manifest_json && f.mozilla_signature))
        return set_verdict(out, binary_type("xpi"));
    if (f.root_kml) return set_verdict(out, binary_type("kmz"));
    if (f.wheel) return set_verdict(out, binary_type("wheel"));
    // Catches an EPUB whose mimetype member was compressed, unreadable or not in the table.
    if (f.container_xml && f.mimetype) return set_verdict(out, binary_type("epub"));
    // Tested before JAR because a WAR usually carries META-INF/MANIFEST.MF as well.
    if (f.web_inf) return set_verdict(out, binary_type("war"));
    if (f.manifest || f.classes) return set_verdict(out, binary_type("jar"));
    // Damage shows only in the plain ZIP verdict; an archive recognized above is reported by its
    // type alone.
    if (damaged) return set_verdict(out, binary_type("zip"), "Zip archive data, damaged directory");
    return set_verdict(out, binary_type("zip"));
}

}  // namespace

// Checks the leading signature, gathers names from the directory or else the local headers, then
// leaves the choice to decide. A file with none of the accepted signatures is refused before
// anything else is read.
bool read_zip(const content_probe& p, content_verdict& out) {
    const byte_span w = p.window;
    if (bytes_equal(w, 0, "PK\x05\x06"))
        return set_verdict(out, binary_type("zip"), "Zip archive data (empty)");
    // A spanned archive's first part starts with the data descriptor's mark.
    const bool spanned = bytes_equal(w, 0, "PK\x07\x08PK\x03\x04");
    if (!bytes_equal(w, 0, "PK\x03\x04") && !spanned) return false;

    // A file that fits in the window is read from the window alone.
    const input_file held = input_file::of_memory(w);
    // src may refer to held, so held has to live until decide returns.
    const input_file& src = w.size() >= p.size ? held : p.file;
    zip_facts facts;
    zip_end end;
    // Starts true so that an archive without a findable end record counts as damaged.
    bool damaged = true;
    if (find_zip_end(src, p.size, end)) {
        zip_directory dir(src, end, directory_cap);
        zip_entry e;
        while (facts.entries < max_entries && dir.next(e)) note(facts, e);
        // A truncated directory that still gave names is not called damaged.
        damaged = !dir.readable() || (dir.truncated() && facts.entries == 0);
    }
    // The fallback runs only when the directory gave no name at all, so names from the two sources
    // are never mixed.
    if (facts.entries == 0) {
        byte_reader r(w);
        // Steps over the four-byte mark so that the reader stands on the first local header.
        if (spanned) r.skip(4);
        zip_entry e;
        while (facts.entries < max_entries && !r.at_end()) {
            const uint64_t before = r.position();
            if (!next_local_entry(r, e)) break;
            note(facts, e);
            // Without progress the same header would be noted again until max_entries was reached.
            if (r.position() <= before) break;
        }
    }
    return decide(p, src, facts, damaged, out);
}
