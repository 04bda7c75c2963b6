"""The level tool: collider merging, the reach search, the map rules, both directions of
conversion, and what world 1 must contain."""

import copy
import glob
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tools", "level"))

from levelkit import build, colliders, layout, reach, rules, stats, tiled, totext  # noqa: E402
from levelkit.ids import ID, MAPS_DIR, SRC_DIR, tileset_for_map  # noqa: E402

FIGURES = reach.load_body_figures()


def make(text, name="level9_1"):
    header = "[level]\nname = %s\ntileset = %s\n\n[map]\n" % (name, "overworld" if tileset_for_map(name) == 0
                                                              else "underground")
    return build.build(layout.parse(header + text + "\n", name))


def course(middle, ground):
    """Start on the left, finish on the right, twelve cells of ground at each end; `middle` are
    the rows over the middle part (its last row stands on the ground) and `ground` the middle
    part of the two ground rows."""
    width = len(ground)
    lines = [""] * (6 - len(middle))
    for i, row in enumerate(middle):
        last = i == len(middle) - 1
        lines.append(("  @" + " " * 9 if last else " " * 12) + row.ljust(width) + ("        F" if last else ""))
    lines += ["#" * 12 + ground + "#" * 12] * 2
    return make("\n".join(lines))


class CollidersTest(unittest.TestCase):
    def assert_exact_cover(self, cells, polys):
        for poly in polys:
            self.assertIsNone(colliders.polygon_problem(poly), poly)
        cols = [c for c, _ in cells]
        rows = [r for _, r in cells]
        for c in range(min(cols) - 1, max(cols) + 2):
            for r in range(min(rows) - 1, max(rows) + 2):
                inside = sum(colliders.contains(p, c + 0.5, r + 0.5) for p in polys)
                self.assertEqual(inside, int((c, r) in cells), (c, r))

    def test_ring_around_a_room_is_cut_into_simple_polygons(self):
        ring = {(c, r) for c in range(6) for r in range(5) if c in (0, 5) or r in (0, 4)}
        polys = colliders.merge(ring)
        self.assertLessEqual(len(polys), 3)
        self.assert_exact_cover(ring, polys)

    def test_cells_touching_at_corners_only(self):
        cells = {(0, 0), (1, 1), (0, 2), (1, 2), (2, 2), (3, 1), (3, 0)}
        self.assert_exact_cover(cells, colliders.merge(cells))

    def test_random_shapes_stay_simple_and_exact(self):
        rng = random.Random(7)
        for _ in range(300):
            w, h = rng.randint(1, 8), rng.randint(1, 8)
            cells = {(c, r) for c in range(w) for r in range(h) if rng.random() < 0.55}
            if cells:
                self.assert_exact_cover(cells, colliders.merge(cells))

    def test_crossing_and_flat_polygons_are_reported(self):
        self.assertIn("cross", colliders.polygon_problem([(0, 0), (2, 2), (2, 0), (0, 2)]))
        self.assertEqual(colliders.polygon_problem([(0, 0), (1, 1), (2, 2)]), "zero area")


class ReachTest(unittest.TestCase):
    def test_gaps_and_steps(self):
        cases = [
            # (what, rows over the middle, the middle of the ground, reachable)
            ("a 4-cell gap", [""], " " * 4, True),
            ("an 8-cell gap, beyond the margin", [""], " " * 8, False),
            ("a 3-cell step", ["    XXXX"] * 3, "#" * 8, True),
            ("a 5-cell step", ["    XXXX"] * 5, "#" * 8, False),
            ("a pit floored only with bricks", [""], "B" * 12, False),
            ("a pit crossed on a lift", ["     V"], " " * 11, True),
        ]
        for what, middle, ground, ok in cases:
            with self.subTest(what):
                found = rules.routes(course(middle, ground), FIGURES)
                if ok:
                    self.assertEqual(found, [])
                else:
                    self.assertTrue(found and all("no end of the level" in p for p in found), found)

    def test_figures_are_printed_with_and_without_margin(self):
        lines = reach.describe_figures(FIGURES)
        self.assertTrue(lines[0].startswith("full:") and lines[1].startswith("with margin:"))
        self.assertIn("jump height", lines[1])


