"""Performs a tune and mixes it. Each part is levelled by measurement, so any instrument can take any role."""
import numpy as np

import dsp
import sampler

LOUDNESS = -15
CEILING = dsp.gain(-2)
HALL_SECONDS = 1.7
HALL_LEVEL = 0.32
TAIL_SECONDS = 6
FLOURISH_RING_SECONDS = 0.8
TIMING_SLACK_SECONDS = 0.006
VELOCITY_SLACK = 5


def _perform(tune, strain, part, random):
    notes = [(tune.seconds(note.start) + random.uniform(0, TIMING_SLACK_SECONDS), tune.seconds(note.length),
              note.key, note.velocity + random.randint(-VELOCITY_SLACK, VELOCITY_SLACK + 1))
             for note in part.play(strain)]
    sound = sampler.play(part.instrument, notes)[:dsp.samples(tune.seconds(strain.length) + sampler.RELEASE_SECONDS)]
    return dsp.fade(sound, 0.001, 0.5) * dsp.gain(part.decibels - dsp.loudness(sound))


def _mix_with_tail(tune):
    random = np.random.RandomState(1)
    length = dsp.samples(tune.duration + TAIL_SECONDS)
    mix, send = np.zeros((length, 2)), np.zeros(length)
    eighths = 0
    for strain, parts, decibels in tune.form:
        start = dsp.samples(tune.seconds(eighths))
        for part in parts:
            sound = _perform(tune, strain, part, random) * dsp.gain(decibels)
            angle = (part.instrument.pan + 1) * np.pi / 4
            mix[start:start + len(sound)] += np.outer(sound, (np.cos(angle), np.sin(angle)))
            send[start:start + len(sound)] += sound * part.reverb
        eighths += strain.length
    for side in range(2):
        hall = dsp.reverb(send, HALL_SECONDS, seed=side)[:length]
        mix[:, side] = dsp.band(mix[:, side] + HALL_LEVEL * hall, 35, 16000)
    return mix


def render(tune):
    mix = _mix_with_tail(tune)
    if tune.loops:
        # What still rings at the end is heard over the first bar, as it would be on a repeat.
        mix, tail = np.split(mix, [dsp.samples(tune.duration)])
        mix[:len(tail)] += tail
    else:
        mix = dsp.fade(mix[:dsp.samples(tune.duration + FLOURISH_RING_SECONDS)], 0.003, FLOURISH_RING_SECONDS)
    return dsp.limit(mix * dsp.gain(LOUDNESS - dsp.loudness(mix)), CEILING)
