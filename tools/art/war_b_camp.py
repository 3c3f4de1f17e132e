"""The camp: background, the talking tent, its pigeons, the anthill and its ants, the water barrel, the rope."""
from svgkit import OUT, Skeleton, svg, write
from war_b_kit import (CANVAS, CANVAS_DARK, CREAM, KHAKI, MUSTARD, OLIVE_DARK, RED, S, S4, S5, SNOW, SNOW_SHADE,
                       WATER, WOOD, WOOD_DARK, cloud, crate, hills, pine, sandbags, shadow, sky, snow_ground, snowflakes)

D = "Sprites/War/Camp"

# the tent, in its skeleton's pixels (y down in the art): base on 0, ridge at -420
TENT_BODY = (f'<path d="M-270 0 L-250 -170 L0 -420 L250 -170 L270 0 Z" fill="{CANVAS}" {S}/>'
             f'<path d="M-250 -170 L0 -420 L-60 -160 Z" fill="{CANVAS_DARK}" opacity="0.35"/>'
             f'<path d="M-270 0 L-250 -170 L-150 -150 L-160 0 Z" fill="{CANVAS_DARK}" {S}/>'
             f'<path d="M270 0 L250 -170 L150 -150 L160 0 Z" fill="{CANVAS_DARK}" {S}/>'
             f'<path d="M-250 -170 L0 -420 L250 -170" fill="none" {S}/>'
             f'<path d="M-120 -40 L120 -40 M-200 -100 L200 -100" stroke="{CANVAS_DARK}" stroke-width="5" opacity="0.6"/>'
             f'<rect x="-14" y="-440" width="28" height="30" rx="6" fill="{WOOD}" {S5}/>'
             f'<path d="M-300 -4 Q0 14 300 -4 L300 10 L-300 10 Z" fill="{SNOW}" {S4}/>'
             f'<path d="M-120 -320 L0 -414 L120 -320 Q60 -300 0 -330 Q-60 -300 -120 -320 Z" fill="{SNOW}" {S4}/>'
             f'<path d="M-200 -100 L-150 -150 M200 -100 L150 -150" stroke="{CANVAS_DARK}" stroke-width="6" opacity="0.6"/>')
FLAP_CLOSED = (f'<path d="M0 -330 L-100 0 L100 0 Z" fill="#7f8b50" {S}/>'
               f'<path d="M0 -330 L0 0" stroke="{OUT}" stroke-width="5"/>'
               f'<circle cx="-14" cy="-120" r="7" fill="{WOOD_DARK}"/><circle cx="14" cy="-120" r="7" fill="{WOOD_DARK}"/>')
FLAP_OPEN = (f'<path d="M0 -330 L-100 0 L100 0 Z" fill="#ffcf7a" {S}/>'
             f'<path d="M0 -330 L-100 0 L-20 0 Z" fill="#ffe3a8"/>'
             f'<path d="M0 -330 L-100 0 L-150 0 Q-160 -120 -40 -250 Z" fill="#7f8b50" {S}/>'
             f'<path d="M0 -330 L100 0 L150 0 Q160 -120 40 -250 Z" fill="#7f8b50" {S}/>'
             f'<rect x="-50" y="-80" width="100" height="24" rx="8" fill="{WOOD}" {S4}/>'
             f'<circle cx="-20" cy="-100" r="16" fill="{RED}" {S4}/><path d="M10 -96 L40 -116" stroke="#e88a2e" stroke-width="14" stroke-linecap="round"/>')


def background():
    body = (sky() + cloud(300, 150) + cloud(1450, 110, 1.2) + cloud(900, 200, 0.8) +
            hills(560, '#dfe9f3', '#b9c9db', 1) +
            # the path up to the radio post, with the antenna tiny on the hill
            f'<path d="M1160 520 L1166 430 M1150 450 L1182 450 M1154 470 L1178 470" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>'
            + pine(120, 600, 1.2) + pine(330, 570, 0.9) + pine(1700, 590, 1.1) + pine(1860, 620, 1.3) + pine(1540, 560, 0.8) +
            snow_ground(610) +
            f'<path d="M1000 1080 Q1060 820 1100 700 Q1130 600 1160 525 L1185 525 Q1180 620 1190 700 Q1220 860 1260 1080 Z" fill="{SNOW_SHADE}" opacity="0.9"/>'
            + ''.join(f'<ellipse cx="{1110 + i * 8}" cy="{1040 - i * 80}" rx="{14 - i}" ry="6" fill="#b9c9db"/>' for i in range(6)) +
            # sandbags and a crate stack behind the tent, a washing line
            sandbags(1300, 690, 5) + crate(60, 780, 180, 150) + crate(90, 660, 130, 120) +
            f'<path d="M1420 620 L1420 500 M1760 640 L1760 500" stroke="{WOOD_DARK}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M1420 510 Q1590 560 1760 510" fill="none" stroke="{OUT}" stroke-width="4"/>'
            f'<rect x="1480" y="525" width="60" height="70" fill="{KHAKI}" {S4}/><rect x="1580" y="540" width="70" height="50" fill="{RED}" {S4}/>'
            f'<path d="M1680 528 L1700 600 L1660 600 Z" fill="{MUSTARD}" {S4}/>'
            + snowflakes(36))
    write(f"{D}/WarCampBackground.svg", svg(1920, 1080, body))


