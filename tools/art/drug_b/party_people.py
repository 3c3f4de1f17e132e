"""The party guests: two dancers (standing people kit of the OldLady rooms, with dances), the sleepers
on the couch, the armchair and the floor, and the flat's owner in the kitchen."""
from kit import CHEEK, CREAM, MUSTARD, PINK, RED, S, S4, SKIN, SKIN2, SKIN3, TEAL
from svgkit import OUT, Skeleton
from oldlady_people import Person

ART = "DrugArt/Party"


def dances(sk, k):
    """dance-1 (sway to chill music) and dance-2 (jumping, arm up, to electronic music), looping."""
    sk.anim("dance-1", 2.0, {"body": {"rotation": [[0, 0], [0.5, 4], [1.0, 0], [1.5, -4], [2.0, 0]]},
                             "head": {"rotation": [[0, 0], [0.5, -6], [1.0, 0], [1.5, 6], [2.0, 0]]},
                             "arm": {"rotation": [[0, 20], [0.5, 40], [1.0, 20], [1.5, 40], [2.0, 20]]}},
            {"eyes": {"attachment": [[0, "eyes-blink"]]}, "mouth": {"attachment": [[0, "mouth"]]}})
    hop = round(40 * k)
    sk.anim("dance-2", 0.6, {"body": {"position": [[0, [0, 0]], [0.15, [0, hop]], [0.3, [0, 0]], [0.45, [0, hop]], [0.6, [0, 0]]],
                                      "rotation": [[0, -4], [0.3, 4], [0.6, -4]]},
                             "head": {"rotation": [[0, 6], [0.3, -6], [0.6, 6]]},
                             "arm": {"rotation": [[0, 160], [0.15, 130], [0.3, 160], [0.45, 130], [0.6, 160]]}},
            {"eyes": {"attachment": [[0, "eyes"]]}, "mouth": {"attachment": [[0, "mouth-open"]]}})


def guy():
    hb = f'<path d="M-56 -70 Q-62 -134 0 -136 Q62 -134 56 -70 Q40 -112 0 -110 Q-40 -112 -56 -70 Z" fill="#3a2a2a" {S}/>'
    hf = f'<path d="M-50 -96 Q-20 -140 40 -118 Q30 -100 0 -104 Q-24 -100 -50 -96 Z" fill="#3a2a2a" {S}/>'
    shirt = (f'<path d="M-30 -372 L0 -330 L30 -372" fill="none" {S4}/>'
             + ''.join(f'<circle cx="{x}" cy="{y}" r="8" fill="{MUSTARD}"/>' for x, y in ((-36, -300), (20, -270), (-10, -240), (38, -330))))
    p = Person("DrugPartyGuy", f"{ART}/Guy", 0.95, skin=SKIN3, top=TEAL, bottom='#3b3550', shoes='#f4f4f4',
               body_extra=shirt, hair_back=hb, hair_front=hf)
    dances(p.sk, 0.95)
    p.sk.save()


def woman():
    hb = (f'<path d="M-62 -60 Q-80 -150 0 -148 Q80 -150 62 -60 Q70 0 40 10 L40 -60 Q0 -110 -40 -60 L-40 10 Q-70 0 -62 -60 Z" fill="{MUSTARD}" {S}/>')
    hf = f'<path d="M-56 -90 Q-30 -136 30 -128 Q56 -110 58 -84 Q20 -118 -56 -90 Z" fill="{MUSTARD}" {S}/>'
    p = Person("DrugPartyWoman", f"{ART}/Woman", 0.92, skin=SKIN, top=PINK, bottom=PINK, shoes=RED, dress=True,
               hair_back=hb, hair_front=hf)
    dances(p.sk, 0.92)
    p.sk.save()


def owner():
    """The flat's owner: a tall friendly fellow in a party-stained apron."""
    hb = f'<path d="M-60 -56 Q-70 -96 -48 -108 Q-40 -84 -44 -58 Z M60 -56 Q70 -96 48 -108 Q40 -84 44 -58 Z" fill="#7b4a2a" {S}/>'
    hf = f'<path d="M-44 -26 Q-40 14 0 16 Q40 14 44 -26 Q30 -6 0 -8 Q-30 -6 -44 -26 Z" fill="#7b4a2a" {S4}/>'
    apron = (f'<path d="M-50 -340 L50 -340 L56 -215 L-56 -215 Z" fill="{CREAM}" {S}/>'
             f'<circle cx="-16" cy="-280" r="10" fill="{PINK}"/><circle cx="20" cy="-250" r="8" fill="{MUSTARD}"/>'
             f'<path d="M-50 -340 L-30 -372 M50 -340 L30 -372" {S4}/>')
    brows = f'<path d="M-34 -94 Q-22 -104 -10 -96 M10 -96 Q22 -104 34 -94" fill="none" {S} stroke-width="5"/>'
    p = Person("DrugPartyOwner", f"{ART}/Owner", 1.0, skin=SKIN2, top=RED, bottom='#4a4560', body_extra=apron,
               hair_back=hb, hair_front=hf, brows=brows)
    p.standard_anims(2)


