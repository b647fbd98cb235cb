"""Mom and Dad."""

from studio.catalogue import sound
from studio.dsp import mix
from studio.foley import kiss
from studio.instruments import CELESTA, note

from .cast import DAD, MOM


@sound("MomLaugh", level=-1)
def mom_laughs():
    """Often cut off after 8 ticks, which falls between the second beat and the third."""
    return MOM.laugh("ae ae ah ah ah", tune=[9, 8, 5, 3, 1], loud=[1, 0.9, 0.6, 0.35], beat=0.16)


@sound("SurpriseSound", level=1, ticks=9)
def ta_da():
    """The word "surprise" would not fit."""
    return mix((0, MOM.say("t:30 aa0:75 d:45 aa:205", tune={0: 3, 0.3: 3, 0.5: 9, 0.8: 10, 1: 8})),
               (0.02, note(CELESTA, "G5", 0.12), 0.2), (0.14, note(CELESTA, "C6", 0.21), 0.25),
               (0.15, note(CELESTA, "E6", 0.2), 0.2))


@sound("DadKiss", level=-1, ticks=9)
def dad_mwah():
    return mix((0, DAD.say("m:90", tune=[1, 4], loud=[0.6, 1]), 0.35), (0.05, kiss(0.08, 1500)),
               (0.135, DAD.say("w:50 aa:165", tune=[6, 7, 1], breath=[0.1, 0.15, 0.5]), 0.8))
