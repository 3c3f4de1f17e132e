# The War case's 31 inventory pictures (256x256), Sprites/Items/WarItems/<id>.
from lib import *
from props import checked, pennant_shape

D = 'Sprites/Items/WarItems'


def item(name, body, what):
    svg(f'{D}/{name}', 256, 256, body, f'Item "{name}": {what}. 256x256.')


def g(tx, ty, rot, body, s=1.0):
    return f'  <g transform="translate({tx} {ty}) rotate({rot}) scale({s})">\n{body}  </g>\n'


def broom(s=1.0):
    b = rect(-8, -120, 16, 170, PAL['wood'], 5, 6)
    b += path('M-22 50 L22 50 L30 70 L-30 70z', PAL['red'], 5)
    b += path('M-30 70 L30 70 Q44 110 42 130 L-42 130 Q-44 110 -30 70z', '#e8c27a', 6)
    for k in range(5):
        b += line(-26 + k * 13, 82, -30 + k * 15, 124, 3, '#b8923a')
    return b


def sickle():
    b = rect(-10, 20, 20, 90, PAL['wood'], 5, 6)
    b += path('M-6 22 Q-10 -60 50 -90 Q110 -110 120 -60 Q90 -90 50 -64 Q10 -30 8 22z', '#c8ccd4', 6)
    b += path('M40 -70 Q80 -92 108 -70', 'none', 4, 'stroke="#ffffff"')
    return b


def cloth_band(x0, y0, x1, y1):
    return line(x0, y0, x1, y1, 22, '#e8d7b8') + line(x0, y0, x1, y1, 10, '#fbf3dc')


def roll():
    b = ell(0, 0, 70, 56, '#f4ead4', 6) + ell(0, 0, 46, 36, '#e8d7b8', 5) + ell(0, 0, 16, 13, '#c9b48e', 4)
    b += path('M60 24 Q90 60 70 96 L46 90 Q62 60 40 40z', '#f4ead4', 5)
    return b


def bucket(military=False, water=False):
    body = PAL['helmet'] if military else '#b9c2cc'
    b = path('M60 90 Q128 10 196 90', 'none', 8)
    b += path('M50 90 L206 90 L186 226 L70 226z', body, 6)
    b += ell(128, 90, 78, 20, '#8c949e' if not military else PAL['oliveDark'], 6)
    if water:
        b += ell(128, 92, 66, 14, PAL['blue'], 0) + ell(110, 88, 20, 5, '#bfe6fa', 0)
        b += path('M180 120 Q176 138 184 144 Q192 138 188 120z', PAL['blue'], 3)
    b += line(62, 140, 194, 140, 5, '#2b2340', 'stroke-opacity="0.3"')
    if military:
        b += circ(128, 175, 26, PAL['cream'], 4) + path('M128 155 L134 170 L150 171 L138 181 L142 196 L128 188 L114 196 L118 181 L106 171 L122 170z', PAL['red'], 0)
    else:
        b += line(80, 110, 90, 200, 6, '#ffffff', 'stroke-opacity="0.6"')
    return b


def helmet(fill=None):
    b = ''
    b += path('M40 160 Q44 50 128 46 Q212 50 216 160z', PAL['helmet'], 6)
    b += path('M20 164 Q128 138 236 164 Q238 182 226 184 Q128 160 30 184 Q18 182 20 164z', PAL['oliveDark'], 6)
    b += path('M80 80 Q104 62 128 60', 'none', 6, 'stroke="#9aa868"')
    if fill:
        # turned over and used as a bowl: dome down, rim up
        b = path('M36 120 Q40 236 128 240 Q216 236 220 120z', PAL['helmet'], 6)
        b += path('M64 170 Q84 214 120 222', 'none', 6, 'stroke="#9aa868"')
    if fill == 'tomato':
        b += circ(88, 104, 34, PAL['red'], 5) + circ(168, 100, 36, PAL['red'], 5) + circ(128, 80, 34, '#e8574a', 5)
        for x, y in ((88, 72), (168, 66), (128, 48)):
            b += path(f'M{x-12} {y} L{x} {y-10} L{x+12} {y} L{x} {y+5}z', PAL['leaf'], 3)
        b += ell(128, 120, 100, 22, PAL['oliveDark'], 6, 'fill-opacity="0"')
        b += path('M20 120 Q128 150 236 120', 'none', 8, f'stroke="{PAL["oliveDark"]}"')
    elif fill == 'souce':
        b += ell(128, 120, 100, 24, PAL['oliveDark'], 6) + ell(128, 120, 86, 16, '#c0302a', 4)
        b += ell(104, 116, 20, 5, '#e8574a', 0) + circ(160, 122, 5, '#e8574a', 0)
        b += path('M214 124 Q224 150 214 166 Q204 150 214 124z', '#c0302a', 4)
    return b


