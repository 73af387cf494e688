#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Cross-checks morvi's geotags against exiftool, used as an independent referee.

Usage: exiftool_crosscheck.py MORVI PATH...
       exiftool_crosscheck.py --referee PATH...

Every PATH is a file or a folder (walked). exiftool (-ee, so that it reads the samples of
telemetry tracks) reads all files in one run and morvi --json reads the same files in one run.
Each position that exiftool finds in a standard place must be among morvi's geotags of the same
kind, within 1e-6 degrees in latitude and longitude (1e-4 where exiftool prints fewer digits
than the file stores: the 3GPP location box); and each of morvi's geotags must be one of
exiftool's positions of its kind, so that morvi reports no position where the referee has none.
The kinds and the places that count:

  EXIF      the EXIF GPS directory (GPSLatitude/GPSLongitude with their reference letters),
            in whatever container carries it
  XMP       exif:GPSLatitude/exif:GPSLongitude of an XMP packet, including XMP that a
            Matroska file carries as an attachment (exiftool lists attachments without
            reading them, so they are extracted and read by a second exiftool run) and XMP
            sidecar files; exif:GPSAltitude with exif:GPSAltitudeRef, exif:GPSMapDatum and
            exif:GPSTimeStamp (exiftool's GPSDateTime, compared in UTC) must agree too
  XMP drone-dji, XMP Darwin Core, XMP IPTC LocationCreated, XMP IPTC LocationShown
            DJI's drone-dji GpsLatitude/GpsLongitude, Darwin Core's decimalLatitude/
            decimalLongitude (exiftool reads them in its dctermsLocation structure), and the
            GPS members of each IPTC Extension Location
  GeoTIFF   the first ModelTiepoint, else the ModelTransformation translation, of a TIFF
            whose GeoKeys say geographic WGS 84 (GTModelType 2, GeographicType 4326)
  QuickTime GPSCoordinates of the Keys (com.apple.quicktime.location.ISO6709), UserData
            ((c)xyz) and ItemList ((c)xyz) tables
  3GPP      the udta loci box (UserData:LocationInformation)
  OpenEXR   the standard latitude/longitude header attributes
  GoPro GPMF, Google CAMM
            the first fix of a movie track whose sample entry (exiftool's MetaFormat) is gpmd or
            camm, from the samples exiftool -ee reads (a GPMF sample whose GPSMeasureMode is 0
            holds no fix); the track's other positions form morvi's track summary, which the
            JSON report does not hold, and are not checked

Positions that only a maker keeps in its private block (exiftool's family-0 group MakerNotes,
or a metadata path through MakerNotes), positions in embedded documents (family-3 group other
than Main: previews, thumbnails, the samples of other timed metadata), GPS tags in other XMP
namespaces and projected or non-WGS 84 GeoTIFFs are not checked; each is printed as a note so
that the exclusion is seen. An XMP sidecar (a .xmp file) is checked only when morvi searches it,
which needs its --content option; otherwise a note says so.

Prints every miss with exiftool's group/tag and value and what morvi gave; exits 1 when there
is any, or when no position at all was found to check; 77 when exiftool is not installed (the
test is then skipped).

--referee prints exiftool's positions from standard places as tab-separated lines (file, kind,
latitude, longitude, exiftool key) and needs no morvi.
"""
import base64
import datetime
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

from morvi_reports import gather, run_morvi

TOLERANCE = 1e-6
# exiftool prints the 16.16 fixed-point numbers of the 3GPP location box to five decimals.
KIND_TOLERANCE = {"3GPP": 1e-4}
SKIP = 77

# Which morvi source texts belong to each kind; a position counts as found only when morvi
# reports it from the same kind of block.
MORVI_KIND_PREFIX = {
    "EXIF": ("EXIF GPS IFD",),
    "XMP": ("XMP packet", "XMP sidecar"),
    "XMP drone-dji": ("XMP drone-dji",),
    "XMP Darwin Core": ("XMP Darwin Core",),
    "XMP IPTC LocationCreated": ("XMP IPTC LocationCreated",),
    "XMP IPTC LocationShown": ("XMP IPTC LocationShown",),
    "GeoTIFF": ("GeoTIFF",),
    "QuickTime": ("QuickTime location",),
    "3GPP": ("3GPP location",),
    "OpenEXR": ("EXR header",),
    "GoPro GPMF": ("GoPro GPMF",),
    "Google CAMM": ("Google CAMM",),
}

# The sample entries of the telemetry tracks morvi reads, and their kinds.
TELEMETRY_FORMATS = {"gpmd": "GoPro GPMF", "camm": "Google CAMM"}

# Family-1 groups of the QuickTime tables whose GPSCoordinates are ISO 6709 locations.
QUICKTIME_TABLES = ("Keys", "UserData", "ItemList")

POSITION_TAGS = ("GPSLatitude", "GPSLongitude", "GPSCoordinates", "GPSPosition",
                 "LocationInformation")

# exiftool options: numbers as numbers (-n), duplicates kept (-a), the samples of timed metadata
# (-ee), structures kept whole (-struct), groups of families 0, 1, 3 and 5 in every key (family 5, the metadata path, needs SavePath), so that each tag says where
# it was found.
EXIFTOOL_OPTIONS = ["-j", "-n", "-a", "-ee", "-struct", "-G0:1:3:5", "-api", "SavePath=1",
                    "-api", "LargeFileSupport=1", "-q", "-q"]


def run_exiftool(files, extra):
    """One exiftool run over all files; returns {path: [(key, value), ...]} in exiftool's order."""
    if not files:
        return {}
    with tempfile.NamedTemporaryFile("w", suffix=".args", delete=False, encoding="utf-8") as f:
        # An argument file keeps the command line short whatever the number of files.
        f.write("\n".join(files) + "\n")
        argfile = f.name
    try:
        out = subprocess.run(["exiftool", *EXIFTOOL_OPTIONS, *extra, "-@", argfile],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=False).stdout
    finally:
        os.unlink(argfile)
    if not out.strip():
        return {}
    # object_pairs_hook keeps repeated keys (two GPS directories, two XMP packets).
    objects = json.loads(out.decode("utf-8", "surrogateescape"), object_pairs_hook=list)
    result = {}
    for pairs in objects:
        source = next((v for k, v in pairs if k == "SourceFile"), None)
        if source is not None:
            result[source] = [(k, v) for k, v in pairs if k != "SourceFile"]
    return result


def split_key(key):
    """'EXIF:GPS:Main:JPEG-APP1-IFD0-GPS:GPSLatitude' -> (family0, family1, family3, path, tag)."""
    parts = key.split(":")
    # exiftool drops a group name that repeats the one before it; only family 1 can repeat
    # family 0 (GeoTiff:GeoTiff, OpenEXR:OpenEXR, Matroska:Matroska).
    if len(parts) == 4:
        parts.insert(1, parts[0])
    if len(parts) != 5:
        return None
    return tuple(parts)


def number(value):
    if isinstance(value, (int, float)) and not isinstance(value, bool):
        return float(value)
    try:
        return float(str(value).strip())
    except ValueError:
        return None


def numbers(value):
    if isinstance(value, list):
        items = value
    else:
        items = str(value).replace(",", " ").split()
    out = []
    for item in items:
        n = number(item)
        if n is None:
            return None
        out.append(n)
    return out


def in_range(lat, lon):
    return -90.0 <= lat <= 90.0 and -180.0 <= lon <= 180.0


class Position:
    def __init__(self, kind, lat, lon, evidence, details=None):
        self.kind, self.lat, self.lon, self.evidence = kind, lat, lon, evidence
        # Members of morvi's geotag that must agree: altitude_m, datum, datetime_utc.
        self.details = details or {}


def as_dict(value):
    """A structure as exiftool -struct gives it, read with object_pairs_hook=list."""
    if isinstance(value, dict):
        return value
    # The hook gives an object's members as tuples; a JSON array is a list.
    if isinstance(value, list) and all(isinstance(p, tuple) and len(p) == 2 for p in value):
        return dict(value)
    return None


def structures(value):
    """The structures of a value that is one structure or a list of them."""
    one = as_dict(value)
    if one is not None:
        return [one]
    if isinstance(value, list):
        return [d for d in (as_dict(v) for v in value) if d is not None]
    return []


def utc_text(value):
    """exiftool's date-time ("2024:05:01 14:30:05+02:00") as morvi's UTC text."""
    m = re.fullmatch(r"(\d{4}):(\d\d):(\d\d)(?: (\d\d):(\d\d)(?::(\d\d))?(?:\.\d+)?"
                     r"(Z|[+-]\d\d:\d\d)?)?", str(value).strip())
    if not m:
        return None
    y, mo, d, h, mi, sec, zone = m.groups()
    if h is None:
        return f"{y}-{mo}-{d}"
    t = datetime.datetime(int(y), int(mo), int(d), int(h), int(mi), int(sec or 0))
    if zone and zone != "Z":
        sign = -1 if zone[0] == "-" else 1
        t -= sign * datetime.timedelta(hours=int(zone[1:3]), minutes=int(zone[4:6]))
    return t.strftime("%Y-%m-%d %H:%M:%S")


def xmp_details(tags):
    """What an XMP exif record says besides the position, as morvi's geotag members."""
    details = {}
    alt = number(tags.get("GPSAltitude"))
    if alt is not None:
        below = number(tags.get("GPSAltitudeRef")) == 1 or alt < 0
        details["altitude_m"] = -abs(alt) if below else alt
    if "GPSMapDatum" in tags and str(tags["GPSMapDatum"]).strip():
        details["datum"] = str(tags["GPSMapDatum"]).strip()
    if "GPSDateTime" in tags and utc_text(tags["GPSDateTime"]):
        details["datetime_utc"] = utc_text(tags["GPSDateTime"])
    return details


def pair_up(records, kind, signed_refs, notes, details=None):
    """Turns per-path runs of latitude/longitude tags into positions, in exiftool's order."""
    positions = []
    for path, tags in records:
        lat, lon = number(tags.get("GPSLatitude")), number(tags.get("GPSLongitude"))
        if lat is None or lon is None:
            continue
        if signed_refs:
            # The reference letters give the hemisphere, as exiftool's own composite does.
            if str(tags.get("GPSLatitudeRef", "")).upper().startswith("S"):
                lat = -lat
            if str(tags.get("GPSLongitudeRef", "")).upper().startswith("W"):
                lon = -lon
        evidence = "; ".join(f"{tags['_group']}:{t}={tags[t]}" for t in
                             ("GPSLatitudeRef", "GPSLatitude", "GPSLongitudeRef", "GPSLongitude")
                             if t in tags)
        if in_range(lat, lon):
            positions.append(Position(kind, lat, lon, evidence, details(tags) if details else None))
        else:
            notes.append(f"{evidence}: out of range, not a position, not checked")
    return positions


RUN_TAGS = ("GPSLatitude", "GPSLongitude", "GPSLatitudeRef", "GPSLongitudeRef")
# XMP's exif properties that morvi reports with the position; exiftool calls GPSTimeStamp
# GPSDateTime.
XMP_DETAIL_TAGS = ("GPSAltitude", "GPSAltitudeRef", "GPSMapDatum", "GPSDateTime")
# DJI's drone-dji names, as exiftool gives them; several models misspell the longitude.
TAG_ALIASES = {"GPSLongtitude": "GPSLongitude"}


def collect_runs(pairs, wanted, extra_tags=()):
    """Groups the tags of one family (wanted(parts) -> True) by metadata path; a tag repeating
    within a path starts a new record, so two directories on the same path stay apart."""
    records = []
    current = {}
    for key, value in pairs:
        parts = split_key(key)
        if not parts or not wanted(parts):
            continue
        f0, f1, f3, path, tag = parts
        tag = TAG_ALIASES.get(tag, tag)
        if tag not in RUN_TAGS and tag not in extra_tags:
            continue
        rec = current.get(path)
        if rec is None or tag in rec:
            rec = {"_group": f"{f0}:{f1}:{f3}:{path}"}
            current[path] = rec
            records.append((path, rec))
        rec[tag] = value
    return records


def through_maker_notes(parts):
    return parts[0] == "MakerNotes" or "MakerNotes" in parts[3].split("-")


def referee_positions(pairs, notes):
    """Positions exiftool found in standard places, and notes for the ones left out."""
    positions = []

    def exif(p):
        return p[0] == "EXIF" and p[1] == "GPS" and p[2] == "Main" and not through_maker_notes(p)

    def xmp(p):
        return p[0] == "XMP" and p[1] == "XMP-exif" and p[2] == "Main" and not through_maker_notes(p)

    def dji(p):
        return p[0] == "XMP" and p[1] == "XMP-drone-dji" and p[2] == "Main" and not through_maker_notes(p)

    def openexr(p):
        return p[0] == "OpenEXR" and p[2] == "Main"

    positions += pair_up(collect_runs(pairs, exif), "EXIF", True, notes)
    positions += pair_up(collect_runs(pairs, xmp, XMP_DETAIL_TAGS), "XMP", False, notes, xmp_details)
    positions += pair_up(collect_runs(pairs, dji), "XMP drone-dji", False, notes)
    positions += pair_up(collect_runs(pairs, openexr), "OpenEXR", False, notes)
    positions += structure_positions(pairs, notes)
    positions += telemetry_positions(pairs, notes)

    geokeys = {}
    tiepoint = transform = None
    for key, value in pairs:
        parts = split_key(key)
        if not parts or parts[2] != "Main":
            continue
        f0, f1, f3, path, tag = parts
        if f0 == "GeoTiff" and tag in ("GTModelType", "GeographicType"):
            geokeys[tag] = number(value)
        elif f1 == "IFD0" and tag == "ModelTiePoint" and tiepoint is None:
            tiepoint = (key, value)
        elif f1 == "IFD0" and tag == "ModelTransform" and transform is None:
            transform = (key, value)
        elif f0 == "QuickTime" and f1 in QUICKTIME_TABLES and tag == "GPSCoordinates":
            v = numbers(value)
            if v and len(v) >= 2 and in_range(v[0], v[1]):
                positions.append(Position("QuickTime", v[0], v[1], f"{key}={value}"))
        elif f0 == "QuickTime" and f1 == "UserData" and tag == "LocationInformation":
            m = re.search(r"Lat=(\S+) Lon=(\S+)", str(value))
            lat, lon = (number(m.group(1)), number(m.group(2))) if m else (None, None)
            if lat is not None and lon is not None and in_range(lat, lon):
                positions.append(Position("3GPP", lat, lon, f"{key}={value}"))
    # The tiepoint wins over the transformation, as the GeoTIFF specification has them
    # exclusive; only one model point is a position.
    chosen = tiepoint or transform
    if chosen:
        key, value = chosen
        v = numbers(value) or []
        lon, lat = (v[3], v[4]) if chosen is tiepoint and len(v) >= 6 else \
                   (v[3], v[7]) if chosen is transform and len(v) >= 16 else (None, None)
        wgs84 = geokeys.get("GTModelType") == 2 and geokeys.get("GeographicType") == 4326
        if lat is not None and wgs84 and in_range(lat, lon):
            positions.append(Position("GeoTIFF", lat, lon,
                                      f"{key}={value}; GeoTiff:GTModelType=2; GeographicType=4326"))
        elif lat is not None:
            notes.append(f"{key}={value}: GeoTIFF model point not in geographic WGS 84 "
                         f"degrees ({geokeys}), not checked")

    def checked(p):
        if exif(p) or xmp(p) or dji(p) or openexr(p):
            return True
        # Samples of timed metadata: telemetry_positions reads or notes them.
        if p[0] in ("QuickTime", "GoPro") and p[2].startswith("Doc"):
            return True
        return p[0] == "QuickTime" and p[2] == "Main" and (
            (p[1] in QUICKTIME_TABLES and p[4] == "GPSCoordinates")
            or (p[1] == "UserData" and p[4] == "LocationInformation"))

    for key, value in pairs:
        parts = split_key(key)
        if not parts or parts[4] not in POSITION_TAGS or parts[0] == "Composite" or checked(parts):
            continue
        if through_maker_notes(parts):
            why = "in maker notes"
        elif parts[2] != "Main":
            why = "in an embedded document"
        elif parts[0] == "XMP":
            why = "in a private XMP namespace"
        else:
            why = "not a standard place"
        notes.append(f"{key}={value}: {why}, not checked")
    return positions


# The XMP structures whose members hold a position: the key's tag, the kind, and the member names.
XMP_STRUCTURES = {
    ("XMP-iptcExt", "LocationCreated"): ("XMP IPTC LocationCreated", "GPSLatitude", "GPSLongitude"),
    ("XMP-iptcExt", "LocationShown"): ("XMP IPTC LocationShown", "GPSLatitude", "GPSLongitude"),
    ("XMP-dwc", "DCTermsLocation"): ("XMP Darwin Core", "DecimalLatitude", "DecimalLongitude"),
}


def structure_positions(pairs, notes):
    """Positions inside the XMP structures of IPTC's Locations and Darwin Core's Location."""
    positions = []
    for key, value in pairs:
        parts = split_key(key)
        if not parts or parts[0] != "XMP" or parts[2] != "Main" or through_maker_notes(parts):
            continue
        wanted = XMP_STRUCTURES.get((parts[1], parts[4]))
        if wanted is None:
            continue
        kind, lat_name, lon_name = wanted
        for item in structures(value):
            lat, lon = number(item.get(lat_name)), number(item.get(lon_name))
            if lat is None or lon is None:
                continue
            evidence = f"{key}: {lat_name}={item.get(lat_name)}; {lon_name}={item.get(lon_name)}"
            if in_range(lat, lon):
                positions.append(Position(kind, lat, lon, evidence))
            else:
                notes.append(f"{evidence}: out of range, not a position, not checked")
    return positions


def telemetry_positions(pairs, notes):
    """The first fix of each telemetry track of the kinds morvi reads; the samples of other
    timed metadata are noted."""
    formats = {}
    for key, value in pairs:
        parts = split_key(key)
        if parts and parts[0] == "QuickTime" and parts[2] == "Main" and parts[4] == "MetaFormat":
            formats[parts[1]] = str(value)
    # Per track, the samples (exiftool's documents) in order, each a list of rows.
    samples = {}
    for key, value in pairs:
        parts = split_key(key)
        if not parts or not parts[2].startswith("Doc") or parts[0] not in ("QuickTime", "GoPro"):
            continue
        track, doc, tag = parts[1], parts[2], parts[4]
        rows = samples.setdefault(track, {}).setdefault(doc, {"rows": [], "mode": None})
        if tag == "GPSMeasureMode":
            rows["mode"] = number(value)
        elif tag in ("GPSLatitude", "GPSLongitude"):
            if not rows["rows"] or tag in rows["rows"][-1]:
                rows["rows"].append({})
            rows["rows"][-1][tag] = (key, value)
    positions = []
    for track, docs in samples.items():
        kind = TELEMETRY_FORMATS.get(formats.get(track, ""))
        fixes = [(doc, row) for doc, d in docs.items() if d["mode"] != 0 for row in d["rows"]
                 if "GPSLatitude" in row and "GPSLongitude" in row]
        if kind is None:
            if fixes:
                notes.append(f"{track}: {len(fixes)} positions in timed metadata of format "
                             f"{formats.get(track)!r}, not checked")
            continue
        def position(row):
            lat, lon = number(row["GPSLatitude"][1]), number(row["GPSLongitude"][1])
            return (lat, lon) if lat is not None and lon is not None and in_range(lat, lon) else None
        first = next((row for _, row in fixes if position(row)), None)
        if first is None:
            continue
        row = first
        lat, lon = position(row)
        positions.append(Position(kind, lat, lon, f"{row['GPSLatitude'][0]}={lat}; "
                                                  f"{row['GPSLongitude'][0]}={lon}"))
        if len(fixes) > 1:
            notes.append(f"{track} ({formats[track]}): the positions after the first fix (exiftool "
                         f"gives {len(fixes) - 1} more) make morvi's track summary, which the JSON "
                         f"report does not hold; not checked")
    return positions


def attachment_positions(files, notes):
    """XMP packets that Matroska files carry as attachments, read by exiftool once extracted."""
    data = run_exiftool(files, ["-b", "-Matroska:AttachedFileName",
                                "-Matroska:AttachedFileMIMEType", "-Matroska:AttachedFileData"])
    found = {}
    with tempfile.TemporaryDirectory() as tmp:
        extracted = {}
        for path, pairs in data.items():
            name = mime = ""
            for key, value in pairs:
                tag = key.rsplit(":", 1)[-1]
                if tag == "AttachedFileName":
                    name = str(value)
                elif tag == "AttachedFileMIMEType":
                    mime = str(value)
                elif tag == "AttachedFileData":
                    raw = value.encode("utf-8", "surrogateescape") if isinstance(value, str) else b""
                    if isinstance(value, str) and value.startswith("base64:"):
                        raw = base64.b64decode(value[7:])
                    looks_xmp = (name.lower().endswith(".xmp") or mime == "application/rdf+xml"
                                 or b"<x:xmpmeta" in raw)
                    if looks_xmp:
                        out = os.path.join(tmp, f"{len(extracted)}.xmp")
                        with open(out, "wb") as f:
                            f.write(raw)
                        extracted[out] = (path, name)
                    name = mime = ""
        read = run_exiftool(list(extracted), [])
        for out, (path, name) in extracted.items():
            for pos in referee_positions(read.get(out, []), notes):
                pos.evidence = f"Matroska attachment {name!r}: {pos.evidence}"
                found.setdefault(path, []).append(pos)
    return found


def referee(files):
    by_file = run_exiftool(files, [])
    notes = {}
    positions = {}
    matroska = []
    for path in files:
        pairs = by_file.get(path, [])
        file_notes = notes.setdefault(path, [])
        positions[path] = referee_positions(pairs, file_notes)
        if any(k.startswith("Matroska:") and k.endswith(":AttachedFileName") for k, _ in pairs):
            matroska.append(path)
    for path, extra in attachment_positions(matroska, notes.setdefault("", [])).items():
        positions[path].extend(extra)
    return positions, notes


def searches_sidecars(morvi):
    """Whether this morvi has the --content option, which searches files by what they hold."""
    usage = subprocess.run([morvi, "--help"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           check=False).stdout
    return b"--content" in usage


def is_sidecar(path):
    return path.lower().endswith(".xmp")


def describe(report):
    if report is None:
        return "no report"
    fmt = report.get("format") or {}
    where = f"format {fmt.get('ext')} (task {fmt.get('task')})"
    geotags = report.get("geotags")
    if geotags is None:
        return f"{where}, not searched for geotags"
    if not geotags:
        return f"{where}, no geotag"
    return where + ", geotags " + "; ".join(
        f"[{g.get('source')}] {g.get('latitude')}, {g.get('longitude')}" for g in geotags)


def kind_of(geotag):
    source = str(geotag.get("source", ""))
    return next((k for k, prefixes in MORVI_KIND_PREFIX.items() if source.startswith(prefixes)), None)


def matches(pos, geotag):
    lat, lon = geotag.get("latitude"), geotag.get("longitude")
    if not isinstance(lat, (int, float)) or not isinstance(lon, (int, float)):
        return False
    tolerance = KIND_TOLERANCE.get(pos.kind, TOLERANCE)
    return abs(lat - pos.lat) <= tolerance and abs(lon - pos.lon) <= tolerance


def detail_differences(pos, geotag):
    """The members of an XMP exif geotag that do not say what the referee says."""
    if pos.kind != "XMP":
        return []
    out = []
    for member in ("altitude_m", "datum", "datetime_utc"):
        want, got = pos.details.get(member), geotag.get(member)
        same = (want is None and got is None) or (
            want is not None and got is not None and
            (abs(got - want) <= 1e-6 if member == "altitude_m" else got == want))
        if not same:
            out.append(f"{member}: exiftool {want!r}, morvi {got!r}")
    return out


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip())
        return 2
    if shutil.which("exiftool") is None:
        print("SKIP: exiftool is not installed (Debian package libimage-exiftool-perl, "
              "which scripts/deps installs); nothing cross-checked")
        return SKIP
    if argv[0] == "--referee":
        files = gather(argv[1:], "the exiftool cross-check")
        positions, _ = referee(files)
        for path in files:
            for p in positions[path]:
                print(f"{path}\t{p.kind}\t{p.lat:.7f}\t{p.lon:.7f}\t{p.evidence}")
        return 0

    morvi, files = argv[0], gather(argv[1:], "the exiftool cross-check")
    if not files:
        print("no files to check")
        return 1
    positions, notes = referee(files)
    reports = run_morvi(morvi, files)
    sidecars = [f for f in files if is_sidecar(f) and "geotags" not in (reports.get(f) or {})]
    content = searches_sidecars(morvi)
    if content:
        reports.update(run_morvi(morvi, sidecars, ["--content"]))

    passed = failed = 0
    for path in files:
        for note in notes.get(path, []):
            print(f"note: {path}: {note}")
        report = reports.get(path)
        if path in sidecars and not content:
            if positions[path]:
                print(f"note: {path}: XMP sidecar with {len(positions[path])} positions, which this "
                      f"morvi does not search (it has no --content option); not checked")
            continue
        geotags = list((report or {}).get("geotags") or [])
        unused = list(range(len(geotags)))
        for pos in positions[path]:
            same_kind = [i for i in unused if kind_of(geotags[i]) == pos.kind and matches(pos, geotags[i])]
            if same_kind:
                unused.remove(same_kind[0])
                differences = detail_differences(pos, geotags[same_kind[0]])
                if not differences:
                    passed += 1
                    continue
                failed += 1
                print(f"DIFFER {path}: exiftool {pos.kind} {pos.lat:.7f}, {pos.lon:.7f} from "
                      f"{pos.evidence}: " + "; ".join(differences))
                continue
            failed += 1
            elsewhere = [geotags[i] for i in unused if matches(pos, geotags[i])]
            hint = (f" (the position is there, but from {elsewhere[0].get('source')!r})"
                    if elsewhere else "")
            print(f"MISS {path}: exiftool {pos.kind} {pos.lat:.7f}, {pos.lon:.7f} from "
                  f"{pos.evidence}; morvi: {describe(report)}{hint}")
        # The referee must have every position morvi reports.
        for i in unused:
            g = geotags[i]
            if "\u2192 WGS-84" in (g.get("datum") or ""):
                # Converted from the raster's own CRS, which exiftool does not do: GDAL's
                # cross-check is the referee of these.
                print(f"note: {path}: morvi [{g.get('source')}] converted from {g.get('datum')}; "
                      f"checked by the GDAL cross-check")
                continue
            failed += 1
            print(f"EXTRA {path}: morvi [{g.get('source')}] {g.get('latitude')}, "
                  f"{g.get('longitude')}, which exiftool does not give as a {kind_of(g)} position")
    for note in notes.get("", []):
        print(f"note: {note}")
    if passed + failed == 0:
        print("exiftool found no position to check: is the collection there?")
        return 1
    print(f"crosscheck: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
