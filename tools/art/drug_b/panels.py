"""The two panels of the Drug case: the cassette recorder and the air-conditioner remote. Their art
(Sprites/Drug/Panels/Recorder, .../Remote) and their prefabs (Prefabs/Drug/RecorderModal,
RemoteControlModal): layout, object names and bindings; the classes behind them are the game's."""
from kit import (CREAM, GREY, GREY_DARK, INK, LEAF, MUSTARD, PINK, RED, S, S4, S8, SKY, TEAL, note, rot)
from svgkit import OUT, svg, write, write_json

R = "Sprites/Drug/Panels/Recorder"
M = "Sprites/Drug/Panels/Remote"
BW, BH = 1100, 700            # the recorder body picture
BAY = (110, 170, 520, 320)    # the cassette bay inside it: x, y, w, h
CW, CH = 460, 290             # the cassette in the bay
REELS = ((BAY[0] + BAY[2] * 0.34, BAY[1] + BAY[3] * 0.45), (BAY[0] + BAY[2] * 0.66, BAY[1] + BAY[3] * 0.45))


def b2ui(x, y):
    """A point of the recorder body picture as a UI point (the body sits at 0, -20)."""
    return [round(x - BW / 2), round(-20 + BH / 2 - y)]


# ---- the recorder art

def recorder_body():
    bx, by, bw, bh = BAY
    grill = ''.join(f'<circle cx="{720 + (i % 7) * 40}" cy="{200 + (i // 7) * 40}" r="11" fill="{INK}"/>' for i in range(49))
    return (f'<path d="M300 110 Q300 20 550 20 Q800 20 800 110" fill="none" stroke="{OUT}" stroke-width="44" stroke-linecap="round"/>'
            f'<path d="M300 110 Q300 20 550 20 Q800 20 800 110" fill="none" stroke="{INK}" stroke-width="28" stroke-linecap="round"/>'
            f'<rect x="20" y="90" width="1060" height="590" rx="60" fill="{RED}" {S8}/>'
            f'<rect x="50" y="120" width="1000" height="30" rx="15" fill="#e8766d"/>'
            f'<rect x="{bx - 16}" y="{by - 16}" width="{bw + 32}" height="{bh + 32}" rx="24" fill="#b63f38" {S}/>'
            f'<rect x="{bx}" y="{by}" width="{bw}" height="{bh}" rx="16" fill="#2a2838" {S}/>'
            + ''.join(f'<circle cx="{x}" cy="{y}" r="30" fill="#454360" {S4}/>' for x, y in REELS) +
            f'<rect x="690" y="170" width="300" height="300" rx="30" fill="#b63f38" {S}/>' + grill +
            f'<rect x="80" y="520" width="940" height="140" rx="26" fill="#b63f38" {S}/>'
            f'<circle cx="1010" cy="140" r="12" fill="#7de0a0" {S4}/>'
            )


def reel():
    teeth = ''.join(f'<rect x="-7" y="-44" width="14" height="22" rx="4" fill="{CREAM}" {S4} transform="rotate({a})"/>' for a in range(0, 360, 60))
    return (f'<circle r="48" fill="{CREAM}" {S}/><circle r="16" fill="{INK}" {S4}/>' + teeth +
            f'<circle r="40" fill="none" stroke="{GREY}" stroke-width="4" stroke-dasharray="10 12"/>')


def panel_cassette(label, band, detail=''):
    """The cassette of the bay, with real holes over the reels so they show turning through it."""
    w, h = CW, CH
    holes = ''.join(f'M{x + 34} {y} a34 34 0 1 0 -68 0 a34 34 0 1 0 68 0 Z ' for x, y in ((w * 0.34, h * 0.45), (w * 0.66, h * 0.45)))
    shell = f'M24 0 L{w - 24} 0 Q{w} 0 {w} 24 L{w} {h - 24} Q{w} {h} {w - 24} {h} L24 {h} Q0 {h} 0 {h - 24} L0 24 Q0 0 24 0 Z ' + holes
    return (f'<path d="{shell}" fill="{INK}" fill-rule="evenodd" {S}/>'
            f'<path d="M28 24 L{w - 28} 24 L{w - 28} {h * 0.3} L28 {h * 0.3} Z" fill="{label}" {S4}/>'
            f'<rect x="28" y="{h * 0.62}" width="{w - 56}" height="{h * 0.12}" fill="{label}" {S4}/>'
            f'<rect x="28" y="{h * 0.2}" width="{w - 56}" height="{h * 0.06}" fill="{band}"/>'
            f'<path d="M{w * 0.2} {h} L{w * 0.28} {h * 0.8} L{w * 0.72} {h * 0.8} L{w * 0.8} {h}" fill="#5a5870" {S4}/>'
            + detail)


