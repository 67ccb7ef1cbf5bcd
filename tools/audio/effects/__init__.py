"""The sound effects. Each module's EFFECTS lists its recipes; a recipe is named after its file."""
import numpy as np

import dsp
from . import interface, locations, weapons

RECIPES = interface.EFFECTS + locations.EFFECTS + weapons.EFFECTS

LOUDNESS = -18
CEILING = dsp.gain(-2.5)
SILENCE = dsp.gain(-48)
ROOM_SECONDS = 0.4
ROOM_LEVEL = 0.18
LEVELLING_PASSES = 3


def render(recipe):
    """Puts the recipe in the room that all effects share, trims it and levels it."""
    dry = recipe()
    sound = ROOM_LEVEL * dsp.reverb(dry, ROOM_SECONDS, seed=0)
    sound[:len(dry)] += dry
    sound = dsp.band(sound, 45, 13000)
    audible = np.flatnonzero(np.abs(sound) > SILENCE * np.abs(sound).max())
    sound = dsp.fade(sound[audible[0]:audible[-1]], 0.0005, 0.03)
    # The encoder smears an attack backwards a little, and needs room to do so.
    sound = np.pad(sound, dsp.samples(0.016))
    for _ in range(LEVELLING_PASSES):
        sound = dsp.limit(sound * dsp.gain(LOUDNESS - dsp.burst_loudness(sound)), CEILING)
    return sound
