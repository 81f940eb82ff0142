# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the game's accessible tree as assistive tools do.

  a11y_tree.py question   the question on the screen, its digits in ASCII ("7 + 5 ="), exit 1
                          if none
  a11y_tree.py names      every name that is showing, one a line

Names are read as they look: the invisible marks that keep a text's direction are left out.
"""
import re
import sys
import unicodedata

import pyatspi

# Two numbers, the sign between them, as any language writes a sum.
QUESTION = re.compile(r"^\d+ \S+ \d+ =$", re.ASCII)
DIRECTION_MARKS = dict.fromkeys([0x061C, 0x200E, 0x200F, *range(0x202A, 0x202F), *range(0x2066, 0x206A)])


def visible(text):
    return text.translate(DIRECTION_MARKS)


def ascii_digits(text):
    return "".join(str(unicodedata.decimal(c)) if unicodedata.decimal(c, None) is not None else c for c in text)


def walk(node, depth=0):
    if node is None or depth > 10:
        return
    try:
        name = node.name or ""
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return
    if showing:
        yield visible(name)
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def names():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and "Quorvel" in (app.name or ""):
            yield from walk(app)


if sys.argv[1:] == ["question"]:
    for name in names():
        if QUESTION.match(ascii_digits(name)):
            print(ascii_digits(name))
            sys.exit(0)
    sys.exit(1)
for name in names():
    if name:
        print(name)
