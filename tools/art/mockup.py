"""A made-up 1280 x 720 level view per tileset, to judge the art together at its real size."""
from pixels import Image
import rig

CELL = 56
# Rows of the view from the top, 13 rows of cells (the bottom one is cut by the 720 px view);
# each character is one tile: names below.
LAYOUT = [
    "......................",
    "......................",
    "...abc.......abbc.....",
    "......................",
    "........BQB?B.........",
    "......................",
    "..................TU..",
    "...o.o.o..........VW..",
    "..............hHj.VW..",
    "..gggg....k..lmmmnVW..",
    "123333333333333333333.",
    "4666666666666666666668",
    "4666666666666666666668",
]
TILES = {"1": "ground_top_left", "3": "ground_top", "2": "ground_top", "4": "ground_left",
         "6": "ground_fill", "8": "ground_right", "a": "cloud_left", "b": "cloud_mid",
         "c": "cloud_right", "T": "pipe_top_left", "U": "pipe_top_right", "V": "pipe_left",
         "W": "pipe_right", "l": "bush_left", "m": "bush_mid", "n": "bush_right",
         "h": "ledge_left", "H": "ledge_mid", "j": "ledge_right", "k": "flower",
         "g": "grass_tuft", "C": "cloud_mid"}
OBJECTS = {"B": ("items", "brick"), "Q": ("items", "box_0"), "?": ("items", "box_1"),
           "o": ("items", "coin_0")}


def _tile_image(sheet, ids, name):
    for n, tile in ids.items():
        if tile == name:
            n = int(n) - 1
            return sheet.crop((n % 12) * CELL, (n // 12) * CELL, CELL, CELL)
    raise KeyError(name)


def scene(bg1, bg2, sheet, tile_names, sources, source_rig, skin):
    view = Image(1280, 720)
    for img in (bg1, bg2):
        for x in range(0, 1280, img.w):
            view.paste(img, x, 0)
    for row, line in enumerate(LAYOUT):
        for col, ch in enumerate(line):
            x, y = col * CELL - 20, row * CELL
            if ch in TILES:
                view.paste(_tile_image(sheet, tile_names, TILES[ch]), x, y)
            elif ch in OBJECTS:
                atlas, frame = OBJECTS[ch]
                art = sources[atlas].outlined_art(frame).scaled(4)
                view.paste(art, x + (CELL - art.w) // 2, y + CELL - art.h if ch != "o" else y + 8)
    art_of = rig.part_lookup(sources["player"])
    ground = 10 * CELL
    small = rig.assemble(art_of, skin, "normal", source_rig, "run_a", 4)
    view.paste(small, 7 * CELL, ground - small.h)
    big = rig.assemble(art_of, (skin + 1) % 6, "special", source_rig, "jump", 5)
    view.paste(big, 11 * CELL, 7 * CELL - big.h)
    for i, (atlas, frame) in enumerate((("enemies", "mushroom_walk_0"), ("enemies", "turtle_walk_0"),
                                        ("enemies", "turtle_jump_1"), ("enemies", "plant_open"))):
        art = sources[atlas].outlined_art(frame).scaled(4)
        x = (13 + i * 2) * CELL - 20
        view.paste(art, x, ground - art.h if frame != "plant_open" else 7 * CELL - art.h + 20)
    return view
