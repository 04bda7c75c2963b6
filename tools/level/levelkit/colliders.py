"""Merges solid cells into a few simple polygons for the "Collider" layer.

Each 4-connected group of solid cells becomes one polygon traced along its outline. A group
that encloses empty cells (a room inside walls) cannot be one simple polygon, so it is cut
through the enclosed area first and each piece is traced on its own.
"""

import sys

# Directions of outline edges in cell corners, y down; the solid side is on the right.
_RIGHT, _DOWN, _LEFT, _UP = (1, 0), (0, 1), (-1, 0), (0, -1)
_TURN_LEFT = {_RIGHT: _UP, _UP: _LEFT, _LEFT: _DOWN, _DOWN: _RIGHT}


def _components(cells):
    todo, groups = set(cells), []
    while todo:
        start = todo.pop()
        group, stack = {start}, [start]
        while stack:
            c, r = stack.pop()
            for n in ((c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1)):
                if n in todo:
                    todo.remove(n)
                    group.add(n)
                    stack.append(n)
        groups.append(group)
    return groups


def _first_hole_column(group):
    cols = [c for c, _ in group]
    rows = [r for _, r in group]
    c0, c1, r0, r1 = min(cols) - 1, max(cols) + 1, min(rows) - 1, max(rows) + 1
    outside, stack = {(c0, r0)}, [(c0, r0)]
    while stack:
        c, r = stack.pop()
        for n in ((c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1)):
            if c0 <= n[0] <= c1 and r0 <= n[1] <= r1 and n not in group and n not in outside:
                outside.add(n)
                stack.append(n)
    holes = [
        c for c in range(c0, c1 + 1) for r in range(r0, r1 + 1)
        if (c, r) not in group and (c, r) not in outside
    ]
    return min(holes) if holes else None


def _outline_edges(group):
    edges = {}
    for c, r in group:
        if (c, r - 1) not in group:
            edges.setdefault((c, r), []).append(_RIGHT)
        if (c + 1, r) not in group:
            edges.setdefault((c + 1, r), []).append(_DOWN)
        if (c, r + 1) not in group:
            edges.setdefault((c + 1, r + 1), []).append(_LEFT)
        if (c - 1, r) not in group:
            edges.setdefault((c, r + 1), []).append(_UP)
    return edges


def _trace(group):
    """The outline loops of a group as lists of corner points, collinear points removed."""
    edges = _outline_edges(group)
    loops = []
    while edges:
        start = min(edges)
        point, heading, loop = start, None, []
        while True:
            outgoing = edges.get(point)
            if not outgoing:
                break
            # Where two outlines touch at a corner, cross over to the other cell (turn left),
            # so the group stays one loop that only touches itself.
            if heading is not None and _TURN_LEFT[heading] in outgoing:
                step = _TURN_LEFT[heading]
            elif heading in outgoing:
                step = heading
            else:
                step = outgoing[0]
            outgoing.remove(step)
            if not outgoing:
                del edges[point]
            if step != heading:
                loop.append(point)
            heading = step
            point = (point[0] + step[0], point[1] + step[1])
        loops.append(loop)
    return loops


def _rectangles(group):
    """Fallback: horizontal runs merged downwards into rectangles."""
    rects, used = [], set()
    for c, r in sorted(group, key=lambda p: (p[1], p[0])):
        if (c, r) in used:
            continue
        c1 = c
        while (c1 + 1, r) in group and (c1 + 1, r) not in used:
            c1 += 1
        r1 = r
        while all((x, r1 + 1) in group and (x, r1 + 1) not in used for x in range(c, c1 + 1)):
            r1 += 1
        used.update((x, y) for x in range(c, c1 + 1) for y in range(r, r1 + 1))
        rects.append([(c, r), (c1 + 1, r), (c1 + 1, r1 + 1), (c, r1 + 1)])
    return rects


def merge(cells):
    """Polygons (lists of (col, row) corner points) covering exactly the given solid cells."""
    polygons, pending = [], _components(cells)
    while pending:
        group = pending.pop()
        cut = _first_hole_column(group)
        if cut is not None:
            pending += _components({p for p in group if p[0] < cut})
            pending += _components({p for p in group if p[0] >= cut})
            continue
        loops = _trace(group)
        if len(loops) == 1:
            polygons.append(loops[0])
        else:  # not expected for a group without holes; stay correct if it happens
            print("colliders: outline of %d cells split; using rectangles" % len(group), file=sys.stderr)
            polygons += _rectangles(group)
    polygons.sort(key=lambda poly: (min(p[0] for p in poly), min(p[1] for p in poly)))
    return polygons


def _cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def _segments_cross(p1, p2, q1, q2):
    """True when the two segments cross at a point inside both (touching does not count)."""
    d1, d2 = _cross(q1, q2, p1), _cross(q1, q2, p2)
    d3, d4 = _cross(p1, p2, q1), _cross(p1, p2, q2)
    if ((d1 > 0 and d2 < 0) or (d1 < 0 and d2 > 0)) and ((d3 > 0 and d4 < 0) or (d3 < 0 and d4 > 0)):
        return True
    if d1 == d2 == d3 == d4 == 0:  # collinear: overlapping by more than a point is a fault
        axis = 0 if p1[0] != p2[0] else 1
        a0, a1 = sorted((p1[axis], p2[axis]))
        b0, b1 = sorted((q1[axis], q2[axis]))
        return min(a1, b1) - max(a0, b0) > 1e-9
    return False


def area(points):
    return 0.5 * sum(
        points[i][0] * points[(i + 1) % len(points)][1] - points[(i + 1) % len(points)][0] * points[i][1]
        for i in range(len(points))
    )


def polygon_problem(points):
    """None for a polygon Box2D-side triangulation can take, else what is wrong with it."""
    if len(points) < 3:
        return "fewer than 3 points"
    n = len(points)
    edges = [(points[i], points[(i + 1) % n]) for i in range(n)]
    for i in range(n):
        for j in range(i + 1, n):
            if j == i + 1 or (i == 0 and j == n - 1):
                continue
            if _segments_cross(edges[i][0], edges[i][1], edges[j][0], edges[j][1]):
                return "edges %d and %d cross" % (i, j)
    if abs(area(points)) < 1e-6:
        return "zero area"
    return None


def contains(points, x, y):
    """Point-in-polygon by ray crossing (points exactly on an edge may go either way)."""
    inside, n = False, len(points)
    for i in range(n):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside
