"""Backgrounds and sprites of the OldLady school rooms: class, desk, aisle, blackboard."""
from svgkit import OUT, svg, write

S = f'stroke="{OUT}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'
S4 = f'stroke="{OUT}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
CH = 'stroke="#f4f1e6" stroke-opacity="0.92" fill="none" stroke-linecap="round" stroke-linejoin="round"'


def px(x, y):
    return 960 + 100 * x, 540 - 100 * y


def planks(y0, y1, colour, line):
    out = f'<rect x="0" y="{y0}" width="1920" height="{y1 - y0}" fill="{colour}"/>'
    y = y0 + 40
    row = 0
    while y < y1:
        out += f'<path d="M0 {y} H1920" stroke="{line}" stroke-width="3"/>'
        off = 120 if row % 2 else 0
        for x in range(off, 1920, 260):
            out += f'<path d="M{x} {y - 40} V{y}" stroke="{line}" stroke-width="3"/>'
        y += 44 + row * 3
        row += 1
    return out


def digits(d, x, y, s=1.0):
    """Chalk digits and signs as strokes (the rasteriser draws no text)."""
    shapes = {
        '2': 'M0 10 Q10 -4 22 6 Q28 18 0 40 H26', '+': 'M4 20 H24 M14 10 V30', '=': 'M2 14 H24 M2 26 H24',
        '4': 'M18 40 V0 L0 28 H28', '3': 'M0 4 Q22 -6 22 12 Q20 20 10 20 Q26 22 22 34 Q14 46 0 36',
        '7': 'M0 2 H26 L8 40', '1': 'M6 8 L14 0 V40', 'x': 'M2 8 L24 34 M24 8 L2 34', '?': 'M2 8 Q12 -6 22 6 Q26 16 12 22 V30 M12 38 V40',
    }
    out = ''
    for i, c in enumerate(d):
        if c in shapes:
            out += f'<path transform="translate({x + i * 34 * s} {y}) scale({s})" d="{shapes[c]}" {CH} stroke-width="{5 / s}"/>'
    return out


def blackboard(x0, y0, w, h, frame=24):
    return (f'<rect x="{x0 - frame}" y="{y0 - frame}" width="{w + 2 * frame}" height="{h + 2 * frame}" rx="10" fill="#a8683a" {S}/>'
            f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="#2f5d4a" {S4}/>'
            f'<path d="M{x0 + 30} {y0 + h - 40} Q{x0 + w / 2} {y0 + h - 70} {x0 + w - 40} {y0 + h - 30}" stroke="#4b7a64" stroke-width="40" fill="none" opacity="0.35"/>'
            f'<rect x="{x0 - 10}" y="{y0 + h + frame - 6}" width="{w + 20}" height="18" rx="6" fill="#8a5530" {S4}/>')


