"""Reads the written music.

A line is bars between `|`. A bar is steps such as `F#5:2`: a symbol and its length in eighth
notes (one if left out); `r` rests. A chord line has one or more chords to a bar, sharing it evenly.
"""
import re
from typing import NamedTuple

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10)}


class Step(NamedTuple):
    start: float
    length: float
    symbol: str

    @property
    def end(self):
        return self.start + self.length


def pitch(name):
    """The MIDI key of a note name; C4 is middle C."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + LETTERS[letter] + ACCIDENTALS[accidental]


def chord_tones(name):
    """Pitch classes, root first."""
    letter, accidental, shape = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return [(LETTERS[letter] + ACCIDENTALS[accidental] + tone) % 12 for tone in CHORD_SHAPES[shape]]


def read_line(text, bar_length):
    steps, now = [], 0.0
    for number, bar in enumerate(text.split("|"), 1):
        for word in bar.split():
            symbol, _, written_length = word.partition(":")
            length = float(written_length or 1)
            if symbol != "r":
                steps.append(Step(now, length, symbol))
            now += length
        if now != number * bar_length:
            raise ValueError(f"bar {number} is not {bar_length} eighths long: {bar.strip()}")
    return steps


def read_chords(text, bar_length):
    steps = []
    for number, bar in enumerate(text.split("|")):
        names = bar.split()
        share = bar_length / len(names)
        steps += [Step(number * bar_length + i * share, share, name) for i, name in enumerate(names)]
    return steps


def sounding(steps, time):
    """The symbol that is heard at a time, or None."""
    return next((step.symbol for step in steps if step.start <= time < step.end), None)
