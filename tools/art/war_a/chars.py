# Skeletons of War art A: soldier, raven, captain, woman, helmet.
from lib import *

A = 'Skeletons/WarArt'


def eyes_svg(rel, w, h, dx, r, blink=False, teary=False, brow=None, comment=''):
    b = ''
    cx = w / 2
    cy = h / 2
    for s in (-1, 1):
        x = cx + s * dx
        if blink:
            b += path(f'M{x-r} {cy} Q{x} {cy+r*0.7} {x+r} {cy}', 'none', 6)
        else:
            b += ell(x, cy, r, r * 1.15, '#ffffff', 5)
            b += circ(x + 2, cy + 3, r * 0.52, OL, 0)
            b += circ(x + 6, cy - 3, r * 0.18, '#ffffff', 0)
            if teary:
                b += path(f'M{x+s*r*0.6} {cy+r} q{s*6} 14 0 22 q-{s*6} -8 0 -22z', '#8fd0f0', 3)
        if brow:
            b += path(f'M{x-r} {cy-r*1.5+brow*s} Q{x} {cy-r*1.9} {x+r} {cy-r*1.5-brow*s}', 'none', 7)
    svg(rel, w, h, b, comment)


def mouth_svg(rel, w, h, open_=False, comment='', moustache=False):
    cx, cy = w / 2, h / 2
    if open_:
        b = path(f'M{cx-w*0.3} {cy-h*0.2} Q{cx} {cy-h*0.25} {cx+w*0.3} {cy-h*0.2} Q{cx+w*0.2} {cy+h*0.45} {cx} {cy+h*0.45} '
                 f'Q{cx-w*0.2} {cy+h*0.45} {cx-w*0.3} {cy-h*0.2}z', '#7a2b35', 5)
        b += ell(cx, cy + h * 0.25, w * 0.13, h * 0.12, '#e8574a', 0)
    else:
        b = path(f'M{cx-w*0.28} {cy-h*0.1} Q{cx} {cy+h*0.35} {cx+w*0.28} {cy-h*0.1}', 'none', 6)
    svg(rel, w, h, b, comment)


