# SPDX-License-Identifier: MIT
"""The JSON reports of a morvi run, for the cross-check scripts beside this file."""
import json
import subprocess


def run_morvi(morvi, files, extra=()):
    """{path: report} of morvi --json over files; lines that are no report are passed over."""
    if not files:
        return {}
    out = subprocess.run([morvi, "--json", *extra, *files], stdout=subprocess.PIPE,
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
