"""Where pirates work and shop."""

from math import cos, pi, sin

import numpy as np

from common.palette import GOLD, SAND, STONE, WOOD

from .. import materials as made
from .. import stamps
from . import parts


def harbor(m):
    m.box((-14.5, 14.5), (-14.5, 14.5), (0, 1.5), made.MASONRY, made.RUBBLE.but(tone=3.9))
    m.box((-16, 16), (0, 9), (0, 1.8), made.TIMBER, made.DECK.but(texture=made.staves))
    banded = made.WHITE_PAINT.striped(made.RED_PAINT, 8, level=True)
    m.lathe((1, -7, 1.5), [(7.6, 0), (7.2, 5)], made.MASONRY, made.CARVED_STONE)
    m.lathe((1, -7, 6), [(6.6, 0), (4.4, 29)], banded)
    m.lathe((1, -7, 34), [(4.4, 0), (6.6, 2), (6.6, 3)], made.IRON.but(tone=3), made.CARVED_STONE)
    m.lathe((1, -7, 37), [(3.6, 0), (3.6, 9)], made.LAMPLIGHT.mixed(lambda u, v: u % 4.4 < 1, made.DARK_TIMBER))
    m.lathe((1, -7, 46), [(5.2, 0), (3, 3.5), (0.4, 7)], made.TEAL_PAINT)
    m.ball((1, -7, 54), 1, made.BRASS)
    m.stamp(stamps.BLUE_DOOR, (2, 0.5, 1.8), "left")
    m.stamp(stamps.PORTHOLE, (4, -2.5, 23), outlined=False)
    for x in (-13, -4):
        parts.post(m, x, 12, 19, bottom=1.5, width=1.5)
    parts.gable_roof(m, (-13, -4), (10.5, 13.5), 19, 2, made.TEAL_SHINGLES, made.TIMBER)
    m.lathe((-8.5, 12, 9.5), [(2.8, 0), (2, 1.5), (1.7, 4.5), (0.4, 6)], made.BRASS)
    m.rope((-8.5, 12, 10), (-8.5, 12, 4), SAND[1])
    parts.bunting(m, (1, -2, 35), (-9, 12, 23), 2, 3)
    parts.crate(m, 12, -11, 1.5)
    parts.barrel(m, 11, 11, 1.5)
    m.stamp(stamps.GULL, (11, 11, 8.5))


def _hull_on_the_stocks(m):
    for y in (-10, -2, 6):
        m.box((-3, 11), (y - 1, y + 1), (0, 3), made.DARK_TIMBER)

    def frame(y, angle):
        fullness = 1 - (max(y + 3, 0) / 20.1) ** 2.2
        return 4 + 7.5 * fullness * sin(angle), y, 17 + 3 * (1 - fullness) - 14 * cos(angle) * (0.65 + 0.35 * fullness)

    for y in (-14, -10, -6, -2):
        m.tube([frame(y, angle) for angle in np.linspace(-1.85, 1.85, 11)], 0.6, made.PALE_TIMBER.but(tone=5.4))
    fresh = made.PLANKS.but(tone=4.8)
    for side in (-1, 1):
        for stern, angles, material in (
            (-14, (0, 0.5, 0.95), made.RED_PAINT.but(tone=3.9, texture=made.boards)),
            (-9, (0.95, 1.1, 1.3), fresh),
            (-3, (1.3, 1.45, 1.6), fresh),
            (0, (1.6, 1.7, 1.8), made.TEAL_PAINT.but(tone=3)),
        ):
            m.sheet([[frame(y, side * a) for y in np.linspace(stern, 17, 12)] for a in angles], material)
    m.tube([(4, -15, 4), (4, 9, 4), (4, 15, 8), (4, 17.5, 16), (4, 18, 26)], 0.9, made.TIMBER)


def shipyard(m):
    parts.yard(m, made.PAVING)
    with m.at(1, 0, turn=27, scale=1.1):
        _hull_on_the_stocks(m)
    with m.at(2, 0):
        _crane(m)


def _crane(m):
    parts.post(m, -12, -3, 45, made.OLD_STAVES, width=2.5)
    m.tube([(-15, 2, 41), (3, -19, 49)], 1, made.TIMBER)
    m.tube([(-12, -3, 31), (-5, -10, 45)], 0.7, made.TIMBER)
    m.ball((-15, 3, 37), 2.8, made.ROCK, rough=0.2)
    m.rope((2, -18, 48), (2, -18, 38), SAND[2])
    m.stamp(stamps.ANCHOR, (2, -18, 29))
    parts.flag(m, (-12, -3, 45), 8, made.BLUE_PAINT, pointed=True)