def soldier():
    d = f'{A}/Soldier'
    o, od = PAL['olive'], PAL['oliveDark']
    # body: boots, trousers, tunic with belt and pockets, left arm at the side
    b = ''
    b += path('M62 300 L62 270 Q62 262 70 262 L104 262 L104 300z', '#3b3550', 5)
    b += path('M118 300 L118 262 L152 262 Q160 262 160 270 L160 300z', '#3b3550', 5)
    b += path('M66 262 L72 180 L150 180 L156 262 L120 262 L111 200 L102 262z', od, 5)
    b += path('M52 190 Q48 96 78 72 Q111 58 144 72 Q174 96 170 190 Q111 204 52 190z', o, 6)
    b += rect(50, 168, 122, 20, '#8a5a3a', 5, 4)
    b += rect(100, 166, 22, 24, PAL['mustard'], 4, 3)
    b += rect(70, 100, 30, 26, od, 4, 4) + rect(122, 100, 30, 26, od, 4, 4)
    b += circ(111, 92, 5, PAL['mustard'], 3) + circ(111, 130, 5, PAL['mustard'], 3)
    b += path('M78 72 L111 96 L144 72', 'none', 5)
    # left arm (ours: the figure's right) hangs down
    b += path('M56 84 Q30 120 34 182 L56 184 Q54 134 72 100z', o, 6)
    b += circ(44, 190, 15, PAL['skin'], 5)
    svg(f'{d}/body', 222, 304, b, 'War soldier body: olive tunic, belt, boots. 222x304, feet at the bottom.')
    # arm that salutes: shoulder at the top centre, hangs down
    a = path('M22 8 Q4 60 10 104 L34 106 Q36 60 46 20z', o, 6) + circ(22, 114, 15, PAL['skin'], 5)
    svg(f'{d}/arm', 56, 134, a, 'War soldier arm, shoulder at the top. 56x134.')
    # head: face with cheeks, ears, round helmet with a rim
    h = ''
    h += ell(34, 120, 16, 20, PAL['skin'], 5) + ell(186, 120, 16, 20, PAL['skin'], 5)
    h += ell(110, 122, 76, 72, PAL['skin'], 6)
    h += ell(62, 142, 14, 9, PAL['cheek'], 0, 'fill-opacity="0.7"') + ell(158, 142, 14, 9, PAL['cheek'], 0, 'fill-opacity="0.7"')
    h += path('M104 122 Q110 140 118 122', 'none', 5)
    h += path('M22 88 Q28 10 110 8 Q192 10 198 88z', PAL['helmet'], 6)
    h += path('M8 92 Q110 70 212 92 Q214 104 204 106 Q110 88 16 106 Q6 104 8 92z', od, 6)
    h += path('M60 40 Q80 24 104 22', 'none', 5, 'stroke="#9aa868"')
    svg(f'{d}/head', 220, 200, h, 'War soldier head: round face, olive helmet. 220x200, neck at the bottom.')
    eyes_svg(f'{d}/eyes', 120, 50, 30, 14, comment='War soldier eyes open. 120x50.')
    eyes_svg(f'{d}/eyes_blink', 120, 50, 30, 14, blink=True, comment='War soldier eyes shut. 120x50.')
    mouth_svg(f'{d}/mouth', 60, 40, comment='War soldier mouth, a smile. 60x40.')
    mouth_svg(f'{d}/mouth_open', 60, 40, True, comment='War soldier mouth open. 60x40.')
    data = {
        "defaultMix": 0.15, "mixes": [{"from": "talk", "to": "talk-stop", "duration": 0.05}],
        "bounds": [-111, 0, 222, 500],
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "position": [0, 0]},
                  {"name": "arm", "parent": "body", "position": [64, 214]},
                  {"name": "head", "parent": "body", "position": [0, 228]},
                  {"name": "eyes", "parent": "head", "position": [0, 92]},
                  {"name": "mouth", "parent": "head", "position": [0, 44]}],
        "slots": [{"name": "body", "bone": "body", "attachment": "body"},
                  {"name": "head", "bone": "head", "attachment": "head"},
                  {"name": "eyes", "bone": "eyes", "attachment": "eyes"},
                  {"name": "mouth", "bone": "mouth", "attachment": "mouth"},
                  {"name": "arm", "bone": "arm", "attachment": "arm"}],
        "attachments": {
            "body": att(f'{d}/body', 222, 304, 0, 152), "arm": att(f'{d}/arm', 56, 134, 6, -55),
            "head": att(f'{d}/head', 220, 200, 0, 96), "eyes": att(f'{d}/eyes', 120, 50),
            "eyes-blink": att(f'{d}/eyes_blink', 120, 50), "mouth": att(f'{d}/mouth', 60, 40),
            "mouth-open": att(f'{d}/mouth_open', 60, 40)},
        "animations": {
            "idle-1": {"duration": 2.4,
                       "bones": {"body": {"scale": [[0, [1, 1]], [1.2, [1.015, 1.025]], [2.4, [1, 1]]]},
                                 "head": {"position": [[0, [0, 0]], [1.2, [0, 6]], [2.4, [0, 0]]]}},
                       "slots": {"eyes": {"attachment": [[0, "eyes"], [1.9, "eyes-blink"], [2.02, "eyes"]]}}},
            "idle-2": {"duration": 3.0,
                       "bones": {"arm": {"rotation": [[0, 0], [0.5, 178], [1.9, 178], [2.4, 0]]},
                                 "head": {"rotation": [[0, 0], [0.5, -4], [1.9, -4], [2.4, 0]]},
                                 "eyes": {"position": [[0, [0, 0]], [0.5, [6, 2]], [2.4, [6, 2]], [2.8, [0, 0]]]}},
                       "slots": {"eyes": {"attachment": [[0, "eyes"], [2.5, "eyes-blink"], [2.62, "eyes"]]}}},
            "talk": {"duration": 0.4,
                     "bones": {"head": {"rotation": [[0, 0], [0.1, 2], [0.2, 0], [0.3, -2], [0.4, 0]]}},
                     "slots": {"mouth": {"attachment": [[0, "mouth-open"], [0.1, "mouth"], [0.2, "mouth-open"], [0.3, "mouth"]]}}},
            "talk-stop": {"duration": 0.1, "bones": {"head": {"rotation": [[0, 0]]}},
                          "slots": {"mouth": {"attachment": [[0, "mouth"]]}}}}}
    skeleton_file('WarSoldier', data)


