#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Cross-checks morvi's track summaries against gpsbabel and GDAL's ogr2ogr/ogrinfo.

  track_crosscheck.py MORVI TRACKS_DIR

For every track file of TRACKS_DIR (written by its make-tracks from one fixed set of points),
the referee that did not write it reads it back: gpsbabel reads the GPX, KML, NMEA and FIT files
it wrote, GDAL the GeoJSON, KML and shapefiles that ogr2ogr wrote and the doc.kml of the KMZ. morvi --json must give the
referee's first position (within 1e-6 degrees, 1e-4 for NMEA, whose minutes have three decimals),
its number of positions and the box of them (a shapefile: the header's extent as ogrinfo gives
it, and the number of vertices). NMEA logs have no catalogue entry: they are checked when the
binary has --content, and said to be skipped otherwise.

Exit 0 when every file agrees, 1 otherwise, 77 when neither referee is installed.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

SKIP = 77


def summary(points):
    """(first, count, (south, west, north, east)) of (lat, lon) points."""
    lats = [p[0] for p in points]
    lons = [p[1] for p in points]
    return points[0], len(points), (min(lats), min(lons), max(lats), max(lons))


def gpsbabel_points(path, fmt):
    out = subprocess.run(["gpsbabel", "-w", "-r", "-t", "-i", fmt, "-f", path, "-o", "gpx", "-F",
                          "-"], check=True, stdout=subprocess.PIPE).stdout
    root = ET.fromstring(out)
    points = []
    # The collection's files hold one kind each, so the document order is the file's order.
    # gpsbabel makes a waypoint of a FIT file's lap message; the positions are its records.
    kinds = ("trkpt",) if fmt == "garmin_fit" else ("wpt", "rtept", "trkpt")
    for element in root.iter():
        if element.tag.rsplit("}", 1)[-1] in kinds:
            points.append((float(element.get("lat")), float(element.get("lon"))))
    return points


def positions(coords, depth):
    if depth == 0:
        return [(coords[1], coords[0])]
    return [p for c in coords for p in positions(c, depth - 1)]


DEPTHS = {"Point": 0, "MultiPoint": 1, "LineString": 1, "MultiLineString": 2, "Polygon": 2,
          "MultiPolygon": 3}


def ogr_points(path):
    # A GeoJSON document holds one layer: a KML of several folders is converted layer by layer,
    # in the order ogrinfo lists them, which is the file's.
    listing = subprocess.run(["ogrinfo", "-q", "-ro", path], check=True, stdout=subprocess.PIPE,
                             text=True).stdout
    layers = re.findall(r"^\d+: (.+?)(?: \([^()]*\))?$", listing, re.M)
    points = []
    for layer in layers:
        out = subprocess.run(["ogr2ogr", "-f", "GeoJSON", "/vsistdout/", path, layer], check=True,
                             stdout=subprocess.PIPE).stdout
        for feature in json.loads(out)["features"]:
            geometry = feature.get("geometry") or {}
            if geometry.get("type") in DEPTHS:
                points += positions(geometry["coordinates"], DEPTHS[geometry["type"]])
    return points


def ogr_extent(path):
    out = subprocess.run(["ogrinfo", "-al", "-so", path], check=True, stdout=subprocess.PIPE,
                         text=True).stdout
    m = re.search(r"Extent: \(([-\d.]+), ([-\d.]+)\) - \(([-\d.]+), ([-\d.]+)\)", out)
    west, south, east, north = map(float, m.groups())
    return south, west, north, east


def referee(path):
    """(referee name, expected summary, whether a first position is expected), or None."""
    name = os.path.basename(path)
    ext = os.path.splitext(name)[1].lower()
    by_ogr = name.startswith(("geojson-", "shp-", "kml-ogr")) or ext == ".kmz"
    if by_ogr:
        if ext == ".kmz":
            # GDAL reads the archive's doc.kml through its ZIP file system.
            path = "/vsizip/" + os.path.abspath(path) + "/doc.kml"
        if shutil.which("ogr2ogr") is None:
            return None
        first, count, box = summary(ogr_points(path))
        if ext == ".shp":
            return "ogrinfo", (None, count, ogr_extent(path)), False
        return "ogr2ogr", (first, count, box), True
    if shutil.which("gpsbabel") is None:
        return None
    # gpsbabel's NMEA reader gives a GGA fix the time and place of the RMC sentence after it when
    # a log holds both, and so drops the last fix: the GGA sentences alone are read, under a date
    # of its own that nothing here compares.
    fmt = {".gpx": "gpx", ".kml": "kml", ".nmea": "nmea,gprmc=0,date=20000101",
           ".fit": "garmin_fit"}[ext]
    return "gpsbabel", summary(gpsbabel_points(path, fmt)), True


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    morvi, folder = os.path.abspath(argv[1]), argv[2]
    if shutil.which("gpsbabel") is None and shutil.which("ogr2ogr") is None:
        print("track cross-check skipped: neither gpsbabel nor ogr2ogr is installed "
              "(scripts/deps installs gpsbabel and gdal-bin)")
        return SKIP
    has_content = "--content" in subprocess.run([morvi, "--help"], stdout=subprocess.PIPE,
                                                stderr=subprocess.STDOUT, text=True).stdout
    faults, checked, skipped = [], 0, []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        ext = os.path.splitext(name)[1].lower()
        if ext not in (".gpx", ".kml", ".kmz", ".geojson", ".nmea", ".fit", ".shp"):
            continue
        words = [morvi, "--json", path]
        if ext == ".nmea":
            if not has_content:
                skipped.append(f"{name} (this morvi has no --content)")
                continue
            words.insert(1, "--content")
        judged = referee(path)
        if judged is None:
            skipped.append(f"{name} (its referee is not installed)")
            continue
        who, (first, count, box), with_geotag = judged
        report = json.loads(subprocess.run(words, check=False, stdout=subprocess.PIPE).stdout)
        tolerance = 1e-4 if ext == ".nmea" else 1e-6
        near = lambda a, b: abs(a - b) <= tolerance
        track = report.get("track")
        tags = report.get("geotags") or []
        checked += 1
        if track is None:
            faults.append(f"{name}: no track; {who} reads {count} positions")
            continue
        if track["positions"] != count:
            faults.append(f"{name}: {track['positions']} positions, {who} reads {count}")
        got_box = (track["south"], track["west"], track["north"], track["east"])
        if not all(near(a, b) for a, b in zip(got_box, box)):
            faults.append(f"{name}: box {got_box}, {who} gives {box}")
        if with_geotag:
            if len(tags) != 1:
                faults.append(f"{name}: {len(tags)} geotags, not the first position alone")
            elif not (near(tags[0]["latitude"], first[0]) and near(tags[0]["longitude"], first[1])):
                faults.append(f"{name}: first position {tags[0]['latitude']}, "
                              f"{tags[0]['longitude']}; {who} gives {first}")
        elif tags:
            faults.append(f"{name}: a shapefile gives no geotag, found {tags}")
    for fault in faults:
        print(fault, file=sys.stderr)
    for s in skipped:
        print(f"skipped: {s}")
    print(f"track cross-check: {checked} files checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
