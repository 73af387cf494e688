#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs `morvi --json` over every file below the given directories and parses each line with
Python's JSON parser, refusing the NaN and Infinity words that JSON does not have and any byte
that is not UTF-8: a strict parser must read every line.

Usage: check_json_lines.py MORVI DIR...
"""
import json
import os
import subprocess
import sys


def skipped_folders(paths, check):
    """One line for each folder that is not there, such as the shared corpus beside the tree."""
    for path in paths:
        if not os.path.exists(path):
            what = "corpus" if os.path.basename(os.path.normpath(path)) == "corpus" else "folder"
            print(f"{what} not found at {path}: skipped the {what} part of {check}")


def refuse_constant(word):
    raise ValueError(f"not JSON: {word}")


def main():
    morvi, dirs = sys.argv[1], sys.argv[2:]
    skipped_folders(dirs, "the strict parse of every JSON line")
    files = []
    for top in dirs:
        if not os.path.isdir(top):
            continue
        for root, subdirs, names in os.walk(top):
            subdirs.sort()
            files.extend(os.path.join(root, n) for n in sorted(names))
    if not files:
        print("no files to check")
        return 1
    out = subprocess.run([morvi, "--json", *files], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, check=False).stdout
    lines = out.split(b"\n")
    if lines[-1] != b"":
        print("output does not end with a newline")
        return 1
    lines.pop()
    problems = 0
    if len(lines) != len(files):
        print(f"{len(files)} files but {len(lines)} lines")
        problems += 1
    for path, line in zip(files, lines):
        try:
            obj = json.loads(line.decode("utf-8"), parse_constant=refuse_constant)
        except ValueError as e:
            print(f"{path}: {e}: {line[:200]!r}")
            problems += 1
            continue
        if not isinstance(obj, dict) or obj.get("file") != path:
            print(f"{path}: line is not this file's object: {line[:200]!r}")
            problems += 1
    print(f"{len(lines) - problems} passed, {problems} failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
