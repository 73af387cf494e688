# SPDX-License-Identifier: MIT
"""The Python module against the program: every report it gives must be the dict of the JSON line
`morvi --json` prints for the same file.

ctest sets the environment: PYTHONPATH (the build tree's package), MORVI_BINARY (the program),
MORVI_LIBRARY (the library the build made), MORVI_TEST_TREES (folders whose files are compared,
separated by os.pathsep) and, for the installed form, MORVI_CMAKE, MORVI_BUILD_DIR and
MORVI_PYTHON_INSTALL_DIR. Tests whose variable is missing are skipped; conftest.py prints a
line for each test tree that is not there.
"""
import array
import concurrent.futures
import errno
import json
import os
import pathlib
import shutil
import stat
import struct
import subprocess
import sys
import threading
import types
import zlib

import pytest

import morvi

BINARY = os.environ.get("MORVI_BINARY")
TREES = [t for t in os.environ.get("MORVI_TEST_TREES", "").split(os.pathsep) if t]
needs_binary = pytest.mark.skipif(not BINARY, reason="MORVI_BINARY names no morvi program")


def program_reports(paths, cwd=None):
    """The dicts of the lines `morvi --json` prints for paths, in their order."""
    out = subprocess.run([BINARY, "--json", "--", *map(os.fsencode, paths)], cwd=cwd,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=False).stdout
    lines = out.decode("utf-8").splitlines()
    assert len(lines) == len(paths)
    return [json.loads(line) for line in lines]


def png(width, height):
    """A PNG signature and IHDR chunk: a header full of NUL bytes."""
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    chunk = b"IHDR" + ihdr
    return (b"\x89PNG\r\n\x1a\n" + struct.pack(">I", len(ihdr)) + chunk
            + struct.pack(">I", zlib.crc32(chunk)))


@pytest.fixture(scope="module")
def corpus():
    """(path, bytes, the program's report) for every regular file of the test trees."""
    if not BINARY:
        pytest.skip("MORVI_BINARY names no morvi program")
    paths = []
    for top in TREES:
        for root, dirs, names in os.walk(top):
            dirs.sort()
            for name in sorted(names):
                path = os.path.join(root, name)
                if stat.S_ISREG(os.lstat(path).st_mode):
                    paths.append(path)
    if not paths:
        pytest.skip("MORVI_TEST_TREES names no folder with files")
    contents = []
    for path in paths:
        with open(path, "rb") as f:
            contents.append(f.read())
    return list(zip(paths, contents, program_reports(paths)))


@pytest.fixture(scope="module")
def photo(corpus):
    """A file of the corpus with geotags."""
    for path, data, expected in corpus:
        if expected.get("geotags"):
            return path, data, expected
    pytest.skip("no file with geotags in the test trees")


def test_version():
    assert morvi.version == morvi.__version__
    parts = morvi.version.split(".")
    assert len(parts) == 3 and all(p.isdigit() for p in parts)


@needs_binary
def test_version_is_the_programs():
    out = subprocess.run([BINARY, "--version"], stdout=subprocess.PIPE, check=True).stdout
    assert out.decode() == f"morvi {morvi.version}\n"


@pytest.mark.skipif(not os.environ.get("MORVI_LIBRARY"), reason="MORVI_LIBRARY is not set")
def test_the_build_tree_loads_the_library_just_built():
    with open("/proc/self/maps") as maps:
        loaded = {line.split()[-1] for line in maps if "libmorvi" in line}
    assert loaded == {os.path.realpath(os.environ["MORVI_LIBRARY"])}


def test_analyze_equals_the_program_on_every_file(corpus):
    mismatches = [path for path, _, expected in corpus if morvi.analyze(path) != expected]
    assert mismatches == []


