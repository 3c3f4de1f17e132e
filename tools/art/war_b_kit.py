"""Shared colours and drawing pieces of the War front rooms (snowy camp, river, beach)."""
from svgkit import OUT, svg, write

S = f'stroke="{OUT}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'
S4 = f'stroke="{OUT}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
S5 = f'stroke="{OUT}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'

OLIVE, OLIVE_DARK, KHAKI, HELMET = '#7a8446', '#5c6534', '#cdb67e', '#6d7a3f'
SKIN, CREAM, SKY, RED, MUSTARD = '#e3aa7e', '#fbf3dc', '#8fd0f0', '#d9534a', '#f2b13a'
SNOW, SNOW_SHADE, CANVAS, CANVAS_DARK, WOOD, WOOD_DARK = '#f4f7fb', '#d8e2ee', '#8e9a5b', '#6f7a45', '#a8683a', '#7d4a28'
ENEMY, ENEMY_DARK, WATER, WATER_DARK, SAND = '#7d8aa6', '#5d6a86', '#6cc0e0', '#4a9cc4', '#f0d49a'


def world_to_px(x, y):
    """A world point of the 19.2 x 10.8 room as a pixel of its 1920 x 1080 background."""
    return round(960 + x * 100), round(540 - y * 100)


def sky(top='#bfe6f7', bottom='#e9f6fb', h=1080):
    return (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs><rect width="1920" height="{h}" fill="url(#sky)"/>')


def cloud(x, y, k=1.0):
    return (f'<g transform="translate({x} {y}) scale({k})" opacity="0.95">'
            f'<ellipse cx="0" cy="0" rx="90" ry="38" fill="#ffffff"/><ellipse cx="-55" cy="8" rx="55" ry="30" fill="#ffffff"/>'
            f'<ellipse cx="50" cy="-18" rx="60" ry="40" fill="#ffffff"/></g>')


def hills(y, colour, shade, seed=0):
    pts = ' '.join(f'Q{i * 240 + 120} {y - 60 - ((i + seed) % 3) * 30} {i * 240 + 240} {y}' for i in range(8))
    return (f'<path d="M0 {y} {pts} L1920 1080 L0 1080 Z" fill="{colour}" {S}/>'
            f'<path d="M0 {y + 40} Q480 {y + 10} 960 {y + 40} T1920 {y + 30} L1920 1080 L0 1080 Z" fill="{shade}" opacity="0.35"/>')


def pine(x, y, k=1.0, snow=True):
    """A snowy fir standing on (x, y)."""
    layers = ''.join(f'<path d="M{-70 + i * 12} {-40 - i * 60} L0 {-130 - i * 60} L{70 - i * 12} {-40 - i * 60} Z" fill="#4f8a5b" {S5}/>'
                     + (f'<path d="M{-40 + i * 8} {-80 - i * 60} L0 {-130 - i * 60} L{40 - i * 8} {-80 - i * 60} Q0 {-70 - i * 60} {-40 + i * 8} {-80 - i * 60} Z" fill="{SNOW}"/>' if snow else '')
                     for i in range(3))
    return (f'<g transform="translate({x} {y}) scale({k})"><rect x="-12" y="-44" width="24" height="44" fill="{WOOD_DARK}" {S5}/>'
            f'{layers}</g>')


def snow_ground(y):
    bumps = ' '.join(f'Q{i * 160 + 80} {y - 18 - (i % 2) * 12} {i * 160 + 160} {y}' for i in range(12))
    return (f'<path d="M0 {y} {bumps} L1920 1080 L0 1080 Z" fill="{SNOW}" {S}/>'
            f'<path d="M0 {y + 120} Q400 {y + 90} 900 {y + 130} T1920 {y + 110} L1920 1080 L0 1080 Z" fill="{SNOW_SHADE}" opacity="0.55"/>'
            + ''.join(f'<ellipse cx="{(i * 337) % 1900 + 10}" cy="{y + 60 + (i * 71) % (1080 - y - 80)}" rx="{22 + i % 3 * 10}" ry="6" fill="{SNOW_SHADE}" opacity="0.8"/>' for i in range(14)))


def snowflakes(n=40, h=1080):
    return ''.join(f'<circle cx="{(i * 283) % 1920}" cy="{(i * 157) % h}" r="{3 + i % 3}" fill="#ffffff" opacity="0.8"/>' for i in range(n))


def shadow(path, w, h):
    write(path, svg(w, h, f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 2}" ry="{h / 2 - 2}" fill="#2b2340" opacity="0.22"/>'))


def crate(x, y, w, h, colour=WOOD):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="{colour}" {S}/>'
            f'<path d="M{x + 10} {y + 10} L{x + w - 10} {y + h - 10} M{x + w - 10} {y + 10} L{x + 10} {y + h - 10}" stroke="{WOOD_DARK}" stroke-width="8" stroke-linecap="round"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="none" {S}/>')


def sandbags(x, y, n, rows=2):
    out = ''
    for r in range(rows):
        for i in range(n - r):
            cx = x + i * 74 + r * 37
            cy = y - r * 40
            out += f'<ellipse cx="{cx}" cy="{cy}" rx="40" ry="24" fill="{KHAKI}" {S5}/><path d="M{cx - 24} {cy - 4} Q{cx} {cy + 6} {cx + 24} {cy - 4}" fill="none" stroke="#a8915a" stroke-width="4"/>'
    return out


def arrows():
    """Exit arrows: right, left, up and down, 168 x 160, cream with the outline."""
    s = f'stroke="{OUT}" stroke-width="8" stroke-linejoin="round"'
    right = f'<path d="M16 60 L86 60 L86 20 L152 80 L86 140 L86 100 L16 100 Z" fill="{CREAM}" {s}/>'
    write("Sprites/War/ArrowRight.svg", svg(168, 160, right))
    write("Sprites/War/ArrowLeft.svg", svg(168, 160, f'<g transform="translate(168 0) scale(-1 1)">{right}</g>'))
    write("Sprites/War/ArrowUp.svg", svg(168, 160, f'<g transform="rotate(-90 84 80)">{right}</g>'))
    write("Sprites/War/ArrowDown.svg", svg(168, 160, f'<g transform="rotate(90 84 80)">{right}</g>'))
