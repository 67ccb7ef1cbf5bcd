"""Palms, leaves, bushes and rocks."""

import math
import random

import numpy as np
from PIL import ImageChops

from common.palette import GRASS, INK, STONE, WOOD
from ..paint import as_mask, blank, from_levels, grid, grown, inked, mix, noise, outlined, pen, put, spline, trimmed

SUNNY = GRASS[1:5]
SHADED = GRASS[0:4]
GLOOMY = (mix(GRASS[0], INK[0], 0.4),) + GRASS[0:3]

HIBISCUS = "..DC... .DDCCC. DDCACCB DCAHACB .CCACB. .CCBBB. ..B.B.."
FRANGIPANI = ".W.W. WWHWd .HGH. WWHdd .d.d."


def frond(length, angle, ramp, droop=0.55):
    """One arching palm leaf that starts at the middle of a square picture. Angles are degrees above east."""
    middle = round(length * 1.5)
    image = blank(2 * middle, 2 * middle)
    draw = pen(image)
    east, south = math.cos(math.radians(angle)), -math.sin(math.radians(angle))
    count = max(7, round(length / 5.2))
    spine = [(middle + east * length * t, middle + south * length * t + droop * length * t * t)
             for t in (step / count for step in range(count + 1))]
    for step, ((x, y), (next_x, next_y)) in enumerate(zip(spine, spine[1:])):
        reach = length * 0.21 * math.sin(math.pi * (0.12 + 0.8 * step / count)) ** 0.8
        heading = math.atan2(next_y - y, next_x - x)
        for side in (-1, 1):
            turn = heading + side * 0.95
            upper = math.sin(turn) < math.sin(heading - side * 0.95)
            span = reach * (0.7 if upper else 1)
            tip = (next_x + math.cos(turn) * span, next_y + math.sin(turn) * span + span * 0.35)
            tone = ramp[2] if upper else ramp[1]
            draw.polygon(((x, y), (next_x + (next_x - x) * 0.25, next_y + (next_y - y) * 0.25), tip), fill=tone)
            if length > 24:
                draw.line((x, y, *tip), fill=ramp[1] if upper else ramp[0])
    draw.line(spine, fill=ramp[3])
    return outlined(image, mix(ramp[0], INK[0], 0.45))


