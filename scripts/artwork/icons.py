"""Element icons (30 x 30) and badges (18 x 18) of the network desk.

Every icon: background key colour 'K' everywhere the symbol is not, at most 16 colours from
PALETTE, the key never used inside the symbol, and the bottom-left pixel left as key.
"""
import math

from pixelart import (Canvas, arc, arrowhead, bitmap_mask, boundary, capsule, disk, ellipse,
                      line_pixels, paint, point_on_circle, polygon, polyline, rect, ring,
                      rounded_rect, stroke, text_mask, text_width)

KEY = 'K'
PALETTE = {
    'K': '#FF00FF',  # transparent key (never used inside a symbol)
    'o': '#1E2832',  # outline
    'w': '#FFFFFF',  # white / highlight
    'l': '#B4CDE6',  # pipe, light steel blue
    'm': '#7896BE',  # pipe shade
    'c': '#DCEEF8',  # gas inside plenums and cylinders
    'd': '#2E5A96',  # dark blue
    'b': '#2882DC',  # flow blue (arrows, compressor)
    'g': '#A5A8B0',  # metal grey
    'G': '#5F636E',  # dark metal grey
    'r': '#C83723',  # red (hot side, accents)
    'O': '#F0961E',  # orange (turbine)
    'y': '#FAD232',  # yellow
    'n': '#2E9646',  # control green
    'e': '#BEE6BE',  # control block fill
    'p': '#8250B4',  # purple: external calculation
}

W = H = 30
FX = ["...##.........",
      "..##..........",
      "..##..........",
      "######.##...##",
      "..##....##.##.",
      "..##.....###..",
      "..##.....###..",
      "..##....##.##.",
      ".##....##...##",
      "##............"]
PIPE = ('l', 'w', 'm')        # fill, light, dark
GAS = ('c', 'w', 'l')
METAL = ('g', 'w', 'G')
HOT = ('O', 'y', 'r')
COLD = ('b', 'l', 'd')
CTRL = ('e', 'w', 'n')
EXT = ('p', 'c', 'd')


def new():
    return Canvas(W, H, KEY)


def fam(f):
    return dict(fill=f[0], light=f[1], dark=f[2])


def hpipe(c, x0, x1, y0=12, y1=17, edge_open=()):
    paint(c, rect(x0, y0, x1, y1), **fam(PIPE), edge_open=edge_open)


def vpipe(c, y0, y1, x0=12, x1=17, edge_open=()):
    paint(c, rect(x0, y0, x1, y1), **fam(PIPE), edge_open=edge_open)


def arrow(c, x0, y0, x1, y1, colour='b', size=3, width=0):
    body = capsule(x0, y0, x1, y1, width) if width else line_pixels(x0, y0, x1, y1)
    d = math.degrees(math.atan2(-(y1 - y0), x1 - x0))
    stroke(c, body | arrowhead((x1, y1), d, size), colour)


# ---------------------------------------------------------------------------------------
# Pipes, junctions and ends


def TUBO(c):
    hpipe(c, 1, 25)
    paint(c, ellipse(25.5, 14.5, 2, 3.5), 'd', light=None, dark=None)
    stroke(c, {(25, 13), (25, 14), (25, 15), (25, 16)}, 'G')


def UNION_DOS_CONDUCTOS(c):
    hpipe(c, 0, 29)
    for x0 in (10, 17):
        paint(c, rect(x0, 7, x0 + 2, 22), **fam(METAL))
    for y in (9, 20):
        stroke(c, rect(13, y, 16, y), 'G')


def RAMIFICACION(c):
    m = rect(0, 12, 14, 17) | capsule(13, 14.5, 27, 4, 2.6) | capsule(13, 14.5, 27, 25, 2.6)
    paint(c, m, **fam(PIPE))
    paint(c, disk(13, 14.5, 3), 'd', light='b', dark=None)


