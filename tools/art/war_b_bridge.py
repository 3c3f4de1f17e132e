"""The bridge: background, the bridge whole and blown, the enemy posts, the soldier at his mortar, the enemies, the planes."""
from svgkit import OUT, Skeleton, svg, write
from war_b_kit import (ENEMY, ENEMY_DARK, HELMET, KHAKI, MUSTARD, OLIVE, OLIVE_DARK, RED, S, S4, S5, SNOW, SNOW_SHADE,
                       WATER, WATER_DARK, WOOD, WOOD_DARK, cloud, hills, pine, sandbags, shadow, sky, snowflakes)
from war_b_people import Person, helmet

D = "Sprites/War/Bridge"


def background():
    body = (sky() + cloud(300, 120, 1.2) + cloud(1200, 90) + cloud(1700, 200, 0.8) + hills(420, '#dfe9f3', '#b9c9db', 1) +
            # the gorge and its river
            f'<path d="M640 640 Q700 800 760 1080 L1200 1080 Q1260 800 1320 600 Z" fill="#8a7d74" {S}/>'
            f'<path d="M740 960 Q960 920 1220 960 L1240 1080 L720 1080 Z" fill="{WATER}" {S}/>'
            f'<path d="M780 1000 q30 -14 60 0 q30 14 60 0 M1000 1020 q30 -14 60 0 q30 14 60 0" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.8"/>'
            # the near cliff (left) and the far cliff (right), snowy tops
            f'<path d="M0 640 L660 640 Q700 800 740 1080 L0 1080 Z" fill="#b7a99c" {S}/>'
            f'<path d="M0 640 L660 640 Q640 660 600 660 Q400 670 0 660 Z" fill="{SNOW}" {S4}/>'
            f'<path d="M1300 600 L1920 600 L1920 1080 L1220 1080 Q1260 800 1300 600 Z" fill="#b7a99c" {S}/>'
            f'<path d="M1300 600 L1920 600 L1920 620 Q1600 630 1320 620 Z" fill="{SNOW}" {S4}/>'
            f'<path d="M0 700 L640 700 M80 780 L620 780 M1340 700 L1920 700" stroke="#a0928a" stroke-width="5"/>'
            + pine(1780, 600, 1.0) + pine(80, 640, 0.9) + snowflakes(24))
    write(f"{D}/WarBridgeBackground.svg", svg(1920, 1080, body))
    planks = ''.join(f'<rect x="{40 + i * 50}" y="60" width="44" height="30" rx="4" fill="{WOOD}" {S4}/>' for i in range(13))
    ropes = (f'<path d="M20 20 Q340 80 680 10" fill="none" stroke="{WOOD_DARK}" stroke-width="8"/>'
             + ''.join(f'<path d="M{60 + i * 100} {34 + (10 if 1 < i < 5 else 0)} L{60 + i * 100} 64" stroke="{WOOD_DARK}" stroke-width="5"/>' for i in range(7)))
    write(f"{D}/BeforeExplosion.svg", svg(720, 110, ropes + planks + f'<path d="M30 92 L690 72" {S}/>'))
    broken = (''.join(f'<rect x="{40 + i * 50}" y="{60 + (i - 4) * 10 if i > 4 else 60}" width="44" height="30" rx="4" fill="{WOOD}" {S4} transform="rotate({(i - 4) * 6 if i > 4 else 0} {60 + i * 50} 70)"/>' for i in range(5))
              + ''.join(f'<rect x="{40 + i * 50}" y="60" width="44" height="30" rx="4" fill="{WOOD}" {S4}/>' for i in range(9, 13))
              + f'<path d="M280 70 L330 70 M290 90 L320 120" stroke="#3a2a2a" stroke-width="8" stroke-linecap="round"/>'
              f'<rect x="250" y="50" width="240" height="26" rx="6" fill="{WOOD_DARK}" {S4} transform="rotate(-3 370 60)"/>'
              + ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#d8d4cf" {S4} opacity="0.85"/>' for x, y, r in ((340, 30, 30), (390, 10, 24), (430, 36, 20))))
    write(f"{D}/Explosion.svg", svg(720, 130, broken))
    post = sandbags(50, 120, 3)
    write(f"{D}/Sandbags.svg", svg(300, 150, post))
    # the enemy posts' pennants: gone with the enemies once the bridge has blown
    pennant = lambda colour: (f'<path d="M20 240 L20 20" stroke="{WOOD_DARK}" stroke-width="10" stroke-linecap="round"/>'
                              f'<path d="M24 24 Q70 10 110 34 Q80 50 110 70 Q70 60 24 76 Z" fill="{colour}" {S4}/>'
                              f'<circle cx="60" cy="48" r="10" fill="{MUSTARD}" {S4}/>')
    write(f"{D}/Enemy1.svg", svg(120, 250, pennant(ENEMY)))
    write(f"{D}/Enemy2.svg", svg(120, 250, pennant(ENEMY_DARK)))
    # the same olive army bucket with a star as its inventory picture
    bucket = (f'<path d="M24 30 Q80 -30 136 30" fill="none" stroke="{OUT}" stroke-width="6"/>'
              f'<path d="M20 30 L140 30 L126 130 L34 130 Z" fill="{HELMET}" {S}/><ellipse cx="80" cy="30" rx="60" ry="14" fill="{OLIVE_DARK}" {S4}/>'
              f'<circle cx="80" cy="88" r="20" fill="#fbf3dc" {S4}/>'
              f'<path d="M80 73 L84.5 84.5 L96.5 85 L87 92.5 L90.5 104 L80 97.5 L69.5 104 L73 92.5 L63.5 85 L75.5 84.5 Z" fill="{RED}"/>')
    write(f"{D}/BucketWar.svg", svg(160, 140, bucket))
    # a chunk of firewood, as in the inventory
    wood = (f'<g transform="rotate(-8 120 40)"><rect x="14" y="16" width="210" height="50" rx="20" fill="{WOOD}" {S}/>'
            f'<ellipse cx="222" cy="41" rx="14" ry="25" fill="#e8c27a" {S4}/>'
            f'<path d="M44 34 L150 34 M70 50 L180 50" stroke="{WOOD_DARK}" stroke-width="4" stroke-linecap="round"/></g>')
    write(f"{D}/Wood.svg", svg(240, 80, wood))
    shadow(f"{D}/BucketWarShadow.svg", 160, 30)
    shadow(f"{D}/WoodShadow.svg", 240, 30)


def soldier():
    """The gunner beside his mortar; the shell flies across in the "fire" animation."""
    p = Person("WarBridgeSoldier", "WarArt/BridgeSoldier", 0.8, front=helmet(),
               brows=f'<path d="M-36 -94 L-10 -90 M10 -90 L36 -94" {S} stroke-width="5"/>')
    sk = p.sk
    sk.data["bounds"] = [-140, 0, 440, 480]
    sk.bone("mortar", "root", (190, 0))
    sk.bone("shell", "root", (240, 150))
    mortar = (f'<path d="M-60 0 L60 0 L40 -20 L-40 -20 Z" fill="#5b6070" {S}/>'
              f'<path d="M-4 -16 L30 -170 L66 -160 L26 -10 Z" fill="{OLIVE_DARK}" {S}/>'
              f'<path d="M30 -170 L66 -160" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>'
              f'<path d="M-40 -20 L-60 -90 M40 -20 L80 -60" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>')
    sk.part("mortar", "mortar", (-80, -190, 170, 195), mortar)
    shell = (f'<path d="M-12 20 L-12 -10 Q0 -40 12 -10 L12 20 Z" fill="#c9a04a" {S4}/>'
             f'<path d="M-12 20 L-20 34 L20 34 L12 20 Z" fill="#6d737c" {S4}/>')
    sk.part("shell", "shell", (-24, -40, 48, 78), shell)
    flash = (f'<path d="M0 -60 L16 -20 L56 -30 L26 0 L50 30 L10 20 L0 56 L-10 20 L-50 30 L-26 0 L-56 -30 L-16 -20 Z" fill="{MUSTARD}" {S4}/>'
             f'<circle cx="0" cy="0" r="18" fill="#fff3b0"/>')
    sk.part("flash", "flash", (-60, -60, 120, 120), flash)
    boom = (f'<circle cx="0" cy="0" r="90" fill="#d8d4cf" {S}/><circle cx="-70" cy="30" r="60" fill="#d8d4cf" {S}/><circle cx="70" cy="20" r="64" fill="#d8d4cf" {S}/>'
            f'<path d="M0 -70 L24 -24 L80 -30 L36 10 L60 60 L0 30 L-60 60 L-36 10 L-80 -30 L-24 -24 Z" fill="{MUSTARD}" {S4}/><circle cx="0" cy="0" r="26" fill="#fff3b0"/>')
    sk.part("boom", "boom", (-140, -100, 280, 200), boom)
    sk.slot("mortar", "mortar", "mortar")
    sk.slot("shell", "shell", None)
    sk.slot("flash", "mortar", None)
    sk.slot("boom", "shell", None)
    p.idles(2)
    p.talk()
    # the shell: into the tube (arm), out with a flash, over the gorge, onto the bridge's middle
    target = [460, -100]
    sk.anim("fire", 2.0,
            {"arm": {"rotation": [[0, 0], [0.2, 120], [0.4, 120], [0.55, 0]]},
             "shell": {"position": [[0, [0, 0]], [0.35, [-4, 10]], [0.45, [-4, 10]], [0.8, [200, 300]], [1.3, target], [2.0, target]],
                       "rotation": [[0, 0], [0.45, -20], [1.3, -150]]},
             "head": {"rotation": [[0, 0], [0.5, -8], [1.2, -4], [1.9, 0]]},
             "mortar": {"position": [[0, [0, 0]], [0.45, [4, -6]], [0.55, [0, 0]]]}},
            {"shell": {"attachment": [[0, "shell"], [1.3, None]]},
             "flash": {"attachment": [[0, None], [0.45, "flash"], [0.6, None]]},
             "boom": {"attachment": [[0, None], [1.3, "boom"], [1.9, None]], "alpha": [[0, 1], [1.6, 1], [1.9, 0]]},
             "eyes": {"attachment": [[0, "eyes"], [0.45, "eyes-blink"], [0.6, "eyes"]]},
             "mouth": {"attachment": [[0, "mouth"], [1.3, "mouth-o"], [1.7, "mouth-open"], [1.95, "mouth"]]}},
            events=[(0.4, "mortero"), (0.45, "fire"), (1.3, "explotion"), (1.8, "change")])
    sk.save()


def enemies():
    sk = Skeleton("WarEnemies", "WarArt/Enemies", [-180, 0, 460, 220])
    cap = (f'<path d="M-40 -60 Q-40 -100 0 -100 Q40 -100 40 -60 Z" fill="{ENEMY}" {S4}/>'
           f'<path d="M-46 -60 L46 -60 L50 -50 L-50 -50 Z" fill="{ENEMY_DARK}" {S4}/><path d="M-6 -100 L0 -124 L6 -100 Z" fill="{MUSTARD}" {S4}/>')
    head = (f'<path d="M-52 30 L-50 20 Q-40 0 0 0 Q40 0 50 20 L52 30 Z" fill="{ENEMY}" {S4}/>'
            f'<path d="M-20 0 L0 24 L20 0" fill="none" stroke="{ENEMY_DARK}" stroke-width="6"/>'
            f'<ellipse cx="0" cy="-30" rx="38" ry="40" fill="#e3aa7e" {S4}/>' + cap +
            f'<circle cx="-14" cy="-34" r="6" fill="{OUT}"/><circle cx="14" cy="-34" r="6" fill="{OUT}"/>'
            f'<path d="M-20 -12 Q0 -20 20 -12" fill="none" stroke="#7a4a2a" stroke-width="7" stroke-linecap="round"/>')
    sk.part("enemy", "enemy", (-60, -130, 120, 164), head)
    rifle = (f'<path d="M0 0 L-120 10" stroke="{WOOD_DARK}" stroke-width="12" stroke-linecap="round"/><path d="M-60 6 L-130 12" stroke="#5b6070" stroke-width="8" stroke-linecap="round"/>')
    sk.part("rifle", "rifle", (-140, -12, 150, 30), rifle)
    sk.part("puff", "puff", (-40, -30, 70, 60), f'<circle cx="-10" cy="0" r="22" fill="#ffffff" {S4}/><circle cx="14" cy="-8" r="14" fill="#ffffff" {S4}/>')
    for name, x in (("e1", -20), ("e2", 240)):
        sk.bone(name, "root", (x, 0))
        sk.bone(name + "r", name, (-30, 20))
        sk.bone(name + "p", name, (-170, 40))
        sk.slot(name + "r", name + "r", "rifle")
        sk.slot(name, name, "enemy")
        sk.slot(name + "p", name + "p", None)
    sk.anim("idle", 3.0, {"e1": {"position": [[0, [0, 0]], [0.4, [0, 60]], [1.4, [0, 60]], [1.8, [0, 0]], [3.0, [0, 0]]]},
                          "e2": {"position": [[0, [0, 0]], [1.5, [0, 0]], [1.9, [0, 50]], [2.6, [0, 50]], [3.0, [0, 0]]]}},
            {"e1p": {"attachment": [[0, None], [0.9, "puff"], [1.1, None]]}, "e2p": {"attachment": [[0, None], [2.2, "puff"], [2.4, None]]}},
            events=[(0.9, "fire"), (2.2, "fire")])
    sk.save()


def planes():
    sk = Skeleton("WarPlanes", "WarArt/Planes", [-1100, -200, 2200, 300])
    plane = (f'<path d="M-90 0 Q-80 -26 0 -24 L80 -14 Q96 0 80 10 L0 14 Q-80 16 -90 0 Z" fill="{RED}" {S4}/>'
             f'<rect x="-30" y="-44" width="70" height="12" rx="5" fill="{MUSTARD}" {S4}/><rect x="-30" y="18" width="70" height="12" rx="5" fill="{MUSTARD}" {S4}/>'
             f'<path d="M-20 -32 L-14 18 M30 -32 L24 18" stroke="{OUT}" stroke-width="3"/>'
             f'<path d="M-90 0 L-110 -26 L-84 -8 Z" fill="{RED}" {S4}/><circle cx="90" cy="-2" r="8" fill="{OUT}"/>'
             f'<path d="M94 -26 L94 22" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>'
             f'<circle cx="10" cy="-30" r="12" fill="#8a4a2a" {S4}/>')
    sk.part("plane", "plane", (-120, -50, 230, 90), plane)
    sk.part("bomb", "bomb", (-30, -30, 60, 60),
            f'<circle cx="-10" cy="0" r="20" fill="#d8d4cf" {S4}/><circle cx="12" cy="-6" r="16" fill="#d8d4cf" {S4}/>')
    sk.bone("plane", "root", (0, 0))
    sk.bone("puff", "root", (700, -260))
    sk.slot("plane", "plane", "plane")
    sk.slot("puff", "puff", None)
    sk.anim("idle", 12.0, {"plane": {"position": [[0, [-1150, 0]], [6.0, [0, 30]], [8.0, [1150, 0]], [12.0, [1150, 0]]]}},
            {"puff": {"attachment": [[0, None], [6.6, "bomb"], [7.6, None]]}},
            events=[(0.5, "plane"), (6.6, "bomb")])
    sk.save()


def build():
    background()
    soldier()
    enemies()
    planes()