# ---- the sleepers: seated or lying figures with a rising "z z"

def head_art(skin, hair, tilt_hair='', mouth='snore'):
    m = (f'<ellipse cx="0" cy="-28" rx="9" ry="7" fill="#8c2e3c" {S4}/>' if mouth == 'snore' else
         f'<path d="M-12 -30 Q0 -22 12 -30" fill="none" {S4}/>')
    return (f'<ellipse cx="0" cy="-62" rx="54" ry="60" fill="{skin}" {S}/>' + hair +
            f'<path d="M-34 -66 Q-22 -58 -10 -66 M10 -66 Q22 -58 34 -66" fill="none" {S4}/>'
            f'<ellipse cx="-34" cy="-44" rx="10" ry="6" fill="{CHEEK}" opacity="0.6"/><ellipse cx="34" cy="-44" rx="10" ry="6" fill="{CHEEK}" opacity="0.6"/>' + m + tilt_hair)


def zzz_path():
    """The z z z as strokes (every renderer draws paths; not every one draws text)."""
    out = ''
    for x, y, s in ((0, 0, 26), (30, -34, 34), (66, -78, 42)):
        d = f'M{x} {y - s} L{x + s} {y - s} L{x} {y} L{x + s} {y}'
        out += f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>'
        out += f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
    return out


def seated_body(top, bottom, skin, shoes='#3a2a2a', legs_out=True):
    """A figure sitting (root at the seat, facing us): legs bent down in front, hands in the lap."""
    # seen from the front the thighs are foreshortened into a lap; the shins hang to the floor
    legs = (f'<rect x="-60" y="-14" width="120" height="56" rx="22" fill="{bottom}" {S}/>'
            f'<path d="M-50 36 L-52 112 L-16 112 L-14 36 Z M14 36 L16 112 L52 112 L50 36 Z" fill="{bottom}" {S}/>'
            f'<ellipse cx="-36" cy="118" rx="28" ry="12" fill="{shoes}" {S4}/><ellipse cx="36" cy="118" rx="28" ry="12" fill="{shoes}" {S4}/>')
    torso = (f'<path d="M-62 10 L-64 -130 Q-60 -166 -28 -170 L28 -170 Q60 -166 64 -130 L62 10 Z" fill="{top}" {S}/>'
             f'<path d="M-62 -120 Q-96 -60 -40 0 L-24 -14 Q-60 -60 -40 -110 Z" fill="{top}" {S4}/>'
             f'<path d="M62 -120 Q96 -60 40 0 L24 -14 Q60 -60 40 -110 Z" fill="{top}" {S4}/>'
             f'<circle cx="-22" cy="-4" r="15" fill="{skin}" {S4}/><circle cx="22" cy="-4" r="15" fill="{skin}" {S4}/>')
    return legs + torso


def sleeper(name, art, k, skin, top, bottom, hair, lean=12, anims=("idle-1", "idle-2"), loop_name=None):
    sk = Skeleton(name, f"{ART}/{art}", [round(-180 * k), round(-180 * k), round(360 * k), round(560 * k)])
    g = lambda b: f'<g transform="scale({k})">{b}</g>'
    vb = lambda x, y, w, h: (round(x * k), round(y * k), round(w * k), round(h * k))
    sk.bone("body", "root", (0, 0))
    sk.bone("head", "body", (0, round(170 * k)))
    sk.bone("zzz", "head", (round(60 * k), round(130 * k)))
    sk.part("body", "body", vb(-110, -180, 220, 360), g(seated_body(top, bottom, skin)))
    sk.part("head", "head", vb(-80, -150, 160, 160), g(head_art(skin, hair)))
    sk.part("zzz", "zzz", vb(-10, -130, 130, 140), g(zzz_path()))
    sk.slot("body", "body", "body")
    sk.slot("head", "head", "head")
    sk.slot("zzz", "zzz", "zzz")
    breathe = {"body": {"scale": [[0, [1, 1]], [1.4, [1.02, 1.03]], [2.8, [1, 1]]]},
               "head": {"rotation": [[0, -lean], [1.4, -lean - 4], [2.8, -lean]]},
               "zzz": {"position": [[0, [0, 0]], [2.8, [round(20 * k), round(50 * k)]]],
                       "scale": [[0, [0.7, 0.7]], [2.8, [1.1, 1.1]]]}}
    zfade = {"zzz": {"alpha": [[0, 0], [0.6, 1], [2.2, 1], [2.8, 0]]}}
    nod = {"head": {"rotation": [[0, -lean], [0.8, -lean - 14], [1.1, -lean + 6], [1.6, -lean], [3.0, -lean]]},
           "body": {"position": [[0, [0, 0]], [1.1, [0, round(6 * k)]], [1.6, [0, 0]]]},
           "zzz": {"position": [[0, [0, 0]], [3.0, [round(20 * k), round(50 * k)]]]}}
    names = [loop_name] if loop_name else list(anims)
    for i, n in enumerate(names):
        if i == 0:
            sk.anim(n, 2.8, breathe, zfade)
        else:
            sk.anim(n, 3.0, nod, {"zzz": {"alpha": [[0, 0], [1.4, 0], [2.0, 1], [3.0, 0]]}})
    return sk


