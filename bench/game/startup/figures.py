#!/usr/bin/env python3
"""The figures of the real executable that a benchmark loop cannot give: start-up and level load
(as the game measures them itself with --timings, also for a level entered from the menu's Play),
CPU per frame and peak memory in a level.

    python3 bench/game/startup/figures.py [--game build/game/mirelos-quest] [--runs 7]
    xvfb-run -a -s "-screen 0 1280x720x24" python3 bench/game/startup/figures.py

Each figure is the median of --runs runs, with the spread (min..max) beside it, since the wall
times of one run on a shared machine say little. Window figures are taken only with a display
(DISPLAY set); headless ones always. Nothing here is a pass/fail check.
"""
import argparse
import json
import os
import re
import resource
import statistics
import subprocess
import sys
import tempfile
import time

TIMING = re.compile(r"^timings: (.+?) ([0-9.]+) ms$")


def run(game, args, settings):
    """One run of the game; returns (its own timings, child CPU seconds, peak RSS in MB, wall)."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    out = subprocess.run([game, "--settings", settings, *args], capture_output=True, text=True,
                         timeout=120)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if out.returncode != 0:
        sys.exit(f"{game} {' '.join(args)} failed ({out.returncode}):\n{out.stderr[-2000:]}")
    timings = {}
    for line in out.stdout.splitlines():
        m = TIMING.match(line.strip())
        if m:
            timings[m.group(1)] = float(m.group(2))
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    # ru_maxrss of children is the largest child so far; each run is measured in its own
    # process below, so it is this run's peak.
    return timings, cpu, after.ru_maxrss / 1024.0, wall


def measure(game, args, runs):
    """Runs `runs` times, each in a fresh process (so the peak RSS is the run's own)."""
    results = []
    for _ in range(runs):
        with tempfile.TemporaryDirectory(prefix="mq-figures-") as settings:
            probe = [sys.executable, __file__, "--one", game, settings, *args]
            out = subprocess.run(probe, capture_output=True, text=True, timeout=180)
            if out.returncode != 0:
                sys.exit(out.stdout + out.stderr)
            results.append(json.loads(out.stdout))
    return results


def median_line(name, values, unit, fmt="{:.1f}"):
    values = sorted(values)
    med = statistics.median(values)
    print(f"  {name:<44} {fmt.format(med):>8} {unit:<3} "
          f"({fmt.format(values[0])}..{fmt.format(values[-1])}, n={len(values)})")
    return med


def report(label, results, only=None):
    print(label)
    keys = sorted({k for t, *_ in results for k in t if only is None or only(k)})
    for key in keys:
        median_line(key, [t[key] for t, *_ in results if key in t], "ms")
    median_line("peak RSS", [rss for _, _, rss, _ in results], "MB")


def cpu_per_frame(short, long, frames):
    """CPU of the frames alone: the long run's CPU less the short run's (start-up and load),
    over the frames between them."""
    extra = statistics.median(c for _, c, _, _ in long) - statistics.median(c for _, c, _, _ in short)
    print(f"  {'CPU per frame (median long - median short)':<44} {extra * 1000.0 / frames:>8.2f} ms")


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--one":
        game, settings, *args = sys.argv[2:]
        print(json.dumps(run(game, args, settings)))
        return
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default="build/game/mirelos-quest")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--frames", type=int, default=600,
                        help="frames of the level runs that give CPU per frame and RSS")
    o = parser.parse_args()
    window = bool(os.environ.get("DISPLAY"))
    modes = [("headless", ["--headless"])] + ([("window", [])] if window else [])
    with tempfile.TemporaryDirectory(prefix="mq-figures-") as scripts:
        # The player's way into a level: Play on the menu once it is up, then the loading screen.
        play = os.path.join(scripts, "play.txt")
        with open(play, "w") as f:
            f.write("t3 ui:ButtonPlay press\nt3.05 ui:ButtonPlay release\n")
        figures(o, modes, ["--timings", "--input", play, "--seconds", "5"])
    if not window:
        print("(no DISPLAY: window figures skipped; run under xvfb-run for them)")


def figures(o, modes, from_menu):
    level = ["--timings", "--level", "1_1", "--frames"]
    for name, mode in modes:
        report(f"{name}: start-up (to the first screen)",
               measure(o.game, [*mode, "--timings", "--frames", "5"], o.runs))
        short = measure(o.game, [*mode, *level, "60"], o.runs)
        report(f"{name}: level 1_1, 60 frames", short)
        # Each scene switch prints its figure; the last one kept is the level's, and its own
        # steps are the map's (the menu's and loading screen's would only mislead here).
        report(f"{name}: level 1_1 from the menu's Play", measure(o.game, [*mode, *from_menu],
                                                                  o.runs),
               only=lambda k: k.startswith("map open") or k == "scene switch -> first present")
        long = measure(o.game, [*mode, *level, str(60 + o.frames)], o.runs)
        report(f"{name}: level 1_1, {60 + o.frames} frames", long)
        if mode != ["--headless"]:  # headless frames step as fast as they can: nothing to see
            cpu_per_frame(short, long, o.frames)


if __name__ == "__main__":
    main()
