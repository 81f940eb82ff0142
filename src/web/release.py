#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Names the release a build of the site makes, and writes what its service worker keeps.

The release is named by its files' contents, so two builds of the same sources are one
release and any change makes another. precache.json lists the release's name and, with
their sizes, the files kept at the first visit and those kept once first fetched (the large
faces); the service worker (sw.js, from its template) carries the release's name, so that a
browser finds a new worker with every new release and keeps each release's files apart.

Usage: release.py SITE SW-TEMPLATE KEPT-FILE... -- FETCHED-WHEN-NEEDED-FILE...
Each file is named relative to SITE; "./" is the page itself (index.html).
"""

import hashlib
import json
import os
import sys


def main():
    site, template = sys.argv[1], sys.argv[2]
    rest = sys.argv[3:]
    split = rest.index("--") if "--" in rest else len(rest)
    kept, when_needed = rest[:split], rest[split + 1:]
    digest = hashlib.sha256()
    entries = {"kept": [], "whenNeeded": []}
    for group, names in (("kept", kept), ("whenNeeded", when_needed)):
        for name in names:
            path = os.path.join(site, "index.html" if name == "./" else name)
            with open(path, "rb") as file:
                content = file.read()
            digest.update(name.encode() + b"\0" + content + b"\0")
            entries[group].append({"url": name, "size": len(content)})
    release = digest.hexdigest()[:16]
    with open(os.path.join(site, "precache.json"), "w", encoding="utf-8") as out:
        json.dump({"release": release, **entries}, out, indent=1)
        out.write("\n")
    with open(template, encoding="utf-8") as source:
        worker = source.read()
    if '"@RELEASE@"' not in worker:
        sys.exit(f"{template} has no place for the release's name")
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as out:
        out.write(worker.replace('"@RELEASE@"', json.dumps(release)))


if __name__ == "__main__":
    main()
