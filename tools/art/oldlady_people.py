"""Front-view people of the OldLady school and wedding rooms: one parts kit, dressed per character."""
import people_kit
from people_kit import g, vbk
from svgkit import OUT, Skeleton

S = f'stroke="{OUT}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'
SKIN = '#e3aa7e'


class Person:
    """A standing figure: body (legs, torso, one still arm), a waving arm, head, eyes, mouth, front
    (moustache, glasses, hat). Drawn at adult size and scaled by k."""

    def __init__(self, name, art, k=1.0, skin=SKIN, top='#5a8fd0', bottom='#3b3550', shoes='#3a2a2a',
                 dress=False, body_extra='', arm_extra='', hair_back='', hair_front='', front='',
                 brows='', cheeks=True, hand_item=''):
        self.sk = Skeleton(name, art, [round(-170 * k), 0, round(340 * k), round(560 * k)])
        self.k = k
        sk = self.sk
        people_kit.bones(sk, k)
        if dress:
            lower = (f'<rect x="-40" y="-110" width="22" height="100" fill="{skin}" {S}/>'
                     f'<rect x="18" y="-110" width="22" height="100" fill="{skin}" {S}/>'
                     f'<path d="M-62 -215 L-112 -92 Q0 -70 112 -92 L62 -215 Z" fill="{bottom}" {S}/>')
        else:
            lower = (f'<path d="M-52 -215 L-48 -14 L-8 -14 L-4 -150 L4 -150 L8 -14 L48 -14 L52 -215 Z" '
                     f'fill="{bottom}" {S}/>')
        shoes_svg = (f'<ellipse cx="-30" cy="-10" rx="30" ry="13" fill="{shoes}" {S}/>'
                     f'<ellipse cx="30" cy="-10" rx="30" ry="13" fill="{shoes}" {S}/>')
        torso = (f'<rect x="-18" y="-398" width="36" height="34" fill="{skin}" {S}/>'
                 f'<path d="M-62 -205 L-66 -330 Q-64 -366 -30 -372 L30 -372 Q64 -366 66 -330 L62 -205 Z" '
                 f'fill="{top}" {S}/>')
        still_arm = (f'<path d="M-60 -360 Q-88 -350 -92 -300 L-100 -222 L-76 -218 L-66 -300 Z" fill="{top}" {S}/>'
                     f'<circle cx="-88" cy="-210" r="15" fill="{skin}" {S}/>')
        body = shoes_svg + lower + torso + body_extra + still_arm
        sk.part("body", "body", vbk((-130, -410, 260, 425), k), g(k, body))
        arm = (f'<path d="M-14 -6 Q10 -14 18 8 L20 120 L-2 124 L-12 20 Z" fill="{top}" {S}/>'
               f'<circle cx="9" cy="136" r="15" fill="{skin}" {S}/>' + arm_extra + hand_item)
        sk.part("arm", "arm", vbk((-40, -30, 110, 200), k), g(k, arm))
        head = (hair_back +
                f'<ellipse cx="-56" cy="-58" rx="12" ry="16" fill="{skin}" {S}/>'
                f'<ellipse cx="56" cy="-58" rx="12" ry="16" fill="{skin}" {S}/>'
                f'<ellipse cx="0" cy="-62" rx="56" ry="64" fill="{skin}" {S}/>' +
                (f'<ellipse cx="-34" cy="-40" rx="11" ry="7" fill="#f08a7a" opacity="0.55"/>'
                 f'<ellipse cx="34" cy="-40" rx="11" ry="7" fill="#f08a7a" opacity="0.55"/>' if cheeks else '') +
                f'<path d="M-4 -62 Q-12 -44 0 -42 Q8 -42 6 -48" fill="none" {S} stroke-width="4"/>' +
                hair_front)
        hv = (-110, -190, 220, 210)
        sk.part("head", "head", vbk(hv, k), g(k, head))
        eyes = (f'<ellipse cx="-22" cy="-72" rx="11" ry="13" fill="#fff" {S} stroke-width="4"/>'
                f'<ellipse cx="22" cy="-72" rx="11" ry="13" fill="#fff" {S} stroke-width="4"/>'
                f'<circle cx="-20" cy="-70" r="6" fill="{OUT}"/><circle cx="24" cy="-70" r="6" fill="{OUT}"/>'
                f'<circle cx="-18" cy="-73" r="2" fill="#fff"/><circle cx="26" cy="-73" r="2" fill="#fff"/>' + brows)
        blink = (f'<path d="M-33 -70 Q-22 -62 -11 -70" fill="none" {S} stroke-width="4"/>'
                 f'<path d="M11 -70 Q22 -62 33 -70" fill="none" {S} stroke-width="4"/>' + brows)
        ev = (-60, -115, 120, 70)
        sk.part("eyes", "eyes", vbk(ev, k), g(k, eyes))
        sk.part("eyes-blink", "eyes_blink", vbk(ev, k), g(k, blink))
        people_kit.mouths(sk, k)
        people_kit.slots(sk, k, front, (-130, -230, 260, 250))

    def standard_anims(self, idles):
        """idle-1 .. idle-<idles> (not looping, for the generic idle), talk, talk-stop."""
        k = self.k
        blink = people_kit.blink
        lib = people_kit.first_idles(k) + [
            ("idle-3", 2.6, {"arm": {"rotation": [[0, 0], [0.5, 55], [0.8, 45], [1.1, 55], [1.4, 45], [1.9, 0]]}},
             {"mouth": {"attachment": [[0, "mouth"], [0.5, "mouth-open"], [1.6, "mouth"]]}}),
            ("idle-4", 2.4, {"body": {"position": [[0, [0, 0]], [0.3, [0, round(8 * k)]], [0.6, [0, 0]], [0.9, [0, round(8 * k)]], [1.2, [0, 0]]]},
                             "head": {"rotation": [[0, 0], [0.3, -4], [0.9, 4], [1.4, 0]]}},
             {"mouth": {"attachment": [[0, "mouth-open"], [1.4, "mouth"]]}, "eyes": {"attachment": [[0, "eyes-blink"], [1.4, "eyes"]]}}),
        ]
        for name, d, bones, slots in lib[:idles]:
            self.sk.anim(name, d, bones, slots)
        people_kit.talk(self.sk)
        self.sk.save()


