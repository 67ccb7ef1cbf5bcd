"""Beach, meadow, the mown building ground and the pond."""

import numpy as np

from common.palette import WOOD

from ..render.noise import smooth, speckle
from ..render.raster import shifted
from .tones import GRASS_TONES, SAND_TONES, SEA_TONES, pick

LAWN_TONE = 8


def blades(survey):
    """Tiny light and dark ticks of grass."""
    x, y = survey.x, survey.y
    roots = speckle(x, y, 11)
    dark, light = roots > 0.986, roots < 0.012
    dark = dark | shifted(dark, -1, -1) | shifted(dark, 1, -1)
    return 1 * (light | shifted(light, 0, -1)) - dark


def wild_grass(survey):
    """The tone of unmown grass: ragged darker and lighter patches."""
    patches = survey.noise(70, 12) + (speckle(survey.x, (survey.y + survey.x % 2) / 2, 13) - 0.5) * 0.09
    return 5 + np.digitize(patches, (-0.16, 0.02)) + blades(survey) * 1.4


def _beach(pixels, survey):
    x, y, shore = survey.x, survey.y, survey.shore
    grain = speckle(x, y, 14)
    level = np.digitize(shore + survey.noise(14, 8) * 8 + grain * 2, (4, 10, 17)) + 0.0
    level += (shore > 26) & (survey.noise(40, 13) + grain * 0.07 > 0.02)
    ripple = (y + 3 * np.sin(x / 7) + survey.noise(26, 2) * 22) % 7 < 1
    level -= ripple & (shore > 18) & (survey.noise(22, 5) > 0.04)
    level += 1 * (grain > 0.985) - 2 * (grain < 0.012)
    pixels[shore > 0] = pick(SAND_TONES, level)[shore > 0]


def _meadow(pixels, survey):
    grass, lawn = survey.meadow > 0, survey.lawn
    for drop, colour in ((4, SAND_TONES[1]), (3, WOOD[2]), (2, WOOD[1]), (1, GRASS_TONES[3])):
        pixels[shifted(grass, 0, drop)] = colour
    mown = LAWN_TONE + (lawn == 2) + blades(survey) * (survey.noise(26, 2) > -0.08)
    level = np.where(lawn > 0, mown, wild_grass(survey))
    level[(lawn == 0) & shifted(lawn > 0, 0, 1)] = 5
    level[(lawn > 0) & ~shifted(lawn > 0, 0, 1)] = 10
    level[~shifted(grass, 0, -1) | ~shifted(grass, 1, 0)] = 9
    pixels[grass] = pick(GRASS_TONES, level)[grass]


def _pond(pixels, survey):
    depth = np.where(survey.lawn > 0, np.minimum(survey.pond, -1), survey.pond)
    pixels[(depth > -5) & (survey.lawn == 0)] = SAND_TONES[1]
    water = depth > 0
    level = 12 - np.digitize(depth, (3, 9, 18)) + 2 * (smooth(survey.x / 5, survey.y / 1.2, 3) > 0.78)
    pixels[water] = pick(SEA_TONES, level)[water]
    pixels[water & ~shifted(water, 0, 2)] = WOOD[2]


def paint(pixels, survey):
    _beach(pixels, survey)
    _meadow(pixels, survey)
    _pond(pixels, survey)
