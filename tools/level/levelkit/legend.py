"""The characters of a text layout and what each one puts into the map.

One legend serves both tilesets: they draw every id, each in its own look (the same "#" is grass
and earth outdoors and stone underground), so a layout reads the same whichever set it names.

A character is either a plain tile of one layer, or an auto-tiled terrain group whose exact tile
(edge, corner, pipe mouth...) is picked from its neighbours, so a designer writes "#" for ground
and never thinks about which corner piece goes where.
"""

from .ids import ID

MAP, ITEM, MONSTER = "Map", "Item", "Monster"
EMPTY_CHARS = " ."

# Auto-tiled terrain groups: character -> (group name, solid)
GROUPS = {
    "#": ("ground", True),
    "-": ("ledge", True),
    "P": ("vpipe", True),
    "=": ("hpipe", True),
    "~": ("water", False),
    "%": ("lava", False),
    "^": ("hill", False),
    "D": ("door", False),
}

# Single tiles: character -> (layer, tile name, solid)
TILES = {
    "X": (MAP, "block", True),
    "I": (MAP, "bridge", True),
    "R": (MAP, "rock", True),
    "W": (MAP, "wall", True),
    "A": (MAP, "wall_battlement", True),
    "{": (MAP, "cloud_left", False),
    '"': (MAP, "cloud_mid", False),
    "}": (MAP, "cloud_right", False),
    "(": (MAP, "bush_left", False),
    "*": (MAP, "bush_mid", False),
    ")": (MAP, "bush_right", False),
    "n": (MAP, "fence", False),
    ",": (MAP, "grass_tuft", False),
    "'": (MAP, "flower", False),
    "w": (MAP, "window", False),
    "c": (MAP, "chain", False),
    "|": (MAP, "column", False),
    "/": (MAP, "back_wall", False),
    "\\": (MAP, "back_wall_dark", False),
    "s": (MAP, "sign_post", False),
    ">": (MAP, "arrow_sign", False),
    "T": (MAP, "tree_top", False),
    "Y": (MAP, "tree_trunk", False),
    "i": (MAP, "torch", False),
    # Item layer
    "B": (ITEM, "brick", False),
    "?": (ITEM, "box_coin", False),
    "C": (ITEM, "brick_coin", False),
    "U": (ITEM, "brick_life", False),
    "M": (ITEM, "box_mushroom", False),
    "!": (ITEM, "box_bullet", False),
    "+": (ITEM, "hidden_life", False),
    "&": (ITEM, "hidden_bullet", False),
    "$": (ITEM, "hidden_shield", False),
    "o": (ITEM, "coin", False),
    "S": (ITEM, "spring", False),
    "V": (ITEM, "vertical_platform", False),
    "N": (ITEM, "cannon", False),
    "Q": (ITEM, "fireball", False),
    "O": (ITEM, "fire_chain", False),
    ":": (ITEM, "tile_for_enemy", False),
    ";": (ITEM, "tile_for_enemy_alt", False),
    "F": (ITEM, "finish_point", False),
    "K": (ITEM, "key", False),
    "@": (ITEM, "player_start", False),
    "G": (ITEM, "gift", False),
    # Monster layer
    "g": (MONSTER, "mushroom_enemy", False),
    "t": (MONSTER, "turtle_walk", False),
    "j": (MONSTER, "turtle_jump", False),
    "p": (MONSTER, "plant", False),
    "f": (MONSTER, "fish", False),
    "d": (MONSTER, "dragon", False),
    "Z": (MONSTER, "boss", False),
}

# Digits mark the mouth of a pipe that carries a "Chui ong" object; they draw as the pipe group
# of whichever pipe they sit in ("P" or "=", decided by the neighbours).
PIPE_MARKERS = "0123456789"

def describe(ch):
    """(layer, tile id or group name, solid) for a layout character, or None."""
    if ch in GROUPS:
        group, solid = GROUPS[ch]
        return (MAP, group, solid)
    if ch in TILES:
        layer, name, solid = TILES[ch]
        return (layer, ID[name], solid)
    return None


def solid_tile_ids():
    """Map-layer ids that get a collider: every tile of a solid group or a solid single tile."""
    ids = {ID[n] for n in ("block", "bridge", "rock", "wall", "wall_battlement")}
    for prefix in ("ground_", "ledge_", "pipe_", "hpipe_"):
        ids |= {v for k, v in ID.items() if k.startswith(prefix)}
    return ids


# Reverse direction: a Tiled id back to a layout character. Group tiles map to their group
# character; the auto-tiler picks the same piece again on the next build when the shape agrees.
def reverse_table():
    table = {MAP: {}, ITEM: {}, MONSTER: {}}
    for ch, (layer, name, _solid) in TILES.items():
        table[layer].setdefault(ID[name], ch)
    groups = {"ground": "#", "ledge": "-", "pipe": "P", "hpipe": "=", "water": "~", "lava": "%", "hill": "^",
              "door": "D"}
    for name, tile_id in ID.items():
        for group, ch in groups.items():
            if name == group or name.startswith(group + "_"):
                table[MAP][tile_id] = ch
    return table
