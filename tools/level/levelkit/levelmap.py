"""The in-memory level: what the map file holds, in the loader's terms.

Both directions go through this: a text layout is built into a LevelMap and written as Tiled
JSON, and a Tiled JSON map (perhaps edited by hand in Tiled) is read back into one for checking
or for turning into a text layout again.
"""

from dataclasses import dataclass, field

from .ids import CELL, TILE_SIZE

LAYER_NAMES = ("bg", "Map", "Item", "Monster")


@dataclass
class Pipe:
    x: float  # map pixels, top-left corner of the trigger rectangle
    y: float
    width: float
    height: float
    level: str  # the "Level" value: toi_<map> (entry) or ra_<map> (exit); "" when missing
    horizontal: bool
    properties: list = field(default_factory=list)  # [(name, value)] exactly as in the file

    @property
    def is_entry(self):
        return "toi_" in self.level

    @property
    def target(self):
        return self.level.replace("toi_", "") if self.is_entry else self.level.replace("ra_", "")


@dataclass
class LevelMap:
    name: str
    width: int
    height: int
    tileset: str = "overworld"
    title: str = ""
    layers: dict = field(default_factory=dict)  # tile layer name -> flat list of ids
    colliders: list = field(default_factory=list)  # [(anchor x, anchor y, [(dx, dy), ...])] pixels
    pipes: list = field(default_factory=list)
    hints: list = field(default_factory=list)  # [(kind, col, row, note)]

    def cell(self, layer, c, r):
        data = self.layers.get(layer)
        if data is None or not (0 <= c < self.width and 0 <= r < self.height):
            return 0
        return data[c + r * self.width]

    def cells_with(self, layer, tile_id):
        data = self.layers.get(layer) or []
        return [(i % self.width, i // self.width) for i, v in enumerate(data) if v == tile_id]

    def origin_y(self):
        """World y of the map origin, as the loader places it."""
        return (21 - self.height) * (-CELL) + 6.5

    def cell_centre(self, c, r, origin_x=-10.0):
        """World position of a cell's centre (the scene puts the origin at x = -10)."""
        return (round(origin_x + c * CELL + CELL / 2, 4), round(self.origin_y() - r * CELL - CELL / 2, 4))

    def collider_polygons_in_cells(self):
        """Every collider as absolute points in cell units (x right, y down)."""
        return [[((ax + px) / TILE_SIZE, (ay + py) / TILE_SIZE) for px, py in pts] for ax, ay, pts in self.colliders]
