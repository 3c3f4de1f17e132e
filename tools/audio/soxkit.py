"""A small toolkit over sox: every call renders one temporary mono float WAV and returns its path.

Sounds are built by layering (mix), chaining (cat) and shaping (fx) such pieces. sox runs with -R
so its noise generators are seeded the same way every time and the output is repeatable.
"""
import os
import shlex
import shutil
import subprocess

RATE = 22050
FORMAT = ["-r", str(RATE), "-c", "1", "-e", "floating-point", "-b", "32"]


class SoxError(RuntimeError):
    pass


def run(args, what):
    """Runs a command; a failure or a clipping warning names the sound being made."""
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode != 0:
        raise SoxError(f"{what}: {' '.join(shlex.quote(a) for a in args)}\n{done.stderr.strip()}")
    warnings = [line for line in done.stderr.splitlines() if "clipped" in line]
    return warnings


def env(duration, attack=0.002, shape="l"):
    """A fade with a quick attack and a decay to silence at `duration` (shape l: percussive)."""
    attack = min(attack, duration / 2)
    return f"fade {shape} {attack:.4f} {duration:.4f} {duration - attack:.4f}"


def swell(duration, attack, release, shape="q"):
    """A fade in over `attack` and out over `release`, ending at `duration`."""
    return f"fade {shape} {attack:.4f} {duration:.4f} {release:.4f}"


def vibrato(duration, cents=30, rate=6.0):
    """A bend effect that wobbles the pitch by +-cents, `rate` times a second."""
    half = 1.0 / (2 * rate)
    steps = max(1, int(duration / half))
    parts = [f"0,{cents / 2:.1f},{half / 2:.4f}"]
    sign = -1
    for _ in range(steps - 1):
        parts.append(f"0,{sign * cents:.1f},{half:.4f}")
        sign = -sign
    return "bend -f 50 " + " ".join(parts)


class Kit:
    """Renders pieces of one sound into its own temporary folder."""

    def __init__(self, folder, name):
        self.folder = folder
        self.name = name
        self.count = 0
        self.warnings = []

    def _new(self):
        self.count += 1
        return os.path.join(self.folder, f"{self.count:03d}.wav")

    def _sox(self, inputs, effects, out=None):
        out = out or self._new()
        args = ["sox", "-R", "-D"]
        args += inputs + FORMAT + [out] + shlex.split(effects)
        self.warnings += run(args, self.name)
        return out

    def synth(self, duration, desc, fx="", rate=RATE):
        """sox synth: `desc` is the synth's wave list, e.g. "sine 440". Made at `rate` (pluck
        wants 44100 or more) and resampled to the kit's rate."""
        # synth makes full-scale waves; the headroom keeps filters and layers from clipping.
        return self._sox(["-r", str(rate), "-c", "1", "-n"], f"synth {duration} {desc} vol 0.5 {fx}")

    def noise(self, duration, fx="", color="whitenoise"):
        return self.synth(duration, color, fx)

    def rest(self, duration):
        return self._sox(["-r", str(RATE), "-c", "1", "-n"], f"trim 0 {duration}")

    def fx(self, path, effects):
        return self._sox([path], effects)

    def mix(self, *layers):
        """Layers are paths or (path, weight) or (path, weight, delay seconds). Weights are scaled
        so they add up to 1 (nothing clips); the finished sound is normalised anyway."""
        parts = []
        for layer in layers:
            if isinstance(layer, str):
                layer = (layer,)
            path, weight, delay = tuple(layer) + (1.0, 0.0)[len(layer) - 1:]
            if delay > 0:
                path = self.fx(path, f"pad {delay:.4f}")
            parts.append((path, weight))
        if len(parts) == 1:
            return self.fx(parts[0][0], f"vol {parts[0][1]}")
        total = sum(w for _, w in parts)
        inputs = ["-m"]
        for path, weight in parts:
            inputs += ["-v", f"{weight / total:.5f}", path]
        return self._sox(inputs, "")

    def cat(self, *paths, fx=""):
        if len(paths) == 1:
            return self.fx(paths[0], fx) if fx else paths[0]
        return self._sox(list(paths), fx)

    def at(self, path, times, weights=None):
        """Copies of one piece starting at each of `times`."""
        weights = weights or [1.0] * len(times)
        return self.mix(*[(path, w, t) for t, w in zip(times, weights)])

    def speak(self, text, voice="en", speed=150, pitch=50, fx=""):
        """espeak-ng says `text`; the result is resampled to the kit's format."""
        raw = self._new().replace(".wav", "_voice.wav")
        run(["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch), "-w", raw, text], self.name)
        return self._sox([raw], f"remix - {fx}")


def require_tools(*tools):
    missing = [t for t in tools if shutil.which(t) is None]
    if missing:
        raise SystemExit(f"missing tools: {', '.join(missing)} (Debian packages: sox libsox-fmt-all espeak-ng)")
