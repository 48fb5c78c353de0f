"""Splash pictures for the white, borderless splash window (about 480 x 300):
SPLASH1 the "Quarix" logo, SPLASH2 an engine network, SPLASH3 a banner strip; and the
program's window icon, the logo's turbine wheel, in 16, 32 and 48 pixels.
Drawn with 3 x 3 supersampling over white, then reduced to 4 bits a channel."""
import math

from pixelart import Canvas, capsule, disk, ellipse, polygon

S = 3
WHITE = (255, 255, 255)
INK = (30, 40, 50)
NAVY = (30, 60, 110)
BLUE = (40, 130, 220)
STEEL = (180, 205, 230)
STEEL_DARK = (120, 150, 190)
GAS = (220, 238, 248)
GREY = (165, 168, 176)
GREY_DARK = (95, 99, 110)
ORANGE = (240, 150, 30)
RED = (200, 55, 35)
YELLOW = (250, 210, 50)


BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


class AACanvas:
    def __init__(self, w, h, bg=WHITE):
        self.w, self.h = w, h
        self.W, self.H = w * S, h * S
        self.buf = [[bg] * self.W for _ in range(self.H)]

    def _put(self, mask, col):
        for (x, y) in mask:
            if 0 <= x < self.W and 0 <= y < self.H:
                self.buf[y][x] = col

    @staticmethod
    def m(u):
        return u * S - 0.5 + 0.5  # continuous output units -> hi-res index space

    def poly(self, pts, col, edge=None, lw=1.5):
        self._put(polygon([(self.m(x), self.m(y)) for x, y in pts]), col)
        if edge:
            self.polyline(list(pts) + [pts[0]], edge, lw)

    def polyline(self, pts, col, lw=1.5):
        for a, b in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1], col, lw)

    def line(self, x0, y0, x1, y1, col, lw=1.5):
        self._put(capsule(self.m(x0), self.m(y0), self.m(x1), self.m(y1), lw * S / 2 - 0.3), col)

    def circle(self, cx, cy, r, col, edge=None, lw=1.5):
        if edge:
            self._put(disk(self.m(cx), self.m(cy), (r + lw / 2) * S), edge)
            self._put(disk(self.m(cx), self.m(cy), (r - lw / 2) * S), col)
        else:
            self._put(disk(self.m(cx), self.m(cy), r * S), col)

    def ellipse(self, cx, cy, rx, ry, col):
        self._put(ellipse(self.m(cx), self.m(cy), rx * S, ry * S), col)

    def box(self, x0, y0, x1, y1, col, edge=None, lw=1.5, r=0):
        if edge:
            self._rbox(x0 - lw / 2, y0 - lw / 2, x1 + lw / 2, y1 + lw / 2, r + lw / 2, edge)
            self._rbox(x0 + lw / 2, y0 + lw / 2, x1 - lw / 2, y1 - lw / 2, max(0, r - lw / 2), col)
        else:
            self._rbox(x0, y0, x1, y1, r, col)

    def _rbox(self, x0, y0, x1, y1, r, col):
        X0, Y0, X1, Y1 = (round(v * S) for v in (x0, y0, x1, y1))
        R = r * S
        m = set()
        for y in range(Y0, Y1):
            for x in range(X0, X1):
                cx = min(max(x + 0.5, X0 + R), X1 - R)
                cy = min(max(y + 0.5, Y0 + R), Y1 - R)
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= R * R:
                    m.add((x, y))
        self._put(m, col)

    def ring_shape(self, cx, cy, r_out, r_in, col, a0=0, a1=360):
        m = set()
        R0, R1 = r_in * S, r_out * S
        CX, CY = self.m(cx), self.m(cy)
        for y in range(int(CY - R1) - 1, int(CY + R1) + 2):
            for x in range(int(CX - R1) - 1, int(CX + R1) + 2):
                d2 = (x - CX) ** 2 + (y - CY) ** 2
                if R0 * R0 <= d2 <= R1 * R1:
                    a = math.degrees(math.atan2(-(y - CY), x - CX)) % 360
                    if (a0 <= a <= a1) if a0 <= a1 else (a >= a0 or a <= a1):
                        m.add((x, y))
        self._put(m, col)

    def gradient_box(self, x0, y0, x1, y1, c0, c1):
        for y in range(y0 * S, y1 * S):
            for x in range(x0 * S, x1 * S):
                t = (x - x0 * S) / max(1, (x1 - x0) * S - 1)
                self.buf[y][x] = tuple(round(a + (b - a) * t) for a, b in zip(c0, c1))

    def reduce(self):
        out = Canvas(self.w, self.h, None)
        n = S * S
        for y in range(self.h):
            rows = self.buf[y * S:(y + 1) * S]
            for x in range(self.w):
                acc = [0, 0, 0]
                for row in rows:
                    for px in row[x * S:(x + 1) * S]:
                        acc[0] += px[0]
                        acc[1] += px[1]
                        acc[2] += px[2]
                # 4 bits a channel, ordered dithering so gradients do not band
                t = (BAYER[y % 4][x % 4] + 0.5) / 16 - 0.5
                out.px[y][x] = tuple(max(0, min(255, round(v / n / 17 + t) * 17)) for v in acc)
        return out


