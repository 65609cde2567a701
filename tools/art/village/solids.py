"""Simple solids and outlines. A solid is given by the middle of its base, a ball by its centre."""
import math
import random

import numpy as np

from .mesh import cross, face, place, sheet, unit


def sin(degrees):
    return math.sin(math.radians(degrees))


def cos(degrees):
    return math.cos(math.radians(degrees))


def spread(count, length):
    """The centres of `count` equal shares of a length that is centred on 0."""
    return [length * ((i + .5) / count - .5) for i in range(count)]


def steps(first, last, count):
    return np.linspace(first, last, count).tolist()


def around(count, radius, start=0):
    """x, y and the outward `turn` of points on a circle."""
    return [(radius * sin(a), radius * cos(a), a) for a in (start + 360 * i / count for i in range(count))]


def corners(x, y=None):
    y = x if y is None else y
    return [(-x, -y), (x, -y), (x, y), (-x, y)]


def curve(points, closed=False, pieces=5):
    """A smooth line through the points."""
    p = np.array(points, float)
    p = np.concatenate([p[-1:], p, p[:2]] if closed else [p[:1], p, p[-1:]])
    t = np.arange(pieces)[:, None] / pieces
    spans = [b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
             for a, b, c, d in zip(p, p[1:], p[2:], p[3:])]
    return np.concatenate(spans if closed else spans + [p[-1:]]).tolist()


def arc(x, z, r, first=0, last=360, rise=None, count=17):
    return [(x + r * cos(a), z + (rise or r) * sin(a)) for a in steps(first, last, count)]


def circle(x, z, r, rise=None):
    return arc(x, z, r, rise=rise)[:-1]


def star(x, z, r, points=5, inner=.45):
    return [(x + a * k, z + b * k) for (a, b, _), k in zip(around(2 * points, r), [1, inner] * points)]


def mirrored(half):
    """An outline from its right half."""
    return list(half) + [(-x, z) for x, z in reversed(half) if x]


def opening(x, z, w, h, arch=None):
    """The outline of a door or window; `arch` is None, "round" or "pointed"."""
    r = w / 2
    head = {None: [(x + r, z + h), (x - r, z + h)],
            "round": arc(x, z + h - r, r, 0, 180, count=9),
            "pointed": [(x + r * a, z + h - r * b)
                        for a, b in mirrored([(1, 1.5), (.88, .95), (.55, .42), (0, 0)])]}[arch]
    return [(x + r, z)] + head + [(x - r, z)]


def decal(outline, y, paint):
    """An upright outline (x, z), without thickness."""
    face([(x, y, z) for x, z in outline], paint)


def slab(outline, y, thickness, paint, rim=None):
    """An upright outline (x, z), thickened about `y`."""
    planes = [[(x, y + side * thickness / 2, z) for x, z in outline] for side in (-1, 1)]
    for plane in planes:
        face(plane, paint)
    sheet([plane + plane[:1] for plane in planes], rim or paint, smooth=False)


def prism(outline, z, h, paint, top=None, taper=1):
    """A level outline (x, y), raised by `h`."""
    floor, roof = [(x, y, z) for x, y in outline], [(x * taper, y * taper, z + h) for x, y in outline]
    sheet([floor + floor[:1], roof + roof[:1]], paint, smooth=False)
    face(roof, top or paint)


def lathe(x, y, z, profile, paint, sides=24, smooth=True):
    """A profile of (radius, height) turned about the upright. Up to twelve sides show as facets."""
    angles = np.linspace(0, 2 * math.pi, sides + 1) + math.pi + math.pi / sides
    r, h = np.array(curve(profile, pieces=3) if smooth and len(profile) > 2 else profile, float).T[:, :, None]
    rows = np.stack(np.broadcast_arrays(x + r * np.sin(angles), y + r * np.cos(angles), z + h), -1)
    for part in [rows] if smooth else [rows[i:i + 2] for i in range(len(rows) - 1)]:
        sheet(part, paint, smooth=sides > 12)


