# SPDX-License-Identifier: MIT
"""The pure half of compare: reading each tool's verdicts, scoring them, and the Markdown tables.
Nothing here runs a program or reads a file but what it is handed."""

import collections
import json
import os
import statistics

from mime_db import OCTET_STREAM

UNKNOWN_LABEL = "unknown"
TOOLS = ("morvi", "file", "gio")


# ---- verdicts ------------------------------------------------------------------------------

MorviVerdict = collections.namedtuple(
    "MorviVerdict",
    "file identified format_ext format_name identified_by has_content label mime description "
    "group encoding extension_agrees error")


def parse_morvi_line(line):
    """One line of `morvi --json` (with --content or without) as a MorviVerdict. mime is None when
    the content member is absent or names nothing (label unknown, application/octet-stream)."""
    obj = json.loads(line)
    fmt = obj.get("format") or {}
    content = obj.get("content")
    has_content = isinstance(content, dict)
    content = content if has_content else {}
    label = content.get("label")
    mime = content.get("mime")
    if label == UNKNOWN_LABEL or (mime or "").lower() == OCTET_STREAM:
        mime = None
    return MorviVerdict(
        file=obj.get("file"), identified=bool(obj.get("identified")),
        format_ext=fmt.get("ext"), format_name=fmt.get("name"), identified_by=obj.get("identified_by"),
        has_content=has_content, label=label, mime=mime or None, description=content.get("description"),
        group=content.get("group"), encoding=content.get("encoding"),
        extension_agrees=content.get("extension_agrees"), error=obj.get("error"))


def parse_morvi_output(text):
    """Every line of a run's standard output, by the path it names. A line that is not JSON
    is kept under None so that the report can count it."""
    out, bad = {}, []
    for line in text.splitlines():
        if not line.strip():
            continue
        try:
            v = parse_morvi_line(line)
        except (ValueError, TypeError):
            bad.append(line)
            continue
        out[v.file] = v
    return out, bad


def morvi_names(v):
    """morvi names a file when its content verdict is not unknown or it chose a catalogue entry."""
    if v is None:
        return False
    return bool(v.mime) or (v.has_content and v.label not in (None, UNKNOWN_LABEL)) or v.identified


def referee_mime(text):
    """A referee's verdict as a MIME type, or None for no verdict (an error text, octet-stream)."""
    if text is None:
        return None
    text = text.strip()
    if "/" not in text or " " in text:
        return None   # file's "cannot open ..." and the like
    if text.split(";", 1)[0].lower() == OCTET_STREAM:
        return None
    return text


def parse_gio_output(text):
    """`gio info -a standard::content-type A B ...` as {path: content type}; paths from the
    local path line that opens each block."""
    out, path = {}, None
    for line in text.splitlines():
        if line.startswith("local path: "):
            path = line[len("local path: "):]
        elif line.strip().startswith("standard::content-type:") and path is not None:
            out[path] = line.split(":", 3)[-1].strip()
            path = None
    return out


# ---- arithmetic ----------------------------------------------------------------------------

def share(n, d):
    """n out of d as a fraction, None when there is nothing to share."""
    return None if d == 0 else n / d


def pct(n, d):
    s = share(n, d)
    return "–" if s is None else "%d/%d (%.1f %%)" % (n, d, 100.0 * s)


def met(value, op, goal):
    """'met', 'not met', or 'no figure' for a figure against its goal."""
    if value is None:
        return "no figure"
    ok = {"<=": value <= goal, ">=": value >= goal, "==": value == goal}[op]
    return "met" if ok else "not met"


def median(values):
    return statistics.median(values) if values else None


# ---- the home folder -----------------------------------------------------------------------

def score_home(manifest, verdicts, db):
    """verdicts: {tool: {rel path: MIME or None}}. Returns {rel: {tool: right?}} for every copy of
    the manifest; a tool without a verdict on a copy is wrong on it."""
    scores = {}
    for rel, entry in manifest["files"].items():
        scores[rel] = {tool: db.is_right(verdicts.get(tool, {}).get(rel), entry["mime"], entry["alternatives"])
                       for tool in verdicts}
    return scores


def naming_shares(manifest, scores, tools):
    """{tool: {naming: (right, copies)}}, and 'all' over every naming."""
    out = {tool: collections.defaultdict(lambda: [0, 0]) for tool in tools}
    for rel, entry in manifest["files"].items():
        for tool in tools:
            for key in (entry["naming"], "all"):
                cell = out[tool][key]
                cell[0] += 1 if scores[rel][tool] else 0
                cell[1] += 1
    return {tool: {k: tuple(v) for k, v in cells.items()} for tool, cells in out.items()}


def extension_agreement(manifest, morvi):
    """What morvi's extension_agrees says per naming: {naming: Counter(True/False/None/'absent')}."""
    out = collections.defaultdict(collections.Counter)
    for rel, entry in manifest["files"].items():
        v = morvi.get(rel)
        key = "absent" if v is None or not v.has_content else v.extension_agrees
        out[entry["naming"]][key] += 1
    return out