def class_background():
    b = '<rect width="1920" height="1080" fill="#cfe3d4"/>'
    for x in range(0, 1920, 64):  # faint wall stripes
        b += f'<rect x="{x}" y="0" width="32" height="600" fill="#c3dbca" opacity="0.6"/>'
    b += f'<rect x="0" y="0" width="1920" height="22" fill="#9cc3ad"/><path d="M0 22 H1920" {S}/>'
    b += planks(600, 1080, '#c98f55', '#a8703f')
    b += f'<rect x="0" y="560" width="1920" height="44" fill="#f4ead4" {S4}/>'
    # bunting of letters cards along the top
    for i, x in enumerate(range(400, 1250, 110)):
        col = ['#e8574a', '#f2b13a', '#4fa3d9', '#62b86a'][i % 4]
        b += f'<rect x="{x}" y="44" width="74" height="70" rx="8" fill="#fbf7ee" {S4}/><circle cx="{x + 37}" cy="79" r="20" fill="{col}"/>'
    b += f'<path d="M380 40 Q820 60 1260 40" fill="none" {S4}/>'
    # door on the left
    b += (f'<rect x="40" y="260" width="240" height="480" fill="#f4ead4" {S}/>'
          f'<rect x="62" y="282" width="196" height="458" fill="#a8683a" {S}/>'
          f'<rect x="96" y="316" width="128" height="120" rx="10" fill="#bfe4f2" {S4}/>'
          f'<path d="M160 316 V436 M96 376 H224" {S4}/>'
          f'<rect x="96" y="470" width="128" height="210" rx="8" fill="none" stroke="#8a5530" stroke-width="5"/>'
          f'<circle cx="232" cy="520" r="11" fill="#f2b13a" {S4}/>')
    # world map poster
    b += (f'<rect x="330" y="170" width="190" height="240" rx="6" fill="#fbf7ee" {S}/>'
          f'<rect x="350" y="190" width="150" height="120" fill="#9fd3ee" {S4}/>'
          f'<path d="M366 230 Q380 206 410 220 Q420 250 392 262 Q370 258 366 230 Z M430 214 Q470 200 486 230 Q480 270 446 286 Q430 250 430 214 Z" fill="#62b86a" {S4}/>'
          f'<path d="M356 340 H494 M356 364 H460 M356 388 H480" stroke="#b8b2bf" stroke-width="8" stroke-linecap="round"/>')
    # blackboard: world (-1.2, 2.1), 7.4 x 3.4
    b += blackboard(590, 160, 740, 340)
    b += digits('2+2=4', 640, 200) + digits('3x7=?', 640, 270) + digits('1+1=2', 640, 340, 0.8)
    b += f'<path d="M640 420 Q700 400 760 430 T880 420" {CH} stroke-width="5"/><path d="M640 456 H840" {CH} stroke-width="5" stroke-dasharray="30 16"/>'
    b += f'<rect x="720" y="506" width="40" height="12" rx="4" fill="#fbf7ee" {S4}/><rect x="1180" y="506" width="70" height="16" rx="6" fill="#e58fb0" {S4}/>'
    # clock above the board
    b += (f'<circle cx="1420" cy="120" r="62" fill="#fbf7ee" {S}/><circle cx="1420" cy="120" r="48" fill="none" stroke="#e8574a" stroke-width="4"/>'
          f'<path d="M1420 120 V84 M1420 120 L1446 132" {S}/><circle cx="1420" cy="120" r="6" fill="{OUT}"/>')
    # window on the right
    b += (f'<rect x="1560" y="150" width="290" height="270" rx="8" fill="#f4ead4" {S}/>'
          f'<rect x="1582" y="172" width="246" height="226" fill="#bfe4f2" {S4}/>'
          f'<circle cx="1660" cy="330" r="60" fill="#62b86a" {S4}/><circle cx="1760" cy="350" r="48" fill="#4f9e5a" {S4}/>'
          f'<path d="M1582 330 H1828" stroke="#bfe4f2" stroke-width="0"/>'
          f'<path d="M1705 172 V398 M1582 285 H1828" {S4} stroke-width="8"/>'
          f'<rect x="1548" y="416" width="314" height="22" rx="6" fill="#f4ead4" {S4}/>')
    # teacher's desk: world x 5.2 .. 8.8, top at y 0
    b += (f'<rect x="1480" y="540" width="360" height="26" rx="6" fill="#b87a44" {S}/>'
          f'<rect x="1496" y="566" width="328" height="150" fill="#a8683a" {S}/>'
          f'<rect x="1520" y="590" width="130" height="50" rx="6" fill="#b87a44" {S4}/><circle cx="1585" cy="615" r="7" fill="#f2b13a" {S4}/>'
          f'<rect x="1670" y="590" width="130" height="50" rx="6" fill="#b87a44" {S4}/><circle cx="1735" cy="615" r="7" fill="#f2b13a" {S4}/>')
    # globe and books on the desk
    b += (f'<path d="M1760 540 V520 H1800 V540 Z" fill="#8a5530" {S4}/><path d="M1780 520 V500" {S4}/>'
          f'<circle cx="1780" cy="450" r="52" fill="#4fa3d9" {S}/><path d="M1750 420 Q1780 410 1790 440 Q1770 470 1750 456 Z M1800 460 Q1820 450 1826 470 Q1810 490 1796 480 Z" fill="#62b86a" {S4}/>'
          f'<rect x="1500" y="500" width="120" height="40" rx="4" fill="#e8574a" {S4}/><rect x="1510" y="470" width="100" height="30" rx="4" fill="#4fa3d9" {S4}/>'
          f'<path d="M1640 536 L1700 536 L1706 516 L1650 512 Z" fill="#e8574a" {S4}/><path d="M1664 510 Q1672 494 1686 506" fill="none" stroke="#62b86a" stroke-width="4"/>')
    # the girl's empty desk at the bottom (world (-1.1, -3.9)): top surface and chair back
    b += (f'<path d="M740 900 L960 900 L975 960 L725 960 Z" fill="#c99a62" {S}/>'
          f'<rect x="725" y="960" width="250" height="24" fill="#a8683a" {S4}/>'
          f'<path d="M770 912 L880 910 L890 948 L766 950 Z" fill="#fbf7ee" {S4}/>'
          f'<path d="M776 924 H860 M776 936 H840" stroke="#b8b2bf" stroke-width="4"/>'
          f'<rect x="760" y="1000" width="180" height="60" rx="14" fill="#e8574a" {S}/><path d="M790 1060 V1080 M910 1060 V1080" {S}/>')
    # the other four desks (the classmates sit in front of them)
    for cx in (-6.6, -3.9, 1.7, 4.4):
        x, _ = px(cx, 0)
        b += (f'<path d="M{x - 110} 900 L{x + 110} 900 L{x + 125} 960 L{x - 125} 960 Z" fill="#c99a62" {S}/>'
              f'<rect x="{x - 125}" y="960" width="250" height="24" fill="#a8683a" {S4}/>'
              f'<rect x="{x - 120}" y="1040" width="240" height="40" fill="#e8574a" {S}/><path d="M{x - 100} 1040 V1020 M{x + 100} 1040 V1020" {S}/>')
    write("Sprites/OldLady/SchoolClass/OldLadySchoolClassBackground.svg", svg(1920, 1080, b))


