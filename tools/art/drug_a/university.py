# Drug art A: the dorm room with the talking joint, and the lawn with the students.
from kit import *

R = 'DrugJointRoomManager'
X = 'DrugJointExteriorManager'
D = f'{SP}/JointRoom'
L = f'{SP}/JointExterior'


def with_skin(o, skin_name, scale=None):
    o["components"][0]["skin"] = skin_name
    if scale:
        o["scale"] = [scale, scale]
    return o


def poster(x, y, w, h, c):
    return rect(x, y, w, h, c, 5, 4) + circ(x + w / 2, y + h * 0.4, w * 0.22, '#ffffff', 4, 'fill-opacity="0.8"') + \
        line(x + 12, y + h - 20, x + w - 12, y + h - 20, 4, '#ffffff')


def room_background():
    b = rect(0, 0, 1920, 1080, '#e6ddf5', 0)
    for x in range(60, 1920, 120):  # soft wallpaper stripes
        b += rect(x, 0, 40, 800, '#ddd2f0', 0)
    b += rect(0, 790, 1920, 290, '#c9925e', 0) + line(0, 790, 1920, 790, 6)
    for y in (860, 950, 1040):
        b += line(0, y, 1920, y, 3, '#b07a48')
    b += rect(0, 770, 1920, 24, '#fbf3dc', 5)
    # the window's opening: sky and a tree top seen through it, and the frame round it
    b += rect(130, 150, 400, 360, '#a9dcf2', 0) + cloud(260, 240, 0.45) + circ(470, 470, 90, DP['leaf'], 5)
    b += rect(110, 130, 440, 400, 'none', 14, extra='stroke="#fbf3dc"') + rect(104, 124, 452, 412, 'none', 5)
    b += rect(90, 520, 480, 30, '#fbf3dc', 5, 4)
    # the vent high on the right wall
    b += rect(1290, 150, 220, 130, '#b9bcc8', 6, 8)
    for y in range(170, 270, 20):
        b += rect(1306, y, 188, 10, '#6f7388', 0, 4)
    # the room door with a hook
    b += rect(1610, 330, 260, 470, '#fbf3dc', 6, 4) + rect(1630, 350, 220, 450, DP['wood'], 6, 4)
    b += rect(1650, 380, 180, 160, '#b87a4a', 4, 6) + rect(1650, 580, 180, 180, '#b87a4a', 4, 6) + circ(1810, 580, 12, DP['mustard'], 4)
    b += rect(1640, 796, 200, 8, '#3b3550', 0, 2, 'fill-opacity="0.35"')
    # posters and a shelf (the recorder sits on it)
    b += poster(640, 140, 150, 200, DP['teal']) + poster(820, 170, 130, 170, DP['red'])
    b += rect(960, 380, 300, 24, DP['woodDark'], 5, 4) + rect(980, 404, 16, 30, DP['woodDark'], 4) + rect(1224, 404, 16, 30, DP['woodDark'], 4)
    b += rect(990, 320, 30, 60, '#62b86a', 4, 4) + rect(1024, 310, 30, 70, DP['mustard'], 4, 4) + rect(1058, 330, 26, 50, DP['blue'], 4, 4)
    # the desk with an ashtray, the bed with a pillow
    b += rect(560, 600, 560, 40, DP['wood'], 6, 6) + rect(580, 640, 30, 160, DP['woodDark'], 5) + rect(1070, 640, 30, 160, DP['woodDark'], 5)
    b += rect(900, 640, 170, 110, '#b87a4a', 5, 6) + circ(985, 696, 8, DP['mustard'], 3)
    b += ell(880, 596, 90, 18, '#8a8fa6', 5) + ell(880, 590, 70, 10, '#6f7388', 0)
    b += rect(1180, 600, 400, 200, '#5f7fb4', 6, 14) + rect(1160, 520, 40, 290, DP['woodDark'], 6, 8)
    b += ell(1260, 600, 80, 30, '#ffffff', 6) + path('M1320 600 L1580 600 L1580 700 Q1450 720 1320 690z', '#f2b13a', 5)
    # a rug
    b += ell(860, 960, 380, 70, '#d9534a', 6, 'fill-opacity="0.85"') + ell(860, 960, 300, 48, 'none', 4, 'stroke="#fbf3dc" stroke-dasharray="14 12"')
    svg(f'{D}/DrugJointRoomBackground', 1920, 1080, b,
        'The dorm room: a window on the left, posters, a shelf, a desk with an ashtray, a bed, the vent and the door. 1920x1080.')


