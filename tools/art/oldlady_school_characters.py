"""The classmates (seen from behind at their desks), the aisle owl and the school bell."""
from svgkit import OUT, Skeleton

S = f'stroke="{OUT}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'


def student(n, skin, hair, top, hair_svg, idles, extra_top=''):
    sk = Skeleton(f"OldLadyStudent{n}", f"OldLadyArt/Student{n}", [-150, 0, 300, 330])
    sk.bone("body", "root", (0, 0))
    sk.bone("arm", "body", (70, 120))
    sk.bone("head", "body", (0, 150))
    sk.bone("zzz", "head", (60, 130))
    back = (f'<path d="M-96 0 L-92 -100 Q-88 -150 -40 -154 L40 -154 Q88 -150 92 -100 L96 0 Z" fill="{top}" {S}/>'
            f'<rect x="-16" y="-170" width="32" height="22" fill="{skin}" {S}/>' + extra_top +
            f'<path d="M-120 -40 H120 V0 H-120 Z" fill="#e8574a" {S}/><path d="M-100 -40 V-60 M100 -40 V-60" {S}/>')
    sk.part("body", "body", (-130, -180, 260, 185), back)
    arm = (f'<path d="M-16 0 Q0 -12 16 0 L14 -110 L-10 -110 Z" fill="{top}" {S}/>'
           f'<circle cx="2" cy="-124" r="16" fill="{skin}" {S}/>')
    sk.part("arm", "arm", (-30, -150, 60, 160), arm)
    head = (f'<ellipse cx="-54" cy="-64" rx="10" ry="15" fill="{skin}" {S}/><ellipse cx="54" cy="-64" rx="10" ry="15" fill="{skin}" {S}/>'
            f'<ellipse cx="0" cy="-66" rx="54" ry="62" fill="{hair}" {S}/>' + hair_svg)
    sk.part("head", "head", (-110, -160, 220, 170), head)
    z = (f'<path d="M0 0 H22 L0 24 H22" fill="none" {S} stroke-width="4"/>'
         f'<path d="M30 -30 H46 L30 -12 H46" fill="none" {S} stroke-width="3"/>')
    sk.part("zzz", "zzz", (-6, -36, 60, 66), z)
    sk.slot("body", "body", "body")
    sk.slot("head", "head", "head")
    sk.slot("arm", "arm", None)
    sk.slot("zzz", "zzz", None)
    lib = {
        "raise": (2.6, {"arm": {"rotation": [[0, 0], [0.3, -8], [0.6, 8], [0.9, -8], [1.2, 8], [1.5, 0]]},
                        "head": {"rotation": [[0, 0], [0.4, -4], [1.6, 0]]}},
                  {"arm": {"attachment": [[0, "arm"], [2.0, None]]}}),
        "scratch": (2.2, {"arm": {"rotation": [[0, 40], [0.3, 30], [0.6, 40], [0.9, 30], [1.2, 40]],
                                  "position": [[0, [-40, 10]]]}, "head": {"rotation": [[0, 0], [0.3, 6], [1.6, 0]]}},
                    {"arm": {"attachment": [[0, "arm"], [1.5, None]]}}),
        "look": (3.0, {"head": {"rotation": [[0, 0], [0.5, 12], [1.8, 12], [2.3, 0]], "position": [[0, [0, 0]], [0.5, [-6, -4]], [1.8, [-6, -4]], [2.3, [0, 0]]]}}, None),
        "wriggle": (2.0, {"body": {"rotation": [[0, 0], [0.4, -3], [0.8, 3], [1.2, 0]]}, "head": {"rotation": [[0, 0], [0.5, -8], [1.0, 8], [1.5, 0]]}}, None),
    }
    for i, key in enumerate(idles, start=1):
        d, bones, slots = lib[key]
        sk.anim(f"idle-{i}", d, bones, slots)
    if n == 3:  # dozes through the lesson
        sk.anim("idle", 3.0, {"head": {"rotation": [[0, 0], [1.2, -14], [1.5, -12], [2.6, -14], [3.0, 0]],
                                        "position": [[0, [0, 0]], [1.2, [0, -12]], [2.6, [0, -12]], [3.0, [0, 0]]]},
                               "zzz": {"position": [[0, [0, -10]], [3.0, [20, 40]]]}},
                {"zzz": {"attachment": [[0, "zzz"]], "alpha": [[0, 0], [0.6, 1], [2.4, 1], [3.0, 0]]}})
    sk.save()


