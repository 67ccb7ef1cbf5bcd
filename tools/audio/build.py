#!/usr/bin/python3
"""Rebuilds the music and the sound effects in assets/, and checks each file as it decodes.

Usage: build.py [name ...]    for example `build.py coin1 musicVillage2`; no names builds everything
"""
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import checks
import effects
import encoding
import mixer
from tunes import TUNES

ASSETS = Path(__file__).resolve().parents[2] / "assets"
TUNES_BY_NAME = {tune.name: tune for tune in TUNES}
RECIPES_BY_NAME = {recipe.__name__: recipe for recipe in effects.RECIPES}


def build(name):
    if name in TUNES_BY_NAME:
        tune, path = TUNES_BY_NAME[name], ASSETS / f"{name}.ogg"
        encoding.write_music(path, mixer.render(tune))
        return checks.check_music(encoding.read_music(path), tune)
    path = ASSETS / f"{name}.mp3"
    encoding.write_effect(path, effects.render(RECIPES_BY_NAME[name]))
    return checks.check_effect(encoding.read_effect(path))


def main(wanted):
    known = [*TUNES_BY_NAME, *RECIPES_BY_NAME]
    if unknown := [name for name in wanted if name not in known]:
        sys.exit(f"No such sound: {', '.join(unknown)}")
    ASSETS.mkdir(exist_ok=True)
    names, failed = wanted or known, False
    with ProcessPoolExecutor() as pool:
        for name, readings in zip(names, pool.map(build, names)):
            print(f"{name:20}", *readings, sep="  ")
            failed |= not all(reading.passes for reading in readings)
    if failed:
        sys.exit("Some readings are out of range.")


if __name__ == "__main__":
    main(sys.argv[1:])