def room_sprites():
    # open: the panes swung out to the sides, a curtain blowing in
    o = path('M110 130 L40 170 L40 500 L110 530z', '#d6ecf7', 6, 'fill-opacity="0.9"') + \
        path('M550 130 L620 170 L620 500 L550 530z', '#d6ecf7', 6, 'fill-opacity="0.9"')
    o += path('M120 140 Q200 260 170 360 Q220 440 200 520 L130 520 L130 140z', '#f4a3c0', 5)
    o += path('M540 140 Q470 260 500 360 Q450 440 470 520 L540 520 L540 140z', '#f4a3c0', 5)
    svg(f'{D}/WindowOpen', 660, 560, o, 'The dorm window open: panes out, pink curtains blowing in. 660x560.')
    c = rect(130, 150, 400, 360, '#cfeaf7', 5, 0, 'fill-opacity="0.85"') + line(330, 150, 330, 510, 10, '#fbf3dc') + \
        line(130, 330, 530, 330, 10, '#fbf3dc') + line(170, 190, 240, 260, 8, '#ffffff', 'stroke-opacity="0.8"') + \
        line(370, 370, 430, 430, 8, '#ffffff', 'stroke-opacity="0.8"')
    c += path('M120 140 Q150 300 130 520 L170 520 Q190 300 160 140z', '#f4a3c0', 5) + path('M540 140 Q510 300 530 520 L490 520 Q470 300 500 140z', '#f4a3c0', 5)
    svg(f'{D}/WindowClose', 660, 560, c, 'The dorm window shut: glass with a cross bar, curtains hanging still. 660x560.')
    n = rect(10, 10, 240, 150, '#e8f4fb', 5, 10, 'fill-opacity="0.75"') + line(20, 50, 240, 40, 3, '#ffffff')
    for x, y, r in ((14, 14, -8), (216, 14, 8), (14, 132, 8), (216, 132, -8)):
        n += f'  <g transform="rotate({r} {x+15} {y+10})">\n' + rect(x, y, 30, 20, DP['mustard'], 4, 3) + '  </g>\n'
    svg(f'{D}/NylonTape', 260, 170, n, 'The vent covered: a clear nylon sheet taped at the corners. 260x170.')
    t = path('M6 40 Q40 6 130 14 Q220 6 254 40 Q230 60 130 54 Q30 60 6 40z', '#6fb6d8', 5) + \
        path('M20 36 Q120 20 240 36', 'none', 3, 'stroke="#ffffff"') + circ(60, 50, 5, '#bfe4f6', 0) + circ(190, 48, 5, '#bfe4f6', 0)
    svg(f'{D}/TowellWet', 260, 70, t, 'The wet towel rolled along the bottom of the door, drops on it. 260x70.')
    j = path('M10 60 L240 40 L250 70 L12 84z', DP['paper'], 6) + ell(246, 55, 10, 16, '#7b4a2a', 5)
    j += line(80, 50, 100, 70, 5) + line(100, 50, 80, 70, 5) + line(130, 46, 150, 66, 5) + line(150, 46, 130, 66, 5)
    j += path('M110 76 Q118 90 126 76', '#f08a7a', 4) + path('M4 70 Q-6 40 20 30', 'none', 4, 'stroke="#c9c2dc"')
    svg(f'{D}/JointDead', 260, 100, j, 'The joint out for the count: lying flat in the ashtray, crossed eyes, tongue out. 260x100.')
    svg(f'{D}/RecorderShadow', 200, 40, ell(100, 20, 96, 16, '#2b2340', 0, 'fill-opacity="0.28"'), 'The recorder\'s shadow on the shelf. 200x40.')


