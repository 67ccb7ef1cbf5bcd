"""Writes and reads the game's sound files. The same sound always gives the same bytes."""
import subprocess

import numpy as np

from dsp import RATE

FULL_SCALE = 32767


def _run(command, data=None):
    result = subprocess.run(command, input=data, capture_output=True)
    if result.returncode:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode()}")
    return result.stdout


def _pcm(sound):
    return np.round(sound * FULL_SCALE).astype("<i2").tobytes()


def write_music(path, stereo):
    _run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=4", "--serial=1", "-o", path, "-"],
         _pcm(stereo))


def write_effect(path, mono):
    _run(["lame", "--quiet", "-r", "-s", str(RATE / 1000), "-m", "m", "-b", "128", "--noreplaygain", "-", path],
         _pcm(mono))


def read_music(path):
    return np.frombuffer(_run(["oggdec", "--quiet", "--raw", "-o", "-", path]), "<i2").reshape(-1, 2) / FULL_SCALE


def read_effect(path):
    return np.frombuffer(_run(["lame", "--quiet", "--decode", "-t", path, "-"]), "<i2") / FULL_SCALE
