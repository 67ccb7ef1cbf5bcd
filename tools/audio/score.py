"""A tune as strains (chords, melody, counter-melody) and the order and scoring they are played in."""
from dataclasses import dataclass
from typing import NamedTuple

from notation import chord_tones, pitch, read_chords, read_line, sounding

HELD_EIGHTHS = 2
SECOND_AND_SIXTH = (2, 9)
SEMITONE_CLASHES = (1, 11)


class Strain:
    def __init__(self, bar_length, chords, melody=None, counter=None):
        self.bar_length = bar_length
        self.bars = chords.count("|") + 1
        self.length = self.bars * bar_length
        self.chords = read_chords(chords, bar_length)
        self.melody = self._read(melody)
        self.counter = self._read(counter)
        self._check_lines_agree()

    def tones_at(self, time):
        return chord_tones(sounding(self.chords, time))

    def _read(self, text):
        if text is None:
            return []
        if text.count("|") + 1 != self.bars:
            raise ValueError(f"the line does not have {self.bars} bars: {text}")
        line = read_line(text, self.bar_length)
        for step in line:
            self._check_fits_chord(step)
        return line

    def _check_fits_chord(self, step):
        """Short notes may pass; one that is held or opens a bar is in the chord or colours it."""
        if step.length < HELD_EIGHTHS and step.start % self.bar_length:
            return
        tones, tone = self.tones_at(step.start), pitch(step.symbol) % 12
        grates = any((tone - other) % 12 in SEMITONE_CLASHES for other in tones)
        colours = (tone - tones[0]) % 12 in SECOND_AND_SIXTH and not grates
        if tone not in tones and not colours:
            raise ValueError(f"{self._place(step)} does not fit {sounding(self.chords, step.start)}")

    def _check_lines_agree(self):
        for upper in self.melody:
            for lower in self.counter:
                together = min(upper.end, lower.end) - max(upper.start, lower.start)
                interval = (pitch(upper.symbol) - pitch(lower.symbol)) % 12
                if together >= HELD_EIGHTHS and interval in SEMITONE_CLASHES:
                    raise ValueError(f"{self._place(upper)} clashes with {lower.symbol}")

    def _place(self, step):
        return f"{step.symbol} in bar {int(step.start // self.bar_length) + 1}"


class Section(NamedTuple):
    strain: Strain
    parts: list
    decibels: float = 0.0


@dataclass
class Tune:
    name: str
    eighths_per_minute: float
    form: list
    loops: bool = True

    def seconds(self, eighths):
        return eighths * 60 / self.eighths_per_minute

    @property
    def duration(self):
        return self.seconds(sum(section.strain.length for section in self.form))