def teacher():
    hb = ('<path d="M-60 -70 Q-66 -140 0 -140 Q66 -140 60 -70 Q50 -110 0 -112 Q-50 -110 -60 -70 Z" fill="#7a7480" '
          f'{S}/><circle cx="0" cy="-150" r="30" fill="#7a7480" {S}/><path d="M-14 -160 Q0 -140 14 -160" fill="none" stroke="#b8b2bf" stroke-width="5"/>')
    hf = f'<path d="M-58 -76 Q-40 -128 4 -124 Q-20 -104 -26 -84 Q-44 -96 -58 -76 Z" fill="#7a7480" {S}/>'
    front = (f'<path d="M-44 -74 L-4 -74 L-8 -56 L-40 -56 Z M4 -74 L44 -74 L40 -56 L8 -56 Z" fill="#cfe8f0" fill-opacity="0.45" {S} stroke-width="4"/>'
             f'<path d="M-4 -70 L4 -70" {S} stroke-width="4"/>'
             f'<path d="M-44 -66 Q-60 -20 -40 8" fill="none" stroke="#f2b13a" stroke-width="3"/>'
             f'<path d="M44 -66 Q60 -20 40 8" fill="none" stroke="#f2b13a" stroke-width="3"/>')
    brows = f'<path d="M-34 -92 L-10 -88 M10 -88 L34 -92" {S} stroke-width="5"/>'
    body_extra = (f'<path d="M-64 -330 Q-64 -366 -30 -372 L-10 -372 L-20 -205 L-62 -205 Z" fill="#f2b13a" {S}/>'
                  f'<path d="M64 -330 Q64 -366 30 -372 L10 -372 L20 -205 L62 -205 Z" fill="#f2b13a" {S}/>'
                  f'<circle cx="-30" cy="-300" r="5" fill="{OUT}"/><circle cx="-32" cy="-250" r="5" fill="{OUT}"/>'
                  f'<path d="M-16 -372 L0 -350 L16 -372" fill="#fff" {S} stroke-width="4"/>')
    pointer = f'<path d="M6 140 L60 -20" stroke="#a8683a" stroke-width="9" stroke-linecap="round"/><path d="M6 140 L60 -20" {S} stroke-width="2" fill="none"/>'
    p = Person("OldLadyTeacher", "OldLadyArt/Teacher", 1.0, skin='#e8b48c', top='#f7efe0', bottom='#3f8f8a',
               shoes='#6b3b2a', dress=True, body_extra=body_extra, hair_back=hb, hair_front=hf, front=front,
               brows=brows, hand_item=pointer)
    p.standard_anims(2)


