"""Voices.

Festival's grown-up speaker pronounces the phones, but only the shapes of her mouth are kept: one smooth spectrum
for every 5 ms. A new voice is then sung through those shapes, with its own size, timing, tune and breath.
"""

import subprocess
import tempfile
from dataclasses import dataclass
from functools import cache
from pathlib import Path

import numpy as np
from scipy import interpolate, ndimage, signal
from scipy.io import wavfile

from . import dsp

HOP = 220  # Samples from one mouth shape to the next.
FFT = 2048
FREQUENCIES = np.fft.rfftfreq(FFT, 1 / dsp.RATE)
SPEAKER_PITCH = 175
UNVOICED = ["p", "t", "k", "f", "th", "s", "sh", "ch", "hh"]


@cache
def _pronounced(phones):
    """The speaker's recording of the phones, and the times at which they begin and end."""
    stressed = " ".join(phone + "1" if phone[0] in "aeiou" and phone.isalpha() else phone for phone in phones)
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "say.scm").write_text(f"""
            (voice_cmu_us_slt_arctic_hts)
            (lex.add.entry (list "madeup" nil (lex.syllabify.phstress '({stressed}))))
            (set! said (SynthText "madeup"))
            (utt.save.wave said "said.wav" 'riff)
            (utt.save.segs said "said.txt")""")
        subprocess.run(["festival", "--batch", "say.scm"], cwd=folder, check=True)
        rate, recording = wavfile.read(Path(folder, "said.wav"))
        ends = [float(line.split()[0]) for line in Path(folder, "said.txt").read_text().splitlines()[1:]]
    return signal.resample_poly(recording / 32768, dsp.RATE, rate), np.array(ends[:-1])  # A pause lies at either end.


def _clear_part(names, edges, held):
    """A word ends in a mumble and begins in next to nothing, which turns into a hiss if it is held at full voice."""
    def within(phone, fraction):
        return edges[phone] + fraction * (edges[phone + 1] - edges[phone])

    clear = edges.copy()
    clear[-1] = within(len(names) - 1, 0.8)
    if held and names[0] == "hh":  # An h is only its vowel, whispered.
        clear[:2] = within(1, 0.15), within(1, 0.25)
    elif held:
        clear[0] = within(0, 0.4)
    return clear


def _voicing(phones, shapes):
    """From 0 to 1 for each sample. A vowel rings on a little into the consonant that follows it."""
    power = shapes.sum(axis=1)
    ringing = (shapes[:, FREQUENCIES < 1200].sum(axis=1) > 0.7 * power) & (power > 0.01 * power.max())
    voiced = ~np.isin(phones, UNVOICED) | (ringing & (phones != "hh"))
    return _per_sample(ndimage.gaussian_filter1d(voiced.astype(float), 1))


def _mouth_shapes(recording, times):
    """The power spectrum at each of the times, smoothed until the speaker's own pitch no longer shows."""
    window = signal.windows.hann(dsp.count(3 / SPEAKER_PITCH))
    starts = np.round(times * dsp.RATE).astype(int) - len(window) // 2
    power = abs(np.fft.rfft(recording[starts[:, None] + np.arange(len(window))] * window, FFT)) ** 2
    power = ndimage.uniform_filter1d(power, round(SPEAKER_PITCH / FREQUENCIES[1]) | 1, axis=1)
    return ndimage.gaussian_filter1d(np.maximum(power, 0), 0.7, axis=0) + 1e-12


