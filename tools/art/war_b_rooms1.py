"""The field kitchen and the beach: backgrounds and their pickable items."""
from svgkit import OUT, svg, write
from war_b_kit import (CANVAS, CANVAS_DARK, CREAM, KHAKI, MUSTARD, OLIVE, RED, S, S4, S5, SAND, SKY, WATER,
                       WATER_DARK, WOOD, WOOD_DARK, cloud, crate, shadow, sky)

K = "Sprites/War/Kitchen"
B = "Sprites/War/Beach"


def tomato():
    return (f'<circle cx="55" cy="58" r="44" fill="{RED}" {S}/>'
            f'<ellipse cx="38" cy="42" rx="12" ry="8" fill="#ffffff" opacity="0.5"/>'
            f'<path d="M55 18 L40 8 L52 20 L44 28 L56 22 L68 30 L60 18 L72 10 Z" fill="#62b86a" {S4}/>')


def jar():
    return (f'<rect x="22" y="8" width="56" height="18" rx="5" fill="{RED}" {S4}/>'
            f'<path d="M18 30 Q14 30 14 40 L14 112 Q14 124 26 124 L74 124 Q86 124 86 112 L86 40 Q86 30 82 30 Z" fill="#d8f0f6" fill-opacity="0.8" {S4}/>'
            f'<rect x="26" y="48" width="14" height="56" rx="7" fill="#ffffff" opacity="0.7"/>')


def carrot():
    return (f'<path d="M20 40 Q30 22 60 24 L150 34 Q160 40 150 46 L60 58 Q28 60 20 40 Z" fill="#ee8a2e" {S}/>'
            f'<path d="M60 32 L64 40 M90 34 L94 44 M120 38 L122 44" stroke="#b8621a" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M22 40 L2 20 M22 40 L0 40 M22 40 L4 58" stroke="#62b86a" stroke-width="9" stroke-linecap="round"/>')


def kitchen():
    body = (f'<rect width="1920" height="1080" fill="#cdb67e"/>'
            # the canvas walls and the slanting roof of the tent, seen from inside
            f'<path d="M0 0 L1920 0 L1920 760 L0 760 Z" fill="{CANVAS}"/>'
            f'<path d="M0 0 L700 0 L160 760 L0 760 Z" fill="{CANVAS_DARK}" {S}/>'
            f'<path d="M1920 0 L1220 0 L1760 760 L1920 760 Z" fill="{CANVAS_DARK}" {S}/>'
            f'<path d="M700 0 L160 760 M1220 0 L1760 760" {S}/>'
            f'<path d="M960 0 L960 760" stroke="{WOOD_DARK}" stroke-width="26"/><path d="M960 0 L960 760" {S} fill="none"/>'
            f'<path d="M0 760 L1920 760 L1920 1080 L0 1080 Z" fill="#b9955e" {S}/>'
            + ''.join(f'<path d="M{i * 240} 760 L{i * 240 - 120} 1080" stroke="#a07e4a" stroke-width="5"/>' for i in range(10)) +
            # the lantern
            f'<path d="M960 80 L960 150" stroke="{OUT}" stroke-width="5"/><circle cx="960" cy="200" r="120" fill="#fff1b8" opacity="0.35"/>'
            f'<path d="M930 150 L990 150 L1000 250 L920 250 Z" fill="#ffe27a" {S5}/><rect x="915" y="245" width="90" height="18" rx="6" fill="{OUT}"/>'
            # the shelf on the left with tins
            f'<rect x="180" y="640" width="440" height="26" rx="6" fill="{WOOD}" {S}/>'
            f'<path d="M210 666 L240 720 M590 666 L560 720" stroke="{WOOD_DARK}" stroke-width="12" stroke-linecap="round"/>'
            + ''.join(f'<rect x="{210 + i * 70}" y="{560 + (i % 2) * 20}" width="52" height="{80 - (i % 2) * 20}" rx="6" fill="{["#d9534a", "#4fa3d9", "#f2b13a"][i % 3]}" {S4}/>'
                      f'<rect x="{210 + i * 70}" y="{590 + (i % 2) * 10}" width="52" height="18" fill="{CREAM}"/>' for i in (0, 1, 4, 5)) +
            # the stove and its steaming pot on the right
            f'<rect x="1380" y="560" width="360" height="300" rx="16" fill="#5b6070" {S}/>'
            f'<rect x="1420" y="700" width="120" height="90" rx="10" fill="#3a3e4a" {S4}/><path d="M1440 770 Q1480 720 1520 770" fill="#ff9a3a"/>'
            f'<path d="M1420 560 Q1420 430 1560 430 Q1700 430 1700 560 Z" fill="#9aa3ae" {S}/><rect x="1400" y="540" width="320" height="30" rx="10" fill="#7d8592" {S4}/>'
            f'<path d="M1500 400 Q1470 340 1510 300 Q1550 260 1520 200 M1600 400 Q1630 340 1590 300 Q1560 260 1600 210" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round" opacity="0.7"/>'
            f'<rect x="1660" y="300" width="30" height="260" fill="#5b6070" {S4}/>'
            # the table in the middle
            f'<rect x="560" y="640" width="820" height="40" rx="10" fill="{WOOD}" {S}/>'
            f'<path d="M600 680 L610 940 M1340 680 L1330 940 M860 680 L870 900 M1080 680 L1070 900" stroke="{WOOD_DARK}" stroke-width="22" stroke-linecap="round"/>'
            f'<path d="M620 660 L1320 660" stroke="#c98a52" stroke-width="6"/>'
            f'<rect x="660" y="560" width="140" height="84" rx="8" fill="#e8e2d0" {S4}/><path d="M670 580 L790 580" stroke="{RED}" stroke-width="8"/>'
            f'<ellipse cx="1200" cy="630" rx="90" ry="22" fill="{CREAM}" {S4}/>'
            + crate(120, 850, 220, 170) + crate(1560, 880, 200, 150) +
            f'<rect x="400" y="900" width="140" height="120" rx="8" fill="#8a6430" {S5}/>'
            + ''.join(f'<ellipse cx="{430 + i * 40}" cy="{900}" rx="22" ry="14" fill="#c48a58" {S4}/>' for i in range(3)))
    write(f"{K}/WarKitchenBackground.svg", svg(1920, 1080, body))
    write(f"{K}/Tomato.svg", svg(110, 110, tomato()))
    write(f"{K}/Jar.svg", svg(100, 132, jar()))
    write(f"{K}/Carrot.svg", svg(170, 70, carrot()))
    shadow(f"{K}/TomatoShadow.svg", 110, 30)
    shadow(f"{K}/JarShadow.svg", 100, 26)
    shadow(f"{K}/CarrotShadow.svg", 170, 26)


