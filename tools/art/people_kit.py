"""What every front-view person of the rooms shares, whatever the case dresses them in: the scaled
parts, the mouth shapes, the face slots, the first two idles and the talk animations. A case's
Person draws its own body and head and calls these."""
from svgkit import OUT

S = f'stroke="{OUT}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'


def g(k, body):
    return f'<g transform="scale({k})">{body}</g>'


def vbk(vb, k):
    return tuple(round(v * k) for v in vb)


def bones(sk, k):
    """body at the feet, the waving arm at the right shoulder, the head and its face on it."""
    sk.bone("body", "root", (0, 0))
    sk.bone("arm", "body", (round(78 * k), round(352 * k)))
    sk.bone("head", "body", (0, round(385 * k)))
    sk.bone("eyes", "head", (0, 0))
    sk.bone("mouth", "head", (0, 0))


def mouths(sk, k, surprised=False):
    """The closed smile and the open mouth; with `surprised`, a round "o" as well."""
    mouth = f'<path d="M-16 -28 Q0 -16 16 -28" fill="none" {S} stroke-width="4"/>'
    mouth_open = (f'<path d="M-17 -30 Q0 -32 17 -30 Q14 -8 0 -8 Q-14 -8 -17 -30 Z" fill="#8c2e3c" {S} stroke-width="4"/>'
                  f'<path d="M-8 -13 Q0 -19 8 -13 Q4 -9 0 -9 Q-4 -9 -8 -13 Z" fill="#e8746e"/>')
    mv = (-40, -50, 80, 50)
    sk.part("mouth", "mouth", vbk(mv, k), g(k, mouth))
    sk.part("mouth-open", "mouth_open", vbk(mv, k), g(k, mouth_open))
    if surprised:
        mouth_o = f'<ellipse cx="0" cy="-22" rx="10" ry="12" fill="#8c2e3c" {S} stroke-width="4"/>'
        sk.part("mouth-o", "mouth_o", vbk(mv, k), g(k, mouth_o))


def slots(sk, k, front, front_vb):
    """Body, arm, head, eyes and mouth in drawing order, then the front (moustache, glasses, hat)."""
    for name in ("body", "arm", "head", "eyes", "mouth"):
        sk.slot(name, name, name)
    if front:
        sk.part("front", "front", vbk(front_vb, k), g(k, front))
        sk.slot("front", "head", "front")


def blink(t):
    return [[0, "eyes"], [t, "eyes-blink"], [t + 0.12, "eyes"]]


def first_idles(k):
    """idle-1 (a breath) and idle-2 (a glance aside), as (name, duration, bones, slots)."""
    return [
        ("idle-1", 2.4, {"body": {"scale": [[0, [1, 1]], [1.2, [1.01, 1.015]], [2.4, [1, 1]]]}},
         {"eyes": {"attachment": blink(1.6)}}),
        ("idle-2", 3.0, {"head": {"rotation": [[0, 0], [0.5, 7], [2.2, 7], [2.7, 0]]},
                         "eyes": {"position": [[0, [0, 0]], [0.5, [round(-6 * k), 0]], [2.2, [round(-6 * k), 0]], [2.7, [0, 0]]]}},
         {"eyes": {"attachment": blink(2.8)}}),
    ]


def talk(sk):
    """talk (mouth flapping, a nodding head) and talk-stop (back to the smile)."""
    sk.anim("talk", 0.4, {"head": {"rotation": [[0, 0], [0.1, 2], [0.2, 0], [0.3, 2], [0.4, 0]]}},
            {"mouth": {"attachment": [[0, "mouth-open"], [0.1, "mouth"], [0.2, "mouth-open"], [0.3, "mouth"]]}})
    sk.anim("talk-stop", 0.1, {"head": {"rotation": [[0, 0]]}}, {"mouth": {"attachment": [[0, "mouth"]]}})