def catalogue_figures(manifest, morvi):
    """Per naming: how morvi chose its catalogue entry (identified_by, or 'not identified'), and
    how many copies got an entry under the type's own extension."""
    how = collections.defaultdict(collections.Counter)
    own = collections.defaultdict(lambda: [0, 0])
    for rel, entry in manifest["files"].items():
        v = morvi.get(rel)
        naming = entry["naming"]
        how[naming]["not identified" if v is None or not v.identified else (v.identified_by or "?")] += 1
        if entry["ext"]:
            own[naming][1] += 1
            if v is not None and v.identified and v.format_ext and \
                    entry["ext"].lower().endswith(v.format_ext.lower()):
                own[naming][0] += 1
    return how, {k: tuple(v) for k, v in own.items()}


# ---- the system sample ---------------------------------------------------------------------

def sample_figures(paths, morvi, file_mimes, gio_mimes, db):
    """Named shares, agreement of morvi's and gio's MIME types with file's, and the groups of
    disagreement and of files that file names and morvi does not."""
    n = len(paths)
    named = {
        "morvi": sum(1 for p in paths if morvi_names(morvi.get(p))),
        "file": sum(1 for p in paths if file_mimes.get(p)),
        "gio": sum(1 for p in paths if gio_mimes.get(p)),
    }
    agreement = {}
    disagree = collections.defaultdict(list)
    related = collections.defaultdict(list)  # morvi's and file's types related, not the same
    for who, mimes in (("morvi", {p: (morvi.get(p).mime if morvi.get(p) else None) for p in paths}),
                       ("gio", gio_mimes)):
        both = same = agreed = 0
        for p in paths:
            a, b = mimes.get(p), file_mimes.get(p)
            if not a or not b:
                continue
            both += 1
            if db.same(a, b):
                same += 1
            if db.agree(a, b):
                agreed += 1
                if who == "morvi" and not db.same(a, b):
                    related[(db.canonical(a), db.canonical(b))].append(p)
            elif who == "morvi":
                disagree[(db.canonical(a), db.canonical(b))].append(p)
        agreement[who] = {"both": both, "same": same, "related": agreed}
    unnamed = collections.defaultdict(list)
    for p in paths:
        if file_mimes.get(p) and not morvi_names(morvi.get(p)):
            unnamed[db.canonical(file_mimes[p])].append(p)
    # A system's files are named as their packages made them, so a name morvi calls another
    # type's is a misnamed file or a verdict that fell short.
    extension = {True: 0, False: 0, None: 0}
    misnamed = collections.defaultdict(list)
    for p in paths:
        v = morvi.get(p)
        if v is None or not v.has_content:
            continue
        extension[v.extension_agrees] = extension.get(v.extension_agrees, 0) + 1
        if v.extension_agrees is False:
            misnamed[(v.label, os.path.splitext(p)[1].lower())].append(p)
    return {"files": n, "named": named, "agreement": agreement, "disagreements": ranked(disagree),
            "related": ranked(related), "unnamed_by_morvi": ranked(unnamed),
            "extension": extension, "misnamed": ranked(misnamed)}


def morvi_judged_right(verdict):
    """Whether a verdict of verdicts.tsv says morvi's type is the right one for its group."""
    return verdict.lower().startswith("morvi")


def judged_agreement(figs, verdict_table):
    """morvi's files of the same type as file's, plus those of the groups, related or not, whose
    verdict says morvi is right: (count, files both name)."""
    a = figs["agreement"]["morvi"]
    judged = sum(c for key, c, _ in figs["disagreements"] + figs["related"]
                 if morvi_judged_right(verdict_table.get(key, "")))
    return a["same"] + judged, a["both"]


def ranked(groups):
    """Groups as (key, count, example) by count, then key; the example is the first path."""
    return sorted(((k, len(v), sorted(v)[0]) for k, v in groups.items()), key=lambda g: (-g[1], g[0]))


def load_verdicts(lines):
    """The verdict table: tab-separated morvi MIME, file MIME, verdict; '#' starts a comment. A
    verdict opens with the side that is right ("morvi: ...", "file: ...", "neither: ...")."""
    out = {}
    for line in lines:
        line = line.rstrip("\n")
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        words = line.split("\t")
        if len(words) >= 3:
            out[(words[0].strip(), words[1].strip())] = words[2].strip()
    return out


# ---- Markdown ------------------------------------------------------------------------------

def md_table(header, rows, align=None):
    align = align or ["---"] * len(header)
    out = ["| " + " | ".join(header) + " |", "|" + "|".join(align) + "|"]
    for row in rows:
        out.append("| " + " | ".join(md_cell(c) for c in row) + " |")
    return "\n".join(out)


def md_cell(value):
    text = "–" if value is None else str(value)
    return text.replace("|", "\\|").replace("\n", " ")


def verdict_cell(right, got, has_verdict=True):
    """A cell of the home table: ✓ when right, else what the tool said."""
    if right:
        return "✓"
    if not has_verdict:
        return "·"
    return "✗ `%s`" % got if got else "✗ none"
