"""The strip on which a voyage is followed: water, the crew's boat, and what it meets."""

import math

from common.export import sheet
from common.palette import SAND, SEA, WHITE, WOOD
from .materials import OAK, STUD, plank, post
from .paint import LEGEND, blank, inked, mirrored, outlined, pen, put, recoloured, stand
from .scenery import gear, land, sky

WATER_SIZE = (384, 9)
WAVE_LENGTH = 18
# The game plays all tiles but the last, so the waves come full circle in three.
PHASES = 3

BOAT = """
    ...........2CCCC.........
    ...........2CDCCCB.......
    ...........2BB...........
    ......33333322222........
    .......WWddddddcb........
    .......WWddddddccb.......
    .......bWdddddddcb.......
    ........bbbb2bbbba.......
    ....3333333322222222.....
    .....WWWddddddddddcb.....
    .....WWddddkkkddddccb....
    ......Wdddkkkkkddddcb....
    ......Wdddkdkdkddddcb.d..
    ......Wdddkkkkkddddcb.dc.
    ......Wddddkdkdddddcb.dcb
    .....WWdddddddddddccb.dcb
    .....ccbbbbb2bbbbbba.....
    4444.......32.........443
    3G3G4......32.....44443..
    33333444444444444433332..
    .BCCCCCCCCCCCCCCCCCCBB...
    .233K333K333K333K33221...
    ..2333333333333333221....
    ..122222222222222211.....
    ...1111111111111111......"""

LANDING_PARTY = """
    ............2kkkkkkk.
    ............2kkWWWkkk
    ............2kkWkWkk.
    ............2kkkWkkkk
    ............2kWkkkWk.
    ....ssss....2........
    G..sttssk..G2........
    sGGssWsskGGk2........
    .ssGGGGFFkk.2........
    ..2MMMMMML..2........
    ..2MMKMMKL..2........
    ..GMMMMMML..2........
    ...LMMIIL...2........
    ..DCCWWdBB.ML........
    .DCCCGdFBBBBL........
    .CBCCGdFBB..2........
    .ML11GF111..2........
    ...CCBABBA...........
    ...nnm.nnm...........
    ..221...221..........
    ..221...2211........."""


def _water(level, height, colours, phase):
    image = blank(*WATER_SIZE)
    draw = pen(image)
    width, bottom = WATER_SIZE
    for x in range(width):
        crest = 1 - abs(math.sin((x / WAVE_LENGTH + phase / PHASES) * math.pi))
        taper = max(0, 7 - min(x, width - 1 - x))
        top = round(level - height * crest) + taper
        for drop, colour in enumerate(colours):
            if top + drop < bottom:
                draw.line((x, top + drop, x, bottom), fill=colour)
    return image


def waves(level, colours, direction):
    return sheet([_water(level, 3, colours, direction * phase) for phase in range(PHASES + 1)], 1)


def backdrop():
    """Sky and horizon in a frame that stands on the bottom bar."""
    width, height = WATER_SIZE[0] + 36, 42
    image = put(blank(width, height, SEA[2]), sky.bands(width, 33, sky.DAY, 3), 0, 0)
    for x, y, size in ((60, 22, (46, 12)), (170, 33, (70, 14)), (262, 19, (38, 10)), (372, 27, (52, 13))):
        stand(image, sky.cloud(*size, x), x, y)
    for x, size in ((104, (44, 9)), (310, (60, 11))):
        stand(image, sky.isle(*size, x, 0.7), x, 33)
    pen(image).line((0, 33, width, 33), fill=SEA[3])
    for x in (0, width - 5):
        put(image, outlined(post(3, height, OAK, x)), x, 0)
    put(image, outlined(plank(width - 2, 3, OAK, 2, knots=False)), 0, 0)
    return put(put(image, STUD, 1, 1), STUD, width - 5, 1)


def enemy_ship():
    def tones(letters):
        return [LEGEND[letter] for letter in letters]

    return mirrored(recoloured(inked(BOAT), tones("Wdcbak234CDB"), tones("tsskkx123OPN")))


def islet(palms, rocks=()):
    image = blank(56, 38)
    mound = blank(54, 9)
    for inset, colour in ((0, SAND[1]), (3, SAND[2])):
        pen(mound).ellipse((0, 0, 53 - 2 * inset, 20 - 3 * inset), fill=colour)
    pen(mound).point([(x, 3 + x * 7 % 4) for x in range(9, 46, 4)], fill=SAND[0])
    put(image, outlined(mound, WOOD[1]), 0, 28)
    for x, _, _ in palms:
        stand(image, land.bush(15, 7, land.SUNNY, x), x + 3, 32)
    for x in rocks:
        stand(image, land.rock(15, 11, x), x, 33)
    for x, height, lean in palms:
        land.palm(image, x, 31, height, lean, x, leaf_length=11)
    return image


def pictures():
    yield "missionProgressSky", backdrop()
    yield "missionProgressWaterBack", waves(3, (SEA[4], SEA[2], SEA[2], SEA[1]), -1)
    yield "missionProgressWaterFront", waves(5, (WHITE[0], SEA[4], SEA[3], SEA[3], SEA[2]), 1)
    yield "missionProgressShip", sheet([stand(blank(28, 32), inked(BOAT), 14, 31),
                                        stand(blank(28, 32), inked(LANDING_PARTY), 16, 30)], 2)
    yield "missionProgressEvilShip", stand(blank(32, 32), enemy_ship(), 16, 31)
    yield "missionProgressChest", stand(blank(24, 32), gear.CHEST, 12, 28)
    yield "missionProgressIsland", islet(((43, 21, -1),))
    yield "missionProgressIsland1", islet(((26, 21, 3),))
    yield "missionProgressIsland2", islet(((18, 16, -3), (36, 21, 4)))
    yield "missionProgressIsland3", islet(((18, 20, -2),), rocks=(36,))
