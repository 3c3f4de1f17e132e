# Drug art A's people: the patient, the students on the lawn and the janitor.
from kit import *


def body_svg(rel, top, bottom, skin, comment, style='pants', shoes='#3b3550', detail=''):
    b = ''
    if style == 'skirt':
        b += path('M70 300 L74 250 L98 250 L96 300z', skin, 5) + path('M124 300 L122 250 L146 250 L150 300z', skin, 5)
        b += ell(82, 296, 22, 10, shoes, 4) + ell(140, 296, 22, 10, shoes, 4)
        b += path('M50 260 L70 180 L150 180 L170 260 Q110 274 50 260z', bottom, 6)
    else:
        b += path('M66 300 L66 276 Q66 270 74 270 L104 270 L104 300z', shoes, 5)
        b += path('M116 300 L116 270 L146 270 Q154 270 154 276 L154 300z', shoes, 5)
        b += path('M68 272 L74 180 L146 180 L152 272 L118 272 L110 206 L102 272z', bottom, 5)
    b += path('M52 190 Q46 96 78 66 Q110 52 142 66 Q174 96 168 190 Q110 204 52 190z', top, 6)
    if style == 'overalls':
        b += path('M78 110 L142 110 L146 190 L74 190z', bottom, 5) + rect(96, 128, 28, 22, top, 4, 4)
        b += line(80, 110, 88, 66, 8, bottom) + line(140, 110, 132, 66, 8, bottom)
        b += circ(84, 114, 5, DP['mustard'], 3) + circ(136, 114, 5, DP['mustard'], 3)
    if style == 'pajama':
        for x in (76, 100, 124, 148):
            b += line(x, 72, x - 4, 190, 4, '#ffffff', 'stroke-opacity="0.7"')
        b += circ(110, 110, 5, '#ffffff', 3) + circ(110, 140, 5, '#ffffff', 3)
    b += path('M86 66 Q110 90 134 66', 'none', 5)
    b += detail
    # the arm we keep still hangs at the left side
    b += path('M56 84 Q30 120 34 182 L56 184 Q54 134 72 100z', top, 6) + circ(44, 190, 15, skin, 5)
    svg(rel, 220, 300, b, comment)


def student_look(key, top, bottom, skin, hair_style, hair_color, style='pants', glasses=False, beard=None, detail=''):
    d = f'{SK}/Student/{key}'
    body_svg(f'{d}/body', top, bottom, skin, f'A student on the lawn ({key}): body. 220x300, feet at the bottom.', style,
             detail=detail)
    arm_svg(f'{d}/arm', top, skin, f'A student ({key}): the free arm, shoulder at the top. 56x150.')
    head_svg(f'{d}/head', skin, hair_style, hair_color, f'A student ({key}): head. 200x200.', glasses, beard)
    return {"body": att(f'{d}/body', 220, 300, 0, 150), "arm": att(f'{d}/arm', 56, 150, 0, -61),
            "head": att(f'{d}/head', 200, 200, 0, 90)}


def students():
    d = f'{SK}/Student'
    face_parts(d, 'A student')
    book = rect(150, 150, 40, 54, DP['red'], 5, 4) + line(156, 160, 184, 160, 3, DP['cream'])
    walkman = rect(84, 150, 52, 36, DP['grey'], 5, 6) + circ(98, 168, 8, OL, 0) + circ(122, 168, 8, OL, 0)
    looks = {
        'student': student_look('student', '#f2b13a', '#3f5f9a', DP['skinDark'], 'messy', '#2f2a44', detail=walkman),
        'woman1': student_look('woman1', '#f4a3c0', '#5f6a9a', DP['skin'], 'pony', '#a0522d', 'skirt'),
        'woman2': student_look('woman2', '#4fb8b0', '#2f4f6a', DP['skinDeep'], 'curly', '#2b2340', glasses=True),
        'man1': student_look('man1', '#62b86a', '#3b3550', DP['skin'], 'short', '#e0b050', detail=book),
        'man2': student_look('man2', '#d9534a', '#4a4a5a', DP['skinDeep'], 'short', '#2b2340', beard='#2b2340'),
        'man5': student_look('man5', '#b5a5dc', '#3f5f9a', DP['skinDark'], 'cap', '#4fa3d9'),
    }
    skins = {k: v for k, v in looks.items()}
    parts = {"body": f'{d}/student/body', "arm": f'{d}/student/arm', "head": f'{d}/student/head',
             "eyes": f'{d}/eyes', "eyes_blink": f'{d}/eyes_blink', "mouth": f'{d}/mouth', "mouth_open": f'{d}/mouth_open'}
    person('Student', 'DrugStudent', parts, idles=breathe_idles(3), skins=skins)


