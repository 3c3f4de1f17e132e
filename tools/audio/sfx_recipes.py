"""One recipe per sound effect. Each takes a Kit and returns the path of the finished (not yet
normalised) sound. Recipes may set kit.peak (dBFS of the normalised result, default -1) and
kit.loop: the sound is made to loop seamlessly by crossfading its last kit.loop seconds into its
start (so the clip comes out that much shorter); nothing is trimmed from a loop."""
from soxkit import env, swell, vibrato

RECIPES = {}


def recipe(fn):
    RECIPES[fn.__name__] = fn
    return fn


# --- building blocks --------------------------------------------------------------------------

def click(k, lo=2000, hi=6000, dur=0.012, tone=None):
    """A short hard click: a band of noise, optionally with a tiny tonal tick."""
    hit = k.noise(dur, f"sinc {lo}-{hi} {env(dur, 0.0005)}")
    if tone:
        tick = k.synth(dur * 1.5, f"sine {tone}", env(dur * 1.5, 0.0005))
        hit = k.mix((hit, 1.0), (tick, 0.6))
    return hit


def thud(k, freq=90, dur=0.18, body=0.6):
    """A dull blow: a falling low sine and a puff of low noise."""
    tone = k.synth(dur, f"sine {freq * 1.8:.0f}/{freq:.0f}", env(dur, 0.001))
    puff = k.noise(dur * 0.6, f"lowpass {freq * 4:.0f} lowpass {freq * 4:.0f} {env(dur * 0.6, 0.001)}", "brownnoise")
    return k.mix((tone, 1.0), (puff, body))


def knock(k, freq=180, dur=0.09):
    """Knuckle on wood: a resonant tap with a sharp edge."""
    body = k.synth(dur, f"sine {freq * 1.3:.0f}/{freq:.0f}", env(dur, 0.0008))
    wood = k.noise(dur * 0.7, f"bandpass {freq * 4:.0f} 1.5q {env(dur * 0.7, 0.0005)}")
    edge = k.noise(0.006, f"highpass 2500 {env(0.006, 0.0003)}")
    return k.mix((body, 1.0), (wood, 0.8), (edge, 0.25))


def creak(k, dur, f0, f1, rate=28, bright=2500):
    """Wood under strain: a buzzing sawtooth whose stick-slip pulses come `rate` times a second."""
    buzz = k.synth(dur, f"sawtooth {f0}:{f1}",
                   f"tremolo {rate} 95 sinc 250-{bright} overdrive 6 {swell(dur, dur * 0.15, dur * 0.3)}")
    grain = k.noise(dur, f"bandpass {f1 * 4:.0f} 3q tremolo {rate} 100 {swell(dur, dur * 0.1, dur * 0.3)}")
    return k.mix((buzz, 1.0), (grain, 0.25))


def ring(dur):
    """The decay of something that rings: exponential, about -60 dB after `dur` seconds."""
    return env(dur * 2.5, 0.001)


def metal(k, base, dur, partials=(1.0, 2.32, 3.87, 5.46), fx=""):
    """A struck piece of metal: inharmonic partials ringing down over about `dur` seconds."""
    desc = f"sine {base * partials[0]:.1f}"
    for p in partials[1:]:
        desc += f" synth 0 sine mix {base * p:.1f}"
    ring_ = k.synth(dur * 2.5, desc, ring(dur))
    hit = k.noise(0.02, f"highpass 1500 {env(0.02, 0.0005)}")
    out = k.mix((ring_, 1.0), (hit, 0.5))
    return k.fx(out, fx) if fx else out


def bell(k, freq, dur, bright=1.0):
    """A bell: the strike note with its octave, minor-third and hum partials, ringing for `dur`."""
    desc = f"sine {freq:.1f} synth 0 sine mix {freq * 2.0:.1f} synth 0 sine mix {freq * 2.4 * bright:.1f}"
    desc += f" synth 0 sine mix {freq * 0.5:.1f}"
    return k.synth(dur * 2.5, desc, ring(dur))


def beep(k, freq, dur, wave="sine", fx=""):
    return k.synth(dur, f"{wave} {freq}", f"{swell(dur, 0.004, 0.01, 't')} {fx}")


def rustle(k, dur, lo=1200, hi=6000, rate=17, color="pinknoise", depth=80):
    """Cloth or paper: filtered noise fluttering at `rate`."""
    return k.noise(dur, f"sinc {lo}-{hi} tremolo {rate} {depth} tremolo {rate * 1.618:.1f} 60 "
                        f"{swell(dur, dur * 0.3, dur * 0.5)}", color)


def crunch(k, dur, lo, hi, grit=45, color="whitenoise"):
    """Something granular under a foot or a spade: fast, irregular crackle."""
    return k.noise(dur, f"sinc {lo}-{hi} tremolo {grit} 100 tremolo {grit * 1.37:.1f} 90 "
                        f"tremolo {grit * 0.61:.1f} 80 {swell(dur, 0.01, dur * 0.7, 'l')}", color)


def whoosh(k, dur, centre=800, rise=900, q=1.2):
    """Air moving past: a band of noise whose centre bends up then down, swelling and fading."""
    half = dur / 2
    return k.noise(dur, f"bandpass {centre} {q}q bend -f 50 0,{rise},{half:.3f} 0,{-rise},{half:.3f} "
                        f"{swell(dur, half, half, 'q')}")


def water(k, dur, lo=600, hi=4500):
    """Running water: bright noise with a bubbling flutter."""
    flow = k.noise(dur, f"sinc {lo}-{hi} tremolo 11 40 tremolo 23 30")
    gurgle = k.noise(dur, f"bandpass 500 2q tremolo 7 90", "brownnoise")
    return k.mix((flow, 1.0), (gurgle, 0.5))


