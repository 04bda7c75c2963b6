"""Picks the exact tile of each auto-tiled cell from its neighbours."""

from .ids import ID


def _run_start(get, c, r, group, dc, dr):
    """Index of the first cell of the run of `group` that contains (c, r) along (dc, dr)."""
    while get(c - dc, r - dr) == group:
        c, r = c - dc, r - dr
    return c if dc else r


def pick(groups, c, r):
    """Tile id for the group cell at (c, r). `groups` is a 2D list of group names or None."""
    height, width = len(groups), len(groups[0])

    def get(cc, rr, edge=None):
        if 0 <= rr < height and 0 <= cc < width:
            return groups[rr][cc]
        return edge

    g = groups[r][c]
    if g == "ground":
        # Ground continues past the map edges, so a floor touching them shows no edge piece.
        up = get(c, r - 1, "ground") == "ground"
        down = get(c, r + 1, "ground") == "ground"
        left = get(c - 1, r, "ground") == "ground"
        right = get(c + 1, r, "ground") == "ground"
        if not up:
            row = "top"
        elif not down:
            row = "bottom"
        else:
            return ID["ground_left" if not left else "ground_right" if not right else "ground_fill"]
        if not left and right:
            return ID["ground_%s_left" % row]
        if not right and left:
            return ID["ground_%s_right" % row]
        return ID["ground_%s" % row]
    if g == "ledge":
        left, right = get(c - 1, r) == "ledge", get(c + 1, r) == "ledge"
        if not left and right:
            return ID["ledge_left"]
        if left and not right:
            return ID["ledge_right"]
        return ID["ledge_mid"]
    if g == "vpipe":
        side = "left" if (c - _run_start(get, c, r, "vpipe", 1, 0)) % 2 == 0 else "right"
        top = get(c, r - 1) != "vpipe"
        return ID["pipe_top_%s" % side if top else "pipe_%s" % side]
    if g == "hpipe":
        half = "top" if (r - _run_start(get, c, r, "hpipe", 0, 1)) % 2 == 0 else "bottom"
        left, right = get(c - 1, r), get(c + 1, r)
        if left == "vpipe" or right == "vpipe":
            return ID["hpipe_joint_%s" % half]
        if left != "hpipe":
            return ID["hpipe_mouth_%s" % half]
        return ID["hpipe_%s" % half]
    if g in ("water", "lava"):
        return ID["%s_top" % g if get(c, r - 1) != g else g]
    if g == "hill":
        left, right = get(c - 1, r) == "hill", get(c + 1, r) == "hill"
        if not left and not right:
            return ID["hill_top"]
        if not left:
            return ID["hill_left"]
        if not right:
            return ID["hill_right"]
        return ID["hill_fill"]
    if g == "door":
        return ID["door_top" if get(c, r - 1) != "door" else "door"]
    raise ValueError("unknown terrain group %r" % g)
