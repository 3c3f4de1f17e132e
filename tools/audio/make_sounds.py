#!/usr/bin/env python3
"""Makes the game's audio clips: one effect per sound id in data/Sfx, one theme per music id and
one spoken narration per narration id in data/Mfx, all Ogg Vorbis, mono, 22050 Hz.

    tools/audio/make_sounds.py                  everything
    tools/audio/make_sounds.py Roar MainMenu    only these
    tools/audio/make_sounds.py --review DIR     also a spectrogram PNG of each clip, to look at

Needs sox (with libsox-fmt-all for Ogg) and espeak-ng. Runs are repeatable: sox's random
generators are seeded the same way every time (sox -R), so the same script makes the same files.

The narrations read their English text from data/en/generic_values.json under the keys in
NARRATION_KEYS; a narration whose text is missing is skipped with a message (its old clip, if
any, is left alone).
"""
import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import music  # noqa: E402
from sfx_recipes import RECIPES  # noqa: E402
from soxkit import RATE, Kit, SoxError, require_tools, run  # noqa: E402

# The effect ids in their order; None means "no sound" and has no clip.
SOUND_FX = """None ButtonClick BriefcaseClose BriefcaseOpen MouseOver PickedItem Footsteps FootstepsMetal
FootstepsSnow WoodDoorOpen WoodDoorClose Textile1 Textile2 Textile3 DrawerOpen DrawerClose Wood ButtonSwitch1
ButtonSwitch2 MetalMechanism3 MetalMechanism1 MetalMechanism2 BoxCheck2 PlasticOpen Splash WaterDrip WaterEnd
Whoosh Whoosh2 Whoosh3 KeyDown KeyUp AccessError AccessOk DoorMetalClose DoorMetalOpen ToolClip FootstepGravel
Lighter Digging1 GlassTouch TapeClick1 Flame PadlockOpen WoodGentle AirIn PadlockMove DoorCabinetClose
DoorCabinetOpen FoldingOpen FoldingClose Thunder RadioStatic Donkey Bell Knock Ding2 SirenAmbulance Vomit Chew
SafeWheelSpin Chalk Picking Cork Deflating LampOn LampOff Roar BirdSing ACButton OpenCasette InsertCasette
VacuumCleaner PigeonFly TomatoSouce MachineGunShot Mortar Bomb Plane Sewing MetalWheel Electricity EvilLaugh
ManPain Machine VacuumBroken Plunger WomanScreamSoft SmallDogBark Cat MachineIntro InterviewBkg1 InterviewBkg2
Raven WaterStart SaloonDoor DrawerForced ShortCircuit ThermalSwitchOff ThermalSwitchOn""".split()

MUSIC_FX = """MainMenu FanLoop ElectronicMusic ChillMusic Sequence1_1 Sequence1_2 Sequence1_3 Sequence1_4 Progress_2
Ending_2 Ending_1 Ending_Theme""".split()

# Narration id -> key of its English text: the intro pictures' texts text0..text3 and the closing
# pictures' textEnd0 and textEnd1, in the order they are narrated.
NARRATION_KEYS = {
    "Sequence1_1": "sequence1.text0",
    "Sequence1_2": "sequence1.text1",
    "Sequence1_3": "sequence1.text2",
    "Sequence1_4": "sequence1.text3",
    "Ending_1": "ending.text0",
    "Ending_2": "ending.text1",
}
NARRATOR = {"voice": "en-gb+m3", "speed": 140, "pitch": 42}

VORBIS_QUALITY = 3


def check_ids():
    effects = set(SOUND_FX) - {"None"}
    missing, extra = effects - set(RECIPES), set(RECIPES) - effects
    music_ids = set(music.THEMES) | {"FanLoop"} | set(NARRATION_KEYS)
    if missing or extra or music_ids != set(MUSIC_FX) or len(SOUND_FX) != 100 or len(MUSIC_FX) != 12:
        raise SystemExit(f"ids and recipes disagree: missing {sorted(missing)}, extra {sorted(extra)}, "
                         f"music {sorted(music_ids ^ set(MUSIC_FX))}")


def crossfade_loop(k, path, overlap):
    """Folds the last `overlap` seconds into the start with equal-power fades: the result is
    `overlap` shorter and its end runs straight into its start. (Everything comes out at half
    level, so nothing clips; the clip is normalised afterwards.)"""
    body = seconds(path) - overlap
    head = k.fx(path, f"trim 0 {overlap} fade q {overlap}")
    tail = k.fx(path, f"trim {body} {overlap} fade q 0 {overlap} {overlap}")
    start = k.mix((head, 1.0), (tail, 1.0))
    return k.cat(start, k.fx(path, f"trim {overlap} {body - overlap} vol 0.5"))


def seconds(path):
    done = subprocess.run(["soxi", "-D", path], capture_output=True, text=True, check=True)
    return float(done.stdout)


