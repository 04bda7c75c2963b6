"""The autoplay bot's hints, written beside each map as <map>.hints.json.

A hint is a place in the level (a cell, and the world position of its centre as the loader
computes it), never a time: the bot acts when its player reaches the place.
"""

import json

KINDS = ("jump", "wait", "pipe", "run", "stop", "left")


def dumps(level):
    entries = []
    for kind, c, r, note in level.hints:
        x, y = level.cell_centre(c, r)
        entry = {"kind": kind, "col": c, "row": r, "x": x, "y": y}
        if note:
            entry["note"] = note
        entries.append(entry)
    doc = {
        "map": level.name,
        "_about": "Bot hints: act when the player's cell is (col, row); x, y are that cell's centre in "
                  "world units with the map origin at x = -10.",
        "hints": entries,
    }
    return json.dumps(doc, indent=1, sort_keys=True, ensure_ascii=False) + "\n"


def load(path):
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    hints = []
    for e in doc.get("hints", []):
        if e.get("kind") not in KINDS:
            raise ValueError("%s: unknown hint kind %r" % (path, e.get("kind")))
        hints.append((e["kind"], int(e["col"]), int(e["row"]), e.get("note", "")))
    return hints
