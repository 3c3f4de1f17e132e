"""The radio post: background, the radio, the donkey and the antenna (one skeleton), their shadows."""
from svgkit import OUT, Skeleton, svg, write
from war_b_kit import (CREAM, KHAKI, MUSTARD, OLIVE, OLIVE_DARK, RED, S, S4, S5, SNOW, WOOD, WOOD_DARK,
                       cloud, crate, hills, pine, sandbags, shadow, sky, snow_ground, snowflakes)

D = "Sprites/War/Radio"
MAST_BASE = (-200, 0)   # skeleton pixels from the root
MAST_DOWN = 88          # degrees: the mast lies to the left
DONKEY = (150, 0)


def radio_set():
    return (f'<rect x="10" y="30" width="260" height="170" rx="16" fill="{OLIVE}" {S}/>'
            f'<rect x="30" y="50" width="130" height="80" rx="10" fill="#2f3a2a" {S4}/>'
            f'<path d="M44 100 Q70 66 96 100 T146 100" fill="none" stroke="#8fe08a" stroke-width="5"/>'
            f'<circle cx="210" cy="80" r="28" fill="{CREAM}" {S4}/><path d="M210 80 L226 64" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>'
            f'<circle cx="60" cy="170" r="14" fill="{MUSTARD}" {S4}/><circle cx="110" cy="170" r="14" fill="{RED}" {S4}/>'
            f'<rect x="160" y="150" width="90" height="36" rx="8" fill="#3e4426" {S4}/>'
            + ''.join(f'<path d="M{170 + i * 16} 156 L{170 + i * 16} 180" stroke="#9aa3ae" stroke-width="4"/>' for i in range(5)) +
            f'<path d="M230 30 L250 -40" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/><circle cx="250" cy="-42" r="7" fill="{RED}" {S4}/>'
            f'<path d="M40 30 Q20 0 50 -10 Q90 -14 80 20" fill="none" stroke="{OUT}" stroke-width="6"/>'
            f'<path d="M28 -10 L44 -30 L70 -30 L84 -10" fill="#5b6070" {S4}/>')


def background():
    body = (sky('#b8e2f5', '#eaf6fb') + cloud(420, 120, 1.1) + cloud(1300, 170) + hills(640, '#e4edf6', '#b9c9db', 0) +
            pine(1600, 660, 0.9) + pine(1760, 690, 1.2) + pine(260, 660, 0.8) +
            snow_ground(700) + sandbags(1420, 840, 6) + crate(1480, 700, 260, 150)
            + snowflakes(30))
    write(f"{D}/WarRadioBackground.svg", svg(1920, 1080, body))
    write(f"{D}/Radio.svg", svg(280, 250, f'<g transform="translate(0 50)">{radio_set()}</g>'))
    shadow(f"{D}/DonkeyShadow.svg", 340, 50)
    shadow(f"{D}/AntennaUpShadow.svg", 220, 44)
    shadow(f"{D}/AntennaDownShadow.svg", 720, 44)
    knot = (f'<path d="M10 40 Q40 10 70 40 Q100 70 130 40" fill="none" stroke="#d9b36a" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M10 40 Q40 10 70 40 Q100 70 130 40" fill="none" stroke="{OUT}" stroke-width="3"/>'
            f'<circle cx="70" cy="40" r="14" fill="#c9a04a" {S4}/>')
    write(f"{D}/Rope.svg", svg(140, 80, knot))


def mast():
    lattice = ''.join(f'<path d="M-22 {-40 - i * 80} L22 {-120 - i * 80} M22 {-40 - i * 80} L-22 {-120 - i * 80}" stroke="#8a93a3" stroke-width="6"/>' for i in range(8))
    return (f'<path d="M-30 0 L-14 -680 L14 -680 L30 0 Z" fill="none" stroke="{OUT}" stroke-width="14" stroke-linejoin="round"/>'
            f'<path d="M-30 0 L-14 -680 L14 -680 L30 0 Z" fill="none" stroke="#b6bec9" stroke-width="7"/>' + lattice +
            f'<path d="M0 -680 L0 -760" stroke="{OUT}" stroke-width="8"/><circle cx="0" cy="-764" r="12" fill="{RED}" {S4}/>'
            f'<path d="M-30 -700 Q-50 -730 -30 -760 M30 -700 Q50 -730 30 -760" fill="none" stroke="{MUSTARD}" stroke-width="6" stroke-linecap="round"/>'
            f'<rect x="-50" y="-16" width="100" height="24" rx="6" fill="#5b6070" {S4}/>')


