"""The infirmary: background, the medic, the soldier on his cot, the drip bag full and empty."""
from svgkit import OUT, Skeleton, svg, write
from war_b_kit import CREAM, KHAKI, MUSTARD, OLIVE, OLIVE_DARK, RED, S, S4, S5, SKIN, WOOD, WOOD_DARK, crate
from war_b_people import Person

D = "Sprites/War/Infirmary"
SOLDIER_SCALE = 1.2


def background():
    body = (f'<rect width="1920" height="1080" fill="#efe9d8"/>'
            f'<path d="M0 0 L700 0 L160 780 L0 780 Z" fill="#e0d9c4" {S}/>'
            f'<path d="M1920 0 L1220 0 L1760 780 L1920 780 Z" fill="#e0d9c4" {S}/>'
            f'<path d="M700 0 L160 780 M1220 0 L1760 780" {S}/>'
            f'<path d="M0 780 L1920 780 L1920 1080 L0 1080 Z" fill="#c9b48a" {S}/>'
            + ''.join(f'<path d="M{i * 240} 780 L{i * 240 - 120} 1080" stroke="#b39c70" stroke-width="5"/>' for i in range(10)) +
            # a big red cross on the canvas, a first-aid cabinet, a screen and the drip stand
            f'<path d="M900 140 L1020 140 L1020 230 L1110 230 L1110 350 L1020 350 L1020 440 L900 440 L900 350 L810 350 L810 230 L900 230 Z" fill="{RED}" {S} opacity="0.9"/>'
            f'<rect x="260" y="420" width="240" height="300" rx="12" fill="{CREAM}" {S}/><path d="M380 420 L380 720" {S}/>'
            f'<path d="M340 540 L420 540 M380 500 L380 580" stroke="{RED}" stroke-width="18"/>'
            f'<circle cx="360" cy="640" r="8" fill="{OUT}"/><circle cx="400" cy="640" r="8" fill="{OUT}"/>'
            f'<path d="M1180 240 L1180 900 M1120 900 L1240 900 M1180 900 L1140 940 M1180 900 L1220 940" stroke="#9aa3ae" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M1120 250 L1240 250" stroke="#9aa3ae" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M1150 250 L1150 262 M1210 250 L1210 262" stroke="{OUT}" stroke-width="4"/>'
            + crate(1650, 860, 200, 150) +
            f'<rect x="1680" y="800" width="60" height="60" rx="8" fill="#ffffff" {S4}/><path d="M1696 830 L1724 830 M1710 816 L1710 844" stroke="{RED}" stroke-width="8"/>')
    write(f"{D}/WarInfirmaryBackground.svg", svg(1920, 1080, body))
    bag = lambda level: (f'<path d="M30 20 L130 20 Q150 20 150 44 L150 190 Q150 230 110 236 L50 236 Q10 230 10 190 L10 44 Q10 20 30 20 Z" fill="#e9f3f8" fill-opacity="0.85" {S}/>'
                         + (f'<path d="M12 {236 - level} L148 {236 - level} L148 190 Q148 228 110 234 L50 234 Q12 228 12 190 Z" fill="#f7e06a" opacity="0.95"/>' if level else '') +
                         f'<rect x="40" y="60" width="80" height="40" rx="6" fill="#ffffff" {S4}/><path d="M64 80 L96 80 M80 66 L80 94" stroke="{RED}" stroke-width="7"/>'
                         f'<rect x="66" y="236" width="28" height="24" rx="4" fill="#c8ced8" {S4}/><path d="M80 8 L80 20" stroke="{OUT}" stroke-width="6"/>')
    write(f"{D}/FullBag.svg", svg(160, 264, bag(150)))
    write(f"{D}/EmptyBag.svg", svg(160, 264, bag(18)))
    tube = 'M10 10 Q20 150 180 160 Q300 168 350 180'
    cables = (f'<path d="{tube}" fill="none" stroke="{OUT}" stroke-width="12" stroke-linecap="round"/>'
              f'<path d="{tube}" fill="none" stroke="#e9f3f8" stroke-width="6" stroke-linecap="round"/>')
    write(f"{D}/Cables.svg", svg(360, 190, cables))


