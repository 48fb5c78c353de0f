"""Small pixel-art toolkit for Quarix's artwork generator (developer tool only).

Pictures are grids of colour keys (one-letter names from a palette, or None for
"transparent"). Shapes are built as masks (sets of (x, y) pixels) and painted with a fill,
a 1-pixel outline on the mask's own boundary and an optional bevel (light top-left, dark
bottom-right), which keeps every symbol in the same line weight and style.
"""
import math

# ---------------------------------------------------------------------------------------
# Canvas


class Canvas:
    def __init__(self, w, h, bg=None):
        self.w, self.h = w, h
        self.px = [[bg] * w for _ in range(h)]

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def set(self, x, y, c):
        if self.inside(x, y):
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x] if self.inside(x, y) else None

    def fill_mask(self, mask, c):
        for x, y in mask:
            self.set(x, y, c)

    def blit(self, other, ox, oy, skip=None):
        for y in range(other.h):
            for x in range(other.w):
                c = other.px[y][x]
                if c is not None and c != skip:
                    self.set(ox + x, oy + y, c)

    def colours(self):
        return {c for row in self.px for c in row}


# ---------------------------------------------------------------------------------------
# Masks


def rect(x0, y0, x1, y1):
    """Inclusive rectangle."""
    return {(x, y) for y in range(min(y0, y1), max(y0, y1) + 1)
            for x in range(min(x0, x1), max(x0, x1) + 1)}


def disk(cx, cy, r):
    """Filled circle; centres may be half-integers (for even diameters)."""
    lim = (r + 0.45) ** 2
    return {(x, y) for y in range(math.floor(cy - r) - 1, math.ceil(cy + r) + 2)
            for x in range(math.floor(cx - r) - 1, math.ceil(cx + r) + 2)
            if (x - cx) ** 2 + (y - cy) ** 2 <= lim}


def ellipse(cx, cy, rx, ry):
    ax, ay = rx + 0.45, ry + 0.45
    return {(x, y) for y in range(math.floor(cy - ry) - 1, math.ceil(cy + ry) + 2)
            for x in range(math.floor(cx - rx) - 1, math.ceil(cx + rx) + 2)
            if ((x - cx) / ax) ** 2 + ((y - cy) / ay) ** 2 <= 1.0}


def rounded_rect(x0, y0, x1, y1, r):
    m = rect(x0 + r, y0, x1 - r, y1) | rect(x0, y0 + r, x1, y1 - r)
    for cx, cy in ((x0 + r, y0 + r), (x1 - r, y0 + r), (x0 + r, y1 - r), (x1 - r, y1 - r)):
        m |= {(x, y) for (x, y) in disk(cx, cy, r - 0.3)}
    return m


def line_pixels(x0, y0, x1, y1):
    """Bresenham line between integer points."""
    x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
    pts = []
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        pts.append((x0, y0))
        if x0 == x1 and y0 == y1:
            break
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy
    return set(pts)


def polyline(pts):
    m = set()
    for a, b in zip(pts, pts[1:]):
        m |= line_pixels(*a, *b)
    return m


def polygon(pts):
    """Pixels whose centres lie inside the polygon, plus its edges."""
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    m = set()
    n = len(pts)
    for y in range(math.floor(min(ys)), math.ceil(max(ys)) + 1):
        for x in range(math.floor(min(xs)), math.ceil(max(xs)) + 1):
            inside = False
            j = n - 1
            for i in range(n):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y):
                    xc = xi + (y - yi) * (xj - xi) / (yj - yi)
                    if x < xc:
                        inside = not inside
                j = i
            if inside:
                m.add((x, y))
    return m | polyline(list(pts) + [pts[0]])


def capsule(x0, y0, x1, y1, r):
    """Pixels within distance r of the segment (a thick line with round ends)."""
    m = set()
    vx, vy = x1 - x0, y1 - y0
    ll = vx * vx + vy * vy
    for y in range(math.floor(min(y0, y1) - r) - 1, math.ceil(max(y0, y1) + r) + 2):
        for x in range(math.floor(min(x0, x1) - r) - 1, math.ceil(max(x0, x1) + r) + 2):
            t = 0.0 if ll == 0 else max(0.0, min(1.0, ((x - x0) * vx + (y - y0) * vy) / ll))
            px, py = x0 + t * vx, y0 + t * vy
            if (x - px) ** 2 + (y - py) ** 2 <= (r + 0.3) ** 2:
                m.add((x, y))
    return m