# ---------------------------------------------------------------------------------------


def _wheel(c, cx, cy, r, lw=1.0):
    """The turbine wheel; lw scales its line widths (the logo's are 1.0)."""
    c.circle(cx, cy, r, GAS, NAVY, 3 * lw)
    for i in range(9):
        a = i * 40
        pts = []
        for t in range(7):
            rr = r * 0.28 + (r * 0.62) * t / 6
            aa = a - 55 * t / 6
            pts.append((cx + rr * math.cos(math.radians(aa)), cy - rr * math.sin(math.radians(aa))))
        c.polyline(pts, ORANGE, 3.2 * lw)
    c.circle(cx, cy, r * 0.26, GREY, NAVY, 2.5 * lw)
    c.circle(cx, cy, r * 0.08, NAVY)


def _letters(c, x, top, h, sw, col, gap):
    r = sw / 2
    bot = top + h
    mid = top + h / 2

    def L(*p):
        c.line(*p, col, sw)
    # Q
    w = h * 0.92
    cx, cy = x + w / 2, mid
    c._put({p for p in ellipse(c.m(cx), c.m(cy), w / 2 * S, h / 2 * S)}, col)
    c._put({p for p in ellipse(c.m(cx), c.m(cy), (w / 2 - sw) * S, (h / 2 - sw) * S)}, WHITE)
    L(cx + w * 0.12, cy + h * 0.16, cx + w * 0.46, bot - r * 0.2)
    x += w + gap
    # U
    w = h * 0.78
    L(x + r, top + r, x + r, mid + 2)
    L(x + w - r, top + r, x + w - r, mid + 2)
    c.ring_shape(x + w / 2, mid + 2, w / 2, w / 2 - sw, col, 180, 360)
    x += w + gap
    # A
    w = h * 0.86
    L(x + r, bot - r, x + w / 2, top + r)
    L(x + w / 2, top + r, x + w - r, bot - r)
    L(x + w * 0.27, bot - h * 0.3, x + w * 0.73, bot - h * 0.3)
    x += w + gap
    # R
    w = h * 0.72
    bowl = h * 0.27
    L(x + r, top + r, x + r, bot - r)
    L(x + r, top + r, x + w - bowl, top + r)
    L(x + r, top + 2 * bowl - r, x + w - bowl, top + 2 * bowl - r)
    c.ring_shape(x + w - bowl, top + bowl, bowl, bowl - sw, col, 270, 90)
    L(x + w * 0.48, top + 2 * bowl, x + w - r, bot - r)
    x += w + gap
    # I
    L(x + r, top + r, x + r, bot - r)
    x += sw + gap
    # X
    w = h * 0.8
    L(x + r, top + r, x + w - r, bot - r)
    L(x + w - r, top + r, x + r, bot - r)
    return x + w


