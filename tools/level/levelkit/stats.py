"""A map's figures for the level tables in docs/levels.md: how long it is, what is in it.

- Length: the map's width in cells.
- Enemies: the Monster layer, by kind.
- Hazards: what hurts without being an enemy: cannons, lava fireballs and fire chains on the
  Item layer, and the gaps that hold lava or water (falling in is falling out either way, but
  these show it).
- Gaps: breaks in the floor, counted along the level: a run of columns with nowhere to stand
  (no solid terrain with free space above it) and nothing at the bottom of the map to stop a
  fall, between the player start and the end. A treetop or a ledge over a pit splits it in
  two; a lift does not (it moves).
- Hidden blocks: the hidden life, bullet and shield blocks.
"""

from collections import Counter

from . import legend
from .ids import FINISH_POINT, ID, KEY, PLAYER_START

ENEMIES = (
    ("mushroom_enemy", "walker"), ("turtle_walk", "turtle"), ("turtle_jump", "jumping turtle"),
    ("plant", "plant"), ("fish", "fish"), ("dragon", "dragon"), ("boss", "boss"),
)
ITEM_HAZARDS = (("cannon", "cannon"), ("fireball", "fireball"), ("fire_chain", "fire chain"))
HIDDEN = (("hidden_life", "life"), ("hidden_bullet", "bullet"), ("hidden_shield", "shield"))
LAVA = {v for k, v in ID.items() if k.startswith("lava")}
WATER = {v for k, v in ID.items() if k.startswith("water")}


def _count(level, layer, kinds):
    data = level.layers.get(layer) or []
    by_id = Counter(data)
    return [(label, by_id[ID[name]]) for name, label in kinds if by_id[ID[name]]]


def _open(level, solid, c):
    """Nowhere to stand in the column, and nothing to stop a fall out of the map."""
    if level.cell("Map", c, level.height - 1) in solid:
        return False
    return not any(level.cell("Map", c, r) in solid and level.cell("Map", c, r - 1) not in solid
                   for r in range(1, level.height))


def gaps(level):
    """The breaks in the floor between the start and the end: [(first column, last column)]."""
    solid = legend.solid_tile_ids()
    starts = level.cells_with("Item", PLAYER_START)
    ends = level.cells_with("Item", FINISH_POINT) + level.cells_with("Item", KEY)
    first = min(c for c, _ in starts) if starts else 0
    last = max(c for c, _ in ends) if ends else level.width - 1
    runs, begin = [], None
    for c in range(first, last + 2):
        open_column = c <= last and _open(level, solid, c)
        if open_column and begin is None:
            begin = c
        elif not open_column and begin is not None:
            runs.append((begin, c - 1))
            begin = None
    return runs


def figures(level):
    """The table's figures: length, [(enemy, n)], [(hazard, n)], gaps, [(hidden block, n)]."""
    hazards = _count(level, "Item", ITEM_HAZARDS)
    runs = gaps(level)
    for label, tiles in (("lava gap", LAVA), ("water gap", WATER)):
        n = sum(any(level.cell("Map", c, r) in tiles for c in range(a, b + 1) for r in range(level.height))
                for a, b in runs)
        if n:
            hazards.append((label, n))
    return {
        "length": level.width,
        "enemies": _count(level, "Monster", ENEMIES),
        "hazards": hazards,
        "gaps": len(runs),
        "hidden": _count(level, "Item", HIDDEN),
    }


def _kinds(pairs):
    return ", ".join("%s %d" % pair for pair in pairs) or "none"


def _total(pairs):
    n = sum(k for _, k in pairs)
    return "%d (%s)" % (n, _kinds(pairs)) if n else "0"


def describe(level):
    """Lines for the terminal."""
    f = figures(level)
    title = " " + level.title if level.title else ""
    return [
        "%s%s" % (level.name, title),
        "  length        %d cells" % f["length"],
        "  enemies       %s" % _kinds(f["enemies"]),
        "  hazards       %s" % _kinds(f["hazards"]),
        "  gaps          %d" % f["gaps"],
        "  hidden blocks %s" % _total(f["hidden"]),
    ]


def table_row(level):
    """The map's row of a world's table in docs/levels.md, the bot's finish time left empty."""
    f = figures(level)
    return "| `%s` | %d | %s | %s | %d | %s | |" % (
        level.name, f["length"], _kinds(f["enemies"]), _kinds(f["hazards"]), f["gaps"], _total(f["hidden"]))
