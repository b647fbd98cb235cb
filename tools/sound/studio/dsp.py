"""Making, shaping and joining signals. A signal is an array of samples; times are seconds, frequencies Hz.

A *curve* is a number, a list of values spread evenly over a sound, or {fraction of the sound: value}.
"""

import zlib

import numpy as np
from scipy import interpolate, signal

RATE = 44100
TICK = 1 / 25

chance = np.random.RandomState()


def seed(name):
    """Chance depends only on the sound's name, so that rendering again gives the same file."""
    chance.seed(zlib.crc32(name.encode()))


def count(duration):
    return round(duration * RATE)


def seconds(x):
    return len(x) / RATE


def clock(duration):
    return np.arange(count(duration)) / RATE


def decibels(db):
    return 10 ** (db / 20)


def curve(shape, length):
    if np.isscalar(shape):
        return np.full(length, float(shape))
    if not isinstance(shape, dict):
        shape = dict(zip(np.linspace(0, 1, len(shape)), shape))
    return interpolate.pchip_interpolate(list(shape), list(shape.values()), np.linspace(0, 1, length))


def wander(length, speed):
    """A smooth random line, mostly within -1 to 1, that changes course `speed` times a second."""
    return curve(list(chance.normal(0, 0.6, int(length / RATE * speed) + 2)), length)


def noise(duration):
    return chance.normal(size=count(duration))


def tone(duration, pitch, harmonics=(1,)):
    phase = 2 * np.pi * np.cumsum(curve(pitch, count(duration))) / RATE
    return sum(strength * np.sin((i + 1) * phase) for i, strength in enumerate(harmonics))


def normal(x):
    return x / abs(x).max()


def shaped(x, loud):
    return x * curve(loud, len(x))


def decaying(x, time, attack=0.001):
    """Rises in `attack`, then falls to a third every `time`."""
    t = np.arange(len(x)) / RATE
    return faded(x * np.minimum(t / attack, 1) * np.exp(-t / time), 0, min(time, seconds(x)))


def faded(x, rise, fall):
    x = x.copy()
    x[:count(rise)] *= np.sin(np.linspace(0, np.pi / 2, count(rise))) ** 2
    x[len(x) - count(fall):] *= np.cos(np.linspace(0, np.pi / 2, count(fall))) ** 2
    return x


def cut(x, start, duration, fall=0.04):
    return faded(x[count(start):count(start + duration)], 0.003 if start else 0, fall)


def faster(x, factor):
    """As a tape played faster: shorter and higher."""
    return signal.resample_poly(x, 100, round(100 * factor))


def _filtered(x, kind, edges, order):
    return signal.sosfilt(signal.butter(order, edges, kind, fs=RATE, output="sos"), x, axis=0)


def lowpass(x, edge, order=2):
    return _filtered(x, "lowpass", edge, order)


def highpass(x, edge, order=2):
    return _filtered(x, "highpass", edge, order)


def band(x, low, high, order=2):
    return _filtered(x, "bandpass", [low, high], order)


def swept(x, centre, octaves):
    """Through a resonance `octaves` wide whose centre follows a curve."""
    frequencies, _, spectra = signal.stft(x, RATE, nperseg=512, noverlap=448)
    distance = np.log2(np.maximum(frequencies, 1)[:, None] / curve(centre, spectra.shape[1])) / (octaves / 2)
    return normal(signal.istft(spectra / (1 + distance ** 2), RATE, nperseg=512, noverlap=448)[1][:len(x)])


def mix(*parts):
    """Each part is (start, signal) or (start, signal, gain). Signals are brought to full scale before their gain."""
    out = np.zeros(max(count(start) + len(x) for start, x, *_ in parts))
    for start, x, *gain in parts:
        out[count(start):count(start) + len(x)] += normal(x) * (gain[0] if gain else 1)
    return out


def looped(x, duration):
    """Exactly `duration` long, with whatever rings on past the end folded into the beginning."""
    out = np.zeros((count(duration),) + x.shape[1:])
    for start in range(0, len(x), len(out)):
        rest = x[start:start + len(out)]
        out[:len(rest)] += rest
    return out


def endless(x, overlap=0.1):
    """Makes a loop of a steady sound by fading its end into its beginning."""
    ramp = np.sqrt(np.linspace(0, 1, count(overlap)))
    gain = np.concatenate([ramp, np.ones(len(x) - 2 * len(ramp)), ramp[::-1]])
    return looped(x * gain, seconds(x) - overlap)


def room(x, time=0.22, wet=0.12):
    """In a room whose echo dies away in `time`, the highs first."""
    t = clock(time)
    echo = lowpass(noise(time), 1800) * 1000 ** (-t / time) + 0.3 * lowpass(noise(time), 7000) * 1000 ** (-2 * t / time)
    echo = highpass(echo * np.clip(t / 0.015 - 0.4, 0, 1), 200)
    echo *= wet / np.linalg.norm(echo) * 0.5
    echo[0] = 1
    return signal.fftconvolve(x, echo)
