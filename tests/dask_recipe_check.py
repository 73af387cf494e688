# SPDX-License-Identifier: MIT
"""contrib/morvi-dask against one morvi run over the same list: standard output byte for byte,
standard error and the exit status, once on the script's own local cluster over the test files and
the shared corpus, once through a scheduler and workers started as the README starts them, over
names that only survive as raw bytes. Exits 77 (skipped) where the script's interpreter has no
Dask.

usage: dask_recipe_check.py MORVI SCRIPT DIR..."""

import importlib.machinery
import importlib.util
import json
import os
import stat
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
TIMEOUT = 240


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def skipped_folders(paths, check):
    """One line for each folder that is not there, such as the shared corpus beside the tree."""
    for path in paths:
        if not os.path.exists(path):
            what = "corpus" if os.path.basename(os.path.normpath(path)) == "corpus" else "folder"
            print(f"{what} not found at {path}: skipped the {what} part of {check}")


def script_interpreter(script):
    with open(script, "rb") as f:
        first = f.readline()
    if not first.startswith(b"#!"):
        fail(f"{script} has no #! line")
    # The whole #! line, so that "/usr/bin/env python3" is probed as the kernel would run it.
    return [word.decode() for word in first[2:].split()]


def regular_files(dirs):
    """Every regular file under dirs, sorted as bytes, as morvi's list would hold them."""
    found = []
    for top in dirs:
        for root, _, names in os.walk(os.fsencode(top)):
            for name in names:
                path = os.path.join(root, name)
                if stat.S_ISREG(os.lstat(path).st_mode):
                    found.append(path)
    return sorted(found)


def run(command, stdin=b""):
    done = subprocess.run(command, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=TIMEOUT, check=False)
    return done.returncode, done.stdout, done.stderr


def same_as_one_run(label, morvi, listed, dask_command):
    payload = b"".join(p + b"\0" for p in listed)
    expected = run([morvi, "--json", "--files-from", "-", "-0"], payload)
    started = time.monotonic()
    got = run(dask_command, payload)
    took = time.monotonic() - started
    for name, e, g in zip(("exit status", "standard output", "standard error"), expected, got):
        if e != g:
            if name == "standard output":
                e_lines, g_lines = e.split(b"\n"), g.split(b"\n")
                at = next((i for i, (a, b) in enumerate(zip(e_lines, g_lines)) if a != b),
                          min(len(e_lines), len(g_lines)))
                fail(f"{label}: {name} differs from line {at + 1}: one run has "
                     f"{e_lines[at:at + 1]!r}, morvi-dask {g_lines[at:at + 1]!r}")
            fail(f"{label}: {name}: one run gives {e!r:.300}, morvi-dask {g!r:.300}")
    if len(got[1].splitlines()) != len(listed):
        fail(f"{label}: {len(listed)} paths but {len(got[1].splitlines())} lines")
    print(f"ok: {label}: {len(listed)} files, status {got[0]}, {took:.1f} s")
    return got


