"""Tile ids shared with the tilesets and the map loader.

Names come from assets/tilesets/tile_ids.json, the table the art tools draw from, so a level
never hard-codes a number the tileset does not agree with.
"""

import json
import os

REPO = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
TILE_IDS_PATH = os.path.join(REPO, "assets", "tilesets", "tile_ids.json")
MAPS_DIR = os.path.join(REPO, "assets", "maps")
SRC_DIR = os.path.join(MAPS_DIR, "src")

TILE_SIZE = 56  # map pixels per cell
PIXELS_PER_UNIT = 100
CELL = TILE_SIZE / PIXELS_PER_UNIT  # world units per cell
TILE_COUNT = 84
TILESET_COLUMNS = 12

TILESETS = {
    # name: (tileset index the loader picks, image path relative to a map file)
    "overworld": (0, "../tilesets/overworld.png"),
    "underground": (1, "../tilesets/underground.png"),
}


def _load():
    with open(TILE_IDS_PATH, encoding="utf-8") as f:
        table = json.load(f)
    by_name = {}
    for section in ("objects", "terrain"):
        for key, name in table[section].items():
            by_name[name] = int(key)
    objects = {int(k): v for k, v in table["objects"].items()}
    terrain = {int(k): v for k, v in table["terrain"].items()}
    return by_name, objects, terrain


ID, OBJECT_NAMES, TERRAIN_NAMES = _load()

# What the loader creates from each layer. Any other value on these layers creates nothing,
# which in a packaged map is always a mistake, so the checker rejects it.
ITEM_LAYER_IDS = {
    ID[n]
    for n in (
        "brick", "box_coin", "spring", "coin", "finish_point", "vertical_platform", "cannon",
        "fireball", "brick_coin", "brick_life", "box_mushroom", "box_bullet", "hidden_shield",
        "tile_for_enemy", "tile_for_enemy_alt", "player_start", "hidden_life", "hidden_bullet",
        "fire_chain", "key", "gift",
    )
}
MONSTER_LAYER_IDS = {
    ID[n] for n in ("dragon", "mushroom_enemy", "turtle_jump", "plant", "turtle_walk", "boss", "fish")
}

PLAYER_START = ID["player_start"]
FINISH_POINT = ID["finish_point"]
KEY = ID["key"]
VERTICAL_PLATFORM = ID["vertical_platform"]

# Item-layer objects that carry a solid box of their own. They block the player while they are
# there, but bricks shatter and hidden blocks only appear when hit, so no route may stand on them.
BLOCKING_ITEMS = {
    ID[n]
    for n in (
        "brick", "box_coin", "brick_coin", "brick_life", "box_mushroom", "box_bullet",
        "hidden_shield", "hidden_life", "hidden_bullet", "cannon",
    )
}


def tileset_for_map(map_name):
    """The tileset index the loader uses for a map name (level 1 or 3 → 0, otherwise 1)."""
    if "_" not in map_name:
        return 1
    level = map_name.replace("level", "").split("_")[1]
    try:
        number = int(level)
    except ValueError:
        return 1
    return 0 if number in (1, 3) else 1


def identifier(map_name):
    return map_name.replace("level", "")
