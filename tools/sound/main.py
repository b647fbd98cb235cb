"""Renders the game's sounds, all of them or those named, and prints what came of each."""

import argparse
import multiprocessing
import subprocess
import sys
from pathlib import Path

from studio import catalogue, dsp, mastering


def render(name):
    dsp.seed(name)
    use, recipe = catalogue.USES[name], catalogue.RECIPES[name]
    samples = mastering.master(recipe.make(), recipe, use)
    catalogue.ogg_of(name).write_bytes(mastering.encode(samples, use.loops))
    heard = samples * use.volume
    return (f"{name:24} {dsp.seconds(samples):6.2f} s  heard at {mastering.loudness(heard, use.is_music):5.1f} dB,"
            f" peak {abs(heard).max():.2f}  {catalogue.ogg_of(name).stat().st_size / 1024:4.0f} KB")


def draw_spectrogram(name, folder):
    subprocess.run(["sox", catalogue.ogg_of(name), "-n", "remix", "-", "rate", "20k", "norm", "-1", "spectrogram",
                    "-z", "80", "-t", name, "-o", folder / f"{name}.png"], check=True)


def main():
    parser = argparse.ArgumentParser(prog="tools/sound/render", description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="a library sound class, or a part of its name")
    parser.add_argument("--spectrograms", type=Path, metavar="FOLDER", help="also draw each sound into this folder")
    arguments = parser.parse_args()

    catalogue.load()
    if unmatched := catalogue.USES.keys() ^ catalogue.RECIPES.keys():
        sys.exit(f"The game's tables and the scores and recipes disagree about: {', '.join(sorted(unmatched))}")
    names = [name for name in catalogue.USES if any(part in name for part in arguments.names or [""])]
    if not names:
        sys.exit("No sound has such a name.")

    with multiprocessing.get_context("fork").Pool(4) as pool:
        for line in pool.imap(render, names):
            print(line, flush=True)
    catalogue.write_checksums()

    if arguments.spectrograms:
        arguments.spectrograms.mkdir(parents=True, exist_ok=True)
        for name in names:
            draw_spectrogram(name, arguments.spectrograms)


if __name__ == "__main__":
    main()
