# SPDX-License-Identifier: MIT
"""Identify the format of a file or of bytes in memory and find the geotags it holds.

A thin layer over libmorvi's C API (morvi.h) through ctypes, so one package serves every
Python 3. The reports are the dicts that ``json.loads`` gives for the lines ``morvi --json``
prints. Any number of threads may call at once: every library call owns its state. analyze()
releases the GIL while the library reads and analyses the file, and report() does for a large
buffer; the calls of a few microseconds keep it, since handing it to another thread would cost
more.

    import morvi
    morvi.analyze("photo.jpg")["geotags"]           # [{"latitude": 43.46..., ...}]
    morvi.report(data, name="upload.png")["format"]  # {"ext": ".PNG", ...}
    morvi.identify(data).ext                         # ".PNG"
"""
import ctypes
import errno
import json
import os
from collections import namedtuple

try:
    from . import _library
except ImportError:
    raise ImportError(
        "morvi: this package has no _library.py (the source tree); import it from the build "
        "tree (PYTHONPATH=build/python) or from an installed morvi") from None

__all__ = ["analyze", "report", "identify", "formats", "version", "Identification", "Verdict",
           "Format"]

# morvi.h
_IDENTIFIED = 0
_UNREADABLE = 2
_UNKNOWN = 3
_EINVAL = -1
_ENOMEM = -2
_NO_GEOTAGS = 1
_CONTENT = 2

# morvi_identify_buffer reads no further than this, and no search of morvi_report_prefix further
# than _SEARCH_WINDOW: only that much of a buffer that has to be copied is copied.
_IDENTIFY_WINDOW = 65536
_SEARCH_WINDOW = 64 << 20
# Buffers from this size on are reported with the GIL released (see _load).
_RELEASE_GIL_FROM = 1 << 20


class _Result(ctypes.Structure):
    _fields_ = [("status", ctypes.c_int), ("system_error", ctypes.c_int)]


class _Format(ctypes.Structure):
    _fields_ = [("task", ctypes.c_uint32),
                ("ext", ctypes.c_char_p),
                ("name", ctypes.c_char_p),
                ("kind", ctypes.c_char_p),
                ("big_endian", ctypes.c_int),
                ("layout_count", ctypes.c_int),
                ("has_magic", ctypes.c_int)]


class _Identification(ctypes.Structure):
    _fields_ = [("identified", ctypes.c_int),
                ("task", ctypes.c_uint32),
                ("ext", ctypes.c_char_p),
                ("name", ctypes.c_char_p),
                ("kind", ctypes.c_char_p),
                ("identified_by", ctypes.c_char_p),
                ("candidate_count", ctypes.c_int),
                ("magic_offset", ctypes.c_uint32),
                ("magic_len", ctypes.c_uint32),
                ("magic", ctypes.c_ubyte * 40)]


class _Content(ctypes.Structure):
    _fields_ = [("recognised", ctypes.c_int),
                ("label", ctypes.c_char_p),
                ("description", ctypes.c_char_p),
                ("mime", ctypes.c_char_p),
                ("group", ctypes.c_char_p),
                ("encoding", ctypes.c_char_p),
                ("extension_agrees", ctypes.c_int),
                ("description_text", ctypes.c_char * 256)]


def _load(path):
    # CDLL releases the GIL for the length of each call, so that threads analyse files at once.
    # The calls that take a microsecond or less go through PyDLL, which keeps it: handing the
    # GIL to another thread and back costs more than they do, and with many threads the
    # hand-offs alone would make the work slower.
    lib = ctypes.CDLL(path)
    quick = ctypes.PyDLL(path)
    for name in ("morvi_identify_buffer", "morvi_free", "morvi_version", "morvi_result_text",
                 "morvi_format_count", "morvi_format_at"):
        setattr(lib, name, getattr(quick, name))
    # The report of a small buffer takes a few microseconds: it keeps the GIL too. A large one
    # may be scanned for its Exif block through megabytes, and lets other threads run meanwhile.
    lib.morvi_report_buffer_held = quick.morvi_report_buffer
    lib.morvi_report_prefix.argtypes = [ctypes.c_void_p, ctypes.c_size_t, ctypes.c_uint64,
                                        ctypes.c_char_p, ctypes.c_uint, ctypes.POINTER(_Result)]
    lib.morvi_report_prefix.restype = ctypes.c_void_p
    # The reports are allocated by the library and released by it: c_void_p keeps ctypes from
    # turning them into bytes and losing the pointer.
    lib.morvi_report_path.argtypes = [ctypes.c_char_p, ctypes.c_uint, ctypes.POINTER(_Result)]
    lib.morvi_report_path.restype = ctypes.c_void_p
    lib.morvi_report_buffer.argtypes = [ctypes.c_void_p, ctypes.c_size_t, ctypes.c_char_p,
                                        ctypes.c_uint, ctypes.POINTER(_Result)]
    lib.morvi_report_buffer.restype = ctypes.c_void_p
    quick.morvi_report_buffer.argtypes = lib.morvi_report_buffer.argtypes
    quick.morvi_report_buffer.restype = ctypes.c_void_p
    lib.morvi_identify_buffer.argtypes = [ctypes.c_void_p, ctypes.c_size_t, ctypes.c_char_p,
                                          ctypes.POINTER(_Identification)]
    lib.morvi_identify_buffer.restype = ctypes.c_int
    # Identification by content may read a ZIP's directory or an OLE2 sector: the GIL goes.
    lib.morvi_identify_content.argtypes = [ctypes.c_void_p, ctypes.c_size_t, ctypes.c_char_p,
                                           ctypes.POINTER(_Identification),
                                           ctypes.POINTER(_Content)]
    lib.morvi_identify_content.restype = ctypes.c_int
    lib.morvi_free.argtypes = [ctypes.c_void_p]
    lib.morvi_free.restype = None
    # These texts are the library's own and live as long as the process.
    lib.morvi_version.argtypes = []
    lib.morvi_version.restype = ctypes.c_char_p
    lib.morvi_result_text.argtypes = [ctypes.c_int]
    lib.morvi_result_text.restype = ctypes.c_char_p
    lib.morvi_format_count.argtypes = []
    lib.morvi_format_count.restype = ctypes.c_int
    lib.morvi_format_at.argtypes = [ctypes.c_int, ctypes.POINTER(_Format)]
    lib.morvi_format_at.restype = ctypes.c_int
    return lib