BASE = """\
                         
                         
             ?           
                         
  @    g          F      
#########################
#########################
"""


class RulesTest(unittest.TestCase):
    def test_a_good_map_passes(self):
        level = make(BASE)
        self.assertEqual(rules.loader(level), [])
        self.assertEqual(rules.routes(level, FIGURES), [])

    def test_broken_maps_are_reported(self):
        def item(level, c, r, v):
            level.layers["Item"][c + r * level.width] = v

        cases = [
            ("unknown item id", lambda lv: item(lv, 5, 3, 44), "creates nothing"),
            ("two player starts", lambda lv: item(lv, 5, 4, ID["player_start"]), "exactly one player start"),
            ("no finish", lambda lv: item(lv, 18, 4, 0), "no finish point"),
            ("object icon on the Map layer", lambda lv: lv.layers["Map"].__setitem__(3, ID["coin"]),
             "object icon"),
            ("flipped tile", lambda lv: lv.layers["Map"].__setitem__(3, 0x80000002), "flipped"),
            ("self-crossing collider", lambda lv: lv.colliders.append((0, 0, [(0, 0), (56, 56), (56, 0), (0, 56)])),
             "cross"),
            ("collider outside the map", lambda lv: lv.colliders.append((0, 0, [(0, 0), (-56, 0), (0, 56)])),
             "outside"),
            ("ground without a collider", lambda lv: lv.colliders.pop(), "without a collider"),
            ("wrong tileset", lambda lv: setattr(lv, "tileset", "underground"), "tileset"),
            ("lift riding into a block", lambda lv: item(lv, 13, 4, ID["vertical_platform"]), "runs into terrain"),
        ]
        for what, damage, message in cases:
            with self.subTest(what):
                level = make(BASE)
                damage(level)
                found = rules.loader(level)
                self.assertTrue(any(message in p for p in found), found)

    def test_pipes_and_their_links(self):
        room = make("""\
 1P   @    2==
 PP        ===
##############
##############
""" + "\n[pipes]\n1 = ra_level9_1\n2 = toi_level9_1 ngang\n", "level9room")
        self.assertTrue(room.pipes[1].horizontal)
        level = make(BASE.replace("  @    g", "  @ 1P g")
                     + "\n[pipes]\n1 = toi_level9room\n")
        self.assertEqual(rules.links(level, {"level9room": room, "level9_1": level}), [])
        self.assertEqual(rules.links(level, {"level9_1": level}), ["entry pipe to level9room: there is no such map"])
        lonely = copy.deepcopy(room)
        lonely.pipes = lonely.pipes[1:]
        self.assertIn("no exit pipe", rules.links(level, {"level9room": lonely})[0])
        swapped = copy.deepcopy(room)
        swapped.pipes[1].properties.reverse()
        self.assertTrue(any("must be the last" in p for p in rules.loader(swapped)))

    def test_structure_of_the_document(self):
        doc = tiled.to_document(make(BASE))
        path = os.path.join(MAPS_DIR, "level9_1.json")
        self.assertEqual(rules.structure(doc, path), [])
        doc["layers"][1]["data"] = doc["layers"][1]["data"][:-1]
        doc["layers"][2]["visible"] = False
        doc["tilesets"][0]["firstgid"] = 2
        doc["infinite"] = True
        found = " | ".join(rules.structure(doc, path))
        for message in ("exactly width x height", "visible true", "firstgid must be 1", "infinite"):
            self.assertIn(message, found)


