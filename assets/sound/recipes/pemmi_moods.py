"""How Pemmi feels. The waiting moods come round every few seconds, so they are kept soft and mild."""

from studio.catalogue import sound
from studio.dsp import looped, mix
from studio.foley import swish

from .cast import PEMMI


@sound("WatchSound", level=-7)
def wondering_hmm():
    return PEMMI.say("hh:50 ah:50 m:330", tune={0: 0, 0.4: -1.5, 1: 6}, loud=[0.3, 0.9, 1, 0.9, 0.4])


@sound("TensedSound", level=-4, ticks=14)
def uh_oh():
    return mix((0, PEMMI.say("ah:130", tune=[4, 5.5, 5], loud=[0.9, 1, 0.7])),
               (0.2, PEMMI.say("ow:330", tune=[1.5, 1, 0, -1.5], loud=[0.9, 1, 0.7, 0.25], tremble=[0, 0.4])))


@sound("ShockSound", level=-1, ticks=8)
def startled_oh():
    return mix((0, PEMMI.gasp(100), 0.45),
               (0.09, PEMMI.say("ow:210", tune=[5, 11, 9, 5], loud=[0.7, 1, 0.7, 0.2], breath=0.25)))


@sound("LaughSound", level=-1)
def giggle():
    """The welcome screen keeps only its first two beats."""
    return looped(mix((0, PEMMI.laugh("ih ih eh eh ae ah", tune=[8, 10, 6, 4, 2], loud=[0.9, 1, 0.8, 0.5], beat=0.15)),
                      (0.96, PEMMI.gasp(170, tune=(9, 13)), 0.25),
                      (1.17, PEMMI.laugh("iy ih ih eh eh", tune=[11, 9, 6, 4], loud=[1, 0.8, 0.5], beat=0.14)),
                      (1.95, PEMMI.gasp(150), 0.18)), 2.2)


def whimper(voice, milliseconds, note):
    return voice.say(f"hh:40 uh:{milliseconds // 2} m:{milliseconds // 2}", tune=[note, note + 1, note - 1, note - 4],
                     loud=[0.3, 1, 0.7, 0.5, 0.15], breath=[0.5, 0.15, 0.2, 0.5], tremble=[0.1, 0.7])


def sniffle():
    return mix((0, swish(0.08, [2400, 3600], 0.9), 0.7), (0.11, swish(0.13, [2600, 4400], 0.9)))


@sound("SobSound", level=-5)
def sob():
    return looped(mix((0, whimper(PEMMI, 150, 4), 0.8), (0.21, whimper(PEMMI, 140, 3), 0.7),
                      (0.42, whimper(PEMMI, 460, 4.5)), (1.05, sniffle(), 0.22),
                      (1.45, whimper(PEMMI, 150, 2), 0.55), (1.67, whimper(PEMMI, 380, 2), 0.65)), 2.4)


@sound("CrySound", level=-2)
def cry():
    def wail(milliseconds, note):
        return PEMMI.say(f"w:90 ae:{milliseconds}", tune={0: note - 4, 0.2: note, 0.7: note - 1, 1: note - 6},
                         loud={0: 0.3, 0.15: 1, 0.75: 0.8, 1: 0.15}, tremble=[0.1, 0.4, 0.9], rough=[0.1, 0.35, 0.2])
    return looped(mix((0, wail(760, 6)), (0.88, PEMMI.laugh("ae ah", tune=[3, 2], beat=0.19), 0.6),
                      (1.32, PEMMI.gasp(190), 0.3), (1.56, wail(600, 5), 0.9), (2.36, PEMMI.gasp(170), 0.25)), 2.65)


@sound("SmellSound", level=-6, ticks=10)
def sniff_sniff():
    def sniff(duration):
        loud = (0.15, 0.6, 1, 0)
        return mix((0, swish(duration, [2200, 3300], 0.5, loud)), (0, swish(duration, [4800, 6200], 0.7, loud), 0.6),
                   (0, swish(duration, [900, 1200], 0.5, loud), 0.3))
    return mix((0, sniff(0.08), 0.8), (0.115, sniff(0.075), 0.8), (0.225, sniff(0.17)))


@sound("BlowSound", level=-7)
def blow():
    loud = (0.3, 1, 0.85, 0.6, 0.3, 0)
    return mix((0, PEMMI.say("f:90 uw:480", breath=1, loud=list(loud))), (0, swish(0.57, [1100, 700], 1.6, loud), 0.7))