def fishing_rod(carrot=False):
    b = line(40, 220, 210, 40, 10, PAL['woodDark']) + line(40, 220, 80, 178, 14, '#3b3550')
    b += circ(78, 184, 14, PAL['grey'], 5)
    b += path('M210 40 Q236 60 226 150', 'none', 3)
    if carrot:
        b += g(226, 170, 20, path('M-16 -10 L16 -10 L0 60z', '#f28a30', 5) + path('M-8 -12 L-16 -36 M0 -12 L0 -40 M8 -12 L16 -34', 'none', 5, f'stroke="{PAL["leafDark"]}"'))
    else:
        b += path('M226 150 q10 10 0 20 q-8 -4 -4 -10', 'none', 4)
    return b


def draw_all():
    item('Broom', g(128, 128, 35, broom()), 'a straw broom')
    item('Sickle', g(118, 140, 0, sickle()), 'a farmer\'s sickle')
    item('RollCloth', g(128, 118, 0, roll()), 'a roll of cloth strip')
    item('SickleRollCloth', g(118, 140, 0, sickle()) + cloth_band(92, 170, 146, 150) + cloth_band(92, 200, 146, 180), 'the sickle with cloth strips wound round its handle')
    item('BroomRollCloth', g(128, 128, 35, broom()) + cloth_band(96, 96, 130, 120), 'the broom with a strip of cloth tied round it')
    bs = g(138, 150, 35, broom(0.8), 0.8) + g(58, 40, 35, sickle(), 0.6) + cloth_band(70, 70, 104, 96) + cloth_band(78, 58, 112, 84)
    item('BroomSickle', bs, 'the pole: the sickle tied with cloth to the top of the broom')
    item('Battery', rect(70, 60, 116, 170, '#3b3550', 6, 14) + rect(70, 110, 116, 70, PAL['mustard'], 6, 0) +
         rect(96, 40, 24, 24, PAL['grey'], 5, 4) + rect(140, 40, 24, 24, PAL['red'], 5, 4) +
         path('M134 118 L112 152 L128 152 L118 176 L146 140 L130 140 L140 118z', '#3b3550', 0), 'a big square battery with a lightning bolt')
    item('Tomato', circ(128, 140, 84, PAL['red'], 6) + ell(98, 108, 22, 14, '#f08a7a', 0) +
         path('M100 64 L128 80 L156 64 L146 86 L168 92 L128 96 L88 92 L110 86z', PAL['leaf'], 5), 'a ripe red tomato')
    item('Carrot', g(128, 128, -35, path('M-26 -60 L26 -60 L0 110z', '#f28a30', 6) + line(-12, -20, 6, -20, 4) + line(-6, 20, 8, 20, 4) +
         path('M-10 -62 L-30 -110 M0 -62 L0 -118 M10 -62 L30 -110', 'none', 8, f'stroke="{PAL["leafDark"]}"')), 'a carrot with its green top')
    jar = path('M70 80 L186 80 L196 110 L196 214 Q196 232 176 232 L80 232 Q60 232 60 214 L60 110z', '#d8eef6', 6, 'fill-opacity="0.9"')
    jar += rect(76, 40, 104, 40, PAL['red'], 6, 8) + path('M80 120 Q76 170 80 210', 'none', 8, 'stroke="#ffffff"')
    item('Jar', jar, 'an empty glass jar with a red lid')
    ants = ''
    import random
    r = random.Random(4)
    for k in range(14):
        x, y = r.randint(80, 176), r.randint(120, 220)
        ants += ell(x, y, 7, 5, OL, 0) + circ(x + 8, y - 2, 4, OL, 0) + line(x - 6, y + 4, x - 10, y + 10, 2) + line(x + 4, y + 4, x + 6, y + 10, 2)
    item('JarAnts', jar.replace('fill-opacity="0.9"', 'fill-opacity="0.9"') + ell(128, 214, 60, 14, '#a8683a', 0) + ants, 'the jar full of ants')
    item('Bucket', bucket(), 'a tin bucket')
    item('BucketWater', bucket(water=True), 'the tin bucket full of water')
    item('BucketWar', bucket(True), 'an olive army bucket with a star')
    item('BucketWarWater', bucket(True, True), 'the army bucket full of water')
    item('Tablecloth', g(0, 0, 0, path('M40 70 Q128 40 216 70 L226 190 Q128 222 30 190z', '#fbf3dc', 6)) + checked(58, 80, 140, 100, 5, sw=0) +
         path('M40 70 Q128 40 216 70 L226 190 Q128 222 30 190z', 'none', 6), 'the red and white chequered tablecloth, folded')
    item('Pennant', g(20, 40, 0, pennant_shape(216, 190, '#3f6fb5')), 'the blue pennant with a gold star')
    fl = checked(36, 50, 184, 130, 5) + g(84, 56, 0, pennant_shape(88, 80, '#3f6fb5')) + path('M128 56 L128 176', 'none', 3, 'stroke-dasharray="8 6"')
    item('Flag', fl, 'the sewn flag: the chequered cloth with the blue star pennant')
    beam = rect(40, 20, 18, 220, PAL['wood'], 5, 6)
    fb = beam + path('M58 30 L200 36 Q222 70 200 94 L214 124 L178 146 L58 140z', '#7d6a5a', 6)
    fb += path('M80 50 L106 62 L92 84z', '#3b3550', 0) + circ(160, 80, 12, '#3b3550', 0) + circ(182, 120, 8, '#3b3550', 0)
    fb += path('M200 36 L214 44 M200 94 L220 88 M178 146 L200 150', 'none', 5, 'stroke="#f2b13a"')
    item('FlagBeam', fb, 'the burnt flag on its beam, struck by lightning')
    item('Beam', g(128, 128, 35, rect(-10, -110, 20, 220, PAL['wood'], 5, 6) + circ(0, -114, 13, PAL['mustard'], 5) + line(-4, -80, -4, 90, 3, PAL['woodDark'])), 'a bare wooden flag beam')
    item('Wood', g(128, 128, -20, rect(-100, -26, 200, 52, PAL['wood'], 6, 20) + ell(100, 0, 16, 26, '#e8c27a', 5) + line(-70, -8, 40, -8, 4, PAL['woodDark']) + line(-40, 10, 60, 10, 4, PAL['woodDark'])),
         'a chunk of firewood')
    item('Helmet', helmet(), 'an olive army helmet')
    item('HelmetTomato', helmet('tomato'), 'the helmet full of tomatoes')
    item('HelmetSouce', helmet('souce'), 'the helmet full of crushed tomato: fake blood')
    sb = path('M78 40 L178 40 Q200 40 200 70 L200 180 Q200 210 170 210 L86 210 Q56 210 56 180 L56 70 Q56 40 78 40z', '#e8f4fa', 6, 'fill-opacity="0.95"')
    sb += path('M62 120 L194 120 L194 180 Q194 204 170 204 L86 204 Q62 204 62 180z', '#f2b13a', 0, 'fill-opacity="0.8"')
    sb += rect(110, 20, 36, 24, PAL['grey'], 5, 4) + line(128, 210, 128, 246, 8, '#9a9aa3')
    sb += rect(106, 70, 44, 44, PAL['cream'], 4, 4) + rect(122, 76, 12, 32, PAL['red'], 0) + rect(112, 86, 32, 12, PAL['red'], 0)
    item('Serum', sb, 'the full drip bag of morphine')
    item('Bullet', g(128, 128, -30, path('M-30 90 L-30 -20 Q-30 -90 0 -110 Q30 -90 30 -20 L30 90z', PAL['mustard'], 6) + rect(-36, 60, 72, 34, '#b8923a', 6, 4) + line(-30, -20, 30, -20, 5)),
         'a brass mortar shell')
    item('FishingRod', fishing_rod(), 'a fishing rod')
    item('FishingRodCarrot', fishing_rod(True), 'the fishing rod with a carrot dangling as bait')
    item('Shovel', g(128, 128, 35, rect(-8, -110, 16, 150, PAL['wood'], 5, 6) + rect(-30, -120, 60, 18, PAL['woodDark'], 5, 6) +
         path('M-34 40 L34 40 L34 90 Q34 120 0 130 Q-34 120 -34 90z', '#9a9aa3', 6)), 'a small trench shovel')
    item('Rope', ell(128, 140, 86, 70, 'none', 16, f'stroke="#c9a06a"') + ell(128, 140, 60, 48, 'none', 16, f'stroke="#b08a58"') +
         path('M200 160 Q230 200 210 236', 'none', 14, 'stroke="#c9a06a"'), 'a coil of rope')
    nk = path('M60 30 Q40 130 110 170 M196 30 Q216 130 146 170', 'none', 5, 'stroke="#9a9aa3" stroke-dasharray="3 5"')
    nk += g(128, 186, -8, rect(-44, -32, 88, 64, '#c8ccd4', 6, 20) + line(-28, -10, 28, -10, 4) + line(-28, 6, 20, 6, 4) + circ(-30, -20, 5, OL, 0))
    nk += g(150, 200, 12, rect(-36, -26, 72, 52, '#b9bec8', 6, 16) + line(-20, -4, 20, -4, 4))
    item('MilitaryNecklace', nk, 'a soldier\'s dog tags on a chain')


if __name__ == '__main__':
    draw_all()
