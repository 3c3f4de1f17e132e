"""The party kitchen: background (closed fridge, counter with sink, cupboards, window), the open fridge,
the sink cabinet doors, the water hose whole and cut, the flood, and the faucet's stream skeleton."""
from kit import (CREAM, GREY, GREY_DARK, INK, MUSTARD, PINK, RED, S, S4, SKY, TEAL, WATER, WATER_DARK,
                 WOOD, WOOD_DARK, shadow)
from svgkit import OUT, Skeleton, svg, write

D = "Sprites/Drug/Kitchen"
ART = "DrugArt/Party"
WALL, TILE, FLOOR_A, FLOOR_B = '#dff0e6', '#c7e3d4', '#f7e7c4', '#e3c99a'
FLOOR_Y = 800
FRIDGE = (120, 230, 340, 600)     # x, y, w, h of the fridge
CAB = (760, 600, 360, 220)        # the sink cabinet below the counter
SINK_X = 940


def fridge_closed():
    x, y, w, h = FRIDGE
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="30" fill="#f4f6fa" {S}/>'
            f'<path d="M{x} {y + 200} L{x + w} {y + 200}" {S}/>'
            f'<rect x="{x + w - 50}" y="{y + 60}" width="18" height="100" rx="9" fill="{GREY}" {S4}/>'
            f'<rect x="{x + w - 50}" y="{y + 240}" width="18" height="160" rx="9" fill="{GREY}" {S4}/>'
            f'<circle cx="{x + 80}" cy="{y + 90}" r="16" fill="{RED}" {S4}/><rect x="{x + 120}" y="{y + 70}" width="60" height="44" rx="4" fill="{MUSTARD}" {S4}/>'
            f'<path d="M{x + 60} {y + 300} l20 -10 l20 10 l-20 30 z" fill="{PINK}" {S4}/>'
            f'<rect x="{x + 30}" y="{y + h}" width="40" height="14" fill="{INK}"/><rect x="{x + w - 70}" y="{y + h}" width="40" height="14" fill="{INK}"/>')


def counter():
    x0, x1, top = 600, 1500, 560
    cab_x, cab_y, cab_w, cab_h = CAB
    drawers = ''.join(f'<rect x="{x}" y="{cab_y + 10}" width="150" height="{cab_h - 30}" rx="10" fill="#f6e3b0" {S4}/>'
                      f'<circle cx="{x + 75}" cy="{cab_y + 40}" r="9" fill="{RED}" {S4}/>' for x in (620, 1150, 1320))
    return (f'<rect x="{x0}" y="{top + 30}" width="{x1 - x0}" height="{FLOOR_Y - top - 30}" fill="#f2d58a" {S}/>' + drawers +
            f'<rect x="{cab_x}" y="{cab_y}" width="{cab_w}" height="{cab_h}" fill="#3b3550" {S}/>'
            f'<rect x="{x0 - 20}" y="{top}" width="{x1 - x0 + 40}" height="40" rx="8" fill="{WOOD}" {S}/>'
            f'<path d="M{SINK_X - 150} {top + 6} L{SINK_X + 150} {top + 6} L{SINK_X + 130} {top + 30} L{SINK_X - 130} {top + 30} Z" fill="{GREY}" {S4}/>')


def cupboards():
    return ''.join(f'<rect x="{x}" y="140" width="200" height="220" rx="12" fill="#fbe7b5" {S}/>'
                   f'<rect x="{x + 20}" y="160" width="160" height="180" rx="8" fill="none" stroke="#e0c68a" stroke-width="6"/>'
                   f'<circle cx="{x + 170 if i % 2 == 0 else x + 30}" cy="330" r="9" fill="{RED}" {S4}/>'
                   for i, x in enumerate((620, 820, 1140)))


