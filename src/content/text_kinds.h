// SPDX-License-Identifier: MIT
// Every kind of text the classifier names; each indexes one row of the type table in text.cpp.
#pragma once

#include <cstddef>
#include <cstdint>

enum class text_kind : uint8_t {
    plain, empty,
    // scripts by their interpreter, and source code by its cues
    shell, bash, zsh, ksh, csh, tcsh, fish, perl, python, ruby, javascript, typescript, php,
    lua, tcl, expect, awk, sed, makefile, rscript, powershell, script, batch,
    c, cpp, csharp, java, go, rust, pascal, ada, fortran, tablegen, protobuf, vim, emacs_lisp, css, sql, tex, bibtex, diff, m4, cmake, po, troff, man, markdown,
    // markup
    html, xhtml, xml, svg, rss, atom, kml, gpx, plist, xslt, xsd, xmp, docbook, smil, mathml,
    opml, glade, gtk_builder, qt_ui, polkit, dbus_config, fontconfig, xspf, rdf, fb2, xliff, maven, dtd,
    collada, x3d, osm, odf_text, odf_spreadsheet, odf_presentation, odf_drawing,
    // structured data and configuration
    json, ndjson, geojson, notebook, yaml, csv, tsv, ini, desktop, systemd_unit, dbus_service, toml,
    // keys and armour
    pem_certificate, pem_request, pem_crl, pem_private_key, pkcs8_key, pkcs8_encrypted,
    pem_public_key, pem_parameters, pkcs7, openssh_private_key, ssh_public_key, ssh_known_hosts,
    pgp_message, pgp_signature, pgp_public_key, pgp_private_key, pgp_signed,
    // records people keep
    nmea, log, mbox, email, vcard, icalendar, srt, vtt, passwd, group,
    // drawings and printers' descriptions in text
    xpm, dxf, ppd,
    count
};

inline constexpr std::size_t text_kind_count = static_cast<std::size_t>(text_kind::count);