def medic():
    cap = (f'<path d="M-58 -100 Q-56 -150 0 -152 Q56 -150 58 -100 Z" fill="#ffffff" {S}/>'
           f'<path d="M-62 -100 L62 -100 L62 -88 L-62 -88 Z" fill="#ffffff" {S}/>'
           f'<path d="M-16 -128 L16 -128 M0 -144 L0 -112" stroke="{RED}" stroke-width="9"/>')
    hair = f'<path d="M-58 -84 Q-64 -60 -56 -40 M58 -84 Q64 -60 56 -40" fill="none" stroke="#8a4a2a" stroke-width="12" stroke-linecap="round"/>'
    coat = (f'<path d="M-62 -205 L-70 -120 L70 -120 L62 -205 Z" fill="#ffffff" {S}/>'
            f'<path d="M0 -372 L0 -120" stroke="{OUT}" stroke-width="4"/><path d="M-22 -372 L0 -330 L22 -372 Z" fill="{OLIVE}" {S4}/>'
            f'<circle cx="-8" cy="-300" r="5" fill="{OUT}"/><circle cx="-8" cy="-250" r="5" fill="{OUT}"/>'
            f'<path d="M-40 -360 Q-70 -300 -30 -270 Q0 -260 10 -290" fill="none" stroke="#5b6070" stroke-width="6"/><circle cx="12" cy="-292" r="10" fill="#9aa3ae" {S4}/>')
    armband = f'<rect x="-4" y="20" width="30" height="30" fill="#ffffff" {S4}/><path d="M2 35 L20 35 M11 26 L11 44" stroke="{RED}" stroke-width="5"/>'
    glasses = f'<circle cx="-22" cy="-72" r="20" fill="none" stroke="{OUT}" stroke-width="5"/><circle cx="22" cy="-72" r="20" fill="none" stroke="{OUT}" stroke-width="5"/><path d="M-2 -72 L2 -72" stroke="{OUT}" stroke-width="5"/>'
    p = Person("WarMedic", "WarArt/Medic", 1.0, skin='#f0c09a', top='#fbfbf7', bottom='#5b6070', body_extra=coat,
               arm_extra=armband, hair_back=hair, front=cap + glasses,
               brows=f'<path d="M-36 -100 Q-22 -106 -10 -100 M10 -100 Q22 -106 36 -100" fill="none" {S} stroke-width="5"/>')
    p.idles(2)
    p.talk()
    sk = p.sk
    sk.anim("look-start", 0.5, {"head": {"rotation": [[0, 0], [0.4, -10]]}, "eyes": {"position": [[0, [0, 0]], [0.4, [6, -2]]]},
                                "body": {"rotation": [[0, 0], [0.4, -3]]}},
            {"eyes": {"attachment": [[0, "eyes"], [0.2, "eyes-look"]]}, "mouth": {"attachment": [[0, "mouth"], [0.3, "mouth-o"]]}})
    sk.anim("look-end", 0.4, {"head": {"rotation": [[0, -10], [0.4, 0]]}, "eyes": {"position": [[0, [6, -2]], [0.4, [0, 0]]]},
                              "body": {"rotation": [[0, -3], [0.4, 0]]}},
            {"eyes": {"attachment": [[0, "eyes-look"], [0.3, "eyes"]]}, "mouth": {"attachment": [[0, "mouth-o"], [0.3, "mouth"]]}})
    sk.save()


