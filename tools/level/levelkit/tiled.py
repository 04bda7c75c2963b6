"""Tiled JSON maps: writing a LevelMap, and reading any map the Tiled editor saved.

The written file is what Tiled 1.8 itself saves (so the editor opens it and tmxrasterizer
renders it), with tile data laid out one map row per line so a diff shows what moved.
"""

import json

from .ids import TILE_COUNT, TILE_SIZE, TILESET_COLUMNS, TILESETS
from .levelmap import LAYER_NAMES, LevelMap, Pipe


class MapFormatError(ValueError):
    pass


def _tileset(name):
    rows = TILE_COUNT // TILESET_COLUMNS
    return {
        "columns": TILESET_COLUMNS, "firstgid": 1, "image": TILESETS[name][1],
        "imageheight": rows * TILE_SIZE, "imagewidth": TILESET_COLUMNS * TILE_SIZE, "margin": 0,
        "name": name, "spacing": 0, "tilecount": TILE_COUNT, "tileheight": TILE_SIZE,
        "tilewidth": TILE_SIZE,
    }


def _number(v):
    return int(v) if float(v).is_integer() else v


def _object(obj_id, x, y, extra):
    base = {"height": 0, "id": obj_id, "name": "", "rotation": 0, "type": "", "visible": True,
            "width": 0, "x": _number(x), "y": _number(y)}
    base.update(extra)
    return base


def to_document(level):
    layers, next_id = [], 1
    for layer_id, name in enumerate(LAYER_NAMES, 1):
        layers.append({"data": level.layers[name], "height": level.height, "id": layer_id, "name": name,
                       "opacity": 1, "type": "tilelayer", "visible": True, "width": level.width, "x": 0, "y": 0})
    objects = []
    for ax, ay, pts in level.colliders:
        poly = [{"x": _number(px), "y": _number(py)} for px, py in pts]
        objects.append(_object(next_id, ax, ay, {"polygon": poly}))
        next_id += 1
    layers.append({"draworder": "topdown", "id": 5, "name": "Collider", "objects": objects,
                   "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0})
    pipes = []
    for p in level.pipes:
        props = [{"name": n, "type": "bool" if isinstance(v, bool) else "string", "value": v} for n, v in p.properties]
        pipes.append(_object(next_id, p.x, p.y, {"width": _number(p.width), "height": _number(p.height),
                                                 "properties": props}))
        next_id += 1
    layers.append({"draworder": "topdown", "id": 6, "name": "Chui ong", "objects": pipes,
                   "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0})
    doc = {"compressionlevel": -1, "height": level.height, "infinite": False, "layers": layers,
           "nextlayerid": 7, "nextobjectid": next_id, "orientation": "orthogonal",
           "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": TILE_SIZE,
           "tilesets": [_tileset(level.tileset)], "tilewidth": TILE_SIZE, "type": "map",
           "version": "1.8", "width": level.width}
    if level.title:
        doc["properties"] = [{"name": "title", "type": "string", "value": level.title}]
    return doc


def dumps(level):
    """The map as JSON text; the same level always gives the same bytes."""
    doc = to_document(level)
    rows_by_marker = {}
    for layer in doc["layers"]:
        if layer["type"] == "tilelayer":
            marker = "@@%s@@" % layer["name"]
            data, w = layer["data"], level.width
            rows = [", ".join(str(v) for v in data[i:i + w]) for i in range(0, len(data), w)]
            rows_by_marker['"%s"' % marker] = "[\n    " + ",\n    ".join(rows) + "\n   ]"
            layer["data"] = marker
    text = json.dumps(doc, indent=1, sort_keys=True, ensure_ascii=False)
    for marker, pretty in rows_by_marker.items():
        text = text.replace(marker, pretty, 1)
    return text + "\n"


# --- reading -------------------------------------------------------------------------------


def _int(value, what):
    """An integer the way the loader reads it: through the value's text form."""
    try:
        f = float(str(value))
    except ValueError:
        raise MapFormatError("%s is not a number: %r" % (what, value)) from None
    if not f.is_integer():
        raise MapFormatError("%s must be a whole number, not %r" % (what, value))
    return int(f)


def _float(value, what):
    try:
        return float(str(value))
    except ValueError:
        raise MapFormatError("%s is not a number: %r" % (what, value)) from None


def _tileset_name(doc):
    for ts in doc.get("tilesets") or []:
        image = str(ts.get("image", ""))
        for name, (_index, path) in TILESETS.items():
            if image.endswith(path.split("/")[-1]):
                return name
    return ""


def from_document(doc, name):
    if not isinstance(doc, dict):
        raise MapFormatError("a map is a JSON object")
    width, height = _int(doc.get("width"), "width"), _int(doc.get("height"), "height")
    level = LevelMap(name, width, height, _tileset_name(doc))
    for prop in doc.get("properties") or []:
        if isinstance(prop, dict) and prop.get("name") == "title":
            level.title = str(prop.get("value", ""))
    for layer in doc.get("layers") or []:
        lname = layer.get("name")
        if lname in LAYER_NAMES and "data" in layer:
            data = layer["data"]
            if not isinstance(data, list):
                raise MapFormatError("layer %s: data must be a plain array (no compression)" % lname)
            level.layers[lname] = [_int(v, "layer %s cell %d" % (lname, i)) for i, v in enumerate(data)]
        elif lname == "Collider":
            for obj in layer.get("objects") or []:
                ax, ay = _int(obj.get("x"), "collider x"), _int(obj.get("y"), "collider y")
                pts = [(_float(p.get("x"), "point x"), _float(p.get("y"), "point y")) for p in obj.get("polygon") or []]
                level.colliders.append((ax, ay, pts))
        elif lname == "Chui ong":
            for obj in layer.get("objects") or []:
                level.pipes.append(_read_pipe(obj))
    return level


def _read_pipe(obj):
    props = [(str(p.get("name", "")), p.get("value", "")) for p in obj.get("properties") or []]
    value = ""
    for pname, pvalue in props:
        if pname == "Level":
            value = str(pvalue)
    horizontal = bool(props) and props[-1][0] == "Ngang"
    return Pipe(_float(obj.get("x"), "pipe x"), _float(obj.get("y"), "pipe y"),
                _float(obj.get("width"), "pipe width"), _float(obj.get("height"), "pipe height"),
                value, horizontal, props)


def load(path, name=None):
    import os

    with open(path, encoding="utf-8") as f:
        try:
            doc = json.load(f)
        except json.JSONDecodeError as e:
            raise MapFormatError("not valid JSON: %s" % e) from None
    name = name or os.path.splitext(os.path.basename(path))[0]
    return doc, from_document(doc, name)