def raven():
    d = f'{A}/Raven'
    b = path('M30 120 Q20 70 60 50 Q110 36 132 76 Q140 110 110 132 L60 140z', '#3a3550', 6)
    b += path('M40 100 Q70 86 110 104 Q90 130 48 128z', '#524a6e', 5)
    b += path('M30 118 L4 140 L22 142 L10 158 L44 134z', '#3a3550', 5)
    b += path('M70 140 L66 170 M92 138 L96 170', 'none', 5, 'stroke="#f2b13a"')
    svg(f'{d}/body', 150, 176, b, 'Raven body, perched. 150x176, feet at the bottom.')
    h = circ(50, 50, 36, '#3a3550', 6) + circ(60, 42, 12, '#ffffff', 4) + circ(63, 44, 6, OL, 0)
    svg(f'{d}/head', 100, 100, h, 'Raven head. 100x100.')
    svg(f'{d}/beak', 70, 40, path('M4 8 L66 20 L4 32z', PAL['mustard'], 5), 'Raven beak shut. 70x40.')
    svg(f'{d}/beak_open', 70, 60, path('M4 20 L66 4 L12 28z', PAL['mustard'], 5) + path('M4 34 L62 56 L12 30z', PAL['mustard'], 5),
        'Raven beak open. 70x60.')
    data = {"defaultMix": 0.1, "bounds": [-75, 0, 200, 240],
            "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
                      {"name": "head", "parent": "body", "position": [30, 150]},
                      {"name": "beak", "parent": "head", "position": [36, 0]}],
            "slots": [{"name": "body", "bone": "body", "attachment": "body"},
                      {"name": "beak", "bone": "beak", "attachment": "beak"},
                      {"name": "head", "bone": "head", "attachment": "head"}],
            "attachments": {"body": att(f'{d}/body', 150, 176, 0, 88), "head": att(f'{d}/head', 100, 100, 0, 0),
                            "beak": att(f'{d}/beak', 70, 40, 30, -4), "beak-open": att(f'{d}/beak_open', 70, 60, 30, -4)},
            "animations": {"idle": {"duration": 4.0,
                                    "bones": {"head": {"rotation": [[0, 0], [0.8, 12], [1.4, 12], [1.8, 0], [2.0, -10], [2.5, -10], [2.8, 0]]},
                                              "body": {"scale": [[0, [1, 1]], [2.0, [1, 1]], [2.1, [1.06, 0.94]], [2.3, [1, 1]], [2.6, [1.06, 0.94]], [2.8, [1, 1]]]}},
                                    "slots": {"beak": {"attachment": [[0, "beak"], [2.0, "beak-open"], [2.3, "beak"], [2.5, "beak-open"], [2.8, "beak"]]}},
                                    "events": [{"name": "caw", "time": 2.0}]}}}
    skeleton_file('WarRaven', data)


