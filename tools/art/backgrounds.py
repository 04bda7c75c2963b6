"""Parallax backgrounds drawn from a few numbers: sky bands, ridges, clouds, bricks, stalactites.

Everything horizontal is periodic in the image width, so each background repeats without a seam.
"""
import math
import random

from pixels import Image, hex_colour, CLEAR

W, H, SCALE = 256, 180, 4
BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


def _sky(img, colours):
    bands = [hex_colour(c) for c in colours]
    span = H / len(bands)
    for y in range(H):
        pos = y / span
        i = min(int(pos), len(bands) - 1)
        t = pos - i
        for x in range(W):
            # Dither the last quarter of each band into the next, as pixel-art skies do.
            nxt = min(i + 1, len(bands) - 1)
            use_next = t > 0.75 and (t - 0.75) * 4 * 16 > BAYER[y % 4][x % 4]
            img.set(x, y, bands[nxt] if use_next else bands[i])


def _height(ridge, x):
    h = ridge["base"]
    for period, amp, phase in ridge["waves"]:
        h -= amp * math.sin(2 * math.pi * period * x / W + phase)
    return int(round(h))


def _ridge(img, ridge):
    fill, edge = hex_colour(ridge["fill"]), hex_colour(ridge["edge"])
    shade = hex_colour(ridge["shade"])
    outline = hex_colour(ridge["outline"]) if "outline" in ridge else None
    tops = [_height(ridge, x) for x in range(W)]
    for x in range(W):
        top = tops[x]
        slope = tops[(x + 1) % W] - tops[x - 1]
        for y in range(max(0, top), H):
            c = fill
            if y < top + 2:
                c = edge if slope >= 0 else shade
            elif slope < 0 and y < top + 6 and BAYER[y % 4][x % 4] < 6:
                c = shade
            img.set(x, y, c)
        if outline:
            lo = min(top, tops[x - 1], tops[(x + 1) % W])
            for y in range(lo, top):
                img.set(x, y, outline)
            img.set(x, top - 1, outline)
    for x, colour in ridge.get("trees", []):
        _tree(img, x, tops[x % W], hex_colour(colour), outline)
    for x in ridge.get("bushes", []):
        _bush(img, x, tops[x % W], edge, fill, outline)
    for x in ridge.get("pillars", []):
        _pillar(img, x, tops[x % W], edge, fill, outline)


def _disc(img, cx, cy, r, colour, outline=None):
    for y in range(cy - r - 1, cy + r + 2):
        for x in range(cx - r - 1, cx + r + 2):
            d = math.hypot(x - cx, y - cy)
            if d <= r:
                img.set(x % W, y, colour)
            elif outline and d <= r + 1 and img.get(x % W, y) != colour:
                img.set(x % W, y, outline)


def _tree(img, x, ground, colour, outline):
    trunk = hex_colour("6e4028")
    for y in range(ground - 10, ground + 1):
        for dx in (0, 1):
            img.set((x + dx) % W, y, trunk)
    _disc(img, x, ground - 16, 7, colour, outline)
    _disc(img, x - 2, ground - 18, 2, hex_colour("a8ec74"))


def _bush(img, x, ground, light, fill, outline):
    for dx, r in ((-5, 4), (0, 6), (6, 4)):
        _disc(img, x + dx, ground - 1, r, fill, outline)
    _disc(img, x - 1, ground - 4, 2, light)


def _pillar(img, x, ground, light, fill, outline):
    """A castle column from the ceiling to the floor, with a capital and a base."""
    for y in range(0, ground + 4):
        for dx in range(-5, 6):
            c = outline if abs(dx) == 5 else (light if dx < -2 else fill)
            if y % 16 == 0 and abs(dx) < 5:
                c = outline
            img.set((x + dx) % W, y, c)
    for top in (8, ground - 6):
        for y in range(top, top + 5):
            for dx in range(-8, 9):
                edge = abs(dx) == 8 or y in (top, top + 4)
                img.set((x + dx) % W, y, outline if edge else (light if y == top + 1 else fill))


def _cloud(img, x, y, size, colours):
    white, shade, outline = (hex_colour(c) for c in colours)
    lumps = [(0, 0, size // 3), (size // 3, -size // 5, size // 3 + 2), (2 * size // 3, 0, size // 4 + 1),
             (size // 6, size // 8, size // 4), (size // 2, size // 8, size // 4)]
    layer = Image(W, H)
    for dx, dy, r in lumps:
        _disc(layer, x + dx, y + dy, r, white)
    for yy in range(H):
        for xx in range(W):
            c = layer.get(xx, yy)
            if c[3] and not layer.get(xx, yy + 2)[3]:
                layer.set(xx, yy, shade)
    layer = layer.outlined(outline)
    img.paste(layer, 0, 0)


def _bricks(img, recipe):
    colour, mortar = hex_colour(recipe["colour"]), hex_colour(recipe["mortar"])
    light = hex_colour(recipe["highlight"])
    bw, bh = recipe["w"], recipe["h"]
    rng = random.Random(3)
    for row in range(H // bh + 1):
        off = (bw // 2) * (row % 2)
        for col in range(W // bw):
            if rng.random() * 10 < recipe["gaps"]:
                continue
            x0, y0 = col * bw + off, row * bh
            for y in range(y0 + 1, y0 + bh):
                for x in range(x0 + 1, x0 + bw):
                    img.set(x % W, y, light if y == y0 + 1 else colour)
            for x in range(x0, x0 + bw):
                img.set(x % W, y0, mortar)


def _crystal(img, x, y, colour):
    c = hex_colour(colour)
    dark = tuple(int(v * 0.6) for v in c[:3]) + (255,)
    for dy in range(-6, 7):
        half = 3 - abs(dy) // 2
        for dx in range(-half, half + 1):
            img.set((x + dx) % W, y + dy, c if dx <= 0 else dark)


def _stalactites(img, recipe):
    rng = random.Random(recipe["seed"])
    colour, edge, outline = (hex_colour(recipe[k]) for k in ("colour", "edge", "outline"))
    for i in range(recipe["count"]):
        x = int(W * i / recipe["count"]) + rng.randint(0, 8)
        length, width = rng.randint(14, 40), rng.randint(4, 9)
        for y in range(length):
            half = max(0, int(width * (1 - y / length)))
            for dx in range(-half - 1, half + 2):
                c = outline if abs(dx) == half + 1 else (edge if dx < 0 else colour)
                img.set((x + dx) % W, y, c)
    for x in range(W):
        for y in range(0, 4 + int(2 * math.sin(2 * math.pi * 6 * x / W))):
            img.set(x, y, colour)


def draw(recipe):
    opaque = "sky" in recipe
    img = Image(W, H, CLEAR)
    if opaque:
        _sky(img, recipe["sky"])
    if "bricks" in recipe:
        _bricks(img, recipe["bricks"])
    for x, y, colour in recipe.get("crystals", []):
        _crystal(img, x, y, colour)
    if "stalactites" in recipe:
        _stalactites(img, recipe["stalactites"])
    for x, y, size in recipe.get("clouds", []):
        _cloud(img, x, y, size, recipe["cloud"])
    for ridge in recipe.get("ridges", []):
        _ridge(img, ridge)
    return img.scaled(SCALE)
