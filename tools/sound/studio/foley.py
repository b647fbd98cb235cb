"""Small physical events, from which the recipes build their noises."""

import numpy as np

from .dsp import RATE, band, chance, count, curve, decaying, mix, noise, normal, shaped, swept, tone


def knock(*modes):
    """Something struck, that rings in modes of (frequency, decay time, strength)."""
    return mix(*((0, decaying(tone(6 * time, frequency), time, attack=0.0004), strength)
                 for frequency, time, strength in modes))


def tap(low, high, time):
    """A burst of noise within a band, gone in a few times `time`."""
    return decaying(band(noise(6 * time), low, high), time, attack=0.0003)


def swish(duration, centre, octaves=1.2, loud=(0, 1, 0.6, 0)):
    """Moving air or cloth."""
    return shaped(swept(noise(duration), centre, octaves), list(loud))


def bubble(pitch, rise=1.5):
    """A bubble rings higher as it nears the surface, and the smaller it is the sooner it is done."""
    time = 0.004 + 9 / pitch
    return decaying(tone(5 * time, [pitch, pitch * rise]), time)


def scatter(duration, rate, grain):
    """Grains at random moments, `rate` (a curve) a second: many faint ones and a few strong."""
    length = count(duration)
    starts = np.flatnonzero(chance.uniform(size=length) < curve(rate, length) / RATE) / RATE
    return mix(*((start, grain(), 0.12 + chance.uniform() ** 3) for start in starts - starts[0]))


def between(low, high):
    """A random frequency, each octave as likely as the next."""
    return low * (high / low) ** chance.uniform()


def bubbling(duration, rate, low, high):
    return scatter(duration, rate, lambda: bubble(between(low, high), chance.uniform(1.1, 1.7)))


def crackle(duration, rate, low, high, time=0.0015):
    """Paper, crumbs or bristles giving way one by one."""
    def snap():
        centre = between(low, high)
        return tap(centre / 1.5, centre * 1.5, time * chance.uniform(0.5, 2))
    return scatter(duration, rate, snap)


def smack(pitch=1500):
    """Wet lips parting."""
    mouth = decaying(swept(noise(0.07), [pitch, pitch * 1.6], 0.35), 0.014)
    return mix((0, tap(1800, 7000, 0.0015), 0.6), (0.001, mouth), (0.002, bubble(pitch * 0.6, 1.9), 0.5))


def kiss(duration, pitch):
    """Air squeaking in between pursed lips, and the smack as they part."""
    squeak = tone(duration, [pitch, pitch * 1.15, pitch * 1.7], (1, 0.4, 0.15))
    flutter = 1 + 0.8 * normal(band(noise(duration), 80, 400))
    return mix((0, shaped(squeak * flutter, [0.3, 0.6, 1, 0]), 0.35),
               (0, crackle(duration, [300, 900], 2500, 6000, time=0.0005), 0.45),
               (duration * 0.9, smack(pitch * 0.8)))


def gulp(pitch=260):
    """The throat clicks, and a mouthful goes down."""
    down = decaying(tone(0.07, [pitch * 1.7, pitch * 0.8], (1, 0.5, 0.2)), 0.025, attack=0.005)
    up = decaying(tone(0.11, [pitch, pitch * 1.5, pitch * 3], (1, 0.45, 0.2)), 0.035, attack=0.008)
    return mix((0, tap(900, 2600, 0.003), 0.35), (0.004, down, 0.7), (0.06, up),
               (0.07, bubbling(0.08, 90, 700, 1600), 0.2))


def slurp(duration, centre):
    """Air and liquid drawn in together."""
    air = swish(duration, centre, 0.5, loud=(0.3, 1, 0.9, 0))
    gurgle = 0.55 + 0.45 * tone(duration, [34, 48, 62])
    return mix((0, air * gurgle), (0, bubbling(duration * 0.9, 110, 1000, 3200), 0.45))


def chew(crisp, size=1):
    """One closing of the jaws, on something from soft (0) to crisp (1)."""
    crumbs = decaying(crackle(0.13, [900, 250, 80], 700 / size, (1800 + 3500 * crisp) / size), 0.05)
    return mix((0, crumbs), (0, tap(160 / size, 520 / size, 0.018), 0.75 - 0.35 * crisp))