_lib = _load(_library.path)

version = _lib.morvi_version().decode("ascii")
__version__ = version

Identification = namedtuple("Identification", [
    "identified", "task", "ext", "name", "kind", "identified_by", "candidate_count", "magic",
    "magic_offset"])
Identification.__doc__ = """What identification chose. When nothing was chosen, identified is
False and every other member None. magic and magic_offset are the chosen format's signature
(up to its first 40 bytes) and where it stands, or None for a format without one."""

Verdict = namedtuple("Verdict", [
    "label", "description", "mime", "group", "encoding", "extension_agrees"])
Verdict.__doc__ = """What the bytes are, whatever their name says. label is "data" when
nothing was recognised; encoding is None for binary content; extension_agrees is True when the
name's extension is one the type uses or one the content does not rule out, False when it is
another type's, None without one or with one unrelated formats share (morvi(1) tells which
suffix counts)."""


class _JudgedIdentification(Identification):
    """An Identification whose format followed the content verdict, which is its content."""

    def __new__(cls, fields, content):
        made = super().__new__(cls, *fields)
        made._content = content
        return made

    @property
    def content(self):
        return self._content

    def __repr__(self):
        return Identification.__repr__(self).replace(
            type(self).__name__, "Identification", 1)[:-1] + ", content=%r)" % (self._content,)


# An Identification made without judging the content has none.
Identification.content = None

Format = namedtuple("Format", [
    "task", "ext", "name", "kind", "big_endian", "layout_count", "has_magic"])
Format.__doc__ = "One format of the catalogue."


def _text(raw):
    return None if raw is None else raw.decode("utf-8")


def _encoded_name(name, what):
    """A str, bytes or path-like as the NUL-terminated bytes the C API takes."""
    raw = os.fsencode(name)
    if b"\0" in raw:
        # The C string would end there and name another file.
        raise ValueError(f"embedded null byte in {what}")
    return raw


