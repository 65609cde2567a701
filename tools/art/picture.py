"""What the drawing packages hand to the build: sprites, gathered into atlases or standing alone as textures."""
from __future__ import annotations

from dataclasses import dataclass
from typing import Callable, Iterable


@dataclass(frozen=True)
class Sprite:
    """SVG elements in interface units, y down, seen through a window of width x height whose top left is `origin`.

    `border` (left, top, right, bottom) is the rim that a sliced sprite keeps while its middle stretches.
    """
    name: str
    width: int
    height: int
    body: str
    border: tuple[int, int, int, int] | None = None
    origin: tuple[float, float] = (0, 0)


@dataclass(frozen=True)
class Atlas:
    """Sprites packed into one picture. Atlases with the same path are merged, so several modules may fill one."""
    path: str
    sprites: Iterable[Sprite]


@dataclass(frozen=True)
class Texture:
    """One drawing that is a picture of its own."""
    path: str
    sprite: Sprite


@dataclass(frozen=True)
class Deferred:
    """Pictures that are slow to draw: `draw()` runs in a process of its own, and only when `source` has changed.

    `path` is that of the chief one among them.
    """
    path: str
    source: str
    draw: Callable[[], list[Atlas | Texture]]


def centred(name, width, height, body, border=None):
    """A sprite whose drawing has (0, 0) in the middle."""
    return Sprite(name, width, height, body, border, (-width / 2, -height / 2))