def necklace():
    return (f'<path d="M20 20 Q60 110 120 70 Q150 50 140 20" fill="none" stroke="#b8bec8" stroke-width="6" stroke-dasharray="2 8" stroke-linecap="round"/>'
            f'<g transform="rotate(-12 100 90)"><rect x="64" y="60" width="72" height="48" rx="18" fill="#d7dde6" {S4}/>'
            f'<path d="M78 76 L120 76 M78 90 L110 90" stroke="#8a93a3" stroke-width="5" stroke-linecap="round"/>'
            f'<circle cx="70" cy="84" r="5" fill="#8a93a3"/></g>'
            f'<g transform="rotate(16 60 100)"><rect x="34" y="78" width="66" height="44" rx="16" fill="#eef2f7" {S4}/>'
            f'<path d="M48 94 L86 94 M48 106 L76 106" stroke="#8a93a3" stroke-width="5" stroke-linecap="round"/></g>'
            f'<path d="M118 56 L128 46 M124 66 L138 64" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')


def beach():
    body = (sky('#9fdcf5', '#e6f7fc') + cloud(380, 140) + cloud(1500, 180, 1.3) +
            f'<path d="M0 470 L1920 470 L1920 700 L0 700 Z" fill="{WATER}"/>'
            f'<path d="M0 470 L1920 470" {S}/>'
            + ''.join(f'<path d="M{x} {y} q20 -12 40 0 q20 12 40 0" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
                      for x, y in ((200, 530), (620, 560), (1040, 520), (1400, 590), (1700, 540), (860, 640))) +
            f'<path d="M1500 470 Q1560 420 1620 440 Q1680 400 1740 470 Z" fill="#9aa5b1" {S5}/>'
            f'<path d="M0 700 Q300 660 640 690 Q1000 720 1300 680 Q1640 650 1920 690 L1920 1080 L0 1080 Z" fill="{SAND}" {S}/>'
            f'<path d="M0 700 Q300 660 640 690 Q1000 720 1300 680 Q1640 650 1920 690" fill="none" stroke="#ffffff" stroke-width="14" opacity="0.7"/>'
            + ''.join(f'<ellipse cx="{(i * 367) % 1900 + 10}" cy="{760 + (i * 89) % 300}" rx="14" ry="5" fill="#d8b87a"/>' for i in range(20)) +
            # rocks, a wooden post, a starfish and a shell
            f'<path d="M120 900 Q140 800 260 800 Q360 810 370 900 Z" fill="#9aa5b1" {S}/><path d="M300 900 Q320 840 400 850 Q450 870 440 900 Z" fill="#b6c0ca" {S}/>'
            f'<rect x="1560" y="640" width="40" height="240" rx="8" fill="{WOOD}" {S}/><path d="M1560 700 L1600 690" stroke="{WOOD_DARK}" stroke-width="6"/>'
            f'<path d="M1300 960 l14 -34 l14 34 l36 2 l-28 22 l10 36 l-32 -20 l-32 20 l10 -36 l-28 -22 Z" fill="#f08a5a" {S4}/>'
            f'<path d="M700 980 Q720 940 760 950 Q790 960 780 990 Z" fill="#fbe3d0" {S4}/>'
            # the seagull on the post
            f'<ellipse cx="1580" cy="620" rx="40" ry="24" fill="#ffffff" {S4}/><circle cx="1548" cy="596" r="18" fill="#ffffff" {S4}/>'
            f'<path d="M1532 598 L1510 604 L1532 608 Z" fill="{MUSTARD}" {S4}/><circle cx="1544" cy="592" r="4" fill="{OUT}"/>'
            f'<path d="M1590 610 Q1620 590 1630 612" fill="#c8ced8" {S4}/>'
            # a lifebuoy leaning on the post, a rowing boat pulled up the sand, a little crab
            f'<circle cx="1640" cy="830" r="62" fill="#ffffff" {S}/><circle cx="1640" cy="830" r="30" fill="{SAND}" {S4}/>'
            + ''.join(f'<path d="M{1640 + 31 * c} {830 + 31 * s} L{1640 + 61 * c} {830 + 61 * s}" stroke="{RED}" stroke-width="26"/>'
                      for c, s in ((0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))) +
            f'<circle cx="1640" cy="830" r="62" fill="none" {S}/><circle cx="1640" cy="830" r="30" fill="none" {S4}/>'
            f'<path d="M440 760 Q470 860 620 870 L900 870 Q1000 860 1030 760 Z" fill="#4fa3d9" {S}/>'
            f'<path d="M450 790 L1020 790" stroke="#ffffff" stroke-width="10"/><path d="M440 760 L1030 760" {S}/>'
            f'<path d="M600 760 L600 700 M600 700 L760 650" stroke="{WOOD_DARK}" stroke-width="12" stroke-linecap="round"/>'
            f'<ellipse cx="1420" cy="1010" rx="34" ry="22" fill="#e8574a" {S4}/><path d="M1390 996 L1370 976 M1450 996 L1470 976" stroke="#e8574a" stroke-width="8" stroke-linecap="round"/>'
            f'<circle cx="1408" cy="994" r="5" fill="{OUT}"/><circle cx="1432" cy="994" r="5" fill="{OUT}"/>')
    write(f"{B}/WarBeachBackground.svg", svg(1920, 1080, body))
    sand = (f'<path d="M20 128 Q50 100 90 112 Q120 96 150 110 Q176 104 190 128 Z" fill="{SAND}"/>'
            f'<path d="M20 128 Q50 100 90 112 M120 102 Q150 96 176 112" fill="none" stroke="#d8b87a" stroke-width="5" stroke-linecap="round"/>')
    write(f"{B}/MilitaryNecklace.svg", svg(200, 130, necklace() + sand))


