"""The Drug case's inventory pictures (256x256): Sprites/Items/DrugItems/<id>."""
from kit import (rot, CREAM, GREY, GREY_DARK, INK, LEAF, LILAC, MUSTARD, OUT, PINK, RED, S, S4, SKY, TEAL,
                 WATER, WATER_DARK, WOOD, WOOD_DARK, cassette, note, svg, write)

D = 'Sprites/Items/DrugItems'


def item(name, what, body):
    write(f'{D}/{name}.svg', svg(256, 256, f'<!-- Item "{name}": {what}. 256x256. -->\n{body}'))


def batteries():
    one = lambda x, y: (f'<rect x="{x}" y="{y}" width="56" height="150" rx="12" fill="{INK}" {S}/>'
                        f'<rect x="{x}" y="{y + 40}" width="56" height="70" fill="{MUSTARD}" {S4}/>'
                        f'<rect x="{x + 18}" y="{y - 14}" width="20" height="16" rx="4" fill="{GREY}" {S4}/>'
                        f'<path d="M{x + 28} {y + 56} L{x + 18} {y + 78} L{x + 30} {y + 78} L{x + 24} {y + 96} L{x + 40} {y + 70} L{x + 28} {y + 70} Z" fill="{INK}"/>')
    return f'<g transform="{rot(-8, 128, 128)}">{one(62, 64)}{one(134, 58)}</g>'


def towel(wet=False):
    colour = '#6fb7e8' if wet else TEAL
    stripes = ''.join(f'<path d="M56 {150 + i * 16} L200 {150 + i * 16}" stroke="{CREAM}" stroke-width="6"/>' for i in range(2))
    drops = ''.join(f'<path d="M{x} {y} Q{x - 10} {y + 16} {x} {y + 22} Q{x + 10} {y + 16} {x} {y} Z" fill="{WATER}" {S4}/>'
                    for x, y in ((70, 206), (128, 214), (186, 204))) if wet else ''
    sheen = f'<path d="M70 80 Q90 70 110 84" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.6"/>' if wet else ''
    return (f'<path d="M46 60 Q128 40 210 60 L204 196 Q128 214 52 196 Z" fill="{colour}" {S}/>'
            f'<path d="M46 60 Q128 84 210 60" fill="none" {S4}/>' + stripes +
            ''.join(f'<path d="M{60 + i * 20} 198 L{58 + i * 20} 214" stroke="{OUT}" stroke-width="4"/>' for i in range(8)) + sheen + drops)


def recorder():
    return (f'<rect x="24" y="64" width="208" height="144" rx="20" fill="{RED}" {S}/>'
            f'<path d="M70 64 Q70 30 128 30 Q186 30 186 64" fill="none" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M70 64 Q70 30 128 30 Q186 30 186 64" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
            f'<rect x="44" y="84" width="110" height="72" rx="10" fill="#d8e6f0" {S4}/>'
            f'<circle cx="76" cy="120" r="18" fill="#ffffff" {S4}/><circle cx="122" cy="120" r="18" fill="#ffffff" {S4}/>'
            f'<circle cx="76" cy="120" r="5" fill="{OUT}"/><circle cx="122" cy="120" r="5" fill="{OUT}"/>'
            f'<circle cx="194" cy="118" r="24" fill="{INK}" {S4}/>'
            + ''.join(f'<circle cx="{186 + (i % 3) * 8}" cy="{110 + (i // 3) * 8}" r="2.5" fill="{GREY}"/>' for i in range(9)) +
            ''.join(f'<rect x="{44 + i * 28}" y="170" width="22" height="20" rx="4" fill="{c}" {S4}/>'
                    for i, c in enumerate((RED, CREAM, CREAM, CREAM, CREAM, CREAM))))


def mosquito_net():
    mesh = ''.join(f'<path d="M{50 + i * 20} 60 Q{46 + i * 20} 130 {60 + i * 18} 206" fill="none" stroke="{OUT}" stroke-width="2.5" opacity="0.7"/>' for i in range(8))
    mesh += ''.join(f'<path d="M44 {72 + j * 20} Q128 {64 + j * 22} 212 {72 + j * 20}" fill="none" stroke="{OUT}" stroke-width="2.5" opacity="0.7"/>' for j in range(7))
    return (f'<path d="M40 60 Q128 40 216 60 Q226 140 200 210 Q128 226 56 210 Q30 140 40 60 Z" fill="#eef6f2" opacity="0.9" {S}/>'
            + mesh + f'<path d="M40 60 Q128 40 216 60" fill="none" stroke="{LEAF}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M40 60 Q128 40 216 60" fill="none" {S4}/>')


