#!/usr/bin/env python3
"""Renders every sound effect and music loop of the game from assets/src/sound.

    python3 tools/sound/build.py     # writes assets/sounds/*.wav and assets/music/*.wav

Effects: 44100 Hz, 16-bit mono. Music: 22050 Hz, 16-bit mono seamless loops. Deterministic.
"""
import json
import os
import struct
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import music  # noqa: E402
from synth import Voice, note_freq, mix_into, remove_dc, normalise, fade  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SRC = os.path.join(ROOT, "assets", "src", "sound")
CLIP_RATE, MUSIC_RATE = 44100, 22050
MUSIC_PEAK = 0.78          # about -2.2 dBFS
TRACKS = ("menu", "overworld", "underground", "shield")


def write_wav(path, samples, rate):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767)))))
                      for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


def _voices(recipe):
    """A clip voice, or its 'notes' list expanded into one voice per note."""
    keys = {k: v for k, v in recipe.items() if k not in ("wave", "at", "dur", "note", "note_end",
                                                       "freq", "freq_end", "notes")}
    if "notes" in recipe:
        t = recipe.get("at", 0.0)
        for entry in recipe["notes"]:
            name, dur = entry.split(":")
            if name != "_":
                yield t, float(dur), Voice(recipe["wave"], freq=note_freq(name), **keys)
            t += float(dur)
        return
    freq = recipe["freq"] if "freq" in recipe else note_freq(recipe["note"])
    end = recipe.get("freq_end", note_freq(recipe["note_end"]) if "note_end" in recipe else None)
    yield recipe.get("at", 0.0), recipe["dur"], Voice(recipe["wave"], freq=freq, freq_end=end, **keys)


def render_clip(recipe):
    parts = [(t, voice.render(dur, CLIP_RATE)) for v in recipe["voices"] for t, dur, voice in _voices(v)]
    length = max(int(t * CLIP_RATE) + len(p) for t, p in parts) + int(0.01 * CLIP_RATE)
    mix = [0.0] * length
    for t, p in parts:
        mix_into(mix, p, int(t * CLIP_RATE))
    mix = fade(remove_dc(mix), CLIP_RATE)
    return normalise(mix, recipe.get("level", 0.7))


def build_clips():
    with open(os.path.join(SRC, "clips.json"), encoding="utf-8") as f:
        clips = json.load(f)
    out_dir = os.path.join(ROOT, "assets", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, recipe in clips.items():
        if not name.startswith("_"):
            write_wav(os.path.join(out_dir, name + ".wav"), render_clip(recipe), CLIP_RATE)
    return [n for n in clips if not n.startswith("_")]


def build_music(names):
    out_dir = os.path.join(ROOT, "assets", "music")
    os.makedirs(out_dir, exist_ok=True)
    music._render_note.rate = MUSIC_RATE
    for name in names:
        song = music.Song(os.path.join(SRC, "music", name + ".txt"))
        loop = song.loop_steps * song.step_time
        if loop < 30:
            raise SystemExit(f"{name}: loop is {loop:.1f} s, shorter than 30 s")
        samples = normalise(music.seamless(music.render(song, MUSIC_RATE)), MUSIC_PEAK)
        write_wav(os.path.join(out_dir, name + ".wav"), samples, MUSIC_RATE)
        print(f"sound: {name}.wav {loop:.1f} s loop")


def main():
    only = sys.argv[1:]
    clips = build_clips() if not only or "clips" in only else []
    build_music([t for t in TRACKS if not only or t in only])
    print(f"sound: {len(clips)} clips")


if __name__ == "__main__":
    main()
