"""A small RGBA canvas for pixel art: grids in, scaled and composited images out."""
from png import write_png, read_png

CLEAR = (0, 0, 0, 0)


def hex_colour(text):
    text = text.lstrip("#")
    if len(text) == 6:
        text += "ff"
    return tuple(int(text[i:i + 2], 16) for i in range(0, 8, 2))


def shade(colour, factor):
    """Darker (factor < 1) or lighter (factor > 1, towards white) copy of a colour."""
    r, g, b, a = colour
    if factor <= 1:
        return (int(r * factor), int(g * factor), int(b * factor), a)
    t = factor - 1
    return (int(r + (255 - r) * t), int(g + (255 - g) * t), int(b + (255 - b) * t), a)


def mix(c1, c2, t):
    return tuple(int(round(c1[i] + (c2[i] - c1[i]) * t)) for i in range(4))


class Image:
    def __init__(self, w, h, fill=CLEAR):
        self.w, self.h = w, h
        self.px = [fill] * (w * h)

    @classmethod
    def from_grid(cls, rows, palette):
        w = max(len(r) for r in rows)
        img = cls(w, len(rows))
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch not in palette:
                    raise ValueError(f"colour '{ch}' is not in the palette (row {y}: {row})")
                img.px[y * w + x] = palette[ch]
        return img

    @classmethod
    def load(cls, path):
        w, h, data = read_png(path)
        img = cls(w, h)
        img.px = [tuple(data[i:i + 4]) for i in range(0, len(data), 4)]
        return img

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y * self.w + x]
        return CLEAR

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = c

    def blend(self, x, y, c):
        if c[3] == 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        if c[3] == 255:
            self.px[y * self.w + x] = c
            return
        d = self.px[y * self.w + x]
        a = c[3] / 255
        out_a = a + d[3] / 255 * (1 - a)
        if out_a <= 0:
            return
        rgb = [int(round((c[i] * a + d[i] * (d[3] / 255) * (1 - a)) / out_a)) for i in range(3)]
        self.px[y * self.w + x] = (rgb[0], rgb[1], rgb[2], int(round(out_a * 255)))

    def copy(self):
        img = Image(self.w, self.h)
        img.px = list(self.px)
        return img

    def fill_rect(self, x0, y0, w, h, c):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                self.blend(x, y, c)

    def paste(self, src, ox, oy, alpha=1.0):
        for y in range(src.h):
            for x in range(src.w):
                c = src.px[y * src.w + x]
                if c[3]:
                    if alpha < 1:
                        c = (c[0], c[1], c[2], int(c[3] * alpha))
                    self.blend(ox + x, oy + y, c)

    def flipped(self, horizontal=True):
        img = Image(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                sx, sy = (self.w - 1 - x, y) if horizontal else (x, self.h - 1 - y)
                img.px[y * self.w + x] = self.px[sy * self.w + sx]
        return img

    def rotated90(self):
        """Quarter turn clockwise."""
        img = Image(self.h, self.w)
        for y in range(self.h):
            for x in range(self.w):
                img.px[x * img.w + (self.h - 1 - y)] = self.px[y * self.w + x]
        return img

    def mapped(self, fn):
        img = self.copy()
        img.px = [fn(c) if c[3] else c for c in img.px]
        return img

    def outlined(self, colour):
        """Adds a one-pixel outline on transparent pixels next to opaque ones (4-neighbourhood)."""
        img = self.copy()
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y * self.w + x][3]:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    if self.get(x + dx, y + dy)[3] > 128:
                        img.px[y * self.w + x] = colour
                        break
        return img

    def padded(self, n):
        img = Image(self.w + 2 * n, self.h + 2 * n)
        img.paste(self, n, n)
        return img

    def scaled(self, k):
        img = Image(self.w * k, self.h * k)
        for y in range(img.h):
            row = self.px[(y // k) * self.w:(y // k + 1) * self.w]
            img.px[y * img.w:(y + 1) * img.w] = [c for c in row for _ in range(k)]
        return img

    def shrunk(self, k):
        """Nearest-neighbour reduction by a whole factor (for icons of big sprites)."""
        img = Image(max(1, self.w // k), max(1, self.h // k))
        for y in range(img.h):
            for x in range(img.w):
                img.px[y * img.w + x] = self.get(x * k + k // 2, y * k + k // 2)
        return img

    def crop(self, x0, y0, w, h):
        img = Image(w, h)
        for y in range(h):
            for x in range(w):
                img.px[y * w + x] = self.get(x0 + x, y0 + y)
        return img

    def bbox(self):
        xs = [i % self.w for i, c in enumerate(self.px) if c[3]]
        ys = [i // self.w for i, c in enumerate(self.px) if c[3]]
        if not xs:
            return (0, 0, 0, 0)
        return (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)

    def save(self, path):
        data = bytearray()
        for c in self.px:
            data += bytes(c)
        write_png(path, self.w, self.h, data)
