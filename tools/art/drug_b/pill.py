"""The talking ecstasy pill: seated on a cushion (DrugExtasisChill), dancing (DrugExtasisDancer), and
flopped over once it is done for (ExtasisDead). A pastel lilac tablet with a face, never grim."""
from kit import CHEEK, LILAC, LILAC_DARK, MUSTARD, PINK, RED, S, S4, TEAL, WATER, eyes, shadow
from svgkit import OUT, Skeleton, svg, write

ART = "DrugArt/Extasis"
D = "Sprites/Drug/Living"


def tablet(w=150, h=170):
    """The round tablet centred on (0, -h/2): a split line and a heart stamp."""
    return (f'<ellipse cx="0" cy="{-h / 2}" rx="{w / 2}" ry="{h / 2}" fill="{LILAC}" {S}/>'
            f'<ellipse cx="{-w * 0.18}" cy="{-h * 0.78}" rx="{w * 0.16}" ry="{h * 0.08}" fill="#ffffff" opacity="0.55"/>'
            f'<path d="M{-w * 0.42} {-h * 0.2} Q0 {-h * 0.05} {w * 0.42} {-h * 0.2}" fill="none" stroke="{LILAC_DARK}" stroke-width="5"/>'
            f'<path d="M0 {-h * 0.16} q-12 -12 -20 -2 q-6 10 20 26 q26 -16 20 -26 q-8 -10 -20 2 z" fill="{PINK}" {S4} transform="translate(0 6)"/>')


def face_parts(sk, h=170):
    """Eyes and mouths drawn around the face bone (its origin at the middle of the face)."""
    ev = (-60, -40, 120, 60)
    sk.part("eyes", "eyes", ev, eyes(0, -12, 16, 44))
    sk.part("eyes-blink", "eyes_blink", ev, eyes(0, -12, 16, 44, sleepy=True))
    sk.part("eyes-hot", "eyes_hot", ev, eyes(0, -12, 16, 44, look=(0, 4)) +
            f'<path d="M-44 -40 L-12 -32 M12 -32 L44 -40" {S4}/>')
    sk.part("eyes-party", "eyes_party", ev,
            ''.join(f'<path d="M{x} -28 l6 12 l13 2 l-10 9 l3 13 l-12 -7 l-12 7 l3 -13 l-10 -9 l13 -2 z" fill="{MUSTARD}" {S4}/>'
                    for x in (-22, 22)))
    mv = (-40, 0, 80, 50)
    sk.part("mouth", "mouth", mv, f'<path d="M-20 14 Q0 32 20 14" fill="none" {S4}/>')
    sk.part("mouth-open", "mouth_open", mv, f'<path d="M-20 10 Q0 12 20 10 Q16 40 0 40 Q-16 40 -20 10 Z" fill="#8c2e3c" {S4}/>'
            f'<path d="M-9 33 Q0 26 9 33 Q4 38 0 38 Q-4 38 -9 33 Z" fill="#e8746e"/>')
    sk.part("mouth-grin", "mouth_grin", mv, f'<path d="M-26 8 Q0 12 26 8 Q20 40 0 42 Q-20 40 -26 8 Z" fill="#ffffff" {S4}/>'
            f'<path d="M-24 18 L24 18" stroke="{OUT}" stroke-width="3"/>')
    sk.part("mouth-pant", "mouth_pant", mv, f'<ellipse cx="0" cy="22" rx="14" ry="16" fill="#8c2e3c" {S4}/>'
            f'<path d="M-6 30 Q0 44 8 30" fill="{PINK}" {S4}/>')
    sk.part("cheeks", "cheeks", (-70, -10, 140, 30),
            f'<ellipse cx="-46" cy="4" rx="13" ry="8" fill="{CHEEK}" opacity="0.7"/><ellipse cx="46" cy="4" rx="13" ry="8" fill="{CHEEK}" opacity="0.7"/>')
    sk.part("cheeks-hot", "cheeks_hot", (-70, -10, 140, 30),
            f'<ellipse cx="-46" cy="4" rx="18" ry="11" fill="{RED}" opacity="0.8"/><ellipse cx="46" cy="4" rx="18" ry="11" fill="{RED}" opacity="0.8"/>')
    sk.part("sweat", "sweat", (-100, -110, 200, 120),
            ''.join(f'<path d="M{x} {y} Q{x - 10} {y + 18} {x} {y + 24} Q{x + 10} {y + 18} {x} {y} Z" fill="{WATER}" {S4}/>'
                    for x, y in ((-84, -100), (76, -84), (-70, -40))))


def arm_art(hand_up=False):
    return (f'<path d="M0 0 Q30 10 46 40" fill="none" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M0 0 Q30 10 46 40" fill="none" stroke="{LILAC}" stroke-width="7" stroke-linecap="round"/>'
            f'<circle cx="48" cy="44" r="12" fill="{LILAC}" {S4}/>')