def _buffer_of(data, limit=None):
    """The pointer argument, the length held and the whole length of bytes-like data.

    bytes and writable contiguous buffers are passed as they are; of any other buffer its first
    limit bytes (all of it without a limit) are copied, since ctypes takes the address of
    writable memory alone."""
    if isinstance(data, bytes):
        return data, len(data), len(data)
    if isinstance(data, str):
        raise TypeError("a bytes-like object is required, not 'str'")
    try:
        view = memoryview(data)
    except TypeError:
        raise TypeError(
            f"a bytes-like object is required, not {type(data).__name__!r}") from None
    size = view.nbytes
    if size == 0:
        return None, 0, 0
    if not view.readonly and view.c_contiguous:
        return (ctypes.c_char * size).from_buffer(view), size, size
    if limit is None or size <= limit:
        return view.tobytes(), size, size
    if view.c_contiguous:
        copy = view.cast("B")[:limit].tobytes()
    else:
        # The rows that hold the first limit bytes, in the order tobytes gives them.
        row = size // view.shape[0]
        copy = view[:-(-limit // row)].tobytes()[:limit]
    return copy, len(copy), size


def _flags(geotags, content=False):
    return (0 if geotags else _NO_GEOTAGS) | (_CONTENT if content else 0)


def _take_report(pointer, result):
    """The dict of a report text that the library returned, which is released here."""
    if not pointer:
        if result.status == _ENOMEM:
            raise MemoryError(_lib.morvi_result_text(_ENOMEM).decode("ascii"))
        # The arguments are checked before every call, so this is the library refusing one.
        raise ValueError(_lib.morvi_result_text(result.status).decode("ascii"))
    try:
        text = ctypes.string_at(pointer)
    finally:
        _lib.morvi_free(pointer)
    return json.loads(text.decode("utf-8"))


def analyze(path, *, geotags=True, content=False):
    """The report of the file at path (str, bytes or os.PathLike), as a dict.

    A file of unknown format has a report (identified False); one that cannot be read raises
    OSError with its errno and path, as open() does. geotags=False skips the geotag search and
    leaves the "geotags" member out. content=True judges the file by what its bytes are, as
    `morvi --content` does: the report gets its "content" member and the format follows it."""
    raw = _encoded_name(path, "path")
    result = _Result()
    pointer = _lib.morvi_report_path(raw, _flags(geotags, content), result)
    report = _take_report(pointer, result)
    if result.status == _UNREADABLE:
        filename = os.fspath(path)
        # ENOMEM: the library ran out of memory for the file's first bytes.
        if result.system_error == errno.ENOMEM:
            raise MemoryError(report.get("error"))
        if result.system_error:
            raise OSError(result.system_error, os.strerror(result.system_error), filename)
        raise OSError(None, report.get("error"), filename)
    return report


def report(data, name=None, *, geotags=True, content=False):
    """The report of bytes in memory (any bytes-like object), as a dict.

    name (str, bytes, os.PathLike or None) only gives the extension and the "file" member: the
    format and the geotags come from the bytes themselves. Of a buffer that has to be copied
    (read-only, or not contiguous) only the first 64 MiB, as far as any search reads, are
    copied; the report still gives its whole size. content=True as for analyze()."""
    raw_name = None if name is None else _encoded_name(name, "name")
    pointer_arg, size, total = _buffer_of(data, _SEARCH_WINDOW)
    result = _Result()
    if size != total:
        # A copy of what the searches read; the report gives the whole size.
        pointer = _lib.morvi_report_prefix(pointer_arg, size, total, raw_name,
                                           _flags(geotags, content), result)
    else:
        call = (_lib.morvi_report_buffer if size >= _RELEASE_GIL_FROM
                else _lib.morvi_report_buffer_held)
        pointer = call(pointer_arg, size, raw_name, _flags(geotags, content), result)
    return _take_report(pointer, result)


def identify(data, name=None, *, content=False):
    """Identification alone of bytes in memory: the fast path, which only reads their first
    64 KiB and searches nothing. Returns an Identification.

    content=True judges the bytes by what they are (reading them wherever their format needs
    it, such as a ZIP's directory at its end): the format follows the verdict, and the
    Identification's content is the Verdict."""
    raw_name = None if name is None else _encoded_name(name, "name")
    if content:
        return _identify_content(data, raw_name)
    pointer_arg, size, _ = _buffer_of(data, _IDENTIFY_WINDOW)
    found = _Identification()
    status = _lib.morvi_identify_buffer(pointer_arg, size, raw_name, found)
    if status == _UNKNOWN:
        return Identification(False, None, None, None, None, None, None, None, None)
    if status != _IDENTIFIED:
        raise ValueError(_lib.morvi_result_text(status).decode("ascii"))
    length = min(found.magic_len, len(found.magic))
    return Identification(
        True, found.task, _text(found.ext), _text(found.name), _text(found.kind),
        _text(found.identified_by), found.candidate_count,
        bytes(found.magic[:length]) if length else None,
        found.magic_offset if length else None)


def _identify_content(data, raw_name):
    pointer_arg, size, _ = _buffer_of(data)
    found = _Identification()
    verdict = _Content()
    status = _lib.morvi_identify_content(pointer_arg, size, raw_name, found, verdict)
    if status not in (_IDENTIFIED, _UNKNOWN):
        raise ValueError(_lib.morvi_result_text(status).decode("ascii"))
    judged = Verdict(_text(verdict.label), verdict.description_text.decode("utf-8", "surrogateescape"),
                     _text(verdict.mime), _text(verdict.group), _text(verdict.encoding),
                     {1: True, 0: False}.get(verdict.extension_agrees))
    if not found.identified:
        return _JudgedIdentification((False, None, None, None, None, None, None, None, None), judged)
    length = min(found.magic_len, len(found.magic))
    return _JudgedIdentification(
        (True, found.task, _text(found.ext), _text(found.name), _text(found.kind),
         _text(found.identified_by), found.candidate_count,
         bytes(found.magic[:length]) if length else None,
         found.magic_offset if length else None), judged)


def _read_catalogue():
    entries = []
    entry = _Format()
    for index in range(_lib.morvi_format_count()):
        if _lib.morvi_format_at(index, entry) != 0:
            raise RuntimeError(f"libmorvi has no catalogue format {index}")
        entries.append(Format(entry.task, _text(entry.ext), _text(entry.name), _text(entry.kind),
                              bool(entry.big_endian), entry.layout_count, bool(entry.has_magic)))
    return tuple(entries)


# The catalogue is fixed for the life of the library: read once.
_catalogue = _read_catalogue()


def formats():
    """The catalogue, in its order: a list of Format."""
    return list(_catalogue)
