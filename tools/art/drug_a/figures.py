# Drug art A's animated props: the joint, its smoke, the papers, the leaves, the cocaine, the fan, the bird.
from kit import *


def cartoon_eyes(rel, w, h, r, lids=0.0, comment='', brows=None):
    """Two big white eyes; lids (0..1) draws half-shut upper lids; brows is the brow tilt or None."""
    b = ''
    for s in (-1, 1):
        x, y = w / 2 + s * (w / 4), h / 2 + 4
        b += ell(x, y, r, r * 1.1, '#ffffff', 5) + circ(x + 2, y + 3, r * 0.5, OL, 0) + circ(x + 6, y - 3, r * 0.16, '#ffffff', 0)
        if lids:
            top = y - r * 1.1
            b += path(f'M{x-r} {y-r*(1-2*lids)*0.9} Q{x} {top-4} {x+r} {y-r*(1-2*lids)*0.9} Z', DP['lilacDark'] if False else '#e9e2f5', 5)
        if brows is not None:
            b += path(f'M{x-r} {y-r*1.5+brows*s} Q{x} {y-r*1.9} {x+r} {y-r*1.5-brows*s}', 'none', 6)
    svg(rel, w, h, b, comment)


def shut_eyes(rel, w, h, r, comment, x_eyes=False):
    b = ''
    for s in (-1, 1):
        x, y = w / 2 + s * (w / 4), h / 2 + 4
        if x_eyes:
            b += line(x - r * 0.6, y - r * 0.6, x + r * 0.6, y + r * 0.6, 6) + line(x - r * 0.6, y + r * 0.6, x + r * 0.6, y - r * 0.6, 6)
        else:
            b += path(f'M{x-r} {y} Q{x} {y+r*0.7} {x+r} {y}', 'none', 6)
    svg(rel, w, h, b, comment)


