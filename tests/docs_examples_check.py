#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs every example of the README and the manual page on the test files and compares what
morvi prints with what the documents show.

  docs_examples_check.py README MANUAL BINARY DATA

The examples are the commands of the README's code blocks that run morvi or jq, every command of
the manual's EXAMPLES section, and every other ".EX" block of the manual that begins with a
"$ " command. They run with bash, in document order, in one scratch copy of DATA (tests/data),
so that paths in the output are the ones the documents show and files.ndjson written by one
example is there for the recipes after it; "morvi" is BINARY, found on PATH under that name.

- Where a document shows output after a command, standard output and standard error together
  must be those lines, byte for byte.
- Every command exits with 0, or with the status that a comment just before its block names:
  "<!-- exit status: 3 -->" in the README, '.\\" exit status: 3' in the manual.
- Every operand of a morvi command is a file or folder of DATA.
- A usage summary line, whose operands are words in capitals (FILE..., FOLDER), is not run, but
  the options it names must be morvi's; the manual's SYNOPSIS names every option of --help.

Exit 0 when every example holds, 1 otherwise, 77 when jq is missing.
"""

import difflib
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

SKIP = 77

# The escapes the manual's examples use, as a reader sees them.
ROFF_ESCAPES = {
    r"\-": "-", r"\(aq": "'", r"\(dq": '"', r"\(de": "°", r"\(em": "—", r"\(rs": "\\",
    r"\e": "\\", r"\&": "", r"\(ti": "~", r"\(ha": "^", r"\(ga": "`", r"\`": "`",
    r"\|": "", r"\^": "", r"\~": " ", r"\c": "",
}
ROFF_ESCAPE = re.compile(r"\\(\(..|.)")
STATUS_NOTE_README = re.compile(r"^<!-- exit status: (\d+) -->$")
STATUS_NOTE_MANUAL = re.compile(r'^\.\\" exit status: (\d+)$')
# Options that take the next word as their value.
VALUED = {"-j", "--jobs", "--files-from"}
PLACEHOLDER = re.compile(r"^[A-Z][A-Z_]*(\.\.\.)?$")
OPTION_WORD = re.compile(r"(?<![\w-])(--?[a-z0-9][a-z0-9-]*|--)(?![\w-])")


class Example:
    def __init__(self, where, command, shown, status, document):
        self.where, self.command, self.shown, self.status = where, command, shown, status
        # The manual's EXAMPLES all run; elsewhere only commands of morvi or jq do.
        self.document, self.always = document, False


def unescape_roff(line, where, faults):
    def one(match):
        escape = match.group(0)
        if escape in ROFF_ESCAPES:
            return ROFF_ESCAPES[escape]
        faults.append(f"{where}: escape {escape} in an example; the check does not know it")
        return escape
    return ROFF_ESCAPE.sub(one, line)


def incomplete(command):
    """Whether a shell command goes on on the next line: an open quote, a trailing | or \\."""
    stripped = command.rstrip()
    if stripped.endswith("|") or stripped.endswith("\\"):
        return True
    try:
        shlex.split(command, comments=True)
    except ValueError:
        return True
    return False


def console_examples(lines, where, status):
    """The "$ command" lines of a block, each with the output lines after it (None if none)."""
    examples, i = [], 0
    while i < len(lines):
        if not lines[i].startswith("$ "):
            i += 1
            continue
        command = lines[i][2:]
        i += 1
        while incomplete(command) and i < len(lines):
            command += "\n" + lines[i]
            i += 1
        shown = []
        while i < len(lines) and not lines[i].startswith("$ "):
            shown.append(lines[i])
            i += 1
        examples.append(Example(where, command, "".join(s + "\n" for s in shown) or None, status,
                                where.split(":")[0]))
    return examples


def readme_examples(text):
    """The README's examples: console blocks (```, with "$ " lines) and indented commands."""
    examples, status, lines, i = [], 0, text.splitlines(), 0
    while i < len(lines):
        line, where = lines[i], f"README.md:{i + 1}"
        note = STATUS_NOTE_README.match(line)
        if note:
            status = int(note.group(1))
            i += 1
            continue
        if line.startswith("```"):
            language = line[3:].strip()
            end = i + 1
            while end < len(lines) and not lines[end].startswith("```"):
                end += 1
            block = lines[i + 1:end]
            if language in ("", "console", "sh") and any(b.startswith("$ ") for b in block):
                examples += console_examples(block, where, status)
            status, i = 0, end + 1
            continue
        if line.startswith("    ") and line.strip() and (i == 0 or not lines[i - 1].strip()):
            # An indented block: a command per line at four spaces, deeper lines continue it.
            end = i
            commands = []
            while end < len(lines) and (lines[end].startswith("    ") or not lines[end].strip()):
                if lines[end].startswith("     ") and commands:
                    commands[-1][1] += "\n" + lines[end][4:]
                elif lines[end].strip():
                    commands.append([f"README.md:{end + 1}", lines[end][4:]])
                end += 1
            for where, command in commands:
                examples.append(Example(where, command, None, status, "README.md"))
            status, i = 0, end
            continue
        if line.strip():
            status = 0
        i += 1
    return examples


