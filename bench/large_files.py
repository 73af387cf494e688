# SPDX-License-Identifier: MIT
"""Large-file maker: one file per container family whose headers are real structures of that
family, with a metadata block (EXIF GPS or XMP) where each family keeps it and the sample data
left as holes, so that a file of several GiB takes a few KiB of disk.

Every builder takes a target size and returns the size it wrote; the same builder makes the
small twin (a few MiB) that the benchmark compares each large file with. The sample data of the
holes is zeros: the structures that frame it (MP4 mdat, Matroska clusters and blocks, AVI movi
chunks, PNG IDAT chunks, a TIFF strip, a HEIF item) are laid out as a muxer would, but the codec
payload itself is not a valid stream.
"""

import os
import struct
import zlib

# The place every file tags: the Eiffel tower, 35 m above sea level.
LATITUDE = 48.858370
LONGITUDE = 2.294481
ALTITUDE = 35


def _dms_rationals(value, byte_order):
    """Degrees, minutes and seconds as three TIFF RATIONALs, seconds to 1/10000."""
    value = abs(value)
    degrees = int(value)
    minutes_f = (value - degrees) * 60
    minutes = int(minutes_f)
    seconds = round((minutes_f - minutes) * 60 * 10000)
    return struct.pack(byte_order + "6I", degrees, 1, minutes, 1, seconds, 10000)


class _Ifd:
    """One TIFF directory; values that do not fit in 4 bytes go to the data area after it."""

    TYPE_SIZES = {1: 1, 2: 1, 3: 2, 4: 4, 5: 8, 7: 1}

    def __init__(self):
        self.entries = []

    def add(self, tag, type_, count, payload):
        self.entries.append((tag, type_, count, payload))

    def size(self):
        out = 2 + 12 * len(self.entries) + 4
        for _, _, _, payload in self.entries:
            if len(payload) > 4:
                out += len(payload) + (len(payload) & 1)
        return out

    def pack(self, offset, byte_order, next_ifd=0):
        """The directory and its data area, placed at `offset` within the TIFF block."""
        entries = sorted(self.entries)
        data_at = offset + 2 + 12 * len(entries) + 4
        head = struct.pack(byte_order + "H", len(entries))
        data = b""
        for tag, type_, count, payload in entries:
            if len(payload) > 4:
                field = struct.pack(byte_order + "I", data_at + len(data))
                data += payload + (b"\0" if len(payload) & 1 else b"")
            else:
                field = payload.ljust(4, b"\0")
            head += struct.pack(byte_order + "HHI", tag, type_, count) + field
        return head + struct.pack(byte_order + "I", next_ifd) + data


def _gps_ifd(byte_order):
    gps = _Ifd()
    gps.add(0, 1, 4, bytes([2, 3, 0, 0]))
    gps.add(1, 2, 2, b"N\0" if LATITUDE >= 0 else b"S\0")
    gps.add(2, 5, 3, _dms_rationals(LATITUDE, byte_order))
    gps.add(3, 2, 2, b"E\0" if LONGITUDE >= 0 else b"W\0")
    gps.add(4, 5, 3, _dms_rationals(LONGITUDE, byte_order))
    gps.add(5, 1, 1, b"\0")
    gps.add(6, 5, 1, struct.pack(byte_order + "2I", ALTITUDE, 1))
    return gps


def tiff_block(byte_order=">", ifd0_entries=()):
    """A TIFF structure (header, IFD0, GPS IFD) such as an EXIF block holds.

    `ifd0_entries` are extra (tag, type, count, payload) entries for IFD0; an entry whose payload
    is None is a LONG offset that the caller patches (never needed here)."""
    mark = b"MM" if byte_order == ">" else b"II"
    ifd0 = _Ifd()
    for entry in ifd0_entries:
        ifd0.add(*entry)
    gps = _gps_ifd(byte_order)
    ifd0.add(0x8825, 4, 1, struct.pack(byte_order + "I", 0))  # patched below
    gps_at = 8 + ifd0.size()
    ifd0.entries[-1] = (0x8825, 4, 1, struct.pack(byte_order + "I", gps_at))
    return (mark + struct.pack(byte_order + "HI", 42, 8) + ifd0.pack(8, byte_order)
            + gps.pack(gps_at, byte_order))