def joint():
    d = f'{SK}/Joint'
    # a paper cone, wide end up, the ember on top; twisted paper tip at the bottom
    b = path('M20 40 L120 40 L86 300 L54 300z', DP['paper'], 6)
    b += path('M54 300 L86 300 L80 330 L60 330z', '#e9d7b0', 5)
    for y in (110, 190, 260):
        b += path(f'M{20+(y-40)*0.13+6} {y} Q70 {y+8} {120-(y-40)*0.13-6} {y}', 'none', 3, 'stroke="#d8ccb4"')
    b += ell(70, 40, 50, 12, '#7b4a2a', 5)
    svg(f'{d}/body', 140, 340, b, 'The joint\'s body: a rolled paper cone, the wide end up. 140x340.')
    e = ell(40, 26, 36, 16, '#ff8a3a', 5) + ell(40, 22, 20, 8, '#ffd36a', 0) + circ(28, 18, 5, '#fff3c0', 0)
    svg(f'{d}/ember', 80, 50, e, 'The joint\'s glowing tip. 80x50.')
    e2 = ell(40, 26, 38, 18, '#ff6a2a', 5) + ell(40, 22, 26, 10, '#ffe38a', 0) + circ(28, 18, 7, '#ffffff', 0)
    svg(f'{d}/ember_bright', 80, 50, e2, 'The joint\'s tip glowing brighter on a puff. 80x50.')
    cartoon_eyes(f'{d}/eyes', 100, 50, 15, lids=0.45, comment='The joint\'s sleepy half-shut eyes. 100x50.')
    shut_eyes(f'{d}/eyes_blink', 100, 50, 15, 'The joint\'s eyes shut. 100x50.')
    svg(f'{d}/mouth', 60, 30, path('M8 8 Q30 30 52 8', 'none', 5), 'The joint\'s lazy grin. 60x30.')
    svg(f'{d}/mouth_open', 60, 30, path('M10 6 Q30 4 50 6 Q44 28 30 28 Q16 28 10 6z', '#7a2b35', 5),
        'The joint\'s mouth open. 60x30.')
    arm = path('M6 6 Q30 30 40 60', 'none', 6) + circ(42, 64, 9, DP['paper'], 4)
    svg(f'{d}/arm', 56, 80, arm, 'The joint\'s thin arm, shoulder at the top left. 56x80.')
    data = {"defaultMix": 0.15, "mixes": [{"from": "talk", "to": "talk-stop", "duration": 0.05}],
            "bounds": [-70, 0, 140, 380],
            "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
                      {"name": "ember", "parent": "body", "position": [0, 306]},
                      {"name": "eyes", "parent": "body", "position": [0, 226]},
                      {"name": "mouth", "parent": "body", "position": [0, 180]},
                      {"name": "armL", "parent": "body", "position": [-36, 160], "scale": [-1, 1]},
                      {"name": "armR", "parent": "body", "position": [36, 160]}],
            "slots": [{"name": "armL", "bone": "armL", "attachment": "arm"},
                      {"name": "armR", "bone": "armR", "attachment": "arm"},
                      {"name": "body", "bone": "body", "attachment": "body"},
                      {"name": "ember", "bone": "ember", "attachment": "ember"},
                      {"name": "eyes", "bone": "eyes", "attachment": "eyes"},
                      {"name": "mouth", "bone": "mouth", "attachment": "mouth"}],
            "attachments": {"body": att(f'{d}/body', 140, 340, 0, 170), "ember": att(f'{d}/ember', 80, 50),
                            "ember-bright": att(f'{d}/ember_bright', 80, 50),
                            "eyes": att(f'{d}/eyes', 100, 50), "eyes-blink": att(f'{d}/eyes_blink', 100, 50),
                            "mouth": att(f'{d}/mouth', 60, 30), "mouth-open": att(f'{d}/mouth_open', 60, 30),
                            "arm": att(f'{d}/arm', 56, 80, 24, -36)},
            "animations": {
                "idle-1": {"duration": 3.0,
                           "bones": {"body": {"rotation": [[0, 0], [0.75, 4], [2.25, -4], [3.0, 0]]},
                                     "armR": {"rotation": [[0, 0], [1.5, 20], [3.0, 0]]}},
                           "slots": {"eyes": {"attachment": [[0, "eyes"], [1.2, "eyes-blink"], [1.5, "eyes"]]}}},
                "idle-2": {"duration": 3.0,
                           "bones": {"body": {"scale": [[0, [1, 1]], [0.6, [1.06, 0.95]], [1.2, [0.96, 1.05]], [1.8, [1, 1]]]},
                                     "armL": {"rotation": [[0, 0], [0.6, -40], [1.8, -40], [2.4, 0]]}},
                           "slots": {"ember": {"attachment": [[0, "ember"], [0.6, "ember-bright"], [1.8, "ember"]]},
                                     "mouth": {"attachment": [[0, "mouth"], [0.6, "mouth-open"], [1.2, "mouth"]]}}},
                "talk": {"duration": 0.4, "bones": {"body": {"rotation": [[0, 0], [0.1, 2], [0.2, 0], [0.3, -2], [0.4, 0]]}},
                         "slots": {"mouth": {"attachment": [[0, "mouth-open"], [0.1, "mouth"], [0.2, "mouth-open"], [0.3, "mouth"]]}}},
                "talk-stop": {"duration": 0.1, "bones": {"body": {"rotation": [[0, 0]]}},
                              "slots": {"mouth": {"attachment": [[0, "mouth"]]}}}}}
    skeleton_file('DrugJoint', data)


