"""Checks the score reader, and the built sound in the folder of assets given as the argument."""

import re
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools/audio"))

from band import Band
from notation import ScoreError, key_signature, read_notes
from score import read_tracks

ASSETS = Path(sys.argv.pop(1))
RATE = 44100


def members(enumeration):
    header = (ROOT / "src/core/sound/audio_clips.h").read_text()
    return set(re.findall(r"\w+", re.search(rf"KM_NAMED_ENUM\({enumeration},(.*?)\)", header, re.S)[1])) - {"NONE"}


def decoded(ogg):
    raw = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", "-"], input=ogg, stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, 2) / 32768


def bundled_tracks():
    tracks = {}
    for path in ASSETS.glob("Bundles/*.abk"):
        data, at = path.read_bytes(), 9
        assert data[:5] == b"KMABK" and data[-4:] == struct.pack("<I", zlib.crc32(data[:-4])), path
        for _ in range(struct.unpack_from("<I", data, 5)[0]):
            name_length, = struct.unpack_from("<H", data, at)
            name, size = struct.unpack_from(f"<{name_length}sI", data, at + 2)
            at += 6 + name_length + size
            tracks[name.decode()] = data[at - size:at]
    return tracks


class Scores(unittest.TestCase):
    def test_pitches_follow_the_key_and_an_accidental_alters_one_note(self):
        for key, text, pitches in [("D major", "C F =F F B", [61, 66, 65, 66, 71]),
                                   ("Eb major", "E A B ^F d", [63, 68, 70, 66, 74]),
                                   ("F# dorian", "D A, [Cc']", [63, 57, 61, 85])]:
            with self.subTest(key):
                self.assertEqual([note.pitch for note in read_notes(text, key_signature(key))[0]], pitches)

    def test_a_fault_is_reported_with_its_line(self):
        band = Band(ROOT / "assets/audio")
        for lines, message in [("A C6 | D2 E3", ":4: bar 2 'D2 E3' has 5 eighths, not 6"),
                               ("A C6 D/ | E6", ":4: bar 1 'C6 D/' has 13/2 eighths"),
                               ("A H6", ":4: 'H6' is not a note"),
                               ("A C6 | D6\nchords C", ":5: the tune's 2 bars need a chord each"),
                               ("with guitar bossa", ":4: unknown pattern 'bossa in 3/4'")]:
            with self.subTest(lines), tempfile.TemporaryDirectory() as folder:
                path = Path(folder, "faulty.score")
                path.write_text(f"track WALTZ\nkey C major\ntime 3/4 100\n{lines}\n")
                self.assertRaisesRegex(ScoreError, re.escape(message), read_tracks, path, band)


class BuiltSound(unittest.TestCase):
    def test_every_effect_is_audible_and_neither_clips_nor_clicks(self):
        for name in members("AUDIOCLIP"):
            with self.subTest(name):
                level = np.abs(decoded((ASSETS / f"Sound/Effect/{name}.ogg").read_bytes()))
                self.assertTrue(0.1 < level.max() < 0.9)
                self.assertLess(level[[0, -1]].max(), 0.005)

    def test_the_bundles_hold_every_track_of_45_to_120_seconds(self):
        tracks = bundled_tracks()
        self.assertEqual(set(tracks), members("BGMCLIP"))
        for name, ogg in tracks.items():
            with self.subTest(name):
                last_page = ogg.rindex(b"OggS")
                samples, = struct.unpack_from("<q", ogg, last_page + 6)  # the granule position: samples so far
                self.assertTrue(45 <= samples / RATE <= 120, samples / RATE)

    def test_the_event_music_loops_on_the_beat_without_a_gap_or_a_click(self):
        sound = decoded(bundled_tracks()["EVENTBGM"])
        self.assertAlmostEqual(len(sound), 32 * 4 * 60 / 108 * RATE, delta=1)  # 32 bars of four beats at 108
        before, after = sound[-100:], sound[:100]
        self.assertGreater(min(before.std(), after.std()), 0.002)
        self.assertLess(np.abs(after[0] - before[-1]).max(), 0.01)


if __name__ == "__main__":
    unittest.main()
