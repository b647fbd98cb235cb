"""Duv, Vuvuz and Daz. They greet Pemmi all at once, so each has a word and a tune of her own."""

from studio.catalogue import sound
from studio.dsp import cut, mix, seconds

from .cast import DAZ, DUV, VUVUZ
from .pemmi_moods import sniffle, whimper


@sound("DuvHi", level=-3, ticks=24)
def duv_hi():
    return DUV.say("hh:15 ay:405", tune=[2, 5, 5, 1])


@sound("VuvuzHi", level=-3, ticks=24)
def vuvuz_hello():
    return VUVUZ.say("hh:20 eh:160 l:110 ow:500", tune={0: 1, 0.2: 2, 0.45: 7, 0.7: 4, 1: 4})


@sound("DazHi", level=-3, ticks=24)
def daz_hiya():
    return DAZ.say("hh:20 ay:355 ah0:220", tune={0: 1, 0.3: 6, 0.55: 4, 0.75: 0, 1: 1}, rough=0.15)


def together(phones, tune):
    return mix((0, VUVUZ.say(phones, tune)), (0.012, DUV.say(phones, tune), 0.6), (0.025, DAZ.say(phones, tune), 0.6))


@sound("GirlOk", ticks=16)
def okay():
    return together("ow:150 k:100 ey:340", {0: 2, 0.25: 1, 0.5: 5, 0.75: 3, 1: 0})


@sound("FriendThanks", ticks=19)
def thank_you():
    return together("th:50 ae:180 ng:75 k:70 y:70 uw0:260", {0: 2, 0.25: 5, 0.45: 4, 0.65: 1, 1: 0.5})


@sound("DuvTensed", level=-4)
def duv_aww():
    return DUV.say("ao:520", tune=[1, 3, 0, -3, -3], loud=[0.6, 1, 0.8, 0.5, 0.15], tremble=[0, 0.5])


@sound("DuvSobbing", level=-5)
def duv_sobs():
    return mix((0, whimper(DUV, 260, 4)), (0.36, DUV.gasp(110), 0.3), (0.52, whimper(DUV, 120, 3), 0.7),
               (0.7, whimper(DUV, 400, 2.5), 0.8), (1.25, sniffle(), 0.2))


@sound("DuvLaugh", level=-2)
def duv_giggles():
    """Straight into the first giggle, with no breath before it."""
    giggles = DUV.laugh("iy iy iy ih ih ih", tune=[6, 9, 7, 4], loud=[0.8, 1, 0.7, 0.4], beat=0.13)
    return cut(giggles, 0.015, seconds(giggles) - 0.015)
