"""Reads keys, lines of notes and chord symbols. assets/audio/README.md describes the notation."""

import re
from dataclasses import dataclass
from fractions import Fraction

MIDDLE_C = 60
SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)
CIRCLE_OF_FIFTHS = "FCGDAEB"
MODE_SHARPS = dict(lydian=1, major=0, mixolydian=-1, dorian=-2, minor=-3, phrygian=-4)
ACCIDENTALS = {"^": 1, "_": -1, "=": 0}
# Semitones from the root to the third, the fifth and the seventh (or what stands in their place).
CHORD_KINDS = {
    "": (4, 7, 12), "m": (3, 7, 12), "5": (7, 7, 12), "sus2": (2, 7, 12), "sus4": (5, 7, 12), "dim": (3, 6, 12),
    "6": (4, 7, 9), "m6": (3, 7, 9), "7": (4, 7, 10), "m7": (3, 7, 10), "maj7": (4, 7, 11), "m7b5": (3, 6, 10),
}

PITCH = re.compile(r"([_^=]?)([A-Ga-g])([,']*)")
TOKEN = re.compile(rf"(?P<what>z|{PITCH.pattern}|\[(?:{PITCH.pattern})+\])(?P<count>\d*)(?P<half>/?)")


class ScoreError(Exception):
    """A fault in a score; the message says where."""


@dataclass(frozen=True)
class Written:
    """A note as written; start and length are in eighths."""
    start: Fraction
    length: Fraction
    pitch: int


@dataclass(frozen=True)
class Chord:
    root: int
    third: int
    fifth: int
    seventh: int


def look_up(table, name, what):
    if name not in table:
        raise ScoreError(f"unknown {what} '{name}'")
    return table[name]


def key_signature(key):
    """Maps each letter to its alteration in a key such as 'Bb major'."""
    tonic, mode = key.split()
    sharps = CIRCLE_OF_FIFTHS.index(tonic[0]) - 1 + look_up(MODE_SHARPS, mode, "mode")
    sharps += 7 * (tonic[1:].count("#") - tonic[1:].count("b"))
    return {letter: (sharps + 6 - place) // 7 for place, letter in enumerate(CIRCLE_OF_FIFTHS)}


def read_notes(text, signature, start=0):
    """Returns the notes of a text without bar lines, and the eighth at which it ends."""
    notes, now = [], Fraction(start)
    for word in text.split():
        token = TOKEN.fullmatch(word)
        if not token:
            raise ScoreError(f"'{word}' is not a note")
        length = Fraction(int(token["count"] or 1), 2 if token["half"] else 1)
        for accidental, letter, octaves in PITCH.findall(token["what"]):
            octave = letter.islower() + octaves.count("'") - octaves.count(",")
            alteration = ACCIDENTALS.get(accidental, signature[letter.upper()])
            notes.append(Written(now, length, MIDDLE_C + 12 * octave + SEMITONES[letter.upper()] + alteration))
        now += length
    return notes, now


def read_bars(text, signature, bar_length):
    """Returns the notes of a tune and its number of bars. Every bar must be exactly full."""
    notes, bars = [], text.split("|")
    for index, bar in enumerate(bars):
        start = index * bar_length
        in_bar, end = read_notes(bar, signature, start)
        if end - start != bar_length:
            raise ScoreError(f"bar {index + 1} '{bar.strip()}' has {end - start} eighths, not {bar_length}")
        notes += in_bar
    return notes, len(bars)


def read_chord(symbol):
    match = re.fullmatch(r"([A-G])([#b]?)(.*)", symbol)
    if not match:
        raise ScoreError(f"'{symbol}' is not a chord")
    root = SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]]
    return Chord(root % 12, *look_up(CHORD_KINDS, match[3], "kind of chord"))
