"""Reads and writes the text layout of a level (assets/maps/src/*.txt).

    [level]              key = value lines: name, tileset, title
    [map]                the level, one character per cell, one line per row
    [overlay]            optional second grid, for a cell that needs two things
                         (a coin in front of a cloud): its non-empty cells win on their layer
    [pipes]              digit = Level value, then "ngang" for a horizontal pipe
    [hints]              optional grid of bot hints beside the cells they concern
    [notes]              col,row = text: a note for the hint at that cell

Grid lines are read exactly as written; short lines are padded with empty cells. Outside the
grids a line starting with "//" is a comment.
"""

from dataclasses import dataclass, field

GRID_SECTIONS = ("map", "overlay", "hints")
HINT_KINDS = {"J": "jump", "W": "wait", "P": "pipe", "R": "run", "S": "stop", "L": "left"}


class LayoutError(ValueError):
    pass


@dataclass
class Layout:
    name: str = ""
    tileset: str = ""
    title: str = ""
    rows: list = field(default_factory=list)
    overlay: list = field(default_factory=list)
    hint_rows: list = field(default_factory=list)
    pipes: dict = field(default_factory=dict)  # digit -> (level value, horizontal)
    notes: dict = field(default_factory=dict)  # (col, row) -> text
    source: str = ""

    @property
    def width(self):
        return max((len(r) for r in self.rows), default=0)

    @property
    def height(self):
        return len(self.rows)

    def cell(self, grid, c, r):
        row = grid[r] if r < len(grid) else ""
        return row[c] if c < len(row) else " "

    def hints(self):
        """(kind, col, row, note) for every hint cell, row by row."""
        found = []
        for r, line in enumerate(self.hint_rows):
            for c, ch in enumerate(line):
                if ch in " .":
                    continue
                if ch.upper() not in HINT_KINDS:
                    raise LayoutError("%s: unknown hint %r at column %d, row %d" % (self.source, ch, c, r))
                found.append((HINT_KINDS[ch.upper()], c, r, self.notes.get((c, r), "")))
        return found


def _parse_pipe(source, key, value):
    if len(key) != 1 or not key.isdigit():
        raise LayoutError("%s: pipe markers are single digits, not %r" % (source, key))
    words = value.split()
    if not words or not (words[0].startswith("toi_") or words[0].startswith("ra_")):
        raise LayoutError("%s: pipe %s needs a Level value starting with toi_ or ra_" % (source, key))
    extra = [w.lower() for w in words[1:]]
    if extra not in ([], ["ngang"]):
        raise LayoutError("%s: pipe %s: only 'ngang' may follow the Level value" % (source, key))
    return words[0], extra == ["ngang"]


def _parse_note(source, key, value):
    try:
        c, r = (int(v) for v in key.split(","))
    except ValueError:
        raise LayoutError("%s: a note is written 'col,row = text', not %r" % (source, key)) from None
    return (c, r), value


def parse(text, source="<layout>"):
    layout = Layout(source=source)
    section = None
    grids = {"map": layout.rows, "overlay": layout.overlay, "hints": layout.hint_rows}
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.rstrip("\r\n")
        stripped = line.strip()
        if stripped.startswith("[") and stripped.endswith("]") and stripped[1:-1].isalpha():
            section = stripped[1:-1].lower()
            if section not in GRID_SECTIONS + ("level", "pipes", "notes"):
                raise LayoutError("%s:%d: unknown section [%s]" % (source, number, section))
            continue
        if section in GRID_SECTIONS:
            grids[section].append(line.rstrip())
            continue
        if not stripped or stripped.startswith("//"):
            continue
        if section is None or "=" not in stripped:
            raise LayoutError("%s:%d: expected 'key = value' inside a section" % (source, number))
        key, value = (s.strip() for s in stripped.split("=", 1))
        if section == "level":
            if key not in ("name", "tileset", "title"):
                raise LayoutError("%s:%d: unknown level key %r" % (source, number, key))
            setattr(layout, key, value)
        elif section == "pipes":
            layout.pipes[key] = _parse_pipe(source, key, value)
        else:
            where, note = _parse_note(source, key, value)
            layout.notes[where] = note
    for grid in grids.values():
        while grid and not grid[-1].strip():
            grid.pop()
    if not layout.name or not layout.rows:
        raise LayoutError("%s: a layout needs [level] name = ... and a [map] grid" % source)
    return layout


def write(layout):
    """The text form of a layout; parse(write(x)) gives x back."""
    out = ["[level]", "name = %s" % layout.name, "tileset = %s" % layout.tileset]
    if layout.title:
        out.append("title = %s" % layout.title)
    out += ["", "[map]"] + [r.rstrip() for r in layout.rows]
    if any(r.strip() for r in layout.overlay):
        out += ["", "[overlay]"] + [r.rstrip() for r in layout.overlay]
    if layout.pipes:
        out += ["", "[pipes]"]
        for key in sorted(layout.pipes):
            value, horizontal = layout.pipes[key]
            out.append("%s = %s%s" % (key, value, " ngang" if horizontal else ""))
    if any(r.strip() for r in layout.hint_rows):
        out += ["", "[hints]"] + [r.rstrip() for r in layout.hint_rows]
    if layout.notes:
        out += ["", "[notes]"]
        for (c, r), text in sorted(layout.notes.items(), key=lambda kv: (kv[0][1], kv[0][0])):
            out.append("%d,%d = %s" % (c, r, text))
    return "\n".join(out) + "\n"
