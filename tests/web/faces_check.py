#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The faces the page ships keep their licences' terms: each cut keeps its copyright and its
licence records, and no cut goes by a name its licence reserves for the original (the Reserved
Font Names "Liberation", "Nanum", "Abyssinica" and "SIL" of the SIL Open Font License, the IPA Font License's names).

  faces_check.py SITE-FOLDER
"""
import pathlib
import sys

try:
    from fontTools.ttLib import TTFont
except ImportError:
    print("SKIP: fontTools (python3-fonttools) is not installed")
    sys.exit(77)

RESERVED = ("Liberation", "IPA", "Nanum", "Abyssinica", "SIL")
NAMING = (1, 3, 4, 6, 16, 21)
# URW's faces carry their licence in the package's copyright file, not in the face.
WITHOUT_LICENCE_RECORDS = ("Z003-",)


def main():
    fonts = pathlib.Path(sys.argv[1], "fonts")
    if not fonts.is_dir():
        print(f"SKIP: the page is not built ({fonts} is missing): cmake --preset web")
        sys.exit(77)
    problems = []
    cuts = sorted(fonts.glob("*.woff2"))
    if not cuts:
        problems.append("no cut faces in the site")
    for cut in cuts:
        names = TTFont(str(cut))["name"]
        ids = {record.nameID for record in names.names}
        wanted = {0} if cut.name.startswith(WITHOUT_LICENCE_RECORDS) else {0, 13, 14}
        if not wanted <= ids:
            problems.append(f"{cut.name} lost its name records {sorted(wanted - ids)} (copyright, licence)")
        for record in names.names:
            if record.nameID in NAMING and any(word in record.toUnicode() for word in RESERVED):
                problems.append(f"{cut.name} goes by the reserved name '{record.toUnicode()}' (name {record.nameID})")
    for problem in problems:
        print(f"FAIL: {problem}")
    if problems:
        sys.exit(1)
    print(f"PASS: {len(cuts)} cut faces keep their licences' names and records")


if __name__ == "__main__":
    main()