def sprites():
    # the open tent: same outline as the skeleton, flap open on a warm kitchen glow (art box -300,-450 .. 300,14)
    write(f"{D}/TentOpen.svg", svg(600, 464, TENT_BODY + FLAP_OPEN, (-300, -450, 600, 464)))
    splat = lambda x, y, r: (f'<path d="M{x - r} {y} Q{x - r} {y - r} {x} {y - r} Q{x + r} {y - r} {x + r} {y} Q{x + r * 0.6} {y + r * 1.4} {x + r * 0.3} {y + r * 0.6} '
                             f'Q{x} {y + r * 1.8} {x - r * 0.3} {y + r * 0.6} Q{x - r * 0.7} {y + r * 1.2} {x - r} {y} Z" fill="#ffffff" {S4}/>'
                             f'<circle cx="{x}" cy="{y - r * 0.2}" r="{r * 0.3}" fill="#d8d2c0"/>')
    # the droppings keep off the tent's face (the middle of the sprite stays clear)
    write(f"{D}/BirdShit.svg", svg(500, 300, splat(250, 40, 22) + splat(150, 110, 20) + splat(360, 100, 24) + splat(60, 230, 26)
                                   + splat(440, 220, 22) + splat(100, 180, 16)))
    mound = (f'<path d="M10 140 Q40 40 120 20 Q200 40 230 140 Z" fill="#b07a4a" {S}/>'
             f'<path d="M40 120 Q80 70 110 60" fill="none" stroke="#8a5a34" stroke-width="6" stroke-linecap="round"/>'
             f'<path d="M60 30 Q120 6 180 40 Q120 34 60 30 Z" fill="{SNOW}" {S4}/>'
             + ''.join(f'<circle cx="{50 + i * 27}" cy="{100 + (i % 3) * 12}" r="4" fill="#6a4428"/>' for i in range(6)))
    write(f"{D}/Anthill.svg", svg(240, 150, mound))
    opened = (f'<path d="M0 140 Q30 70 70 60 L170 60 Q210 70 240 140 Z" fill="#b07a4a" {S}/>'
              f'<ellipse cx="120" cy="88" rx="66" ry="26" fill="#4a2c18" {S}/>'
              f'<path d="M30 130 Q60 100 70 80 M210 130 Q180 100 170 80" fill="none" stroke="#8a5a34" stroke-width="6"/>'
              f'<path d="M6 140 Q-2 110 20 104 Q40 100 46 120" fill="#c48a58" {S4}/><path d="M200 118 Q214 98 236 108 Q244 126 238 140" fill="#c48a58" {S4}/>')
    write(f"{D}/AnthillOpen.svg", svg(240, 150, opened))
    # the water barrel on its stand, with the brass faucet
    barrel = (f'<path d="M40 300 L30 120 M180 300 L190 120" stroke="{WOOD_DARK}" stroke-width="16" stroke-linecap="round"/>'
              f'<path d="M40 300 L30 120" {S}/><path d="M180 300 L190 120" {S}/>'
              f'<path d="M30 40 Q20 90 30 140 L190 140 Q200 90 190 40 Z" fill="{WOOD}" {S}/>'
              f'<ellipse cx="110" cy="40" rx="80" ry="18" fill="{WATER}" {S}/>'
              f'<path d="M24 70 L196 70 M24 112 L196 112" stroke="#6d737c" stroke-width="10"/>'
              f'<path d="M110 140 L110 176 L150 176 L150 196" fill="none" stroke="{MUSTARD}" stroke-width="16" stroke-linecap="round"/>'
              f'<path d="M110 140 L110 176 L150 176 L150 196" fill="none" {S4}/>'
              f'<rect x="92" y="150" width="36" height="14" rx="6" fill="{RED}" {S4}/>'
              f'<path d="M150 212 Q144 226 150 232 Q156 226 150 212 Z" fill="{WATER}" {S4}/>'
              f'<path d="M20 40 Q110 0 200 40 Q110 24 20 40 Z" fill="{SNOW}" {S4}/>')
    write(f"{D}/FaucetWar.svg", svg(220, 310, barrel))
    rope = (f'<ellipse cx="80" cy="60" rx="70" ry="36" fill="#d9b36a" {S}/>'
            f'<ellipse cx="80" cy="56" rx="48" ry="22" fill="none" stroke="#a8803e" stroke-width="8"/>'
            f'<ellipse cx="80" cy="54" rx="24" ry="10" fill="#8a6430" {S4}/>'
            f'<path d="M140 70 Q160 90 150 98" fill="none" stroke="#d9b36a" stroke-width="12" stroke-linecap="round"/>')
    write(f"{D}/Rope.svg", svg(170, 110, rope))
    sign = lambda icon: (f'<rect x="70" y="60" width="20" height="200" fill="{WOOD_DARK}" {S5}/>'
                         f'<path d="M10 30 L130 30 L160 70 L130 110 L10 110 Z" fill="{WOOD}" {S}/>' + icon)
    write(f"{D}/SignCemetery.svg", svg(170, 270, f'<g transform="translate(170 0) scale(-1 1)">{sign("")}</g>'
                                      f'<path d="M80 44 L80 98 M62 60 L98 60" stroke="{CREAM}" stroke-width="12" stroke-linecap="round"/>'))
    # a little lattice mast sending waves: the way up to the radio post
    write(f"{D}/SignRadio.svg", svg(170, 270, sign(
        f'<path d="M54 102 L70 44 L86 102 M60 84 L80 84 M64 66 L76 66 M60 84 L76 66 M80 84 L64 66" fill="none" stroke="{CREAM}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
        f'<circle cx="70" cy="40" r="6" fill="{RED}"/>'
        f'<path d="M92 34 Q102 44 92 54 M102 26 Q118 44 102 62" fill="none" stroke="{CREAM}" stroke-width="6" stroke-linecap="round"/>')))
    shadow(f"{D}/RopeShadow.svg", 170, 40)