def ring(cx, cy, r, width=1):
    """A circle outline drawn as the boundary of a disk, optionally thicker inward."""
    outer = disk(cx, cy, r)
    m = boundary(outer)
    inner = outer
    for _ in range(width - 1):
        inner = inner - boundary(inner)
        m |= boundary(inner)
    return m


def arc(cx, cy, r, a0, a1, width=1):
    """Part of a circle outline between angles a0..a1 (degrees, 0 = east, counter-clockwise
    on screen, i.e. y grows downward so the angle is measured with -y)."""
    m = ring(cx, cy, r, width)
    out = set()
    for (x, y) in m:
        a = math.degrees(math.atan2(-(y - cy), x - cx)) % 360
        lo, hi = a0 % 360, a1 % 360
        ok = (lo <= a <= hi) if lo <= hi else (a >= lo or a <= hi)
        if ok:
            out.add((x, y))
    return out


def point_on_circle(cx, cy, r, a):
    return (cx + r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a)))


def boundary(mask):
    return {(x, y) for (x, y) in mask
            if (x + 1, y) not in mask or (x - 1, y) not in mask
            or (x, y + 1) not in mask or (x, y - 1) not in mask}


def shift(mask, dx, dy):
    return {(x + dx, y + dy) for (x, y) in mask}


def mirror_x(mask, w):
    return {(w - 1 - x, y) for (x, y) in mask}


def clip(mask, w, h):
    return {(x, y) for (x, y) in mask if 0 <= x < w and 0 <= y < h}


# ---------------------------------------------------------------------------------------
# Painting


def paint(c, mask, fill, outline='o', light=None, dark=None, edge_open=()):
    """Fills a mask, bevels its inside and outlines its boundary.

    edge_open: sides of the canvas ('l', 'r', 't', 'b') across which the shape continues, so
    no outline is drawn there."""
    mask = clip(mask, c.w, c.h)
    ext = set(mask)
    for (x, y) in mask:
        if 'l' in edge_open and x == 0:
            ext.add((-1, y))
        if 'r' in edge_open and x == c.w - 1:
            ext.add((c.w, y))
        if 't' in edge_open and y == 0:
            ext.add((x, -1))
        if 'b' in edge_open and y == c.h - 1:
            ext.add((x, c.h))
    edge = boundary(ext) & mask
    c.fill_mask(mask, fill)
    if light or dark:
        for (x, y) in mask - edge:
            if light and ((x, y - 1) in edge or (x - 1, y) in edge):
                c.set(x, y, light)
            elif dark and ((x, y + 1) in edge or (x + 1, y) in edge):
                c.set(x, y, dark)
    if outline:
        c.fill_mask(edge, outline)


def stroke(c, mask, colour):
    c.fill_mask(clip(mask, c.w, c.h), colour)


def arrowhead(tip, direction, size=3):
    """Filled triangular head at tip pointing along direction (degrees, screen style as
    arc())."""
    tx, ty = tip
    a = math.radians(direction)
    bx, by = tx - size * math.cos(a), ty + size * math.sin(a)
    px, py = -math.sin(a), -math.cos(a)
    return polygon([(tx, ty), (bx + px * size * 0.8, by + py * size * 0.8),
                    (bx - px * size * 0.8, by - py * size * 0.8)])


# ---------------------------------------------------------------------------------------
# A 3 x 5 pixel font for the few labels the symbols carry

FONT = {
    '0': ["###", "#.#", "#.#", "#.#", "###"],
    '1': [".#.", "##.", ".#.", ".#.", "###"],
    '2': ["##.", "..#", ".#.", "#..", "###"],
    '3': ["##.", "..#", ".#.", "..#", "##."],
    '4': ["#.#", "#.#", "###", "..#", "..#"],
    'A': [".#.", "#.#", "###", "#.#", "#.#"],
    'C': [".##", "#..", "#..", "#..", ".##"],
    'D': ["##.", "#.#", "#.#", "#.#", "##."],
    'E': ["###", "#..", "##.", "#..", "###"],
    'G': [".##", "#..", "#.#", "#.#", ".##"],
    'I': ["###", ".#.", ".#.", ".#.", "###"],
    'P': ["##.", "#.#", "##.", "#..", "#.."],
    'R': ["##.", "#.#", "##.", "#.#", "#.#"],
    'S': [".##", "#..", ".#.", "..#", "##."],
    'T': ["###", ".#.", ".#.", ".#.", ".#."],
    'V': ["#.#", "#.#", "#.#", "#.#", ".#."],
    'X': ["#.#", "#.#", ".#.", "#.#", "#.#"],
    'f': [".##", ".#.", "###", ".#.", ".#."],
    'x': ["...", "#.#", ".#.", "#.#", "..."],
    'y': ["#.#", "#.#", ".##", "..#", "##."],
    '+': ["...", ".#.", "###", ".#.", "..."],
    '-': ["...", "...", "###", "...", "..."],
    ' ': ["...", "...", "...", "...", "..."],
}


