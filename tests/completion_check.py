#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the shell completions of contrib/completion.

  completion_check.py BASH_COMPLETION ZSH_COMPLETION SOURCE_DIR

bash: the file loads in a non-interactive bash and registers a function for morvi
(`complete -p morvi`); then, for a table of command lines, the registered function is called as
bash calls it (COMP_WORDS, COMP_CWORD, then COMPREPLY is read), once in a plain bash and once
with bash-completion's helpers loaded where that package is installed. zsh: `zsh -n` where zsh
is installed. Both files must list the same options as the option words that src/cli/*.cpp
compares. Exit 0 when all hold, 1 otherwise.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

BASH_COMPLETION_LIBRARY = "/usr/share/bash-completion/bash_completion"


def bash(script, cwd, helpers):
    """Runs script in a non-interactive bash, after bash-completion's library when helpers."""
    prelude = f"source {BASH_COMPLETION_LIBRARY} >/dev/null 2>&1\n" if helpers else ""
    done = subprocess.run(["bash", "--norc", "--noprofile", "-c", prelude + script], cwd=cwd,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                          env={k: v for k, v in os.environ.items() if k != "BASH_ENV"},
                          check=False)
    return done.returncode, done.stdout, done.stderr


def quote(word):
    return "'" + word.replace("'", "'\\''") + "'"


def completions(completion, words, cwd, helpers):
    """COMPREPLY after completing the last of words (words[0] is morvi)."""
    line = " ".join(words)
    script = f"""source {quote(completion)} || exit 9
spec=$(complete -p morvi) || exit 8
function=${{spec#*-F }}; function=${{function%% *}}
COMP_WORDS=({" ".join(quote(w) for w in words)})
COMP_CWORD={len(words) - 1}
COMP_LINE={quote(line)}
COMP_POINT={len(line)}
COMPREPLY=()
"$function" morvi {quote(words[-1])} {quote(words[-2] if len(words) > 1 else "")}
printf '%s\\n' "${{COMPREPLY[@]}}"
"""
    status, out, err = bash(script, cwd, helpers)
    if status != 0:
        return None, f"exit {status}: {err.strip()}"
    return sorted(line for line in out.split("\n") if line), err.strip()


def option_words(text, pattern):
    return {m.group(1) for m in re.finditer(pattern, text)}


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    bash_file, zsh_file, source_dir = (os.path.abspath(a) for a in argv[1:])
    faults = []
    checked = 0

    # The option lists: bash's array, zsh's _arguments specs and the program's comparisons.
    with open(bash_file, encoding="utf-8") as f:
        bash_text = f.read()
    listed = re.search(r"^_morvi_options=\(([^)]*)\)", bash_text, re.M)
    bash_options = set(listed.group(1).split()) if listed else set()
    if not bash_options:
        faults.append(f"{bash_file}: no _morvi_options=( ... ) list")
    with open(zsh_file, encoding="utf-8") as f:
        zsh_text = f.read()
    zsh_options = set()
    block = re.search(r"^options=\($(.*?)^\)$", zsh_text, re.M | re.S)
    if not block:
        faults.append(f"{zsh_file}: no options=( ... ) list")
    for spec in re.findall(r"^\s*'[^\n]*$", block.group(1) if block else "", re.M):
        spec = re.sub(r"^\s*'(\([^)]*\))?", "", spec.strip())
        braces = re.match(r"'?\{([^}]*)\}", spec)
        names = braces.group(1).split(",") if braces else [re.split(r"[\[:']", spec)[0]]
        zsh_options.update(re.sub(r"[=+]$", "", n) for n in names if n.startswith("-"))
    zsh_options.add("--")  # _arguments -S handles it
    if zsh_options != bash_options:
        faults.append(f"bash and zsh list different options: bash only "
                      f"{sorted(bash_options - zsh_options)}, zsh only "
                      f"{sorted(zsh_options - bash_options)}")
    program = set()
    cli = os.path.join(source_dir, "src", "cli")
    for name in sorted(os.listdir(cli)) if os.path.isdir(cli) else []:
        if name.endswith(".cpp"):
            with open(os.path.join(cli, name), encoding="utf-8") as f:
                program |= option_words(f.read(), r'strn?cmp\(word, "(-[^"=]*)=?"')
    if program:
        if program != bash_options:
            faults.append(f"the completions and src/cli differ: completions only "
                          f"{sorted(bash_options - program)}, src/cli only "
                          f"{sorted(program - bash_options)}")
    else:
        print(f"no option comparisons found in {cli}/*.cpp: skipped comparing the completions' "
              "options with the program's")

    status, out, err = bash(f"source {quote(bash_file)} && complete -p morvi", source_dir, False)
    if status != 0 or not re.fullmatch(r"complete -F \S+ morvi\n", out):
        faults.append(f"complete -p morvi after loading {bash_file} in a non-interactive bash: "
                      f"exit {status}, {out!r} {err!r}")

    nproc = os.cpu_count() or 1
    counts = [str(n) for n in range(1, nproc + 1)]
    long_options = sorted(o for o in bash_options if o.startswith("--"))
    with tempfile.TemporaryDirectory() as work:
        for name in ["photo1.jpg", "photo2.heic", "list.txt", "--json-looking-file", "two words.png"]:
            open(os.path.join(work, name), "wb").close()
        os.mkdir(os.path.join(work, "pictures"))
        # (command line, expected COMPREPLY), the last word being the one completed.
        cases = [
            (["morvi", "--js"], ["--json"]),
            (["morvi", "--geo"], ["--geojson"]),
            (["morvi", "-r", "--no"], ["--no-progress"]),
            (["morvi", "--"], long_options),
            (["morvi", "-"], sorted(bash_options)),
            (["morvi", "--jobs", ""], sorted(counts)),
            (["morvi", "-j", "1"], sorted(c for c in counts if c.startswith("1"))),
            (["morvi", "--jobs", "=", ""], sorted(counts)),
            (["morvi", "--jobs", "=", "1"], sorted(c for c in counts if c.startswith("1"))),
            (["morvi", "--files-from", ""], sorted(["-", "photo1.jpg", "photo2.heic", "list.txt",
                                                     "--json-looking-file", "two words.png",
                                                     "pictures"])),
            (["morvi", "--files-from", "=", "li"], ["list.txt"]),
            (["morvi", "--files-from", "-"], ["-", "--json-looking-file"]),
            (["morvi", "pho"], ["photo1.jpg", "photo2.heic"]),
            (["morvi", "--json", "pic"], ["pictures"]),
            (["morvi", "two"], ["two words.png"]),
            (["morvi", "--", "--js"], ["--json-looking-file"]),
            (["morvi", "--files-from", "--", "--js"], ["--json"]),
            (["morvi", "--csv", "-0", "--files-from", "list.txt", "-r", "pho"],
             ["photo1.jpg", "photo2.heic"]),
        ]
        modes = [False]
        if os.path.isfile(BASH_COMPLETION_LIBRARY):
            modes.append(True)
        else:
            print(f"bash-completion not installed ({BASH_COMPLETION_LIBRARY} not found): "
                  "checked the completions in a plain bash only")
        for helpers in modes:
            for words, want in cases:
                got, err = completions(bash_file, words, work, helpers)
                checked += 1
                if got != want:
                    where = "with bash-completion" if helpers else "in a plain bash"
                    faults.append(f"{' '.join(words)!r} {where}: {got} ({err}), expected {want}")

    if shutil.which("zsh"):
        r = subprocess.run(["zsh", "-n", zsh_file], stderr=subprocess.PIPE, text=True,
                           check=False)
        checked += 1
        if r.returncode != 0:
            faults.append(f"zsh -n {zsh_file}: {r.stderr.strip()}")
        with open(zsh_file, encoding="utf-8") as f:
            if f.readline().strip() != "#compdef morvi":
                faults.append(f"{zsh_file} does not begin with #compdef morvi")
    else:
        print(f"zsh not installed: skipped the syntax check of {zsh_file}")

    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"completion: {checked} checks, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
