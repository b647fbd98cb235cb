"""Which sounds there are: how the game uses each, and how each is made."""

import csv
import importlib
import sys
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable, Optional

from . import music

PROJECT = Path(__file__).resolve().parents[3]
SOUNDS = PROJECT / "assets/sound"
CATALOGUE = SOUNDS / "catalogue.csv"  # The game's sounds: its ids, library classes, volumes and keys.

USUAL_VOLUME = 0.8  # What the game sets music and effects to while they are switched on.


@dataclass(frozen=True)
class Use:
    is_music: bool
    volume: float
    loops: bool


@dataclass(frozen=True)
class Recipe:
    name: str
    make: Callable
    level: float
    ticks: Optional[int] = None


USES = {}
RECIPES = {}


def sound(name, level=0, ticks=None):
    """Marks a function as the recipe of the class <name>_Zoppel.

    level: how many dB louder than a spoken word it is to be heard.
    ticks: the story cuts the sound off after so many, so it must be over by then.
    """
    def register(make):
        RECIPES[f"{name}_Zoppel"] = Recipe(name, make, level, ticks)
        return make
    return register


def ogg_of(name):
    return SOUNDS / f"{name}.ogg"


CHECKSUMS = SOUNDS / "checksums"


def checksum(data):
    """The game's own checksum of a file's bytes (64-bit FNV-1a), by which it tells a damaged sound file."""
    value = 0xcbf29ce484222325
    for byte in data:
        value = ((value ^ byte) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return value


def write_checksums():
    """Writes the checksum of every Ogg file, which the game is built with."""
    lines = [f"{ogg.stem} {checksum(ogg.read_bytes()):016x}\n" for ogg in sorted(SOUNDS.glob("*.ogg"))]
    CHECKSUMS.write_text("".join(lines))


def load():
    with CATALOGUE.open(newline="") as rows:
        for row in csv.DictReader(line for line in rows if not line.startswith("#")):
            if row["class"]:
                use = Use(row["kind"] == "music", USUAL_VOLUME * float(row["volume"]), row["loops"] == "yes")
                USES.setdefault(row["class"], use)

    for score in sorted(SOUNDS.glob("scores/*_Zoppel.abc")):
        RECIPES[score.stem] = Recipe(score.stem, partial(music.perform, score), music.level_of(score))

    sys.path.append(str(SOUNDS))
    for recipes in sorted(SOUNDS.glob("recipes/*.py")):
        importlib.import_module(f"recipes.{recipes.stem}")
