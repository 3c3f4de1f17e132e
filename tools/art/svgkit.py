"""Small helpers for writing the hand-made SVG art and the JSON data that places it."""
import json
import os

OUT = '#2b2340'  # the outline colour every case shares

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..', 'data'))


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w', encoding='utf-8') as f:
        f.write(text)


def svg(w, h, body, vb=None):
    """An SVG document w x h; vb is (min-x, min-y, width, height) when the origin is not the corner."""
    box = vb if vb else (0, 0, w, h)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="{box[0]} {box[1]} {box[2]} {box[3]}">\n{body}\n</svg>\n')


def write_json(path, data, indent=1):
    write(path, json.dumps(data, indent=indent, ensure_ascii=False) + '\n')


# ---- scene objects (world units, y up; the room is 19.2 x 10.8 around the camera at 0, 0)

def sprite_obj(name, sprite, pos, size, order, callback=None, collider=None, offset=None, tag=None, key=None):
    comps = [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}]
    obj = {"name": name, "position": list(pos), "size": list(size), "components": comps}
    if callback is not None:
        tap = {"type": "Interactable", "callback": callback} if callback else {"type": "Interactable"}
        if key:
            tap["key"] = key
        comps.append(tap)
        box = {"type": "BoxCollider2D", "size": list(collider or size)}
        if offset:
            box = {"type": "BoxCollider2D", "offset": list(offset), "size": list(collider or size)}
        comps.append(box)
    if tag:
        obj["tag"] = tag
    return obj


def area_obj(name, pos, size, callback):
    comps = [{"type": "Interactable", "callback": callback} if callback else {"type": "Interactable"},
             {"type": "BoxCollider2D", "size": list(size)}]
    return {"name": name, "position": list(pos), "size": list(size), "components": comps}


def skeleton_obj(name, skeleton, pos, order, callback=None, collider=None, offset=None,
                 animation="idle-1", loop=False):
    comps = [{"type": "SkeletonAnimation", "skeleton": skeleton, "animation": animation,
              "sortingOrder": order, "loop": loop}]
    if callback is not None:
        comps.append({"type": "Interactable", "callback": callback} if callback else {"type": "Interactable"})
        comps.append({"type": "BoxCollider2D", "offset": list(offset or (0, 0)), "size": list(collider)})
    return {"name": name, "position": list(pos), "components": comps}


def spot(name, pos, size=1.2):
    return {"name": name, "position": list(pos), "size": [size, size],
            "components": [{"type": "SpriteRenderer", "sprite": "Sprites/UI/Hotspot/Spot", "sortingOrder": 20},
                           {"type": "Hotspot", "important": True}],
            "tag": "Spotlight"}


def exit_arrow(manager, pos, flip=False):
    sprite = "Sprites/OldLady/ExitArrowLeft" if flip else "Sprites/OldLady/ExitArrow"
    return sprite_obj("Exit", sprite, pos, (1.4, 1.0), 12, f"{manager}.Exit", (1.6, 1.3), tag="Arrow")


def scene(background, objects, items, elements, characters, spots, manager, manager_fields=None):
    mgr = {"type": manager}
    mgr.update(manager_fields or {})
    objs = [{"name": "Main Camera", "components": [{"type": "Camera", "orthographicSize": 5.4}]},
            {"name": "Background", "position": [0, 0], "size": [19.2, 10.8],
             "components": [{"type": "SpriteRenderer", "sprite": background, "sortingOrder": 0}]}]
    objs += objects
    objs.append({"name": "Items", "children": items})
    objs.append({"name": "SceneElements", "children": elements})
    objs.append({"name": "Characters", "children": characters})
    objs.append({"name": "Spotlights", "children": spots})
    objs.append({"name": manager, "components": [mgr]})
    return {"objects": objs}


# ---- skeletons (skeleton pixels, 1/100 world unit, y up)

class Skeleton:
    """Collects bones, slots, part art and animations of one character, then writes both."""

    def __init__(self, name, art_dir, bounds):
        self.name, self.art_dir = name, art_dir
        self.data = {"defaultMix": 0.15,
                     "mixes": [{"from": "talk", "to": "talk-stop", "duration": 0.05}],
                     "bounds": bounds, "bones": [{"name": "root"}], "slots": [],
                     "attachments": {}, "animations": {}}

    def bone(self, name, parent, pos):
        self.data["bones"].append({"name": name, "parent": parent, "position": list(pos)})

    def part(self, att, file, vb, body):
        """Art for attachment att drawn in bone-local SVG coordinates (y down) inside box vb."""
        x, y, w, h = vb
        write(f"Skeletons/{self.art_dir}/{file}.svg", svg(w, h, body, vb))
        self.data["attachments"][att] = {"sprite": f"Skeletons/{self.art_dir}/{file}",
                                         "size": [w, h], "offset": [x + w / 2, -(y + h / 2)]}

    def slot(self, name, bone, attachment, order=None):
        s = {"name": name, "bone": bone, "attachment": attachment}
        if order is not None:
            s["order"] = order
        self.data["slots"].append(s)

    def anim(self, name, duration, bones=None, slots=None, events=None):
        a = {"duration": duration}
        if bones:
            a["bones"] = bones
        if slots:
            a["slots"] = slots
        if events:
            a["events"] = [{"name": n, "time": t} for t, n in events]
        self.data["animations"][name] = a

    def save(self):
        write_json(f"Skeletons/{self.name}.json", self.data, indent=2)
