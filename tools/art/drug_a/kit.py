# Drug art A's shared pieces. The drawing and scene helpers are War art A's (tools/art/war_a), used
# as they are; this adds the case's palette, faces and the person builder the rooms share.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'war_a'))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))

from lib import *  # noqa: E402,F401,F403  (svg, rect, circ, ell, path, line, poly, obj, skel, spot, scene, ...)
from rooms import sky_defs, cloud, windows, tree, flower, grass, star, bunting  # noqa: E402,F401
from chars import eyes_svg, mouth_svg  # noqa: E402,F401
from people_kit import first_idles, blink  # noqa: E402,F401

SP = 'Sprites/Drug'
SK = 'Skeletons/DrugArt'
ITEMS = 'Sprites/Items/DrugItems'

DP = dict(cream='#fbf3dc', mint='#cfeee0', mintDark='#9fd6bf', lilac='#d9cdf0', lilacDark='#b5a5dc',
          peach='#f8cfae', skin='#e3aa7e', skinDark='#c98b62', skinDeep='#8d5a3b', cheek='#f08a7a',
          mustard='#f2b13a', red='#d9534a', sky='#8fd0f0', blue='#4fa3d9', navy='#3f5f9a', leaf='#62b86a',
          leafDark='#3f8a4e', wood='#a8683a', woodDark='#7b4a2a', grey='#9a9aa3', greyLight='#d6d8de',
          paper='#fffdf5', smoke='#c9c2dc', pink='#f4a3c0', teal='#4fb8b0', ink='#3b3550')

CHEEKS = 'fill-opacity="0.7"'


def item_obj(name, pos, size, manager, handler, order=9, col=None):
    """An item lying in a room: its inventory picture, tapped to pick it up."""
    return obj(name, pos, size, f'{ITEMS}/{name}', order, f'{manager}.{handler}', col or size)


def area(name, pos, size, cb):
    """An invisible tap area over something drawn in the background."""
    return obj(name, pos, None, cb=cb, col=size)


def sprite(name, pos, size, rel, order):
    return obj(name, pos, size, rel, order)


def talk_anims(head='head', extra_idles=None):
    """talk / talk-stop on track 1: the mouth opens and shuts, the head nods a little."""
    return {
        "talk": {"duration": 0.4, "bones": {head: {"rotation": [[0, 0], [0.1, 2], [0.2, 0], [0.3, -2], [0.4, 0]]}},
                 "slots": {"mouth": {"attachment": [[0, "mouth-open"], [0.1, "mouth"], [0.2, "mouth-open"], [0.3, "mouth"]]}}},
        "talk-stop": {"duration": 0.1, "bones": {head: {"rotation": [[0, 0]]}},
                      "slots": {"mouth": {"attachment": [[0, "mouth"]]}}}}


# ---------- people ----------

def hair(style, color):
    """Hair over a 200x200 head whose face is the ellipse (100, 110) 76 x 72."""
    c = color
    if style == 'short':
        return path('M26 104 Q22 26 100 22 Q178 26 174 104 Q160 66 120 62 Q112 80 96 64 Q60 70 26 104z', c, 6)
    if style == 'bun':
        return (circ(100, 22, 26, c, 6) +
                path('M26 110 Q20 34 100 34 Q180 34 174 110 Q160 70 100 64 Q40 70 26 110z', c, 6))
    if style == 'long':
        return path('M24 190 Q8 110 30 60 Q60 20 100 22 Q140 20 170 60 Q192 110 176 190 L150 190 Q160 110 146 76 '
                    'Q100 90 56 76 Q40 110 50 190z', c, 6)
    if style == 'curly':
        s = ''
        for x, y, r in ((40, 74, 30), (70, 44, 32), (108, 34, 34), (146, 46, 32), (166, 80, 28), (30, 110, 22), (172, 114, 22)):
            s += circ(x, y, r, c, 6)
        return s
    if style == 'cap':
        return (path('M30 62 Q28 6 100 2 Q172 6 170 62z', c, 6) +
                path('M100 56 L196 56 Q200 68 188 72 L100 70z', c, 6) +
                circ(100, 6, 7, DP['cream'], 4))
    if style == 'messy':
        return path('M28 110 Q14 60 40 40 L46 16 L70 34 L86 8 L104 30 L124 6 L134 34 L160 20 L158 48 Q186 70 172 110 '
                    'Q150 70 100 66 Q50 70 28 110z', c, 6)
    if style == 'pony':
        return (path('M170 80 Q214 110 196 170 Q186 130 164 110z', c, 6) +
                path('M26 108 Q22 30 100 26 Q178 30 174 108 Q150 64 100 62 Q50 64 26 108z', c, 6))
    return ''


