# SPDX-License-Identifier: MIT
"""The files a cross-check looks at, and the JSON reports of a morvi run over them, for the
cross-check scripts beside this file."""
import json
import os
import subprocess


def gather(paths, check):
    """The files below paths, in byte order; one line for each path that is not there (such as
    the shared corpus beside the tree), naming what of check is skipped."""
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
            print(f"{what} not found at {top}: skipped the {what} part of {check}")
    return files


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
