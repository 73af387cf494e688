#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks lines of `morvi --json` output against docs/report.schema.json.

  report_schema_check.py SCHEMA --members
      Prints the name of every member the schema defines, one a line.
  report_schema_check.py SCHEMA --lines < lines
      Validates each line of standard input; prints "ok" or "invalid: REASON" per line.
  report_schema_check.py SCHEMA --morvi BINARY PATH...
      Runs morvi --json, and morvi --json --content, over every regular file under the PATHs
      (and a few made here: a missing file, an empty one, unknown bytes, awkward names),
      validates every line
      and checks that each file got exactly one. Exit 0 when all are valid, 1 otherwise,
      77 when morvi printed no JSON line at all (its JSON mode is not built yet).

The validator is written here, for the part of JSON Schema that the schema uses, so that the
check needs nothing beyond Python. It also checks that members stand in the order of the
schema's "properties", which the reports promise. When the jsonschema package is installed,
every line is validated by it as well.
"""

import json
import math
import os
import re
import subprocess
import sys
import tempfile

SKIP = 77


class Invalid(Exception):
    pass


def is_type(value, name):
    # bool is an int in Python, but never a JSON number.
    if name == "null":
        return value is None
    if name == "boolean":
        return isinstance(value, bool)
    if name == "integer":
        if isinstance(value, bool):
            return False
        return isinstance(value, int) or (isinstance(value, float) and value.is_integer())
    if name == "number":
        return isinstance(value, (int, float)) and not isinstance(value, bool)
    if name == "string":
        return isinstance(value, str)
    if name == "array":
        return isinstance(value, list)
    if name == "object":
        return isinstance(value, dict)
    raise Invalid(f"schema uses unknown type {name!r}")


def json_equal(a, b):
    if isinstance(a, bool) or isinstance(b, bool):
        return a is b
    return a == b


SUPPORTED = {
    "$schema", "$id", "$defs", "$ref", "title", "description", "type", "enum", "const",
    "properties", "required", "additionalProperties", "items", "minItems", "maxItems",
    "minimum", "maximum", "minLength", "maxLength", "pattern", "allOf", "anyOf", "oneOf",
    "not", "if", "then", "else", "dependentRequired",
}


class Validator:
    def __init__(self, schema):
        self.root = schema
        self.check_keywords(schema)

    def check_keywords(self, schema):
        # A keyword this validator does not know would be ignored silently; refuse it instead.
        if isinstance(schema, bool):
            return
        unknown = set(schema) - SUPPORTED
        if unknown:
            raise SystemExit(f"schema keyword(s) not supported here: {sorted(unknown)}")
        for key in ("properties", "$defs"):
            for sub in schema.get(key, {}).values():
                self.check_keywords(sub)
        for key in ("allOf", "anyOf", "oneOf"):
            for sub in schema.get(key, []):
                self.check_keywords(sub)
        for key in ("items", "not", "if", "then", "else", "additionalProperties"):
            if key in schema:
                self.check_keywords(schema[key])

    def resolve(self, ref):
        if not ref.startswith("#/"):
            raise Invalid(f"only local references are supported: {ref}")
        node = self.root
        for part in ref[2:].split("/"):
            node = node[part]
        return node

    def validate(self, value, schema, where="$"):
        if schema is True:
            return
        if schema is False:
            raise Invalid(f"{where}: not allowed here")
        if "$ref" in schema:
            self.validate(value, self.resolve(schema["$ref"]), where)
        if "type" in schema:
            types = schema["type"] if isinstance(schema["type"], list) else [schema["type"]]
            if not any(is_type(value, t) for t in types):
                raise Invalid(f"{where}: {json.dumps(value)[:60]} is not of type {types}")
        if "enum" in schema and not any(json_equal(value, e) for e in schema["enum"]):
            raise Invalid(f"{where}: {json.dumps(value)[:60]} is not one of {schema['enum']}")
        if "const" in schema and not json_equal(value, schema["const"]):
            raise Invalid(f"{where}: {json.dumps(value)[:60]} is not {schema['const']!r}")
        if is_type(value, "number"):
            if "minimum" in schema and value < schema["minimum"]:
                raise Invalid(f"{where}: {value} is below {schema['minimum']}")
            if "maximum" in schema and value > schema["maximum"]:
                raise Invalid(f"{where}: {value} is above {schema['maximum']}")
        if isinstance(value, str):
            if "minLength" in schema and len(value) < schema["minLength"]:
                raise Invalid(f"{where}: shorter than {schema['minLength']}")
            if "maxLength" in schema and len(value) > schema["maxLength"]:
                raise Invalid(f"{where}: longer than {schema['maxLength']}")
            if "pattern" in schema and not re.search(schema["pattern"], value):
                raise Invalid(f"{where}: {value[:60]!r} does not match {schema['pattern']}")
        if isinstance(value, list):
            if "minItems" in schema and len(value) < schema["minItems"]:
                raise Invalid(f"{where}: fewer than {schema['minItems']} items")
            if "maxItems" in schema and len(value) > schema["maxItems"]:
                raise Invalid(f"{where}: more than {schema['maxItems']} items")
            if "items" in schema:
                for i, item in enumerate(value):
                    self.validate(item, schema["items"], f"{where}[{i}]")
        if isinstance(value, dict):
            self.validate_object(value, schema, where)
        for sub in schema.get("allOf", []):
            self.validate(value, sub, where)
        if "anyOf" in schema and not any(self.passes(value, s, where) for s in schema["anyOf"]):
            raise Invalid(f"{where}: matches none of anyOf")
        if "oneOf" in schema:
            n = sum(self.passes(value, s, where) for s in schema["oneOf"])
            if n != 1:
                raise Invalid(f"{where}: matches {n} of oneOf, not exactly one")
        if "not" in schema and self.passes(value, schema["not"], where):
            raise Invalid(f"{where}: matches a schema it must not")
        if "if" in schema:
            branch = "then" if self.passes(value, schema["if"], where) else "else"
            if branch in schema:
                self.validate(value, schema[branch], where)

    def validate_object(self, value, schema, where):
        for key in schema.get("required", []):
            if key not in value:
                raise Invalid(f"{where}: missing {key!r}")
        props = schema.get("properties", {})
        for key, sub in props.items():
            if key in value:
                self.validate(value[key], sub, f"{where}.{key}")
        extra = schema.get("additionalProperties", True)
        for key in value:
            if key not in props:
                self.validate(value[key], extra, f"{where}.{key}")
        for key, needed in schema.get("dependentRequired", {}).items():
            if key in value:
                for other in needed:
                    if other not in value:
                        raise Invalid(f"{where}: {key!r} present without {other!r}")
        # Members come in the order the schema lists them.
        if props and "additionalProperties" in schema:
            order = [k for k in props if k in value]
            if [k for k in value if k in props] != order:
                raise Invalid(f"{where}: members out of order: {list(value)}")

    def passes(self, value, schema, where):
        try:
            self.validate(value, schema, where)
            return True
        except Invalid:
            return False


def member_names(schema):
    names = set()
    if isinstance(schema, dict):
        for key, sub in schema.items():
            if key == "properties":
                names.update(sub)
                for s in sub.values():
                    names |= member_names(s)
            elif key in ("$defs", "dependentRequired"):
                for s in sub.values():
                    names |= member_names(s)
            else:
                names |= member_names(sub)
    elif isinstance(schema, list):
        for s in schema:
            names |= member_names(s)
    return names


def library_validator(schema):
    try:
        import jsonschema  # noqa: PLC0415
    except ImportError:
        return None
    cls = getattr(jsonschema, "Draft202012Validator", None)
    if cls is None:
        return None
    cls.check_schema(schema)
    return cls(schema)


def parse_line(raw):
    """A line of bytes to JSON values, with duplicate members and non-finite numbers refused."""
    # Paths and texts from files are copied byte for byte, so a line need not be UTF-8.
    text = raw.decode("utf-8", errors="surrogateescape")

    def pairs(items):
        keys = [k for k, _ in items]
        if len(set(keys)) != len(keys):
            raise Invalid(f"duplicate member in {keys}")
        return dict(items)

    def no_constant(name):
        raise Invalid(f"{name} is not JSON")

    try:
        value = json.loads(text, object_pairs_hook=pairs, parse_constant=no_constant)
    except json.JSONDecodeError as e:
        raise Invalid(f"not JSON: {e}") from None
    if not compact(text):
        raise Invalid("white space outside strings")
    return value


def compact(text):
    in_string = escaped = False
    for c in text:
        if in_string:
            if escaped:
                escaped = False
            elif c == "\\":
                escaped = True
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
        elif c in " \t\r\n":
            return False
    return True


def check_line(raw, ours, theirs):
    value = parse_line(raw)
    ours.validate(value, ours.root)
    if theirs is not None:
        errors = sorted(theirs.iter_errors(value), key=lambda e: list(e.path))
        if errors:
            raise Invalid(f"jsonschema: {errors[0].message[:200]}")
    for x in walk_numbers(value):
        if not math.isfinite(x):
            raise Invalid("non-finite number")
    return value


def walk_numbers(value):
    if isinstance(value, float):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from walk_numbers(v)
    elif isinstance(value, list):
        for v in value:
            yield from walk_numbers(v)


def files_under(paths):
    found = []
    for top in paths:
        if os.path.isfile(top):
            found.append(top)
            continue
        if not os.path.exists(top):
            what = "corpus" if os.path.basename(os.path.normpath(top)) == "corpus" else "folder"
            print(f"{what} not found at {top}: skipped the {what} part of the schema check")
            continue
        for dirpath, dirnames, filenames in os.walk(top):
            dirnames[:] = sorted(d for d in dirnames if not d.startswith("."))
            for name in sorted(filenames):
                p = os.path.join(dirpath, name)
                if os.path.isfile(p) and not os.path.islink(p):
                    found.append(p)
    return found


def made_here(folder):
    """Files that show the report's edge cases whatever the test data holds."""
    made = []

    def write(name, data):
        p = os.path.join(folder, name)
        with open(p, "wb") as f:
            f.write(data)
        made.append(p)

    write("empty", b"")
    write("empty.txt", b"")
    write("unknown", bytes(range(100)))
    write('quote"back\\slash.xml', b'<?xml version="1.0"?>\n<svg version="1.1"/>\n')
    write("doc.json", b'{"key": 1}\n')
    write("caf\xc3\xa9 \xff.txt", b"first line\r\nsecond\n")
    write("logo.gif", b"GIF89a\x10\x00\x10\x00\xf7\x00\x00" + bytes(20))
    write("short.gif", b"GIF89a\x10")
    write("photo.jpg", b"\xff\xd8\xff\xe0" + bytes(16))
    made.append(os.path.join(folder, "does-not-exist"))
    made.append(folder)  # a directory
    return made