def armory(m):
    parts.yard(m, made.PAVING)
    m.lathe((-2, -2, 0), [(12.4, 0), (11, 6), (10.4, 28)], made.MASONRY)
    m.lathe((-2, -2, 27), [(10.4, 0), (12.4, 2.5), (12.4, 5)], made.MASONRY.but(tone=4), made.DECK)
    for index in range(9):
        with m.at(-2, -2, 32, turn=index * 40 + 30):
            m.box((10, 12.4), (-2.2, 2.2), (0, 4), made.CARVED_STONE)
    m.lathe((-2, -2, 32), [(6.5, 0), (6.5, 5)], made.STAVES, made.DECK)
    m.stamp(stamps.CANNON, (-3, 3, 39))
    parts.flag(m, (0, -10, 32), 22, made.RED_PAINT.striped(made.BRASS, 2.5, level=True), (13, 7))
    m.stamp(stamps.DOOR, (-1, 10, 0), "left")
    m.stamp(stamps.SWORD_SHIELD, (0, 9, 14))
    m.stamp(stamps.ARROW_SLIT, (8.5, -1, 17), outlined=False)
    m.stamp(stamps.CUTLASSES, (14, -2, 1))
    for x, y, z in ((10, 12.5, 0), (12.5, 10, 0), (11.5, 11.5, 4)):
        m.stamp(stamps.art(".ts. tvss ssss .ss."), (x, y, z))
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
    ore = made.ROCK.but(tone=3.1, contrast=1.3)
    for centre, radii in (
        ((-5, -6, 6), (9, 9, 25)), ((5, -8, 3), (8, 7, 17)), ((-11, 1, 2), (5, 6, 19)),
        ((7, 0, 1), (6, 6, 12)), ((12, -6, 0), (4, 5, 7)), ((-2, 0, 13), (8, 6, 9)),
    ):  # fmt: skip
        m.ball(centre, radii, ore, rough=0.26)
    m.ball((-6, -5, 28), (4.5, 4.5, 3), made.MOSS, rough=0.2)
    m.box((-8, 3), (0, 8), (0, 15), made.OLD_STAVES)
    m.face([(-8, 8.1, 0), (3, 8.1, 0), (3, 8.1, 15), (-8, 8.1, 15)], made.HOLLOW)
    for x in (-8.5, 3.5):
        parts.post(m, x, 8.5, 15, made.PALE_TIMBER, width=1.8)
    m.box((-11, 6), (7, 9.6), (15, 18), made.DECK)
    m.stamp(stamps.PICKAXES, (-2, 9, 18))
    m.stamp(stamps.LANTERN, (-5, 8.5, 8), outlined=False)
    for y in range(9, 18, 3):
        m.rope((-7, y, 0.3), (2, y, 0.3), WOOD[0])
    for x in (-5, 0):
        m.rope((x, 8, 0.6), (x, 17, 0.6), STONE[4])
    m.box((7, 14), (7, 13), (2, 7), made.RED_PAINT.but(tone=2.4, texture=made.staves))
    m.ball((10.5, 10, 7), (3.6, 3, 3.6), made.BRASS.but(texture=made.leafy, tone=4))
    for x in (8.5, 12.5):
        m.tube([(x, 13, 1.6), (x, 13.8, 1.6)], 1.6, made.IRON.but(tone=3.4))
    with m.at(6, -8, 0, turn=-35):
        for x in (-5, 5):
            m.tube([(x, 0, 12), (0, 0, 35)], 0.7, made.PALE_TIMBER)
        wheel = [(4.8 * cos(a), 1, 36 + 6.4 * sin(a)) for a in np.linspace(0, 2 * pi, 17)]
        m.tube(wheel, 0.6, made.RED_PAINT)
        for index in range(0, 8, 2):
            m.rope(wheel[index], wheel[index + 8], WOOD[1])
        m.rope((6, 1, 36), (6, 1, 23), SAND[2])
        m.lathe((6, 1, 18), [(1.6, 0), (2.2, 4)], made.STAVES, made.BRASS)
    for place in ((3, 3, 21), (11, 5, 11), (15, -3, 8), (1, -1, 27), (12, -2, 15)):
        m.stamp(stamps.NUGGET, place, outlined=False)
    m.stamp(stamps.SPARKLE, (15, 10, 12), outlined=False)


def parrot_shop(m):
    parts.yard(m)
    parts.framed_walls(m, (-10, 9), (-10, 8), (0, 17), made.BRASS.but(texture=made.boards, tone=4), made.TEAL_PAINT)
    parts.hip_roof(m, (-12, 11), (-12, 10), 17, 4, made.TEAL_SHINGLES, inset=4)
    m.lathe((-0.5, -1, 21), [(8.6, 0), (8.6, 1.5)], made.BRASS, made.TEAL_PAINT.but(tone=1))
    dome = [(8, 22), (8, 35), (7, 39), (4.5, 42.5), (0, 44)]
    for x, y in parts.ring(8, 1, 0.39):
        for (r0, z0), (r1, z1) in zip(dome, dome[1:]):
            m.rope((x * r0 - 0.5, y * r0 - 1, z0), (x * r1 - 0.5, y * r1 - 1, z1), GOLD[2] if x + y > 0 else GOLD[0])
    m.lathe((-0.5, -1, 39.5), [(7.2, 0), (4.6, 3.4), (0.6, 5.4)], made.BRASS.but(texture=made.seams))
    m.ball((-0.5, -1, 47), 1.6, made.RED_PAINT)
    m.stamp(stamps.PARROT, (2, 1.5, 26))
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
    parts.yard(m, made.TEAL_PAINT.but(tone=1.7, texture=made.mottled, flat=True))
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


TRADES = {
    "buildingHarbor": harbor,
    "buildingShipyard": shipyard,
    "buildingArmory": armory,
    "buildingBlacksmith": blacksmith,
    "buildingMine": mine,
    "buildingPetshop": parrot_shop,
    "buildingWitch": witch_hut,
}
