#!/usr/bin/env python3
"""Fails on an include that climbs a floor.

The floors are ARCHITECTURE.md's tables whose first two columns are "floor" and "folder".
Each table is one house: the whole tree, or, when the header reads "folder of `X/`", the
folder X. Its rows name folders ("Decoder/") or single files ("ViewerLogging.h") in
backticks, relative to the house; a row saying "top-level files" holds the files directly in
the house's folder. A floor is "ground" (0) or a number; a file may include only files of its
own floor or below. Rows on the floor "beside" stand apart: includes to and from them are not
checked. Every C or C++ file of a house must stand on one of its rows, and every row must name
something that exists, so a new folder or a stale row fails too.

A quoted include is resolved as the compiler would: beside the including file first, then by
the path's ending among the tree's files (include folders are given bare), preferring the
includer's own top folder when several files end so.

Usage: check-floors.py [root] [architecture.md]"""
import os
import re
import sys

SOURCES = (".h", ".hpp", ".cpp", ".c", ".inc")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include\s+"([^"]+)"', re.M)
TOP_LEVEL = "top-level files"


def floor_number(text):
    text = text.strip().lower()
    if text == "ground":
        return 0
    if text == "beside":
        return "beside"
    if text.isdigit():
        return int(text)
    return None


def cells_of(line):
    if not line.startswith("|"):
        return None
    return [c.strip() for c in line.strip().strip("|").split("|")]


def read_houses(path):
    """[(house folder, [(entry, floor, line number)])]; an entry "" is the house's own files."""
    houses = []
    rows = None
    with open(path, encoding="utf-8") as page:
        for number, line in enumerate(page, 1):
            cells = cells_of(line)
            if cells and len(cells) >= 2 and cells[0].lower() == "floor" and cells[1].lower().startswith("folder"):
                named = re.findall(r"`([^`]+)`", cells[1])
                prefix = named[0].rstrip("/") + "/" if named else ""
                rows = []
                houses.append((prefix, rows))
                continue
            if rows is None:
                continue
            if not cells:
                rows = None
                continue
            if set(cells[0]) <= set("-: "):
                continue
            floor = floor_number(cells[0])
            if floor is None:
                rows = None
                continue
            if TOP_LEVEL in cells[1].lower():
                rows.append(("", floor, number))
            for entry in re.findall(r"`([^`]+)`", cells[1]):
                is_file = os.path.splitext(entry)[1] in SOURCES
                rows.append((entry if is_file else entry.rstrip("/") + "/", floor, number))
    return [(prefix, rows) for prefix, rows in houses if rows]


def tree_files(root):
    found = []
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = sorted(d for d in dirnames if d != ".git" and not d.startswith("build"))
        for name in filenames:
            if name.endswith(SOURCES):
                found.append(os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/"))
    return sorted(found)


def place(prefix, rows, path):
    """(entry, floor) of the row holding the path (the longest entry wins), or None."""
    if not path.startswith(prefix):
        return None
    inner = path[len(prefix):]
    best = None
    for entry, floor, _ in rows:
        if entry == "":
            hit = "/" not in inner
        elif entry.endswith("/"):
            hit = inner.startswith(entry)
        else:
            hit = inner == entry
        if hit and (best is None or len(entry) > len(best[0])):
            best = (entry, floor)
    return best


def resolve(path, name, root, by_ending):
    beside = os.path.normpath(os.path.join(os.path.dirname(path), name)).replace(os.sep, "/")
    if os.path.isfile(os.path.join(root, beside)):
        return [beside]
    targets = by_ending.get(name, [])
    if len(targets) > 1:
        same = [t for t in targets if t.split("/")[0] == path.split("/")[0]]
        targets = same or targets
    return targets


def check(root, architecture):
    """The faults found, one line each; raises ValueError when the page has no floor table."""
    houses = read_houses(architecture)
    if not houses:
        raise ValueError(f"{architecture} has no floor table")
    files = tree_files(root)
    by_ending = {}
    for f in files:
        parts = f.split("/")
        for i in range(len(parts)):
            by_ending.setdefault("/".join(parts[i:]), []).append(f)
    faults = []
    page = os.path.basename(architecture)
    for prefix, rows in houses:
        for entry, _, number in rows:
            where = prefix + entry
            if entry and not os.path.exists(os.path.join(root, where)):
                faults.append(f"{page}:{number}: `{entry}` names nothing in the tree ({where})")
        for f in files:
            if f.startswith(prefix) and place(prefix, rows, f) is None:
                faults.append(f"{f}: stands on no floor of the table of {prefix or 'the tree'}")
    for f in files:
        try:
            with open(os.path.join(root, f), encoding="utf-8", errors="replace") as source_file:
                text = source_file.read()
        except OSError:
            continue
        for match in INCLUDE.finditer(text):
            targets = resolve(f, match.group(1), root, by_ending)
            for prefix, rows in houses:
                source = place(prefix, rows, f)
                if source is None or source[1] == "beside":
                    continue
                for target in targets:
                    dest = place(prefix, rows, target)
                    if dest is None or dest[1] == "beside" or dest[0] == source[0]:
                        continue
                    if dest[1] > source[1]:
                        line = text.count("\n", 0, match.start()) + 1
                        faults.append(f"{f}:{line}: includes {target}: {prefix}{dest[0] or TOP_LEVEL} "
                                      f"(floor {dest[1]}) is above {prefix}{source[0] or TOP_LEVEL} "
                                      f"(floor {source[1]})")
    return sorted(set(faults))


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    architecture = argv[2] if len(argv) > 2 else os.path.join(root, "ARCHITECTURE.md")
    try:
        faults = check(root, architecture)
    except (OSError, ValueError) as error:
        print(f"check-floors: {error}", file=sys.stderr)
        return 2
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-floors: {len(faults)} fault(s) against ARCHITECTURE.md's floor tables", file=sys.stderr)
        return 1
    print("check-floors: every include stays on its floor or goes down")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
