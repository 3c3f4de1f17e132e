# Drug art A: the office building: the hallway with the janitor and the leaves, the office with the
# cocaine, the fan and the bird, and the service room with the vacuum cleaner.
from kit import *

HM = 'DrugCocaineHallwayManager'
OM = 'DrugCocaineOfficeManager'
CM = 'DrugCocaineCleaningManager'
HD = f'{SP}/CocaineHallway'
OD = f'{SP}/CocaineOffice'
CD = f'{SP}/CocaineCleaning'


def p(x, y):
    return ((x - 960) / 100, (540 - y) / 100)


def office_walls(wall, stripe, floor, floor_line):
    b = rect(0, 0, 1920, 1080, wall, 0) + rect(0, 560, 1920, 240, stripe, 0) + line(0, 560, 1920, 560, 5)
    b += rect(0, 800, 1920, 280, floor, 0) + line(0, 800, 1920, 800, 6)
    for x in range(-200, 2100, 160):
        b += line(x, 800, x + (x - 960) * 0.5, 1080, 3, floor_line)
    b += line(0, 900, 1920, 900, 3, floor_line) + line(0, 1000, 1920, 1000, 3, floor_line)
    b += rect(0, 780, 1920, 22, '#fbf3dc', 5)
    return b


def door(x, y, color, plate=None):
    s = rect(x - 16, y - 16, 272, 476, '#fbf3dc', 6, 4) + rect(x, y, 240, 460, color, 6, 4)
    s += rect(x + 30, y + 40, 180, 150, 'none', 4, 6, 'stroke-opacity="0.5"') + rect(x + 30, y + 240, 180, 180, 'none', 4, 6, 'stroke-opacity="0.5"')
    s += circ(x + 210, y + 250, 12, DP['mustard'], 4)
    if plate:
        s += rect(x + 60, y - 70, 120, 44, '#fbf3dc', 5, 6) + plate
    return s


def hallway_background():
    b = office_walls('#f3e6c8', '#e5d3ad', '#b9bcc8', '#a4a7b6')
    # the open window on the left, autumn tree outside
    b += rect(100, 140, 420, 380, '#a9dcf2', 6, 4) + tree(300, 460, 110, leaf='#e8893a') + circ(180, 300, 50, DP['mustard'], 5)
    b += path('M100 140 L40 180 L40 480 L100 520z', '#d6ecf7', 6) + path('M520 140 L580 180 L580 480 L520 520z', '#d6ecf7', 6)
    b += rect(80, 510, 460, 26, '#fbf3dc', 5, 4)
    # the office door (a briefcase on its plate) and the service room door (a bucket on its plate)
    b += door(760, 330, '#5f7fb4', rect(100 + 760 - 10, 330 - 62, 40, 28, DP['woodDark'], 4, 6))
    b += door(1440, 330, '#8a9a5b', path(f'M{1440+100} {330-64} L{1440+140} {330-64} L{1440+134} {330-30} L{1440+106} {330-30}z', DP['blue'], 4))
    # a water cooler and a plant between the doors
    b += '  <g transform="translate(-570 0)">\n'
    b += rect(1130, 560, 110, 240, '#e8eef4', 6, 10) + path('M1140 560 Q1140 430 1185 430 Q1230 430 1230 560z', '#bfe4f6', 6)
    b += '  </g>\n  <g transform="translate(1150 0)">\n'
    b += rect(620, 700, 90, 100, DP['red'], 6, 8) + circ(640, 660, 40, DP['leaf'], 5) + circ(690, 650, 44, DP['leaf'], 5) + circ(665, 610, 40, DP['leafDark'], 5)
    b += '  </g>\n'
    svg(f'{HD}/DrugCocaineHallwayBackground', 1920, 1080, b,
        'The office hallway: an open window with an autumn tree, the office door, the service-room door, a water cooler. 1920x1080.')
    heap = ''
    for x, y, c, r in ((40, 60, DP['leaf'], -20), (90, 50, '#e8893a', 30), (150, 64, DP['mustard'], 10), (200, 54, '#e8893a', -40),
                       (250, 66, DP['leaf'], 50), (120, 34, DP['mustard'], -60), (180, 30, DP['leaf'], 70), (300, 60, DP['mustard'], 0)):
        heap += f'  <g transform="rotate({r} {x} {y})">\n' + path(f'M{x-34} {y} Q{x-10} {y-30} {x+34} {y-24} Q{x+26} {y+16} {x-16} {y+20}z', c, 4) + '  </g>\n'
    svg(f'{HD}/Leaves', 360, 100, heap, 'A heap of autumn leaves on the hallway floor. 360x100.')
    net = rect(10, 10, 440, 400, '#ffffff', 5, 6, 'fill-opacity="0.25"')
    for k in range(0, 441, 22):
        net += line(10 + k, 10, 10 + k, 410, 2, '#ffffff', 'stroke-opacity="0.8"')
    for k in range(0, 401, 22):
        net += line(10, 10 + k, 450, 10 + k, 2, '#ffffff', 'stroke-opacity="0.8"')
    net += rect(10, 10, 440, 400, 'none', 6)
    svg(f'{HD}/MosquitoNet', 460, 420, net, 'The mosquito net stretched over the hallway window. 460x420.')
    sign = path('M30 200 L80 10 L130 200z', DP['mustard'], 6) + path('M40 200 L120 200', 'none', 6)
    sign += path('M80 70 Q58 110 58 126 Q58 150 80 150 Q102 150 102 126 Q102 110 80 70z', DP['blue'], 5)
    sign += path('M70 124 Q70 138 82 140', 'none', 4, 'stroke="#ffffff"')
    svg(f'{HD}/Sign', 160, 210, sign, 'A yellow "wet floor" sign with a big blue drop. 160x210.')