def UNION_DIRECCIONAL(c):
    m = rect(0, 9, 29, 16) | rect(11, 9, 18, 27)
    paint(c, m, **fam(PIPE))
    arrow(c, 1, 12, 9, 12, 'r', 2)
    arrow(c, 16, 12, 27, 12, 'r', 2)
    arrow(c, 14, 17, 14, 25, 'd', 2)


def EXTREMO_ATMOSFERA(c):
    hpipe(c, 0, 14, 15, 20)
    # open bell
    paint(c, polygon([(13, 15), (16, 12), (16, 23), (13, 20)]), **fam(PIPE))
    arrow(c, 18, 17, 26, 17, 'b', 3)
    cloud = disk(16, 7, 3.5) | disk(21, 5, 4.5) | disk(26, 7, 3) | rect(15, 7, 27, 10)
    paint(c, cloud, 'w', light=None, dark='l')


def EXTREMO_CERRADO(c):
    hpipe(c, 0, 19)
    paint(c, rect(20, 4, 23, 25), **fam(METAL))
    for y in range(5, 26, 4):
        stroke(c, line_pixels(24, y + 3, 27, y), 'G')


def EXTREMO_ANECOICO(c):
    hpipe(c, 0, 15)
    paint(c, rect(22, 3, 27, 26), **fam(METAL))
    for y0 in (3, 11, 19):
        paint(c, polygon([(22, y0), (15, y0 + 4), (22, y0 + 7)]), 'G', light='g', dark=None)


def EXTREMO_REMANSO(c):
    hpipe(c, 0, 13)
    paint(c, rounded_rect(13, 3, 28, 26, 3), 'd', light='b', dark='o')
    stroke(c, text_mask('P', 15, 6, 2), 'w')
    stroke(c, text_mask('T', 21, 15, 2), 'y')


def ENTRADA_PRESION_ESTATICA(c):
    hpipe(c, 9, 29, 16, 21)
    vpipe(c, 9, 15, 19, 20)
    paint(c, disk(19.5, 6, 5.5), 'w', light=None, dark=None)
    stroke(c, ring(19.5, 6, 5.5) | rect(18, 11, 21, 11), 'o')
    stroke(c, line_pixels(19, 7, 22, 3), 'r')
    stroke(c, {(19, 7), (20, 7)}, 'o')
    arrow(c, 0, 18, 7, 18, 'b', 3)


def EXTREMO_INYECCION(c):
    hpipe(c, 0, 11)
    paint(c, polygon([(19, 11), (12, 7), (12, 22), (19, 18)]), 'c', light=None, dark=None,
          outline=None)
    for (x, y) in ((17, 13), (17, 16), (16, 11), (16, 14), (16, 18), (15, 12), (15, 15),
                   (14, 10), (14, 13), (14, 17), (14, 20), (13, 8), (13, 11), (13, 15),
                   (13, 18), (13, 21), (12, 13), (12, 16)):
        c.set(x, y, 'b')
    paint(c, rect(21, 8, 28, 21), **fam(METAL))
    stroke(c, rect(22, 12, 27, 12) | rect(22, 17, 27, 17), 'G')
    paint(c, polygon([(21, 12), (18, 13), (18, 16), (21, 17)]), 'G', light=None, dark=None)
    paint(c, rect(23, 3, 26, 8), 'G', light='g', dark=None)


def EXTREMO_MATLAB(c):
    hpipe(c, 0, 12)
    paint(c, rounded_rect(12, 5, 29, 24, 2), **fam(EXT))
    stroke(c, bitmap_mask(FX, 14, 10), 'w')


def ENTRADA_COMPRESOR(c):
    bell = polygon([(6, 6), (10, 10), (10, 19), (6, 23), (4, 23), (4, 6)]) | rect(6, 11, 18, 18)
    paint(c, bell, **fam(PIPE))
    paint(c, polygon([(18, 5), (28, 10), (28, 19), (18, 24)]), **fam(COLD))
    arrow(c, 0, 9, 7, 12, 'r', 2)
    arrow(c, 0, 20, 7, 17, 'r', 2)
    arrow(c, 0, 14, 9, 14, 'r', 2)


