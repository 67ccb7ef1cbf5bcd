"""Where pirates work and shop."""

from math import cos, pi, sin

import numpy as np

from common.palette import GOLD, SAND, STONE, WOOD

from .. import materials as made
from .. import stamps
from . import parts
from .flora import fern


def harbor(m):
    m.box((-15, 15), (-15, 15), (0, 1.5), made.MASONRY, made.DECK)
    banded = made.WHITE_PAINT.striped(made.RED_PAINT, 8, level=True)
    m.lathe((1, -7, 1.5), [(7.6, 0), (7.2, 5)], made.MASONRY, made.CARVED_STONE)
    m.lathe((1, -7, 6), [(6.6, 0), (4.4, 29)], banded)
    m.lathe((1, -7, 34), [(4.4, 0), (6.6, 2), (6.6, 3)], made.IRON.but(tone=3), made.CARVED_STONE)
    m.lathe((1, -7, 37), [(3.6, 0), (3.6, 9)], made.LAMPLIGHT.mixed(lambda u, v: u % 4.4 < 1, made.DARK_TIMBER))
    m.lathe((1, -7, 46), [(5.2, 0), (3, 3.5), (0.4, 7)], made.TEAL_PAINT)
    m.ball((1, -7, 54), 1, made.BRASS)
    m.stamp(stamps.BLUE_DOOR, (3, 0, 1.5), "left")
    m.stamp(stamps.PORTHOLE, (4, -2.5, 23))
    for x in (-13, -4):
        parts.post(m, x, 12, 19, bottom=1.5, width=1.5)
    parts.gable_roof(m, (-13, -4), (10.5, 13.5), 19, 2, made.TEAL_SHINGLES, made.TIMBER)
    m.lathe((-8.5, 12, 9.5), [(2.8, 0), (2, 1.5), (1.7, 4.5), (0.4, 6)], made.BRASS)
    m.rope((-8.5, 12, 10), (-8.5, 12, 4), SAND[1])
    parts.bunting(m, (1, -2, 35), (-9, 12, 23), 2, 3)
    parts.crate(m, 12, -11, 1.5)
    parts.barrel(m, 11, 11, 1.5)
    m.stamp(stamps.GULL, (11, 11, 8.5))
    m.stamp(stamps.LIFEBUOY, (8.5, -6, 7), "right")


def shipyard(m):
    parts.yard(m, made.SAND_FLOOR)
    m.box((-15, 15), (-2, 11), (0, 1.5), made.TIMBER, made.PLANKS.but(tone=2.7))

    def frame(x, angle):
        fullness = 1 - (abs(x + 2) / 17.2) ** 2.6
        return x, 4.5 + 7 * fullness * sin(angle), 15 - 11 * cos(angle) * (0.6 + 0.4 * fullness)

    for x in (-12, -7, -2, 3, 8):
        m.tube([frame(x, angle) for angle in np.linspace(-1.8, 1.8, 11)], 0.6, made.PALE_TIMBER.but(tone=5))
    stations = np.linspace(-14, 15, 12)
    m.sheet([[frame(x, a) for x in stations] for a in np.linspace(-1.1, 1.25, 9)], made.PLANKS.but(tone=4.2))
    m.tube([(-14, 4.5, 16), (-14, 4.5, 5), (9, 4.5, 4), (14, 4.5, 8), (16, 4.5, 15), (16, 4.5, 21)], 1, made.RED_PAINT)
    for x in (-9, 0, 8):
        m.tube([(x, 14, 0), (x, 10, 9)], 0.6, made.DARK_TIMBER)
    parts.post(m, -8, -9, 42, width=2.5)
    m.tube([(-12, -5, 38), (9, -12, 47)], 1.1, made.TIMBER)
    m.tube([(-8, -9, 27), (1, -10, 43)], 0.7, made.TIMBER)
    m.ball((-12, -5, 34), 2.6, made.ROCK, rough=0.2)
    m.rope((8, -12, 46), (8, -12, 31), SAND[2])
    for x in (3, 13):
        m.rope((8, -12, 32), (x, -12, 25), SAND[2])
    m.box((0, 16), (-13.5, -10.5), (23, 25.5), made.DECK)
    parts.flag(m, (-8, -9, 42), 9, made.BLUE_PAINT, pointed=True)
    for y, z in ((-11, 2), (-7, 2), (-9, 5.2)):
        m.tube([(2, y, z), (14, y, z)], 1.9, made.BARK, made.PALE_TIMBER.but(tone=6))