def drip(k, freq=900, dur=0.12):
    """A drop falling into water: a quick upward sine chirp."""
    return k.synth(dur, f"sine {freq}/{freq * 2.2:.0f}", env(dur, 0.001))


def steps(k, step, count=4, gap=0.42, start=0.02, weights=None):
    """`count` copies of one footstep, slightly uneven in loudness."""
    weights = weights or [1.0, 0.85, 0.95, 0.8, 0.9, 0.75][:count]
    return k.at(step, [start + i * gap for i in range(count)], weights)


def voiced(k, dur, f0, f1, formants, wave="sawtooth", fx=""):
    """A throat: a buzzing source through resonances (bandpasses) at the formant frequencies."""
    src = k.synth(dur, f"{wave} {f0}:{f1}", "")
    bands = [k.fx(src, f"bandpass {f} {q}q") for f, q in formants]
    out = k.mix(*[(b, 1.0) for b in bands])
    return k.fx(out, fx) if fx else out


# --- interface --------------------------------------------------------------------------------

@recipe
def ButtonClick(k):
    return k.fx(click(k, 1800, 7000, 0.015, tone=2200), "pad 0 0.02")


@recipe
def MouseOver(k):
    k.peak = -9
    return k.synth(0.07, "sine 1250:1650", swell(0.07, 0.01, 0.05))


@recipe
def PickedItem(k):
    notes = [1318.5, 1975.5, 2637.0]
    parts = [(bell(k, f, 0.6, 1.0), w, t) for f, w, t in zip(notes, (1.0, 0.8, 0.7), (0.0, 0.08, 0.16))]
    sparkle = k.noise(0.3, f"highpass 6000 tremolo 30 90 {env(0.3)}")
    return k.fx(k.mix(*parts, (sparkle, 0.15, 0.1)), "pad 0 0.3 reverb 40 50 50")


@recipe
def KeyDown(k):
    return k.fx(k.mix((click(k, 1500, 4500, 0.02, tone=900), 1.0), (thud(k, 160, 0.05), 0.4)), "pad 0 0.02")


@recipe
def KeyUp(k):
    k.peak = -4
    return k.fx(click(k, 2500, 8000, 0.012, tone=1500), "pad 0 0.02")


@recipe
def AccessError(k):
    buzz = beep(k, 180, 0.18, "square", "lowpass 2500")
    return k.fx(k.at(buzz, [0.0, 0.24]), "overdrive 4")


@recipe
def AccessOk(k):
    return k.fx(k.mix((beep(k, 880, 0.11), 1.0), (beep(k, 1320, 0.16), 1.0, 0.13)), "pad 0 0.05")


@recipe
def Ding2(k):
    return k.fx(bell(k, 1318.5, 1.4), "pad 0 0.2 reverb 30 60 40")


@recipe
def Bell(k):
    # A doorbell: ding-dong.
    return k.fx(k.mix((bell(k, 659.3, 1.3), 1.0), (bell(k, 523.3, 1.6), 1.0, 0.45)), "pad 0 0.3 reverb 35 50 50")


# --- briefcase --------------------------------------------------------------------------------

def latch(k):
    snap = click(k, 2500, 7000, 0.01)
    ring = metal(k, 2100, 0.08, (1.0, 1.63, 2.4))
    return k.mix((snap, 1.0), (ring, 0.4))


@recipe
def BriefcaseOpen(k):
    lid = k.noise(0.35, f"sinc 300-1800 {swell(0.35, 0.1, 0.2)}", "pinknoise")
    return k.mix((latch(k), 1.0, 0.0), (latch(k), 0.9, 0.14), (lid, 0.25, 0.25))


@recipe
def BriefcaseClose(k):
    return k.mix((thud(k, 95, 0.22), 1.0, 0.0), (latch(k), 0.9, 0.2), (latch(k), 0.8, 0.33))


# --- footsteps --------------------------------------------------------------------------------

@recipe
def Footsteps(k):
    step = k.mix((thud(k, 85, 0.12), 1.0), (knock(k, 260, 0.05), 0.5, 0.015))
    return k.fx(steps(k, step), "reverb 20 50 30")


@recipe
def FootstepsMetal(k):
    step = k.mix((thud(k, 110, 0.1), 0.8), (metal(k, 620, 0.35, (1.0, 1.51, 2.76, 4.1)), 0.6, 0.005))
    return k.fx(steps(k, step, gap=0.45), "pad 0 0.2 reverb 40 40 60")


@recipe
def FootstepsSnow(k):
    step = k.mix((crunch(k, 0.28, 1500, 7000, 55), 1.0), (thud(k, 70, 0.12), 0.3))
    return steps(k, step, gap=0.5)


@recipe
def FootstepGravel(k):
    step = k.mix((crunch(k, 0.2, 600, 4500, 70), 1.0), (crunch(k, 0.15, 150, 900, 40, "brownnoise"), 0.6))
    return steps(k, step, gap=0.44)


# --- doors and furniture ----------------------------------------------------------------------

@recipe
def WoodDoorOpen(k):
    # Creeeak-eak-eeak: the hinge sticks and slips at changing speeds as the door swings.
    squeak = k.mix((creak(k, 0.5, 115, 140, 22), 1.0, 0.0), (creak(k, 0.3, 140, 175, 34), 0.8, 0.42),
                   (creak(k, 0.45, 165, 150, 27), 0.9, 0.68))
    return k.fx(k.mix((squeak, 1.0), (knock(k, 140, 0.08), 0.4, 0.0)), "pad 0 0.2 reverb 25 50 40")


