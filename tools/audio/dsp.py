"""Signal basics. A sound is a float array at RATE: one column for each channel, or flat for mono."""
import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def to_decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def _fft_size(length):
    return 1 << length.bit_length()


def shape_spectrum(sound, response):
    """Filters a mono sound by a function from hertz to gain."""
    size = _fft_size(len(sound) + samples(0.1))
    hertz = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound, size) * response(hertz), size)[:len(sound)]


def band(sound, low, high):
    """Two-pole slopes on either side; causal, so nothing rings ahead of an attack."""
    def poles(s):
        return 1 / (s * s + np.sqrt(2) * s + 1)
    return shape_spectrum(sound, lambda hertz: poles(1j * hertz / high) * poles(low / (1j * hertz)))


def reverb(sound, seconds, seed):
    """The wet signal alone, of a room whose highs die away first."""
    time = np.arange(samples(seconds)) / RATE
    noise = np.random.RandomState(seed).standard_normal(len(time))
    decay = gain(-60 * time / seconds)
    room = band(noise, 220, 2500) * decay + 0.5 * band(noise, 2500, 7000) * decay ** 2
    room *= np.clip((time - 0.012) / 0.02, 0, 1)
    room /= np.sqrt(np.sum(room ** 2)) * 2
    length = len(sound) + len(room)
    size = _fft_size(length)
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(room, size), size)[:length]


def fade(sound, in_seconds, out_seconds):
    position = np.arange(len(sound))
    ramp = np.minimum(position / samples(in_seconds), position[::-1] / samples(out_seconds))
    return (sound.T * np.sin(np.minimum(ramp, 1) * np.pi / 2) ** 2).T


def _ear_power(sound):
    """Power by sample, weighted close to the K curve of broadcast loudness meters."""
    def weight(hertz):
        return np.sqrt((1 + (hertz / 1170) ** 4 * 0.66) / (1 + (hertz / 1170) ** 4 * 0.263)) / (1 + (38 / hertz) ** 2)
    return sum(shape_spectrum(channel, weight) ** 2 for channel in np.atleast_2d(sound.T))


def _window_powers(sound, seconds):
    width = samples(seconds)
    energy = np.cumsum(np.pad(_ear_power(sound), (1, width)))
    return (energy[width:] - energy[:-width]) / width


def loudness(sound):
    """Decibels over the whole sound, leaving out its pauses."""
    powers = _window_powers(sound, 0.4)
    return to_decibels(np.sqrt(powers[powers > powers.max() / 100].mean()))


def burst_loudness(sound):
    """Decibels of the loudest fifth of a second, which is how a short sound is judged."""
    return to_decibels(np.sqrt(_window_powers(sound, 0.2).max()))


def limit(sound, ceiling):
    """Ducks smoothly around peaks. It reads the sound as a ring, so a loop stays seamless."""
    reach = 128
    needed = ceiling / np.maximum(np.abs(np.atleast_2d(sound.T)).max(axis=0), ceiling)
    for shift in 2 ** np.arange(reach.bit_length()):
        needed = np.minimum(needed, np.minimum(np.roll(needed, shift), np.roll(needed, -shift)))
    window = np.hanning(2 * reach + 1)
    smooth = np.convolve(np.pad(needed, reach, "wrap"), window / window.sum(), "valid")
    return (sound.T * smooth).T
