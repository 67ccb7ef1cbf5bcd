"""Roofs and props that many models share."""

from math import cos, sin, tau

import numpy as np

from common.palette import SAND, WOOD

from .. import materials as made
from .. import stamps


def post(m, x, y, top, material=made.TIMBER, bottom=0, width=1.0):
    m.box((x - width / 2, x + width / 2), (y - width / 2, y + width / 2), (bottom, top), material)


def framed_walls(m, xs, ys, zs, material, frame=made.DARK_TIMBER):
    """A storey with a post at each corner that can be seen."""
    m.box(xs, ys, zs, material)
    for x, y in ((xs[0] + 0.3, ys[1] - 0.3), (xs[1] - 0.3, ys[1] - 0.3), (xs[1] - 0.3, ys[0] + 0.3)):
        post(m, x, y, zs[1], frame, zs[0])


def gable_roof(m, xs, ys, z, rise, material, wall, ridge="x", eaves=2, trim=made.TIMBER):
    """Covers the walls xs by ys, whose top lies at z; the ridge runs along the named axis."""
    (start, end), (back, front) = (xs, ys) if ridge == "x" else (ys, xs)
    middle = (back + front) / 2
    low, high = z - eaves * rise / (front - middle) + 1, z + rise + 1

    def point(along, across, height):
        return (along, across, height) if ridge == "x" else (across, along, height)

    m.face([point(end, back, z), point(end, front, z), point(end, middle, z + rise)], wall)
    start, end = start - eaves + 0.5, end + eaves - 0.5
    for edge in (back - eaves, front + eaves):
        rim = [point(start, edge, low), point(end, edge, low), point(end, middle, high)]
        m.face(rim + [point(start, middle, high)], material)
        for a, b in zip(rim, rim[1:]):
            m.face([np.subtract(a, (0, 0, 1.6)), np.subtract(b, (0, 0, 1.6)), b, a], trim)
    m.tube([point(start, middle, high), point(end, middle, high)], 0.8, material.but(texture=made.plain))


def hip_roof(m, xs, ys, z, rise, material, inset=None):
    """Four slopes that meet in a ridge along x, or in a flat top when the inset is small."""
    (x0, x1), (y0, y1) = xs, ys
    inset = inset or (y1 - y0) / 2 - 0.05
    lower = [(x0, y0, z), (x1, y0, z), (x1, y1, z), (x0, y1, z)]
    upper = [(x + inset * (1 if x == x0 else -1), y + inset * (1 if y == y0 else -1), z + rise) for x, y, _ in lower]
    for i in range(4):
        m.face([lower[i - 1], lower[i], upper[i], upper[i - 1]], material)
    m.face(upper, material.but(texture=made.plain))
    m.box(xs, ys, (z - 1.2, z - 0.05), material.but(tone=material.tone - 0.6))


def awning(m, xs, ys, high, low, material):
    """Slopes down towards the lit side and ends in a scalloped hem."""
    (x0, x1), (y0, y1) = xs, ys
    m.face([(x0, y1, low), (x1, y1, low), (x1, y0, high), (x0, y0, high)], material)
    m.face([(x0, y1, low - 2), (x1, y1, low - 2), (x1, y1, low), (x0, y1, low)], material)


def chimney(m, x, y, zs, material=made.BRICK):
    m.box((x - 2, x + 2), (y - 2, y + 2), zs, material)
    m.box((x - 2.5, x + 2.5), (y - 2.5, y + 2.5), (zs[1], zs[1] + 1.5), made.CARVED_STONE)
    m.disc((x, y, zs[1] + 1.6), 1.6, made.HOLLOW)
    m.stamp(stamps.SMOKE, (x + 1, y - 1, zs[1] + 3), outlined=False)


def barrel(m, x, y, z=0, top=made.PALE_TIMBER):
    hooped = made.STAVES.mixed(lambda u, v: (abs(v - 2) < 0.6) | (abs(v - 6.2) < 0.6), made.IRON.but(tone=3))
    m.lathe((x, y, z), [(2.2, 0), (2.8, 2), (2.9, 3.5), (2.8, 5), (2.3, 7)], hooped, made.DARK_TIMBER)
    m.disc((x, y, z + 7.1), 1.7, top)