def xmp_packet():
    def coordinate(value, positive, negative):
        value_abs = abs(value)
        degrees = int(value_abs)
        minutes = (value_abs - degrees) * 60
        return "%d,%.5f%s" % (degrees, minutes, positive if value >= 0 else negative)

    return (
        '<?xpacket begin="\ufeff" id="W5M0MpCehiHzreSzNTczkc9d"?>\n'
        '<x:xmpmeta xmlns:x="adobe:ns:meta/">\n'
        ' <rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">\n'
        '  <rdf:Description rdf:about=""\n'
        '    xmlns:exif="http://ns.adobe.com/exif/1.0/"\n'
        '   exif:GPSLatitude="%s"\n'
        '   exif:GPSLongitude="%s"\n'
        '   exif:GPSAltitude="%d/1"\n'
        '   exif:GPSAltitudeRef="0"/>\n'
        ' </rdf:RDF>\n'
        '</x:xmpmeta>\n'
        '<?xpacket end="w"?>'
        % (coordinate(LATITUDE, "N", "S"), coordinate(LONGITUDE, "E", "W"), ALTITUDE)
    ).encode("utf-8")


class _Sparse:
    """Writes pieces at absolute positions; whatever is not written stays a hole."""

    def __init__(self, path):
        self.f = open(path, "wb")

    def put(self, pos, data):
        self.f.seek(pos)
        self.f.write(data)

    def close(self, size):
        self.f.truncate(size)
        self.f.close()
        return size


# --- ISO base media: MP4 and HEIF ---------------------------------------------------------

def _box(kind, payload):
    return struct.pack(">I", 8 + len(payload)) + kind + payload


def _full_box(kind, version, flags, payload):
    return _box(kind, struct.pack(">I", (version << 24) | flags) + payload)


def _large_box_header(kind, size):
    return struct.pack(">I", 1) + kind + struct.pack(">Q", size)


def _mp4_moov():
    matrix = struct.pack(">9I", 0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 0x40000000)
    mvhd = _full_box(b"mvhd", 0, 0, struct.pack(">IIII", 0, 0, 1000, 3600000)
                     + struct.pack(">IH", 0x10000, 0x100) + b"\0" * 10 + matrix
                     + b"\0" * 24 + struct.pack(">I", 2))
    # The QuickTime location atom as phones write it: text length, language, ISO 6709 text.
    text = ("%+08.4f%+09.4f%+08.3f/" % (LATITUDE, LONGITUDE, ALTITUDE)).encode()
    xyz = _box(b"\xa9xyz", struct.pack(">HH", len(text), 0x15C7) + text)
    return _box(b"moov", mvhd + _box(b"udta", xyz))


def make_mp4(path, size, moov_last=False):
    """MP4 with moov before a huge mdat (or, with moov_last, after it, as cameras write)."""
    out = _Sparse(path)
    ftyp = _box(b"ftyp", b"isom" + struct.pack(">I", 0x200) + b"isomiso2mp41")
    moov = _mp4_moov()
    pos = 0
    out.put(pos, ftyp)
    pos += len(ftyp)
    if not moov_last:
        out.put(pos, moov)
        pos += len(moov)
        out.put(pos, _large_box_header(b"mdat", size - pos))
        return out.close(size)
    mdat_size = size - pos - len(moov)
    out.put(pos, _large_box_header(b"mdat", mdat_size))
    out.put(pos + mdat_size, moov)
    return out.close(size)