def PULSO_PRESION(c):
    hpipe(c, 0, 29, 21, 26)
    wave = [(1, 17), (8, 17), (10, 15), (11, 10), (12, 5), (14, 3), (16, 5), (17, 10),
            (18, 15), (20, 17), (28, 17)]
    for a, b in zip(wave, wave[1:]):
        stroke(c, capsule(*a, *b, 0.6), 'r')
    arrow(c, 20, 9, 27, 9, 'o', 2)


# ---------------------------------------------------------------------------------------
# Nodes


def NODO_INDEFINIDO(c):
    paint(c, disk(14.5, 14.5, 12.5), 'y', light='w', dark='O')
    q = ["..####..",
         ".######.",
         "##....##",
         "......##",
         ".....##.",
         "....##..",
         "...##...",
         "...##...",
         "........",
         "...##...",
         "...##..."]
    stroke(c, bitmap_mask(q, 11, 9), 'o')


def NODO_A_DEPOSITO(c):
    paint(c, rounded_rect(15, 2, 29, 27, 3), **fam(GAS), edge_open=('r',))
    hpipe(c, 0, 15)
    paint(c, disk(15.5, 14.5, 3.5), 'r', light='O', dark=None)


def NODO_HIBRIDO(c):
    hpipe(c, 0, 29)
    d = disk(14.5, 14.5, 9.5)
    paint(c, d, 'l')
    stroke(c, {(x, y) for (x, y) in d if x + y < 29} - boundary(d), 'O')
    stroke(c, {(x, y) for (x, y) in d if x + y > 29} - boundary(d), 'p')
    stroke(c, line_pixels(8, 21, 21, 8), 'o')


def NODO_MATLAB(c):
    hpipe(c, 0, 29)
    paint(c, disk(14.5, 14.5, 10.5), **fam(EXT))
    stroke(c, bitmap_mask(FX, 8, 10), 'w')


def CONEXION_EXTERNA(c):
    # plug (left) about to enter a socket (right)
    stroke(c, capsule(0, 15, 6, 15, 1), 'G')
    paint(c, rounded_rect(5, 9, 13, 21, 2), **fam(EXT))
    stroke(c, rect(14, 11, 18, 12) | rect(14, 18, 18, 19), 'g')
    paint(c, rounded_rect(19, 6, 28, 24, 2), **fam(METAL))
    stroke(c, rect(20, 11, 23, 12) | rect(20, 18, 23, 19), 'o')
    stroke(c, capsule(28, 15, 29, 15, 1), 'G')


# ---------------------------------------------------------------------------------------
# Plenums


def DEPOSITO_VOL_CTE(c):
    hpipe(c, 0, 5)
    hpipe(c, 24, 29)
    paint(c, rounded_rect(4, 4, 25, 25, 4), **fam(GAS))


def DEPOSITO_VOL_VARIABLE(c):
    hpipe(c, 0, 5, 6, 11)
    hpipe(c, 24, 29, 6, 11)
    paint(c, rect(4, 2, 25, 24), 'g', light='w', dark='G')
    paint(c, rect(6, 4, 23, 20), **fam(GAS))
    paint(c, rect(6, 15, 23, 20), **fam(METAL))
    stroke(c, rect(7, 17, 22, 17), 'G')
    paint(c, rect(13, 21, 16, 28), **fam(METAL))
    arrow(c, 14, 9, 14, 5, 'b', 2)
    arrow(c, 14, 9, 14, 13, 'b', 2)
    stroke(c, rect(15, 6, 15, 12), 'b')


# ---------------------------------------------------------------------------------------
# Turbomachines


