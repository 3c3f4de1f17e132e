# Skeletons of War art A's props: bunting, sewing machine, weather machine, sky, flag on the mast.
from lib import *

A = 'Skeletons/WarArt'
CHECK = '#d9534a'


def checked(x, y, w, h, n=6, c1=CHECK, c2='#fbf3dc', sw=6):
    """A red-and-white chequered cloth rectangle."""
    s = rect(x, y, w, h, c2, sw, 6)
    cw, ch = w / n, h / max(2, round(n * h / w))
    rows = max(2, round(n * h / w))
    for i in range(n):
        for j in range(rows):
            if (i + j) % 2 == 0:
                s += rect(x + i * cw, y + j * ch, cw, ch, c1, 0, 0, 'fill-opacity="0.85"')
    s += rect(x, y, w, h, 'none', sw, 6)
    return s


def pennant_shape(w, h, color, star=True):
    s = path(f'M6 6 L{w-6} 6 L{w/2} {h-6}z', color, 6)
    if star:
        cx, cy, r = w / 2, h * 0.32, min(w, h) * 0.14
        import math
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.45
            pts.append((round(cx + rr * math.cos(a), 1), round(cy + rr * math.sin(a), 1)))
        s += poly(pts, PAL['mustard'], 3)
    return s


def pennants():
    d = f'{A}/Pennants'
    cols = [PAL['red'], PAL['mustard'], PAL['blue'], PAL['leaf'], '#fbf3dc']
    b = path('M0 30 Q960 150 1920 30', 'none', 6)
    import math
    for i in range(16):
        x = 40 + i * 118
        t = x / 1920
        y = 30 + 120 * 4 * t * (1 - t) * 1.0
        b += f'  <g transform="translate({x-40} {y-6})">\n' + pennant_shape(80, 96, cols[i % 5], star=False) + '  </g>\n'
    svg(f'{d}/bunting', 1920, 260, b, 'Bunting strung across the street, sagging in the middle. 1920x260.')
    svg(f'{d}/banderin', 150, 190, path('M72 0 L76 30', 'none', 5) + f'  <g transform="translate(0 26)">\n' + pennant_shape(150, 160, '#3f6fb5') + '  </g>\n',
        'The big blue pennant with a gold star, hanging low on its own string. 150x190.')
    data = {"defaultMix": 0.2, "bounds": [-960, -260, 1920, 300],
            "bones": [{"name": "root"}, {"name": "string", "parent": "root"},
                      {"name": "banderin", "parent": "root", "position": [240, -60]}],
            "slots": [{"name": "bunting", "bone": "string", "attachment": "bunting"},
                      {"name": "banderin", "bone": "banderin", "attachment": "banderin"}],
            "attachments": {"bunting": att(f'{d}/bunting', 1920, 260, 0, -130),
                            "banderin": att(f'{d}/banderin', 150, 190, 0, -95)},
            "animations": {
                "idle-1": {"duration": 3.0,
                           "bones": {"string": {"position": [[0, [0, 0]], [1.5, [0, -8]], [3.0, [0, 0]]]},
                                     "banderin": {"rotation": [[0, 0], [0.75, 6], [1.5, 0], [2.25, -6], [3.0, 0]],
                                                  "position": [[0, [0, 0]], [1.5, [0, -8]], [3.0, [0, 0]]]}}},
                "banderin-out": {"duration": 0.4, "slots": {"banderin": {"alpha": [[0, 1], [0.4, 0]]}}}}}
    skeleton_file('WarPennants', data)