def tent():
    sk = Skeleton("WarTent", "WarArt/Tent", [-300, 0, 600, 450])
    sk.bone("body", "root", (0, 0))
    sk.bone("face", "body", (0, 250))
    sk.part("body", "body", (-310, -450, 620, 464), TENT_BODY + FLAP_CLOSED)
    eyes = (f'<ellipse cx="-60" cy="0" rx="30" ry="34" fill="#fff" {S}/><ellipse cx="60" cy="0" rx="30" ry="34" fill="#fff" {S}/>'
            f'<circle cx="-54" cy="6" r="14" fill="{OUT}"/><circle cx="66" cy="6" r="14" fill="{OUT}"/>'
            f'<circle cx="-50" cy="0" r="5" fill="#fff"/><circle cx="70" cy="0" r="5" fill="#fff"/>'
            f'<path d="M-92 -44 L-30 -36 M30 -36 L92 -44" {S}/>')
    blink = (f'<path d="M-90 4 Q-60 24 -30 4 M30 4 Q60 24 90 4" fill="none" {S}/>'
             f'<path d="M-92 -44 L-30 -36 M30 -36 L92 -44" {S}/>')
    sk.part("eyes", "eyes", (-110, -60, 220, 110), eyes)
    sk.part("eyes-blink", "eyes_blink", (-110, -60, 220, 110), blink)
    mouth = f'<path d="M-40 60 Q0 84 40 60" fill="none" {S}/>'
    mouth_open = (f'<path d="M-44 56 Q0 50 44 56 Q36 110 0 110 Q-36 110 -44 56 Z" fill="#8c2e3c" {S}/>'
                  f'<path d="M-20 94 Q0 80 20 94 Q10 104 0 104 Q-10 104 -20 94 Z" fill="#e8746e"/>')
    sk.part("mouth", "mouth", (-60, 40, 120, 80), mouth)
    sk.part("mouth-open", "mouth_open", (-60, 40, 120, 80), mouth_open)
    sk.slot("body", "body", "body")
    sk.slot("eyes", "face", "eyes")
    sk.slot("mouth", "face", "mouth")
    sk.anim("idle", 3.0, {"body": {"scale": [[0, [1, 1]], [1.5, [1.015, 0.99]], [3.0, [1, 1]]]},
                          "face": {"position": [[0, [0, 0]], [1.5, [0, -4]], [3.0, [0, 0]]]}},
            {"eyes": {"attachment": [[0, "eyes"], [2.2, "eyes-blink"], [2.34, "eyes"]]}})
    sk.anim("talk", 0.4, {"face": {"scale": [[0, [1, 1]], [0.1, [1.03, 0.98]], [0.2, [1, 1]], [0.3, [1.03, 0.98]], [0.4, [1, 1]]]}},
            {"mouth": {"attachment": [[0, "mouth-open"], [0.1, "mouth"], [0.2, "mouth-open"], [0.3, "mouth"]]}})
    sk.anim("talk-stop", 0.1, {"face": {"scale": [[0, [1, 1]]]}}, {"mouth": {"attachment": [[0, "mouth"]]}})
    sk.save()


