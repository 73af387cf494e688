// SPDX-License-Identifier: MIT
// The text classifier: the encoding pass, then the readers of exact forms (#! lines, markup,
// JSON, armour), then the cues of the lines; the first that speaks names the text.
#include "content/text.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "content/text_cues.h"
#include "content/text_json.h"
#include "content/text_kinds.h"
#include "content/text_markup.h"
#include "content/text_scan.h"
#include "content/text_util.h"

namespace {

struct text_row {
    text_kind kind;
    content_type type;
    // The description stands alone, without the encoding and line phrases, as file(1) prints
    // it for keys, JSON and SVG.
    bool bare = false;
};

// Extensions a text of no more specific form may carry: plain text is what every weakly marked
// form falls back to (a C file of comments only, a one-column CSV, an HTML fragment), so a
// file so named is not misnamed.
#define PLAIN_EXTS                                                                                          \
    "txt text log me readme 1st asc nfo diz lst list conf cfg cnf config ini inf properties prop rc "       \
    "env rules local lock sum md5 sha1 sha256 sig md markdown rst adoc org tex sty cls bib csv tsv tab "     \
    "yaml yml toml c h cc cpp cxx hh hpp hxx inl ipp tcc py pyi pl pm pod t rb js mjs cjs ts java go rs "    \
    "css scss less sql lua tcl sh bash zsh ksh csh fish awk sed mk mak am in ac m4 cmake po pot diff "       \
    "patch html htm xhtml tmpl tpl j2 srt vtt sub ass ssa desktop service socket timer target mount path "   \
    "rpmnew rpmsave dpkg-old dpkg-dist orig bak old new example sample dist default"

#define XML_EXTS "xml xsl xslt xsd rng dtd svg xhtml rdf rss atom kml gpx plist xmp xul policy page docbook " \
                 "ui glade xspf smil mml opml fb2 xlf xliff pom dae x3d osm wsdl xbel metainfo appdata " \
                 "fodt fods fodp fodg graphml gml"

#define TYPE(label, mime, group, description, extensions, catalogue_ext) \
    content_type { label, mime, group, description, extensions, catalogue_ext }

constexpr text_row rows[] = {
    {text_kind::plain, TYPE("text", "text/plain", "text", "ASCII text", PLAIN_EXTS, ".TXT")},
    {text_kind::empty, TYPE("empty", "application/x-zerosize", "text", "empty", "", nullptr), true},

    {text_kind::shell, TYPE("shell", "application/x-shellscript", "code", "POSIX shell script", "sh dash ash ksh bash", ".SH")},
    {text_kind::bash, TYPE("bash", "application/x-shellscript", "code", "Bourne-Again shell script", "sh bash", ".SH")},
    {text_kind::zsh, TYPE("zsh", "application/x-shellscript", "code", "Paul Falstad's zsh script", "zsh sh", nullptr)},
    {text_kind::ksh, TYPE("ksh", "application/x-shellscript", "code", "Korn shell script", "ksh sh", ".KSH")},
    {text_kind::csh, TYPE("csh", "application/x-csh", "code", "C shell script", "csh tcsh", nullptr)},
    {text_kind::tcsh, TYPE("tcsh", "application/x-csh", "code", "Tenex C shell script", "tcsh csh", nullptr)},
    {text_kind::fish, TYPE("fish", "application/x-shellscript", "code", "fish shell script", "fish", nullptr)},
    {text_kind::perl, TYPE("perl", "application/x-perl", "code", "Perl script", "pl pm perl plx t pod cgi al", ".PL")},
    {text_kind::python, TYPE("python", "text/x-python", "code", "Python script", "py pyw pyi py3 wsgi pyx pxd pxi", ".PY")},
    {text_kind::ruby, TYPE("ruby", "application/x-ruby", "code", "Ruby script", "rb rbw rake gemspec ru", ".RB")},
    {text_kind::javascript, TYPE("javascript", "application/javascript", "code", "JavaScript source", "js mjs cjs jsx es6 jsm", ".JS")},
    // No database names TypeScript's media type; file(1) says text/plain.
    {text_kind::typescript, TYPE("typescript", "text/plain", "code", "TypeScript source", "ts tsx mts cts", ".TS")},
    {text_kind::php, TYPE("php", "application/x-php", "code", "PHP script", "php php3 php4 php5 phtml inc", ".PHP")},
    {text_kind::lua, TYPE("lua", "text/x-lua", "code", "Lua script", "lua", ".LUA")},
    {text_kind::tcl, TYPE("tcl", "text/tcl", "code", "Tcl/Tk script", "tcl tk itcl msg", nullptr)},
    {text_kind::expect, TYPE("expect", "text/plain", "code", "Expect script", "exp expect", nullptr)},
    {text_kind::awk, TYPE("awk", "application/x-awk", "code", "awk script", "awk gawk", ".AWK")},
    {text_kind::sed, TYPE("sed", "text/plain", "code", "sed script", "sed", ".SED")},
    {text_kind::makefile, TYPE("makefile", "text/x-makefile", "code", "makefile script", "mk mak make am in makefile gnumakefile", nullptr)},
    {text_kind::rscript, TYPE("r", "text/plain", "code", "R script", "r", ".R")},
    // No database names PowerShell's scripts; file(1) says text/plain.
    {text_kind::powershell, TYPE("powershell", "text/plain", "code", "PowerShell script", "ps1 psm1 psd1", ".PS1")},
    {text_kind::script, TYPE("script", "text/plain", "code", "script", "", nullptr)},
    // No database names batch files; file(1) says text/x-msdos-batch.
    {text_kind::batch, TYPE("batch", "text/x-msdos-batch", "code", "DOS batch file", "bat cmd btm", ".BAT")},

    {text_kind::c, TYPE("c", "text/x-csrc", "code", "C source", "c h i", ".C")},
    {text_kind::cpp, TYPE("cpp", "text/x-c++src", "code", "C++ source", "cpp cc cxx c++ hpp hh hxx h++ h ipp tcc inl tpp ixx cppm", ".CPP")},
    {text_kind::csharp, TYPE("csharp", "text/x-csharp", "code", "C# source", "cs csx", ".CS")},
    {text_kind::java, TYPE("java", "text/x-java", "code", "Java source", "java", ".JAVA")},
    {text_kind::go, TYPE("go", "text/x-go", "code", "Go source", "go", ".GO")},
    {text_kind::rust, TYPE("rust", "text/rust", "code", "Rust source", "rs", ".RS")},
    {text_kind::pascal, TYPE("pascal", "text/x-pascal", "code", "Pascal source", "pas pp p inc lpr dpr", ".PAS")},
    {text_kind::ada, TYPE("ada", "text/x-adasrc", "code", "Ada source", "adb ads ada", nullptr)},
    {text_kind::fortran, TYPE("fortran", "text/x-fortran", "code", "FORTRAN program", "f for ftn f77 f90 f95 f03 f08 fpp", ".F")},
    // LLVM's TableGen has no media type anywhere; file(1) says text/plain.
    {text_kind::tablegen, TYPE("tablegen", "text/plain", "code", "LLVM TableGen source", "td", nullptr)},
    // Protocol Buffers' schemas have no media type in the shared database or IANA's registry.
    {text_kind::protobuf, TYPE("protobuf", "text/plain", "code", "Protocol Buffers source", "proto", ".PROTO")},
    // Vim's scripts have no media type anywhere; file(1) says text/plain.
    {text_kind::vim, TYPE("vim", "text/plain", "code", "Vim script", "vim vimrc exrc", nullptr)},
    {text_kind::emacs_lisp, TYPE("emacs-lisp", "text/x-emacs-lisp", "code", "Emacs Lisp source", "el", ".LISP")},
    // SCSS and Less are CSS and more: a sheet of CSS alone is one of theirs too.
    {text_kind::css, TYPE("css", "text/css", "code", "CSS stylesheet", "css scss less", ".CSS")},
    {text_kind::sql, TYPE("sql", "application/sql", "code", "SQL script", "sql ddl", ".SQL")},
    {text_kind::tex, TYPE("tex", "text/x-tex", "document", "TeX document", "tex latex ltx sty cls dtx ins", ".LATEX")},
    {text_kind::bibtex, TYPE("bibtex", "text/x-bibtex", "document", "BibTeX text file", "bib", ".BIB")},
    {text_kind::diff, TYPE("diff", "text/x-patch", "code", "diff output", "diff patch debdiff rej", nullptr)},
    {text_kind::m4, TYPE("m4", "application/x-m4", "code", "M4 macro processor script", "m4 ac in", nullptr)},
    {text_kind::cmake, TYPE("cmake", "text/x-cmake", "code", "CMake script", "cmake txt in", nullptr)},
    {text_kind::po, TYPE("po", "text/x-gettext-translation", "text", "GNU gettext message catalogue", "po pot", nullptr)},
    {text_kind::troff, TYPE("troff", "text/troff", "document", "troff or preprocessor input", "roff tr t ms me mm 1 2 3 4 5 6 7 8 9 man", nullptr)},
    {text_kind::man, TYPE("man", "application/x-troff-man", "document", "troff manual page", "man 1 2 3 4 5 6 7 8 9 1m 3pm 3p n l roff mdoc", nullptr)},
    {text_kind::markdown, TYPE("markdown", "text/markdown", "document", "Markdown document", "md markdown mkd mdown mdwn txt", ".MD")},

    {text_kind::html, TYPE("html", "text/html", "document", "HTML document", "html htm shtml xhtml xht tmpl tpl php asp aspx jsp", ".HTML")},
    {text_kind::xhtml, TYPE("xhtml", "application/xhtml+xml", "document", "XHTML document", "xhtml xht html htm xml", nullptr)},
    {text_kind::xml, TYPE("xml", "application/xml", "text", "XML 1.0 document", XML_EXTS, ".XML")},
    {text_kind::svg, TYPE("svg", "image/svg+xml", "image", "SVG Scalable Vector Graphics image", "svg xml", nullptr), true},
    {text_kind::rss, TYPE("rss", "application/rss+xml", "text", "RSS feed, XML document", "rss xml", nullptr)},
    {text_kind::atom, TYPE("atom", "application/atom+xml", "text", "Atom feed, XML document", "atom xml", nullptr)},
    {text_kind::kml, TYPE("kml", "application/vnd.google-earth.kml+xml", "text", "KML geographic data, XML document", "kml xml", ".KML")},
    {text_kind::gpx, TYPE("gpx", "application/gpx+xml", "text", "GPS Exchange Format (GPX) data, XML document", "gpx xml", ".GPX")},
    // No database or registry names Apple's XML property lists; file(1) says text/xml.
    {text_kind::plist, TYPE("plist", "application/xml", "text", "Apple XML property list", "plist xml", nullptr)},
    {text_kind::xslt, TYPE("xslt", "application/xslt+xml", "code", "XSLT stylesheet, XML document", "xsl xslt xml", ".XSLT")},
    {text_kind::xsd, TYPE("xsd", "application/xml", "text", "XML Schema, XML document", "xsd xml", ".XSD")},
    {text_kind::xmp, TYPE("xmp", "application/rdf+xml", "text", "XMP metadata, XML document", "xmp xml", nullptr)},
    {text_kind::docbook, TYPE("docbook", "application/x-docbook+xml", "document", "DocBook document, XML document", "docbook dbk xml", nullptr)},
    {text_kind::smil, TYPE("smil", "application/smil+xml", "document", "SMIL presentation, XML document", "smil smi sml", nullptr)},
    {text_kind::mathml, TYPE("mathml", "application/mathml+xml", "document", "MathML document, XML document", "mml mathml xml", ".MML")},
    {text_kind::opml, TYPE("opml", "text/x-opml+xml", "text", "OPML outline, XML document", "opml xml", nullptr)},
    {text_kind::glade, TYPE("glade", "application/x-glade", "code", "Glade interface, XML document", "glade xml", nullptr)},
    {text_kind::gtk_builder, TYPE("gtk-builder", "application/x-gtk-builder", "code", "GtkBuilder interface, XML document", "ui glade xml", nullptr)},
    {text_kind::qt_ui, TYPE("qt-ui", "application/x-designer", "code", "Qt Designer interface, XML document", "ui xml", ".UI")},
    {text_kind::polkit, TYPE("polkit-policy", "application/xml", "text", "polkit policy, XML document", "policy xml", nullptr)},
    {text_kind::dbus_config, TYPE("dbus-config", "application/xml", "text", "D-Bus configuration, XML document", "conf xml", nullptr)},
    {text_kind::fontconfig, TYPE("fontconfig", "application/xml", "text", "fontconfig configuration, XML document", "conf xml", nullptr)},
    {text_kind::xspf, TYPE("xspf", "application/xspf+xml", "text", "XSPF playlist, XML document", "xspf xml", ".XSPF")},
    {text_kind::rdf, TYPE("rdf", "application/rdf+xml", "text", "RDF document, XML document", "rdf owl xml", nullptr)},
    {text_kind::fb2, TYPE("fb2", "application/x-fictionbook+xml", "document", "FictionBook document, XML document", "fb2 xml", ".FB2")},
    {text_kind::xliff, TYPE("xliff", "application/xliff+xml", "text", "XLIFF translation, XML document", "xlf xliff xml", nullptr)},
    {text_kind::maven, TYPE("maven-pom", "text/x-maven+xml", "code", "Maven project, XML document", "pom xml", nullptr)},
    {text_kind::dtd, TYPE("dtd", "application/xml-dtd", "text", "XML document type definition", "dtd ent mod", ".DTD")},
    // IANA's names; the shared database has no COLLADA or X3D type.
    {text_kind::collada, TYPE("collada", "model/vnd.collada+xml", "text", "COLLADA model, XML document", "dae xml", ".DAE")},
    {text_kind::x3d, TYPE("x3d", "model/x3d+xml", "text", "X3D model, XML document", "x3d xml", ".X3D")},
    {text_kind::osm, TYPE("osm", "application/xml", "text", "OpenStreetMap data, XML document", "osm xml", ".OSM")},
    {text_kind::odf_text, TYPE("fodt", "application/vnd.oasis.opendocument.text-flat-xml", "document", "OpenDocument flat text, XML document", "fodt xml", ".FODT")},
    {text_kind::odf_spreadsheet, TYPE("fods", "application/vnd.oasis.opendocument.spreadsheet-flat-xml", "document", "OpenDocument flat spreadsheet, XML document", "fods xml", ".FODS")},
    {text_kind::odf_presentation, TYPE("fodp", "application/vnd.oasis.opendocument.presentation-flat-xml", "document", "OpenDocument flat presentation, XML document", "fodp xml", nullptr)},
    {text_kind::odf_drawing, TYPE("fodg", "application/vnd.oasis.opendocument.graphics-flat-xml", "document", "OpenDocument flat drawing, XML document", "fodg xml", nullptr)},

    {text_kind::json, TYPE("json", "application/json", "text", "JSON text data", "json jsonc json5 map har webmanifest lock", ".JSON"), true},
    // Not in the shared database nor registered: the name file(1) prints.
    {text_kind::ndjson, TYPE("ndjson", "application/x-ndjson", "text", "New Line Delimited JSON text data", "ndjson jsonl ldjson json geojsonl log", nullptr), true},
    {text_kind::geojson, TYPE("geojson", "application/geo+json", "text", "GeoJSON data", "geojson json", ".GEOJSON"), true},
    {text_kind::notebook, TYPE("ipynb", "application/x-ipynb+json", "document", "Jupyter notebook, JSON text data", "ipynb json", nullptr), true},
    {text_kind::yaml, TYPE("yaml", "application/x-yaml", "text", "YAML document", "yaml yml", ".YAML")},
    {text_kind::csv, TYPE("csv", "text/csv", "text", "CSV text", "csv txt dat tab", ".CSV"), true},
    {text_kind::tsv, TYPE("tsv", "text/tab-separated-values", "text", "TSV text", "tsv tab txt dat", ".TSV"), true},
    // INI files have no media type of their own anywhere; file(1) says text/plain.
    {text_kind::ini, TYPE("ini", "text/plain", "text", "INI configuration", "ini conf cfg cnf inf desktop service properties theme repo", ".INI")},
    {text_kind::desktop, TYPE("desktop", "application/x-desktop", "text", "desktop entry", "desktop directory kdelnk", nullptr)},
    {text_kind::systemd_unit, TYPE("systemd-unit", "text/x-systemd-unit", "text", "systemd unit", "service socket timer target mount automount path slice swap device scope conf", nullptr)},
    {text_kind::dbus_service, TYPE("dbus-service", "text/x-dbus-service", "text", "D-Bus service", "service", nullptr)},
    {text_kind::toml, TYPE("toml", "application/toml", "text", "TOML document", "toml lock ini conf", nullptr)},

    {text_kind::pem_certificate, TYPE("pem-certificate", "application/pkix-cert", "text", "PEM certificate", "pem crt cer cert ca-bundle key", ".PEM"), true},
    {text_kind::pem_request, TYPE("pem-request", "application/pkcs10", "text", "PEM certificate request", "csr req pem p10", ".PEM"), true},
    {text_kind::pem_crl, TYPE("pem-crl", "application/pkix-crl", "text", "PEM certificate revocation list", "crl pem", ".PEM"), true},
    // PKCS#1 and SEC 1 keys in PEM have no media type; file(1) says text/plain.
    {text_kind::pem_private_key, TYPE("pem-private-key", "text/plain", "text", "PEM private key", "pem key", ".PEM"), true},
    {text_kind::pkcs8_key, TYPE("pkcs8-private-key", "application/pkcs8", "text", "PEM PKCS#8 private key", "pem key p8", ".PEM"), true},
    {text_kind::pkcs8_encrypted, TYPE("pkcs8-encrypted-key", "application/pkcs8-encrypted", "text", "PEM PKCS#8 encrypted private key", "pem key p8e p8", ".PEM"), true},
    {text_kind::pem_public_key, TYPE("pem-public-key", "text/plain", "text", "PEM public key", "pem pub key", ".PEM"), true},
    {text_kind::pem_parameters, TYPE("pem-parameters", "text/plain", "text", "PEM parameters", "pem dh param", ".PEM"), true},
    {text_kind::pkcs7, TYPE("pkcs7", "application/x-pkcs7-certificates", "text", "PEM PKCS#7 data", "p7b p7c pem", ".PEM"), true},
    {text_kind::openssh_private_key, TYPE("openssh-private-key", "text/plain", "text", "OpenSSH private key", "key pem", nullptr), true},
    {text_kind::ssh_public_key, TYPE("ssh-public-key", "text/plain", "text", "OpenSSH public key", "pub keys", nullptr), true},
    {text_kind::ssh_known_hosts, TYPE("ssh-known-hosts", "text/plain", "text", "OpenSSH known hosts", "old", nullptr), true},
    {text_kind::pgp_message, TYPE("pgp-message", "application/pgp-encrypted", "text", "PGP message", "asc pgp gpg", nullptr), true},
    {text_kind::pgp_signature, TYPE("pgp-signature", "application/pgp-signature", "text", "PGP signature", "asc sig sign", nullptr), true},
    {text_kind::pgp_public_key, TYPE("pgp-public-key", "application/pgp-keys", "text", "PGP public key block", "asc pgp gpg key pub", nullptr), true},
    {text_kind::pgp_private_key, TYPE("pgp-private-key", "application/pgp-keys", "text", "PGP private key block", "asc pgp gpg key sec", nullptr), true},
    {text_kind::pgp_signed, TYPE("pgp-signed", "text/plain", "text", "PGP signed message", "asc txt dsc changes", nullptr), true},

    // NMEA logs have no media type anywhere; file(1) says text/plain.
    {text_kind::nmea, TYPE("nmea", "text/plain", "text", "NMEA 0183 sentences", "nmea nma log txt gps", nullptr)},
    {text_kind::log, TYPE("log", "text/x-log", "text", "application log", "log txt out err", nullptr)},
    {text_kind::mbox, TYPE("mbox", "application/mbox", "text", "mbox mailbox", "mbox mbx mail", ".MBOX")},
    {text_kind::email, TYPE("email", "message/rfc822", "text", "RFC 822 mail", "eml msg mail email mht txt", ".EML")},
    {text_kind::vcard, TYPE("vcard", "text/vcard", "text", "vCard visiting card", "vcf vcard", nullptr)},
    {text_kind::icalendar, TYPE("icalendar", "text/calendar", "text", "iCalendar calendar", "ics ical ifb icalendar", ".ICS")},
    {text_kind::srt, TYPE("srt", "application/x-subrip", "text", "SubRip subtitles", "srt", ".SRT")},
    {text_kind::vtt, TYPE("vtt", "text/vtt", "text", "WebVTT subtitles", "vtt", nullptr)},
    // passwd and group files have no media type anywhere; file(1) says text/plain.
    {text_kind::passwd, TYPE("passwd", "text/plain", "text", "passwd user database", "", nullptr)},
    {text_kind::group, TYPE("group", "text/plain", "text", "group database", "", nullptr)},

    {text_kind::xpm, TYPE("xpm", "image/x-xpixmap", "image", "X pixmap image text", "xpm", nullptr), true},
    {text_kind::dxf, TYPE("dxf", "image/vnd.dxf", "image", "AutoCAD Drawing Exchange Format", "dxf", ".DXF"), true},
    // IANA's name; the shared database has no type for PostScript printer descriptions.
    {text_kind::ppd, TYPE("ppd", "application/vnd.cups-ppd", "document", "PPD file", "ppd", nullptr), true},
};

#undef TYPE

constexpr bool rows_in_kind_order() {
    if (std::size(rows) != text_kind_count) return false;
    for (std::size_t i = 0; i < std::size(rows); ++i)
        if (static_cast<std::size_t>(rows[i].kind) != i) return false;
    return true;
}
static_assert(rows_in_kind_order(), "one row per text_kind, in the order of the enumeration");

const text_row& row(text_kind kind) { return rows[static_cast<std::size_t>(kind)]; }

// The forms the line cues tell, each with the form a text of it reads as when its own cues are
// too few: a C++ header of C declarations alone is C, a Vim script of comments plain text. A
// verdict of the weaker form does not rule the stronger one out. The forms not listed (markup,
// JSON, armour, first-line forms) are known by exact readers, and a verdict of another form
// does.
constexpr std::pair<text_kind, text_kind> weaker_forms[] = {
    {text_kind::shell, text_kind::plain},      {text_kind::bash, text_kind::shell},
    {text_kind::zsh, text_kind::shell},        {text_kind::ksh, text_kind::shell},
    {text_kind::csh, text_kind::plain},        {text_kind::tcsh, text_kind::csh},
    {text_kind::fish, text_kind::plain},       {text_kind::perl, text_kind::plain},
    {text_kind::python, text_kind::plain},     {text_kind::ruby, text_kind::plain},
    {text_kind::javascript, text_kind::plain}, {text_kind::typescript, text_kind::javascript},
    {text_kind::php, text_kind::plain},        {text_kind::lua, text_kind::plain},
    {text_kind::tcl, text_kind::plain},        {text_kind::expect, text_kind::tcl},
    {text_kind::awk, text_kind::plain},        {text_kind::sed, text_kind::plain},
    {text_kind::makefile, text_kind::plain},   {text_kind::rscript, text_kind::plain},
    {text_kind::powershell, text_kind::plain},
    {text_kind::script, text_kind::plain},     {text_kind::batch, text_kind::plain},
    {text_kind::c, text_kind::plain},          {text_kind::cpp, text_kind::c},
    {text_kind::csharp, text_kind::plain},     {text_kind::java, text_kind::plain},
    {text_kind::go, text_kind::plain},         {text_kind::rust, text_kind::plain},
    {text_kind::pascal, text_kind::plain},     {text_kind::ada, text_kind::plain},
    {text_kind::fortran, text_kind::plain},    {text_kind::tablegen, text_kind::plain},
    {text_kind::protobuf, text_kind::plain},
    {text_kind::vim, text_kind::plain},        {text_kind::emacs_lisp, text_kind::plain},
    {text_kind::css, text_kind::plain},        {text_kind::sql, text_kind::plain},
    {text_kind::tex, text_kind::plain},        {text_kind::bibtex, text_kind::plain},
    {text_kind::diff, text_kind::plain},       {text_kind::m4, text_kind::plain},
    {text_kind::cmake, text_kind::plain},      {text_kind::po, text_kind::plain},
    {text_kind::troff, text_kind::plain},      {text_kind::man, text_kind::troff},
    {text_kind::markdown, text_kind::plain},   {text_kind::html, text_kind::plain},
    {text_kind::yaml, text_kind::plain},       {text_kind::csv, text_kind::plain},
    {text_kind::tsv, text_kind::plain},        {text_kind::ini, text_kind::plain},
    {text_kind::desktop, text_kind::ini},      {text_kind::systemd_unit, text_kind::ini},
    {text_kind::dbus_service, text_kind::ini}, {text_kind::toml, text_kind::plain},
    {text_kind::nmea, text_kind::plain},       {text_kind::log, text_kind::plain},
    {text_kind::mbox, text_kind::plain},       {text_kind::email, text_kind::plain},
    {text_kind::vcard, text_kind::plain},      {text_kind::icalendar, text_kind::plain},
    {text_kind::srt, text_kind::plain},        {text_kind::vtt, text_kind::plain},
    {text_kind::passwd, text_kind::plain},     {text_kind::group, text_kind::plain},
};

// The row whose type this is, or null for a type that is not text's. Every verdict of text
// points into the rows, so the place tells; std::less orders pointers into other objects too.
const text_row* row_of(const content_type& type) {
    const std::less<const void*> before;
    if (before(&type, &rows[0].type) || before(&rows[std::size(rows) - 1].type, &type)) return nullptr;
    const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&type) -
                                                 reinterpret_cast<const char*>(&rows[0].type));
    const text_row& r = rows[offset / sizeof(text_row)];
    return &r.type == &type ? &r : nullptr;
}