def captain():
    d = f'{A}/Captain'
    b = ''
    b += path('M70 420 L70 390 Q70 380 80 380 L130 380 L130 420z', '#2b2340', 5)
    b += path('M160 420 L160 380 L210 380 Q220 380 220 390 L220 420z', '#2b2340', 5)
    b += path('M80 380 L88 290 L202 290 L210 380 L160 380 L145 320 L130 380z', '#3b3550', 6)
    b += path('M40 300 Q20 150 80 100 Q145 70 210 100 Q270 150 250 300 Q145 330 40 300z', '#6b7a3f', 6)
    b += path('M145 90 L145 310', 'none', 5)
    for y in (130, 180, 230, 280):
        b += circ(145, y, 7, PAL['mustard'], 4)
    b += rect(36, 258, 218, 24, '#8a5a3a', 5, 6)
    b += rect(130, 254, 30, 32, PAL['mustard'], 4, 4)
    # medals
    for i, c in enumerate((PAL['red'], PAL['blue'], PAL['mustard'])):
        x = 84 + i * 22
        b += rect(x - 7, 120, 14, 22, c, 3) + circ(x, 152, 9, PAL['mustard'], 4)
    # epaulettes
    b += path('M60 112 Q50 96 80 92 L108 96 Q96 118 60 112z', PAL['mustard'], 5)
    b += path('M230 112 Q240 96 210 92 L182 96 Q194 118 230 112z', PAL['mustard'], 5)
    # left arm on the belly
    b += path('M58 118 Q24 190 60 250 L84 236 Q70 190 86 140z', '#6b7a3f', 6)
    b += circ(80, 246, 18, PAL['skin'], 5)
    svg(f'{d}/body', 290, 424, b, 'The captain\'s body: round belly in an olive coat, medals, epaulettes. 290x424.')
    # right arm raising things; shoulder at the top
    a = path('M26 10 Q6 70 16 130 L44 130 Q46 70 56 24z', '#6b7a3f', 6) + circ(30, 140, 18, PAL['skin'], 5)
    svg(f'{d}/arm', 64, 164, a, 'The captain\'s right arm, shoulder at the top. 64x164.')
    h = ''
    h += ell(30, 150, 18, 24, PAL['skin'], 5) + ell(210, 150, 18, 24, PAL['skin'], 5)
    h += ell(120, 146, 90, 86, PAL['skin'], 6)
    h += ell(64, 172, 16, 10, PAL['cheek'], 0, 'fill-opacity="0.75"') + ell(176, 172, 16, 10, PAL['cheek'], 0, 'fill-opacity="0.75"')
    h += ell(120, 160, 20, 16, '#e99a7e', 5)
    # peaked cap
    h += path('M34 92 Q40 20 120 16 Q200 20 206 92z', '#6b7a3f', 6)
    h += rect(30, 80, 180, 26, '#3b3550', 5, 6)
    h += path('M40 104 Q120 96 200 104 Q190 126 120 122 Q50 126 40 104z', '#2b2340', 5)
    h += circ(120, 58, 14, PAL['mustard'], 4) + path('M120 48 L124 56 L132 57 L126 62 L128 70 L120 66 L112 70 L114 62 L108 57 L116 56z', PAL['red'], 0)
    h += path('M64 120 Q84 110 104 118', 'none', 7) + path('M136 118 Q156 110 176 120', 'none', 7)
    svg(f'{d}/head', 240, 240, h, 'The captain\'s head: peaked cap, bushy brows, red nose. 240x240.')
    m = path('M20 30 Q40 6 90 22 Q140 6 160 30 Q170 52 150 54 Q130 40 90 40 Q50 40 30 54 Q10 52 20 30z', '#f5f1e6', 5)
    svg(f'{d}/moustache', 180, 64, m, 'The captain\'s walrus moustache. 180x64.')
    plume = path('M30 150 Q10 90 30 40 Q50 0 70 10 Q56 60 66 100 Q76 130 40 152z', PAL['red'], 5)
    plume += path('M40 140 Q34 90 52 30', 'none', 4)
    svg(f'{d}/plume', 90, 160, plume, 'The captain\'s cap plume (his "tail"). 90x160, base at the bottom.')
    eyes_svg(f'{d}/eyes', 140, 56, 34, 14, comment='The captain\'s eyes. 140x56.')
    eyes_svg(f'{d}/eyes_blink', 140, 56, 34, 14, blink=True, comment='The captain\'s eyes shut. 140x56.')
    mouth_svg(f'{d}/mouth', 70, 44, comment='The captain\'s mouth. 70x44.')
    mouth_svg(f'{d}/mouth_open', 70, 44, True, comment='The captain\'s mouth open. 70x44.')
    # the burnt flag on its beam, as he holds it up; the beam's lower end at the bottom centre
    fb = rect(36, 10, 14, 300, PAL['wood'], 5, 5)
    fb += path('M50 20 L200 30 Q214 60 196 78 L206 104 L170 120 L50 118z', '#7d6a5a', 6)
    fb += path('M70 40 L96 52 L84 76z', '#3b3550', 0) + circ(150, 70, 12, '#3b3550', 0) + circ(176, 100, 8, '#3b3550', 0)
    fb += path('M110 34 L120 44 L130 34 L140 46 L150 34', 'none', 4, 'stroke="#2b2340"')
    svg(f'{d}/flagbeam', 220, 320, fb, 'The burnt flag on its beam in the captain\'s hand. 220x320.')
    fl = path('M40 110 Q10 70 36 30 Q44 60 56 50 Q54 20 74 4 Q80 40 96 44 Q110 70 80 110z', PAL['mustard'], 5)
    fl += path('M54 104 Q40 80 54 60 Q60 76 70 72 Q84 86 70 104z', PAL['red'], 0)
    svg(f'{d}/flame', 120, 116, fl, 'A puff of flame from the burnt flag. 120x116.')
    data = {"defaultMix": 0.2, "mixes": [{"from": "talk", "to": "talk-stop", "duration": 0.05}],
            "bounds": [-145, 0, 290, 700],
            "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
                      {"name": "arm", "parent": "body", "position": [104, 306]},
                      {"name": "hand", "parent": "arm", "position": [6, -130]},
                      {"name": "head", "parent": "body", "position": [0, 326]},
                      {"name": "plume", "parent": "head", "position": [70, 200]},
                      {"name": "eyes", "parent": "head", "position": [0, 84]},
                      {"name": "moustache", "parent": "head", "position": [0, 50]},
                      {"name": "mouth", "parent": "head", "position": [0, 26]},
                      {"name": "flame", "parent": "hand", "position": [-90, -250]}],
            "slots": [{"name": "plume", "bone": "plume", "attachment": "plume"},
                      {"name": "body", "bone": "body", "attachment": "body"},
                      {"name": "head", "bone": "head", "attachment": "head"},
                      {"name": "eyes", "bone": "eyes", "attachment": "eyes"},
                      {"name": "mouth", "bone": "mouth", "attachment": "mouth"},
                      {"name": "moustache", "bone": "moustache", "attachment": "moustache"},
                      {"name": "flagbeam", "bone": "hand", "attachment": None},
                      {"name": "arm", "bone": "arm", "attachment": "arm"},
                      {"name": "flame", "bone": "flame", "attachment": None}],
            "attachments": {"body": att(f'{d}/body', 290, 424, 0, 212), "arm": att(f'{d}/arm', 64, 164, 4, -70),
                            "head": att(f'{d}/head', 240, 240, 0, 104), "plume": att(f'{d}/plume', 90, 160, 0, 76),
                            "eyes": att(f'{d}/eyes', 140, 56), "eyes-blink": att(f'{d}/eyes_blink', 140, 56),
                            "mouth": att(f'{d}/mouth', 70, 44), "mouth-open": att(f'{d}/mouth_open', 70, 44),
                            "moustache": att(f'{d}/moustache', 180, 64),
                            "flagbeam": att(f'{d}/flagbeam', 220, 320, -70, -140, rotation=180), "flame": att(f'{d}/flame', 120, 116, rotation=180)},
            "animations": {}}
    an = data["animations"]
    an["idle-1"] = {"duration": 2.4,
                    "bones": {"body": {"scale": [[0, [1, 1]], [1.2, [1.02, 1.015]], [2.4, [1, 1]]]},
                              "moustache": {"rotation": [[0, 0], [0.6, 4], [0.8, -4], [1.0, 0]]}},
                    "slots": {"eyes": {"attachment": [[0, "eyes"], [1.8, "eyes-blink"], [1.92, "eyes"]]}}}
    an["idle-2"] = {"duration": 3.0,
                    "bones": {"head": {"rotation": [[0, 0], [0.6, 6], [1.4, 6], [1.8, -6], [2.5, -6], [3.0, 0]]},
                              "eyes": {"position": [[0, [0, 0]], [0.6, [-10, 0]], [1.4, [-10, 0]], [1.8, [10, 0]], [2.5, [10, 0]], [3.0, [0, 0]]]}}}
    an["idle-3"] = {"duration": 2.8,
                    "bones": {"arm": {"rotation": [[0, 0], [0.6, -160], [2.0, -160], [2.6, 0]]},
                              "moustache": {"rotation": [[0, 0], [0.8, 0], [1.0, 8], [1.2, -2], [1.4, 8], [1.6, 0]],
                                            "scale": [[0, [1, 1]], [1.0, [1.08, 1]], [1.6, [1, 1]]]}},
                    "slots": {"eyes": {"attachment": [[0, "eyes"], [0.9, "eyes-blink"], [1.7, "eyes"]]}}}
    an["tail"] = {"duration": 2.0, "bones": {"plume": {"rotation": [[0, 0], [0.5, -8], [1.0, 0], [1.5, 6], [2.0, 0]]}}}
    an["talk"] = {"duration": 0.4,
                  "bones": {"moustache": {"position": [[0, [0, 0]], [0.1, [0, 5]], [0.2, [0, 0]], [0.3, [0, 5]], [0.4, [0, 0]]]},
                            "head": {"rotation": [[0, 0], [0.2, 2], [0.4, 0]]}},
                  "slots": {"mouth": {"attachment": [[0, "mouth-open"], [0.1, "mouth"], [0.2, "mouth-open"], [0.3, "mouth"]]}}}
    an["talk-stop"] = {"duration": 0.1, "bones": {"moustache": {"position": [[0, [0, 0]]]}},
                       "slots": {"mouth": {"attachment": [[0, "mouth"]]}}}
    an["flag"] = {"duration": 3.0,
                  "bones": {"arm": {"rotation": [[0, 0], [0.5, 175], [2.4, 175], [2.6, 165], [2.8, 175]]},
                            "head": {"rotation": [[0, 0], [0.5, 0], [1.4, 0], [1.6, 10], [1.8, 6], [2.0, 10], [2.2, 6], [2.6, 0]]},
                            "flame": {"scale": [[0, [0.3, 0.3]], [0.8, [0.3, 0.3]], [1.0, [1.3, 1.3]], [1.4, [0.9, 0.9]]]},
                            "body": {"scale": [[0, [1, 1]], [1.6, [1, 1]], [1.7, [1.03, 0.98]], [1.8, [1, 1]], [1.9, [1.03, 0.98]], [2.0, [1, 1]]]}},
                  "slots": {"flagbeam": {"attachment": [[0, "flagbeam"]], "alpha": [[0, 0], [0.3, 1]]},
                            "flame": {"attachment": [[0, None], [0.8, "flame"], [1.6, None]]},
                            "mouth": {"attachment": [[0, "mouth"], [1.5, "mouth-open"]]},
                            "eyes": {"attachment": [[0, "eyes"], [1.5, "eyes-blink"]]}},
                  "events": [{"name": "Fire", "time": 0.8}, {"name": "Laugh", "time": 1.5}]}
    skeleton_file('WarCaptain', data)