def sleepers():
    short = f'<path d="M-52 -90 Q-40 -132 0 -128 Q44 -132 54 -90 Q30 -110 -52 -90 Z" fill="#7b4a2a" {S}/>'
    curly = ''.join(f'<circle cx="{x}" cy="{y}" r="20" fill="#2f2a3a" {S4}/>' for x, y in ((-40, -100), (-14, -120), (14, -122), (40, -102)))
    long_hair = f'<path d="M-56 -70 Q-70 -140 0 -132 Q70 -140 56 -70 Q64 -10 44 0 L40 -80 Q0 -118 -40 -80 L-44 0 Q-64 -10 -56 -70 Z" fill="#d9534a" {S}/>'
    sleeper("DrugGuySleeping", "GuySleeping", 0.9, SKIN, '#7a9ad0', '#3b3550', short).save()
    sleeper("DrugGuySleeping2", "GuySleeping2", 0.85, SKIN3, MUSTARD, '#4a4560', curly, lean=-18, loop_name="idle").save()
    sleeper("DrugWomanCouch", "WomanCouch", 0.85, SKIN, LEAF_TOP, '#3b3550', long_hair, lean=16, loop_name="idle").save()
    couple()


LEAF_TOP = '#62b86a'


def couple():
    """Two friends asleep on each other's shoulder."""
    k = 0.85
    sk = Skeleton("DrugCouple", f"{ART}/Couple", [round(-300 * k), round(-180 * k), round(600 * k), round(560 * k)])
    g = lambda b: f'<g transform="scale({k})">{b}</g>'
    vb = lambda x, y, w, h: (round(x * k), round(y * k), round(w * k), round(h * k))
    bun = f'<circle cx="0" cy="-128" r="26" fill="#3a2a2a" {S}/><path d="M-54 -80 Q-40 -130 0 -126 Q40 -130 54 -80 Q30 -104 -54 -80 Z" fill="#3a2a2a" {S}/>'
    cap = f'<path d="M-56 -92 Q-50 -140 0 -140 Q50 -140 56 -92 Z" fill="{RED}" {S}/><path d="M40 -96 L96 -90 L50 -84 Z" fill="{RED}" {S4}/>'
    for side, x, top, skin, hair, lean in (("a", -95, '#c9b3f0', SKIN2, bun, -16), ("b", 95, TEAL, SKIN, cap, 14)):
        sk.bone(f"body{side}", "root", (round(x * k), 0))
        sk.bone(f"head{side}", f"body{side}", (0, round(170 * k)))
        sk.part(f"body{side}", f"body_{side}", vb(-110, -180, 220, 360), g(seated_body(top, '#3b3550', skin)))
        sk.part(f"head{side}", f"head_{side}", vb(-100, -150, 200, 160), g(head_art(skin, hair, mouth='smile')))
        sk.slot(f"body{side}", f"body{side}", f"body{side}")
        sk.slot(f"head{side}", f"head{side}", f"head{side}")
    sk.bone("zzz", "headb", (round(60 * k), round(130 * k)))
    sk.part("zzz", "zzz", vb(-10, -130, 130, 140), g(zzz_path()))
    sk.slot("zzz", "zzz", "zzz")
    sk.anim("idle", 3.2, {"heada": {"rotation": [[0, -16], [1.6, -20], [3.2, -16]]},
                          "headb": {"rotation": [[0, 18], [1.6, 22], [3.2, 18]]},
                          "bodya": {"scale": [[0, [1, 1]], [1.6, [1.02, 1.03]], [3.2, [1, 1]]]},
                          "bodyb": {"scale": [[0, [1.02, 1.03]], [1.6, [1, 1]], [3.2, [1.02, 1.03]]]},
                          "zzz": {"position": [[0, [0, 0]], [3.2, [20, 50]]]}},
            {"zzz": {"alpha": [[0, 0], [0.8, 1], [2.4, 1], [3.2, 0]]}})
    sk.save()


def build():
    guy()
    woman()
    owner()
    sleepers()
