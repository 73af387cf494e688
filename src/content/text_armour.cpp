// SPDX-License-Identifier: MIT
// PEM and PGP armour, OpenSSH keys, and the lines of OpenSSH's key files.
#include <string_view>

#include "content/text_cues.h"
#include "content/text_util.h"

using namespace text_util;

namespace {

struct armour_label {
    std::string_view label;  // between "-----BEGIN " and "-----"
    text_kind kind;
    const char* lead;
};

constexpr armour_label armour_labels[] = {
    {"CERTIFICATE", text_kind::pem_certificate, "PEM certificate"},
    {"X509 CERTIFICATE", text_kind::pem_certificate, "PEM certificate"},
    {"TRUSTED CERTIFICATE", text_kind::pem_certificate, "PEM trusted certificate"},
    {"CERTIFICATE REQUEST", text_kind::pem_request, "PEM certificate request"},
    {"NEW CERTIFICATE REQUEST", text_kind::pem_request, "PEM certificate request"},
    {"X509 CRL", text_kind::pem_crl, "PEM certificate revocation list"},
    {"RSA PRIVATE KEY", text_kind::pem_private_key, "PEM RSA private key"},
    {"DSA PRIVATE KEY", text_kind::pem_private_key, "PEM DSA private key"},
    {"EC PRIVATE KEY", text_kind::pem_private_key, "PEM EC private key"},
    {"PRIVATE KEY", text_kind::pkcs8_key, "PEM PKCS#8 private key"},
    {"ENCRYPTED PRIVATE KEY", text_kind::pkcs8_encrypted, "PEM PKCS#8 encrypted private key"},
    {"PUBLIC KEY", text_kind::pem_public_key, "PEM public key"},
    {"RSA PUBLIC KEY", text_kind::pem_public_key, "PEM RSA public key"},
    {"DH PARAMETERS", text_kind::pem_parameters, "PEM DH parameters"},
    {"X9.42 DH PARAMETERS", text_kind::pem_parameters, "PEM DH parameters"},
    {"EC PARAMETERS", text_kind::pem_parameters, "PEM EC parameters"},
    {"DSA PARAMETERS", text_kind::pem_parameters, "PEM DSA parameters"},
    {"PKCS7", text_kind::pkcs7, "PEM PKCS#7 data"},
    {"CMS", text_kind::pkcs7, "PEM CMS data"},
    {"OPENSSH PRIVATE KEY", text_kind::openssh_private_key, "OpenSSH private key"},
    {"PGP MESSAGE", text_kind::pgp_message, "PGP message"},
    {"PGP SIGNATURE", text_kind::pgp_signature, "PGP signature"},
    {"PGP PUBLIC KEY BLOCK", text_kind::pgp_public_key, "PGP public key block"},
    {"PGP PRIVATE KEY BLOCK", text_kind::pgp_private_key, "PGP private key block"},
    {"PGP SIGNED MESSAGE", text_kind::pgp_signed, "PGP signed message"},
};

struct ssh_key_type {
    std::string_view name;
    const char* lead;
};

constexpr ssh_key_type ssh_key_types[] = {
    {"ssh-rsa", "OpenSSH RSA public key"},
    {"ssh-ed25519", "OpenSSH ED25519 public key"},
    {"ssh-dss", "OpenSSH DSA public key"},
    {"ecdsa-sha2-nistp256", "OpenSSH ECDSA public key"},
    {"ecdsa-sha2-nistp384", "OpenSSH ECDSA public key"},
    {"ecdsa-sha2-nistp521", "OpenSSH ECDSA public key"},
    {"sk-ssh-ed25519@openssh.com", "OpenSSH ED25519-SK public key"},
    {"sk-ecdsa-sha2-nistp256@openssh.com", "OpenSSH ECDSA-SK public key"},
    {"ssh-rsa-cert-v01@openssh.com", "OpenSSH RSA certificate"},
    {"ssh-ed25519-cert-v01@openssh.com", "OpenSSH ED25519 certificate"},
};

// The key type word and a base64 blob after it, as public keys and known-hosts lines hold
// them; the blob of every OpenSSH key type starts with "AAAA" (its length's high bytes).
const ssh_key_type* key_at(byte_span line, uint64_t pos) {
    for (const ssh_key_type& t : ssh_key_types)
        if (bytes_equal(line, pos, t.name) && at(line, pos + t.name.size()) == ' ' &&
            bytes_equal(line, pos + t.name.size() + 1, "AAAA"))
            return &t;
    return nullptr;
}

// A line a dump may put before the armour: openssl's text forms ("Certificate:", "Bag
// Attributes", "subject=/CN=..."), comments, or nothing; prose before it makes a document that
// quotes a key, not a key file.
bool preamble_line(byte_span line) {
    const byte_span t = trim(line);
    return t.empty() || at(t, 0) == '#' || contains(t, ":") || contains(t, "=") || equals(t, "Bag Attributes");
}

}  // namespace