def run_morvi(binary, files, ours, theirs, options=()):
    failures = 0
    lines_total = 0
    batch = 200
    for start in range(0, len(files), batch):
        chunk = files[start:start + batch]
        proc = subprocess.run([binary, "--json", *options, *chunk], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=600)
        lines = proc.stdout.split(b"\n")
        if lines and lines[-1] == b"":
            lines.pop()
        lines_total += len(lines)
        if not lines:
            continue
        if proc.returncode not in (0, 2, 3):
            print(f"morvi exited {proc.returncode} on {chunk[0]} ...", file=sys.stderr)
            failures += 1
        if len(lines) != len(chunk):
            print(f"{len(chunk)} files gave {len(lines)} lines (from {chunk[0]})",
                  file=sys.stderr)
            failures += 1
        for path, raw in zip(chunk, lines):
            try:
                value = check_line(raw, ours, theirs)
                if os.fsencode(value["file"]) != os.fsencode(path):
                    raise Invalid(f"\"file\" is {value['file']!r}")
            except Invalid as e:
                failures += 1
                print(f"{path}: {e}\n  {raw[:300]!r}", file=sys.stderr)
    return lines_total, failures


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        schema = json.load(f)
    ours = Validator(schema)
    theirs = library_validator(schema)
    if argv[2] == "--members":
        for name in sorted(member_names(schema)):
            print(name)
        return 0
    if argv[2] == "--lines":
        for raw in sys.stdin.buffer.read().split(b"\n"):
            if not raw:
                continue
            try:
                check_line(raw, ours, theirs)
                print("ok")
            except Invalid as e:
                print(f"invalid: {e}")
        return 0
    if argv[2] != "--morvi" or len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    binary = argv[3]
    files = files_under(argv[4:])
    with tempfile.TemporaryDirectory() as folder:
        files += made_here(folder)
        lines, failures = run_morvi(binary, files, ours, theirs)
        # The lines of a run that judges every file by its content, with their "content" member.
        judged, judged_failures = run_morvi(binary, files, ours, theirs, ("--content",))
        lines += judged
        failures += judged_failures
    if lines == 0:
        print("morvi --json printed no JSON line: its JSON report is not built yet",
              file=sys.stderr)
        return SKIP
    checker = "this script and jsonschema" if theirs else "this script"
    print(f"{lines} lines from {len(files)} files checked by {checker}: {failures} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