def manual_examples(text, faults):
    """The manual's examples: its EXAMPLES blocks, and "$ " blocks anywhere."""
    examples, status, section, lines, i = [], 0, "", text.splitlines(), 0
    while i < len(lines):
        line = lines[i]
        note = STATUS_NOTE_MANUAL.match(line)
        if note:
            status = int(note.group(1))
        elif line.startswith(".SH"):
            section = line[3:].strip().strip('"')
        elif line == ".EX":
            start = i + 1
            i += 1
            block = []
            while i < len(lines) and lines[i] != ".EE":
                where = f"morvi.1:{i + 1}"
                if lines[i][:1] in (".", "'"):
                    faults.append(f"{where}: a request inside an example block")
                # As the page's first lines say: some renderers make a bare - a Unicode hyphen
                # and a bare quote a curly one, which a reader could not type back.
                bare = set(ROFF_ESCAPE.sub("", lines[i])) & set("-'`")
                if bare:
                    faults.append(f"{where}: bare {' '.join(sorted(bare))} in an example; "
                                  "write \\-, \\(aq or \\(ga")
                block.append(unescape_roff(lines[i], where, faults))
                i += 1
            if section == "EXAMPLES" or (block and block[0].startswith("$ ")):
                found = console_examples(block, f"morvi.1:{start}", status)
                for example in found:
                    example.always = section == "EXAMPLES"
                if section == "EXAMPLES" and not found:
                    faults.append(f"morvi.1:{start}: an example block without a \"$ \" command")
                examples += found
            status = 0
        elif not line.startswith('.\\"') and line not in (".PP", ".RS", ".RE"):
            status = 0
        i += 1
    return examples


def pipeline_commands(command):
    """The simple commands of a pipeline or list, each a list of words, comments dropped."""
    lexer = shlex.shlex(command, posix=True, punctuation_chars=True)
    lexer.commenters = "#"
    lexer.whitespace_split = True
    commands, current = [], []
    for word in lexer:
        if word in ("|", "||", "&&", ";", "&"):
            commands.append(current)
            current = []
        else:
            current.append(word)
    commands.append(current)
    # Leading variable assignments are not the command's name.
    return [[w for n, w in enumerate(c) if not (re.match(r"^\w+=", w) and
                                                 all(re.match(r"^\w+=", x) for x in c[:n + 1]))]
            for c in commands if c]


def morvi_operands(words):
    """The file operands of a morvi command's words (after "morvi"), redirections dropped."""
    operands, i, options_end = [], 0, False
    while i < len(words):
        word = words[i]
        redirect = word in (">", ">>", "<", "&>") or re.match(r"^\d*>", word)
        if redirect or (word.isdigit() and i + 1 < len(words) and words[i + 1] in (">", ">>")):
            i += 2 if redirect else 3  # "2>file" reaches shlex as 2, >, file
            continue
        if not options_end and word == "--":
            options_end = True
        elif not options_end and word in VALUED:
            if word == "--files-from" and i + 1 < len(words) and words[i + 1] != "-":
                operands.append(words[i + 1])
            i += 1
        elif options_end or word == "-" or not word.startswith("-"):
            if word != "-":
                operands.append(word)
        i += 1
    return operands


