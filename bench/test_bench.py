# SPDX-License-Identifier: MIT
"""Checks of the benchmark's own makers: the large files are the containers they claim to be
(every structure tiles its parent exactly, so a walk that steps by sizes lands where a muxer's
reader would), the corpus selection is deterministic and fair to every format, the tree corpora
keep the nesting they are laid out from, the parallel floor meets every file of a tree once, the
floor given a list opens the files it names, the Python threads share the blobs out once each,
the library's driver writes what the program writes, and a library target is never passed by a
program that costs no more than the floor.

    python3 -m unittest discover -s bench -p 'test_*.py'
"""

import collections
import importlib.machinery
import importlib.util
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import corpus  # noqa: E402
import large_files  # noqa: E402
import python_calls  # noqa: E402

BENCH = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(BENCH)
SHARED_CORPUS = os.path.join(REPO, "..", "shared", "corpus")
RELEASE = os.path.join(BENCH, "work", "build-release")


def load_run():
    """bench/run as a module (it has no .py suffix)."""
    loader = importlib.machinery.SourceFileLoader("bench_run", os.path.join(BENCH, "run"))
    spec = importlib.util.spec_from_loader("bench_run", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module

SIZES = {"small": 4 << 20, "large": (4 << 30) + 12345}


def read_at(f, pos, n):
    f.seek(pos)
    return f.read(n)


def iso_boxes(f, start, end):
    """(type, start, size) of the boxes from start to end; fails unless they tile it exactly."""
    out, pos = [], start
    while pos < end:
        size, kind = struct.unpack(">I4s", read_at(f, pos, 8))
        if size == 1:
            size = struct.unpack(">Q", read_at(f, pos + 8, 8))[0]
        assert size >= 8, (kind, pos)
        out.append((kind, pos, size))
        pos += size
    assert pos == end, "boxes overrun their parent"
    return out


def ebml_vint(f, pos, keep_marker):
    first = read_at(f, pos, 1)[0]
    width = 8 - first.bit_length() + 1
    raw = int.from_bytes(read_at(f, pos, width), "big")
    return (raw if keep_marker else raw & ((1 << (7 * width)) - 1)), width


def ebml_children(f, start, end):
    out, pos = [], start
    while pos < end:
        element_id, id_len = ebml_vint(f, pos, True)
        size, size_len = ebml_vint(f, pos + id_len, False)
        data = pos + id_len + size_len
        out.append((element_id, data, size))
        pos = data + size
    assert pos == end, "elements overrun their parent"
    return out


def riff_chunks(f, start, end):
    out, pos = [], start
    while pos < end:
        fourcc, size = struct.unpack("<4sI", read_at(f, pos, 8))
        out.append((fourcc, pos, size))
        pos += 8 + size + (size & 1)
    assert pos == end, "chunks overrun their parent"
    return out


class LargeFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.made = {}
        for label, size in SIZES.items():
            for family, path, written in large_files.make_all(os.path.join(cls.dir.name, label), size):
                cls.made[(family, label)] = (path, written)

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def each(self, family):
        """(size label, path, bytes written) of the family's small and large file."""
        out = []
        for label in SIZES:
            path, written = self.made[(family, label)]
            self.assertEqual(os.path.getsize(path), written)
            out.append((label, path, written))
        return out

    def test_files_are_sparse_and_near_their_size(self):
        for (family, label), (path, written) in self.made.items():
            self.assertGreater(written, SIZES[label] * 0.9, family)  # whole frames only
            if label == "large":
                self.assertLess(os.stat(path).st_blocks * 512, 128 << 20, family)

    def test_mp4_boxes_tile_the_file_with_moov_where_named(self):
        for family, moov_first in (("MP4", True), ("MP4 (moov last)", False)):
            for label, path, size in self.each(family):
                with self.subTest(size=label), open(path, "rb") as f:
                    kinds = [b[0] for b in iso_boxes(f, 0, size)]
                    self.assertEqual(kinds, [b"ftyp", b"moov", b"mdat"] if moov_first
                                     else [b"ftyp", b"mdat", b"moov"])

    def test_heif_items_point_at_the_metadata_block_and_the_image(self):
        for family, lead in (("HEIF", b"\0\0\0\x06Exif\0\0MM\0*"),
                             ("HEIF (XMP item, no Exif)", b"<?xpacket begin=")):
            for label, path, size in self.each(family):
                with self.subTest(family=family, size=label), open(path, "rb") as f:
                    boxes = {b[0]: b for b in iso_boxes(f, 0, size)}
                    _, meta_at, meta_size = boxes[b"meta"]
                    children = {b[0]: b for b in iso_boxes(f, meta_at + 12, meta_at + meta_size)}
                    _, iloc_at, _ = children[b"iloc"]
                    count = struct.unpack(">H", read_at(f, iloc_at + 14, 2))[0]
                    self.assertEqual(count, 2)
                    image = struct.unpack(">HHHQQ", read_at(f, iloc_at + 16, 22))
                    item = struct.unpack(">HHHQQ", read_at(f, iloc_at + 38, 22))
                    self.assertEqual(image[3] + image[4], size)  # the image item runs to the end
                    self.assertEqual(read_at(f, item[3], len(lead)), lead)
                    _, mdat_at, mdat_size = boxes[b"mdat"]
                    self.assertTrue(mdat_at + 16 <= item[3]
                                    and image[3] + image[4] <= mdat_at + mdat_size)

    def test_matroska_elements_tile_segment_and_clusters(self):
        for label, path, size in self.each("MKV"):
            with self.subTest(size=label), open(path, "rb") as f:
                top = ebml_children(f, 0, size)
                self.assertEqual([t[0] for t in top], [0x1A45DFA3, 0x18538067])
                _, seg_at, seg_size = top[1]
                children = ebml_children(f, seg_at, seg_at + seg_size)
                ids = [c[0] for c in children]
                self.assertEqual(ids[:3], [0x1549A966, 0x1654AE6B, 0x1941A469])
                self.assertTrue(all(i == 0x1F43B675 for i in ids[3:]) and len(ids) > 3)
                _, att_at, att_size = children[2]
                (_, file_at, file_size), = ebml_children(f, att_at, att_at + att_size)
                parts = {c[0]: c for c in ebml_children(f, file_at, file_at + file_size)}
                self.assertEqual(read_at(f, parts[0x466E][1], parts[0x466E][2]), b"GPS.xmp")
                self.assertIn(b"exif:GPSLatitude=", read_at(f, parts[0x465C][1], parts[0x465C][2]))
                _, cl_at, cl_size = children[3]
                blocks = ebml_children(f, cl_at, cl_at + cl_size)
                self.assertEqual(blocks[0][0], 0xE7)
                self.assertTrue(all(b[0] == 0xA3 for b in blocks[1:]))

    def test_avi_forms_lists_and_frames_tile_the_file(self):
        for label, path, size in self.each("AVI"):
            with self.subTest(size=label), open(path, "rb") as f:
                forms = riff_chunks(f, 0, size)
                self.assertEqual([read_at(f, p + 8, 4) for _, p, _ in forms][:2],
                                 [b"AVI ", b"AVIX"][:len(forms)])
                self.assertEqual(len(forms) > 1, size > (1 << 30))
                for n, (fourcc, pos, form_size) in enumerate(forms):
                    self.assertEqual(fourcc, b"RIFF")
                    self.assertLessEqual(form_size, 0xFFFFFFFF)
                    inner = riff_chunks(f, pos + 12, pos + 8 + form_size)
                    names = [(c[0], read_at(f, c[1] + 8, 4) if c[0] == b"LIST" else b"") for c in inner]
                    expected = [(b"LIST", b"hdrl"), (b"_PMX", b""), (b"LIST", b"movi")] if n == 0 \
                        else [(b"LIST", b"movi")]
                    self.assertEqual(names, expected)
                    _, movi_at, movi_size = inner[-1]
                    frames = riff_chunks(f, movi_at + 12, movi_at + 8 + movi_size)
                    self.assertTrue(frames and all(c[0] == b"00dc" for c in frames))

    def test_png_chunks_tile_the_file_with_valid_crcs_before_the_image_data(self):
        for label, path, size in self.each("PNG"):
            with self.subTest(size=label), open(path, "rb") as f:
                self.assertEqual(read_at(f, 0, 8), b"\x89PNG\r\n\x1a\n")
                pos, kinds = 8, []
                while pos < size:
                    length, kind = struct.unpack(">I4s", read_at(f, pos, 8))
                    self.assertLess(length, 1 << 31)
                    if kind != b"IDAT":
                        crc = struct.unpack(">I", read_at(f, pos + 8 + length, 4))[0]
                        self.assertEqual(crc, zlib.crc32(kind + read_at(f, pos + 8, length)) & 0xFFFFFFFF)
                    kinds.append(kind)
                    pos += 12 + length
                self.assertEqual(pos, size)
                self.assertEqual(kinds[:2], [b"IHDR", b"eXIf"])
                self.assertEqual(kinds[-1], b"IEND")
                self.assertEqual(set(kinds[2:-1]), {b"IDAT"})

    def test_tiff_strip_runs_to_the_end_and_gps_ifd_is_inside_the_header(self):
        for label, path, size in self.each("TIFF"):
            with self.subTest(size=label), open(path, "rb") as f:
                head = read_at(f, 0, 4096)
                self.assertEqual(head[:4], b"II*\0")
                ifd = struct.unpack("<I", head[4:8])[0]
                count = struct.unpack("<H", head[ifd:ifd + 2])[0]
                tags = {}
                for k in range(count):
                    tag, _, _, value = struct.unpack("<HHII", head[ifd + 2 + 12 * k:ifd + 14 + 12 * k])
                    tags[tag] = value
                self.assertEqual(tags[273] + tags[279], size)
                self.assertLess(tags[0x8825], 4096)


class CorpusSelection(unittest.TestCase):
    def test_every_extension_gets_the_same_quota_or_all_its_files(self):
        files = ["/d/%04d.py" % i for i in range(1000)] + ["/d/%03d.h" % i for i in range(100)]
        files += ["/d/only.bmp", "/d/README", "/d/other.TXT"]
        chosen, extensions = corpus.select_mixed(sorted(files), 200)
        self.assertEqual(extensions, 5)
        keys = [corpus.extension_key(os.path.basename(p)) for p in chosen]
        self.assertGreaterEqual(len(chosen), 200)
        self.assertEqual(keys.count("py"), keys.count("h"))
        for key in ("bmp", "", "txt"):
            self.assertEqual(keys.count(key), 1)
        # Spread over the sorted group, not its first members.
        py = sorted(p for p in chosen if p.endswith(".py"))
        self.assertEqual(py[0], "/d/0000.py")
        self.assertGreater(py[-1], "/d/0900.py")
        self.assertEqual(chosen, corpus.select_mixed(sorted(files), 200)[0])

    def test_a_list_at_or_below_the_target_is_taken_whole(self):
        files = ["/a.x", "/b.y"]
        self.assertEqual(corpus.select_mixed(files, 2)[0], files)

    def test_walk_skips_links_and_counts_them(self):
        with tempfile.TemporaryDirectory() as d:
            os.makedirs(os.path.join(d, "b"))
            for name in ("b/z.txt", "a.png"):
                open(os.path.join(d, name), "w").close()
            os.symlink("a.png", os.path.join(d, "link.png"))
            os.symlink("b", os.path.join(d, "dirlink"))
            skipped = collections.Counter()
            found = corpus.walk_files(d, skipped)
            self.assertEqual([os.path.relpath(p, d) for p in found], ["a.png", "b/z.txt"])
            self.assertEqual(skipped["symbolic link"], 2)


class TreeSelection(unittest.TestCase):
    def setUp(self):
        self.system = sorted("/usr/%s/d%02d/f%03d" % (top, d, f)
                             for top in ("lib", "share") for d in range(10) for f in range(50))
        self.corpus = ["/c/a.jpg", "/c/sub/b.heic"]

    def test_takes_every_corpus_file_and_spreads_the_rest_over_the_sorted_list(self):
        chosen = corpus.select_tree(list(reversed(self.system)), self.corpus, 102)
        self.assertEqual(len(chosen), 100)
        self.assertEqual(len(set(chosen)), 100)
        self.assertEqual(chosen, sorted(chosen))
        self.assertEqual(chosen[0], self.system[0])
        # Every directory is thinned alike: 1000 files over 20 directories, 5 from each.
        per_dir = collections.Counter(os.path.dirname(p) for p in chosen)
        self.assertEqual(set(per_dir.values()), {5})
        self.assertEqual(chosen, corpus.select_tree(self.system, self.corpus, 102))

    def test_refuses_a_tree_larger_than_the_system(self):
        with self.assertRaises(SystemExit):
            corpus.select_tree(self.system, self.corpus, len(self.system) + len(self.corpus) + 1)

    def test_targets_keep_the_source_nesting_and_the_shape_counts_every_folder(self):
        chosen = ["/usr/lib/x/y/z.so", "/usr/share/doc/a"]
        targets = corpus.tree_targets("/w/tree", chosen, ["/c/sub/b.heic"], "/c")
        self.assertEqual(targets, ["/w/tree/usr/lib/x/y/z.so", "/w/tree/usr/share/doc/a",
                                   "/w/tree/corpus/sub/b.heic"])
        shape = corpus.tree_shape("/w/tree", targets)
        # tree, usr, usr/lib, usr/lib/x, usr/lib/x/y, usr/share, usr/share/doc, corpus, corpus/sub
        self.assertEqual(shape["directories"], 9)
        self.assertEqual(shape["max_depth"], 4)
        self.assertEqual(shape["largest_directory"], 1)


@unittest.skipIf(shutil.which("g++") is None, "needs g++")
class TreeFloor(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.floor = os.path.join(cls.dir.name, "tree_floor")
        load_run().compile_tool("tree_floor.cpp", cls.floor, "-pthread", warnings_are_errors=True)
        cls.root = os.path.join(cls.dir.name, "t")
        cls.expected_bytes = 0
        cls.files = 0
        # A wide folder (more files than one batch), deep nesting, empty files and one larger
        # than the read.
        for d in range(6):
            path = os.path.join(cls.root, *["level%d" % k for k in range(d + 1)])
            os.makedirs(path)
            for f in range(40 if d == 2 else 3):
                size = (f * 997) % 5000 if f != 1 else 100000 + d
                with open(os.path.join(path, "f%03d" % f), "wb") as out:
                    out.write(b"x" * size)
                cls.expected_bytes += min(size, 65536)
                cls.files += 1
        os.makedirs(os.path.join(cls.root, "empty"))
        os.symlink("level0", os.path.join(cls.root, "dirlink"))
        os.symlink("level0/f000", os.path.join(cls.root, "filelink"))
        os.mkfifo(os.path.join(cls.root, "fifo"))

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def run_floor(self, *args):
        r = subprocess.run([self.floor, *args], capture_output=True, text=True, timeout=60)
        words = r.stdout.split()
        return r.returncode, dict(zip(words[0::2], map(int, words[1::2])))

    def test_every_thread_count_meets_each_file_and_folder_once_and_skips_links_and_fifos(self):
        for jobs in ("1", "3", "16"):
            with self.subTest(jobs=jobs):
                code, counts = self.run_floor("-j", jobs, self.root)
                self.assertEqual(code, 0)
                self.assertEqual(counts, {"files": self.files, "directories": 8,
                                          "bytes": self.expected_bytes, "errors": 0})

    def test_a_missing_folder_is_an_error(self):
        code, counts = self.run_floor("-j", "2", os.path.join(self.root, "missing"))
        self.assertEqual(code, 2)
        self.assertEqual(counts["errors"], 1)


@unittest.skipIf(shutil.which("g++") is None or shutil.which("strace") is None, "needs g++ and strace")
class FloorList(unittest.TestCase):
    def test_a_list_opens_the_files_it_names_in_order_as_operands_do(self):
        with tempfile.TemporaryDirectory() as d:
            floor = os.path.join(d, "floor")
            load_run().compile_tool("floor.cpp", floor, warnings_are_errors=True)
            names = [os.path.join(d, n) for n in ("b file", "a", "c\nline")]
            for i, n in enumerate(names):
                with open(n, "wb") as f:
                    f.write(b"x" * (i * 70000))
            listing = os.path.join(d, "list")
            with open(listing, "wb") as f:
                # An empty entry (two NULs in a row) names no file.
                f.write(b"\0".join(os.fsencode(n) for n in names) + b"\0\0")

            def opened(*argv):
                trace = os.path.join(d, "trace")
                r = subprocess.run(["strace", "-qq", "-e", "trace=openat", "-xx", "-o", trace, floor, *argv])
                paths = []
                with open(trace) as f:
                    lines = f.read().splitlines()
                for line in lines:
                    if "openat(" in line and "O_NONBLOCK" in line:
                        quoted = line.split('"')[1]
                        paths.append(bytes.fromhex(quoted.replace("\\x", "")).decode())
                return r.returncode, paths

            self.assertEqual(opened("--list", listing), (0, names))
            self.assertEqual(opened(*names), (0, names))
            with open(listing, "ab") as f:
                f.write(os.fsencode(os.path.join(d, "missing")) + b"\0")
            self.assertEqual(opened("--list", listing), (2, names))


class PythonThreads(unittest.TestCase):
    def test_every_blob_is_called_once_whatever_the_thread_count(self):
        import threading
        import time
        for blobs, threads in ((1000, 1), (1000, 3), (1000, 8), (3, 8)):
            with self.subTest(blobs=blobs, threads=threads):
                calls, workers = collections.Counter(), set()

                def call(blob, name):
                    calls[name] += 1
                    workers.add(threading.get_ident())
                    if blob % 7 == 0:
                        time.sleep(0)  # lets the other threads take blobs meanwhile

                seconds = python_calls.threaded(call, list(range(blobs)), ["n%d" % i for i in range(blobs)],
                                                threads)
                self.assertEqual(calls, collections.Counter("n%d" % i for i in range(blobs)))
                self.assertLessEqual(len(workers), threads)
                self.assertGreater(seconds, 0)


@unittest.skipUnless(os.path.exists(os.path.join(RELEASE, "libmorvi.so.1"))
                     and os.path.exists(os.path.join(RELEASE, "morvi")) and shutil.which("g++"),
                     "needs bench/run's Release build")
class LibraryDriver(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.calls = os.path.join(cls.dir.name, "morvi_lib_calls")
        load_run().compile_tool("lib_calls.cpp", cls.calls, "-pthread", "-I", os.path.join(REPO, "include"),
                                "-L", RELEASE, "-lmorvi", "-Wl,-rpath," + RELEASE, warnings_are_errors=True)
        cls.files = sorted(os.path.join(root, n) for root, _, names in os.walk(SHARED_CORPUS) for n in names)
        cls.files.append(os.path.join(cls.dir.name, "missing"))
        cls.listing = os.path.join(cls.dir.name, "list")
        with open(cls.listing, "wb") as f:
            f.write(b"".join(os.fsencode(p) + b"\0" for p in cls.files))

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_report_writes_the_lines_and_status_of_the_program(self):
        program = subprocess.run([os.path.join(RELEASE, "morvi"), "--json", "-j", "1", "-0",
                                  "--files-from", self.listing], capture_output=True)
        for argv in (["--list", self.listing], self.files):
            with self.subTest(form=argv[0]):
                library = subprocess.run([self.calls, "report", *argv], capture_output=True)
                self.assertEqual(library.stdout, program.stdout)
                self.assertEqual(library.returncode, program.returncode)
        self.assertEqual(program.stdout.count(b"\n"), len(self.files))
        self.assertEqual(program.returncode, 2)  # the missing file

    def test_memory_identifies_what_the_program_identifies(self):
        r = subprocess.run([self.calls, "memory", self.listing, "2", "0.01", "3"], capture_output=True,
                           check=True)
        found = json.loads(r.stdout)
        program = subprocess.run([os.path.join(RELEASE, "morvi"), "--json", "-j", "1", *self.files[:-1]],
                                 capture_output=True)
        lines = [json.loads(line) for line in program.stdout.splitlines()]
        self.assertEqual(found["files"], len(self.files))
        self.assertEqual(found["identified"], sum(1 for line in lines if line["identified"]))
        self.assertEqual(found["by_magic"], sum(1 for line in lines if line.get("identified_by") == "magic"))
        for call in ("report_buffer", "identify_buffer"):
            self.assertGreater(found[call]["one_thread_per_second"], 0)
            self.assertEqual(len(found[call]["threads_samples"]), 2)


class LibraryTargets(unittest.TestCase):
    def library(self, program_s, floor_s):
        n = 1000
        py = {"morvi.identify": 0.004, "magic.from_buffer": 0.7, "morvi.report": 0.01,
              "morvi.report, 1 threads": 0.01, "morvi.report, 8 threads": 0.002,
              "morvi.identify, 1 threads": 0.004, "morvi.identify, 8 threads": 0.001}
        rate = {"one_thread_per_second": 1e5, "threads_per_second": 6e5}
        return {"corpora": [{"name": "mixed", "files": n, "bytes": 1}], "threads": 8, "processors": 15,
                "python": {"files": n, "timings": {k: {"median": v} for k, v in py.items()}},
                "memory": {"identify_median_ns": 500.0, "report_buffer": rate, "identify_buffer": rate},
                "timings": {"mixed|program": {"median": program_s}, "mixed|floor": {"median": floor_s}},
                "checks": {"mixed": {"library": {"lines": n}}}}

    def test_identify_is_judged_on_the_program_above_the_floor(self):
        run = load_run()
        rows = run.library_targets(self.library(program_s=0.0112, floor_s=0.0100))
        self.assertEqual([ok for *_, ok in rows], [True, True, True, True])
        # 0.5 us against 1.2 us above the floor.
        self.assertEqual(rows[1][1], "0.42")
        # 0.5 us against 0.2 us: 2.5, over the goal of 2.
        rows = run.library_targets(self.library(program_s=0.0102, floor_s=0.0100))
        self.assertEqual(rows[1][1], "2.50")
        self.assertFalse(rows[1][3])

    def test_a_program_no_dearer_than_the_floor_is_a_miss_not_a_negative_ratio(self):
        run = load_run()
        for program_s in (0.0100, 0.0090):
            rows = run.library_targets(self.library(program_s=program_s, floor_s=0.0100))
            self.assertFalse(rows[1][3])
            self.assertEqual(rows[1][1], "program not above the floor")


if __name__ == "__main__":
    unittest.main()