def _trapezoid(narrow_left, x0=5, x1=24, narrow=(10, 19), wide=(2, 27)):
    if narrow_left:
        return [(x0, narrow[0]), (x1, wide[0]), (x1, wide[1]), (x0, narrow[1])]
    return [(x0, wide[0]), (x1, narrow[0]), (x1, narrow[1]), (x0, wide[1])]


def TURBINA(c):
    hpipe(c, 0, 6)
    paint(c, polygon(_trapezoid(True)), **fam(HOT))
    for x in (10, 15, 20):
        stroke(c, line_pixels(x - 1, 19, x + 2, 10), 'r')


def TURBINA_TWIN(c):
    hpipe(c, 0, 6, 7, 12)
    hpipe(c, 0, 6, 17, 22)
    paint(c, polygon(_trapezoid(True, narrow=(7, 22), wide=(1, 28))), **fam(HOT))
    stroke(c, rect(6, 14, 11, 15), 'o')
    for x in (14, 19):
        stroke(c, line_pixels(x - 1, 20, x + 2, 9), 'r')


def COMPRESOR(c):
    hpipe(c, 23, 29)
    paint(c, polygon(_trapezoid(False)), **fam(COLD))
    for x in (9, 14, 19):
        stroke(c, line_pixels(x - 1, 10, x + 2, 19), 'd')


def TURBOGRUPO(c):
    paint(c, rect(10, 13, 19, 16), **fam(METAL))
    paint(c, polygon([(0, 3), (11, 9), (11, 20), (0, 26)]), **fam(COLD))
    paint(c, polygon([(18, 9), (29, 3), (29, 26), (18, 20)]), **fam(HOT))
    stroke(c, line_pixels(3, 11, 7, 18), 'd')
    stroke(c, line_pixels(26, 11, 22, 18), 'r')


def COMPRESOR_TORNILLO(c):
    paint(c, rounded_rect(1, 4, 28, 25, 3), 'c', light='w', dark='l')
    for y0, slope in ((7, 1), (16, -1)):
        paint(c, rounded_rect(3, y0, 26, y0 + 6, 3), **fam(METAL))
        for x in range(6, 25, 4):
            if slope > 0:
                stroke(c, line_pixels(x, y0 + 1, x + 3, y0 + 5), 'G')
            else:
                stroke(c, line_pixels(x + 3, y0 + 1, x, y0 + 5), 'G')


def ESTATOR_TURBINA(c):
    paint(c, disk(14.5, 14.5, 13), 'G', light='g', dark=None)
    paint(c, disk(14.5, 14.5, 10.5), 'O', light=None, dark=None)
    paint(c, disk(14.5, 14.5, 5.5), 'c', light=None, dark=None)
    for a in range(0, 360, 45):
        p = point_on_circle(14.5, 14.5, 6, a)
        q = point_on_circle(14.5, 14.5, 10, a + 35)
        stroke(c, line_pixels(round(p[0]), round(p[1]), round(q[0]), round(q[1])), 'o')
    # anchoring feet: the stator does not turn
    for x in (8, 21):
        paint(c, rect(x - 1, 26, x + 1, 28), **fam(METAL))


def ROTOR_TURBINA(c):
    paint(c, disk(14.5, 14.5, 11.5), 'O', light='y', dark='r')
    for a in range(0, 360, 40):
        p0 = point_on_circle(14.5, 14.5, 4, a)
        p1 = point_on_circle(14.5, 14.5, 8, a - 25)
        p2 = point_on_circle(14.5, 14.5, 11, a - 60)
        stroke(c, polyline([tuple(map(round, p)) for p in (p0, p1, p2)]), 'r')
    paint(c, disk(14.5, 14.5, 3.5), **fam(METAL))
    stroke(c, arc(14.5, 14.5, 14, 20, 160, 1), 'b')
    stroke(c, arrowhead((3, 8), 230, 3), 'b')


# ---------------------------------------------------------------------------------------
# Valves and losses