def woman():
    d = f'{A}/Woman'
    shawl = '#3b3550'
    b = ''
    b += path('M36 430 Q40 250 70 170 Q110 120 150 170 Q180 250 184 430z', '#5f6a9a', 6)  # long dress, dusty blue
    b += path('M60 330 Q110 350 160 330 L168 420 Q110 436 52 420z', '#fbf3dc', 5)  # apron
    b += path('M20 200 Q40 100 110 90 Q180 100 200 200 Q170 230 110 220 Q50 230 20 200z', shawl, 6)  # shawl
    b += path('M80 96 Q110 124 140 96 L128 90 Q110 106 92 90z', '#fbf3dc', 4)  # collar
    b += circ(110, 130, 9, PAL['mustard'], 4)  # brooch
    b += path('M52 372 Q110 384 168 372', 'none', 4, 'stroke="#5e5780"')
    # flowers in her left hand
    b += path('M170 240 L196 150 M178 240 L210 160 M186 240 L182 150', 'none', 4, 'stroke="#3f8a4e"')
    b += circ(196, 146, 14, PAL['mustard'], 4) + circ(212, 158, 12, '#f08a7a', 4) + circ(180, 144, 12, '#fbf3dc', 4)
    b += circ(176, 244, 16, PAL['skin'], 5)
    svg(f'{d}/body', 230, 440, b, 'The widow: long dark dress and shawl, a posy of flowers. 230x440.')
    a = path('M22 8 Q2 60 12 106 L36 106 Q40 60 48 18z', shawl, 6) + path('M8 108 L44 108 L50 136 L4 136z', '#ffffff', 4) + circ(24, 116, 14, PAL['skin'], 5)
    svg(f'{d}/arm', 56, 140, a, 'The widow\'s arm with a white handkerchief, shoulder at the top. 56x140.')
    h = ''
    h += ell(100, 110, 70, 74, PAL['skin'], 6)
    h += path('M26 110 Q20 20 100 16 Q180 20 174 110 Q160 60 100 56 Q40 60 26 110z', '#6b4a3a', 6)  # hair
    h += path('M14 140 Q10 10 100 4 Q190 10 186 140 Q194 200 176 210 Q172 70 100 52 Q28 70 24 210 Q6 200 14 140z', '#2f2a44', 6)  # headscarf
    h += ell(58, 132, 12, 8, PAL['cheek'], 0, 'fill-opacity="0.7"') + ell(142, 132, 12, 8, PAL['cheek'], 0, 'fill-opacity="0.7"')
    svg(f'{d}/head', 200, 214, h, 'The widow\'s head in a dark headscarf. 200x214.')
    eyes_svg(f'{d}/eyes', 110, 60, 28, 12, teary=True, brow=-7, comment='The widow\'s teary eyes, brows sad. 110x60.')
    eyes_svg(f'{d}/eyes_blink', 110, 60, 28, 12, blink=True, brow=-7, comment='The widow\'s eyes shut. 110x60.')
    mouth_svg(f'{d}/mouth', 44, 30, comment='The widow\'s mouth. 44x30.')
    svg(f'{d}/mouth', 44, 30, path('M10 20 Q22 8 34 20', 'none', 5), 'The widow\'s mouth, a sad little curve. 44x30.')
    mouth_svg(f'{d}/mouth_open', 44, 30, True, comment='The widow\'s mouth open. 44x30.')
    data = {"defaultMix": 0.15, "mixes": [{"from": "talk", "to": "talk-stop", "duration": 0.05}],
            "bounds": [-115, 0, 230, 660],
            "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
                      {"name": "arm", "parent": "body", "position": [-78, 300]},
                      {"name": "head", "parent": "body", "position": [0, 330]},
                      {"name": "eyes", "parent": "head", "position": [0, 110]},
                      {"name": "mouth", "parent": "head", "position": [0, 62]}],
            "slots": [{"name": "body", "bone": "body", "attachment": "body"},
                      {"name": "head", "bone": "head", "attachment": "head"},
                      {"name": "eyes", "bone": "eyes", "attachment": "eyes"},
                      {"name": "mouth", "bone": "mouth", "attachment": "mouth"},
                      {"name": "arm", "bone": "arm", "attachment": "arm"}],
            "attachments": {"body": att(f'{d}/body', 230, 440, 0, 220), "arm": att(f'{d}/arm', 56, 140, 0, -60),
                            "head": att(f'{d}/head', 200, 214, 0, 100), "eyes": att(f'{d}/eyes', 110, 60),
                            "eyes-blink": att(f'{d}/eyes_blink', 110, 60), "mouth": att(f'{d}/mouth', 44, 30),
                            "mouth-open": att(f'{d}/mouth_open', 44, 30)},
            "animations": {
                "idle-1": {"duration": 3.6,
                           "bones": {"arm": {"rotation": [[0, 0], [1.0, 0], [1.5, 150], [2.2, 150], [2.4, 140], [2.6, 150], [3.2, 0]]},
                                     "head": {"rotation": [[0, 0], [0.6, 5], [2.6, 5], [3.2, 0]],
                                              "position": [[0, [0, 0]], [1.0, [0, -4]], [1.2, [0, 0]], [1.4, [0, -4]], [1.6, [0, 0]]]},
                                     "body": {"scale": [[0, [1, 1]], [1.0, [1.01, 0.99]], [1.2, [1, 1]], [1.4, [1.01, 0.99]], [1.6, [1, 1]]]}},
                           "slots": {"eyes": {"attachment": [[0, "eyes"], [1.5, "eyes-blink"], [3.0, "eyes"]]}}},
                "talk": {"duration": 0.4, "bones": {"head": {"rotation": [[0, 0], [0.2, -2], [0.4, 0]]}},
                         "slots": {"mouth": {"attachment": [[0, "mouth-open"], [0.1, "mouth"], [0.2, "mouth-open"], [0.3, "mouth"]]}}},
                "talk-stop": {"duration": 0.1, "slots": {"mouth": {"attachment": [[0, "mouth"]]}}}}}
    skeleton_file('WarWoman', data)