@recipe
def WoodDoorClose(k):
    squeak = creak(k, 0.4, 150, 115, 30)
    slam = thud(k, 75, 0.3, body=0.9)
    return k.fx(k.mix((squeak, 0.6), (slam, 1.0, 0.38), (click(k, 1500, 4000, 0.015), 0.5, 0.41)),
                "pad 0 0.2 reverb 30 50 50")


@recipe
def DoorMetalOpen(k):
    screech = k.synth(1.0, "sawtooth 420:520", f"vol 0.8 {vibrato(1.0, 60, 7)} sinc 500-4000 tremolo 18 60 "
                                               f"{swell(1.0, 0.2, 0.3)}")
    clank = metal(k, 310, 0.6)
    return k.fx(k.mix((clank, 1.0, 0.0), (screech, 0.6, 0.05)), "pad 0 0.3 reverb 50 40 70")


@recipe
def DoorMetalClose(k):
    clang = metal(k, 180, 1.3, (1.0, 2.52, 4.01, 6.3))
    return k.fx(k.mix((clang, 1.0), (thud(k, 70, 0.3), 0.8)), "pad 0 0.3 reverb 50 40 70")


@recipe
def DoorCabinetOpen(k):
    return k.mix((click(k, 1200, 4000, 0.012), 0.6), (creak(k, 0.35, 260, 330, 34, 3500), 1.0, 0.03))


@recipe
def DoorCabinetClose(k):
    return k.mix((creak(k, 0.2, 320, 260, 36, 3500), 0.5), (knock(k, 210, 0.08), 1.0, 0.18),
                 (click(k, 1500, 5000, 0.01), 0.5, 0.2))


@recipe
def SaloonDoor(k):
    swings = [(creak(k, 0.45, 150, 230, 24), 1.0, 0.0), (creak(k, 0.4, 220, 150, 24), 0.7, 0.5),
              (creak(k, 0.3, 150, 200, 24), 0.45, 0.95), (creak(k, 0.25, 190, 150, 24), 0.25, 1.3)]
    return k.fx(k.mix(*swings), "pad 0 0.2 reverb 25 50 40")


def slide(k, dur, lo=200, hi=1400):
    """Wood sliding on wood: a rumble with the judder of the runners."""
    return k.noise(dur, f"sinc {lo}-{hi} tremolo 19 70 tremolo 31 40 {swell(dur, 0.05, dur * 0.4)}", "pinknoise")


@recipe
def DrawerOpen(k):
    return k.mix((slide(k, 0.5), 1.0), (knock(k, 160, 0.07), 0.6, 0.46))


@recipe
def DrawerClose(k):
    return k.mix((slide(k, 0.3, 250, 1600), 0.8), (thud(k, 110, 0.15), 1.0, 0.28), (knock(k, 200, 0.06), 0.5, 0.29))


@recipe
def DrawerForced(k):
    rattle = k.mix((knock(k, 170, 0.07), 1.0), (click(k, 800, 3000, 0.02), 0.5, 0.01))
    crack = k.noise(0.25, f"sinc 300-6000 {env(0.25, 0.001)}")
    return k.fx(k.mix((rattle, 0.7, 0.0), (rattle, 0.8, 0.18), (rattle, 0.9, 0.33),
                      (crack, 1.0, 0.55), (thud(k, 90, 0.2), 0.9, 0.55), (slide(k, 0.3), 0.5, 0.65)),
                "pad 0 0.1 reverb 20 50 30")


@recipe
def FoldingOpen(k):
    # A folding panel or closet door unfolding: a rustling sweep and a snap into place.
    sweep = k.noise(0.55, f"bandpass 1500 0.8q bend -f 50 0,700,0.5 {swell(0.55, 0.35, 0.15)}", "pinknoise")
    return k.mix((sweep, 0.8), (knock(k, 230, 0.08), 1.0, 0.5), (creak(k, 0.3, 200, 250, 30), 0.3, 0.1))


@recipe
def FoldingClose(k):
    sweep = k.noise(0.45, f"bandpass 1800 0.8q bend -f 50 0,-700,0.4 {swell(0.45, 0.2, 0.2)}", "pinknoise")
    return k.mix((sweep, 0.7), (thud(k, 120, 0.15), 1.0, 0.4), (knock(k, 200, 0.06), 0.6, 0.41))


@recipe
def PlasticOpen(k):
    crinkle = k.noise(0.6, f"highpass 2500 tremolo 37 100 tremolo 53 95 tremolo 13 70 {swell(0.6, 0.05, 0.3)}")
    return k.mix((crinkle, 1.0), (click(k, 2000, 6000, 0.01), 0.5, 0.05))


@recipe
def BoxCheck2(k):
    # Cardboard box picked up and put down: papery thumps and a scrape.
    bump = k.noise(0.12, f"sinc 150-900 {env(0.12, 0.002)}", "pinknoise")
    scrape = k.noise(0.25, f"sinc 400-2500 tremolo 25 60 {swell(0.25, 0.05, 0.15)}", "pinknoise")
    return k.mix((bump, 1.0, 0.0), (scrape, 0.5, 0.12), (bump, 0.9, 0.38))


@recipe
def Wood(k):
    return k.mix((knock(k, 240, 0.1), 1.0, 0.0), (knock(k, 200, 0.12), 0.8, 0.16))


@recipe
def WoodGentle(k):
    k.peak = -5
    return k.fx(knock(k, 170, 0.14), "lowpass 2000")


@recipe
def Knock(k):
    hit = knock(k, 150, 0.1)
    return k.fx(k.at(hit, [0.0, 0.2, 0.4], [1.0, 0.9, 1.0]), "pad 0 0.1 reverb 20 50 40")