def make_heif(path, size, metadata="exif"):
    """HEIC with a meta box (hdlr, pitm, iloc, iinf, iprp) before an mdat that holds the metadata
    item first and then one huge coded image item. The metadata item is the Exif block (with the
    4-byte header offset that the HEIF standard puts before it) or, with metadata="xmp", an XMP
    packet as a mime item, as some encoders write instead of Exif."""
    if metadata == "exif":
        meta_item = struct.pack(">I", 6) + b"Exif\0\0" + tiff_block(">")
        meta_infe = _full_box(b"infe", 2, 0, struct.pack(">HH", 2, 0) + b"Exif" + b"\0")
    else:
        meta_item = xmp_packet()
        meta_infe = _full_box(b"infe", 2, 0, struct.pack(">HH", 2, 0) + b"mime" + b"\0"
                              + b"application/rdf+xml\0")
    ftyp = _box(b"ftyp", b"heic" + struct.pack(">I", 0) + b"mif1heic")

    def meta(meta_at, image_at, image_len):
        hdlr = _full_box(b"hdlr", 0, 0, struct.pack(">I", 0) + b"pict" + b"\0" * 12 + b"\0")
        pitm = _full_box(b"pitm", 0, 0, struct.pack(">H", 1))
        # Offsets and lengths of 8 bytes, no base offset: the image item is larger than 4 GiB.
        iloc = _full_box(b"iloc", 0, 0, bytes([0x88, 0x00]) + struct.pack(">H", 2)
                         + struct.pack(">HHHQQ", 1, 0, 1, image_at, image_len)
                         + struct.pack(">HHHQQ", 2, 0, 1, meta_at, len(meta_item)))
        infe_image = _full_box(b"infe", 2, 0, struct.pack(">HH", 1, 0) + b"hvc1" + b"\0")
        iinf = _full_box(b"iinf", 0, 0, struct.pack(">H", 2) + infe_image + meta_infe)
        ispe = _full_box(b"ispe", 0, 0, struct.pack(">II", 65536, 65536))
        ipma = _full_box(b"ipma", 0, 0, struct.pack(">IHB", 1, 1, 1) + bytes([0x81]))
        iprp = _box(b"iprp", _box(b"ipco", ispe) + ipma)
        return _full_box(b"meta", 0, 0, hdlr + pitm + iloc + iinf + iprp)

    meta_len = len(meta(0, 0, 0))
    mdat_at = len(ftyp) + meta_len
    meta_at = mdat_at + 16
    image_at = meta_at + len(meta_item)
    out = _Sparse(path)
    out.put(0, ftyp)
    out.put(len(ftyp), meta(meta_at, image_at, size - image_at))
    out.put(mdat_at, _large_box_header(b"mdat", size - mdat_at))
    out.put(meta_at, meta_item)
    return out.close(size)


# --- Matroska ------------------------------------------------------------------------------

