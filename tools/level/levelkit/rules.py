"""Checks a map the way the game will read it, so a broken level fails here and not in play.

`structure` looks at the JSON document (what Tiled and tmxrasterizer need), `loader` at the
level (ids, start, end, colliders, pipes), `links` at the pipes between maps, and `routes` at
whether the player can get through.
"""

import os

from . import colliders, legend, reach
from .ids import (FINISH_POINT, ITEM_LAYER_IDS, KEY, MONSTER_LAYER_IDS, OBJECT_NAMES, PLAYER_START, TILE_COUNT,
                  TILE_SIZE, TILESETS, VERTICAL_PLATFORM, tileset_for_map)
from .levelmap import LAYER_NAMES


# The game refuses larger maps (game/level/MapReader.h).
MAX_WIDTH, MAX_HEIGHT = 1000, 64


def structure(doc, map_path):
    problems = []
    width, height = doc.get("width"), doc.get("height")
    if not (isinstance(width, int) and isinstance(height, int) and 1 <= width <= MAX_WIDTH
            and 1 <= height <= MAX_HEIGHT):
        problems.append("the map must be 1 to %d cells wide and 1 to %d high (it is %s x %s)"
                        % (MAX_WIDTH, MAX_HEIGHT, width, height))
    if doc.get("infinite"):
        problems.append("infinite maps are not supported: give the map a fixed size")
    if doc.get("orientation") != "orthogonal":
        problems.append('"orientation" must be "orthogonal"')
    for key in ("tilewidth", "tileheight"):
        if doc.get(key) != TILE_SIZE:
            problems.append('"%s" must be %d' % (key, TILE_SIZE))
    tilesets = doc.get("tilesets") or []
    if len(tilesets) != 1:
        problems.append("the map must embed exactly one tileset (it has %d)" % len(tilesets))
    for ts in tilesets:
        if "source" in ts:
            problems.append("embed the tileset in the map instead of referring to %s" % ts["source"])
            continue
        if ts.get("firstgid") != 1:
            problems.append("the tileset's firstgid must be 1, so that cell values are the game's tile ids")
        if ts.get("tilewidth") != TILE_SIZE or ts.get("tileheight") != TILE_SIZE:
            problems.append("the tileset's tiles must be %d pixels" % TILE_SIZE)
        image = os.path.normpath(os.path.join(os.path.dirname(map_path), str(ts.get("image", ""))))
        if not os.path.isfile(image):
            problems.append("tileset image %s does not exist" % ts.get("image"))
    names = []
    for i, layer in enumerate(doc.get("layers") or []):
        name = layer.get("name", "#%d" % i)
        if layer.get("type") not in ("tilelayer", "objectgroup"):
            problems.append("layer %s: type must be tilelayer or objectgroup" % name)
        if layer.get("opacity") != 1 or layer.get("visible") is not True:
            problems.append("layer %s: needs opacity 1 and visible true, or Tiled draws nothing" % name)
        if layer.get("type") == "tilelayer":
            names.append(name)
            if layer.get("width") != doc.get("width") or layer.get("height") != doc.get("height"):
                problems.append("layer %s: its size differs from the map's" % name)
            if "encoding" in layer or "compression" in layer:
                problems.append("layer %s: save tile data as a plain CSV/JSON array" % name)
            elif len(layer.get("data") or []) != (doc.get("width") or 0) * (doc.get("height") or 0):
                problems.append("layer %s: data must hold exactly width x height cells" % name)
    for name in set(names):
        if names.count(name) > 1 and name in LAYER_NAMES:
            problems.append("two tile layers are named %s; the game would use only the last" % name)
    return problems


def _ids(level, layer, allowed, what):
    problems = []
    for i, v in enumerate(level.layers.get(layer) or []):
        if v and v not in allowed:
            c, r = i % level.width, i // level.width
            problems.append("%s layer, column %d row %d: %s" % (layer, c, r, what(v)))
    return problems


