# SPDX-License-Identifier: MIT
"""morvi's Python module over blobs in memory, against python3-magic on the same bytes, in one
process: the Python part of bench/run's library section. bench/run starts it with Debian's
interpreter and the build tree's copy of the module:

    PYTHONPATH=BUILD/python /usr/bin/python3 bench/python_calls.py LIST ROUNDS THREADS

LIST is a NUL-separated list of files; every file is read whole into memory first, and each call
is given the whole blob and its path as the name, as a user who holds the bytes would call.
Prints one JSON object: per job the time of a pass over every blob, median of the rounds.
"""

import hashlib
import json
import os
import statistics
import sys
import threading
import time

# Imported by main(), so that the benchmark's tests can check the sharing of the threads without
# either module.
magic = morvi = None


def read_list(path):
    with open(path, "rb") as f:
        return [os.fsdecode(p) for p in f.read().split(b"\0") if p]


def load(names):
    blobs = []
    for name in names:
        with open(name, "rb") as f:
            blobs.append(f.read())
    return blobs


def identify_pass(blobs, names):
    for blob, name in zip(blobs, names):
        morvi.identify(blob, name)


def report_pass(blobs, names):
    for blob, name in zip(blobs, names):
        morvi.report(blob, name)


def magic_pass(blobs, names):
    for blob in blobs:
        magic.from_buffer(blob)


def threaded(call, blobs, names, threads):
    """Seconds for `threads` threads to make call(blob, name) once per blob between them.

    The threads draw indexes from one shared iterator (its next() is atomic under the GIL), so
    that a few large blobs do not leave one thread working alone at the end."""
    indexes = iter(range(len(blobs)))
    start_line = threading.Barrier(threads + 1)

    def work():
        start_line.wait()
        for i in indexes:
            call(blobs[i], names[i])

    workers = [threading.Thread(target=work) for _ in range(threads)]
    for w in workers:
        w.start()
    start_line.wait()
    started = time.perf_counter()
    for w in workers:
        w.join()
    return time.perf_counter() - started


def timed_pass(job, blobs, names):
    started = time.perf_counter()
    job(blobs, names)
    return time.perf_counter() - started


def jobs_for(threads):
    """{name: function(blobs, names) -> seconds} of every timed job."""
    jobs = {
        "morvi.identify": lambda b, n: timed_pass(identify_pass, b, n),
        "magic.from_buffer": lambda b, n: timed_pass(magic_pass, b, n),
        "morvi.report": lambda b, n: timed_pass(report_pass, b, n),
    }
    for count in sorted({1, threads}):
        jobs["morvi.report, %d threads" % count] = (
            lambda b, n, count=count: threaded(morvi.report, b, n, count))
        jobs["morvi.identify, %d threads" % count] = (
            lambda b, n, count=count: threaded(morvi.identify, b, n, count))
    return jobs


def checks(blobs, names):
    """One untimed pass of each call, which also loads libmagic's database: what each found."""
    identified = by_magic = reported = 0
    magic_digest = hashlib.sha256()
    magic_data = 0
    for blob, name in zip(blobs, names):
        found = morvi.identify(blob, name)
        identified += found.identified
        by_magic += found.identified_by == "magic"
        reported += bool(morvi.report(blob, name).get("identified"))
        described = magic.from_buffer(blob)
        magic_digest.update(described.encode("utf-8", "surrogateescape") + b"\n")
        magic_data += described == "data"
    return {"identified": identified, "identified_by_magic": by_magic, "report_identified": reported,
            "magic_sha256": magic_digest.hexdigest()[:16], "magic_data": magic_data}


def main():
    global magic, morvi
    import magic
    import morvi
    list_path, rounds, threads = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    names = read_list(list_path)
    blobs = load(names)
    out = {"files": len(blobs), "bytes": sum(len(b) for b in blobs), "threads": threads,
           "processors": len(os.sched_getaffinity(0)), "python": sys.version.split()[0],
           "executable": sys.executable, "morvi": morvi.version,
           "magic_version": getattr(magic, "version", lambda: None)()}
    out.update(checks(blobs, names))
    jobs = jobs_for(threads)
    keys = list(jobs)
    samples = {k: [] for k in keys}
    for r in range(rounds):
        shift = r % len(keys)
        for k in keys[shift:] + keys[:shift]:
            samples[k].append(jobs[k](blobs, names))
        print("[python_calls] round %d/%d done" % (r + 1, rounds), file=sys.stderr, flush=True)
    out["timings"] = {k: {"median": statistics.median(v), "samples": v} for k, v in samples.items()}
    json.dump(out, sys.stdout, indent=1)
    print()


if __name__ == "__main__":
    main()
