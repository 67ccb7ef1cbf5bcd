"""Measures a decoded file against what a player would notice: clipping, uneven level, clicks."""
from typing import NamedTuple

import numpy as np

import dsp
import effects
import mixer

LOUDNESS_TOLERANCE = 1.5
LONGEST_EFFECT_SECONDS = 1.6
LONGEST_FLOURISH_SECONDS = 4.5


class Reading(NamedTuple):
    name: str
    value: float
    lowest: float = -np.inf
    highest: float = np.inf

    @property
    def passes(self):
        return self.lowest <= self.value <= self.highest

    def __str__(self):
        return f"{self.name} {self.value:7.2f}" + ("" if self.passes else " OUT OF RANGE")


def _peak(sound):
    return Reading("peak dB", dsp.to_decibels(np.abs(sound).max()), highest=-0.5)


def _level(measured, target):
    return Reading("loudness dB", measured, target - LOUDNESS_TOLERANCE, target + LOUDNESS_TOLERANCE)


def _edges(sound):
    return Reading("edges dB", dsp.to_decibels(np.abs(sound[[0, -1]]).max()), highest=-45)


def _seam(loop):
    """The step from the last sample to the first, against the steepest step just either side of it."""
    reach = dsp.samples(0.005)
    steps = np.abs(np.diff(np.concatenate([loop[-reach:], loop[:reach]]), axis=0)).max(axis=1)
    return Reading("seam ratio", steps[reach - 1] / np.delete(steps, reach - 1).max(), highest=1)


def check_music(sound, tune):
    seconds = len(sound) / dsp.RATE
    common = [_peak(sound), _level(dsp.loudness(sound), mixer.LOUDNESS)]
    if tune.loops:
        return [Reading("seconds", seconds, tune.duration - 0.001, tune.duration + 0.001), *common, _seam(sound)]
    return [Reading("seconds", seconds, highest=LONGEST_FLOURISH_SECONDS), *common, _edges(sound)]


def check_effect(sound):
    return [Reading("seconds", len(sound) / dsp.RATE, highest=LONGEST_EFFECT_SECONDS), _peak(sound),
            _level(dsp.burst_loudness(sound), effects.LOUDNESS), _edges(sound)]
