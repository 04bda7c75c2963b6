#!/usr/bin/env python3
"""Builds every sprite atlas, tileset, background and UI image of the game from assets/src.

    python3 tools/art/build.py            # writes assets/sprites, assets/tilesets, assets/ui, ...

Deterministic: the same sources give the same bytes, so the outputs are committed.
"""
import glob
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import atlas  # noqa: E402
import contact  # noqa: E402
import rig  # noqa: E402
import tilesets  # noqa: E402
from source import SpriteSource, load_palettes  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SRC = os.path.join(ROOT, "assets", "src")
SPRITES = os.path.join(ROOT, "assets", "sprites")
ATLASES = ("player", "enemies", "items", "effects")


def load_palettes_file():
    return load_palettes(os.path.join(SRC, "sprites", "palettes.txt"))


def load_sources(palettes):
    return {name: SpriteSource(os.path.join(SRC, "sprites", name + ".txt"), palettes)
            for name in ATLASES if os.path.exists(os.path.join(SRC, "sprites", name + ".txt"))}


def build_atlases(sources):
    docs = {}
    for name, src in sources.items():
        extra = None
        if name == "player":
            extra = {"rig": "player_rig.json"}
        docs[name] = atlas.write_atlas(name, src.frames(), src.anims,
                                       os.path.join(SPRITES, name + ".png"),
                                       os.path.join(SPRITES, name + ".json"), extra)
    return docs


def build_rig(sources):
    source_rig = rig.load(os.path.join(SRC, "sprites", "player_rig.json"))
    out = rig.game_rig(source_rig, sources["player"].scale, atlas.PIXELS_PER_UNIT)
    with open(os.path.join(SPRITES, "player_rig.json"), "w", encoding="utf-8") as f:
        json.dump(out, f, indent=1)
        f.write("\n")
    return source_rig


def player_section(sheet, src, source_rig, skins):
    def art_of(name):
        return src.outlined_art(name), [float(v) for v in src.keys_of(name)["pivot"].split(",")]
    for skin in range(skins):
        items = []
        for set_name, scale in (("normal", 4), ("special", 5)):
            for pose in source_rig["poses"]:
                items.append((rig.assemble(art_of, skin, set_name, source_rig, pose, scale),
                              f"{set_name} {pose}"))
        items.append((rig.assemble(art_of, skin, "normal", source_rig, "stand", 5), "big"))
        sheet.section(f"player skin {skin}", items)


def build_contact(sources, source_rig, sheets, ids):
    sheet = contact.Sheet()
    names = dict(ids["terrain"])
    names.update(ids["objects"])
    for name, (src, image) in sheets.items():
        cells = [(image.crop(((n - 1) % 12) * 56, ((n - 1) // 12) * 56, 56, 56), f"{n} {names[str(n)]}")
                 for n in range(1, 85)]
        sheet.section(f"tileset {name}", [(image, name + ".png")] + cells)
    player_section(sheet, sources["player"], source_rig, 6)
    for name, src in sources.items():
        sheet.section(f"atlas {name}", [(f.image, f.name) for f in src.frames()])
    sheet.render(os.path.join(ROOT, "assets", "contact", "sprites.png"))


def player_icon(sources, source_rig):
    src = sources["player"]

    def art_of(name):
        return src.outlined_art(name), [float(v) for v in src.keys_of(name)["pivot"].split(",")]
    return rig.assemble(art_of, 0, "normal", source_rig, "stand", 3)


def build_tilesets(sources, source_rig, palettes):
    out_dir = os.path.join(ROOT, "assets", "tilesets")
    with open(os.path.join(out_dir, "tile_ids.json"), encoding="utf-8") as f:
        ids = json.load(f)
    with open(os.path.join(SRC, "tilesets", "seams.json"), encoding="utf-8") as f:
        seams = json.load(f)
    sheets = {}
    for name, music in (("overworld", "overworld"), ("underground", "underground")):
        src = SpriteSource(os.path.join(SRC, "tilesets", name + ".txt"), palettes)
        sheets[name] = (src, tilesets.build(name, src, ids, sources, player_icon(sources, source_rig),
                                            seams, out_dir, music))
    return sheets, ids


def main():
    os.makedirs(SPRITES, exist_ok=True)
    os.makedirs(os.path.join(ROOT, "assets", "contact"), exist_ok=True)
    palettes = load_palettes_file()
    sources = load_sources(palettes)
    build_atlases(sources)
    source_rig = build_rig(sources)
    sheets, ids = build_tilesets(sources, source_rig, palettes)
    build_contact(sources, source_rig, sheets, ids)
    print("art: built", ", ".join(sorted(sources)))


if __name__ == "__main__":
    main()
