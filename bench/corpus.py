# SPDX-License-Identifier: MIT
"""Corpus builder: lays out the mixed and the photo corpus as hard links (copies where a link
cannot be made) under the work directory, from files that other programs wrote.

Selection is deterministic: directories and names are walked in sorted order and the choice is
a fixed function of the sorted lists, so the same machine image gives the same corpus. Nothing
is left out silently: every file met that is not taken is counted under its reason.
"""

import collections
import hashlib
import os
import shutil

SYSTEM_ROOTS = ["/usr/share", "/usr/lib"]
# The tree corpus mirrors the nesting of /usr; /usr/local is left out, since what it holds is
# whatever was put on this machine by hand, not what the image gives every machine.
TREE_EXCLUDED = {"local"}
PHOTO_EXTENSIONS = {"jpg", "jpeg", "tif", "tiff", "heic", "heif"}


def extension_key(name):
    """Lower-case text after the last dot of a file name; '' when there is none."""
    dot = name.rfind(".")
    return name[dot + 1:].lower() if dot >= 0 else ""


def walk_files(root, skipped):
    """Regular files under root in sorted order; symbolic links and special files are counted in
    `skipped` by reason (a link's target, where it is a regular file, is met on its own)."""
    files = []
    for directory, dirnames, filenames in os.walk(root, followlinks=False,
                                                  onerror=lambda e: skipped.update(["unreadable directory"])):
        dirnames.sort()
        for name in sorted(filenames):
            path = os.path.join(directory, name)
            try:
                st = os.lstat(path)
            except OSError:
                skipped["vanished or unreadable"] += 1
                continue
            if os.path.islink(path):
                skipped["symbolic link"] += 1
            elif not os.path.isfile(path) or not st.st_mode & 0o444:
                skipped["not a regular readable file"] += 1
            else:
                files.append(path)
        # Links to directories are in dirnames; os.walk does not follow them.
        for name in dirnames:
            if os.path.islink(os.path.join(directory, name)):
                skipped["symbolic link"] += 1
    return files


