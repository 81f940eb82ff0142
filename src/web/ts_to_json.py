#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Turns a Qt Linguist file into the page's translation table.

  ts_to_json.py quorvel_xx.ts xx.json

The table is a JSON list of [context, English, role, translation], the translated texts
only: a text without a translation stays English, as it does on the desktop.
"""
import json
import sys
import xml.etree.ElementTree as ET


def main():
    source, target = sys.argv[1], sys.argv[2]
    rows = []
    for context in ET.parse(source).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if not (translation.text or ""):
                continue
            rows.append([name, message.findtext("source", ""), message.findtext("comment") or "", translation.text])
    with open(target, "w", encoding="utf-8") as out:
        json.dump(rows, out, ensure_ascii=False, separators=(",", ":"))


if __name__ == "__main__":
    main()
