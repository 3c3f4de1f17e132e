# Helpers for War art A (tools/art/war_a): SVG writing, scene objects, skeleton files.
import json, os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..', '..', 'data'))
OL = '#2b2340'   # outline
SW = 6           # outline width

PAL = dict(olive='#7a8446', oliveDark='#5c6534', khaki='#cdb67e', helmet='#6d7a3f', skin='#e3aa7e',
           skinDark='#c98b62', brick='#c8674a', cream='#fbf3dc', sky='#8fd0f0', storm='#5b6480',
           red='#d9534a', mustard='#f2b13a', wood='#a8683a', woodDark='#7b4a2a', leaf='#62b86a',
           leafDark='#3f8a4e', grey='#9a9aa3', stone='#b9b3a6', blue='#4fa3d9', cheek='#f08a7a')


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)


def svg(rel, w, h, body, comment, defs=''):
    d = f'  <defs>\n{defs}  </defs>\n' if defs else ''
    write(rel + '.svg', f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
          f'  <!-- {comment} -->\n{d}{body}</svg>\n')


def lg(id_, stops, x2=0, y2=1):
    s = ''.join(f'      <stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>\n' for o, c, a in stops)
    return (f'    <linearGradient id="{id_}" gradientUnits="objectBoundingBox" x1="0" y1="0" x2="{x2}" y2="{y2}">\n'
            f'{s}    </linearGradient>\n')


def rg(id_, cx, cy, r, stops):
    s = ''.join(f'      <stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>\n' for o, c, a in stops)
    return (f'    <radialGradient id="{id_}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" r="{r}">\n'
            f'{s}    </radialGradient>\n')


def st(fill, sw=SW, stroke=OL, extra=''):
    s = f'fill="{fill}"'
    if sw:
        s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'
    return s + (' ' + extra if extra else '')


def rect(x, y, w, h, fill, sw=SW, rx=0, extra=''):
    r = f' rx="{rx}"' if rx else ''
    return f'  <rect x="{x}" y="{y}" width="{w}" height="{h}"{r} {st(fill, sw, extra=extra)}/>\n'


def circ(cx, cy, r, fill, sw=SW, extra=''):
    return f'  <circle cx="{cx}" cy="{cy}" r="{r}" {st(fill, sw, extra=extra)}/>\n'


def ell(cx, cy, rx, ry, fill, sw=SW, extra=''):
    return f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {st(fill, sw, extra=extra)}/>\n'


def path(d, fill, sw=SW, extra=''):
    return f'  <path d="{d}" {st(fill, sw, extra=extra)}/>\n'


def line(x1, y1, x2, y2, sw=SW, color=OL, extra=''):
    return (f'  <path d="M{x1} {y1} L{x2} {y2}" fill="none" stroke="{color}" stroke-width="{sw}" '
            f'stroke-linecap="round" {extra}/>\n')


def poly(pts, fill, sw=SW, extra=''):
    p = ' '.join(f'{x},{y}' for x, y in pts)
    return f'  <polygon points="{p}" {st(fill, sw, extra=extra)}/>\n'


def shadow(rel, w, h, comment='soft shadow'):
    svg(rel, w, h, f'  <ellipse cx="{w/2}" cy="{h/2}" rx="{w/2-2}" ry="{h/2-2}" fill="#2b2340" fill-opacity="0.28"/>\n', comment)


# ---------- scenes ----------

def comp_sprite(sprite, order):
    return {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}


def obj(name, pos, size=None, sprite=None, order=None, cb=None, col=None, off=None, interact=False, children=None,
        key=None):
    o = {"name": name}
    if pos is not None:
        o["position"] = [round(pos[0], 3), round(pos[1], 3)]
    if size:
        o["size"] = [size[0], size[1]]
    comps = []
    if sprite:
        comps.append(comp_sprite(sprite, order))
    if cb is not None or interact or col:
        it = {"type": "Interactable"}
        if cb:
            it["callback"] = cb
        comps.append(it)
        c = {"type": "BoxCollider2D"}
        if off:
            c["offset"] = [off[0], off[1]]
        c["size"] = list(col or size)
        comps.append(c)
    if comps:
        o["components"] = comps
    if children is not None:
        o["children"] = children
    return o


def skel(name, pos, skeleton, anim, order, cb=None, col=None, off=None, loop=True, interact=False):
    c = {"type": "SkeletonAnimation", "skeleton": skeleton, "animation": anim, "sortingOrder": order}
    if not loop:
        c["loop"] = False
    o = {"name": name, "position": [round(pos[0], 3), round(pos[1], 3)], "components": [c]}
    if cb is not None or interact:
        it = {"type": "Interactable"}
        if cb:
            it["callback"] = cb
        o["components"].append(it)
        cc = {"type": "BoxCollider2D"}
        if off:
            cc["offset"] = [round(off[0], 3), round(off[1], 3)]
        cc["size"] = list(col)
        o["components"].append(cc)
    return o


def spot(name, pos, important=True):
    return {"name": name, "position": [pos[0], pos[1]], "size": [1.2, 1.2],
            "components": [{"type": "SpriteRenderer", "sprite": "Sprites/UI/Hotspot/Spot", "sortingOrder": 20},
                           {"type": "Hotspot", "important": important}], "tag": "Spotlight"}


def scene(name, manager, background, roots, items, elements, characters, spots):
    objs = [{"name": "Main Camera", "components": [{"type": "Camera", "orthographicSize": 5.4}]},
            {"name": "Background", "position": [0, 0], "size": [19.2, 10.8],
             "components": [comp_sprite(background, 0)]}]
    objs.append({"name": "SceneElements", "children": elements})
    objs += roots
    objs.append({"name": "Items", "children": items})
    objs.append({"name": "Characters", "children": characters})
    objs.append({"name": "Spotlights", "children": spots})
    objs.append({"name": manager, "components": [{"type": manager}]})
    write(f'Scenes/{name}.json', json.dumps({"objects": objs}, indent=1) + '\n')


def px(x, y):
    """World point to background pixel."""
    return 960 + x * 100, 540 - y * 100


# ---------- skeletons ----------

def skeleton_file(name, data):
    # One line per bone / slot / attachment / animation, like the Dog files.
    lines = ['{']
    lines.append(f'  "defaultMix": {data.get("defaultMix", 0.15)},')
    if data.get('mixes'):
        lines.append('  "mixes": [')
        lines.append(',\n'.join('    ' + json.dumps(m) for m in data['mixes']))
        lines.append('  ],')
    lines.append(f'  "bounds": {json.dumps(data["bounds"])},')
    lines.append('  "bones": [')
    lines.append(',\n'.join('    ' + json.dumps(b) for b in data['bones']))
    lines.append('  ],')
    lines.append('  "slots": [')
    lines.append(',\n'.join('    ' + json.dumps(s) for s in data['slots']))
    lines.append('  ],')
    lines.append('  "attachments": {')
    lines.append(',\n'.join(f'    {json.dumps(k)}: {json.dumps(v)}' for k, v in data['attachments'].items()))
    lines.append('  },')
    lines.append('  "animations": {')
    anims = []
    for k, v in data['animations'].items():
        anims.append(f'    {json.dumps(k)}: {json.dumps(v)}')
    lines.append(',\n'.join(anims))
    lines.append('  }')
    lines.append('}')
    write(f'Skeletons/{name}.json', '\n'.join(lines) + '\n')


def att(sprite, w, h, ox=0.0, oy=0.0, **kw):
    a = {"sprite": sprite, "size": [w, h], "offset": [ox, oy]}
    a.update(kw)
    return a
