"""The strip on which a voyage is followed: water, the crew's boat, and what it meets."""

import math

from common.export import sheet
from common.palette import SAND, SEA, WHITE, WOOD
from .paint import LEGEND, blank, inked, mirrored, outlined, pen, put, recoloured, stand
from .scenery import gear, land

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


def enemy_ship():
    def tones(letters):
        return [LEGEND[letter] for letter in letters]

    return mirrored(recoloured(inked(BOAT), tones("Wdcbak234CDB"), tones("tsskkx123OPN")))


def islet(palms, rocks=()):
    image = blank(56, 38)
    mound = blank(54, 9)
    for inset, colour in ((0, SAND[1]), (3, SAND[2])):
        pen(mound).ellipse((0, 0, 53 - 2 * inset, 20 - 3 * inset), fill=colour)
    put(image, outlined(mound, WOOD[2]), 0, 28)
    for x in rocks:
        stand(image, land.rock(15, 11, x), x, 33)
    for x, height, lean in palms:
        land.palm(image, x, 31, height, lean, x, leaf_length=11)
    return image


def pictures():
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