def donkey_body(bray=False):
    legs = (-50, -5, 115, 160)
    body = (''.join(f'<path d="M{x} -16 L{x} -120" stroke="{OUT}" stroke-width="40" stroke-linecap="round"/>'
                    f'<path d="M{x} -16 L{x} -120" stroke="#9a8676" stroke-width="30" stroke-linecap="round"/>' for x in legs)
            + ''.join(f'<ellipse cx="{x}" cy="-12" rx="22" ry="12" fill="#3a2a2a" {S4}/>' for x in legs) +
            f'<ellipse cx="55" cy="-175" rx="150" ry="88" fill="#a89484" {S}/>'
            f'<ellipse cx="55" cy="-130" rx="112" ry="34" fill="#d8cabc"/>'
            f'<path d="M-60 -238 Q50 -270 170 -236" fill="none" stroke="#6d5a4c" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M150 -200 L150 -240" stroke="{RED}" stroke-width="16"/><path d="M150 -200 L150 -240" stroke="{OUT}" stroke-width="3" fill="none"/>'
            f'<path d="M40 -262 L90 -262 L96 -220 L34 -220 Z" fill="{RED}" {S4}/><path d="M34 -220 L96 -220" stroke="{MUSTARD}" stroke-width="8"/>')
    return body


def donkey_head(bray=False):
    mouth = (f'<path d="M92 -20 Q120 10 140 -14 L130 -4 Q110 10 96 -10 Z" fill="#8c2e3c" {S4}/>' if bray else
             f'<path d="M100 -10 Q116 0 130 -10" fill="none" {S4}/>')
    return (f'<path d="M-60 70 Q-50 -10 10 -50 L50 -10 Q10 20 10 90 Z" fill="#a89484" {S}/>'
            f'<ellipse cx="70" cy="-30" rx="80" ry="50" fill="#a89484" {S}/>'
            f'<ellipse cx="120" cy="-20" rx="40" ry="32" fill="#d8cabc" {S4}/>'
            f'<circle cx="126" cy="-32" r="5" fill="{OUT}"/><circle cx="140" cy="-24" r="5" fill="{OUT}"/>'
            f'<ellipse cx="60" cy="-50" rx="14" ry="16" fill="#fff" {S4}/><circle cx="66" cy="-48" r="7" fill="{OUT}"/><circle cx="68" cy="-52" r="2.5" fill="#fff"/>'
            f'<path d="M10 -60 Q20 -90 50 -80 Q40 -60 10 -60 Z" fill="#3a2a2a" {S4}/>' + mouth)