@recipe
def Textile1(k):
    return rustle(k, 0.5, 1200, 6000, 17)


@recipe
def Textile2(k):
    return k.noise(0.35, f"bandpass 2500 0.7q bend -f 50 0,600,0.15 0,-400,0.2 {swell(0.35, 0.12, 0.2)}", "pinknoise")


@recipe
def Textile3(k):
    flap = rustle(k, 0.15, 800, 5000, 29)
    return k.at(flap, [0.0, 0.17, 0.34], [1.0, 0.8, 0.9])


# --- switches and mechanisms ------------------------------------------------------------------

@recipe
def ButtonSwitch1(k):
    return k.mix((click(k, 1500, 6000, 0.012, tone=1200), 1.0), (thud(k, 180, 0.06), 0.6))


@recipe
def ButtonSwitch2(k):
    press = click(k, 1200, 5000, 0.01, tone=900)
    return k.mix((press, 1.0, 0.0), (click(k, 2000, 7000, 0.008, tone=1600), 0.7, 0.11))


def tick(k, freq=3200):
    return k.mix((click(k, freq * 0.7, freq * 2, 0.008), 1.0), (metal(k, freq, 0.05, (1.0, 1.41)), 0.3))


@recipe
def MetalMechanism1(k):
    # A ratchet being wound.
    return k.fx(k.at(tick(k, 3000), [i * 0.085 for i in range(9)]), "pad 0 0.1 reverb 15 50 20")


@recipe
def MetalMechanism2(k):
    # A heavy lever: scrape then clunk.
    scrape = k.noise(0.35, f"sinc 1500-6000 tremolo 40 50 {swell(0.35, 0.1, 0.1)}")
    return k.fx(k.mix((scrape, 0.4), (metal(k, 260, 0.5), 1.0, 0.33), (thud(k, 100, 0.15), 0.8, 0.33)),
                "pad 0 0.2 reverb 30 40 40")


@recipe
def MetalMechanism3(k):
    # Gears turning: a whine, a low rumble and a tooth clicking past six times a second.
    whine = k.synth(1.3, "sawtooth 380:420", f"lowpass 1800 {vibrato(1.3, 20, 3)} {swell(1.3, 0.15, 0.3)}")
    rumble = k.noise(1.3, f"lowpass 300 tremolo 6 80 {swell(1.3, 0.15, 0.3)}", "brownnoise")
    teeth = k.at(tick(k, 2400), [0.05 + i / 6 for i in range(7)])
    return k.mix((whine, 0.3), (rumble, 0.6), (teeth, 0.8))


@recipe
def ToolClip(k):
    snip = k.mix((click(k, 3000, 9000, 0.006), 1.0), (metal(k, 4200, 0.12, (1.0, 1.37)), 0.4))
    return k.at(snip, [0.0, 0.07], [0.8, 1.0])


@recipe
def PadlockOpen(k):
    spring = metal(k, 2100, 0.35, (1.0, 1.62, 2.71))
    return k.mix((click(k, 2000, 8000, 0.01), 1.0, 0.0), (spring, 0.7, 0.005), (tick(k, 2600), 0.6, 0.12))


@recipe
def PadlockMove(k):
    jiggle = tick(k, 2800)
    return k.at(jiggle, [0.0, 0.09, 0.15, 0.27, 0.33], [0.9, 0.6, 0.8, 0.5, 0.7])


@recipe
def SafeWheelSpin(k):
    times, t, gap = [], 0.0, 0.035
    while t < 1.3:
        times.append(t)
        t += gap
        gap *= 1.07  # the dial slows down
    return k.at(tick(k, 3500), times, [1.0 - 0.4 * i / len(times) for i in range(len(times))])


@recipe
def MetalWheel(k):
    roll = k.noise(1.5, f"lowpass 500 tremolo 5 60 {swell(1.5, 0.2, 0.4)}", "brownnoise")
    squeak = k.synth(0.12, "sine 1700:2100", swell(0.12, 0.03, 0.07))
    return k.mix((roll, 1.0), (k.at(squeak, [0.15, 0.55, 0.95, 1.35], [0.7, 0.6, 0.6, 0.4]), 0.35))


@recipe
def TapeClick1(k):
    return k.mix((click(k, 900, 3500, 0.015, tone=700), 1.0, 0.0), (click(k, 1500, 5000, 0.01), 0.7, 0.05),
                 (thud(k, 150, 0.07), 0.5, 0.0))


@recipe
def OpenCasette(k):
    spring = k.synth(0.25, "sine 900:600", f"tremolo 35 60 {env(0.25)}")
    lid = k.noise(0.2, f"sinc 500-3000 {swell(0.2, 0.02, 0.15)}", "pinknoise")
    return k.mix((click(k, 1200, 4000, 0.015), 1.0, 0.0), (spring, 0.3, 0.01), (lid, 0.5, 0.05),
                 (knock(k, 400, 0.05), 0.6, 0.28))


@recipe
def InsertCasette(k):
    slide_in = k.noise(0.18, f"sinc 800-4000 tremolo 45 60 {swell(0.18, 0.05, 0.05)}", "pinknoise")
    return k.mix((slide_in, 0.6, 0.0), (click(k, 1000, 4000, 0.015, tone=600), 1.0, 0.18),
                 (knock(k, 350, 0.05), 0.7, 0.19))


@recipe
def ACButton(k):
    return k.mix((click(k, 2000, 6000, 0.006), 0.3, 0.0), (beep(k, 2700, 0.09), 1.0, 0.01))


