"""Music from note sequences: a tiny tracker format rendered as a seamless loop.

    tempo 120              beats per minute
    steps 2                tokens per beat (2 = eighth notes)
    bars 16                loop length in 4/4 bars
    instrument NAME WAVE key=value ...     (WAVE 'kit' is the drum kit: k kick, s snare, h hat)
    pattern NAME INSTRUMENT                then indented tokens: a note ('C5', 'F#4', 'Bb3',
                                           chords 'C4+E4+G4'), '-' holds the previous note,
                                           '.' is a rest, '|' is a bar line for the reader
    track NAME: PATTERN PATTERN ...        the patterns one after another, all tracks together

Notes that ring past the end of the loop are wrapped round to its beginning, so the loop joins
without a click.
"""
from synth import Voice, note_freq, mix_into

VOICE_KEYS = {"duty", "attack", "decay", "sustain", "release", "volume", "vibrato_rate",
              "vibrato_depth", "lowpass"}


class Song:
    def __init__(self, path):
        self.path = path
        self.tempo, self.steps, self.bars = 120.0, 2, 16
        self.instruments, self.patterns, self.tracks = {}, {}, []
        self._parse()

    def _parse(self):
        with open(self.path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        i = 0
        while i < len(lines):
            line = lines[i].split("#")[0].rstrip()
            i += 1
            if not line.strip():
                continue
            body = []
            while i < len(lines) and lines[i].startswith(" ") and lines[i].strip():
                body += [t for t in lines[i].split() if t != "|"]
                i += 1
            self._directive(line.split(), body, i)

    def _directive(self, tokens, body, line_no):
        kind = tokens[0]
        if kind == "tempo":
            self.tempo = float(tokens[1])
        elif kind == "steps":
            self.steps = int(tokens[1])
        elif kind == "bars":
            self.bars = int(tokens[1])
        elif kind == "instrument":
            params = dict(t.split("=") for t in tokens[3:])
            self.instruments[tokens[1]] = (tokens[2], {k: float(v) for k, v in params.items()})
        elif kind == "pattern":
            if tokens[2] not in self.instruments:
                raise ValueError(f"{self.path}:{line_no}: unknown instrument {tokens[2]}")
            self.patterns[tokens[1]] = (tokens[2], body)
        elif kind == "track":
            self.tracks.append((tokens[1].rstrip(":"), tokens[2:]))
        else:
            raise ValueError(f"{self.path}:{line_no}: unknown directive {kind}")

    @property
    def step_time(self):
        return 60.0 / self.tempo / self.steps

    @property
    def loop_steps(self):
        return self.bars * 4 * self.steps

    def events(self):
        """(instrument, token, start step, length in steps) for every note of every track."""
        out = []
        for name, patterns in self.tracks:
            tokens = []
            for p in patterns:
                tokens += self.patterns[p][1]
            if len(tokens) != self.loop_steps:
                raise ValueError(f"{self.path}: track {name} has {len(tokens)} steps, "
                                 f"the loop has {self.loop_steps}")
            instrument = self.patterns[patterns[0]][0]
            for start, tok in enumerate(tokens):
                if tok in ("-", "."):
                    continue
                length = 1
                while start + length < len(tokens) and tokens[start + length] == "-":
                    length += 1
                out.append((instrument, tok, start, length))
        return out


def _drum(token, volume):
    if token == "k":
        return Voice("sine", freq=55, pitch_drop=2.2, attack=0.001, decay=0.16, sustain=0.0,
                     release=0.04, volume=1.0 * volume), 0.14
    if token == "s":
        return Voice("noise", freq=7000, attack=0.001, decay=0.11, sustain=0.0, release=0.05,
                     volume=0.55 * volume, lowpass=5000, seed=7), 0.1
    if token in ("h", "o"):
        return Voice("white", freq=1, attack=0.001, decay=0.03 if token == "h" else 0.12,
                     sustain=0.0, release=0.02, volume=0.16 * volume, seed=11), 0.03
    raise ValueError(f"unknown drum '{token}'")


def render(song, rate):
    total = int(round(song.loop_steps * song.step_time * rate))
    mix = [0.0] * total
    cache = {}
    for instrument, token, start, length in song.events():
        wave, params = song.instruments[instrument]
        key = (instrument, token, length)
        if key not in cache:
            cache[key] = _render_note(wave, params, token, length * song.step_time)
        mix_into(mix, cache[key], int(round(start * song.step_time * rate)), wrap=True)
    return mix


def _render_note(wave, params, token, held):
    rate = _render_note.rate
    if wave == "kit":
        voices = [_drum(t, params.get("volume", 1.0)) for t in token.split("+")]
        parts = [v.render(gate, rate) for v, gate in voices]
    else:
        kw = {k: v for k, v in params.items() if k in VOICE_KEYS}
        parts = [Voice(wave, freq=note_freq(n), **kw).render(held * 0.92, rate)
                 for n in token.split("+")]
    out = [0.0] * max(len(p) for p in parts)
    for p in parts:
        for i, s in enumerate(p):
            out[i] += s
    return out


_render_note.rate = 22050


def seamless(samples, search=512):
    """Takes out the mean (no DC) and starts the loop where the wrap step is smallest."""
    mean = sum(samples) / len(samples)
    samples = [s - mean for s in samples]
    n = len(samples)
    best = min(range(search), key=lambda k: abs(samples[k] - samples[k - 1]))
    return samples[best:] + samples[:best]
