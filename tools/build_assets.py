#!/usr/bin/env python3
"""Regenerates every asset of the game: art, tilesets, UI, contact sheets, sounds, music, fonts.

    python3 tools/build_assets.py

The outputs are committed; the tools are deterministic, so running this again gives the same bytes
unless a source in assets/src changed.
"""
import os
import shutil
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
FONTS = [  # (Debian file, shipped name); the licences go beside them
    ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVuSans.ttf"),
    ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf"),
    ("/usr/share/doc/fonts-dejavu-core/copyright", "DejaVu-LICENSE.txt"),
    ("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf", "LeagueSpartan-Black.otf"),
    ("/usr/share/doc/fonts-league-spartan/copyright", "LeagueSpartan-LICENSE.txt"),
]


def copy_fonts():
    out = os.path.join(ROOT, "assets", "fonts")
    os.makedirs(out, exist_ok=True)
    for src, name in FONTS:
        if os.path.exists(src):
            shutil.copyfile(src, os.path.join(out, name))
        elif not os.path.exists(os.path.join(out, name)):
            sys.exit(f"{src} is missing: run scripts/setup")


def main():
    copy_fonts()
    for tool in ("art", "sound"):
        subprocess.run([sys.executable, os.path.join(ROOT, "tools", tool, "build.py")], check=True)


if __name__ == "__main__":
    main()