def tailor():
    d = f'{A}/Tailor'
    b = ''
    b += path('M70 330 L70 300 Q70 292 78 292 L112 292 L112 330z', '#3b3550', 5)
    b += path('M128 330 L128 292 L162 292 Q170 292 170 300 L170 330z', '#3b3550', 5)
    b += path('M74 292 L80 200 L160 200 L166 292 L130 292 L120 226 L110 292z', '#6b6f8a', 5)  # trousers
    b += path('M56 210 Q52 100 84 80 Q120 66 156 80 Q188 100 184 210 Q120 224 56 210z', '#fbf3dc', 6)  # shirt
    b += path('M70 206 Q66 120 92 92 L120 150 L148 92 Q174 120 170 206 Q120 218 70 206z', '#8a5a3a', 6)  # waistcoat
    for y in (150, 172, 194):
        b += circ(120, y, 5, PAL['mustard'], 3)
    # the tape measure round his neck
    b += path('M92 84 Q100 150 96 200', 'none', 12, f'stroke="{PAL["mustard"]}"') + path('M148 84 Q140 150 144 206', 'none', 12, f'stroke="{PAL["mustard"]}"')
    for y in range(100, 200, 16):
        b += line(90, y, 100, y, 2) + line(140, y + 4, 150, y + 4, 2)
    # arms: one with a pincushion on the wrist, one holding chalk
    b += path('M58 92 Q30 130 34 196 L56 198 Q56 146 74 108z', '#fbf3dc', 6) + circ(44, 204, 15, PAL['skin'], 5)
    b += ell(44, 186, 18, 10, PAL['red'], 4) + line(36, 178, 32, 168, 3) + line(48, 176, 50, 166, 3)
    b += path('M182 92 Q210 130 206 196 L184 198 Q184 146 166 108z', '#fbf3dc', 6) + circ(196, 204, 15, PAL['skin'], 5)
    b += rect(188, 210, 18, 10, '#ffffff', 3, 2)
    svg(f'{d}/body', 240, 334, b, 'The tailor: white shirt, brown waistcoat, a tape measure round his neck, a pincushion on his wrist. 240x334.')
    h = ell(30, 110, 14, 18, PAL['skin'], 5) + ell(170, 110, 14, 18, PAL['skin'], 5)
    h += ell(100, 104, 70, 74, PAL['skin'], 6)
    h += path('M34 96 Q30 60 50 52 Q44 84 48 112z', '#e6e2ee', 5) + path('M166 96 Q170 60 150 52 Q156 84 152 112z', '#e6e2ee', 5)
    h += path('M80 34 Q96 20 104 36', 'none', 5)  # one hair on top
    h += ell(62, 128, 12, 8, PAL['cheek'], 0, 'fill-opacity="0.7"') + ell(138, 128, 12, 8, PAL['cheek'], 0, 'fill-opacity="0.7"')
    h += ell(100, 118, 14, 11, '#e99a7e', 4)
    h += path('M70 138 Q100 126 130 138 Q120 150 100 146 Q80 150 70 138z', '#e6e2ee', 5)  # moustache
    svg(f'{d}/head', 200, 184, h, 'The tailor\'s head: bald, white tufts, a neat moustache. 200x184.')
    g = circ(30, 26, 22, 'none', 5) + circ(90, 26, 22, 'none', 5) + line(52, 24, 68, 24, 5)
    e = eyes_svg  # eyes drawn behind the glasses
    eyes_svg(f'{d}/eyes', 120, 52, 30, 11, comment='The tailor\'s eyes. 120x52.')
    eyes_svg(f'{d}/eyes_blink', 120, 52, 30, 11, blink=True, comment='The tailor\'s eyes shut. 120x52.')
    svg(f'{d}/glasses', 120, 52, f'  <g transform="translate(0 0)">\n{g}  </g>\n', 'The tailor\'s round glasses. 120x52.')
    data = {"defaultMix": 0.2, "bounds": [-120, 0, 240, 520],
            "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
                      {"name": "head", "parent": "body", "position": [0, 256]},
                      {"name": "eyes", "parent": "head", "position": [0, 96]},
                      {"name": "glasses", "parent": "head", "position": [0, 96]}],
            "slots": [{"name": "body", "bone": "body", "attachment": "body"},
                      {"name": "head", "bone": "head", "attachment": "head"},
                      {"name": "eyes", "bone": "eyes", "attachment": "eyes"},
                      {"name": "glasses", "bone": "glasses", "attachment": "glasses"}],
            "attachments": {"body": att(f'{d}/body', 240, 334, 0, 167), "head": att(f'{d}/head', 200, 184, 0, 84),
                            "eyes": att(f'{d}/eyes', 120, 52), "eyes-blink": att(f'{d}/eyes_blink', 120, 52),
                            "glasses": att(f'{d}/glasses', 120, 52)},
            "animations": {
                "idle": {"duration": 4.0,
                         "bones": {"body": {"scale": [[0, [1, 1]], [2.0, [1.015, 1.02]], [4.0, [1, 1]]]},
                                   "head": {"rotation": [[0, 0], [1.0, 0], [1.4, -6], [2.6, -6], [3.0, 0]]},
                                   "glasses": {"position": [[0, [0, 0]], [1.4, [0, 0]], [1.6, [0, -10]], [2.6, [0, -10]], [2.8, [0, 0]]]},
                                   "eyes": {"position": [[0, [0, 0]], [1.4, [8, 4]], [2.6, [8, 4]], [3.0, [0, 0]]]}},
                         "slots": {"eyes": {"attachment": [[0, "eyes"], [3.4, "eyes-blink"], [3.52, "eyes"]]}}}}}
    skeleton_file('WarTailor', data)