def _minimum_phase(power):
    """The phases that a real throat with these resonances would give."""
    cepstrum = np.fft.irfft(np.log(power + power.max(axis=1, keepdims=True) * 1e-7) / 2)
    cepstrum[:, FFT // 2:] = 0
    return np.fft.rfft(2 * cepstrum).imag


def _per_sample(per_frame):
    return np.interp(np.arange(len(per_frame) * HOP) / HOP, np.arange(len(per_frame)), per_frame)


def _hum(shapes, pitch, phase):
    """The harmonics of the vocal folds as each shape lets them through, at unit power."""
    numbers = np.arange(1, int(9000 / pitch.min()))
    harmonics = pitch[::HOP, None] * numbers

    def at_harmonics(spectra):
        return np.array([np.interp(at, FREQUENCIES, spectrum) for at, spectrum in zip(harmonics, spectra)])

    strengths = np.sqrt(at_harmonics(shapes) / (1 + (harmonics / 6500) ** 6))
    strengths *= np.sqrt(2) / np.linalg.norm(strengths, axis=1, keepdims=True)
    offsets = ndimage.gaussian_filter1d(at_harmonics(_minimum_phase(shapes)), 2, axis=0)
    return sum(_per_sample(strength) * np.cos(number * phase + _per_sample(offset))
               for number, strength, offset in zip(numbers, strengths.T, offsets.T))


def _whisper(shapes):
    """Air through each shape: at unit power through an open mouth, and less through a closed one."""
    size = 4 * HOP
    frequencies, _, spectra = signal.stft(dsp.chance.normal(size=len(shapes) * HOP), dsp.RATE, nperseg=size,
                                          noverlap=size - HOP)
    airy = frequencies ** 4 / (frequencies ** 4 + 1300 ** 4) / (1 + (frequencies / 10000) ** 6)
    power = interpolate.interp1d(FREQUENCIES, shapes)(frequencies)
    gains = np.sqrt(power * airy / np.maximum((power * airy).mean(axis=1), 0.2 * power.mean(axis=1))[:, None])
    return signal.istft(spectra * np.vstack([gains, gains[-1:]]).T, nperseg=size, noverlap=size - HOP)[1]


@dataclass(frozen=True)
class Voice:
    pitch: float  # In Hz, at rest.
    formants: float  # How much higher the mouth rings than a woman's; a small child's is about 1.35.
    breath: float = 0.08
    bright: float = 0  # In dB an octave, added to the slope of the spectrum.

    def say(self, phones, tune=0, loud=None, breath=None, tremble=0, rough=0):
        """Speaks `phones`: Festival's American phones, each with its milliseconds, as in "hh:60 ay:300".

        tune:    curve, in semitones from the voice's pitch.
        loud:    curve that replaces the rise and fall of ordinary speech.
        breath:  curve, from 0 (clear) to 1 (whispered).
        tremble: curve, in semitones of vibrato.
        rough:   curve, from 0 to 1, of rasp.
        """
        names, lengths = zip(*(phone.split(":") for phone in phones.split()))
        edges = np.cumsum([0, *map(int, lengths)]) / 1000
        times = np.arange(dsp.count(edges[-1]) // HOP) * HOP / dsp.RATE
        length = len(times) * HOP

        recording, spoken_edges = _pronounced(names)
        moments = np.interp(times, edges, _clear_part(names, spoken_edges, held=loud is not None))
        shapes = _mouth_shapes(recording, moments)
        voiced = _voicing(np.array(names)[np.searchsorted(edges, times, "right") - 1], shapes)
        strength = _per_sample(np.sqrt(shapes.sum(axis=1))) ** 0.85 if loud is None else dsp.curve(loud, length)
        shapes = interpolate.interp1d(FREQUENCIES * self.formants, shapes, bounds_error=False,
                                      fill_value=1e-12)(FREQUENCIES)
        shapes *= dsp.decibels(2 * self.bright * np.log2(np.clip(FREQUENCIES, 300, 4000) / 1000))

        vibrato = dsp.curve(tremble, length) * np.sin(2 * np.pi * 7.5 * np.arange(length) / dsp.RATE)
        unsteady = 0.16 * dsp.wander(length, 18) + 0.12 * dsp.wander(length, 140)
        pitch = self.pitch * 2 ** ((dsp.curve(tune, length) + vibrato + unsteady) / 12)
        phase = 2 * np.pi * np.cumsum(pitch) / dsp.RATE

        air = dsp.curve(self.breath if breath is None else breath, length)
        hum = _hum(shapes, pitch, phase) * (1 + 0.06 * dsp.wander(length, 90))
        hum *= 1 + dsp.curve(rough, length) * (0.6 * np.cos(phase / 2) + 0.4 * dsp.wander(length, 300))
        puffs = 1 + 0.5 * voiced * (1 - air) * np.cos(phase)
        whisper = _whisper(shapes) * puffs * (0.8 * (1 - voiced) + 0.55 * voiced * air)
        return dsp.normal(dsp.faded((hum * voiced * (1 - air) + whisper) * strength, 0.008, 0.035))

    def laugh(self, vowels, tune, loud=1, beat=0.16):
        """A "ha" on each of the vowels: a puff of air, a short falling yelp, and more air."""
        vowels = vowels.split()
        start, bursts = 0, []
        for vowel, note, gain in zip(vowels, dsp.curve(tune, len(vowels)), dsp.curve(loud, len(vowels))):
            note += dsp.chance.uniform(-0.7, 0.7)
            burst = self.say(f"hh:35 {vowel}:{round(beat * 1000) - 35}", tune=[note - 1, note + 1, note, note - 4],
                             loud={0: 0.15, 0.2: 0.35, 0.38: 1, 0.55: 0.75, 0.75: 0.2, 1: 0.08},
                             breath={0: 0.8, 0.3: 0.25, 0.55: 0.3, 0.8: 0.85, 1: 1}, rough=0.15)
            bursts.append((start, burst, gain))
            start += beat * dsp.chance.uniform(0.95, 1.08)
        return dsp.mix(*bursts)

    def gasp(self, milliseconds, tune=(6, 10)):
        """A quick breath in, with a squeak at its top."""
        return self.say(f"hh:{milliseconds // 3} ih:{2 * milliseconds // 3}", tune=list(tune),
                        loud=[0.3, 0.7, 1, 0.4], breath=[1, 1, 0.75, 0.7])