def sewing_machine():
    d = f'{A}/SewingMachine'
    # the machine: black iron arm with gold scrolls on a wooden bed
    m = rect(20, 300, 560, 60, PAL['wood'], 6, 8) + rect(40, 360, 520, 40, PAL['woodDark'], 6, 6)
    m += path('M120 300 L120 150 Q120 60 210 60 L470 60 Q520 60 520 110 L520 170 L440 170 L440 130 L210 130 Q196 130 196 150 L196 300z', '#3a3550', 6)
    m += path('M140 250 Q160 200 150 160 M240 80 Q300 110 360 82 Q400 70 430 90', 'none', 5, f'stroke="{PAL["mustard"]}"')
    m += rect(430, 170, 24, 40, '#9a9aa3', 5, 3)
    m += rect(106, 200, 28, 70, PAL['mustard'], 4, 6)
    svg(f'{d}/machine', 600, 400, m, 'The tailor\'s sewing machine: black iron arm, gold scrolls, wooden bed. 600x400.')
    wh = circ(60, 60, 54, '#3a3550', 6) + circ(60, 60, 16, PAL['mustard'], 5)
    for a in range(0, 360, 60):
        import math
        x = 60 + 44 * math.cos(math.radians(a)); y = 60 + 44 * math.sin(math.radians(a))
        wh += line(60, 60, round(x, 1), round(y, 1), 6, PAL['mustard'])
    svg(f'{d}/wheel', 120, 120, wh, 'The sewing machine\'s hand wheel. 120x120.')
    svg(f'{d}/needle', 30, 110, rect(8, 0, 14, 80, '#9a9aa3', 4, 3) + line(15, 80, 15, 108, 4), 'The needle bar. 30x110.')
    svg(f'{d}/mantel', 380, 120, checked(6, 6, 368, 108, 8), 'The tablecloth laid on the machine bed. 380x120.')
    svg(f'{d}/banderin', 130, 110, pennant_shape(130, 110, '#3f6fb5'), 'The blue pennant laid on the cloth. 130x110.')
    spark = path('M30 0 L36 24 L60 30 L36 36 L30 60 L24 36 L0 30 L24 24z', '#fff6c8', 3, 'stroke="#f2b13a"')
    svg(f'{d}/sparkle', 60, 60, spark, 'A little sparkle: the flag is finished. 60x60.')
    data = {"defaultMix": 0.15, "bounds": [-300, -30, 600, 440],
            "bones": [{"name": "root"}, {"name": "machine", "parent": "root"},
                      {"name": "wheel", "parent": "machine", "position": [210, 190]},
                      {"name": "needle", "parent": "machine", "position": [142, 230]},
                      {"name": "mantel", "parent": "machine", "position": [-70, 100]},
                      {"name": "banderin", "parent": "machine", "position": [-110, 110]},
                      {"name": "sparkle", "parent": "machine", "position": [-20, 200]}],
            "slots": [{"name": "machine", "bone": "machine", "attachment": "machine"},
                      {"name": "wheel", "bone": "wheel", "attachment": "wheel"},
                      {"name": "mantel", "bone": "mantel", "attachment": None},
                      {"name": "banderin", "bone": "banderin", "attachment": None},
                      {"name": "needle", "bone": "needle", "attachment": "needle"},
                      {"name": "sparkle", "bone": "sparkle", "attachment": None}],
            "attachments": {"machine": att(f'{d}/machine', 600, 400, 0, 200), "wheel": att(f'{d}/wheel', 120, 120),
                            "needle": att(f'{d}/needle', 30, 110, 0, -20), "mantel": att(f'{d}/mantel', 380, 120),
                            "banderin": att(f'{d}/banderin', 130, 110), "sparkle": att(f'{d}/sparkle', 60, 60)},
            "animations": {
                "banderin-in": {"duration": 0.5, "bones": {"banderin": {"position": [[0, [0, 60]], [0.5, [0, 0]]]}},
                                "slots": {"banderin": {"attachment": [[0, "banderin"]], "alpha": [[0, 0], [0.3, 1]]}}},
                "banderin-out": {"duration": 0.3, "slots": {"banderin": {"attachment": [[0, "banderin"], [0.3, None]], "alpha": [[0, 1], [0.3, 0]]}}},
                "mantel-in": {"duration": 0.5, "bones": {"mantel": {"position": [[0, [0, 60]], [0.5, [0, 0]]]}},
                              "slots": {"mantel": {"attachment": [[0, "mantel"]], "alpha": [[0, 0], [0.3, 1]]}}},
                "mantel-out": {"duration": 0.3, "slots": {"mantel": {"attachment": [[0, "mantel"], [0.3, None]], "alpha": [[0, 1], [0.3, 0]]}}},
                "sewing-1": {"duration": 0.4,
                             "bones": {"wheel": {"rotation": [[0, 0], [0.4, -360]]},
                                       "needle": {"position": [[0, [0, 0]], [0.1, [0, -26]], [0.2, [0, 0]], [0.3, [0, -26]], [0.4, [0, 0]]]},
                                       "machine": {"position": [[0, [0, 0]], [0.1, [2, 1]], [0.2, [0, 0]], [0.3, [-2, 1]], [0.4, [0, 0]]]}},
                             "events": [{"name": "puntada", "time": 0.1}, {"name": "puntada", "time": 0.3}]},
                "sewing-2": {"duration": 2.4,
                             "bones": {"mantel": {"position": [[0, [0, 0]], [0.6, [-30, 0]], [1.2, [30, 0]], [1.8, [0, 0]]]},
                                       "banderin": {"position": [[0, [0, 0]], [0.6, [-30, 0]], [1.2, [30, 0]], [1.8, [0, 0]]]},
                                       "sparkle": {"scale": [[0, [0.2, 0.2]], [1.9, [0.2, 0.2]], [2.1, [1.4, 1.4]], [2.4, [1, 1]]],
                                                   "rotation": [[1.9, 0], [2.4, 45]]}},
                             "slots": {"sparkle": {"attachment": [[0, None], [1.9, "sparkle"], [2.4, None]]}}}}}
    skeleton_file('WarSewingMachine', data)