def paper():
    d = f'{SK}/Paper'
    b = rect(4, 4, 92, 120, DP['paper'], 5, 4)
    for y in (30, 50, 70, 90):
        b += line(18, y, 82, y, 3, '#b5c3dc')
    b += circ(50, 10, 7, DP['red'], 3)
    svg(f'{d}/paper', 100, 128, b, 'A sheet of notes pinned by the vent. 100x128, the pin at the top.')
    data = {"defaultMix": 0.1, "bounds": [-50, -128, 100, 128],
            "bones": [{"name": "root"}, {"name": "sheet", "parent": "root"}],
            "slots": [{"name": "sheet", "bone": "sheet", "attachment": "paper"}],
            "attachments": {"paper": att(f'{d}/paper', 100, 128, 0, -58)},
            "animations": {"idle": {"duration": 1.2,
                                    "bones": {"sheet": {"rotation": [[0, 0], [0.3, 14], [0.6, 4], [0.9, 16], [1.2, 0]],
                                                        "scale": [[0, [1, 1]], [0.3, [1, 0.9]], [0.6, [1, 1]], [0.9, [1, 0.88]], [1.2, [1, 1]]]}}}}}
    skeleton_file('DrugPaper', data)


def smoke_cloud():
    d = f'{SK}/Smoke'
    b = ''
    for x, y, rx, ry in ((150, 90, 120, 56), (70, 110, 66, 40), (240, 108, 60, 38), (130, 60, 70, 44), (200, 70, 60, 40)):
        b += ell(x, y, rx, ry, '#d8d0ea', 0, 'fill-opacity="0.38"')
    b += ell(130, 76, 40, 16, '#ffffff', 0, 'fill-opacity="0.35"')
    svg(f'{d}/cloud', 300, 160, b, 'A soft lilac cloud of room smoke, half transparent. 300x160.')
    data = {"defaultMix": 0.2, "bounds": [-150, -80, 300, 160],
            "bones": [{"name": "root"}, {"name": "cloud", "parent": "root"}],
            "slots": [{"name": "cloud", "bone": "cloud", "attachment": "cloud"}],
            "attachments": {"cloud": att(f'{d}/cloud', 300, 160)},
            "animations": {"idle": {"duration": 6.0,
                                    "bones": {"cloud": {"position": [[0, [0, 0]], [3.0, [40, 10]], [6.0, [0, 0]]],
                                                        "scale": [[0, [1, 1]], [3.0, [1.08, 1.05]], [6.0, [1, 1]]]}}}}}
    skeleton_file('DrugSmokeCloud', data)
    puff = ell(32, 32, 28, 24, '#e4def0', 0, 'fill-opacity="0.8"') + ell(24, 26, 10, 7, '#ffffff', 0, 'fill-opacity="0.6"')
    svg(f'{SP}/JointRoom/SmokePuff', 64, 64, puff, 'One puff of the joint\'s smoke, for the particle emitter. 64x64.')


def leaf():
    d = f'{SK}/Leaf'
    for name, c in (('green', DP['leaf']), ('orange', '#e8893a'), ('yellow', DP['mustard'])):
        b = path('M6 40 Q30 4 74 10 Q66 56 20 62 Q10 56 6 40z', c, 5) + path('M12 54 Q40 34 66 16', 'none', 4)
        svg(f'{d}/{name}', 80, 70, b, f'A {name} leaf blowing in. 80x70.')
    # the setup pose is at the window and unseen: "wind" shows the leaf, tumbles it down to the heap and lets it go
    data = {"defaultMix": 0.0, "bounds": [-40, -35, 80, 70],
            "bones": [{"name": "root"}, {"name": "leaf", "parent": "root"}],
            "slots": [{"name": "leaf", "bone": "leaf", "attachment": "leaf", "color": "#ffffff00"}],
            "attachments": {"leaf": att(f'{d}/green', 80, 70)},
            "animations": {"wind": {"duration": 3.0,
                                    "bones": {"leaf": {"position": [[0, [0, 0]], [0.6, [130, -100]], [1.2, [60, -250]],
                                                                    [1.8, [150, -380]], [2.4, [90, -500]], [3.0, [110, -560]]],
                                                       "rotation": [[0, 0], [0.6, 90], [1.2, 200], [1.8, 300], [2.4, 380], [3.0, 400]]}},
                                    "slots": {"leaf": {"alpha": [[0, 0], [0.2, 1], [2.6, 1], [3.0, 0]]}}}}}
    skeleton_file('DrugLeaf', data)
    # War's writer keeps no skins: the orange and yellow leaves go in after it.
    import json
    full = os.path.join(ROOT, 'Skeletons/DrugLeaf.json')
    data = json.load(open(full))
    data["skins"] = {c: {"leaf": att(f'{d}/{c}', 80, 70)} for c in ('orange', 'yellow')}
    write('Skeletons/DrugLeaf.json', json.dumps(data, indent=1) + '\n')


