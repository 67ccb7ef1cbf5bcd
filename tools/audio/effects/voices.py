"""The raw materials of the effects. Each voice peaks at 1, so the levels in `layer` compare directly."""
import numpy as np

import dsp
import sampler
from notation import pitch

WOOD_MODES = (1, 1.58, 2.41, 3.7)
STEEL_MODES = (1, 1.47, 2.09, 2.76, 3.43, 4.52, 5.4)
GLASS_MODES = (1, 2.32, 4.25)
BELL_MODES = (0.5, 1, 1.19, 1.5, 2, 2.52, 3.01, 4.1)


def _normalised(sound):
    sound = dsp.fade(sound, 0.0006, 0.01)
    return sound / np.abs(sound).max()


def _time(seconds):
    return np.arange(dsp.samples(seconds)) / dsp.RATE


def curve(seconds, *values):
    """Passes through the values at even steps."""
    return np.interp(_time(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds):
    return dsp.gain(curve(seconds, 0, -50))


def swell(seconds):
    return np.sin(curve(seconds, 0, np.pi)) ** 2


def _phase(seconds, hertz):
    return 2 * np.pi * np.cumsum(np.exp(curve(seconds, *np.log(hertz)))) / dsp.RATE


def layer(*entries):
    """Mixes (start in seconds, level, sound) entries."""
    mix = np.zeros(max(dsp.samples(start) + len(sound) for start, _, sound in entries))
    for start, level, sound in entries:
        mix[dsp.samples(start):][:len(sound)] += level * sound
    return _normalised(mix)


def scatter(seconds, count, grain, seed):
    """Strews `grain(size)` over a time, thinning out; size varies from 0 to 1."""
    random = np.random.RandomState(seed)
    places = (np.arange(count) + random.uniform(0, 0.8, count)) / count
    return layer(*[(seconds * place, random.uniform(0.5, 1) * (1 - 0.6 * place), grain(random.uniform()))
                   for place in places - places[0]])


def noise(seconds, low, high, envelope=decay):
    white = np.random.RandomState(round(low + high)).standard_normal(dsp.samples(seconds))
    return _normalised(dsp.band(white, low, high) * envelope(seconds))


def whoosh(seconds, *hertz):
    """Moving air: a band of noise that glides through the pitches."""
    flutter = noise(seconds, 20, min(hertz) * 0.7, swell)
    return _normalised(flutter * np.sin(_phase(seconds, hertz)))


def glide(seconds, *hertz, envelope=decay):
    return _normalised(np.sin(_phase(seconds, hertz)) * envelope(seconds))


def buzz(seconds, hertz, resonances, envelope=swell):
    """A sawtooth through resonances: throats, hinges and ropes."""
    phase = _phase(seconds, hertz)
    saw = sum(np.sin(n * phase) / n for n in range(1, int(8000 / max(hertz))))
    shaped = dsp.shape_spectrum(saw, lambda f: sum(1 / (1 + 7j * (f / r - r / f)) for r in resonances))
    return _normalised(shaped * envelope(seconds))


def struck(seconds, hertz, modes):
    time = _time(seconds)
    ring = sum(np.sin(2 * np.pi * hertz * ratio * time) * decay(seconds) ** (1 + 0.25 * order) / (1 + 0.5 * order)
               for order, ratio in enumerate(modes) if hertz * ratio < 15000)
    return layer((0, 1, _normalised(ring)), (0, 0.45, noise(0.015, hertz, 9000)))


def knock(hertz, seconds=0.14):
    return struck(seconds, hertz, WOOD_MODES)


def clang(hertz, seconds):
    return struck(seconds, hertz, STEEL_MODES)


def clink(hertz, seconds=0.3):
    return struck(seconds, hertz, GLASS_MODES)


def bell(hertz, seconds):
    return struck(seconds, hertz, BELL_MODES)


def bubble(hertz, seconds=0.1):
    return glide(seconds, hertz, hertz * 2.4)


def thud(hertz, seconds):
    return layer((0, 1, glide(seconds, hertz * 2, hertz, hertz * 0.7, hertz * 0.6)),
                 (0, 0.7, noise(seconds * 0.6, 120, hertz * 8)))


def crackle(seconds, count, seed):
    return scatter(seconds, count, lambda size: noise(0.008 + 0.025 * size, 900 + 2000 * size, 7000), seed)


def leaves(seconds, seed):
    return scatter(seconds, 22, lambda size: noise(0.06, 1800 + 1500 * size, 6500, swell), seed)


def coins(seconds, count, seed):
    return scatter(seconds, count, lambda size: clang(2300 + 1500 * size, 0.22), seed)


def overdrive(sound, amount):
    return _normalised(dsp.band(np.tanh(sound * amount), 30, 9000))


def phrase(instrument, names, step, ring=0.3):
    """Notes `step` seconds apart on a sampled instrument; `+` joins a chord and `r` rests."""
    words = names.split()
    notes = [(index * step, max(step * 0.9, ring * 0.6 if index == len(words) - 1 else 0), pitch(name), 105)
             for index, word in enumerate(words) if word != "r" for name in word.split("+")]
    sound = sampler.play(instrument, notes)[:dsp.samples(len(words) * step + ring)]
    return _normalised(dsp.fade(sound, 0.001, ring * 0.7))