def weather_machine():
    d = f'{A}/WeatherMachine'
    m = ''
    m += circ(120, 540, 40, '#3b3550', 6) + circ(120, 540, 14, PAL['grey'], 4)
    m += circ(420, 540, 40, '#3b3550', 6) + circ(420, 540, 14, PAL['grey'], 4)
    m += rect(60, 300, 420, 220, '#d08a4a', 6, 20)
    m += rect(90, 330, 360, 40, '#b06a34', 4, 10)
    for i in range(5):
        m += circ(110 + i * 80, 350, 9, PAL['mustard'], 4)
    m += rect(220, 400, 100, 90, '#fbf3dc', 5, 10)  # the dial
    m += path('M240 470 A40 40 0 0 1 300 470', 'none', 4) + line(270, 470, 292, 432, 5, PAL['red'])
    # pipes from the two tanks up to the funnel (drawn behind the tanks)
    m += path('M70 150 L70 70 Q70 40 110 40 L236 40', 'none', 22) + path('M70 150 L70 70 Q70 40 110 40 L236 40', 'none', 12, 'stroke="#9a9aa3"')
    m += path('M470 150 L470 70 Q470 40 430 40 L304 40', 'none', 22) + path('M470 150 L470 70 Q470 40 430 40 L304 40', 'none', 12, 'stroke="#9a9aa3"')
    m += rect(246, 120, 48, 190, PAL['grey'], 6, 6)  # the mast of the machine
    m += path('M200 130 L340 130 L300 40 L240 40z', '#d08a4a', 6)  # funnel
    m += rect(0, 210, 80, 40, '#b06a34', 5, 8) + rect(460, 210, 80, 40, '#b06a34', 5, 8)
    svg(f'{d}/machine', 540, 590, m, 'The weather machine: a copper cart with a dial and a funnel to the sky. 540x590, wheels at the bottom.')
    for name, c, dim in (('blue_off', '#4fa3d9', True), ('blue_on', '#4fa3d9', False), ('red_off', '#d9534a', True), ('red_on', '#d9534a', False)):
        t = path('M30 40 Q30 6 80 6 Q130 6 130 40 L130 200 Q130 226 80 226 Q30 226 30 200z', '#e9f4fb' if 'blue' in name else '#fbeee8', 6)
        if not dim:
            if 'blue' in name:
                t += path('M36 90 Q80 76 124 90 L124 200 Q124 220 80 220 Q36 220 36 200z', c, 0, 'fill-opacity="0.9"')
                t += circ(60, 140, 8, '#ffffff', 0, 'fill-opacity="0.7"') + circ(96, 170, 6, '#ffffff', 0, 'fill-opacity="0.7"')
            else:
                t += path('M60 60 L96 110 L70 116 L104 190', 'none', 8, f'stroke="{PAL["mustard"]}"')
                t += ell(80, 130, 46, 86, c, 0, 'fill-opacity="0.35"')
            t += circ(80, 20, 14, '#fff6c8', 4)
        else:
            t += circ(80, 20, 14, '#7d7a8a', 4)
        t += path('M50 40 Q46 120 50 190', 'none', 6, 'stroke="#ffffff" stroke-opacity="0.8"')
        svg(f'{d}/{name}', 160, 232, t, f'The weather machine\'s {"water" if "blue" in name else "power"} tank, {"empty" if dim else "full"}. 160x232.')
    pr = path('M50 50 L10 34 Q0 50 10 66z', PAL['red'], 4) + path('M50 50 L90 66 Q100 50 90 34z', PAL['mustard'], 4)
    pr += path('M50 50 L34 10 Q50 0 66 10z', PAL['blue'], 4) + path('M50 50 L66 90 Q50 100 34 90z', PAL['leaf'], 4) + circ(50, 50, 8, OL, 0)
    svg(f'{d}/propeller', 100, 100, pr, 'The whirligig on the funnel. 100x100.')
    sm = circ(40, 60, 26, '#e6e2ee', 5) + circ(70, 40, 30, '#e6e2ee', 5) + circ(96, 64, 22, '#e6e2ee', 5)
    svg(f'{d}/smoke', 130, 100, sm, 'A puff of steam. 130x100.')
    data = {"defaultMix": 0.15, "bounds": [-270, 0, 540, 700],
            "bones": [{"name": "root"}, {"name": "machine", "parent": "root"},
                      {"name": "propeller", "parent": "machine", "position": [0, 580]},
                      {"name": "blue", "parent": "machine", "position": [-200, 400]},
                      {"name": "red", "parent": "machine", "position": [200, 400]},
                      {"name": "smoke", "parent": "machine", "position": [0, 620]}],
            "slots": [{"name": "machine", "bone": "machine", "attachment": "machine"},
                      {"name": "blue", "bone": "blue", "attachment": "blue-off"},
                      {"name": "red", "bone": "red", "attachment": "red-off"},
                      {"name": "propeller", "bone": "propeller", "attachment": "propeller"},
                      {"name": "smoke", "bone": "smoke", "attachment": None}],
            "attachments": {"machine": att(f'{d}/machine', 540, 590, 0, 295),
                            "blue-off": att(f'{d}/blue_off', 160, 232), "blue-on": att(f'{d}/blue_on', 160, 232),
                            "red-off": att(f'{d}/red_off', 160, 232), "red-on": att(f'{d}/red_on', 160, 232),
                            "propeller": att(f'{d}/propeller', 100, 100), "smoke": att(f'{d}/smoke', 130, 100)},
            "animations": {
                "blue-on": {"duration": 0.3, "slots": {"blue": {"attachment": [[0, "blue-on"]]}}},
                "blue-off": {"duration": 0.1, "slots": {"blue": {"attachment": [[0, "blue-off"]]}}},
                "red-on": {"duration": 0.3, "slots": {"red": {"attachment": [[0, "red-on"]]}}},
                "red-off": {"duration": 0.1, "slots": {"red": {"attachment": [[0, "red-off"]]}}},
                "machine-on": {"duration": 0.6,
                               "bones": {"machine": {"position": [[0, [0, 0]], [0.15, [4, 3]], [0.3, [0, 0]], [0.45, [-4, 3]], [0.6, [0, 0]]]},
                                         "propeller": {"rotation": [[0, 0], [0.3, -180], [0.6, -360]]},
                                         "smoke": {"position": [[0, [0, 0]], [0.6, [20, 90]]], "scale": [[0, [0.6, 0.6]], [0.6, [1.3, 1.3]]]}},
                               "slots": {"smoke": {"attachment": [[0, "smoke"]], "alpha": [[0, 0.9], [0.6, 0]]}}}}}
    skeleton_file('WarWeatherMachine', data)


