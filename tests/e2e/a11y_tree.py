# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the game's accessible tree as assistive tools do.

  a11y_tree.py question   the question on the screen ("7 + 5 ="), exit 1 if none
  a11y_tree.py names      every name that is showing, one a line
"""
import re
import sys

import pyatspi

QUESTION = re.compile(r"^\d+ [-+x\u00f7] \d+ =$")


def walk(node, depth=0):
    if node is None or depth > 10:
        return
    try:
        name = node.name or ""
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return
    if showing:
        yield name
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def names():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and "Quorvel" in (app.name or ""):
            yield from walk(app)


if sys.argv[1:] == ["question"]:
    for name in names():
        if QUESTION.match(name):
            print(name)
            sys.exit(0)
    sys.exit(1)
for name in names():
    if name:
        print(name)
