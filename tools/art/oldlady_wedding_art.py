"""Backgrounds and sprites of the school aisle, the wedding and the party after it."""
from svgkit import OUT, svg, write

S = f'stroke="{OUT}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'
S4 = f'stroke="{OUT}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'


def px(x, y):
    return 960 + 100 * x, 540 - 100 * y


def aisle_background():
    b = '<rect width="1920" height="1080" fill="#f3e3b0"/>'
    b += f'<rect x="0" y="0" width="1920" height="22" fill="#d9c48a"/><path d="M0 22 H1920" {S}/>'
    b += '<rect x="0" y="620" width="1920" height="180" fill="#7fb08a"/>'
    b += f'<path d="M0 620 H1920" {S}/><rect x="0" y="606" width="1920" height="18" fill="#f4ead4" {S4}/>'
    for x in range(0, 1920, 120):
        b += f'<path d="M{x} 630 V800" stroke="#6a9a76" stroke-width="4"/>'
    # chequered floor
    for r, y in enumerate(range(800, 1080, 70)):
        for c, x in enumerate(range(0, 1920, 120)):
            b += f'<rect x="{x}" y="{y}" width="120" height="70" fill="{"#e9dcc4" if (r + c) % 2 else "#b8a48a"}"/>'
    b += f'<path d="M0 800 H1920" {S}/>'
    # class door (back into the class)
    b += (f'<rect x="130" y="300" width="260" height="500" fill="#f4ead4" {S}/>'
          f'<rect x="152" y="322" width="216" height="478" fill="#a8683a" {S}/>'
          f'<rect x="192" y="356" width="136" height="120" rx="10" fill="#bfe4f2" {S4}/><path d="M260 356 V476 M192 416 H328" {S4}/>'
          f'<circle cx="346" cy="580" r="11" fill="#f2b13a" {S4}/>'
          f'<rect x="200" y="250" width="120" height="40" rx="6" fill="#fbf7ee" {S4}/><circle cx="230" cy="270" r="10" fill="#e8574a"/><circle cx="260" cy="270" r="10" fill="#4fa3d9"/><circle cx="290" cy="270" r="10" fill="#62b86a"/>')
    # coat rail with coats (the hanger item hangs on the empty hook)
    b += f'<rect x="500" y="300" width="470" height="26" rx="8" fill="#a8683a" {S4}/>'
    for i, x in enumerate((540, 640, 760, 880)):
        b += f'<path d="M{x} 326 V346 Q{x} 360 {x + 12} 356" fill="none" {S4}/>'
        if i != 2:
            col = ['#e8574a', '#4fa3d9', '', '#62b86a'][i]
            b += (f'<path d="M{x} 350 Q{x - 50} 360 {x - 56} 420 L{x - 60} 560 L{x + 60} 560 L{x + 56} 420 Q{x + 50} 360 {x} 350 Z" fill="{col}" {S4}/>'
                  f'<path d="M{x} 350 L{x - 16} 440 M{x} 350 L{x + 16} 440" {S4}/>')
    b += f'<path d="M540 590 Q560 570 600 590 L620 640 L520 640 Z" fill="#f2b13a" {S4}/><path d="M836 600 L900 600 L904 640 L832 640 Z" fill="#e58fb0" {S4}/>'
    # window
    b += ('<g transform="translate(640 0)">'
          f'<rect x="1020" y="120" width="260" height="240" rx="8" fill="#f4ead4" {S}/><rect x="1040" y="140" width="220" height="200" fill="#bfe4f2" {S4}/>'
          f'<path d="M1150 140 V340 M1040 240 H1260" {S4} stroke-width="8"/><circle cx="1100" cy="190" r="22" fill="#fff6c8"/></g>')
    # display cabinet with trophies (the owl sits on it)
    b += ('<g transform="translate(140 0)">'
          f'<rect x="1150" y="480" width="300" height="320" fill="#a8683a" {S}/><rect x="1176" y="504" width="248" height="150" fill="#d8eef4" {S4}/>'
          f'<path d="M1176 580 H1424" {S4}/><path d="M1220 578 L1226 540 L1256 540 L1262 578 Z" fill="#f2b13a" {S4}/><circle cx="1241" cy="530" r="16" fill="#f2b13a" {S4}/>'
          f'<rect x="1320" y="548" width="60" height="30" fill="#e8574a" {S4}/><path d="M1300 650 L1330 610 L1360 650 Z" fill="#9a9aa3" {S4}/>'
          f'<rect x="1176" y="670" width="118" height="110" rx="6" fill="#b87a44" {S4}/><rect x="1306" y="670" width="118" height="110" rx="6" fill="#b87a44" {S4}/>'
          f'<rect x="1136" y="466" width="328" height="22" rx="6" fill="#b87a44" {S4}/></g>')
    # lockers (the bell hangs in the middle of the wall, clear of the HUD's corner)
    for i, x in enumerate(range(1640, 1920, 130)):
        col = ['#4fa3d9', '#e8574a', '#62b86a', '#f2b13a'][i % 4]
        b += (f'<rect x="{x}" y="440" width="124" height="360" fill="{col}" {S}/>'
              f'<path d="M{x + 30} 480 H{x + 94} M{x + 30} 500 H{x + 94} M{x + 30} 520 H{x + 94}" {S4}/><rect x="{x + 96}" y="600" width="12" height="40" rx="4" fill="{OUT}"/>')
    # a notice board
    b += (f'<rect x="520" y="80" width="340" height="170" rx="8" fill="#c9a06a" {S}/>'
          f'<rect x="550" y="100" width="90" height="110" fill="#fbf7ee" {S4} transform="rotate(-4 595 155)"/>'
          f'<rect x="670" y="104" width="80" height="70" fill="#fff6c8" {S4}/><rect x="770" y="110" width="70" height="100" fill="#e1f2e4" {S4} transform="rotate(5 805 160)"/>'
          f'<circle cx="595" cy="104" r="7" fill="#e8574a"/><circle cx="710" cy="108" r="7" fill="#4fa3d9"/><circle cx="805" cy="114" r="7" fill="#62b86a"/>'
          f'<path d="M565 140 H620 M565 160 H610 M565 180 H615" stroke="#b8b2bf" stroke-width="6"/>')
    write("Sprites/OldLady/SchoolAisle/OldLadySchoolAisleBackground.svg", svg(1920, 1080, b))
    write("Sprites/OldLady/SchoolAisle/OwlShadow.svg", svg(300, 60, '<ellipse cx="150" cy="30" rx="140" ry="24" fill="#2b2340" opacity="0.25"/>'))
    hanger = (f'<path d="M100 40 Q100 10 120 12 Q138 16 130 34 Q122 44 112 48 L104 58" fill="none" stroke="#9a9aa3" stroke-width="9" stroke-linecap="round"/>'
              f'<path d="M104 58 L12 120 Q4 128 14 130 L186 130 Q196 128 188 120 Z" fill="none" stroke="#9a9aa3" stroke-width="9" stroke-linejoin="round"/>'
              f'<path d="M104 58 L12 120 Q4 128 14 130 L186 130 Q196 128 188 120 Z" fill="none" {S4} stroke-width="2"/>')
    write("Sprites/OldLady/SchoolAisle/Hanger.svg", svg(200, 140, hanger))


