"""What a player does with a strain. Times are in eighths; levels are decibels against the lead."""
from typing import Callable, NamedTuple

from instruments import DRUM_KEYS, KIT, Instrument
from notation import pitch, read_line

LOWEST_BASS_ROOT = pitch("A1")
LOWEST_CHORD_NOTE = pitch("G3")
GHOST_VELOCITY = 58
DRUM_VELOCITY = 96


class Note(NamedTuple):
    start: float
    length: float
    key: int
    velocity: int


class Part(NamedTuple):
    instrument: Instrument
    decibels: float
    play: Callable
    reverb: float = 1.0


def _stress(strain, step):
    if step.start % strain.bar_length == 0:
        return 98
    return 92 if step.length > 1 else 84


def _key_from(lowest, tone):
    return lowest + (tone - lowest) % 12


def _every_bar(strain, pattern):
    """Repeats a pattern of one or more bars to the end of the strain."""
    steps = read_line(pattern, strain.bar_length)
    span = (pattern.count("|") + 1) * strain.bar_length
    for start in range(0, strain.length, span):
        yield from (s._replace(start=start + s.start) for s in steps if start + s.start < strain.length)


def _written(strain, line, octave):
    return [Note(s.start, s.length * 0.94, pitch(s.symbol) + 12 * octave, _stress(strain, s)) for s in line]


def lead(instrument, octave=0, decibels=0):
    return Part(instrument, decibels, lambda strain: _written(strain, strain.melody, octave))


def double(instrument, octave=0):
    return lead(instrument, octave, decibels=-6)


def counter(instrument, octave=0):
    return Part(instrument, -5.5, lambda strain: _written(strain, strain.counter, octave))


def bass(instrument, pattern, octave=0, decibels=-5):
    """The pattern names degrees of the chord: 1, 3, 5 and 8."""
    def play(strain):
        for step in _every_bar(strain, pattern):
            tones = strain.tones_at(step.start)
            above_root = {"1": 0, "3": (tones[1] - tones[0]) % 12, "5": 7, "8": 12}[step.symbol]
            key = _key_from(LOWEST_BASS_ROOT + 12 * octave, tones[0]) + above_root
            yield Note(step.start, step.length * 0.88, key, _stress(strain, step))
    return Part(instrument, decibels, play, reverb=0.3)


def chords(instrument, pattern, octave=0, decibels=-8, strum=0.03):
    """`x` strikes the whole chord; a number picks one note of it, counted upwards from 1."""
    def play(strain):
        for step in _every_bar(strain, pattern):
            keys = sorted(_key_from(LOWEST_CHORD_NOTE + 12 * octave, t) for t in strain.tones_at(step.start))
            if step.symbol != "x":
                keys = [(keys + [key + 12 for key in keys])[int(step.symbol) - 1]]
            for order, key in enumerate(keys):
                yield Note(step.start + order * strum, step.length * 0.85, key, _stress(strain, step) - 10)
    return Part(instrument, decibels, play)


def pad(instrument, octave=0):
    def play(strain):
        for step in strain.chords:
            for tone in strain.tones_at(step.start):
                yield Note(step.start, step.length * 0.98, _key_from(LOWEST_CHORD_NOTE + 12 * octave, tone), 72)
    return Part(instrument, -11, play)


def drums(*patterns, fill=None, crash=False, decibels=-8):
    """Patterns name drums, played softly in brackets. A fill takes the place of the last bar."""
    def play(strain):
        steps = [step for pattern in patterns for step in _every_bar(strain, pattern)]
        if fill:
            last_bar = strain.length - strain.bar_length
            steps = [s for s in steps if s.start < last_bar]
            steps += [s for s in _every_bar(strain, fill) if s.start >= last_bar]
        for step in steps:
            velocity = GHOST_VELOCITY if step.symbol.startswith("(") else DRUM_VELOCITY
            yield Note(step.start, step.length * 0.9, DRUM_KEYS[step.symbol.strip("()")], velocity)
        if crash:
            yield Note(0, strain.bar_length, DRUM_KEYS["crash"], 80)
    return Part(KIT, decibels, play, reverb=0.6)
