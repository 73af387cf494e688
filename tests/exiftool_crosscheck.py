#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Cross-checks morvi's geotags against exiftool, used as an independent referee.

Usage: exiftool_crosscheck.py MORVI PATH...
       exiftool_crosscheck.py --referee PATH...

Every PATH is a file or a folder (walked). exiftool reads all files in one run and morvi
--json reads the same files in one run. Each position that exiftool finds in a standard place
must be among morvi's geotags of the same kind, within 1e-4 degrees in latitude and longitude
(exiftool rounds some encodings, and 3GPP and OpenEXR store single-precision values). The kinds
and the places that count:

  EXIF      the EXIF GPS directory (GPSLatitude/GPSLongitude with their reference letters),
            in whatever container carries it
  XMP       exif:GPSLatitude/exif:GPSLongitude of an XMP packet, including XMP that a
            Matroska file carries as an attachment (exiftool lists attachments without
            reading them, so they are extracted and read by a second exiftool run)
  GeoTIFF   the first ModelTiepoint, else the ModelTransformation translation, of a TIFF
            whose GeoKeys say geographic WGS 84 (GTModelType 2, GeographicType 4326)
  QuickTime GPSCoordinates of the Keys (com.apple.quicktime.location.ISO6709), UserData
            ((c)xyz) and ItemList ((c)xyz) tables
  3GPP      the udta loci box (UserData:LocationInformation)
  OpenEXR   the standard latitude/longitude header attributes

Positions that only a maker keeps in its private block (exiftool's family-0 group MakerNotes,
or a metadata path through MakerNotes), positions in embedded documents (family-3 group other
than Main: previews, thumbnails), GPS tags in private XMP namespaces and projected or
non-WGS 84 GeoTIFFs are not checked; each is printed as a note so that the exclusion is seen.

Prints every miss with exiftool's group/tag and value and what morvi gave; exits 1 when there
is any, or when no position at all was found to check; 77 when exiftool is not installed (the
test is then skipped).

--referee prints exiftool's positions from standard places as tab-separated lines (file, kind,
latitude, longitude, exiftool key) and needs no morvi.
"""
import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

TOLERANCE = 1e-4
SKIP = 77

# Which morvi source texts belong to each kind; a position counts as found only when morvi
# reports it from the same kind of block.
MORVI_KIND_PREFIX = {
    "EXIF": ("EXIF GPS IFD",),
    "XMP": ("XMP packet",),
    "GeoTIFF": ("GeoTIFF",),
    "QuickTime": ("QuickTime location",),
    "3GPP": ("3GPP location",),
    "OpenEXR": ("EXR header",),
}

# Family-1 groups of the QuickTime tables whose GPSCoordinates are ISO 6709 locations.
QUICKTIME_TABLES = ("Keys", "UserData", "ItemList")

POSITION_TAGS = ("GPSLatitude", "GPSLongitude", "GPSCoordinates", "GPSPosition",
                 "LocationInformation")

# exiftool options: numbers as numbers (-n), duplicates kept (-a), groups of families 0, 1, 3
# and 5 in every key (family 5, the metadata path, needs SavePath), so that each tag says where
# it was found.
EXIFTOOL_OPTIONS = ["-j", "-n", "-a", "-struct", "-G0:1:3:5", "-api", "SavePath=1",
                    "-api", "LargeFileSupport=1", "-q", "-q"]


def gather(paths):
    files = []
    for top in paths:
        if os.path.isdir(top):
            for root, subdirs, names in os.walk(top):
                subdirs.sort()
                files.extend(os.path.join(root, n) for n in sorted(names))
        elif os.path.isfile(top):
            files.append(top)
        else:
            what = "corpus" if os.path.basename(os.path.normpath(top)) == "corpus" else "path"
            print(f"{what} not found at {top}: skipped the {what} part of the exiftool cross-check")
    return files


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
    def __init__(self, kind, lat, lon, evidence):
        self.kind, self.lat, self.lon, self.evidence = kind, lat, lon, evidence


def pair_up(records, kind, signed_refs, notes):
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
            positions.append(Position(kind, lat, lon, evidence))
        else:
            notes.append(f"{evidence}: out of range, not a position, not checked")
    return positions


def collect_runs(pairs, wanted):
    """Groups the tags of one family (wanted(parts) -> True) by metadata path; a tag repeating
    within a path starts a new record, so two directories on the same path stay apart."""
    records = []
    current = {}
    for key, value in pairs:
        parts = split_key(key)
        if not parts or not wanted(parts):
            continue
        f0, f1, f3, path, tag = parts
        if tag not in ("GPSLatitude", "GPSLongitude", "GPSLatitudeRef", "GPSLongitudeRef"):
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

    def openexr(p):
        return p[0] == "OpenEXR" and p[2] == "Main"

    positions += pair_up(collect_runs(pairs, exif), "EXIF", True, notes)
    positions += pair_up(collect_runs(pairs, xmp), "XMP", False, notes)
    positions += pair_up(collect_runs(pairs, openexr), "OpenEXR", False, notes)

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
        if exif(p) or xmp(p) or openexr(p):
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


def run_morvi(morvi, files):
    out = subprocess.run([morvi, "--json", *files], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, check=False).stdout
    reports = {}
    for line in out.decode("utf-8", "surrogateescape").splitlines():
        try:
            obj = json.loads(line)
        except ValueError:
            continue
        if isinstance(obj, dict) and "file" in obj:
            reports[obj["file"]] = obj
    return reports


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


def matches(pos, geotag):
    lat, lon = geotag.get("latitude"), geotag.get("longitude")
    if not isinstance(lat, (int, float)) or not isinstance(lon, (int, float)):
        return False
    return abs(lat - pos.lat) <= TOLERANCE and abs(lon - pos.lon) <= TOLERANCE


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip())
        return 2
    if shutil.which("exiftool") is None:
        print("SKIP: exiftool is not installed (Debian package libimage-exiftool-perl, "
              "which scripts/deps installs); nothing cross-checked")
        return SKIP
    if argv[0] == "--referee":
        files = gather(argv[1:])
        positions, _ = referee(files)
        for path in files:
            for p in positions[path]:
                print(f"{path}\t{p.kind}\t{p.lat:.7f}\t{p.lon:.7f}\t{p.evidence}")
        return 0

    morvi, files = argv[0], gather(argv[1:])
    if not files:
        print("no files to check")
        return 1
    positions, notes = referee(files)
    reports = run_morvi(morvi, files)

    passed = failed = 0
    for path in files:
        for note in notes.get(path, []):
            print(f"note: {path}: {note}")
        report = reports.get(path)
        geotags = (report or {}).get("geotags") or []
        for pos in positions[path]:
            same_kind = [g for g in geotags
                         if str(g.get("source", "")).startswith(MORVI_KIND_PREFIX[pos.kind])]
            if any(matches(pos, g) for g in same_kind):
                passed += 1
                continue
            failed += 1
            elsewhere = [g for g in geotags if matches(pos, g)]
            hint = (f" (the position is there, but from {elsewhere[0].get('source')!r})"
                    if elsewhere else "")
            print(f"MISS {path}: exiftool {pos.kind} {pos.lat:.7f}, {pos.lon:.7f} from "
                  f"{pos.evidence}; morvi: {describe(report)}{hint}")
    for note in notes.get("", []):
        print(f"note: {note}")
    if passed + failed == 0:
        print("exiftool found no position to check: is the collection there?")
        return 1
    print(f"crosscheck: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