def _bowtie(c, cy=18, h=6, x0=4, x1=25, f=METAL):
    cx = (x0 + x1) / 2
    paint(c, polygon([(x0, cy - h), (cx, cy), (x0, cy + h)]) |
          polygon([(x1, cy - h), (cx, cy), (x1, cy + h)]), **fam(f))


def VALVULA(c):
    wall = polygon([(0, 19), (9, 19), (11, 23), (11, 28), (0, 28)])
    paint(c, wall, **fam(METAL))
    paint(c, {(29 - x, y) for (x, y) in wall}, **fam(METAL))
    paint(c, rect(0, 24, 29, 28) - wall - {(29 - x, y) for (x, y) in wall}, **fam(GAS))
    paint(c, rect(13, 8, 16, 20), **fam(METAL))
    paint(c, polygon([(12, 19), (17, 19), (20, 23), (9, 23)]), **fam(METAL))
    spring = polyline([(11, 10), (18, 12), (11, 14), (18, 16), (11, 18)])
    stroke(c, spring, 'r')
    cam = disk(14.5, 4, 3.5) | polygon([(11, 5), (18, 5), (14.5, 9)])
    paint(c, cam, 'G', light='g', dark=None)
    stroke(c, {(14, 4), (15, 4)}, 'o')


def VALVULA_MARIPOSA(c):
    paint(c, rect(0, 6, 29, 23), **fam(PIPE))
    plate = capsule(10, 23, 19, 6, 1.3)
    stroke(c, plate, 'G')
    paint(c, disk(14.5, 14.5, 2.5), 'r', light=None, dark=None)
    stroke(c, rect(14, 0, 15, 5), 'G')


def VALVULA_SWIRL(c):
    hpipe(c, 0, 29, 11, 18)
    paint(c, disk(14.5, 14.5, 11), **fam(GAS))
    stroke(c, arc(14.5, 14.5, 7.5, 90, 360, 2), 'b')
    stroke(c, arrowhead((14, 8), 180, 4), 'b')
    stroke(c, arc(14.5, 14.5, 3, 200, 450, 1), 'd')


def VALVULA_EGR(c):
    hpipe(c, 0, 29, 15, 21)
    _bowtie(c, 18, 7)
    stroke(c, arc(14.5, 11, 9, 15, 170, 2), 'r')
    stroke(c, arrowhead((5, 12), 270, 3), 'r')


def VALVULA_WASTEGATE(c):
    hpipe(c, 0, 29, 15, 21)
    _bowtie(c, 18, 7)
    stroke(c, rect(14, 8, 15, 17), 'G')
    dome = disk(14.5, 8, 8) & rect(0, 0, 29, 8)
    paint(c, dome, **fam(METAL))
    stroke(c, rect(6, 8, 23, 8), 'o')
    stroke(c, line_pixels(8, 5, 21, 5), 'G')
    arrow(c, 24, 4, 28, 9, 'r', 2)


def LAMINA(c):
    paint(c, rect(0, 4, 8, 25), **fam(PIPE))
    paint(c, polygon([(7, 4), (21, 14), (21, 15), (7, 25)]), **fam(METAL))
    stroke(c, line_pixels(21, 13, 27, 3) | line_pixels(21, 16, 27, 26), 'r')
    stroke(c, line_pixels(21, 14, 28, 5) | line_pixels(21, 15, 28, 24), 'r')
    arrow(c, 23, 11, 28, 13, 'b', 2)
    arrow(c, 23, 18, 28, 16, 'b', 2)


def DISCO_ROTATIVO(c):
    d = disk(14.5, 14.5, 11)
    slot = {(x, y) for (x, y) in d
            if 30 <= math.degrees(math.atan2(-(y - 14.5), x - 14.5)) % 360 <= 90
            and (x - 14.5) ** 2 + (y - 14.5) ** 2 >= 16}
    paint(c, d, **fam(METAL))
    paint(c, slot, 'c', light=None, dark=None, outline=None)
    stroke(c, boundary(slot) - boundary(d), 'o')
    paint(c, disk(14.5, 14.5, 2.5), 'G', light=None, dark=None)
    stroke(c, arc(14.5, 14.5, 14, 200, 340, 1), 'b')
    stroke(c, arrowhead((25, 22), 60, 3), 'b')