def garden(sky_top, sky_bottom, grass, dusk=False):
    b = (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{sky_top}"/>'
         f'<stop offset="1" stop-color="{sky_bottom}"/></linearGradient></defs><rect width="1920" height="1080" fill="url(#sky)"/>')
    if dusk:
        b += '<circle cx="1500" cy="420" r="90" fill="#ffd27a" opacity="0.9"/>'
        for x, y in [(200, 80), (420, 150), (760, 60), (1100, 120), (1700, 90), (1320, 40)]:
            b += f'<circle cx="{x}" cy="{y}" r="4" fill="#fff6c8"/>'
    else:
        b += '<circle cx="1650" cy="130" r="70" fill="#fff2a8"/>'
        for cx, cy in [(300, 140), (900, 90), (1300, 170)]:
            b += f'<path d="M{cx - 80} {cy} Q{cx - 70} {cy - 40} {cx - 20} {cy - 30} Q{cx} {cy - 70} {cx + 50} {cy - 40} Q{cx + 100} {cy - 40} {cx + 90} {cy} Z" fill="#fff" {S4}/>'
    b += f'<path d="M0 520 Q300 430 700 500 T1400 470 T1920 500 V1080 H0 Z" fill="{"#6c9a6a" if dusk else "#8fca7e"}" {S4}/>'
    # little church on the hill
    b += (f'<rect x="1480" y="330" width="170" height="150" fill="#fbf7ee" {S4}/><path d="M1470 334 L1565 260 L1660 334 Z" fill="#e8574a" {S4}/>'
          f'<rect x="1530" y="200" width="70" height="90" fill="#fbf7ee" {S4}/><path d="M1520 204 L1565 150 L1610 204 Z" fill="#e8574a" {S4}/>'
          f'<path d="M1565 150 V120 M1552 132 H1578" {S4}/><path d="M1545 480 V420 Q1565 396 1585 420 V480" fill="#a8683a" {S4}/>'
          f'<circle cx="1565" cy="240" r="14" fill="{"#ffd27a" if dusk else "#bfe4f2"}" {S4}/>')
    b += f'<path d="M0 640 Q500 600 960 630 T1920 620 V1080 H0 Z" fill="{grass}" {S4}/>'
    for x in range(40, 1920, 90):  # tufts
        y = 700 + (x * 37) % 300
        b += f'<path d="M{x} {y} l8 -18 l6 16 l8 -14 l4 16" fill="none" stroke="#4f9e5a" stroke-width="4" stroke-linecap="round"/>'
    return b