const text_row* weaker_row(const text_row& r) {
    for (const auto& [form, weaker] : weaker_forms)
        if (form == r.kind) return &row(weaker);
    return nullptr;
}

constexpr auto type_pointers = [] {
    std::array<const content_type*, std::size(rows)> out{};
    for (std::size_t i = 0; i < std::size(rows); ++i) out[i] = &rows[i].type;
    return out;
}();

// Appends text to the description, cutting it at the buffer's end.
struct description_writer {
    char* out;
    std::size_t length = 0;
    void put(const char* text) {
        while (*text != '\0' && length + 1 < content_description_size) out[length++] = *text++;
        out[length] = '\0';
    }
};

void describe(const text_row& r, const text_finding& f, const text_scan& scan, char* out) {
    description_writer w{out};
    if (f.lead[0] != '\0') w.put(f.lead);
    else if (r.kind != text_kind::plain) w.put(r.type.description);
    if (r.bare) return;
    if (w.length > 0) w.put(", ");
    w.put(encoding_phrase(scan.encoding, scan.bom));
    if (f.executable) w.put(" executable");
    const line_stats& l = scan.lines;
    if (l.long_line > 0) {
        char number[48];
        std::snprintf(number, sizeof number, ", with very long lines (%llu)",
                      static_cast<unsigned long long>(l.long_line));
        w.put(number);
    }
    if (!l.lf && !l.cr && !l.crlf) {
        w.put(", with no line terminators");
    } else if (l.cr || l.crlf) {
        w.put(", with ");
        const char* sep = "";
        if (l.crlf) w.put("CRLF"), sep = ", ";
        if (l.cr) w.put(sep), w.put("CR"), sep = ", ";
        if (l.lf) w.put(sep), w.put("LF");
        w.put(" line terminators");
    }
    if (l.escapes) w.put(", with escape sequences");
    if (l.overstriking) w.put(", with overstriking");
}

