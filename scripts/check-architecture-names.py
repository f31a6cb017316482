#!/usr/bin/env python3
"""Fails when a name ARCHITECTURE.md writes in backticks is not in the tree.

A back-quoted path passes when some file or folder of the tree ends with it; every other
back-quoted span is split into its names
(`QCoreServiceManager::RequestToCoreService`, `DragKeys.treeItems`, `"[QSVCMAN] "`), and each
name must occur as a word in the tree's code, QML, build files or scripts (the Markdown pages
do not count, so a name only written about fails).

Usage: check-architecture-names.py [root] [architecture.md]"""
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
TEXT = (".h", ".hpp", ".cpp", ".c", ".inc", ".qml", ".js", ".py", ".sh", ".cmake", ".txt", ".qrc",
        ".tsv", ".conf", ".map", ".in", ".json", ".toml", ".ini", ".supp")
SPAN = re.compile(r"`([^`\n]+)`")
WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")


def tree_words(root):
    """Every word of the tree's text files, and every path ending (folders end with "/")."""
    words = set()
    endings = set()
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = [d for d in dirnames if d != ".git" and not d.startswith("build")]
        relative = os.path.relpath(dirpath, root).split(os.sep)
        if relative != ["."]:
            for i in range(len(relative)):
                endings.add("/".join(relative[i:]) + "/")
        for name in filenames:
            parts = ([] if relative == ["."] else relative) + [name]
            for i in range(len(parts)):
                endings.add("/".join(parts[i:]))
            if name.endswith(TEXT) or name in ("CMakeLists.txt", "run", ".clang-format"):
                try:
                    with open(os.path.join(dirpath, name), encoding="utf-8", errors="replace") as f:
                        words.update(WORD.findall(f.read()))
                except OSError:
                    pass
    return words, endings


def is_path(span):
    return "/" in span and " " not in span and not span.startswith(("http", "/")) and "::" not in span


def main():
    root = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else ROOT
    page = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "ARCHITECTURE.md")
    words, endings = tree_words(root)
    missing = []
    with open(page, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            for span in SPAN.findall(line):
                # A path may be written from any folder down, as the text around it says.
                if is_path(span) and span.rstrip(".,;:") in endings:
                    continue
                for word in WORD.findall(span):
                    if len(word) > 1 and word not in words:
                        missing.append((number, span, word))
    for number, span, what in missing:
        print(f"{os.path.basename(page)}:{number}: `{span}`: {what}")
    if missing:
        print(f"check-architecture-names: {len(missing)} name(s) of ARCHITECTURE.md are not in the tree",
              file=sys.stderr)
        return 1
    print("check-architecture-names: every back-quoted name of ARCHITECTURE.md is in the tree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