def test_report_equals_the_program_on_a_copy_of_that_name(corpus, tmp_path):
    # Each copy in a folder of its own, so that files of one name in different folders stay
    # apart; the program is run from tmp_path, and only the "file" members differ.
    copies = []
    for index, (path, data, _) in enumerate(corpus):
        folder = tmp_path / str(index)
        folder.mkdir()
        copies.append(str(folder.relative_to(tmp_path) / os.path.basename(path)))
        (folder / os.path.basename(path)).write_bytes(data)
    expected = program_reports(copies, cwd=tmp_path)
    mismatches = []
    for (path, data, _), copy, want in zip(corpus, copies, expected):
        name = os.path.basename(path)
        got = morvi.report(data, name=name)
        assert got["file"] == name
        if {**got, "file": copy} != want:
            mismatches.append(path)
    assert mismatches == []


def test_identify_agrees_with_the_report(corpus):
    catalogue = {f.task: f for f in morvi.formats()}
    for path, data, expected in corpus:
        found = morvi.identify(data, name=os.path.basename(path))
        assert found.identified == expected["identified"], path
        if not found.identified:
            assert set(found[1:]) == {None}, path
            continue
        fmt = expected["format"]
        assert (found.task, found.ext, found.name, found.kind) == (
            fmt["task"], fmt["ext"], fmt["name"], fmt["kind"]), path
        entry = catalogue[found.task]
        assert (entry.ext, entry.name, entry.kind) == (found.ext, found.name, found.kind), path
        assert found.identified_by == expected["identified_by"], path
        assert found.candidate_count == len(expected.get("other_candidates", [])), path
        if "magic" in expected:
            assert found.magic == bytes.fromhex(expected["magic"]["bytes"])[:40], path
            assert found.magic_offset == expected["magic"]["offset"], path
        else:
            assert (found.magic, found.magic_offset) == (None, None), path


@needs_binary
def test_formats_are_the_programs_list():
    out = subprocess.run([BINARY, "--list"], stdout=subprocess.PIPE, check=True).stdout
    rows = out.decode("utf-8").splitlines()[1:-1]
    listed = [tuple(row.split(None, 2)) for row in rows]
    catalogue = morvi.formats()
    assert [(str(f.task), f.ext, f.name) for f in catalogue] == listed
    assert all(isinstance(f, morvi.Format) for f in catalogue)
    assert {f.kind for f in catalogue} <= {"binary", "text", "unknown"}
    assert {type(f.big_endian) for f in catalogue} == {bool}
    assert {type(f.has_magic) for f in catalogue} == {bool}
    assert all(f.layout_count >= 0 for f in catalogue)
    # A copy: changing it leaves the next call's list as it was.
    catalogue.clear()
    assert len(morvi.formats()) == len(listed)


class _PathLike:
    def __init__(self, path):
        self.path = path

    def __fspath__(self):
        return self.path


@pytest.mark.parametrize("convert", [str, os.fsencode, pathlib.Path, _PathLike],
                         ids=["str", "bytes", "Path", "PathLike"])
def test_analyze_takes_every_path_type(photo, convert):
    path, _, expected = photo
    got = morvi.analyze(convert(path))
    assert got == expected


@pytest.mark.parametrize("convert", [str, os.fsencode, pathlib.PurePath, _PathLike],
                         ids=["str", "bytes", "PurePath", "PathLike"])
def test_report_takes_every_name_type(convert):
    got = morvi.report(png(3, 2), name=convert("pictures/a.png"))
    assert got["file"] == "pictures/a.png"
    assert got["format"]["ext"] == ".PNG"


BUFFER_FORMS = {
    "bytes": bytes,
    "bytearray": bytearray,
    "memoryview of bytes": lambda b: memoryview(bytes(b)),
    "memoryview of bytearray": lambda b: memoryview(bytearray(b)),
    "array": lambda b: array.array("B", b),
    "noncontiguous memoryview": lambda b: memoryview(bytes(x for c in b for x in (c, 0)))[::2],
    "memoryview of a larger buffer": lambda b: memoryview(b"ab" + b + b"cd")[2:-2],
}


@pytest.mark.parametrize("form", BUFFER_FORMS.values(), ids=BUFFER_FORMS.keys())
@pytest.mark.parametrize("data", [png(640, 480), b"", b"\0" * 300, b"text\0with\0nuls\n"],
                         ids=["png", "empty", "nuls", "text with nuls"])