# The mast stands at world x 3.0; its top is 2.8 world units up, the bolt ends there.
MAST_X = 3.0
MAST_TOP = 2.8
# The sky object sits here (inside its own tap area); its bones are placed from the world origin.
SKY_Y = 2.0
# How dark the storm makes the town.
GLOOM = 0.28


def sky():
    d = f'{A}/Sky'
    cl = ''
    import random
    rnd = random.Random(21)
    for i in range(22):
        x = 60 + i * 90 + rnd.randint(-20, 20)
        y = 170 + rnd.randint(-60, 60)
        r = rnd.randint(80, 130)
        cl += circ(x, y, r, '#6a7390', 0)
    for i in range(18):
        x = 100 + i * 105 + rnd.randint(-20, 20)
        y = 300 + rnd.randint(-30, 30)
        cl += circ(x, y, rnd.randint(60, 90), '#525a78', 0)
    cl += rect(0, 0, 2100, 170, '#5f6886', 0)
    svg(f'{d}/clouds', 2100, 420, cl, 'Storm clouds over the whole sky. 2100x420.')
    rain = ''
    for i in range(60):
        x = rnd.randint(0, 1980); y = rnd.randint(0, 560)
        rain += line(x, y, x - 14, y + 40, 4, '#c8d8f0', 'stroke-opacity="0.6"')
    svg(f'{d}/rain', 2000, 620, rain, 'Rain streaks. 2000x620.')
    bolt = path('M60 0 L10 130 L52 130 L16 260 L110 100 L64 100 L104 0z', '#fff6a0', 6, 'stroke="#f2b13a"')
    svg(f'{d}/bolt', 120, 260, bolt, 'A lightning bolt. 120x260.')
    svg(f'{d}/flash', 1920, 1080, '  <rect x="0" y="0" width="1920" height="1080" fill="#ffffff"/>\n', 'A white flash over the screen. 1920x1080.')
    # The skeleton's root is the world origin (the object sits at (0, 0)).
    by = MAST_TOP * 100
    o = -SKY_Y * 100
    data = {"defaultMix": 0.3, "bounds": [-960, -SKY_Y * 100, 1920, 540],
            "bones": [{"name": "root"}, {"name": "clouds", "parent": "root", "position": [0, 340 + o]},
                      {"name": "rain", "parent": "root", "position": [0, o]},
                      {"name": "boltFlag", "parent": "root", "position": [MAST_X * 100, by + o]},
                      {"name": "bolt1", "parent": "root", "position": [-620, 180 + o]},
                      {"name": "bolt2", "parent": "root", "position": [420, 240 + o]},
                      {"name": "flash", "parent": "root", "position": [0, o]}],
            # The town is drawn inside the sky's figure, between the clouds and the rain, so the rain
            # falls in front of the houses and the storm dims them.
            "slots": [{"name": "clouds", "bone": "clouds", "attachment": "clouds", "color": "#ffffff00"},
                      {"name": "town", "bone": "flash", "attachment": "town"},
                      {"name": "gloom", "bone": "flash", "attachment": "gloom", "color": "#ffffff00"},
                      {"name": "rain", "bone": "rain", "attachment": None},
                      {"name": "bolt1", "bone": "bolt1", "attachment": None},
                      {"name": "bolt2", "bone": "bolt2", "attachment": None},
                      {"name": "boltFlag", "bone": "boltFlag", "attachment": None},
                      {"name": "flash", "bone": "flash", "attachment": None}],
            "attachments": {"clouds": att(f'{d}/clouds', 2100, 420),
                            "rain": att(f'{d}/rain', 2000, 620, 0, 0),
                            "bolt": att(f'{d}/bolt', 120, 260, 0, 130),
                            "boltFlag": att(f'{d}/bolt', 120, 200, 0, 100),
                            "flash": att(f'{d}/flash', 1920, 1080),
                            "town": att('Sprites/War/Weather/Town', 1920, 1080),
                            "gloom": {"fill": "#2b3256", "size": [1920, 1080]}},
            "animations": {
                "idle-happy": {"duration": 0.1, "slots": {"clouds": {"alpha": [[0, 0]]}, "gloom": {"alpha": [[0, 0]]}, "rain": {"attachment": [[0, None]]}}},
                "clouds": {"duration": 3.0,
                           "bones": {"clouds": {"position": [[0, [-900, 120]], [3.0, [0, 0]]]}},
                           "slots": {"clouds": {"alpha": [[0, 0], [1.5, 0.9], [3.0, 1]]}, "gloom": {"alpha": [[0, 0], [3.0, GLOOM]]},
                                     "rain": {"attachment": [[0, None], [2.4, "rain"]], "alpha": [[2.4, 0], [3.0, 1]]}}},
                "idle-cloudy": {"duration": 4.0,
                                "bones": {"clouds": {"position": [[0, [0, 0]], [2.0, [-30, 6]], [4.0, [0, 0]]]},
                                          "rain": {"position": [[0, [0, 30]], [0.5, [-10, -30]], [1.0, [0, 30]], [1.5, [-10, -30]], [2.0, [0, 30]],
                                                                [2.5, [-10, -30]], [3.0, [0, 30]], [3.5, [-10, -30]], [4.0, [0, 30]]]}},
                                "slots": {"clouds": {"alpha": [[0, 1]]}, "gloom": {"alpha": [[0, GLOOM]]}, "rain": {"attachment": [[0, "rain"]], "alpha": [[0, 1]]}}},
                "lightning-flag": {"duration": 1.0,
                                   "slots": {"boltFlag": {"attachment": [[0, "boltFlag"], [0.15, None], [0.2, "boltFlag"], [0.6, None]]},
                                             "flash": {"attachment": [[0, "flash"], [0.5, None]], "alpha": [[0, 0.7], [0.5, 0]]}},
                                   "events": [{"name": "lightining-flag", "time": 0.2}]},
                "lightnings": {"duration": 1.2,
                               "slots": {"bolt1": {"attachment": [[0, "bolt"], [0.12, None], [0.2, "bolt"], [0.45, None]]},
                                         "bolt2": {"attachment": [[0, None], [0.6, "bolt"], [0.75, None], [0.8, "bolt"], [1.0, None]]},
                                         "flash": {"attachment": [[0, "flash"], [0.3, None]], "alpha": [[0, 0.35], [0.3, 0]]}},
                               "events": [{"name": "thunder", "time": 0.3}]}}}
    skeleton_file('WarSky', data)


