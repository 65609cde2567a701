"""Finds everything that there is to draw.

Each package beside this file offers `pictures()`, which yields `Atlas`, `Texture` and `Deferred` values. Hand-written files
`assets/art/NAME/SPRITE.svg` join `Atlas/NAME`, except those in `assets/art/Texture`, which become textures. Their root
needs a `viewBox` in units, and may give a sliced sprite's rim as `data-border="left top right bottom"`.
"""
import importlib
import pathlib
from collections import Counter, defaultdict
from xml.etree import ElementTree

from picture import Atlas, Sprite, Texture

TOOL_DIR = pathlib.Path(__file__).resolve().parent
HAND_DRAWN_DIR = TOOL_DIR.parents[1] / "assets" / "art"


def read_svg(path):
    root = ElementTree.parse(path).getroot()
    x, y, width, height = map(float, root.attrib["viewBox"].split())
    border = root.get("data-border")
    root.attrib.update(x=str(x), y=str(y), width=str(width), height=str(height))
    return Sprite(path.stem, round(width), round(height), ElementTree.tostring(root, encoding="unicode"),
                  tuple(map(int, border.split())) if border else None, (x, y))


def _hand_drawn():
    for path in sorted(HAND_DRAWN_DIR.glob("*/*.svg")):
        folder, sprite = path.parent.name, read_svg(path)
        yield Texture(f"Texture/{sprite.name}", sprite) if folder == "Texture" else Atlas(f"Atlas/{folder}", [sprite])


def _generated():
    for marker in sorted(TOOL_DIR.glob("*/__init__.py")):
        yield from importlib.import_module(marker.parent.name).pictures()


def _refuse_repeats(names, where):
    repeated = [name for name, count in Counter(names).items() if count > 1]
    if repeated:
        raise ValueError(f"drawn twice in {where}: {', '.join(repeated)}")


def collect(prefixes=()):
    """Every picture, or those whose path starts with one of `prefixes`, with the parts of each atlas merged."""
    pictures, atlases = [], defaultdict(list)
    for picture in (*_hand_drawn(), *_generated()):
        if prefixes and not picture.path.startswith(tuple(prefixes)):
            continue
        if isinstance(picture, Atlas):
            atlases[picture.path].extend(picture.sprites)
        else:
            pictures.append(picture)
    for path, sprites in atlases.items():
        _refuse_repeats((sprite.name for sprite in sprites), path)
        pictures.append(Atlas(path, sprites))
    _refuse_repeats((picture.path for picture in pictures), "the assets")
    return pictures
