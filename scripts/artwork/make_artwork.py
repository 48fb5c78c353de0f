#!/usr/bin/env python3
"""Writes Quarix's artwork as XPM files, and resources/quarix.qrc listing them.

A developer tool: the build does not run it; the XPM files it writes are committed.
    python3 scripts/artwork/make_artwork.py            # write everything
    python3 scripts/artwork/make_artwork.py --preview DIR   # also contact sheets (PPM)
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import cursors   # noqa: E402
import icons     # noqa: E402
import splash    # noqa: E402
import toolbar   # noqa: E402
from pixelart import write_ppm, write_xpm   # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
RES = os.path.join(ROOT, 'resources')


def check_icon(name, c, size):
    assert (c.w, c.h) == (size, size), name
    cols = c.colours()
    assert len(cols) <= 16, '%s uses %d colours' % (name, len(cols))
    assert c.px[c.h - 1][0] == icons.KEY, '%s: bottom-left pixel is not the key' % name
    assert len(cols) > 1, name


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--preview', help='folder for contact sheets (PPM)')
    args = ap.parse_args()

    files = []

    def out(folder, name, canvas, palette, hotspot=None):
        os.makedirs(os.path.join(RES, folder), exist_ok=True)
        write_xpm(os.path.join(RES, folder, name + '.xpm'), name, canvas, palette, hotspot)
        files.append('%s/%s.xpm' % (folder, name))

    icon_pics = []
    for n in icons.ICONS:
        c = icons.draw_icon(n)
        check_icon(n, c, 30)
        out('bitmaps', n, c, icons.PALETTE)
        icon_pics.append((c, icons.PALETTE))
    for n in icons.BADGES:
        c = icons.draw_badge(n)
        check_icon(n, c, 18)
        out('bitmaps', n, c, icons.PALETTE)
        icon_pics.append((c, icons.PALETTE))

    cursor_pics = []
    for n in cursors.NAMES:
        c, hs = cursors.draw_cursor(n)
        assert (c.w, c.h) == (32, 32) and 0 <= hs[0] < 32 and 0 <= hs[1] < 32, n
        out('cursors', n, c, cursors.PALETTE, hs)
        cursor_pics.append((c, cursors.PALETTE))

    tool_pics = []
    for n in toolbar.NAMES:
        c = toolbar.draw(n)
        out('toolbar', n, c, toolbar.PALETTE)
        tool_pics.append((c, toolbar.PALETTE))

    splash_pics = []
    for n in splash.NAMES:
        c = splash.draw(n)
        out('splash', n, c, {})
        splash_pics.append(c)
    icon_sizes = []
    for n in splash.ICON_SIZES:
        c = splash.ICON(n)
        assert (c.w, c.h) == (n, n) and c.px[0][0] is None, 'ICON%d' % n
        out('icon', 'QUARIX%d' % n, c, {})
        icon_sizes.append(c)

    with open(os.path.join(RES, 'quarix.qrc'), 'w', newline='\n') as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/">\n')
        for p in files:
            f.write('    <file>%s</file>\n' % p)
        f.write('  </qresource>\n</RCC>\n')

    if args.preview:
        import preview
        os.makedirs(args.preview, exist_ok=True)
        write_ppm(os.path.join(args.preview, 'icons.ppm'), preview.sheet(icon_pics, 4, 8))
        write_ppm(os.path.join(args.preview, 'cursors.ppm'), preview.sheet(cursor_pics, 3, 10))
        write_ppm(os.path.join(args.preview, 'toolbar.ppm'), preview.sheet(tool_pics, 5, 6))
        for n, c in zip(splash.NAMES, splash_pics):
            write_ppm(os.path.join(args.preview, n + '.ppm'), c.px)
        for n, c in zip(splash.ICON_SIZES, icon_sizes):
            write_ppm(os.path.join(args.preview, 'QUARIX%d.ppm' % n),
                      [[px or (255, 255, 255) for px in row] for row in c.px])
    print('wrote %d pictures' % len(files))


if __name__ == '__main__':
    main()