def arch(cx, top, dusk=False):
    flowers = ['#e8574a', '#fbf7ee', '#e58fb0', '#f2b13a']
    b = (f'<path d="M{cx - 230} 760 V{top + 180} Q{cx - 230} {top} {cx} {top} Q{cx + 230} {top} {cx + 230} {top + 180} V760" fill="none" stroke="#fbf7ee" stroke-width="34"/>'
         f'<path d="M{cx - 230} 760 V{top + 180} Q{cx - 230} {top} {cx} {top} Q{cx + 230} {top} {cx + 230} {top + 180} V760" fill="none" {S4}/>')
    pts = [(cx - 230, y) for y in range(740, top + 170, -60)] + [(cx - 200, top + 80), (cx - 120, top + 20), (cx, top), (cx + 120, top + 20), (cx + 200, top + 80)] + [(cx + 230, y) for y in range(top + 170, 760, 60)]
    for i, (x, y) in enumerate(pts):
        b += f'<circle cx="{x}" cy="{y}" r="22" fill="{flowers[i % 4]}" {S4}/><circle cx="{x}" cy="{y}" r="6" fill="#f2b13a"/>'
        b += f'<path d="M{x + 18} {y + 10} q14 4 20 -10" fill="#62b86a" {S4} stroke-width="3"/>'
    return b


def chairs(xs, y, bow):
    b = ''
    for x in xs:
        b += (f'<rect x="{x - 40}" y="{y - 90}" width="80" height="90" rx="10" fill="#fbf7ee" {S4}/>'
              f'<path d="M{x - 46} {y} H{x + 46} M{x - 40} {y} V{y + 60} M{x + 40} {y} V{y + 60}" {S4} stroke-width="8"/>'
              f'<path d="M{x - 20} {y - 70} L{x} {y - 60} L{x - 20} {y - 50} Z M{x + 20} {y - 70} L{x} {y - 60} L{x + 20} {y - 50} Z" fill="{bow}" {S4} stroke-width="3"/>')
    return b