def helmet():
    d = f'{A}/Helmet'
    h = path('M20 120 Q24 20 120 14 Q216 20 220 120z', PAL['helmet'], 6)
    h += path('M4 124 Q120 100 236 124 Q238 140 226 142 Q120 122 14 142 Q2 140 4 124z', PAL['oliveDark'], 6)
    h += path('M70 46 Q94 30 120 28', 'none', 6, 'stroke="#9aa868"')
    h += path('M150 60 L170 80 M160 56 L176 72', 'none', 4)  # a dent
    svg(f'{d}/helmet', 240, 150, h, 'The talking helmet: an old olive helmet with a dent. 240x150.')
    eyes_svg(f'{d}/eyes', 130, 56, 32, 16, comment='The helmet\'s eyes, peeking from under the rim. 130x56.')
    eyes_svg(f'{d}/eyes_blink', 130, 56, 32, 16, blink=True, comment='The helmet\'s eyes shut. 130x56.')
    # the dark inside under the rim where the eyes look out
    svg(f'{d}/shade', 200, 80, path('M6 8 Q100 -4 194 8 Q180 74 100 76 Q20 74 6 8z', '#2b2340', 5), 'Shadow under the helmet rim. 200x80.')
    svg(f'{d}/mouth', 70, 36, path('M12 12 Q35 30 58 12', 'none', 6, 'stroke="#fbf3dc"'), 'The helmet\'s grin. 70x36.')
    svg(f'{d}/mouth_open', 70, 36, path('M12 8 Q35 4 58 8 Q52 34 35 34 Q18 34 12 8z', '#7a2b35', 5, 'stroke="#fbf3dc"'),
        'The helmet\'s mouth open. 70x36.')
    data = {"defaultMix": 0.15, "mixes": [{"from": "talk", "to": "talk-stop", "duration": 0.05}],
            "bounds": [-120, 0, 240, 240],
            "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
                      {"name": "helmet", "parent": "body", "position": [0, 90]},
                      {"name": "eyes", "parent": "body", "position": [0, 56]},
                      {"name": "mouth", "parent": "body", "position": [0, 18]}],
            "slots": [{"name": "shade", "bone": "body", "attachment": "shade"},
                      {"name": "eyes", "bone": "eyes", "attachment": "eyes"},
                      {"name": "mouth", "bone": "mouth", "attachment": "mouth"},
                      {"name": "helmet", "bone": "helmet", "attachment": "helmet"}],
            "attachments": {"helmet": att(f'{d}/helmet', 240, 150, 0, 60), "shade": att(f'{d}/shade', 200, 80, 0, 50),
                            "eyes": att(f'{d}/eyes', 130, 56), "eyes-blink": att(f'{d}/eyes_blink', 130, 56),
                            "mouth": att(f'{d}/mouth', 70, 36), "mouth-open": att(f'{d}/mouth_open', 70, 36)},
            "animations": {
                "idle": {"duration": 3.0,
                         "bones": {"helmet": {"position": [[0, [0, 0]], [1.5, [0, 8]], [3.0, [0, 0]]],
                                              "rotation": [[0, 0], [1.5, -3], [3.0, 0]]},
                                   "eyes": {"position": [[0, [0, 0]], [0.8, [-8, 0]], [1.6, [-8, 0]], [2.0, [6, 0]], [2.8, [0, 0]]]}},
                         "slots": {"eyes": {"attachment": [[0, "eyes"], [2.3, "eyes-blink"], [2.42, "eyes"]]}}},
                "talk": {"duration": 0.4, "bones": {"helmet": {"position": [[0, [0, 0]], [0.1, [0, 10]], [0.2, [0, 0]], [0.3, [0, 10]], [0.4, [0, 0]]]}},
                         "slots": {"mouth": {"attachment": [[0, "mouth-open"], [0.1, "mouth"], [0.2, "mouth-open"], [0.3, "mouth"]]}}},
                "talk-stop": {"duration": 0.1, "bones": {"helmet": {"position": [[0, [0, 0]]]}},
                              "slots": {"mouth": {"attachment": [[0, "mouth"]]}}}}}
    skeleton_file('WarHelmet', data)


def main():
    soldier(); raven(); captain(); woman(); helmet(); tailor()


if __name__ == '__main__':
    main()