def build():
    kitchen()
    cook()
    beach()


def cook():
    """The field cook tasting his soup: a decoration of the kitchen, not tappable."""
    from war_b_people import Person
    toque = (f'<path d="M-46 -104 L-46 -150 Q-80 -160 -70 -196 Q-50 -230 -14 -206 Q0 -240 30 -214 Q70 -226 72 -186 Q76 -156 46 -150 L46 -104 Z" fill="#ffffff" {S}/>'
             f'<path d="M-46 -112 L46 -112" stroke="#e0dccf" stroke-width="6"/>')
    moustache = f'<path d="M-34 -40 Q-18 -54 0 -42 Q18 -54 34 -40 Q30 -30 18 -34 Q8 -36 0 -34 Q-8 -36 -18 -34 Q-30 -30 -34 -40 Z" fill="#5a3a2a" {S4}/>'
    apron = (f'<path d="M-50 -330 L50 -330 L58 -120 L-58 -120 Z" fill="#ffffff" {S}/>'
             f'<path d="M-50 -330 Q0 -380 50 -330" fill="none" stroke="#ffffff" stroke-width="8"/>'
             f'<rect x="-24" y="-250" width="48" height="36" rx="6" fill="#f1ede2" {S4}/>')
    ladle = (f'<path d="M9 136 L-30 20" stroke="#9aa3ae" stroke-width="9" stroke-linecap="round"/>'
             f'<path d="M-52 30 Q-30 -2 -8 30 Q-30 44 -52 30 Z" fill="#9aa3ae" {S4}/>')
    p = Person("WarCook", "WarArt/Cook", 1.0, skin='#e8b48c', top=OLIVE, bottom='#5c6534', body_extra=apron,
               front=toque + moustache, hand_item=ladle,
               brows=f'<path d="M-36 -96 Q-22 -102 -10 -96 M10 -96 Q22 -102 36 -96" fill="none" {S} stroke-width="5"/>')
    sk = p.sk
    # lifts the ladle to his mouth, tastes, nods, lowers it
    sk.anim("idle", 4.0, {"arm": {"rotation": [[0, 0], [0.8, 150], [2.0, 150], [2.6, 0], [4.0, 0]]},
                          "head": {"rotation": [[0, 0], [1.0, 6], [1.6, -4], [2.0, 4], [2.6, 0]]}},
            {"mouth": {"attachment": [[0, "mouth"], [1.0, "mouth-o"], [1.5, "mouth-open"], [2.2, "mouth"]]},
             "eyes": {"attachment": [[0, "eyes"], [1.0, "eyes-blink"], [2.0, "eyes"], [3.3, "eyes-blink"], [3.42, "eyes"]]}})
    sk.save()