def sign_board(cx, cy, hearts):
    x0, y0 = cx - 120, cy - 90
    ch = 'stroke="#f4f1e6" stroke-opacity="0.9" fill="none" stroke-width="6" stroke-linecap="round"'
    b = (f'<path d="M{cx - 90} {cy + 60} L{cx - 130} {cy + 300} M{cx + 90} {cy + 60} L{cx + 130} {cy + 300} M{cx} {cy} L{cx + 30} {cy + 300}" {S} stroke-width="12"/>'
         f'<path d="M{cx - 90} {cy + 60} L{cx - 130} {cy + 300} M{cx + 90} {cy + 60} L{cx + 130} {cy + 300} M{cx} {cy} L{cx + 30} {cy + 300}" stroke="#a8683a" stroke-width="6"/>'
         f'<rect x="{x0 - 16}" y="{y0 - 16}" width="272" height="212" rx="10" fill="#a8683a" {S4}/><rect x="{x0}" y="{y0}" width="240" height="180" fill="#2f5d4a" {S4}/>'
         f'<rect x="{x0 - 20}" y="{y0 + 190}" width="280" height="16" rx="5" fill="#8a5530" {S4}/>')
    if hearts:  # two hearts joined, bunting of little flags
        for hx in (cx - 34, cx + 34):
            b += f'<path d="M{hx} {cy + 30} L{hx - 36} {cy - 6} Q{hx - 50} {cy - 40} {hx - 18} {cy - 44} Q{hx} {cy - 44} {hx} {cy - 24} Q{hx} {cy - 44} {hx + 18} {cy - 44} Q{hx + 50} {cy - 40} {hx + 36} {cy - 6} Z" {ch}/>'
    else:  # welcome: a wavy line, two rings
        b += f'<circle cx="{cx - 22}" cy="{cy - 10}" r="30" {ch}/><circle cx="{cx + 22}" cy="{cy - 10}" r="30" {ch}/>'
    b += f'<path d="M{x0 + 30} {y0 + 150} Q{cx - 40} {y0 + 130} {cx} {y0 + 150} T{x0 + 210} {y0 + 150}" {ch}/>'
    return b


def wedding_background():
    b = garden('#8fd0f0', '#d8f0f8', '#a6d98a')
    b += f'<path d="M860 1080 L920 700 L1000 700 L1060 1080 Z" fill="#e8574a" {S4}/><path d="M900 1080 L940 700 M1020 1080 L980 700" stroke="#f2b13a" stroke-width="5"/>'
    b += arch(960, 250)
    b += chairs([100, 230, 360, 490], 880, '#e58fb0') + chairs([1270, 1400], 880, '#e58fb0')
    b += chairs([170, 310, 450], 1020, '#e58fb0') + chairs([1300, 1440], 1020, '#e58fb0')
    # flower cart with a wheel missing (world (7.3, -2.4))
    b += (f'<path d="M1640 760 L1900 760 L1880 860 L1660 860 Z" fill="#c99a62" {S}/>'
          + ''.join(f'<circle cx="{x}" cy="{y}" r="26" fill="{c}" {S4}/>' for x, y, c in
                    [(1680, 740, '#e8574a'), (1730, 720, '#fbf7ee'), (1790, 730, '#e58fb0'), (1850, 740, '#f2b13a'), (1760, 700, '#e8574a')]) +
          f'<path d="M1900 790 L1930 770" {S} stroke-width="10"/>'
          f'<circle cx="1860" cy="900" r="50" fill="none" stroke="#a8683a" stroke-width="14"/><circle cx="1860" cy="900" r="50" fill="none" {S4}/>'
          f'<path d="M1690 860 L1672 912 L1700 916" fill="none" {S} stroke-width="10"/>')
    b += sign_board(1420, 640, False)
    write("Sprites/OldLady/Wedding/OldLadyWeddingBackground.svg", svg(1920, 1080, b))


