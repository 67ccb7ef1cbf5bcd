"""What the interface is built of: timber, parchment, rope and brass."""

import random

import numpy as np
from PIL import Image

from common.palette import INK, SAND, WOOD
from .paint import (blank, checker, clipped, from_levels, grid, mix, noise, outlined, pen, put, rim,
                    rounded_mask)

DARK_WOOD = WOOD[0:3]
OAK = WOOD[1:4]
PINE = WOOD[2:5]
DRIFTWOOD = (WOOD[3], SAND[1], SAND[3])

PAPER = (SAND[1], mix(SAND[1], SAND[2]), mix(SAND[1], SAND[2], 0.8), SAND[2], mix(SAND[2], SAND[3], 0.4))
PALE_PAPER = (SAND[2], mix(SAND[2], SAND[3]), mix(SAND[2], SAND[3], 0.8), SAND[3], SAND[3])
OLD_PAPER = (SAND[0], mix(SAND[0], SAND[1]), mix(SAND[0], SAND[1], 0.8), SAND[1], mix(SAND[1], SAND[2], 0.4))

NAIL = grid("HF FE")
STUD = grid(".kk. kHFk kFEk .kk.")


def grain(width, height, ramp, seed, knots=True):
    """Timber that runs across; the ramp is (shadow, body, light)."""
    dark, base, light = ramp
    chance = random.Random(seed)
    image = blank(width, height, base)
    draw = pen(image)
    streaks = (mix(base, dark, 0.4), mix(base, dark, 0.4), mix(base, light, 0.35))
    for _ in range(width * height // 42):
        x, y = chance.randrange(-8, width), chance.randrange(height)
        length, colour = chance.randint(4, 16), chance.choice(streaks)
        draw.line((x, y, x + length, y), fill=colour)
        if chance.random() < 0.4:
            draw.line((x + length + 1, y + 1, x + length + 6, y + 1), fill=colour)
    for _ in range(width * height // 1500 if knots and height > 6 else 0):
        x, y = chance.randrange(width), chance.randrange(2, height - 2)
        draw.ellipse((x - 4, y - 2, x + 4, y + 2), fill=base, outline=streaks[0])
        draw.line((x - 1, y, x + 1, y), fill=dark)
    return image


def plank(width, height, ramp, seed=0, radius=0, knots=True):
    """A board with a lit upper edge and a shaded lower one."""
    mask = rounded_mask(width, height, radius)
    image = clipped(grain(width, height, ramp, seed, knots), mask)
    for colour, step in ((ramp[2], (-1, 0)), (ramp[0], (1, 0)), (ramp[2], (0, -1)), (ramp[0], (0, 1))):
        image.paste(colour, mask=rim(mask, *step))
    return image


def post(width, height, ramp, seed=0):
    return plank(height, width, ramp, seed).transpose(Image.TRANSPOSE)


def parchment(width, height, ramp=PAPER, seed=0, browning=9):
    """Mottled paper, browned towards its edges."""
    y, x = np.mgrid[:height, :width]
    inset = np.minimum(np.minimum(x, width - 1 - x), np.minimum(y, height - 1 - y))
    blotches = noise(width, height, 22, 13, seed) * 0.7 + noise(width, height, 5, 3, seed + 1) * 0.3
    levels = np.minimum(inset / browning, 1) * 3 + (blotches - 0.25) * 2 + checker(width, height) * 0.15
    image = from_levels(levels, ramp)
    chance = random.Random(seed)
    for _ in range(width * height // 500):
        left, top = chance.randrange(width), chance.randrange(height)
        pen(image).line((left, top, left + chance.randrange(3), top), fill=ramp[1])
    return image


def rope(length):
    """Five pixels thick, laid across."""
    twist = grid("1111 cb2c b2cb 2aaa 1111")
    image = blank(length, 5)
    for x in range(0, length, twist.width):
        image.paste(twist, (x, 0))
    return image


def nail_corners(image, inset, bottom=0, nail=NAIL):
    for x in (inset, image.width - inset - nail.width):
        for y in (inset, image.height - inset - nail.height - bottom):
            put(image, nail, x, y)
    return image


def recess(filling, shade=SAND[0], radius=2, line=WOOD[0]):
    """Sinks a filling into whatever it is laid on; two pixels larger each way."""
    mask = rounded_mask(*filling.size, radius)
    image = clipped(filling, mask)
    image.paste(shade, mask=rim(mask, 0, -1))
    image.paste(shade, mask=rim(mask, -1, 0))
    return outlined(image, line)


def slab(width, height, ramp, seed=0, radius=3, depth=3, knots=False):
    """An outlined board that stands out by its depth: the body of every button."""
    body = clipped(blank(width - 2, height - 2, mix(ramp[0], INK[1], 0.4)),
                   rounded_mask(width - 2, height - 2, radius))
    return outlined(put(body, plank(width - 2, height - 2 - depth, ramp, seed, radius, knots), 0, 0))