def chalk_bag():
    b = (f'<path d="M70 250 Q60 120 80 70 L220 70 Q240 120 230 250 Z" {CH} stroke-width="7"/>'
         f'<path d="M80 70 L96 40 L120 70 L140 42 L160 70 L180 40 L200 70 L220 44" {CH} stroke-width="6"/>'
         f'<ellipse cx="120" cy="140" rx="16" ry="20" {CH} stroke-width="6"/><ellipse cx="182" cy="140" rx="16" ry="20" {CH} stroke-width="6"/>'
         f'<path d="M100 250 Q150 270 200 250 L210 290 M90 290 L210 290" {CH} stroke-width="6"/>'
         + digits('?', 236, 40, 1.4) + digits('?', 20, 90, 1.0))
    write("Sprites/OldLady/SchoolClass/BlackboardBag.svg", svg(300, 320, b))


# where each feature's tap point sits in the 600 x 600 face box (y down): the forehead for the
# head (clear of the other features), the middle of the eyes, the nose and the mouth
FEATURE_CENTRE_Y = {"Head": 122, "Eye": 270, "Nose": 358, "Mouth": 455}


def feature_half_height(group):
    """Half the height of a feature's picture: enough to keep the whole 600 x 600 face box in it."""
    return max(FEATURE_CENTRE_Y[group], 600 - FEATURE_CENTRE_Y[group])


