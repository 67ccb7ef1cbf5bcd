"""Open water, shallows and surf."""

import numpy as np

from common.palette import WHITE

from ..render.noise import pebbles, speckle
from .tones import SEA_TONES, pick

# Open water repeats, so that its tiles are shared.
REPEAT = (256, 128)
WAVELET_CELL = (32, 16)
# Distances from the shore at which the water becomes one tone lighter.
SHELVES = (-165, -120, -84, -56, -34, -18, -8)
DEEPEST_TONE = 5


def _wavelets(x, y):
    """Little crests, light above and dark below: one at a chance place in most cells."""
    x, y = x % REPEAT[0], y % REPEAT[1]
    column, row = x // WAVELET_CELL[0], y // WAVELET_CELL[1]
    half = 3 + np.floor(speckle(column, row, 1) * 5)
    across = x % WAVELET_CELL[0] - 8 - np.floor(speckle(column, row, 2) * 16)
    down = y % WAVELET_CELL[1] - 2 - np.floor(speckle(column, row, 3) * 10) - np.rint(1.8 * np.sqrt(abs(across) / half))
    chance = speckle(column, row, 4)
    crest = (abs(across) <= half) & (chance > 0.3)
    glint = (abs(across) < 2) & (chance > 0.8)
    return np.select([crest & (down == 0), crest & (down == 1) & (abs(across) < half - 1)], [2 + 4 * glint, -1])


def paint(survey):
    x, y, shore = survey.x, survey.y, survey.shore
    dashes = speckle((x + speckle(y, y) * 5) / 5, y, 6) - 0.5
    depth = shore + np.clip(-shore / 70, 0, 1) * (survey.noise(90, 7) * 70 + dashes * 16) + dashes * 2
    level = DEEPEST_TONE + np.digitize(depth, SHELVES)

    shallow = (depth > SHELVES[2]) & (shore < 0)
    wobble = survey.noise(14, 8)[shallow]
    rim = pebbles(x[shallow] / 19 + wobble, y[shallow] / 10 - wobble, 3)[0]
    level[shallow] += (rim < 0.08) & (survey.noise(26, 2)[shallow] > -0.06)
    level -= 1 * ((survey.noise(22, 5) > 0.15) & (depth > SHELVES[1]) & (depth < SHELVES[4]))
    level += np.where(depth < SHELVES[3], _wavelets(x, y), 0)

    lapping = shore + survey.noise(14, 8) * 9
    for distance, gaps, tone in ((-30, 0.04, 13), (-15, -0.08, 15)):
        strength = survey.noise(40, tone) - gaps
        level[(abs(lapping - distance) < np.minimum(0.7 + strength * 8, 1.9)) & (strength > 0)] = tone
    level[lapping > -7] = 14
    pixels = pick(SEA_TONES, level)
    pixels[(lapping > -3.5) | (shore > -1.8)] = WHITE[0]
    return pixels
