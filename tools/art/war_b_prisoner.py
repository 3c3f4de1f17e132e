"""The prisoner's post: background, the prisoner, the fishing rod, helmet, shovel, the ammunition box and its close-up."""
from svgkit import OUT, svg, write
from war_b_kit import (CANVAS, CREAM, ENEMY, ENEMY_DARK, HELMET, KHAKI, MUSTARD, OLIVE, OLIVE_DARK, RED, S, S4, S5,
                       SNOW, WOOD, WOOD_DARK, cloud, crate, hills, pine, shadow, sky, snow_ground, snowflakes)
from war_b_people import Person, helmet

D = "Sprites/War/Prisoner"
Z = "Sprites/War/BoxZoom"


def infirmary_tent(x, y):
    """The white infirmary tent seen from outside, its door at (x, y - 170)."""
    return (f'<g transform="translate({x} {y})">'
            f'<path d="M-300 0 L-270 -200 L0 -440 L270 -200 L300 0 Z" fill="#f1efe6" {S}/>'
            f'<path d="M-270 -200 L0 -440 L-70 -190 Z" fill="#d9d6ca"/>'
            f'<path d="M-110 0 L0 -330 L110 0 Z" fill="#7a5a3a" {S}/><path d="M-110 0 L0 -330 L-150 -40 Z" fill="#e3e0d4" {S}/>'
            f'<circle cx="0" cy="-380" r="0"/><rect x="-60" y="-300" width="0" height="0"/>'
            f'<path d="M-210 -140 L-150 -140 M-180 -170 L-180 -110 M150 -140 L210 -140 M180 -170 L180 -110" stroke="{RED}" stroke-width="20"/>'
            f'<path d="M-120 -340 L0 -436 L120 -340 Q60 -320 0 -350 Q-60 -320 -120 -340 Z" fill="{SNOW}" {S4}/>'
            f'<path d="M-330 -4 Q0 14 330 -4 L330 10 L-330 10 Z" fill="{SNOW}" {S4}/></g>')


def ammo_box(opened):
    body = (f'<rect x="20" y="110" width="360" height="170" rx="10" fill="{OLIVE}" {S}/>'
            f'<path d="M60 110 L60 280 M340 110 L340 280" stroke="{OLIVE_DARK}" stroke-width="10"/>'
            f'<path d="M150 160 L250 160 L230 200 L250 240 L150 240 L170 200 Z" fill="{MUSTARD}" opacity="0.9"/>'
            f'<rect x="0" y="270" width="400" height="14" rx="6" fill="{OLIVE_DARK}" {S4}/>')
    if opened:
        lid = (f'<path d="M20 110 L40 10 L380 10 L380 110 Z" fill="{OLIVE_DARK}" {S}/>'
               f'<rect x="36" y="86" width="328" height="30" fill="#3e4426" {S4}/>'
               + ''.join(f'<path d="M{70 + i * 64} 118 L{70 + i * 64} 70 Q{94 + i * 64} 30 {118 + i * 64} 70 L{118 + i * 64} 118 Z" fill="#c9a04a" {S4}/>'
                         f'<rect x="{70 + i * 64}" y="96" width="48" height="10" fill="#8a6a2a"/>' for i in range(4)))
    else:
        lid = (f'<path d="M14 110 L20 70 L380 70 L386 110 Z" fill="{OLIVE_DARK}" {S}/>'
               f'<rect x="160" y="96" width="80" height="56" rx="8" fill="{MUSTARD}" {S4}/>'
               + ''.join(f'<rect x="{168 + i * 18}" y="110" width="12" height="28" rx="3" fill="{CREAM}" {S4} stroke-width="2"/>' for i in range(4)))
    return body + lid


