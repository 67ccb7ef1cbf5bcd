"""Open sea, and sand with the surf along it."""

import math
import random

import numpy as np

from common.palette import SAND, SEA, TEAL, WHITE
from ..paint import as_mask, blank, checker, clipped, faded, from_levels, grid, mix, noise, pen, put
from .sky import bands, halved

DEEP = halved(SEA[3], SEA[2], SEA[1])
LAGOON = halved(SEA[2], SEA[3], SEA[4])
BEACH = (mix(SAND[0], SAND[1]), SAND[1], mix(SAND[1], SAND[2]), SAND[2], mix(SAND[2], SAND[3]))

SHELLS = (".R.R. RWRRQ .RRQ. ..Q..", "..D.. DDDCC .DCC. .D.C.", ".xv. xvut", ".dW. dcdb .ab.")


def _wave(draw, x, y, length, water, foam):
    """A crest with a shaded trough under it."""
    rise = length / 7
    for step in range(length):
        share = step / length
        lift = round(rise * (share / 0.6 if share < 0.6 else (1 - share) / 0.4) ** 2)
        draw.line((x + step, y - lift + 1, x + step, y + (0.2 < share < 0.9)), fill=mix(water, SEA[0], 0.22))
        draw.point((x + step, y - lift), fill=foam if foam and 0.38 < share < 0.76 else mix(water, SEA[5], 0.35))


def sea(width, height, ramp, seed, swell=26, foam=SEA[5]):
    """Water whose waves grow from specks at the top to the length of the swell at the bottom."""
    water = bands(width, height, ramp, seed, ripple=1.3)
    image = water.copy()
    draw = pen(image)
    chance = random.Random(seed)
    y = 2.0
    while y < height:
        length = 4 + (swell - 4) * y / height
        x = -chance.uniform(0, length * 2)
        while x < width:
            top = min(height - 1, round(y + chance.uniform(-1, 1) * length / 9))
            tone = water.getpixel((min(max(int(x), 0), width - 1), top))
            _wave(draw, int(x), top, round(length * chance.uniform(0.7, 1.2)), tone,
                  foam if chance.random() < 0.3 else None)
            x += length * chance.uniform(1.2, 3.4) + chance.uniform(0, 26)
        y += 1.6 + length / 3.6
    return image


def sand(width, height, seed):
    chance = random.Random(seed)
    dunes = noise(width, height, 60, 11, seed) * 0.75 + noise(width, height, 9, 3, seed + 1) * 0.25
    image = from_levels(1.2 + dunes * 3.2 + checker(width, height) * 0.14, BEACH)
    draw = pen(image)
    for _ in range(width * height // 700):
        x, y = chance.randrange(width), chance.randrange(height)
        for step in range(chance.randint(4, 12)):
            draw.point((x + step, y + round(math.sin(step / 2))), fill=SAND[1])
    for _ in range(width * height // 260):
        draw.point((chance.randrange(width), chance.randrange(height)), fill=chance.choice((BEACH[0], SAND[3])))
    for _ in range(width * height // 4200):
        put(image, grid(chance.choice(SHELLS)), chance.randrange(width), chance.randrange(height))
    return image


def beach(image, coast, seed, seawards):
    """Lays sand over the water on one side of a coast (a y for each x); seawards is +1 or -1."""
    width, height = image.size
    y, x = np.mgrid[:height, :width]
    out = (y - coast[None, :]) * seawards
    scallop = abs(np.sin(x / 11 + noise(width, 1, 40, 1, seed)[0] * 4)) * 2.5
    lace = noise(width, height, 6, 2, seed)
    layers = (
        (SEA[4], out + lace * 7 < 17),
        (SEA[5], (abs(out + np.roll(scallop, 17, axis=1) - 12) < 0.7) & (noise(width, height, 20, 9, seed) > 0.35)),
        (mix(SEA[4], SAND[2], 0.45), out + lace * 4 < 8),
        (WHITE[0], out - lace * 4 + scallop < 1.5),
        (BEACH[0], out + scallop < 0),
        (SAND[1], out + lace * 3 < -4),
    )
    for colour, where in layers:
        put(image, clipped(blank(width, height, colour), as_mask(where)), 0, 0)
    put(image, clipped(sand(width, height, seed), as_mask(out + lace * 4 < -7)), 0, 0)


def wake(image, x, y, width, seed=0):
    """Foam where something stands in the water."""
    chance = random.Random(seed)
    draw = pen(image)
    for _ in range(width // 2):
        left, drop = x + chance.uniform(-0.55, 0.5) * width, chance.choice((-1, -1, 0, 0, 1, 3))
        draw.line((left, y + drop, left + chance.randint(1, 5), y + drop), fill=WHITE[0] if drop < 1 else SEA[4])


def shoal(image, x, y, width, height, seed):
    """Paler water over a reef."""
    rows, columns = np.mgrid[:image.height, :image.width]
    out = np.hypot((columns - x) / width, (rows - y) / height) + noise(*image.size, 18, 3, seed) * 0.45
    for reach in (1.25, 0.95, 0.68):
        put(image, clipped(blank(*image.size, faded(TEAL[2], 50)), as_mask(out < reach)), 0, 0)
