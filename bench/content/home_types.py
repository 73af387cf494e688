# SPDX-License-Identifier: MIT
"""The everyday file types of the home folder, and how each file is named in its three copies.

Every type is made as what its row says (make-home holds the recipes); that is its ground truth.
mime is the freedesktop.org shared MIME database's name for it; where the database has none, the
IANA registered name, else the name `file --mime-type` prints (marked unregistered), the order in
which morvi names types. alternatives are further names that are also right
for the same bytes (an Ogg Vorbis file is also audio/ogg; a gzip-compressed tar is also gzip);
aliases and subclasses of any of them count without being listed.
"""

import collections
import hashlib

HomeType = collections.namedtuple("HomeType", "id ext group mime alternatives registered")


def T(id, ext, group, mime, *alternatives, registered=True):
    return HomeType(id, ext, group, mime, tuple(alternatives), registered)


TYPES = [
    # Office documents, both families, and ebooks.
    T("docx", ".docx", "document", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"),
    T("xlsx", ".xlsx", "document", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"),
    T("pptx", ".pptx", "document", "application/vnd.openxmlformats-officedocument.presentationml.presentation"),
    T("odt", ".odt", "document", "application/vnd.oasis.opendocument.text"),
    T("ods", ".ods", "document", "application/vnd.oasis.opendocument.spreadsheet"),
    T("odp", ".odp", "document", "application/vnd.oasis.opendocument.presentation"),
    T("doc", ".doc", "document", "application/msword"),
    T("xls", ".xls", "document", "application/vnd.ms-excel"),
    T("ppt", ".ppt", "document", "application/vnd.ms-powerpoint"),
    T("rtf", ".rtf", "document", "application/rtf"),
    T("pdf", ".pdf", "document", "application/pdf"),
    T("epub", ".epub", "document", "application/epub+zip"),
    # Images.
    T("jpeg", ".jpg", "image", "image/jpeg"),
    T("png", ".png", "image", "image/png"),
    T("gif", ".gif", "image", "image/gif"),
    T("bmp", ".bmp", "image", "image/bmp"),
    T("tiff-le", ".tif", "image", "image/tiff"),
    T("tiff-be", ".tiff", "image", "image/tiff"),
    T("webp", ".webp", "image", "image/webp"),
    T("ico", ".ico", "image", "image/vnd.microsoft.icon"),
    T("heic", ".heic", "image", "image/heif"),
    T("avif", ".avif", "image", "image/avif"),
    T("psd", ".psd", "image", "image/vnd.adobe.photoshop"),
    T("svg", ".svg", "image", "image/svg+xml"),
    # Audio.
    T("wav", ".wav", "audio", "audio/x-wav"),
    T("mp3", ".mp3", "audio", "audio/mpeg"),
    T("flac", ".flac", "audio", "audio/flac"),
    T("ogg-vorbis", ".ogg", "audio", "audio/x-vorbis+ogg", "audio/ogg"),
    T("opus", ".opus", "audio", "audio/x-opus+ogg", "audio/ogg"),
    T("m4a", ".m4a", "audio", "audio/mp4"),
    T("aiff", ".aiff", "audio", "audio/x-aiff"),
    T("midi", ".mid", "audio", "audio/midi"),
    # Video.
    T("mp4", ".mp4", "video", "video/mp4"),
    T("mov", ".mov", "video", "video/quicktime"),
    T("mkv", ".mkv", "video", "video/x-matroska"),
    T("webm", ".webm", "video", "video/webm"),
    T("avi", ".avi", "video", "video/x-msvideo"),
    T("3gp", ".3gp", "video", "video/3gpp"),
    # Archives and compressed streams.
    T("zip", ".zip", "archive", "application/zip"),
    T("tar", ".tar", "archive", "application/x-tar"),
    T("tar-gz", ".tar.gz", "archive", "application/x-compressed-tar", "application/gzip"),
    T("tgz", ".tgz", "archive", "application/x-compressed-tar", "application/gzip"),
    T("tar-bz2", ".tar.bz2", "archive", "application/x-bzip-compressed-tar", "application/x-bzip"),
    T("tar-xz", ".tar.xz", "archive", "application/x-xz-compressed-tar", "application/x-xz"),
    T("tar-zst", ".tar.zst", "archive", "application/x-zstd-compressed-tar", "application/zstd"),
    T("7z", ".7z", "archive", "application/x-7z-compressed"),
    T("gz", ".gz", "archive", "application/gzip"),
    T("bz2", ".bz2", "archive", "application/x-bzip"),
    T("xz", ".xz", "archive", "application/x-xz"),
    T("zst", ".zst", "archive", "application/zstd"),
    T("lz4", ".lz4", "archive", "application/x-lz4"),
    T("lzip", ".lz", "archive", "application/x-lzip"),
    T("cpio", ".cpio", "archive", "application/x-cpio"),
    T("ar", ".ar", "archive", "application/x-archive"),
    T("deb", ".deb", "archive", "application/vnd.debian.binary-package", "application/x-archive"),
    # Databases.
    T("sqlite", ".sqlite", "database", "application/vnd.sqlite3"),
    # Certificates and keys.
    T("cert-pem", ".pem", "crypto", "application/x-x509-ca-cert", "application/pkix-cert"),
    T("cert-der", ".cer", "crypto", "application/pkix-cert", "application/x-x509-ca-cert"),
    T("private-key", ".key", "crypto", "application/pkcs8", "application/x-pem-key"),
    T("csr", ".csr", "crypto", "application/pkcs10"),
    # Neither the database nor IANA names these; file prints text/plain.
    T("public-key", ".pem", "crypto", "text/plain", registered=False),
    T("ssh-private", "", "crypto", "text/plain", registered=False),
    T("ssh-public", ".pub", "crypto", "text/plain", registered=False),
    T("gpg-key", ".asc", "crypto", "application/pgp-keys"),
    T("gpg-signature", ".sig", "crypto", "application/pgp-signature"),
    # Scripts.
    T("sh", ".sh", "code", "application/x-shellscript"),
    T("bash", ".bash", "code", "application/x-shellscript"),
    T("python", ".py", "code", "text/x-python"),
    T("perl", ".pl", "code", "application/x-perl"),
    T("ruby", ".rb", "code", "application/x-ruby"),
    T("javascript", ".js", "code", "application/javascript"),
    # Sources.
    T("c", ".c", "code", "text/x-csrc"),
    T("c-header", ".h", "code", "text/x-chdr", "text/x-csrc"),
    T("cpp", ".cpp", "code", "text/x-c++src"),
    T("cpp-header", ".hpp", "code", "text/x-c++hdr", "text/x-c++src"),
    T("java", ".java", "code", "text/x-java"),
    T("go", ".go", "code", "text/x-go"),
    T("rust", ".rs", "code", "text/rust"),
    T("css", ".css", "code", "text/css"),
    T("sql", ".sql", "code", "application/sql"),
    # Binaries.
    T("elf-exe", "", "binary", "application/x-executable", "application/x-pie-executable"),
    T("elf-so", ".so", "binary", "application/x-sharedlib"),
    T("elf-obj", ".o", "binary", "application/x-object"),
    T("static-lib", ".a", "binary", "application/x-archive"),
    T("pyc", ".pyc", "binary", "application/x-python-bytecode"),
    T("java-class", ".class", "binary", "application/x-java"),
    T("wasm", ".wasm", "binary", "application/wasm", registered=False),
    # Fonts.
    T("ttf", ".ttf", "font", "font/ttf"),
    T("otf", ".otf", "font", "font/otf"),
    T("woff", ".woff", "font", "font/woff"),
    T("woff2", ".woff2", "font", "font/woff2"),
    # Disk images.
    T("iso", ".iso", "disk", "application/x-cd-image"),
    T("qcow2", ".qcow2", "disk", "application/x-qemu-disk"),
    T("ext2", ".img", "disk", "application/x-raw-disk-image", "application/x-ext2-image"),
    # Data and text.
    T("json", ".json", "text", "application/json"),
    T("ndjson", ".ndjson", "text", "application/x-ndjson", registered=False),
    T("geojson", ".geojson", "text", "application/geo+json"),
    T("xml", ".xml", "text", "application/xml"),
    T("html", ".html", "text", "text/html"),
    T("xhtml", ".xhtml", "text", "application/xhtml+xml"),
    T("csv", ".csv", "text", "text/csv"),
    T("tsv", ".tsv", "text", "text/tab-separated-values"),
    T("yaml", ".yaml", "text", "application/x-yaml"),
    T("toml", ".toml", "text", "application/toml"),
    T("ini", ".ini", "text", "text/plain", registered=False),
    T("desktop", ".desktop", "text", "application/x-desktop"),
    T("markdown", ".md", "text", "text/markdown"),
    T("txt-ascii", ".txt", "text", "text/plain"),
    T("txt-utf8", ".txt", "text", "text/plain"),
    T("txt-utf16", ".txt", "text", "text/plain"),
    T("log", ".log", "text", "text/x-log"),
    T("po", ".po", "text", "text/x-gettext-translation"),
    T("mo", ".mo", "text", "application/x-gettext-translation"),
    T("gpx", ".gpx", "text", "application/gpx+xml"),
    T("kml", ".kml", "text", "application/vnd.google-earth.kml+xml"),
    T("kmz", ".kmz", "archive", "application/vnd.google-earth.kmz"),
    T("nmea", ".nmea", "text", "text/plain"),
]

BY_ID = {t.id: t for t in TYPES}

NAMINGS = ("right", "none", "wrong")

# The extensions a wrong-named copy may get, each with the group of its type: a copy takes one of
# another group, so the name always claims a clearly different type.
DECOYS = [
    (".mp3", "audio"), (".pdf", "document"), (".docx", "document"), (".png", "image"),
    (".zip", "archive"), (".mp4", "video"), (".jpg", "image"), (".xlsx", "document"),
    (".wav", "audio"), (".iso", "disk"), (".ttf", "font"), (".sqlite", "database"),
    (".html", "text"), (".gz", "archive"), (".py", "code"), (".exe", "binary"),
]


def base_name(t):
    """The copy's name without an extension: the type's id, which has no dot."""
    return t.id


def decoy_extension(t):
    """The fixed extension of t's wrong-named copy: one of DECOYS of another group, chosen by a
    digest of the id so that the choices spread over the list and never change between runs."""
    candidates = [ext for ext, group in DECOYS if group != t.group and ext != t.ext]
    pick = int(hashlib.sha1(t.id.encode()).hexdigest()[:8], 16) % len(candidates)
    return candidates[pick]


def copy_name(t, naming):
    if naming == "right":
        return base_name(t) + t.ext
    if naming == "none":
        return base_name(t)
    if naming == "wrong":
        return base_name(t) + decoy_extension(t)
    raise ValueError(naming)


def copy_path(t, naming):
    """Path of a copy relative to the home folder: one folder per naming, so the three copies of
    a type never clash and a copy without an extension keeps the plain id."""
    return naming + "/" + copy_name(t, naming)


def name_extension(name):
    """The extension a name claims, as the tools read it: from the last dot of the name, except
    that a compound one (.tar.gz) counts whole; empty when the name has none."""
    lower = name.lower()
    for compound in (".tar.gz", ".tar.bz2", ".tar.xz", ".tar.zst"):
        if lower.endswith(compound):
            return compound
    dot = name.rfind(".")
    return name[dot:].lower() if dot > 0 else ""