def window():
    x, y, w, h = 1340, 160, 260, 240
    return (f'<rect x="{x - 14}" y="{y - 14}" width="{w + 28}" height="{h + 28}" rx="10" fill="{CREAM}" {S}/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#3b3a6b" {S}/>'
            f'<circle cx="{x + 190}" cy="{y + 60}" r="26" fill="#fff4c4"/>'
            + ''.join(f'<circle cx="{x + 30 + i * 47}" cy="{y + 40 + (i * 53) % 150}" r="4" fill="#ffffff"/>' for i in range(5)) +
            f'<path d="M{x + w / 2} {y} L{x + w / 2} {y + h}" stroke="{CREAM}" stroke-width="12"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="none" {S}/>')


def faucet_art():
    """The tap standing on the counter behind the sink; its spout ends over the basin."""
    return (f'<rect x="{SINK_X - 20}" y="470" width="40" height="92" rx="8" fill="{GREY}" {S}/>'
            f'<path d="M{SINK_X} 480 Q{SINK_X} 410 {SINK_X + 60} 410 Q{SINK_X + 110} 410 {SINK_X + 110} 460" fill="none" stroke="{OUT}" stroke-width="30" stroke-linecap="round"/>'
            f'<path d="M{SINK_X} 480 Q{SINK_X} 410 {SINK_X + 60} 410 Q{SINK_X + 110} 410 {SINK_X + 110} 460" fill="none" stroke="{GREY}" stroke-width="18" stroke-linecap="round"/>'
            f'<rect x="{SINK_X - 60}" y="500" width="36" height="22" rx="8" fill="{RED}" {S4}/><rect x="{SINK_X + 24}" y="500" width="36" height="22" rx="8" fill="{SKY}" {S4}/>')


def doorway():
    """The doorway back to the living room on the right, where the swinging doors hang."""
    return (f'<rect x="1610" y="250" width="290" height="{FLOOR_Y - 240}" fill="#e9dcf5" {S}/>'
            f'<rect x="1626" y="268" width="258" height="{FLOOR_Y - 270}" fill="#d5c2ea"/>'
            f'<rect x="1598" y="236" width="314" height="30" rx="8" fill="{WOOD}" {S}/>')


def background():
    tiles = ''.join(f'<path d="M0 {400 + i * 50} L1920 {400 + i * 50}" stroke="{TILE}" stroke-width="4"/>' for i in range(8))
    tiles += ''.join(f'<path d="M{i * 60} 400 L{i * 60} {FLOOR_Y}" stroke="{TILE}" stroke-width="4"/>' for i in range(33))
    checks = ''.join(f'<rect x="{c * 120}" y="{FLOOR_Y + r * 70}" width="120" height="70" fill="{FLOOR_B if (r + c) % 2 else FLOOR_A}"/>'
                     for r in range(5) for c in range(16))
    body = (f'<rect width="1920" height="1080" fill="{WALL}"/>' + tiles +
            f'<path d="M200 60 L1700 60" stroke="{OUT}" stroke-width="3"/>'
            + ''.join(f'<path d="M{230 + i * 100} 60 l24 40 l24 -40 z" fill="{(MUSTARD, RED, SKY, TEAL, PINK)[i % 5]}" {S4}/>' for i in range(15))
            + cupboards() + window() + doorway() + checks +
            f'<rect x="0" y="{FLOOR_Y - 12}" width="1920" height="16" fill="{CREAM}" {S4}/>'
            + fridge_closed() + counter() + faucet_art())
    write(f"{D}/DrugExtasisKitchenBackground.svg", svg(1920, 1080, body))