def test_every_bytes_like_form_gives_the_same_report(form, data):
    got = morvi.report(form(data), name="x.png")
    assert got == morvi.report(data, name="x.png")
    assert got["size"] == len(data)
    assert morvi.identify(form(data), name="x.png") == morvi.identify(data, name="x.png")


SEARCH_WINDOW = 64 << 20


def every_other_byte(data):
    """A read-only view that is not contiguous: data at the even bytes of a buffer twice as long."""
    spread = bytearray(2 * len(data))
    spread[::2] = data
    return memoryview(bytes(spread))[::2]


@pytest.mark.parametrize("form", [memoryview, every_other_byte], ids=["contiguous", "noncontiguous"])
def test_a_long_read_only_buffer_is_reported_whole(photo, tmp_path, form):
    """Past the first 64 MiB nothing is searched: the report is that of the whole, its size too."""
    path, data, _ = photo
    long = data + b"\0" * (SEARCH_WINDOW + 4096 - len(data))
    copy = tmp_path / ("long" + os.path.splitext(path)[1])
    copy.write_bytes(long)
    expected = morvi.analyze(copy)
    assert expected["size"] == len(long) and expected["geotags"]
    got = morvi.report(form(long), name=str(copy))
    assert got == expected


def test_a_large_read_only_mapping_is_copied_only_as_far_as_it_is_searched(tmp_path):
    path = tmp_path / "large.png"
    path.write_bytes(png(4, 4))
    size = 2 << 30
    os.truncate(path, size)
    # The peak of the interpreter's own memory (VmHWM): the rusage of a child also counts what
    # the parent held when it forked.
    script = (
        "import json, mmap, re, sys, morvi\n"
        "with open(sys.argv[1], 'rb') as f:\n"
        "    m = mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_READ)\n"
        "    report = morvi.report(m, name='large.png')\n"
        "with open('/proc/self/status') as status:\n"
        "    peak = int(re.search(r'VmHWM:\\s*(\\d+) kB', status.read()).group(1))\n"
        "print(json.dumps([report['size'], report['format']['ext'], peak]))\n")
    out = subprocess.run([sys.executable, "-c", script, str(path)], check=True,
                         stdout=subprocess.PIPE).stdout
    reported, ext, peak_kib = json.loads(out)
    assert (reported, ext) == (size, ".PNG")
    # Whatever a sanitizer adds to the 64 MiB copied and read, it is well under the mapping.
    assert peak_kib * 1024 < size // 2, "a copy of the whole mapping"


def test_bytes_with_nuls_are_read_to_their_length():
    data = png(640, 480)
    assert b"\0" in data[:12]
    got = morvi.report(data)
    assert (got["size"], got["identified_by"], got["format"]["ext"]) == (len(data), "magic", ".PNG")
    fields = {f["name"]: f["value"] for f in got["header"]["fields"]}
    assert (fields["width"], fields["height"]) == (640, 480)
    found = morvi.identify(data)
    assert (found.ext, found.identified_by, found.magic, found.magic_offset) == (
        ".PNG", "magic", b"\x89PNG\r\n\x1a\n", 0)


def test_identify_reads_only_the_first_64_kib():
    data = png(1, 1)
    assert morvi.identify(b"\0" * 65536 + data) == morvi.identify(b"\0" * 65536)
    large = bytearray(data + b"\0" * 200000)
    assert morvi.identify(large) == morvi.identify(bytes(large)) == morvi.identify(data)


def test_unknown_format_is_a_report_not_an_error(tmp_path):
    path = tmp_path / "noise.zzzz9"
    path.write_bytes(b"\x01\x02\x03")
    got = morvi.analyze(path)
    assert got["identified"] is False and got["hexdump"] == "01 02 03"
    assert morvi.report(b"\x01\x02\x03", name="noise.zzzz9")["identified"] is False
    assert morvi.identify(b"\x01\x02\x03", name="noise.zzzz9").identified is False


