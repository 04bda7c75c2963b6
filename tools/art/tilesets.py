"""Tileset images (12 x 7 cells of 56 px, id n at cell n - 1) and their JSON descriptions."""
import json
import os

from pixels import Image

CELL, COLUMNS, ROWS = 56, 12, 7

# Object ids show the object they create: (atlas, frame, scale) layers drawn bottom-up.
OBJECT_ICONS = {
    "brick": [("items", "brick", 4)],
    "box_coin": [("items", "box_0", 4)],
    "dragon": [("enemies", "dragon_walk_0", 3)],
    "mushroom_enemy": [("enemies", "mushroom_walk_0", 4)],
    "turtle_jump": [("enemies", "turtle_jump_0", 3)],
    "plant": [("enemies", "plant_open", 3)],
    "spring": [("items", "spring_0", 4)],
    "coin": [("items", "coin_0", 4)],
    "turtle_walk": [("enemies", "turtle_walk_0", 3)],
    "finish_point": [("items", "finish_point", 2)],
    "vertical_platform": [("items", "platform", 4)],
    "cannon": [("items", "cannon", 4)],
    "fireball": [("items", "fireball_0", 4)],
    "brick_coin": [("items", "brick", 4), ("items", "coin_0", 2, "corner")],
    "brick_life": [("items", "brick", 4), ("items", "life", 2, "corner")],
    "box_mushroom": [("items", "box_0", 4), ("items", "mushroom", 2, "corner")],
    "box_bullet": [("items", "box_0", 4), ("items", "bullet_item", 2, "corner")],
    "hidden_shield": [("items", "block_hidden", 4), ("items", "shield", 2, "corner")],
    "hidden_life": [("items", "block_hidden", 4), ("items", "life", 2, "corner")],
    "hidden_bullet": [("items", "block_hidden", 4), ("items", "bullet_item", 2, "corner")],
    "boss": [("enemies", "boss_walk_0", 2)],
    "fire_chain": [("items", "fire_chain_base", 4), ("items", "fireball_0", 2, "corner")],
    "key": [("items", "key_0", 4)],
    "fish": [("enemies", "fish_0", 4)],
    "gift": [("items", "gift_0", 4)],
    "arrow_sign": [("items", "arrow_sign", 4)],
}


def _place(cell, img, where):
    if where == "corner":
        cell.paste(img, CELL - img.w, 0)
    else:
        cell.paste(img, (CELL - img.w) // 2, CELL - img.h if img.h < CELL else 0)


def icon(name, sources, player_icon):
    cell = Image(CELL, CELL)
    if name == "player_start":
        _place(cell, player_icon, "bottom")
        return cell
    for layer in OBJECT_ICONS[name]:
        atlas, frame, scale = layer[:3]
        art = sources[atlas].outlined_art(frame).scaled(scale)
        if art.w > CELL or art.h > CELL:
            art = art.crop(*art.bbox())
        if art.w > CELL:  # long objects (the platform) show their middle
            art = art.crop((art.w - CELL) // 2, 0, CELL, art.h)
        _place(cell, art, layer[3] if len(layer) > 3 else "bottom")
    return cell


def check_seams(tileset, tiles, seams):
    """Facing edges of repeating terrain must carry the same pixels; returns the faults."""
    faults = []
    for a, b in seams["horizontal"]:
        ta, tb = tiles[a], tiles[b]
        if [ta.get(ta.w - 1, y) for y in range(ta.h)] != [tb.get(0, y) for y in range(tb.h)]:
            faults.append(f"{tileset}: {a} | {b}")
    for a, b in seams["vertical"]:
        ta, tb = tiles[a], tiles[b]
        if [ta.get(x, ta.h - 1) for x in range(ta.w)] != [tb.get(x, 0) for x in range(tb.w)]:
            faults.append(f"{tileset}: {a} / {b}")
    return faults


def build(name, source, ids, sources, player_icon, seams, out_dir, music):
    names = dict(ids["terrain"])
    names.update(ids["objects"])
    sheet = Image(CELL * COLUMNS, CELL * ROWS)
    tiles = {}
    for n in range(1, COLUMNS * ROWS + 1):
        tile_name = names[str(n)]
        own = tile_name in source.defs
        cell = source.frame(tile_name).image if own else \
            icon(tile_name, sources, player_icon)
        if (cell.w, cell.h) != (CELL, CELL):
            raise ValueError(f"{name}: tile {tile_name} is {cell.w}x{cell.h}, not {CELL}x{CELL}")
        sheet.paste(cell, ((n - 1) % COLUMNS) * CELL, ((n - 1) // COLUMNS) * CELL)
        tiles[tile_name] = cell
    for extra in ("pipe_ring_left", "pipe_ring_right"):
        tiles[extra] = source.frame(extra).image
    faults = check_seams(name, tiles, seams)
    if faults:
        raise SystemExit("tiles that do not join:\n  " + "\n  ".join(faults))
    sheet.save(os.path.join(out_dir, name + ".png"))
    doc = {"image": name + ".png", "tileWidth": CELL, "tileHeight": CELL, "columns": COLUMNS,
           "count": COLUMNS * ROWS, "margin": 0, "spacing": 0,
           "backgrounds": [f"{name}_bg1.png", f"{name}_bg2.png"],
           "music": music, "musicFile": f"assets/music/{music}.wav",
           "tiles": {str(n): names[str(n)] for n in range(1, COLUMNS * ROWS + 1)},
           "objects": sorted(int(k) for k in ids["objects"]),
           "seams": {k: [p for p in seams[k] if p[0] in tiles and p[1] in names.values()
                         and p[0] in names.values()] for k in ("horizontal", "vertical")}}
    with open(os.path.join(out_dir, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    return sheet
