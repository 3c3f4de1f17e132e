"""Front-view people of the War front: one parts kit (body, arm, head, eyes, mouth, hat), dressed per character."""
import people_kit
from people_kit import g, vbk
from svgkit import OUT, Skeleton
from war_b_kit import HELMET, OLIVE, OLIVE_DARK, SKIN, S5 as S


def helmet(colour=HELMET):
    """The round friendly helmet with a rim, drawn on the head (y down, head centre at -62)."""
    return (f'<path d="M-64 -84 Q-64 -150 0 -152 Q64 -150 64 -84 Z" fill="{colour}" {S}/>'
            f'<path d="M-80 -84 Q0 -98 80 -84 Q82 -72 70 -72 Q0 -84 -70 -72 Q-82 -72 -80 -84 Z" fill="{colour}" {S}/>'
            f'<path d="M-36 -132 Q-20 -142 0 -144" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.35"/>')


class Person:
    """A standing figure whose root is between the feet. Drawn at adult size, scaled by k."""

    def __init__(self, name, art, k=1.0, skin=SKIN, top=OLIVE, bottom=OLIVE_DARK, shoes='#3a2a2a',
                 body_extra='', arm_extra='', hair_back='', hair_front='', front='', brows='', hand_item='',
                 legs=True):
        self.sk = Skeleton(name, art, [round(-170 * k), 0, round(340 * k), round(600 * k)])
        self.k = k
        sk = self.sk
        people_kit.bones(sk, k)
        lower = (f'<path d="M-52 -215 L-48 -14 L-8 -14 L-4 -150 L4 -150 L8 -14 L48 -14 L52 -215 Z" fill="{bottom}" {S}/>'
                 if legs else '')
        shoes_svg = (f'<ellipse cx="-30" cy="-10" rx="32" ry="14" fill="{shoes}" {S}/>'
                     f'<ellipse cx="30" cy="-10" rx="32" ry="14" fill="{shoes}" {S}/>') if legs else ''
        torso = (f'<rect x="-18" y="-398" width="36" height="34" fill="{skin}" {S}/>'
                 f'<path d="M-64 -205 L-68 -330 Q-66 -368 -30 -374 L30 -374 Q66 -368 68 -330 L64 -205 Z" fill="{top}" {S}/>'
                 f'<path d="M-64 -222 L64 -222" stroke="{OUT}" stroke-width="12"/><rect x="-14" y="-230" width="28" height="16" fill="#f2b13a" {S}/>')
        still_arm = (f'<path d="M-62 -362 Q-90 -352 -94 -300 L-102 -222 L-78 -218 L-68 -300 Z" fill="{top}" {S}/>'
                     f'<circle cx="-90" cy="-210" r="16" fill="{skin}" {S}/>')
        body = shoes_svg + lower + torso + body_extra + still_arm
        sk.part("body", "body", vbk((-130, -410, 260, 425), k), g(k, body))
        arm = (f'<path d="M-14 -6 Q10 -14 18 8 L20 120 L-2 124 L-12 20 Z" fill="{top}" {S}/>'
               f'<circle cx="9" cy="136" r="16" fill="{skin}" {S}/>' + arm_extra + hand_item)
        sk.part("arm", "arm", vbk((-60, -40, 150, 220), k), g(k, arm))
        head = (hair_back +
                f'<ellipse cx="-57" cy="-58" rx="13" ry="17" fill="{skin}" {S}/>'
                f'<ellipse cx="57" cy="-58" rx="13" ry="17" fill="{skin}" {S}/>'
                f'<ellipse cx="0" cy="-62" rx="57" ry="64" fill="{skin}" {S}/>'
                f'<ellipse cx="-34" cy="-38" rx="12" ry="7" fill="#f08a7a" opacity="0.6"/>'
                f'<ellipse cx="34" cy="-38" rx="12" ry="7" fill="#f08a7a" opacity="0.6"/>'
                f'<path d="M-4 -62 Q-12 -44 0 -42 Q8 -42 6 -48" fill="none" {S} stroke-width="4"/>' + hair_front)
        sk.part("head", "head", vbk((-110, -200, 220, 220), k), g(k, head))
        eyes = (f'<ellipse cx="-22" cy="-72" rx="12" ry="14" fill="#fff" {S} stroke-width="4"/>'
                f'<ellipse cx="22" cy="-72" rx="12" ry="14" fill="#fff" {S} stroke-width="4"/>'
                f'<circle cx="-20" cy="-70" r="6.5" fill="{OUT}"/><circle cx="24" cy="-70" r="6.5" fill="{OUT}"/>'
                f'<circle cx="-18" cy="-73" r="2.2" fill="#fff"/><circle cx="26" cy="-73" r="2.2" fill="#fff"/>' + brows)
        blink = (f'<path d="M-34 -70 Q-22 -62 -10 -70" fill="none" {S} stroke-width="4"/>'
                 f'<path d="M10 -70 Q22 -62 34 -70" fill="none" {S} stroke-width="4"/>' + brows)
        look = (f'<ellipse cx="-22" cy="-72" rx="12" ry="14" fill="#fff" {S} stroke-width="4"/>'
                f'<ellipse cx="22" cy="-72" rx="12" ry="14" fill="#fff" {S} stroke-width="4"/>'
                f'<circle cx="-26" cy="-66" r="6.5" fill="{OUT}"/><circle cx="18" cy="-66" r="6.5" fill="{OUT}"/>'
                f'<path d="M-36 -92 L-10 -98 M10 -98 L36 -92" {S} stroke-width="5"/>')
        ev = (-60, -120, 120, 80)
        sk.part("eyes", "eyes", vbk(ev, k), g(k, eyes))
        sk.part("eyes-blink", "eyes_blink", vbk(ev, k), g(k, blink))
        sk.part("eyes-look", "eyes_look", vbk(ev, k), g(k, look))
        people_kit.mouths(sk, k, surprised=True)
        people_kit.slots(sk, k, front, (-130, -240, 260, 260))

    def idles(self, n):
        """idle-1 .. idle-n, not looping, for the generic idle (breath, glance, salute)."""
        k = self.k
        lib = people_kit.first_idles(k) + [
            ("idle-3", 2.6, {"arm": {"rotation": [[0, 0], [0.5, 150], [2.0, 150], [2.5, 0]]}},
             {"mouth": {"attachment": [[0, "mouth"], [0.5, "mouth-open"], [1.6, "mouth"]]}}),
        ]
        for name, d, bones, slots in lib[:n]:
            self.sk.anim(name, d, bones, slots)

    def talk(self):
        people_kit.talk(self.sk)
