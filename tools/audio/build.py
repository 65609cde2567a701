"""Makes the sound effects and the music bundles from the scores in assets/audio."""

import argparse
import fcntl
import hashlib
import os
import struct
import sys
import zlib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import foley
import sampler
import studio
from arranger import arrange
from band import Band
from notation import ScoreError
from score import read_effects, read_tracks

TOOL = Path(__file__).resolve().parent
SCORES = TOOL.parents[1] / "assets/audio"
BUNDLE_SIGNATURE = b"KMABK"
# The code whose change alters a recording of the same notes.
RECORDERS = {studio.record: ("studio", "sampler", "mastering"), studio.synthesise: ("studio", "foley", "mastering")}


def write_whole(path, data):
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(path)


def cached(cache, recorder, subject):
    """Builds that share a cache wait for each other rather than record the same thing twice."""
    key = hashlib.sha256(repr((subject, sampler.SOUNDFONT.stat().st_size)).encode())
    for module in RECORDERS[recorder]:
        key.update((TOOL / f"{module}.py").read_bytes())
    path = cache / f"{key.hexdigest()[:32]}.ogg"
    if not path.exists():
        with open(path.with_suffix(".lock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            if not path.exists():
                write_whole(path, recorder(subject))
        path.with_suffix(".lock").unlink(missing_ok=True)
    return path.read_bytes()


def bundle(assets):
    data = BUNDLE_SIGNATURE + struct.pack("<I", len(assets))
    for name, asset in assets.items():
        data += struct.pack("<H", len(name)) + name.encode("ascii") + struct.pack("<I", len(asset)) + asset
    return data + struct.pack("<I", zlib.crc32(data))


def build(out, cache, jobs):
    band = Band(SCORES)
    music = {path.stem: {track.name: arrange(track) for track in read_tracks(path, band)}
             for path in sorted(SCORES.glob("music/*.score"))}
    played_effects = read_effects(SCORES / "effects.score", band)

    cache.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(jobs) as pool:
        def start(recorder, subjects):
            return {name: pool.submit(cached, cache, recorder, subject) for name, subject in subjects.items()}

        bundles = {name: start(studio.record, tracks) for name, tracks in music.items()}
        effects = start(studio.record, played_effects) | start(studio.synthesise, {n: n for n in foley.EFFECTS})
        for name, tracks in bundles.items():
            write_whole(out / f"Bundles/{name}.abk", bundle({track: job.result() for track, job in tracks.items()}))
        for name, job in effects.items():
            write_whole(out / f"Sound/Effect/{name}.ogg", job.result())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder of built assets")
    parser.add_argument("--cache", type=Path, required=True, help="where recordings are kept by content")
    parser.add_argument("--jobs", type=int, default=min(8, len(os.sched_getaffinity(0))), help="recordings at once")
    options = parser.parse_args()
    try:
        build(options.out, options.cache, options.jobs)
    except (ScoreError, FileNotFoundError) as fault:
        sys.exit(f"audio: {fault}")


if __name__ == "__main__":
    main()