def _terrain_ids(level):
    object_ids = set(OBJECT_NAMES)

    def what(v):
        if v > TILE_COUNT:
            return "id %d is not a tile (flipped or rotated tiles are not supported)" % v
        return "id %d (%s) is an object icon; put it on the Item or Monster layer" % (v, OBJECT_NAMES[v])

    problems = _ids(level, "Map", set(range(1, TILE_COUNT + 1)) - object_ids, what)
    problems += _ids(level, "bg", set(range(1, TILE_COUNT + 1)), lambda v: "id %d is not a tile" % v)
    return problems


def _describe_object(v):
    name = OBJECT_NAMES.get(v)
    return "id %d%s creates nothing here" % (v, " (%s)" % name if name else "")


def _colliders(level):
    problems = []
    w, h = level.width * TILE_SIZE, level.height * TILE_SIZE
    for i, (ax, ay, pts) in enumerate(level.colliders):
        absolute = [(ax + x, ay + y) for x, y in pts]
        bad = colliders.polygon_problem(absolute)
        if bad:
            problems.append("collider %d at (%d, %d): %s" % (i, ax, ay, bad))
        elif any(not (0 <= x <= w and 0 <= y <= h) for x, y in absolute):
            problems.append("collider %d at (%d, %d) reaches outside the map" % (i, ax, ay))
    solid_ids = legend.solid_tile_ids()
    polys = level.collider_polygons_in_cells()
    for i, v in enumerate(level.layers.get("Map") or []):
        if v in solid_ids:
            c, r = i % level.width, i // level.width
            if not any(colliders.contains(p, c + 0.5, r + 0.5) for p in polys):
                problems.append("Map cell column %d row %d is solid ground without a collider" % (c, r))
    return problems


def _pipes(level):
    problems = []
    for i, p in enumerate(level.pipes):
        label = "pipe %d at (%g, %g)" % (i, p.x, p.y)
        if not p.properties:
            problems.append("%s has no properties, so it leads nowhere" % label)
            continue
        if "toi_" not in p.level and "ra_" not in p.level:
            problems.append('%s: "Level" must be toi_<map> or ra_<map>, not %r' % (label, p.level))
        names = [n for n, _v in p.properties]
        if "Ngang" in names and names[-1] != "Ngang":
            problems.append('%s: "Ngang" must be the last property, or the pipe is taken as vertical' % label)
        if not float(p.width).is_integer() or not float(p.height).is_integer() or p.width <= 0 or p.height <= 0:
            problems.append("%s: width and height must be positive whole pixels" % label)
        if p.x < 0 or p.y < 0 or p.x + p.width > level.width * TILE_SIZE or p.y + p.height > level.height * TILE_SIZE:
            problems.append("%s lies outside the map" % label)
    return problems


# The vertical platform template: three cells wide, riding four cells up from where it is placed.
PLATFORM_REACH = (1, 4)


def _platform_paths(level):
    problems = []
    grid = reach.Grid(level)
    side, rise = PLATFORM_REACH
    for c, r in level.cells_with("Item", VERTICAL_PLATFORM):
        cells = [(cc, rr) for cc in range(c - side, c + side + 1) for rr in range(r - rise, r + 1)]
        if any(grid.at(cc, rr) in (reach.GROUND, reach.BLOCK) for cc, rr in cells):
            problems.append("vertical platform at column %d row %d: its path (three cells wide, four up) runs "
                            "into terrain or a block" % (c, r))
    return problems


def loader(level):
    """What the map loader needs of one map."""
    problems = []
    for layer in ("Map", "Item"):
        if layer not in level.layers:
            problems.append("the map has no %s layer" % layer)
    if not level.colliders:
        problems.append("the Collider layer is missing or empty: nothing would be solid")
    expected = [n for n, (index, _p) in TILESETS.items() if index == tileset_for_map(level.name)][0]
    if level.tileset != expected:
        problems.append("%s is drawn with the %s tileset in the game; the map uses %r" % (level.name, expected,
                                                                                        level.tileset))
    problems += _terrain_ids(level)
    problems += _ids(level, "Item", ITEM_LAYER_IDS, _describe_object)
    problems += _ids(level, "Monster", MONSTER_LAYER_IDS, _describe_object)
    starts = level.cells_with("Item", PLAYER_START)
    if len(starts) != 1:
        problems.append("the map needs exactly one player start (id %d); it has %d" % (PLAYER_START, len(starts)))
    ends = level.cells_with("Item", FINISH_POINT) + level.cells_with("Item", KEY)
    hidden_exit = "_" not in level.name and any(p.is_entry for p in level.pipes)
    if not ends and not hidden_exit:
        problems.append("the map has no finish point (id %d) or key (id %d)" % (FINISH_POINT, KEY))
    problems += _colliders(level)
    problems += _platform_paths(level)
    problems += _pipes(level)
    for kind, c, r, _note in level.hints:
        if not (0 <= c < level.width and 0 <= r < level.height):
            problems.append("hint %s at column %d row %d lies outside the map" % (kind, c, r))
    return problems


