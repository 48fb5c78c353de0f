#!/usr/bin/env python3
"""Writes EB Garamond with lining figures as its plain digits.

The desk draws element numbers in Garamond, whose plain digits are old-style: 1 looks like
"I" and 0 like "o". This makes a copy of the regular face, named "EB Garamond Lining", whose
character map points the ten digits at the face's own lining figures. Each lining figure
takes the advance width of the digit it replaces, so every text measures exactly as before
and nothing placed by its width moves.

    make_lining_garamond.py SOURCE.otf DESTINATION.otf
"""
import sys

from fontTools.ttLib import TTFont

FAMILY = "EB Garamond Lining"
DIGITS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]


def lining_figures(font):
    """The face's own lining figure for each plain digit glyph, from its lnum feature."""
    gsub = font["GSUB"].table
    found = {}
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag != "lnum":
            continue
        for index in record.Feature.LookupListIndex:
            for sub in gsub.LookupList.Lookup[index].SubTable:
                sub = getattr(sub, "ExtSubTable", sub)
                for source, target in getattr(sub, "mapping", {}).items():
                    found.setdefault(source, target)
    return found


def main(source, destination):
    font = TTFont(source)
    figures = lining_figures(font)
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    for code in range(ord("0"), ord("9") + 1):
        plain = cmap[code]
        lining = figures.get(plain)
        if lining is None:
            sys.exit(f"no lining figure for {plain} in {source}")
        hmtx[lining] = (hmtx[plain][0], hmtx[lining][1])
        for table in font["cmap"].tables:
            if table.isUnicode() and code in table.cmap:
                table.cmap[code] = lining
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 16):
            names.setName(FAMILY, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 4:
            names.setName(FAMILY + " Regular", 4, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 6:
            names.setName("EBGaramondLining-Regular", 6, record.platformID, record.platEncID, record.langID)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = ["EBGaramondLining-Regular"]
        top = cff.topDictIndex[0]
        top.FamilyName = FAMILY
        top.FullName = FAMILY + " Regular"
    font.save(destination)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