def wedding_father():
    hb = (f'<path d="M-58 -60 Q-70 -100 -48 -112 Q-36 -96 -40 -70 Z" fill="#9a9aa3" {S}/>'
          f'<path d="M58 -60 Q70 -100 48 -112 Q36 -96 40 -70 Z" fill="#9a9aa3" {S}/>')
    hf = '<path d="M-30 -116 Q0 -128 30 -116" fill="none" stroke="#f3c79d" stroke-width="8" stroke-linecap="round"/>'
    front = (f'<path d="M-4 -40 Q-30 -46 -44 -26 Q-46 -14 -36 -14 Q-24 -30 -4 -28 Q0 -32 4 -28 Q24 -30 36 -14 '
             f'Q46 -14 44 -26 Q30 -46 4 -40 Z" fill="#9a9aa3" {S} stroke-width="4"/>')
    brows = f'<path d="M-36 -92 Q-22 -100 -10 -92 M10 -92 Q22 -100 36 -92" fill="none" stroke="#9a9aa3" stroke-width="9" stroke-linecap="round"/>'
    body_extra = (f'<path d="M-22 -372 L0 -300 L22 -372 Z" fill="#fff" {S} stroke-width="4"/>'
                  f'<path d="M-16 -362 L0 -352 L-16 -342 Z M16 -362 L0 -352 L16 -342 Z" fill="#e8574a" {S} stroke-width="3"/>'
                  f'<path d="M-62 -205 L-64 -300 Q-40 -280 -22 -372 L0 -300 L22 -372 Q40 -280 64 -300 L62 -205 Z" fill="#8a5a3a" {S}/>'
                  f'<circle cx="0" cy="-270" r="4" fill="#f2b13a"/><circle cx="0" cy="-240" r="4" fill="#f2b13a"/>'
                  f'<circle cx="-44" cy="-340" r="12" fill="#e8574a" {S} stroke-width="3"/><path d="M-44 -328 L-40 -312" stroke="#62b86a" stroke-width="5"/>')
    p = Person("OldLadyWeddingFather", "OldLadyArt/WeddingFather", 1.0, top='#4a4560', bottom='#3b3550',
               body_extra=body_extra, hair_back=hb, hair_front=hf, front=front, brows=brows)
    p.standard_anims(3)