def spread(group, k):
    """k members of a sorted group, evenly spaced, so that one directory does not fill a quota."""
    g = len(group)
    return [group[(j * g) // k] for j in range(k)]


def select_mixed(files, target):
    """At least `target` files of as many formats as the list holds: every extension gets the
    same quota q (or all of its files when it has fewer), with q the least that reaches target."""
    groups = collections.defaultdict(list)
    for path in files:
        groups[extension_key(os.path.basename(path))].append(path)
    if len(files) <= target:
        return list(files), len(groups)
    low, high = 1, max(len(g) for g in groups.values())
    while low < high:
        q = (low + high) // 2
        if sum(min(len(g), q) for g in groups.values()) >= target:
            high = q
        else:
            low = q + 1
    chosen = []
    for key in sorted(groups):
        group = groups[key]
        chosen.extend(spread(group, min(len(group), low)))
    return sorted(chosen), len(groups)


def place(sources_and_targets, stats):
    """Hard-links each source to its target, copying where linking fails (another file system,
    a read-only source that refuses links)."""
    for source, target in sources_and_targets:
        os.makedirs(os.path.dirname(target), exist_ok=True)
        try:
            os.link(source, target)
            stats["hard-linked"] += 1
        except OSError:
            shutil.copyfile(source, target)
            stats["copied"] += 1


def _write_lists(work, name, targets, sources):
    """The NUL-separated list that xargs reads, and a manifest of where each file came from."""
    list_path = os.path.join(work, name + ".list")
    with open(list_path, "wb") as f:
        for t in targets:
            f.write(os.fsencode(t) + b"\0")
    digest = hashlib.sha256()
    with open(os.path.join(work, name + ".manifest"), "wb") as f:
        for t, s in zip(targets, sources):
            line = os.fsencode(s) + b"\t" + os.fsencode(t) + b"\n"
            f.write(line)
            digest.update(os.fsencode(s) + b"\n")
    return list_path, digest.hexdigest()[:16]


def _summary(targets):
    formats = collections.Counter(extension_key(os.path.basename(t)) for t in targets)
    size = 0
    for t in targets:
        size += os.stat(t).st_size
    return formats, size


def build_mixed(work, shared_corpus, target=10000):
    root = os.path.join(work, "mixed")
    shutil.rmtree(root, ignore_errors=True)
    skipped = collections.Counter()
    system = []
    for r in SYSTEM_ROOTS:
        system.extend(walk_files(r, skipped))
    seen = len(system)
    chosen, extensions = select_mixed(system, target)
    skipped["not chosen by the per-format quota"] += seen - len(chosen)
    corpus_files = walk_files(shared_corpus, skipped)
    sources = chosen + corpus_files
    targets = [os.path.join(root, "usr", os.path.relpath(s, "/usr")) for s in chosen]
    targets += [os.path.join(root, "corpus", os.path.relpath(s, shared_corpus)) for s in corpus_files]
    stats = collections.Counter()
    place(zip(sources, targets), stats)
    order = sorted(range(len(targets)), key=lambda i: targets[i])
    targets = [targets[i] for i in order]
    sources = [sources[i] for i in order]
    list_path, digest = _write_lists(work, "mixed", targets, sources)
    formats, size = _summary(targets)
    return {
        "name": "mixed", "list": list_path, "files": len(targets), "bytes": size,
        "extensions": len(formats), "system_seen": seen, "system_extensions": extensions,
        "from_system": len(chosen), "from_corpus": len(corpus_files),
        "skipped": dict(skipped), "placed": dict(stats), "manifest_digest": digest,
    }


def build_photo(work, shared_corpus, target=2000):
    root = os.path.join(work, "photo")
    shutil.rmtree(root, ignore_errors=True)
    skipped = collections.Counter()
    photos = []
    for path in walk_files(shared_corpus, skipped):
        if extension_key(os.path.basename(path)) in PHOTO_EXTENSIONS:
            photos.append(path)
        else:
            skipped["not a photograph (by extension)"] += 1
    if not photos:
        raise SystemExit("no photographs found under " + shared_corpus)
    repeats = -(-target // len(photos))
    sources, targets = [], []
    for r in range(repeats):
        for p in photos:
            sources.append(p)
            targets.append(os.path.join(root, "copy%02d" % r, os.path.relpath(p, shared_corpus)))
    stats = collections.Counter()
    place(zip(sources, targets), stats)
    list_path, digest = _write_lists(work, "photo", targets, sources)
    formats, size = _summary(targets)
    return {
        "name": "photo", "list": list_path, "files": len(targets), "bytes": size,
        "distinct": len(photos), "repeats": repeats, "extensions": len(formats),
        "formats": dict(formats), "skipped": dict(skipped), "placed": dict(stats),
        "manifest_digest": digest,
    }


def tree_roots(usr="/usr"):
    """The folders of /usr that the tree corpus draws from, in sorted order."""
    return [os.path.join(usr, name) for name in sorted(os.listdir(usr))
            if name not in TREE_EXCLUDED and os.path.isdir(os.path.join(usr, name))
            and not os.path.islink(os.path.join(usr, name))]


def select_tree(system, corpus_files, target):
    """Every corpus file, and system files evenly spread over their sorted list so that the
    tree has `target` files in all: every directory is thinned alike, so the nesting stays the
    system's own."""
    want = target - len(corpus_files)
    if want > len(system):
        raise SystemExit("a tree of %d files needs %d system files; this machine has %d"
                         % (target, want, len(system)))
    return spread(sorted(system), want) if want > 0 else []


def tree_targets(root, chosen, corpus_files, shared_corpus, usr="/usr"):
    """Where each chosen file goes: its path below /usr, or below the shared corpus, under root."""
    targets = [os.path.join(root, "usr", os.path.relpath(s, usr)) for s in chosen]
    targets += [os.path.join(root, "corpus", os.path.relpath(s, shared_corpus)) for s in corpus_files]
    return targets


def tree_shape(root, targets):
    """Directories, depth below root (files and their median), and the largest directory."""
    depths = sorted(os.path.relpath(t, root).count(os.sep) for t in targets)
    per_dir = collections.Counter(os.path.dirname(t) for t in targets)
    directories = set()
    for d in per_dir:
        while d != root and d not in directories:
            directories.add(d)
            d = os.path.dirname(d)
    return {"directories": len(directories) + 1, "max_depth": depths[-1],
            "median_depth": depths[len(depths) // 2], "largest_directory": max(per_dir.values())}


def build_trees(work, shared_corpus, sizes):
    """The tree corpora: for each (name, file count), a folder of that many hard links laid out
    with the nesting of /usr and of the shared corpus. /usr is walked once for all of them."""
    skipped = collections.Counter()
    system = []
    for r in tree_roots():
        system.extend(walk_files(r, skipped))
    corpus_files = walk_files(shared_corpus, skipped)
    out = []
    for name, target in sizes:
        root = os.path.join(work, name)
        shutil.rmtree(root, ignore_errors=True)
        chosen = select_tree(system, corpus_files, target)
        sources = chosen + corpus_files
        targets = tree_targets(root, chosen, corpus_files, shared_corpus)
        stats = collections.Counter()
        place(zip(sources, targets), stats)
        list_path, digest = _write_lists(work, name, targets, sources)
        formats, size = _summary(targets)
        info = {
            "name": name, "root": root, "list": list_path, "files": len(targets), "bytes": size,
            "extensions": len(formats), "system_seen": len(system), "from_system": len(chosen),
            "from_corpus": len(corpus_files), "roots": tree_roots(),
            "skipped": dict(skipped, **{"not chosen by the even spread": len(system) - len(chosen)}),
            "placed": dict(stats), "manifest_digest": digest,
        }
        info.update(tree_shape(root, targets))
        out.append(info)
    return out