def hallway():
    hallway_background()
    elements = [obj('Leaves', p(440, 880), (3.6, 1.0), f'{HD}/Leaves', 3),
                obj('MosquitoNet', p(310, 330), (4.6, 4.2), f'{HD}/MosquitoNet', 4),
                obj('Sign', p(1440, 720), (1.6, 2.1), f'{HD}/Sign', 5)]
    roots = [obj('Window', p(310, 330), None, cb=f'{HM}.ClickWindow', col=(4.4, 3.9)),
             obj('Floor', p(960, 950), None, cb=f'{HM}.ClickFloor', col=(14.0, 2.4)),
             obj('OfficeDoor', p(880, 560), None, cb=f'{HM}.ClickOfficeDoor', col=(2.4, 4.6)),
             obj('ServiceRoomDoor', p(1560, 560), None, cb=f'{HM}.ClickServiceRoomDoor', col=(2.4, 4.6))]
    leaves = []
    skins = [None, 'orange', 'yellow']
    for k in range(10):
        leaf = skel(f'Leaf{k+1}', p(300 + (k % 4) * 40, 250 + (k % 3) * 60), 'DrugLeaf', 'wind', 12, loop=False)
        leaf["components"][0]["animation"] = ""  # still and unseen until a gust plays "wind"
        if skins[k % 3]:
            leaf["components"][0]["skin"] = skins[k % 3]
        leaves.append(leaf)
    chars = [skel('Janitor', p(1230, 1010), 'DrugJanitor', 'idle-1', 7, f'{HM}.ClickJanitor', (2.2, 4.8), (0, 2.3)),
             {"name": "Leaves", "children": leaves}]
    spots = [spot('JanitorSpot', p(1230, 700)), spot('WindowSpot', p(310, 330)), spot('FloorSpot', p(700, 920)),
             spot('OfficeDoorSpot', p(880, 520)), spot('ServiceRoomDoorSpot', p(1560, 520))]
    scene('DrugCocaineHallway', HM, f'{HD}/DrugCocaineHallwayBackground', roots, [], elements, chars, spots)


