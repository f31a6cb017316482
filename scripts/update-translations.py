#!/usr/bin/python3
"""Writes VantoraLanguage/VantoraLinguist.qml from VantoraLanguage/texts.tsv (id, source text and,
where two texts share a source, a disambiguation) and lets Qt's lupdate merge it into the 23
VantoraLanguage/lang_<code>.ts files: their translations stay, a new or changed source text comes
in unfinished for the translators, and a text that is gone leaves. An id written "name(n)" is a
count: it becomes the function name(n), whose text has one form per plural form of each language,
chosen by n, with %1 left for the caller to fill with the number as it shows it. The English
wordings are the English file's translations, edited like any other language's (Qt Linguist or the
file itself). The build compiles the .ts files with lrelease."""
import os
import re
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
            if len(fields) not in (2, 3) or not all(fields):
                sys.exit("texts.tsv:%d: want id<TAB>source text[<TAB>disambiguation]" % number)
            if not re.fullmatch(r"[a-z]\w*(\(n\))?", fields[0]):
                sys.exit("texts.tsv:%d: an id is a name in lower camel case, a count's ends in (n)" % number)
            if fields[0].endswith("(n)") and "%1" not in fields[1]:
                sys.exit("texts.tsv:%d: a count's text takes its number as %%1" % number)
            rows.append((fields[0], fields[1], fields[2] if len(fields) == 3 else ""))
    ids = [ident.replace("(n)", "") for ident, _, _ in rows]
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
        for ident, source, disambiguation in rows:
            arguments = qml_string(source)
            if ident.endswith("(n)"):
                arguments += ", %s, n" % qml_string(disambiguation)
                f.write("    function %s { return qsTr(%s) }\n" % (ident, arguments))
                continue
            if disambiguation:
                arguments += ", " + qml_string(disambiguation)
            f.write("    readonly property string %s: qsTr(%s)\n" % (ident, arguments))
        f.write("}\n")
    if not os.path.exists(LUPDATE):
        sys.exit("%s is missing: install the Debian package qttools5-dev-tools" % LUPDATE)
    files = sorted(os.path.join(ROOT, name) for name in os.listdir(ROOT)
                   if name.startswith("lang_") and name.endswith(".ts"))
    subprocess.run([LUPDATE, definition, "-ts", *files, "-locations", "none", "-no-obsolete", "-silent"],
                   check=True)


if __name__ == "__main__":
    main()
