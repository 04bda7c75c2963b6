"""Turns a text layout into a LevelMap: tiles, colliders, pipes and hints."""

from . import autotile, colliders, legend
from .ids import TILE_SIZE, TILESETS
from .layout import LayoutError
from .levelmap import LevelMap, Pipe


def _pipe_group(layout, c, r):
    """Which pipe a digit marker sits in, from the pipe cells around it."""
    around = [layout.cell(layout.rows, c + 1, r), layout.cell(layout.rows, c, r + 1),
              layout.cell(layout.rows, c - 1, r)]
    for ch in around:
        if ch == "P":
            return "vpipe"
        if ch == "=":
            return "hpipe"
    raise LayoutError("%s: pipe marker at column %d, row %d touches no pipe" % (layout.source, c, r))


def _resolve(layout):
    """Per cell: terrain group, Map id, Item id, Monster id and solidity."""
    w, h = layout.width, layout.height
    groups = [[None] * w for _ in range(h)]
    ids = {name: [0] * (w * h) for name in (legend.MAP, legend.ITEM, legend.MONSTER)}
    solid = set()
    markers = {}
    for grid in (layout.rows, layout.overlay):
        for r in range(min(h, len(grid))):
            for c, ch in enumerate(grid[r][:w]):
                if ch in legend.EMPTY_CHARS:
                    continue
                if ch in legend.PIPE_MARKERS:
                    markers[ch] = (c, r)
                    groups[r][c] = _pipe_group(layout, c, r)
                    solid.add((c, r))
                    continue
                what = legend.describe(ch)
                if what is None:
                    raise LayoutError("%s: unknown character %r at column %d, row %d" % (layout.source, ch, c, r))
                layer, value, is_solid = what
                if isinstance(value, str):
                    groups[r][c] = value
                else:
                    ids[layer][c + r * w] = value
                    if layer == legend.MAP:
                        groups[r][c] = None
                if layer == legend.MAP:
                    (solid.add if is_solid else solid.discard)((c, r))
    for r in range(h):
        for c in range(w):
            if groups[r][c]:
                ids[legend.MAP][c + r * w] = autotile.pick(groups, c, r)
    return ids, solid, markers, groups


def _pipe_rect(layout, groups, marker, c, r, level_value, horizontal):
    """The trigger rectangle of a pipe, in pixels.

    A vertical entry pipe's rectangle sits over its mouth: the player stands there, and the pipe
    pulls the player down from its centre. A vertical exit pipe's rectangle is its top row, so a
    player coming out stands on the pipe. A horizontal entry pipe's rectangle is the cell in front
    of its mouth (the player walks in to the right); an exit one covers its mouth column, and the
    player comes out at its right end.
    """
    t = TILE_SIZE
    entry = level_value.startswith("toi_")
    if groups[r][c] == "vpipe":
        if horizontal:
            raise LayoutError("%s: pipe %s is drawn vertical but marked ngang" % (layout.source, marker))
        return (c * t, (r - 1) * t if entry else r * t, 2 * t, t)
    if not horizontal:
        raise LayoutError("%s: pipe %s is drawn horizontal; add 'ngang'" % (layout.source, marker))
    return ((c - 1) * t if entry else c * t, r * t, t, 2 * t)


def _pipes(layout, groups, markers):
    pipes = []
    for marker in sorted(markers):
        if marker not in layout.pipes:
            raise LayoutError("%s: pipe marker %s has no line in [pipes]" % (layout.source, marker))
        c, r = markers[marker]
        value, horizontal = layout.pipes[marker]
        x, y, w, h = _pipe_rect(layout, groups, marker, c, r, value, horizontal)
        props = [("Level", value)] + ([("Ngang", True)] if horizontal else [])
        pipes.append(Pipe(x, y, w, h, value, horizontal, props))
    unused = set(layout.pipes) - set(markers)
    if unused:
        raise LayoutError("%s: [pipes] lists %s but the map has no such marker" % (layout.source, ", ".join(sorted(unused))))
    return pipes


def build(layout):
    if layout.tileset not in TILESETS:
        raise LayoutError("%s: tileset must be one of %s" % (layout.source, ", ".join(TILESETS)))
    ids, solid, markers, groups = _resolve(layout)
    level = LevelMap(layout.name, layout.width, layout.height, layout.tileset, layout.title)
    level.layers = {"bg": [0] * (layout.width * layout.height), "Map": ids[legend.MAP],
                    "Item": ids[legend.ITEM], "Monster": ids[legend.MONSTER]}
    for poly in colliders.merge(solid):
        ax, ay = poly[0][0] * TILE_SIZE, poly[0][1] * TILE_SIZE
        level.colliders.append((ax, ay, [(x * TILE_SIZE - ax, y * TILE_SIZE - ay) for x, y in poly]))
    level.pipes = _pipes(layout, groups, markers)
    level.hints = layout.hints()
    return level
