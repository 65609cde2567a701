"""The model under construction, and the two kinds of surface from which everything is made.

x runs down to the right of the screen, y down to the left and z up. A 40 x 40 floor is 80 interface units wide.
"""
import math
from contextlib import contextmanager
from typing import NamedTuple

import numpy as np

from .materials import material

#: Rows give a point's screen x, its screen y (downward) and its nearness to the viewer.
CAMERA = np.array([[1, -1, 0], [.5, .5, -1.2247], [.6124, .6124, .5]])


class Triangles(NamedTuple):
    corners: np.ndarray
    normals: np.ndarray
    grain: np.ndarray  # surface coordinates of the corners, for patterns
    paint: np.ndarray  # index into `materials`
    materials: list


def unit(vectors):
    return vectors / np.maximum(np.sqrt((vectors * vectors).sum(-1, keepdims=True)), 1e-9)


def cross(a, b):
    return a[..., [1, 2, 0]] * b[..., [2, 0, 1]] - a[..., [2, 0, 1]] * b[..., [1, 2, 0]]


class Model:
    """Collects whatever is drawn inside its `with` block. The order of drawing does not matter."""
    current = None

    def __init__(self):
        self.frame = np.eye(4)
        self.effects = {}
        self._materials = {}
        self._flat, self._curved = [], []

    def __enter__(self):
        Model.current = self
        return self

    def __exit__(self, *_):
        Model.current = None

    def world(self, points):
        return np.asarray(points, float) @ self.frame[:3, :3].T + self.frame[:3, 3]

    def add_flat(self, corners, paint):
        self._flat.append((corners, self._index(paint, len(corners))))

    def add_curved(self, corners, normals, grain, paint):
        self._curved.append((corners, normals, grain, self._index(paint, len(corners))))

    def _index(self, paint, count):
        return np.full(count, self._materials.setdefault(material(paint), len(self._materials)))

    def triangles(self):
        parts = list(self._curved)
        if self._flat:
            corners, paint = map(np.concatenate, zip(*self._flat))
            parts.append((corners, *_flat_attributes(corners), paint))
        corners, normals, grain, paint = map(np.concatenate, zip(*parts))
        # Surfaces have two sides: light the one that is seen.
        facing = _face_normals(corners)
        normals = normals * np.where((facing * normals.sum(1)).sum(-1) < 0, -1, 1)[:, None, None]
        return Triangles(corners, normals, grain, paint, list(self._materials))


def _face_normals(corners):
    normal = unit(cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0]))
    return normal * np.where(normal @ CAMERA[2] < 0, -1, 1)[:, None]


def _flat_attributes(corners):
    normal = _face_normals(corners)
    level = np.where(abs(normal[:, 2:]) > .999, [1., 0, 0], unit(cross(normal, np.array([0, 0, 1.]))))
    uphill = cross(level, normal)
    grain = np.stack([(corners * axis[:, None]).sum(-1) for axis in (level, uphill)], -1)
    return np.repeat(normal[:, None], 3, 1), grain + .01


@contextmanager
def place(x=0, y=0, z=0, turn=0, scale=1, tilt=0, lean=0):
    """Moves the origin. A front looks along +y, to the left; `turn` 45 faces it to the viewer and 90 to the right.

    `tilt` tips the top towards the front and `lean` towards +x, in degrees. `scale` is one factor or three.
    """
    (ct, st), (ci, si), (cl, sl) = ((math.cos(a), math.sin(a)) for a in map(math.radians, (turn, tilt, lean)))
    step = np.eye(4)
    step[:3, :3] = (np.array([[ct, st, 0], [-st, ct, 0], [0, 0, 1]]) @ [[1, 0, 0], [0, ci, si], [0, -si, ci]]
                    @ [[cl, 0, sl], [0, 1, 0], [-sl, 0, cl]]) * scale
    step[:3, 3] = x, y, z
    model = Model.current
    outer, model.frame = model.frame, model.frame @ step
    yield
    model.frame = outer


def spot(u, v, z=0, **how):
    """Like `place`, for the point of the ground seen `u` to the right of the island's centre and `v` below it."""
    return place(v + u / 2, v - u / 2, z, **how)


def faces_viewer():
    return unit(Model.current.frame[:3, 1]) @ CAMERA[2] > .02


def effect(name, x=0, y=0, z=0):
    """Marks a point from which the building's particle effect `name` is emitted."""
    Model.current.effects.setdefault(name, []).append((CAMERA @ Model.current.world((x, y, z)))[:2])


def _ears(points):
    """Splits a flat polygon, convex or not, into triples of indices."""
    normal = cross(points, np.roll(points, -1, 0)).sum(0)
    axis = abs(normal).argmax()
    flat = points[:, [(axis + 1) % 3, (axis + 2) % 3]].tolist()
    sign = 1 if normal[axis] > 0 else -1

    def bend(a, b, c):
        (ax, ay), (bx, by), (cx, cy) = flat[a], flat[b], flat[c]
        return sign * ((bx - ax) * (cy - ay) - (by - ay) * (cx - ax))

    left, ears = list(range(len(flat))), []
    while len(left) > 2:
        corners = [(left[i - 2], left[i - 1], left[i]) for i in range(len(left))]
        dents = [b for a, b, c in corners if bend(a, b, c) < -1e-9]
        ear = next(((a, b, c) for a, b, c in corners if b not in dents and not any(
            min(bend(a, b, p), bend(b, c, p), bend(c, a, p)) > -1e-9 for p in dents if p not in (a, c))), None)
        if not dents or not ear:
            return ears + [(left[0], b, c) for b, c in zip(left[1:], left[2:])]
        ears.append(ear)
        left.remove(ear[1])
    return ears


def face(points, paint):
    """A flat polygon."""
    points = Model.current.world(points)
    Model.current.add_flat(points[np.array(_ears(points))], paint)


def _split(cells):
    a, b, c, d = cells[:-1, :-1], cells[:-1, 1:], cells[1:, 1:], cells[1:, :-1]
    return np.stack([a, b, c, a, c, d], 2).reshape(-1, 3, cells.shape[-1])


def sheet(rows, paint, smooth=True):
    """A surface through rows of equally many points; without `smooth` it shows its facets."""
    points = Model.current.world(rows)
    if not smooth:
        Model.current.add_flat(_split(points), paint)
        return
    cells = unit(cross(points[1:, 1:] - points[:-1, :-1], points[1:, :-1] - points[:-1, 1:]))
    normals = np.zeros_like(points)
    for row in (slice(1, None), slice(-1)):
        for column in (slice(1, None), slice(-1)):
            normals[row, column] += cells
    if abs(points[:, 0] - points[:, -1]).max() < 1e-6:
        normals[:, 0] = normals[:, -1] = normals[:, 0] + normals[:, -1]
    grain = np.zeros(points.shape[:2] + (2,))
    grain[:, 1:, 0] = np.linalg.norm(points[:, 1:] - points[:, :-1], axis=-1).max(0).cumsum()
    grain[1:, :, 1] = np.linalg.norm(points[1:] - points[:-1], axis=-1).mean(1).cumsum()[:, None]
    Model.current.add_curved(_split(points), _split(unit(normals)), _split(grain), paint)