def SPLASH1():
    c = AACanvas(420, 110)
    _wheel(c, 55, 55, 44)
    end = _letters(c, 118, 28, 50, 10, NAVY, 12)
    pts = []
    for i in range(0, 301):
        x = 118 + (end - 118) * i / 300
        t = i / 300
        pts.append((x, 95 + 5 * math.exp(-2.5 * t) * math.sin(t * 6 * math.pi)))
    c.polyline(pts, ORANGE, 2.5)
    return c.reduce()


def _pipe(c, pts, w=7, col=STEEL):
    for a, b in zip(pts, pts[1:]):
        c.line(*a, *b, INK, w + 3)
    for a, b in zip(pts, pts[1:]):
        c.line(*a, *b, col, w)


def SPLASH2():
    c = AACanvas(460, 150)
    # exhaust side (drawn first, under the rest)
    _pipe(c, [(415, 118), (108, 118)], 8, (250, 200, 150))
    for x in (255, 300, 345, 390):
        _pipe(c, [(x, 100), (x, 118)], 7, (250, 200, 150))
    _pipe(c, [(62, 118), (10, 118), (10, 140)], 8, (250, 200, 150))
    # intake side
    _pipe(c, [(20, 32), (70, 32)], 7)
    _pipe(c, [(100, 32), (160, 32)], 7)
    _pipe(c, [(200, 32), (230, 32)], 7)
    for x in (255, 300, 345, 390):
        _pipe(c, [(x, 44), (x, 62)], 7)
    # shaft
    c.box(76, 40, 84, 110, GREY, INK, 1.5)
    # compressor (wide at the inlet) and turbine (narrow at the inlet)
    c.poly([(55, 10), (100, 22), (100, 42), (55, 54)], BLUE, INK, 2)
    c.poly([(60, 96), (110, 106), (110, 130), (60, 140)], ORANGE, INK, 2)
    for i in range(3):
        c.line(66 + i * 11, 44, 74 + i * 11, 20, (25, 80, 160), 1.5)
        c.line(70 + i * 11, 132, 78 + i * 11, 104, RED, 1.5)
    # intercooler
    c.box(160, 18, 200, 46, GAS, INK, 2, 3)
    for x in range(166, 198, 5):
        c.line(x, 21, x, 43, STEEL_DARK, 1.5)
    # plenum
    c.box(230, 14, 420, 46, GAS, INK, 2, 8)
    # cylinders
    for x in (255, 300, 345, 390):
        c.box(x - 17, 60, x + 17, 102, GAS, INK, 2, 3)
        c.box(x - 14, 80, x + 14, 92, GREY, INK, 1.5, 1)
        c.line(x, 92, x, 101, GREY_DARK, 3)
        c.circle(x - 7, 63, 2.5, GREY_DARK)
        c.circle(x + 7, 63, 2.5, GREY_DARK)
    # flow arrows
    c.line(2, 32, 14, 32, BLUE, 2.5)
    c.poly([(20, 32), (12, 27), (12, 37)], BLUE)
    c.poly([(10, 148), (5, 140), (15, 140)], RED)
    return c.reduce()


def SPLASH3():
    c = AACanvas(480, 40)
    c.gradient_box(0, 0, 480, 36, NAVY, BLUE)
    c.box(0, 36, 480, 40, ORANGE)
    pts = []
    for i in range(0, 481):
        x = i
        t = i / 480
        pts.append((x, 18 - 9 * math.sin(t * 2 * math.pi * 3.0) * math.exp(-1.6 * t)))
    c.polyline(pts, WHITE, 2)
    return c.reduce()


ICON_SIZES = [16, 32, 48]


def ICON(size):
    """The window icon: the logo's wheel filling the square, transparent around it."""
    c = AACanvas(size, size)
    lw = max(size / 88, 0.4)
    r = size / 2 - 1.5 * lw - 0.5
    _wheel(c, size / 2, size / 2, r, lw)
    out = c.reduce()
    edge = (r + 1.5 * lw + 0.5) ** 2
    for y in range(size):
        for x in range(size):
            if (x + 0.5 - size / 2) ** 2 + (y + 0.5 - size / 2) ** 2 > edge:
                out.px[y][x] = None
    return out


NAMES = ['SPLASH1', 'SPLASH2', 'SPLASH3']


def draw(name):
    return globals()[name]()