def crate(m, x, y, z=0, size=5):
    half = size / 2

    def framed(u, v):
        return np.where((np.minimum(u, v) < 1) | (np.maximum(u, v) > size - 1), 0.3, -1.0)

    m.box(
        (x - half, x + half),
        (y - half, y + half),
        (z, z + size),
        made.TIMBER.but(texture=framed),
        made.DECK.but(tone=4.8),
    )


def chest(m, x, y, z=0):
    banded = made.RED_PAINT.but(tone=2.2).mixed(lambda u, v: u % 5 < 1, made.BRASS)
    m.box((x - 3, x + 3), (y - 2, y + 2), (z, z + 3), banded)
    m.tube([(x - 3, y, z + 3), (x + 3, y, z + 3)], 2, made.TIMBER.mixed(lambda u, v: v % 5.5 < 1.3, made.BRASS))
    m.stamp(stamps.art("ZY Yz"), (x, y + 2, z + 1.5))


def stool(m, x, y, seat=made.RED_PAINT):
    post(m, x, y, 3)
    m.lathe((x, y, 3), [(1.8, 0), (1.8, 1)], seat, seat)


def cannon(m, x, y, z, turn=0):
    """Points along y before it is turned."""
    with m.at(x, y, z, turn):
        m.box((-2, 2), (-3, 3), (0.5, 3), made.RED_PAINT.but(tone=2.2))
        m.tube(
            [(0, -4, 4), (0, -2, 4.3), (0, 7, 6), (0, 8.5, 6.3)],
            [1.4, 2.3, 1.6, 2],
            made.IRON.but(tone=2.9, contrast=1.4),
            made.HOLLOW,
        )
        for side in (-2.2, 2.2):
            m.tube([(side - 0.5, 1, 2), (side + 0.5, 1, 2)], 2, made.TIMBER)


def flag(m, foot, pole, material, size=(9, 5), phase=0.0, pointed=False):
    """Flies towards the right of the screen; gives the middle of the cloth."""
    x, y, z = foot
    length, height = size
    m.rope(foot, (x, y, z + pole + 1), WOOD[0])

    def cloth(along, up):
        wave = sin(along * 6 - phase) * along
        up = 0.5 + (up - 0.5) * (1 - 0.85 * along * pointed)
        return x + along * length / 2 + wave, y - along * length / 2 + wave, z + pole - height * (1 - up)

    m.sheet([[cloth(along, up) for along in np.linspace(0.05, 1, 9)] for up in (0, 1)], material)
    return cloth(0.5, 0.5)


def ladder(m, foot, top, rungs):
    foot, top, half = np.array(foot, float), np.array(top, float), np.array([2, 0, 0])
    for side in (-half, half):
        m.tube([foot + side, top + side], 0.5, made.TIMBER)
    for share in (np.arange(rungs) + 0.6) / rungs:
        middle = foot + (top - foot) * share
        m.rope(middle - half, middle + half, WOOD[4])


def railing(m, corners, z, height=4, material=made.PALE_TIMBER, gap=4):
    for a, b in zip(corners, corners[1:]):
        for x, y in np.linspace(a, b, max(2, round(np.hypot(*np.subtract(a, b)) / gap) + 1)):
            m.rope((x, y, z), (x, y, z + height), material.ramp[int(material.tone) - 1])
        m.tube([(*a, z + height), (*b, z + height)], 0.5, material)


def bunting(m, start, end, sag, count, letters="rYoIh"):
    m.rope(start, end, SAND[2], sag)
    for index in range(count):
        share = (index + 0.7) / (count + 0.4)
        x, y, z = np.add(start, np.subtract(end, start) * share)
        pennant = stamps.recoloured(stamps.art("rrr rrr .r."), "r", letters[index % len(letters)])
        m.stamp(pennant, (x, y, z - 3.4 - sag * 4 * share * (1 - share)), outlined=False)


def torch(m, x, y, height=12):
    m.tube([(x, y, 0), (x, y, height - 2), (x, y, height)], [0.5, 0.5, 1.2], made.BAMBOO)
    m.stamp(stamps.TORCH_FLAME, (x, y, height), outlined=False)


def ring(count, radius, start=0.0):
    """Evenly spread (x, y) places round the middle of the cell."""
    return [(radius * cos(start + tau * i / count), radius * sin(start + tau * i / count)) for i in range(count)]


def yard(m, material=made.DIRT, radius=19):
    m.disc((0, 0, 0.02), radius, material, ragged=0.16)


def tufts(m, *places):
    for x, y in places:
        m.stamp(stamps.TUFT, (x, y, 0), outlined=False)
