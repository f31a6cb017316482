#!/usr/bin/python3
"""Writes OpenSourceLicense.txt beside the built program from what it really uses: the shared
libraries it links (ldd, which follows every library down), those it loads at run time (Qt
plugins, the QML modules its views import, GStreamer plugins), and what is compiled in (header-
only libraries, embedded fonts). Each file is mapped to the Debian package that installed it
(dpkg-query -S), and each package is written with its version and the copyright file it ships,
/usr/share/doc/<package>/copyright. Files of the build tree itself are the program's own.

    gen-licence-notice.py --output FILE --program PROGRAM --build-dir DIR [--title TEXT]
        [--load PATTERN]... [--compiled-in FILE]... [--qml-dir DIR --qml-sources DIR...]

--load takes glob patterns; a pattern that matches nothing is skipped, as the loader would find
nothing there either. --qml-sources are folders whose .qml files' imports are resolved under
--qml-dir (Qt's QML folder), following each module's own imports."""
import argparse
import glob
import os
import re
import subprocess
import sys

RULE = "=" * 78
IMPORT = re.compile(r"^\s*import\s+([A-Za-z_][\w.]*)\s+(\d+)", re.M)
QMLDIR_IMPORT = re.compile(r"^\s*(?:depends|import)\s+([A-Za-z_][\w.]*)(?:\s+(\d+))?", re.M)


def qml_imports(folders):
    found = {}
    for folder in folders:
        for path in glob.glob(os.path.join(folder, "**", "*.qml"), recursive=True):
            with open(path, encoding="utf-8", errors="replace") as f:
                for name, major in IMPORT.findall(f.read()):
                    found.setdefault(name, major)
    return found


def module_folder(qml_dir, name, major):
    # The QML engine's own order: the folder with the major version, then the plain one.
    base = os.path.join(qml_dir, *name.split("."))
    for candidate in ([base + "." + major] if major else []) + [base]:
        if os.path.isfile(os.path.join(candidate, "qmldir")):
            return candidate
    return None


def qml_modules(qml_dir, imports):
    """Folders of the imported modules and of the modules they import in turn."""
    folders = set()
    pending = list(imports.items())
    seen = set()
    while pending:
        name, major = pending.pop()
        if (name, major) in seen:
            continue
        seen.add((name, major))
        folder = module_folder(qml_dir, name, major)
        if folder is None:
            continue  # the program's own modules live in its resources
        folders.add(folder)
        with open(os.path.join(folder, "qmldir"), encoding="utf-8", errors="replace") as f:
            pending.extend(QMLDIR_IMPORT.findall(f.read()))
        for path in glob.glob(os.path.join(folder, "*.qml")):
            with open(path, encoding="utf-8", errors="replace") as f:
                pending.extend(IMPORT.findall(f.read()))
    return folders


def linked_libraries(objects):
    """Every shared library the objects need, as ldd resolves them; one ldd for all."""
    libraries = set()
    if not objects:
        return libraries
    result = subprocess.run(["ldd"] + sorted(objects), capture_output=True, text=True)
    for line in result.stdout.splitlines():
        parts = line.split()
        if not line[:1].isspace():
            continue  # "<object>:", the heading of each object's section
        if "=>" in parts:
            target = parts[parts.index("=>") + 1]
            if target.startswith("/"):
                libraries.add(target)
            elif target == "not":
                sys.exit("gen-licence-notice: %s is not found by the loader" % parts[0])
        elif parts and parts[0].startswith("/"):
            libraries.add(parts[0])  # the loader itself
    return libraries


def path_forms(path):
    # dpkg records each file under the path its package installed it to; with /lib a link to
    # /usr/lib the loader may name either, and a library's name may be a link to its file.
    forms = []
    for p in (path, os.path.realpath(path)):
        forms.append(p)
        forms.append(p[4:] if p.startswith("/usr/") else "/usr" + p)
    return list(dict.fromkeys(forms))


def owning_packages(files):
    """file -> package, for the files some installed package holds."""
    candidates = {}
    for path in files:
        for form in path_forms(path):
            candidates.setdefault(form, path)
    result = subprocess.run(["dpkg-query", "-S"] + sorted(candidates), capture_output=True, text=True)
    owners = {}
    for line in result.stdout.splitlines():
        if line.startswith("diversion "):
            continue
        packages, _, path = line.rpartition(": ")
        if path in candidates:
            package = packages.split(",")[0].strip().split(":")[0]
            owners.setdefault(candidates[path], package)
    return owners


