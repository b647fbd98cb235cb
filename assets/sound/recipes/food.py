"""Eating, drinking and making tea."""

from studio.catalogue import sound
from studio.dsp import band, endless, faster, looped, lowpass, mix, noise, swept, wander
from studio.foley import bubbling, chew, crackle, gulp, knock, slurp, smack
from studio.instruments import BUBBLES, sample

from .cast import PEMMI


@sound("EatSound", level=-3)
def nom_nom():
    parts = []
    for i, note in enumerate([2, 0, 3, -1]):
        nom = PEMMI.say("n:35 aa:75 m:90", tune=[note, note + 1, note - 2], loud=[0.4, 1, 0.6, 0.3])
        parts += [(0.3 * i, chew(crisp=0.3)), (0.3 * i + 0.04, nom, 0.5), (0.3 * i + 0.24, smack(1400 + 90 * i), 0.25)]
    return looped(mix(*parts), 1.24)


@sound("CookieEatSound", level=-3, ticks=18)
def crunch():
    snap = crackle(0.08, [1500, 600], 1200, 6000, time=0.002)
    return mix((0, snap), (0.01, chew(crisp=1)), (0.22, chew(crisp=0.8), 0.8), (0.39, chew(crisp=0.6), 0.65),
               (0.55, chew(crisp=0.4), 0.5))


@sound("MouthLick", level=-3, ticks=19)
def lick_lips():
    return mix((0, slurp(0.22, [1100, 1700, 3200]), 0.7), (0.21, smack(1700)),
               (0.3, PEMMI.say("y:60 ah:120 m:250", tune=[0, 6, 5, 0], loud=[0.4, 1, 0.8, 0.6, 0.2]), 0.7))


@sound("LollySound", level=-6)
def lick_a_cake_pop():
    return looped(mix((0, slurp(0.2, [1400, 2000, 3400]), 0.7), (0.2, smack(1900)),
                      (0.38, slurp(0.18, [1300, 2200, 3000]), 0.6), (0.57, smack(1650), 0.9),
                      (0.68, PEMMI.say("m:260", tune=[2, 5, 1], loud=[0.4, 1, 0.2]), 0.3)), 1.04)


@sound("DrinkSound", level=-3)
def gulps():
    return looped(mix((0, slurp(0.11, [1500, 2300]), 0.4), (0.1, gulp(300)), (0.34, gulp(325), 0.9),
                      (0.6, gulp(290), 0.9)), 0.86)


@sound("TeaDrink", level=-4)
def sip_and_sigh():
    sigh = PEMMI.say("hh:50 aa:340", tune=[3, 1, -3], loud=[0.4, 1, 0.5, 0.1], breath=[0.7, 0.45, 0.9])
    cup = knock((2350, 0.03, 1), (3920, 0.02, 0.6), (5870, 0.012, 0.3))
    return mix((0, slurp(0.36, [1500, 2100, 2900]), 0.7), (0.42, gulp(310), 0.8), (0.66, sigh, 0.6), (1.05, cup, 0.4))


@sound("PourSound", level=-4)
def pour():
    """A thin stream into a cup, which rings higher as it fills. Most pours last a third of a second."""
    splash = noise(1.5)
    splash *= 1 + 0.7 * wander(len(splash), 60)
    stream = mix((0, bubbling(1.5, 420, 700, 3600)), (0, bubbling(1.5, 45, 380, 800), 0.7),
                 (0, band(splash, 1500, 7000), 0.2), (0, swept(splash, [750, 1050, 1300], 0.2), 0.4))
    return endless(stream[:len(splash)], overlap=0.02)


@sound("WaterBoil", level=-10)
def simmer():
    """It goes on for a long while under everything else."""
    rumble = lowpass(noise(3.1), 450)
    speeds = [0.7, 0.62, 0.75, 0.66, 0.58, 0.72]
    fizz = mix(*((0.5 * i, faster(sample(BUBBLES, 0.66), speed)) for i, speed in enumerate(speeds)))
    pot = mix((0, bubbling(3.1, 38, 230, 750)), (0, bubbling(3.1, 70, 700, 1800), 0.35),
              (0, fizz, 0.3), (0, rumble, 0.12))
    return endless(pot[:len(rumble)])