def fridge_open():
    """The fridge seen open: shelves inside, its door swung out to the right (FridgeDoor's leaf)."""
    x, y, w, h = FRIDGE
    shelves = ''.join(f'<path d="M{x + 20} {y + 140 + i * 130} L{x + w - 20} {y + 140 + i * 130}" stroke="#c9d8e6" stroke-width="10"/>' for i in range(4))
    food = (f'<ellipse cx="{x + 90}" cy="{y + 115}" rx="40" ry="22" fill="{MUSTARD}" {S4}/>'
            f'<rect x="{x + 200}" y="{y + 90}" width="70" height="46" rx="8" fill="{PINK}" {S4}/>'
            f'<circle cx="{x + 80}" cy="{y + 500}" r="26" fill="{RED}" {S4}/><circle cx="{x + 130}" cy="{y + 504}" r="22" fill="#62b86a" {S4}/>')
    body = (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="30" fill="#e8eef5" {S}/>'
            f'<rect x="{x + 16}" y="{y + 16}" width="{w - 32}" height="{h - 32}" rx="20" fill="#f9fcff" {S4}/>' + shelves + food +
            f'<path d="M{x + w} {y + 10} L{x + w + 150} {y - 30} L{x + w + 150} {y + h + 30} L{x + w} {y + h - 10} Z" fill="#f4f6fa" {S}/>'
            f'<rect x="{x + w + 30}" y="{y + 120}" width="90" height="30" rx="6" fill="#d6e8f4" {S4}/>'
            f'<rect x="{x + w + 30}" y="{y + 330}" width="90" height="30" rx="6" fill="#d6e8f4" {S4}/>')
    ox, oy = x - 10, y - 40
    write(f"{D}/FridgeOpen.svg", svg(w + 180, h + 80, body, (ox, oy, w + 180, h + 80)))


def cabinet():
    cx, cy, cw, ch = CAB
    half = cw / 2
    closed = ''.join(f'<rect x="{cx + i * half + 6}" y="{cy + 6}" width="{half - 12}" height="{ch - 12}" rx="10" fill="#f6e3b0" {S}/>'
                     f'<rect x="{cx + i * half + (half - 40 if i == 0 else 28)}" y="{cy + 80}" width="12" height="60" rx="6" fill="{RED}" {S4}/>' for i in range(2))
    write(f"{D}/DoorClose.svg", svg(cw + 20, ch + 20, closed, (cx - 10, cy - 10, cw + 20, ch + 20)))
    opened = ''.join(f'<path d="M{cx + (0 if i == 0 else cw)} {cy + 4} L{cx + (-90 if i == 0 else cw + 90)} {cy - 20} '
                     f'L{cx + (-90 if i == 0 else cw + 90)} {cy + ch + 20} L{cx + (0 if i == 0 else cw)} {cy + ch - 4} Z" fill="#f6e3b0" {S}/>' for i in range(2))
    inside = (f'<rect x="{cx}" y="{cy}" width="{cw}" height="{ch}" fill="#2f2a44" {S}/>'
              f'<ellipse cx="{cx + 90}" cy="{cy + ch - 30}" rx="40" ry="14" fill="{TEAL}" {S4}/>'
              f'<rect x="{cx + 60}" y="{cy + ch - 100}" width="40" height="70" rx="8" fill="{TEAL}" {S4}/>')
    write(f"{D}/DoorOpen.svg", svg(cw + 200, ch + 60, inside + opened, (cx - 100, cy - 30, cw + 200, ch + 60)))
    # the water hose inside the cabinet: from the wall valve up to the sink's drain
    hose = lambda d: (f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="26" stroke-linecap="round"/>'
                      f'<path d="{d}" fill="none" stroke="#9aa6b8" stroke-width="14" stroke-linecap="round"/>')
    hx, hy = SINK_X, cy
    ok = (hose(f"M{hx + 120} {hy + 190} Q{hx + 120} {hy + 110} {hx + 40} {hy + 100} Q{hx} {hy + 90} {hx} {hy + 10}")
          + f'<rect x="{hx + 100}" y="{hy + 180}" width="40" height="30" rx="6" fill="{GREY_DARK}" {S4}/>')
    write(f"{D}/WaterHoseOk.svg", svg(200, 220, ok, (hx - 40, hy, 200, 220)))
    cut = (hose(f"M{hx + 120} {hy + 190} Q{hx + 120} {hy + 120} {hx + 80} {hy + 108}")
           + hose(f"M{hx + 20} {hy + 96} Q{hx} {hy + 80} {hx} {hy + 10}")
           + f'<rect x="{hx + 100}" y="{hy + 180}" width="40" height="30" rx="6" fill="{GREY_DARK}" {S4}/>'
           + ''.join(f'<path d="M{hx + 80 + dx} {hy + 108} q{dx} 30 {dx * 2} 70" fill="none" stroke="{WATER}" stroke-width="8" stroke-linecap="round"/>' for dx in (-10, 0, 12))
           + f'<path d="M{hx + 50} {hy + 90} l12 -18 l8 20 l14 -14" fill="none" stroke="{MUSTARD}" stroke-width="5"/>')
    write(f"{D}/WaterHoseBroken.svg", svg(200, 220, cut, (hx - 40, hy, 200, 220)))