def LUMBRERA(c):
    paint(c, rect(0, 0, 11, 28), **fam(GAS), edge_open=('l', 't'))
    paint(c, rect(0, 20, 11, 28), **fam(METAL), edge_open=('l',))
    stroke(c, rect(0, 23, 10, 23), 'G')
    paint(c, rect(11, 0, 15, 7) | rect(11, 20, 15, 28), **fam(METAL), edge_open=('t',))
    paint(c, rect(15, 8, 29, 19), **fam(PIPE))
    paint(c, rect(11, 8, 15, 19), 'c', light=None, dark=None, outline=None)
    stroke(c, rect(11, 8, 15, 8) | rect(11, 19, 15, 19), 'o')
    arrow(c, 26, 13, 4, 13, 'b', 3)
    arrow(c, 26, 14, 4, 14, 'b', 3)
    c.set(0, 29, KEY)


def PERDIDA_PRES_LAMINAR(c):
    paint(c, rect(0, 7, 29, 22), **fam(PIPE))
    paint(c, rect(10, 7, 19, 22), **fam(METAL))
    for y in (10, 13, 16, 19):
        stroke(c, rect(11, y, 18, y), 'c')
    for y in (10, 13, 16, 19):
        stroke(c, line_pixels(1, y, 8, y) | line_pixels(21, y, 28, y), 'b')


def PERDIDA_PRES_TURBULENTA(c):
    paint(c, rect(0, 7, 29, 22), **fam(PIPE))
    paint(c, rect(8, 7, 10, 12) | rect(8, 17, 10, 22), **fam(METAL))
    stroke(c, line_pixels(1, 10, 6, 13) | line_pixels(1, 19, 6, 16) |
           line_pixels(1, 14, 9, 14) | line_pixels(1, 15, 9, 15), 'b')
    for y, amp, ph in ((11, 2, 0), (18, 2, 1), (14, 1, 1)):
        pts = [(12 + 3 * k, y + (amp if (k + ph) % 2 else -amp)) for k in range(6)]
        stroke(c, polyline(pts), 'd')


# ---------------------------------------------------------------------------------------
# Engines and cylinders


def _cylinder(c, two_stroke):
    paint(c, rect(4, 5, 25, 9), **fam(METAL))                 # head
    paint(c, rect(4, 9, 7, 27) | rect(22, 9, 25, 27), **fam(METAL))
    paint(c, rect(8, 10, 21, 27), 'c', light=None, dark=None, outline=None)
    paint(c, rect(8, 17, 21, 22), 'g', light='w', dark='G')   # piston
    stroke(c, rect(9, 19, 20, 19), 'G')
    stroke(c, capsule(14.5, 22, 14.5, 27, 1.3), 'G')            # rod
    if two_stroke:
        paint(c, rect(13, 1, 16, 5), 'w')                      # spark plug
        stroke(c, rect(14, 0, 15, 0), 'G')
        for x0, x1 in ((0, 7), (22, 29)):
            paint(c, rect(x0, 13, x1, 16), **fam(PIPE))
        paint(c, rect(8, 13, 21, 16), 'c', light=None, dark=None, outline=None)
    else:
        for x in (10, 19):
            stroke(c, rect(x, 0, x, 10), 'G')
            paint(c, rect(x - 2, 10, x + 2, 11), 'G', light=None, dark=None)
            stroke(c, {(x, 0), (x, 1)}, 'o')
        paint(c, rect(13, 2, 16, 5), 'w')                      # spark plug


def CILINDRO4T(c):
    _cylinder(c, False)
    stroke(c, text_mask('4', 13, 12), 'o')


