"""From a recipe's raw signal to the file: trimmed, levelled for the volume that the game gives it, and encoded."""

import subprocess

import numpy as np
from scipy import ndimage, signal

from . import dsp

SPOKEN_WORD = -19  # Loudness as heard, in dB below full scale. Every level is relative to this.

# The highest peaks as heard. They leave room for a pile of effects on top of the music.
EFFECT_PEAK = 0.36
MUSIC_PEAK = 0.25
FILE_PEAK = 0.88  # Decoding overshoots a little.


def loudness(x, sustained):
    """In dB, weighted as the ear does: of the loudest fifth of a second, or if `sustained` of all but the rests."""
    weighted = dsp.highpass(x + 0.58 * dsp.highpass(x, 1500, order=1), 60)
    power = (weighted ** 2).reshape(len(x), -1).mean(axis=1)
    power = ndimage.uniform_filter1d(power, dsp.count(0.2), mode="constant")
    return 10 * np.log10(power[power > power.max() / 50].mean() if sustained else power.max())


def _limited(x, ceiling):
    """Turns down, smoothly and only for an instant, whatever would pass the ceiling."""
    window = dsp.count(0.012) | 1
    needed = ceiling / np.maximum(abs(x).reshape(len(x), -1).max(axis=1), ceiling)
    smoothing = signal.windows.hann(window)
    held = np.pad(ndimage.minimum_filter1d(needed, window, mode="wrap"), window // 2, mode="wrap")
    return (x.T * signal.fftconvolve(held, smoothing / smoothing.sum(), mode="valid")).T


def _finished_one_shot(x, recipe):
    audible = np.flatnonzero(abs(x) > 0.02 * abs(x).max())
    x = x[max(audible[0] - dsp.count(0.003), 0):audible[-1] + dsp.count(0.02)]
    if recipe.ticks and dsp.seconds(x) > recipe.ticks * dsp.TICK + 0.02:
        raise ValueError(f"{recipe.name} lasts {dsp.seconds(x):.2f} s, but is cut off after {recipe.ticks} ticks")
    x = dsp.highpass(dsp.room(x), 70)
    end = dsp.count(recipe.ticks * dsp.TICK) if recipe.ticks else len(x)
    end = min(end, np.flatnonzero(abs(x) > 0.002 * abs(x).max())[-1])
    return dsp.faded(x[:end], 0.002, 0.02)


def _finished_loop(x):
    return dsp.looped(dsp.highpass(dsp.room(x), 70), dsp.seconds(x))


def master(x, recipe, use):
    if not use.is_music:
        x = _finished_loop(x) if use.loops else _finished_one_shot(x, recipe)
    ceiling = min((MUSIC_PEAK if use.is_music else EFFECT_PEAK) / use.volume, FILE_PEAK)
    gain = dsp.decibels(SPOKEN_WORD + recipe.level - loudness(x, use.is_music)) / use.volume
    # A sound that is all peak stays a little quiet rather than lose its snap.
    gain = min(gain, 2 * ceiling / abs(x).max())
    return _limited(x * gain, ceiling)


def _ogg(x):
    channels = x.ndim
    quality = "0.5" if channels == 2 else "3"
    return subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={dsp.RATE}",
                           "--serial=1", f"--quality={quality}", "-"],
                          input=np.round(x * 32767).astype("<i2").tobytes(), check=True, capture_output=True).stdout


def _kink_at_join(ogg, channels):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", "-"], input=ogg, check=True,
                         capture_output=True).stdout
    frames = np.frombuffer(raw, "<i2").reshape(-1, channels).astype(int)
    return abs(np.diff(frames[[-2, -1, 0, 1]], n=2, axis=0)).max()


def encode(x, loops):
    """The bytes of the Ogg file.

    The encoder's small errors at the two ends of a loop do not match, and can tick. So the join is tried at several
    places within a few milliseconds, and the smoothest is kept.
    """
    if not loops:
        return _ogg(x)
    tries = (_ogg(np.roll(x, shift, axis=0)) for shift in range(0, 240, 30))
    return min(tries, key=lambda ogg: _kink_at_join(ogg, x.ndim))