// The markup and JSON readers look at the first 16 KiB: a form that holds that far holds, and
// the bound keeps the worst window (64 KiB of brackets) well under a millisecond.
constexpr uint64_t form_prefix = 16 * 1024;

byte_span form_span(byte_span s, bool& cut) {
    if (s.size() <= form_prefix) return s;
    cut = true;
    return sub_span(s, 0, form_prefix);
}

byte_span skip_white(byte_span s) {
    uint64_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' || s[i] == '\f')) ++i;
    return tail_span(s, i);
}

// A template of Jinja's or Django's syntax opens with its tags ("{% extends ... %}", "{# ... #}"),
// and a server page of ASP's or JSP's with a block of its code ("<% ... %>", "<%@ page ... %>");
// the first line after them that opens an element tells whether its pages are HTML.
bool html_template(byte_span form, bool cut) {
    using namespace text_util;
    const bool server_page = starts(form, "<%");
    if (!starts(form, "{%") && !starts(form, "{#") && !server_page) return false;
    line_walker lines(form);
    byte_span line;
    for (unsigned n = 0; n < 100 && lines.next(line); ++n) {
        const byte_span t = trim(line);
        if (at(t, 0) != '<' || starts(t, "<%")) continue;
        // A server page's comments and includes stand between its code blocks.
        if (server_page && !is_alpha(at(t, 1)) && !starts_nocase(t, "<!DOCTYPE")) continue;
        text_kind kind = text_kind::xml;
        const uint64_t offset = static_cast<uint64_t>(t.data() - form.data());
        return scan_markup(tail_span(form, offset), cut, kind) && kind == text_kind::html;
    }
    return false;
}

