"""Plays notes on one instrument of the sound font, dry and in mono, through FluidSynth."""
import os
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from dsp import RATE

SOUND_FONT = Path(os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2"))
RELEASE_SECONDS = 3
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
ALL_NOTES_OFF = 123
TICKS_PER_SECOND = 2000
TICKS_PER_QUARTER = TICKS_PER_SECOND // 2  # A file without a tempo plays two quarters a second.
END_OF_TRACK = b"\x00\xff\x2f\x00"


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def _midi_file(instrument, notes):
    channel = DRUM_CHANNEL if instrument.is_kit else 0
    events = []
    for start, length, key, velocity in notes:
        events.append((start, bytes([NOTE_ON | channel, key, velocity])))
        events.append((start + length, bytes([NOTE_OFF | channel, key, 0])))
    events.sort()
    events.append((events[-1][0] + RELEASE_SECONDS, bytes([CONTROL | channel, ALL_NOTES_OFF, 0])))
    track, now = bytes([0, PROGRAM | channel, instrument.program]), 0
    for seconds, message in events:
        tick = round(seconds * TICKS_PER_SECOND)
        track += _variable_length(tick - now) + message
        now = tick
    track += END_OF_TRACK
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_QUARTER, b"MTrk", len(track)) + track


def play(instrument, notes):
    """Notes are (start, length, key, velocity), with times in seconds."""
    if not SOUND_FONT.exists():
        raise FileNotFoundError(f"{SOUND_FONT}: install fluid-soundfont-gm or set SOUND_FONT")
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "part.mid"), Path(folder, "part.raw")
        midi.write_bytes(_midi_file(instrument, notes))
        subprocess.run(
            ["fluidsynth", "-niq", "-R0", "-C0", "-g0.5", f"-r{RATE}", "-Traw", "-Ofloat", "-F", raw,
             "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", SOUND_FONT, midi],
            check=True, capture_output=True)
        sound = np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1, dtype=np.float64)
    if np.abs(sound).max() < 1e-4:
        raise ValueError(f"program {instrument.program} is silent on these notes")
    return sound