def head_svg(rel, skin, hair_style, hair_color, comment, glasses=False, beard=None):
    h = ell(26, 116, 14, 18, skin, 5) + ell(174, 116, 14, 18, skin, 5)
    if hair_style == 'long':
        h += hair('long', hair_color)
    h += ell(100, 110, 76, 72, skin, 6)
    h += ell(54, 134, 14, 9, DP['cheek'], 0, CHEEKS) + ell(146, 134, 14, 9, DP['cheek'], 0, CHEEKS)
    h += path('M94 112 Q100 128 108 112', 'none', 5)
    if beard:
        h += path('M40 130 Q50 190 100 192 Q150 190 160 130 Q150 160 100 164 Q50 160 40 130z', beard, 5)
    if hair_style != 'long':
        h += hair(hair_style, hair_color)
    else:
        h += path('M40 84 Q60 50 100 52 Q140 50 160 84 Q130 70 100 72 Q70 70 40 84z', hair_color, 0)
    if glasses:
        h += circ(70, 100, 24, 'none', 5) + circ(130, 100, 24, 'none', 5) + line(94, 100, 106, 100, 5)
    svg(rel, 200, 200, h, comment)


def person(name, skel_name, parts, bounds=None, body=None, idles=None, extra_anims=None, skins=None, default_mix=0.15,
           arm_pos=(60, 214), head_pos=(0, 222), body_size=(220, 300), arm_size=(56, 150)):
    """A standing (or seated) character: body, one free arm, head, eyes, mouth. parts maps attachment names to
    already-written sprite paths; skins may swap any of them."""
    bw, bh = body_size
    aw, ah = arm_size
    d = parts
    attachments = {
        "body": att(d['body'], bw, bh, 0, bh / 2),
        "arm": att(d['arm'], aw, ah, 0, -ah / 2 + 14),
        "head": att(d['head'], 200, 200, 0, 90),
        "eyes": att(d['eyes'], 120, 50), "eyes-blink": att(d['eyes_blink'], 120, 50),
        "mouth": att(d['mouth'], 60, 40), "mouth-open": att(d['mouth_open'], 60, 40)}
    data = {"defaultMix": default_mix, "mixes": [{"from": "talk", "to": "talk-stop", "duration": 0.05}],
            "bounds": bounds or [-bw / 2, 0, bw, head_pos[1] + 190],
            "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
                      {"name": "arm", "parent": "body", "position": list(arm_pos)},
                      {"name": "head", "parent": "body", "position": list(head_pos)},
                      {"name": "eyes", "parent": "head", "position": [0, 100]},
                      {"name": "mouth", "parent": "head", "position": [0, 44]}],
            "slots": [{"name": "body", "bone": "body", "attachment": "body"},
                      {"name": "head", "bone": "head", "attachment": "head"},
                      {"name": "eyes", "bone": "eyes", "attachment": "eyes"},
                      {"name": "mouth", "bone": "mouth", "attachment": "mouth"},
                      {"name": "arm", "bone": "arm", "attachment": "arm"}],
            "attachments": attachments, "animations": {}}
    if skins:
        data["skins"] = skins
    anims = dict(idles or {})
    anims.update(talk_anims())
    anims.update(extra_anims or {})
    data["animations"] = anims
    skeleton_file(skel_name, data)
    if skins:
        # War's writer keeps only the keys its own figures use; the skins go in after it.
        import json
        full = os.path.join(ROOT, f'Skeletons/{skel_name}.json')
        with open(full) as f:
            text = f.read().rstrip()
        assert text.endswith('}\n}') or text.endswith('}')
        body = text[:-1].rstrip()
        lines = [f'    {json.dumps(k)}: {json.dumps(v)}' for k, v in skins.items()]
        with open(full, 'w') as f:
            f.write(body + ',\n  "skins": {\n' + ',\n'.join(lines) + '\n  }\n}\n')


