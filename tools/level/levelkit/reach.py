"""Can the player get from where it starts to where the level ends?

The check moves a box the size of the player the way the kinematic body does (gravity, a fixed
jump speed, instant run speed, rays over the middle 80 % of the box) through the level's
colliders, from every standing place to every other it can jump or fall to, and looks for the
goal. It runs with a reduced jump and run speed, so a route it finds leaves the player a margin.

Item blocks (bricks, boxes, hidden blocks, cannons) block the box but are never stood on: a big
player shatters bricks and hidden blocks only appear when hit. Vertical platforms count as a
one-cell floor where they are placed, the only point of their path the map fixes. Springs and
the air jump left after a stomp are never needed.
"""

import json
import math
import os
from collections import deque
from dataclasses import dataclass

from . import colliders
from .ids import BLOCKING_ITEMS, CELL, VERTICAL_PLATFORM

FREE, GROUND, BLOCK, PLATFORM = 0, 1, 2, 3
LANDABLE = (GROUND, PLATFORM)
DT = 1.0 / 60.0
BODY_PATH = os.path.join(os.path.dirname(__file__), "..", "player_body.json")


@dataclass
class Body:
    speed: float  # cells per second
    jump: float  # cells per second, upward
    gravity: float  # cells per second squared, downward
    width: float  # cells
    height: float  # cells


def load_body_figures(path=BODY_PATH):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def bodies(figures):
    """The small and the big player, with the margin applied, in cell units."""
    m = figures["margin"]
    result = {}
    for state, scale in (("small", figures["scaleSmall"]), ("big", figures["scaleBig"])):
        result[state] = Body(figures["speed"] * m["speed"] / CELL, figures["jumpSpeed"] * m["jumpSpeed"] / CELL,
                             -figures["gravity"] / CELL, figures["box"][0] * scale / CELL,
                             figures["box"][1] * scale / CELL)
    return result


def describe_figures(figures):
    """The jump height and distance the figures allow, with and without the margin, as text."""
    g = -figures["gravity"]
    lines = []
    for label, v, s in (("full", figures["jumpSpeed"], figures["speed"]),
                        ("with margin", figures["jumpSpeed"] * figures["margin"]["jumpSpeed"],
                         figures["speed"] * figures["margin"]["speed"])):
        height = v * v / (2 * g)
        distance = s * 2 * v / g
        lines.append("%s: jump speed %.2f, run speed %.2f, gravity %.1f -> jump height %.2f units (%.1f cells), "
                     "flat jump distance %.2f units (%.1f cells)" % (label, v, s, g, height, height / CELL, distance,
                                                                    distance / CELL))
    w, h = figures["box"]
    lines.append("box: small %.2f x %.2f units, big %.2f x %.2f units; %d jump per landing, no air jumps used"
                 % (w * figures["scaleSmall"], h * figures["scaleSmall"], w * figures["scaleBig"],
                    h * figures["scaleBig"], figures["numberJump"]))
    return lines


class Grid:
    """What fills each cell, as the player's rays see it."""

    def __init__(self, level):
        self.width, self.height = level.width, level.height
        self.rows = [bytearray(level.width) for _ in range(level.height)]
        polys = level.collider_polygons_in_cells()
        boxes = [(min(p[0] for p in poly), min(p[1] for p in poly), max(p[0] for p in poly), max(p[1] for p in poly))
                 for poly in polys]
        for r in range(self.height):
            for c in range(self.width):
                x, y = c + 0.5, r + 0.5
                for poly, (x0, y0, x1, y1) in zip(polys, boxes):
                    if x0 <= x <= x1 and y0 <= y <= y1 and colliders.contains(poly, x, y):
                        self.rows[r][c] = GROUND
                        break
                item = level.cell("Item", c, r)
                if item in BLOCKING_ITEMS and not self.rows[r][c]:
                    self.rows[r][c] = BLOCK
                elif item == VERTICAL_PLATFORM:
                    self.rows[r][c] = PLATFORM

    # Lookups go through a copy padded with border columns and open rows, so the flight loop
    # needs no bounds checks: it is by far the hottest code of the check.
    PAD_COLS, PAD_TOP, PAD_BOTTOM = 4, 64, 8

    def padded(self):
        pc = self.PAD_COLS
        free_row = bytearray([BLOCK] * pc + [FREE] * self.width + [BLOCK] * pc)
        rows = [bytearray(free_row) for _ in range(self.PAD_TOP)]
        rows += [bytearray([BLOCK] * pc) + row + bytearray([BLOCK] * pc) for row in self.rows]
        rows += [bytearray(free_row) for _ in range(self.PAD_BOTTOM)]
        return rows

    def at(self, c, r):
        if c < 0 or c >= self.width:
            return BLOCK  # the invisible borders at both ends of the level
        if r < 0 or r >= self.height:
            return FREE
        return self.rows[r][c]

    def any_solid(self, c0, c1, r0, r1):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                if self.at(c, r):
                    return True
        return False


@dataclass(frozen=True)
class Stand:
    """A stretch the player can walk along: standing on row `row`, centre x within [x0, x1]."""
    row: int
    x0: float
    x1: float
    wall_left: bool
    wall_right: bool


