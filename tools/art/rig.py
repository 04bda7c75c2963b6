"""Assembles the six-part player from the rig, for the contact sheet and the rig file the game reads."""
import json
import math

from pixels import Image

PARTS = ("leg_back", "hand_back", "leg_front", "body", "head", "hand_front")


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def game_rig(rig, art_scale, pixels_per_unit):
    """The rig in world units (at a body scale of 1), as the game places the parts."""
    unit = art_scale / pixels_per_unit
    parts = {n: {"x": round(p["x"] * unit, 4), "y": round(p["y"] * unit, 4), "order": p["order"]}
             for n, p in rig["parts"].items()}
    poses = {}
    for pose, moves in rig["poses"].items():
        poses[pose] = {n: {"dx": round(m.get("dx", 0) * unit, 4), "dy": round(m.get("dy", 0) * unit, 4),
                           "rot": m.get("rot", 0)} for n, m in moves.items()}
    return {"_about": "Player part placement in world units relative to the feet (bottom centre), "
                      "y up, at body scale 1; multiply by the state's scale. Frames are "
                      "skin<N>_<set>_<part> in player.json; each part's pivot is its joint.",
            "frameName": "skin{skin}_{set}_{part}", "parts": parts,
            "setFields": {"head": "head", "body": "body", "handL": "hand_back", "handR": "hand_front",
                          "legL": "leg_back", "legR": "leg_front"}, "states": rig["states"],
            "poses": poses}


def _rotate(img, px, py, degrees):
    """Nearest-neighbour turn about (px, py); returns the image and the new pivot position."""
    if not degrees:
        return img, px, py
    a = math.radians(-degrees)  # image y points down
    ca, sa = math.cos(a), math.sin(a)
    r = int(math.ceil(math.hypot(max(px, img.w - px), max(py, img.h - py)))) + 1
    out = Image(2 * r, 2 * r)
    for y in range(out.h):
        for x in range(out.w):
            dx, dy = x + 0.5 - r, y + 0.5 - r
            sx, sy = ca * dx + sa * dy + px, -sa * dx + ca * dy + py
            c = img.get(int(math.floor(sx)), int(math.floor(sy)))
            if c[3]:
                out.px[y * out.w + x] = c
    return out, r, r


def part_lookup(source):
    """art_of for assemble(): a part's outlined art and pivot, from the player's sprite source."""
    def art_of(name):
        return source.outlined_art(name), [float(v) for v in source.keys_of(name)["pivot"].split(",")]
    return art_of


def assemble(art_of, skin, set_name, rig, pose="stand", scale=4):
    """art_of(frame name) -> (outlined art image, pivot). Returns an image of the whole figure."""
    canvas = Image(40 * scale, 40 * scale)
    fx, fy = canvas.w // 2, canvas.h - 4 * scale     # feet, in canvas pixels
    moves = rig["poses"].get(pose, {})
    for part in sorted(PARTS, key=lambda n: rig["parts"][n]["order"]):
        img, pivot = art_of(f"skin{skin}_{set_name}_{part}")
        img = img.scaled(scale)
        p, m = rig["parts"][part], moves.get(part, {})
        px, py = pivot[0] * img.w, (1 - pivot[1]) * img.h
        img, px, py = _rotate(img, px, py, m.get("rot", 0))
        x = fx + (p["x"] + m.get("dx", 0)) * scale - px
        y = fy - (p["y"] + m.get("dy", 0)) * scale - py
        canvas.paste(img, int(round(x)), int(round(y)))
    bx, by, bw, bh = canvas.bbox()
    return canvas.crop(bx, by, bw, bh)