def links(level, maps):
    """Entry pipes must lead to a packaged map that has an exit pipe for arrivals from here."""
    problems = []
    for p in level.pipes:
        if not p.level:
            continue
        if p.is_entry:
            target = maps.get(p.target)
            if target is None:
                problems.append("entry pipe to %s: there is no such map" % p.target)
            elif not any(not q.is_entry and q.target == level.name for q in target.pipes):
                problems.append("entry pipe to %s: that map has no exit pipe ra_%s" % (p.target, level.name))
        elif p.target not in maps:
            problems.append("exit pipe for arrivals from %s: there is no such map" % p.target)
    return problems


def _spawns(level, body):
    """Where the player appears: the start cell and every exit pipe, as (label, x, y) in cells."""
    spawns = []
    for c, r in level.cells_with("Item", PLAYER_START):
        # The loader adds half the player's box to the cell centre.
        spawns.append(("start", c + 0.5 + body.width / 2, r + 0.5 - body.height / 2))
    for p in level.pipes:
        if p.level and not p.is_entry:
            x, y = p.x / TILE_SIZE, p.y / TILE_SIZE
            w, h = p.width / TILE_SIZE, p.height / TILE_SIZE
            if p.horizontal:
                spawns.append(("exit pipe " + p.level, x + w + body.width / 2, y + h / 2 - body.height / 2))
            else:
                spawns.append(("exit pipe " + p.level, x + w / 2 + body.width / 2, y - body.height / 2))
    return spawns


def _goals(level, body):
    """(label, test(stand)) for every way out of the level."""
    goals = []
    for tile_id, label in ((FINISH_POINT, "finish point"), (KEY, "key")):
        for c, r in level.cells_with("Item", tile_id):
            goals.append(("%s at column %d" % (label, c), lambda s, c=c, r=r: reach.covers(s, body, c, (r + 1,))))
    return goals


def _pipe_goal(p, body):
    c, r = round(p.x / TILE_SIZE), round(p.y / TILE_SIZE)
    if p.horizontal:
        return lambda s: reach.covers(s, body, c, (r + 2,))
    return lambda s: any(reach.covers(s, body, cc, (r + 1,)) for cc in (c, c + 1))


def routes(level, figures):
    """Problems with getting through: every spawn reaches an end, every entry pipe is reachable."""
    problems = []
    for state, body in reach.bodies(figures).items():
        search = reach.Reach(level, body)
        goals = _goals(level, body)
        entries = [(p, _pipe_goal(p, body)) for p in level.pipes if p.is_entry]
        if "_" not in level.name:
            goals += [("entry pipe to " + p.target, test) for p, test in entries]
        found_entries = set()
        for label, x, y in _spawns(level, body):
            landing = search.fly(x, y, 0.0, (0, 0, 0))
            if landing is None:
                problems.append("%s player: from the %s there is no floor to land on" % (state, label))
                continue
            ok, seen, furthest = search.search(landing, lambda s: any(test(s) for _l, test in goals))
            if not ok:
                problems.append("%s player: from the %s no end of the level can be reached; the route stops "
                                "around column %d, row %d" % (state, label, int(furthest.x1), furthest.row))
            for i, (_p, test) in enumerate(entries):
                if any(test(s) for s in seen) or _reachable(search, landing, test):
                    found_entries.add(i)
        for i, (p, _test) in enumerate(entries):
            if i not in found_entries:
                problems.append("%s player: the entry pipe to %s cannot be reached" % (state, p.target))
    return problems


def _reachable(search, landing, test):
    ok, _seen, _f = search.search(landing, test)
    return ok