def bird(x, y, k=1.0):
    return (f'<g transform="translate({x} {y}) scale({k})"><ellipse rx="24" ry="18" fill="{MUSTARD}" {S4}/>'
            f'<circle cx="16" cy="-12" r="12" fill="{MUSTARD}" {S4}/><path d="M26 -12 L38 -8 L26 -4 Z" fill="{RED}"/>'
            f'<circle cx="18" cy="-14" r="3" fill="{OUT}"/></g>')


def recorder_art():
    write(f"{R}/body.svg", svg(BW, BH, recorder_body()))
    write(f"{R}/reel.svg", svg(120, 120, reel(), (-60, -60, 120, 120)))
    cassettes = {
        "casette_blank": panel_cassette(CREAM, '#e6dcc4'),
        "casette_chill": panel_cassette('#cfe9f7', TEAL, note(60, 72, 0.8, '#3f7fa8') + note(380, 72, 0.8, '#3f7fa8')),
        "casette_electronic": panel_cassette('#3a2f63', '#ff5fa8',
                                             f'<path d="M240 30 L214 70 L238 70 L222 100 L262 56 L238 56 L254 30 Z" fill="{MUSTARD}" {S4}/>'
                                             f'<path d="M50 60 L74 40 L98 76 L122 40 L146 60 M310 60 L334 40 L358 76 L382 40 L406 60" fill="none" stroke="#ff5fa8" stroke-width="7"/>'),
        "casette_bird": panel_cassette('#fff2c4', LEAF, bird(400, 56, 1.0) + note(70, 72, 0.8)),
    }
    for name, body in cassettes.items():
        write(f"{R}/{name}.svg", svg(CW + 8, CH + 8, body, (-4, -4, CW + 8, CH + 8)))
    bx, by, bw, bh = BAY
    lid_on = (f'<rect x="6" y="6" width="{bw + 20}" height="{bh + 20}" rx="22" fill="#8fd0f0" fill-opacity="0.28" {S}/>'
              f'<path d="M40 40 L160 40 L60 140 Z" fill="#ffffff" opacity="0.35"/>'
              f'<rect x="{bw / 2 - 50}" y="{bh + 2}" width="120" height="22" rx="8" fill="{GREY}" {S4}/>')
    write(f"{R}/cover_on.svg", svg(bw + 32, bh + 32, lid_on))
    # the open lid stands tilted up above the bay, seen from its inner side
    lid_off = (f'<path d="M20 130 L{bw + 12} 130 L{bw - 30} 10 L62 10 Z" fill="#8fd0f0" fill-opacity="0.4" {S}/>'
               f'<path d="M80 110 L160 30" stroke="#ffffff" stroke-width="10" opacity="0.5" stroke-linecap="round"/>'
               f'<rect x="{bw / 2 - 50}" y="2" width="120" height="20" rx="8" fill="{GREY}" {S4}/>')
    write(f"{R}/cover_off.svg", svg(bw + 32, 140, lid_off))
    symbols = {
        "record": f'<circle cx="65" cy="52" r="20" fill="{RED}" {S4}/>',
        "play": f'<path d="M52 32 L84 52 L52 72 Z" fill="{INK}"/>',
        "pause": f'<rect x="48" y="34" width="12" height="36" fill="{INK}"/><rect x="70" y="34" width="12" height="36" fill="{INK}"/>',
        "stop": f'<rect x="47" y="34" width="36" height="36" fill="{INK}"/>',
        "ff": f'<path d="M40 34 L64 52 L40 70 Z M66 34 L90 52 L66 70 Z" fill="{INK}"/>',
        "rw": f'<path d="M90 34 L66 52 L90 70 Z M64 34 L40 52 L64 70 Z" fill="{INK}"/>',
    }
    for key, sym in symbols.items():
        up = (f'<rect x="6" y="6" width="118" height="98" rx="16" fill="#9a9aa3" {S}/>'
              f'<rect x="6" y="6" width="118" height="82" rx="16" fill="{CREAM}" {S}/>' + sym)
        down = (f'<rect x="6" y="22" width="118" height="82" rx="16" fill="#d8cdb0" {S}/>'
                f'<g transform="translate(0 16)">{sym}</g>')
        write(f"{R}/{key}_off.svg", svg(130, 110, up))
        write(f"{R}/{key}_on.svg", svg(130, 110, down))