def background():
    body = (sky() + cloud(600, 130) + cloud(1600, 90, 0.9) + hills(560, '#dfe9f3', '#b9c9db', 2) +
            pine(1750, 600, 1.3) + pine(1560, 580, 0.9) + pine(420, 560, 0.8) +
            snow_ground(620) + infirmary_tent(-10 + 330, 720) +
            # the guard's post: a striped barrier pole and a lamp
            f'<rect x="1840" y="520" width="26" height="250" fill="{WOOD_DARK}" {S5}/>'
            f'<path d="M1310 700 L1840 640" stroke="{RED}" stroke-width="26" stroke-linecap="round"/>'
            + ''.join(f'<path d="M{1360 + i * 100} {694 - i * 11.4} L{1400 + i * 100} {690 - i * 11.4}" stroke="#ffffff" stroke-width="26"/>' for i in range(5)) +
            f'<path d="M1310 700 L1840 640" fill="none" stroke="{OUT}" stroke-width="4"/>'
            # the prisoner's crate seat and the barrel the rod leans on
            + crate(820, 780, 240, 150) +
            f'<path d="M1200 700 Q1190 800 1200 900 L1340 900 Q1350 800 1340 700 Z" fill="{WOOD}" {S}/>'
            f'<path d="M1194 740 L1346 740 M1194 860 L1346 860" stroke="#6d737c" stroke-width="10"/>'
            f'<ellipse cx="1270" cy="700" rx="70" ry="16" fill="{SNOW}" {S4}/>'
            + crate(1480, 760, 200, 130) + snowflakes(30))
    write(f"{D}/WarPrisonerBackground.svg", svg(1920, 1080, body))
    write(f"{D}/BoxClose.svg", svg(400, 290, ammo_box(False)))
    write(f"{D}/BoxOpen.svg", svg(400, 290, ammo_box(True)))
    rod = (f'<path d="M20 330 L150 20" stroke="{WOOD}" stroke-width="12" stroke-linecap="round"/><path d="M20 330 L150 20" stroke="{OUT}" stroke-width="3" fill="none"/>'
           f'<circle cx="46" cy="270" r="18" fill="#9aa3ae" {S4}/><path d="M150 20 Q180 80 176 150" fill="none" stroke="{OUT}" stroke-width="2"/>'
           f'<path d="M170 150 Q176 170 186 160" fill="none" stroke="#9aa3ae" stroke-width="4"/><ellipse cx="176" cy="130" rx="8" ry="12" fill="{RED}" {S4} stroke-width="2"/>')
    write(f"{D}/FishingRod.svg", svg(200, 340, rod))
    write(f"{D}/Helmet.svg", svg(200, 120, f'<g transform="translate(100 160)">{helmet()}</g>'))
    shovel = (f'<path d="M60 20 L60 190" stroke="{WOOD}" stroke-width="14" stroke-linecap="round"/><path d="M60 20 L60 190" stroke="{OUT}" stroke-width="3"/>'
              f'<path d="M36 20 L84 20" stroke="{OUT}" stroke-width="12" stroke-linecap="round"/>'
              f'<path d="M30 190 L90 190 L86 270 Q60 300 34 270 Z" fill="#9aa3ae" {S}/>'
              f'<path d="M10 290 Q60 260 110 290 L110 300 L10 300 Z" fill="{SNOW}" {S4}/>')
    write(f"{D}/Shovel.svg", svg(120, 304, shovel))
    shadow(f"{D}/ShovelShadow.svg", 160, 36)


def prisoner():
    cap = (f'<path d="M-62 -90 Q-60 -150 0 -152 Q60 -150 62 -90 Z" fill="{ENEMY}" {S}/>'
           f'<path d="M-70 -92 L70 -92 L76 -78 L-76 -78 Z" fill="{ENEMY_DARK}" {S}/>'
           f'<path d="M-10 -150 L0 -190 L10 -150 Z" fill="{MUSTARD}" {S}/><circle cx="0" cy="-120" r="10" fill="{MUSTARD}" {S4}/>')
    moustache = f'<path d="M-30 -40 Q-16 -52 0 -42 Q16 -52 30 -40 Q16 -36 0 -38 Q-16 -36 -30 -40 Z" fill="#7a4a2a" {S4}/>'
    rope = (f'<path d="M-70 -300 Q0 -280 70 -300 M-72 -270 Q0 -250 72 -270" fill="none" stroke="#d9b36a" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M-70 -300 Q0 -280 70 -300 M-72 -270 Q0 -250 72 -270" fill="none" stroke="{OUT}" stroke-width="3"/>')
    p = Person("WarPrisoner", "WarArt/Prisoner", 1.0, top=ENEMY, bottom=ENEMY_DARK, body_extra=rope,
               front=cap + moustache, brows=f'<path d="M-36 -96 Q-22 -90 -10 -94 M10 -94 Q22 -90 36 -96" fill="none" {S} stroke-width="5"/>')
    sk = p.sk
    sk.anim("idle-1", 3.2, {"body": {"scale": [[0, [1, 1]], [1.0, [1.01, 0.99]], [1.6, [1.02, 1.0]], [3.2, [1, 1]]]},
                            "head": {"rotation": [[0, 0], [1.0, -4], [2.2, -4], [3.2, 0]]}},
            {"eyes": {"attachment": [[0, "eyes"], [1.2, "eyes-blink"], [1.34, "eyes"], [2.0, "eyes-look"], [2.8, "eyes"]]}})
    p.talk()
    sk.save()


