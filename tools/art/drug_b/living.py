"""The party living room: background (night window, couch, rug, fairy lights), the air conditioner,
the stereo speakers skeleton, the saloon door skeleton (shared with the kitchen), shadows."""
from kit import (CREAM, GREY, GREY_DARK, INK, LILAC, MUSTARD, NIGHT, NIGHT2, PINK, RED, S, S4, S8, SKY,
                 TEAL, WOOD, WOOD_DARK, cassette, note, rot, shadow)
from svgkit import OUT, Skeleton, svg, write

D = "Sprites/Drug/Living"
ART = "DrugArt/Party"
WALL, WALL_DARK, FLOOR, FLOOR_DARK = '#e9dcf5', '#d5c2ea', '#d9a66b', '#b9834c'
COUCH, COUCH_DARK = '#f08a7a', '#c9665a'
FLOOR_Y = 740


def fairy_lights(y0=70):
    out = f'<path d="M0 {y0} Q240 {y0 + 60} 480 {y0} T960 {y0} T1440 {y0} T1920 {y0}" fill="none" stroke="{OUT}" stroke-width="4"/>'
    cols = (MUSTARD, PINK, SKY, '#9fe08a', RED)
    for i in range(24):
        x = 40 + i * 80
        t = (x % 480) / 480
        y = y0 + 60 * 4 * t * (1 - t) * (1 if (x // 480) % 2 == 0 else -1) * 0.5 + 12
        out += f'<ellipse cx="{x}" cy="{y + 14}" rx="10" ry="14" fill="{cols[i % 5]}" {S4}/>'
    return out


def window():
    x, y, w, h = 390, 170, 360, 300
    city = ''.join(f'<rect x="{x + 10 + i * 58}" y="{y + h - 60 - (i * 37) % 110}" width="48" height="{70 + (i * 37) % 110}" fill="{NIGHT2}"/>'
                   for i in range(6))
    lit = ''.join(f'<rect x="{x + 22 + (i * 53) % 320}" y="{y + h - 40 - (i * 29) % 120}" width="10" height="14" fill="{MUSTARD}"/>' for i in range(14))
    return (f'<rect x="{x - 16}" y="{y - 16}" width="{w + 32}" height="{h + 32}" rx="10" fill="{CREAM}" {S}/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{NIGHT}" {S}/>' + city + lit +
            f'<circle cx="{x + 280}" cy="{y + 70}" r="34" fill="#fff4c4"/><circle cx="{x + 294}" cy="{y + 60}" r="30" fill="{NIGHT}"/>'
            f'<path d="M{x + w / 2} {y} L{x + w / 2} {y + h} M{x} {y + h / 2} L{x + w} {y + h / 2}" stroke="{CREAM}" stroke-width="14"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="none" {S}/>'
            f'<rect x="{x - 30}" y="{y + h + 10}" width="{w + 60}" height="22" rx="6" fill="{CREAM}" {S}/>')


def doorway():
    """The kitchen doorway on the left, where the swinging doors hang."""
    return (f'<rect x="40" y="250" width="290" height="{FLOOR_Y - 240}" fill="#fff3d6" {S}/>'
            f'<rect x="56" y="268" width="258" height="{FLOOR_Y - 270}" fill="#f7d9a0"/>'
            f'<rect x="150" y="300" width="120" height="120" rx="10" fill="#fbf3dc" {S4}/>'
            f'<path d="M60 {FLOOR_Y - 30} L310 {FLOOR_Y - 30}" stroke="#e8c27a" stroke-width="10"/>'
            f'<rect x="28" y="236" width="314" height="30" rx="8" fill="{WOOD}" {S}/>')


def couch():
    x0, x1 = 430, 1010
    return (f'<rect x="{x0}" y="520" width="{x1 - x0}" height="160" rx="40" fill="{COUCH}" {S}/>'
            + ''.join(f'<path d="M{x0 + 40 + i * 180} 540 Q{x0 + 130 + i * 180} 520 {x0 + 220 + i * 180} 540 L{x0 + 220 + i * 180} 640 L{x0 + 40 + i * 180} 640 Z" fill="#f6a193" {S4}/>' for i in range(3)) +
            f'<rect x="{x0 - 30}" y="600" width="{x1 - x0 + 60}" height="110" rx="30" fill="{COUCH_DARK}" {S}/>'
            f'<rect x="{x0 - 50}" y="570" width="80" height="150" rx="30" fill="{COUCH}" {S}/>'
            f'<rect x="{x1 - 30}" y="570" width="80" height="150" rx="30" fill="{COUCH}" {S}/>'
            f'<rect x="{x0 - 20}" y="710" width="30" height="34" fill="{WOOD_DARK}" {S4}/><rect x="{x1 - 10}" y="710" width="30" height="34" fill="{WOOD_DARK}" {S4}/>')


def armchair():
    x = 1270
    return (f'<rect x="{x - 120}" y="540" width="240" height="150" rx="40" fill="{TEAL}" {S}/>'
            f'<rect x="{x - 140}" y="620" width="280" height="100" rx="30" fill="#3fa393" {S}/>'
            f'<rect x="{x - 160}" y="600" width="60" height="130" rx="24" fill="{TEAL}" {S}/>'
            f'<rect x="{x + 100}" y="600" width="60" height="130" rx="24" fill="{TEAL}" {S}/>')


def shelf():
    books = ''.join(f'<rect x="{760 + i * 30}" y="{306 - (i % 3) * 8}" width="26" height="{74 + (i % 3) * 8}" rx="3" fill="{c}" {S4}/>'
                    for i, c in enumerate((RED, TEAL, MUSTARD, LILAC, SKY, PINK)))
    return (books + f'<rect x="740" y="380" width="330" height="20" rx="6" fill="{WOOD}" {S}/>'
            )


def side_table():
    return (f'<rect x="1060" y="640" width="80" height="100" fill="{WOOD_DARK}" {S}/>'
            f'<ellipse cx="1100" cy="640" rx="66" ry="18" fill="{WOOD}" {S}/>')


def rug():
    return (f'<ellipse cx="980" cy="900" rx="620" ry="120" fill="#f6c56b" {S}/>'
            f'<ellipse cx="980" cy="900" rx="540" ry="92" fill="none" stroke="{RED}" stroke-width="8" stroke-dasharray="22 18"/>')


def poster():
    return (f'<rect x="1090" y="320" width="120" height="160" rx="6" fill="{NIGHT2}" {S}/>'
            + note(1130, 430, 1.2, MUSTARD) + f'<circle cx="1180" cy="360" r="14" fill="{PINK}"/>')


def background():
    floor = (f'<rect x="0" y="{FLOOR_Y}" width="1920" height="{1080 - FLOOR_Y}" fill="{FLOOR}"/>'
             + ''.join(f'<path d="M0 {FLOOR_Y + 40 + i * 70} L1920 {FLOOR_Y + 40 + i * 70}" stroke="{FLOOR_DARK}" stroke-width="4"/>' for i in range(5))
             + ''.join(f'<path d="M{(i * 211) % 1920} {FLOOR_Y + 40 + (i % 5) * 70} l0 70" stroke="{FLOOR_DARK}" stroke-width="4"/>' for i in range(22)))
    body = (f'<rect width="1920" height="1080" fill="{WALL}"/>'
            + ''.join(f'<path d="M{i * 120} 0 L{i * 120} {FLOOR_Y}" stroke="{WALL_DARK}" stroke-width="30" opacity="0.5"/>' for i in range(17)) +
            f'<rect x="0" y="0" width="1920" height="30" fill="{WALL_DARK}"/>'
            + fairy_lights() + window() + doorway() + shelf() + poster() + floor +
            f'<rect x="0" y="{FLOOR_Y - 24}" width="1920" height="28" fill="{CREAM}" {S}/>'
            + rug() + couch() + armchair() + side_table())
    write(f"{D}/DrugExtasisLivingBackground.svg", svg(1920, 1080, body))


def ac():
    """The wall air conditioner (its display window is left blank: the room writes the degrees)."""
    body = (f'<rect x="10" y="10" width="400" height="130" rx="26" fill="#f7f8fb" {S}/>'
            f'<path d="M30 108 L390 108" stroke="{GREY}" stroke-width="6"/>'
            + ''.join(f'<path d="M40 {118 + i * 8} L380 {118 + i * 8}" stroke="{GREY_DARK}" stroke-width="3"/>' for i in range(2)) +
            f'<rect x="280" y="34" width="110" height="54" rx="10" fill="#2f3a4a" {S4}/>'
            f'<circle cx="44" cy="44" r="8" fill="#7de0a0" {S4}/>'
            f'<path d="M60 146 Q90 170 70 196 M160 146 Q190 170 170 196" fill="none" stroke="{SKY}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>')
    write(f"{D}/AC.svg", svg(420, 200, body))


def speakers():
    """The stereo: two speaker towers and a deck; cones pump to the music."""
    sk = Skeleton("DrugSpeakers", ART, [-220, 0, 440, 520])
    box = (f'<rect x="-70" y="-420" width="140" height="420" rx="16" fill="{INK}" {S}/>'
           f'<circle cx="0" cy="-340" r="34" fill="#5a5870" {S4}/>')
    cone = f'<circle r="58" fill="#5a5870" {S}/><circle r="36" fill="#2a2838" {S4}/><circle r="12" fill="{GREY}" {S4}/>'
    deck = (f'<rect x="-90" y="-130" width="180" height="130" rx="12" fill="{WOOD}" {S}/>'
            f'<rect x="-74" y="-112" width="148" height="50" rx="6" fill="#2f3a4a" {S4}/>'
            f'<circle cx="-44" cy="-30" r="12" fill="{MUSTARD}" {S4}/><circle cx="0" cy="-30" r="12" fill="{RED}" {S4}/><circle cx="44" cy="-30" r="12" fill="{CREAM}" {S4}/>')
    sk.bone("left", "root", (-150, 0))
    sk.bone("right", "root", (150, 0))
    sk.bone("deck", "root", (0, 0))
    sk.bone("coneL", "left", (0, 160))
    sk.bone("coneR", "right", (0, 160))
    sk.bone("notes", "root", (0, 440))
    sk.part("box", "box", (-76, -426, 152, 432), box)
    sk.part("deck", "deck", (-96, -136, 192, 142), deck)
    sk.part("cone", "cone", (-64, -64, 128, 128), cone)
    notes = note(-110, 0, 1.2, PINK) + note(60, -40, 1.0, MUSTARD) + note(-20, -80, 0.9, SKY)
    sk.part("notes", "notes", (-140, -150, 260, 170), notes)
    wild = notes + note(120, -110, 1.1, '#9fe08a') + note(-150, -110, 1.0, RED)
    sk.part("notes-wild", "notes_wild", (-180, -190, 340, 210), wild)
    for s, b, a in (("left", "left", "box"), ("right", "right", "box"), ("deck", "deck", "deck"),
                    ("coneL", "coneL", "cone"), ("coneR", "coneR", "cone"), ("notes", "notes", None)):
        sk.slot(s, b, a)
    sk.anim("quiet", 1.0, {"coneL": {"scale": [[0, [1, 1]]]}, "coneR": {"scale": [[0, [1, 1]]]}},
            {"notes": {"attachment": [[0, None]]}})
    pump = lambda d, big: [[round(d * i / 4, 3), [big, big] if i % 2 else [1, 1]] for i in range(5)]
    sk.anim("music-1", 2.0, {"coneL": {"scale": pump(2.0, 1.08)}, "coneR": {"scale": pump(2.0, 1.08)},
                             "notes": {"position": [[0, [0, 0]], [2.0, [0, 60]]]}},
            {"notes": {"attachment": [[0, "notes"]], "alpha": [[0, 0], [0.5, 1], [1.5, 1], [2.0, 0]]}})
    sk.anim("music-2", 0.5, {"coneL": {"scale": pump(0.5, 1.2)}, "coneR": {"scale": pump(0.5, 1.2)},
                             "left": {"scale": [[0, [1, 1]], [0.125, [1.03, 1.02]], [0.25, [1, 1]], [0.375, [1.03, 1.02]], [0.5, [1, 1]]]},
                             "right": {"scale": [[0, [1, 1]], [0.125, [1.03, 1.02]], [0.25, [1, 1]], [0.375, [1.03, 1.02]], [0.5, [1, 1]]]},
                             "notes": {"position": [[0, [0, 0]], [0.5, [0, 30]]], "rotation": [[0, -5], [0.25, 5], [0.5, -5]]}},
            {"notes": {"attachment": [[0, "notes-wild"]]}})
    sk.save()


def saloon_door():
    """Two half-height swinging leaves hung in a doorway, hinged at the jambs (root between them, at the
    leaves' bottom). "vaiven" swings to and fro and settles; "open" swings open once; "idle" is still."""
    sk = Skeleton("DrugSaloonDoor", ART, [-150, -60, 300, 420])
    leaf = (f'<path d="M0 0 L120 0 L120 -300 Q60 -330 0 -300 Z" fill="{WOOD}" {S}/>'
            + ''.join(f'<rect x="16" y="{-272 + i * 70}" width="88" height="50" rx="6" fill="#c58a52" {S4}/>' for i in range(4)))
    sk.bone("hingeL", "root", (-130, 0))
    sk.bone("hingeR", "root", (130, 0))
    sk.part("leaf-l", "leaf_l", (-4, -334, 128, 338), leaf)
    sk.part("leaf-r", "leaf_r", (-124, -334, 128, 338), f'<g transform="scale(-1 1)">{leaf}</g>')
    sk.slot("leafL", "hingeL", "leaf-l")
    sk.slot("leafR", "hingeR", "leaf-r")
    # the swing is a squash of each leaf towards its hinge, as seen from the front
    sw = lambda seq: [[t, [s, 1]] for t, s in seq]
    swing = [(0, 1), (0.25, 0.25), (0.5, 0.9), (0.75, 0.45), (1.0, 0.85), (1.25, 0.7), (1.5, 1)]
    sk.anim("vaiven", 1.5, {"hingeL": {"scale": sw(swing)}, "hingeR": {"scale": sw(swing)}})
    sk.anim("open", 1.5, {"hingeL": {"scale": sw(swing)}, "hingeR": {"scale": sw(swing)}})
    sk.anim("idle", 0.5, {"hingeL": {"scale": [[0, [1, 1]]]}, "hingeR": {"scale": [[0, [1, 1]]]}})
    sk.save()


def props():
    ac()
    shadow(f"{D}/ExtasisChillShadow.svg", 280, 50)
    shadow(f"{D}/GuySleepingShadow.svg", 300, 50)
    pile = ''.join(f'<g transform="translate({10 + i * 8} {70 - i * 34}) {rot((i - 1) * 6, 120, 50)} scale(0.9)">{cassette(c, b)}</g>'
                   for i, (c, b) in enumerate((('#cfe9f7', TEAL), ('#fff2c4', MUSTARD), ('#f7d0e0', PINK))))
    write(f"{D}/CasetteMusicRegular.svg", svg(260, 220, pile))


def build():
    background()
    props()
    speakers()
    saloon_door()
