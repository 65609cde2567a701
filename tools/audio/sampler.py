"""Plays stems through FluidSynth and returns each one's dry sound."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from band import DRUM_BANK
from mastering import RATE

SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
TICKS_PER_QUARTER = 500  # a millisecond each at MIDI's default tempo
CHANNEL, DRUM_CHANNEL = 0, 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
BANK_SELECT, ALL_SOUND_OFF = 0, 120
END_OF_TRACK = (0xFF, 0x2F, 0)
GUARD = 100  # milliseconds of silence around each stem


def variable_length(number):
    data = [number & 0x7F]
    while number := number >> 7:
        data.insert(0, number & 0x7F | 0x80)
    return bytes(data)


def stem_events(stem, origin, length):
    is_drums = stem.instrument.bank == DRUM_BANK
    channel = DRUM_CHANNEL if is_drums else CHANNEL
    if not is_drums:
        yield origin - 2, (CONTROL | channel, BANK_SELECT, stem.instrument.bank)
    yield origin - 1, (PROGRAM | channel, stem.instrument.program)
    # A key that is struck again is released first, or the older note's release would end the newer one.
    next_stroke = {}
    for note in sorted(stem.notes, reverse=True):
        start = round(note.start * 1000)
        end = min(round((note.start + note.length) * 1000), next_stroke.get(note.pitch, length))
        if start < end:
            next_stroke[note.pitch] = start
            yield origin + start, (NOTE_ON | channel, note.pitch, note.velocity)
            yield origin + end, (NOTE_OFF | channel, note.pitch, 0)
    yield origin + length + GUARD // 2, (CONTROL | channel, ALL_SOUND_OFF, 0)


def midi_file(events):
    body, now = bytearray(), 0
    for tick, message in sorted(events):
        body += variable_length(tick - now) + bytes(message)
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_QUARTER, b"MTrk", len(body)) + body


def play(stems, seconds):
    """The stems are played one after another in a single run, as starting the synthesiser is slow."""
    length = round(seconds * 1000)
    origins = [GUARD + index * (length + GUARD) for index in range(len(stems) + 1)]
    events = [event for stem, origin in zip(stems, origins) for event in stem_events(stem, origin, length)]
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "stems.mid"), Path(folder, "stems.raw")
        midi.write_bytes(midi_file(events + [(origins[-1], END_OF_TRACK)]))
        subprocess.run(["fluidsynth", "-niq", "-f", "/dev/null", "-R0", "-C0", "-r", str(RATE), "-z", "4096",
                        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
                        "-T", "raw", "-O", "float", "-F", raw, SOUNDFONT, midi], check=True)
        sound = np.fromfile(raw, np.float32).reshape(-1, 2)
    return [sound[origin * RATE // 1000:][:round(seconds * RATE)] for origin in origins[:-1]]
