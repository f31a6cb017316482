#!/usr/bin/python3
"""Writes VantoraLanguage/VantoraLinguist.qml from VantoraLanguage/texts.tsv (id, source text) and
lets Qt's lupdate merge it into the 23 VantoraLanguage/lang_<code>.ts files: their translations
stay, a new or changed source text comes in unfinished for the translators, and a text that is
gone leaves. The English wordings are the English file's translations, edited like any other
language's (Qt Linguist or the file itself). The build compiles the .ts files with lrelease."""
import os
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "VantoraLanguage")
LUPDATE = "/usr/lib/qt5/bin/lupdate"


def read_rows():
    rows = []
    with open(os.path.join(ROOT, "texts.tsv"), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 2 or not all(fields):
                sys.exit("texts.tsv:%d: want id<TAB>source text" % number)
            rows.append(tuple(fields))
    ids = [ident for ident, _ in rows]
    if len(set(ids)) != len(ids):
        sys.exit("texts.tsv: an id stands twice")
    return rows


def qml_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    rows = read_rows()
    definition = os.path.join(ROOT, "VantoraLinguist.qml")
    with open(definition, "w", encoding="utf-8") as f:
        f.write("pragma Singleton\nimport QtQml 2.15\n\n")
        f.write("// Written by scripts/update-translations.py from texts.tsv; edit the table, not this file.\n")
        f.write("QtObject {\n")
        for ident, source in rows:
            f.write("    readonly property string %s: qsTr(%s)\n" % (ident, qml_string(source)))
        f.write("}\n")
    if not os.path.exists(LUPDATE):
        sys.exit("%s is missing: install the Debian package qttools5-dev-tools" % LUPDATE)
    files = sorted(os.path.join(ROOT, name) for name in os.listdir(ROOT)
                   if name.startswith("lang_") and name.endswith(".ts"))
    subprocess.run([LUPDATE, definition, "-ts", *files, "-locations", "none", "-no-obsolete", "-silent"],
                   check=True)


if __name__ == "__main__":
    main()
