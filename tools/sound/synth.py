"""A small synthesiser: oscillators, envelopes, pitch sweeps and filters, rendered to float lists."""
import math
import random

TAU = 2 * math.pi
NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def _blep(t, dt):
    """PolyBLEP step correction: rounds off the jumps of square and saw waves so their upper
    harmonics do not fold back below the Nyquist frequency as a harsh buzz."""
    if dt <= 0:
        return 0.0
    if t < dt:
        t /= dt
        return t + t - t * t - 1
    if t > 1 - dt:
        t = (t - 1) / dt
        return t * t + t + t + 1
    return 0.0


def note_freq(name):
    """'A4' -> 440.0; accepts sharps and flats ('F#3', 'Bb2')."""
    letter, rest = name[0].upper(), name[1:]
    semis = NOTE_INDEX[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + 12 * (octave + 1) - 69) / 12)


class Voice:
    """One note: a waveform with an ADSR envelope, an optional pitch sweep and vibrato."""

    def __init__(self, wave="square", freq=440.0, freq_end=None, sweep="exp", duty=0.5,
                 attack=0.005, decay=0.08, sustain=0.6, release=0.05, volume=0.5,
                 vibrato_rate=0.0, vibrato_depth=0.0, lowpass=0.0, seed=1, steps=None,
                 step_time=0.0, pitch_drop=0.0):
        self.wave, self.freq, self.freq_end, self.sweep = wave, freq, freq_end, sweep
        self.duty, self.attack, self.decay, self.sustain = duty, attack, decay, sustain
        self.release, self.volume = release, volume
        self.vibrato_rate, self.vibrato_depth, self.lowpass = vibrato_rate, vibrato_depth, lowpass
        self.seed, self.steps, self.step_time, self.pitch_drop = seed, steps, step_time, pitch_drop

    def envelope(self, t, gate):
        if t < self.attack:
            level = t / self.attack
        elif t < self.attack + self.decay:
            level = 1 - (1 - self.sustain) * (t - self.attack) / self.decay
        else:
            level = self.sustain
        if t > gate:
            held = self.envelope(gate, gate + 1) if gate > 0 else 0
            u = (t - gate) / self.release if self.release > 0 else 1
            level = held * max(0.0, 1 - u) ** 2
        return level

    def freq_at(self, t, gate):
        f = self.freq
        if self.steps:
            f = self.freq * 2 ** (self.steps[min(int(t / self.step_time), len(self.steps) - 1)] / 12)
        if self.freq_end is not None and gate > 0:
            u = min(1.0, t / gate)
            if self.sweep == "exp":
                f = f * (self.freq_end / self.freq) ** u
            else:
                f = f + (self.freq_end - self.freq) * u
        if self.pitch_drop:
            f *= 1 + self.pitch_drop * math.exp(-t * 40)
        if self.vibrato_depth:
            f *= 1 + self.vibrato_depth * math.sin(TAU * self.vibrato_rate * t)
        return f

    def render(self, gate, rate):
        """Samples for a note held for gate seconds, with its release tail."""
        n = int((gate + self.release) * rate) + 1
        rng = random.Random(self.seed)
        out, phase, held, lp = [0.0] * n, 0.0, 0.0, 0.0
        alpha = 1 - math.exp(-TAU * self.lowpass / rate) if self.lowpass else 1.0
        for i in range(n):
            t = i / rate
            f = self.freq_at(t, gate)
            phase += f / rate
            if phase >= 1:
                phase -= int(phase)
                if self.wave == "noise":
                    held = rng.uniform(-1, 1)
            out[i] = self._sample(phase, held, rng, f / rate) * self.envelope(t, gate) * self.volume
            if self.lowpass:
                lp += alpha * (out[i] - lp)
                out[i] = lp
        return out

    def _sample(self, phase, held, rng, dt):
        w = self.wave
        if w == "square":
            v = 1.0 if phase < self.duty else -1.0
            return v + _blep(phase, dt) - _blep((phase - self.duty) % 1.0, dt)
        if w == "triangle":
            return 4 * phase - 1 if phase < 0.5 else 3 - 4 * phase
        if w == "saw":
            return 2 * phase - 1 - _blep(phase, dt)
        if w == "sine":
            return math.sin(TAU * phase)
        if w == "noise":
            return held
        if w == "white":
            return rng.uniform(-1, 1)
        raise ValueError(f"unknown wave '{w}'")


def mix_into(buffer, samples, start, wrap=False):
    """Adds samples at index start; with wrap, what runs past the end continues at the beginning."""
    n = len(buffer)
    for i, s in enumerate(samples):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buffer[j] += s


def remove_dc(samples):
    """One-pole high-pass at about 10 Hz (for one-shot clips)."""
    out, prev_x, prev_y, r = [0.0] * len(samples), 0.0, 0.0, 0.9986
    for i, x in enumerate(samples):
        prev_y = x - prev_x + r * prev_y
        prev_x = x
        out[i] = prev_y
    return out


def normalise(samples, peak):
    top = max((abs(s) for s in samples), default=0.0)
    if top <= 0:
        return samples
    g = peak / top
    return [s * g for s in samples]


def fade(samples, rate, fade_in=0.002, fade_out=0.01):
    n = len(samples)
    a, b = int(fade_in * rate), int(fade_out * rate)
    for i in range(min(a, n)):
        samples[i] *= i / a
    for i in range(min(b, n)):
        samples[n - 1 - i] *= i / b
    return samples