def add_face(sk, parent, at):
    sk.bone("face", parent, at)
    sk.bone("mouthb", "face", (0, 0))
    face_parts(sk)
    sk.slot("cheeks", "face", "cheeks")
    sk.slot("eyes", "face", "eyes")
    sk.slot("mouth", "mouthb", "mouth")
    sk.slot("sweat", "face", None)


def arms(sk, parent, y):
    sk.bone("armL", parent, (-72, y))
    sk.bone("armR", parent, (72, y))
    sk.part("arm-r", "arm_r", (-10, -10, 70, 70), arm_art())
    sk.part("arm-l", "arm_l", (-60, -10, 70, 70), f'<g transform="scale(-1 1)">{arm_art()}</g>')
    sk.slot("armL", "armL", "arm-l")
    sk.slot("armR", "armR", "arm-r")


def talk_anims(sk, suffix, mouth_rest="mouth"):
    sk.anim(f"talk{suffix}", 0.4, {"mouthb": {"scale": [[0, [1, 1]], [0.1, [1.05, 1.1]], [0.2, [1, 1]], [0.3, [1.05, 1.1]], [0.4, [1, 1]]]}},
            {"mouth": {"attachment": [[0, "mouth-open"], [0.1, mouth_rest], [0.2, "mouth-open"], [0.3, mouth_rest]]}})
    sk.anim(f"talk-stop{suffix}", 0.1, {"mouthb": {"scale": [[0, [1, 1]]]}}, {"mouth": {"attachment": [[0, mouth_rest]]}})


def chill():
    """Seated on a floor cushion, relaxed; "hot" sweats and fans itself."""
    sk = Skeleton("DrugExtasisChill", ART, [-150, 0, 300, 300])
    sk.data["mixes"].append({"from": "talk-2", "to": "talk-stop-2", "duration": 0.05})
    sk.bone("cushion", "root", (0, 0))
    sk.bone("body", "root", (0, 40))
    sk.part("cushion", "cushion", (-130, -60, 260, 64),
            f'<path d="M-120 -4 Q-126 -50 -60 -54 L60 -54 Q126 -50 120 -4 Q0 8 -120 -4 Z" fill="{TEAL}" {S}/>'
            f'<path d="M-90 -34 Q0 -24 90 -34" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.5"/>')
    sk.part("body", "body", (-80, -175, 160, 180), tablet())
    sk.slot("cushion", "cushion", "cushion")
    sk.slot("body", "body", "body")
    arms(sk, "body", 70)
    add_face(sk, "body", (0, 95))
    blink = [[0, "eyes"], [2.0, "eyes-blink"], [2.14, "eyes"]]
    sk.anim("idle", 3.0, {"body": {"scale": [[0, [1, 1]], [1.5, [1.03, 0.98]], [3.0, [1, 1]]]},
                          "armL": {"rotation": [[0, -10]]}, "armR": {"rotation": [[0, 10]]},
                          "face": {"rotation": [[0, 0], [1.5, -4], [3.0, 0]]}},
            {"eyes": {"attachment": blink}, "cheeks": {"attachment": [[0, "cheeks"]]}, "sweat": {"attachment": [[0, None]]}})
    sk.anim("hot", 1.2, {"body": {"scale": [[0, [1, 1]], [0.6, [1.05, 0.95]], [1.2, [1, 1]]]},
                         "armR": {"rotation": [[0, 100], [0.15, 135], [0.3, 100], [0.45, 135], [0.6, 100], [0.75, 135], [0.9, 100], [1.05, 135], [1.2, 100]]},
                         "armL": {"rotation": [[0, -10]]}},
            {"eyes": {"attachment": [[0, "eyes-hot"]]}, "cheeks": {"attachment": [[0, "cheeks-hot"]]},
             "sweat": {"attachment": [[0, "sweat"]], "alpha": [[0, 1], [0.6, 0.4], [1.2, 1]]},
             "mouth": {"attachment": [[0, "mouth-pant"]]}})
    talk_anims(sk, "")
    sk.save()
    shadow(f"{D}/ExtasisChillShadow.svg", 280, 50)