def hum(k, dur, base=100):
    return k.synth(dur, f"sine {base} synth 0 sine mix {base * 2} synth 0 sine mix {base * 3}", "lowpass 800")


@recipe
def LampOn(k):
    buzz = k.fx(hum(k, 0.6, 100), swell(0.6, 0.05, 0.45))
    return k.mix((click(k, 1500, 6000, 0.012, tone=1100), 1.0, 0.0), (buzz, 0.15, 0.01))


@recipe
def LampOff(k):
    buzz = k.fx(hum(k, 0.15, 100), env(0.15))
    return k.mix((buzz, 0.15, 0.0), (click(k, 1000, 5000, 0.012, tone=800), 1.0, 0.0))


@recipe
def ThermalSwitchOn(k):
    buzz = k.synth(0.35, "sawtooth 50", f"sinc 80-3000 overdrive 8 {swell(0.35, 0.01, 0.3)}")
    return k.mix((thud(k, 120, 0.12), 1.0, 0.0), (click(k, 1200, 5000, 0.015, tone=900), 1.0, 0.0),
                 (buzz, 0.3, 0.03))


@recipe
def ThermalSwitchOff(k):
    return k.mix((thud(k, 95, 0.15), 1.0, 0.0), (click(k, 700, 3500, 0.02, tone=500), 1.0, 0.0))


def crackles(k, dur, count, seed=1):
    """Irregular sharp pops spread over `dur`."""
    times = [(dur * ((i * 0.618 * seed + 0.13 * (i % 3)) % 1.0)) for i in range(count)]
    return k.at(click(k, 2500, 9000, 0.004), sorted(times), [0.4 + 0.6 * ((i * 7) % 5) / 4 for i in range(count)])


@recipe
def Electricity(k):
    buzz = k.synth(1.2, "sawtooth 50 synth 0 square mix 100", f"sinc 100-5000 overdrive 12 tremolo 8 50 "
                                                              f"{swell(1.2, 0.05, 0.2)}")
    return k.mix((buzz, 0.7), (crackles(k, 1.2, 14), 0.6))


@recipe
def ShortCircuit(k):
    zap = k.noise(0.25, f"sinc 300-8000 overdrive 15 tremolo 60 100 {env(0.25, 0.001)}")
    arc = k.synth(0.25, "sawtooth 120", f"overdrive 20 sinc 200-6000 {env(0.25)}")
    fizzle = k.noise(0.6, f"highpass 3000 tremolo 23 100 {env(0.6)}")
    return k.fx(k.mix((zap, 1.0, 0.0), (arc, 0.6, 0.0), (crackles(k, 0.8, 10, 3), 0.6, 0.1), (fizzle, 0.3, 0.2)),
                "pad 0 0.1 reverb 20 50 30")


@recipe
def Machine(k):
    k.loop = 0.5  # a whole number of chugs
    motor = k.synth(2.0, "sawtooth 55 synth 0 sawtooth mix 110.5", "lowpass 700 tremolo 4 40")
    whirr = k.noise(2.0, "bandpass 900 2q tremolo 8 50", "pinknoise")
    chug = k.at(thud(k, 90, 0.1), [i * 0.25 for i in range(8)])
    return k.mix((motor, 1.0), (whirr, 0.4), (chug, 0.5))


@recipe
def MachineIntro(k):
    # The time machine powering up: a rising whine over a growing rumble, then a burst of air.
    whine = k.synth(2.5, "sine 90/1400 synth 0 sine mix 180/2800", f"tremolo 9 30 {swell(2.5, 1.5, 0.2)}")
    rumble = k.noise(2.5, f"lowpass 200 {swell(2.5, 2.0, 0.2)}", "brownnoise")
    burst = whoosh(k, 0.8, 700, 1200)
    return k.fx(k.mix((whine, 0.6), (rumble, 0.8), (burst, 0.8, 2.3), (crackles(k, 2.4, 12, 5), 0.2)),
                "pad 0 0.3 reverb 40 50 60")


@recipe
def VacuumCleaner(k):
    motor = k.synth(2.2, "sawtooth 175 synth 0 sawtooth mix 351", f"lowpass 2500 {swell(2.2, 0.4, 0.5)}")
    air = k.noise(2.2, f"highpass 1500 {swell(2.2, 0.4, 0.5)}")
    return k.fx(k.mix((motor, 0.6), (air, 0.5)), "bend -f 50 0,700,0.4 1.3,-700,0.5")


@recipe
def VacuumBroken(k):
    motor = k.synth(1.8, "sawtooth 175 synth 0 sawtooth mix 351",
                    "lowpass 2200 tremolo 6 90 bend -f 50 0.3,-500,0.5 0.2,-900,0.6 "
                    f"{swell(1.8, 0.05, 0.7)}")
    cough = k.noise(0.12, f"sinc 300-2000 overdrive 10 {env(0.12)}")
    return k.mix((motor, 1.0), (k.at(cough, [0.5, 0.9, 1.2]), 0.6))


@recipe
def AirIn(k):
    # A pump pushing air in: hissing strokes rising in pitch.
    stroke = k.noise(0.35, f"bandpass 1200 1q bend -f 50 0,500,0.3 {swell(0.35, 0.15, 0.15)}")
    return k.at(stroke, [0.0, 0.4, 0.8], [0.8, 0.9, 1.0])


@recipe
def Deflating(k):
    # Air escaping from an inflatable: a hiss and a rubbery, wobbling squeal sinking in pitch.
    squeal = k.synth(1.6, "sawtooth 330:120", f"vol 0.8 {vibrato(1.6, 160, 9)} sinc 200-3000 {swell(1.6, 0.03, 0.5)}")
    hiss = k.noise(1.6, f"highpass 2000 {swell(1.6, 0.02, 1.0)}")
    return k.mix((squeal, 1.0), (hiss, 0.4))