@needs_binary
def test_without_geotags_the_search_is_left_out(photo):
    path, data, expected = photo
    without = {k: v for k, v in expected.items() if k != "geotags"}
    assert morvi.analyze(path, geotags=False) == without
    name = os.path.basename(path)
    assert morvi.report(data, name=name, geotags=False) == {**without, "file": name}


def test_a_latin1_file_name_comes_back_as_its_bytes(tmp_path, photo):
    _, data, expected = photo
    raw = os.fsencode(tmp_path) + b"/caf\xe9.jpg"
    with open(raw, "wb") as f:
        f.write(data)
    got = morvi.analyze(raw)
    assert os.fsencode(got["file"]) == raw
    assert got["file"].endswith("caf\udce9.jpg")
    assert {**got, "file": None} == {**expected, "file": None}
    assert morvi.analyze(os.fsdecode(raw)) == got
    assert os.fsencode(morvi.report(data, name=b"caf\xe9.jpg")["file"]) == b"caf\xe9.jpg"
    if BINARY:
        assert program_reports([raw]) == [got]


UNREADABLE = {
    "missing": ("missing.jpg", FileNotFoundError, errno.ENOENT),
    "directory": (".", IsADirectoryError, errno.EISDIR),
    "below a file": ("file/x", NotADirectoryError, errno.ENOTDIR),
}


@pytest.mark.parametrize("convert", [str, os.fsencode, pathlib.Path], ids=["str", "bytes", "Path"])
@pytest.mark.parametrize("case", UNREADABLE.keys())
def test_an_unreadable_file_raises_what_open_raises(tmp_path, case, convert):
    relative, error_type, error_number = UNREADABLE[case]
    (tmp_path / "file").write_bytes(b"x")
    path = convert(tmp_path / relative)
    with pytest.raises(error_type) as analyzed:
        morvi.analyze(path)
    error = analyzed.value
    assert (error.errno, error.strerror) == (error_number, os.strerror(error_number))
    assert error.filename == os.fspath(path)
    with pytest.raises(OSError) as opened:
        open(path, "rb")
    assert str(error) == str(opened.value)


BAD_ARGUMENTS = [
    (TypeError, morvi.analyze, (123,), {}),
    (TypeError, morvi.analyze, (None,), {}),
    (TypeError, morvi.analyze, (bytearray(b"/tmp/x"),), {}),
    (TypeError, morvi.report, ("text",), {}),
    (TypeError, morvi.report, (123,), {}),
    (TypeError, morvi.report, ([1, 2, 3],), {}),
    (TypeError, morvi.report, (b"data",), {"name": 5}),
    (TypeError, morvi.identify, ("text",), {}),
    (TypeError, morvi.identify, (None,), {}),
    (TypeError, morvi.identify, (b"data",), {"name": 1.5}),
    (TypeError, morvi.report, (b"data", "a.png", True), {}),
    (ValueError, morvi.analyze, ("a\0b",), {}),
    (ValueError, morvi.analyze, (b"/tmp\0/x",), {}),
    (ValueError, morvi.report, (b"data",), {"name": "a\0.png"}),
    (ValueError, morvi.identify, (b"data",), {"name": b"\0"}),
]


@pytest.mark.parametrize("error, function, args, kwargs", BAD_ARGUMENTS,
                         ids=[f"{e.__name__}-{f.__name__}{a!r}{k or ''}"
                              for e, f, a, k in BAD_ARGUMENTS])
def test_bad_arguments_raise(error, function, args, kwargs):
    with pytest.raises(error):
        function(*args, **kwargs)


def test_running_out_of_memory_raises_memory_error(monkeypatch):
    # The library's answer when an allocation fails, without making one fail.
    def no_memory(*args):
        args[-1].status = -2
        return None

    real = morvi._lib
    fake = types.SimpleNamespace(morvi_report_path=no_memory, morvi_report_buffer=no_memory,
                                 morvi_report_buffer_held=no_memory,
                                 morvi_result_text=real.morvi_result_text,
                                 morvi_free=real.morvi_free)
    monkeypatch.setattr(morvi, "_lib", fake)
    with pytest.raises(MemoryError, match="out of memory"):
        morvi.analyze("/tmp")
    with pytest.raises(MemoryError, match="out of memory"):
        morvi.report(b"data")