def guests():
    # Guest1: the tall uncle with a top hat and a monocle.
    front1 = (f'<rect x="-44" y="-200" width="88" height="84" rx="6" fill="#2f2a3a" {S}/>'
              f'<rect x="-44" y="-140" width="88" height="14" fill="#e8574a"/>'
              f'<ellipse cx="0" cy="-116" rx="70" ry="12" fill="#2f2a3a" {S}/>'
              f'<circle cx="22" cy="-72" r="17" fill="none" stroke="#f2b13a" stroke-width="5"/>'
              f'<path d="M36 -62 Q46 -30 40 0" fill="none" stroke="#f2b13a" stroke-width="2"/>'
              f'<path d="M-30 -34 Q-14 -44 0 -36 Q14 -44 30 -34" fill="none" stroke="#5a3a2a" stroke-width="7" stroke-linecap="round"/>')
    glass = (f'<path d="M-6 150 L24 150 L16 184 L2 184 Z" fill="#fff6c8" fill-opacity="0.8" {S} stroke-width="3"/>'
             f'<path d="M9 184 L9 206 M-2 208 L20 208" {S} stroke-width="3"/>')
    body1 = (f'<path d="M-22 -372 L0 -320 L22 -372 Z" fill="#fff" {S} stroke-width="4"/>'
             f'<path d="M-6 -360 L6 -360 L4 -320 L-4 -320 Z" fill="#4fa3d9" {S} stroke-width="3"/>')
    Person("OldLadyGuest1", "OldLadyArt/Guest1", 1.08, skin='#d99e74', top='#3e4a6e', bottom='#2f2a3a',
           body_extra=body1, front=front1, hand_item=glass,
           brows=f'<path d="M-34 -92 L-12 -90 M12 -90 L34 -92" {S} stroke-width="5"/>').standard_anims(4)
    # Guest2: Belvina, the aunt in pink with the big flowered hat.
    hb2 = f'<path d="M-62 -60 Q-80 -130 0 -132 Q80 -130 62 -60 Q64 -10 40 0 L-40 0 Q-64 -10 -62 -60 Z" fill="#c8702e" {S}/>'
    front2 = (f'<ellipse cx="0" cy="-120" rx="120" ry="26" fill="#e58fb0" {S}/>'
              f'<path d="M-56 -124 Q-50 -186 0 -186 Q50 -186 56 -124 Z" fill="#e58fb0" {S}/>'
              f'<path d="M-56 -132 Q0 -120 56 -132" fill="none" stroke="#fbf7ee" stroke-width="10"/>'
              f'<circle cx="44" cy="-142" r="16" fill="#f2b13a" {S} stroke-width="4"/><circle cx="64" cy="-128" r="12" fill="#fbf7ee" {S} stroke-width="4"/>'
              f'<circle cx="24" cy="-150" r="11" fill="#e8574a" {S} stroke-width="4"/>')
    body2 = (f'<path d="M-40 -360 Q0 -320 40 -360" fill="none" stroke="#fbf7ee" stroke-width="9" stroke-dasharray="1 12" stroke-linecap="round"/>'
             f'<path d="M-66 -300 Q0 -270 66 -300" fill="none" stroke="#c96a90" stroke-width="5"/>')
    fan = (f'<path d="M9 140 L-40 100 Q-30 70 0 62 Z" fill="#fbf7ee" {S} stroke-width="3"/>'
           f'<path d="M9 140 L-24 84 M9 140 L-8 70" stroke="#c96a90" stroke-width="3"/>')
    Person("OldLadyGuest2", "OldLadyArt/Guest2", 1.1, skin='#f0c09a', top='#e58fb0', bottom='#e58fb0', shoes='#c96a90',
           dress=True, body_extra=body2, hair_back=hb2, front=front2, hand_item=fan,
           brows=f'<path d="M-34 -94 Q-22 -100 -10 -94 M10 -94 Q22 -100 34 -94" fill="none" {S} stroke-width="4"/>').standard_anims(2)
    # Guest3: the young cousin in sky blue with a slice of cake.
    hb3 = (f'<circle cx="0" cy="-140" r="44" fill="#2a2226" {S}/><circle cx="-44" cy="-110" r="30" fill="#2a2226" {S}/>'
           f'<circle cx="44" cy="-110" r="30" fill="#2a2226" {S}/>')
    hf3 = f'<path d="M-56 -80 Q-50 -126 0 -124 Q50 -126 56 -80 Q30 -100 0 -98 Q-30 -100 -56 -80 Z" fill="#2a2226" {S}/>'
    cake = (f'<path d="M-20 150 L34 150 L20 122 Z" fill="#fbf7ee" {S} stroke-width="3"/><path d="M-20 150 L34 150 L32 160 L-18 160 Z" fill="#f2b13a" {S} stroke-width="3"/>'
            f'<circle cx="20" cy="120" r="6" fill="#e8574a"/>')
    body3 = f'<path d="M-66 -300 Q0 -270 66 -300" fill="none" stroke="#fbf7ee" stroke-width="6"/>'
    Person("OldLadyGuest3", "OldLadyArt/Guest3", 1.0, skin='#9a6444', top='#4fa3d9', bottom='#4fa3d9', shoes='#2b2340',
           dress=True, body_extra=body3, hair_back=hb3, hair_front=hf3, hand_item=cake,
           front=f'<circle cx="-58" cy="-40" r="7" fill="#f2b13a" {S} stroke-width="3"/><circle cx="58" cy="-40" r="7" fill="#f2b13a" {S} stroke-width="3"/>').standard_anims(3)
    # Guest4: the little page boy in a sailor suit.
    hf4 = f'<path d="M-58 -70 Q-64 -134 0 -132 Q64 -134 58 -70 Q44 -104 10 -100 Q20 -90 12 -84 Q-20 -104 -58 -70 Z" fill="#f2c94c" {S}/>'
    body4 = (f'<path d="M-34 -372 L0 -330 L34 -372 Z" fill="#4fa3d9" {S} stroke-width="4"/>'
             f'<path d="M-10 -340 L0 -320 L10 -340 Z" fill="#e8574a" {S} stroke-width="3"/>')
    Person("OldLadyGuest4", "OldLadyArt/Guest4", 0.72, skin='#f0c09a', top='#fbf7ee', bottom='#3f6fb0', shoes='#2b2340',
           body_extra=body4, hair_front=hf4).standard_anims(3)


def build():
    teacher()
    wedding_father()
    guests()
