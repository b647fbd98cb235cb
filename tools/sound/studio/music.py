"""Performs an ABC score as a seamless stereo loop.

Two comments in a score's head say how it is mixed:

    % level: -8                                   how loud the piece is heard, in dB relative to a spoken word
    % balance: flute 0 centre, guitar -7 left     each part's loudness and seat: the voices, then chords, then drums
"""

import re
import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np

from . import dsp, instruments, mastering

SEATS = {"left": (1.2, 0.75), "centre": (1, 1), "right": (0.75, 1.2)}


def _setting(score, name):
    return re.search(rf"^% {name}: (.*)$", score.read_text(), re.MULTILINE)[1]


def level_of(score):
    return float(_setting(score, "level"))


def to_midi(score):
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder, "score.mid")
        said = subprocess.run(["abc2midi", score, "-o", file], check=True, capture_output=True, text=True).stdout
        if re.search("Error|Warning", said):
            raise ValueError(f"{score.name}:\n{said}")
        return mido.MidiFile(file)


def _duration(score, midi, parts):
    """In seconds. Every part has to end on the same beat, or the loop would stumble."""
    beats = {round(sum(message.time for message in part) / midi.ticks_per_beat) for part in parts}
    if len(beats) != 1:
        raise ValueError(f"{score.name}: the parts differ in length: {sorted(beats)} beats")
    tempo = next(message.tempo for message in midi.tracks[0] if message.type == "set_tempo")
    return beats.pop() * tempo / 1e6


def _played_alone(midi, part):
    """With the touch of a player: no two notes are struck quite alike."""
    track = mido.MidiTrack(message.copy() for message in part if message.type != "end_of_track")
    for message in track:
        if message.type == "note_on" and message.velocity:
            message.velocity = int(np.clip(message.velocity + dsp.chance.normal(0, 3), 1, 127))
    track.append(mido.MetaMessage("end_of_track", time=3 * instruments.RING_OUT * midi.ticks_per_beat))
    return instruments.synthesize(mido.MidiFile(ticks_per_beat=midi.ticks_per_beat, tracks=[midi.tracks[0], track]))


def perform(score):
    midi = to_midi(score)
    parts = [track for track in midi.tracks if any(message.type == "note_on" for message in track)]
    duration = _duration(score, midi, parts)

    band = 0
    for part, entry in zip(parts, _setting(score, "balance").split(","), strict=True):
        *_, level, seat = entry.split()
        played = dsp.highpass(_played_alone(midi, part), 45)
        played *= dsp.decibels(float(level) - mastering.loudness(played, sustained=True))
        band += dsp.looped(played * SEATS[seat], duration)
    return dsp.looped(np.stack([dsp.room(side, time=1.3, wet=0.3) for side in band.T], axis=1), duration)