def joint_room():
    room_background()
    room_sprites()
    p = lambda x, y: ((x - 960) / 100, (540 - y) / 100)  # background pixel to world
    elements = [obj('WindowOpen', p(330, 340), (6.6, 5.6), f'{D}/WindowOpen', 3),
                obj('WindowClose', p(330, 340), (6.6, 5.6), f'{D}/WindowClose', 3),
                obj('NylonTape', p(1400, 215), (2.6, 1.7), f'{D}/NylonTape', 4),
                obj('TowellWet', p(1740, 790), (2.6, 0.7), f'{D}/TowellWet', 5),
                obj('JointDead', p(880, 555), (3.1, 1.2), f'{D}/JointDead', 6),
                obj('RecorderShadow', p(1110, 374), (2.0, 0.4), f'{D}/RecorderShadow', 4)]
    items = [item_obj('Batteries', p(680, 570), (0.9, 0.9), R, 'PickupBatteries'),
             item_obj('Recorder', p(1110, 320), (1.6, 1.6), R, 'PickupRecorder'),
             item_obj('Towell', p(1560, 480), (1.3, 1.3), R, 'PickupTowell'),
             item_obj('MosquitoNet', p(1450, 640), (1.4, 1.4), R, 'PickupMosquitoNet')]
    roots = [obj('Window', p(330, 330), None, cb=f'{R}.ClickWindow', col=(4.0, 3.6)),
             obj('WindowOpenFrame', p(330, 330), None, cb=f'{R}.ClickWindow', col=(4.0, 3.6)),
             obj('Ventilation', p(1400, 215), None, cb=f'{R}.ClickVentilation', col=(2.4, 1.5)),
             obj('RoomDoor', p(1740, 560), None, cb=f'{R}.ClickDoor', col=(2.4, 4.6)),
             {"name": "Smoke", "position": list(p(880, 275)),
              "components": [{"type": "ParticleEmitter", "emissionRate": 5, "lifetime": 3.5, "velocity": [0.15, 0.7],
                              "spread": 0.25, "startSize": 0.35, "endSize": 1.4, "startColor": "#ece6f6e6",
                              "endColor": "#d8d0ea00", "sprite": f"{D}/SmokePuff", "maxParticles": 64, "seed": 7,
                              "sortingOrder": 14}]}]
    chars = [dict(skel('Joint', p(880, 595), 'DrugJoint', 'idle-1', 7, f'{R}.ClickJoint', (1.6, 3.6), (0, 1.7), loop=False),
                  scale=[1.0, 1.0]),
             skel('Paper1', p(1330, 300), 'DrugPaper', 'idle', 5),
             skel('Paper2', p(1470, 300), 'DrugPaper', 'idle', 5)]
    for layer, clouds in (('SmokeLow', [(420, 200, 2.4), (1000, 150, 2.8), (1550, 210, 2.2)]),
                          ('SmokeMed', [(300, 420, 2.6), (960, 380, 3.0), (1600, 440, 2.4)]),
                          ('SmokeHigh', [(500, 640, 3.2), (1200, 600, 3.4), (1700, 700, 2.6)])):
        kids = []
        for k, (x, y, s) in enumerate(clouds):
            c = skel(f'Cloud{k+1}', (round((x - 960) / 100 - (chars_pos := 0), 3), (540 - y) / 100), 'DrugSmokeCloud', 'idle', 15)
            c["scale"] = [s, s]
            kids.append(c)
        chars.append({"name": layer, "children": kids})
    spots = [spot('JointSpot', p(880, 420)), spot('VentilationSpot', p(1400, 215)), spot('WindowSpot', p(330, 330)),
             spot('WindowOpenFrameSpot', p(330, 330)), spot('RoomDoorSpot', p(1740, 520)), spot('TowellSpot', p(1560, 480)),
             spot('BatteriesSpot', p(680, 570)), spot('MosquitoNetSpot', p(1450, 640)), spot('RecorderSpot', p(1110, 320)),
             spot('TowellWetSpot', p(1740, 790))]
    scene('DrugJointRoom', R, f'{D}/DrugJointRoomBackground', roots, items, elements, chars, spots)


