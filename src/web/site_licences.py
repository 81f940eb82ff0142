#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the licence texts the site's files are under into its LICENSES/ folder, and its
REUSE description (.reuse/dep5), so that the site, served or copied on its own, says what
each of its files is and under which licence.

The texts come from the copyright files of the packages the site is made from, which the
site carries beside the files they cover (a DEP-5 copyright file holds each licence's text
in a License paragraph); the licences named in the description and the texts found must
match, or the build fails.

Usage: site_licences.py SITE DEP5 SPDX-ID=COPYRIGHT-FILE:LICENSE-NAME...
"""

import os
import re
import sys


def licence_texts(path):
    """Each License field's text in a DEP-5 copyright file, by its name: the stand-alone
    paragraphs' texts, and those written under a Files paragraph where no stand-alone one
    has the name."""
    with open(path, encoding="utf-8") as file:
        paragraphs = re.split(r"\n[ \t]*\n", file.read())
    standalone, inline = {}, {}
    for paragraph in paragraphs:
        lines = paragraph.split("\n")
        for i, line in enumerate(lines):
            if not line.startswith("License:"):
                continue
            body = []
            for continued in lines[i + 1:]:
                if not continued.startswith((" ", "\t")):
                    break
                continued = continued[1:]
                body.append("" if continued.strip() == "." else continued)
            text = "\n".join(body).strip("\n")
            if text:
                name = line[len("License:"):].strip()
                target = inline if any(l.startswith("Files:") for l in lines) else standalone
                target.setdefault(name, text)
    return {**inline, **standalone}


def main():
    site, dep5 = sys.argv[1], sys.argv[2]
    folder = os.path.join(site, "LICENSES")
    os.makedirs(folder, exist_ok=True)
    written = set()
    for given in sys.argv[3:]:
        spdx, source = given.split("=", 1)
        path, _, name = source.partition(":")
        if name:
            texts = licence_texts(os.path.join(site, path))
            if name not in texts:
                sys.exit(f"{path} holds no text of the licence '{name}' (it has: {', '.join(sorted(texts))})")
            text = texts[name]
        else:
            with open(path, encoding="utf-8") as file:
                text = file.read()
        with open(os.path.join(folder, spdx + ".txt"), "w", encoding="utf-8") as out:
            out.write(text.rstrip("\n") + "\n")
        written.add(spdx)
    with open(dep5, encoding="utf-8") as file:
        description = file.read()
    named = set()
    for expression in re.findall(r"^License: (.*)$", description, re.M):
        named.update(re.findall(r"[A-Za-z0-9.+-]+", expression))
    named -= {"AND", "OR", "WITH"}
    if named != written:
        sys.exit(f"the description names {sorted(named - written)} without texts, and texts {sorted(written - named)} "
                 "that it does not name")
    os.makedirs(os.path.join(site, ".reuse"), exist_ok=True)
    with open(os.path.join(site, ".reuse", "dep5"), "w", encoding="utf-8") as out:
        out.write(description)


if __name__ == "__main__":
    main()
