"""Things that are painted into the island map."""

from math import cos, sin

import numpy as np

from common.palette import SAND

from .. import materials as made
from .. import stamps
from . import parts
from .flora import bush, fern
from .ships import Hull

# The pier starts at the harbour's cell and ends in a quay along the ship's course, which it must not cross.
PIER_LENGTH, PIER_HALF_WIDTH = 64, 9
QUAY_XS, QUAY_YS = (46, PIER_LENGTH), (-24, 58)
PIER_HEIGHT = 6


def pier(m):
    deck = made.DECK.but(texture=made.staves)
    zs = (PIER_HEIGHT - 2, PIER_HEIGHT)
    m.box((14, QUAY_XS[0]), (-PIER_HALF_WIDTH, PIER_HALF_WIDTH), zs, made.TIMBER, deck)
    m.box(QUAY_XS, QUAY_YS, zs, made.TIMBER, made.DECK)
    rows = [[(30, side * (PIER_HALF_WIDTH + 0.5)) for side in (-1, 1)]]
    rows += [[(QUAY_XS[0] - 0.5, y) for y in range(10, 59, 16)], [(QUAY_XS[1] + 0.5, y) for y in range(-24, 59, 27)]]
    for row in rows:
        for x, y in row:
            m.tube([(x, y, 0), (x, y, PIER_HEIGHT + 5)], 1.5, made.BARK, made.PALE_TIMBER.but(tone=5))
            if x > QUAY_XS[0]:
                m.disc((x + 0.5, y + 0.5, 0.05), 3.6, made.FOAM, ragged=0.4)
    for a, b in zip(rows[1], rows[1][1:]):
        m.rope((*a, PIER_HEIGHT + 4), (*b, PIER_HEIGHT + 4), SAND[2], sag=2.5)
    with m.at(x=QUAY_XS[0], z=PIER_HEIGHT):
        for y, z in ((46, 0), (52, 0), (49, 5)):
            parts.crate(m, 5, y, z, 6 if z == 0 else 5)
        for x, y in ((4, -14), (10, -18)):
            parts.barrel(m, x, y)
        parts.post(m, 2, -22, 20, width=1.4)
        m.stamp(stamps.LANTERN, (2, -22, 20))
        m.stamp(stamps.GULL, (-0.5, 26, 5))
        m.stamp(stamps.ANCHOR, (5, 14, 0))


def skull_rock(m):
    """The spring of the island's waterfall runs from its mouth."""
    stone = made.PLASTER.but(tone=3.7)
    with m.at(turn=-45):
        m.ball((-19, -6, 3), (11, 11, 17), made.BROWN_ROCK, rough=0.2)
        m.ball((19, -6, 2), (12, 11, 13), made.BROWN_ROCK, rough=0.2)
        m.ball((0, -3, 36), (21, 18, 21), stone)
        m.box((-11, 11), (0, 11), (0, 16), made.HOLLOW)
        m.box((-8, 8), (11, 13), (0, 2.5), made.WATER.but(tone=4.6, contrast=0, flat=True))
        m.ball((0, 7, 23), (14, 10, 8), stone)
        for side in (-1, 1):
            m.ball((side * 14, 8, 27), (5, 5, 4.5), stone)
            m.ball((side * 8, 12, 37), (5.2, 3.4, 5.6), made.HOLLOW)
            m.tube([(side * 2, 15, 43), (side * 8, 14, 45), (side * 14, 9, 44)], 1.8, stone)
            m.ball((side * 13, 9, 4), (3.6, 6, 15), stone, rough=0.12)
        m.face([(-2.6, 17.5, 27), (2.6, 17.5, 27), (0, 17.5, 34)], made.HOLLOW)
        for x in (-8.4, -4.2, 0, 4.2, 8.4):
            m.box((x - 1.5, x + 1.5), (12, 16.5 - abs(x) / 4), (14, 21), made.BRASS if x == 4.2 else made.BONE)
        bush(m, -9, -3, 53, 8)
        bush(m, 15, -3, 47, 5)
        fern(m, 20, 10, 8)
        fern(m, -20, 10, 8)
    m.stamp(stamps.art("..3.. ..3.. .3... .33.. 3..3. ...3. ....3"), (14, 8, 58), outlined=False)


