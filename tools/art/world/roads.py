"""The sixteen road tiles and the harbour's boardwalk."""

import numpy as np
from PIL import Image

from common.palette import GRASS, SAND, WOOD

from . import materials as made
from .render import Model, render
from .render.noise import pebbles, smooth, speckle
from .render.raster import shifted

TILE = (64, 32)
HALF_WIDTH = 8.5
# A tile's number has one bit for each way it leads: up-left, up-right, down-right, down-left.
WAYS = ((-1, 0), (0, -1), (1, 0), (0, 1))


def ground_coordinates():
    """The model's x and y under every pixel of a tile."""
    down, right = np.indices(TILE[::-1]) + 0.5
    right, down = right - TILE[0] / 2, down - TILE[1] / 2
    return down + right / 2, down - right / 2


def road_tile(mask):
    """A sandy lane set with flat stones. Its fringe is the same at every tile's edge, so lanes join."""
    x, y = ground_coordinates()
    distance = np.hypot(x, y) - (1.5 if mask == 0 else 0.5)
    for bit, (along_x, along_y) in enumerate(WAYS):
        if mask >> bit & 1:
            ahead = x * along_x + y * along_y > 0
            distance = np.minimum(distance, np.where(ahead, abs(x * along_y + y * along_x), np.inf))
    from_edge = 16 - np.maximum(abs(x), abs(y))
    distance = distance + (smooth(x / 2.6, y / 2.6, mask) - 0.5) * 2.6 * np.clip(from_edge / 3, 0, 1)
    lane = distance < HALF_WIDTH

    pixels = np.zeros((*x.shape, 4), np.uint8)
    pixels[distance < HALF_WIDTH + 1.2] = GRASS[2]
    pixels[lane] = SAND[0]
    pixels[lane & (distance < HALF_WIDTH - 2.5) & (smooth(x / 3, y / 3, 5) > 0.55)] = WOOD[4]
    pixels[lane & (speckle(x, y, mask) > 0.93)] = WOOD[3]
    rim, value, lit = pebbles(x / 5.2, y / 5.2, mask)
    stone = (rim > 0.2) & (distance < HALF_WIDTH - 1.8) & (value > 0.22) & (from_edge > 0.5)
    pixels[shifted(stone, 0, 1) & lane] = WOOD[3]
    pixels[stone] = SAND[1]
    pixels[stone & (value > 0.6) & (lit > 0.42)] = SAND[2]
    pixels[lane & ~shifted(lane, 0, 1, True) & (from_edge > 0.6)] = WOOD[2]
    pixels[from_edge < -0.6] = 0
    return Image.fromarray(pixels)


def boardwalk():
    """Runs from up-left to down-right and hides the road tile beneath it."""
    m = Model()
    m.box((-16.5, 17), (-10.5, 10.5), (0, 0.8), made.DARK_TIMBER, made.DECK.but(texture=made.staves, flat=True))
    for y in (-10.5, 10.5):
        m.box((-16.5, 17), (y - 0.5, y + 0.5), (0, 1.2), made.TIMBER.but(flat=True))
    return render(m, TILE, (32, 16))