def chalk_face_parts():
    """The four options of each feature, drawn in chalk in a 600 x 600 box around the face centre (300, 300).
    Heads 2, eyes 2, nose 3 and mouth 1 make the masked man: long face, black curls, thick brows,
    big round nose, thin moustache over a gap-toothed grin."""
    heads = [
        f'<ellipse cx="300" cy="310" rx="190" ry="200" {CH} stroke-width="12"/><path d="M110 300 Q80 320 110 350 M490 300 Q520 320 490 350" {CH} stroke-width="10"/>',
        f'<rect x="120" y="120" width="360" height="380" rx="60" {CH} stroke-width="12"/><path d="M120 170 L120 100 H480 V170" {CH} stroke-width="12"/><path d="M140 100 V150 M180 100 V150 M220 100 V150 M260 100 V150 M300 100 V150 M340 100 V150 M380 100 V150 M420 100 V150 M460 100 V150" {CH} stroke-width="6"/>',
        f'<path d="M160 200 Q140 420 230 520 Q300 580 370 520 Q460 420 440 200 Z" {CH} stroke-width="12"/>'
        + ''.join(f'<circle cx="{x}" cy="{y}" r="36" fill="#f4f1e6" fill-opacity="0.85" stroke="#f4f1e6"/>' for x, y in
                  [(170, 190), (220, 130), (290, 110), (360, 120), (420, 160), (450, 220), (150, 250)])
        + f'<path d="M150 300 Q130 320 152 350 M450 300 Q470 320 448 350" {CH} stroke-width="10"/>',
        f'<ellipse cx="300" cy="320" rx="170" ry="215" {CH} stroke-width="12"/><path d="M140 230 Q180 110 300 110 Q420 110 462 230 Q400 160 250 170 Q200 170 140 230 Z" fill="#f4f1e6" fill-opacity="0.8" stroke="#f4f1e6"/>',
    ]
    eyes = [
        f'<circle cx="230" cy="270" r="14" fill="#f4f1e6"/><circle cx="370" cy="270" r="14" fill="#f4f1e6"/><path d="M200 230 Q230 220 260 230 M340 230 Q370 220 400 230" {CH} stroke-width="7"/>',
        f'<path d="M196 276 Q230 256 264 276 M336 276 Q370 256 404 276" {CH} stroke-width="9"/><path d="M200 284 Q230 296 260 284 M340 284 Q370 296 400 284" {CH} stroke-width="6"/>',
        f'<ellipse cx="230" cy="276" rx="26" ry="30" {CH} stroke-width="8"/><ellipse cx="370" cy="276" rx="26" ry="30" {CH} stroke-width="8"/><circle cx="234" cy="282" r="11" fill="#f4f1e6"/><circle cx="374" cy="282" r="11" fill="#f4f1e6"/>'
        f'<path d="M184 222 L276 234 L274 210 L186 200 Z M324 234 L416 222 L414 200 L326 210 Z" fill="#f4f1e6" stroke="#f4f1e6" stroke-width="6" stroke-linejoin="round"/>',
        f'<circle cx="230" cy="276" r="44" {CH} stroke-width="8"/><circle cx="370" cy="276" r="44" {CH} stroke-width="8"/><path d="M274 272 Q300 258 326 272 M186 270 L150 250 M414 270 L450 250" {CH} stroke-width="7"/><circle cx="230" cy="278" r="10" fill="#f4f1e6"/><circle cx="370" cy="278" r="10" fill="#f4f1e6"/>',
    ]
    noses = [
        f'<circle cx="300" cy="350" r="16" {CH} stroke-width="8"/>',
        f'<path d="M300 300 L350 384 L296 384" {CH} stroke-width="8"/>',
        f'<path d="M292 300 Q350 330 340 380 Q320 396 292 380" {CH} stroke-width="8"/>',
        f'<circle cx="300" cy="358" r="40" {CH} stroke-width="9"/><path d="M270 386 Q262 398 276 400 M330 386 Q338 398 324 400" {CH} stroke-width="6"/>',
    ]
    mouths = [
        f'<path d="M236 440 Q300 490 364 440" {CH} stroke-width="9"/>',
        f'<path d="M240 418 Q270 406 298 416 Q330 406 360 418" {CH} stroke-width="8"/><path d="M236 446 Q300 500 364 446 Z" {CH} stroke-width="8"/>'
        f'<path d="M270 452 V474 M292 454 V480 M310 454 V480 M330 452 V474" {CH} stroke-width="6"/>',
        f'<path d="M250 452 H350" {CH} stroke-width="9"/><path d="M200 430 Q210 540 300 560 Q390 540 400 430 Q360 500 300 496 Q240 500 200 430 Z" {CH} stroke-width="8"/>',
        f'<path d="M210 440 Q240 400 300 420 Q360 400 390 440 Q360 430 340 450 Q320 436 300 446 Q280 436 260 450 Q240 430 210 440 Z" fill="#f4f1e6" fill-opacity="0.85" stroke="#f4f1e6" stroke-width="4"/><path d="M270 478 Q300 490 330 478" {CH} stroke-width="7"/>',
    ]
    # Each option's picture is centred on its feature's tap point (the box moves, not the face),
    # so the option object sits on its own collider: a tap at its position hits that feature.
    for group, parts in (("Head", heads), ("Eye", eyes), ("Nose", noses), ("Mouth", mouths)):
        half = feature_half_height(group)
        top = FEATURE_CENTRE_Y[group] - half
        for i, body in enumerate(parts):
            write(f"Sprites/OldLady/Blackboard/{group}{i}.svg", svg(600, 2 * half, body, (0, top, 600, 2 * half)))
    # the composed face, small, for the class blackboard
    face = heads[2] + eyes[2] + noses[3] + mouths[1]
    write("Sprites/OldLady/SchoolClass/BlackboardFace.svg", svg(600, 600, face))


