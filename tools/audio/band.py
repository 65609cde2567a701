"""The instruments and accompaniment patterns that scores name, and the form in which music goes to the studio."""

from dataclasses import dataclass
from typing import NamedTuple

from notation import key_signature, read_notes

DRUM_BANK = 128


class Instrument(NamedTuple):
    bank: int
    program: int
    octave: int = 0  # by which it moves a tune into its own range
    tremolo: bool = False  # whether it sustains a tune's long notes by repeating them


class Note(NamedTuple):
    """A note as played; start and length are in seconds."""
    start: float
    length: float
    pitch: int
    velocity: int


class Stem(NamedTuple):
    """What one player plays. The level is in dB against the tune; pan runs from -1 (left) to 1."""
    instrument: Instrument
    level: float
    pan: float
    notes: list


class Performance(NamedTuple):
    """All that decides how a recording sounds. A loop's echo is folded back onto its start."""
    stems: list
    seconds: float
    loudness: float
    echo: float
    is_effect: bool = False
    loops: bool = False


@dataclass
class Pattern:
    """An accompaniment figure. Each row is a list of bars, each bar a list of equal steps."""
    role: str
    lowest: int
    level: float
    rows: list


def content_lines(path):
    """Yields the number and text of each line that is neither blank nor a comment."""
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if line.strip() and not line.startswith("#"):
            yield number, line.strip()


class Band:
    def __init__(self, folder):
        self.instruments, self.patterns = {}, {}
        for _, line in content_lines(folder / "instruments.txt"):
            name, bank, program, octave, *manner = line.split()
            self.instruments[name] = Instrument(int(bank), int(program), int(octave), "tremolo" in manner)
        for _, line in content_lines(folder / "patterns.txt"):
            name, meter, role, lowest, level, steps = line.split(maxsplit=5)
            rows = [[bar.split() for bar in row.split("|")] for row in steps.split("&")]
            pitch = 0 if role == "drums" else read_notes(lowest, key_signature("C major"))[0][0].pitch
            self.patterns[f"{name} in {meter}"] = Pattern(role, pitch, float(level), rows)