def dancer():
    """Standing on tiny legs: "dance-1" sways to chill music, "dance-2" jumps with its arms up."""
    sk = Skeleton("DrugExtasisDancer", ART, [-150, 0, 300, 320])
    for s in ("-1", "-2"):
        sk.data["mixes"].append({"from": f"talk{s}", "to": f"talk-stop{s}", "duration": 0.05})
    sk.bone("hip", "root", (0, 0))
    sk.bone("body", "hip", (0, 60))
    legs = (f'<path d="M-28 -60 L-34 -8 M28 -60 L34 -8" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M-28 -60 L-34 -8 M28 -60 L34 -8" stroke="{LILAC_DARK}" stroke-width="7" stroke-linecap="round"/>'
            f'<ellipse cx="-40" cy="-6" rx="20" ry="9" fill="{RED}" {S4}/><ellipse cx="40" cy="-6" rx="20" ry="9" fill="{RED}" {S4}/>')
    sk.part("legs", "legs", (-70, -70, 140, 72), legs)
    sk.part("body", "body", (-80, -175, 160, 180), tablet())
    sk.slot("legs", "hip", "legs")
    sk.slot("body", "body", "body")
    arms(sk, "body", 80)
    add_face(sk, "body", (0, 100))
    sway = {"body": {"rotation": [[0, 0], [0.5, 6], [1.0, 0], [1.5, -6], [2.0, 0]]},
            "hip": {"position": [[0, [0, 0]], [0.5, [12, 0]], [1.0, [0, 0]], [1.5, [-12, 0]], [2.0, [0, 0]]]},
            "armL": {"rotation": [[0, -30], [0.5, -60], [1.0, -30], [1.5, -60], [2.0, -30]]},
            "armR": {"rotation": [[0, 60], [0.5, 30], [1.0, 60], [1.5, 30], [2.0, 60]]}}
    sk.anim("dance-1", 2.0, sway, {"eyes": {"attachment": [[0, "eyes"], [1.2, "eyes-blink"], [1.5, "eyes"]]},
                                   "mouth": {"attachment": [[0, "mouth"]]}, "cheeks": {"attachment": [[0, "cheeks"]]}})
    jump = [[0, [0, 0]], [0.15, [0, 50]], [0.3, [0, 0]], [0.45, [0, 50]], [0.6, [0, 0]]]
    sk.anim("dance-2", 0.6, {"hip": {"position": jump},
                             "body": {"scale": [[0, [1.06, 0.94]], [0.15, [0.96, 1.05]], [0.3, [1.06, 0.94]], [0.45, [0.96, 1.05]], [0.6, [1.06, 0.94]]],
                                      "rotation": [[0, -5], [0.3, 5], [0.6, -5]]},
                             "armL": {"rotation": [[0, -150], [0.15, -115], [0.3, -150], [0.45, -115], [0.6, -150]]},
                             "armR": {"rotation": [[0, 150], [0.15, 115], [0.3, 150], [0.45, 115], [0.6, 150]]}},
            {"eyes": {"attachment": [[0, "eyes-party"]]}, "mouth": {"attachment": [[0, "mouth-grin"]]},
             "cheeks": {"attachment": [[0, "cheeks-hot"]]}})
    talk_anims(sk, "-1")
    talk_anims(sk, "-2", "mouth-grin")
    sk.save()


def dead():
    """Flopped on its back on the cushion, spiral eyes, tongue out, a little halo of steam."""
    face = (eyes(0, 0, 16, 44).replace('fill="#ffffff"', 'fill="#ffffff"') if False else
            ''.join(f'<g transform="translate({x} 0)"><circle r="17" fill="#ffffff" {S4}/>'
                    f'<path d="M0 0 m-2 0 a2 2 0 1 1 4 0 a6 6 0 1 1 -10 0 a10 10 0 1 1 18 0" fill="none" stroke="{OUT}" stroke-width="3"/></g>'
                    for x in (-22, 22)))
    body = (f'<path d="M-120 196 Q-126 150 -60 146 L60 146 Q126 150 120 196 Q0 208 -120 196 Z" fill="{TEAL}" {S}/>'
            f'<ellipse cx="0" cy="130" rx="100" ry="56" fill="{LILAC}" {S}/>'
            f'<path d="M-70 150 Q0 166 70 150" fill="none" stroke="{LILAC_DARK}" stroke-width="5"/>'
            f'<g transform="translate(0 112)">{face}<path d="M-18 30 Q0 40 18 30" fill="none" {S4}/>'
            f'<path d="M4 34 Q10 56 20 38" fill="{PINK}" {S4}/></g>'
            f'<path d="M-110 120 Q-140 110 -150 130 M110 120 Q140 112 150 134" fill="none" stroke="{OUT}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M-110 120 Q-140 110 -150 130 M110 120 Q140 112 150 134" fill="none" stroke="{LILAC}" stroke-width="6" stroke-linecap="round"/>'
            + ''.join(f'<path d="M{x} 60 q-14 -16 0 -30 q14 -14 0 -30" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.9"/>'
                      for x in (-40, 0, 40)))
    write(f"{D}/ExtasisDead.svg", svg(320, 220, body, (-160, -10, 320, 220)))


def build():
    chill()
    dancer()
    dead()
