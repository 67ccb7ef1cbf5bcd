"""The chart on which the crew is drawn up before a battle, and its markers."""

import math

import numpy as np

from common.palette import RED, SAND, SEA, WHITE, WOOD
from .materials import parchment
from .paint import (as_mask, blank, clipped, disc_mask, faded, grid, grown, mix, noise, outlined, pen, put,
                    silhouette)

WIDTH, HEIGHT = 520, 136
FADED_INK = mix(SAND[0], WOOD[2], 0.4)
SQUARE = (34, 32)
# Round the point at which a pirate's feet stand.
FOOTPRINT = (2, 17, 32, 30)

WHALE = """
    .....3.3.................
    ....3.3.3................
    ......3..................
    ....333333...........3..3
    ..33......333........3333
    .3...........33.......33.
    3..............33....3.3.
    3...3............3333..3.
    3.....................3..
    33333...3..3.........3...
    .3.......33........33....
    ..33333333333333333......"""


def _compass(draw, x, y, radius):
    draw.ellipse((x - radius + 5, y - radius + 5, x + radius - 5, y + radius - 5), outline=FADED_INK)
    for point in (1, 3, 5, 7, 0, 2, 4, 6):
        turn = point * math.pi / 4
        reach = radius * (0.6 if point % 2 else 1)
        tip = (x + reach * math.sin(turn), y - reach * math.cos(turn))
        for side, colour in ((-1, SAND[3]), (1, RED[1] if point == 0 else WOOD[2])):
            shoulder = (x + 4.5 * math.sin(turn + side * math.pi / 4), y - 4.5 * math.cos(turn + side * math.pi / 4))
            draw.polygon(((x, y), shoulder, tip), fill=colour, outline=FADED_INK if side < 0 else colour)


def _coasts(paper):
    """Land inked in along the edges, clear of both sides' places."""
    y, x = np.mgrid[:HEIGHT, :WIDTH]
    height = noise(WIDTH, HEIGHT, 16, 12, 4) * 0.7 + noise(WIDTH, HEIGHT, 5, 4, 5) * 0.2
    for left, top, across, down in ((128, 0, 70, 22), (420, 136, 90, 26), (20, 136, 50, 30), (470, 0, 70, 26)):
        height += np.clip(1.5 - np.hypot((x - left) / across, (y - top) / down), 0, 1)
    land = as_mask(height > 1.05)
    paper.paste(mix(SAND[2], SEA[4], 0.4), mask=grown(grown(grown(grown(land)))))
    paper.paste(FADED_INK, mask=grown(land))
    paper.paste(SAND[1], mask=land)
    paper.paste(mix(SAND[1], SAND[0]), mask=as_mask((height > 1.35) & ((x + y) % 4 == 0)))


def chart():
    paper = parchment(WIDTH, HEIGHT, seed=12)
    draw = pen(paper)
    for x in range(30, WIDTH, 46):
        draw.point([(x, y) for y in range(0, HEIGHT, 2)], fill=SAND[1])
    for y in range(22, HEIGHT, 46):
        draw.point([(x, y) for x in range(0, WIDTH, 2)], fill=SAND[1])
    _coasts(paper)
    _compass(draw, 42, 38, 22)
    # The front line slants as the rows do.
    for step in range(0, 104, 8):
        draw.line((290 - step, 18 + step, 286 - step, 22 + step), fill=RED[2], width=2)
    put(paper, silhouette(grid(WHALE), FADED_INK), 262, 113)
    for x, y in ((84, 24), (214, 16), (336, 18), (130, 120), (430, 70), (316, 112), (30, 84)):
        put(paper, silhouette(grid("3...3...3 .333.333."), SAND[0]), x, y)
    put(paper, grid("BB...BB .BB.BB. ..BBB.. .BB.BB. BB...BB"), 412, 120)
    draw.rectangle((15, 6, WIDTH - 16, HEIGHT - 7), outline=FADED_INK)
    rows = np.mgrid[:HEIGHT, :WIDTH][0]
    tear = noise(WIDTH, 1, 7, 1, 3)[0] ** 3 * 3
    sheet = clipped(paper, as_mask((rows > 1.5 + tear) & (rows < HEIGHT - 3 - tear[::-1])))
    image = outlined(sheet.crop((1, 1, WIDTH - 1, HEIGHT - 1)), WOOD[0])
    roll = outlined(grid(" ".join([".bbbbaaa.", "bca333aba"] + ["bcddccbaa"] * (HEIGHT - 5) + [".bccbbaa."])), WOOD[0])
    return put(put(image, roll, 0, 0), roll, WIDTH - roll.width, 0)


def place_marker():
    """A ring inked on the chart, round a cross."""
    image = blank(*SQUARE)
    draw = pen(image)
    left, top, right, bottom = FOOTPRINT
    draw.ellipse((left, top + 1, right, bottom + 1), fill=SAND[3])
    draw.ellipse(FOOTPRINT, fill=SAND[0], outline=WOOD[1])
    draw.ellipse((left + 2, top + 2, right - 2, bottom - 1), fill=SAND[1])
    return put(image, grid("33.....33 ..33.33.. ....3.... ..33.33.. 33.....33"), 13, 22)


def glow():
    """White, because the game tints it."""
    image = blank(*SQUARE)
    pen(image).ellipse(FOOTPRINT, fill=faded(WHITE[0], 170), outline=WHITE[0], width=2)
    return image


def pictures():
    yield "map", chart()
    yield "placeMarker", place_marker()
    yield "selectionGlow", glow()
    destination = blank(40, 40, WHITE[0])
    destination.putalpha(disc_mask(40))
    yield "destinationMarker", destination
