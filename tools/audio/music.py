"""The music themes: a tiny step sequencer over sox.

A theme is a few voices, each a line of tokens NOTE:STEPS ("A4:2", a chord "A3+C4+E4:8", a rest
"r:4", a drum "kick:1"). Every step is a whole number of samples, so a theme's length is exact.
The voices are played twice, mixed and given their reverb; the second pass is kept, so the
reverb tail of the end is already under the start and the theme loops without a seam.
"""
import re

from soxkit import RATE, env, swell

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency(note):
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", note)
    if not m:
        raise ValueError(f"bad note {note!r}")
    semitone = NOTE_NAMES[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    midi = 12 * (int(m.group(3)) + 1) + semitone
    return 440.0 * 2 ** ((midi - 69) / 12)


# --- instruments: (kit, frequency, samples) -> path of exactly that many samples ---------------

def _exact(k, path, n):
    return k.fx(path, f"pad 0 {n}s trim 0 {n}s")


def pluck(k, f, n):
    # Made at twice the rate (sox's plucked string needs it); `n` counts samples at RATE.
    return _exact(k, k.synth(f"{2 * n}s", f"pluck {f:.2f}", f"lowpass 3500 fade t 0 {2 * n}s 600s", rate=2 * RATE), n)


def keys(k, f, n):
    seconds = n / RATE
    return k.synth(f"{n}s", f"sine {f:.2f} synth 0 sine mix {2 * f:.2f}",
                   f"tremolo 4.5 25 {env(seconds, 0.004)}")


def bell(k, f, n):
    seconds = n / RATE
    return k.synth(f"{n}s", f"sine {f:.2f} synth 0 sine mix {2.0 * f:.2f} synth 0 sine mix {3.01 * f:.2f}",
                   env(seconds, 0.002))


def pad(k, f, n):
    seconds = n / RATE
    return k.synth(f"{n}s", f"sawtooth {f:.2f} synth 0 sawtooth mix {f * 1.006:.2f}",
                   f"lowpass 1100 lowpass 1600 {swell(seconds, seconds * 0.3, seconds * 0.35)}")


def bass(k, f, n):
    seconds = n / RATE
    return k.synth(f"{n}s", f"triangle {f:.2f} synth 0 sine mix {f:.2f}",
                   f"lowpass 600 {swell(seconds, 0.006, min(0.06, seconds / 3))}")


def sub(k, f, n):
    seconds = n / RATE
    return k.synth(f"{n}s", f"sine {f:.2f}", swell(seconds, seconds * 0.2, seconds * 0.3))


def sawbass(k, f, n):
    seconds = n / RATE
    return k.synth(f"{n}s", f"sawtooth {f:.2f}", f"lowpass 900 overdrive 3 {env(seconds, 0.003)}")


def lead(k, f, n):
    seconds = n / RATE
    return k.synth(f"{n}s", f"square {f:.2f}", f"lowpass 2400 {swell(seconds, 0.008, min(0.08, seconds / 3))}")


def flute(k, f, n):
    seconds = n / RATE
    breath = min(0.04, seconds / 4)
    return k.synth(f"{n}s", f"triangle {f:.2f} synth 0 sine mix {f:.2f}",
                   f"tremolo 5 12 {swell(seconds, breath, min(0.12, seconds / 3))}")


# --- drums: (kit, samples) -> path ---------------------------------------------------------------

def kick(k, n):
    return _exact(k, k.synth(0.25, "sine 150/42", env(0.25, 0.001)), n)


def snare(k, n):
    rattle = k.noise(0.16, f"highpass 1200 {env(0.16, 0.001)}")
    body = k.synth(0.07, "sine 200/160", env(0.07, 0.001))
    return _exact(k, k.mix((rattle, 1.0), (body, 0.7)), n)


def hat(k, n):
    return _exact(k, k.noise(0.04, f"highpass 7000 {env(0.04, 0.0005)}"), n)


def openhat(k, n):
    return _exact(k, k.noise(0.14, f"highpass 6000 {env(0.14, 0.001)}"), n)


def shaker(k, n):
    return _exact(k, k.noise(0.07, f"highpass 5000 {swell(0.07, 0.03, 0.04)}"), n)


def rim(k, n):
    tick = k.synth(0.04, "sine 1700", env(0.04, 0.0005))
    return _exact(k, k.mix((tick, 1.0), (k.noise(0.01, f"highpass 3000 {env(0.01, 0.0003)}"), 0.5)), n)


def clap(k, n):
    burst = k.noise(0.012, "bandpass 1300 1q")
    tail = k.noise(0.18, f"bandpass 1300 1q {env(0.18, 0.001)}")
    return _exact(k, k.mix((burst, 0.7, 0.0), (burst, 0.7, 0.011), (tail, 1.0, 0.022)), n)


INSTRUMENTS = {f.__name__: f for f in (pluck, keys, bell, pad, bass, sub, sawbass, lead, flute)}
DRUMS = {f.__name__: f for f in (kick, snare, hat, openhat, shaker, rim, clap)}


def arpeggio(tones, pattern, steps=1):
    """Tokens for `tones` (note names) played in the order of `pattern` (indices)."""
    return " ".join(f"{tones[i]}:{steps}" for i in pattern)


class Theme:
    def __init__(self, step_samples, voices, fx="", peak=-1.0):
        self.step = step_samples
        self.voices = voices  # (instrument, tokens, weight)
        self.fx = fx
        self.peak = peak

    @staticmethod
    def tokens(line):
        for token in line.split():
            name, steps = token.rsplit(":", 1)
            yield name, int(steps)

    def steps(self):
        lengths = {sum(s for _, s in self.tokens(line)) for _, line, _ in self.voices}
        if len(lengths) != 1:
            raise ValueError(f"voices of different lengths (in steps): {sorted(lengths)}")
        return lengths.pop()

    def render(self, k):
        total = self.steps() * self.step
        cache = {}

        def piece(instrument, name, steps):
            key = (instrument, name, steps)
            if key not in cache:
                n = steps * self.step
                if name == "r":
                    cache[key] = k.rest(f"{n}s")
                elif instrument == "drums":
                    cache[key] = DRUMS[name](k, n)
                else:
                    play = INSTRUMENTS[instrument]
                    tones = [play(k, frequency(t), n) for t in name.split("+")]
                    cache[key] = tones[0] if len(tones) == 1 else k.mix(*tones)
            return cache[key]

        layers = []
        for instrument, line, weight in self.voices:
            parts = [piece(instrument, name, steps) for name, steps in self.tokens(line)]
            layers.append((k.cat(*(parts + parts)), weight))
        both = k.mix(*layers)
        if self.fx:
            both = k.fx(both, self.fx)
        k.peak = self.peak
        k.loop = 0  # already an exact loop
        return k.fx(both, f"trim {total}s {total}s")


def bars(*lines):
    return " ".join(lines)


def samples_per_step(bpm, steps_per_beat):
    return round(RATE * 60 / bpm / steps_per_beat)


THEMES = {}

# Menu, carousel and credits: a quiet investigation in A minor.
THEMES["MainMenu"] = Theme(samples_per_step(100, 2), [
    ("bass", " ".join(["A2:3 A2:1 E2:2 A2:2 F2:3 F2:1 C3:2 F2:2 D2:3 D2:1 A2:2 D2:2 E2:3 E2:1 B2:2 G#2:2"] * 2), 0.9),
    ("pluck", " ".join([arpeggio(["A3", "C4", "E4", "A4"], [0, 1, 2, 3, 2, 1, 2, 1]),
                        arpeggio(["F3", "A3", "C4", "F4"], [0, 1, 2, 3, 2, 1, 2, 1]),
                        arpeggio(["D3", "F3", "A3", "D4"], [0, 1, 2, 3, 2, 1, 2, 1]),
                        arpeggio(["E3", "G#3", "B3", "E4"], [0, 1, 2, 3, 2, 1, 2, 1])] * 2), 0.6),
    ("flute", bars("E5:3 D5:1 C5:2 B4:2", "A4:3 C5:1 F5:4", "F5:2 E5:2 D5:2 F5:2", "E5:6 r:2",
                   "A5:3 G5:1 E5:2 C5:2", "F5:2 E5:2 C5:2 A4:2", "D5:3 E5:1 F5:2 A5:2", "G#5:2 E5:2 B4:4"), 0.55),
    ("drums", bars(*["kick:1 shaker:1 shaker:1 shaker:1 rim:1 shaker:1 shaker:1 shaker:1"] * 8), 0.35),
], fx="reverb 40 50 60")

# The Drug mission's party: four on the floor in F minor.
_fm, _db, _ab, _eb = ["F4", "Ab4", "C5", "F5"], ["Db4", "F4", "Ab4", "Db5"], ["C4", "Eb4", "Ab4", "C5"], \
    ["Bb3", "Eb4", "G4", "Bb4"]
_riff = [0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 3, 2, 1, 2, 1, 2]
THEMES["ElectronicMusic"] = Theme(samples_per_step(128, 4), [
    ("drums", bars(*["kick:4 kick:4 kick:4 kick:4"] * 8), 1.0),
    ("drums", bars(*["r:2 openhat:2 r:2 openhat:2 r:2 openhat:2 r:2 openhat:2"] * 8), 0.3),
    ("drums", bars(*["r:4 clap:4 r:4 clap:4"] * 8), 0.45),
    ("sawbass", " ".join(" ".join(f"r:2 {root}:2" for _ in range(4)) for root in ["F2", "Db2", "Ab2", "Eb2"] * 2), 0.7),
    ("lead", " ".join([" ".join(f"r:{16}" for _ in range(4))] +
                      [arpeggio(ch, _riff) for ch in (_fm, _db, _ab, _eb)]), 0.35),
    ("pad", " ".join(f"{'+'.join(ch[:3])}:16" for ch in (_fm, _db, _ab, _eb) * 2), 0.3),
], fx="reverb 30 50 50")

# The Drug mission's quiet room: lo-fi sevenths.
_chill_chords = ["C4+E4+G4+B4", "A3+C4+E4+G4", "D4+F4+A4+C5", "B3+D4+F4+G4"]
THEMES["ChillMusic"] = Theme(samples_per_step(80, 2), [
    ("keys", " ".join(f"{c}:3 {c}:5" for c in _chill_chords * 2), 0.6),
    ("bass", bars("C2:3 C2:1 G2:2 r:2", "A1:3 A1:1 E2:2 r:2", "D2:3 D2:1 A2:2 r:2", "G1:3 G1:1 D2:2 F2:2") + " "
     + bars("C2:3 C2:1 G2:2 r:2", "A1:3 A1:1 E2:2 r:2", "D2:3 D2:1 A2:2 r:2", "G1:3 G1:1 D2:2 B1:2"), 0.8),
    ("pluck", bars("E5:2 G5:2 r:2 B4:2", "C5:4 r:2 A4:2", "F5:2 E5:2 D5:2 A4:2", "B4:4 G4:2 r:2",
                   "G5:2 E5:2 r:2 C5:2", "E5:4 r:2 C5:2", "A5:2 F5:2 D5:2 C5:2", "D5:4 B4:2 r:2"), 0.5),
    ("drums", bars(*["kick:1 hat:1 snare:1 hat:1 hat:1 kick:1 snare:1 hat:1"] * 8), 0.4),
], fx="lowpass 5000 reverb 45 60 60")

# The intro pictures: slow and hopeful in C.
THEMES["Progress_2"] = Theme(samples_per_step(70, 2), [
    ("pad", " ".join(["C4+E4+G4:8 B3+D4+G4:8 A3+C4+E4:8 A3+C4+F4:8"] * 2), 0.6),
    ("sub", " ".join(["C2:8 B1:8 A1:8 F1:8"] * 2), 0.6),
    ("bell", bars("E5:4 G5:4", "D5:6 B4:2", "C5:4 E5:2 A5:2", "A5:4 G5:2 F5:2",
                  "E5:2 G5:2 C6:4", "B5:4 G5:4", "A5:3 G5:1 E5:4", "F5:4 D5:4"), 0.45),
], fx="reverb 60 50 80")

# The closing pictures: warm, in D.
THEMES["Ending_Theme"] = Theme(samples_per_step(76, 2), [
    ("pluck", " ".join([arpeggio(["D3", "A3", "D4", "F#4", "A4"], [0, 1, 2, 3, 4, 3, 2, 1]),
                        arpeggio(["A2", "E3", "A3", "C#4", "E4"], [0, 1, 2, 3, 4, 3, 2, 1]),
                        arpeggio(["B2", "F#3", "B3", "D4", "F#4"], [0, 1, 2, 3, 4, 3, 2, 1]),
                        arpeggio(["G2", "D3", "G3", "B3", "D4"], [0, 1, 2, 3, 4, 3, 2, 1])] * 2), 0.6),
    ("pad", " ".join(["D4+F#4+A4:8 C#4+E4+A4:8 B3+D4+F#4:8 B3+D4+G4:8"] * 2), 0.4),
    ("flute", bars("F#5:4 E5:2 D5:2", "E5:6 C#5:2", "D5:3 C#5:1 B4:2 D5:2", "D5:4 B4:4",
                   "A5:4 F#5:2 A5:2", "G5:4 E5:2 C#5:2", "F#5:3 E5:1 D5:2 B4:2", "B4:4 A4:4"), 0.5),
    ("bass", " ".join(["D2:8 A1:8 B1:8 G1:8"] * 2), 0.7),
], fx="reverb 50 50 70")


def fan_loop(k):
    """Not a tune: the ceiling fan of the Drug mission's hallway, as a seamless loop."""
    k.loop = 1.0
    k.peak = -3
    air = k.noise(5.0, "lowpass 900 tremolo 14 35", "brownnoise")
    blades = k.noise(5.0, "bandpass 600 1.5q tremolo 14 60", "pinknoise")
    motor = k.synth(5.0, "sine 100 synth 0 sine mix 200", "vol 0.5")
    return k.mix((air, 1.0), (blades, 0.5), (motor, 0.15))