void judge(const text_scan& scan, text_finding& f) {
    const byte_span body = scan.body;
    if (read_shebang(body, f)) return;
    const byte_span start = skip_white(body);
    if (text_util::starts(start, "<?php")) {
        f.kind = text_kind::php;
        return;
    }
    bool cut = scan.cut;
    const byte_span form = form_span(start, cut);
    if (text_util::at(start, 0) == '<') {
        text_kind kind = text_kind::xml;
        if (scan_markup(form, cut, kind)) {
            f.kind = kind;
            return;
        }
    }
    if (html_template(form, cut)) {
        f.kind = text_kind::html;
        set_lead(f, "HTML template");
        return;
    }
    if (text_util::at(start, 0) == '{' || text_util::at(start, 0) == '[') {
        const json_result j = scan_json(form, cut);
        if (j.shape == json_shape::ndjson) {
            f.kind = text_kind::ndjson;
            return;
        }
        if (j.shape == json_shape::json) {
            f.kind = j.notebook ? text_kind::notebook : j.geojson ? text_kind::geojson : text_kind::json;
            return;
        }
    }
    if (read_armour(body, f)) return;
    read_lines(body, scan.cut, f);
}

// A script that carries data after its text (a Python zip application, a self-extracting
// installer) is still a program its "#!" line names: the line must be text, and short.
bool script_with_data(byte_span window, content_verdict& out) {
    using namespace text_util;
    if (!starts(window, "#!")) return false;
    const uint64_t end = find_byte(window, 0, '\n');
    if (end >= window.size() || end > 256) return false;
    const byte_span line = sub_span(window, 0, end + 1);
    for (uint8_t c : line)
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c >= 0x7f) return false;
    text_finding f;
    if (!read_shebang(line, f)) return false;
    const text_row& r = row(f.kind);
    out.type = &r.type;
    description_writer w{out.description};
    w.put(f.lead[0] != '\0' ? f.lead : r.type.description);
    w.put(" executable (binary data)");
    out.encoding = nullptr;
    return true;
}

}  // namespace

