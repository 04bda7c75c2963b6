#!/usr/bin/python3
"""Builds and checks the game's level maps.

    build.py                      rebuild every map from assets/maps/src/*.txt, then check them
    build.py --check [MAP ...]    check packaged maps (or the given map files) without writing
    build.py import MAP.json ...  write the text layout of a map edited in Tiled to assets/maps/src
    build.py render [NAME ...]    render maps to assets/maps/renders with tmxrasterizer
    build.py stats [--row] [NAME ...]  a map's length, enemies, hazards, gaps and hidden blocks
                                  (--row: as a row of a world's table in docs/levels.md)

A map fails the check when the game could not load it as intended: unknown ids, no single
player start, no finish point or key, broken colliders or pipes, a pipe into a map without an
exit pipe back, a route the player cannot jump, or a packaged map that differs from its source.
"""

import argparse
import glob
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelkit import build, hints, layout, reach, render, rules, stats, tiled, totext  # noqa: E402
from levelkit.ids import MAPS_DIR, SRC_DIR  # noqa: E402


def source_paths():
    return sorted(glob.glob(os.path.join(SRC_DIR, "*.txt")))


def packaged_paths():
    return sorted(p for p in glob.glob(os.path.join(MAPS_DIR, "*.json")) if not p.endswith(".hints.json"))


def read_layout(path):
    with open(path, encoding="utf-8") as f:
        return layout.parse(f.read(), os.path.relpath(path))


def write_if_changed(path, text):
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        print("wrote", os.path.relpath(path))


def cmd_build():
    for path in source_paths():
        level = build.build(read_layout(path))
        write_if_changed(os.path.join(MAPS_DIR, level.name + ".json"), tiled.dumps(level))
        write_if_changed(os.path.join(MAPS_DIR, level.name + ".hints.json"), hints.dumps(level))
    return cmd_check([])


def _load_map(path):
    doc, level = tiled.load(path)
    hints_path = path[: -len(".json")] + ".hints.json"
    if os.path.exists(hints_path):
        level.hints = hints.load(hints_path)
    return doc, level


def _stale(level, path):
    src = os.path.join(SRC_DIR, level.name + ".txt")
    if not os.path.exists(src):
        return "has no text source %s" % os.path.relpath(src)
    with open(path, encoding="utf-8") as f:
        if f.read() != tiled.dumps(build.build(read_layout(src))):
            return "differs from its source %s (run build.py import %s, or build.py)" % (
                os.path.relpath(src), os.path.relpath(path))
    return None


def cmd_check(paths):
    figures = reach.load_body_figures()
    for line in reach.describe_figures(figures):
        print("player reach,", line)
    packaged = not paths
    paths = paths or packaged_paths()
    maps, docs, failed = {}, {}, 0
    for path in packaged_paths() + [p for p in paths if p not in packaged_paths()]:
        try:
            docs[path], level = _load_map(path)
        except (ValueError, KeyError, TypeError) as e:
            print("%s: cannot be read: %s" % (os.path.relpath(path), e))
            failed += 1
            continue
        maps[level.name] = level
    global _checking
    _checking = (maps, docs, figures, packaged)
    todo = [p for p in paths if p in docs]
    # Each map's routes take a while to walk and no map's check needs another's result, so the
    # maps are checked side by side, their reports printed in order.
    with multiprocessing.get_context("fork").Pool(min(len(todo), os.cpu_count() or 1) or 1) as pool:
        for lines, problems in pool.imap(_check_one, todo):
            print("\n".join(lines))
            failed += bool(problems)
    return 1 if failed else 0


_checking = None  # what the parent has read, shared with the checking workers through fork


def _check_one(path):
    maps, docs, figures, packaged = _checking
    level = maps[os.path.splitext(os.path.basename(path))[0]]
    problems = rules.structure(docs[path], path) + rules.loader(level) + rules.links(level, maps)
    if packaged:
        stale = _stale(level, path)
        problems += [stale] if stale else []
    if not problems:
        problems = rules.routes(level, figures)
    lines = ["%s: %s" % (os.path.relpath(path), p) for p in problems]
    status = "FAILED" if problems else "ok"
    lines.append("%-22s %dx%d, %d colliders, %d pipes: %s" % (level.name, level.width, level.height,
                                                              len(level.colliders), len(level.pipes), status))
    return lines, problems


def cmd_import(paths):
    for path in paths:
        _doc, level = _load_map(path)
        text = layout.write(totext.to_layout(level))
        write_if_changed(os.path.join(SRC_DIR, level.name + ".txt"), text)
        rebuilt = build.build(layout.parse(text, level.name))
        if sorted(rebuilt.colliders) != sorted(level.colliders):
            print("%s: note: colliders are made from the solid tiles again; shapes drawn by hand in "
                  "Tiled are replaced" % level.name)
    return 0


def cmd_render(names):
    renders = os.path.join(MAPS_DIR, "renders")
    os.makedirs(renders, exist_ok=True)
    paths = [os.path.join(MAPS_DIR, n + ".json") for n in names] if names else packaged_paths()
    for path in paths:
        _doc, level = tiled.load(path)
        for suffix, scale in (("", 1), ("_small", 0.25)):
            out = os.path.join(renders, level.name + suffix + ".png")
            render.render(path, level.tileset, out, scale)
            print("rendered", os.path.relpath(out))
    return 0


def cmd_stats(names, row):
    paths = [os.path.join(MAPS_DIR, n + ".json") for n in names] if names else packaged_paths()
    for path in paths:
        if not os.path.exists(path):
            print("error: no map %s" % os.path.relpath(path), file=sys.stderr)
            return 2
    for path in paths:
        _doc, level = tiled.load(path)
        print("\n".join([stats.table_row(level)] if row else stats.describe(level)))
    return 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="check maps without writing anything")
    parser.add_argument("--row", action="store_true", help="with stats: print table rows for docs/levels.md")
    parser.add_argument("args", nargs="*",
                        help="import MAP.json ... | render [NAME ...] | stats [NAME ...] | maps to check")
    opts = parser.parse_intermixed_args(argv)
    try:
        if opts.check:
            return cmd_check([os.path.abspath(p) for p in opts.args])
        if opts.args and opts.args[0] == "import":
            return cmd_import(opts.args[1:])
        if opts.args and opts.args[0] == "render":
            return cmd_render(opts.args[1:])
        if opts.args and opts.args[0] == "stats":
            return cmd_stats(opts.args[1:], opts.row)
        if opts.args:
            parser.error("unknown command %s" % opts.args[0])
        return cmd_build()
    except (layout.LayoutError, tiled.MapFormatError) as e:
        print("error:", e, file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
