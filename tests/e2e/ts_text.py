#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints a text of the game as a translation file has it, its %1, %2 ... filled in.

Usage: ts_text.py TS-FILE ENGLISH [ROLE] [--piece TEXT]...
The role tells apart texts that read the same in English ("Exit" of the title screen).
The text is printed as it looks: without the invisible marks that keep its direction.
"""
import argparse
import re
import sys
import xml.etree.ElementTree as ET

arguments = argparse.ArgumentParser()
arguments.add_argument("ts_file")
arguments.add_argument("english")
arguments.add_argument("role", nargs="?", default="")
arguments.add_argument("--piece", action="append", default=[])
given = arguments.parse_args()

for message in ET.parse(given.ts_file).getroot().iter("message"):
    if message.findtext("source") == given.english and (message.findtext("comment") or "") == given.role:
        text = message.findtext("translation") or ""
        text = re.sub(r"%([1-9])", lambda marker: given.piece[int(marker.group(1)) - 1], text)
        marks = dict.fromkeys([0x061C, 0x200E, 0x200F, *range(0x202A, 0x202F), *range(0x2066, 0x206A)])
        print(text.translate(marks))
        sys.exit(0)
sys.exit(f"no text {given.english!r} ({given.role!r}) in {given.ts_file}")
