"""Shared colours and drawing pieces of Drug art B: the party rooms, the panels and the case's items."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))

from svgkit import OUT, svg, write  # noqa: E402

S = f'stroke="{OUT}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'
S4 = f'stroke="{OUT}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
S8 = f'stroke="{OUT}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round"'

# the palette the Drug case shares (agreed with art A)
CREAM, SKIN, SKIN2, SKIN3, CHEEK = '#fbf3dc', '#e3aa7e', '#c98b62', '#8d5a3b', '#f08a7a'
MUSTARD, RED, SKY, LEAF, WOOD, WOOD_DARK = '#f2b13a', '#d9534a', '#8fd0f0', '#62b86a', '#a8683a', '#7b4a2a'
LILAC, LILAC_DARK, PINK, TEAL, GREY, GREY_DARK = '#c9b3f0', '#9f86d6', '#f7a8c8', '#5cc4b4', '#c8ccd4', '#8a93a3'
NIGHT, NIGHT2, WATER, WATER_DARK, INK = '#3b3a6b', '#514f8c', '#7cc7ef', '#4a9cc4', '#3b3550'


def rot(a, cx, cy):
    """A transform turning by a degrees about (cx, cy), spelled so every SVG renderer takes it."""
    return f'translate({cx} {cy}) rotate({a}) translate({-cx} {-cy})'


def eyes(cx, cy, r=14, gap=34, look=(0, 0), sleepy=False):
    """Two big round cartoon eyes centred on (cx, cy)."""
    out = ''
    for dx in (-gap / 2, gap / 2):
        x = cx + dx
        if sleepy:
            out += f'<path d="M{x - r} {cy} Q{x} {cy + r * 0.8} {x + r} {cy}" fill="none" {S4}/>'
        else:
            out += (f'<ellipse cx="{x}" cy="{cy}" rx="{r}" ry="{r * 1.15}" fill="#ffffff" {S4}/>'
                    f'<circle cx="{x + look[0]}" cy="{cy + look[1]}" r="{r * 0.5}" fill="{OUT}"/>'
                    f'<circle cx="{x + look[0] + r * 0.2}" cy="{cy + look[1] - r * 0.25}" r="{r * 0.17}" fill="#ffffff"/>')
    return out


def shadow(path, w, h, opacity=0.22):
    write(path, svg(w, h, f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 2}" ry="{h / 2 - 2}" fill="{OUT}" opacity="{opacity}"/>'))


def cassette(label, band, w=240, h=150, detail=''):
    """A cassette seen from the front, w x h from its corner: coloured label band, two reel holes."""
    return (f'<rect x="0" y="0" width="{w}" height="{h}" rx="14" fill="{INK}" {S}/>'
            f'<rect x="16" y="14" width="{w - 32}" height="{h * 0.55}" rx="8" fill="{label}" {S4}/>'
            f'<rect x="16" y="{14 + h * 0.2}" width="{w - 32}" height="{h * 0.12}" fill="{band}"/>'
            f'<rect x="{w * 0.28}" y="{h * 0.3}" width="{w * 0.44}" height="{h * 0.26}" rx="{h * 0.12}" fill="#2a2838" {S4}/>'
            f'<circle cx="{w * 0.36}" cy="{h * 0.43}" r="{h * 0.08}" fill="#ffffff" {S4}/>'
            f'<circle cx="{w * 0.64}" cy="{h * 0.43}" r="{h * 0.08}" fill="#ffffff" {S4}/>'
            f'<path d="M{w * 0.2} {h} L{w * 0.28} {h * 0.78} L{w * 0.72} {h * 0.78} L{w * 0.8} {h}" fill="#5a5870" {S4}/>'
            + detail)


def note(x, y, k=1.0, colour=OUT):
    """A music note."""
    return (f'<g transform="translate({x} {y}) scale({k})"><path d="M0 0 L0 -46 L26 -54 L26 -10" fill="none" stroke="{colour}" stroke-width="6" stroke-linecap="round"/>'
            f'<ellipse cx="-7" cy="2" rx="10" ry="8" fill="{colour}"/><ellipse cx="19" cy="-8" rx="10" ry="8" fill="{colour}"/></g>')
