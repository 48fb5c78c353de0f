"""Contact sheets of the artwork for review (developer tool): writes PPM files."""
from pixelart import to_rgb


def sheet(pictures, scale=4, cols=8, pad=6, bg=(200, 200, 200)):
    """pictures: list of (canvas, palette); each drawn scaled, with the icon key and None
    shown as a checkerboard."""
    cw = max(p.w for p, _ in pictures) * scale + pad
    ch = max(p.h for p, _ in pictures) * scale + pad
    rows = (len(pictures) + cols - 1) // cols
    W, H = cols * cw + pad, rows * ch + pad
    out = [[bg] * W for _ in range(H)]
    for i, (p, pal) in enumerate(pictures):
        ox = pad + (i % cols) * cw
        oy = pad + (i // cols) * ch
        rgb = to_rgb(p, pal, transparent=None)
        for y in range(p.h):
            for x in range(p.w):
                v = rgb[y][x]
                if v is None or p.px[y][x] == 'K':
                    v = (255, 255, 255) if ((x // 4 + y // 4) % 2) else (236, 236, 236)
                for dy in range(scale):
                    row = out[oy + y * scale + dy]
                    for dx in range(scale):
                        row[ox + x * scale + dx] = v
    return out
