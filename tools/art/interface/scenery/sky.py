"""Sky, clouds and whatever lies far away."""

import math
import random

import numpy as np

from common.palette import GOLD, GRASS, PINK, RED, SAND, SEA, STONE, TEAL, VIOLET, WHITE
from ..paint import (as_mask, blank, checker, clipped, from_levels, grid, mix, noise, pen, put, washed)


def halved(*colours):
    """A ramp with a tone added between each two."""
    tones = [colours[0]]
    for before, after in zip(colours, colours[1:]):
        tones += [mix(before, after), after]
    return tuple(tones)


DAY = halved(mix(SEA[2], SEA[3]), SEA[3], SEA[4], SEA[5]) + (mix(SEA[5], SAND[3], 0.7),)
DUSK = halved(VIOLET[0], VIOLET[1], PINK[0], RED[3], GOLD[2], GOLD[3])
FAIR_CLOUD = (mix(SEA[4], STONE[4], 0.55), mix(SEA[5], WHITE[0], 0.4), WHITE[0])
DUSK_CLOUD = (mix(RED[3], GOLD[3]), mix(PINK[0], RED[3]), mix(VIOLET[2], PINK[0]))


def bands(width, height, ramp, seed=0, ripple=0.5):
    """Bands of colour from top to bottom, meeting in streaks and a little dither."""
    depth = np.mgrid[:height, :width][0] / height * len(ramp)
    streaks = (noise(width, height, 60, 3, seed) - 0.5) * ripple
    return from_levels(depth + streaks + (checker(width, height) - 0.5) * 0.16, ramp)


def cloud(width, height, seed, ramp=FAIR_CLOUD):
    """A heap of puffs on a flat base; the ramp is (underside, body, top)."""
    chance = random.Random(seed)
    image = blank(width, height)
    draw = pen(image)
    puffs = []
    for _ in range(width // 3):
        along = chance.uniform(0.1, 0.9)
        room = height * math.sin(along * math.pi) ** 2
        radius = max(2.5, min(room * chance.uniform(0.25, 0.45), width * min(along, 1 - along) - 1))
        puffs.append((along * width, height - chance.uniform(0.05, 1) * max(room - radius - 1, 1), radius))
    for x, y, radius in sorted(puffs, key=lambda puff: puff[1]):
        wide = radius * 1.25
        draw.ellipse((x - wide, y - radius, x + wide, y + radius), fill=ramp[1])
        draw.ellipse((x - wide, y - radius, x + wide * 0.7, y + radius * 0.55), fill=ramp[2])
    rows = np.mgrid[:height, :width][0]
    hem = rows + noise(width, height, 7, 20, seed) * height * 0.25
    for colour, level in ((ramp[1], 0.9), (ramp[0], 1.02)):
        put(image, clipped(clipped(blank(width, height, colour), as_mask(hem > height * level)),
                           image.getchannel("A")), 0, 0)
    draw.line((0, height - 1, width, height - 1), fill=ramp[0])
    return image


def isle(width, height, seed, haze, peaks=((0.45, 1.0, 0.3), (0.72, 0.55, 0.2)), mist=SEA[4]):
    """Crags above jungle above a beach. A peak is (place, height, spread), in shares of the size."""
    y, x = np.mgrid[:height, :width]
    along, up = x / width, (height - y) / height
    rough = noise(width, 1, 5, 1, seed)[0] * 0.12
    image = blank(width, height)
    rock = (mix(STONE[1], TEAL[0], 0.4), mix(STONE[2], TEAL[1], 0.25), mix(STONE[3], SAND[1], 0.4))
    for place, top, spread in peaks:
        ridge = top * np.minimum(1.08 - (abs(along - place) / spread) ** 0.85 * 0.9, 0.93) - rough + 0.06
        fan = (along - place) / (top * 1.25 - up + 0.01).clip(0.05) / spread
        gullies = np.sin(fan * 9 + noise(width, height, 6, 5, seed + 1) * 4)
        put(image, clipped(from_levels(1.4 - fan * 1.6 + gullies * 0.7, rock), as_mask(up < ridge)), 0, 0)
    chance = random.Random(seed)
    draw = pen(image)
    crowns = []
    for _ in range(width * height // 22):
        place = chance.uniform(0.05, 0.95)
        reach = 0.12 * math.sin(place * math.pi) + max(
            top * 0.42 * (1 - abs(place - peak) / spread / 1.5) for peak, top, spread in peaks)
        crowns.append((height - 2 - chance.random() * max(reach, 0.03) * height, place * width))
    size = 2 + height // 35
    for top, left in sorted(crowns):
        draw.ellipse((left - size, top - size + 1, left + size, top + size), fill=GRASS[1])
        draw.ellipse((left - size, top - size + 1, left + size - 2, top), fill=chance.choice(GRASS[2:4]))
    draw.rectangle((2, height - 2, width - 3, height), fill=SAND[2])
    draw.line((0, height - 1, width, height - 1), fill=WHITE[0])
    return washed(image, mist, haze)


def gulls(image, places, letter="W"):
    poses = ("WW...WW ..W.W.. ...W...", ".WW.WW. W..W..W")
    for index, (x, y) in enumerate(places):
        put(image, grid(poses[index % 2].replace("W", letter)), x, y)