def zoom():
    body = (f'<rect width="1920" height="1080" fill="{OLIVE_DARK}"/>'
            f'<rect x="120" y="60" width="1680" height="960" rx="40" fill="{OLIVE}" {S}/>'
            f'<path d="M240 60 L240 1020 M1680 60 L1680 1020" stroke="{OLIVE_DARK}" stroke-width="30"/>'
            + ''.join(f'<circle cx="{x}" cy="{y}" r="14" fill="#5c6534" {S4}/>' for x in (170, 1750) for y in (120, 540, 960)) +
            # the stencilled marks on the lid (shapes, no letters) the player may tap
            f'<g opacity="0.9" fill="{MUSTARD}"><path d="M360 170 L600 170 L560 230 L600 290 L360 290 L400 230 Z"/>'
            f'<path d="M680 170 L700 170 L700 290 L680 290 Z M730 170 L800 230 L730 290 Z M840 170 L900 170 L900 290 L840 290 Z"/></g>'
            # the brass lock plate behind the four wheels
            f'<rect x="510" y="390" width="900" height="420" rx="40" fill="#c9a04a" {S}/>'
            f'<rect x="540" y="420" width="840" height="360" rx="30" fill="none" stroke="#8a6a2a" stroke-width="6"/>'
            + ''.join(f'<circle cx="{x}" cy="{y}" r="12" fill="#8a6a2a"/>' for x in (550, 1370) for y in (430, 770)) +
            # the old stopwatch strapped on the box: stopped for good
            f'<circle cx="1520" cy="250" r="110" fill="{CREAM}" {S}/><circle cx="1520" cy="250" r="90" fill="none" stroke="#c9a04a" stroke-width="8"/>'
            + ''.join(f'<path d="M{1520 + 72 * c} {250 + 72 * s} L{1520 + 84 * c} {250 + 84 * s}" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>'
                      for c, s in ((1, 0), (0, 1), (-1, 0), (0, -1))) +
            f'<path d="M1520 250 L1520 190 M1520 250 L1566 270" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M1460 190 L1580 310 M1470 300 L1540 230" stroke="#9aa3ae" stroke-width="4"/>'
            f'<rect x="1500" y="120" width="40" height="30" rx="6" fill="#c9a04a" {S4}/>'
            f'<rect x="300" y="880" width="1320" height="60" rx="20" fill="{OLIVE_DARK}" {S4}/>')
    write(f"{Z}/WarBoxZoomBackground.svg", svg(1920, 1080, body))
    wheel = (f'<rect x="6" y="6" width="148" height="208" rx="20" fill="#f6efd8" {S}/>'
             f'<path d="M6 40 Q80 24 154 40 M6 180 Q80 196 154 180" fill="none" stroke="#c9bfa0" stroke-width="6"/>'
             f'<rect x="6" y="6" width="148" height="208" rx="20" fill="none" {S}/>')
    write(f"{Z}/Wheel.svg", svg(160, 220, wheel))
    up = f'<path d="M20 90 L80 20 L140 90 Z" fill="{RED}" {S}/>'
    write(f"{Z}/ButtonUp.svg", svg(160, 110, up))
    write(f"{Z}/ButtonDown.svg", svg(160, 110, f'<g transform="translate(0 110) scale(1 -1)">{up}</g>'))


def build():
    background()
    prisoner()
    zoom()