def office_background():
    b = office_walls('#dfe9f2', '#c9d8e6', '#a8683a', '#8e5730')
    # window on the right with a tree branch (the bird sits on the sill)
    b += rect(1300, 110, 500, 440, '#a9dcf2', 6, 4) + cloud(1420, 200, 0.5) + path('M1800 290 Q1640 310 1540 380', 'none', 14, f'stroke="{DP["woodDark"]}"')
    b += circ(1580, 360, 44, DP['leaf'], 5) + circ(1690, 310, 50, DP['leaf'], 5)
    b += line(1550, 110, 1550, 550, 10, '#fbf3dc') + rect(1300, 110, 500, 440, 'none', 6)
    b += rect(1270, 540, 560, 30, '#fbf3dc', 5, 4)
    # the door on the left, a filing cabinet (the fan stands on it), a framed chart
    b += door(60, 330, '#5f7fb4')
    b += rect(380, 560, 240, 300, '#9a9aa3', 6, 6)
    for y in (580, 675, 770):
        b += rect(400, y, 200, 80, '#b9bcc8', 4, 4) + rect(470, y + 32, 60, 14, '#6f7388', 0, 4)
    b += rect(720, 140, 240, 190, '#ffffff', 6, 4) + path('M750 300 L810 240 L860 265 L930 170', 'none', 7, f'stroke="{DP["red"]}"')
    # the desk stands forward in the room, a round mirror and a pile of papers on it
    b += rect(660, 700, 760, 46, DP['woodDark'], 6, 6) + rect(690, 746, 44, 230, DP['woodDark'], 5) + rect(1346, 746, 44, 230, DP['woodDark'], 5)
    b += rect(1120, 746, 226, 150, '#8e5730', 5, 6) + circ(1233, 820, 9, DP['mustard'], 3)
    b += ell(1000, 696, 250, 30, '#cfe6f2', 6) + ell(920, 690, 80, 7, '#ffffff', 0)
    b += rect(1270, 620, 130, 80, DP['mustard'], 5, 4) + rect(1280, 600, 110, 20, '#fbf3dc', 4, 3)
    b += rect(1500, 720, 160, 170, DP['navy'], 6, 20) + rect(1480, 640, 200, 90, DP['navy'], 6, 20) + line(1580, 890, 1580, 980, 10)
    b += line(1520, 990, 1640, 990, 10)
    svg(f'{OD}/DrugCocaineOfficeBackground', 1920, 1080, b,
        'The office: the door, a filing cabinet, a chart, a desk with a round mirror and a window with a branch. 1920x1080.')
    dead = ell(150, 44, 140, 20, '#cfe6f2', 0) + path('M50 50 Q150 32 250 50 Q150 64 50 50z', '#f4f6fa', 4)
    dead += line(120, 40, 132, 52, 4) + line(132, 40, 120, 52, 4) + line(168, 40, 180, 52, 4) + line(180, 40, 168, 52, 4)
    dead += path('M190 24 Q200 6 218 12', 'none', 3, 'stroke="#9a9aa3"') + circ(224, 10, 5, '#d6d8de', 0)
    svg(f'{OD}/CocaineDead', 300, 76, dead, 'What is left of the cocaine: a faint smudge with crossed eyes, a last puff of dust. 300x76.')


