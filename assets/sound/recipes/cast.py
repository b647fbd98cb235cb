"""Who sounds how."""

from studio.voice import Voice

PEMMI = Voice(pitch=340, formants=1.32, bright=1)
DUV = Voice(pitch=385, formants=1.39, breath=0.16)  # The smallest: high and soft.
VUVUZ = Voice(pitch=300, formants=1.26, breath=0.05, bright=2.5)  # Clear and sure of herself.
DAZ = Voice(pitch=262, formants=1.2, breath=0.22, bright=1)  # Low and a little husky.
MOM = Voice(pitch=215, formants=1.02, breath=0.1, bright=1)
DAD = Voice(pitch=118, formants=0.85, breath=0.06, bright=2)

CAT = Voice(pitch=600, formants=1.6, breath=0.05, bright=4)
DOG = Voice(pitch=480, formants=1.05, breath=0.2, bright=3)
