"""Packs frames into one PNG with a JSON index the renderer reads."""
import json

from pixels import Image

PADDING = 2          # transparent pixels between frames, so linear sampling never bleeds
PIXELS_PER_UNIT = 100


def _pow2_width(frames):
    area = sum((f.image.w + PADDING) * (f.image.h + PADDING) for f in frames)
    widest = max(f.image.w for f in frames) + PADDING * 2
    width = 256
    while width < widest or width * width < area * 1.3:
        width *= 2
    return width


def pack(frames):
    """Shelf packing, tallest first; stable for equal heights so outputs are deterministic."""
    width = _pow2_width(frames)
    order = sorted(range(len(frames)), key=lambda i: (-frames[i].image.h, i))
    places, x, y, shelf = {}, PADDING, PADDING, 0
    for i in order:
        img = frames[i].image
        if x + img.w + PADDING > width:
            x, y, shelf = PADDING, y + shelf + PADDING, 0
        places[i] = (x, y)
        x += img.w + PADDING
        shelf = max(shelf, img.h)
    height = y + shelf + PADDING
    return width, height, places


def write_atlas(name, frames, anims, png_path, json_path, extra=None):
    names = [f.name for f in frames]
    if len(set(names)) != len(names):
        raise ValueError(f"atlas {name}: duplicate frame names")
    for anim, a in anims.items():
        missing = [f for f in a["frames"] if f not in names]
        if missing:
            raise ValueError(f"atlas {name}: animation {anim} names unknown frames {missing}")
    width, height, places = pack(frames)
    sheet = Image(width, height)
    index = {}
    for i, f in enumerate(frames):
        x, y = places[i]
        sheet.paste(f.image, x, y)
        entry = {"x": x, "y": y, "w": f.image.w, "h": f.image.h,
                 "pivotX": f.pivot[0], "pivotY": f.pivot[1]}
        if f.border:
            entry["border"] = f.border
        index[f.name] = entry
    sheet.save(png_path)
    doc = {"image": png_path.split("/")[-1], "pixelsPerUnit": PIXELS_PER_UNIT,
           "artPixel": frames[0].scale if frames else 4,
           "frames": {n: index[n] for n in sorted(index)},
           "animations": {n: anims[n] for n in sorted(anims)}}
    if extra:
        doc.update(extra)
    with open(json_path, "w", encoding="utf-8") as fh:
        json.dump(doc, fh, indent=1, sort_keys=False)
        fh.write("\n")
    return doc