def cocaine():
    d = f'{SK}/Cocaine'
    b = path('M20 70 Q10 40 40 30 Q150 14 260 30 Q290 40 280 70 Q150 84 20 70z', '#ffffff', 6)
    b += ell(110, 40, 50, 8, '#eef0f6', 0) + circ(60, 50, 3, '#d6d8de', 0) + circ(230, 56, 3, '#d6d8de', 0)
    svg(f'{d}/body', 300, 90, b, 'The cocaine: a fat line of white powder with a face. 300x90.')
    cartoon_eyes(f'{d}/eyes', 110, 50, 15, lids=0.35, brows=-4, comment='The cocaine\'s snooty eyes, lids low, brows up. 110x50.')
    shut_eyes(f'{d}/eyes_blink', 110, 50, 15, 'The cocaine\'s eyes shut. 110x50.')
    svg(f'{d}/mouth', 50, 30, path('M8 18 Q25 10 42 14', 'none', 5), 'The cocaine\'s smirk. 50x30.')
    svg(f'{d}/mouth_open', 50, 30, path('M8 8 Q25 4 42 8 Q36 28 25 28 Q14 28 8 8z', '#7a2b35', 5), 'The cocaine\'s mouth open. 50x30.')
    arm = path('M6 6 Q20 30 36 40', 'none', 6) + circ(38, 42, 9, '#ffffff', 4)
    svg(f'{d}/arm', 50, 56, arm, 'The cocaine\'s little arm. 50x56.')
    data = {"defaultMix": 0.15, "mixes": [{"from": "talk", "to": "talk-stop", "duration": 0.05}],
            "bounds": [-150, 0, 300, 140],
            "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
                      {"name": "eyes", "parent": "body", "position": [20, 62]},
                      {"name": "mouth", "parent": "body", "position": [20, 30]},
                      {"name": "armL", "parent": "body", "position": [-110, 40], "scale": [-1, 1]},
                      {"name": "armR", "parent": "body", "position": [120, 40]}],
            "slots": [{"name": "armL", "bone": "armL", "attachment": "arm"},
                      {"name": "armR", "bone": "armR", "attachment": "arm"},
                      {"name": "body", "bone": "body", "attachment": "body"},
                      {"name": "eyes", "bone": "eyes", "attachment": "eyes"},
                      {"name": "mouth", "bone": "mouth", "attachment": "mouth"}],
            "attachments": {"body": att(f'{d}/body', 300, 90, 0, 45), "eyes": att(f'{d}/eyes', 110, 50),
                            "eyes-blink": att(f'{d}/eyes_blink', 110, 50), "mouth": att(f'{d}/mouth', 50, 30),
                            "mouth-open": att(f'{d}/mouth_open', 50, 30), "arm": att(f'{d}/arm', 50, 56, 18, -20)},
            "animations": {
                "idle-1": {"duration": 2.6,
                           "bones": {"body": {"scale": [[0, [1, 1]], [0.8, [1.04, 1.08]], [1.6, [1, 1]]]},
                                     "armR": {"rotation": [[0, 0], [0.5, 50], [1.3, 50], [1.8, 0]]}},
                           "slots": {"eyes": {"attachment": [[0, "eyes"], [2.0, "eyes-blink"], [2.14, "eyes"]]}}},
                "idle-2": {"duration": 3.0,
                           "bones": {"eyes": {"position": [[0, [0, 0]], [0.5, [-10, 0]], [1.4, [-10, 0]], [1.8, [10, 0]], [2.5, [10, 0]], [3.0, [0, 0]]]},
                                     "body": {"rotation": [[0, 0], [0.5, 2], [1.8, -2], [3.0, 0]]}}},
                "talk": {"duration": 0.4, "bones": {"body": {"scale": [[0, [1, 1]], [0.1, [1.02, 1.05]], [0.2, [1, 1]], [0.3, [1.02, 1.05]], [0.4, [1, 1]]]}},
                         "slots": {"mouth": {"attachment": [[0, "mouth-open"], [0.1, "mouth"], [0.2, "mouth-open"], [0.3, "mouth"]]}}},
                "talk-stop": {"duration": 0.1, "bones": {"body": {"scale": [[0, [1, 1]]]}},
                              "slots": {"mouth": {"attachment": [[0, "mouth"]]}}}}}
    skeleton_file('DrugCocaine', data)