def students():
    student(1, '#e3aa7e', '#6b3b2a', '#4fa3d9',
            f'<path d="M-54 -70 Q-40 -134 0 -130 Q40 -134 54 -70 Q30 -96 0 -90 Q-30 -96 -54 -70 Z" fill="#7d4a33" opacity="0.6"/>'
            f'<path d="M-10 -126 Q0 -146 12 -130" fill="none" {S} stroke-width="4"/>', ["scratch", "look"])
    student(2, '#c88a62', '#2a2226', '#f2b13a',
            f'<circle cx="-66" cy="-40" r="22" fill="#2a2226" {S}/><circle cx="66" cy="-40" r="22" fill="#2a2226" {S}/>'
            f'<path d="M-84 -70 L-62 -58 L-84 -46 Z M-48 -70 L-62 -58 L-48 -46 Z M84 -70 L62 -58 L84 -46 Z M48 -70 L62 -58 L48 -46 Z" fill="#e8574a" {S} stroke-width="3"/>'
            f'<path d="M0 -128 V-8" stroke="#4a3a40" stroke-width="4"/>', ["raise", "look"],
            f'<path d="M-50 -154 Q0 -120 50 -154" fill="none" stroke="#fbf7ee" stroke-width="10"/>')
    student(3, '#f0c09a', '#d96a2e', '#62b86a',
            ''.join(f'<circle cx="{x}" cy="{y}" r="20" fill="#d96a2e" {S} stroke-width="4"/>' for x, y in
                    [(-44, -100), (-20, -124), (12, -126), (40, -108), (52, -78), (-54, -74)]), [])
    student(4, '#e3aa7e', '#f2c94c', '#fbf7ee',
            f'<path d="M-50 -100 H50" stroke="#d9b23c" stroke-width="6"/><path d="M-40 -116 H40" stroke="#d9b23c" stroke-width="6"/>',
            ["wriggle", "raise"],
            '<path d="M-92 -120 H92 M-94 -80 H94 M-95 -40 H95" stroke="#e8574a" stroke-width="14"/>')


