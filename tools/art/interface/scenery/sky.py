"""Sky, clouds and whatever lies far away."""

import math
import random

import numpy as np

from common.palette import GOLD, GRASS, PINK, RED, SAND, SEA, STONE, TEAL, VIOLET, WHITE
from ..paint import (as_mask, blank, checker, clipped, from_levels, grid, mix, new_mask, noise, pen, put, rim,
                     silhouette, washed)


def halved(*colours):
    """A ramp with a tone added between each two."""
    tones = [colours[0]]
    for before, after in zip(colours, colours[1:]):
        tones += [mix(before, after), after]
    return tuple(tones)


DAY = halved(mix(SEA[2], SEA[3]), SEA[3], SEA[4], SEA[5]) + (mix(SEA[5], SAND[3], 0.7),)
DUSK = halved(VIOLET[0], VIOLET[1], PINK[0], RED[3], GOLD[2], GOLD[3])
FAIR_CLOUD = (mix(SEA[4], STONE[4], 0.5), mix(SEA[5], STONE[4], 0.25), WHITE[0])
DUSK_CLOUD = (mix(RED[3], GOLD[3]), mix(VIOLET[2], PINK[0], 0.6), mix(PINK[1], RED[3]))

# A cloud's puffs, from the back to the front, each as (x, y, radius) in shares of its size.
CLOUD_TIERS = (
    ((0.4, 0.52, 0.52), (0.6, 0.62, 0.38)),
    ((0.22, 0.8, 0.36), (0.74, 0.82, 0.32), (0.5, 0.9, 0.42)),
    ((0.1, 0.98, 0.24), (0.34, 1.02, 0.3), (0.66, 1.04, 0.28), (0.88, 0.98, 0.24)),
)


def bands(width, height, ramp, seed=0, ripple=0.5):
    """Bands of colour from top to bottom, meeting in streaks and a little dither."""
    depth = np.mgrid[:height, :width][0] / height * len(ramp)
    streaks = (noise(width, height, 60, 3, seed) - 0.5) * ripple
    return from_levels(depth + streaks + (checker(width, height) - 0.5) * 0.16, ramp)


def cloud(width, height, seed, ramp=FAIR_CLOUD):
    """A heap of puffs on a flat base; the ramp is (underside, body, top)."""
    chance = random.Random(seed)
    image = blank(width, height)
    flipped = chance.random() < 0.5
    for tier in CLOUD_TIERS:
        mask, draw = new_mask(width, height)
        for place, level, radius in tier:
            x = (1 - place if flipped else place) * width + chance.uniform(-0.02, 0.02) * width
            y, tall = level * height, radius * height * chance.uniform(0.9, 1)
            wide = min(radius * (width * 0.22 + height * 0.35), x, width - 1 - x)
            draw.ellipse((x - wide, y - tall, x + wide, y + tall), fill=255)
        image.paste(ramp[1], mask=mask)
        for step in range(1, max(3, round(height * 0.26))):
            image.paste(ramp[2], mask=rim(mask, -(step // 2), -step))
    hem = np.mgrid[:height, :width][0] + noise(width, height, 8, 20, seed) * height * 0.2
    return put(image, clipped(silhouette(image, ramp[0]), as_mask(hem > height * 0.98)), 0, 0)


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
