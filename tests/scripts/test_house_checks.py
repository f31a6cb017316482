#!/usr/bin/env python3
"""The rule checks of CI on small trees made here: each passes a tree that keeps its rule and
fails one that breaks it."""
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPTS = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
ROOT = os.path.dirname(SCRIPTS)

FLOORS_PAGE = """\
# Architecture

| floor | folder | what |
|---|---|---|
| ground | `Base/` | the base |
| 1 | `Lib/`, `Other/` | a library beside another |
| 2 | `App/` | the program |
| beside | `Side/` | apart |

| floor | folder of `Lib/` | what |
|---|---|---|
| ground | `Ground.h`, `util/` | the helpers |
| 1 | top-level files | the rest |
"""


def write(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(textwrap.dedent(text))


def run(script, *args):
    return subprocess.run([sys.executable, os.path.join(SCRIPTS, script), *args], capture_output=True, text=True)


class Tree(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="house-check-")
        self.addCleanup(shutil.rmtree, self.root)


class Floors(Tree):
    BASE = {
        "ARCHITECTURE.md": FLOORS_PAGE,
        "Base/Base.h": "#pragma once\n",
        "Lib/Ground.h": '#include "Base.h"\n',
        "Lib/util/Util.h": '#include "Ground.h"\n',
        "Lib/Lib.h": '#include "util/Util.h"\n#include "Base/Base.h"\n',
        "Other/Other.h": '#include "Lib.h"\n',
        "App/main.cpp": '#include "Lib.h"\n#include "Side.h"\n',
        "Side/Side.h": '#include "App/main.cpp"\n',
    }
    CASES = [
        # (what, extra files, expected exit, text the report must hold)
        ("downward and same-floor includes", {}, 0, "stays on its floor"),
        ("an include to a higher top folder", {"Base/Up.h": '#include "Lib.h"\n'}, 1,
         "Base/Up.h:1: includes Lib/Lib.h"),
        ("an include up inside one folder's house", {"Lib/util/Up.h": '\n#include "Lib.h"\n'}, 1,
         "Lib/util/Up.h:2: includes Lib/Lib.h"),
        ("an include found by its path's ending", {"Base/Deep.h": '#include "util/Util.h"\n'}, 1,
         "includes Lib/util/Util.h"),
        ("a folder on no floor", {"New/New.h": "#pragma once\n"}, 1, "New/New.h: stands on no floor"),
    ]

    def test_cases(self):
        for what, extra, code, text in self.CASES:
            with self.subTest(what):
                shutil.rmtree(self.root)
                write(self.root, {**self.BASE, **extra})
                result = run("check-floors.py", self.root)
                self.assertEqual(result.returncode, code, result.stdout + result.stderr)
                self.assertIn(text, result.stdout)

    def test_a_row_naming_nothing_fails(self):
        write(self.root, {**self.BASE, "ARCHITECTURE.md": FLOORS_PAGE.replace("`Side/`", "`Side/`, `Gone/`")})
        result = run("check-floors.py", self.root)
        self.assertEqual(result.returncode, 1)
        self.assertIn("`Gone/` names nothing in the tree", result.stdout)

    def test_a_page_without_floor_table_is_an_error(self):
        write(self.root, {**self.BASE, "ARCHITECTURE.md": "# Architecture\n"})
        self.assertEqual(run("check-floors.py", self.root).returncode, 2)

    def test_the_tree_keeps_its_floors(self):
        result = run("check-floors.py", ROOT)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


class Names(Tree):
    def test_cases(self):
        page = "Uses `Engine::Start` in `core/Engine.h` with \"`kTag`\".\n"
        cases = [
            ("every name in the tree", "void Start(); const char* kTag;", 0, ""),
            ("a name removed from the tree", "void Start();", 1, "`kTag`: kTag"),
        ]
        for what, code, expected, text in cases:
            with self.subTest(what):
                shutil.rmtree(self.root)
                write(self.root, {"ARCHITECTURE.md": page, "src/core/Engine.h": f"class Engine {{ {code} }};\n"})
                result = run("check-architecture-names.py", self.root)
                self.assertEqual(result.returncode, expected, result.stdout + result.stderr)
                self.assertIn(text, result.stdout)

    def test_a_name_written_only_in_markdown_fails(self):
        write(self.root, {"ARCHITECTURE.md": "`Ghost`\n", "README.md": "Ghost\n", "a.h": "int x;\n"})
        self.assertEqual(run("check-architecture-names.py", self.root).returncode, 1)

    def test_the_tree_has_every_name(self):
        result = run("check-architecture-names.py", ROOT)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


@unittest.skipUnless(shutil.which("clang-format-diff") and shutil.which("clang-format"),
                     "clang-format (Debian package clang-format) is missing")
class Format(Tree):
    def git(self, *args):
        subprocess.run(["git", "-C", self.root, *args], check=True, capture_output=True)

    def test_only_changed_lines_are_checked(self):
        os.makedirs(os.path.join(self.root, "scripts"))
        shutil.copy(os.path.join(SCRIPTS, "check-format.sh"), os.path.join(self.root, "scripts"))
        shutil.copy(os.path.join(ROOT, ".clang-format"), self.root)
        # The old line is out of style; it stays unchecked while nobody touches it.
        write(self.root, {"a.cpp": "int  old = 1;\nint kept = 2;\n"})
        self.git("init", "-q")
        self.git("-c", "user.name=t", "-c", "user.email=t@t", "add", ".")
        self.git("-c", "user.name=t", "-c", "user.email=t@t", "commit", "-qm", "base")
        env = {**os.environ, "VANTORA_FORMAT_BASE": "HEAD"}
        cases = [
            ("a formatted change", "int  old = 1;\nint kept = 3;\n", 0),
            ("a badly formatted change", "int  old = 1;\nint kept=3 ;\n", 1),
        ]
        for what, text, expected in cases:
            with self.subTest(what):
                write(self.root, {"a.cpp": text})
                result = subprocess.run(["bash", os.path.join(self.root, "scripts", "check-format.sh")],
                                        cwd=self.root, env=env, capture_output=True, text=True)
                self.assertEqual(result.returncode, expected, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