def face_parts(d, who, eye_r=14, brow=None, sleepy=False):
    """Eyes (open, shut) and mouth (shut, open) of a person, written under d."""
    eyes_svg(f'{d}/eyes', 120, 50, 30, eye_r, brow=brow, comment=f'{who}: eyes open. 120x50.')
    eyes_svg(f'{d}/eyes_blink', 120, 50, 30, eye_r, blink=True, brow=brow, comment=f'{who}: eyes shut. 120x50.')
    mouth_svg(f'{d}/mouth', 60, 40, comment=f'{who}: mouth, a smile. 60x40.')
    mouth_svg(f'{d}/mouth_open', 60, 40, True, comment=f'{who}: mouth open. 60x40.')


def arm_svg(rel, sleeve, skin, comment, length=150, holding=''):
    a = path(f'M22 8 Q4 60 10 {length-46} L34 {length-44} Q36 60 46 20z', sleeve, 6) + circ(22, length - 34, 15, skin, 5)
    svg(rel, 56, length, a + holding, comment)


def breathe_idles(n, blink_at=(1.9, 2.5, 1.2)):
    """n generic idles: a breath, a wave of the free arm, a look aside, each ending where it began."""
    idles = {}
    base = [
        {"duration": 2.4, "bones": {"body": {"scale": [[0, [1, 1]], [1.2, [1.015, 1.025]], [2.4, [1, 1]]]},
                                    "head": {"position": [[0, [0, 0]], [1.2, [0, 5]], [2.4, [0, 0]]]}},
         "slots": {"eyes": {"attachment": [[0, "eyes"], [1.9, "eyes-blink"], [2.02, "eyes"]]}}},
        {"duration": 3.0, "bones": {"arm": {"rotation": [[0, 0], [0.5, 150], [0.8, 130], [1.1, 150], [1.4, 130], [1.9, 0]]},
                                    "head": {"rotation": [[0, 0], [0.5, -5], [1.9, -5], [2.4, 0]]}},
         "slots": {"eyes": {"attachment": [[0, "eyes"], [2.5, "eyes-blink"], [2.62, "eyes"]]},
                   "mouth": {"attachment": [[0, "mouth"], [0.5, "mouth-open"], [1.6, "mouth"]]}}},
        {"duration": 3.2, "bones": {"head": {"rotation": [[0, 0], [0.6, 8], [1.8, 8], [2.4, 0]]},
                                    "eyes": {"position": [[0, [0, 0]], [0.6, [-8, 2]], [1.8, [-8, 2]], [2.4, [0, 0]]]},
                                    "body": {"rotation": [[0, 0], [0.6, 2], [1.8, 2], [2.4, 0]]}},
         "slots": {"eyes": {"attachment": [[0, "eyes"], [1.2, "eyes-blink"], [1.32, "eyes"]]}}}]
    for name, duration, bones, slots in first_idles(1):
        base[int(name[-1]) - 1] = {"duration": duration, "bones": bones, "slots": slots}
    for i in range(n):
        idles[f'idle-{i+1}'] = base[i % 3]
    return idles
