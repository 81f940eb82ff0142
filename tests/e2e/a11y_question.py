# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints the question the game shows ("7 + 5 ="), found in the accessible tree."""
import re
import sys

import pyatspi

QUESTION = re.compile(r"^\d+ [-+x\u00f7] \d+ =$")


def find(node, depth=0):
    if node is None or depth > 8:
        return None
    try:
        name = node.name or ""
    except Exception:
        return None
    if QUESTION.match(name):
        return name
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), depth + 1)
        if found:
            return found
    return None


desktop = pyatspi.Registry.getDesktop(0)
for app in desktop:
    if app is not None and "Quorvel" in (app.name or ""):
        question = find(app)
        if question:
            print(question)
            sys.exit(0)
sys.exit(1)
