"""Turns a track's tune, chords and patterns into the notes that each player plays."""

import math
from fractions import Fraction
from itertools import cycle

from band import Note, Performance, Stem
from notation import ScoreError, look_up

MUSIC_LOUDNESS = -25  # LUFS
SHORTEST, LONGEST = 45, 120  # seconds
INTRO_BARS = 2
SLOWING_BARS = 2
SLOWING = 0.25  # by which share an eighth has grown at the very end
FINAL_HOLD = 1.0  # seconds
FINAL_ECHO = 2.5  # seconds
SWING_POINT = 0.63  # where in its beat an off-beat eighth falls
STRUM_GAP = 0.016  # seconds from string to string
TREMOLO_GAP = 0.085  # seconds
PHRASE_BARS = 4
BREATH = 0.09  # seconds taken from the last note of a phrase
BACKING_PANS = (-0.35, 0.35, -0.15, 0.2)
DRUMS = dict(kick=36, rim=37, brush=38, tom=41, hat=42, midtom=45, ride=51, tamb=54, bongo=60, slap=62, conga=63,
             tumba=64, shaker=70, block=76, lowblock=77, chap=80, ching=81, sleigh=83, castanet=85)


class Clock:
    """Converts eighths into seconds, with the track's swing and its closing slow-down."""

    def __init__(self, track, bars):
        self._track = track
        self._slowing_from = math.inf if track.loops else (bars - SLOWING_BARS) * track.bar_length

    def __call__(self, eighths):
        position = float(eighths)
        if self._track.swings:
            beat, within = divmod(position, 2)
            position = 2 * (beat + min(within, 1) * SWING_POINT + max(within - 1, 0) * (1 - SWING_POINT))
        slowed = max(position - self._slowing_from, 0)
        position += SLOWING * slowed ** 2 / (2 * SLOWING_BARS * self._track.bar_length)
        return position * 30 / self._track.tempo


def accent(track, eighths):
    """The velocity that a note gains from its place in the bar."""
    within = eighths % track.bar_length
    return 6 if within == 0 else 0 if within % (3 if track.meter == "6/8" else 2) == 0 else -6


def play_tune(track, section, instrument, first_bar, clock, is_last):
    """Each phrase swells towards its middle and ends with a breath; higher notes sing out a little."""
    notes, offset, phrase = [], first_bar * track.bar_length, PHRASE_BARS * track.bar_length
    centre = sum(note.pitch for note in section.tune) / len(section.tune)
    for note in section.tune:
        start, end = clock(offset + note.start), clock(offset + note.start + note.length)
        if is_last and note is section.tune[-1]:
            end += FINAL_HOLD
        elif (note.start + note.length) % phrase == 0:
            end -= min(BREATH, (end - start) / 4)
        swell = 9 * math.sin(math.pi * (note.start % phrase) / phrase)
        velocity = round(72 + swell + accent(track, note.start) / 2 + (note.pitch - centre) / 2)
        pitch = note.pitch + 12 * instrument.octave
        strokes = round((end - start) / TREMOLO_GAP) if instrument.tremolo and note.length >= 3 else 1
        length = (end - start) / strokes
        for stroke in range(strokes):
            softer = 0 if stroke == 0 else 14 + 6 * (stroke % 2) + round(12 * stroke / strokes)
            notes.append(Note(start + stroke * length, length * 0.97, pitch, velocity - softer))
    return notes


def pitches(step, chord, lowest):
    """Whole chords are inverted to fit one octave, so that their voices move by the smallest steps."""
    if step in ("C", "S"):
        tones = (0, chord.third, chord.fifth, chord.seventh)
        return sorted({lowest + (chord.root + tone - lowest) % 12 for tone in tones})
    degrees = {"1": 0, "3": chord.third, "5": chord.fifth, "7": chord.seventh, "8": 12, "10": 12 + chord.third,
               "12": 12 + chord.fifth}
    return [lowest + (chord.root - lowest) % 12 + look_up(degrees, step, "step")]


def strokes(steps, chords, role):
    """Lists [first step, steps held, step, chord] for a bar. What is held into a new chord is struck again."""
    struck, previous, sounding = [], None, None
    for index, step in enumerate(steps):
        chord = chords[index * len(chords) // len(steps)]
        if step == ".":
            sounding = None
        elif step == "-" and chord == previous:
            struck[-1][1] += 1
        else:
            sounding = sounding if step == "-" else step
            if role == "bass" and previous not in (None, chord):
                sounding = "1"
            struck.append([index, 1, sounding, chord])
            previous = chord
    return struck


def play_bar(track, pattern, bar, chords, clock, is_last):
    notes, origin = [], bar * track.bar_length
    for row in pattern.rows:
        steps = row[bar % len(row)]
        if is_last:
            steps = [{"bass": "1", "drums": steps[0]}.get(pattern.role, "S")]
        step_length = Fraction(track.bar_length, len(steps))
        for index, held, step, chord in strokes(steps, chords, pattern.role):
            position = origin + index * step_length
            start, end = clock(position), clock(position + held * step_length)
            if is_last:
                end += FINAL_HOLD
            elif pattern.role == "ring":
                share = Fraction(track.bar_length, len(chords))
                end = max(end, clock((position // share + 1) * share))
            keys = [look_up(DRUMS, step, "drum")] if pattern.role == "drums" else pitches(step, chord, pattern.lowest)
            for string, key in enumerate(keys):
                delay = string * STRUM_GAP if step == "S" else 0
                notes.append(Note(start + delay, end - start - delay, key, 66 + accent(track, position)))
    return notes


def arrange(track):
    if not track.form:
        raise ScoreError(f"{track.name} has no form")
    # The introduction is the accompaniment alone, on the chord that the tune opens with.
    harmony = [] if track.loops else [(0, track.form[0][0].chords[0][:1])] * INTRO_BARS
    first_bars = []
    for place, (section, _) in enumerate(track.form, 1):
        first_bars.append(len(harmony))
        harmony += [(place, chords) for chords in section.chords]
    clock = Clock(track, len(harmony))
    last_bar = None if track.loops else len(harmony) - 1

    tunes = {}
    for (section, lead), first_bar in zip(track.form, first_bars):
        is_last = first_bar + section.bars - 1 == last_bar
        tunes.setdefault(lead, []).extend(play_tune(track, section, lead, first_bar, clock, is_last))
    stems = [Stem(lead, 0, 0, notes) for lead, notes in tunes.items()]

    pans = cycle(BACKING_PANS)
    for player in track.backing:
        notes = [note for bar, (place, chords) in enumerate(harmony) if not player.passes or place in player.passes
                 for note in play_bar(track, player.pattern, bar, chords, clock, bar == last_bar)]
        if not notes:
            raise ScoreError(f"{track.name}: a player never plays")
        pan = 0 if player.pattern.role == "bass" else next(pans)
        stems.append(Stem(player.instrument, player.pattern.level, pan, notes))

    seconds = clock(len(harmony) * track.bar_length) + (0 if track.loops else FINAL_HOLD + FINAL_ECHO)
    if not SHORTEST <= seconds <= LONGEST:
        raise ScoreError(f"{track.name} lasts {seconds:.0f} s, not {SHORTEST} to {LONGEST}")
    return Performance(stems, seconds, MUSIC_LOUDNESS, track.echo, loops=track.loops)
