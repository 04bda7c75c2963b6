"""The interface kit: nine-slice buttons and panels drawn from a few numbers, plus icons."""
import math

from pixels import Image, hex_colour
from source import Frame

SCALE = 4


def _depth(w, h, r):
    """For each pixel, how many pixels it lies inside a w x h rectangle with corners of radius r."""
    out = []
    for y in range(h):
        row = []
        for x in range(w):
            cx = min(max(x + 0.5, r), w - r)
            cy = min(max(y + 0.5, r), h - r)
            corner = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            edge = min(x + 0.5, y + 0.5, w - x - 0.5, h - y - 0.5)
            d = r - corner if corner > 0 else edge
            d = min(d, edge) if corner > 0 else edge
            row.append(int(math.floor(d)) if d > 0 else -1)
        out.append(row)
    return out


def _rounded(w, h, r, colour_at):
    img = Image(w, h)
    depth = _depth(w, h, r)
    for y in range(h):
        for x in range(w):
            if depth[y][x] >= 0:
                img.set(x, y, colour_at(x, y, depth[y][x]))
    return img


def panel(recipe):
    rings = [(hex_colour(c), t) for c, t in recipe["rings"]]
    fill = hex_colour(recipe["fill"])
    low = hex_colour(recipe.get("shade", recipe["fill"]))
    inner = sum(t for _, t in rings)

    def colour(x, y, d):
        for c, t in rings:
            if d < t:
                return c
            d -= t
        return low if y >= recipe["h"] - inner - 2 else fill
    img = _rounded(recipe["w"], recipe["h"], recipe["radius"], colour)
    b = recipe["border"] * SCALE
    return img, [b, b, b, b]


def button(size, colours, outline, pressed, round_shape=False):
    light, face, lip = (hex_colour(c) for c in colours)
    w, h, r, lip_h = size
    img = Image(w, h)
    base = _rounded(w, h - (lip_h if pressed else 0), r, lambda x, y, d: outline if d == 0 else lip)
    img.paste(base, 0, lip_h if pressed else 0)
    top = lip_h if pressed else 0

    def face_colour(x, y, d):
        if d == 0:
            return outline
        if y <= 1 or (d == 1 and x <= 1):
            return light if not pressed else face
        return face
    img.paste(_rounded(w, h - lip_h, r, face_colour), 0, top)
    if not pressed:
        img.set(2 if not round_shape else w // 3, 2, (255, 255, 255, 255))
        img.set(3 if not round_shape else w // 3 + 1, 2, (255, 255, 255, 200))
    border = [4 * SCALE, (4 + top) * SCALE, 4 * SCALE, (4 + lip_h) * SCALE]
    return img, border


def control(recipe, icon, pressed):
    n = recipe["size"]
    fill = hex_colour(recipe["pressedFill"] if pressed else recipe["fill"])
    ring = hex_colour(recipe["ring"])
    img = _rounded(n, n, n / 2, lambda x, y, d: ring if d < 2 else fill)
    ox = (n - icon.w) // 2
    oy = (n - icon.h) // 2 + (1 if pressed else 0)
    img.paste(icon, ox, oy, 1.0 if pressed else 0.85)
    return img


def frames(recipe, icons, heads, bullets):
    """Every frame of the ui atlas. icons: SpriteSource of icons.txt; heads, bullets: lists of
    (name, outlined art image) taken from the player and item art."""
    out, outline = [], hex_colour(recipe["outline"])
    b = recipe["button"]
    rs = recipe["round"]
    colours = dict(recipe["buttonColours"])
    for name, cols in colours.items():
        for state in ("normal", "pressed", "disabled"):
            use = recipe["disabled"] if state == "disabled" else cols
            img, border = button((b["w"], b["h"], b["radius"], b["lip"]), use, outline, state == "pressed")
            out.append(Frame(f"button_{name}_{state}", img.scaled(SCALE), (0.5, 0.5), border, SCALE))
            img, _ = button((rs["size"], rs["size"], rs["size"] / 2, rs["lip"]), use, outline,
                            state == "pressed", True)
            out.append(Frame(f"button_round_{name}_{state}", img.scaled(SCALE), (0.5, 0.5), None, SCALE))
    for name, p in recipe["panels"].items():
        img, border = panel(p)
        out.append(Frame(name, img.scaled(SCALE), (0.5, 0.5), border, SCALE))
    for f in icons.frames():
        out.append(f)
    for name, art in heads + bullets:
        out.append(Frame(name, art.scaled(SCALE), (0.5, 0.5), None, SCALE))
    c = recipe["controls"]
    for name, icon_name in c["icons"].items():
        icon = icons.outlined_art(icon_name)
        for pressed in (False, True):
            img = control(c, icon, pressed)
            out.append(Frame(f"control_{name}_{'pressed' if pressed else 'normal'}", img.scaled(SCALE),
                             (0.5, 0.5), None, SCALE))
    return out

