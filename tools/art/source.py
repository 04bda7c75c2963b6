"""Reads the text sources of the art: palettes, character grids, variants, compositions, animations.

Format (one directive per unindented line; indented lines belong to the directive above):

    scale 4                       art pixel -> screen pixels for every frame of this file
    outline 2a1d3a                colour of the automatic one-pixel outline ("none" to switch off)
    pad N                         transparent art pixels added around every grid (room for it)
    palette NAME [extends OTHER]  then indented "c RRGGBB[AA]" lines ('.' is always transparent)
    sprite NAME [key=value ...]   then indented grid rows, one character per pixel
    variant NAME of SRC [...]     SRC's grid again, with palette=, flip=x|y, rot=90|180|270
    compose NAME size=W,H [...]   then indented "SRC X Y [flipx] [flipy] [alpha=A]" layers;
                                  mask=SPRITE keeps only the pixels that sprite covers
    include FILE                  reads another source file's directives here
    anim NAME fps=N [once] frames=A,B,C

Sprite keys: palette=, pivot=X,Y (0..1, bottom-left origin), outline=none|RRGGBB, border=L,T,R,B
(nine-slice, in art pixels), pad=N, hidden=1 (only used inside other sprites). Variant keys
also: shade=F (darker below 1, lighter above).
"""
import os
import shlex

from pixels import Image, hex_colour, shade, CLEAR


class Frame:
    def __init__(self, name, image, pivot, border, scale):
        self.name, self.image, self.pivot, self.border, self.scale = name, image, pivot, border, scale


class SourceError(Exception):
    pass


def _keys(tokens):
    out, flags = {}, []
    for t in tokens:
        if "=" in t:
            k, v = t.split("=", 1)
            out[k] = v
        else:
            flags.append(t)
    return out, flags