# ---- the remote art

RW_, RH_ = 380, 880


def r2ui(x, y):
    """A point of the remote picture as a UI point relative to the remote's centre."""
    return [round(x - RW_ / 2), round(RH_ / 2 - y)]


def remote_art():
    body = (f'<rect x="10" y="10" width="{RW_ - 20}" height="{RH_ - 20}" rx="90" fill="#eef0f4" {S8}/>'
            f'<rect x="30" y="30" width="{RW_ - 60}" height="60" rx="30" fill="#ffffff" opacity="0.6"/>'
            f'<rect x="40" y="70" width="300" height="220" rx="26" fill="#c9ccd4" {S}/>'
            f'<rect x="56" y="86" width="268" height="188" rx="16" fill="#9fd8a8" {S4}/>'
            f'<rect x="80" y="630" width="220" height="220" rx="24" fill="#4a4560" {S}/>'
            + ''.join(f'<path d="M{125 + i * 65} 646 L{125 + i * 65} 834" stroke="#3b3550" stroke-width="36" stroke-linecap="round"/>' for i in range(3))
            + f'<path d="M100 650 L280 650 M100 830 L280 830" stroke="{GREY_DARK}" stroke-width="8"/>')
    write(f"{M}/remote.svg", svg(RW_, RH_, body))
    write(f"{M}/cover.svg", svg(280, 290, f'<rect x="6" y="6" width="268" height="278" rx="28" fill="#e2e5eb" {S}/>'
                                               + ''.join(f'<path d="M60 {200 + i * 22} L220 {200 + i * 22}" stroke="#c9ccd4" stroke-width="8" stroke-linecap="round"/>' for i in range(3))
                                               + f'<path d="M120 120 L160 120 L140 150 Z" fill="#c9ccd4"/>'))
    write(f"{M}/screw.svg", svg(64, 64, f'<circle cx="32" cy="32" r="24" fill="{GREY}" {S}/><path d="M18 32 L46 32 M32 18 L32 46" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>'))
    bat = lambda x: (f'<rect x="{x}" y="14" width="52" height="200" rx="12" fill="{INK}" {S4}/>'
                     f'<rect x="{x}" y="70" width="52" height="80" fill="{MUSTARD}" {S4}/>'
                     f'<rect x="{x + 16}" y="4" width="20" height="12" rx="3" fill="{GREY}" {S4}/>')
    write(f"{M}/batteries.svg", svg(240, 230, bat(54) + bat(134)))
    wad = lambda x, y: (f'<path d="M{x - 30} {y} l12 -16 l18 6 l14 -12 l16 14 l-6 18 l10 14 l-20 10 l-14 -8 l-18 10 l-10 -16 Z" fill="#dfe3ea" {S4}/>'
                        f'<path d="M{x - 10} {y - 4} l14 6 l10 -8" fill="none" stroke="#ffffff" stroke-width="4"/>')
    write(f"{M}/foil.svg", svg(240, 260, wad(80, 24) + wad(160, 24) + wad(80, 236) + wad(160, 236)))
    sun = (f'<circle cx="32" cy="32" r="13" fill="#ffb03a" {S4}/>'
           + ''.join(f'<path d="M32 4 L32 12" stroke="#ff8a2a" stroke-width="6" stroke-linecap="round" transform="{rot(a, 32, 32)}"/>' for a in range(0, 360, 45)))
    snow = ''.join(f'<path d="M32 6 L32 58 M24 12 L32 20 L40 12 M24 52 L32 44 L40 52" fill="none" stroke="#2f6fb0" stroke-width="5" stroke-linecap="round" transform="{rot(a, 32, 32)}"/>' for a in (0, 60, 120))
    write(f"{M}/heat.svg", svg(64, 64, sun))
    write(f"{M}/cold.svg", svg(64, 64, snow))
    for n, name in ((1, "fan_low"), (2, "fan_med"), (3, "fan_high")):
        bars = ''.join(f'<rect x="{8 + i * 24}" y="{44 - i * 14}" width="16" height="{14 + i * 14}" rx="3" fill="#2f5a3a"/>' for i in range(n))
        write(f"{M}/{name}.svg", svg(80, 64, bars + f'<g opacity="0.25">' + ''.join(f'<rect x="{8 + i * 24}" y="{44 - i * 14}" width="16" height="{14 + i * 14}" rx="3" fill="#2f5a3a"/>' for i in range(n, 3)) + '</g>'))
    key = lambda colour, sym, w=130, h=90: svg(w, h, f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="{(h - 12) / 2}" fill="{colour}" {S}/>' + sym)
    write(f"{M}/plus.svg", key(CREAM, f'<path d="M65 26 L65 64 M46 45 L84 45" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>'))
    write(f"{M}/less.svg", key(CREAM, f'<path d="M46 45 L84 45" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>'))
    write(f"{M}/mode.svg", key(SKY, f'<g transform="translate(20 13)">{sun}</g><g transform="translate(60 13)">{snow}</g>', 150))
    write(f"{M}/speed.svg", key('#9fe08a', '<path d="M30 62 L40 62 L40 48 L30 48 Z M56 62 L66 62 L66 36 L56 36 Z M82 62 L92 62 L92 24 L82 24 Z" fill="#2f5a3a"/>', 130))
    write(f"{M}/power.svg", svg(100, 100, f'<circle cx="50" cy="50" r="42" fill="{RED}" {S}/><path d="M34 34 A22 22 0 1 0 66 34" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>'
                                            f'<path d="M50 24 L50 50" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>'))


# ---- prefabs

def image(name, sprite, pos, size, active=True, raycast=False, extra=None):
    comps = [{"type": "Image", "sprite": sprite, "preserveAspect": True}]
    if not raycast:
        comps[0]["raycastTarget"] = False
    comps += extra or []
    o = {"name": name, "position": list(pos), "size": list(size), "components": comps}
    if not active:
        o["active"] = False
    return o


def tappable(name, sprite, pos, size, callback, key=None):
    tap = {"type": "Interactable", "callback": callback}
    if key:
        tap["key"] = key
    return image(name, sprite, pos, size, raycast=True, extra=[tap])


def button(name, sprite, pos, size, callback):
    return image(name, sprite, pos, size, raycast=True, extra=[{"type": "Button", "onClick": callback}])


def backdrop():
    return {"name": "Panel", "position": [0, 0], "size": [2400, 1400], "components": [{"type": "Image", "color": "#000000b4"}]}


def recorder_prefab():
    m = "RecorderModal"
    fields = {f"{k}{s}": f"{R}/{k.lower()}_{s.lower()}" for k in ("record", "play", "pause", "stop", "ff", "rw") for s in ("On", "Off")}
    fields["rotationSpeed"] = 100
    bx, by, bw, bh = BAY
    bay_centre = b2ui(bx + bw / 2, by + bh / 2)
    cassette_centre = bay_centre
    wheels = [image(f"Wheel{i + 1}", f"{R}/reel", b2ui(*REELS[i]), (120, 120)) for i in range(2)]
    tapes = [image(f"Casette{i + 1}", f"{R}/{n}", (0, 0), (CW + 8, CH + 8))
             for i, n in enumerate(("casette_blank", "casette_chill", "casette_electronic", "casette_bird"))]
    # the compartment's cassette: taps take it out; the four pictures inside it show which one it is
    casette = {"name": "Casette", "position": cassette_centre, "size": [CW + 8, CH + 8],
               "components": [{"type": "Image", "color": "#00000000"},
                              {"type": "Interactable", "callback": f"{m}.PickupCasette", "key": "RecorderCasette"}],
               "children": tapes}
    cover_off = tappable("CasseteCoverOff", f"{R}/cover_off", b2ui(bx + bw / 2, by - 60), (bw + 32, 140), f"{m}.ClickCover", "CasseteCoverOff")
    cover_on = tappable("CasseteCoverOn", f"{R}/cover_on", bay_centre, (bw + 32, bh + 32), f"{m}.ClickCover", "CasseteCoverOn")
    names = (("ButtonRecord", "record", "ClickRecord"), ("ButtonPlay", "play", "ClickPlay"), ("ButtonPause", "pause", "ClickPause"),
             ("ButtonStop", "stop", "ClickStop"), ("ButtonRW", "rw", "ClickRW"), ("ButtonFF", "ff", "ClickFF"))
    buttons = [button(n, f"{R}/{s}_off", b2ui(170 + i * 152, 590), (130, 110), f"{m}.{c}") for i, (n, s, c) in enumerate(names)]
    data = {"name": m, "layer": "ui", "components": [{"type": "Canvas", "sortingOrder": 4}, dict({"type": m}, **fields)],
            "children": [backdrop(), image("Body", f"{R}/body", (0, -20), (BW, BH))] + wheels + [casette, cover_off, cover_on] + buttons
            + [button("Close", "Sprites/UI/Panels/close", (600, 380), (140, 140), f"{m}.Close")]}
    write_json("Prefabs/Drug/RecorderModal.json", data)


def remote_prefab():
    m = "RemoteControlModal"
    display = {"name": "Display", "position": r2ui(190, 180), "size": [268, 188], "components": [],
               "children": [{"name": "Temperature", "position": [0, 14], "size": [200, 110],
                             "components": [{"type": "Text", "text": "", "fontSize": 90, "bold": True, "alignment": "MiddleCenter",
                                             "color": "#2f5a3a", "raycastTarget": False}]},
                            image("Heat", f"{M}/heat", (-90, -60), (56, 56)),
                            image("Cold", f"{M}/cold", (-90, -60), (56, 56)),
                            image("FanSpeedLow", f"{M}/fan_low", (90, -60), (70, 56)),
                            image("FanSpeedMed", f"{M}/fan_med", (90, -60), (70, 56)),
                            image("FanSpeedHigh", f"{M}/fan_high", (90, -60), (70, 56))]}
    children = [display,
                image("Batteries", f"{M}/batteries", r2ui(190, 740), (180, 172)),
                image("AluminumFoil", f"{M}/foil", r2ui(190, 740), (200, 216)),
                tappable("Cover", f"{M}/cover", r2ui(190, 740), (250, 230), f"{m}.ClickCover", "BatteryCover"),
                tappable("Screw", f"{M}/screw", r2ui(190, 640), (60, 60), f"{m}.ClickScrew", "Screw"),
                button("Power", f"{M}/power", r2ui(290, 350), (96, 96), f"{m}.ClickPower"),
                button("Plus", f"{M}/plus", r2ui(110, 350), (130, 90), f"{m}.ClickPlus"),
                button("Less", f"{M}/less", r2ui(110, 460), (130, 90), f"{m}.ClickLess"),
                button("Mode", f"{M}/mode", r2ui(270, 460), (150, 90), f"{m}.ClickMode"),
                button("Speed", f"{M}/speed", r2ui(190, 530), (130, 90), f"{m}.ClickSpeed")]
    remote = {"name": "RemoteControl", "position": [0, 0], "size": [RW_, RH_],
              "components": [{"type": "Image", "sprite": f"{M}/remote", "preserveAspect": True},
                             {"type": "Interactable", "callback": f"{m}.ClickRemote", "key": "RemoteControl"}],
              "children": children}
    data = {"name": m, "layer": "ui", "components": [{"type": "Canvas", "sortingOrder": 4}, {"type": m}],
            "children": [backdrop(), remote, button("Close", "Sprites/UI/Panels/close", (600, 380), (140, 140), f"{m}.Close")]}
    write_json("Prefabs/Drug/RemoteControlModal.json", data)


def build():
    recorder_art()
    remote_art()
    recorder_prefab()
    remote_prefab()
