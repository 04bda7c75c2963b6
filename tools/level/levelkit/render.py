"""Pictures of maps for review, drawn by tmxrasterizer over the tileset's backgrounds.

The packaged maps carry no background (the game draws its own parallax layers), so a plain
rendering shows the tiles on nothing. For the picture the tool renders a temporary copy of the
map with the two background images laid under the tiles, repeated along the level and resting on
its bottom edge, and the sky above them filled with the top colour of the far background.
"""

import json
import os
import struct
import subprocess
import tempfile
import zlib

from .ids import REPO, TILE_SIZE

TILESET_DIR = os.path.join(REPO, "assets", "tilesets")


def _png_size_and_corner(path):
    """(width, height, RGBA of the top-left pixel) of an 8-bit RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, size = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            size = struct.unpack(">II", chunk[:8])
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    # Every PNG filter leaves the first pixel of the first row as stored.
    first = zlib.decompressobj().decompress(idat, 5)
    return size[0], size[1], tuple(first[1:5])


def _solid_png(path, width, height, rgba):
    row = b"\x00" + bytes(rgba) * width
    body = zlib.compress(row * height, 9)

    def chunk(kind, payload):
        return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", body) + chunk(b"IEND", b""))


def _with_backdrop(doc, tileset, workdir):
    """The map's tile layers over an object layer of background pictures.

    The pictures are tile objects of extra one-picture tilesets: unlike image layers, tile objects
    can sit at any pixel and tmxrasterizer sizes its canvas right for them."""
    with open(os.path.join(TILESET_DIR, tileset + ".json"), encoding="utf-8") as f:
        images = [os.path.join(TILESET_DIR, b) for b in json.load(f)["backgrounds"]]
    bg_w, bg_h, sky = _png_size_and_corner(images[0])
    map_w, map_h = doc["width"] * TILE_SIZE, doc["height"] * TILE_SIZE
    top = map_h - bg_h
    pictures = [(image, bg_w, bg_h, map_h) for image in images]
    if top > 0:
        sky_png = os.path.join(workdir, "sky.png")
        _solid_png(sky_png, bg_w, top, sky)
        pictures.insert(0, (sky_png, bg_w, top, top))
    tilesets = list(doc["tilesets"])
    objects = []
    for i, (image, w, h, bottom) in enumerate(pictures):
        gid = 1000 + i
        tilesets.append({"columns": 1, "firstgid": gid, "image": image, "imagewidth": w, "imageheight": h,
                         "margin": 0, "name": "backdrop%d" % i, "spacing": 0, "tilecount": 1, "tileheight": h,
                         "tilewidth": w})
        for x in range(0, map_w, w):
            objects.append({"gid": gid, "height": h, "id": len(objects) + 1, "name": "", "rotation": 0, "type": "",
                            "visible": True, "width": w, "x": x, "y": bottom})
    backdrop = {"draworder": "index", "id": 100, "name": "backdrop", "objects": objects, "opacity": 1,
                "type": "objectgroup", "visible": True, "x": 0, "y": 0}
    tiles = [layer for layer in doc["layers"] if layer["type"] == "tilelayer"]
    return dict(doc, layers=[backdrop] + tiles, tilesets=tilesets)


def render(map_path, tileset, out_path, scale):
    with open(map_path, encoding="utf-8") as f:
        doc = json.load(f)
    for ts in doc["tilesets"]:
        ts["image"] = os.path.normpath(os.path.join(os.path.dirname(map_path), ts["image"]))
    with tempfile.TemporaryDirectory() as workdir:
        temp_map = os.path.join(workdir, "map.json")
        with open(temp_map, "w", encoding="utf-8") as f:
            json.dump(_with_backdrop(doc, tileset, workdir), f)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        subprocess.run(["tmxrasterizer", "--scale", str(scale), temp_map, out_path], check=True, env=env,
                       stderr=subprocess.DEVNULL)
