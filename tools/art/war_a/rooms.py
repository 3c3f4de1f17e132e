# War art A's rooms: backgrounds, room sprites and the scene files.
import random
from lib import *
from props import checked, pennant_shape, MAST_X, MAST_TOP, SKY_Y

S = 'Sprites/War'
ARROW = {'left': 'Sprites/War/ArrowLeft', 'right': 'Sprites/War/ArrowRight', 'up': 'Sprites/War/ArrowUp',
         'down': 'Sprites/War/ArrowDown'}
ASIZE = (1.68, 1.6)


def arrow(name, direction, pos, cb):
    return obj(name, pos, ASIZE, ARROW[direction], 10, cb, (1.9, 1.8))


# ---------- shared scenery ----------

def sky_defs(top='#7fc4e8', bottom='#d8f0fa'):
    return lg('sky', [(0, top, 1), (1, bottom, 1)])


def cloud(x, y, s=1.0, c='#ffffff', op=0.95):
    o = f'fill-opacity="{op}"'
    return (ell(x, y, 90 * s, 40 * s, c, 0, o) + ell(x - 60 * s, y + 10 * s, 60 * s, 30 * s, c, 0, o) +
            ell(x + 70 * s, y + 12 * s, 64 * s, 28 * s, c, 0, o) + ell(x + 10 * s, y - 24 * s, 56 * s, 36 * s, c, 0, o))


def windows(x, y, cols, rows, w=60, h=80, gx=40, gy=50, frame='#fbf3dc', glass='#9fd3ea', shutter=None):
    s = ''
    for i in range(cols):
        for j in range(rows):
            wx, wy = x + i * (w + gx), y + j * (h + gy)
            if shutter:
                s += rect(wx - 18, wy, 16, h, shutter, 4, 2) + rect(wx + w + 2, wy, 16, h, shutter, 4, 2)
            s += rect(wx, wy, w, h, glass, 5, 4) + line(wx + w / 2, wy, wx + w / 2, wy + h, 4) + line(wx, wy + h / 2, wx + w, wy + h / 2, 4)
            s += rect(wx - 6, wy + h, w + 12, 10, frame, 4, 2)
    return s


def house(x, y0, w, h, wall, roof, cols=2, rows=2, shutter=None, roof_h=70):
    s = rect(x, y0 - h, w, h, wall, 6)
    s += path(f'M{x-16} {y0-h} L{x+w/2} {y0-h-roof_h} L{x+w+16} {y0-h}z', roof, 6)
    if cols:
        s += windows(x + (w - cols * 60 - (cols - 1) * 40) / 2, y0 - h + 40, cols, rows, shutter=shutter)
    return s


def tree(x, y, r=110, trunk=PAL['woodDark'], leaf=PAL['leaf']):
    s = rect(x - 18, y - 30, 36, 140, trunk, 6, 6)
    s += circ(x, y - r * 0.6, r, leaf, 6) + circ(x - r * 0.7, y - r * 0.2, r * 0.7, leaf, 6) + circ(x + r * 0.7, y - r * 0.2, r * 0.7, leaf, 6)
    s += circ(x - r * 0.3, y - r * 0.9, r * 0.25, '#7fcf84', 0, 'fill-opacity="0.7"')
    return s


def cypress(x, y, h=380):
    return path(f'M{x} {y-h} Q{x+60} {y-h*0.5} {x+44} {y} L{x-44} {y} Q{x-60} {y-h*0.5} {x} {y-h}z', PAL['leafDark'], 6) + rect(x - 10, y - 4, 20, 30, PAL['woodDark'], 5)


def cobbles(y0, y1, base='#c9bba0', stone='#b3a488', seed=1):
    rnd = random.Random(seed)
    s = rect(0, y0, 1920, y1 - y0, base, 0)
    row = 0
    y = y0 + 14
    while y < y1:
        hgt = 18 + (y - y0) * 0.08
        x = -rnd.randint(0, 60)
        while x < 1920:
            w = 60 + rnd.randint(0, 40) + (y - y0) * 0.15
            s += ell(x + w / 2, y, w / 2 - 6, hgt / 2, stone, 3, 'stroke-opacity="0.35"')
            x += w
        y += hgt + 8
        row += 1
    s += line(0, y0, 1920, y0, 6)
    return s


def flower(x, y, c):
    return line(x, y, x, y + 30, 4, PAL['leafDark']) + circ(x, y, 9, c, 3) + circ(x, y, 3, PAL['mustard'], 0)


def grass(y0, y1, c1='#8fcf6e', c2='#7dbf5e'):
    return rect(0, y0, 1920, y1 - y0, c1, 0) + path(f'M0 {y0} Q480 {y0-30} 960 {y0} Q1440 {y0+30} 1920 {y0} L1920 {y0+60} L0 {y0+60}z', c2, 0)


def star(cx, cy, r, fill, sw=4):
    import math
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((round(cx + rr * math.cos(a), 1), round(cy + rr * math.sin(a), 1)))
    return poly(pts, fill, sw)


def bunting(x0, x1, y, sag=30, cols=(PAL['red'], PAL['mustard'], PAL['blue'], PAL['leaf'])):
    s = path(f'M{x0} {y} Q{(x0+x1)/2} {y+sag*2} {x1} {y}', 'none', 4)
    n = int((x1 - x0) / 50)
    for i in range(1, n):
        t = i / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * 4 * t * (1 - t)
        s += poly([(x - 16, yy), (x + 16, yy), (x, yy + 34)], cols[i % len(cols)], 3)
    return s


# ---------- WarDoors ----------

