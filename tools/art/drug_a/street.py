# Drug art A: the street with its four doors, the hospital room and the hospital's three blur veils.
import json
from kit import *

M = 'DrugDoorsManager'
H = 'DrugHospitalManager'


def mortarboard(cx, cy, s=1.0):
    return (poly([(cx - 70 * s, cy), (cx, cy - 30 * s), (cx + 70 * s, cy), (cx, cy + 30 * s)], OL, 0) +
            rect(cx - 36 * s, cy + 6 * s, 72 * s, 30 * s, OL, 0, 6) + line(cx + 50 * s, cy + 4 * s, cx + 56 * s, cy + 50 * s, 5, DP['mustard']))


def briefcase(cx, cy):
    return rect(cx - 50, cy - 30, 100, 70, DP['woodDark'], 5, 10) + rect(cx - 20, cy - 46, 40, 20, 'none', 6, 6) + line(cx - 50, cy, cx + 50, cy, 4)


def note(x, y, c):
    return (path(f'M{x} {y} L{x} {y-50} L{x+30} {y-58} L{x+30} {y-8}', 'none', 6, f'stroke="{c}"') +
            ell(x - 8, y, 12, 9, c, 0) + ell(x + 22, y - 8, 12, 9, c, 0))


def door_shape(x, y, w, h, color, arch=False, glass=False):
    s = ''
    if arch:
        s += path(f'M{x} {y+h} L{x} {y+w/2} Q{x+w/2} {y-w/4} {x+w} {y+w/2} L{x+w} {y+h}z', color, 6)
    else:
        s += rect(x, y, w, h, color, 6, 6)
    if glass:
        s += rect(x + 14, y + 20, w - 28, h * 0.45, '#bfe4f6', 5, 4)
    s += circ(x + w - 22, y + h * 0.6, 8, DP['mustard'], 4)
    return s


def doors_background():
    defs = sky_defs('#8fd0f0', '#e4f5fc')
    b = rect(0, 0, 1920, 1080, 'url(#sky)', 0) + cloud(260, 120, 0.9) + cloud(1000, 80, 0.7) + cloud(1700, 140, 0.8)
    b += circ(1500, 110, 60, '#ffe08a', 0)
    # pavement and road
    b += rect(0, 840, 1920, 90, '#d9d2c3', 0) + line(0, 840, 1920, 840, 6)
    for x in range(0, 1920, 120):
        b += line(x, 842, x - 30, 928, 3, '#bdb4a2')
    b += rect(0, 928, 1920, 152, '#7d7f8c', 0) + line(0, 928, 1920, 928, 6)
    for x in range(40, 1920, 240):
        b += rect(x, 996, 120, 16, '#f4f1e6', 0, 6)
    # university: brick with white columns and a mortarboard on the pediment
    b += rect(40, 250, 440, 590, '#c8674a', 6)
    b += path('M20 250 L260 140 L500 250z', DP['cream'], 6) + mortarboard(260, 200, 0.8)
    for x in (80, 400):
        b += rect(x, 270, 40, 570, DP['cream'], 5, 4)
    b += windows(150, 300, 2, 1, 70, 90, gx=80, glass='#bfe4f6')
    b += door_shape(180, 600, 160, 240, '#5f7fb4', arch=True)
    b += rect(150, 830, 220, 20, '#bdb4a2', 5, 4)
    # office: a blue-grey tower with many windows and a briefcase sign
    b += rect(540, 120, 420, 720, '#9fb4c8', 6)
    for j in range(6):
        for i in range(4):
            b += rect(570 + i * 100, 150 + j * 70, 60, 46, '#d6ecf7', 4, 4)
    b += rect(620, 570, 260, 60, DP['cream'], 5, 8) + briefcase(750, 600)
    b += rect(640, 640, 220, 200, '#5a6a80', 6, 4)
    b += rect(650, 650, 96, 190, '#bfe4f6', 5, 4) + rect(754, 650, 96, 190, '#bfe4f6', 5, 4)
    b += line(700, 660, 680, 700, 4, '#ffffff') + line(800, 660, 780, 700, 4, '#ffffff')
    # party flat: a bright pink house with balloons, bunting and notes in the air
    b += rect(1010, 300, 420, 540, DP['pink'], 6) + path('M990 300 L1220 170 L1450 300z', '#b5a5dc', 6)
    b += windows(1060, 350, 2, 1, 80, 90, gx=180, glass='#ffe8a0', shutter='#b5a5dc')
    b += bunting(1030, 1410, 470, 20)
    b += door_shape(1150, 600, 140, 240, DP['teal'])
    b += note(1090, 560, '#7b3fa0') + note(1340, 540, '#3f5f9a')
    for x, c in ((1060, DP['red']), (1100, DP['mustard']), (1380, DP['blue'])):
        b += line(x, 600, x + 6, 500, 3) + ell(x + 6, 470, 26, 32, c, 5)
    # hospital: white with a teal band and a big plus sign; an ambulance waits at the kerb
    b += rect(1480, 200, 420, 640, '#f7f9fb', 6) + rect(1480, 200, 420, 60, DP['teal'], 6)
    b += circ(1690, 330, 56, '#ffffff', 6) + rect(1672, 290, 36, 80, DP['teal'], 0) + rect(1650, 312, 80, 36, DP['teal'], 0)
    b += windows(1520, 420, 3, 1, 80, 80, gx=50, glass='#cfeee0')
    b += door_shape(1610, 600, 170, 240, '#9fd6bf', glass=True)
    # trees between the buildings
    b += tree(505, 760, 50) + tree(985, 760, 46) + tree(1455, 760, 40)
    b += rect(1300, 880, 300, 120, '#ffffff', 6, 16) + rect(1300, 880, 300, 30, DP['teal'], 0, 6)
    b += rect(1520, 846, 70, 40, '#bfe4f6', 5, 6) + rect(1380, 848, 60, 30, DP['red'], 5, 6)
    b += circ(1360, 1004, 30, OL, 0) + circ(1540, 1004, 30, OL, 0) + circ(1360, 1004, 12, DP['grey'], 0) + circ(1540, 1004, 12, DP['grey'], 0)
    b += rect(1430, 930, 50, 50, 'none', 0) + rect(1445, 925, 20, 60, DP['teal'], 0) + rect(1425, 945, 60, 20, DP['teal'], 0)
    svg(f'{SP}/Doors/DrugDoorsBackground', 1920, 1080, b,
        'The Drug street: the university, the office tower, the party house and the hospital, with an ambulance. 1920x1080.', defs)


