"""Turns sprites into pixels: one rendering at the highest density, from which the lower ones are scaled."""
import io
import math
import subprocess

import numpy
from PIL import Image

from packing import MARGIN

DENSITIES = (150, 100, 60)  # pixels for a hundred units
SCALE = DENSITIES[0] / 100


def document(sprite):
    """The sprite as a complete SVG document, its window widened to whole pixels."""
    width, height = math.ceil(sprite.width * SCALE), math.ceil(sprite.height * SCALE)
    x, y = sprite.origin
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="{x} {y} {width / SCALE} {height / SCALE}">{sprite.body}</svg>')


def render(sprite):
    """The bytes of the sprite's PNG."""
    result = subprocess.run(["rsvg-convert"], input=document(sprite).encode(), capture_output=True)
    if result.returncode != 0:
        raise ValueError(f"sprite {sprite.name}: {result.stderr.decode().strip()}")
    return result.stdout


def compose(size, placed):
    """An atlas of `size` units from (image, corner) pairs, each image's edge pixels repeated into its margin."""
    sheet = Image.new("RGBA", [round(side * SCALE) for side in size])
    rim = int(MARGIN * SCALE)
    for image, (x, y) in placed:
        padded = numpy.pad(numpy.asarray(image), ((rim, rim), (rim, rim), (0, 0)), mode="edge")
        sheet.paste(Image.fromarray(padded), (round(x * SCALE) - rim, round(y * SCALE) - rim))
    return sheet


def _bleed(image):
    """Gives clear pixels the colour of their neighbours, so that filtering draws no dark fringe round a shape."""
    spread = image.reduce(2).resize(image.size, Image.Resampling.BILINEAR)
    spread.putalpha(0)
    return Image.composite(image, spread, image.getchannel("A").point(lambda alpha: 255 if alpha else 0))


def encode(image, size, density):
    """The bytes of the PNG that shows a picture of `size` units at `density`."""
    pixels = tuple(round(side * density / 100) for side in size)
    if pixels != image.size:
        image = image.resize(pixels, Image.Resampling.BICUBIC)
    out = io.BytesIO()
    _bleed(image).save(out, "PNG", compress_level=3)
    return out.getvalue()