def owl():
    sk = Skeleton("OldLadyOwl", "OldLadyArt/Owl", [-150, 0, 300, 360])
    sk.bone("body", "root", (0, 0))
    sk.bone("head", "body", (0, 170))
    sk.bone("beak", "head", (0, 40))
    sk.bone("smoke", "head", (62, 34))
    body = (f'<path d="M-90 -10 Q-120 -120 -70 -180 L70 -180 Q120 -120 90 -10 Z" fill="#a8683a" {S}/>'
            f'<path d="M-56 -20 Q-70 -110 0 -150 Q70 -110 56 -20 Z" fill="#f3d7a8" {S}/>'
            + ''.join(f'<path d="M{x - 12} {y} Q{x} {y + 12} {x + 12} {y}" fill="none" stroke="#c9a06a" stroke-width="4"/>' for x, y in
                      [(-20, -110), (20, -110), (0, -80), (-30, -60), (30, -60), (0, -40)]) +
            f'<path d="M-90 -60 Q-130 -100 -96 -150 Q-80 -100 -70 -70 Z M90 -60 Q130 -100 96 -150 Q80 -100 70 -70 Z" fill="#8a5530" {S}/>'
            f'<path d="M-40 -6 L-50 10 M-30 -6 L-30 12 M-20 -6 L-10 10 M20 -6 L10 10 M30 -6 L30 12 M40 -6 L50 10" stroke="#f2b13a" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M-30 -160 L0 -140 L30 -160 L0 -170 Z" fill="#e8574a" {S} stroke-width="4"/>')
    sk.part("body", "body", (-140, -190, 280, 210), body)
    head = (f'<path d="M-80 -30 Q-100 -120 -70 -150 L-40 -120 Q0 -136 40 -120 L70 -150 Q100 -120 80 -30 Q60 10 0 10 Q-60 10 -80 -30 Z" fill="#a8683a" {S}/>'
            f'<circle cx="-34" cy="-66" r="32" fill="#f3d7a8" {S} stroke-width="4"/><circle cx="34" cy="-66" r="32" fill="#f3d7a8" {S} stroke-width="4"/>')
    sk.part("head", "head", (-110, -160, 220, 180), head)
    eyes = (f'<circle cx="-34" cy="-66" r="20" fill="#fff" {S} stroke-width="4"/><circle cx="34" cy="-66" r="20" fill="#fff" {S} stroke-width="4"/>'
            f'<circle cx="-30" cy="-64" r="10" fill="{OUT}"/><circle cx="30" cy="-64" r="10" fill="{OUT}"/>'
            f'<circle cx="-34" cy="-66" r="34" fill="none" {S} stroke-width="6"/><circle cx="34" cy="-66" r="34" fill="none" {S} stroke-width="6"/><path d="M-2 -70 H2" {S}/>')
    blink = (f'<path d="M-54 -64 Q-34 -52 -14 -64 M14 -64 Q34 -52 54 -64" fill="none" {S} stroke-width="5"/>'
             f'<circle cx="-34" cy="-66" r="34" fill="none" {S} stroke-width="6"/><circle cx="34" cy="-66" r="34" fill="none" {S} stroke-width="6"/>')
    sk.part("eyes", "eyes", (-80, -110, 160, 90), eyes)
    sk.part("eyes-blink", "eyes_blink", (-80, -110, 160, 90), blink)
    pipe = (f'<path d="M8 10 Q30 22 54 22" fill="none" stroke="#6b3b2a" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M50 8 L74 8 L72 36 Q62 44 52 36 Z" fill="#6b3b2a" {S} stroke-width="4"/>')
    beak = f'<path d="M-16 -14 L16 -14 L0 16 Z" fill="#f2b13a" {S} stroke-width="4"/>'
    beak_open = (f'<path d="M-16 -18 L16 -18 L0 2 Z" fill="#f2b13a" {S} stroke-width="4"/>'
                 f'<path d="M-12 4 L12 4 L0 20 Z" fill="#f2b13a" {S} stroke-width="4"/>')
    sk.part("beak", "beak", (-30, -40, 120, 70), beak)
    sk.part("beak-open", "beak_open", (-30, -40, 120, 70), beak_open)
    sk.part("pipe", "pipe", (-10, -10, 100, 60), pipe)  # stays in the corner of the beak while he talks
    smoke = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fbf7ee" fill-opacity="0.85" {S} stroke-width="3"/>'
                    for x, y, r in [(0, 0, 14), (14, -30, 20), (-4, -66, 26)])
    sk.part("smoke", "smoke", (-40, -100, 90, 120), smoke)
    sk.slot("body", "body", "body")
    sk.slot("head", "head", "head")
    sk.slot("eyes", "head", "eyes")
    sk.slot("beak", "beak", "beak")
    sk.slot("pipe", "beak", "pipe")
    sk.slot("smoke", "smoke", None)
    sk.anim("idle-1", 2.6, {"head": {"rotation": [[0, 0], [0.5, 12], [1.2, 12], [1.6, -10], [2.2, -10], [2.6, 0]]},
                            "body": {"scale": [[0, [1, 1]], [1.3, [1.02, 1.02]], [2.6, [1, 1]]]}},
            {"eyes": {"attachment": [[0, "eyes"], [1.3, "eyes-blink"], [1.45, "eyes"]]}})
    sk.anim("smoke", 3.0, {"smoke": {"position": [[0, [0, 0]], [3.0, [30, 80]]], "scale": [[0, [0.5, 0.5]], [3.0, [1.3, 1.3]]]},
                           "head": {"rotation": [[0, 0], [0.4, 4], [0.9, 0]]}},
            {"smoke": {"attachment": [[0, "smoke"]], "alpha": [[0, 0], [0.6, 1], [2.2, 0.8], [3.0, 0]]},
             "eyes": {"attachment": [[0, "eyes-blink"], [0.9, "eyes"]]}})
    sk.anim("talk", 0.4, {"head": {"rotation": [[0, 0], [0.1, 3], [0.2, 0], [0.3, 3], [0.4, 0]]}},
            {"beak": {"attachment": [[0, "beak-open"], [0.1, "beak"], [0.2, "beak-open"], [0.3, "beak"]]}})
    sk.anim("talk-stop", 0.1, {"head": {"rotation": [[0, 0]]}}, {"beak": {"attachment": [[0, "beak"]]}})
    sk.save()


