"""The six homes, from a castaway's tent to a captain's manor. Doors face down-left, towards the road."""

from math import cos, pi, sin

import numpy as np

from common.palette import SAND, WOOD

from .. import materials as made
from .. import stamps
from . import parts
from .flora import blossoms, bush, fern


def tent(m):
    parts.yard(m)
    patched = made.CANVAS.mixed(
        lambda u, v: made.square(u - 7, v - 12, 2.5) + 2 * made.square(u - 17, v - 7, 2) + 3 * (v < 2.5),
        made.BLUE_PAINT, made.BRASS, made.RED_PAINT,
    )  # fmt: skip
    for side in (-1, 1):
        slope = [
            [(side * 11 * (1 - t) ** 1.2 - 1, y, t * (19 + (y + 1) ** 2 / 50)) for y in np.linspace(-11, 9, 7)]
            for t in np.linspace(0, 1, 6)
        ]
        m.sheet(slope, patched.but(tone=4.6))
    m.face([(-12, 8.5, 0), (10, 8.5, 0), (-1, 8.5, 20)], made.CANVAS)
    m.face([(-5, 8.7, 0), (3, 8.7, 0), (-1, 8.7, 16)], made.HOLLOW)
    m.face([(3, 9, 0), (6, 11, 4), (-1, 9, 16)], made.RED_PAINT)
    m.box((-4, 2), (9, 14), (0, 0.6), made.TEAL_PAINT.striped(made.BONE, 2))
    parts.post(m, -1, 9.2, 24, bottom=17)
    parts.flag(m, (-1, -11, 20), 10, made.RED_PAINT, pointed=True)
    m.rope((-1, 9, 21), (-10, 16, 0), SAND[0])
    parts.barrel(m, 12, -6)
    m.stamp(stamps.BOTTLE, (9, 13, 0))
    m.stamp(stamps.LANTERN, (13, 4, 0))


def straw_hut(m):
    parts.yard(m)
    m.lathe((-1, -1, 0), [(11, 0), (11, 18)], made.BAMBOO.but(tone=3.4))
    m.lathe((-1, -1, 16), [(15, 0), (14.6, 2), (10, 9), (5, 17), (1.6, 23)], made.THATCH)
    m.lathe((-1, -1, 38), [(1.6, 0), (3, 5)], made.THATCH, made.TIMBER)
    m.lathe((-1, -1, 37), [(2.6, 0), (2.3, 2)], made.RED_PAINT)
    m.stamp(stamps.DOORWAY, (1, 10.5, 0), "left")
    m.stamp(stamps.HANGING_FISH, (11, 2, 3))
    m.lathe((13, -4, 0), [(1.6, 0), (3, 2.5), (1.5, 5), (2, 6)], made.BRICK.but(texture=made.plain), made.HOLLOW)
    m.stamp(stamps.HEN, (12, 11, 0))
    fern(m, -10, 11, 6)


def boat_cabin(m):
    parts.yard(m, made.SAND_FLOOR)
    parts.framed_walls(m, (-8, 10), (-6, 7), (0, 15), made.STAVES.but(tone=4))

    def strake(x, angle):
        fullness = 1 - max(0, (-1 - x) / 19.05) ** 2.2
        return x, 8.5 * fullness * cos(angle), 15 + 13 * (0.5 + 0.5 * fullness**0.5) * sin(angle) ** 0.9

    stations, angles = np.linspace(-20, 12, 17), np.linspace(0, pi - 1e-6, 15)
    hull = made.BLUE_PAINT.but(texture=made.boards, tone=3.4).mixed(
        lambda u, v: (v < 4) + 2 * (v > 11), made.WHITE_PAINT, made.RED_PAINT.but(texture=made.boards, tone=2.5)
    )
    m.sheet([[strake(x, angle) for x in stations] for angle in angles], hull)
    m.face([strake(11.6, angle) for angle in (0, *angles[:0:-1])], made.BLUE_PAINT.but(texture=made.boards, tone=4))
    m.tube([strake(12, angle) for angle in angles], 0.6, made.WHITE_PAINT)
    keel = [np.add(strake(x, pi / 2), (0, 0, 1)) for x in stations]
    m.tube([(-20.5, 0, 11), (-20.5, 0, 17), *keel], 0.9, made.PALE_TIMBER)
    m.face([(12, 0, 21), (17, 0, 24), (17, 0, 33), (12, 0, 31)], made.PLANKS)
    m.tube([(-16, 1, 0), (-16, 1, 15)], 0.7, made.TIMBER)
    m.stamp(stamps.RED_DOOR, (-3, 7, 0), "left")
    m.stamp(stamps.PORTHOLE, (6, 7, 5), "left")
    m.stamp(stamps.LIFEBUOY, (10, 0, 4), "right")
    m.tube([(2, -4, 20), (2, -4, 35), (2, -4, 36)], [1.1, 1.1, 2], made.IRON.but(tone=3.4), made.HOLLOW)
    m.stamp(stamps.SMOKE, (3, -5, 38), outlined=False)
    m.stamp(stamps.GULL, (-10, 0, 29.5))
    m.stamp(stamps.ANCHOR, (-11, 13, 0))
    parts.barrel(m, 13, -8)