def fan():
    d = f'{SK}/Fan'
    b = ell(80, 200, 70, 18, DP['blue'], 6) + rect(70, 90, 20, 110, DP['greyLight'], 5, 6)
    svg(f'{d}/stand', 160, 220, b, 'The desk fan\'s foot and pole. 160x220.')
    c = circ(90, 90, 84, '#eef4fb', 6, 'fill-opacity="0.6"') + circ(90, 90, 84, 'none', 6)
    for k in range(6):
        import math
        a = k * math.pi / 3
        c += line(90 + 20 * math.cos(a), 90 + 20 * math.sin(a), 90 + 82 * math.cos(a), 90 + 82 * math.sin(a), 3)
    svg(f'{d}/cage', 180, 180, c, 'The fan\'s wire cage. 180x180.')
    bl = ''
    for k in range(3):
        bl += f'  <g transform="rotate({k*120} 80 80)">\n' + path('M80 80 Q60 20 80 8 Q110 20 86 80z', DP['sky'], 5) + '  </g>\n'
    bl += circ(80, 80, 16, DP['blue'], 5)
    svg(f'{d}/blades', 160, 160, bl, 'The fan\'s three blades. 160x160, the hub at the centre.')
    data = {"defaultMix": 0.0, "bounds": [-90, 0, 180, 300],
            "bones": [{"name": "root"}, {"name": "stand", "parent": "root"},
                      {"name": "head", "parent": "stand", "position": [0, 200]},
                      {"name": "blades", "parent": "head"}],
            "slots": [{"name": "stand", "bone": "stand", "attachment": "stand"},
                      {"name": "blades", "bone": "blades", "attachment": "blades"},
                      {"name": "cage", "bone": "head", "attachment": "cage"}],
            "attachments": {"stand": att(f'{d}/stand', 160, 220, 0, 110), "cage": att(f'{d}/cage', 180, 180),
                            "blades": att(f'{d}/blades', 160, 160)},
            "animations": {
                # the head turns side to side (seen as a squeeze), the blades spin on their own track
                "movement": {"duration": 4.0, "bones": {"head": {"scale": [[0, [1, 1]], [1.0, [0.8, 1]], [2.0, [1, 1]], [3.0, [0.8, 1]], [4.0, [1, 1]]],
                                                                 "position": [[0, [0, 0]], [1.0, [-10, 0]], [2.0, [0, 0]], [3.0, [10, 0]], [4.0, [0, 0]]]}}},
                "spin": {"duration": 0.3, "bones": {"blades": {"rotation": [[0, 0], [0.15, -180], [0.3, -360]]}}}}}
    skeleton_file('DrugFan', data)