def CILINDRO2T(c):
    _cylinder(c, True)
    stroke(c, text_mask('2', 13, 10), 'o')


def _engine(c, label):
    paint(c, rect(2, 11, 27, 25), **fam(METAL))
    for i in range(4):
        x = 4 + i * 6
        paint(c, rect(x, 5, x + 4, 11), 'G', light='g', dark=None)
        stroke(c, rect(x + 2, 2, x + 2, 4), 'o')
    paint(c, rect(8, 25, 21, 28), 'G', light=None, dark=None)
    paint(c, rounded_rect(8, 14, 21, 22, 1), 'w', light=None, dark='c')
    stroke(c, text_mask(label, 15 - text_width(label, 1, 1) // 2 - 1, 16, 1, 1), 'r')


def MOTOR4T(c):
    _engine(c, '4T')


def MOTOR2T(c):
    _engine(c, '2T')


# ---------------------------------------------------------------------------------------
# Control blocks and run settings


def _block(c, x0=1, y0=3, x1=28, y1=26):
    paint(c, rounded_rect(x0, y0, x1, y1, 3), **fam(CTRL))


def CONTROLADOR(c):
    _block(c)
    stroke(c, text_mask('PID', 5, 10, 2, 1), 'o')


def SENSOR(c):
    hpipe(c, 0, 29, 22, 27)
    stroke(c, rect(9, 13, 10, 24), 'G')
    paint(c, disk(9.5, 9, 5.5), 'e', light='w', dark='n')
    stroke(c, text_mask('S', 8, 7), 'o')
    for r in (8, 11, 14):
        stroke(c, arc(9.5, 9, r, -40, 40, 1), 'n')


def TABLA_1D(c):
    paint(c, rect(3, 2, 26, 27), 'w', light=None, dark=None)
    paint(c, rect(3, 2, 26, 7), 'e', light=None, dark=None)
    stroke(c, text_mask('x', 8, 2), 'o')
    stroke(c, text_mask('y', 19, 2), 'o')
    for y in (12, 17, 22):
        stroke(c, rect(4, y, 25, y), 'g')
    stroke(c, rect(14, 3, 14, 26), 'o')
    stroke(c, rect(3, 7, 26, 7), 'o')
    for y, v in ((8, 2), (13, 4), (18, 6), (23, 5)):
        stroke(c, rect(16, y + 2, 16 + v, y + 2), 'n')
        stroke(c, rect(6, y + 2, 6 + y // 4, y + 2), 'd')


def DECISOR(c):
    _block(c)
    stroke(c, rect(2, 15, 9, 15), 'o')
    paint(c, disk(10, 15, 1.5), 'o')
    stroke(c, line_pixels(10, 15, 20, 8), 'r')
    stroke(c, line_pixels(10, 14, 20, 7), 'r')
    for y in (8, 21):
        paint(c, disk(21, y, 1.5), 'w')
        stroke(c, rect(23, y, 27, y), 'o')


def PUERTO_ENTRADA(c):
    paint(c, rounded_rect(14, 8, 27, 21, 4), **fam(CTRL))
    stroke(c, text_mask('1', 19, 12), 'o')
    arrow(c, 1, 14, 12, 14, 'n', 4, 0)
    stroke(c, rect(1, 15, 8, 15), 'n')


def PUERTO_SALIDA(c):
    paint(c, rounded_rect(2, 8, 15, 21, 4), **fam(CTRL))
    stroke(c, text_mask('1', 7, 12), 'o')
    arrow(c, 17, 14, 28, 14, 'n', 4, 0)
    stroke(c, rect(17, 15, 24, 15), 'n')


def EJECUCION(c):
    paint(c, disk(13, 13, 11.5), 'w', light=None, dark='c')
    stroke(c, ring(13, 13, 11.5), 'o')
    for a in range(0, 360, 30):
        p = point_on_circle(13, 13, 9.5, a)
        c.set(round(p[0]), round(p[1]), 'G')
    stroke(c, rect(13, 5, 13, 13) | line_pixels(13, 13, 18, 13), 'o')
    paint(c, polygon([(17, 15), (28, 22), (17, 29)]), 'n', light='e', dark=None)


# ---------------------------------------------------------------------------------------
# Badges (18 x 18)


def PET_RESULTADOS(c):
    paint(c, rect(1, 1, 16, 15), 'w', light=None, dark='c')
    stroke(c, rect(3, 3, 3, 13) | rect(3, 13, 14, 13), 'o')
    for x, h in ((5, 3), (8, 6), (11, 8)):
        paint(c, rect(x, 13 - h, x + 2, 12), 'b', light=None, dark=None, outline=None)
    stroke(c, polyline([(4, 10), (7, 7), (10, 8), (14, 3)]), 'r')


def WARNING(c):
    paint(c, polygon([(8.5, 0), (17, 16), (0, 16)]) & rect(0, 0, 17, 16), 'y', light=None,
          dark='O')
    stroke(c, rect(8, 5, 9, 11) | rect(8, 13, 9, 14), 'o')


def CONTROLADO(c):
    gear = disk(8.5, 8.5, 5.5)
    for a in range(0, 360, 45):
        gear |= disk(8.5 + 6.5 * math.cos(math.radians(a)),
                     8.5 - 6.5 * math.sin(math.radians(a)), 1.4)
    gear -= disk(8.5, 8.5, 2)
    paint(c, gear, 'n', light='e', dark=None)


ICONS = [
    'UNION_DOS_CONDUCTOS', 'RAMIFICACION', 'DEPOSITO_VOL_CTE', 'NODO_A_DEPOSITO',
    'DEPOSITO_VOL_VARIABLE', 'TURBINA', 'TURBINA_TWIN', 'VENTURI', 'TUBO',
    'EXTREMO_ATMOSFERA', 'COMPRESOR', 'EXTREMO_REMANSO', 'EXTREMO_ANECOICO',
    'EXTREMO_CERRADO', 'PERDIDA_PRES_LAMINAR', 'PERDIDA_PRES_TURBULENTA', 'MOTOR4T',
    'VALVULA', 'EXTREMO_INYECCION', 'CILINDRO4T', 'TURBOGRUPO', 'NODO_INDEFINIDO',
    'EJECUCION', 'MOTOR2T', 'CILINDRO2T', 'VALVULA_SWIRL', 'LUMBRERA', 'LAMINA',
    'DISCO_ROTATIVO', 'VALVULA_EGR', 'VALVULA_WASTEGATE', 'ESTATOR_TURBINA', 'ROTOR_TURBINA',
    'PULSO_PRESION', 'NODO_HIBRIDO', 'NODO_MATLAB', 'COMPRESOR_TORNILLO', 'EXTREMO_MATLAB',
    'ENTRADA_COMPRESOR', 'UNION_DIRECCIONAL', 'ENTRADA_PRESION_ESTATICA', 'SENSOR',
    'CONTROLADOR', 'TABLA_1D', 'DECISOR', 'PUERTO_ENTRADA', 'PUERTO_SALIDA',
    'VALVULA_MARIPOSA', 'CONEXION_EXTERNA',
]

BADGES = ['PET_RESULTADOS', 'WARNING', 'CONTROLADO']


def VENTURI(c):
    top = [(0, 7), (8, 7), (13, 11), (16, 11), (29, 7)]
    pts = top + [(x, 29 - y) for (x, y) in reversed(top)]
    paint(c, polygon(pts), **fam(PIPE))
    arrow(c, 2, 14, 26, 14, 'b', 3)


def draw_icon(name):
    c = new()
    globals()[name](c)
    return c


def draw_badge(name):
    c = Canvas(18, 18, KEY)
    globals()[name](c)
    return c
