// SPDX-License-Identifier: MIT
// The prolog of a markup document and its root element's start tag, read forward once.
#include "content/text_markup.h"

#include <string_view>

#include "content/text_util.h"

namespace {

int peek(const byte_reader& r, uint64_t ahead = 0) {
    uint8_t b = 0;
    return r.u8_at(r.position() + ahead, b) ? b : -1;
}

int lower(int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

bool looking_at_nocase(const byte_reader& r, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (lower(peek(r, i)) != lower(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_name_start(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}
bool is_name(int c) { return is_name_start(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

void skip_space(byte_reader& r) {
    while (is_space(peek(r))) r.skip(1);
}

byte_span read_name(byte_reader& r) {
    const uint64_t start = r.position();
    while (is_name(peek(r))) r.skip(1);
    return sub_span(r.bytes(), start, r.position() - start);
}

// Passes over everything up to and including end; false (at the end) when end never comes.
bool skip_past(byte_reader& r, std::string_view end) {
    const uint64_t at = find_text(r.bytes(), r.position(), end);
    if (at >= r.size()) {
        r.finish();
        return false;
    }
    r.seek(at + end.size());
    return true;
}

using text_util::equals;
using text_util::equals_nocase;

bool span_has(byte_span s, std::string_view text) { return find_text(s, 0, text) < s.size(); }

// What the prolog and the root's start tag told.
struct prolog {
    bool declaration = false;  // <?xml ...?>
    bool xpacket = false;      // an XMP packet wrapper
    byte_span doctype_name;
    byte_span doctype_ids;     // the DOCTYPE's public and system identifiers, as they stand
    byte_span root;            // qualified name
    byte_span root_ns;         // the namespace the root's prefix (or lack of one) binds to
    byte_span office_mimetype;
    bool adobe_ns = false;     // an xmlns attribute of the root names an ns.adobe.com namespace
    bool rss1_ns = false;
    bool any_xmlns = false;
    bool complete_tag = false;  // the start tag's '>' was seen
    bool empty_root = false;    // the start tag closed itself ("<a name=\"x\" />")
};

// The DOCTYPE after its keyword: its name, its identifiers, and an internal subset whose '>'s
// belong to declarations inside the brackets.
void read_doctype(byte_reader& r, prolog& p) {
    skip_space(r);
    p.doctype_name = read_name(r);
    const uint64_t ids_start = r.position();
    bool subset = false;
    while (!r.at_end()) {
        const int c = peek(r);
        if (c == '"' || c == '\'') {
            r.skip(1);
            const uint64_t close = find_byte(r.bytes(), r.position(), static_cast<uint8_t>(c));
            if (close >= r.size()) {
                r.finish();
                break;
            }
            r.seek(close + 1);
            continue;
        }
        if (c == '[') subset = true;
        if (c == ']') subset = false;
        if (c == '>' && !subset) break;
        r.skip(1);
    }
    p.doctype_ids = sub_span(r.bytes(), ids_start, r.position() - ids_start);
    r.skip(1);
}

// The root's attributes: the namespace declarations and the few values that name a dialect.
void read_root_attributes(byte_reader& r, prolog& p) {
    const std::string_view prefix = [&] {
        for (std::size_t i = 0; i < p.root.size(); ++i)
            if (p.root[i] == ':')
                return std::string_view(reinterpret_cast<const char*>(p.root.data()), i);
        return std::string_view();
    }();
    while (!r.at_end()) {
        skip_space(r);
        const int c = peek(r);
        if (c == '>' || c == '/' || c == '?') {
            p.complete_tag = c == '>' || peek(r, 1) == '>';
            p.empty_root = c == '/' && peek(r, 1) == '>';
            return;
        }
        const byte_span name = read_name(r);
        if (name.empty()) return;
        skip_space(r);
        if (!r.skip_over("=")) return;
        skip_space(r);
        const int quote = peek(r);
        if (quote != '"' && quote != '\'') return;
        r.skip(1);
        const uint64_t start = r.position();
        const uint64_t close = find_byte(r.bytes(), start, static_cast<uint8_t>(quote));
        const byte_span value = sub_span(r.bytes(), start, close - start);
        if (close >= r.size()) {
            r.finish();
        } else {
            r.seek(close + 1);
        }
        if (bytes_equal(name, 0, "xmlns")) {
            p.any_xmlns = true;
            const byte_span bound = tail_span(name, 5);
            const bool binds_root = prefix.empty() ? bound.empty()
                                                   : bound.size() == prefix.size() + 1 && bound[0] == ':' &&
                                                         bytes_equal(bound, 1, prefix);
            if (binds_root) p.root_ns = value;
            if (span_has(value, "ns.adobe.com/")) p.adobe_ns = true;
            if (equals(value, "http://purl.org/rss/1.0/")) p.rss1_ns = true;
        } else if (equals(name, "office:mimetype")) {
            p.office_mimetype = value;
        }
    }
}

// The names HTML documents begin with, when they have no DOCTYPE, and those a template's
// fragment of a page opens with, which no configuration of XML takes for its root.
constexpr std::string_view html_roots[] = {
    "html", "head", "body", "title", "meta", "link", "script", "style", "div", "table", "p",
    "h1", "h2", "h3", "center", "font", "frameset", "iframe", "form", "br", "a", "base",
    "h4", "h5", "h6", "span", "strong", "em", "ul", "ol", "li", "img", "pre", "hr", "blockquote",
    "nav", "noscript", "button", "textarea",
};

std::string_view local_name(byte_span qname) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < qname.size(); ++i)
        if (qname[i] == ':') start = i + 1;
    return std::string_view(reinterpret_cast<const char*>(qname.data()) + start, qname.size() - start);
}

struct dialect_by_root {
    std::string_view local;
    std::string_view ns;  // a text the namespace holds; empty: any namespace, or none
    text_kind kind;
};

constexpr dialect_by_root dialects[] = {
    {"svg", "", text_kind::svg},
    {"rss", "", text_kind::rss},
    {"feed", "http://www.w3.org/2005/Atom", text_kind::atom},
    {"kml", "", text_kind::kml},
    {"gpx", "", text_kind::gpx},
    {"plist", "", text_kind::plist},
    {"stylesheet", "XSL/Transform", text_kind::xslt},
    {"transform", "XSL/Transform", text_kind::xslt},
    {"schema", "XMLSchema", text_kind::xsd},
    {"xmpmeta", "", text_kind::xmp},
    {"xapmeta", "", text_kind::xmp},
    {"smil", "", text_kind::smil},
    {"math", "MathML", text_kind::mathml},
    {"opml", "", text_kind::opml},
    {"interface", "", text_kind::gtk_builder},
    {"glade-interface", "", text_kind::glade},
    {"ui", "", text_kind::qt_ui},
    {"policyconfig", "", text_kind::polkit},
    {"busconfig", "", text_kind::dbus_config},
    {"fontconfig", "", text_kind::fontconfig},
    {"playlist", "xspf.org", text_kind::xspf},
    {"FictionBook", "", text_kind::fb2},
    {"xliff", "", text_kind::xliff},
    {"project", "maven.apache.org", text_kind::maven},
    {"COLLADA", "", text_kind::collada},
    {"X3D", "", text_kind::x3d},
    {"osm", "", text_kind::osm},
    {"book", "docbook.org", text_kind::docbook},
    {"article", "docbook.org", text_kind::docbook},
    {"chapter", "docbook.org", text_kind::docbook},
    {"refentry", "docbook.org", text_kind::docbook},
    {"section", "docbook.org", text_kind::docbook},
    {"set", "docbook.org", text_kind::docbook},
};

struct flat_odf {
    std::string_view mimetype;
    text_kind kind;
};

constexpr flat_odf flat_odfs[] = {
    {"application/vnd.oasis.opendocument.text", text_kind::odf_text},
    {"application/vnd.oasis.opendocument.spreadsheet", text_kind::odf_spreadsheet},
    {"application/vnd.oasis.opendocument.presentation", text_kind::odf_presentation},
    {"application/vnd.oasis.opendocument.graphics", text_kind::odf_drawing},
};

text_kind xml_dialect(const prolog& p) {
    const std::string_view local = local_name(p.root);
    const byte_span ns = p.root_ns;
    if (p.xpacket) return text_kind::xmp;
    if (local == "html") return p.declaration ? text_kind::xhtml : text_kind::html;
    if (local == "RDF") {
        if (p.adobe_ns) return text_kind::xmp;
        if (p.rss1_ns) return text_kind::rss;
        return text_kind::rdf;
    }
    if (local == "document" && !p.office_mimetype.empty()) {
        for (const flat_odf& f : flat_odfs)
            if (equals(p.office_mimetype, f.mimetype)) return f.kind;
    }
    if (span_has(p.doctype_ids, "DocBook")) return text_kind::docbook;
    // A part of a page in XHTML's namespace (DocBook's chunked output roots some at <head>).
    if (p.declaration && span_has(ns, "www.w3.org/1999/xhtml")) return text_kind::xhtml;
    for (const dialect_by_root& d : dialects)
        if (local == d.local && (d.ns.empty() || span_has(ns, d.ns))) return d.kind;
    return text_kind::xml;
}

}  // namespace

bool scan_markup(byte_span body, bool cut, text_kind& kind) {
    byte_reader r(body);
    prolog p;
    if (r.looking_at("<?xml") && (is_space(peek(r, 5)) || peek(r, 5) == '?')) {
        p.declaration = true;
        if (!skip_past(r, "?>")) {
            kind = text_kind::xml;
            return cut;
        }
    }
    // Comments, processing instructions and the DOCTYPE before the root, each passed whole, so
    // that the walk only moves forward.
    for (;;) {
        skip_space(r);
        if (r.at_end()) {
            // Nothing but a prolog: a document when the text goes on or the declaration said so.
            if (!p.declaration && p.doctype_name.empty() && !p.xpacket) return false;
            if (equals_nocase(p.doctype_name, "html")) kind = text_kind::html;
            else kind = p.xpacket ? text_kind::xmp : text_kind::xml;
            return true;
        }
        if (r.looking_at("<?")) {
            if (r.looking_at("<?xpacket")) p.xpacket = true;
            skip_past(r, "?>");
        } else if (r.looking_at("<!--")) {
            skip_past(r, "-->");
        } else if (looking_at_nocase(r, "<!DOCTYPE")) {
            r.skip(9);
            read_doctype(r, p);
        } else if (r.looking_at("<!ELEMENT") || r.looking_at("<!ENTITY") || r.looking_at("<!ATTLIST") ||
                   r.looking_at("<!NOTATION")) {
            if (!p.doctype_name.empty()) return false;
            kind = text_kind::dtd;
            return true;
        } else if (peek(r) == '<' && is_name_start(peek(r, 1))) {
            r.skip(1);
            p.root = read_name(r);
            read_root_attributes(r, p);
            break;
        } else {
            return false;
        }
    }

    const std::string_view local = local_name(p.root);
    if (!p.declaration) {
        // Without a declaration, HTML by its doctype or its first element, in any case. An
        // element that closes itself holds no document: Markdown opens with an anchor so.
        if (equals_nocase(p.doctype_name, "html")) {
            kind = text_kind::html;
            return true;
        }
        for (std::string_view name : html_roots) {
            if (equals_nocase(p.root, name) && local != "svg" && !p.empty_root) {
                kind = text_kind::html;
                return true;
            }
        }
    }
    kind = xml_dialect(p);
    if (p.declaration || kind != text_kind::xml) return true;
    // An undeclared root of no known dialect is XML when it shows XML's marks: a DOCTYPE, a
    // namespace, or its own end tag further on.
    if (!p.doctype_name.empty() || p.any_xmlns) return true;
    if (p.root.empty() || p.empty_root) return false;
    const uint64_t after = r.position();
    for (uint64_t at = find_text(body, after, "</"); at < body.size(); at = find_text(body, at + 2, "</")) {
        if (bytes_equal(body, at + 2, std::string_view(reinterpret_cast<const char*>(p.root.data()), p.root.size())))
            return true;
    }
    return cut && !p.complete_tag;
}
