// SPDX-License-Identifier: MIT
// The text classifier on small texts built here: one table row per form it names, then the
// encodings and line endings, the cut window, and hostile windows.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/text.h"
#include "content/text_util.h"

namespace {

using bytes = std::vector<uint8_t>;

bytes of(const std::string& s) { return bytes(s.begin(), s.end()); }

struct verdict {
    bool text = false;
    std::string label, mime, encoding, description;
};

verdict classify(const bytes& b, uint64_t size) {
    content_verdict v;
    verdict out;
    out.text = classify_text(byte_span(b.data(), b.size()), size, v);
    if (out.text) {
        out.label = v.type->label;
        out.mime = v.type->mime;
        out.encoding = v.encoding != nullptr ? v.encoding : "";
        out.description = v.description;
    }
    return out;
}

verdict classify(const bytes& b) { return classify(b, b.size()); }
verdict classify(const std::string& s) { return classify(of(s)); }

struct form_case {
    const char* name;
    std::string text;
    const char* label;
    const char* mime;
    const char* description;  // exact, for us-ascii text
};

const std::vector<form_case>& form_cases() {
    static const std::vector<form_case> cases = {
        {"plain", "Hello world, this is some text.\nAnother line.\n", "text", "text/plain", "ASCII text"},
        {"posix shell", "#!/bin/sh\necho hi\n", "shell", "application/x-shellscript",
         "POSIX shell script, ASCII text executable"},
        {"bash through env", "#!/usr/bin/env bash\necho\n", "bash", "application/x-shellscript",
         "Bourne-Again shell script, ASCII text executable"},
        {"env -S with arguments", "#!/usr/bin/env -S python3 -u -X dev\nprint(1)\n", "python", "text/x-python",
         "Python script, ASCII text executable"},
        {"env with an assignment", "#!/usr/bin/env LC_ALL=C perl -w\nprint 1;\n", "perl", "application/x-perl",
         "Perl script, ASCII text executable"},
        {"versioned python", "#!/usr/bin/python3.11\nprint(1)\n", "python", "text/x-python",
         "Python script, ASCII text executable"},
        {"space after #!", "#! /usr/bin/lua5.4\nprint(1)\n", "lua", "text/x-lua", "Lua script, ASCII text executable"},
        {"gawk", "#!/usr/bin/gawk -f\n{ print }\n", "awk", "application/x-awk", "GNU awk script, ASCII text executable"},
        {"node", "#!/usr/bin/env node\nconsole.log(1)\n", "javascript", "application/javascript",
         "Node.js script, ASCII text executable"},
        {"make -f", "#!/usr/bin/make -f\nall:\n\ttrue\n", "makefile", "text/x-makefile",
         "makefile script, ASCII text executable"},
        {"wish", "#!/usr/bin/wish\nputs 1\n", "tcl", "text/tcl", "Tcl/Tk script, ASCII text executable"},
        {"pwsh", "#!/usr/bin/env pwsh\nWrite-Output 1\n", "powershell", "text/plain",
         "PowerShell script, ASCII text executable"},
        {"unknown interpreter", "#!/opt/bin/frob -q\nx\n", "script", "text/plain",
         "a /opt/bin/frob -q script, ASCII text executable"},
        {"unknown through env", "#!/usr/bin/env frob\nx\n", "script", "text/plain",
         "a frob script, ASCII text executable"},

        {"html doctype", "<!DOCTYPE html>\n<html><head><title>x</title></head><body>hi</body></html>\n", "html",
         "text/html", "HTML document, ASCII text"},
        {"html without doctype", "<!-- page -->\n<HTML>\n<BODY>hi</BODY></HTML>\n", "html", "text/html",
         "HTML document, ASCII text"},
        // A template's fragment of a page opens with a phrase's element, which no XML document roots at.
        {"html fragment", "<strong>Computation</strong> {{ id }}\n\n<table>\n    <tr>\n        <td>{{ start }}</td>\n"
                          "    </tr>\n</table>\n",
         "html", "text/html", "HTML document, ASCII text"},
        // Templates open with their tags; the first element after them makes them HTML, or not.
        {"html template", "{% extends \"base.html\" %}\n{% block body %}\n  <div id=\"c\" class=\"{{ cls }}\">\n"
                          "  {% if x < 3 %}<p>{{ x }}</p>{% endif %}\n</div>\n{% endblock %}\n",
         "html", "text/html", "HTML template, ASCII text"},
        {"template of a comment and a table", "{# rows #}\n<table>\n{% for r in rows %}<tr><td>{{ r }}</td></tr>{% endfor %}\n",
         "html", "text/html", "HTML template, ASCII text"},
        {"server page", "<%\n    Option Explicit\n%>\n<!--\n * A comment.\n-->\n<!-- #include file = \"c.inc\" -->\n"
                        "<%\n    Dim x\n%>\n<HTML>\n<BODY><IMG src=\"<% = x %>\"></BODY>\n</HTML>\n",
         "html", "text/html", "HTML template, ASCII text"},
        {"server page without elements", "<%\n    Option Explicit\n%>\n<!-- #include file = \"c.inc\" -->\n"
                                         "<%\n    Response.Redirect \"x\"\n%>\n",
         "text", "text/plain", "ASCII text"},
        {"template without elements", "{% extends \"base.html\" %}\n\n{% block content %}\n{{ plot }}\n{% endblock %}\n",
         "text", "text/plain", "ASCII text"},
        {"xml of unknown root", "<?xml version=\"1.0\"?>\n<inventory><item/></inventory>\n", "xml", "application/xml",
         "XML 1.0 document, ASCII text"},
        {"xml without declaration, closed root", "<inventory>\n<item/>\n</inventory>\n", "xml", "application/xml",
         "XML 1.0 document, ASCII text"},
        {"svg without declaration", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\"></svg>\n", "svg",
         "image/svg+xml", "SVG Scalable Vector Graphics image"},
        {"svg after comment and doctype with a subset",
         "<?xml version=\"1.0\"?>\n<!-- a > b -->\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"x\" [\n"
         "  <!ENTITY e \"<g>\">\n]>\n<?xml-stylesheet href=\"s.css\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n",
         "svg", "image/svg+xml", "SVG Scalable Vector Graphics image"},
        {"xhtml", "<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><body/></html>\n", "xhtml",
         "application/xhtml+xml", "XHTML document, ASCII text"},
        // DocBook's chunked pages may be rooted at <head>.
        {"xhtml rooted at another element",
         "<?xml version=\"1.0\"?>\n<head xmlns=\"http://www.w3.org/1999/xhtml\"><title>x</title></head>\n", "xhtml",
         "application/xhtml+xml", "XHTML document, ASCII text"},
        {"xml rooted at head in no namespace", "<?xml version=\"1.0\"?>\n<head><title>x</title></head>\n", "xml",
         "application/xml", "XML 1.0 document, ASCII text"},
        {"gpx", "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\"/>\n",
         "gpx", "application/gpx+xml", "GPS Exchange Format (GPX) data, XML document, ASCII text"},
        {"kml", "<?xml version=\"1.0\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document/></kml>\n", "kml",
         "application/vnd.google-earth.kml+xml", "KML geographic data, XML document, ASCII text"},
        {"rss", "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel/></rss>\n", "rss", "application/rss+xml",
         "RSS feed, XML document, ASCII text"},
        {"atom", "<?xml version=\"1.0\"?>\n<feed xmlns=\"http://www.w3.org/2005/Atom\"/>\n", "atom",
         "application/atom+xml", "Atom feed, XML document, ASCII text"},
        {"feed of another namespace", "<?xml version=\"1.0\"?>\n<feed xmlns=\"urn:x\"/>\n", "xml", "application/xml",
         "XML 1.0 document, ASCII text"},
        {"plist",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"x\">\n<plist><dict/></plist>\n",
         "plist", "application/xml", "Apple XML property list, ASCII text"},
        {"xslt with a prefix",
         "<?xml version=\"1.0\"?>\n<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"/>\n",
         "xslt", "application/xslt+xml", "XSLT stylesheet, XML document, ASCII text"},
        {"xsd", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"/>\n", "xsd", "application/xml",
         "XML Schema, XML document, ASCII text"},
        {"xmp packet",
         "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
         "</x:xmpmeta>\n<?xpacket end=\"w\"?>",
         "xmp", "application/rdf+xml", "XMP metadata, XML document, ASCII text"},
        {"xmp sidecar without packet", "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n</x:xmpmeta>\n", "xmp",
         "application/rdf+xml", "XMP metadata, XML document, ASCII text"},
        {"xmp as bare rdf:RDF",
         "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
         "xmlns:exif=\"http://ns.adobe.com/exif/1.0/\">\n</rdf:RDF>\n",
         "xmp", "application/rdf+xml", "XMP metadata, XML document, ASCII text"},
        {"docbook by doctype",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE book PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\" \"x\">\n<book/>\n",
         "docbook", "application/x-docbook+xml", "DocBook document, XML document, ASCII text"},
        {"polkit", "<?xml version=\"1.0\"?>\n<policyconfig><action id=\"x\"/></policyconfig>\n", "polkit-policy",
         "application/xml", "polkit policy, XML document, ASCII text"},
        {"gtk builder", "<?xml version=\"1.0\"?>\n<interface><object class=\"GtkWindow\"/></interface>\n",
         "gtk-builder", "application/x-gtk-builder", "GtkBuilder interface, XML document, ASCII text"},
        {"glade 2", "<?xml version=\"1.0\"?>\n<glade-interface><widget class=\"GtkWindow\"/></glade-interface>\n",
         "glade", "application/x-glade", "Glade interface, XML document, ASCII text"},
        {"dtd", "<!ELEMENT note (to, body)>\n<!ATTLIST note id CDATA #IMPLIED>\n", "dtd", "application/xml-dtd",
         "XML document type definition, ASCII text"},

        {"json", "{\"a\": [1, 2.5e-3, true, null, \"x\\u00e9\"]}\n", "json", "application/json", "JSON text data"},
        {"json array", "[{\"a\": {}}, []]", "json", "application/json", "JSON text data"},
        {"ndjson", "{\"a\": 1}\n{\"b\": 2}\n[3]\n", "ndjson", "application/x-ndjson",
         "New Line Delimited JSON text data"},
        {"geojson", "{\"features\": [], \"type\": \"FeatureCollection\"}\n", "geojson", "application/geo+json",
         "GeoJSON data"},
        {"geojson geometry", "{\"type\": \"Point\", \"coordinates\": [1, 2]}", "geojson", "application/geo+json",
         "GeoJSON data"},
        {"nested type is no geojson", "{\"a\": {\"type\": \"Point\"}}", "json", "application/json", "JSON text data"},
        {"notebook", "{\"cells\": [], \"metadata\": {}, \"nbformat\": 4}\n", "ipynb", "application/x-ipynb+json",
         "Jupyter notebook, JSON text data"},
        {"yaml with document start", "---\nname: x\nitems:\n  - a\n  - b\n", "yaml", "application/x-yaml",
         "YAML document, ASCII text"},
        // A key may open with a dollar, as JSON Schema's "$schema" and "$ref" do.
        {"yaml schema", "$schema: \"http://json-schema.org/draft-06/schema#\"\ntitle: compute alpha Peer export schema\n"
                        "type: object\nproperties:\n  COMMENT:\n    type: object\n    description: User specified info.\n"
                        "  authentication:\n    $ref: Authentication.yaml\n",
         "yaml", "application/x-yaml", "YAML document, ASCII text"},
        {"yaml by nesting", "name: x\nversion: 1\nitems:\n  - a\nmap:\n  key: value\n", "yaml", "application/x-yaml",
         "YAML document, ASCII text"},
        {"csv", "a,b,c\n1,\"2,5\",3\n4,5,6\n", "csv", "text/csv", "CSV text"},
        {"tsv", "a\tb\tc\n1\t2\t3\n4\t5\t6\n", "tsv", "text/tab-separated-values", "TSV text"},
        // Rows longer than a block, quoted separators among them, and a quote that goes on over a line.
        {"csv of long quoted rows",
         "name,comment,value\n\"Smith, John and more\",\"one, two, three, four\",1\n"
         "\"a field \"\"quoted\"\" twice, here\",\"second\nline of it\",2\n",
         "csv", "text/csv", "CSV text"},
        {"semicolon table", "a;b;c\n1;2;3\n4;5;6\n", "csv", "text/csv", "CSV text"},
        {"two columns, some values empty", "key,note\nalpha,\nbeta,second\ngamma,\n", "csv", "text/csv", "CSV text"},
        {"a paragraph after two comma lines is no csv", "Copyright 2000-2023 Foundation, Inc.\nContributed by the projects, INRIA.\n\n"
                                                         "This file is part of the library.\n",
         "text", "text/plain", "ASCII text"},
        {"csv ending in blank lines", "a,b\n1,2\n3,4\n\n\n", "csv", "text/csv", "CSV text"},
        {"quote never closed", "a,b\n\"open,2,3\n4,5\n6,7\n", "text", "text/plain", "ASCII text"},
        {"tab-indented lines are no TSV", "a\tb\n\tc\td\n", "text", "text/plain", "ASCII text"},
        // The text after the blank line that ends the tab reading counts, though the comma
        // reading, which passed the blank lines, reads on over it.
        {"blank lines of tabs then text are no TSV", " \t\n \t\n\nhello\nworld\n", "text", "text/plain",
         "ASCII text"},
        {"ini", "; settings\n[section]\nkey=value\nother = 2\n\n[s2]\na=b\n", "ini", "text/plain",
         "INI configuration, ASCII text"},
        {"desktop entry", "[Desktop Entry]\nName=X\nExec=x %U\nType=Application\n", "desktop",
         "application/x-desktop", "desktop entry, ASCII text"},
        {"systemd unit", "[Unit]\nDescription=X\n\n[Service]\nExecStart=/bin/x\n\n[Install]\nWantedBy=multi-user.target\n",
         "systemd-unit", "text/x-systemd-unit", "systemd unit, ASCII text"},
        {"systemd unit after its licence",
         "#  SPDX-License-Identifier: LGPL-2.1-or-later\n#\n\n[Unit]\nDescription=Exit the Session\nDefaultDependencies=no\n",
         "systemd-unit", "text/x-systemd-unit", "systemd unit, ASCII text"},
        {"D-Bus service after a comment", "# activated on demand\n[D-BUS Service]\nName=org.x.Y\nExec=/bin/y\n",
         "dbus-service", "text/x-dbus-service", "D-Bus service, ASCII text"},
        {"toml", "title = \"x\"\n\n[owner]\nname = \"y\"\ndob = 1979-05-27T07:32:00Z\nports = [ 8000, 8001 ]\n",
         "toml", "application/toml", "TOML document, ASCII text"},
        // Plain numbers are as much INI's as TOML's; a date is TOML's own.
        {"numbers alone are ini", "[wheel]\nuniversal = 1\n", "ini", "text/plain", "INI configuration, ASCII text"},
        // Values that go on over indented lines, as Python's configparser reads them, and TOML's
        // arrays over lines to their closing bracket, with quoted keys.
        {"tox.ini", "[tox]\nenvlist = flake8,py27,py34\n\n[testenv]\ndeps =\n    mock\n    pytest\ncommands =\n"
                    "    py.test {posargs:tests}\n", "ini", "text/plain", "INI configuration, ASCII text"},
        {"pyproject.toml", "[build-system]\nrequires = [\n    \"setuptools\",\n]\n\n[project]\nname = \"idna\"\n"
                           "classifiers = [\n  \"Topic :: Utilities\",\n]\n\n[project.urls]\n\"Issue tracker\" = \"https://x.org\"\n",
         "toml", "application/toml", "TOML document, ASCII text"},
        {"a date is toml", "[build]\nstamp = 1979-05-27\nlevel = 2\n", "toml", "application/toml",
         "TOML document, ASCII text"},
        // Keys and strings without a table: TOML when its keys stand apart from the sign, shell
        // variables when they are written as a configure script or a JDK's release file writes them.
        {"toml without a table", "name = \"x\"\nversion = \"1.0\"\nlicense = \"MIT\"\n", "toml", "application/toml",
         "TOML document, ASCII text"},
        {"shell variables are no toml",
         "# Configuration\nXML2_LIBDIR=\"-L/usr/lib\"\nXML2_LIBS=\"-lxml2\"\nMODULE_VERSION=\"xml2-2.9.14\"\n", "text",
         "text/plain", "ASCII text"},
        // Nor are a Python module's constants and dunders, written with blanks about the sign.
        {"python constants are no toml", "__title__ = \"requests\"\n__version__ = \"2.28.2\"\n__build__ = 0x022802\n"
                                         "READDISK_HONOR_NODUMP = 0x0002\n", "text", "text/plain", "ASCII text"},
        // Vim's short forms and the backslash that goes on from the line before.
        {"vim ftdetect", "\" Vim filetype detection\nau BufRead,BufNewFile *.ll set filetype=llvm\n"
                         "au BufRead,BufNewFile *.td set filetype=tablegen\n", "vim", "text/plain", "Vim script, ASCII text"},
        {"vim keymap", "scriptencoding utf-8\nlet b:keymap_name = \"gr\"\nloadkeymap\na\t<char-0x03b1>\n", "vim", "text/plain",
         "Vim script, ASCII text"},
        {"vim9 script", "vim9script\n\nconst TIMEOUT: number = get(g:, 'vim_indent', {})\nexport def Expr(): number\n"
                        "  return 0\nenddef\n", "vim", "text/plain", "Vim script, ASCII text"},

        {"pem certificate", "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n", "pem-certificate",
         "application/pkix-cert", "PEM certificate"},
        {"certificate after openssl's text form",
         "Certificate:\n    Data:\n        Version: 3 (0x2)\n-----BEGIN CERTIFICATE-----\nMIIB\n", "pem-certificate",
         "application/pkix-cert", "PEM certificate"},
        // Its fields hold lines of neither a colon nor an equals sign.
        {"certificate after openssl's whole text form",
         "Certificate:\n    Data:\n        Validity\n            Not Before: Jan  6 07:46:08 2021 GMT\n"
         "-----BEGIN CERTIFICATE-----\nMIIB\n",
         "pem-certificate", "application/pkix-cert", "PEM certificate"},
        {"prose before a certificate is no certificate file",
         "Certificate:\nHere is the key we use\n-----BEGIN CERTIFICATE-----\nMIIB\n", "text", "text/plain",
         "ASCII text"},
        {"pem rsa key", "-----BEGIN RSA PRIVATE KEY-----\nProc-Type: 4,ENCRYPTED\n\nMIIB\n", "pem-private-key",
         "text/plain", "PEM RSA private key"},
        {"pkcs8", "-----BEGIN PRIVATE KEY-----\nMIIB\n", "pkcs8-private-key", "application/pkcs8",
         "PEM PKCS#8 private key"},
        {"pkcs8 encrypted", "-----BEGIN ENCRYPTED PRIVATE KEY-----\nMIIB\n", "pkcs8-encrypted-key",
         "application/pkcs8-encrypted", "PEM PKCS#8 encrypted private key"},
        {"certificate request", "-----BEGIN CERTIFICATE REQUEST-----\nMIIB\n", "pem-request", "application/pkcs10",
         "PEM certificate request"},
        {"crl", "-----BEGIN X509 CRL-----\nMIIB\n", "pem-crl", "application/pkix-crl",
         "PEM certificate revocation list"},
        {"dh parameters", "-----BEGIN DH PARAMETERS-----\nMIIB\n", "pem-parameters", "text/plain",
         "PEM DH parameters"},
        {"openssh private key", "-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEA\n",
         "openssh-private-key", "text/plain", "OpenSSH private key"},
        {"openssh public key", "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIG user@host\n", "ssh-public-key", "text/plain",
         "OpenSSH ED25519 public key"},
        {"authorized_keys with options",
         "# keys\ncommand=\"echo a b\",no-pty ssh-rsa AAAAB3NzaC1yc2E u@h\nssh-ed25519 AAAAC3Nz v@h\n",
         "ssh-public-key", "text/plain", "OpenSSH public keys"},
        {"known_hosts", "host.example.com,192.0.2.1 ssh-ed25519 AAAAC3Nz\n|1|abc=|def= ssh-rsa AAAAB3Nz\n",
         "ssh-known-hosts", "text/plain", "OpenSSH known hosts"},
        {"pgp public key", "-----BEGIN PGP PUBLIC KEY BLOCK-----\n\nmQENBF\n", "pgp-public-key",
         "application/pgp-keys", "PGP public key block"},
        {"pgp signature", "-----BEGIN PGP SIGNATURE-----\n\niQEz\n", "pgp-signature", "application/pgp-signature",
         "PGP signature"},
        {"pgp message", "-----BEGIN PGP MESSAGE-----\n\nhQEM\n", "pgp-message", "application/pgp-encrypted",
         "PGP message"},
        {"pgp signed message", "-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA256\n\nhello\n", "pgp-signed",
         "text/plain", "PGP signed message"},

        {"markdown", "# Title\n\nSome *text* and a [link](http://x).\n\n## Sub\n\n- item\n- item\n\n```\ncode\n```\n",
         "markdown", "text/markdown", "Markdown document, ASCII text"},
        {"makefile", "CC := gcc\nCFLAGS += -O2\n\n.PHONY: all\nall: x\n\tgcc -o x x.c\n", "makefile",
         "text/x-makefile", "makefile script, ASCII text"},
        {"man page", ".\\\" comment\n.TH FOO 1\n.SH NAME\nfoo \\- bar\n.SH SYNOPSIS\n", "man",
         "application/x-troff-man", "troff manual page, ASCII text"},
        {"troff", ".nr x 1\n.ft B\nbold\n.ft R\n", "troff", "text/troff", "troff or preprocessor input, ASCII text"},
        // Macro packages space their requests with empty ones and indent them after the dot.
        {"troff macros",
         ".\\\" frob.tmac\n.\n.if !\\n(.g .ab These macros work only with groff.\n.\n"
         ".if (\\n[.x]\\n[.y] < 118) \\\n.  ab You need GNU troff 1.18 or higher!\n.\n" +
             [] {
                 std::string s;
                 for (int i = 0; i < 8; ++i) s += "Line " + std::to_string(i) + " is text the macros set.\n";
                 return s;
             }() +
             ".\n.de FR\n.  ft B\n..\n",
         "troff", "text/troff", "troff or preprocessor input, ASCII text"},
        // Pandoc writes long paragraphs between few requests; the title request marks the page.
        {"man page of long paragraphs",
         ".\\\" Automatically generated by Pandoc\n.TH \"FROB\" \"1\"\n.SH NAME\nfrob \\- frob things\n.SH DESCRIPTION\n" +
             [] {
                 std::string s;
                 for (int i = 0; i < 24; ++i) s += "The frob command frobs the things it is given, one after another, until done.\n";
                 return s;
             }(),
         "man", "application/x-troff-man", "troff manual page, ASCII text"},
        {"c", "#include <stdio.h>\n\nint main(void) {\n    return 0;\n}\n", "c", "text/x-csrc", "C source, ASCII text"},
        {"c program without includes", "int foo();\nint main()\n{\n  return foo();\n}\n", "c", "text/x-csrc",
         "C source, ASCII text"},
        {"c header guard", "#ifndef X_H\n#define X_H\nint f(void);\n#endif\n", "c", "text/x-csrc",
         "C source, ASCII text"},
        {"c++", "#include <vector>\n\nnamespace x {\nclass A {\npublic:\n    int f();\n};\n}\n", "cpp",
         "text/x-c++src", "C++ source, ASCII text"},
        {"preprocessed c++ on one line", "/*==\n    Copyright (c) 2001 A\n==*/\nnamespace boost { namespace detail { "
                                         "template <typename A0> struct x { typedef A0 type; }; } }\n",
         "cpp", "text/x-c++src", "C++ source, ASCII text"},
        {"fortran 77", "      SUBROUTINE S0(T0, VALUE)\n      COMPLEX VALUE\n      COMPLEX T0\n      T0 = VALUE\n      END\n"
                       "      FUNCTION T8(VALUE)\n      COMPLEX*8 VALUE\n      T8 = VALUE\n      END\n"
                       "      SUBROUTINE S8(T8, VALUE)\n      COMPLEX*8 VALUE\n      IF (T8 .GT. 0) THEN\n"
                       "        CALL S0(T8, VALUE)\n      END IF\n      RETURN\n      END\n",
         "fortran", "text/x-fortran", "FORTRAN program, ASCII text"},
        {"fortran 90", "module foo\n  implicit none\ncontains\n  function item_int(val) result(elem)\n"
                       "    integer, intent(in) :: val\n    integer :: elem\n    elem = val\n  end function item_int\n"
                       "end module foo\n",
         "fortran", "text/x-fortran", "FORTRAN program, ASCII text"},
        // Pascal's program line ends in a semicolon; a Python test keeps Fortran in a string.
        {"pascal program is not fortran", "program easter;\n\nuses sysutils;\n\nvar\n  y: integer;\n\nbegin\n"
                                          "  y := 2024;\n  writeln(y);\nend.\n",
         "pascal", "text/x-pascal", "Pascal source, ASCII text"},
        {"fortran in a python string", "import textwrap\nfrom numpy import f2py\n\n\nclass TestCharacter:\n"
                                       "    code = textwrap.dedent(\"\"\"\n      subroutine foo(x)\n      character x\n"
                                       "      implicit none\n      end subroutine foo\n      subroutine bar(y)\n"
                                       "      character y\n      end subroutine bar\n    \"\"\")\n\n"
                                       "    def test_foo(self):\n        assert f2py\n\n    def test_bar(self):\n"
                                       "        assert self.code\n",
         "python", "text/x-python", "Python script, ASCII text"},
        // TableGen's records open with "def", which Ruby's methods do too.
        {"tablegen", "// Value types.\nclass ValueType<int size, int value> {\n  int Size = size;\n}\n\n"
                     "def OtherVT : ValueType<0,   1>;  // \"Other\" value\ndef i1      : ValueType<1,   2>;\n"
                     "def i8      : ValueType<8,   3>;\ndef i16     : ValueType<16,  4>;\n"
                     "let TargetPrefix = \"ve\" in def int_ve : Intrinsic<[], []>;\n",
         "tablegen", "text/plain", "LLVM TableGen source, ASCII text"},
        // Node's API pages name a function in code in every heading.
        {"markdown headings of code", "# Query string\n\n> Stability: 2 - Stable\n\nThe `node:querystring` module parses "
                                      "query strings.\n\n```js\nconst q = require('node:querystring');\n```\n\n"
                                      "## `querystring.decode()`\n\nAn alias.\n\n## `querystring.escape(str)`\n\n"
                                      "* `str` {string}\n",
         "markdown", "text/markdown", "Markdown document, ASCII text"},
        {"markdown opening with an anchor", "<a name=\"top\" />\n\n# Title\n\nSee [the issue](https://x/1) and **this**.\n\n"
                                            "## Usage\n\n```\nrun it\n```\n",
         "markdown", "text/markdown", "Markdown document, ASCII text"},
        {"perl package main", "package main;\n\n# Ignore SIGPIPE.\n$SIG{PIPE} = 'DEFAULT';\n\nDiffHighlight::run();\nexit 0;\n",
         "perl", "application/x-perl", "Perl script, ASCII text"},
        {"python one-line defs", "\"\"\"Colour maps.\"\"\"\n\ndef _red(x): return 0.75 * x\ndef _green(x): return x\n"
                                 "def _blue(x): return 0.5 * x\n\n_data = {'red': _red, 'green': _green}\n",
         "python", "text/x-python", "Python script, ASCII text"},
        {"latex in a python string", "\"\"\"Helpers.\"\"\"\nimport os\n\n\ndef preamble():\n    return r\"\"\"\n"
                                     "\\documentclass{article}\n\\usepackage{x}\n\"\"\"\n\n\ndef run(x):\n    return x\n",
         "python", "text/x-python", "Python script, ASCII text"},
        {"python", "import os\n\ndef f(x):\n    return x\n\nclass A:\n    pass\n", "python", "text/x-python",
         "Python script, ASCII text"},
        // A module of tables: its docstring and imports head it, and its lines are data.
        {"python module of tables",
         std::string("# -*- coding: utf-8 -*-\n# Generated.\n\"\"\"\n    Token tables\n    ~~~~~~~~~~~~\n\"\"\"\n\n"
                     "from x.token import Keyword, Name\n\nTABLE = {\n") +
             [] {
                 std::string rows;
                 for (int i = 0; i < 120; ++i)
                     rows += "    'token" + std::to_string(i) + "': (Keyword, 'word" + std::to_string(i) + "'),\n";
                 return rows;
             }() + "}\n",
         "python", "text/x-python", "Python script, ASCII text"},
        // Without a docstring: a from-import opens it, or follows the plain import that does.
        {"python module of tables without a docstring",
         std::string("from .palette import Palette\n\nWINDOWS = Palette(\n    [\n") +
             [] {
                 std::string rows;
                 for (int i = 0; i < 120; ++i) rows += "        (" + std::to_string(i) + ", 12, 34),\n";
                 return rows;
             }() + "    ]\n)\n",
         "python", "text/x-python", "Python script, ASCII text"},
        {"python checks of types",
         std::string("import sys\nfrom typing import Any\n\nimport numpy as np\n\nAR: np.ndarray[Any, Any]\n\n") +
             [] {
                 std::string rows;
                 for (int i = 0; i < 120; ++i) rows += "reveal_type(np.add(AR, " + std::to_string(i) + "))  # E: ndarray\n";
                 return rows;
             }(),
         "python", "text/x-python", "Python script, ASCII text"},
        // Cython declares the C it calls in its own words; the shared database counts it as Python.
        {"cython declarations", "# cython: language_level=3\nfrom libc.stdint cimport uint32_t\n\n"
                                "cdef extern from \"zmq.h\" nogil:\n    ctypedef int fd_t\n    enum: errno\n"
                                "    const char *zmq_strerror (int errnum)\n    int zmq_errno()\n    void *zmq_ctx_new ()\n"
                                "    int zmq_ctx_destroy (void *context)\n    int zmq_ctx_set (void *context, int option)\n"
                                "    int zmq_term (void *context)\n    unsigned int zmq_count ()\n",
         "python", "text/x-python", "Cython source, ASCII text"},
        {"a Julia module's docstring and import", "\"\"\"\n    Shapes\n\nPlane figures.\n\"\"\"\nmodule Shapes\n\n"
                                                 "import Base: show\n\nstruct Circle\n    r::Float64\nend\n\nend\n",
         "text", "text/plain", "ASCII text"},
        // A stub file's signatures run over several lines; a Ruby def does not end in "(".
        {"python stub", "from typing import overload\n\n@overload\ndef unique(\n    ar: A,\n) -> B: ...\n"
                        "@overload\ndef unique(\n    ar: A,\n    return_index: L[True],\n) -> C: ...\n"
                        "def intersect1d(\n    ar1: A,\n    ar2: A,\n) -> B: ...\n",
         "python", "text/x-python", "Python script, ASCII text"},
        {"perl", "use strict;\nuse warnings;\nmy $x = 1;\nsub f {\n  return 1;\n}\n", "perl", "application/x-perl",
         "Perl script, ASCII text"},
        {"ruby", "require 'json'\nmodule Foo\n  class Bar < Base\n    def baz\n      puts 1\n    end\n  end\nend\n",
         "ruby", "application/x-ruby", "Ruby script, ASCII text"},
        {"javascript", "'use strict';\nconst x = require('x');\nfunction f() {\n  return 1;\n}\nmodule.exports = f;\n",
         "javascript", "application/javascript", "JavaScript source, ASCII text"},
        // What minified code keeps: the module's wrapper and the strict directive inside a line.
        {"minified javascript", "!function(f){\"use strict\";\"function\"==typeof define&&define.amd?define([\"x\"],f):f(x)}"
                                "(function(x){return x.a={b:\"c\"}});",
         "javascript", "application/javascript", "JavaScript source, ASCII text, with no line terminators"},
        {"javascript methods as values", "/* A widget. */\n$.widget(\"ui.x\", {\n\toptions: {},\n"
                                         "\t_create: function() {\n\t\tthis.a = 1;\n\t},\n"
                                         "\t_destroy: function() {\n\t\tthis.a = 0;\n\t},\n"
                                         "\t_set: function( key, value ) {\n\t\tthis[key] = value;\n\t}\n});\n",
         "javascript", "application/javascript", "JavaScript source, ASCII text"},
        {"java", "package a.b;\n\nimport java.util.List;\n\npublic class A {\n    @Override\n}\n", "java",
         "text/x-java", "Java source, ASCII text"},
        {"go", "package main\n\nimport \"fmt\"\n\nfunc main() {\n\tfmt.Println(\"x\")\n}\n", "go", "text/x-go",
         "Go source, ASCII text"},
        {"rust", "use std::io;\n\nfn main() {\n    let mut x = 1;\n}\n", "rust", "text/rust", "Rust source, ASCII text"},
        {"lua", "local x = 1\nlocal function f()\n  return x\nend\n", "lua", "text/x-lua", "Lua script, ASCII text"},
        {"css", "@media screen {\nbody {\n  color: red;\n  margin: 0;\n}\n}\n", "css", "text/css",
         "CSS stylesheet, ASCII text"},
        // Without its #! line, by its procedures: a CSS rule opens its block with its only brace.
        {"tcl without #!", "package require Tcl 8.5\n\nproc greet {name} {\n    puts \"Hello, $name\"\n}\n\n"
                          "proc sum {args} {\n    set total 0\n    foreach n $args {\n        incr total $n\n    }\n"
                          "    return $total\n}\n",
         "tcl", "text/tcl", "Tcl/Tk script, ASCII text"},
        // JavaScript without semicolons; its static class members are not C's static declarations.
        {"javascript without semicolons", "const Base = require('./base.js')\n\nclass Login extends Base {\n"
                                          "  static description = 'Log in'\n  static name = 'login'\n"
                                          "  static usage = ['<user>']\n\n  async exec (args) {\n"
                                          "    const creds = await this.creds()\n    if (creds === null) {\n"
                                          "      return\n    }\n  }\n}\n\nmodule.exports = Login\n",
         "javascript", "application/javascript", "JavaScript source, ASCII text"},
        // A data module: object keys that open a block ("name: {") are no CSS selectors, and
        // "use strict" may go without its semicolon. A selector with a pseudo-class still is one.
        {"javascript data module", "\"use strict\"\n\n// Double-byte encodings.\nmodule.exports = {\n"
                                   "  shiftjis: {\n    type: '_dbcs',\n    table: 'tables/shiftjis.json',\n  },\n"
                                   "  eucjp: {\n    type: '_dbcs',\n    table: 'tables/eucjp.json',\n  },\n"
                                   "  cp936: {\n    type: '_dbcs',\n    table: 'tables/cp936.json',\n  },\n"
                                   "  gbk: {\n    type: '_dbcs',\n    table: 'tables/gbk.json',\n  },\n"
                                   "  cp949: {\n    type: '_dbcs',\n    table: 'tables/cp949.json',\n  },\n}\n",
         "javascript", "application/javascript", "JavaScript source, ASCII text"},
        {"css pseudo-classes", "a:hover {\n  color: red;\n}\nli:first-child {\n  margin: 0;\n}\n", "css",
         "text/css", "CSS stylesheet, ASCII text"},
        // Ada: a package's line and its clauses; its subprogram declarations look like Pascal's.
        {"ada body", "with Ada.Text_IO; use Ada.Text_IO;\n\npackage body Greetings is\n"
                     "   procedure Hello (Name : String);\n   procedure Bye (Name : String);\n\n"
                     "   procedure Hello (Name : String) is\n   begin\n      if Name /= \"\" then\n"
                     "         Put_Line (\"Hello, \" & Name);\n      end if;\n   end Hello;\nend Greetings;\n",
         "ada", "text/x-adasrc", "Ada source, ASCII text"},
        {"ada package declaration", "pragma Ada_2012;\npackage Counters is\n   type Counter is range 0 .. 100;\n"
                     "   procedure Reset (C : out Counter);\n   function Next (C : Counter) return Counter;\n"
                     "end Counters;\n",
         "ada", "text/x-adasrc", "Ada source, ASCII text"},
        // A fragment of make without rules, by make's own functions; an Ada unit that renames
        // another; Tcl's package index.
        {"make fragment", "ifneq (,$(filter parallel=%,$(DEB_BUILD_OPTIONS)))\n"
                          "  DEB_BUILD_OPTION_PARALLEL = $(patsubst parallel=%,%,$(filter parallel=%,$(DEB_BUILD_OPTIONS)))\n"
                          "endif\n",
         "makefile", "text/x-makefile", "makefile script, ASCII text"},
        {"ada renaming", "pragma Ada_2012;\nwith Ada.IO_Exceptions;\npackage IO_Exceptions renames Ada.IO_Exceptions;\n", "ada",
         "text/x-adasrc", "Ada source, ASCII text"},
        {"tcl package index", "if {![package vsatisfies [package provide Tcl] 8.5-]} {return}\n"
                              "package ifneeded opt 0.4.8 [list source [file join $dir optparse.tcl]]\n",
         "tcl", "text/tcl", "Tcl/Tk script, ASCII text"},
        // A schema declares its syntax first, after its licence's comments.
        {"protocol buffers", "// Copyright 2024 A. Writer\n//\n// Licensed under the terms below.\n\nsyntax = \"proto3\";\n\n"
                             "package google.pubsub.v1;\n\nimport \"google/api/client.proto\";\n\nmessage Topic {\n"
                             "  string name = 1;\n  map<string, string> labels = 2;\n}\n",
         "protobuf", "text/plain", "Protocol Buffers source, ASCII text"},
        {"pascal unit", "unit Counters;\n\ninterface\n\nprocedure Reset(var C: Integer);\n"
                        "function Next(C: Integer): Integer;\n\nimplementation\n\nprocedure Reset(var C: Integer);\n"
                        "begin\n  C := 0;\nend;\n\nend.\n",
         "pascal", "text/x-pascal", "Pascal source, ASCII text"},
        // Code in a fenced block is an example: the file stays Markdown.
        {"markdown with code blocks", "# Opening a cache\n\nUse `open` to get one.\n\n```js\n"
                                      "const a = await caches.open('v1')\nconst b = await caches.open('v1')\n"
                                      "assert(a !== b)\n```\n\n## Deleting\n\n```js\nawait caches.delete('v1')\n"
                                      "module.exports = caches\n```\n\nSee [the docs](https://example.com).\n",
         "markdown", "text/markdown", "Markdown document, ASCII text"},
        // PostgreSQL's extension scripts stop psql from running them with a meta-command.
        {"postgresql extension script", "/* contrib/unaccent/unaccent--1.0--1.1.sql */\n\n"
                                        "-- complain if script is sourced in psql, rather than via ALTER EXTENSION\n"
                                        "\\echo Use \"ALTER EXTENSION unaccent UPDATE TO '1.1'\" to load this file. \\quit\n\n"
                                        "ALTER FUNCTION unaccent(text) PARALLEL SAFE;\n",
         "sql", "application/sql", "SQL script, ASCII text"},
        {"sql", "CREATE TABLE x (id INTEGER PRIMARY KEY);\nINSERT INTO x VALUES (1);\n", "sql", "application/sql",
         "SQL script, ASCII text"},
        {"latex", "\\documentclass{article}\n\\begin{document}\nx\n\\end{document}\n", "tex", "text/x-tex",
         "LaTeX 2e document, ASCII text"},
        {"latex chapter", "% A chapter of the manual\n\\section{Frobbing}\n\\label{sec:frob}\nFrobbing is what the tool does.\n"
                          "\\begin{itemize}\n\\item one\n\\item two\n\\end{itemize}\n",
         "tex", "text/x-tex", "TeX document, ASCII text"},
        {"bibtex", "@article{x,\n  author = {A},\n  title = {B}\n}\n", "bibtex", "text/x-bibtex",
         "BibTeX text file, ASCII text"},
        {"unified diff", "--- a/x\n+++ b/x\n@@ -1,2 +1,2 @@\n-a\n+b\n", "diff", "text/x-patch",
         "unified diff output, ASCII text"},
        {"git patch mail", "From 1234abcd Mon Sep 17 00:00:00 2001\nFrom: A <a@b>\nDate: x\nSubject: [PATCH] y\n\n"
                           "diff --git a/x b/x\n--- a/x\n+++ b/x\n@@ -1 +1 @@\n-a\n+b\n",
         "diff", "text/x-patch", "unified diff output, ASCII text"},
        {"m4", "dnl comment\nAC_INIT([x], [1])\nAC_OUTPUT\n", "m4", "application/x-m4",
         "M4 macro processor script, ASCII text"},
        // Autoconf quotes C in its macros; the dnl lines still make it m4, while a Makefile.am's
        // AM_ assignments alone do not.
        {"m4 quoting C", "dnl Checks the ABI.\nAC_DEFUN([X_ABI], [\ndnl the compiler decides\nAC_COMPILE_IFELSE([\n"
                         "#include <stdio.h>\n#if defined __x86_64__\n#define X 1\n#endif\nint x;\n])\n])\n",
         "m4", "application/x-m4", "M4 macro processor script, ASCII text"},
        {"m4 macro of shell", "dnl From libtool.\ndnl Sets with_gnu_ld.\nAC_DEFUN([X_LD],\n[AC_REQUIRE([AC_PROG_CC])dnl\n"
                              "case `$LD -v 2>&1` in\n*GNU*)\n  gnu=yes\n  ;;\n*)\n  gnu=no\n  ;;\nesac\n"
                              "if test \"$gnu\" = yes; then\n  LD=ld\nfi\nfor f in a b; do\n  echo $f\ndone\n])\n",
         "m4", "application/x-m4", "M4 macro processor script, ASCII text"},
        {"Makefile.am", "AM_CPPFLAGS = -I$(top_srcdir)\nAM_CFLAGS = -Wall\nbin_PROGRAMS = x\nx_SOURCES = x.c\n",
         "makefile", "text/x-makefile", "makefile script, ASCII text"},
        {"h2ph header", "require '_h2ph_pre.ph';\n\nno warnings qw(redefine misc);\n\nunless(defined(&_X_H)) {\n"
                        "    eval 'sub _X_H () {1;}' unless defined(&_X_H);\n    require 'bits/x.ph';\n}\n1;\n",
         "perl", "application/x-perl", "Perl script, ASCII text"},
        {"batch file", "@echo off\r\nREM builds the docs\r\nset X=1\r\n", "batch", "text/x-msdos-batch",
         "DOS batch file, ASCII text, with CRLF line terminators"},
        {"batch file of @rem lines", "@rem Copyright\n@python \"%~dp0x.py\" %*\n", "batch", "text/x-msdos-batch",
         "DOS batch file, ASCII text"},
        {"SCSS opening with @if is no batch file", "@if $x {\n  a { color: red; }\n}\n", "text", "text/plain",
         "ASCII text"},
        {"cmake", "cmake_minimum_required(VERSION 3.10)\nproject(x)\n", "cmake", "text/x-cmake",
         "CMake script, ASCII text"},
        {"gettext", "# French\nmsgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\nmsgid \"a\"\n"
                    "msgstr \"b\"\n",
         "po", "text/x-gettext-translation", "GNU gettext message catalogue, ASCII text"},
        {"nmea", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\n"
                 "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\n",
         "nmea", "text/plain", "NMEA 0183 sentences, ASCII text"},
        {"nmea with a bad checksum is not nmea", "$GPGGA,123519,4807.038,N*48\n$GPRMC,1,A*49\n",
         "text", "text/plain", "ASCII text"},
        {"log with ISO stamps", "2024-05-01 10:00:00 INFO backup: copied 10 files\n2024-05-01 10:01:00 WARN disk: 91% full\n"
                                "2024-05-01 10:02:00 INFO backup: done\n",
         "log", "text/x-log", "application log, ASCII text"},
        {"log with bracketed stamps", "[2024-05-01T10:00:00Z] start\n[2024-05-01T10:00:01Z] listening\n"
                                      "[2024-05-01T10:00:02Z] ready\n",
         "log", "text/x-log", "application log, ASCII text"},
        {"syslog", "May  1 10:00:00 host cron[12]: job started\nMay  1 10:00:01 host cron[12]: job done\n"
                   "May 11 10:00:02 host sshd[9]: listening\n",
         "log", "text/x-log", "application log, ASCII text"},
        {"mbox", "From user@example.com Mon Jan  1 00:00:00 2024\nFrom: a@b\nTo: c@d\nSubject: x\n\nbody\n", "mbox",
         "application/mbox", "mbox mailbox, ASCII text"},
        {"mail", "Return-Path: <a@b>\nReceived: from x\n\tby y\nFrom: a@b\nTo: c@d\nSubject: x\n\nbody\n", "email",
         "message/rfc822", "RFC 822 mail, ASCII text"},
        {"vcard", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:X\r\nEND:VCARD\r\n", "vcard", "text/vcard",
         "vCard visiting card, ASCII text, with CRLF line terminators"},
        {"icalendar", "BEGIN:VCALENDAR\nVERSION:2.0\nEND:VCALENDAR\n", "icalendar", "text/calendar",
         "iCalendar calendar, ASCII text"},
        {"subrip", "1\n00:00:01,000 --> 00:00:02,000\nHello\n\n2\n00:00:03,000 --> 00:00:04,000\nWorld\n", "srt",
         "application/x-subrip", "SubRip subtitles, ASCII text"},
        {"webvtt", "WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nHello\n", "vtt", "text/vtt", "WebVTT subtitles, ASCII text"},
        {"passwd", "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n", "passwd",
         "text/plain", "passwd user database, ASCII text"},
        {"php", "<?php\necho 1;\n", "php", "application/x-php", "PHP script, ASCII text"},

        // Scripts whose first line of code only JavaScript writes, however few cues follow.
        {"module of constants", "module.exports = {\n  kClose: Symbol('close'),\n  kDestroy: Symbol('destroy'),\n"
                                "  kDispatch: Symbol('dispatch'),\n  kUrl: Symbol('url'),\n  kWriting: Symbol('writing'),\n}\n",
         "javascript", "application/javascript", "JavaScript source, ASCII text"},
        {"polkit rule", "/* -*- mode: js -*- */\n\n// Allow the admins.\n\npolkit.addAdminRule(function(action, subject) {\n"
                        "    return [\"unix-group:sudo\"];\n});\n",
         "javascript", "application/javascript", "JavaScript source, ASCII text"},
        {"strict module", "'use strict'\n\nfunction getEncoding (label) {\n  if (!label) {\n    return 'failure'\n  }\n"
                          "  switch (label.trim().toLowerCase()) {\n    case 'utf8':\n    case 'unicode-1-1-utf-8':\n"
                          "      return 'UTF-8'\n  }\n}\n",
         "javascript", "application/javascript", "JavaScript source, ASCII text"},

        {"minified module", std::string("var Gt=(n,t,e)=>{let s=n instanceof RegExp?ce(n,e):n,i=t;return s&&{start:s[0],end:s[1]}},") +
                                std::string(200, 'x') + "=1;\n",
         "javascript", "application/javascript", "JavaScript source, ASCII text"},

        // fish without a #! line: scoped variables, described functions, and their "end".
        {"fish functions", "# Source this from fish.\nfunction deactivate -d \"Leave the environment\"\n"
                           "    if test -n \"$_OLD_PATH\"\n        set -gx PATH $_OLD_PATH\n        set -e _OLD_PATH\n"
                           "    end\n    functions -e deactivate\nend\n\nset -gx VIRTUAL_ENV /opt/env\n",
         "fish", "application/x-shellscript", "fish shell script, ASCII text"},

        // Forms whose first line is their own.
        {"x pixmap", "/* XPM */\nstatic char *icon[] = {\n/* columns rows colors chars-per-pixel */\n"
                     "\"32 27 38 1 \",\n\"  c None\",\n\". c #000000\",\n};\n",
         "xpm", "image/x-xpixmap", "X pixmap image text, 32 x 27 x 38, 1 chars/pixel"},
        {"x pixmap without its values", "/* XPM */\nstatic char *icon[] = {\n\"32 27\",\n};\n", "xpm",
         "image/x-xpixmap", "X pixmap image text"},
        {"printer description", "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*Manufacturer: \"X\"\n", "ppd",
         "application/vnd.cups-ppd", "PPD file, version \"4.3\""},
        {"dxf drawing", "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1018\r\n  0\r\nENDSEC\r\n",
         "dxf", "image/vnd.dxf", "AutoCAD Drawing Exchange Format, version 2004"},
        {"dxf of no known release", "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n", "dxf", "image/vnd.dxf",
         "AutoCAD Drawing Exchange Format"},
        {"emacs lisp by its header", ";;; frob.el --- Frob things  -*- lexical-binding: t -*-\n\n;;; Code:\n\n"
                                     "(message \"hi\")\n",
         "emacs-lisp", "text/x-emacs-lisp", "Emacs Lisp source, ASCII text"},
        {"emacs lisp by its forms", ";; Frob things.\n\n(require 'cl-lib)\n\n(defvar frob-count 0)\n\n"
                                    "(defun frob ()\n  \"Frob once.\"\n  (setq frob-count (1+ frob-count)))\n\n"
                                    "(provide 'frob)\n",
         "emacs-lisp", "text/x-emacs-lisp", "Emacs Lisp source, ASCII text"},
        // C#'s using directives tell it from the Java its class lines look like and from the C
        // its statements look like; a file-scoped namespace has a dotted name.
        {"c#", "using System;\nusing System.Collections.Generic;\n\nnamespace Example.App\n{\n"
               "    public class Program\n    {\n        public string Name { get; set; }\n"
               "        static void Main(string[] args)\n        {\n            int n = args.Length;\n"
               "            Console.WriteLine(n);\n        }\n    }\n}\n",
         "csharp", "text/x-csharp", "C# source, ASCII text"},
        {"c# with a file-scoped namespace", "namespace Example.App;\n\npublic interface IShape\n{\n"
                                            "    double Area { get; }\n}\n\npublic class Square : IShape\n{\n"
                                            "    public double Side { get; init; }\n    public double Area => Side * Side;\n}\n",
         "csharp", "text/x-csharp", "C# source, ASCII text"},
    };
    return cases;
}

TEST(ContentText, EachFormByItsContent) {
    for (const form_case& c : form_cases()) {
        const verdict v = classify(c.text);
        ASSERT_TRUE(v.text) << c.name;
        EXPECT_EQ(v.label, c.label) << c.name;
        EXPECT_EQ(v.mime, c.mime) << c.name;
        EXPECT_EQ(v.encoding, "us-ascii") << c.name;
        EXPECT_EQ(v.description, c.description) << c.name;
    }
}

TEST(ContentText, EmptyFile) {
    content_verdict v;
    ASSERT_TRUE(classify_text(byte_span(), 0, v));
    EXPECT_STREQ(v.type->label, "empty");
    EXPECT_STREQ(v.type->mime, "application/x-zerosize");
    EXPECT_STREQ(v.description, "empty");
    // A window that holds nothing of a file that has bytes tells nothing.
    EXPECT_FALSE(classify_text(byte_span(), 10, v));
}

bytes utf16(const std::string& ascii, bool big_endian, bool bom) {
    bytes b;
    if (bom) b = big_endian ? bytes{0xfe, 0xff} : bytes{0xff, 0xfe};
    for (char c : ascii) {
        if (big_endian) b.push_back(0);
        b.push_back(static_cast<uint8_t>(c));
        if (!big_endian) b.push_back(0);
    }
    return b;
}

bytes utf32(const std::string& ascii, bool big_endian, bool bom) {
    bytes b;
    if (bom) b = big_endian ? bytes{0, 0, 0xfe, 0xff} : bytes{0xff, 0xfe, 0, 0};
    for (char c : ascii) {
        const bytes unit = big_endian ? bytes{0, 0, 0, static_cast<uint8_t>(c)} : bytes{static_cast<uint8_t>(c), 0, 0, 0};
        b.insert(b.end(), unit.begin(), unit.end());
    }
    return b;
}

TEST(ContentText, Encodings) {
    struct encoding_case {
        const char* name;
        bytes text;
        const char* encoding;
        const char* description;
    };
    const std::vector<encoding_case> cases = {
        {"utf-8", of("h\xc3\xa9llo \xe2\x9c\x93\n"), "utf-8", "Unicode text, UTF-8 text"},
        {"utf-8 with BOM", of("\xef\xbb\xbfhello\n"), "utf-8", "Unicode text, UTF-8 (with BOM) text"},
        {"latin-1", of("caf\xe9\n"), "iso-8859-1", "ISO-8859 text"},
        {"windows-1252 quotes", of("\x93quoted\x94 \x96 dash\n"), "unknown-8bit", "Non-ISO extended-ASCII text"},
        {"overlong utf-8 is no utf-8", of("a\xc0\xafz\n"), "iso-8859-1", "ISO-8859 text"},
        {"utf-8 surrogate is no utf-8", of("a\xed\xa0\x80z\n"), "unknown-8bit", "Non-ISO extended-ASCII text"},
        {"utf-16le with BOM", utf16("x\ny\n", false, true), "utf-16le", "Unicode text, UTF-16, little-endian text"},
        {"utf-16be with BOM", utf16("x\ny\n", true, true), "utf-16be", "Unicode text, UTF-16, big-endian text"},
        {"utf-16le without BOM", utf16("hello\nworld\n", false, false), "utf-16le",
         "Unicode text, UTF-16, little-endian text"},
        {"utf-16be without BOM", utf16("hello\nworld\n", true, false), "utf-16be",
         "Unicode text, UTF-16, big-endian text"},
        {"utf-32le with BOM", utf32("hi\n", false, true), "utf-32le", "Unicode text, UTF-32, little-endian"},
        {"utf-32be without BOM", utf32("hello\n", true, false), "utf-32be", "Unicode text, UTF-32, big-endian"},
        {"crlf", of("a\r\nb\r\n"), "us-ascii", "ASCII text, with CRLF line terminators"},
        {"cr only", of("a\rb\rc\r"), "us-ascii", "ASCII text, with CR line terminators"},
        {"mixed", of("a\r\nb\nc\rd\n"), "us-ascii", "ASCII text, with CRLF, CR, LF line terminators"},
        {"no terminator", of("abc"), "us-ascii", "ASCII text, with no line terminators"},
        {"escapes", of("\x1b[1mbold\x1b[0m\n"), "us-ascii", "ASCII text, with escape sequences"},
        {"overstriking", of("a\x08" "a b\n"), "us-ascii", "ASCII text, with overstriking"},
        {"long line", of(std::string(400, 'x') + "\nshort\n"), "us-ascii", "ASCII text, with very long lines (400)"},
    };
    for (const encoding_case& c : cases) {
        const verdict v = classify(c.text);
        ASSERT_TRUE(v.text) << c.name;
        EXPECT_EQ(v.encoding, c.encoding) << c.name;
        EXPECT_EQ(v.description, c.description) << c.name;
    }
}

TEST(ContentText, WideTextsAreReadForTheirForm) {
    const verdict xml = classify(utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<root/>\n", false, true));
    EXPECT_EQ(xml.label, "xml");
    EXPECT_EQ(xml.description, "XML 1.0 document, Unicode text, UTF-16, little-endian text");
    const verdict script = classify(utf16("#!/bin/sh\r\necho\r\n", true, true));
    EXPECT_EQ(script.label, "shell");
    EXPECT_EQ(script.description,
              "POSIX shell script, Unicode text, UTF-16, big-endian text executable, with CRLF line terminators");
    // A NUL character or an unpaired surrogate is no text, BOM or not.
    EXPECT_FALSE(classify(utf16(std::string("a\0b", 3), false, true)).text);
    bytes lone = utf16("ab", false, true);
    lone.insert(lone.end(), {0x00, 0xdc, 'c', 0});
    EXPECT_FALSE(classify(lone).text);
}

TEST(ContentText, BinaryIsRefused) {
    const std::vector<std::pair<const char*, bytes>> cases = {
        {"nul in ascii", of(std::string("text\0more text\n", 15))},
        {"control bytes", of("line\x01 two\x02\n")},
        {"dos end-of-file byte in a short text", of("line\x1a")},
        {"delete", of("abc\x7f" "def\n")},
        {"cut utf-16 unit at the file's end", bytes{0xff, 0xfe, 'a', 0, 'b'}},
    };
    for (const auto& [name, b] : cases) EXPECT_FALSE(classify(b).text) << name;
}

// A script that carries data after its "#!" line and its text (a Python zip application, a
// self-extracting installer) is the program its line names; a "#!" line that is no text, or a
// first line too long for one, leaves it data.
TEST(ContentText, ScriptsThatCarryData) {
    const std::string zipapp = std::string("#!/bin/sh\nexec python3 -I \"$0\" \"$@\"\nPK\x03\x04\x14\0\0\0\x08\0", 46) +
                               "__main__.py\xb5\\mo\xe3";
    const verdict v = classify(zipapp);
    ASSERT_TRUE(v.text);
    EXPECT_EQ(v.label, "shell");
    EXPECT_EQ(v.mime, "application/x-shellscript");
    EXPECT_EQ(v.description, "POSIX shell script executable (binary data)");
    EXPECT_EQ(v.encoding, "");
    EXPECT_EQ(classify(of("#!/usr/bin/env python3\n\x01\x02\x03")).description, "Python script executable (binary data)");

    const std::vector<std::pair<const char*, std::string>> refused = {
        {"binary in the #! line", std::string("#!/bin/s\x01h\n\x01\x02", 12)},
        {"no line end", "#!/bin/sh \x01\x02\x03"},
        {"a first line too long", "#!/bin/sh " + std::string(300, 'x') + "\n\x01"},
        {"an empty #! line", "#!\n\x01\x02"},
    };
    for (const auto& [name, text] : refused) EXPECT_FALSE(classify(text).text) << name;
}

TEST(ContentText, CutWindow) {
    // A UTF-8 sequence cut by the window's end is no fault; cut by the file's end it is.
    const bytes cut = of("caf\xc3");
    EXPECT_EQ(classify(cut, 100).encoding, "utf-8");
    EXPECT_EQ(classify(cut, cut.size()).encoding, "iso-8859-1");

    // JSON cut anywhere after well-formed bytes is JSON while the file goes on.
    const std::string json = "{\"type\": \"FeatureCollection\", \"features\": [{\"a\": [1.5, \"x\\u00e9\", tr";
    for (std::size_t n = 1; n <= json.size(); ++n) {
        const bytes head = of(json.substr(0, n));
        EXPECT_EQ(classify(head, 1000).label.substr(0, 4) == "json" || classify(head, 1000).label == "geojson", true)
            << json.substr(0, n);
        EXPECT_NE(classify(head, head.size()).label, "json") << json.substr(0, n);
    }
    EXPECT_EQ(classify(of(json), 1000).label, "geojson");
    // ... but not when what came before is broken.
    EXPECT_EQ(classify(of("{\"a\": [1,, 2"), 1000).label, "text");
    EXPECT_EQ(classify(of("{\"a\": 01"), 1000).label, "text");

    // A notebook is known by its cells where the window ends before its nbformat.
    const std::string notebook = "{\n \"cells\": [\n  {\n   \"cell_type\": \"code\",\n   \"execution_count\": 1,\n"
                                 "   \"source\": [\n    \"import numpy as np\\n\"\n   ]\n  },\n  {\n   \"cell_type\": \"mark";
    EXPECT_EQ(classify(of(notebook), 80000).label, "ipynb");
    EXPECT_EQ(classify(of("{\"cells\": [{\"kind\": 1}, {\"cell_type\": \"code\"}], \"x\": 1}\n")).label, "json");

    // XML cut inside the root's start tag is still the dialect.
    EXPECT_EQ(classify(of("<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"a long"), 5000).label, "gpx");

    // A preprocessed header's one line of namespaces and templates runs past the window: its
    // start tells C++, where the line's end is not there to read.
    std::string header = "/*====\n    Copyright (c) 2016 A. Writer\n====*/\nnamespace boost { namespace phoenix {";
    while (header.size() < 4000) header += " template <typename A0 = void , typename A1 = void > struct x;";
    EXPECT_EQ(classify(of(header), 90000).label, "cpp");
    // Cut prose stays prose.
    EXPECT_EQ(classify(of("/* A note. */\nnamespace is a word this note uses, with template <a> too"), 90000).label, "text");
}

// Headers of tables: their first line of code includes a header or opens a guard, and data follows.
TEST(ContentText, HeadersOfTables) {
    std::string rows;
    for (int i = 0; i < 300; ++i) rows += "      0,   1,   2,   3,   4,   5,   6,   6,   6,   6,\n";
    const std::string head = "/*====\n    AUTOGENERATED. DO NOT EDIT!!!\n====*/\n";
    EXPECT_EQ(classify(head + "#include <boost/cstdint.hpp>\n\nnamespace boost { namespace ucd\n{\n"
                              "    static const ::boost::uint8_t stage1[] = {\n" + rows + "    };\n}}\n").label,
              "cpp");
    EXPECT_EQ(classify(head + "#ifndef TABLE_H\n#define TABLE_H\nstatic const unsigned char table[] = {\n" + rows +
                       "};\n#endif\n").label,
              "c");
    // Without the include or the guard first, a table is data in a text.
    EXPECT_EQ(classify(head + "static const unsigned char table[] = {\n" + rows + "};\n").label, "text");
}

TEST(ContentText, DeepJson) {
    // Deeper than any call stack would take, and wholly inside the part the reader checks.
    const std::size_t depth = 8000;
    const std::string nested = std::string(depth, '[') + std::string(depth, ']');
    EXPECT_EQ(classify(nested).label, "json");
    // Unbalanced: one more close than opens.
    EXPECT_NE(classify(std::string(depth, '[') + std::string(depth + 1, ']')).label, "json");
    // Past the checked part, a document as deep as the window is long is JSON so far.
    EXPECT_EQ(classify(of(std::string(64 * 1024, '[')), 1 << 20).label, "json");
    // Objects and arrays interleaved, closed in the wrong order at the very end.
    std::string mixed;
    for (int i = 0; i < 1500; ++i) mixed += "{\"a\":[";
    std::string closing;
    for (int i = 0; i < 1500; ++i) closing += "]}";
    EXPECT_EQ(classify(mixed + closing).label, "json");
    closing[closing.size() - 1] = ']';
    EXPECT_NE(classify(mixed + closing).label, "json");
}

TEST(ContentText, HugeSingleLine) {
    const bytes line(64 * 1024, 'a');
    const verdict v = classify(line, 10 * 1024 * 1024);
    EXPECT_EQ(v.label, "text");
    EXPECT_EQ(v.description, "ASCII text, with very long lines (65536), with no line terminators");
}

TEST(ContentText, ScriptsOutrankTheirContent) {
    // A #! line decides, whatever the body looks like.
    EXPECT_EQ(classify("#!/usr/bin/python3\n{\"a\": 1}\n").label, "python");
    EXPECT_EQ(classify("#!/bin/bash\n<html></html>\n").label, "bash");
}

TEST(ContentText, LookalikesStayPlain) {
    // Prose with a colon in a line, a Debian control stanza, a comment-headed configuration: none
    // is YAML, a makefile, markdown or mail.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"prose", "Welcome to the tool!\n\nThe tool is a multiplexer: it lets many terminals share one.\n"
                  "\tIndented example line\n\nRead the manual for more.\n"},
        {"deb822", "Package: foo\nVersion: 1.0\nDescription: a thing\n more text\n .\n even more\n"},
        {"commented config", "# Main settings\n# more words here\nkey value\nother thing\n"},
        {"translation table", "Abstract: Resumo\nCc: Cc\nTo: Para\nChapter: Capitulo\n"},
        // Lines that open with dates but no times: a ChangeLog, a list of releases.
        {"changelog", "2024-05-01  Ann Writer  <ann@example.com>\n\n\t* main.c: Fix.\n\n"
                      "2024-04-01  Ann Writer  <ann@example.com>\n\n\t* main.c: New.\n"
                      "2024-03-01  Ann Writer  <ann@example.com>\n"},
        // A POSIX shell's options name no variable, as fish's scoped variables do.
        {"shell options", "set -e\nset -x\nset -eu\n\nThese options stop the script at its first error.\n"},
        // Blocks that lines of "end" close, in languages other than Lua, and of begin and end
        // without Pascal's semicolons.
        {"delphi form", "object Form1: TForm1\n  Left = 193\n  Top = 105\n  object Button1: TButton\n    Left = 8\n"
                        "    Caption = 'OK'\n  end\n  object Edit1: TEdit\n    Left = 8\n  end\nend\n"},
        {"highlighting rules", "# comments\nenvironment comment start \"#\"\nbegin\n  include \"url.lang\"\nend\n\n"
                               "state string delim \"'\" \"'\"\nbegin\n  include \"escape.lang\"\nend\n"},
        // Fields whose values go on under a tab, and Java's system properties set as make sets.
        {"debian copyright", "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
                             "Upstream-Name: frob\nFiles-Excluded: images/donate.*\n\t\timages/x.*\n\t\twww/*.js\n\n"
                             "Files: *\nCopyright: 1987-1999, Ann Writer\n\t   1999-2019, Frob Ltd\nLicense: Frob\n"},
        {"jetty module", "[description]\nDeploys the console.\n\n[depend]\nstats\n\n[ini-template]\n"
                         "-Dconsole.enabled?=false\n-Dconsole.dirname?=/dirname\n-Dconsole.dir?=${jetty.base}/etc\n"},
        // Python imports name no quoted module, as an ES module's imports do.
        {"import list", "import os\nimport sys\n\nThese two modules are what the notes below use, and what\n"
                        "any reader of the notes will want to read about first.\n"},
        // fpcmake's input: sections of settings, one of them holding the make rules it passes on;
        // make itself reads no "[section]" line.
        {"fpcmake input", "#\n#   Makefile.fpc for a demo package\n#\n\n[package]\nname=demo\nversion=3.2.2\n\n[target]\n"
                          "dirs=text\n\n[rules]\n.PHONY: installexamples\n\ninstallexamples:\n\t$(MKDIR) $(INSTALL_SOURCEDIR)\n"
                          "\t$(COPYTREE) * $(INSTALL_SOURCEDIR)\n"},
        // XKB's keyboard descriptions: named sections, blocks without a style's declarations, and
        // virtual indicators, none of them CSS or C++.
        {"xkb symbols", "default partial alphanumeric_keys\nxkb_symbols \"sun_type6\" {\n    include \"sun_vndr/us(sun_type6)\"\n"
                        "    name[Group1]=\"Finnish\";\n    key <TLDE> { [  section,  onehalf ] };\n"
                        "    key <AE01> { [  1,  exclam ] };\n};\n"},
        {"xkb geometry", "default xkb_geometry \"nwp5461\" {\n    width= 470;\n    shape \"RTRN\" {\n        { [ 0, 0 ], [ 28, 38 ] }\n    };\n"
                         "    section \"Alpha\" {\n\trow {\n\t    keys { <ESC>, <AE01> };\n\t};\n\trow {\n\t    keys { <TAB> };\n\t};\n"
                         "\trow {\n\t    keys { <CAPS> };\n\t};\n    };\n};\n"},
        {"xkb keycodes", "xkb_keycodes \"indy\" {\n    minimum= 8;\n    maximum= 255;\n    <TLDE> = 22;\n    <AE01> = 30;\n"
                         "    virtual indicator 1 = \"L1\";\n    virtual indicator 2 = \"L2\";\n    virtual indicator 3 = \"L3\";\n"
                         "    virtual indicator 4 = \"L4\";\n};\n"},
        // REXX: its "if ... then" and its blocks' "end" read as Lua's, but no line only Lua writes.
        {"rexx", "/* Written by A. Writer */\n\nparse arg infile .\nif infile\\='' then\n   do while lines(infile)>0\n"
                 "      interpret linein(infile) ;\n      end\nelse\n   node = 'an elephant'\n\ndo until left(answer,1) = 'N'\n"
                 "   where = 'NODE'\n   if symbol(where'.Y')='VAR' then do\n      say value(where)\n      pull answer\n"
                 "   end\nend\n"},
        // A Python module's lists go on over lines as TOML's arrays do, but no table holds them.
        {"python lists", "NAMES = [\n    'a',\n    'b',\n]\nOTHER = [\n    'c',\n]\nLIMIT = 1\n"},
        // Vim's help pages, whatever commands their examples hold.
        {"vim help page", "*map.txt*       For Vim version 9.0.  Last change: 2023 Feb 18\n\n\n"
                          "\t\t  VIM REFERENCE MANUAL    by Bram Moolenaar\n\nExample: >\n\tnoremap <F2> :w<CR>\n"
                          "\tinoremap <F2> <C-O>:w<CR>\n\tau BufRead *.c set cindent\n"},
        // Values that a comma ends on each line are an array's, under a heading comment.
        {"comma-ended list", "{ don't edit, this file is generated from armreg.dat }\n-1,\n0,\n1,\n2,\n3,\n4,\n"},
        {"release dates", "2024-05-01 version 1.2 released\n2024-04-01 version 1.1 released\n"
                          "2024-03-01 version 1.0 released\n"},
        // A few stamped lines among many that are not.
        {"notes with stamps", "Meeting notes\n2024-05-01 10:00 start\nwe talked\nabout things\n"
                              "2024-05-01 11:00 lunch\nmore talk\n2024-05-01 12:00 end\nthe end\n"},
    };
    for (const auto& [name, text] : cases) EXPECT_EQ(classify(text).label, "text") << name;
}

// A reStructuredText page's literal blocks hold examples of code, not the page's own; a program
// whose docstrings hold such blocks stays the program.
TEST(ContentText, ReStructuredTextExamplesAreNoCode) {
    const std::vector<std::tuple<const char*, std::string, const char*>> cases = {
        {"cmake help page", "include_guard\n-------------\n\n.. versionadded:: 3.10\n\nProvides an include guard.\n\n"
                            ".. code-block:: cmake\n\n  include_guard([DIRECTORY|GLOBAL])\n  if(X)\n    set(Y 1)\n  endif()\n"
                            "  add_library(foo STATIC foo.c)\n\nSets up an include guard for the current file.\n",
         "text"},
        {"python example after ::", "Using it\n========\n\n.. note:: Read this first.\n\nImport it so::\n\n"
                                    "    import os\n    from x import y\n\n    def main():\n        return y(os.sep)\n\n"
                                    "    class Frob(object):\n        pass\n\nThat is all.\n",
         "text"},
        {"python with a literal block in its docstring",
         "import os\nimport sys\n\n\ndef frob(x):\n    \"\"\"Frob it.\n\n    .. note:: Slow.\n\n    Example::\n\n"
         "        frob(1)\n    \"\"\"\n    return x\n\n\ndef main():\n    frob(sys.argv)\n\n\n"
         "if __name__ == \"__main__\":\n    main()\n",
         "python"},
    };
    for (const auto& [name, text, label] : cases) EXPECT_EQ(classify(text).label, label) << name;
}

// What borrows C#'s words stays what it is: C++ with using declarations, Java with its package
// line, and Tcl, whose namespaces hold version numbers.
TEST(ContentText, CSharpLookalikes) {
    const std::vector<std::tuple<const char*, std::string, const char*>> cases = {
        {"c++", "#include <vector>\nusing std::vector;\nusing Index = int;\nnamespace app {\n"
                "template <typename T> T twice(T x) { return x + x; }\nstd::vector<Index> v;\n}\n",
         "cpp"},
        {"java", "package org.example;\n\nimport java.util.List;\n\npublic class Main {\n"
                 "    public static void main(String[] args) {\n        System.out.println(1);\n    }\n}\n",
         "java"},
        {"tcl", "package require Tcl 8.5\nnamespace eval frob {\n    variable version 2.5.7\n}\n"
                "proc frob::run {args} {\n    puts $args\n}\nnamespace eval frob.x {}\n",
         "tcl"},
    };
    for (const auto& [name, text, label] : cases) EXPECT_EQ(classify(text).label, label) << name;
}

// Cues that one language shares with another: each file stays what its own marks say.
TEST(ContentText, BorrowedCuesDoNotDecide) {
    std::string pascal_unit = "(* Palm OS SDK: Chars.h, ported.\n *)\nunit chars;\n\ninterface\n\nuses palmos;\n\nconst\n";
    for (int i = 0; i < 40; ++i) pascal_unit += "  chr" + std::to_string(i) + " = $00" + std::to_string(10 + i) + ";\n";
    pascal_unit += "{\n#define ChrNumericSpace(chP)\n#define ChrHorizEllipsis(chP)\n}\n\nimplementation\n\nend.\n";

    std::string pascal_include = "{%mainunit syshelpers.pp}\n\nType\n  TStringArray = Array of string;\n{$IFDEF cpu64}\n"
                                 "  TNativeIntBitIndex = TInt64BitIndex;\n{$ENDIF}\n\n  TStringHelper = Type Helper for AnsiString\n";
    for (int i = 0; i < 12; ++i)
        pascal_include += "    Class Function Compare" + std::to_string(i) +
                          "(const A: string; const B: string): Integer; overload; static;\n";
    pascal_include += "    const Empty = '';\n  end;\n";

    // A C source that a code generator wrote for both compilers, its C++ in blocks C does not read.
    std::string generated_c = "/* Generated by Cython */\n#include <Python.h>\n#include <stddef.h>\n"
                              "#ifdef __cplusplus\n  template<class T> void unused(const T&) { }\n"
                              "  #include <cstdlib>\n  #define sst_abs(value) std::abs(value)\n#endif\n";
    for (int i = 0; i < 30; ++i) generated_c += "static int f" + std::to_string(i) + "(int x) { return x + 1; }\n";
    // A header all of whose code only C++ reads is C++'s, and so is one that only compares versions of C++.
    const std::string guarded_cpp = "#ifndef MATCH_FLAGS\n#define MATCH_FLAGS\n#ifdef __cplusplus\n#include <cstdint>\n"
                                    "namespace boost {\nnamespace regex_constants {\ntemplate <class T> struct flags;\n"
                                    "using std::uint32_t;\n}\n}\n#endif\n#endif\n";
    const std::string versioned_cpp = "#pragma once\n#include <bits/c++config.h>\n#if __cplusplus >= 201103L\n"
                                      "namespace std {\ntemplate<typename T> struct reference_wrapper;\n"
                                      "template<typename T> constexpr T* addressof(T& r) noexcept;\n}\n#endif\n";

    std::string python_lexer = "\"\"\"\n    Lexers for Web IDL.\n\"\"\"\n\nfrom pygments.lexer import RegexLexer, include\n"
                               "from pygments.token import Comment, Keyword\n\n\nclass WebIDLLexer(RegexLexer):\n"
                               "    name = 'Web IDL'\n    tokens = {\n";
    for (const char* state : {"common", "root", "members", "types", "values", "names"}) {
        python_lexer += std::string("        '") + state + "': [\n";
        for (const char* rule : {"whitespace", "comment", "string", "number"})
            python_lexer += std::string("            include('") + rule + "'),\n";
        python_lexer += "        ],\n";
    }
    python_lexer += "    }\n";

    // A function's signature ends in a colon as a make rule does, and tabs indent its body.
    std::string tabbed_python = "# Copyright 2021 A. Writer.\n\ndef is_default_ignorable(u):\n\t# From tr44:\n";
    for (int i = 0; i < 8; ++i) tabbed_python += "\t# 00A" + std::to_string(i) + "          # Cf       SOME MARK\n";
    tabbed_python += "\treturn (\n";
    for (int i = 0; i < 8; ++i) tabbed_python += "\t\tu == 0x00A" + std::to_string(i) + " or\t\t# Cf       SOME MARK\n";
    tabbed_python += "\t\tFalse)\n";

    // Modules whose first line of code tells their language, the rest being data.
    std::string perl_data = "package Image::ExifTool::ID3;\n\nuse strict;\n\n%Image::ExifTool::ID3::Main = (\n";
    for (int i = 0; i < 300; ++i) perl_data += "    'T" + std::to_string(100 + i) + "' => 'Title " + std::to_string(i) + "',\n";
    perl_data += ");\n\n1;\n";
    std::string tcl_data = "# created by tools/loadICU.tcl -- do not edit\nnamespace eval ::tcl::clock {\n"
                           "    ::msgcat::mcset cs MONTHS_FULL [list \\\n";
    for (int i = 0; i < 200; ++i) tcl_data += "        \"month " + std::to_string(i) + "\" \\\n";
    tcl_data += "        \"\"]\n}\n";

    const std::vector<std::tuple<const char*, std::string, const char*>> cases = {
        // CMake quotes no argument in single quotes; a Python lexer's include('state') is Python's.
        {"python lexer", python_lexer, "python"},
        {"python indented by tabs", tabbed_python, "python"},
        {"makefile with variables in its rules", "CC = cc\n\n$(BUILD)/main.o: main.c $(HEADERS)\n\t$(CC) -c -o $@ $<\n\n"
                                                 "clean:\n\trm -f $(BUILD)/*.o\n",
         "makefile"},
        // A paragraph of "::" alone opens a literal block: its #include is an example.
        {"rst page with bare literal blocks", "IMPLICIT_DEPENDS_INCLUDE_TRANSFORM\n----------------------------------\n\n"
                                              "Specify ``#include`` line transforms.  For example, the entry\n\n::\n\n"
                                              "  MYDIR(%)=<mydir/%>\n\nwill convert lines of the form\n\n::\n\n"
                                              "  #include MYDIR(myheader.h)\n\nto\n\n::\n\n  #include <mydir/myheader.h>\n\n"
                                              "allowing the dependency to be followed.\n",
         "text"},
        // Pascal's statements end with semicolons as C's do; a unit's heading is Pascal's own.
        {"pascal unit with defines in a comment", pascal_unit, "pascal"},
        // Pascal's typed parameters read as TypeScript's members; TypeScript needs its own lines too.
        {"pascal include of typed parameters", pascal_include, "pascal"},
        {"generated c", generated_c, "c"},
        {"perl module of data", perl_data, "perl"},
        {"tcl message catalogue", tcl_data, "tcl"},
        {"ada unit without a body", "------------------------------------------------------------------------------\n"
                                    "--                         GNAT RUN-TIME COMPONENTS                         --\n"
                                    "------------------------------------------------------------------------------\n\n"
                                    "--  This unit is no longer used\n\npragma No_Body;\n",
         "ada"},
        // Delphi's methods end "; override;", C++'s ") override;".
        {"delphi class", "{\n    This file is part of a library.\n}\ntype\n  TVGAConsole = class(TPTCBaseConsole)\n  private\n"
                         "    FWidth: Integer;\n  public\n    constructor Create; override;\n    destructor Destroy; override;\n"
                         "    procedure Open(const ATitle: AnsiString; APages: Integer = 0); override;\n"
                         "    procedure Close; override;\n    function GetWidth: Integer; override;\n  end;\n",
         "pascal"},
        {"c++ in a __cplusplus block", guarded_cpp, "cpp"},
        {"c++ by version", versioned_cpp, "cpp"},
    };
    for (const auto& [name, text, label] : cases) EXPECT_EQ(classify(text).label, label) << name;
}

// CMake modules keep the C they try in quoted arguments over many lines: those lines are the
// argument's, not the file's code.
TEST(ContentText, CMakeStringsHoldOtherCode) {
    const std::string module =
        "\nset(_compiler_id_pp_test \"defined(__GNUC__) || defined(__GNUG__)\")\n\n"
        "set(_compiler_id_version_compute \"\n# if defined(__GNUC__)\n#  define @PREFIX@VERSION_MAJOR @DEC@(__GNUC__)\n"
        "# else\n#  define @PREFIX@VERSION_MAJOR @DEC@(__GNUG__)\n# endif\n# if defined(__GNUC_MINOR__)\n"
        "#  define @PREFIX@VERSION_MINOR @DEC@(__GNUC_MINOR__)\n# endif\n# if defined(__GNUC_PATCHLEVEL__)\n"
        "#  define @PREFIX@VERSION_PATCH @DEC@(__GNUC_PATCHLEVEL__)\n# endif\")\n";
    EXPECT_EQ(classify(module).label, "cmake");
    // A quote that a backslash escapes neither opens nor closes the argument.
    EXPECT_EQ(classify("#include <stdio.h>\n#define Q \"\\\"\"\n#ifndef X\n#define X 1\n#endif\nint main(void) { return 0; }\n").label,
              "c");
}

// Style sheets that write each rule on one line, as pygments' do, or all of them on one, as a
// minified sheet does after its licence; a struct's literal or a mapping on one line is none.
TEST(ContentText, StyleSheetsOfOneLineRules) {
    std::string pygments = "pre { line-height: 125%; }\ntd.linenos .normal { color: inherit; background-color: transparent; }\n";
    for (const char* token : {"hll", "c", "err", "k", "o", "ch", "cm", "cp"})
        pygments += std::string(".highlight .") + token + " { color: #408080; font-style: italic } /* Comment */\n";
    EXPECT_EQ(classify(pygments).label, "css");
    const std::string minified = "/*!\n * jQuery UI CSS Framework 1.13.2\n * Released under the MIT license.\n"
                                 " */.ui-widget{font-family:Arial,Helvetica,sans-serif;font-size:1em}.ui-widget .ui-widget"
                                 "{font-size:1em}.ui-widget input,.ui-widget select{font-family:Arial;font-size:1em}"
                                 ".ui-widget-content a{color:#333}.ui-helper-clearfix:after{content:\"\";display:table}\n";
    EXPECT_EQ(classify(minified).label, "css");
    const std::vector<std::pair<const char*, std::string>> none = {
        {"go literals", "package main\n\nfunc main() {\n\tp := Point{X: 1, Y: 2}\n\tq := Point{X: 3, Y: 4}\n}\n"},
        {"yaml flow mappings", "a: {b: 1}\nc: {d: 2}\ne: {f: 3}\n"},
        {"c initialisers", "static const struct pair pairs[] = {\n    { .a = 1, .b = 2 },\n    { .a = 3, .b = 4 },\n};\n"},
    };
    for (const auto& [name, text] : none) EXPECT_NE(classify(text).label, "css") << name;
}

// Tk's bindings open blocks as style sheets' rules do; their events tell them apart.
TEST(ContentText, TkBindingsAreNoStyleSheet) {
    std::string tk = "# Bindings of the text widget.\n\n";
    for (const char* event : {"<1>", "<B1-Motion>", "<Double-1>", "<Triple-1>", "<Shift-1>", "<Control-1>"})
        tk += std::string("bind Text ") + event + " {\n    tk::TextButton1 %W %x %y\n    %W tag remove sel 0.0 end\n}\n";
    EXPECT_EQ(classify(tk).label, "tcl");
    EXPECT_EQ(classify("a.link {\n    color: blue;\n}\nh1 > em {\n    font-size: 2em;\n}\n").label, "css");
}

// Every named type: a unique label and lower-case extensions. Their MIME names are checked
// against the shared MIME database with every other type's, in content_types_test.
TEST(ContentText, TypeTable) {
    std::set<std::string> labels;
    for (const content_type* t : text_types()) {
        EXPECT_TRUE(labels.insert(t->label).second) << t->label;
        for (const char* p = t->extensions; *p != '\0'; ++p)
            EXPECT_FALSE(*p >= 'A' && *p <= 'Z') << t->label << ": " << t->extensions;
    }
}

// Hostile windows of 64 KiB, each classified in bounded time and without reading past the window
// (the sanitizer builds catch that); shapes chosen to drive every scanner to its worst.
TEST(ContentText, HostileWindowsAreFast) {
    const std::size_t n = 64 * 1024;
    std::vector<bytes> windows;
    windows.push_back(of(std::string(n, '[')));
    windows.push_back(of(std::string(n, '{')));
    windows.push_back(of("{\"" + std::string(n - 2, 'a')));
    windows.push_back(of("<" + std::string(n - 1, 'a')));
    windows.push_back(of("<?xml version=\"1.0\"?><!DOCTYPE x [" + std::string(n - 40, '[')));
    windows.push_back(of("<r " + std::string(n - 3, ' ')));
    std::string tags;
    while (tags.size() < n) tags += "</";
    windows.push_back(of("<a>" + tags));
    std::string lines;
    while (lines.size() < n) lines += "a:\n ";
    windows.push_back(of(lines));
    std::string seps;
    while (seps.size() < n) seps += ",\"\n";
    windows.push_back(of(seps));
    std::string brackets;
    while (brackets.size() < n) brackets += "#[==[\n";
    windows.push_back(of(brackets));
    windows.push_back(of("-----BEGIN " + std::string(n - 11, '-')));
    bytes wide(n, 0);
    for (std::size_t i = 0; i < n; i += 2) wide[i] = 'a';
    windows.push_back(wide);
    std::string nmea;
    while (nmea.size() < n) nmea += "$GPGGA,1,2*";
    windows.push_back(of(nmea));
    bytes random(n);
    uint32_t x = 1;
    for (uint8_t& b : random) b = static_cast<uint8_t>((x = x * 1103515245 + 12345) >> 16);
    windows.push_back(random);

    for (const bytes& w : windows) {
        const auto start = std::chrono::steady_clock::now();
        constexpr int rounds = 20;
        for (int i = 0; i < rounds; ++i) classify(w, 1 << 20);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / rounds;
        // Well under a millisecond in an optimised build; the bound leaves room for a loaded
        // machine and the sanitizer builds.
        EXPECT_LT(ms, 20.0) << std::string(w.begin(), w.begin() + 16);
    }
}

}  // namespace

// The search within a line tests sixteen places at once and the rest one by one: a text is
// found at every place, in lines of every length around those blocks, and only where it stands
// whole (first and last byte alike are not enough). Each line is a buffer of its own length, so
// that the sanitizer builds catch a look past its end.
TEST(ContentText, SearchWithinALine) {
    const std::string needles[] = {"=", "::", "std::", " === ", "a-b", "_SOURCES ="};
    for (const std::string& needle : needles) {
        for (std::size_t length = 0; length <= 70; ++length) {
            for (std::size_t place = 0; place <= length; ++place) {
                std::string line(length, '.');
                if (place + needle.size() <= length) line.replace(place, needle.size(), needle);
                // A decoy with the needle's first and last bytes and another between them.
                if (needle.size() >= 3 && place >= needle.size() + 1) {
                    std::string decoy = needle;
                    decoy[1] = '#';
                    line.replace(0, decoy.size(), decoy);
                }
                const bytes b = of(line);
                const bool expected = line.find(needle) != std::string::npos;
                EXPECT_EQ(text_util::contains(byte_span(b.data(), b.size()), needle), expected)
                    << "needle '" << needle << "' in '" << line << "'";
            }
        }
    }
}
