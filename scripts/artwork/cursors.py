"""Cursors (32 x 32, XPM None for transparency, hot spot in the XPM header)."""
from pixelart import (Canvas, arrowhead, capsule, disk, paint, polygon, rect, ring,
                      rounded_rect, stroke)
import icons

PALETTE = dict(icons.PALETTE)

ARROW = [
    "o",
    "oo",
    "owo",
    "owwo",
    "owwwo",
    "owwwwo",
    "owwwwwo",
    "owwwwwwo",
    "owwwwwwwo",
    "owwwwwwwwo",
    "owwwwwooooo",
    "owwowwo",
    "owo.owwo",
    "oo..owwo",
    "o....owwo",
    ".....owwo",
    "......oo",
]


def _rgb(k):
    h = PALETTE[k]
    return (int(h[1:3], 16), int(h[3:5], 16), int(h[5:7], 16))


def mini(icon):
    """Half-size copy of a 30 x 30 icon: each 2 x 2 block averaged over its non-key pixels,
    transparent when fewer than two are drawn."""
    out = Canvas(15, 15, None)
    for y in range(15):
        for x in range(15):
            cols = [icon.px[2 * y + j][2 * x + i] for j in (0, 1) for i in (0, 1)]
            cols = [_rgb(k) for k in cols if k != icons.KEY]
            if len(cols) >= 2:
                out.px[y][x] = tuple(round(sum(v[n] for v in cols) / len(cols))
                                     for n in range(3))
    return out


def arrow_cursor():
    c = Canvas(32, 32, None)
    for j, row in enumerate(ARROW):
        for i, v in enumerate(row):
            if v in 'ow':
                c.set(i, j, v)
    return c


def tool_cursor(icon_name):
    c = arrow_cursor()
    c.blit(mini(icons.draw_icon(icon_name)), 16, 16)
    return c, (0, 0)


def _with_arrow(draw):
    c = arrow_cursor()
    d = Canvas(16, 16, None)
    draw(d)
    c.blit(d, 15, 15)
    return c, (0, 0)


def CREAR_TUBO():
    def d(c):
        paint(c, rect(1, 5, 14, 10), 'l', light='w', dark='m')
    c, hs = _with_arrow(d)
    paint(c, rect(22, 3, 25, 14) | rect(18, 7, 29, 10), 'n', light='e', dark=None)
    return c, hs


def ADD_UNION():
    def d(c):
        stroke(c, ring(5, 8, 4.5, 2) - rect(8, 6, 10, 10), 'd')
        stroke(c, ring(10.5, 8, 4.5, 2), 'b')
        stroke(c, ring(5, 8, 4.5, 2) & rect(8, 9, 10, 13), 'd')
    return _with_arrow(d)


def MOVER_UNION():
    def d(c):
        paint(c, rect(9, 0, 15, 15), 'c', light='w', dark='l')
        paint(c, rect(0, 6, 9, 9), 'l', light='w', dark='m')
        paint(c, disk(9.5, 7.5, 2.5), 'r', light=None, dark=None)
        stroke(c, arrowhead((13, 0), 90, 2) | rect(13, 1, 13, 14) | arrowhead((13, 15), 270, 2),
               'o')
    return _with_arrow(d)


def ASIGNAR_INDEF():
    def d(c):
        paint(c, rect(0, 5, 8, 10), 'l', light='w', dark='m')
        paint(c, disk(11.5, 7.5, 3.5), 'y', light='w', dark=None)
        stroke(c, rect(11, 5, 12, 6) | rect(12, 7, 12, 7) | rect(11, 9, 11, 9), 'o')
    return _with_arrow(d)


def DEFDEPOSITO():
    def d(c):
        paint(c, polygon([(0, 2), (6, 5), (6, 10), (0, 13)]), 'b', light='l', dark='d')
        paint(c, rect(6, 6, 8, 9), 'l', outline='o')
        paint(c, rounded_rect(8, 1, 15, 14, 2), 'c', light='w', dark='l')
    return _with_arrow(d)


def _magnifier(sign):
    c = Canvas(32, 32, None)
    paint(c, disk(11, 11, 9), 'c', light='w', dark=None, outline=None)
    stroke(c, ring(11, 11, 9, 2), 'o')
    stroke(c, capsule(18, 18, 27, 27, 2.2), 'o')
    stroke(c, capsule(19, 19, 26, 26, 1), 'G')
    stroke(c, rect(7, 10, 15, 12), 'o')
    if sign == '+':
        stroke(c, rect(10, 7, 12, 15), 'o')
    return c, (11, 11)


def ZOOMMAS():
    return _magnifier('+')


def ZOOMMENOS():
    return _magnifier('-')


SPECIAL = ['CREAR_TUBO', 'ADD_UNION', 'MOVER_UNION', 'ASIGNAR_INDEF', 'DEFDEPOSITO',
           'ZOOMMAS', 'ZOOMMENOS']

# Tool cursors: one per palette tool, named as the tool's icon keyword.
TOOLS = [n for n in icons.ICONS]


def draw_cursor(name):
    if name in SPECIAL:
        return globals()[name]()
    return tool_cursor(name)


NAMES = SPECIAL + TOOLS