def lawn_background():
    defs = sky_defs('#8fd0f0', '#e4f5fc')
    b = rect(0, 0, 1920, 1080, 'url(#sky)', 0) + cloud(900, 110, 0.8) + cloud(1500, 160, 0.6)
    b += path('M0 520 Q500 460 1000 520 Q1500 580 1920 500 L1920 1080 L0 1080z', '#a8d98a', 0)
    b += grass(600, 1080)
    # the dorm building on the left with its door
    b += rect(0, 120, 640, 560, '#c8674a', 6) + path('M-20 120 L320 40 L660 120z', '#8a4a3a', 6)
    b += windows(60, 170, 4, 2, 80, 90, gx=70, gy=60, glass='#bfe4f6')
    b += rect(220, 420, 200, 260, DP['cream'], 6, 6) + path('M240 680 L240 470 Q320 410 400 470 L400 680z', '#5f7fb4', 6)
    b += circ(380, 580, 9, DP['mustard'], 4) + rect(180, 670, 280, 24, '#bdb4a2', 5, 4)
    b += path('M320 694 Q360 820 300 1080 L480 1080 Q470 820 420 694z', '#e8d7a8', 5)
    # trees, a bench, a picnic blanket with cassettes and a tape player for the trading student
    b += tree(900, 560, 110) + tree(1760, 520, 130) + tree(1250, 500, 80)
    b += rect(1020, 700, 260, 20, DP['wood'], 5, 4) + rect(1020, 660, 260, 20, DP['wood'], 5, 4) + line(1040, 720, 1040, 780, 8) + line(1260, 720, 1260, 780, 8)
    b += path('M1320 900 L1760 880 L1800 1000 L1300 1020z', '#f2b13a', 6)
    for k in range(4):
        b += line(1330 + k * 120, 900, 1320 + k * 125, 1016, 4, '#d9534a')
    b += rect(1380, 900, 150, 80, '#4a4f63', 6, 12) + circ(1420, 940, 22, '#9a9aa3', 5) + circ(1490, 940, 22, '#9a9aa3', 5) + line(1400, 900, 1410, 870, 5)
    for k, c in enumerate((DP['red'], DP['blue'], DP['leaf'])):
        b += rect(1580 + k * 50, 930 - k * 8, 44, 30, c, 4, 4) + rect(1588 + k * 50, 938 - k * 8, 28, 12, '#fbf3dc', 0, 2)
    b += flower(700, 900, DP['pink']) + flower(760, 930, DP['mustard']) + flower(120, 960, '#ffffff') + flower(1100, 980, DP['pink'])
    svg(f'{L}/DrugJointExteriorBackground', 1920, 1080, b,
        'The lawn in front of the dorm: the brick building and its door, trees, a bench, a blanket with cassettes. 1920x1080.', defs)


def lawn():
    lawn_background()
    p = lambda x, y: ((x - 960) / 100, (540 - y) / 100)
    chars = [with_skin(skel('Woman1', p(760, 800), 'DrugStudent', 'idle-1', 6, loop=False), 'woman1', 0.85),
             with_skin(skel('Woman2', p(620, 820), 'DrugStudent', 'idle-1', 6, loop=False), 'woman2', 0.85),
             with_skin(skel('Man1', p(1090, 700), 'DrugStudent', 'idle-1', 5, loop=False), 'man1', 0.7),
             with_skin(skel('Man2', p(1210, 705), 'DrugStudent', 'idle-1', 5, loop=False), 'man2', 0.7),
             with_skin(skel('Man5', p(1820, 920), 'DrugStudent', 'idle-1', 7, loop=False), 'man5', 0.95),
             with_skin(skel('Student', p(1230, 1030), 'DrugStudent', 'idle-1', 8, f'{X}.ClickMan', (2.2, 4.6), (0, 2.2), loop=False),
                       'student', 1.0)]
    roots = [obj('GoBack', p(320, 560), None, cb=f'{X}.GoBack', col=(1.8, 2.6))]
    spots = [spot('StudentSpot', p(1230, 700)), spot('GoBackSpot', p(320, 560))]
    scene('DrugJointExterior', X, f'{L}/DrugJointExteriorBackground', roots, [], [], chars, spots)


def main():
    joint_room()
    lawn()