def vacuum():
    return (f'<path d="M150 60 Q200 40 214 80 L180 170" fill="none" stroke="{OUT}" stroke-width="18" stroke-linecap="round"/>'
            f'<path d="M150 60 Q200 40 214 80 L180 170" fill="none" stroke="{GREY_DARK}" stroke-width="10" stroke-linecap="round"/>'
            f'<rect x="34" y="110" width="150" height="90" rx="40" fill="{RED}" {S}/>'
            f'<circle cx="70" cy="206" r="20" fill="{INK}" {S4}/><circle cx="154" cy="206" r="20" fill="{INK}" {S4}/>'
            f'<rect x="60" y="126" width="70" height="22" rx="10" fill="#f7c9c4" {S4}/>'
            f'<path d="M180 170 L222 200 L190 220 L160 190 Z" fill="{GREY}" {S4}/>'
            f'<rect x="130" y="40" width="34" height="40" rx="10" fill="{MUSTARD}" {S4}/>')


def nylon():
    return (f'<path d="M40 70 Q90 40 150 64 Q210 40 220 90 Q200 160 214 200 Q140 220 60 206 Q50 140 40 70 Z" fill="#e8f4fb" opacity="0.85" {S}/>'
            f'<path d="M70 90 Q120 120 180 96 M64 150 Q130 170 196 140" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M70 90 Q120 120 180 96 M64 150 Q130 170 196 140" fill="none" stroke="{SKY}" stroke-width="3"/>')


def tape_roll(x=128, y=128, k=1.0):
    """A thick roll of brown packing tape, its loose end hanging down the front."""
    return (f'<g transform="translate({x} {y}) scale({k})">'
            f'<path d="M-80 -10 L-80 30 A80 44 0 0 0 80 30 L80 -10 Z" fill="#b9874a" {S}/>'
            f'<ellipse cx="0" cy="-10" rx="80" ry="44" fill="#e0b26a" {S}/>'
            f'<ellipse cx="0" cy="-10" rx="40" ry="22" fill="{CREAM}" {S}/>'
            f'<ellipse cx="0" cy="-4" rx="40" ry="16" fill="#d8cdb0"/>'
            f'<path d="M20 32 L20 86 L52 80 L52 28 Z" fill="#e0b26a" {S4}/>'
            f'<path d="M-60 -26 A64 34 0 0 1 10 -48" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.6"/></g>')


def nylon_tape():
    return (f'<path d="M30 80 L226 80 L226 196 L30 196 Z" fill="#e8f4fb" opacity="0.9" {S}/>'
            + ''.join(f'<rect x="{x}" y="{y}" width="58" height="26" rx="3" fill="#e8c27a" opacity="0.95" {S4} transform="{rot(r, x + 29, y + 13)}"/>'
                      for x, y, r in ((18, 66, -20), (180, 66, 20), (18, 184, 20), (180, 184, -20))) +
            f'<path d="M60 110 Q128 140 196 110" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>')


def cutter():
    return (f'<g transform="{rot(-35, 128, 128)}"><rect x="36" y="104" width="150" height="50" rx="14" fill="{MUSTARD}" {S}/>'
            f'<path d="M186 108 L232 118 L226 150 L186 150 Z" fill="{GREY}" {S}/>'
            f'<path d="M196 118 L226 124" stroke="#ffffff" stroke-width="4"/>'
            + ''.join(f'<path d="M{60 + i * 22} 112 L{60 + i * 22} 146" stroke="#c98f1e" stroke-width="6" stroke-linecap="round"/>' for i in range(5)) +
            f'<rect x="120" y="92" width="24" height="16" rx="4" fill="{INK}" {S4}/></g>')


def waters():
    bottle = lambda x, k: (f'<g transform="translate({x} 0)">'
                           f'<path d="M-26 230 L-26 110 Q-26 84 -12 74 L-12 52 L12 52 L12 74 Q26 84 26 110 L26 230 Z" fill="#bfe6f7" opacity="0.95" {S}/>'
                           f'<rect x="-14" y="36" width="28" height="18" rx="4" fill="{WATER_DARK}" {S4}/>'
                           f'<rect x="-26" y="140" width="52" height="40" fill="{k}" {S4}/>'
                           f'<path d="M-14 110 L-14 210" stroke="#ffffff" stroke-width="6" opacity="0.7" stroke-linecap="round"/></g>')
    return bottle(76, SKY) + bottle(128, TEAL) + bottle(180, SKY)