def help_options(binary):
    """The option groups that morvi --help names: each a set of spellings of one option."""
    usage = subprocess.run([binary, "--help"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE).stderr.decode("utf-8")
    lines = usage.splitlines()
    groups = [{w} for w in OPTION_WORD.findall(lines[0].split(" ", 2)[2])] if lines else []
    for line in lines[1:]:
        if line.lstrip().startswith("-"):
            names = re.split(r"\s{2,}", line.strip())[0]
            groups.append({w for w in OPTION_WORD.findall(names)})
    return groups


# --help names neither itself nor --version, which print and exit at once.
OWN_OPTIONS = [{"--help", "-h"}, {"--version"}]


def synopsis_options(manual, faults):
    """The option words of the manual's SYNOPSIS, as a reader sees them."""
    inside, words = False, set()
    for n, line in enumerate(manual.splitlines(), 1):
        if line.startswith(".SH"):
            inside = line == ".SH SYNOPSIS"
            continue
        if inside:
            text = unescape_roff(re.sub(r"^\.\w+\s*", "", line), f"morvi.1:{n}", faults)
            words.update(OPTION_WORD.findall(text.replace('"', " ")))
    return words


def check_options(faults, binary, manual, synopsis_lines):
    """Checks the SYNOPSIS and the usage summaries; returns the options morvi has."""
    groups = help_options(binary)
    if not groups:
        faults.append("morvi --help names no option")
        return set()
    known = set().union(*groups, *OWN_OPTIONS)
    named = synopsis_options(manual, faults)
    for group in groups + OWN_OPTIONS:
        if not group & named:
            faults.append(f"SYNOPSIS does not name {' or '.join(sorted(group))}")
    for word in sorted(named - known):
        faults.append(f"SYNOPSIS names {word}, which morvi --help does not")
    for example in synopsis_lines:
        for words in pipeline_commands(example.command):
            for word in words[1:] if words[0] == "morvi" else []:
                if word.startswith("-") and word != "-" and word not in known:
                    faults.append(f"{example.where}: {word} is not an option of morvi --help")
    return known


def show_difference(shown, got):
    lines = difflib.unified_diff(shown.splitlines(True), got.splitlines(True), "shown", "printed",
                                 n=1)
    return "".join(list(lines)[:30])


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    readme_path, manual_path = argv[1], argv[2]
    binary, data = os.path.abspath(argv[3]), os.path.abspath(argv[4])
    if shutil.which("jq") is None:
        print("jq is not installed (scripts/deps installs it): the examples were not run")
        return SKIP
    with open(readme_path, encoding="utf-8") as f:
        readme = f.read()
    with open(manual_path, encoding="utf-8") as f:
        manual = f.read()
    faults = []
    examples = readme_examples(readme) + manual_examples(manual, faults)

    runnable, synopsis = [], []
    for example in examples:
        commands = pipeline_commands(example.command)
        names = [c[0] for c in commands]
        if not example.always and "morvi" not in names and "jq" not in names:
            continue  # building, installing, the cluster: not morvi on a file
        if any(PLACEHOLDER.match(w) for c in commands if c[0] == "morvi" for w in c[1:]):
            synopsis.append(example)
            continue
        runnable.append(example)
    known = check_options(faults, binary, manual, synopsis)

    with tempfile.TemporaryDirectory() as scratch:
        bindir, home = os.path.join(scratch, "bin"), os.path.join(scratch, "home")
        os.mkdir(bindir)
        os.mkdir(home)
        os.symlink(binary, os.path.join(bindir, "morvi"))
        env = dict(os.environ, PATH=bindir + os.pathsep + os.environ.get("PATH", ""),
                   HOME=home, LC_ALL="C.UTF-8")
        # Each document in a copy of its own, so that its recipes read only what it wrote.
        copies = {}
        for document in ("README.md", "morvi.1"):
            copies[document] = os.path.join(scratch, document)
            shutil.copytree(data, copies[document], symlinks=True)
        for example in runnable:
            work = copies[example.document]
            head = f"{example.where}: {example.command.splitlines()[0]}"
            for words in pipeline_commands(example.command):
                if words[0] != "morvi":
                    continue
                for word in words[1:]:
                    option = re.sub(r"^(--[a-z-]+)=.*|^(-j)\d+$", r"\1\2", word)
                    if option.startswith("-") and option != "-" and option not in known:
                        faults.append(f"{head}: {word} is not an option of morvi --help")
                for operand in morvi_operands(words[1:]):
                    inside = os.path.normpath(os.path.join(data, operand))
                    if (os.path.isabs(operand) or operand.startswith("~")
                            or not inside.startswith(os.path.abspath(data) + os.sep)
                            or not os.path.lexists(inside)):
                        faults.append(f"{head}: names {operand}, which is not in tests/data")
            r = subprocess.run(["bash", "-o", "pipefail", "-c", example.command], cwd=work,
                               env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, timeout=300)
            got = r.stdout.decode("utf-8", errors="surrogateescape")
            if r.returncode != example.status:
                faults.append(f"{head}: exited {r.returncode}, the document says "
                              f"{example.status}: {got[:300]!r}")
            if example.shown is not None and got != example.shown:
                faults.append(f"{head}: printed other lines than it shows\n"
                              + show_difference(example.shown, got))

    for fault in faults:
        print(fault, file=sys.stderr)
    shown = sum(e.shown is not None for e in runnable)
    print(f"{len(runnable)} examples run ({shown} with their output shown), "
          f"{len(synopsis)} usage lines checked: {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
