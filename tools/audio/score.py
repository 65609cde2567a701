"""Reads score files: the tracks of a bundle, and the effects that instruments play."""

from contextlib import contextmanager
from dataclasses import dataclass, field

from band import Note, Performance, Stem, content_lines
from notation import ScoreError, key_signature, look_up, read_bars, read_chord, read_notes

EFFECT_VELOCITY = 84
EFFECT_ECHO = 0.2
EFFECT_PANS = (0, -0.25, 0.25)


@dataclass
class Section:
    tune: list
    bars: int
    chords: list = field(default_factory=list)  # for each bar, the chords that share it equally


@dataclass
class Backing:
    instrument: object
    pattern: object
    passes: set  # the places in the form where it plays, from 1; empty for all of them and the introduction


@dataclass
class Track:
    name: str
    signature: dict = None
    meter: str = ""
    tempo: int = 0  # quarters a minute
    swings: bool = False
    loops: bool = False
    echo: float = 0.3
    sections: dict = field(default_factory=dict)
    backing: list = field(default_factory=list)
    form: list = field(default_factory=list)  # pairs of a section and the instrument that leads it

    @property
    def bar_length(self):
        beats, unit = map(int, self.meter.split("/"))
        return beats * 8 // unit


@contextmanager
def located(path, number):
    try:
        yield
    except (ScoreError, ValueError, IndexError) as fault:
        raise ScoreError(f"{path}:{number}: {fault}") from None


def read_time(track, text):
    track.meter, tempo, *manner = text.split()
    if set(manner) - {"swing", "loop"}:
        raise ScoreError(f"unknown manner in '{text}'")
    track.tempo, track.swings, track.loops = int(tempo), "swing" in manner, "loop" in manner


def read_section(track, name, text):
    if not track.signature or not track.meter:
        raise ScoreError("the key and the time come before the first section")
    track.sections[name] = Section(*read_bars(text, track.signature, track.bar_length))


def read_harmony(section, text):
    section.chords = [[read_chord(symbol) for symbol in bar.split()] for bar in text.split("|")]
    if len(section.chords) != section.bars or not all(section.chords):
        raise ScoreError(f"the tune's {section.bars} bars need a chord each")


def read_backing(track, text, band):
    for player in text.split(","):
        instrument, pattern, *passes = player.split()
        track.backing.append(Backing(look_up(band.instruments, instrument, "instrument"),
                                     look_up(band.patterns, f"{pattern} in {track.meter}", "pattern"),
                                     set(map(int, passes))))


def read_form(track, text, band):
    for entry in text.split(","):
        name, lead = entry.split()
        section = look_up(track.sections, name, "section")
        if not section.chords:
            raise ScoreError(f"section {name} has no chords")
        track.form.append((section, look_up(band.instruments, lead, "instrument")))


def read_tracks(path, band):
    tracks = []
    for number, line in content_lines(path):
        with located(path, number):
            match line.split(maxsplit=1):
                case "track", text:
                    tracks.append(Track(text.split()[0]))
                case "key", text:
                    tracks[-1].signature = key_signature(text)
                case "time", text:
                    read_time(tracks[-1], text)
                case "echo", text:
                    tracks[-1].echo = float(text)
                case "chords", text:
                    read_harmony(list(tracks[-1].sections.values())[-1], text)
                case "with", text:
                    read_backing(tracks[-1], text, band)
                case "form", text:
                    read_form(tracks[-1], text, band)
                case name, text if len(name) == 1:
                    read_section(tracks[-1], name, text)
                case _:
                    raise ScoreError(f"cannot read '{line}'")
    return tracks


def read_effects(path, band):
    """Maps the name of each effect to its performance."""
    effects, signature = {}, key_signature("C major")
    for number, line in content_lines(path):
        with located(path, number):
            if line.startswith("effect "):
                _, name, step, seconds, loudness = line.split()
                stems = []
                effects[name] = Performance(stems, float(seconds), float(loudness), EFFECT_ECHO, is_effect=True)
                continue
            instrument, level, text = line.split(maxsplit=2)
            notes = [Note(note.start * float(step), note.length * float(step), note.pitch, EFFECT_VELOCITY)
                     for note in read_notes(text, signature)[0]]
            pan = EFFECT_PANS[len(stems) % len(EFFECT_PANS)]
            stems.append(Stem(look_up(band.instruments, instrument, "instrument"), float(level), pan, notes))
    return effects