def cone(x, y, z, r, h, paint, sides=20):
    lathe(x, y, z, [(r, 0), (0, h)], paint, sides)


def disc(x, y, z, r, paint, sides=24):
    lathe(x, y, z, [(r, 0), (0, 0)], paint, sides)


def _globe(rings, sides, lowest=-90):
    return np.array([[(cos(b) * sin(a), cos(b) * cos(a), sin(b)) for a in steps(225, 585, sides + 1)]
                     for b in steps(lowest, 90, rings + 1)])


_BEAD, _BALL, _DOME = _globe(4, 8), _globe(9, 18), _globe(7, 24, 0)


def ball(x, y, z, r, paint):
    """`r` is one radius or three."""
    sheet((_BEAD if np.max(r) < 2.6 else _BALL) * r + (x, y, z), paint)


def dome(x, y, z, r, paint):
    sheet(_DOME * r + (x, y, z), paint)


def rock(x, y, z, r, paint, top=None):
    """A faceted boulder that sits on `z`; `top` caps it with moss or snow."""
    chance = random.Random(f"{x} {y} {r}")
    rows = _globe(4, 8, -12) * [[[chance.uniform(.84, 1.12)] for _ in range(9)] for _ in range(5)]
    rows[-1], rows[:, -1] = (0, 0, .98), rows[:, 0]
    rows[-1, -1] = rows[-1, 0]
    rows = rows * r + (x, y, z)
    sheet(rows[:3], paint, smooth=False)
    sheet(rows[2:], top or paint, smooth=False)


def tube(points, r, paint, smooth=True):
    """A pipe along the points. `r` is one radius, or several that are spread from end to end."""
    line = np.array(curve(points, pieces=4) if smooth and len(points) > 2 else points, float)
    radii = np.interp(np.linspace(0, 1, len(line)), np.linspace(0, 1, np.size(r)), np.atleast_1d(r))
    along = unit(np.gradient(line, axis=0))
    side = unit(cross(along, np.eye(3)[abs(along).max(0).argmin()] + .01))
    angles = np.linspace(0, 2 * math.pi, 7 if radii.max() < 1.6 else 15)[:, None]
    rings = line[:, None] + radii[:, None, None] * (side[:, None] * np.cos(angles)
                                                    + cross(along, side)[:, None] * np.sin(angles))
    sheet(rings, paint)
    for end in (0, -1):
        if radii[end] > .9:
            sheet([rings[end], np.broadcast_to(line[end], rings[end].shape)], paint, smooth=False)


def rod(start, end, r, paint):
    tube([start, end], r, paint)


def post(x, y, z, h, r, paint):
    rod((x, y, z), (x, y, z + h), r, paint)


def hoop(x, y, z, r, thickness, paint):
    """A level ring."""
    tube([(x + a, y + b, z) for a, b in arc(0, 0, r, count=29)], thickness, paint, smooth=False)


def wheel(x, y, z, r, paint, spokes=8, thickness=.8):
    """An upright wheel that rolls along x."""
    tube([(a, y, b) for a, b in arc(x, z, r, count=33)], thickness, paint, smooth=False)
    for a, b, _ in around(spokes, r):
        rod((x, y, z), (x + a, y, z + b), thickness * .55, paint)
    ball(x, y, z, thickness * 1.7, paint)


def truss(bottom, top, bays, paint, r=.9):
    """A lattice tower between two rings of corner points."""
    levels = [np.array(bottom) * (1 - t) + np.array(top) * t for t in steps(0, 1, bays + 1)]
    for i in range(len(bottom)):
        rod(bottom[i], top[i], r, paint)
        for low, high in zip(levels, levels[1:]):
            for start, end in ((low[i], high[i - 1]), (low[i - 1], high[i]), (high[i], high[i - 1])):
                rod(start, end, r * .45, paint)


def square(x, y, z, half):
    return [(x + a, y + b, z) for a, b in corners(half)]


def both_sides():
    """Draws the body of a `for` loop twice, the second time mirrored in x."""
    for side in (1, -1):
        with place(scale=(side, 1, 1)):
            yield side
