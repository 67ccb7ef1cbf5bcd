"""The picture that opens a new game: a raft nears the island at sundown, under the Company's gibbet."""

import random

from common.palette import GOLD, INK, PINK, RED, SAND, SEA, STONE, VIOLET, WHITE, WOOD
from .battlefields import HEIGHT, WIDTH
from .hud import BOTTLE
from .materials import DARK_WOOD, OAK, parchment, plank, post, rope
from .paint import (bevelled, blank, disc_mask, enlarged, grid, inked, mirrored, mix, modelled,
                    new_mask, outlined, pen, put, spline, stand, washed)
from .scenery import gear, land, ships, sky, water
from .symbols import symbol

SCALE = 3
HORIZON = 178
SUN_X = 196
EVENING_SEA = sky.halved(RED[3], mix(PINK[0], VIOLET[2]), VIOLET[1], SEA[1], SEA[0])
EVENING_ROCK = (INK[1], VIOLET[0], mix(STONE[1], VIOLET[1]), mix(STONE[2], PINK[0], 0.4), RED[3])

# Seen from behind, so that it may be either captain.
CASTAWAY = """
    .......ssss.........
    .....sstttsk........
    GG..sstssssk..GF....
    sGGGsssssssGGGFk....
    .sssGGGGGGFFkkk.....
    ..kkssssskkkkk......
    ....2222221L..GHHGFq
    ....2322211MLLFGGFEr
    ....2222211LL.ML....
    .....12211LL..ML....
    ....DCCCCCB..CCB....
    ..DDCCCCCCCCCCBB....
    .DCCCCCCCCCCBBB.....
    .DCBCCCCCCBBB.......
    .CCBCCCCCCBB........
    .CBBCCCCCCBB........
    .dd1111GF111........
    .ML.CCCCCCBB........
    ...DCCCBCCBBB.......
    ..DCCCCABCBBB.......
    ..CCCBBAABBBA.......
    ....nnm..nnm........
    ....nnm..nnm........
    ....221..221........
    ....221..221........
    ....2211.22211......"""


def _sundown():
    image = put(blank(WIDTH, HEIGHT), sky.bands(WIDTH, HORIZON, sky.DUSK, 4, ripple=0.9), 0, 0)
    chance = random.Random(2)
    for _ in range(46):
        pen(image).point((chance.randrange(WIDTH), chance.randrange(52)), fill=chance.choice((SAND[3], PINK[1])))
    stand(image, bevelled(disc_mask(62), GOLD[3], SAND[3], WHITE[0]), SUN_X, HORIZON + 16)
    for x, y, width, height in ((60, 132, 150, 24), (270, 104, 110, 18), (150, 78, 90, 14), (430, 168, 130, 22),
                                (250, 152, 70, 8)):
        stand(image, sky.cloud(width, height, x, sky.DUSK_CLOUD), x, y)
    put(image, water.sea(WIDTH, HEIGHT - HORIZON, EVENING_SEA, 5, 34, PINK[1]), 0, HORIZON)
    for y in range(HORIZON, HORIZON + 96, 2):
        depth = y - HORIZON
        for _ in range(3 if depth < 40 else 1):
            x, half = chance.gauss(SUN_X, 10 + depth / 6), chance.uniform(2, 11 - depth / 14)
            pen(image).line((x - half, y, x + half, y), fill=GOLD[3] if depth < 30 else GOLD[2] if depth < 64 else RED[3])
    return image


