"""Raz the dog, and the cat."""

from studio.catalogue import sound
from studio.dsp import band, faster, mix, noise, seconds, shaped, tone, wander
from studio.foley import chew, smack, swish
from studio.instruments import BARK, sample

from .cast import CAT, DOG


def bark(smallness):
    return faster(sample(BARK, 0.25), smallness)


@sound("DogSound")
def woof_woof():
    return mix((0, bark(1.2)), (0.27, bark(1.13), 0.9))


@sound("DogHappy", level=-1)
def yips_and_pants():
    def pant(vowel):
        return DOG.say(f"hh:40 {vowel}:70", breath=1, loud=[0.2, 1, 0.2])
    pants = [(0.58 + 0.125 * i, pant("ae" if i % 2 else "aa"), 0.16 if i % 2 else 0.28) for i in range(6)]
    return mix((0, bark(1.5), 0.85), (0.18, bark(1.65)), (0.36, bark(1.55), 0.8), *pants)


@sound("DogTense", level=-5, ticks=23)
def whine():
    """A dog whines through its nose: almost a whistle."""
    def whistle(duration, pitch):
        x = tone(duration, pitch, (1, 0.35, 0.18, 0.05))
        x = x * (1 + 0.25 * wander(len(x), 45)) + 0.15 * band(noise(duration), 1500, 4500)
        return shaped(x, {0: 0, 0.12: 0.9, 0.6: 1, 1: 0})
    return mix((0, whistle(0.15, [950, 1350, 1280, 1000]), 0.8), (0.2, whistle(0.14, [1000, 1420, 1300, 1020]), 0.8),
               (0.4, whistle(0.48, [900, 1380, 1330, 1220, 1240, 1010, 930, 720])))


@sound("CatSound", level=-2, ticks=20)
def meow():
    return CAT.say("m:70 iy0:130 aw:520", tune={0: -3, 0.2: 2, 0.4: 3.5, 0.7: 1, 1: -5},
                   loud={0: 0.15, 0.12: 0.45, 0.4: 1, 0.75: 0.65, 1: 0.08}, rough=[0.2, 0, 0, 0.2])


@sound("CatLaugh", level=-3, ticks=23)
def snicker():
    def mew(note, milliseconds):
        return CAT.say(f"m:25 y:25 ae:{milliseconds}", tune=[note - 2, note + 1, note - 3], loud=[0.2, 1, 0.8, 0.1])
    return mix((0, mew(5, 80)), (0.15, mew(6, 75)), (0.3, mew(4, 75), 0.9), (0.45, mew(3, 75), 0.8),
               (0.6, CAT.say("m:25 y:35 aw:220", tune=[1, 4, 1, -3], loud=[0.2, 1, 0.7, 0.1]), 0.8))


@sound("CatNo", level=-2, ticks=24)
def nyow_nyow():
    """One for each shake of the head."""
    def nyow(note):
        return CAT.say("n:50 y:50 aw:290", tune=[note - 2, note + 1, note - 2, note - 7], loud=[0.25, 1, 0.8, 0.1],
                       rough=0.15)
    return mix((0, nyow(0)), (0.48, nyow(-2)))


@sound("CatAngry", level=-2)
def yowl_and_hiss():
    yowl = CAT.say("m:50 r:130 iy0:90 aw:430", tune=[-9, -5, 2, 3, -1, -8], loud=[0.35, 0.7, 1, 0.9, 0.15],
                   rough=[0.9, 0.5, 0.3, 0.7], tremble=0.5)
    return mix((0, yowl), (0.7, swish(0.38, [3800, 4800, 4200], 1.1, loud=(0.4, 1, 0.7, 0.3, 0)), 0.5))


@sound("CatEat", level=-5, ticks=21)
def nibble():
    bites = [(0.15 * i, chew(crisp=0.7, size=0.8), 1 - 0.12 * i) for i in range(3)]
    purr = CAT.say("m:60 r:110 aw:130", tune=[-6, -4, 0, 1], loud=[0.4, 0.8, 1, 0.1])
    return mix(*bites, (0.43, smack(2300), 0.5), (0.51, purr * (1 + 0.6 * tone(seconds(purr), 27)), 0.4))
