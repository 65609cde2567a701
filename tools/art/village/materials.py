"""Colours, and the surface patterns that give walls and roofs their grain.

Wherever the kit takes a material, a plain "#rrggbb" will do.
"""
from dataclasses import dataclass

import numpy as np


def rgb(colour):
    return np.array([int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)], np.float32)


def mix(a, b, share):
    return "#" + "".join(f"{round(255 * part):02x}" for part in rgb(a) * (1 - share) + rgb(b) * share)


def lighter(paint, share=.25):
    return mix(material(paint).colour, "#fffbe6", share)


def darker(paint, share=.25):
    return mix(material(paint).colour, "#2c2a5a", share)


@dataclass(frozen=True)
class Material:
    """`pattern` maps surface coordinates, in cells of `cell` units, to a share of `second` and a brightness."""
    colour: str
    second: str = "#000000"
    pattern: object = None
    cell: tuple = (1, 1)
    glow: float = 0
    gloss: float = 0


def material(paint):
    return Material(paint) if isinstance(paint, str) else paint


def _chance(u, v):
    """A fixed number from -0.5 to 0.5 for each cell."""
    return (np.sin(np.floor(u) * 12.9898 + np.floor(v) * 78.233) * 437.585) % 1 - .5


def _bricks(u, v):
    u = u + np.floor(v) / 2
    return (v % 1 < .17) | (u % 1 < .09), 1 + .11 * _chance(u, v)


def _shingles(u, v):
    u = u + np.floor(v) / 2
    return v % 1 < .14 + 1.3 * (u % 1 - .5) ** 2, 1.05 - .1 * (v % 1) + .1 * _chance(u, v)


def _ribs(u, v):
    return u % 1 < .27, 1 + .07 * _chance(u, v * 0)


def _boards(u, v):
    return v % 1 < .24, .96 + .08 * (v % 1) + .06 * _chance(u * 0, v)


def _thatch(u, v):
    v = v + .3 * _chance(u, v * 0)
    return v % 1 < .16, 1.06 - .12 * (v % 1) + .12 * _chance(u, v)


def _panes(u, v):
    inside = (abs(u % 1 - .5) < .29) & (abs(v % 1 - .5) < .31)
    return inside, 1 + .35 * inside * _chance(u, v)


def _grid(u, v):
    return (u % 1 < .15) | (v % 1 < .15), 1 + .12 * _chance(u, v)


def _lattice(u, v):
    return _grid(u + v, u - v)


def _stripes(u, v):
    return u % 2 < 1, 1


def _bands(u, v):
    return v % 2 < 1, 1


def _swirl(u, v):
    return (u + v) % 2 < 1, 1


def _zigzag(u, v):
    return (v + abs(u % 2 - 1)) % 2 < 1, 1


def _checks(u, v):
    return (np.floor(u + v) + np.floor(u - v)) % 2 < 1, 1


def _dots(u, v):
    return np.hypot((u + np.floor(v) / 2) % 1 - .5, v % 1 - .5) < .24, 1


def _grained(pattern, cell, contrast):
    def make(colour, size=1, joint=None, gloss=0):
        return Material(colour, joint or darker(colour, contrast), pattern, (cell[0] * size, cell[1] * size),
                        gloss=gloss)
    return make


def _two_tone(pattern):
    def make(colour, second, width=4, height=None, gloss=0):
        return Material(colour, second, pattern, (width, height or width), gloss=gloss)
    return make


bricks = _grained(_bricks, (6, 3.2), .16)
shingles = _grained(_shingles, (4, 3.6), .24)
ribs = _grained(_ribs, (2.8, 1), .24)
boards = _grained(_boards, (1, 2.8), .24)
thatch = _grained(_thatch, (1, 6), .2)
panes, grid, lattice, stripes, bands, swirl, zigzag, checks, dots = map(
    _two_tone, (_panes, _grid, _lattice, _stripes, _bands, _swirl, _zigzag, _checks, _dots))


def glowing(colour, strength=1):
    return Material(colour, glow=strength)


def shiny(colour, gloss=.5):
    return Material(colour, gloss=gloss)


#: Takes its colour from the map that the terrain paints.
PAINTED = Material("#ffffff", "#ffffff")

WHITE, CREAM, INK, SNOW = "#fbf8f2", "#fbeccb", "#39364f", "#f3f8ff"
RED, ORANGE, YELLOW, GREEN, TEAL = "#e0483e", "#f5923a", "#ffd04d", "#55b45a", "#2fb5ad"
BLUE, PURPLE, PINK = "#3f8fdb", "#8f66cf", "#f78fb0"
WOOD, DARK_WOOD, PALE_WOOD, STONE, IRON, SKIN = "#a86c40", "#6e4530", "#dcae72", "#cfccd2", "#565a72", "#f6c79c"
GOLD, GLASS, WATER, LAMP = shiny("#f7bd36", .6), "#47629b", shiny("#58c6ee", .2), glowing("#ffdf7e")