def crown(image, x, y, length, seed, back=SHADED, front=SUNNY):
    chance = random.Random(seed)
    for ramp, angles, size in ((back, (65, 118, -28, 208, 22), 0.9), (front, (92, 172, 4, 142, 40), 1)):
        for angle in angles:
            leaf = frond(length * size * chance.uniform(0.88, 1.05), angle + chance.uniform(-7, 7), ramp)
            put(image, leaf, x - leaf.width // 2, y - leaf.height // 2)


def palm(image, x, y, height, lean, seed=0, leaf_length=None):
    """Plants a palm with its foot at (x, y)."""
    length = leaf_length or height * 0.48
    trunk = blank(*image.size)
    draw = pen(trunk)
    girth = max(1.4, height / 26)
    for rise in range(height):
        share = rise / height
        middle = x + lean * (1 - (1 - share) ** 1.8)
        half = girth * (1.25 - 0.5 * share) + (0.6 if rise % 5 == 4 else 0) + max(0, 2 - rise) * 0.6
        ring = rise % 5 == 0
        for start, end, tone in ((-1, 1, 2), (-1, -0.3, 3), (0.55, 1, 1)):
            draw.line((round(middle + start * half), y - rise, round(middle + end * half), y - rise),
                      fill=WOOD[tone - ring])
    put(image, outlined(trunk, WOOD[0]), -1, -1)
    crown(image, x + lean, y - height, length, seed)
    nut = inked(".33. 3432 3322 .21." if height > 45 else "43 32", WOOD[0])
    for dx, dy in ((-1.0, -0.2), (0, -0.1), (-0.5, 0.4)):
        put(image, nut, x + lean + dx * nut.width, y - height + dy * nut.height)


def blade(image, x, y, length, angle, ramp, breadth=0.2):
    """A broad pointed leaf that grows from (x, y)."""
    east, south = math.cos(math.radians(angle)), -math.sin(math.radians(angle))

    def place(along, aside):
        return (x + (east * along - south * aside) * length,
                y + (south * along + east * aside + 0.3 * along * along * abs(east)) * length)

    spine = [place(step / 10, 0) for step in range(11)]
    draw = pen(image)
    lit = -1 if east > 0 else 1
    edges = {side: spline([place(0, 0), place(0.3, side * breadth * 0.85), place(0.62, side * breadth), place(1, 0)])
             for side in (-1, 1)}
    for side, edge in edges.items():
        draw.polygon(edge + spine[::-1], fill=ramp[2] if side == lit else ramp[1])
        for rib in range(2, 8 if length > 22 else 0):
            draw.line((spine[rib], place(rib / 10 + 0.12, side * breadth * (0.75 if 2 < rib < 7 else 0.5))),
                      fill=ramp[1] if side == lit else ramp[0])
        draw.line(edge, fill=mix(ramp[0], INK[0], 0.45))
    draw.line(spine[1:9], fill=ramp[3])


def fern(image, x, y, length, ramp, seed=0):
    chance = random.Random(seed)
    for angle in (95, 65, 122, 38, 148, 80, 108):
        blade(image, x, y, length * chance.uniform(0.75, 1) * (0.7 if angle in (80, 108) else 1),
              angle + chance.uniform(-8, 8), ramp)


def bush(width, height, ramp, seed, flowers=0):
    """A mound of leaf clusters, lit from the upper left."""
    chance = random.Random(seed)
    image = blank(width + 12, height + 8)
    draw = pen(image)
    draw.ellipse((6, 5, width + 6, 2 * height + 5), fill=ramp[0])
    tufts = []
    for _ in range(width * height // 13):
        angle, out = chance.uniform(0, math.pi), math.sqrt(chance.random())
        tufts.append((-math.sin(angle) * out, math.cos(angle) * out))
    for down, across in sorted(tufts):
        x, y = round(6 + width / 2 * (1 + across)), round(height * (1 + down) + 5)
        tone = min(3, max(1, round(1.1 - down * 1.5 - across * 0.6 + chance.uniform(-0.4, 0.4))))
        for colour, drop in ((ramp[tone - 1], 1), (ramp[tone], 0)):
            draw.polygon([(x + dx, y + dy + drop) for dx, dy in
                          ((-4, 1), (-2, -2), (1, -2), (4, 1), (2, 0), (1, 3), (-1, 0), (-2, 2))], fill=colour)
    for _ in range(flowers):
        put(image, grid(chance.choice((HIBISCUS, FRANGIPANI))), chance.uniform(0.2, 0.85) * width,
            chance.uniform(0.35, 0.85) * height)
    return outlined(trimmed(image), mix(ramp[0], INK[0], 0.45))


def rock(width, height, seed, ramp=STONE):
    """A crag of weathered lumps, each lit from the upper left and shading those behind it."""
    chance = random.Random(seed)
    image = blank(width, height)
    rough = noise(width, height, 4 + width // 12, 3 + height // 10, seed) - 0.5
    y, x = np.mgrid[:height, :width] + 0.5
    lean = chance.choice((-1, 1))
    # The middle, half width and height of each lump, as shares, from the back to the front.
    for middle, half, tall in ((-0.04, 0.33, 1), (0.24, 0.24, 0.6), (-0.29, 0.2, 0.42), (0.04, 0.15, 0.26)):
        across = (x / width - 0.5 - lean * middle) / half
        up = (1 - y / height) / tall
        inside = abs(across) ** 2.4 + up ** 2.4 + 0.2 * abs(across) * up + rough * 0.3 < 0.95
        light = 1.5 - across * 1.1 + up * 1.7 + rough * 1.2
        crack = abs(across + 0.5 * up - 0.4 + rough * 0.5) * half * width < 0.45
        mask = as_mask(inside)
        image.paste(ramp[0], mask=ImageChops.multiply(grown(mask), image.getchannel("A")))
        image.paste(from_levels(np.clip(light, 1, 4.2) - (crack & (up < 0.7)), ramp), mask=mask)
    return outlined(image, INK[1])