def blackboard_background():
    b = '<rect width="1920" height="1080" fill="#8a5530"/>'
    for y in range(0, 1080, 36):
        b += f'<path d="M0 {y} H1920" stroke="#7a4a28" stroke-width="3"/>'
    b += blackboard(120, 80, 1680, 880, 40)
    b += digits('2+2=4', 200, 230, 1.2) + digits('3x7=?', 200, 320, 1.2)
    b += f'<path d="M1500 160 Q1600 120 1700 170 M1520 210 H1700" {CH} stroke-width="6"/>'
    b += f'<path d="M180 860 Q400 820 600 880" stroke="#f4f1e6" stroke-opacity="0.15" stroke-width="50" fill="none"/>'
    b += f'<rect x="420" y="990" width="70" height="22" rx="8" fill="#fbf7ee" {S4}/><rect x="1360" y="986" width="120" height="30" rx="10" fill="#e58fb0" {S4}/>'
    write("Sprites/OldLady/Blackboard/OldLadyBlackboardBackground.svg", svg(1920, 1080, b))


def desk_background():
    b = '<rect width="1920" height="1080" fill="#c99a62"/>'
    for y in range(20, 1080, 70):
        b += f'<path d="M0 {y} Q480 {y + 18} 960 {y} T1920 {y}" fill="none" stroke="#b8864e" stroke-width="6"/>'
    b += '<ellipse cx="1600" cy="300" rx="90" ry="30" fill="none" stroke="#b07c44" stroke-width="5"/>'
    # an old carved heart and an ink stain
    b += f'<path d="M260 200 Q240 170 270 160 Q290 160 290 186 Q290 160 310 160 Q340 170 320 200 L290 236 Z" fill="none" stroke="#8a5530" stroke-width="6"/>'
    b += '<path d="M1680 820 Q1720 780 1760 820 Q1800 860 1740 880 Q1690 900 1680 860 Z" fill="#3a4a8a" opacity="0.6"/>'
    write("Sprites/OldLady/SchoolDesk/OldLadySchoolClassDeskBackground.svg", svg(1920, 1080, b))


