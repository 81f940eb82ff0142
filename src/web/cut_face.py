#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Cuts a face to the characters the page draws in it and compresses it (WOFF2).

  cut_face.py FROM OUTPUT UNICODES [--number N] [--name FAMILY]     (UNICODES "*": all of them)

Every name record of the face is kept, its copyright and its licence among them. A face
whose licence reserves its name for the original (the SIL Open Font License's Reserved Font
Name, as Liberation's) or forbids a changed face to keep it (the IPA Font License) goes by
FAMILY instead: each record that names the face is written anew, and the licence's own
records stay as they are.
"""
import argparse

from fontTools import subset
from fontTools.ttLib import TTFont

# The records that name the face: family, unique identifier, full name, PostScript name,
# typographic family, WWS family.
NAMING = {1: "{family}", 3: "{family} {style}", 4: "{family} {style}", 6: "{postscript}-{style}",
          16: "{family}", 21: "{family}"}


def rename(font, family):
    names = font["name"]
    style = (names.getDebugName(17) or names.getDebugName(2) or "Regular").replace(" ", "")
    values = {"family": family, "style": style, "postscript": family.replace(" ", "")}
    for record in list(names.names):
        if record.nameID in NAMING:
            names.setName(NAMING[record.nameID].format(**values), record.nameID, record.platformID,
                          record.platEncID, record.langID)
    if "CFF " in font:
        font["CFF "].cff.fontNames = [values["postscript"] + "-" + style]


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("source")
    arguments.add_argument("output")
    arguments.add_argument("unicodes")
    arguments.add_argument("--number", type=int, default=0)
    arguments.add_argument("--name")
    given = arguments.parse_args()
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.drop_tables += ["FFTM"]
    font = TTFont(given.source, fontNumber=given.number, lazy=False)
    cutter = subset.Subsetter(options)
    # "*" keeps every character the face has.
    wanted = font.getBestCmap().keys() if given.unicodes == "*" else subset.parse_unicodes(given.unicodes)
    cutter.populate(unicodes=wanted)
    cutter.subset(font)
    if given.name:
        rename(font, given.name)
    subset.save_font(font, given.output, options)


if __name__ == "__main__":
    main()
