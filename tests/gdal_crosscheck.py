#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Cross-checks morvi's GeoTIFF and GeoJP2 positions against GDAL, used as an independent referee.

Usage: gdal_crosscheck.py MORVI PATH...

Every PATH is a file or a folder (walked). For each file that GDAL opens as a georeferenced
raster, the referee's position is the origin of GDAL's geotransform (the model point of the first
tiepoint, or the translation of the ModelTransformation) taken from the raster's own coordinate
system to WGS 84 by gdaltransform. PixelIsPoint rasters are read with GTIFF_POINT_GEO_IGNORE, so
that GDAL's origin is the tiepoint itself, as morvi reports it.

What must agree, per file, among morvi's geotags from a GeoTIFF or GeoJP2 model point:
  - a system with an EPSG code (projected or geographic): morvi's position lies within 1e-6
    degrees of GDAL's, with the datum "EPSG:code -> WGS-84" ("WGS-84 (EPSG:4326)" for WGS 84);
  - a system that GDAL cannot take to WGS 84 (a local engineering grid): morvi has no position;
  - a geocentric system, or one without an EPSG code (built from user-defined keys): morvi
    gives no position by design; GDAL's position is printed as a note.
Files without a georeferenced raster must have no such geotag either.

Prints every fault; exits 1 when there is any, or when no position at all was found to check;
77 when GDAL's tools are not installed (the test is then skipped).
"""
import concurrent.futures
import json
import math
import os
import re
import shutil
import subprocess
import sys

from morvi_reports import gather, run_morvi

TOLERANCE = 1e-6
SKIP = 77
MODEL_POINT_SOURCES = ("GeoTIFF ", "GeoJP2 ")
ARROW = "\u2192"


def gdalinfo(path):
    out = subprocess.run(["gdalinfo", "-json", "--config", "GTIFF_POINT_GEO_IGNORE", "TRUE",
                          "--config", "GDAL_PAM_ENABLED", "NO", path],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=False)
    if out.returncode != 0:
        return None
    try:
        return json.loads(out.stdout)
    except ValueError:
        return None


def to_wgs84(wkt, x, y):
    out = subprocess.run(["gdaltransform", "-s_srs", wkt, "-t_srs", "EPSG:4326", "-output_xy"],
                         input=f"{x!r} {y!r}\n", stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         text=True, check=False)
    if out.returncode != 0 or "failed" in out.stdout or out.stderr.strip():
        return None
    parts = out.stdout.split()
    if len(parts) < 2:
        return None
    lon, lat = float(parts[0]), float(parts[1])
    if not (math.isfinite(lat) and math.isfinite(lon)):
        return None
    return lat, lon


def top_level_epsg(wkt):
    """The EPSG code of the system itself: WKT2 puts its ID last, after every nested one."""
    m = re.search(r'ID\["EPSG",(\d+)\]\]\s*$', wkt)
    return int(m.group(1)) if m else None


class Referee:
    def __init__(self, kind, code=None, position=None, origin=None):
        self.kind, self.code, self.position, self.origin = kind, code, position, origin


def referee(path):
    """What GDAL makes of the file: no raster, a raster without a system, or a system and the
    model point's WGS 84 position (None when GDAL cannot convert it)."""
    info = gdalinfo(path)
    if info is None:
        return Referee("not a raster")
    wkt = (info.get("coordinateSystem") or {}).get("wkt") or ""
    gt = info.get("geoTransform")
    if not wkt or not gt or len(gt) != 6:
        return Referee("no system")
    keyword = wkt.split("[", 1)[0].strip()
    origin = (gt[0], gt[3])
    position = to_wgs84(wkt, *origin)
    if keyword == "GEODCRS" and "ELLIPSOIDAL" not in wkt.upper():
        kind = "geocentric"
    elif keyword in ("PROJCRS", "GEOGCRS"):
        kind = "coded" if top_level_epsg(wkt) is not None else "user-defined"
    else:
        kind = keyword.lower() or "unknown"
    return Referee(kind, top_level_epsg(wkt), position, origin)


def model_points(report):
    return [g for g in (report or {}).get("geotags") or []
            if str(g.get("source", "")).startswith(MODEL_POINT_SOURCES)]


def describe(tags):
    if not tags:
        return "no model point"
    return "; ".join(f"[{g.get('source')}] {g.get('latitude')}, {g.get('longitude')} "
                     f"datum {g.get('datum')!r}" for g in tags)


def expected_datum(code):
    return "WGS-84 (EPSG:4326)" if code == 4326 else f"EPSG:{code} {ARROW} WGS-84"


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip())
        return 2
    if shutil.which("gdalinfo") is None or shutil.which("gdaltransform") is None:
        print("SKIP: GDAL is not installed (Debian package gdal-bin, which scripts/deps "
              "installs); nothing cross-checked")
        return SKIP
    morvi, files = argv[0], gather(argv[1:], "the GDAL cross-check")
    reports = run_morvi(morvi, files)
    # One gdalinfo (and gdaltransform) per file: they run side by side.
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        referees = dict(zip(files, pool.map(referee, files)))
    passed = failed = 0
    for path in files:
        ref = referees[path]
        tags = model_points(reports.get(path))
        if ref.kind == "coded" and ref.position is not None:
            lat, lon = ref.position
            good = [g for g in tags
                    if abs(g["latitude"] - lat) <= TOLERANCE and abs(g["longitude"] - lon) <= TOLERANCE]
            if len(tags) == 1 and good and good[0].get("datum") == expected_datum(ref.code):
                passed += 1
                print(f"ok: {path}: EPSG:{ref.code} {ref.origin[0]!r}, {ref.origin[1]!r} -> "
                      f"{lat:.9f}, {lon:.9f}")
            else:
                failed += 1
                print(f"MISS {path}: GDAL EPSG:{ref.code} {ref.origin!r} -> {lat:.9f}, {lon:.9f} "
                      f"(datum {expected_datum(ref.code)!r}); morvi: {describe(tags)}")
            continue
        if tags:
            failed += 1
            print(f"EXTRA {path}: GDAL gives no position ({ref.kind}); morvi: {describe(tags)}")
            continue
        if ref.kind in ("not a raster", "no system"):
            continue
        passed += 1
        if ref.position is not None:
            print(f"note: {path}: {ref.kind} system, which morvi does not convert: GDAL gives "
                  f"{ref.position[0]:.9f}, {ref.position[1]:.9f}; morvi gives none, as it should")
        else:
            print(f"ok: {path}: {ref.kind} system, no position from either")
    if passed + failed == 0:
        print("GDAL found no georeferenced raster to check: is the collection there?")
        return 1
    print(f"gdal-crosscheck: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
