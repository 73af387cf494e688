#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the README's collection command and jq recipes and checks that they give what they say.

  readme_recipes_check.py README BINARY PATH...

The JSON lines come from running the README's collection command (morvi -r over a folder, on
every core) over the PATHs, and must equal, line for line in some order, those of one plain run
over the regular files that find lists there. Exit 0 when every recipe holds, 1 otherwise, 77 when morvi prints no JSON yet or jq is
missing.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77


def code_commands(readme):
    """The commands of the README's indented code blocks, continuation lines joined."""
    commands, current = [], None
    for line in readme.splitlines():
        if line.startswith("    ") and not line.startswith("     ") and line.strip():
            if current:
                commands.append(current)
            current = line[4:]
        elif line.startswith("     ") and current is not None:
            current += "\n" + line[4:]
        else:
            if current:
                commands.append(current)
            current = None
    if current:
        commands.append(current)
    return commands


def extension(path):
    name = os.fsdecode(path)
    dot = name.rfind(".")
    if dot < 0 or "/" in name[dot:]:
        return ""
    return name[dot:]


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    readme, binary = argv[1], os.path.abspath(argv[2])
    paths = []
    for path in map(os.path.abspath, argv[3:]):
        if os.path.exists(path):
            paths.append(path)
        else:
            what = "corpus" if os.path.basename(path) == "corpus" else "folder"
            print(f"{what} not found at {path}: skipped the {what} part of the README recipes")
    if shutil.which("jq") is None:
        print("jq is not installed (scripts/deps installs it)", file=sys.stderr)
        return SKIP
    with open(readme, encoding="utf-8") as f:
        commands = code_commands(f.read())
    collect = [c for c in commands if c.startswith("morvi -r --json ")]
    recipes = [c for c in commands if c.startswith("jq ")]
    faults = []
    if len(collect) != 1 or not recipes:
        print(f"README: {len(collect)} collection commands and {len(recipes)} jq recipes found",
              file=sys.stderr)
        return 1

    with tempfile.TemporaryDirectory() as work:
        bindir = os.path.join(work, "bin")
        os.mkdir(bindir)
        os.symlink(binary, os.path.join(bindir, "morvi"))
        env = dict(os.environ, PATH=bindir + os.pathsep + os.environ.get("PATH", ""))

        # The user's folder: the PATHs stand where the README's folder does.
        command = collect[0]
        command = re.sub(r"^morvi -r --json \S+",
                         "morvi -r --json " + " ".join(shlex_quote(p) for p in paths), command)
        r = subprocess.run(["bash", "-c", command], cwd=work, env=env, stderr=subprocess.PIPE)
        if r.returncode not in (0, 2, 3):
            faults.append(f"collection command exited {r.returncode}: {r.stderr[:300]!r}")
        with open(os.path.join(work, "files.ndjson"), "rb") as f:
            parallel = f.read().split(b"\n")
        if parallel and parallel[-1] == b"":
            parallel.pop()
        if not parallel:
            print("morvi --json printed no JSON line: its JSON report is not built yet",
                  file=sys.stderr)
            return SKIP
        listed = subprocess.run(["find", *paths, "-type", "f", "-print0"],
                                stdout=subprocess.PIPE).stdout.split(b"\0")
        listed = [p for p in listed if p]
        serial = subprocess.run([binary, "--json", *listed], stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL).stdout.split(b"\n")[:-1]
        if sorted(parallel) != sorted(serial):
            faults.append(f"the walk on every core gave {len(parallel)} lines that differ from "
                          f"the {len(serial)} of one run over the files find lists")
        # The recipes then read the same lines in a known order, to compare with.
        with open(os.path.join(work, "files.ndjson"), "wb") as f:
            f.write(b"".join(line + b"\n" for line in serial))
        reports = [json.loads(line.decode("utf-8", errors="surrogateescape")) for line in serial]
        with_position = [r for r in reports if r.get("geotags")]
        unidentified = [r for r in reports if not r["identified"]]

        for recipe in recipes:
            r = subprocess.run(["bash", "-c", recipe], cwd=work, env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            out = r.stdout.decode("utf-8", errors="replace")
            head = recipe.splitlines()[0]
            if r.returncode != 0:
                faults.append(f"{head}: exited {r.returncode}: {r.stderr[:300]!r}")
                continue
            if "geotags[0]" in recipe:
                got = [json.loads(line) for line in out.splitlines()]
                want = [{"file": r["file"], "latitude": r["geotags"][0]["latitude"],
                         "longitude": r["geotags"][0]["longitude"]} for r in with_position]
                if got != want:
                    faults.append(f"{head}: {len(got)} photos with a position, expected "
                                  f"{len(want)}")
            elif "identified_by" in recipe:
                want = [r for r in reports if r.get("identified_by") == "magic"
                        and extension(r["file"]) != ""
                        and extension(r["file"]).upper() != (r["format"]["ext"] or "").upper()]
                got = out.splitlines()
                if len(got) != len(want) or any(
                        not line.startswith(w["file"] + "\t" + w["format"]["ext"])
                        for line, w in zip(got, want)):
                    faults.append(f"{head}: listed {got[:5]}, expected "
                                  f"{[w['file'] for w in want][:5]}")
            elif "identified | not" in recipe:
                if len(out.splitlines()) != len(unidentified):
                    faults.append(f"{head}: {len(out.splitlines())} lines, expected "
                                  f"{len(unidentified)}")
            elif not out.strip():
                faults.append(f"{head}: printed nothing")

    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(recipes)} recipes over {len(reports)} reports "
          f"({len(with_position)} with a position): {len(faults)} faults")
    return 1 if faults else 0


def shlex_quote(text):
    return "'" + text.replace("'", "'\\''") + "'"


if __name__ == "__main__":
    sys.exit(main(sys.argv))