def patient():
    d = f'{SK}/Patient'
    # sitting up in bed: pyjama top over the blanket's edge, both hands on the blanket
    b = path('M40 200 Q34 96 74 66 Q110 50 146 66 Q186 96 180 200z', '#8fc4e8', 6)
    for x in (76, 100, 124, 148):
        b += line(x, 74, x - 2, 196, 4, '#ffffff', 'stroke-opacity="0.8"')
    b += path('M86 66 Q110 90 134 66', 'none', 5)
    b += path('M52 84 Q24 130 40 186 L64 186 Q60 134 74 100z', '#8fc4e8', 6) + circ(56, 190, 15, DP['skin'], 5)
    svg(f'{d}/body', 220, 210, b, 'The hospital patient, sitting up: pyjama top. 220x210, the blanket hides the rest.')
    arm_svg(f'{d}/arm', '#8fc4e8', DP['skin'], 'The patient\'s free arm, shoulder at the top. 56x150.', 130)
    h = ell(26, 116, 14, 18, DP['skin'], 5) + ell(174, 116, 14, 18, DP['skin'], 5) + ell(100, 110, 76, 72, DP['skin'], 6)
    h += ell(54, 134, 14, 9, DP['cheek'], 0, CHEEKS) + ell(146, 134, 14, 9, DP['cheek'], 0, CHEEKS)
    h += path('M94 112 Q100 128 108 112', 'none', 5) + hair('messy', '#7b4a2a')
    h += path('M30 70 Q100 40 170 70 L168 88 Q100 60 32 88z', '#ffffff', 5)  # a bandage round the head
    h += rect(140, 62, 24, 16, '#ffffff', 4, 4)
    svg(f'{d}/head', 200, 200, h, 'The patient\'s head with a bandage. 200x200.')
    face_parts(d, 'The patient', brow=4)
    parts = {"body": f'{d}/body', "arm": f'{d}/arm', "head": f'{d}/head', "eyes": f'{d}/eyes',
             "eyes_blink": f'{d}/eyes_blink', "mouth": f'{d}/mouth', "mouth_open": f'{d}/mouth_open'}
    idle = {"idle-1": {"duration": 3.0,
                       "bones": {"body": {"scale": [[0, [1, 1]], [1.5, [1.02, 1.03]], [3.0, [1, 1]]]},
                                 "head": {"rotation": [[0, 0], [1.5, 3], [3.0, 0]]}},
                       "slots": {"eyes": {"attachment": [[0, "eyes"], [2.2, "eyes-blink"], [2.34, "eyes"]]}}}}
    person('Patient', 'DrugPatient', parts, idles=idle, body_size=(220, 210), arm_pos=(60, 126), head_pos=(0, 134),
           arm_size=(56, 130))


def janitor():
    d = f'{SK}/Janitor'
    body_svg(f'{d}/body', '#e8e2d0', '#4f7fb5', DP['skinDark'], 'The janitor: blue overalls over a cream shirt. 220x300.',
             'overalls')
    broom = (line(30, 20, 30, 260, 10, DP['woodDark']) + path('M0 250 L60 250 L70 300 L-10 300z', DP['mustard'], 5))
    a = path('M22 8 Q4 60 10 104 L34 106 Q36 60 46 20z', '#e8e2d0', 6) + circ(22, 116, 15, DP['skinDark'], 5)
    svg(f'{d}/arm', 56, 150, a, 'The janitor\'s arm, shoulder at the top. 56x150.')
    svg(f'{d}/broom', 80, 310, broom, 'The janitor\'s broom, held at the top. 80x310.', )
    head_svg(f'{d}/head', DP['skinDark'], 'cap', '#4f7fb5', 'The janitor\'s head: cap and grey moustache. 200x200.',
             beard=None)
    face_parts(d, 'The janitor', brow=-3)
    svg(f'{d}/mouth', 60, 40, path('M8 10 Q30 -2 52 10 Q52 22 30 20 Q8 22 8 10z', '#c9c2b8', 4) +
        path('M18 30 Q30 38 42 30', 'none', 4), 'The janitor\'s moustache and smile. 60x40.')
    svg(f'{d}/mouth_open', 60, 40, path('M18 22 Q30 44 42 22z', '#7a2b35', 4) +
        path('M8 10 Q30 -2 52 10 Q52 22 30 20 Q8 22 8 10z', '#c9c2b8', 4), 'The janitor\'s mouth open. 60x40.')
    parts = {"body": f'{d}/body', "arm": f'{d}/arm', "head": f'{d}/head', "eyes": f'{d}/eyes',
             "eyes_blink": f'{d}/eyes_blink', "mouth": f'{d}/mouth', "mouth_open": f'{d}/mouth_open'}
    idles = breathe_idles(2)
    # idle-1: sweeping with the broom; idle-2: wiping his brow
    idles["idle-1"] = {"duration": 2.4, "bones": {"arm": {"rotation": [[0, 10], [0.6, -14], [1.2, 10], [1.8, -14], [2.4, 10]]},
                                                  "body": {"rotation": [[0, 0], [0.6, -2], [1.2, 0], [1.8, -2], [2.4, 0]]}},
                       "slots": {"eyes": {"attachment": [[0, "eyes"], [1.9, "eyes-blink"], [2.02, "eyes"]]}}}
    person('Janitor', 'DrugJanitor', parts, idles=idles)
    # the broom hangs from the hand on its own slot, drawn behind the arm
    import json
    full = os.path.join(ROOT, 'Skeletons/DrugJanitor.json')
    data = json.load(open(full))
    data['bones'].append({"name": "broom", "parent": "arm", "position": [4, -100]})
    data['slots'].insert(0, {"name": "broom", "bone": "broom", "attachment": "broom"})
    data['attachments']['broom'] = att(f'{d}/broom', 80, 310, 0, 40)
    skeleton_file('DrugJanitor', data)


def main():
    students()
    patient()
    janitor()
