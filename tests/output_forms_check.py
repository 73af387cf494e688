#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the CSV and GeoJSON forms against the JSON report, through the built binary.

  output_forms_check.py [--pandas] MORVI DIR...

Every DIR is walked with -r, together with a scratch folder of hostile names (commas, quotes,
line breaks, leading formula characters, bytes that are not UTF-8) that this script makes.
The CSV must be strict UTF-8, and Python's csv module and pandas must read every row back into
the values --json gives for that file, a text's bytes outside UTF-8 recovered from their \\xNN
escapes;
the --geojson output must parse as one RFC 7946 FeatureCollection of Point features that holds
exactly the positions --json gives, in order (a track file's first only, with its count and
RFC 7946 bbox). Every --json line must parse as strict UTF-8 JSON,
and the bytes of each path must come back with os.fsencode. The pandas check is skipped where
the interpreter has no pandas, unless --pandas asks for it. Exit 0 when all hold, 1 otherwise.
"""
import csv
import io
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

COLUMNS = ["file", "size", "status", "task", "ext", "name", "kind", "identified_by", "magic",
           "latitude", "longitude", "altitude_m", "datum", "datetime_utc", "geotag_source",
           "geotags", "error", "track_positions", "track_south", "track_west", "track_north",
           "track_east"]
TRACK_SIDES = ("south", "west", "north", "east")
FORMULA_STARTS = ("=", "+", "-", "@", "\t", "\r")
HERE = os.path.dirname(os.path.abspath(__file__))


def skipped_folders(paths, check):
    """One line for each folder that is not there, such as the shared corpus beside the tree."""
    for path in paths:
        if not os.path.exists(path):
            what = "corpus" if os.path.basename(os.path.normpath(path)) == "corpus" else "folder"
            print(f"{what} not found at {path}: skipped the {what} part of {check}")


def hostile_folder(root):
    """Names that break naive CSV writers and spreadsheets, some holding a position."""
    photo = os.path.join(HERE, "data", "DSCN0010.jpg")
    png = b"\x89PNG\r\n\x1a\n" + bytes(40)
    names = [b"a,b.png", b'q"uo"te.png', b"line\nbreak.png", b"cr\rreturn.png", b"=1+2.png",
             b"+x.png", b"-y.png", b"@z.png", b"\ttab.png", b"caf\xe9.png", b"\xff\xfe.png",
             b"plain.png", b"unknown.nosuchext", b"back\\slash.png", b"lit\\xe9.png",
             b"two\\\\x.png", b"end\\\xe9.png", b"caf\xe9\\.png"]
    folder = os.path.join(os.fsencode(root), b"hostile")
    os.mkdir(folder)
    for name in names:
        with open(os.path.join(folder, name), "wb") as f:
            f.write(png if name.endswith(b".png") else b"zq\x01 nothing")
    for name in [b"=HYPERLINK(\"x\").jpg", b"photo, with comma.jpg", b"caf\xe9 photo.jpg"]:
        shutil.copyfile(photo, os.path.join(folder, name))
    # A text file whose first line is not UTF-8, for the JSON side.
    with open(os.path.join(folder, b"latin1.txt"), "wb") as f:
        f.write(b"caf\xe9 cr\xe8me\n")
    return os.fsdecode(folder)


def run(morvi, form, paths):
    r = subprocess.run([morvi, form, "-r", *paths], stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, check=False)
    return r.returncode, r.stdout, r.stderr


def status_of(report):
    if report["identified"]:
        return "identified"
    return "unknown" if report.get("error", "").startswith("unknown format") else "unreadable"


def expected_row(report):
    """The CSV fields, as text, that the JSON report says the row must hold."""
    def untrusted(text):
        return "'" + text if text.startswith(FORMULA_STARTS) else text

    fmt = report.get("format") or {}
    tags = report.get("geotags")
    first = tags[0] if tags else {}
    track = report.get("track")
    return {
        "file": untrusted(report["file"]),
        "size": "" if report["size"] is None else str(report["size"]),
        "status": status_of(report),
        "task": str(fmt["task"]) if fmt else "",
        "ext": fmt.get("ext", ""),
        "name": fmt.get("name", ""),
        "kind": fmt.get("kind", ""),
        "identified_by": report.get("identified_by", ""),
        "magic": (report.get("magic") or {}).get("bytes", ""),
        "latitude": first.get("latitude"),
        "longitude": first.get("longitude"),
        "altitude_m": first.get("altitude_m"),
        "datum": untrusted(first["datum"]) if "datum" in first else "",
        "datetime_utc": untrusted(first["datetime_utc"]) if "datetime_utc" in first else "",
        "geotag_source": first.get("source", ""),
        "geotags": "" if tags is None else str(len(tags)),
        "error": report.get("error", ""),
        "track_positions": str(track["positions"]) if track else "",
        **{"track_" + side: track[side] if track else None for side in TRACK_SIDES},
    }


ESCAPE = re.compile(rb"\\(\\|x([0-9a-fA-F]{2}))")


def csv_bytes(field):
    """A CSV text's bytes, as the manual says to recover them."""
    return ESCAPE.sub(lambda m: b"\\" if m.group(1) == b"\\" else bytes([int(m.group(2), 16)]),
                      field.encode("utf-8", "surrogateescape"))


