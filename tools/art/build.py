#!/usr/bin/env python3
"""Builds every sprite atlas, tileset, background and UI image of the game from assets/src.

    python3 tools/art/build.py            # writes assets/sprites, assets/tilesets, assets/contact, ...

Deterministic: the same sources give the same bytes, so the outputs are committed.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import atlas  # noqa: E402
import backgrounds  # noqa: E402
import contact  # noqa: E402
import mockup  # noqa: E402
import rig  # noqa: E402
import tilesets  # noqa: E402
import ui  # noqa: E402
from source import SpriteSource, load_palettes  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SRC = os.path.join(ROOT, "assets", "src")
SPRITES = os.path.join(ROOT, "assets", "sprites")
ATLASES = ("player", "enemies", "items", "effects")
SKINS = 6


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
    art_of = rig.part_lookup(src)
    for skin in range(skins):
        items = []
        for set_name, scale in (("normal", 4), ("special", 5)):
            for pose in source_rig["poses"]:
                items.append((rig.assemble(art_of, skin, set_name, source_rig, pose, scale),
                              f"{set_name} {pose}"))
        items.append((rig.assemble(art_of, skin, "normal", source_rig, "stand", 5), "big"))
        sheet.section(f"player skin {skin}", items)


def build_mockups(sources, source_rig, sheets, ids, bgs):
    names = dict(ids["terrain"])
    names.update(ids["objects"])
    for skin, name in enumerate(("overworld", "underground")):
        view = mockup.scene(bgs[f"{name}_bg1"], bgs[f"{name}_bg2"], sheets[name][1], names, sources,
                            source_rig, skin * 3)
        view.save(os.path.join(ROOT, "assets", "contact", f"scene_{name}.png"))


def build_ui_contact(frames):
    sheet = contact.Sheet(width=1600)
    groups = {}
    for f in frames:
        groups.setdefault(f.name.split("_")[0], []).append((f.image, f.name))
    for group, items in groups.items():
        sheet.section(f"ui {group}", items)
    sheet.render(os.path.join(ROOT, "assets", "contact", "ui.png"))


def build_contact(sources, source_rig, sheets, ids, bgs):
    sheet = contact.Sheet()
    sheet.section("backgrounds (half size)", [(img.shrunk(2), name) for name, img in bgs.items()])
    names = dict(ids["terrain"])
    names.update(ids["objects"])
    for name, (src, image) in sheets.items():
        cells = [(image.crop(((n - 1) % 12) * 56, ((n - 1) // 12) * 56, 56, 56), f"{n} {names[str(n)]}")
                 for n in range(1, 85)]
        sheet.section(f"tileset {name}", [(image, name + ".png")] + cells)
    player_section(sheet, sources["player"], source_rig, SKINS)
    for name, src in sources.items():
        sheet.section(f"atlas {name}", [(f.image, f.name) for f in src.frames()])
    sheet.render(os.path.join(ROOT, "assets", "contact", "sprites.png"))


def player_icon(sources, source_rig):
    return rig.assemble(rig.part_lookup(sources["player"]), 0, "normal", source_rig, "stand", 3)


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


def build_backgrounds():
    with open(os.path.join(SRC, "tilesets", "backgrounds.json"), encoding="utf-8") as f:
        recipes = json.load(f)
    images = {}
    for tileset in ("overworld", "underground"):
        for layer in ("bg1", "bg2"):
            img = backgrounds.draw(recipes[tileset][layer])
            img.save(os.path.join(ROOT, "assets", "tilesets", f"{tileset}_{layer}.png"))
            images[f"{tileset}_{layer}"] = img
    return images


# The projectile frame shown for each bullet type of the shop, by type id (ball, fire, boomerang,
# then the three bought variants of them).
WEAPON_FRAMES = ("bullet_ball", "bullet_fire_0", "bullet_boomerang", "bullet_ice", "bullet_venom_0",
                 "bullet_star")


def build_ui(sources, palettes):
    with open(os.path.join(SRC, "ui", "ui.json"), encoding="utf-8") as f:
        recipe = json.load(f)
    icons = SpriteSource(os.path.join(SRC, "ui", "icons.txt"), palettes)
    heads = [(f"icon_head_{n}", sources["player"].outlined_art(f"skin{n}_normal_head"))
             for n in range(SKINS)]
    bullets = [(f"icon_bullet_{n}", sources["items"].outlined_art(frame))
               for n, frame in enumerate(WEAPON_FRAMES)]
    frames = ui.frames(recipe, icons, heads, bullets)
    doc = atlas.write_atlas("ui", frames, icons.anims, os.path.join(SPRITES, "ui.png"),
                            os.path.join(SPRITES, "ui.json"))
    return frames, doc


def _references(node):
    if isinstance(node, str):
        yield node
    elif isinstance(node, list):
        for v in node:
            yield from _references(v)
    elif isinstance(node, dict):
        for k, v in node.items():
            if not k.startswith("_") and k not in ("frameName", "roundFrameName"):
                yield from _references(v)


def build_catalogue(docs):
    """Checks every reference of the hand-written catalogue against what was built, then writes
    it with the full list of frames and animations of each atlas."""
    with open(os.path.join(SRC, "catalogue.json"), encoding="utf-8") as f:
        cat = json.load(f)
    missing = []
    for ref in _references(cat):
        if ref.startswith("assets/"):
            if not os.path.exists(os.path.join(ROOT, ref)):
                missing.append(ref)
        elif "/" in ref:
            atlas_name, name = ref.split("/", 1)
            doc = docs.get(atlas_name)
            if doc is None or (name not in doc["frames"] and name not in doc["animations"]):
                missing.append(ref)
    if missing:
        raise SystemExit("catalogue names what was not built:\n  " + "\n  ".join(missing))
    cat["frames"] = {n: sorted(d["frames"]) for n, d in docs.items()}
    cat["animations"] = {n: sorted(d["animations"]) for n, d in docs.items()}
    with open(os.path.join(ROOT, "assets", "catalogue.json"), "w", encoding="utf-8") as f:
        json.dump(cat, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(SPRITES, exist_ok=True)
    os.makedirs(os.path.join(ROOT, "assets", "contact"), exist_ok=True)
    palettes = load_palettes_file()
    sources = load_sources(palettes)
    docs = build_atlases(sources)
    source_rig = build_rig(sources)
    sheets, ids = build_tilesets(sources, source_rig, palettes)
    bgs = build_backgrounds()
    ui_frames, docs["ui"] = build_ui(sources, palettes)
    build_ui_contact(ui_frames)
    build_catalogue(docs)
    build_mockups(sources, source_rig, sheets, ids, bgs)
    build_contact(sources, source_rig, sheets, ids, bgs)
    print("art: built", ", ".join(sorted(sources)))


if __name__ == "__main__":
    main()
