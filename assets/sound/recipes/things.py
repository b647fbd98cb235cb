"""The house, the toys, and the game's own signals."""

import numpy as np

from studio.catalogue import SOUNDS, sound
from studio.dsp import (TICK, band, chance, clock, count, cut, decaying, faster, looped, lowpass, mix, seconds, shaped,
                        swept, tone)
from studio.foley import bubble, crackle, knock, swish, tap
from studio.instruments import CELESTA, DOOR_CREAK, DOOR_SHUT, GLOCKENSPIEL, MARIMBA, VIBRAPHONE, note, sample
from studio.music import perform


@sound("ClickSound", level=-5)
def wooden_button():
    return mix((0, knock((1050, 0.012, 1), (2480, 0.006, 0.45))), (0, tap(2000, 6000, 0.001), 0.3),
               (0.012, bubble(620, rise=2), 0.8))


@sound("DropSound", level=-4)
def not_there():
    """A thing let go in the wrong place: a soft bump and two notes down. It must never scold."""
    plop = decaying(tone(0.14, [520, 260, 190], (1, 0.3)), 0.045)
    return mix((0, plop, 0.7), (0, note(MARIMBA, "G4", 0.25)), (0.12, note(MARIMBA, "D4", 0.35)))


@sound("AppearSound", level=-4)
def twinkle():
    """Someone comes or goes. The run is complete after 3 ticks, and may be cut off after 4."""
    run = [(0.027 * i, decaying(note(CELESTA, name, 0.5), 0.11), 0.8) for i, name in enumerate("C6 E6 G6 C7".split())]
    return mix(*run, (0.1, decaying(note(GLOCKENSPIEL, "G6", 0.5), 0.12), 0.4), (0, swish(0.16, [1500, 6000]), 0.25))


@sound("JumpSound", level=-4, ticks=10)
def boing():
    t = clock(0.38)
    pitch = (170 + 290 * (t / t[-1]) ** 0.6) * (1 + 0.13 * tone(0.38, [24, 17]))
    spring = tone(0.38, list(pitch[::40]), [1 / n for n in range(1, 14)])
    return decaying(swept(spring, [450, 1100, 1900, 2100], 1), 0.17, attack=0.004)


@sound("ClapSound", level=-4)
def small_hands():
    def clap():
        palm = chance.uniform(1250, 1650)
        return mix((0, tap(palm * 0.75, palm * 1.3, 0.009)), (0, tap(1500, 7000, 0.005), 0.6),
                   (0.003, tap(500, 1100, 0.006), 0.4), (0.004, tap(900, 4500, 0.028), 0.16))
    return looped(mix(*((0.2 * i + chance.uniform(0, 0.012), clap(), chance.uniform(0.75, 1)) for i in range(8))), 1.6)


@sound("CombSound", level=-8)
def comb():
    def stroke(duration):
        teeth = shaped(crackle(duration, [350, 700, 400], 2200, 6000, time=0.0006), [0.4, 1, 0.7, 0])
        return mix((0, swish(duration, [4200, 3200, 2300], 1.3, loud=(0.1, 1, 0.8, 0))), (0, teeth, 0.8))
    return looped(mix((0, stroke(0.25)), (0.33, stroke(0.23), 0.8), (0.65, stroke(0.26), 0.9)), 1)


@sound("CutterSound", level=-5)
def scissors():
    def snip():
        blades = swish(0.11, [3200, 5600], 0.6, loud=(0.25, 0.6, 1, 0.5))
        shut = knock((2900, 0.008, 1), (4650, 0.012, 0.7), (6900, 0.008, 0.4), (820, 0.006, 0.6))
        return mix((0, blades, 0.45), (0, crackle(0.1, 700, 1200, 4200), 0.55), (0.105, shut),
                   (0.2, swish(0.06, [5200, 3800], 0.6), 0.12))
    return looped(mix(*((0.32 * i, snip(), gain) for i, gain in enumerate([1, 0.85, 0.95, 0.8]))), 1.28)


@sound("PaperCrumble", level=-4, ticks=17)
def crumple():
    def squeeze(duration):
        creases = crackle(duration, [500, 900, 200], 900, 6500)
        return mix((0, creases), (0, crackle(duration, 60, 350, 1100, time=0.004), 0.55),
                   (0, swish(duration, 2800, 2.5), 0.2))
    return mix((0, squeeze(0.22)), (0.24, squeeze(0.19), 0.9), (0.46, squeeze(0.17), 0.7))


@sound("DressPull", level=-5, ticks=14)
def tug_and_slide():
    def cloth(duration, centre):
        weave = 1 + 0.5 * tone(duration, [70, 150, 90])
        return swish(duration, centre, 1.5, loud=(0.2, 1, 0.7, 0)) * weave
    return mix((0, cloth(0.12, [1100, 2400]), 0.8), (0.15, cloth(0.3, [1400, 3000, 1700, 800])),
               (0.41, tap(130, 600, 0.024), 0.7))


def latch():
    return mix((0, knock((1750, 0.007, 1), (3100, 0.009, 0.7), (4700, 0.005, 0.4), (420, 0.012, 0.7))),
               (0, tap(1000, 6000, 0.003), 0.7))


@sound("DoorOpen", level=-6)
def door_opens():
    hinge = lowpass(cut(sample(DOOR_CREAK, 1.7), 0.4, 0.58, fall=0.2), 3500)
    return mix((0, latch(), 0.8), (0.07, latch()), (0.12, shaped(faster(hinge, 1.1), [0.2, 1, 1, 1]), 0.45))


@sound("DoorClose", level=-4)
def door_closes():
    wood = knock((135, 0.05, 1), (245, 0.035, 0.8), (410, 0.025, 0.7), (690, 0.015, 0.5))
    return mix((0, decaying(lowpass(sample(DOOR_SHUT, 0.5), 2500), 0.12)), (0, wood, 0.7), (0.06, latch(), 0.45))


@sound("BellSound", level=-3)
def ding_dong():
    """As long as one swing of the bell in the picture."""
    def chime(name):
        return decaying(mix((0, note(VIBRAPHONE, name, 1.2)), (0, note(GLOCKENSPIEL, name, 1.2), 0.3)), 0.38)
    return looped(mix((0.004, chime("E5")), (0.36, chime("C#5"))), 29 * TICK)


@sound("RingSound", level=-6)
def telephone():
    """A clapper rattling between two small gongs."""
    def gong(pitch):
        return knock((pitch, 0.11, 1), (pitch * 2.32, 0.06, 0.5), (pitch * 3.9, 0.03, 0.25))
    ring = mix(*((i / 30, gong(1480 if i % 2 else 1175), chance.uniform(0.7, 1)) for i in range(12)))
    return looped(mix((0.004, ring), (0.6, ring)), 2)


@sound("PhotoSound", level=-4, ticks=5)
def shutter():
    def blade(pitch):
        return mix((0, tap(1500, 8000, 0.006)), (0, knock((pitch, 0.008, 1), (pitch * 2.7, 0.006, 0.6)), 0.6),
                   (0.011, tap(800, 4000, 0.007), 0.6))
    return mix((0, blade(1300)), (0.02, crackle(0.07, 900, 2500, 6000, time=0.0006), 0.25), (0.1, blade(900)))


@sound("RadioSound", level=1)
def dance_tune():
    """Through the radio's little loudspeaker."""
    tune = perform(SOUNDS / "scores/radio.abc").mean(axis=1)
    return looped(band(np.pad(tune, (0, count(0.1))), 200, 5000), seconds(tune))