def check_csv(out, reports, faults):
    if not out.startswith(b",".join(c.encode() for c in COLUMNS) + b"\r\n"):
        faults.append(f"CSV header: {out[:200]!r}")
    # Every record ends with CRLF; a bare LF may only stand inside a quoted field.
    if out and not out.endswith(b"\r\n"):
        faults.append("CSV does not end with CRLF")
    try:
        text = out.decode("utf-8")
    except UnicodeDecodeError as e:
        faults.append(f"CSV is not UTF-8: {e}")
        text = out.decode("utf-8", "surrogateescape")
    rows = list(csv.reader(io.StringIO(text, newline="")))
    if not rows or rows[0] != COLUMNS:
        faults.append(f"CSV header row: {rows[:1]}")
        return
    rows = rows[1:]
    if len(rows) != len(reports):
        faults.append(f"CSV: {len(rows)} rows for {len(reports)} JSON reports")
    for row, report in zip(rows, reports):
        if len(row) != len(COLUMNS):
            faults.append(f"CSV row of {len(row)} fields: {row}")
            continue
        got = dict(zip(COLUMNS, row))
        want = expected_row(report)
        for column in COLUMNS:
            w, g = want[column], got[column]
            if column in ("latitude", "longitude", "altitude_m") or column in (
                    "track_" + side for side in TRACK_SIDES):
                ok = (g == "") if w is None else (g != "" and float(g) == w)
            elif isinstance(w, str):
                ok = csv_bytes(g) == os.fsencode(w)
            else:
                ok = g == w
            if not ok:
                faults.append(f"CSV {report['file']!r} {column}: {g!r}, JSON gives {w!r}")


def check_pandas(out, reports, faults, required):
    """The table as a data pipeline reads it: pandas with encoding="utf-8"."""
    try:
        import pandas
    except ImportError:
        if required:
            faults.append(f"--pandas: {sys.executable} has no pandas (apt install python3-pandas)")
        else:
            print(f"pandas not found by {sys.executable}: skipped the pandas check")
        return
    try:
        table = pandas.read_csv(io.BytesIO(out), encoding="utf-8", dtype=str, keep_default_na=False)
    except (ValueError, UnicodeDecodeError) as e:
        faults.append(f"pandas.read_csv fails: {e}")
        return
    if list(table.columns) != COLUMNS:
        faults.append(f"pandas columns: {list(table.columns)}")
        return
    files = [csv_bytes(f[1:] if f.startswith("'") else f) for f in table["file"]]
    want = [os.fsencode(r["file"]) for r in reports]
    if files != want:
        bad = [(f, w) for f, w in zip(files, want) if f != w][:3]
        faults.append(f"pandas: {len(files)} file names, {len(want)} reports; first differences {bad}")