def bird():
    d = f'{SK}/Bird'
    b = ell(60, 60, 50, 40, DP['blue'], 6) + ell(70, 72, 28, 20, '#bfe4f6', 0) + path('M10 50 L-14 40 L0 62z', DP['navy'], 5)
    b += path('M50 98 L46 116 M70 98 L74 116', 'none', 5, f'stroke="{DP["mustard"]}"')
    svg(f'{d}/body', 120, 120, b, 'The bird\'s round blue body. 120x120, feet at the bottom.')
    svg(f'{d}/wing', 70, 50, path('M6 10 Q40 0 64 20 Q40 46 6 30z', DP['navy'], 5), 'The bird\'s wing. 70x50.')
    h = circ(40, 40, 34, DP['blue'], 6) + circ(48, 34, 10, '#ffffff', 4) + circ(50, 36, 5, OL, 0) + ell(30, 54, 8, 5, DP['cheek'], 0, CHEEKS)
    svg(f'{d}/head', 80, 80, h, 'The bird\'s head. 80x80.')
    svg(f'{d}/beak', 40, 30, path('M2 8 L38 15 L2 22z', DP['mustard'], 4), 'The bird\'s beak shut. 40x30.')
    svg(f'{d}/beak_open', 40, 40, path('M2 14 L38 4 L6 20z', DP['mustard'], 4) + path('M2 24 L36 36 L6 20z', DP['mustard'], 4),
        'The bird\'s beak open, singing. 40x40.')
    note = path('M10 40 L10 8 L30 4 L30 34', 'none', 5) + ell(6, 40, 8, 6, OL, 0) + ell(26, 36, 8, 6, OL, 0)
    svg(f'{d}/notes', 40, 50, note, 'Two music notes the bird sings. 40x50.')
    sing = {"beak": {"attachment": [[0, "beak"], [0.3, "beak-open"], [0.6, "beak"], [0.8, "beak-open"], [1.2, "beak"]]},
            "notes": {"attachment": [[0, None], [0.3, "notes"], [1.4, None]]}}
    data = {"defaultMix": 0.1, "bounds": [-60, 0, 150, 200],
            "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
                      {"name": "wing", "parent": "body", "position": [-6, 64]},
                      {"name": "head", "parent": "body", "position": [30, 120]},
                      {"name": "beak", "parent": "head", "position": [36, -4]},
                      {"name": "notes", "parent": "head", "position": [60, 60]}],
            "slots": [{"name": "body", "bone": "body", "attachment": "body"},
                      {"name": "wing", "bone": "wing", "attachment": "wing"},
                      {"name": "head", "bone": "head", "attachment": "head"},
                      {"name": "beak", "bone": "beak", "attachment": "beak"},
                      {"name": "notes", "bone": "notes", "attachment": None}],
            "attachments": {"body": att(f'{d}/body', 120, 120, 0, 60), "wing": att(f'{d}/wing', 70, 50),
                            "head": att(f'{d}/head', 80, 80), "beak": att(f'{d}/beak', 40, 30, 16, 0),
                            "beak-open": att(f'{d}/beak_open', 40, 40, 16, 0), "notes": att(f'{d}/notes', 40, 50)},
            "animations": {
                "idle-1": {"duration": 2.0, "bones": {"head": {"rotation": [[0, 0], [0.4, 16], [1.2, 16], [1.6, 0]]}}},
                "idle-2": {"duration": 1.8, "bones": {"head": {"rotation": [[0, 0], [0.3, 10], [1.2, 10], [1.6, 0]]}},
                           "slots": sing, "events": [{"name": "sound", "time": 0.3}]},
                "idle-3": {"duration": 2.0, "bones": {"body": {"position": [[0, [0, 0]], [0.2, [0, 30]], [0.4, [0, 0]], [0.6, [0, 20]], [0.8, [0, 0]]]},
                                                      "wing": {"rotation": [[0, 0], [0.2, 40], [0.4, 0], [0.6, 40], [0.8, 0]]}},
                           "slots": sing, "events": [{"name": "sound", "time": 0.3}]}}}
    skeleton_file('DrugBird', data)


def main():
    joint()
    paper()
    smoke_cloud()
    leaf()
    cocaine()
    fan()
    bird()