@recipe
def Plunger(k):
    suck = k.synth(0.25, "sine 420/90", f"{env(0.25, 0.03)}")
    squelch = k.noise(0.25, f"bandpass 400 2q tremolo 30 90 {env(0.25)}", "brownnoise")
    pop = k.synth(0.06, "sine 300/1100", env(0.06, 0.001))
    return k.mix((suck, 0.8, 0.0), (squelch, 0.6, 0.0), (pop, 1.0, 0.3))


# --- water, food, body ------------------------------------------------------------------------

@recipe
def Splash(k):
    body = k.noise(0.7, f"sinc 300-5000 {env(0.7, 0.005)}")
    plops = k.at(drip(k, 500, 0.1), [0.05, 0.12, 0.2, 0.3, 0.42], [1.0, 0.7, 0.8, 0.5, 0.4])
    return k.fx(k.mix((body, 1.0), (plops, 0.6), (thud(k, 80, 0.2), 0.5)), "pad 0 0.2 reverb 30 50 40")


@recipe
def WaterDrip(k):
    return k.fx(k.mix((drip(k, 850, 0.1), 1.0, 0.0), (drip(k, 1000, 0.08), 0.6, 0.55)), "pad 0 0.3 reverb 50 50 60")


@recipe
def WaterStart(k):
    squeak = k.synth(0.2, "sine 1500:1900", f"tremolo 40 70 {swell(0.2, 0.02, 0.1)}")
    flow = k.fx(water(k, 1.5), swell(1.5, 0.6, 0.2))
    return k.mix((squeak, 0.4, 0.0), (flow, 1.0, 0.15))


@recipe
def WaterEnd(k):
    flow = k.fx(water(k, 0.9), swell(0.9, 0.02, 0.7))
    squeak = k.synth(0.2, "sine 1800:1400", f"tremolo 40 70 {swell(0.2, 0.02, 0.1)}")
    return k.fx(k.mix((flow, 1.0, 0.0), (squeak, 0.4, 0.7), (drip(k, 900, 0.1), 0.6, 1.2)), "pad 0 0.2 reverb 30 50 40")


@recipe
def Vomit(k):
    retch = k.speak("bleuaaargh", "en+m3", 90, 15, "pitch -300 overdrive 6 tremolo 13 60")
    splat = k.noise(0.5, f"sinc 200-3000 tremolo 17 80 {env(0.5, 0.01)}", "brownnoise")
    return k.mix((retch, 1.0, 0.0), (splat, 0.8, 0.8))


@recipe
def Chew(k):
    munch = k.mix((k.noise(0.16, f"bandpass 900 1.5q tremolo 25 90 {swell(0.16, 0.04, 0.1)}", "pinknoise"), 1.0),
                  (k.noise(0.1, f"bandpass 300 2q {env(0.1, 0.02)}", "brownnoise"), 0.6))
    return k.at(munch, [0.0, 0.3, 0.6, 0.9], [1.0, 0.8, 0.9, 0.7])


@recipe
def TomatoSouce(k):
    # A squeezed bottle of sauce: a wet squelch with a splutter.
    squirt = k.noise(0.35, f"bandpass 700 1.5q tremolo 19 100 bend -f 50 0,-500,0.3 {env(0.35, 0.02)}", "pinknoise")
    burp = k.synth(0.18, "sine 220/80", f"tremolo 40 80 {env(0.18, 0.01)}")
    return k.mix((squirt, 1.0, 0.0), (burp, 0.7, 0.25), (drip(k, 350, 0.08), 0.4, 0.45))


@recipe
def Cork(k):
    pop = k.synth(0.07, "sine 1100/380", env(0.07, 0.0005))
    snap = k.noise(0.01, f"highpass 1000 {env(0.01, 0.0003)}")
    fizz = k.noise(0.5, f"highpass 4000 tremolo 40 80 {env(0.5, 0.01)}")
    return k.fx(k.mix((pop, 1.0, 0.0), (snap, 0.6, 0.0), (fizz, 0.12, 0.05)), "pad 0 0.1 reverb 25 50 30")


@recipe
def Chalk(k):
    stroke = k.noise(0.25, f"sinc 1800-7000 tremolo 45 90 tremolo 71 70 {swell(0.25, 0.03, 0.08)}")
    squeal = k.synth(0.25, "sine 2800:3100", swell(0.25, 0.05, 0.1))
    one = k.mix((stroke, 1.0), (squeal, 0.08))
    return k.at(one, [0.0, 0.32, 0.6], [1.0, 0.8, 0.9])


@recipe
def Sewing(k):
    stitch = k.mix((tick(k, 1800), 1.0), (thud(k, 200, 0.04), 0.6))
    motor = k.synth(0.75, "sawtooth 240", f"lowpass 1200 {swell(0.75, 0.05, 0.1)}")
    return k.mix((k.at(stitch, [i * 0.066 for i in range(11)]), 1.0), (motor, 0.25))


@recipe
def Picking(k):
    scrape = k.noise(0.5, f"sinc 3000-9000 tremolo 33 90 {swell(0.5, 0.1, 0.2)}")
    ticks = k.at(tick(k, 4200), [0.05, 0.21, 0.3, 0.47, 0.62], [0.6, 0.9, 0.5, 0.8, 1.0])
    return k.mix((scrape, 0.25), (ticks, 1.0))