def doors():
    doors_background()
    # door centres in world units (background pixel / 100 around the centre)
    roots = [obj('University', (-7.0, -1.8), None, cb=f'{M}.University', col=(1.8, 2.6)),
             obj('Office', (-2.1, -1.95), None, cb=f'{M}.Office', col=(2.3, 2.1)),
             obj('Party', (2.6, -1.8), None, cb=f'{M}.Party', col=(1.6, 2.5)),
             obj('Hospital', (7.35, -1.8), None, cb=f'{M}.Hospital', col=(1.9, 2.5))]
    spots = [spot('UniversitySpot', (-7.0, -1.6)), spot('OfficeSpot', (-2.1, -1.7)), spot('PartySpot', (2.6, -1.6)),
             spot('HospitalSpot', (7.35, -1.6))]
    scene('DrugDoors', M, f'{SP}/Doors/DrugDoorsBackground', roots, [], [], [], spots)


def hospital_background():
    b = rect(0, 0, 1920, 1080, DP['mint'], 0) + rect(0, 520, 1920, 20, DP['mintDark'], 0)
    b += rect(0, 800, 1920, 280, '#e8e4da', 0) + line(0, 800, 1920, 800, 6)
    for x in range(0, 1920, 160):
        b += line(x, 800, x - 80, 1080, 3, '#d4cfc2')
    # window with blinds and a sunny sky
    b += rect(140, 140, 440, 360, '#bfe4f6', 6, 6) + cloud(300, 260, 0.5) + cloud(480, 220, 0.4)
    for y in range(150, 330, 26):
        b += rect(146, y, 428, 16, '#f7f9fb', 3, 2)
    b += line(360, 150, 360, 330, 3)
    b += rect(120, 490, 480, 26, '#f7f9fb', 5, 4)
    # heart monitor on a stand and an IV pole
    b += '  <g transform="translate(160 0)">\n'
    b += rect(1380, 240, 240, 170, '#4a4f63', 6, 14) + rect(1400, 260, 200, 120, '#1f3a3a', 4, 8)
    b += path('M1410 330 L1460 330 L1475 290 L1495 370 L1510 320 L1530 330 L1590 330', 'none', 5, 'stroke="#6ef0a0"')
    b += rect(1490, 410, 20, 390, '#b9bcc8', 5, 4) + rect(1430, 790, 140, 20, '#b9bcc8', 5, 6)
    b += line(1700, 160, 1700, 800, 8, '#b9bcc8') + line(1650, 800, 1750, 800, 8, '#b9bcc8')
    b += line(1650, 180, 1750, 180, 6, '#b9bcc8') + path('M1670 190 L1730 190 L1724 290 Q1700 306 1676 290z', '#dff3f8', 5)
    b += '  </g>\n'
    # the bed: headboard, mattress, blanket (the patient sits in front of the headboard)
    b += '  <g transform="translate(560 820) scale(1.25) translate(-640 -820)">\n'
    b += rect(640, 360, 60, 460, '#d6d8de', 6, 10) + rect(640, 380, 640, 40, '#d6d8de', 6, 8)
    b += rect(660, 560, 640, 150, '#ffffff', 6, 16)
    b += rect(1270, 500, 50, 320, '#d6d8de', 6, 10)
    b += path('M700 600 Q760 560 900 570 L1280 570 L1280 720 L700 720z', '#7fb8d8', 6)
    b += path('M700 600 Q760 560 900 570 L1280 570 L1280 610 Q1000 630 700 630z', '#9fd0ea', 0)
    b += line(680, 720, 680, 820, 8, '#b9bcc8') + line(1280, 720, 1280, 820, 8, '#b9bcc8')
    b += ell(800, 600, 110, 40, '#ffffff', 6)  # pillow
    b += '  </g>\n'
    # bedside table with flowers and a glass of water
    b += rect(360, 620, 200, 180, DP['wood'], 6, 8) + rect(380, 660, 160, 50, '#c88a5a', 4, 6)
    b += rect(390, 540, 60, 80, '#bfe4f6', 5, 10)
    for x, c in ((400, DP['red']), (420, DP['mustard']), (440, DP['pink'])):
        b += line(x + 2, 540, x + 6, 480, 4, DP['leafDark']) + circ(x + 6, 476, 14, c, 4)
    b += rect(480, 570, 40, 50, '#e4f5fc', 4, 6)
    svg(f'{SP}/Hospital/DrugHospitalBackground', 1920, 1080, b,
        'The hospital room: a window with blinds, a bed, a heart monitor, an IV pole and flowers. 1920x1080.')
    blanket = (path('M0 60 Q60 20 200 30 L580 30 L580 180 L0 180z', '#7fb8d8', 6) +
               path('M0 60 Q60 20 200 30 L580 30 L580 70 Q300 90 0 90z', '#9fd0ea', 0))
    svg(f'{SP}/Hospital/Blanket', 580, 180, blanket, 'The blanket over the patient\'s legs, drawn in front of him. 580x180.')


def hospital():
    hospital_background()
    elements = [obj('Blanket', (0.375, -0.99), (7.25, 2.25), f'{SP}/Hospital/Blanket', 8)]
    roots = [obj('Patient', (-1.6, -0.1), None, cb=f'{H}.ClickMan', col=(3.4, 4.6))]
    chars = [dict(skel('Man', (-1.94, -1.3), 'DrugPatient', 'idle-1', 7), scale=[1.3, 1.3])]
    spots = [spot('PatientSpot', (-1.9, 1.4))]
    scene('DrugHospital', H, f'{SP}/Hospital/DrugHospitalBackground', roots, [], elements, chars, spots)


def blur_materials():
    # The room behind the veil is truly blurred (by the radius, in canvas pixels); the colour is a light
    # milky wash over it. The patient sees a step clearer with every drug dealt with.
    for name, color, radius in (('Custom_BLUR_high', '#dfe8ee73', 28),
                                ('Custom_BLUR_med', '#dfe8ee4d', 14),
                                ('Custom_BLUR', '#dfe8ee26', 6)):
        write(f'Materials/{name}.json', json.dumps({"color": color, "blurRadius": radius}, indent=1) + '\n')


def main():
    doors()
    hospital()
    blur_materials()
