"""Tool-bar glyphs (20 x 20, XPM None for transparency)."""
from pixelart import (Canvas, capsule, disk, line_pixels, paint, polygon, polyline, rect,
                      ring, stroke)
import icons

PALETTE = dict(icons.PALETTE)
PALETTE.update({
    'Y': '#FFE680',   # folder light
    'B': '#8C5A2D',   # book brown
    'k': '#000000',
})


def new():
    return Canvas(20, 20, None)


def NUEVO(c):
    paint(c, polygon([(3, 1), (12, 1), (16, 5), (16, 18), (3, 18)]), 'w', dark='c')
    paint(c, polygon([(12, 1), (16, 5), (12, 5)]), 'c', light=None, dark=None)
    stroke(c, rect(6, 9, 13, 9) | rect(6, 12, 13, 12) | rect(6, 15, 11, 15), 'l')


def ABRIR(c):
    paint(c, polygon([(1, 4), (6, 4), (8, 6), (16, 6), (16, 16), (1, 16)]), 'O', light='Y',
          dark=None)
    paint(c, polygon([(4, 9), (19, 9), (16, 16), (1, 16)]), 'y', light='Y', dark='O')


def GUARDAR(c):
    paint(c, polygon([(2, 2), (15, 2), (17, 4), (17, 17), (2, 17)]), 'd', light='b', dark=None)
    paint(c, rect(5, 2, 14, 7), 'g', light='w', dark=None)
    stroke(c, rect(11, 3, 12, 6), 'G')
    paint(c, rect(4, 10, 15, 17), 'w', light=None, dark='c')
    stroke(c, rect(6, 12, 13, 12) | rect(6, 14, 13, 14), 'l')


def BIBLIOTECA(c):
    books = [(0, 5, 4, 'r'), (5, 2, 9, 'd'), (10, 6, 13, 'n')]
    for x0, y0, x1, col in books:
        paint(c, rect(x0, y0, x1, 16), col, light='w', dark=None)
        stroke(c, rect(x0 + 1, y0 + 3, x1 - 1, y0 + 3) | rect(x0 + 1, 13, x1 - 1, 13), 'y')
    paint(c, polygon([(13, 5), (16, 3), (20, 15), (17, 16)]) & rect(0, 0, 19, 16), 'O',
          light='Y', dark=None)
    paint(c, rect(0, 17, 19, 19), 'B', light=None, dark=None)


def EJECUTAR(c):
    paint(c, polygon([(4, 2), (17, 9.5), (4, 17)]), 'n', light='e', dark=None)


def CONTROL_EJECUCIONES(c):
    paint(c, rect(1, 2, 18, 17), 'w', dark='c')
    paint(c, rect(1, 2, 18, 5), 'd', light='b', dark=None)
    for y, col in ((8, 'n'), (11, 'y'), (14, 'r')):
        paint(c, rect(3, y - 1, 5, y + 1), col, light=None, dark=None)
        stroke(c, rect(7, y, 16, y), 'G')


def HINTS(c):
    paint(c, disk(9.5, 7, 6), 'y', light='w', dark='O')
    paint(c, rect(7, 12, 12, 14), 'y', light=None, dark='O')
    paint(c, rect(7, 14, 12, 17), 'g', light='w', dark='G')
    stroke(c, rect(9, 18, 10, 18), 'o')
    stroke(c, line_pixels(8, 10, 9, 5) | line_pixels(11, 10, 10, 5), 'O')


def VENTANA_GRAFICA(c):
    paint(c, rect(0, 2, 19, 17), 'w', dark='c')
    paint(c, rect(0, 2, 19, 5), 'd', light='b', dark=None)
    stroke(c, rect(3, 7, 3, 15) | rect(3, 15, 17, 15), 'o')
    stroke(c, polyline([(4, 13), (7, 9), (10, 11), (13, 8), (16, 10)]), 'r')


def _zoom(c, plus):
    paint(c, disk(8, 8, 6.5), 'c', light='w', dark=None, outline=None)
    stroke(c, ring(8, 8, 6.5, 2), 'o')
    stroke(c, capsule(13, 13, 18, 18, 1.6), 'G')
    stroke(c, rect(5, 7, 11, 8), 'd')
    if plus:
        stroke(c, rect(7, 5, 8, 11), 'd')


def ZOOM_MAS(c):
    _zoom(c, True)


def ZOOM_MENOS(c):
    _zoom(c, False)


def DESHACER(c):
    bend = {(x, y) for (x, y) in disk(12, 10, 6.5) - disk(12, 10, 2.5) if x >= 12}
    body = bend | rect(7, 4, 12, 7) | rect(4, 13, 12, 16)
    head = polygon([(0, 5.5), (7, -1), (7, 12)])
    paint(c, body | head, 'b', outline='d', light='l', dark=None)


NAMES = ['NUEVO', 'ABRIR', 'GUARDAR', 'BIBLIOTECA', 'EJECUTAR', 'CONTROL_EJECUCIONES',
         'HINTS', 'VENTANA_GRAFICA', 'ZOOM_MAS', 'ZOOM_MENOS', 'DESHACER']


def draw(name):
    c = new()
    globals()[name](c)
    return c