def flag():
    d = f'{A}/Flag'
    f = checked(4, 4, 232, 150, 6)
    f += f'  <g transform="translate(70 12)">\n' + pennant_shape(100, 90, '#3f6fb5') + '  </g>\n'
    f += path('M120 10 L120 150', 'none', 3, 'stroke="#2b2340" stroke-dasharray="8 6"')
    svg(f'{d}/flag', 240, 158, f, 'The sewn flag: the chequered cloth with the blue star pennant on it. 240x158.')
    fb = path('M6 6 L200 6 Q230 30 206 60 L230 90 L196 112 L210 150 L6 150z', '#7d6a5a', 6)
    fb += path('M30 30 L60 44 L44 70z', '#3b3550', 0) + circ(140, 60, 16, '#3b3550', 0) + circ(170, 120, 10, '#3b3550', 0)
    fb += path('M80 20 L120 20 L100 56z', '#5a4e48', 0, 'fill-opacity="0.8"')
    fb += path('M200 6 L214 14 M206 60 L224 52 M196 112 L216 118', 'none', 5, 'stroke="#f2b13a"')
    svg(f'{d}/flag_burnt', 240, 158, fb, 'The flag after the lightning: charred grey with holes and glowing edges. 240x158.')
    sm = circ(30, 80, 18, '#b9b3c6', 4, 'fill-opacity="0.8"') + circ(50, 50, 22, '#b9b3c6', 4, 'fill-opacity="0.8"') + circ(40, 18, 14, '#b9b3c6', 4, 'fill-opacity="0.8"')
    svg(f'{d}/smoke', 80, 104, sm, 'Smoke curling off the burnt flag. 80x104.')
    svg(f'{d}/rope', 10, 600, line(5, 0, 5, 600, 3, '#fbf3dc'), 'The halyard along the mast. 10x600.')
    down, up = 230, 620
    fl = {"bones": {"flag": {"position": [[0, [0, 0]]]}}}

    def at(y, att_name, extra_slots=None, loop_wave=True, dur=1.2):
        a = {"duration": dur, "bones": {"flag": {"position": [[0, [0, y - down]]]}},
             "slots": {"flag": {"attachment": [[0, att_name]], "alpha": [[0, 1]]}, "smoke": {"attachment": [[0, "smoke" if att_name == "flag-burnt" else None]]}}}
        if loop_wave:
            a["bones"]["flag"]["scale"] = [[0, [1, 1]], [0.6, [0.9, 1.04]], [1.2, [1, 1]]]
            a["bones"]["smoke"] = {"position": [[0, [0, 0]], [1.2, [6, 30]]]}
            a["slots"]["smoke"]["alpha"] = [[0, 0.9], [1.2, 0.2]]
        return a

    an = {}
    an["static"] = {"duration": 0.1, "bones": {"flag": {"position": [[0, [0, 0]]]}},
                    "slots": {"flag": {"attachment": [[0, None]]}, "smoke": {"attachment": [[0, None]]}}}
    an["idle-down-2"] = at(down, "flag")
    an["flag-2"] = at(up, "flag")
    an["flag-3"] = at(up, "flag-burnt")
    an["idle-down-3"] = at(down, "flag-burnt")
    an["up-2"] = {"duration": 2.0, "bones": {"flag": {"position": [[0, [0, 0]], [2.0, [0, up - down]]],
                                                      "scale": [[0, [1, 1]], [0.5, [0.92, 1]], [1.0, [1, 1]], [1.5, [0.92, 1]], [2.0, [1, 1]]]}},
                  "slots": {"flag": {"attachment": [[0, "flag"]], "alpha": [[0, 1]]}, "smoke": {"attachment": [[0, None]]}}}
    an["down-3"] = {"duration": 2.0, "bones": {"flag": {"position": [[0, [0, up - down]], [2.0, [0, 0]]]}},
                    "slots": {"flag": {"attachment": [[0, "flag-burnt"]], "alpha": [[0, 1]]}, "smoke": {"attachment": [[0, "smoke"]]}}}
    an["fade-out"] = {"duration": 0.5, "bones": {"flag": {"position": [[0, [0, 0]]]}},
                      "slots": {"flag": {"attachment": [[0, "flag-burnt"], [0.5, None]], "alpha": [[0, 1], [0.5, 0]]},
                                "smoke": {"attachment": [[0, None]]}}}
    data = {"defaultMix": 0.1, "bounds": [-40, 0, 300, 820],
            "bones": [{"name": "root"}, {"name": "flag", "parent": "root", "position": [14, down]},
                      {"name": "smoke", "parent": "flag", "position": [200, 0]}],
            "slots": [{"name": "rope", "bone": "root", "attachment": "rope"},
                      {"name": "flag", "bone": "flag", "attachment": None},
                      {"name": "smoke", "bone": "smoke", "attachment": None}],
            "attachments": {"rope": att(f'{d}/rope', 10, 600, 14, 340),
                            "flag": att(f'{d}/flag', 240, 158, 120, -79), "flag-burnt": att(f'{d}/flag_burnt', 240, 158, 120, -79),
                            "smoke": att(f'{d}/smoke', 80, 104, 0, 40)},
            "animations": an}
    skeleton_file('WarFlag', data)


def main():
    pennants(); sewing_machine(); weather_machine(); sky(); flag()


if __name__ == '__main__':
    main()