def exam_paper():
    """The exam sheet; it covers the drawing area (world x -3.57 .. 4.13, y -3.77 .. 4.42)."""
    # the exam sheet under the drawing area (world x -3.57 .. 4.13, y -3.77 .. 4.42)
    p = (f'<path d="M598 56 L1394 48 L1402 1010 L590 1016 Z" fill="#2b2340" opacity="0.18" transform="translate(14 14)"/>'
          f'<path d="M598 56 L1394 48 L1402 1010 L590 1016 Z" fill="#fbf7ee" {S}/>')
    for y in range(100, 1000, 42):
        p += f'<path d="M606 {y} H1390" stroke="#cfe3f0" stroke-width="3"/>'
    p += f'<path d="M680 56 V1012" stroke="#f2a0a0" stroke-width="4"/>'
    # the task's heading: a scribble and four little strokes (four lines)
    p += f'<path d="M720 86 Q760 66 800 86 T880 86 T960 86" fill="none" stroke="{OUT}" stroke-width="5"/>'
    p += ''.join(f'<path d="M{1010 + i * 30} 92 L{1030 + i * 30} 70" stroke="#e8574a" stroke-width="6" stroke-linecap="round"/>' for i in range(4))
    p += f'<circle cx="1200" cy="80" r="20" fill="none" stroke="#e8574a" stroke-width="5"/>'
    # school stamp
    p += f'<circle cx="1310" cy="950" r="40" fill="none" stroke="#4fa3d9" stroke-width="5"/><path d="M1290 950 L1306 966 L1334 934" fill="none" stroke="#4fa3d9" stroke-width="6"/>'
    write("Sprites/OldLady/SchoolDesk/Paper.svg", svg(826, 982, p, (590, 48, 826, 982)))


def small_sprites():
    write("Sprites/OldLady/SchoolDesk/Dot.svg", svg(60, 60, f'<circle cx="30" cy="30" r="20" fill="{OUT}"/><circle cx="24" cy="24" r="6" fill="#6a6480"/>'))
    pencil = (f'<path d="M30 60 L330 30 L350 50 L50 90 Z" fill="#f2b13a" {S4}/>'
              f'<path d="M330 30 L390 36 L350 50 Z" fill="#f3d7a8" {S4}/><path d="M376 34 L390 36 L380 42 Z" fill="{OUT}"/>'
              f'<path d="M30 60 L6 66 Q0 80 12 88 L50 90 Z" fill="#e58fb0" {S4}/><path d="M22 62 L36 90" stroke="#9a9aa3" stroke-width="8"/>')
    write("Sprites/OldLady/SchoolDesk/Pencil.svg", svg(400, 110, pencil))
    write("Sprites/OldLady/SchoolDesk/PencilShadow.svg", svg(400, 110, '<path d="M30 80 L380 50 L380 70 L40 104 Z" fill="#2b2340" opacity="0.22"/>'))
    write("Sprites/OldLady/SchoolClass/Pencil.svg", svg(200, 60, f'<g transform="scale(0.5)">{pencil}</g>'))
    eraser = (f'<path d="M20 80 L200 40 L260 80 L80 124 Z" fill="#f08a9a" {S4}/>'
              f'<path d="M80 124 L260 80 L260 110 L80 156 Z" fill="#d9687a" {S4}/><path d="M20 80 L80 124 L80 156 L20 110 Z" fill="#c45a6c" {S4}/>'
              f'<path d="M120 70 L170 58" stroke="#fbf7ee" stroke-width="8" stroke-linecap="round"/>')
    write("Sprites/OldLady/SchoolDesk/Eraser.svg", svg(280, 170, eraser))
    glass = (f'<path d="M138 132 L214 208" stroke="#8a5530" stroke-width="30" stroke-linecap="round"/><path d="M138 132 L214 208" {S4} stroke-width="4" fill="none"/>'
             f'<circle cx="100" cy="94" r="74" fill="#bfe4f2" fill-opacity="0.7" stroke="#9a9aa3" stroke-width="18"/>'
             f'<circle cx="100" cy="94" r="84" fill="none" {S4}/><circle cx="100" cy="94" r="64" fill="none" {S4}/>'
             f'<path d="M60 70 Q76 46 104 44" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round"/>')
    write("Sprites/OldLady/SchoolClass/MagnifyingGlass.svg", svg(240, 240, glass))


def build():
    class_background()
    chalk_bag()
    chalk_face_parts()
    blackboard_background()
    desk_background()
    exam_paper()
    small_sprites()
