#!/usr/bin/env python3
"""Renders the game's art and packs it into the pictures that docs/assets.md describes."""
import argparse
import hashlib
import io
import json
import os
import pathlib
import pickle
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor

from PIL import Image

import packing
import raster
import sources
from picture import Atlas, Deferred

PIPELINE = b"".join(pathlib.Path(file).read_bytes() for file in (__file__, packing.__file__, raster.__file__))


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()[:32]


def write_whole(path, content):
    """Replaces a file in one step, so that another build or a running game never reads half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as draft:
        draft.write(content)
    os.chmod(draft.name, 0o644)
    os.replace(draft.name, path)


class Builder:
    """Makes pictures, keeping each sprite and each finished file in a cache under the digest of its source."""

    def __init__(self, out, cache, renderers):
        self._out, self._cache, self._renderers = out, cache, renderers

    def build(self, picture):
        key = digest(PIPELINE, picture)
        suffixes = [".json", *(f"@{density}.png" for density in raster.DENSITIES)]
        kept = {suffix: self._cache / "pictures" / (key + suffix) for suffix in suffixes}
        if not all(path.exists() for path in kept.values()):
            for suffix, content in self._files(picture):
                write_whole(kept[suffix], content)
        for suffix, path in kept.items():
            target, content = self._out / (picture.path + suffix), path.read_bytes()
            if not target.exists() or target.read_bytes() != content:
                write_whole(target, content)

    def _files(self, picture):
        description, image = self._atlas(picture.sprites) if isinstance(picture, Atlas) else self._texture(picture.sprite)
        yield ".json", json.dumps(description).encode()
        for density in raster.DENSITIES:
            yield f"@{density}.png", raster.encode(image, description["size"], density)

    def _texture(self, sprite):
        return {"size": (sprite.width, sprite.height)}, self._renderers.submit(self._image, sprite).result()

    def _atlas(self, sprites):
        images = self._renderers.map(self._image, sprites)
        size, corners = packing.pack(sprites)
        entries = {}
        for sprite in sprites:
            entries[sprite.name] = {"rect": (*corners[sprite.name], sprite.width, sprite.height)}
            if sprite.border:
                entries[sprite.name]["border"] = sprite.border
        return {"size": size, "sprites": entries}, raster.compose(size, zip(images, (corners[s.name] for s in sprites)))

    def _image(self, sprite):
        path = self._cache / "sprites" / f"{digest(raster.document(sprite))}.png"
        if not path.exists():
            write_whole(path, raster.render(sprite))
        return Image.open(io.BytesIO(path.read_bytes())).convert("RGBA")


def draw_deferred(pictures, cache):
    """Replaces each deferred entry by the pictures that it draws."""
    kept = {entry: cache / "drawings" / digest(entry.path, entry.source) for entry in pictures if isinstance(entry, Deferred)}
    with ProcessPoolExecutor() as painters:
        for path, job in [(path, painters.submit(entry.draw)) for entry, path in kept.items() if not path.exists()]:
            write_whole(path, pickle.dumps(job.result()))
    drawn = [picture for path in kept.values() for picture in pickle.loads(path.read_bytes())]
    return [picture for picture in pictures if not isinstance(picture, Deferred)] + drawn


def build(pictures, out, cache):
    pictures = draw_deferred(pictures, cache)
    with ThreadPoolExecutor(os.cpu_count()) as renderers, ThreadPoolExecutor(os.cpu_count()) as packers:
        builder = Builder(out, cache, renderers)
        for picture, job in [(picture, packers.submit(builder.build, picture)) for picture in pictures]:
            try:
                job.result()
            except ValueError as error:
                raise ValueError(f"{picture.path}: {error}") from error


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=pathlib.Path, required=True, help="the assets folder to fill")
    parser.add_argument("--cache", type=pathlib.Path, required=True, help="may be shared by builds that run at once")
    parser.add_argument("only", nargs="*", help="make only the pictures whose path starts so, such as Atlas/UI")
    options = parser.parse_args()
    try:
        build(sources.collect(options.only), options.out, options.cache)
    except ValueError as error:
        sys.exit(f"art: {error}")


if __name__ == "__main__":
    main()
