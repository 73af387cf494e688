# SPDX-License-Identifier: MIT
"""The relations between MIME type names that the scoring needs: aliases and subclasses, read from
the freedesktop.org shared MIME database (/usr/share/mime/aliases and /usr/share/mime/subclasses),
plus a short list of names that libmagic and other tools spell differently for the same type.

A verdict is right when it names the expected type, an alias of it, or a more specific type (a
subclass, at any depth). Two verdicts agree when, after aliases, one is the other or an ancestor
of it. application/octet-stream is nobody's parent here: it means "not recognised".
"""

import os

MIME_DIR = "/usr/share/mime"
OCTET_STREAM = "application/octet-stream"

# Names for the same type that are not in the database's aliases file: the spellings libmagic
# (file 5.44) and common tools print for types the database names otherwise. Each maps to the
# database's name. Kept short, and only where both name exactly the same thing.
EXTRA_ALIASES = {
    "image/x-ms-bmp": "image/bmp",
    "text/x-script.python": "text/x-python",
    "text/x-shellscript": "application/x-shellscript",
    "text/x-ruby": "application/x-ruby",
    "text/x-c++": "text/x-c++src",
    "text/x-java-source": "text/x-java",
    "application/x-java-applet": "application/x-java",
    "application/x-dosexec": "application/x-ms-dos-executable",
    "application/x-sqlite3": "application/vnd.sqlite3",
    "application/x-zstd": "application/zstd",
    "application/jsonl": "application/x-ndjson",
    "application/x-wasm": "application/wasm",
    "application/x-bytecode.python": "application/x-python-bytecode",
    "application/vnd.ms-opentype": "font/otf",
    "audio/x-hx-aac-adts": "audio/aac",
    "application/x-font-ttf": "font/ttf",
    "application/x-font-otf": "font/otf",
    "application/font-woff": "font/woff",
    "text/x-php": "application/x-php",
    "text/x-m4": "application/x-m4",
}

# Subclass relations the database lacks, in its direction (child, parent). font/sfnt is what
# libmagic calls both TrueType and OpenType: the family, less specific than either.
EXTRA_SUBCLASSES = [
    ("font/ttf", "font/sfnt"),
    ("application/x-pie-executable", "application/x-executable"),
    ("application/x-ndjson", "text/plain"),
    ("application/x-pem-file", "text/plain"),
]


class MimeDb:
    def __init__(self, aliases=None, subclasses=None):
        """aliases: {alias: canonical}; subclasses: iterable of (child, parent)."""
        self.aliases = dict(aliases or {})
        self.parents = {}
        for child, parent in subclasses or ():
            self.parents.setdefault(self.canonical(child), set()).add(self.canonical(parent))

    @classmethod
    def load(cls, mime_dir=MIME_DIR, extras=True):
        aliases = dict(EXTRA_ALIASES) if extras else {}
        subclasses = list(EXTRA_SUBCLASSES) if extras else []
        # The database's own aliases win over the extra list.
        aliases.update(_pairs(os.path.join(mime_dir, "aliases")))
        aliases = {a.lower(): c.lower() for a, c in aliases.items()}
        subclasses.extend(_pairs_list(os.path.join(mime_dir, "subclasses")))
        return cls(aliases, subclasses)

    def canonical(self, mime):
        """The database's name for mime: lower case, without parameters, aliases followed."""
        if mime is None:
            return None
        mime = mime.split(";", 1)[0].strip().lower()
        seen = set()
        while mime in self.aliases and mime not in seen:
            seen.add(mime)
            mime = self.aliases[mime]
        return mime

    def ancestors(self, mime):
        """Every type that mime is a subclass of, at any depth (mime itself excluded)."""
        start = self.canonical(mime)
        out, todo = set(), [start]
        while todo:
            for parent in self.parents.get(todo.pop(), ()):
                if parent not in out and parent != start:
                    out.add(parent)
                    todo.append(parent)
        return out

    def is_a(self, mime, other):
        """True when mime is other, an alias of it, or a subclass of it."""
        a, b = self.canonical(mime), self.canonical(other)
        if not a or not b:
            return False
        return a == b or b in self.ancestors(a)

    def is_right(self, got, expected, alternatives=()):
        """A verdict got is right for a file made as expected (or as one of the alternatives)."""
        if not got or self.canonical(got) == OCTET_STREAM:
            return False
        return any(self.is_a(got, want) for want in (expected, *alternatives))

    def same(self, a, b):
        return bool(a) and bool(b) and self.canonical(a) == self.canonical(b)

    def agree(self, a, b):
        """Two verdicts on the same file agree: the same type, or one a subclass of the other."""
        return bool(a) and bool(b) and (self.is_a(a, b) or self.is_a(b, a))


def _pairs_list(path):
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if len(words) == 2 and not line.startswith("#"):
                out.append((words[0].lower(), words[1].lower()))
    return out


def _pairs(path):
    return dict(_pairs_list(path))