def wreck(m):
    for x, y in parts.ring(34, 1):
        m.disc((x * 13, y * 27 + 5, 0.05), 2.6, made.FOAM, ragged=0.6)
    with m.at(z=-4, roll=-14, pitch=-17):
        rotten = made.OLD_STAVES.but(texture=made.boards).mixed(
            lambda u, v: made.mottled(u / 3, v / 3) > 0.25, made.HOLLOW
        )
        hull = Hull(32, 11, 14, rotten, made.TEAL_PAINT.but(texture=made.mottled, tone=1.4), guns=5)
        hull.build(m)
        hull.bowsprit(m, 9)
        m.ball((1, 12, 12), (6, 8, 1.4), made.HOLLOW, rough=0.35)
        m.ball((-4, 22, 14), (4, 5, 2), made.MOSS, rough=0.3)
        m.tube([(0, 2, 8), (0, 2, 52)], [1.4, 0.9], made.BARK)
        m.tube([(-13, 3, 42), (13, 3, 49)], 0.6, made.TIMBER)
        for x, drop in ((-12, 11), (-6, 19), (0, 8), (6, 15)):
            top = 45 + x / 4
            m.face([(x, 3.8, top), (x + 6, 3.8, top + 1.5), (x + 2, 5, top - drop)], made.CANVAS.but(tone=3.4))
        m.tube([(0, -14, 8), (0, -14, 27)], 1.3, made.BARK, made.BONE)
        m.stamp(stamps.GULL, (0, 2, 52))
    for x, y, size in ((14, 24, 7), (-6, 34, 6), (17, 12, 4)):
        m.disc((x, y, 0.05), size + 3, made.FOAM, ragged=0.3)
        m.ball((x, y, 0), (size, size, size * 1.4), made.ROCK, rough=0.2)


def rowing_boat(m):
    with m.at(turn=-12):
        Hull(13, 5, 5.5, made.RED_PAINT.but(texture=made.boards), made.WHITE_PAINT).build(m)
        m.box((-4.5, 4.5), (-2, 0), (3, 4.2), made.TIMBER)
        m.tube([(1, -6, 5), (-9, 6, 3)], [0.4, 0.9], made.PALE_TIMBER)


def treasure(m):
    m.ball((0, 0, -1), (7, 6, 3), made.PLASTER.but(tone=3.4))
    with m.at(z=1, scale=1.5):
        parts.chest(m, 0, 0)
    m.stamp(stamps.SKULL, (-2, 10, 0))
    m.stamp(stamps.NUGGET, (8, 5, 0))
    m.tube([(7, -4, 0), (9, -6, 13)], [1.4, 0.4], made.IRON.but(tone=4))


def lookout(m):
    for x, y in ((-5, 5), (5, 5), (5, -5), (-5, -5)):
        m.tube([(x * 1.3, y * 1.3, 0), (x, y, 22), (x, y, 36)], 0.8, made.TIMBER)
    m.box((-6.5, 6.5), (-6.5, 6.5), (21, 26), made.STAVES, made.DECK)
    parts.hip_roof(m, (-8, 8), (-8, 8), 36, 8, made.THATCH)
    parts.ladder(m, (0, 10, 0), (0, 6.5, 22), 7)
    middle = parts.flag(m, (0, 0, 43), 13, made.BLACK_PAINT, (14, 8))
    m.stamp(stamps.SKULL, np.add(middle, (0.5, 0.5, -2)), outlined=False)
    parts.cannon(m, 14, 5, 0, turn=-70)


def boulders(m, size, variant, awash=False):
    for index in range(3):
        angle, radius = variant + index * 2.3, size * (1, 0.62, 0.42)[index]
        x, y = (size * 1.15 * cos(angle), size * 1.15 * sin(angle)) if index else (0, 0)
        if awash:
            m.disc((x, y, 0.05), radius + 4, made.FOAM, ragged=0.3)
        m.ball((x, y, 0.1 * variant), (radius, radius, radius * 1.5), made.ROCK, rough=0.22)