bool read_armour(byte_span body, text_finding& out) {
    line_walker lines(body);
    byte_span line;
    unsigned examined = 0;
    // openssl's text form of what the block holds ("Certificate:", then its fields indented,
    // "Validity" among them) stands before the block in many test and bundle files.
    bool text_form = false;
    while (lines.next(line) && examined++ < 400) {
        const byte_span t = trim_end(line);
        if (examined == 1)
            text_form = equals(t, "Certificate:") || equals(t, "Certificate Request:") ||
                        equals(t, "Certificate Revocation List (CRL):");
        if (starts(t, "-----BEGIN ")) {
            const byte_span label = tail_span(t, 11);
            for (const armour_label& a : armour_labels) {
                if (bytes_equal(label, 0, a.label) && bytes_equal(label, a.label.size(), "-----")) {
                    out.kind = a.kind;
                    set_lead(out, a.lead);
                    return true;
                }
            }
            return false;
        }
        if (!preamble_line(t) && !(text_form && (at(t, 0) == ' ' || at(t, 0) == '\t'))) break;
    }

    // OpenSSH public keys (id_*.pub, authorized_keys) and known_hosts: every line that is not
    // a comment holds a key, after options or host names for the latter two.
    line_walker keys(body);
    unsigned key_lines = 0, host_lines = 0, other = 0;
    const ssh_key_type* first = nullptr;
    while (keys.next(line) && key_lines + host_lines + other < 64) {
        const byte_span t = trim(line);
        if (t.empty() || at(t, 0) == '#') continue;
        if (const ssh_key_type* k = key_at(t, 0)) {
            ++key_lines;
            if (first == nullptr) first = k;
            continue;
        }
        // Host patterns, or a marker (@cert-authority, @revoked) and then host patterns.
        uint64_t pos = 0;
        if (at(t, 0) == '@') {
            while (pos < t.size() && at(t, pos) != ' ') ++pos;
            ++pos;
        }
        while (pos < t.size() && at(t, pos) != ' ') ++pos;
        if (pos < t.size() && key_at(t, pos + 1) != nullptr) {
            ++host_lines;
            continue;
        }
        // authorized_keys: options before the key type, which hold no unquoted space but
        // may hold quoted ones.
        bool quoted = false;
        uint64_t i = 0;
        for (; i < t.size(); ++i) {
            const int c = at(t, i);
            if (c == '"') quoted = !quoted;
            if (c == ' ' && !quoted) break;
        }
        if (i < t.size() && key_at(t, i + 1) != nullptr) {
            ++key_lines;
            continue;
        }
        if (!keys.terminated()) break;  // a line the window cut
        // Any other line makes it no key file.
        ++other;
        break;
    }
    if (other > 0 || key_lines + host_lines == 0) return false;
    if (host_lines > 0) {
        out.kind = text_kind::ssh_known_hosts;
        set_lead(out, "OpenSSH known hosts");
    } else {
        out.kind = text_kind::ssh_public_key;
        set_lead(out, key_lines == 1 && first != nullptr ? first->lead : "OpenSSH public keys");
    }
    return true;
}