def armory(m):
    parts.yard(m, made.PAVING)
    m.lathe((-2, -2, 0), [(12.4, 0), (11, 6), (10.4, 28)], made.MASONRY)
    m.lathe((-2, -2, 27), [(10.4, 0), (12.4, 2.5), (12.4, 5)], made.MASONRY.but(tone=4), made.DECK)
    for index in range(9):
        with m.at(-2, -2, 32, turn=index * 40 + 30):
            m.box((10, 12.4), (-2.2, 2.2), (0, 4), made.CARVED_STONE)
    parts.cannon(m, -2, 1, 33, turn=18)
    parts.flag(m, (-3, -8, 32), 22, made.RED_PAINT.striped(made.BRASS, 2.5, level=True), (13, 7))
    m.stamp(stamps.DOOR, (-1, 10, 0), "left")
    m.stamp(stamps.SWORD_SHIELD, (0, 9, 14))
    m.stamp(stamps.ARROW_SLIT, (8.5, -1, 17))
    m.stamp(stamps.CUTLASSES, (13, -3, 1), "right")
    m.tube([(12, 3, 5), (12, -9, 5)], 0.6, made.TIMBER)
    for x, y, z in ((9, 10, 1.6), (12, 9.5, 1.6), (10.5, 12.5, 1.6), (10.5, 10.7, 4.2)):
        m.ball((x, y, z), 1.7, made.IRON)
    parts.barrel(m, -11, 12, top=made.RED_PAINT)


def blacksmith(m):
    parts.yard(m)
    parts.framed_walls(m, (-2, 12), (-12, 3), (0, 18), made.STAVES)
    parts.gable_roof(m, (-2, 12), (-12, 3), 18, 8, made.SLATES, made.PLANKS)
    m.box((-14, -2), (-6, 7), (0, 15), made.BRICK)
    parts.hip_roof(m, (-14.5, -1.5), (-6.5, 7.5), 16, 9, made.BRICK, inset=3.6)
    m.box((-11, -5), (-3, 4), (25, 41), made.BRICK)
    m.box((-11.7, -4.3), (-3.7, 4.7), (41, 43), made.ROCK)
    m.disc((-8, 0.5, 43.1), 2.6, made.RED_PAINT.but(contrast=0, texture=made.fibres))
    m.stamp(stamps.SMOKE, (-7, -1, 46), outlined=False)
    m.stamp(stamps.art("Y.... ...y. ..... .Z..."), (-9, 2, 45), outlined=False)
    m.stamp(stamps.FORGE_FIRE, (-8, 7, 4), "left")
    m.box((-13, -3), (7, 9), (0, 4), made.MASONRY)
    m.stamp(stamps.DOORWAY, (5, 3, 0), "left")
    m.stamp(stamps.HORSESHOE, (12, -4, 18), "right")
    m.stamp(stamps.WINDOW, (12, -4, 7), "right")
    m.lathe((6, 12, 0), [(3.2, 0), (2.8, 3.5)], made.BARK, made.PALE_TIMBER)
    anvil = "..rYZZY....... wwwwwwwwwwwvv. .uvuuuuuuuttt. ...ttuuttts... ......tts..... .....uttts.... ....uttttss..."
    m.stamp(stamps.art(anvil), (6, 13, 3.5))
    parts.barrel(m, 14, 1, top=made.WATER)


def mine(m):
    parts.yard(m)
    for centre, radii in (
        ((-3, -5, 6), (12, 11, 24)), ((7, -6, 2), (8, 8, 15)), ((-10, 2, 2), (6, 7, 14)), ((11, 2, 0), (4, 5, 6)),
    ):  # fmt: skip
        m.ball(centre, radii, made.BROWN_ROCK, rough=0.2)
    m.box((-7, 3), (2, 8), (0, 13), made.BROWN_ROCK)
    m.face([(-6, 8.1, 0), (2, 8.1, 0), (2, 8.1, 12), (-6, 8.1, 12)], made.HOLLOW)
    for x in (-7, 3):
        parts.post(m, x, 8.5, 13, made.DECK, width=1.8)
    m.box((-9, 5), (7, 10), (13, 15.5), made.DECK)
    m.stamp(stamps.LANTERN, (-9, 11, 7))
    for y in range(9, 18, 3):
        m.rope((-6, y, 0.3), (2, y, 0.3), WOOD[1])
    for x in (-4.5, 0.5):
        m.rope((x, 8, 0.6), (x, 18, 0.6), STONE[3])
    m.box((4, 11), (9, 14), (1.5, 6), made.IRON.but(tone=3.4, texture=made.staves))
    m.ball((7.5, 11.5, 6), (3.4, 2.4, 3), made.BRASS.but(texture=made.leafy))
    for x in (5.5, 9.5):
        m.tube([(x, 14, 1.5), (x, 14.8, 1.5)], 1.5, made.IRON)
    for x in (-3, 7):
        m.tube([(x, -5, 16), (2, -5, 39)], 0.8, made.TIMBER)
    wheel = [(2 + 6 * cos(a), -4, 39 + 6 * sin(a)) for a in np.linspace(0, 2 * pi, 17)]
    m.tube(wheel, 0.7, made.RED_PAINT)
    for index in range(0, 8, 2):
        m.rope(wheel[index], wheel[index + 8], WOOD[4])
    m.rope((8, -4, 39), (8, -4, 14), SAND[1])
    for place in ((-2, 6, 21), (6, 3, 15), (14, -3, 9), (-10, 9, 14), (14, 6, 2)):
        m.stamp(stamps.NUGGET, place, outlined=False)
    m.stamp(stamps.SPARKLE, (10, 11, 9), outlined=False)