def flood():
    waves = ''.join(f'<path d="M{x} {y} q30 -14 60 0 t60 0" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.8"/>'
                    for x, y in ((200, 70), (560, 120), (900, 60), (1200, 130), (1450, 80), (380, 190), (1000, 200)))
    body = (f'<path d="M40 60 Q300 0 700 30 Q1100 0 1500 40 Q1760 60 1740 150 Q1700 250 1200 240 Q700 270 300 240 Q20 220 40 60 Z" '
            f'fill="{WATER}" fill-opacity="0.7" {S}/>' + waves +
            ''.join(f'<circle cx="{x}" cy="{y}" r="9" fill="#ffffff" opacity="0.7"/>' for x, y in ((300, 100), (820, 160), (1300, 90))))
    write(f"{D}/Flood.svg", svg(1780, 280, body))


def tap_water():
    """The faucet's stream: "on" runs and wobbles, "off" dries up (the stream shrinks up into the spout)."""
    sk = Skeleton("DrugTapWater", ART, [-40, -10, 80, 140])
    sk.bone("stream", "root", (0, 0))
    stream = (f'<path d="M-12 0 Q-16 60 -10 120 L10 120 Q16 60 12 0 Z" fill="{WATER}" fill-opacity="0.85" stroke="{WATER_DARK}" stroke-width="4"/>'
              f'<path d="M-2 10 L-2 110" stroke="#ffffff" stroke-width="4" opacity="0.8"/>')
    sk.part("stream", "stream", (-20, 0, 40, 124), stream)
    splash = ''.join(f'<circle cx="{x}" cy="{y}" r="6" fill="{WATER}" stroke="{WATER_DARK}" stroke-width="3"/>' for x, y in ((-24, 120), (22, 116), (-8, 128)))
    sk.part("splash", "splash", (-34, 106, 68, 30), splash)
    # dry in the setup pose (clear, not empty: a skeleton with nothing to draw shows a placeholder),
    # so a finished "off" leaves no water behind
    sk.slot("stream", "stream", "stream")
    sk.slot("splash", "stream", "splash")
    for slot in sk.data["slots"]:
        slot["color"] = "#ffffff00"
    sk.anim("on", 0.4, {"stream": {"scale": [[0, [1, 1]], [0.2, [1.15, 1]], [0.4, [1, 1]]]}},
            {"stream": {"alpha": [[0, 1]]}, "splash": {"alpha": [[0, 1], [0.2, 0.4], [0.4, 1]]}})
    sk.anim("off", 0.25, {"stream": {"scale": [[0, [1, 1]], [0.25, [0.4, 0.05]]]}},
            {"stream": {"alpha": [[0, 1], [0.25, 0]]}, "splash": {"alpha": [[0, 1], [0.15, 0]]}})
    sk.save()


def props():
    fridge_open()
    cabinet()
    flood()
    shadow(f"{D}/ManKitchenShadow.svg", 260, 50)


def build():
    background()
    props()
    tap_water()
