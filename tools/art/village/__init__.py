"""The village: an isometric kit, and in `ages` one file for each age that is drawn with it."""
import base64
import functools
import importlib
import io
import pathlib

from PIL import Image

from picture import Atlas, Deferred, Sprite, Texture
from raster import SCALE

from . import particles, sky

FOLDER = pathlib.Path(__file__).parent
KIT = "__init__ age masonry materials mesh props render sky solids svg terrain".split()


def age_files():
    """The source of each age by its number, which its name holds: age03_relaxation.py."""
    return {int(path.name[3:5]): path for path in sorted(FOLDER.glob("ages/age*.py"))}


def load_age(number):
    return importlib.import_module(f".ages.{age_files()[number].stem}", __name__).age


def _sprite(name, cutout):
    width, height = cutout.window.size
    png = io.BytesIO()
    (cutout.image.resize((round(width * SCALE), round(height * SCALE)), Image.Resampling.LANCZOS)
     .save(png, "PNG", compress_level=1))
    link = "data:image/png;base64," + base64.b64encode(png.getvalue()).decode()
    return Sprite(name, width, height, f'<image width="{width}" height="{height}" xlink:href="{link}"/>')


def _draw_age(number):
    age = load_age(number)
    cutout, ground = age.render_ground()
    sprites = [_sprite(f"{number}_{level}", age.render(building, ground))
               for level, building in enumerate(age.buildings)]
    sprites.append(Sprite(f"{number}_bg", sky.WIDTH, sky.HEIGHT, "".join(age.backdrop())))
    if age.prop:
        sprites.append(_sprite(f"{number}_prop", age.render(age.prop)))
    grounds = {"ground": cutout} | ({"ground2": age.render(age.front, ground)} if age.front else {})
    return [Atlas(f"Ages/Age_{number}", sprites),
            *(Texture(f"Ground/{number}_{name}", _sprite(name, cutout)) for name, cutout in grounds.items())]


def pictures():
    yield Atlas("Atlas/Effects", particles.sprites())
    kit = "".join((FOLDER / f"{module}.py").read_text() for module in KIT)
    for number, path in age_files().items():
        yield Deferred(f"Ages/Age_{number}", kit + path.read_text(), functools.partial(_draw_age, number))