def check_geojson(out, reports, faults):
    try:
        doc = json.loads(out.decode("utf-8"), parse_constant=lambda w: math.nan)
    except ValueError as e:
        faults.append(f"GeoJSON does not parse: {e}")
        return
    if not isinstance(doc, dict) or doc.get("type") != "FeatureCollection" or not isinstance(
            doc.get("features"), list):
        faults.append("GeoJSON is not a FeatureCollection")
        return
    # A track file gives one feature, at its first position, with the box and count of all.
    want = [(r, g) for r in reports
            for g in (r.get("geotags") or [])[:1 if "track" in r else None]]
    features = doc["features"]
    if len(features) != len(want):
        faults.append(f"GeoJSON: {len(features)} features, --json gives {len(want)} positions")
    for feature, (report, tag) in zip(features, want):
        geometry = feature.get("geometry") or {}
        coords = geometry.get("coordinates")
        wanted = [tag["longitude"], tag["latitude"]] + (
            [tag["altitude_m"]] if "altitude_m" in tag else [])
        valid_point = (feature.get("type") == "Feature" and geometry.get("type") == "Point"
                       and isinstance(coords, list) and len(coords) in (2, 3)
                       and all(isinstance(c, (int, float)) and math.isfinite(c) for c in coords)
                       and -180 <= coords[0] <= 180 and -90 <= coords[1] <= 90
                       and isinstance(feature.get("properties"), dict))
        if not valid_point:
            faults.append(f"GeoJSON: not a valid Point feature: {feature}")
            continue
        if coords != wanted:
            faults.append(f"GeoJSON {report['file']!r}: {coords}, --json gives {wanted}")
        props = feature["properties"]
        want_props = {"file": report["file"], "task": report["format"]["task"],
                      "ext": report["format"]["ext"], "name": report["format"]["name"],
                      "source": tag["source"]}
        for key in ("datum", "datetime_utc"):
            if key in tag:
                want_props[key] = tag[key]
        track = report.get("track")
        if track:
            want_props["positions"] = track["positions"]
            want_box = [track["west"], track["south"], track["east"], track["north"]]
            if feature.get("bbox") != want_box:
                faults.append(f"GeoJSON {report['file']!r} bbox {feature.get('bbox')}, "
                              f"--json gives {want_box}")
        elif "bbox" in feature:
            faults.append(f"GeoJSON {report['file']!r}: a bbox without a track")
        if props != want_props:
            faults.append(f"GeoJSON properties {props}, --json gives {want_props}")


def main(argv):
    required_pandas = "--pandas" in argv
    argv = [a for a in argv if a != "--pandas"]
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    morvi = os.path.abspath(argv[1])
    skipped_folders(argv[2:], "the CSV and GeoJSON checks")
    with tempfile.TemporaryDirectory() as work:
        paths = [os.path.abspath(p) for p in argv[2:] if os.path.isdir(p)]
        paths.append(hostile_folder(work))
        faults = []

        status, out, _ = run(morvi, "--json", paths)
        reports = []
        for line in out.split(b"\n")[:-1]:
            try:
                reports.append(json.loads(line.decode("utf-8")))
            except ValueError as e:
                faults.append(f"--json line does not parse strictly: {e}: {line[:120]!r}")
        hostile = [r for r in reports if "/hostile/" in r["file"]]
        names = {os.path.basename(os.fsencode(r["file"])) for r in hostile}
        for expected in (b"caf\xe9.png", b"\xff\xfe.png", b"line\nbreak.png"):
            if expected not in names:
                faults.append(f"--json: {expected!r} does not come back with os.fsencode")
        latin1 = [r for r in hostile if r["file"].endswith("latin1.txt")]
        if not latin1 or os.fsencode(latin1[0]["document"]["first_line"]) != b"caf\xe9 cr\xe8me":
            faults.append("--json: the first line of latin1.txt does not come back as its bytes")

        csv_status, csv_out, _ = run(morvi, "--csv", paths)
        check_csv(csv_out, reports, faults)
        check_pandas(csv_out, reports, faults, required_pandas)
        geo_status, geo_out, _ = run(morvi, "--geojson", paths)
        check_geojson(geo_out, reports, faults)
        if not (status == csv_status == geo_status):
            faults.append(f"exit statuses differ: json {status}, csv {csv_status}, "
                          f"geojson {geo_status}")

        for fault in faults[:50]:
            print(fault, file=sys.stderr)
        located = sum(1 for r in reports if r.get("geotags"))
        print(f"{len(reports)} files ({len(hostile)} with hostile names, {located} with a "
              f"position): {len(faults)} faults")
        return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
