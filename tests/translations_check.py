#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every text of the game is marked, explained and translated.

lupdate, run over the sources into copies of the translation files, must leave each copy as
it is but for the texts' places in the sources (a line moved is no change): no text the file
lacks, none it holds for nothing, no comment changed. Then each file is read as the XML it
is: every text carries a comment for the translators, and every translation is finished, not
empty, and keeps the source's %1 to %9 markers.

Usage: translations_check.py SOURCE_DIR LUPDATE LUPDATE-OPTIONS...
"""

import difflib
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

MARKER = re.compile(r"%[1-9]")
# A marked text in the sources: its context, English and role, as C++ string literals.
MARKED = re.compile(r'TRANSLATABLE\(\s*"((?:[^"\\]|\\.)*)",\s*"((?:[^"\\]|\\.)*)"(?:\s*,\s*"((?:[^"\\]|\\.)*)")?\s*\)')


def marked_in_sources(source_dir):
    """Every (context, English, role) the sources mark, read from the code itself."""
    found = set()
    for pattern in ("**/*.cpp", "**/*.h"):
        for path in glob.glob(os.path.join(source_dir, "src", pattern), recursive=True):
            with open(path, encoding="utf-8") as code:
                for context, english, role in MARKED.findall(code.read()):
                    unescape = lambda text: text.encode("utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")
                    found.add((unescape(context), unescape(english), unescape(role)))
    return found


# A text's place in the sources, which lupdate writes as a line of its own.
LOCATION = re.compile(r"^\s*<location [^>]*/>\n", re.MULTILINE)


def without_locations(ts_file):
    with open(ts_file, encoding="utf-8") as ts:
        return LOCATION.sub("", ts.read())


def sources_of(source_dir):
    """The game's C++ files, relative to the source folder: the page's scripts hold no texts."""
    return sorted(os.path.relpath(path, source_dir)
                  for pattern in ("**/*.cpp", "**/*.h")
                  for path in glob.glob(os.path.join(source_dir, "src", pattern), recursive=True))


def texts_of(ts_file):
    root = ET.parse(ts_file).getroot()
    return {(context.findtext("name", ""), m.findtext("source", ""), m.findtext("comment") or "")
            for context in root.iter("context") for m in context.iter("message")}


def problems_of(ts_file):
    found = []
    root = ET.parse(ts_file).getroot()
    for context in root.iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source", "")
            where = f"{os.path.basename(ts_file)}: {source!r}"
            if not (message.findtext("extracomment") or "").strip():
                found.append(f"{where} has no comment for the translators")
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                found.append(f"{where} is not translated")
                continue
            text = translation.text or ""
            if not text.strip() and source.strip():
                found.append(f"{where} has an empty translation")
            if sorted(MARKER.findall(text)) != sorted(MARKER.findall(source)):
                found.append(f"{where} does not keep the markers {sorted(MARKER.findall(source))}: {text!r}")
    return found


def main():
    source_dir, lupdate, options = sys.argv[1], sys.argv[2], sys.argv[3:]
    problems = []
    ts_files = sorted(glob.glob(os.path.join(source_dir, "translations", "quorvel_*.ts")))
    if not ts_files:
        problems.append("no translation files")
    with tempfile.TemporaryDirectory(prefix="quorvel-ts.") as scratch:
        # lupdate records each text's place relative to the translation file, so the copies
        # sit beside a link to the sources as the originals sit beside the sources.
        os.symlink(os.path.join(os.path.abspath(source_dir), "src"), os.path.join(scratch, "src"))
        os.mkdir(os.path.join(scratch, "translations"))
        for ts_file in ts_files:
            copy = os.path.join(scratch, "translations", os.path.basename(ts_file))
            shutil.copyfile(ts_file, copy)
            subprocess.run([lupdate, *sources_of(source_dir), *options, "-ts", copy], cwd=scratch,
                           check=True, stdout=subprocess.DEVNULL)
            before, after = without_locations(ts_file), without_locations(copy)
            if before != after:
                sys.stdout.writelines(difflib.unified_diff(before.splitlines(True), after.splitlines(True),
                                                           ts_file, "lupdate's copy"))
                problems.append(f"{os.path.basename(ts_file)} is not up to date with the sources")
            problems.extend(problems_of(ts_file))
            # lupdate skips a text it cannot parse without a word: each one marked must be there.
            for context, english, role in sorted(marked_in_sources(source_dir) - texts_of(ts_file)):
                problems.append(f"{os.path.basename(ts_file)}: lupdate did not find {english!r} ({role!r}) in the context {context!r}")
    for problem in problems:
        print("FAIL:", problem)
    if problems:
        return 1
    print("PASS:", len(ts_files), "translation files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