@recipe
def Digging1(k):
    stab = k.mix((crunch(k, 0.35, 150, 2500, 60, "brownnoise"), 1.0), (crunch(k, 0.25, 1000, 5000, 80), 0.5),
                 (thud(k, 85, 0.15), 0.6))
    toss = k.noise(0.3, f"sinc 300-3000 tremolo 40 90 {swell(0.3, 0.05, 0.2)}", "pinknoise")
    return k.mix((stab, 1.0, 0.0), (toss, 0.5, 0.45))


@recipe
def GlassTouch(k):
    clink = k.synth(1.2, "sine 2793 synth 0 sine mix 4301 synth 0 sine mix 6170", ring(0.5))
    return k.fx(k.mix((clink, 1.0), (click(k, 4000, 10000, 0.004), 0.3)), "pad 0 0.1 reverb 20 50 30")


@recipe
def Lighter(k):
    wheel = k.noise(0.05, f"sinc 2000-8000 tremolo 90 100 {env(0.05, 0.003)}")
    spark = click(k, 3000, 9000, 0.006)
    flame = k.noise(0.6, f"lowpass 900 tremolo 11 30 {swell(0.6, 0.08, 0.3)}", "brownnoise")
    return k.mix((wheel, 0.7, 0.0), (spark, 1.0, 0.05), (flame, 0.7, 0.07))


@recipe
def Flame(k):
    whoomph = k.noise(1.5, f"lowpass 700 {swell(1.5, 0.15, 0.9)}", "brownnoise")
    roar = k.noise(1.5, f"bandpass 400 1q tremolo 7 40 {swell(1.5, 0.2, 0.9)}", "pinknoise")
    return k.mix((whoomph, 1.0), (roar, 0.6), (crackles(k, 1.4, 16, 2), 0.35))


@recipe
def Whoosh(k):
    return whoosh(k, 0.4, 900, 900)


@recipe
def Whoosh2(k):
    return whoosh(k, 0.65, 500, 700, 1.0)


@recipe
def Whoosh3(k):
    return whoosh(k, 0.25, 1600, 1100, 1.5)


# --- weather, city, war -----------------------------------------------------------------------

@recipe
def Thunder(k):
    crack = k.noise(0.3, f"sinc 200-7000 {env(0.3, 0.002)}")
    rumble = k.noise(3.2, f"lowpass 400 lowpass 400 tremolo 2.3 50 tremolo 0.9 40 {swell(3.2, 0.1, 2.5, 'l')}",
                     "brownnoise")
    roll = k.noise(2.5, f"sinc 150-900 tremolo 3.1 70 {swell(2.5, 0.4, 1.8, 'l')}", "pinknoise")
    return k.fx(k.mix((crack, 0.3, 0.0), (rumble, 1.0, 0.05), (roll, 0.5, 0.3)), "pad 0 0.5 reverb 60 50 90")


@recipe
def RadioStatic(k):
    hiss = k.noise(1.6, "sinc 800-5000 tremolo 3 30")
    whistle = k.synth(1.6, "sine 1800:1100", f"{vibrato(1.6, 200, 2)} tremolo 7 70")
    return k.fx(k.mix((hiss, 1.0), (whistle, 0.15), (crackles(k, 1.6, 18, 4), 0.5)),
                swell(1.6, 0.05, 0.2))


@recipe
def SirenAmbulance(k):
    # Two-tone hi-lo. Three cycles, the last overlapping the first: two cycles loop.
    k.loop = 1.2
    hi = k.synth(0.6, "sawtooth 960 synth 0 sine mix 960", "lowpass 3000")
    lo = k.synth(0.6, "sawtooth 770 synth 0 sine mix 770", "lowpass 3000")
    return k.fx(k.cat(hi, lo, hi, lo, hi, lo), "overdrive 3 reverb 20 50 30")


@recipe
def Plane(k):
    engine = k.synth(3.2, "sawtooth 88 synth 0 sawtooth mix 176.5",
                     f"lowpass 1200 tremolo 22 60 bend -f 50 1.4,-300,0.8 {swell(3.2, 1.2, 1.5)}")
    air = k.noise(3.2, f"sinc 300-2500 {swell(3.2, 1.3, 1.5)}", "pinknoise")
    return k.mix((engine, 1.0), (air, 0.4))


@recipe
def MachineGunShot(k):
    shot = k.mix((k.noise(0.08, f"sinc 200-7000 overdrive 12 {env(0.08, 0.0005)}"), 1.0),
                 (thud(k, 70, 0.12, 0.8), 0.8))
    return k.fx(k.at(shot, [i * 0.1 for i in range(6)], [1.0, 0.9, 1.0, 0.85, 0.95, 0.9]),
                "pad 0 0.5 reverb 50 50 80")


@recipe
def Mortar(k):
    # A mortar round leaving its tube: a hollow "thoomp" with a short echo off the hills.
    tube = k.synth(0.4, "sine 110/45", env(0.4, 0.002))
    pop = k.noise(0.1, f"sinc 200-2500 {env(0.1, 0.001)}")
    return k.fx(k.mix((tube, 1.0), (pop, 0.7)), "pad 0 0.8 echo 0.8 0.6 350 0.3 reverb 60 50 90")


@recipe
def Bomb(k):
    boom = k.noise(2.5, f"lowpass 400 overdrive 10 lowpass 600 {env(2.5, 0.005)}", "brownnoise")
    sub = k.synth(1.5, "sine 60/28", env(1.5, 0.003))
    debris = k.noise(1.5, f"sinc 1000-5000 tremolo 20 90 {env(1.5, 0.1)}")
    return k.fx(k.mix((boom, 1.0, 0.0), (sub, 0.9, 0.0), (debris, 0.2, 0.3)), "pad 0 0.5 reverb 70 40 100")