class LayoutTest(unittest.TestCase):
    def test_errors_name_the_place(self):
        cases = [
            ("[map]\nZ?\n", "[level] name"),
            ("[level]\nname = level9_1\ntileset = overworld\n[map]\n @ K\n##\xa7#\n", "unknown character"),
            ("[level]\nname = level9_1\ntileset = overworld\n[map]\n 3PP\n####\n", "no line in [pipes]"),
            ("[level]\nname = level9_1\ntileset = overworld\n[map]\n##\n[pipes]\n1 = level1_2\n", "toi_ or ra_"),
        ]
        for text, message in cases:
            with self.subTest(message):
                with self.assertRaises(layout.LayoutError) as caught:
                    build.build(layout.parse(text, "t"))
                self.assertIn(message, str(caught.exception))

    def test_hint_positions_use_the_cell_centre(self):
        level = make(BASE + "\n[hints]\n\n\n\n  J\n")
        self.assertEqual(level.hints, [("jump", 2, 3, "")])
        # a 7-row map: origin y = (21 - 7) * -0.56 + 6.5
        self.assertEqual(level.cell_centre(2, 3), (-8.6, round(-1.34 - 3 * 0.56 - 0.28, 4)))


def packaged():
    return sorted(p for p in glob.glob(os.path.join(MAPS_DIR, "*.json")) if not p.endswith(".hints.json"))


class BothDirectionsTest(unittest.TestCase):
    def test_every_packaged_map_survives_a_trip_through_text(self):
        for path in packaged():
            with self.subTest(os.path.basename(path)):
                _doc, level = tiled.load(path)
                with open(path[:-5] + ".hints.json", encoding="utf-8") as f:
                    level.hints = [(h["kind"], h["col"], h["row"], h.get("note", "")) for h in json.load(f)["hints"]]
                text = layout.write(totext.to_layout(level))
                with open(path, encoding="utf-8") as f:
                    self.assertEqual(tiled.dumps(build.build(layout.parse(text, path))), f.read())

    def test_sources_and_maps_match(self):
        sources = {os.path.basename(p)[:-4] for p in glob.glob(os.path.join(SRC_DIR, "*.txt"))}
        self.assertEqual(sources, {os.path.basename(p)[:-5] for p in packaged()})