def bell():
    sk = Skeleton("OldLadySchoolBell", "OldLadyArt/SchoolBell", [-200, -240, 400, 280])
    sk.bone("bell", "root", (0, 0))
    sk.bone("clapper", "bell", (0, -40))
    mount = (f'<rect x="-110" y="-30" width="220" height="50" rx="10" fill="#a8683a" {S}/>'
             f'<circle cx="-80" cy="-5" r="8" fill="#f2b13a" {S} stroke-width="3"/><circle cx="80" cy="-5" r="8" fill="#f2b13a" {S} stroke-width="3"/>')
    sk.part("mount", "mount", (-120, -40, 240, 70), mount)
    body = (f'<path d="M-10 10 V40" {S} stroke-width="10"/>'
            f'<path d="M-70 190 Q-70 60 0 44 Q70 60 70 190 Q96 200 100 220 L-100 220 Q-96 200 -70 190 Z" fill="#f2b13a" {S}/>'
            f'<path d="M-40 90 Q-46 150 -44 190" fill="none" stroke="#fff2b0" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M-96 206 H96" stroke="#d9962a" stroke-width="6"/>')
    sk.part("body", "bell_body", (-110, 0, 220, 230), body)
    clapper = f'<path d="M0 0 V150" {S} stroke-width="8"/><circle cx="0" cy="170" r="24" fill="#6b6480" {S}/>'
    sk.part("clapper", "clapper", (-30, -4, 60, 200), clapper)
    waves = (f'<path d="M-130 120 Q-150 160 -130 200 M-160 100 Q-186 160 -160 220 M130 120 Q150 160 130 200 M160 100 Q186 160 160 220" '
             f'fill="none" {S} stroke-width="6"/>')
    sk.part("waves", "waves", (-200, 90, 400, 140), waves)
    sk.slot("clapper", "clapper", "clapper")
    sk.slot("body", "bell", "body")
    sk.slot("mount", "root", "mount")
    sk.slot("waves", "root", None)
    sk.anim("static", 0.1, {"bell": {"rotation": [[0, 0]]}, "clapper": {"rotation": [[0, 0]]}}, {"waves": {"attachment": [[0, None]]}})
    sk.anim("ring", 0.32, {"bell": {"rotation": [[0, -9], [0.16, 9], [0.32, -9]]},
                           "clapper": {"rotation": [[0, 14], [0.16, -14], [0.32, 14]]}},
            {"waves": {"attachment": [[0, "waves"]], "alpha": [[0, 1], [0.16, 0.4], [0.32, 1]]}})
    sk.save()


def build():
    students()
    owl()
    bell()