def _ebml_id(value):
    return value.to_bytes((value.bit_length() + 7) // 8, "big")


def _ebml_size(n, width=None):
    if width is None:
        width = 1
        while n >= (1 << (7 * width)) - 1:
            width += 1
    return ((1 << (7 * width)) | n).to_bytes(width, "big")


def _ebml(value_id, payload):
    return _ebml_id(value_id) + _ebml_size(len(payload)) + payload


def _ebml_uint(value_id, n):
    return _ebml(value_id, n.to_bytes(max(1, (n.bit_length() + 7) // 8), "big"))


def make_mkv(path, size, block_size=256 * 1024, cluster_size=32 << 20):
    """Matroska: EBML header, a Segment of 8-byte size spanning the file, Info, Tracks, an XMP
    attachment, then clusters of SimpleBlocks whose frame data are holes."""
    header = _ebml(0x1A45DFA3, _ebml_uint(0x4286, 1) + _ebml_uint(0x42F7, 1)
                   + _ebml_uint(0x42F2, 4) + _ebml_uint(0x42F3, 8)
                   + _ebml(0x4282, b"matroska") + _ebml_uint(0x4287, 4) + _ebml_uint(0x4285, 2))
    info = _ebml(0x1549A966, _ebml_uint(0x2AD7B1, 1000000) + _ebml(0x4D80, b"morvi-bench")
                 + _ebml(0x5741, b"morvi-bench"))
    video = _ebml(0xE0, _ebml_uint(0xB0, 3840) + _ebml_uint(0xBA, 2160))
    tracks = _ebml(0x1654AE6B, _ebml(0xAE, _ebml_uint(0xD7, 1) + _ebml_uint(0x73C5, 1)
                                     + _ebml_uint(0x83, 1) + _ebml(0x86, b"V_MJPEG") + video))
    attachment = _ebml(0x61A7, _ebml(0x466E, b"GPS.xmp") + _ebml(0x4660, b"application/rdf+xml")
                       + _ebml(0x465C, xmp_packet()) + _ebml_uint(0x46AE, 1))
    attachments = _ebml(0x1941A469, attachment)
    segment_at = len(header)
    segment_data = segment_at + 4 + 8
    out = _Sparse(path)
    out.put(0, header)
    out.put(segment_at, _ebml_id(0x18538067) + _ebml_size(size - segment_data, 8))
    pos = segment_data
    head = info + tracks + attachments
    out.put(pos, head)
    pos += len(head)
    timestamp = 0
    while pos + 64 <= size:
        cluster_end = min(pos + cluster_size, size)
        body_at = pos + 4 + 8
        cluster_head = _ebml_id(0x1F43B675) + _ebml_size(cluster_end - body_at, 8)
        cluster_head += _ebml_uint(0xE7, timestamp)
        out.put(pos, cluster_head)
        block_at = pos + len(cluster_head)
        relative = 0
        while block_at + 16 <= cluster_end:
            frame_end = min(block_at + block_size, cluster_end)
            payload_len = frame_end - block_at - 1 - 8
            out.put(block_at, _ebml_id(0xA3) + _ebml_size(payload_len, 8)
                    + bytes([0x81]) + struct.pack(">hB", relative, 0x80))
            block_at = frame_end
            relative = (relative + 40) % 32000
        timestamp += 1000
        pos = cluster_end
    return out.close(size)


# --- AVI -----------------------------------------------------------------------------------

def _chunk(fourcc, payload):
    return fourcc + struct.pack("<I", len(payload)) + payload + (b"\0" if len(payload) & 1 else b"")


def _riff_list(kind, list_type, payload):
    return kind + struct.pack("<I", 4 + len(payload)) + list_type + payload


def make_avi(path, size, frame_size=256 * 1024, riff_size=1 << 30):
    """AVI (OpenDML when above one RIFF): RIFF AVI with hdrl, an XMP _PMX chunk and a movi LIST,
    followed by RIFF AVIX forms each holding a movi LIST; every frame is a '00dc' chunk whose
    data is a hole."""
    width, height = 3840, 2160
    avih = struct.pack("<10I4I", 40000, 0, 0, 0x10, 0, 0, 1, frame_size, width, height, 0, 0, 0, 0)
    strh = (b"vids" + b"MJPG" + struct.pack("<IHHIIIIIIiI", 0, 0, 0, 0, 1, 25, 0, 0, frame_size,
                                            -1, 0)
            + struct.pack("<4h", 0, 0, width, height))
    strf = struct.pack("<IiiHH4sIiiII", 40, width, height, 1, 24, b"MJPG", width * height * 3,
                       0, 0, 0, 0)
    strl = _riff_list(b"LIST", b"strl", _chunk(b"strh", strh) + _chunk(b"strf", strf))
    hdrl = _riff_list(b"LIST", b"hdrl", _chunk(b"avih", avih) + strl)
    pmx = _chunk(b"_PMX", xmp_packet())
    out = _Sparse(path)
    pos = 0
    first = True
    while pos + 4096 <= size:
        form_end = min(pos + riff_size, size)
        if size - form_end < 4096:
            form_end = size  # a tail too short for another form joins this one
        lead = (hdrl + pmx) if first else b""
        movi_at = pos + 12 + len(lead)
        frames_at = movi_at + 12
        # Whole frames only; the form ends where its last frame does.
        frames = (form_end - frames_at) // (8 + frame_size)
        movi_end = frames_at + frames * (8 + frame_size)
        form_type = b"AVI " if first else b"AVIX"
        out.put(pos, b"RIFF" + struct.pack("<I", movi_end - pos - 8) + form_type + lead)
        out.put(movi_at, b"LIST" + struct.pack("<I", movi_end - movi_at - 8) + b"movi")
        frame_header = b"00dc" + struct.pack("<I", frame_size)
        for k in range(frames):
            out.put(frames_at + k * (8 + frame_size), frame_header)
        first = False
        pos = movi_end
        if form_end == size:
            break  # what is left is less than a frame
    return out.close(pos)


# --- PNG and TIFF --------------------------------------------------------------------------

def _png_chunk(kind, payload):
    return (struct.pack(">I", len(payload)) + kind + payload
            + struct.pack(">I", zlib.crc32(kind + payload) & 0xFFFFFFFF))


_ZEROS = bytes(16 << 20)


def _crc_of_zeros(kind, length):
    crc = zlib.crc32(kind)
    while length > 0:
        step = min(length, len(_ZEROS))
        crc = zlib.crc32(_ZEROS[:step] if step < len(_ZEROS) else _ZEROS, crc)
        length -= step
    return crc & 0xFFFFFFFF


def make_png(path, size, idat_max=0x7FFF0000):
    """PNG: IHDR, an eXIf chunk with GPS, then IDAT chunks of up to 2 GiB each, then IEND."""
    side = 1 << 15
    ihdr = _png_chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0))
    exif = _png_chunk(b"eXIf", tiff_block(">"))
    iend = _png_chunk(b"IEND", b"")
    out = _Sparse(path)
    head = b"\x89PNG\r\n\x1a\n" + ihdr + exif
    out.put(0, head)
    pos = len(head)
    data_left = size - pos - len(iend)
    while data_left > 12:
        length = min(idat_max, data_left - 12)
        out.put(pos, struct.pack(">I", length) + b"IDAT")
        out.put(pos + 8 + length, struct.pack(">I", _crc_of_zeros(b"IDAT", length)))
        pos += 12 + length
        data_left -= 12 + length
    out.put(pos, iend)
    return out.close(pos + len(iend))


def make_tiff(path, size):
    """Little-endian TIFF, as most writers make them: IFD0 with one uncompressed RGB strip
    spanning the file, GPS IFD; the strip is the hole. A classic TIFF stays below 4 GiB."""
    size = min(size, 0xFFFF0000)
    data_at = 4096
    width = 4096
    height = (size - data_at) // (width * 3)
    strip = width * height * 3

    def short(tag, *values):
        return (tag, 3, len(values), struct.pack("<%dH" % len(values), *values))

    def long_(tag, value):
        return (tag, 4, 1, struct.pack("<I", value))

    entries = [short(256, width), long_(257, height), short(258, 8, 8, 8), short(259, 1),
               short(262, 2), long_(273, data_at), short(277, 3), long_(278, height),
               long_(279, strip), short(284, 1)]
    block = tiff_block("<", entries)
    assert len(block) <= data_at
    out = _Sparse(path)
    out.put(0, block)
    return out.close(data_at + strip)


# Name, file name, builder. The extensions are the ones the catalogue searches for geotags.
FAMILIES = [
    ("MP4", "movie.mp4", make_mp4),
    ("MP4 (moov last)", "camera.mp4", lambda p, s: make_mp4(p, s, moov_last=True)),
    ("MKV", "movie.mkv", make_mkv),
    ("AVI", "movie.avi", make_avi),
    ("PNG", "image.png", make_png),
    ("TIFF", "image.tiff", make_tiff),
    ("HEIF", "image.heic", make_heif),
    ("HEIF (XMP item, no Exif)", "xmp-only.heic", lambda p, s: make_heif(p, s, metadata="xmp")),
]


def make_all(directory, size):
    """Makes every family at `size` in `directory`; returns [(family, path, bytes)]."""
    os.makedirs(directory, exist_ok=True)
    made = []
    for family, name, build in FAMILIES:
        path = os.path.join(directory, name)
        made.append((family, path, build(path, size)))
    return made
