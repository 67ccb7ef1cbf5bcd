"""Wide areas of ground need gentler steps than sprites: the palette's ramps with half-tones between."""

import numpy as np

from common.palette import GRASS, SAND, SEA


def _with_steps(ramp, steps):
    places = np.arange((len(ramp) - 1) * steps + 1) / steps
    channels = [np.interp(places, range(len(ramp)), channel) for channel in zip(*ramp)]
    return np.rint(channels).T.astype(np.uint8)


SEA_TONES = _with_steps(SEA, 3)
GRASS_TONES = _with_steps(GRASS, 3)
SAND_TONES = _with_steps(SAND, 2)


def pick(tones, level):
    return np.asarray(tones, np.uint8)[np.clip(np.rint(level), 0, len(tones) - 1).astype(int)]
