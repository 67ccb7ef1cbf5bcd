"""Palms, bushes and the fixed scenery round the village."""

from math import cos, radians, sin

import numpy as np

from .. import materials as made
from .. import stamps
from .parts import ring, tufts


def frond(m, root, heading, length, lift, width=2.6, material=made.FROND, toothed=True):
    """An arching leaf, folded along its rib."""
    out = np.array([cos(radians(heading)), sin(radians(heading)), 0])
    side = np.array([-out[1], out[0], -0.0])
    shares = np.linspace(0, 1, 13)
    rib = [root + out * length * (t - 0.15 * t**3) + (0, 0, length * (lift * t - 0.8 * t * t)) for t in shares]
    widths = width * np.sin(np.pi * (0.06 + 0.93 * shares)) ** 0.7
    if toothed:
        widths[::2] *= 0.5
    for sign in (-1, 1):
        rim = [point + sign * side * w + out * 0.4 * w - (0, 0, w * 0.6) for point, w in zip(rib, widths)]
        m.sheet([rib, rim], material.but(texture=lambda u, v: 0.55 - v * 0.33))


def palm(m, x, y, height, lean=(0, 0), size=13, twist=0):
    shares = np.linspace(0, 1, 8)
    trunk = [(x + lean[0] * t**1.8, y + lean[1] * t**1.8, height * t) for t in shares]
    m.tube(trunk, 1.1 + 1.1 * (1 - shares) ** 3, made.PALM_BARK)
    crown = np.array(trunk[-1])
    for heading in range(0, 360, 60):
        frond(m, crown, heading + twist + 15, size, 0.5, size / 5, made.FROND.but(tone=3))
    for heading in (135, 195, 255, 315):
        frond(m, crown + (0, 0, 1), heading + twist / 3, size * 0.8, 1.15, size / 6)
    for offset in ((2, 0.3, -2.5), (0.3, 2, -2.8)):
        m.ball(crown + offset, 1.4, made.DARK_TIMBER)


def fern(m, x, y, size=7):
    for heading in range(10, 360, 60):
        frond(m, np.array([x, y, 0.5]), heading, size, 1.25, size / 4.5)


def bush(m, x, y, z, radius, material=made.LEAVES):
    """A cloud of leaf clumps."""
    m.ball((x, y, z + radius * 0.35), radius * 0.72, material)
    for index, (dx, dy) in enumerate(ring(6, radius * 0.62, x + 0.3)):
        m.ball((x + dx, y + dy, z + index % 2 * radius * 0.14), radius * 0.48, material)


def blossoms(m, centre, radius, count, kinds=stamps.BLOSSOMS):
    """Flowers spread over the visible side of a bush."""
    for index in range(count):
        spread, angle = ((index + 0.5) / count) ** 0.5 * 0.92, index * 2.4
        across, up = spread * cos(angle), spread * sin(angle) * 0.75
        offset = across * np.array([0.7, -0.7, 0]) + up * np.array([-0.4, -0.4, 0.8]) + (1 - spread**2) ** 0.5 * 0.58
        m.stamp(kinds[index % len(kinds)], centre + offset * radius + 1, outlined=False)


def tall_palm(m):
    palm(m, 0, 0, 44, lean=(4, -3), size=17)
    fern(m, 1, 5)
    tufts(m, (7, 0))


def jungle_tree(m):
    m.tube([(0, 0, 0), (0, 0, 4), (1, -1, 14), (0, 0, 26)], [4, 2.6, 2.1, 2], made.BARK)
    for x, y in ((6, 1), (0, 6), (-4, 3)):
        m.tube([(x, y, 0), (x / 3, y / 3, 3)], [0.7, 1.5], made.BARK)
    for x, y, z, radius in ((-3, -3, 37, 12), (-6, 7, 28, 9), (7, -6, 27, 9), (4, 4, 31, 8.5)):
        m.tube([(1, -1, 13), (x, y, z)], 1.2, made.BARK)
        bush(m, x, y, z, radius)
    for x, y, low in ((-5, 11, 12), (-2, 10, 17), (11, -4, 14)):
        m.rope((x, y, 26), (x, y, low), made.GREENS[2])
    tufts(m, (7, 4), (-2, 9))


def leaning_palm(m):
    palm(m, 1, -1, 30, lean=(-4, 4), size=15, twist=20)
    bush(m, 5, -3, 2, 5)
    m.ball((4, 6, 1), 1.5, made.DARK_TIMBER)
    tufts(m, (-2, 5))


def rocks(m):
    m.ball((-3, -4, 5), (8, 8, 13), made.ROCK, rough=0.22)
    m.ball((7, -4, 2), (6, 6, 7), made.ROCK, rough=0.22)
    m.ball((-2, 7, 1), (5.5, 5, 6), made.ROCK, rough=0.22)
    m.ball((8, 6, 0), 3, made.ROCK, rough=0.2)
    m.ball((-3, -4, 15), (4.6, 4.6, 3.4), made.MOSS, rough=0.2)
    tufts(m, (4, 9), (12, 1), (-7, 11))


SCENERY = {"tree05": jungle_tree, "tree06": tall_palm, "tree07": leaning_palm, "rocks": rocks}