def foil():
    return (f'<path d="M40 150 L150 60 L220 110 L110 206 Z" fill="#dfe3ea" {S}/>'
            f'<path d="M70 150 L150 86 M100 170 L186 104 M140 80 L170 140" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M90 130 L130 160 M160 100 L120 120" fill="none" stroke="{GREY_DARK}" stroke-width="3"/>'
            f'<path d="M40 150 L110 206 L112 222 L36 166 Z" fill="{GREY}" {S4}/>')


def brush():
    bristles = ''.join(f'<path d="M{70 + i * 14} 150 L{66 + i * 14} 206" stroke="#b8923a" stroke-width="6" stroke-linecap="round"/>' for i in range(9))
    return (f'<rect x="56" y="120" width="144" height="40" rx="12" fill="{WOOD}" {S}/>' + bristles +
            f'<path d="M62 158 L196 158 L200 208 L58 208 Z" fill="none" {S4}/>'
            f'<path d="M150 120 L200 50" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>'
            f'<path d="M150 120 L200 50" stroke="{WOOD_DARK}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M70 132 L130 132" stroke="#d59a62" stroke-width="6" stroke-linecap="round"/>')


def cassette_item(label, band, detail=''):
    return f'<g transform="translate(8 44)">{cassette(label, band, detail=detail)}</g>'


def bird_label():
    return (f'<g transform="translate(186 42) scale(0.7)"><ellipse rx="24" ry="18" fill="{MUSTARD}" {S4}/>'
            f'<circle cx="16" cy="-12" r="12" fill="{MUSTARD}" {S4}/><path d="M26 -12 L38 -8 L26 -4 Z" fill="{RED}"/>'
            f'<circle cx="18" cy="-14" r="3" fill="{OUT}"/></g>' + note(40, 58, 0.55))


def music_label(colour):
    return note(36, 58, 0.6, colour) + note(190, 58, 0.6, colour)


def electronic_label():
    bolt = f'<path d="M118 20 L104 46 L120 46 L110 70 L136 38 L120 38 L130 20 Z" fill="{MUSTARD}" {S4}/>'
    waves = f'<path d="M30 40 L44 28 L58 52 L72 28 L86 40" fill="none" stroke="#ff5fa8" stroke-width="6"/><path d="M150 40 L164 28 L178 52 L192 28 L206 40" fill="none" stroke="#ff5fa8" stroke-width="6"/>'
    return waves + bolt


def remote(scale=1.0):
    buttons = ''.join(f'<circle cx="{104 + (i % 2) * 48}" cy="{132 + (i // 2) * 36}" r="13" fill="{c}" {S4}/>'
                      for i, c in enumerate((RED, CREAM, SKY, CREAM)))
    return (f'<g transform="{rot(-18, 128, 128)}"><rect x="80" y="26" width="96" height="210" rx="34" fill="#eef0f4" {S}/>'
            f'<rect x="94" y="50" width="68" height="44" rx="8" fill="#9fd8a8" {S4}/>'
            f'<path d="M104 82 L114 62 L124 82 M134 70 L150 70" fill="none" stroke="#2f5a3a" stroke-width="4"/>'
            + buttons + f'<circle cx="128" cy="214" r="5" fill="{GREY_DARK}"/></g>')


def build():
    item('Batteries', 'two small batteries', batteries())
    item('Towell', 'a folded bath towel', towel())
    item('TowellWet', 'the towel soaked and dripping', towel(True))
    item('Recorder', 'a red portable cassette recorder', recorder())
    item('MosquitoNet', 'a folded mosquito net', mosquito_net())
    item('VacuumCleaner', 'a little red vacuum cleaner', vacuum())
    item('Nylon', 'a crumpled clear plastic sheet', nylon())
    item('NylonTape', 'the plastic sheet with tape at its corners', nylon_tape())
    item('Cutter', 'a yellow box cutter', cutter())
    item('Tape', 'a roll of brown tape', tape_roll())
    item('Waters', 'three bottles of water', waters())
    item('AluminumFoil', 'a crinkled sheet of aluminium foil', foil())
    item('Brush', 'a stiff scrubbing brush', brush())
    item('Casette', 'a blank cassette with a white label', cassette_item(CREAM, '#e6dcc4'))
    item('CasetteBird', 'a cassette with a bird on its label', cassette_item('#fff2c4', LEAF, bird_label()))
    item('CasetteMusicRegular', 'a chill-music cassette, soft blue', cassette_item('#cfe9f7', TEAL, music_label('#3f7fa8')))
    item('CasetteMusicElectronic', 'an electronic-music cassette, loud pink', cassette_item('#3a2f63', '#ff5fa8', electronic_label()))
    item('RemoteControl', 'the air conditioner remote control', remote())


if __name__ == '__main__':
    build()