def soldier():
    """The soldier lying on his cot; root on the floor under the cot's middle."""
    sk = Skeleton("WarInjuredSoldier", "WarArt/InjuredSoldier", [-320, 0, 640, 400])
    sk.bone("cot", "root", (0, 0))
    sk.data["bones"][-1]["scale"] = [SOLDIER_SCALE, SOLDIER_SCALE]  # the whole figure, a size with the medic
    sk.bone("body", "cot", (20, 160))
    sk.bone("head", "cot", (-190, 210))
    sk.bone("ants", "body", (40, 20))
    cot = (f'<path d="M-240 -10 L-220 -150 M240 -10 L220 -150 M-120 -10 L-130 -150 M120 -10 L130 -150" stroke="{WOOD_DARK}" stroke-width="14" stroke-linecap="round"/>'
           f'<rect x="-250" y="-170" width="500" height="34" rx="12" fill="{OLIVE}" {S}/>'
           f'<ellipse cx="-190" cy="-190" rx="70" ry="30" fill="#ffffff" {S}/>')
    sk.part("cot", "cot", (-260, -215, 520, 215), cot)
    blanket = (f'<path d="M-140 10 Q-150 -40 -110 -60 Q-20 -80 60 -60 Q150 -70 220 -40 Q240 -10 230 10 Z" fill="#8a9dbb" {S}/>'
               f'<path d="M-120 -20 L220 -20" stroke="#6f84a6" stroke-width="6"/><path d="M-140 10 Q-150 -40 -110 -60 L-90 10 Z" fill="#a5b6d0" {S4}/>'
               f'<path d="M160 -66 Q190 -110 214 -70 Q220 -50 200 -44" fill="#8a9dbb" {S4}/>'
               f'<path d="M-100 -56 Q-60 -90 -10 -70" fill="{OLIVE}" {S4}/><circle cx="-14" cy="-70" r="16" fill="{SKIN}" {S4}/>')
    sk.part("body", "body", (-160, -120, 410, 140), blanket)
    blood = (f'<path d="M80 -40 Q96 -66 130 -58 Q160 -48 150 -26 Q120 -8 96 -18 Q70 -22 80 -40 Z" fill="{RED}" {S4}/>'
             f'<path d="M104 -44 Q120 -50 130 -40" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.6"/>')
    sk.part("blood", "blood", (60, -80, 110, 80), blood)
    head = (f'<ellipse cx="0" cy="-40" rx="56" ry="50" fill="{SKIN}" {S}/>'
            f'<path d="M-56 -60 Q0 -110 56 -60 L56 -48 Q0 -90 -56 -48 Z" fill="#ffffff" {S4}/>'
            f'<path d="M-40 -74 L40 -74" stroke="#e6e0d0" stroke-width="4"/>'
            f'<ellipse cx="-30" cy="-20" rx="11" ry="7" fill="#f08a7a" opacity="0.6"/><ellipse cx="30" cy="-20" rx="11" ry="7" fill="#f08a7a" opacity="0.6"/>')
    sk.part("head", "head", (-70, -110, 140, 120), head)
    eyes = (f'<path d="M-28 -44 Q-18 -36 -8 -44 M8 -44 Q18 -36 28 -44" fill="none" {S4}/>'
            f'<path d="M-6 -36 Q0 -30 6 -36" fill="none" {S4}/>')
    eyes_open = (f'<ellipse cx="-18" cy="-44" rx="10" ry="12" fill="#fff" {S4}/><ellipse cx="18" cy="-44" rx="10" ry="12" fill="#fff" {S4}/>'
                 f'<circle cx="-16" cy="-42" r="5" fill="{OUT}"/><circle cx="20" cy="-42" r="5" fill="{OUT}"/>')
    eyes_squeeze = (f'<path d="M-30 -50 L-10 -42 L-30 -36 M30 -50 L10 -42 L30 -36" fill="none" {S4}/>')
    sk.part("eyes", "eyes", (-40, -60, 80, 34), eyes)
    sk.part("eyes-open", "eyes_open", (-40, -60, 80, 34), eyes_open)
    sk.part("eyes-squeeze", "eyes_squeeze", (-40, -60, 80, 34), eyes_squeeze)
    mouth = f'<path d="M-12 -10 Q0 -4 12 -10" fill="none" {S4}/>'
    mouth_pain = f'<path d="M-16 -4 Q0 -22 16 -4 Z" fill="#8c2e3c" {S4}/>'
    sk.part("mouth", "mouth", (-24, -26, 48, 26), mouth)
    sk.part("mouth-pain", "mouth_pain", (-24, -26, 48, 26), mouth_pain)
    ant = (f'<ellipse cx="-8" cy="0" rx="7" ry="5" fill="#3a2418"/><ellipse cx="6" cy="0" rx="7" ry="6" fill="#3a2418"/>'
           f'<path d="M-4 3 L-8 9 M2 3 L2 10 M6 3 L10 9" stroke="#3a2418" stroke-width="2.5" stroke-linecap="round"/>')
    sk.part("ant", "ant", (-18, -12, 36, 24), ant)
    sk.slot("cot", "cot", "cot")
    sk.slot("body", "body", "body")
    sk.slot("blood", "body", None)
    sk.slot("head", "head", "head")
    sk.slot("eyes", "head", "eyes")
    sk.slot("mouth", "head", "mouth")
    crawl = [(-60, 0), (0, 20), (80, 10), (120, -10), (40, -20), (-30, -14)]
    for i in range(6):
        sk.bone(f"ant{i}", "ants", (0, 0))
        sk.slot(f"ant{i}", f"ant{i}", None)
    sk.anim("idle", 3.0, {"body": {"scale": [[0, [1, 1]], [1.5, [1.0, 1.04]], [3.0, [1, 1]]]}},
            {"eyes": {"attachment": [[0, "eyes"], [2.0, "eyes-open"], [2.6, "eyes"]]}})
    sk.anim("blood-in", 0.6, slots={"blood": {"attachment": [[0, "blood"]], "alpha": [[0, 0], [0.6, 1]]}})
    sk.anim("blood-out", 0.1, slots={"blood": {"attachment": [[0, None]]}})
    ants_bones = {f"ant{i}": {"position": [[round(j * 0.3, 2), list(crawl[(i + j) % 6])] for j in range(7)]} for i in range(6)}
    ants_bones["head"] = {"rotation": [[0, 0], [0.3, 6], [0.6, -6], [0.9, 6], [1.2, -6], [1.5, 6], [1.8, 0]]}
    ants_bones["body"] = {"position": [[0, [0, 0]], [0.3, [4, 4]], [0.6, [-4, 0]], [0.9, [4, 4]], [1.2, [-4, 0]], [1.5, [4, 4]], [1.8, [0, 0]]]}
    ants_slots = {f"ant{i}": {"attachment": [[0, "ant"]]} for i in range(6)}
    ants_slots["eyes"] = {"attachment": [[0, "eyes-squeeze"]]}
    ants_slots["mouth"] = {"attachment": [[0, "mouth-pain"]]}
    sk.anim("ants", 1.8, ants_bones, ants_slots)
    sk.save()


def build():
    background()
    medic()
    soldier()