def parrot_shop(m):
    parts.yard(m)
    parts.framed_walls(m, (-10, 9), (-10, 8), (0, 17), made.BRASS.but(texture=made.boards, tone=4), made.TEAL_PAINT)
    parts.hip_roof(m, (-12, 11), (-12, 10), 17, 4, made.TEAL_SHINGLES, inset=4)
    m.lathe((-0.5, -1, 21), [(8.6, 0), (8.6, 1.5)], made.BRASS, made.TEAL_PAINT.but(tone=1))
    dome = [(8, 22), (8, 35), (7, 39), (4.5, 42.5), (0, 44)]
    for x, y in parts.ring(10, 1, 0.47):
        for (r0, z0), (r1, z1) in zip(dome, dome[1:]):
            m.rope((x * r0 - 0.5, y * r0 - 1, z0), (x * r1 - 0.5, y * r1 - 1, z1), GOLD[2] if x + y > 0 else GOLD[0])
    m.lathe((-0.5, -1, 39.5), [(7.2, 0), (4.6, 3.4), (0.6, 5.4)], made.BRASS.but(texture=made.seams))
    m.ball((-0.5, -1, 47), 1.6, made.RED_PAINT)
    m.stamp(stamps.PARROT, (1, 1, 25))
    m.stamp(stamps.DOOR, (-5, 8, 0), "left")
    m.stamp(stamps.GLASS_WINDOW, (4, 8, 4), "left")
    m.stamp(stamps.PORTHOLE, (9, 1, 7), "right")
    parts.awning(m, (0, 9), (8, 12), 15, 13, made.PINK_PAINT.striped(made.WHITE_PAINT, 2))
    for x, y, top, bird in ((-12, 13, 13, stamps.BLUE_PARROT), (14, -9, 11, stamps.mirrored(stamps.GREEN_PARROT))):
        parts.post(m, x, y, top)
        m.tube([(x - 2, y + 2, top), (x + 2, y - 2, top)], 0.5, made.PALE_TIMBER)
        m.stamp(bird, (x + 1, y + 1, top - 1))
    m.ball((13, 7, 2), (2.6, 2.6, 3), made.CANVAS)
    m.disc((13, 7, 5), 1.5, made.BRASS)


def witch_hut(m):
    parts.yard(m, made.MOSS.but(flat=True, tone=2.2))
    for x, y in ((-8, 5), (5, 5), (5, -8)):
        m.tube([(x * 1.3, y * 1.3, 0), (x * 0.9, y * 0.9, 4), (x, y, 9)], 1, made.BARK)
    with m.at(-1, -2, 8, roll=-4):
        m.box((-9, 9), (-8, 9), (0, 1.5), made.DARK_TIMBER, made.PLANKS)
        parts.framed_walls(m, (-7, 7), (-7, 6), (1.5, 18), made.OLD_STAVES.but(tone=3))
        m.stamp(stamps.recoloured(stamps.DOOR, "234", "UVX"), (-1, 6, 1.5), "left")
        m.stamp(stamps.GREEN_WINDOW, (7, 0, 5), "right")
        m.lathe((0, 0, 18), [(13, 0), (9.5, 2), (7, 6)], made.VIOLET_SHINGLES)
        m.lathe((0, 0, 23), [(7.6, 0), (6.7, 3)], made.BRASS.but(tone=3))
        crown = [(0, 0, 24), (0, 0, 29), (0.5, -0.5, 35), (2.5, -2.5, 40), (6, -6, 41), (8, -8, 38)]
        m.tube(crown, [7, 5.2, 3.6, 2.3, 1.3, 0.4], made.VIOLET_SHINGLES.but(tone=2.5))
        m.stamp(stamps.recoloured(stamps.LANTERN, "ZYy", "Zih"), (8, -8, 31))
    parts.ladder(m, (-3, 13, 0), (-3, 7, 9), 3)
    m.lathe((10, 9, 1), [(2, 0), (4.2, 2), (4.4, 4), (3.5, 6), (4.1, 7)], made.IRON)
    m.disc((10, 9, 7.6), 3.4, made.POTION)
    m.stamp(stamps.art("r..y..r ryrYryr"), (13, 12, 1), outlined=False)
    m.stamp(stamps.BUBBLES, (11, 9, 10), outlined=False)
    parts.post(m, -12, 12, 11)
    m.stamp(stamps.SKULL, (-12, 12, 11))
    m.stamp(stamps.MUSHROOM, (3, 16, 0))
    m.stamp(stamps.CAT, (14, -6, 0))
    fern(m, 8, -12, 5)


TRADES = {
    "buildingHarbor": harbor,
    "buildingShipyard": shipyard,
    "buildingArmory": armory,
    "buildingBlacksmith": blacksmith,
    "buildingMine": mine,
    "buildingPetshop": parrot_shop,
    "buildingWitch": witch_hut,
}
