"""Turns a map (for instance one edited in Tiled) back into a text layout."""

from . import legend
from .ids import TILE_SIZE
from .layout import HINT_KINDS, Layout, LayoutError


def _pipe_marker_cell(p):
    c, r = round(p.x / TILE_SIZE), round(p.y / TILE_SIZE)
    if p.horizontal:
        return (c + 1, r) if p.is_entry else (c, r)
    return (c, r + 1) if p.is_entry else (c, r)


def to_layout(level):
    table = legend.reverse_table()
    w, h = level.width, level.height
    main = [[" "] * w for _ in range(h)]
    overlay = [[" "] * w for _ in range(h)]
    for r in range(h):
        for c in range(w):
            chars = []
            for layer in (legend.MAP, legend.ITEM, legend.MONSTER):
                v = level.cell(layer, c, r)
                if v:
                    ch = table[layer].get(v)
                    if ch is None:
                        raise LayoutError("%s: %s id %d at column %d row %d has no layout character"
                                          % (level.name, layer, v, c, r))
                    chars.append(ch)
            if len(chars) > 2:
                raise LayoutError("%s: column %d row %d holds three things; a layout cell holds two" % (level.name, c, r))
            if chars:
                main[r][c] = chars[0]
            if len(chars) == 2:
                overlay[r][c] = chars[1]
    layout = Layout(name=level.name, tileset=level.tileset, title=level.title, source=level.name)
    for digit, p in zip("123456789", level.pipes):
        c, r = _pipe_marker_cell(p)
        if not (0 <= c < w and 0 <= r < h) or main[r][c] not in "P=":
            raise LayoutError("%s: pipe %s does not sit on a pipe mouth drawn with pipe tiles" % (level.name, p.level))
        main[r][c] = digit
        layout.pipes[digit] = (p.level, p.horizontal)
    layout.rows = ["".join(row).rstrip() for row in main]
    layout.overlay = ["".join(row).rstrip() for row in overlay]
    hint_rows = [[" "] * w for _ in range(h)]
    letters = {kind: letter for letter, kind in HINT_KINDS.items()}
    for kind, c, r, note in level.hints:
        hint_rows[r][c] = letters[kind]
        if note:
            layout.notes[(c, r)] = note
    layout.hint_rows = ["".join(row).rstrip() for row in hint_rows]
    while layout.hint_rows and not layout.hint_rows[-1]:
        layout.hint_rows.pop()
    return layout
