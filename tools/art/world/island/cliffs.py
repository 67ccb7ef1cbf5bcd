"""The terraces behind the village and the waterfall that drops from them."""

import numpy as np

from common.palette import INK, SAND, SEA, SKIN, WHITE, WOOD

from ..render.noise import pebbles, smooth, speckle
from ..render.raster import shifted
from .geography import WATERFALL_X
from .land import wild_grass
from .tones import GRASS_TONES, SEA_TONES, pick

ROCK_TONES = (INK[1], WOOD[0], SKIN[0], WOOD[2], WOOD[3], SAND[0], SAND[1])
SPRING_Y, BRINK_Y, PLUNGE_Y = 640, 686, 724


def _shade(pixels, where):
    pixels[where, :3] = pixels[where, :3] * np.array([0.72, 0.8, 0.86])


def _terrace(pixels, survey, grass, depth, foot, wall):
    plan = shifted(depth > 0, 0, -foot)
    _shade(pixels, shifted(plan, 5, 4) & ~plan)

    # Sweep the outline upwards; each wall pixel remembers its height and how far it is turned to the sun.
    facing = shifted(shifted(depth, -3, 0) - shifted(depth, 3, 0), 0, -foot) / 6
    height, sunward = np.full(plan.shape, -1), np.zeros(plan.shape)
    for step in range(wall):
        layer = shifted(plan, 0, -step)
        height[layer] = step
        sunward[layer] = shifted(facing, 0, -step)[layer]
    top = shifted(plan, 0, -wall)
    face = (height >= 0) & ~top
    x, y, height = survey.x[face], survey.y[face], height[face]

    rim, value, lit = pebbles(x / 11, y / 19 + smooth(x / 9, y / 9) * 0.3, foot)
    level = 3.2 + sunward[face] * 1.3 + (value - 0.5) * 1.3 + (lit - 0.5) * 2.6 + (height / wall - 0.5) * 1.2
    level -= 0.8 * ((height + value * 9) % 8 < 1)
    level = np.where(rim < 0.09, np.minimum(level - 1.8, 1.6), level)
    vines = np.maximum(smooth(x / 2.2, x * 0, 5) * smooth(x / 23, x * 0, 6) - 0.42, 0) * 60
    fringe = 1.5 + smooth(x / 3, x * 0, foot) * 4 + vines
    below = wall - height - fringe
    level -= 1.8 * (below < 2.5) + 1.5 * (height < 1)
    moss = pick(GRASS_TONES, 3.4 + 2 * (below < -2.5) + (speckle(x, y / 2) - 0.5) * 2.5)
    pixels[face] = np.where((below < 0)[:, None], moss, pick(ROCK_TONES, level))

    level = np.select([~shifted(top, 0, 1), ~shifted(top, 0, -2)], [2, 10], grass + foot / 40)
    pixels[top] = pick(GRASS_TONES, level[top])


def _waterfall(pixels, survey):
    x, y = survey.x, survey.y
    falling = y > BRINK_Y - (x - WATERFALL_X) ** 2 / 60
    aside = abs(x - WATERFALL_X - np.where(falling, 0, 3 * np.sin((y - BRINK_Y) / 7)))
    half = 11 + np.clip(y - BRINK_Y, 0, 40) / 12
    course = (y > SPRING_Y) & (y < PLUNGE_Y)
    pixels[course & (aside < half + 1.5)] = WOOD[0]
    streaks = 11.5 + (smooth(x / 1.3, y / 13, 2) - 0.5) * 7 + 4 * (y < BRINK_Y + 3) - 2 * (x - WATERFALL_X > 7)
    level = np.where(falling, streaks, 9.5 + 3 * (smooth(x / 3, y / 2, 2) > 0.65))
    water = course & (aside < half)
    pixels[water] = pick(SEA_TONES, level[water])
    spray = np.hypot(x - WATERFALL_X, (y - PLUNGE_Y - 1) * 2.6) + survey.noise(4, 3) * 22
    pixels[(spray < 24) | ((abs(spray - 32) < 1.2) & (survey.pond > 2) & (y > PLUNGE_Y))] = SEA[5]
    pixels[spray < 18] = WHITE[0]


def paint(pixels, survey):
    grass = wild_grass(survey)
    for terrace in survey.terraces:
        _terrace(pixels, survey, grass, *terrace)
    _waterfall(pixels, survey)
