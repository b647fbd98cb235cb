"""Sampled instruments and noises, played by FluidSynth."""

import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np

from . import dsp

GENERAL_BANK = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
NOISE_BANK = "/usr/share/sounds/sf2/FluidR3_GS.sf2"
RING_OUT = 3  # Seconds left for the last notes to die away.

# General MIDI programs.
CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA = 8, 9, 11, 12

# Bank and program in the bank of noises.
BARK, DOOR_CREAK, DOOR_SHUT, BUBBLES = (1, 123), (2, 124), (3, 124), (5, 122)


def synthesize(midi, bank=GENERAL_BANK):
    """Plays a MIDI file dry. The result is stereo."""
    with tempfile.TemporaryDirectory() as folder:
        score, played = Path(folder, "score.mid"), Path(folder, "played.raw")
        midi.save(score)
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(dsp.RATE), "-T", "raw", "-O", "float",
                        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=",
                        "-F", played, bank, score], check=True, capture_output=True)
        return np.fromfile(played, np.float32).reshape(-1, 2).astype(float)


def _one_note(bank_file, bank, program, key, duration):
    ticks_a_second = 960  # At MIDI's default tempo and resolution.
    midi = mido.MidiFile()
    midi.add_track().extend([
        mido.Message("control_change", control=0, value=bank),
        mido.Message("program_change", program=program),
        mido.Message("note_on", note=key, velocity=100),
        mido.Message("note_off", note=key, time=round(duration * ticks_a_second)),
        mido.MetaMessage("end_of_track", time=RING_OUT * ticks_a_second),
    ])
    x = dsp.normal(synthesize(midi, bank_file).mean(axis=1))
    return dsp.cut(x[np.argmax(abs(x) > 0.002):], 0, duration, fall=duration / 3)


def note(program, name, duration):
    """One note, named as in "C4" (middle C) or "F#5", that has faded out after `duration`."""
    key = "C D EF G A B".index(name[0]) + name.count("#") + 12 * (int(name[-1]) + 1)
    return _one_note(GENERAL_BANK, 0, program, key, duration)


def sample(which, duration):
    return _one_note(NOISE_BANK, *which, 60, duration)