bool classify_text(byte_span window, uint64_t size, content_verdict& out) {
    if (size == 0) {
        out.type = &row(text_kind::empty).type;
        std::snprintf(out.description, sizeof out.description, "%s", out.type->description);
        out.encoding = nullptr;
        return true;
    }
    std::array<uint8_t, text_transcode_size> scratch;
    text_scan scan;
    if (!scan_text(window, size, scratch, scan)) return script_with_data(window, out);
    text_finding finding;
    judge(scan, finding);
    const text_row& r = row(finding.kind);
    out.type = &r.type;
    describe(r, finding, scan, out.description);
    out.encoding = encoding_name(scan.encoding);
    return true;
}

std::span<const content_type* const> text_types() { return type_pointers; }

namespace {

using kind_set = std::bitset<text_kind_count>;

// For each extension, the text forms that use it; for each form, the forms that refine it.
// Built once: a name is judged against every verdict's refinements by one lookup.
struct refinement_index {
    std::vector<std::pair<std::string, kind_set>> users;  // sorted by extension, lower case
    std::array<kind_set, text_kind_count> refiners{};
};

const refinement_index& index_of_refinements() {
    static const refinement_index index = [] {
        refinement_index out;
        std::vector<std::pair<std::string, std::size_t>> uses;
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const std::string_view list = rows[i].type.extensions;
            for (std::size_t at = 0; at < list.size();) {
                const std::size_t end = std::min(list.find(' ', at), list.size());
                if (end > at) uses.emplace_back(std::string(list.substr(at, end - at)), i);
                at = end + 1;
            }
            // Each form refines every form along its chain of weaker ones.
            for (const text_row* r = weaker_row(rows[i]); r != nullptr; r = weaker_row(*r))
                out.refiners[static_cast<std::size_t>(r->kind)].set(i);
        }
        std::sort(uses.begin(), uses.end());
        for (const auto& [ext, kind] : uses) {
            if (out.users.empty() || out.users.back().first != ext) out.users.emplace_back(ext, kind_set{});
            out.users.back().second.set(kind);
        }
        return out;
    }();
    return index;
}

