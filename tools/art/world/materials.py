"""What things are made of: a colour ramp and a texture that steps along it, texel by texel."""

from dataclasses import dataclass, replace
from typing import Callable, Optional

import numpy as np

from common.palette import GOLD, GRASS, INK, PINK, RED, SAND, SEA, SKIN, STONE, TEAL, VIOLET, WHITE, WOOD

from .render.noise import pebbles, smooth, speckle


def plain(u, v):
    return u * 0


@dataclass(frozen=True)
class Material:
    ramp: tuple  # the first colour is the outline
    tone: float  # the place on the ramp of a sunlit wall
    texture: Callable = plain
    contrast: float = 1.0  # how much the light matters; 0 glows
    flat: bool = False  # lies on the ground: no outline, no shadow
    pattern: Optional[Callable] = None  # picks 0 for this material, or one of the others from 1 on
    others: tuple = ()

    def colours(self, u, v, light):
        step = np.floor(self.tone + light * self.contrast + self.texture(u, v) + 0.5)
        result = np.array(self.ramp, np.uint8)[np.clip(step, 0, len(self.ramp) - 1).astype(int)]
        for number, other in enumerate(self.others, 1):
            where = self.pattern(u, v) == number
            result[where] = other.colours(u[where], v[where], light[where])
        return result

    def but(self, **changes):
        return replace(self, **changes)

    def mixed(self, pattern, *others):
        return replace(self, pattern=pattern, others=others)

    def striped(self, other, width, level=False):
        return self.mixed(lambda u, v: (v if level else u) // width % 2, other)


def square(u, v, half):
    return (abs(u) < half) & (abs(v) < half)


def boards(u, v, width=3):
    row = v // width
    along = u + speckle(row, row) * 14
    seam = (v % width < 1) | (along % 14 < 1)
    return np.where(seam, -1.0, (speckle(along / 14, row) - 0.35) * 0.9)


def staves(u, v):
    return np.where(u % 3 < 1, -1.0, (speckle(u / 3, v / 11 + speckle(u / 3, u * 0)) - 0.35) * 0.9)


def courses(length, height):
    """Masonry or shingles: staggered rows, each piece a little different and lit along its top."""

    def texture(u, v):
        row = v // height
        along = u + row % 2 * (length // 2)
        shade = (speckle(along / length, row, 3) - 0.5) * 1.1 + 0.35 * (v % height >= height - 1)
        return np.select([v % height < 1, along % length < 1], [-0.95, -0.6], shade)

    return texture


def pantiles(u, v):
    ridges = np.select([u % 3 < 1, u % 3 < 2], [-0.9, 0.3], -0.1)
    return ridges - 0.7 * (v % 4 < 1) + (speckle(u / 3, v / 4) - 0.5) * 0.7


def straw(u, v):
    layer = (v + speckle(u, u * 0) * 1.8) % 5.5
    return np.where(layer < 1.1, -1.2, 0.55 - layer * 0.14) + (speckle(u, v / 4, 5) - 0.5) * 1.1


def canes(u, v):
    return np.where(u % 2 < 1, -0.7, 0.3) - 0.7 * ((v + speckle(u / 2, u * 0) * 6) % 6 < 1)


def cobbles(u, v):
    rim, value, lit = pebbles(u / 4.6, -v / 3.3, 2)
    return np.where(rim < 0.17, -1.1, (value - 0.5) * 0.9 + (lit - 0.4))


def mottled(u, v):
    return (smooth(u / 2.5, v / 2, 4) - 0.5) * 1.1


def leafy(u, v):
    rim, value, lit = pebbles(u / 3.2, -v / 2.6, 7)
    return (lit - 0.5) * 2 + (value - 0.5) * 0.7


def rings(u, v):
    return np.where(v % 3 < 1, -0.8, 0.2)


def seams(u, v):
    return -0.55 * (u % 5 < 1)


def fibres(u, v):
    return (speckle(u, v / 4 + speckle(u, u * 0), 9) - 0.5) * 1.4


def ripples(u, v):
    return 1.0 * (smooth(u / 3.5, v / 1.1, 8) > 0.68)


BROWNS = (INK[1], *WOOD, SAND[2])
STRAWS = (WOOD[0], WOOD[1], WOOD[2], WOOD[3], WOOD[4], GOLD[3])
CREAMS = (WOOD[0], WOOD[2], *SAND)
GREYS = (INK[1], *STONE)
REDS = (INK[1], *RED, SKIN[3])
GREENS = (GRASS[0], *GRASS)
BLUES = (SEA[0], *SEA)
TEALS = (GRASS[0], *TEAL, SEA[5])
VIOLETS = (INK[0], *VIOLET, PINK[1])
YELLOWS = (WOOD[0], WOOD[2], *GOLD)

TIMBER = Material(BROWNS, 3, mottled)
DARK_TIMBER = Material(BROWNS, 2.2)
PALE_TIMBER = Material(BROWNS, 4.4)
PLANKS = Material(BROWNS, 3.5, boards)
DECK = Material(BROWNS, 4.1, boards)
STAVES = Material(BROWNS, 3.4, staves)
OLD_STAVES = Material(BROWNS, 2.6, staves)
BARK = Material(BROWNS, 2.8, fibres)
PALM_BARK = Material(BROWNS, 3.7, rings)
BAMBOO = Material(STRAWS, 3.8, canes)
THATCH = Material(STRAWS, 3.6, straw)
PLASTER = Material(CREAMS, 4.3, mottled)
CANVAS = Material(CREAMS, 4.3, seams, contrast=0.85)
BONE = Material(CREAMS, 4.4)
MASONRY = Material(GREYS, 3.7, courses(6, 4))
RUBBLE = Material(GREYS, 3.8, cobbles)
ROCK = Material(GREYS, 3.3, mottled)
CARVED_STONE = Material(GREYS, 4.1, mottled)
BROWN_ROCK = Material((INK[1], WOOD[0], SKIN[0], SKIN[1], SAND[0], SAND[1]), 3.3, mottled)
IRON = Material((INK[0], INK[0], *STONE), 2.4)
BRICK = Material((INK[1], WOOD[0], SKIN[0], SKIN[1], SKIN[2], SKIN[3]), 3.2, courses(5, 3))
RED_TILES = Material(REDS, 2.6, pantiles)
SLATES = Material(GREYS, 2.1, courses(4, 3))
BLUE_SLATES = Material(BLUES, 2.3, courses(4, 3))
TEAL_SHINGLES = Material(TEALS, 1.9, courses(4, 3))
VIOLET_SHINGLES = Material(VIOLETS, 2.2, courses(4, 3))
RED_PAINT = Material(REDS, 2.9)
WHITE_PAINT = Material((STONE[0], STONE[2], STONE[3], STONE[4], SAND[3], WHITE[0]), 3.8)
BLUE_PAINT = Material(BLUES, 3.5)
TEAL_PAINT = Material(TEALS, 2.3)
VIOLET_PAINT = Material(VIOLETS, 2.6)
PINK_PAINT = Material((RED[0], RED[1], *PINK, SAND[3]), 2.7)
BLACK_PAINT = Material((INK[0], INK[0], INK[1], STONE[0], STONE[1]), 2.6)
BRASS = Material(YELLOWS, 3.8)
LEAVES = Material(GREENS, 3.2, leafy)
FROND = Material(GREENS, 3.5)
MOSS = Material(GREENS, 3.1, mottled)
WATER = Material(BLUES, 4, ripples, contrast=0.5)
HOLLOW = Material((INK[0],), 0)
LAMPLIGHT = Material(YELLOWS, 4.6, contrast=0.4)
POTION = Material(GREENS, 4.2, ripples, contrast=0)

DIRT = Material((WOOD[1], WOOD[2], WOOD[3], SAND[0], SAND[1]), 2.7, mottled, flat=True)
SAND_FLOOR = Material(CREAMS, 3.2, mottled, flat=True)
PAVING = RUBBLE.but(flat=True)
FOAM = Material(BLUES, 5.2, ripples, contrast=0, flat=True)