def package_versions(packages):
    result = subprocess.run(["dpkg-query", "-W", "-f=${binary:Package}\t${Version}\t${source:Package}\n"] +
                            sorted(packages), capture_output=True, text=True)
    versions = {}
    for line in result.stdout.splitlines():
        name, version, source = line.split("\t")
        versions[name.split(":")[0]] = (version, source)
    return versions


def copyright_text(package, source):
    for name in (package, source):
        path = "/usr/share/doc/%s/copyright" % name
        if os.path.isfile(path):
            with open(path, encoding="utf-8", errors="replace") as f:
                return f.read().rstrip() + "\n"
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--output", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--title", default="the program")
    parser.add_argument("--load", action="append", default=[])
    parser.add_argument("--compiled-in", action="append", default=[])
    parser.add_argument("--qml-dir")
    parser.add_argument("--qml-sources", nargs="*", default=[])
    args = parser.parse_args()

    build_dir = os.path.realpath(args.build_dir)
    loaded = set()
    for pattern in args.load:
        loaded.update(p for p in glob.glob(pattern) if os.path.isfile(p))
    module_files = set()
    if args.qml_dir:
        for folder in qml_modules(args.qml_dir, qml_imports(args.qml_sources)):
            module_files.add(os.path.join(folder, "qmldir"))
            loaded.update(glob.glob(os.path.join(folder, "*.so")))
    for path in args.compiled_in:
        if not os.path.isfile(path):
            sys.exit("gen-licence-notice: %s, built into the program, is missing" % path)

    objects = {args.program} | loaded
    files = (linked_libraries(objects) | loaded | module_files | set(args.compiled_in))
    files = {f for f in files if not os.path.realpath(f).startswith(build_dir + os.sep)}
    owners = owning_packages(files)
    strays = sorted(f for f in files if f not in owners)

    by_package = {}
    for path, package in owners.items():
        by_package.setdefault(package, []).append(path)
    versions = package_versions(by_package)
    notices = {}  # text -> packages, so that the packages of one source share one notice
    missing = []
    for package in sorted(by_package):
        version, source = versions.get(package, ("", package))
        text = copyright_text(package, source)
        if text is None:
            missing.append(package)
            continue
        notices.setdefault(text, []).append(package)
    if missing:
        sys.exit("gen-licence-notice: no /usr/share/doc/<package>/copyright for " + ", ".join(missing))

    compiled_in = set(args.compiled_in)
    out = []
    title = "Open-source software in " + args.title
    out += [title, "=" * len(title), ""]
    out.append("%s uses the open-source software listed below. Each package is named as Debian "
               "names it, with the version this copy of the program was built with; its licence "
               "and copyright notice follow, as the package ships them in "
               "/usr/share/doc/<package>/copyright." % args.title)
    out.append("")
    out.append("This file was written when the program was built, from the libraries it links and "
               "loads (Qt plugins, QML modules, GStreamer plugins) and from the header-only "
               "libraries and fonts compiled into it.")
    out += ["", "Packages", "--------", ""]
    for package in sorted(by_package):
        paths = sorted(by_package[package])
        how = "compiled in" if all(p in compiled_in for p in paths) else "loaded"
        out.append("  %-40s %-32s %s" % (package, versions.get(package, ("?", ""))[0], how))
    if strays:
        out += ["", "Files from no installed package (their notices are not included here):", ""]
        out += ["  " + p for p in strays]
    for text, packages in sorted(notices.items(), key=lambda item: item[1][0]):
        out += ["", "", RULE]
        for package in packages:
            out.append("%s %s" % (package, versions.get(package, ("", ""))[0]))
            for path in sorted(by_package[package]):
                out.append("    " + path)
        out += [RULE, "", text.rstrip("\n")]
    out.append("")

    temporary = args.output + ".tmp"
    with open(temporary, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    os.replace(temporary, args.output)
    if strays:
        print("gen-licence-notice: no package holds " + ", ".join(strays), file=sys.stderr)


if __name__ == "__main__":
    main()