class SpriteSource:
    def __init__(self, path, shared_palettes=None):
        self.path = path
        self.scale = 4
        self.outline = hex_colour("2a1d3a")
        self.pad = 0
        self.palettes = dict(shared_palettes or {})
        self.grids = {}       # name -> (rows, keys)
        self.order = []       # sprite names in file order
        self.defs = {}        # name -> ('sprite'|'variant'|'compose', data)
        self.anims = {}
        self._parse()
        self._cache = {}

    # ---- parsing -------------------------------------------------------------------------------
    def _parse(self):
        with open(self.path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        i = 0
        while i < len(lines):
            line = lines[i]
            i += 1
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line[0] == " ":
                raise SourceError(f"{self.path}:{i}: indented line without a directive")
            body = []
            while i < len(lines) and lines[i].startswith(" ") and lines[i].strip():
                body.append(lines[i].strip())
                i += 1
            try:
                self._directive(shlex.split(line.split(" #")[0]), body)
            except (SourceError, ValueError, KeyError) as e:
                raise SourceError(f"{self.path}:{i}: {e}") from None

    def _directive(self, tokens, body):
        kind, args = tokens[0], tokens[1:]
        if kind == "include":
            here = os.path.dirname(self.path)
            saved, self.path = self.path, os.path.join(here, args[0])
            self._parse()
            self.path = saved
        elif kind == "scale":
            self.scale = int(args[0])
        elif kind == "pad":
            self.pad = int(args[0])
        elif kind == "outline":
            self.outline = None if args[0] == "none" else hex_colour(args[0])
        elif kind == "palette":
            pal = {".": CLEAR}
            if len(args) >= 3 and args[1] == "extends":
                pal.update(self.palettes[args[2]])
            for entry in body:
                ch, value = entry.split()[:2]
                pal[ch] = hex_colour(value)
            self.palettes[args[0]] = pal
        elif kind == "sprite":
            keys, _ = _keys(args[1:])
            self._add(args[0], ("sprite", (body, keys)))
        elif kind == "variant":
            if len(args) < 3 or args[1] != "of":
                raise SourceError("variant NAME of SOURCE [keys]")
            keys, _ = _keys(args[3:])
            self._add(args[0], ("variant", (args[2], keys)))
        elif kind == "compose":
            keys, _ = _keys(args[1:])
            self._add(args[0], ("compose", (body, keys)))
        elif kind == "anim":
            keys, flags = _keys(args[1:])
            self.anims[args[0]] = {"frames": keys["frames"].split(","), "fps": float(keys["fps"]),
                                   "loop": "once" not in flags}
        else:
            raise SourceError(f"unknown directive '{kind}'")

    def _add(self, name, definition):
        if name in self.defs:
            raise SourceError(f"sprite '{name}' defined twice")
        self.defs[name] = definition
        self.order.append(name)

    # ---- building ------------------------------------------------------------------------------
    def keys_of(self, name):
        kind, data = self.defs[name]
        if kind == "variant":
            merged = {k: v for k, v in self.keys_of(data[0]).items() if k != "hidden"}
            merged.update(data[1])
            return merged
        return data[1]

    def art(self, name):
        """The sprite at art resolution with its padding, before the outline."""
        if name in self._cache:
            return self._cache[name]
        img = self._raw(name)
        kind = self.defs[name][0]
        pad = int(self.keys_of(name).get("pad", 0 if kind == "compose" else self.pad))
        if pad:
            img = img.padded(pad)
        self._cache[name] = img
        return img

    def _raw(self, name):
        if name not in self.defs:
            raise SourceError(f"{self.path}: unknown sprite '{name}'")
        kind, data = self.defs[name]
        keys = self.keys_of(name)
        if kind == "sprite":
            return Image.from_grid(data[0], self.palettes[keys.get("palette", "base")])
        if kind == "variant":
            return self._variant(data[0], data[1])
        return self._compose(data[0], keys)

    def _variant(self, src, keys):
        base_kind, base = self.defs[src]
        if "palette" in keys and base_kind == "sprite":
            img = Image.from_grid(base[0], self.palettes[keys["palette"]])
        elif "palette" in keys and base_kind == "variant":
            root = src
            while self.defs[root][0] == "variant":
                root = self.defs[root][1][0]
            img = Image.from_grid(self.defs[root][1][0], self.palettes[keys["palette"]])
        else:
            img = self._raw(src).copy()
        if "shade" in keys:
            factor = float(keys["shade"])
            img = img.mapped(lambda c: shade(c, factor))
        if keys.get("flip") == "x":
            img = img.flipped(True)
        elif keys.get("flip") == "y":
            img = img.flipped(False)
        for _ in range(int(keys.get("rot", 0)) // 90):
            img = img.rotated90()
        return img

    def _compose(self, body, keys):
        w, h = (int(v) for v in keys["size"].split(","))
        img = Image(w, h)
        for layer in body:
            parts = layer.split()
            src = self.art(parts[0])
            lk, flags = _keys(parts[3:])
            if "flipx" in flags:
                src = src.flipped(True)
            if "flipy" in flags:
                src = src.flipped(False)
            if "outlined" in flags and self.outline:
                src = src.outlined(self.outline)
            img.paste(src, int(parts[1]), int(parts[2]), float(lk.get("alpha", 1)))
        if "mask" in keys:
            mask = self.art(keys["mask"])
            img.px = [c if mask.get(i % w, i // w)[3] else CLEAR for i, c in enumerate(img.px)]
        return img

    def outlined_art(self, name):
        """The sprite at art resolution, outlined as it ships."""
        keys = self.keys_of(name)
        img = self.art(name)
        outline = self.outline
        if "outline" in keys:
            outline = None if keys["outline"] == "none" else hex_colour(keys["outline"])
        return img.outlined(outline) if outline else img

    def frame(self, name):
        keys = self.keys_of(name)
        img = self.outlined_art(name)
        pivot = tuple(float(v) for v in keys.get("pivot", "0.5,0.5").split(","))
        border = None
        if "border" in keys:
            border = [int(v) * self.scale for v in keys["border"].split(",")]
        return Frame(name, img.scaled(self.scale), pivot, border, self.scale)

    def frames(self):
        """Every sprite not marked hidden (helpers only used inside compositions are hidden)."""
        return [self.frame(n) for n in self.order if "hidden" not in self.keys_of(n)]


def load_palettes(path):
    """A file of palettes only, shared by several sources."""
    return SpriteSource(path).palettes


def atlas_name(path):
    return os.path.splitext(os.path.basename(path))[0]