def post_wedding_background():
    b = garden('#5a4a8a', '#f0a070', '#7fb86e', dusk=True)
    # string of lights
    bulbs = [(x, 110 + 60 * ((x % 640) / 320 - 1) ** 2) for x in range(20, 1920, 80)]
    b += '<path d="M' + ' L'.join(f'{x} {y:.0f}' for x, y in bulbs) + f'" fill="none" {S4}/>'
    for i, (x, y) in enumerate(bulbs):
        b += f'<circle cx="{x}" cy="{y + 16:.0f}" r="12" fill="{["#ffd27a", "#e58fb0", "#9fd3ee"][i % 3]}" {S4} stroke-width="3"/>'
    b += arch(960, 250, True)
    # long party table with what is left of the cake
    b += (f'<rect x="80" y="700" width="760" height="40" rx="6" fill="#fbf7ee" {S}/><path d="M80 740 Q460 790 840 740 L840 800 L80 800 Z" fill="#fbf7ee" {S4}/>'
          f'<path d="M120 800 V900 M800 800 V900" {S} stroke-width="10"/>'
          f'<rect x="380" y="600" width="160" height="100" rx="8" fill="#fbf7ee" {S4}/><rect x="410" y="540" width="100" height="60" rx="8" fill="#fbf7ee" {S4}/>'
          f'<path d="M380 640 Q460 660 540 640 M410 570 Q460 584 510 570" fill="none" stroke="#e58fb0" stroke-width="6"/>'
          f'<path d="M440 540 V500 M480 540 V500" {S4}/><circle cx="440" cy="494" r="10" fill="#4a4560" {S4}/><circle cx="480" cy="494" r="10" fill="#fbf7ee" {S4}/>'
          f'<path d="M360 700 L420 660 L400 700 Z" fill="#f2b13a" {S4}/>'
          + ''.join(f'<path d="M{x} 700 L{x + 10} 650 L{x + 30} 650 L{x + 40} 700 Z" fill="#fff6c8" fill-opacity="0.8" {S4} stroke-width="3"/>' for x in (160, 240, 620, 700)))
    # gift table on the right (the invitation lies on it)
    b += (f'<rect x="1380" y="740" width="380" height="34" rx="6" fill="#fbf7ee" {S}/><path d="M1400 774 V900 M1740 774 V900" {S} stroke-width="10"/>'
          f'<rect x="1420" y="650" width="100" height="90" fill="#4fa3d9" {S4}/><path d="M1470 650 V740 M1420 690 H1520" stroke="#f2b13a" stroke-width="10"/>'
          f'<rect x="1650" y="600" width="90" height="140" fill="#e58fb0" {S4}/><path d="M1695 600 V740" stroke="#fbf7ee" stroke-width="10"/>'
          f'<path d="M1680 600 Q1670 580 1695 590 Q1720 580 1710 600" fill="none" {S4}/>')
    b += sign_board(1040, 770, True)
    # fallen chairs and confetti
    b += chairs([1850], 900, '#e58fb0')
    for i in range(60):
        x, y = (i * 137) % 1900, 820 + (i * 53) % 250
        b += f'<rect x="{x}" y="{y}" width="10" height="6" fill="{["#e8574a", "#f2b13a", "#4fa3d9", "#e58fb0"][i % 4]}" transform="rotate({i * 29} {x} {y})"/>'
    write("Sprites/OldLady/PostWedding/OldLadyPostWeddingBackground.svg", svg(1920, 1080, b))


def small_sprites():
    chalk = (f'<path d="M10 34 L110 10 L120 28 L20 54 Z" fill="#fbf7ee" {S4}/><path d="M110 10 L120 28" {S4}/>'
             f'<path d="M30 40 L90 26" stroke="#e6e1d4" stroke-width="6"/>')
    write("Sprites/OldLady/Wedding/Chalk.svg", svg(130, 64, chalk))
    spokes = ''.join(f'<path d="M100 100 L{100 + 70 * c:.1f} {100 + 70 * s:.1f}" {S4} stroke-width="6"/>'
                     for c, s in [(1, 0), (0.5, 0.866), (-0.5, 0.866), (-1, 0), (-0.5, -0.866), (0.5, -0.866)])
    wheel = (f'<ellipse cx="100" cy="186" rx="80" ry="12" fill="#2b2340" opacity="0.2"/>'
             f'<circle cx="100" cy="100" r="80" fill="none" stroke="#a8683a" stroke-width="22"/><circle cx="100" cy="100" r="91" fill="none" {S4}/>'
             f'<circle cx="100" cy="100" r="69" fill="none" {S4}/>' + spokes + f'<circle cx="100" cy="100" r="16" fill="#f2b13a" {S4}/>')
    write("Sprites/OldLady/Wedding/Wheel1.svg", svg(200, 200, wheel))
    inv = (f'<path d="M14 20 L176 8 L186 108 L22 120 Z" fill="#fbf7ee" {S4}/><path d="M14 20 L100 70 L176 8" fill="none" {S4}/>'
           f'<circle cx="100" cy="72" r="14" fill="#e8574a" {S4} stroke-width="3"/><path d="M94 72 Q100 62 106 72 L100 80 Z" fill="#fbf7ee"/>')
    write("Sprites/OldLady/PostWedding/Invitation.svg", svg(200, 130, inv))


def build():
    aisle_background()
    wedding_background()
    post_wedding_background()
    small_sprites()