def text_mask(s, x, y, scale=1, gap=1):
    m = set()
    cx = x
    for ch in s:
        g = FONT[ch]
        for j, row in enumerate(g):
            for i, v in enumerate(row):
                if v == '#':
                    m |= rect(cx + i * scale, y + j * scale,
                              cx + i * scale + scale - 1, y + j * scale + scale - 1)
        cx += 3 * scale + gap
    return m


def text_width(s, scale=1, gap=1):
    return len(s) * 3 * scale + (len(s) - 1) * gap


def bitmap_mask(rows, x, y, on='#'):
    return {(x + i, y + j) for j, row in enumerate(rows) for i, v in enumerate(row) if v in on}


# ---------------------------------------------------------------------------------------
# XPM output

_XPM_CHARS = ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
              "#$%&*+,-./:;<=>?@[]^_`{|}~")


def write_xpm(path, name, canvas, palette, hotspot=None):
    """Writes the canvas as XPM. palette maps colour keys to '#RRGGBB'; None means the
    XPM 'None' colour. One or two characters per pixel, as the colour count needs."""
    used = []
    seen = set()
    for row in canvas.px:
        for k in row:
            if k not in seen:
                seen.add(k)
                used.append(k)
    # Stable order: transparent first, then by palette order / value.
    def order(k):
        if k is None:
            return (0, '')
        return (1, str(palette.get(k, k)) if not isinstance(k, tuple) else '%02x%02x%02x' % k)
    used.sort(key=order)
    # Palette letters are used as they are, so the pixel rows read like the drawing code.
    letters = {k for k in used if isinstance(k, str) and len(k) == 1 and k in _XPM_CHARS}
    free = [ch for ch in _XPM_CHARS if ch not in letters]
    others = [k for k in used if k is not None and k not in letters]
    codes = {}
    if len(others) <= len(free):
        cpp = 1
        for k in letters:
            codes[k] = k
        for k, ch in zip(others, free):
            codes[k] = ch
        if None in used:
            codes[None] = ' '
    else:
        cpp = 2
        n = len(_XPM_CHARS)
        for i, k in enumerate(k for k in used if k is not None):
            codes[k] = _XPM_CHARS[i // n] + _XPM_CHARS[i % n]
        if None in used:
            codes[None] = '  '
    lines = ['/* XPM */', 'static const char *%s[] = {' % name]
    header = '%d %d %d %d' % (canvas.w, canvas.h, len(used), cpp)
    if hotspot is not None:
        header += ' %d %d' % hotspot
    lines.append('"%s",' % header)
    for k in used:
        if k is None:
            col = 'None'
        elif isinstance(k, tuple):
            col = '#%02X%02X%02X' % k
        else:
            col = palette[k]
        lines.append('"%s c %s",' % (codes[k], col))
    rows = []
    for row in canvas.px:
        rows.append('"%s"' % ''.join(codes[k] for k in row))
    lines.append(',\n'.join(rows))
    lines.append('};')
    with open(path, 'w', newline='\n') as f:
        f.write('\n'.join(lines) + '\n')


def to_rgb(canvas, palette, transparent=(255, 0, 255)):
    """RGB rows for previews (PPM)."""
    def conv(k):
        if k is None:
            return transparent
        if isinstance(k, tuple):
            return k
        h = palette[k]
        return (int(h[1:3], 16), int(h[3:5], 16), int(h[5:7], 16))
    return [[conv(k) for k in row] for row in canvas.px]


def write_ppm(path, rgb_rows):
    h = len(rgb_rows)
    w = len(rgb_rows[0])
    with open(path, 'wb') as f:
        f.write(b'P6 %d %d 255\n' % (w, h))
        for row in rgb_rows:
            f.write(bytes(v for px in row for v in px))