def office():
    office_background()
    elements = [obj('CocaineDead', p(1000, 672), (3.0, 0.76), f'{OD}/CocaineDead', 5)]
    items = [item_obj('Cutter', p(1300, 690), (1.1, 1.1), OM, 'PickupCutter'),
             item_obj('Tape', p(580, 520), (1.0, 1.0), OM, 'PickupTape')]
    roots = [obj('Window', p(1420, 330), None, cb=f'{OM}.ClickWindow', col=(2.2, 4.2)),
             obj('Door', p(180, 560), None, cb=f'{OM}.ClickDoor', col=(2.4, 4.6))]
    chars = [dict(skel('Cocaine', p(990, 700), 'DrugCocaine', 'idle-1', 7, f'{OM}.ClickCocaine', (3.0, 1.5), (0, 0.6), loop=False),
                  scale=[1.3, 1.3]),
             dict(skel('Fan', p(470, 560), 'DrugFan', 'movement', 6), scale=[1.25, 1.25]),
             dict(skel('Bird', p(1690, 542), 'DrugBird', 'idle-1', 7, f'{OM}.ClickBird', (1.5, 1.8), (0.1, 0.8), loop=False),
                  scale=[1.2, 1.2])]
    spots = [spot('CocaineSpot', p(990, 580)), spot('BirdSpot', p(1690, 440)), spot('WindowSpot', p(1420, 300)),
             spot('DoorSpot', p(180, 520)), spot('CutterSpot', p(1300, 690)), spot('TapeSpot', p(580, 520))]
    scene('DrugCocaineOffice', OM, f'{OD}/DrugCocaineOfficeBackground', roots, items, elements, chars, spots)


def cleaning_background():
    b = office_walls('#e6e0d2', '#d8cfbb', '#9fb4c8', '#8aa0b6')
    # shelves with bottles and rolls, a mop in a bucket, a light bulb
    for y in (260, 460):
        b += rect(820, y, 640, 24, DP['woodDark'], 5, 4)
    for k, c in enumerate((DP['blue'], DP['red'], DP['leaf'], DP['mustard'], DP['pink'])):
        b += rect(850 + k * 70, 180, 44, 80, c, 5, 10) + rect(862 + k * 70, 160, 20, 24, '#fbf3dc', 4, 4)
    for k in range(3):
        b += circ(900 + k * 110, 420, 36, '#fbf3dc', 5) + circ(900 + k * 110, 420, 12, '#d6d8de', 4)
    b += rect(1300, 390, 120, 70, '#c9925e', 5, 4)
    b += line(960, 0, 960, 80, 4) + circ(960, 100, 26, '#fff3b0', 5)
    b += line(300, 300, 380, 760, 12, DP['wood']) + path('M340 740 L460 740 L440 800 L330 800z', '#b9bcc8', 5)
    b += path('M250 800 L270 640 L470 640 L490 800z', DP['blue'], 6) + path('M260 640 Q370 580 480 640', 'none', 5)
    # a step ladder, a stack of boxes and a drain in the floor
    b += line(1280, 980, 1340, 560, 12, DP['grey']) + line(1420, 980, 1360, 560, 12, DP['grey'])
    for y in (660, 760, 860):
        t = (980 - y) / 420 * 60
        b += line(1280 + t, y, 1420 - t, y, 8, DP['grey'])
    b += rect(560, 860, 200, 110, '#c9925e', 6, 4) + rect(590, 780, 150, 80, '#d8a872', 6, 4) + line(560, 900, 760, 900, 4, '#a8683a')
    b += ell(1000, 980, 70, 18, '#7b8798', 5) + line(950, 980, 1050, 980, 4)
    # the door on the right
    b += door(1560, 330, '#8a9a5b')
    svg(f'{CD}/DrugCocaineCleaningBackground', 1920, 1080, b,
        'The service room: shelves with cleaning bottles, a mop in its bucket, a bulb and the door. 1920x1080.')


def cleaning():
    cleaning_background()
    items = [item_obj('VacuumCleaner', p(900, 800), (2.4, 2.4), CM, 'PickupVacuumCleaner'),
             item_obj('Nylon', p(1230, 395), (1.3, 1.3), CM, 'PickupNylon')]
    roots = [obj('Door', p(1680, 560), None, cb=f'{CM}.ClickDoor', col=(2.4, 4.6))]
    spots = [spot('VacuumCleanerSpot', p(900, 800)), spot('NylonSpot', p(1230, 395)), spot('DoorSpot', p(1680, 520))]
    scene('DrugCocaineCleaning', CM, f'{CD}/DrugCocaineCleaningBackground', roots, items, [], [], spots)


def main():
    hallway()
    office()
    cleaning()