def finish(k, path, out, loop):
    """Normalises and encodes. A one-shot loses its trailing silence and ends with a tiny fade (no
    click); a loop is crossfaded into itself when `loop` gives an overlap, else kept as it is."""
    if loop:
        path = crossfade_loop(k, path, loop)
    elif loop is None:
        path = k.fx(path, "reverse silence 1 0.005 -62d reverse")
        path = k.fx(path, f"fade t 0 {seconds(path):.5f} 0.008")
    args = ["sox", "-R", path, "-r", str(RATE), "-c", "1", "-C", str(VORBIS_QUALITY), "--comment", "", out,
            "gain", "-n", str(k.peak)]
    k.warnings += run(args, k.name)


def make(job, data, review):
    kind, name, text = job
    folder = "Sfx" if kind == "sfx" else "Mfx"
    out = os.path.join(data, folder, name + ".ogg")
    with tempfile.TemporaryDirectory(prefix=f"casework_{name}_") as tmp:
        k = Kit(tmp, name)
        k.peak = -1.0
        k.loop = None
        if kind == "sfx":
            path = RECIPES[name](k)
        elif kind == "theme":
            path = music.THEMES[name].render(k)
        elif kind == "fan":
            path = music.fan_loop(k)
        else:
            path = k.speak(text, NARRATOR["voice"], NARRATOR["speed"], NARRATOR["pitch"],
                           "highpass 70 reverb 12 50 20 pad 0.1 0.4")
        finish(k, path, out + ".tmp.ogg", k.loop)
        os.replace(out + ".tmp.ogg", out)
        if review:
            run(["sox", out, "-n", "spectrogram", "-x", "600", "-y", "257", "-t", name, "-o",
                 os.path.join(review, f"{folder}_{name}.png")], name)
    return name, k.warnings


def narration_texts(data):
    """English texts of the narrations that have one, and a note for each that has none."""
    path = os.path.join(data, "en", "generic_values.json")
    try:
        with open(path, encoding="utf-8-sig") as f:
            table = json.load(f)
    except (OSError, ValueError) as e:
        return {}, {n: f"cannot read {path}: {e}" for n in NARRATION_KEYS}
    if isinstance(table, dict) and isinstance(table.get("items"), list):
        strings = {i.get("key"): i.get("value") for i in table["items"] if isinstance(i, dict)}
    else:
        strings = table if isinstance(table, dict) else {}
    texts, missing = {}, {}
    for narration, key in NARRATION_KEYS.items():
        text = strings.get(key)
        if not isinstance(text, str) or not text.strip():
            missing[narration] = f"no English text under the key \"{key}\" in {path}"
            continue
        # Spoken as plain text: no style tags or placeholders.
        texts[narration] = " ".join(re.sub(r"<[^>]*>|\{\d+\}", " ", text).split())
    return texts, missing


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*", help="only these ids (default: all)")
    parser.add_argument("--data", default=os.path.join(root, "data"), help="data folder (default: the repo's)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--review", metavar="DIR", help="write a spectrogram of every clip made here")
    args = parser.parse_args()

    require_tools("sox", "soxi", "espeak-ng")
    check_ids()
    jobs = [("sfx", n, None) for n in SOUND_FX if n != "None"]
    jobs += [("theme", n, None) for n in music.THEMES] + [("fan", "FanLoop", None)]
    texts, missing = narration_texts(args.data)
    jobs += [("voice", n, text) for n, text in texts.items()]
    if args.names:
        known = set(SOUND_FX) | set(MUSIC_FX)
        unknown = [n for n in args.names if n not in known]
        if unknown:
            raise SystemExit(f"unknown ids: {', '.join(unknown)}")
        jobs = [j for j in jobs if j[1] in args.names]
    for narration, why in missing.items():
        if not args.names or narration in args.names:
            print(f"skipped {narration}: {why}")
    for folder in ("Sfx", "Mfx"):
        os.makedirs(os.path.join(args.data, folder), exist_ok=True)
    if args.review:
        os.makedirs(args.review, exist_ok=True)

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(make, job, args.data, args.review) for job in jobs]
        for future in concurrent.futures.as_completed(futures):
            try:
                name, warnings = future.result()
            except SoxError as e:
                failed += 1
                print(f"FAILED {e}", file=sys.stderr)
                continue
            for w in warnings:
                print(f"{name}: {w}")
    made = len(jobs) - failed
    total = 0
    for folder in ("Sfx", "Mfx"):
        d = os.path.join(args.data, folder)
        total += sum(os.path.getsize(os.path.join(d, f)) for f in os.listdir(d) if f.endswith(".ogg"))
    print(f"made {made} clips ({failed} failed); data/Sfx + data/Mfx now hold {total / 1024:.0f} KiB")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