def _gibbet():
    """A cage with its tenant, and the Company's notice nailed to the post."""
    image = blank(84, 112)
    draw = pen(image)
    draw.line((66, 40, 38, 10), fill=INK[0], width=7)
    draw.line((66, 40, 38, 10), fill=WOOD[1], width=5)
    draw.line((64, 41, 36, 11), fill=WOOD[2])
    put(image, outlined(post(8, 110, OAK, 2)), 63, 0)
    put(image, outlined(plank(70, 7, OAK, 3)), 8, 5)
    for y in range(14, 27, 4):
        put(image, grid(".t. u.s u.s .s."), 21, y)
    bones = grid("..dddcc.. d..dc..c. d.dddcc.c .d.dc..c. ..dddcc.. ...dc.... .ddddccc. .dd...cc. .d.....c.")
    stand(image, outlined(bones), 23, 63)
    stand(image, symbol("skull"), 23, 53)
    for reach in (13, 8):
        draw.arc((22 - reach, 29, 22 + reach, 54), 180, 360, fill=STONE[0], width=1)
        for side in (-reach, reach):
            draw.line((22 + side, 41, 22 + side, 64), fill=STONE[0])
    for y in (38, 63):
        put(image, inked("u" * 10 + "t" * 16), 9, y)
    put(image, inked("d....c d....c d....c d...cc dd...."), 18, 65)
    notice = outlined(parchment(22, 28, browning=3), WOOD[0])
    put(notice, grid(ships.COMPANY[3]), 6, 4)
    for y, length in ((15, 15), (18, 13), (21, 8)):
        pen(notice).line((4, y, 4 + length, y), fill=WOOD[3])
    put(notice, grid(".CC. CDCB CCBB .BB. B..B"), 16, 21)
    return put(image, notice, 56, 52)


def _headland(image):
    for x, y, width, height in ((426, 268, 150, 98), (470, 268, 130, 100), (384, 272, 120, 98), (338, 280, 70, 62), (430, 300, 120, 74),
                                (362, 304, 72, 44), (300, 290, 34, 22), (486, 330, 120, 70)):
        stand(image, land.rock(width, height, x, EVENING_ROCK), x, y)
        if y > 275:
            water.wake(image, x, y, width, x)
    growth = blank(WIDTH, HEIGHT)
    land.palm(growth, 462, 184, 100, -14, 4)
    stand(image, _gibbet(), 362, 184)
    for x, y, width, height in ((388, 194, 64, 15), (440, 200, 70, 26), (478, 204, 60, 36), (424, 242, 46, 13)):
        stand(growth, land.bush(width, height, land.SHADED, x, flowers=1), x, y)
    land.fern(growth, 416, 192, 26, land.SHADED)
    put(image, washed(growth, VIOLET[0], 0.3), 0, 0)
    stand(image, mirrored(gear.GULL), 342, 79)


def _raft():
    image = blank(96, 96)
    put(image, outlined(post(3, 78, OAK)), 34, 4)
    mask, draw = new_mask(50, 46)
    draw.polygon(spline([(44, 0), (49, 22), (45, 45)]) + spline([(45, 45), (26, 40), (4, 44)])
                 + spline([(4, 44), (7, 22), (1, 0)]), fill=255)
    sail = modelled(mask, (mix(SAND[0], PINK[0], 0.3), SAND[1], SAND[2], SAND[2]), 5)
    put(sail, grid("C.C.C.C.C DDDDDDDDC DDDDDDDCC DDDDDDDCC DDDDDDCCC CCCCCCCCC C.C.C.C.C"), 32, 26)
    put(sail, grid(ships.PIRATE[3]), 18, 11)
    put(image, outlined(sail, WOOD[1]), 10, 16)
    put(image, outlined(plank(52, 2, OAK)), 8, 14)
    put(image, inked("CCCC....... CDDCCCC.... CCCCCCCCBBB CCBBBBB.... BBB........"), 37, 3)
    for row in range(3):
        put(image, outlined(plank(78, 5, OAK if row < 2 else DARK_WOOD, row, radius=2)), 10 - 3 * row, 77 + 5 * row)
    for x in (16, 70):
        put(image, rope(16).rotate(90, expand=True), x, 78)
    stand(image, gear.BARREL, 24, 83)
    return stand(image, inked(CASTAWAY), 66, 84)


def start_picture():
    image = _sundown()
    stand(image, sky.isle(150, 34, 3, 0.66, mist=VIOLET[1]), 320, HORIZON + 3)
    for x, length in ((34, 44), (84, 30)):
        stand(image, washed(mirrored(ships.ship(length, ships.COMPANY)), VIOLET[1], 0.62), x, HORIZON + length // 10)
    _headland(image)
    stand(image, _raft(), 122, 276)
    water.wake(image, 118, 274, 90)
    stand(image, inked(BOTTLE).crop((0, 0, 41, 12)), 236, 284)
    water.wake(image, 234, 284, 38)
    sky.gulls(image, ((236, 118), (252, 126), (128, 100)), "N")
    return enlarged(image, SCALE).convert("RGB")