def stilt_house(m):
    parts.yard(m, made.SAND_FLOOR, 17)
    for x, y in ((-10, 10), (10, 10), (10, -10), (-10, -10)):
        m.tube([(x, y, 0), (x, y, 13)], 1.1, made.PALM_BARK)
    m.rope((10, 10, 2), (10, -10, 11), WOOD[2])
    m.rope((10, 10, 11), (10, -10, 2), WOOD[2])
    parts.barrel(m, 5, 3)
    m.box((-12, 12), (-11, 12), (12, 14), made.TIMBER, made.DECK)
    painted = made.TEAL_PAINT.but(texture=made.staves, tone=2.7)
    parts.framed_walls(m, (-9, 8), (-9, 6), (14, 29), painted, made.PALE_TIMBER)
    parts.gable_roof(m, (-9, 8), (-9, 6), 29, 12, made.THATCH.but(tone=4.2), made.BAMBOO, ridge="y", eaves=3)
    for side in (-1, 1):
        m.tube([(-0.5, 8.5, 42), (-0.5 + side * 3, 8.5, 47)], 0.6, made.PALE_TIMBER)
    m.stamp(stamps.DOORWAY, (-3, 6, 14), "left")
    m.stamp(stamps.PORTHOLE, (-0.5, 6, 30), "left")
    m.stamp(stamps.WINDOW, (8, -1, 16), "right")
    parts.railing(m, [(1, 11.5), (11.5, 11.5), (11.5, -10)], 14)
    parts.ladder(m, (-4, 17, 0), (-4, 12, 14), 5)
    m.stamp(stamps.SHIRT, (7, 13, 11), "left")


def stone_cottage(m):
    parts.yard(m)
    m.box((-12, 10), (-10, 7), (0, 17), made.RUBBLE.but(tone=4.1))
    parts.gable_roof(m, (-12, 10), (-10, 7), 17, 12, made.BLUE_SLATES, made.RUBBLE, trim=made.WHITE_PAINT)
    parts.chimney(m, -8, -2, (24, 35), made.RUBBLE)
    m.box((-1, 6), (-1, 6), (19, 26), made.PLASTER)
    parts.gable_roof(m, (-1, 6), (-1, 6), 26, 3.5, made.BLUE_SLATES, made.PLASTER, "y", 1, made.WHITE_PAINT)
    m.stamp(stamps.PORTHOLE, (2.5, 6, 21.5), "left")
    m.stamp(stamps.RED_DOOR, (-6, 7, 0), "left")
    m.stamp(stamps.SHUTTERED_WINDOW, (4, 7, 4), "left")
    m.stamp(stamps.WINDOW, (10, -1, 9), "right")
    m.box((-10, -2), (7, 11), (0, 1), made.CARVED_STONE)
    bush(m, 12, -7, 2, 4.5)
    blossoms(m, np.array([12, -7, 2]), 4.5, 4)
    parts.railing(m, [(1, 14), (14, 14), (14, 1)], 0, 4, made.WHITE_PAINT, gap=3)


def manor(m):
    m.box((-14, 14), (-14, 14), (0, 1.5), made.MASONRY, made.RUBBLE.but(tone=4.2))
    parts.framed_walls(m, (-12, 11), (-11, 7), (1.5, 31), made.PLASTER.but(tone=4.7), made.BRICK)
    m.box((-12.4, 11.4), (-11.4, 7.4), (16, 17), made.WHITE_PAINT)
    parts.hip_roof(m, (-13.5, 12.5), (-12.5, 8.5), 31, 9, made.RED_TILES, inset=6)
    m.box((-4, 3), (-5.5, 1.5), (40, 47), made.PLASTER)
    m.lathe((-0.5, -2, 47), [(5.6, 0), (4.4, 2.5), (2.4, 5), (0.4, 7)], made.BRASS)
    parts.flag(m, (-0.5, -2, 53), 7, made.BLACK_PAINT, (9, 4))
    m.stamp(stamps.STERN_WINDOW, (-0.5, 1.5, 41.5), "left")
    m.stamp(stamps.STERN_WINDOW, (3, -2, 41.5), "right")
    m.box((-8, 6), (7, 13), (15, 17), made.WHITE_PAINT)
    for x in (-7, 5):
        m.tube([(x, 12, 1.5), (x, 12, 15)], 0.9, made.WHITE_PAINT)
    parts.railing(m, [(-7.5, 7), (-7.5, 12.5), (5.5, 12.5), (5.5, 7)], 17, 3.5, made.BRASS, gap=2.5)
    m.stamp(stamps.BLUE_DOOR, (-2, 7, 1.5), "left")
    m.box((-5, 2), (7, 14.3), (0, 1.8), made.RED_PAINT)
    for x in (-6, 5):
        m.stamp(stamps.GLASS_WINDOW, (x, 7, 21), "left")
    for y in (-6, 2):
        m.stamp(stamps.GLASS_WINDOW, (11, y, 20), "right")
        m.stamp(stamps.WINDOW, (11, y, 6), "right")
    for x in (-12, 11):
        m.ball((x, 11.5, 5), (2.6, 2.6, 4), made.LEAVES)


HOUSES = {
    f"buildingHouse{number:02}": house
    for number, house in enumerate((tent, straw_hut, boat_cabin, stilt_house, stone_cottage, manor))
}