class TiledEditorTest(unittest.TestCase):
    """A map saved by the Tiled editor itself is still a valid map and imports back unchanged."""

    @unittest.skipUnless(shutil.which("tiled"), "Tiled is not installed")
    def test_a_map_saved_by_tiled_checks_and_imports(self):
        with tempfile.TemporaryDirectory() as tmp:
            maps = os.path.join(tmp, "assets", "maps")
            os.makedirs(maps)
            shutil.copytree(os.path.join(REPO, "assets", "tilesets"), os.path.join(tmp, "assets", "tilesets"))
            saved = os.path.join(maps, "level1_2.json")
            env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
            subprocess.run(["tiled", "--export-map", "json", os.path.join(MAPS_DIR, "level1_2.json"), saved],
                           check=True, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            doc, level = tiled.load(saved)
            self.assertEqual(rules.structure(doc, saved), [])
            self.assertEqual(rules.loader(level), [])
            _doc, ours = tiled.load(os.path.join(MAPS_DIR, "level1_2.json"))
            self.assertEqual(level, ours)

    def test_the_command_line_check_fails_a_broken_map(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "level9_1.json")
            level = make(BASE)
            level.layers["Item"] = [0] * len(level.layers["Item"])
            with open(path, "w", encoding="utf-8") as f:
                f.write(tiled.dumps(level))
            tool = os.path.join(REPO, "tools", "level", "build.py")
            run = subprocess.run([sys.executable, tool, "--check", path], capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertIn("exactly one player start", run.stdout)
            self.assertIn("FAILED", run.stdout)


class StatsTest(unittest.TestCase):
    def test_figures_of_a_small_map(self):
        level = make("\n".join([
            "",
            "                               --",
            "                                                         F",
            "  @   g g t    N     O     +      j  p     &",
            "############~~~~#####   #####      #######   ##########################",
            "############~~~~#####   #####      #######   ##########################",
        ]))
        f = stats.figures(level)
        self.assertEqual(f["length"], level.width)
        self.assertEqual(f["enemies"], [("walker", 2), ("turtle", 1), ("jumping turtle", 1), ("plant", 1)])
        # the ledge over the third pit splits it in two
        self.assertEqual(stats.gaps(level), [(12, 15), (21, 23), (29, 30), (33, 34), (42, 44)])
        self.assertEqual(f["hazards"], [("cannon", 1), ("fire chain", 1), ("water gap", 1)])
        self.assertEqual(f["hidden"], [("life", 1), ("bullet", 1)])
        self.assertEqual(stats.table_row(level),
                         "| `level9_1` | %d | walker 2, turtle 1, jumping turtle 1, plant 1 | cannon 1, fire chain 1, "
                         "water gap 1 | 5 | 2 (life 1, bullet 1) | |" % level.width)

    def test_the_command_prints_every_packaged_map_and_fails_an_unknown_one(self):
        tool = os.path.join(REPO, "tools", "level", "build.py")
        run = subprocess.run([sys.executable, tool, "stats", "--row"], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(len(run.stdout.splitlines()), len(packaged()))
        self.assertIn("| `level1_4` | ", run.stdout)
        run = subprocess.run([sys.executable, tool, "stats", "level9_9"], capture_output=True, text=True)
        self.assertEqual(run.returncode, 2)
        self.assertIn("no map", run.stderr)


class WorldOneTest(unittest.TestCase):
    NUMBERED = ["level1_1", "level1_2", "level1_3", "level1_4"]

    @classmethod
    def setUpClass(cls):
        cls.maps = {}
        for path in packaged():
            _doc, level = tiled.load(path)
            cls.maps[level.name] = level

    def used(self, names, layer):
        return {v for n in names for v in self.maps[n].layers[layer] if v}

    def test_sizes_and_tilesets(self):
        for name, level in self.maps.items():
            with self.subTest(name):
                if "_" in name:
                    self.assertEqual(level.height, 21)
                    self.assertTrue(150 <= level.width <= 250, level.width)
                else:
                    self.assertLessEqual(level.height, 21)
                self.assertEqual(level.tileset, ["overworld", "underground"][tileset_for_map(name)])

    def test_world_one_uses_every_block_pickup_and_enemy_of_its_set(self):
        world = self.NUMBERED + [n for n in self.maps if "_" not in n]
        items, monsters = self.used(world, "Item"), self.used(world, "Monster")
        for name in ("brick", "brick_coin", "brick_life", "box_coin", "box_mushroom", "box_bullet", "hidden_life",
                     "hidden_bullet", "hidden_shield", "coin", "spring", "vertical_platform", "fireball",
                     "tile_for_enemy", "gift"):
            self.assertIn(ID[name], items, name)
        for name in ("mushroom_enemy", "plant", "fish", "turtle_walk", "turtle_jump"):
            self.assertIn(ID[name], monsters, name)
        self.assertNotIn(ID["dragon"], monsters)

    def test_each_level_ends_as_its_kind_does(self):
        for name in self.NUMBERED[:3]:
            level = self.maps[name]
            self.assertEqual(len(level.cells_with("Item", ID["finish_point"])), 1, name)
            self.assertEqual(level.cells_with("Item", ID["key"]), [], name)
        castle = self.maps["level1_4"]
        self.assertEqual(len(castle.cells_with("Item", ID["key"])), 1)
        self.assertEqual(castle.cells_with("Item", ID["finish_point"]), [])
        self.assertEqual(len(castle.cells_with("Monster", ID["boss"])), 1)
        for name in ("cannon", "fire_chain"):
            self.assertTrue(castle.cells_with("Item", ID[name]), name)

    def test_a_hidden_room_is_entered_from_1_2_and_left_further_on(self):
        level = self.maps["level1_2"]
        entries = [p for p in level.pipes if p.is_entry and "_" not in p.target]
        self.assertTrue(entries)
        for p in entries:
            back = [q for q in level.pipes if not q.is_entry and q.target == p.target]
            self.assertTrue(back and all(q.x > p.x for q in back), p.target)
            room = self.maps[p.target]
            self.assertTrue(any(q.is_entry and q.target == "level1_2" for q in room.pipes))

    def test_hints_are_places_where_the_player_stands(self):
        for name in self.maps:
            path = os.path.join(MAPS_DIR, name + ".hints.json")
            with open(path, encoding="utf-8") as f:
                entries = json.load(f)["hints"]
            self.assertTrue(entries, name)
            grid = reach.Grid(self.maps[name])
            for h in entries:
                with self.subTest(name=name, hint=h):
                    self.assertEqual(grid.at(h["col"], h["row"]), reach.FREE)
                    # every hint is given where the player stands: floor right under the cell
                    self.assertIn(grid.at(h["col"], h["row"] + 1), reach.LANDABLE)
                    self.assertEqual((h["x"], h["y"]), self.maps[name].cell_centre(h["col"], h["row"]))


class WorldTwoTest(unittest.TestCase):
    """The water world: fish and lifts, world 1's walkers, turtles and plants, a castle at the end
    and a hidden vault with the warp pipe that skips ahead."""

    NUMBERED = ["level2_1", "level2_2", "level2_3", "level2_4"]

    @classmethod
    def setUpClass(cls):
        cls.maps = {}
        for name in cls.NUMBERED + ["level2bonus"]:
            _doc, cls.maps[name] = tiled.load(os.path.join(MAPS_DIR, name + ".json"))

    def test_every_level_has_fish_and_the_world_its_whole_set(self):
        for name in self.NUMBERED:
            self.assertTrue(self.maps[name].cells_with("Monster", ID["fish"]), name)
        items = {v for n in self.NUMBERED for v in self.maps[n].layers["Item"] if v}
        monsters = {v for n in self.NUMBERED for v in self.maps[n].layers["Monster"] if v}
        for name in ("vertical_platform", "brick_coin"):
            self.assertIn(ID[name], items, name)
        self.assertTrue(items & {ID["hidden_life"], ID["hidden_bullet"], ID["hidden_shield"]})
        for name in ("mushroom_enemy", "turtle_walk", "turtle_jump", "plant", "fish", "boss"):
            self.assertIn(ID[name], monsters, name)
        self.assertNotIn(ID["gift"], items)

    def test_the_castle_ends_at_the_key_and_the_others_at_the_pole(self):
        for name in self.NUMBERED[:3]:
            self.assertEqual(len(self.maps[name].cells_with("Item", ID["finish_point"])), 1, name)
        castle = self.maps["level2_4"]
        self.assertEqual(len(castle.cells_with("Item", ID["key"])), 1)
        self.assertEqual(len(castle.cells_with("Monster", ID["boss"])), 1)

    def test_the_vault_under_2_1_warps_past_2_2(self):
        shore, vault, lagoon = self.maps["level2_1"], self.maps["level2bonus"], self.maps["level2_3"]
        self.assertTrue(any(p.is_entry and p.target == "level2bonus" for p in shore.pipes))
        self.assertTrue(any(p.is_entry and p.target == "level2_1" for p in vault.pipes))
        self.assertTrue(any(p.is_entry and p.target == "level2_3" for p in vault.pipes))
        self.assertTrue(any(not p.is_entry and p.target == "level2bonus" for p in lagoon.pipes))



class WorldFourTest(unittest.TestCase):
    """The fire world: lava in every level, fireballs, fire chains and cannons, the walkers,
    turtles and plants among them, a castle at the end and the Ash Cellar under 4_1."""

    NUMBERED = ["level4_1", "level4_2", "level4_3", "level4_4"]

    @classmethod
    def setUpClass(cls):
        cls.maps = {}
        for name in cls.NUMBERED + ["level4bonus"]:
            _doc, cls.maps[name] = tiled.load(os.path.join(MAPS_DIR, name + ".json"))

    def test_every_level_has_lava_and_the_world_its_whole_set(self):
        for name in self.NUMBERED:
            hazards = dict(stats.figures(self.maps[name])["hazards"])
            self.assertGreater(hazards.get("lava gap", 0), 0, name)
            self.assertGreater(hazards.get("fireball", 0), 0, name)
        items = {v for n in self.NUMBERED for v in self.maps[n].layers["Item"] if v}
        monsters = {v for n in self.NUMBERED for v in self.maps[n].layers["Monster"] if v}
        for name in ("fireball", "fire_chain", "cannon", "spring", "vertical_platform"):
            self.assertIn(ID[name], items, name)
        for name in ("mushroom_enemy", "turtle_walk", "turtle_jump", "plant", "boss"):
            self.assertIn(ID[name], monsters, name)

    def test_the_castle_ends_at_the_key_and_the_others_at_the_pole(self):
        for name in self.NUMBERED[:3]:
            self.assertEqual(len(self.maps[name].cells_with("Item", ID["finish_point"])), 1, name)
        castle = self.maps["level4_4"]
        self.assertEqual(len(castle.cells_with("Item", ID["key"])), 1)
        self.assertEqual(len(castle.cells_with("Monster", ID["boss"])), 1)

    def test_the_ash_cellar_leads_back_into_4_1(self):
        fields, cellar = self.maps["level4_1"], self.maps["level4bonus"]
        self.assertTrue(any(p.is_entry and p.target == "level4bonus" for p in fields.pipes))
        self.assertTrue(any(not p.is_entry and p.target == "level4bonus" for p in fields.pipes))
        self.assertTrue(any(p.is_entry and p.target == "level4_1" for p in cellar.pipes))
        self.assertTrue(any(not p.is_entry and p.target == "level4_1" for p in cellar.pipes))



class WorldFiveTest(unittest.TestCase):
    """The night woods: the earlier worlds' pieces together, a lift setting the player down by a
    plant pipe in every level, a castle at the end and the Owl Hollow under 5_1."""

    NUMBERED = ["level5_1", "level5_2", "level5_3", "level5_4"]

    @classmethod
    def setUpClass(cls):
        cls.maps = {}
        for name in cls.NUMBERED + ["level5bonus"]:
            _doc, cls.maps[name] = tiled.load(os.path.join(MAPS_DIR, name + ".json"))

    def test_every_level_sets_a_lift_down_by_a_plant_and_guards_with_cannons(self):
        for name in self.NUMBERED:
            level = self.maps[name]
            lifts = level.cells_with("Item", ID["vertical_platform"])
            plants = level.cells_with("Monster", ID["plant"])
            self.assertTrue(level.cells_with("Item", ID["cannon"]), name)
            # the last lift of a crossing lands within a few cells of a plant pipe
            self.assertTrue(
                any(0 < pc - lc <= 12 for lc, _ in lifts for pc, _ in plants), (name, lifts, plants)
            )

    def test_the_castle_ends_at_the_key_and_the_others_at_the_pole(self):
        for name in self.NUMBERED[:3]:
            self.assertEqual(len(self.maps[name].cells_with("Item", ID["finish_point"])), 1, name)
        castle = self.maps["level5_4"]
        self.assertEqual(len(castle.cells_with("Item", ID["key"])), 1)
        self.assertEqual(len(castle.cells_with("Monster", ID["boss"])), 1)

    def test_the_owl_hollow_is_a_round_trip_from_5_1(self):
        woods, hollow = self.maps["level5_1"], self.maps["level5bonus"]
        down = [p for p in woods.pipes if p.is_entry and p.target == "level5bonus"]
        back = [p for p in woods.pipes if not p.is_entry and p.target == "level5bonus"]
        self.assertEqual((len(down), len(back)), (1, 1))
        self.assertLess(down[0].x, back[0].x)
        self.assertTrue(any(p.is_entry and p.target == "level5_1" for p in hollow.pipes))


class WorldSixTest(unittest.TestCase):
    """The harbour: cannons on every level's quays, fish in every level's water, jumping turtles
    on the lifts' landings, fire chains from the docks on, a castle at the end and a hidden hold
    that warps ahead."""

    NUMBERED = ["level6_1", "level6_2", "level6_3", "level6_4"]

    @classmethod
    def setUpClass(cls):
        cls.maps = {}
        for name in cls.NUMBERED + ["level6bonus"]:
            _doc, cls.maps[name] = tiled.load(os.path.join(MAPS_DIR, name + ".json"))

    def test_fish_and_cannons_everywhere_and_fire_chains_from_the_docks_on(self):
        for name in self.NUMBERED:
            level = self.maps[name]
            self.assertTrue(level.cells_with("Monster", ID["fish"]), name)
            self.assertGreaterEqual(len(level.cells_with("Item", ID["cannon"])), 3, name)
            # a jumping turtle waits a few cells past the last lift of a crossing
            lifts = level.cells_with("Item", ID["vertical_platform"])
            jumpers = level.cells_with("Monster", ID["turtle_jump"])
            self.assertTrue(any(0 < jc - lc <= 12 for lc, _ in lifts for jc, _ in jumpers), name)
        for name in self.NUMBERED[1:]:
            self.assertTrue(self.maps[name].cells_with("Item", ID["fire_chain"]), name)

    def test_the_castle_ends_at_the_key_and_the_others_at_the_pole(self):
        for name in self.NUMBERED[:3]:
            self.assertEqual(len(self.maps[name].cells_with("Item", ID["finish_point"])), 1, name)
        castle = self.maps["level6_4"]
        self.assertEqual(len(castle.cells_with("Item", ID["key"])), 1)
        self.assertEqual(len(castle.cells_with("Monster", ID["boss"])), 1)

    def test_the_hold_under_6_1_warps_past_6_2(self):
        gate, hold, piers = self.maps["level6_1"], self.maps["level6bonus"], self.maps["level6_3"]
        self.assertTrue(any(p.is_entry and p.target == "level6bonus" for p in gate.pipes))
        self.assertTrue(any(p.is_entry and p.target == "level6_1" for p in hold.pipes))
        self.assertTrue(any(p.is_entry and p.target == "level6_3" for p in hold.pipes))
        self.assertTrue(any(not p.is_entry and p.target == "level6bonus" for p in piers.pipes))


class WorldSevenTest(unittest.TestCase):
    """The storm peaks: the pieces of the earlier worlds stacked on one another (cannons on the
    islands of lift chains, plant pipes on pillars between lifts, the dragon over the springs,
    fireballs under a narrow bridge with walkers), a castle at the end and a cellar that warps."""

    NUMBERED = ["level7_1", "level7_2", "level7_3", "level7_4"]

    @classmethod
    def setUpClass(cls):
        cls.maps = {}
        for name in cls.NUMBERED + ["level7bonus"]:
            _doc, cls.maps[name] = tiled.load(os.path.join(MAPS_DIR, name + ".json"))

    def between_lifts(self, name, kind, layer):
        lifts = [c for c, _ in self.maps[name].cells_with("Item", ID["vertical_platform"])]
        return [
            c
            for c, _ in self.maps[name].cells_with(layer, ID[kind])
            if any(0 < c - lc <= 12 for lc in lifts) and any(0 < lc - c <= 12 for lc in lifts)
        ]

    def test_the_set_pieces_stand_where_they_belong(self):
        for name in ("level7_1", "level7_3", "level7_4"):
            self.assertTrue(self.between_lifts(name, "cannon", "Item"), name)
        for name in ("level7_1", "level7_2"):
            self.assertTrue(self.between_lifts(name, "plant", "Monster"), name)
        ridge = self.maps["level7_3"]
        (dragon, _), = ridge.cells_with("Monster", ID["dragon"])
        springs = [c for c, _ in ridge.cells_with("Item", ID["spring"])]
        self.assertTrue(any(c > dragon - 20 for c in springs), (dragon, springs))
        for name in ("level7_2", "level7_4"):
            self.assertGreaterEqual(len(self.maps[name].cells_with("Item", ID["fireball"])), 3, name)

    def test_the_castle_ends_at_the_key_and_the_others_at_the_pole(self):
        for name in self.NUMBERED[:3]:
            self.assertEqual(len(self.maps[name].cells_with("Item", ID["finish_point"])), 1, name)
        castle = self.maps["level7_4"]
        self.assertEqual(len(castle.cells_with("Item", ID["key"])), 1)
        self.assertEqual(len(castle.cells_with("Monster", ID["boss"])), 1)

    def test_the_cellar_under_7_1_warps_past_7_2(self):
        passes, cellar, ridge = self.maps["level7_1"], self.maps["level7bonus"], self.maps["level7_3"]
        self.assertTrue(any(p.is_entry and p.target == "level7bonus" for p in passes.pipes))
        self.assertTrue(any(p.is_entry and p.target == "level7_1" for p in cellar.pipes))
        self.assertTrue(any(p.is_entry and p.target == "level7_3" for p in cellar.pipes))
        self.assertTrue(any(not p.is_entry and p.target == "level7bonus" for p in ridge.pipes))



class WorldEightTest(unittest.TestCase):
    """The last world: every enemy, hazard and gadget of the game, in every one of its levels more
    than one kind of each, the finale in its castle and a hidden vault under 8_1."""

    NUMBERED = ["level8_1", "level8_2", "level8_3", "level8_4"]

    @classmethod
    def setUpClass(cls):
        cls.maps = {}
        for name in cls.NUMBERED + ["level8bonus"]:
            _doc, cls.maps[name] = tiled.load(os.path.join(MAPS_DIR, name + ".json"))

    def test_the_world_holds_every_kind_and_each_level_mixes_them(self):
        def used(layer, kinds, names):
            return {k for k in kinds for n in names if self.maps[n].cells_with(layer, ID[k])}

        enemies = ["mushroom_enemy", "turtle_walk", "turtle_jump", "plant", "fish", "dragon", "boss"]
        hazards = ["cannon", "fireball", "fire_chain"]
        gadgets = ["vertical_platform", "spring"]
        self.assertEqual(used("Monster", enemies, self.NUMBERED), set(enemies))
        self.assertEqual(used("Item", hazards + gadgets, self.NUMBERED), set(hazards + gadgets))
        for name in self.NUMBERED:
            # fish and fire in the same level, and at least two kinds of hazard
            self.assertIn("fish", used("Monster", ["fish"], [name]), name)
            self.assertGreaterEqual(len(used("Item", hazards, [name])), 2, name)

    def test_the_castle_ends_the_game_at_the_key_and_the_others_at_the_pole(self):
        for name in self.NUMBERED[:3]:
            self.assertEqual(len(self.maps[name].cells_with("Item", ID["finish_point"])), 1, name)
        castle = self.maps["level8_4"]
        self.assertEqual(len(castle.cells_with("Item", ID["key"])), 1)
        self.assertEqual(len(castle.cells_with("Monster", ID["boss"])), 1)

    def test_the_crown_vault_is_a_round_trip_from_8_1(self):
        plains, vault = self.maps["level8_1"], self.maps["level8bonus"]
        down = [p for p in plains.pipes if p.is_entry and p.target == "level8bonus"]
        back = [p for p in plains.pipes if not p.is_entry and p.target == "level8bonus"]
        self.assertEqual((len(down), len(back)), (1, 1))
        self.assertLess(down[0].x, back[0].x)
        self.assertTrue(any(p.is_entry and p.target == "level8_1" for p in vault.pipes))


if __name__ == "__main__":
    unittest.main()