def start_cluster(interpreter, workdir):
    """A scheduler and two single-thread workers, as separate processes like on real machines."""
    address_file = os.path.join(workdir, "scheduler.json")
    scheduler = subprocess.Popen(
        [*interpreter, "-m", "distributed.cli.dask_scheduler", "--host", "127.0.0.1", "--port",
         "0", "--no-dashboard", "--scheduler-file", address_file],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    processes = [scheduler]
    deadline = time.monotonic() + 60
    address = scheduler_address(address_file)
    while address is None:
        if scheduler.poll() is not None or time.monotonic() > deadline:
            stop(processes)
            fail("the dask scheduler did not start")
        time.sleep(0.1)
        address = scheduler_address(address_file)
    processes.append(subprocess.Popen(
        [*interpreter, "-m", "distributed.cli.dask_worker", "--scheduler-file", address_file,
         "--nworkers", "2", "--nthreads", "1", "--no-dashboard"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    return address, processes


def scheduler_address(address_file):
    """The address in the scheduler's file, or None while the file is missing or still being
    written (a file that has bytes may not yet hold the whole JSON)."""
    try:
        with open(address_file) as f:
            return json.load(f)["address"]
    except (OSError, ValueError, KeyError, TypeError):
        return None


def stop(processes):
    for p in reversed(processes):
        p.terminate()
        try:
            p.wait(timeout=30)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()


def check_window(script):
    """However long the list, no more than --in-flight partitions are live at once, and each is
    written in list order even when later ones finish first."""
    loader = importlib.machinery.SourceFileLoader("morvi_dask", script)
    spec = importlib.util.spec_from_loader("morvi_dask", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)

    class Future:
        def __init__(self, client, payload):
            self.client, self.payload = client, payload

        def result(self):
            names = self.payload.rstrip(b"\0").split(b"\0")
            status = 2 if b"missing" in names else 0
            return status, b"".join(n + b"\n" for n in names), b""

        def release(self):
            self.client.live -= 1

    class Client:
        live = peak = 0

        def submit(self, fn, morvi, payload, **kw):
            self.live += 1
            self.peak = max(self.peak, self.live)
            return Future(self, payload)

    class Sink:
        data = b""

        def write(self, b):
            self.data += b

        def flush(self):
            pass

    names = [b"f%d" % i for i in range(100)]
    names[57] = b"missing"
    parts = module.partitions(iter(names), 3)
    client, out = Client(), Sink()
    status = module.stream_results(client, "morvi", parts, 4, out, Sink())
    if client.peak > 4 or client.live != 0:
        fail(f"window: peak {client.peak} live partitions for --in-flight 4, {client.live} left")
    if out.data != b"".join(n + b"\n" for n in names) or status != 2:
        fail(f"window: output out of order or status {status} instead of 2")
    print("ok: at most --in-flight partitions live, written in list order")


def main():
    morvi, script, dirs = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3:]
    interpreter = script_interpreter(script)
    probe = subprocess.run([*interpreter, "-c", "import distributed"], capture_output=True,
                           check=False)
    if probe.returncode != 0:
        print(f"SKIP: {' '.join(interpreter)} cannot import distributed (python3-distributed is not "
              "installed)")
        sys.exit(SKIPPED)

    check_window(script)

    skipped_folders(dirs, "the local-cluster run")
    listed = regular_files(dirs)
    partition_size = 16
    if len(listed) < 4 * partition_size:
        fail(f"only {len(listed)} files: too few for several partitions")
    same_as_one_run("--local 2", morvi, listed,
                    [script, "--local", "2", "-0", "--morvi", morvi,
                     "--partition-size", str(partition_size)])

    with tempfile.TemporaryDirectory() as workdir:
        odd = os.fsencode(workdir)
        names = [b"a\xff\xfe b", b"new\nline.png", b"-dash", b" lead\ttab", b"quote\"back\\"]
        for name, content in zip(names, [b"x", b"\x89PNG\r\n\x1a\n", b"GIF89a", b"", b"%PDF-1.4"]):
            with open(os.path.join(odd, name), "wb") as f:
                f.write(content)
        listed = [os.path.join(odd, n) for n in names[:2]] + [os.path.join(odd, b"missing"), odd]
        listed += [os.path.join(odd, n) for n in names[2:]]
        address, processes = start_cluster(interpreter, workdir)
        try:
            _, _, err = same_as_one_run("--scheduler", morvi, listed,
                                        [script, "--scheduler", address, "-0", "--morvi", morvi,
                                         "--partition-size", "1", "--in-flight", "2"])
        finally:
            stop(processes)
        if err.count(b"\n") != 2:
            fail(f"--scheduler: expected an error line for the missing path and the folder: {err!r}")
    print("dask recipe: all checks passed")


if __name__ == "__main__":
    main()
