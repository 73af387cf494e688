# SPDX-License-Identifier: MIT
"""The pure parts of the identification-by-content benchmark:

    python3 -m pytest bench/content/test_compare.py
"""

import fnmatch
import importlib.machinery
import importlib.util
import json
import os
import stat
import sys

import pytest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import home_types  # noqa: E402
import mime_db  # noqa: E402
import report  # noqa: E402


def load_script(name):
    loader = importlib.machinery.SourceFileLoader(name.replace("-", "_"), os.path.join(HERE, name))
    spec = importlib.util.spec_from_loader(loader.name, loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


# A small database of the same shape as the real one: aliases, and a chain of subclasses.
SMALL = mime_db.MimeDb(
    aliases={"text/x-c": "text/x-csrc", "image/x-bmp": "image/bmp", "application/x-gzip": "application/gzip"},
    subclasses=[("text/x-chdr", "text/x-csrc"), ("text/x-c++hdr", "text/x-chdr"), ("text/x-csrc", "text/plain"),
                ("application/x-compressed-tar", "application/gzip"), ("image/bmp", "image/bmp")])


@pytest.mark.parametrize("got, expected, alternatives, right", [
    ("text/x-csrc", "text/x-csrc", (), True),
    ("text/x-c", "text/x-csrc", (), True),                       # alias
    ("TEXT/X-C; charset=us-ascii", "text/x-csrc", (), True),     # case and parameters
    ("text/x-c++hdr", "text/x-csrc", (), True),                  # more specific, two levels down
    ("text/plain", "text/x-csrc", (), False),                    # less specific is not right
    ("text/x-csrc", "text/x-chdr", (), False),
    ("application/gzip", "application/x-compressed-tar", (), False),
    ("application/x-gzip", "application/x-compressed-tar", ("application/gzip",), True),  # alias of an alternative
    ("image/x-bmp", "image/bmp", (), True),                      # a self-loop in the table does no harm
    ("application/octet-stream", "application/octet-stream", (), False),
    (None, "text/plain", (), False),
    ("", "text/plain", (), False),
])
def test_is_right(got, expected, alternatives, right):
    assert SMALL.is_right(got, expected, alternatives) is right


@pytest.mark.parametrize("a, b, same, agree", [
    ("text/x-c", "text/x-csrc", True, True),
    ("text/plain", "text/x-c++hdr", False, True),        # either direction
    ("text/x-c++hdr", "text/plain", False, True),
    ("text/x-chdr", "application/gzip", False, False),
    ("text/plain", None, False, False),
])
def test_same_and_agree(a, b, same, agree):
    assert SMALL.same(a, b) is same
    assert SMALL.agree(a, b) is agree


@pytest.mark.skipif(not os.path.exists("/usr/share/mime/subclasses"), reason="no shared MIME database")
def test_real_database_relations():
    db = mime_db.MimeDb.load()
    assert db.canonical("application/x-gzip") == "application/gzip"
    assert db.canonical("image/x-ms-bmp") == "image/bmp"          # the extra list
    assert db.is_right("image/heic", "image/heif")
    assert db.is_right("application/vnd.ms-word.document.macroenabled.12",
                       "application/vnd.openxmlformats-officedocument.wordprocessingml.document")
    assert "application/zip" in db.ancestors("application/vnd.oasis.opendocument.text")
    assert not db.is_right("application/zip", "application/vnd.oasis.opendocument.text")
    assert not db.is_right("font/sfnt", "font/ttf")


@pytest.mark.skipif(not os.path.exists("/usr/share/mime/types"), reason="no shared MIME database")
def test_registered_types_are_in_the_database():
    db = mime_db.MimeDb.load()
    with open("/usr/share/mime/types") as f:
        known = {line.strip().lower() for line in f}
    for t in home_types.TYPES:
        if t.registered:
            assert db.canonical(t.mime) in known, t.id
        else:
            # A name the database lacks, or the plain text file prints where nobody names it.
            assert db.canonical(t.mime) not in known or t.mime == "text/plain", t.id


def test_type_table():
    ids = [t.id for t in home_types.TYPES]
    assert len(ids) == len(set(ids))
    assert len(ids) >= 60
    for t in home_types.TYPES:
        assert "." not in t.id and "/" not in t.id
        assert t.ext == "" or t.ext.startswith(".")
        assert t.group in {g for _, g in home_types.DECOYS} | {"crypto"}, t.id


def test_copy_names():
    for naming in home_types.NAMINGS:
        names = [home_types.copy_name(t, naming) for t in home_types.TYPES]
        assert len(names) == len(set(names)), naming
    groups = dict(home_types.DECOYS)
    for t in home_types.TYPES:
        right, none, wrong = (home_types.copy_name(t, n) for n in home_types.NAMINGS)
        assert home_types.name_extension(right) == t.ext
        assert home_types.name_extension(none) == ""
        decoy = home_types.name_extension(wrong)
        assert decoy == home_types.decoy_extension(t) and decoy != t.ext
        assert groups[decoy] != t.group, t.id
        assert home_types.copy_path(t, "wrong") == "wrong/" + wrong


def test_decoys_are_fixed_and_spread():
    # Pinned: a changed choice would make two runs' tables incomparable.
    assert home_types.decoy_extension(home_types.BY_ID["docx"]) == ".png"
    assert home_types.decoy_extension(home_types.BY_ID["png"]) == ".wav"
    used = {home_types.decoy_extension(t) for t in home_types.TYPES}
    assert len(used) >= len(home_types.DECOYS) - 2


@pytest.mark.parametrize("name, ext", [
    ("tar-gz.tar.gz", ".tar.gz"), ("x.TAR.XZ", ".tar.xz"), ("notes.txt.gz", ".gz"), ("id_ed25519", ""),
    ("photo.JPG", ".jpg"), (".bashrc", ""), ("tar-gz", ""),
])
def test_name_extension(name, ext):
    assert home_types.name_extension(name) == ext


@pytest.mark.skipif(not os.path.exists("/usr/share/mime/globs2"), reason="no shared MIME database")
def test_extensionless_copies_claim_no_type_by_name():
    """gio and file would read a type off a name like 'Makefile' or 'README': no copy without an
    extension may match a glob of the database."""
    globs = []
    with open("/usr/share/mime/globs2") as f:
        for line in f:
            if line.startswith("#"):
                continue
            parts = line.rstrip("\n").split(":")
            if len(parts) >= 3:
                globs.append((parts[2], "cs" in parts[3:]))
    for t in home_types.TYPES:
        name = home_types.copy_name(t, "none")
        for glob, case_sensitive in globs:
            hit = fnmatch.fnmatchcase(name, glob) if case_sensitive else fnmatch.fnmatchcase(name.lower(), glob.lower())
            assert not hit, (name, glob)


# ---- morvi's lines -------------------------------------------------------------------------

PLAIN = ('{"file":"/h/right/docx.docx","size":9,"identified":true,"format":{"task":151,"ext":".DOCX",'
         '"name":"Word","kind":"binary","endian":"little"},"identified_by":"magic"}')
CONTENT = ('{"file":"/h/wrong/docx.png","size":9,"identified":true,"format":{"task":151,"ext":".DOCX","name":"Word"},'
           '"identified_by":"content","content":{"label":"docx","description":"Microsoft Word 2007+",'
           '"mime":"application/vnd.openxmlformats-officedocument.wordprocessingml.document","group":"document",'
           '"encoding":null,"extension_agrees":false}}')
UNKNOWN = ('{"file":"/h/none/blob","size":3,"identified":false,"error":"unknown format",'
           '"content":{"label":"unknown","description":"data","mime":"application/octet-stream","group":null,'
           '"encoding":null,"extension_agrees":null}}')
TEXT = ('{"file":"/h/none/notes","size":3,"identified":false,"content":{"label":"text","description":"UTF-8 text",'
        '"mime":"text/plain","group":"text","encoding":"utf-8","extension_agrees":null}}')


@pytest.mark.parametrize("line, has_content, mime, agrees, names", [
    (PLAIN, False, None, None, True),
    (CONTENT, True, "application/vnd.openxmlformats-officedocument.wordprocessingml.document", False, True),
    (UNKNOWN, True, None, None, False),
    (TEXT, True, "text/plain", None, True),
])
def test_parse_morvi_line(line, has_content, mime, agrees, names):
    v = report.parse_morvi_line(line)
    assert v.has_content is has_content
    assert v.mime == mime
    assert v.extension_agrees is agrees
    assert report.morvi_names(v) is names


def test_parse_morvi_line_fields():
    v = report.parse_morvi_line(CONTENT)
    assert (v.file, v.identified, v.format_ext, v.identified_by, v.label, v.group) == \
        ("/h/wrong/docx.png", True, ".DOCX", "content", "docx", "document")
    t = report.parse_morvi_line(TEXT)
    assert t.encoding == "utf-8" and not t.identified


def test_parse_morvi_output_keeps_bad_lines_apart():
    out, bad = report.parse_morvi_output("\n".join([PLAIN, "not json", "", CONTENT]) + "\n")
    assert sorted(out) == ["/h/right/docx.docx", "/h/wrong/docx.png"]
    assert bad == ["not json"]
    assert not report.morvi_names(None)


@pytest.mark.parametrize("text, mime", [
    ("image/png", "image/png"), ("  text/plain\n", "text/plain"), ("application/octet-stream", None),
    ("cannot open `/x' (No such file or directory)", None), ("", None), (None, None),
])
def test_referee_mime(text, mime):
    assert report.referee_mime(text) == mime


def test_parse_gio_output():
    text = ("uri: file:///h/a%20b.txt\nlocal path: /h/a b.txt\nunix mount: /dev/vda / ext4 rw\nattributes:\n"
            "  standard::content-type: text/plain\nuri: file:///h/c\nlocal path: /h/c\nattributes:\n"
            "  standard::content-type: application/x-executable\n")
    assert report.parse_gio_output(text) == {"/h/a b.txt": "text/plain", "/h/c": "application/x-executable"}


def make_fake_morvi(tmp_path, line):
    path = tmp_path / "morvi"
    path.write_text("#!/bin/sh\nfor last; do :; done\nprintf '%%s\\n' '%s' | sed \"s|PROBE|$last|\"\n" % line)
    path.chmod(path.stat().st_mode | stat.S_IEXEC)
    return str(path)


def test_content_support(tmp_path):
    compare = load_script("compare")
    with_content = make_fake_morvi(tmp_path, '{"file":"PROBE","identified":false,"content":{"label":"text"}}')
    assert compare.content_support(with_content)
    (tmp_path / "morvi").unlink()
    old = make_fake_morvi(tmp_path, '{"file":"--content","size":null,"identified":false}')
    assert not compare.content_support(old)
    (tmp_path / "morvi").unlink()
    plain = make_fake_morvi(tmp_path, '{"file":"PROBE","identified":true}')
    assert not compare.content_support(plain)


# ---- the arithmetic ------------------------------------------------------------------------

def small_manifest():
    files = {}
    for t in ("png", "docx"):
        for naming in home_types.NAMINGS:
            e = home_types.BY_ID[t]
            files["%s/%s" % (naming, t)] = {"type": t, "naming": naming, "mime": e.mime,
                                            "alternatives": list(e.alternatives), "ext": e.ext}
    return {"types": 2, "files": files}


def test_naming_shares_and_scores():
    db = mime_db.MimeDb(aliases={"image/x-png": "image/png"})
    m = small_manifest()
    docx = home_types.BY_ID["docx"].mime
    verdicts = {
        "file": {r: ("image/png" if r.endswith("png") else "application/zip") for r in m["files"]},
        "gio": {"right/png": "image/x-png", "right/docx": docx, "none/png": "image/png", "wrong/docx": "audio/mpeg"},
    }
    scores = report.score_home(m, verdicts, db)
    shares = report.naming_shares(m, scores, ["file", "gio"])
    assert shares["file"] == {"right": (1, 2), "none": (1, 2), "wrong": (1, 2), "all": (3, 6)}
    assert shares["gio"] == {"right": (2, 2), "none": (1, 2), "wrong": (0, 2), "all": (3, 6)}


def test_extension_agreement_and_catalogue():
    m = small_manifest()
    v = report.parse_morvi_line
    morvi = {
        "right/png": v('{"file":"a","identified":true,"format":{"ext":".PNG"},"identified_by":"magic",'
                       '"content":{"label":"png","mime":"image/png","extension_agrees":true}}'),
        "wrong/png": v('{"file":"b","identified":true,"format":{"ext":".PNG"},"identified_by":"magic",'
                       '"content":{"label":"png","mime":"image/png","extension_agrees":false}}'),
        "none/png": v('{"file":"c","identified":false,"content":{"label":"png","extension_agrees":null}}'),
        "right/docx": v('{"file":"d","identified":true,"format":{"ext":".DOCX"},"identified_by":"extension"}'),
    }
    agrees = report.extension_agreement(m, morvi)
    assert agrees["right"] == {True: 1, "absent": 1}
    assert agrees["wrong"] == {False: 1, "absent": 1}
    assert agrees["none"] == {None: 1, "absent": 1}
    how, own = report.catalogue_figures(m, morvi)
    assert how["right"] == {"magic": 1, "extension": 1}
    assert how["none"] == {"not identified": 2}
    assert own["right"] == (2, 2) and own["wrong"] == (1, 2)


def test_sample_figures():
    db = mime_db.MimeDb(subclasses=[("text/x-python", "text/plain")])
    v = report.parse_morvi_line

    def m(mime):
        return v(json.dumps({"file": "x", "identified": False,
                             "content": {"label": "x" if mime else "unknown", "mime": mime}}))
    paths = ["/a", "/b", "/c", "/d", "/e", "/f"]
    morvi = {"/a": m("text/plain"), "/b": m("image/png"), "/c": m("image/png"), "/d": m(None),
             "/e": m("image/png"), "/f": m("text/x-python")}
    file_mimes = {"/a": "text/x-python", "/b": "image/gif", "/c": "image/gif", "/d": "text/plain",
                  "/e": "image/png", "/f": None}
    gio = {"/a": "text/plain", "/b": None}
    f = report.sample_figures(paths, morvi, file_mimes, gio, db)
    assert f["files"] == 6
    assert f["named"] == {"morvi": 5, "file": 5, "gio": 1}
    assert f["agreement"]["morvi"] == {"both": 4, "same": 1, "related": 2}
    assert f["disagreements"] == [(("image/png", "image/gif"), 2, "/b")]
    assert f["unnamed_by_morvi"] == [("text/plain", 1, "/d")]
    assert f["agreement"]["gio"] == {"both": 1, "same": 0, "related": 1}
    assert f["related"] == [(("text/plain", "text/x-python"), 1, "/a")]
    # None of these reports says whether its name agrees.
    assert f["extension"] == {True: 0, False: 0, None: 6}
    assert f["misnamed"] == []
    # A group counts with the same types only where its verdict names morvi the right side.
    assert report.judged_agreement(f, {}) == (1, 4)
    assert report.judged_agreement(f, {("text/plain", "text/x-python"): "file: a script"}) == (1, 4)
    assert report.judged_agreement(f, {("image/png", "image/gif"): "morvi: PNG bytes"}) == (3, 4)
    assert report.judged_agreement(f, {("image/png", "image/gif"): "Morvi: PNG",
                                       ("text/plain", "text/x-python"): "morvi: no code"}) == (4, 4)


@pytest.mark.parametrize("value, op, goal, verdict", [
    (0.96, ">=", 0.95, "met"), (0.95, ">=", 0.95, "met"), (0.94, ">=", 0.95, "not met"),
    (1.5, "<=", 1.5, "met"), (1.51, "<=", 1.5, "not met"), (0, "==", 0, "met"), (2, "==", 0, "not met"),
    (None, ">=", 20.0, "no figure"),
])
def test_met(value, op, goal, verdict):
    assert report.met(value, op, goal) == verdict


def test_pct_share_and_cells():
    assert report.pct(1, 3) == "1/3 (33.3 %)"
    assert report.pct(0, 0) == "–"
    assert report.share(0, 0) is None
    assert report.median([3.0, 1.0, 2.0]) == 2.0
    assert report.verdict_cell(True, "x") == "✓"
    assert report.verdict_cell(False, "image/png") == "✗ `image/png`"
    assert report.verdict_cell(False, None) == "✗ none"
    assert report.verdict_cell(False, None, has_verdict=False) == "·"
    assert report.md_table(["a", "b"], [["x|y", None]]) == "| a | b |\n|---|---|\n| x\\|y | – |"


def test_load_verdicts():
    lines = ["# comment\n", "\n", "text/plain\tapplication/json\tfile: the files are JSON\n", "a\tb\n"]
    assert report.load_verdicts(lines) == {("text/plain", "application/json"): "file: the files are JSON"}


def test_splice_results():
    run = load_script("run")
    head = "# Benchmark results\n\nSome table.\n"
    once = run.splice(head, "first figures\n")
    assert once.startswith(head) and "first figures" in once and once.count(run.BEGIN) == 1
    tail = "\n## Later section\n\nkept\n"
    twice = run.splice(once + tail, "second figures")
    assert twice == run.splice(head, "second figures") + tail
    assert "first figures" not in twice


def test_speed_lists_give_both_tools_the_same_files(tmp_path):
    """morvi reads the NUL-separated list and file -f one path a line: a path holding a newline
    is left out of both, and every other path is in both, in order."""
    compare = load_script("compare")
    paths = ["/a/b c.txt", "/x/new\nline", "/é/ü.bin", "/last"]
    listing = tmp_path / "in.list"
    listing.write_bytes(b"".join(os.fsencode(p) + b"\0" for p in paths))
    nul, txt, count = compare.speed_lists(str(listing), str(tmp_path))
    kept = [p for p in paths if "\n" not in p]
    assert count == len(kept)
    assert open(nul, "rb").read().split(b"\0")[:-1] == [os.fsencode(p) for p in kept]
    assert open(txt, "rb").read().splitlines() == [os.fsencode(p) for p in kept]


def test_sample_names_that_disagree():
    db = mime_db.MimeDb()
    v = report.parse_morvi_line

    def m(agrees, label="text"):
        return v(json.dumps({"file": "x", "identified": False,
                             "content": {"label": label, "mime": "text/plain", "extension_agrees": agrees}}))
    paths = ["/a.txt", "/b.mod", "/c.mod", "/d", "/e.png"]
    morvi = {"/a.txt": m(True), "/b.mod": m(False), "/c.mod": m(False), "/d": m(None),
             "/e.png": v(json.dumps({"file": "x", "identified": True}))}
    f = report.sample_figures(paths, morvi, {}, {}, db)
    # A report without a content member is not counted.
    assert f["extension"] == {True: 1, False: 2, None: 1}
    assert f["misnamed"] == [(("text", ".mod"), 2, "/b.mod")]