def donkey():
    sk = Skeleton("WarDonkey", "WarArt/Donkey", [-1000, 0, 1500, 800])
    sk.bone("mast", "root", MAST_BASE)
    sk.bone("donkey", "root", DONKEY)
    sk.bone("tail", "donkey", (-90, 190))
    sk.bone("neck", "donkey", (170, 210))
    sk.bone("ears", "neck", (20, 60))
    sk.bone("rod", "donkey", (90, 250))
    sk.part("mast", "mast", (-60, -780, 120, 790), mast())
    sk.part("body", "body", (-110, -275, 330, 277), donkey_body())
    sk.part("head", "head", (-70, -90, 240, 190), donkey_head())
    sk.part("head-bray", "head_bray", (-70, -90, 240, 190), donkey_head(True))
    sk.part("eyes-blink", "eyes_blink", (40, -70, 40, 40),
            f'<ellipse cx="60" cy="-50" rx="15" ry="17" fill="#a89484"/><path d="M46 -48 Q60 -40 74 -48" fill="none" {S4}/>')
    ears = (f'<path d="M-10 10 Q-40 -80 -10 -110 Q10 -60 10 10 Z" fill="#a89484" {S4}/><path d="M-6 0 Q-24 -60 -10 -90" fill="none" stroke="#e8b8a8" stroke-width="8"/>'
            f'<path d="M14 10 Q20 -80 60 -100 Q50 -40 30 10 Z" fill="#a89484" {S4}/>')
    sk.part("ears", "ears", (-50, -120, 120, 140), ears)
    sk.part("tail", "tail", (-80, -20, 100, 140),
            f'<path d="M0 0 Q-30 40 -40 100" fill="none" stroke="#8c7a6c" stroke-width="10" stroke-linecap="round"/><path d="M-40 100 Q-60 110 -50 130 Q-30 120 -40 100 Z" fill="#3a2a2a" {S4}/>')
    # the rope from the harness to the antenna: drawn along the lying mast, faded out when the mast rises
    sk.part("rope", "rope", (-560, -60, 620, 90),
            f'<path d="M40 -10 Q-200 30 -540 -30" fill="none" stroke="#d9b36a" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M40 -10 Q-200 30 -540 -30" fill="none" stroke="{OUT}" stroke-width="2"/>')
    rod = (f'<path d="M0 0 L230 -90" stroke="{WOOD}" stroke-width="10" stroke-linecap="round"/><path d="M0 0 L230 -90" stroke="{OUT}" stroke-width="2"/>'
           f'<path d="M230 -90 L230 10" stroke="{OUT}" stroke-width="2"/>'
           f'<g transform="translate(230 10) rotate(80)"><path d="M0 -14 Q-10 0 0 14 L70 4 Q76 0 70 -4 Z" fill="#ee8a2e" {S4}/>'
           f'<path d="M0 0 L-20 -14 M0 0 L-22 0 M0 0 L-20 14" stroke="#62b86a" stroke-width="6" stroke-linecap="round"/></g>')
    sk.part("rod", "rod", (-20, -110, 280, 210), rod)
    sk.slot("mast", "mast", "mast")
    sk.slot("rope", "donkey", "rope")
    sk.slot("tail", "tail", "tail")
    sk.slot("body", "donkey", "body")
    sk.slot("ears", "ears", "ears")
    sk.slot("head", "neck", "head")
    sk.slot("eyes", "neck", None)
    sk.slot("rod", "rod", None)
    donkey_slots = ("rope", "tail", "body", "ears", "head", "eyes", "rod")
    sk.anim("donkey-idle", 2.4, {"donkey": {"scale": [[0, [1, 1]], [1.2, [1.01, 1.02]], [2.4, [1, 1]]]},
                                 "tail": {"rotation": [[0, 0], [0.6, 20], [1.2, -10], [1.8, 16], [2.4, 0]]},
                                 "ears": {"rotation": [[0, 0], [1.6, 0], [1.7, -12], [1.9, 0]]},
                                 "neck": {"rotation": [[0, 0], [1.2, -4], [2.4, 0]]}},
            {"head": {"attachment": [[0, "head"]]}, "eyes": {"attachment": [[0, None], [0.9, "eyes-blink"], [1.04, None]]}})
    sk.anim("donkey-idle-2", 1.6, {"neck": {"rotation": [[0, 0], [0.3, 22], [1.2, 22], [1.6, 0]]},
                                   "ears": {"rotation": [[0, 0], [0.3, 24], [1.2, 24], [1.6, 0]]},
                                   "donkey": {"position": [[0, [0, 0]], [0.3, [0, 10]], [0.5, [0, 0]], [0.7, [0, 10]], [0.9, [0, 0]]]}},
            {"head": {"attachment": [[0, "head"], [0.3, "head-bray"], [1.2, "head"]]}}, events=[(0.3, "bray")])
    sk.anim("rope-on", 0.2, slots={"rope": {"attachment": [[0, "rope"]], "alpha": [[0, 0], [0.2, 1]]}})
    sk.anim("rope-off", 0.1, slots={"rope": {"alpha": [[0, 0]]}})
    sk.anim("fishing-rod-on", 0.4, {"rod": {"rotation": [[0, 20], [0.4, 0]]}}, {"rod": {"attachment": [[0, "rod"]], "alpha": [[0, 0], [0.3, 1]]}})
    sk.anim("antenna-down", 0.1, {"mast": {"rotation": [[0, MAST_DOWN]]}})
    gone = {s: {"alpha": [[0, 0]]} for s in donkey_slots}
    sk.anim("antenna-up-static", 0.1, {"mast": {"rotation": [[0, 0]]}}, gone)
    walk = [[0, [0, 0]]] + [[round(0.2 * i, 2), [90 * i, 12 if i % 2 else 0]] for i in range(1, 16)]
    fade = {s: {"alpha": [[0, 1], [2.2, 1], [3.0, 0]]} for s in donkey_slots}
    fade["rope"] = {"alpha": [[0, 1], [0.8, 1], [1.2, 0]]}
    sk.anim("get-up-antenna", 3.0, {"donkey": {"position": walk},
                                    "mast": {"rotation": [[0, MAST_DOWN], [0.4, MAST_DOWN], [1.6, 30], [2.2, -4], [2.4, 2], [2.6, 0]]},
                                    "tail": {"rotation": [[0, 0], [0.4, 24], [0.8, -10], [1.2, 24], [1.6, -10], [2.0, 24]]}},
            fade, events=[(2.2, "TowerUp")])
    sk.save()


def build():
    background()
    donkey()