def pigeon(wings_up=False, peck=False):
    head = (-40, -10) if peck else (-34, -52)
    wing = (f'<path d="M0 -40 Q40 -120 90 -110 Q60 -60 20 -30 Z" fill="#a9a3c6" {S4}/>' if wings_up else
            f'<path d="M-10 -40 Q40 -50 56 -18 Q20 -10 -10 -20 Z" fill="#a9a3c6" {S4}/>')
    return (f'<path d="M40 -20 L78 -30 L70 -8 Z" fill="#8c86ad" {S4}/>'
            f'<ellipse cx="0" cy="-26" rx="46" ry="30" fill="#bdb7d9" {S4}/>' + wing +
            f'<circle cx="{head[0]}" cy="{head[1]}" r="22" fill="#bdb7d9" {S4}/>'
            f'<path d="M{head[0] - 22} {head[1] + 2} L{head[0] - 36} {head[1] + 8} L{head[0] - 20} {head[1] + 12} Z" fill="{MUSTARD}" {S4}/>'
            f'<circle cx="{head[0] - 6}" cy="{head[1] - 4}" r="5" fill="{OUT}"/>'
            f'<path d="M-10 0 L-10 8 M10 0 L10 8" stroke="#e8746e" stroke-width="5" stroke-linecap="round"/>')


def birds():
    sk = Skeleton("WarBirds", "WarArt/Birds", [-300, -20, 600, 300])
    sk.part("bird", "bird", (-90, -130, 180, 145), pigeon())
    sk.part("bird-peck", "bird_peck", (-90, -130, 180, 145), pigeon(peck=True))
    sk.part("bird-fly", "bird_fly", (-90, -130, 180, 145), pigeon(wings_up=True))
    spots = [("b1", (-150, -145)), ("b2", (0, 0)), ("b3", (140, -135))]
    for b, pos in spots:
        sk.bone(b, "root", pos)
        sk.slot(b, b, "bird")
    bob = {}
    slots = {}
    for i, (b, pos) in enumerate(spots):
        t = 0.4 + i * 0.5
        bob[b] = {"position": [[0, [0, 0]], [t, [0, -8]], [t + 0.2, [0, 0]], [2.0, [0, 0]]]}
        slots[b] = {"attachment": [[0, "bird"], [t, "bird-peck"], [t + 0.3, "bird"]]}
    sk.anim("idle-1", 2.0, bob, slots)
    fly_b, fly_s = {}, {}
    for i, (b, pos) in enumerate(spots):
        dx = (-1, 1, 1)[i] * (260 + i * 60)
        fly_b[b] = {"position": [[0, [0, 0]], [0.2, [0, 30]], [1.4, [dx, 520]]],
                    "rotation": [[0, 0], [1.4, (-1, 1, 1)[i] * -20]]}
        fly_s[b] = {"attachment": [[0, "bird-fly"], [0.15, "bird"], [0.3, "bird-fly"], [0.45, "bird"], [0.6, "bird-fly"], [0.75, "bird"], [0.9, "bird-fly"]],
                    "alpha": [[0, 1], [1.0, 1], [1.4, 0]]}
    sk.anim("fly", 1.4, fly_b, fly_s)
    sk.save()


def ants():
    sk = Skeleton("WarAnts", "WarArt/Ants", [-130, -20, 260, 120])
    ant = (f'<ellipse cx="-14" cy="0" rx="10" ry="8" fill="#3a2418"/><ellipse cx="2" cy="0" rx="7" ry="6" fill="#3a2418"/>'
           f'<ellipse cx="16" cy="-1" rx="9" ry="8" fill="#3a2418"/><circle cx="20" cy="-4" r="2.5" fill="#fff"/>'
           f'<path d="M-6 4 L-12 12 M2 4 L2 13 M8 4 L14 12 M22 -6 L30 -16" stroke="#3a2418" stroke-width="3" stroke-linecap="round"/>')
    sk.part("ant", "ant", (-30, -20, 64, 36), ant)
    path = [(-70, 40), (-30, 70), (30, 72), (80, 46), (40, 20), (-20, 24)]
    for i in range(6):
        sk.bone(f"a{i}", "root", (0, 0))
        sk.slot(f"a{i}", f"a{i}", "ant")
    bones = {}
    for i in range(6):
        keys = [[round(j * 0.4, 2), list(path[(i + j) % 6])] for j in range(7)]
        rot = [[round(j * 0.4, 2), [200, 160, 0, 20, 180, 190, 200][(i + j) % 6]] for j in range(7)]
        bones[f"a{i}"] = {"position": keys, "rotation": rot}
    sk.anim("idle", 2.4, bones)
    sk.save()


def build():
    background()
    sprites()
    tent()
    birds()
    ants()
