#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks a Debian copyright file against the machine-readable format (DEP-5,
https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/) and the source tree.

  debian_copyright_check.py COPYRIGHT [SOURCE_DIR]

The file must be a header paragraph whose Format names the format's URL, then Files paragraphs
(Files, Copyright and License) and stand-alone License paragraphs; every licence a Files
paragraph names must have its text, in that paragraph or in a stand-alone one, and every
stand-alone licence must be used. With SOURCE_DIR, a git work tree, every Files pattern must
match a tracked file. Prints how many tracked files each licence covers. Exit 0 when all holds,
1 otherwise.
"""
import re
import subprocess
import sys

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
FIELD = re.compile(r"([!-9;-~][!-9;-~]*):(.*)")


def paragraphs(text, faults):
    """The paragraphs as lists of (field, first line, continuation lines)."""
    result = []
    for number, block in enumerate(re.split(r"\n[ \t]*\n", text.strip("\n")), 1):
        fields = []
        for line in block.split("\n"):
            if line[:1] in (" ", "\t"):
                if not fields:
                    faults.append(f"paragraph {number}: continuation line before any field")
                    continue
                fields[-1][2].append(line[1:])
                continue
            m = FIELD.fullmatch(line)
            if not m or m.group(1).startswith(("#", "-")):
                faults.append(f"paragraph {number}: not a field: {line!r}")
                continue
            if any(f[0].lower() == m.group(1).lower() for f in fields):
                faults.append(f"paragraph {number}: field {m.group(1)} twice")
            fields.append((m.group(1), m.group(2).strip(), []))
        result.append(fields)
    return result


def value(fields, name):
    for field, first, rest in fields:
        if field.lower() == name.lower():
            return first, rest
    return None


def licence_names(expression):
    return [n for n in re.split(r"\s+(?:or|and)\s+|,\s*|\s+with\s+\S+\s+exception", expression)
            if n]


def pattern_regex(pattern):
    """A Files pattern as a regex: * is any text, slashes included; ? one character."""
    out = ""
    for i, c in enumerate(pattern):
        if c == "\\" and i + 1 < len(pattern):
            continue
        out += ".*" if c == "*" and pattern[i - 1:i] != "\\" else \
               "." if c == "?" and pattern[i - 1:i] != "\\" else re.escape(c)
    return re.compile(out)


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        text = f.read()
    faults = []
    if not text.endswith("\n"):
        faults.append("the file does not end with a newline")
    paras = paragraphs(text, faults)
    header, rest = (paras[0], paras[1:]) if paras else ([], [])
    form = value(header, "Format")
    if not form or form[0] != FORMAT:
        faults.append(f"the header's Format is {form and form[0]!r}, not {FORMAT}")
    if not value(header, "Upstream-Name"):
        faults.append("the header has no Upstream-Name")

    files, texts, used = [], {}, set()
    for index, para in enumerate(rest, 2):
        licence = value(para, "License")
        if value(para, "Files"):
            for name in ("Copyright", "License"):
                if not value(para, name) or not value(para, name)[0]:
                    faults.append(f"paragraph {index} (Files): no {name}")
            if licence and licence[1]:
                texts.setdefault(licence[0], index)
            patterns = " ".join([value(para, "Files")[0]] + value(para, "Files")[1]).split()
            files.append((index, patterns, licence[0] if licence else ""))
            used.update(licence_names(licence[0]) if licence else [])
        elif licence:
            if not licence[1]:
                faults.append(f"paragraph {index}: licence {licence[0]} without its text")
            if licence[0] in texts:
                faults.append(f"paragraph {index}: a second text of {licence[0]}")
            texts[licence[0]] = index
        else:
            faults.append(f"paragraph {index}: neither Files nor License")
    if not files or files[0][1] != ["*"]:
        faults.append("the first Files paragraph is not Files: *")
    for name in sorted(used - set(texts)):
        faults.append(f"licence {name} is used but its text is nowhere")
    for name in sorted(set(texts) - used):
        faults.append(f"licence {name} has a text but no Files paragraph uses it")

    if len(argv) == 3:
        listed = subprocess.run(["git", "-C", argv[2], "ls-files", "-z"], stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, check=False)
        if listed.returncode != 0:
            print(f"{argv[2]} is no git work tree: skipped matching the Files patterns with "
                  "its files")
        else:
            tracked = [p for p in listed.stdout.decode("utf-8", "surrogateescape").split("\0")
                       if p]
            terms = {}
            for index, patterns, licence in files:
                for pattern in patterns:
                    regex = pattern_regex(pattern)
                    matched = [p for p in tracked if regex.fullmatch(p)]
                    if not matched:
                        faults.append(f"paragraph {index}: Files pattern {pattern} matches no "
                                      "tracked file")
                    for path in matched:
                        terms[path] = licence  # the last paragraph that matches decides
            counts = {}
            for licence in terms.values():
                counts[licence] = counts.get(licence, 0) + 1
            print("tracked files by licence: " +
                  ", ".join(f"{n} {licence}" for licence, n in sorted(counts.items())))

    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{argv[1]}: {len(paras)} paragraphs, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