class Reach:
    def __init__(self, level, body):
        self.grid = Grid(level)
        self.rows = self.grid.padded()
        self.body = body

    # --- standing -----------------------------------------------------------------------------

    def stand_at(self, x, row):
        """The stretch reached by walking from a landing at x on top of row `row`."""
        g, b = self.grid, self.body
        y = row - b.height / 2
        r0, r1 = math.floor(y - 0.4 * b.height), math.floor(y + 0.4 * b.height - 1e-9)
        span = 0.4 * b.width
        c = next((k for k in range(math.floor(x - span), math.floor(x + span) + 1) if g.at(k, row) in LANDABLE),
                 math.floor(x))
        a = c
        while g.at(a - 1, row) in LANDABLE:
            a -= 1
        e = c
        while g.at(e + 1, row) in LANDABLE:
            e += 1
        x0, x1 = a - span + 1e-3, e + 1 + span - 1e-3
        wall_left = wall_right = False
        # A hundredth of a cell of slack: stretch ends are stored rounded and may touch a wall.
        k = math.floor(x + b.width / 2 - 0.01) + 1
        while k - b.width / 2 < x1:
            if g.any_solid(k, k, r0, r1):
                x1, wall_right = k - b.width / 2, True
                break
            k += 1
        k = math.ceil(x - b.width / 2 + 0.01) - 1
        while k + 1 + b.width / 2 > x0:
            if g.any_solid(k, k, r0, r1):
                x0, wall_left = k + 1 + b.width / 2, True
                break
            k -= 1
        return Stand(row, math.ceil(x0 * 1000) / 1000, math.floor(x1 * 1000) / 1000, wall_left, wall_right)

    # --- flight -------------------------------------------------------------------------------

    def fly(self, x, y, vy, policy):
        """Where a jump or fall ends: (x, row) of a landing on floor, or None."""
        g, b = self.grid, self.body
        rows, pc, pt = self.rows, Grid.PAD_COLS, Grid.PAD_TOP
        floor, ceil = math.floor, math.ceil
        hw, hh, band, span = b.width / 2, b.height / 2, 0.4 * b.height, 0.4 * b.width
        step_x, grav = b.speed * DT, b.gravity * DT
        d0, switch, d1 = policy
        limit = g.height + 3
        for frame in range(240):
            d = d0 if frame < switch else d1
            vy += grav
            dy = vy * DT
            if d:
                if y < -pt + 2:
                    return None
                band_rows = rows[floor(y - band) + pt:floor(y + band - 1e-9) + pt + 1]
                dx = d * step_x
                if dx > 0:
                    edge = x + hw
                    for k in range(floor(edge), floor(edge + dx - 1e-9) + 1):
                        if any(row[k + pc] for row in band_rows):
                            dx = max(0.0, k - edge)
                            break
                else:
                    edge = x - hw
                    for k in range(ceil(edge) - 1, floor(edge + dx) - 1, -1):
                        if any(row[k + pc] for row in band_rows):
                            dx = min(0.0, k + 1 - edge)
                            break
                x += dx
            c0, c1 = floor(x - span) + pc, floor(x + span - 1e-9) + pc + 1
            if dy >= 0:
                bottom = y + hh
                for k in range(floor(bottom), floor(bottom + dy - 1e-9) + 1):
                    if k + pt >= len(rows):
                        return None
                    kinds = rows[k + pt][c0:c1]
                    if any(kinds):
                        if GROUND not in kinds and PLATFORM not in kinds:
                            return None  # only item blocks under it: not a floor to rely on
                        return (x, k)
                y += dy
                if y > limit:
                    return None
            else:
                top = y - hh
                for k in range(ceil(top) - 1, floor(top + dy) - 1, -1):
                    if k + pt < 0:
                        break
                    if any(rows[k + pt][c0:c1]):
                        dy, vy = (k + 1) - top, 0.0
                        break
                y += dy
        return None

    # --- search -------------------------------------------------------------------------------

    def _launches(self, stand):
        """(x, vy, policy) for every jump and fall worth trying from a stretch."""
        b = self.body
        y = stand.row - b.height / 2
        launches = []
        xs = [stand.x0 + i * 0.75 for i in range(int((stand.x1 - stand.x0) / 0.75) + 1)] + [stand.x1]
        for x in xs:
            for d in (-1, 0, 1):
                launches.append((x, y, -b.jump, (d, 0, d)))
        # Near the ends of a stretch: jump first and steer later, or steer and then stop, to get
        # round the lip of a ledge or land on a narrow top.
        for end, d in ((stand.x0, -1), (stand.x1, 1)):
            for i in range(5):
                x = min(stand.x1, max(stand.x0, end - d * i * 0.3))
                for k in (6, 14, 26):
                    launches.append((x, y, -b.jump, (0, k, d)))
                    launches.append((x, y, -b.jump, (d, k, 0)))
                    launches.append((x, y, -b.jump, (d, k, -d)))
            wall = stand.wall_left if d < 0 else stand.wall_right
            if not wall:
                for k in (0, 4, 10, 20, 1000):
                    launches.append((end + d * 0.02, y, 0.0, (d, k, 0)))
        return launches

    def search(self, start, goal):
        """Breadth-first over stretches. start: (x, row) standing; goal(stand) -> bool.

        Returns (reached, stands seen, the right-most stand reached)."""
        first = self.stand_at(*start)
        seen, queue = {first}, deque([first])
        furthest = first
        while queue:
            stand = queue.popleft()
            if stand.x1 > furthest.x1:
                furthest = stand
            if goal(stand):
                return True, seen, furthest
            for x, y, vy, policy in self._launches(stand):
                landing = self.fly(x, y, vy, policy)
                if landing is None:
                    continue
                nxt = self.stand_at(*landing)
                if nxt not in seen:
                    seen.add(nxt)
                    queue.append(nxt)
        return False, seen, furthest


def covers(stand, body, col, rows):
    """The player standing on this stretch can touch the cell column `col` at one of `rows`."""
    return stand.row in rows and stand.x0 - body.width / 2 < col + 1 and stand.x1 + body.width / 2 > col