def test_eight_threads_at_once_give_what_one_gives(corpus):
    # Each thread walks the corpus from a different place, so that different files are in the
    # library at the same time; the barrier starts them together.
    threads = 8
    start = threading.Barrier(threads)

    missing = os.path.join(TREES[0], "no such file")

    def results_of(path, data):
        name = os.path.basename(path)
        try:
            morvi.analyze(missing)
        except FileNotFoundError as error:
            unreadable = (error.errno, error.filename)
        return (morvi.analyze(path), morvi.report(data, name=name),
                morvi.identify(data, name=name), unreadable)

    def work(index):
        start.wait()
        shift = index * len(corpus) // threads
        return {path: results_of(path, data) for path, data, _ in corpus[shift:] + corpus[:shift]}

    single = {path: results_of(path, data) for path, data, _ in corpus}
    assert {r[3] for r in single.values()} == {(errno.ENOENT, missing)}
    with concurrent.futures.ThreadPoolExecutor(threads) as pool:
        results = list(pool.map(work, range(threads)))
    for got in results:
        assert got == {path: single[path] for path in got}
    assert set().union(*results) == set(single)


README = pathlib.Path(__file__).resolve().parents[2] / "README.md"
README_PHOTO = pathlib.Path(__file__).resolve().parents[1] / "data" / "DSCN0010.jpg"


def test_the_readme_example_prints_what_it_says(tmp_path, monkeypatch, capsys):
    example = README.read_text(encoding="utf-8").split("```python\n", 1)[1].split("```", 1)[0]
    shutil.copy(README_PHOTO, tmp_path / "photo.jpg")
    monkeypatch.chdir(tmp_path)
    exec(compile(example, "README.md", "exec"), {})
    tags = morvi.analyze(README_PHOTO)["geotags"]
    assert tags
    assert capsys.readouterr().out.splitlines() == [
        *(f"{t['latitude']} {t['longitude']} {t['source']}" for t in tags),
        "JPEG image", ".JPG 2", "[Errno 2] No such file or directory: 'missing.jpg'"]


INSTALL_VARIABLES = ("MORVI_CMAKE", "MORVI_BUILD_DIR", "MORVI_PYTHON_INSTALL_DIR", "MORVI_LIBRARY")


@pytest.mark.skipif(not all(os.environ.get(v) for v in INSTALL_VARIABLES),
                    reason="needs " + ", ".join(INSTALL_VARIABLES))
def test_the_installed_package_loads_the_library_by_its_soname(tmp_path):
    subprocess.run([os.environ["MORVI_CMAKE"], "--install", os.environ["MORVI_BUILD_DIR"],
                    "--component", "python", "--prefix", tmp_path],
                   stdout=subprocess.DEVNULL, check=True)
    package = tmp_path / os.environ["MORVI_PYTHON_INSTALL_DIR"] / "morvi"
    assert sorted(p.name for p in package.iterdir()) == ["__init__.py", "_library.py"]
    library = os.path.realpath(os.environ["MORVI_LIBRARY"])
    # The system loader finds libmorvi.so.1 by its soname, here through LD_LIBRARY_PATH.
    env = {**os.environ, "PYTHONPATH": str(package.parent),
           "LD_LIBRARY_PATH": os.path.dirname(os.environ["MORVI_LIBRARY"])}
    probe = ("import json, morvi; maps = open('/proc/self/maps').read().split('\\n');"
             "print(json.dumps([morvi.__file__, morvi._library.path, morvi.version,"
             " sorted({l.split()[-1] for l in maps if 'libmorvi' in l})]))")
    out = subprocess.run([sys.executable, "-c", probe], env=env, cwd=tmp_path,
                         stdout=subprocess.PIPE, check=True).stdout
    where, path, version, loaded = json.loads(out)
    assert where == str(package / "__init__.py")
    assert (path, version, loaded) == ("libmorvi.so.1", morvi.version, [library])
