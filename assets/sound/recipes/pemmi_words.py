"""What Pemmi says."""

from studio.catalogue import sound
from studio.dsp import looped, mix
from studio.foley import kiss, swish, tap

from .cast import PEMMI


@sound("PemmiHi", ticks=16)
def hi():
    return PEMMI.say("hh:15 ay:485", tune={0: 2, 0.3: 7, 0.55: 6, 0.75: 3, 1: 3.5})


@sound("YesSound", ticks=12)
def yes():
    return mix((0, PEMMI.say("y:90 eh:190 s:170", tune={0: 0, 0.3: 6, 0.65: 0, 1: -2})),
               (0.31, swish(0.15, 7800, 0.6, loud=(0, 1, 0.9, 0)), 0.2))


@sound("OkSound", ticks=20)
def okay():
    return PEMMI.say("ow:160 k:110 ey:350", tune={0: 1, 0.25: 2, 0.5: 7, 0.75: 2, 1: 1})


@sound("ThanksSound", ticks=15)
def thank_you():
    return PEMMI.say("th:45 ae:150 ng:65 k:65 y:60 uw0:190", tune={0: 3, 0.25: 6, 0.45: 5, 0.7: 2, 1: 1})


@sound("WowSound", ticks=18)
def wow():
    return PEMMI.say("w:140 aw:520", tune={0: -2, 0.35: 7, 0.6: 4, 1: -3}, breath=0.15)


@sound("YuckSound", ticks=12)
def yuck():
    yu = PEMMI.say("y:110 ah:150 k:80", tune={0: 0, 0.35: 4, 0.8: -3, 1: -4}, rough=0.2)
    k = mix((0, tap(1700, 2800, 0.006)), (0.004, swish(0.075, [2500, 2100], 0.7, loud=(1, 0.6, 0.25, 0)), 0.7))
    return mix((0, yu), (0.345, k, 0.08))


@sound("HurraySound", level=1, ticks=16)
def hurray():
    return PEMMI.say("hh:20 uh0:100 r:90 ey:400", tune={0: 1, 0.2: 1, 0.45: 9, 0.7: 8, 1: 3})


@sound("YipeeSound", level=1, ticks=8)
def yippee():
    return PEMMI.say("y:35 ih:65 p:60 iy:155", tune={0: 2, 0.3: 4, 0.6: 10, 0.8: 11, 1: 8})


@sound("ThumbDown", level=-1, ticks=18)
def nuh_uh():
    """Teasing, in the falling third of the playground."""
    return mix((0, PEMMI.say("n:60 ah:170", tune=[3, 6, 6], loud=[0.5, 1, 1, 0.6])),
               (0.29, PEMMI.say("ah:370", tune=[3, 3, 2, 4], loud=[0.9, 1, 0.7, 0.2], tremble=[0, 0.4])))


@sound("PemmiKiss", level=-2, ticks=14)
def mwah():
    return mix((0, PEMMI.say("m:130", tune=[1, 4], loud=[0.6, 1]), 0.35), (0.09, kiss(0.1, 2300)),
               (0.2, PEMMI.say("w:70 aa:240", tune=[6, 8, 3], breath=[0.1, 0.2, 0.6]), 0.7))


@sound("TalkSound", level=-2)
def babble():
    """Stands for every spoken line, so it must not seem to say anything. The first phrase fits the shortest line."""
    phrases = [
        (0.00, "b:15 ah:115 d:45 iy0:90 b:50 uw:110 d:45 ah0:140", [1, 4, 2, 5, 2, 0]),
        (0.68, "m:50 ih:90 n:50 ah0:80 l:55 ow:130 b:50 iy0:160", [2, 4, 1, 3, 1, 6]),
        (1.46, "d:30 uw:100 w:55 ah0:85 n:50 eh:110 m:55 ah0:80 y:55 aa:170", [5, 3, 1, 4, 0, 2, -2]),
        (2.38, "l:45 eh:100 b:50 ah0:80 d:45 iy:120 n:50 uw0:150", [0, 3, 2, 6, 3, 2]),
        (3.12, "w:50 ih:90 b:50 iy0:80 d:45 aa:130 l:55 ah0:160", [3, 5, 2, 3, -1, -1]),
    ]
    return looped(mix(*((start, PEMMI.say(phones, tune)) for start, phones, tune in phrases)), 3.92)