def doors():
    defs = sky_defs('#f6b98a', '#fde7c2') + rg('glow', 960, 300, 700, [(0, '#fff1c8', 0.7), (1, '#fff1c8', 0)])
    b = rect(0, 0, 1920, 1080, 'url(#sky)', 0) + rect(0, 0, 1920, 1080, 'url(#glow)', 0)
    b += circ(1620, 150, 70, '#ffe08a', 0, 'fill-opacity="0.9"')
    b += cloud(300, 130, 0.9) + cloud(1250, 90, 0.7)
    # far roofs
    b += path('M0 420 L120 360 L240 420 L300 330 L420 400 L520 340 L640 420 L720 380 L760 420 L1160 420 L1220 350 L1320 410 L1400 360 L1920 420 L1920 840 L0 840z', '#e2b48f', 0)
    # left: the admission office (brick, a star over the door)
    b += rect(100, 230, 540, 610, PAL['brick'], 6)
    for yy in range(270, 840, 44):
        for xx in range(120 + (yy // 44 % 2) * 30, 620, 60):
            b += rect(xx, yy, 40, 16, '#b85a3f', 0, 3, 'fill-opacity="0.6"')
    b += path('M80 230 L370 130 L660 230z', '#8a4a3a', 6)
    b += rect(230, 250, 280, 90, PAL['cream'], 6, 10) + star(300, 295, 30, PAL['red']) + star(440, 295, 30, PAL['blue'])
    b += rect(330, 270, 80, 50, PAL['leaf'], 4, 4) + line(335, 290, 405, 290, 4, PAL['cream'])
    b += windows(140, 380, 1, 2, 70, 90, gy=110, shutter=PAL['leafDark']) + windows(530, 380, 1, 2, 70, 90, gy=110, shutter=PAL['leafDark'])
    b += rect(236, 356, 268, 490, '#8a4a3a', 6, 8)
    b += path('M250 846 L250 470 Q370 370 490 470 L490 846z', '#6f8fc4', 6)
    b += line(370, 400, 370, 846, 5) + circ(350, 650, 9, PAL['mustard'], 4) + circ(390, 650, 9, PAL['mustard'], 4)
    b += rect(270, 500, 80, 120, '#5f7fb4', 4, 6) + rect(390, 500, 80, 120, '#5f7fb4', 4, 6)
    b += rect(220, 840, 300, 24, PAL['stone'], 5, 4)
    # middle: the camp gate in a sandbag wall with a canvas awning
    for row in range(6):
        yy = 760 - row * 60
        for k in range(-1, 16):
            xx = 700 + k * 64 + (row % 2) * 32
            if 780 < xx < 1120 and yy < 840:
                continue
            if xx < 690 or xx > 1220:
                continue
            b += rect(xx, yy, 64, 56, PAL['khaki'], 5, 22)
    b += path('M760 340 L1160 340 L1200 420 L720 420z', '#8e9a5b', 6)
    for k in range(8):
        b += path(f'M{720+k*60} 420 q30 30 60 0', '#8e9a5b', 5)
    b += rect(812, 420, 296, 426, PAL['woodDark'], 6, 4)
    b += rect(826, 430, 130, 412, PAL['wood'], 5, 4) + rect(964, 430, 130, 412, PAL['wood'], 5, 4)
    b += path('M830 460 L952 820 M952 460 L830 820 M968 460 L1090 820 M1090 460 L968 820', 'none', 8, f'stroke="{PAL["woodDark"]}"')
    b += circ(940, 640, 10, PAL['mustard'], 4) + circ(980, 640, 10, PAL['mustard'], 4)
    b += path('M900 360 Q900 310 960 306 Q1020 310 1020 360z', PAL['helmet'], 5) + path('M886 362 L1034 362', 'none', 8)
    b += bunting(720, 1200, 424, 16)
    # right: the cemetery gate between stone pillars, cypresses behind
    b += cypress(1490, 560, 340) + cypress(1780, 580, 400) + cypress(1650, 500, 300)
    b += path('M1500 480 Q1530 440 1560 480z', PAL['stone'], 4) + rect(1524, 480, 12, 40, PAL['stone'], 4)
    b += rect(1240, 640, 140, 200, PAL['stone'], 6, 4) + rect(1760, 640, 160, 200, PAL['stone'], 6, 4)
    b += rect(1380, 330, 70, 510, PAL['stone'], 6, 6) + rect(1690, 330, 70, 510, PAL['stone'], 6, 6)
    b += rect(1370, 310, 90, 30, '#a29b8e', 5, 6) + rect(1680, 310, 90, 30, '#a29b8e', 5, 6)
    b += circ(1735, 292, 18, '#a29b8e', 5)
    b += path('M1450 846 L1450 470 Q1570 380 1690 470 L1690 846', 'none', 8, 'stroke="#3b3550"')
    for k in range(9):
        xx = 1466 + k * 26
        b += line(xx, 470 - (60 if 3 < k < 6 else 30), xx, 846, 6, '#3b3550')
    b += line(1450, 560, 1690, 560, 6, '#3b3550') + line(1450, 780, 1690, 780, 6, '#3b3550')
    b += circ(1570, 660, 30, 'none', 6, 'stroke="#3b3550"')
    b += flower(1300, 610, '#f08a7a') + flower(1330, 620, PAL['mustard']) + flower(1820, 610, '#fbf3dc') + flower(1860, 615, '#f08a7a')
    # street
    b += cobbles(840, 1080, seed=3)
    b += rect(0, 840, 1920, 16, '#a89a80', 0, 0, 'fill-opacity="0.6"')
    b += rect(1110, 560, 20, 280, '#3b3550', 5, 4) + path('M1094 520 L1146 520 L1136 570 L1104 570z', '#fff1b0', 5)
    svg(f'{S}/WarDoorsBackground', 1920, 1080, b, 'The War hub: the admission office, the gate to the front and the cemetery gate on one street at sunset. 1920x1080.', defs)
    items, elements = [], []
    roots = [obj('AdmissionDoor', (-5.9, -0.6), (2.6, 4.8), cb='WarDoorsManager.Admission'),
             obj('WarDoor', (0.0, -0.6), (2.8, 4.6), cb='WarDoorsManager.War'),
             obj('CemeteryDoor', (5.7, -0.7), (2.4, 4.6), cb='WarDoorsManager.Cemetery')]
    chars = [skel('Soldier', (2.7, -3.95), 'WarSoldier', 'idle-1', 7, 'WarDoorsManager.ClickSoldierDoors', (2.2, 5.0), (0, 2.4), loop=False),
             dict(skel('Raven', (4.12, 2.3), 'WarRaven', 'idle', 6), scale=0.7)]
    spots = [spot('AdmissionDoorSpot', (-5.9, -0.6)), spot('WarDoorSpot', (0.0, -0.6)), spot('CemeteryDoorSpot', (5.7, -0.7)),
             spot('SoldierSpot', (2.7, -2.0))]
    scene('WarDoors', 'WarDoorsManager', f'{S}/WarDoorsBackground', roots, items, elements, chars, spots)


# ---------- WarPark ----------

def park():
    d = f'{S}/Park'
    defs = sky_defs()
    b = rect(0, 0, 1920, 1080, 'url(#sky)', 0) + cloud(360, 150) + cloud(1400, 110, 0.8) + cloud(900, 220, 0.6)
    b += path('M0 560 Q300 470 640 540 Q1000 600 1340 520 Q1640 460 1920 540 L1920 1080 L0 1080z', '#a8d98a', 0)
    b += grass(640, 1080)
    b += path('M1100 1080 Q1180 800 1560 640 L1700 640 Q1400 820 1420 1080z', '#e8d7a8', 5)
    # trees and a bandstand far off
    b += tree(150, 560, 130) + tree(1780, 560, 140) + tree(520, 520, 90)
    b += rect(1260, 430, 200, 140, '#fbf3dc', 6, 4) + path('M1230 430 L1360 350 L1490 430z', PAL['red'], 6)
    b += line(1280, 430, 1280, 570, 8) + line(1440, 430, 1440, 570, 8) + bunting(1230, 1490, 436, 10)
    # the recruiting stand: a striped awning over a table with a little flag
    b += rect(640, 420, 16, 380, PAL['woodDark'], 5, 3) + rect(1360, 420, 16, 380, PAL['woodDark'], 5, 3)
    for k in range(10):
        c = PAL['red'] if k % 2 == 0 else PAL['cream']
        b += path(f'M{620+k*76} 400 L{696+k*76} 400 L{696+k*76} 450 Q{658+k*76} 480 {620+k*76} 450z', c, 5)
    b += path('M600 400 L1400 400 L1360 340 L640 340z', PAL['red'], 6)
    b += rect(700, 700, 600, 40, PAL['wood'], 6, 6) + rect(720, 740, 560, 140, '#3f6fb5', 6, 4)
    b += star(1000, 810, 40, PAL['mustard'])
    b += rect(1200, 600, 8, 100, OL, 0) + poly([(1208, 600), (1270, 620), (1208, 640)], PAL['red'], 4)
    b += rect(760, 672, 90, 30, PAL['cream'], 4, 4) + rect(880, 682, 60, 20, PAL['cream'], 4, 4)
    # bench for the sickle
    b += rect(470, 760, 400, 26, PAL['wood'], 6, 6) + rect(470, 700, 400, 22, PAL['wood'], 6, 6) + rect(470, 730, 400, 22, PAL['wood'], 6, 6)
    b += rect(490, 786, 20, 90, '#3b3550', 5) + rect(830, 786, 20, 90, '#3b3550', 5)
    # flower bed by the bucket
    b += ell(300, 950, 240, 60, '#8a5a3a', 6)
    for k, c in enumerate((PAL['red'], PAL['mustard'], '#fbf3dc', '#f08a7a', PAL['red'], PAL['mustard'])):
        b += flower(130 + k * 62, 920 - (k % 2) * 14, c)
    svg(f'{d}/WarParkBackground', 1920, 1080, b, 'The park: the captain\'s striped recruiting stand, a bench, a flower bed, the bandstand. 1920x1080.', defs)
    shadow(f'{d}/BucketShadow', 140, 36)
    items = [obj('Bucket', (-6.55, -3.9), (1.3, 1.3), 'Sprites/Items/WarItems/Bucket', 9, 'WarParkManager.PickUpBucket', (1.4, 1.4)),
             obj('Sickle', (-3.0, -1.85), (1.5, 1.5), 'Sprites/Items/WarItems/Sickle', 9, 'WarParkManager.PickUpSickle', (1.5, 1.5))]
    elements = []
    roots = [arrow('Right', 'right', (8.75, -4.5), 'WarParkManager.Right')]
    chars = [skel('Captain', (0.3, -4.3), 'WarCaptain', 'idle-1', 7, 'WarParkManager.ClickSoldier', (3.0, 7.0), (0, 3.4), loop=False),
             skel('Soldier', (5.6, -3.7), 'WarSoldier', 'idle-1', 6, None, loop=False)]
    spots = [spot('BucketSpot', (-6.55, -3.9)), spot('SickleSpot', (-3.0, -1.85)), spot('CaptainSpot', (0.3, -1.0)),
             spot('RightSpot', (8.75, -4.5))]
    scene('WarPark', 'WarParkManager', f'{d}/WarParkBackground', roots, items, elements, chars, spots)


# ---------- WarStreet ----------

CAFE_WALL = '#f3e2c0'


def street():
    d = f'{S}/Street'
    defs = sky_defs()
    b = rect(0, 0, 1920, 1080, 'url(#sky)', 0) + cloud(1500, 120, 0.7)
    b += house(-20, 780, 300, 560, '#e8c27a', '#8a4a3a', 2, 3, PAL['blue'])
    # the café on the left, flat wall behind the table
    b += rect(160, 280, 560, 500, CAFE_WALL, 6) + path('M140 280 L440 190 L740 280z', '#8a4a3a', 6)
    for k in range(8):
        c = PAL['leaf'] if k % 2 == 0 else PAL['cream']
        b += path(f'M{180+k*66} 420 L{246+k*66} 420 L{246+k*66} 460 Q{213+k*66} 486 {180+k*66} 460z', c, 5)
    b += path('M170 420 L710 420 L690 370 L190 370z', PAL['leaf'], 6)
    b += windows(230, 300, 3, 1, 90, 50, 70) + rect(610, 500, 90, 280, PAL['woodDark'], 6, 4)
    b += circ(440, 330, 24, PAL['cream'], 5) + path('M428 322 q12 -14 24 0 l-4 18 h-16z', PAL['woodDark'], 3)
    # the table with its chequered cloth
    b += rect(300, 712, 16, 140, PAL['woodDark'], 5, 3) + rect(524, 712, 16, 140, PAL['woodDark'], 5, 3)
    b += rect(270, 690, 300, 22, PAL['wood'], 6, 4)
    b += checked(262, 678, 316, 76, 9)
    b += rect(610, 760, 70, 14, PAL['wood'], 5, 4) + rect(620, 774, 10, 70, PAL['woodDark'], 4) + rect(660, 774, 10, 70, PAL['woodDark'], 4)
    b += path('M604 680 L604 760 M686 680 L686 760', 'none', 8, f'stroke="{PAL["woodDark"]}"')
    # the tailor's shop in the middle
    b += rect(740, 250, 460, 530, '#c7b3e0', 6) + path('M720 250 L970 150 L1220 250z', '#6b4a7a', 6)
    b += rect(760, 400, 100, 160, '#9fd3ea', 6, 6) + rect(1080, 400, 100, 160, '#9fd3ea', 6, 6)
    b += ell(810, 520, 30, 40, PAL['red'], 4) + ell(1130, 520, 30, 40, PAL['mustard'], 4)
    b += rect(880, 400, 180, 380, '#6b4a7a', 6, 6) + rect(896, 416, 148, 364, '#8a6aa0', 5, 4)
    b += rect(916, 440, 108, 120, '#9fd3ea', 4, 4) + circ(1020, 620, 9, PAL['mustard'], 4)
    b += line(970, 300, 1080, 300, 6) + line(1060, 300, 1060, 330, 4) + rect(1000, 330, 120, 70, PAL['cream'], 5, 8)
    b += circ(1035, 365, 12, 'none', 5) + circ(1085, 365, 12, 'none', 5) + path('M1045 358 L1075 340 M1075 358 L1045 340', 'none', 5)
    # the house on the right with the metal box on its wall
    b += house(1220, 780, 420, 520, '#f0d7a8', '#8a4a3a', 3, 2, PAL['red'])
    b += house(1640, 780, 300, 600, '#e89a7a', '#6b3a2a', 2, 3, PAL['leafDark'])
    b += line(1380, 780, 1380, 764, 12, '#6e7a72')
    b += rect(1298, 548, 164, 214, '#4e6e5a', 6, 8)  # the box's recess, under the door sprites
    b += cobbles(780, 1080, seed=5)
    b += rect(0, 780, 1920, 14, '#a89a80', 0, 0, 'fill-opacity="0.6"')
    svg(f'{d}/WarStreetBackground', 1920, 1080, b, 'The street: the café table with its chequered cloth, the tailor\'s shop, the metal box on a wall. 1920x1080.', defs)
    # the bare table top: drawn over the cloth once it has been taken (flat café wall behind)
    t = rect(0, 0, 340, 104, CAFE_WALL, 0)
    t += rect(38, 36, 16, 68, PAL['woodDark'], 5, 3) + rect(262, 36, 16, 68, PAL['woodDark'], 5, 3)
    t += rect(8, 14, 300, 22, PAL['wood'], 6, 4)
    svg(f'{d}/Tablecloth', 340, 104, t, 'The café table once the cloth has gone: bare wood on the flat café wall. 340x104.')
    bc = rect(6, 6, 164, 214, '#5f8a6e', 6, 8) + rect(20, 20, 136, 186, '#6e9a7e', 4, 6)
    for (x, y) in ((16, 16), (160, 16), (16, 210), (160, 210)):
        bc += circ(x, y, 5, '#c9d6cc', 3)
    bc += rect(138, 100, 16, 40, PAL['grey'], 4, 4) + path('M88 70 Q70 100 88 112 Q106 100 88 70z', PAL['blue'], 4)
    svg(f'{d}/BoxClose', 176, 226, bc, 'The metal box shut: a green wall cabinet with a water drop on it. 176x226.')
    bo = rect(170, 6, 164, 214, '#2f4a3a', 6, 8)
    bo += line(190, 60, 320, 60, 12, '#8a9a92') + rect(230, 44, 30, 34, PAL['red'], 5, 6) + circ(245, 40, 18, PAL['red'], 5)
    bo += line(252, 78, 252, 150, 12, '#8a9a92') + path('M240 150 L264 150 L260 170 L244 170z', '#8a9a92', 4)
    bo += path('M252 178 Q244 192 252 198 Q260 192 252 178z', PAL['blue'], 3)
    bo += path('M170 6 L20 30 L20 196 L170 220z', '#5f8a6e', 6) + path('M150 24 L36 42 L36 186 L150 204z', '#6e9a7e', 4)
    bo += rect(40, 100, 14, 36, PAL['grey'], 4, 4)
    svg(f'{d}/BoxOpen', 340, 226, bo, 'The metal box open: door swung left, a red tap over a drain inside. 340x226.')
    items = []
    elements = [obj('Pennant', (2.4, 3.05), (1.6, 2.0), interact=True),
                obj('Tablecloth', (-5.4, -1.71), (3.4, 1.04), f'{d}/Tablecloth', 3),
                obj('BoxClose', (4.2, -1.15), (1.76, 2.26), f'{d}/BoxClose', 3),
                obj('BoxOpen', (3.4, -1.15), (3.4, 2.26), f'{d}/BoxOpen', 3)]
    roots = [obj('MetalBox', (4.2, -1.15), (1.9, 2.4), cb='WarStreetManager.ClickBox'),
             obj('Table', (-5.4, -2.4), (3.4, 1.9), cb='WarStreetManager.ClickTable'),
             obj('TailerDoor', (0.0, -0.5), (1.9, 3.8), cb='WarStreetManager.ToTailer'),
             arrow('Back', 'left', (-8.75, -4.5), 'WarStreetManager.Back'),
             arrow('Forward', 'right', (8.75, -4.5), 'WarStreetManager.Forward')]
    chars = [skel('Pennants', (0.0, 4.7), 'WarPennants', 'idle-1', 4)]
    spots = [spot('PennantSpot', (2.4, 3.0)), spot('TableSpot', (-5.4, -2.3)), spot('MetalBoxSpot', (4.2, -1.15)),
             spot('TailerDoorSpot', (0.0, -0.5)), spot('BackSpot', (-8.75, -4.5)), spot('ForwardSpot', (8.75, -4.5))]
    scene('WarStreet', 'WarStreetManager', f'{d}/WarStreetBackground', roots, items, elements, chars, spots)


# ---------- WarTailer ----------

def tailer():
    d = f'{S}/Tailer'
    b = rect(0, 0, 1920, 860, '#f1dcc0', 0)
    for x in range(0, 1920, 80):
        b += rect(x, 0, 36, 860, '#e8cca8', 0)
    b += rect(0, 840, 1920, 240, '#b07a4a', 0)
    for y in (880, 940, 1010):
        b += line(0, y, 1920, y, 4, '#8a5a3a')
    b += line(0, 860, 1920, 860, 6)
    b += rect(0, 820, 1920, 40, '#8a5a3a', 5)
    # the exit door on the left
    b += rect(30, 290, 230, 570, '#6b4a7a', 6, 6) + rect(50, 310, 190, 550, '#8a6aa0', 5, 4) + circ(220, 600, 10, PAL['mustard'], 4)
    b += rect(80, 340, 130, 150, '#9fd3ea', 4, 4)
    # shelves of cloth rolls on the right
    b += rect(1520, 160, 380, 680, '#8a5a3a', 6, 6)
    cols = [PAL['red'], PAL['blue'], PAL['mustard'], PAL['leaf'], '#c7b3e0', '#fbf3dc', '#e89a7a']
    for r in range(4):
        y = 200 + r * 160
        b += rect(1530, y + 120, 360, 20, '#6b3a2a', 4)
        for k in range(5):
            b += ell(1580 + k * 70, y + 80, 32, 40, cols[(r * 5 + k) % 7], 5) + circ(1580 + k * 70, y + 80, 10, '#fbf3dc', 4)
    # tape measure and mirror
    b += rect(300, 120, 160, 260, '#cfe8f4', 6, 70) + path('M330 180 L380 140', 'none', 6, 'stroke="#ffffff"')
    b += path('M720 200 Q900 260 1100 200', 'none', 8, f'stroke="{PAL["mustard"]}"')
    for k in range(12):
        b += line(730 + k * 32, 206 + 30 * (1 - ((k - 5.5) / 6) ** 2), 730 + k * 32, 220 + 30 * (1 - ((k - 5.5) / 6) ** 2), 3)
    # the work table under the sewing machine
    b += rect(840, 700, 680, 40, PAL['wood'], 6, 6) + rect(870, 740, 30, 160, PAL['woodDark'], 5, 4) + rect(1460, 740, 30, 160, PAL['woodDark'], 5, 4)
    b += rect(880, 840, 600, 24, PAL['woodDark'], 5, 4)
    b += rect(900, 860, 90, 20, '#3a3550', 4, 4) + path('M940 860 L1000 740', 'none', 5, 'stroke="#3a3550"')
    svg(f'{d}/WarTailerBackground', 1920, 1080, b, 'The tailor\'s shop: striped wallpaper, cloth rolls on shelves, the work table. 1920x1080.')
    br = rect(52, 0, 16, 300, PAL['wood'], 5, 6)
    br += path('M40 300 L80 300 L96 330 L24 330z', PAL['red'], 5)
    br += path('M24 330 L96 330 Q116 400 112 436 L8 436 Q4 400 24 330z', '#e8c27a', 6)
    for k in range(6):
        br += line(20 + k * 18, 350, 14 + k * 19, 430, 3, '#b8923a')
    svg(f'{d}/Broom', 120, 440, br, 'A straw broom leaning on the wall. 120x440.')
    shadow(f'{d}/BroomShadow', 160, 40)
    shadow(f'{d}/BatteryShadow', 130, 30)
    items = [obj('Broom', (-5.6, -1.3), (1.2, 4.4), f'{d}/Broom', 9, 'WarTailerManager.PickUpBroom', (1.3, 4.4)),
             obj('Battery', (-2.6, -3.5), (1.4, 1.4), 'Sprites/Items/WarItems/Battery', 9, 'WarTailerManager.PickUpBattery', (1.3, 1.3))]
    elements = [obj('BroomShadow', (-5.6, -3.5), (1.6, 0.4), f'{d}/BroomShadow', 8),
                obj('BatteryShadow', (-2.6, -4.08), (1.3, 0.3), f'{d}/BatteryShadow', 8)]
    roots = [obj('Exit', (-8.15, -0.15), (2.3, 5.7), cb='WarTailerManager.Exit')]
    chars = [skel('Tailor', (-3.6, -3.75), 'WarTailor', 'idle', 5),
             skel('SewingMachine', (2.4, -1.58), 'WarSewingMachine', 'banderin-out', 6, 'WarTailerManager.ClickMachine', (6.0, 4.0), (0, 1.9), loop=False)]
    spots = [spot('SewingMachineSpot', (2.4, 0.6)), spot('BroomSpot', (-5.6, -1.3)), spot('BatterySpot', (-2.6, -3.55)),
             spot('ExitSpot', (-8.15, -0.15))]
    scene('WarTailer', 'WarTailerManager', f'{d}/WarTailerBackground', roots, items, elements, chars, spots)


# ---------- WarWeather ----------

def weather():
    d = f'{S}/Weather'
    b = rect(0, 0, 1920, 1080, '#4a5270', 0)
    svg(f'{d}/WarWeatherBackground', 1920, 1080, b, 'The square\'s sky after the storm: slate grey (the blue sky and the town are drawn over it). 1920x1080.',
        lg('s', [(0, '#3e4562', 1), (1, '#6a7390', 1)]))
    write(f'{d}/WarWeatherBackground.svg', open(ROOT + f'/{d}/WarWeatherBackground.svg').read().replace('fill="#4a5270"', 'fill="url(#s)"'))
    hs = rect(0, 0, 1920, 1080, 'url(#sky)', 0) + circ(300, 160, 80, '#ffe08a', 6, 'stroke="#f2b13a"')
    for k in range(12):
        import math
        a = k * math.pi / 6
        hs += line(300 + 100 * math.cos(a), 160 + 100 * math.sin(a), 300 + 130 * math.cos(a), 160 + 130 * math.sin(a), 8, '#f2b13a')
    hs += cloud(900, 140, 0.9) + cloud(1500, 100, 0.8) + cloud(1250, 260, 0.5)
    svg(f'{d}/HappySky', 1920, 1080, hs, 'The square\'s blue sky with the sun, before the storm. 1920x1080.', sky_defs())
    t = ''
    t += house(-20, 800, 340, 520, '#e8c27a', '#8a4a3a', 2, 3, PAL['blue'])
    t += house(320, 800, 300, 420, '#e89a7a', '#6b3a2a', 2, 2, PAL['leafDark'])
    # the town hall with a clock (hands, no digits)
    t += rect(620, 380, 520, 420, '#f0d7a8', 6) + path('M600 380 L880 300 L1160 380z', '#8a4a3a', 6)
    t += rect(800, 200, 160, 180, '#f0d7a8', 6) + path('M780 200 L880 130 L980 200z', '#8a4a3a', 6)
    t += circ(880, 290, 56, PAL['cream'], 6) + line(880, 290, 880, 250, 6) + line(880, 290, 910, 300, 6)
    t += windows(660, 430, 4, 2, 70, 90, 50, 60)
    t += rect(810, 690, 140, 110, PAL['woodDark'], 6, 6)
    t += house(1440, 800, 300, 400, '#c7b3e0', '#6b4a7a', 2, 2, PAL['red'])
    t += house(1740, 800, 200, 560, '#e8c27a', '#8a4a3a', 1, 3, PAL['blue'])
    t += bunting(1140, 1440, 420, 20)
    t += cobbles(800, 1080, seed=9)
    t += rect(0, 800, 1920, 14, '#a89a80', 0, 0, 'fill-opacity="0.6"')
    t += ell(1260, 900, 130, 26, '#2b2340', 0, 'fill-opacity="0.25"')
    svg(f'{d}/Town', 1920, 1080, t, 'The town square: houses, the town hall with its clock, cobbles; the sky is left open. 1920x1080.')
    m = circ(40, 22, 18, PAL['mustard'], 5) + rect(30, 38, 20, 600, '#d8d4cc', 5, 4)
    m += rect(4, 630, 72, 50, PAL['stone'], 6, 6) + rect(42, 560, 12, 12, OL, 0)
    svg(f'{d}/Mast', 80, 680, m, 'The square\'s flag mast: a white pole with a gold ball on a stone foot. 80x680.')
    mast_h = 6.8
    mast_y = MAST_TOP - 0.1 - mast_h / 2 + 0.0
    items = []
    elements = [obj('HappySky', (0, 0), (19.2, 10.8), f'{d}/HappySky', 1)]
    roots = [obj('Mast', (MAST_X, mast_y + 0.12), (0.8, mast_h), f'{d}/Mast', 4, 'WarWeatherManager.ClickMast', (1.4, mast_h)),
             arrow('Back', 'left', (-8.75, -4.5), 'WarWeatherManager.Back')]
    chars = [skel('Sky', (0, SKY_Y), 'WarSky', 'idle-happy', 3, 'WarWeatherManager.ClickSky', (19.2, 3.6), (0, 5.4 - 1.8 - SKY_Y), loop=False),
             skel('Flag', (MAST_X - 0.04, MAST_TOP - 6.4), 'WarFlag', 'static', 5, loop=False),
             skel('WeatherMachine', (-4.0, -4.05), 'WarWeatherMachine', 'red-off', 6, 'WarWeatherManager.ClickMachine', (5.4, 6.4), (0, 3.0), loop=False),
             skel('Soldier', (6.9, -3.9), 'WarSoldier', 'idle-1', 7, 'WarWeatherManager.ClickSoldierWeather', (2.2, 5.0), (0, 2.4), loop=False)]
    spots = [spot('WeatherMachineSpot', (-4.0, -1.2)), spot('MastSpot', (MAST_X, 0.0)), spot('SkySpot', (-1.5, 3.8)),
             spot('SoldierSpot', (6.9, -2.0)), spot('BackSpot', (-8.75, -4.5))]
    scene('WarWeather', 'WarWeatherManager', f'{d}/WarWeatherBackground', roots, items, elements, chars, spots)


def weather_zoom():
    d = f'{S}/WeatherZoom'
    defs = lg('cu', [(0, '#e0a060', 1), (1, '#b06a34', 1)])
    b = rect(0, 0, 1920, 1080, 'url(#cu)', 0)
    for x in range(60, 1920, 180):
        b += circ(x, 50, 12, '#f2c890', 4) + circ(x, 1030, 12, '#f2c890', 4)
    b += line(0, 90, 1920, 90, 6) + line(0, 990, 1920, 990, 6)
    for cx, sym in ((560, 'drop'), (1360, 'bolt')):
        b += rect(cx - 300, 150, 600, 800, '#8a4a2a', 6, 40)
        b += path(f'M{cx-230} 300 Q{cx-230} 220 {cx} 220 Q{cx+230} 220 {cx+230} 300 L{cx+230} 800 Q{cx+230} 880 {cx} 880 Q{cx-230} 880 {cx-230} 800z', '#eef6fa', 8)
        b += path(f'M{cx-180} 300 Q{cx-190} 560 {cx-180} 820', 'none', 12, 'stroke="#ffffff"')
        b += rect(cx - 90, 900, 180, 44, PAL['cream'], 5, 10)
        if sym == 'drop':
            b += path(f'M{cx} 180 Q{cx-30} 140 {cx} 96 Q{cx+30} 140 {cx} 180z', PAL['blue'], 5)
            b += path(f'M{cx-20} 908 Q{cx} 890 {cx+20} 908 Q{cx} 944 {cx-20} 908z', PAL['blue'], 4)
            b += path(f'M{cx-120} 220 L{cx-120} 130 L{cx-60} 130', 'none', 16, 'stroke="#8a9a92"')
        else:
            b += path(f'M{cx+6} 96 L{cx-24} 150 L{cx} 150 L{cx-14} 190 L{cx+28} 134 L{cx+4} 134 L{cx+20} 96z', PAL['mustard'], 5)
            b += path(f'M{cx+6} 900 L{cx-14} 922 L{cx} 922 L{cx-8} 940 L{cx+16} 916 L{cx+2} 916 L{cx+12} 900z', PAL['red'], 3)
            b += path(f'M{cx-140} 820 Q{cx} 780 {cx+140} 820', 'none', 10, 'stroke="#9a9aa3"')
            for k in range(8):
                b += ell(cx, 360 + k * 56, 110, 20, 'none', 8, 'stroke="#c08040"')
    b += rect(900, 420, 120, 260, '#3b3550', 6, 16) + circ(960, 480, 24, '#7d7a8a', 5) + circ(960, 600, 24, '#7d7a8a', 5)
    svg(f'{d}/WarWeatherZoomBackground', 1920, 1080, b, 'Close-up of the weather machine: the empty water tank and the dead power tank. 1920x1080.', defs)
    w = path('M6 110 Q230 80 454 110 L454 500 Q454 580 230 580 Q6 580 6 500z', PAL['blue'], 6, 'fill-opacity="0.85"')
    w += path('M6 110 Q120 140 230 110 Q340 80 454 110', 'none', 6, 'stroke="#bfe6fa"')
    for (x, y, r) in ((100, 300, 18), (180, 420, 12), (320, 260, 22), (380, 460, 14), (250, 340, 10)):
        w += circ(x, y, r, '#ffffff', 4, 'fill-opacity="0.6" stroke="#ffffff"')
    svg(f'{d}/WaterOn', 460, 590, w, 'The water tank filled: blue water with bubbles. 460x590.')
    e = ''
    for k in range(8):
        e += ell(230, 150 + k * 56, 114, 22, 'none', 10, 'stroke="#ffd86b"')
    e += ell(230, 340, 200, 280, '#fff1a0', 0, 'fill-opacity="0.35"')
    e += path('M120 60 L80 160 L130 160 L90 260', 'none', 8, 'stroke="#fff6c8"') + path('M360 380 L400 470 L350 470 L390 560', 'none', 8, 'stroke="#fff6c8"')
    svg(f'{d}/ElectricityOn', 460, 590, e, 'The power tank charged: the coil glows and sparks. 460x590.')
    items = []
    elements = [obj('WaterOn', (-4.0, -0.45), (4.6, 5.9), f'{d}/WaterOn', 3),
                obj('ElectricityOn', (4.0, 0.35), (4.6, 5.9), f'{d}/ElectricityOn', 3)]
    roots = [obj('WeatherWater', (-4.0, -0.1), (5.6, 7.6), cb='WarWeatherZoomManager.ClickWater'),
             obj('WeatherElectricity', (4.0, -0.1), (5.6, 7.6), cb='WarWeatherZoomManager.ClickElectricity'),
             arrow('Back', 'down', (8.75, -4.5), 'WarWeatherZoomManager.Back')]
    spots = [spot('WeatherWaterSpot', (-4.0, -0.1)), spot('WeatherElectricitySpot', (4.0, -0.1))]
    scene('WarWeatherZoom', 'WarWeatherZoomManager', f'{d}/WarWeatherZoomBackground', roots, items, elements, [], spots)


# ---------- WarCemetery ----------

def cemetery():
    d = f'{S}/Cemetery'
    defs = sky_defs('#a9c8e8', '#f6e6d0')
    b = rect(0, 0, 1920, 1080, 'url(#sky)', 0) + cloud(400, 140, 0.8, '#ffffff', 0.85) + cloud(1300, 100, 0.7, '#ffffff', 0.85)
    b += path('M0 520 Q400 420 900 480 Q1400 540 1920 450 L1920 1080 L0 1080z', '#9cc98a', 0)
    b += cypress(220, 560, 360) + cypress(1640, 520, 420) + cypress(1760, 540, 300)
    b += tree(1200, 500, 90, leaf='#7dbf5e')
    b += rect(0, 600, 1920, 40, '#b9b3a6', 5) + rect(0, 580, 1920, 24, '#a29b8e', 5)
    b += grass(680, 1080, '#8fcf6e', '#7dbf5e')
    # the path to the front, leading right
    b += path('M1920 760 Q1500 780 1300 900 Q1200 980 1180 1080 L1500 1080 Q1520 960 1920 880z', '#e8d7a8', 5)
    # tombstones with flowers
    for (x, y, w, h, c) in ((340, 760, 140, 170, '#c9c3b6'), (1480, 700, 110, 140, '#b9b3a6'), (620, 700, 100, 120, '#b9b3a6')):
        b += path(f'M{x-w/2} {y} L{x-w/2} {y-h+w/2} Q{x-w/2} {y-h} {x} {y-h} Q{x+w/2} {y-h} {x+w/2} {y-h+w/2} L{x+w/2} {y}z', c, 6)
        b += line(x, y - h + 30, x, y - h + 80, 8, '#8a847a') + line(x - 22, y - h + 48, x + 22, y - h + 48, 8, '#8a847a')
        b += ell(x, y + 6, w * 0.7, 16, '#6fae5a', 0)
    b += flower(300, 770, '#f08a7a') + flower(380, 774, PAL['mustard']) + flower(1450, 712, '#fbf3dc')
    # the husband's tomb: the biggest, with a little helmet carved on it
    x, y = 1000, 860
    b += rect(x - 180, y - 20, 360, 50, '#a29b8e', 6, 8)
    b += path(f'M{x-130} {y-20} L{x-130} {y-260} Q{x-130} {y-340} {x} {y-340} Q{x+130} {y-340} {x+130} {y-260} L{x+130} {y-20}z', '#d8d2c4', 6)
    b += path(f'M{x-50} {y-200} Q{x-50} {y-250} {x} {y-252} Q{x+50} {y-250} {x+50} {y-200}z', '#b9b3a6', 5) + line(x - 66, y - 198, x + 66, y - 198, 8)
    b += star(x, y - 120, 34, '#c9c3b6', 5)
    for k, c in enumerate((PAL['red'], PAL['mustard'], '#fbf3dc', '#f08a7a', PAL['red'])):
        b += flower(x - 120 + k * 60, y - 10 - (k % 2) * 10, c)
    # the mound and wooden cross where the helmet sits
    b += ell(1520, 900, 200, 50, '#6fae5a', 5)
    b += rect(1510, 640, 24, 260, PAL['wood'], 5, 4) + rect(1450, 700, 144, 22, PAL['wood'], 5, 4)
    # a wheelbarrow by the wall for the roll of cloth
    b += path('M120 880 L420 880 L380 960 L160 960z', '#8a9a92', 6) + circ(270, 990, 30, '#3b3550', 6) + line(420, 880, 500, 840, 10)
    svg(f'{d}/WarCemeteryBackground', 1920, 1080, b, 'The cemetery: a green hill with cypresses, flowers on the graves, the husband\'s tomb, a path to the front. 1920x1080.', defs)
    items = [obj('RollCloth', (-6.8, -3.35), (1.3, 1.3), 'Sprites/Items/WarItems/RollCloth', 9, 'WarCemeteryManager.PickupCloth', (1.4, 1.4))]
    elements = []
    roots = [obj('Tomb', (0.4, -1.6), (2.8, 3.4), cb='WarCemeteryManager.ClickTomb'),
             arrow('ToWar', 'right', (8.75, -4.5), 'WarCemeteryManager.ToWar')]
    chars = [skel('Woman', (-2.3, -4.3), 'WarWoman', 'idle-1', 7, 'WarCemeteryManager.ClickWoman', (2.4, 6.4), (0, 3.1)),
             skel('Helmet', (5.6, -2.0), 'WarHelmet', 'idle', 6, 'WarCemeteryManager.ClickHelmet', (2.6, 2.2), (0, 1.0))]
    spots = [spot('WomanSpot', (-2.3, -1.6)), spot('HelmetSpot', (5.6, -1.0)), spot('TombSpot', (0.4, -1.6)),
             spot('RollClothSpot', (-6.8, -3.35)), spot('ToWarSpot', (8.75, -4.5))]
    scene('WarCemetery', 'WarCemeteryManager', f'{d}/WarCemeteryBackground', roots, items, elements, chars, spots)


def main():
    doors(); park(); street(); tailer(); weather(); weather_zoom(); cemetery()


if __name__ == '__main__':
    main()