// The text forms that use ext (with or without its dot, any case); none for an extension no
// form uses.
kind_set users_of(const char* ext) {
    char folded[32];
    const std::string_view key = fold_extension(ext, folded);
    if (key.empty()) return {};
    const refinement_index& index = index_of_refinements();
    const auto found = std::lower_bound(
        index.users.begin(), index.users.end(), key,
        [](const auto& entry, std::string_view k) { return std::string_view(entry.first) < k; });
    return found != index.users.end() && found->first == key ? found->second : kind_set{};
}

}  // namespace

const char* text_catalogue_ext(const content_type& type) {
    const text_row* r = row_of(type);
    if (r == nullptr || r->type.catalogue_ext != nullptr) return type.catalogue_ext;
    // The catalogue names few dialects: one of XML is reported as XML, one of INI as INI, and a
    // notebook as the JSON it is, rather than as whatever else shares their signature (ChemDraw's
    // CDXML opens with "<?xml" too).
    const auto kind = static_cast<std::size_t>(r->kind);
    if (kind > static_cast<std::size_t>(text_kind::html) && kind <= static_cast<std::size_t>(text_kind::odf_drawing))
        return row(text_kind::xml).type.catalogue_ext;
    if (r->kind == text_kind::desktop || r->kind == text_kind::systemd_unit || r->kind == text_kind::dbus_service)
        return row(text_kind::ini).type.catalogue_ext;
    if (r->kind == text_kind::notebook) return row(text_kind::json).type.catalogue_ext;
    return nullptr;
}

bool refining_text_type_uses_extension(const content_type& general, const char* ext) {
    const text_row* target = row_of(general);
    if (target == nullptr) return false;
    return (users_of(ext) & index_of_refinements().refiners[static_cast<std::size_t>(target->kind)]).any();
}

int text_type_uses_extension(const content_type& type, const char* ext) {
    const text_row* r = row_of(type);
    if (r == nullptr) return -1;
    return users_of(ext).test(static_cast<std::size_t>(r->kind)) ? 1 : 0;
}