# --- animals and people -----------------------------------------------------------------------

@recipe
def Donkey(k):
    # Hee-haw, twice: a strained, noisy high breath in, then a low honk out.
    hee = voiced(k, 0.45, 820, 950, [(1100, 3), (2600, 4)], "sawtooth", f"tremolo 30 60 {swell(0.45, 0.05, 0.15)}")
    haw = voiced(k, 0.5, 260, 200, [(650, 3), (1100, 3)], "sawtooth", f"overdrive 8 {swell(0.5, 0.04, 0.2)}")
    one = k.mix((hee, 0.8, 0.0), (haw, 1.0, 0.45))
    return k.fx(k.at(one, [0.0, 1.0], [1.0, 0.85]), "reverb 20 50 30")


@recipe
def Roar(k):
    growl = k.synth(1.8, "sawtooth 75 synth 0 sawtooth mix 113",
                    f"tremolo 23 50 overdrive 15 lowpass 1400 vol 0.5 bend -f 50 0,500,0.5 0.6,-700,0.6 "
                    f"{swell(1.8, 0.25, 0.7)}")
    breath = k.noise(1.8, f"bandpass 600 1q overdrive 5 {swell(1.8, 0.2, 0.8)}", "brownnoise")
    voice = k.speak("raaaawr", "en+m3", 80, 0, "pitch -900 overdrive 10")
    return k.fx(k.mix((growl, 1.0), (breath, 0.7), (voice, 0.6, 0.05)), "pad 0 0.3 reverb 40 50 60")


@recipe
def BirdSing(k):
    chirp_up = k.synth(0.08, "sine 3200:4600", swell(0.08, 0.01, 0.05))
    chirp_down = k.synth(0.1, "sine 5000:3400", swell(0.1, 0.01, 0.06))
    trill = k.synth(0.3, "sine 4100", f"tremolo 28 100 {vibrato(0.3, 300, 14)} {swell(0.3, 0.02, 0.1)}")
    phrase = k.mix((chirp_up, 1.0, 0.0), (chirp_up, 0.9, 0.12), (chirp_down, 1.0, 0.24), (trill, 0.7, 0.4))
    return k.fx(k.at(phrase, [0.0, 1.1, 2.0], [1.0, 0.8, 0.9]), "pad 0 0.2 reverb 30 50 40")


@recipe
def PigeonFly(k):
    flap = k.noise(0.07, f"sinc 300-3000 {env(0.07, 0.01)}", "pinknoise")
    times = [i * 0.11 for i in range(10)]
    return k.at(flap, times, [1.0 - 0.07 * i for i in range(10)])


@recipe
def Raven(k):
    caw = voiced(k, 0.35, 520, 430, [(900, 2), (1800, 3), (2700, 4)], "sawtooth",
                 f"overdrive 18 tremolo 45 40 {swell(0.35, 0.02, 0.15)}")
    return k.fx(k.at(caw, [0.0, 0.5], [1.0, 0.85]), "pad 0 0.4 reverb 50 50 80")


@recipe
def SmallDogBark(k):
    yip = voiced(k, 0.13, 650, 430, [(1200, 2), (2600, 3)], "sawtooth", f"overdrive 10 {env(0.13, 0.008)}")
    return k.fx(k.at(yip, [0.0, 0.22], [1.0, 0.9]), "pad 0 0.2 reverb 20 50 30")


@recipe
def Cat(k):
    # Mi-aow: the pitch climbs, then falls; the vowel opens and closes.
    rise = voiced(k, 0.35, 460, 740, [(900, 3), (2200, 4)], "square", "")
    fall = voiced(k, 0.5, 740, 380, [(700, 3), (1500, 4)], "square", "")
    meow = k.cat(rise, fall, fx=f"{vibrato(0.85, 40, 6)} {swell(0.85, 0.06, 0.3)}")
    return k.fx(meow, "pad 0 0.2 reverb 20 50 30")


@recipe
def EvilLaugh(k):
    laugh = k.speak("mwa ha ha ha haaa", "en+m3", 110, 10, "pitch -500 overdrive 3")
    return k.fx(laugh, "pad 0 0.6 echo 0.8 0.7 180 0.3 reverb 60 50 80")


@recipe
def ManPain(k):
    return k.fx(k.speak("aarrgh", "en+m1", 100, 25, "pitch -200 overdrive 4"), "pad 0 0.2 reverb 20 50 30")


@recipe
def WomanScreamSoft(k):
    k.peak = -3
    return k.fx(k.speak("aaah!", "en+f4", 130, 95, f"pitch 300 {vibrato(0.8, 60, 7)}"),
                "vol 0.7 pad 0 0.3 reverb 30 50 40")


# --- interview ambience -----------------------------------------------------------------------

@recipe
def InterviewBkg1(k):
    k.loop = 1.0  # one tick a second: a three-second loop
    # A quiet room with a ticking clock.
    room = k.noise(4.0, "lowpass 400", "brownnoise")
    ticks = k.at(knock(k, 1800, 0.03), [0.1, 1.1, 2.1, 3.1], [1.0, 0.8, 1.0, 0.8])
    return k.mix((room, 0.5), (ticks, 0.5))


@recipe
def InterviewBkg2(k):
    k.loop = 1.0
    # The laboratory: mains hum and a piece of equipment blipping now and then.
    mains = k.fx(hum(k, 4.0, 60), "tremolo 0.5 20")
    blip = beep(k, 1760, 0.06)
    blips = k.at(blip, [0.7, 0.82, 2.9], [1.0, 0.7, 0.8])
    return k.mix((mains, 0.8), (blips, 0.15))
