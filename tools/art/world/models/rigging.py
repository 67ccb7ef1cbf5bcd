"""Masts and sails. A ship's bow points along y."""

from dataclasses import dataclass
from math import pi, sin

import numpy as np

from common.palette import WOOD

from .. import materials as made
from .. import stamps
from . import parts

SAILCLOTH = made.CANVAS.but(tone=4.7, contrast=1.0)
# Fore-and-aft sails turn their shaded side to the viewer, and the sun shines through them.
BACKLIT = 0.7


@dataclass(frozen=True)
class Wind:
    belly: float  # 1 when under way
    phase: float


def _grid(point, columns=9, rows=7):
    return [[point(u, v) for u in np.linspace(0, 1, columns)] for v in np.linspace(0, 1, rows)]


def square_sail(m, y, zs, half_width, cloth, wind, emblem=None):
    low, high = zs
    depth = (high - low) * 0.24 * wind.belly + 0.35 * sin(wind.phase + y)

    def point(u, v):
        swell = sin(pi * (0.2 + 0.8 * v)) * (0.55 + 0.45 * sin(pi * u))
        z = low + (high - low) * v + 2 * sin(pi * u) * (1 - v)
        return (2 * u - 1) * half_width * (1 - 0.16 * v), y + 1.4 + depth * swell, z

    m.sheet(_grid(point), cloth)
    m.tube([(-half_width, y + 1.2, high + 0.4), (half_width, y + 1.2, high + 0.4)], 0.55, made.TIMBER)
    if emblem is not None:
        m.stamp(emblem, point(0.5, 0.5) + np.array([0, 0.5, -len(emblem) / 2]), "left", outlined=False)


def fore_and_aft_sail(m, corners, cloth, wind):
    """Corners: tack, clew, peak and throat. A triangular sail repeats its top corner."""
    tack, clew, peak, throat = np.array(corners, float)

    def point(u, v):
        flat = (tack * (1 - u) + clew * u) * (1 - v) + (throat * (1 - u) + peak * u) * v
        return flat + (sin(pi * u) * sin(pi * (0.15 + 0.85 * v)) * (3 * wind.belly + 0.5 * sin(wind.phase)), 0, 0)

    lighter = [each.but(tone=each.tone + BACKLIT) for each in (cloth, *cloth.others)]
    m.sheet(_grid(point), lighter[0].but(others=tuple(lighter[1:])))


def gaff_sail(m, y, zs, boom, cloth, wind):
    low, high = zs
    corners = [(0, y - 1, low), (0, y - boom, low + 1), (0, y - boom * 0.65, high + 3), (0, y - 1, high - 3)]
    fore_and_aft_sail(m, corners, cloth, wind)
    m.tube(corners[:2], 0.55, made.TIMBER)
    m.tube(corners[2:], 0.55, made.TIMBER)


def jib(m, tack, head, cloth, wind):
    clew = (1.5, head[1] + (tack[1] - head[1]) * 0.3, tack[2] + 1)
    top = np.add(tack, np.subtract(head, tack) * 0.92)
    fore_and_aft_sail(m, [tack, clew, top - (0, 0.2, 0), top], cloth, wind)
    m.rope(tack, head, WOOD[0])


def mast(m, y, height, wind, beam, rail, pennant=made.RED_PAINT, nest=None, colours=False):
    m.tube([(0, y, 2), (0, y, height)], [1.1, 0.6], made.TIMBER)
    for aft in (2, 5):
        m.rope((beam, y - aft, rail), (0.5, y - 0.5, height * 0.72), WOOD[0])
    if nest:
        m.lathe((0, y, nest), [(1.8, 0), (2.6, 3)], made.STAVES, made.DARK_TIMBER)
    if colours:
        middle = parts.flag(m, (0, y, height), 8, made.BLACK_PAINT, (13, 8), wind.phase)
        m.stamp(stamps.SKULL, np.add(middle, (0.5, 0.5, -2)), outlined=False)
    else:
        parts.flag(m, (0, y, height), 4, pennant, (9, 4), wind.phase, pointed=True)
