"""Turns models into pictures: a depth buffer, warm sunlight with cool cast shadows, soft creases and lamp glow."""
from typing import NamedTuple

import numpy as np
from PIL import Image, ImageFilter

from .materials import PAINTED, rgb
from .mesh import CAMERA, cross, unit

DENSITY = 3  # pixels per interface unit: twice the sharpest atlas, which smooths the edges
FAR = -1e4
SUN = unit(np.array([-.3, .72, .84]))
HIGHLIGHT = unit(SUN + CAMERA[2])
SHADOW_COLOUR, SHADOW_ALPHA = rgb("#182a90"), .26


class Light(NamedTuple):
    """What reaches a surface in the shade, and what the sun adds to that."""
    shade: tuple
    sun: tuple


DAY = Light((.69, .70, .82), (.35, .31, .15))
DUSK = Light((.71, .66, .81), (.36, .32, .12))
FROST = Light((.70, .75, .91), (.29, .23, .08))
NIGHT = Light((.55, .54, .78), (.40, .38, .22))


class Window(NamedTuple):
    """A rectangle of the screen, in whole interface units from the island's centre, y downward."""
    left: int
    top: int
    right: int
    bottom: int

    @property
    def size(self):
        return self.right - self.left, self.bottom - self.top

    @property
    def centre(self):
        return (self.left + self.right) // 2, (self.top + self.bottom) // 2

    def within(self, outer):
        """The rows and columns that this window takes up in a buffer of `outer`."""
        return (slice((self.top - outer.top) * DENSITY, (self.bottom - outer.top) * DENSITY),
                slice((self.left - outer.left) * DENSITY, (self.right - outer.left) * DENSITY))


def _runs(first, counts):
    """Spells out runs of consecutive integers; returns each one's run and its value."""
    owner = np.repeat(np.arange(len(counts), dtype=np.int32), counts)
    return owner, np.arange(len(owner), dtype=np.int32) + (first - counts.cumsum() + counts).astype(np.int32)[owner]


def rasterise(corners, width, height):
    """Finds the nearest triangle in each pixel. `corners` holds pixel x, pixel y and nearness.

    Returns the nearness and the triangle of each pixel (FAR and -1 where there is none), and for each triangle the
    matrix that takes (x, y, 1) to the weights of its corners.
    """
    plane = np.concatenate([corners[..., :2] - .5, np.ones_like(corners[..., :1])], -1)
    visible = abs(np.linalg.det(plane)) > 1e-4
    weights = np.linalg.inv(np.where(visible[:, None, None], plane, np.eye(3)))
    order = np.flatnonzero(visible)
    order = order[corners[order, :, 2].sum(1).argsort()]

    top, bottom = (np.ceil(edge(plane[order, :, 1], 1)).clip(0, height).astype(int) for edge in (np.min, np.max))
    span, y = _runs(top, bottom - top)
    triangle = order[span]
    slope = weights[triangle, 0]
    offset = weights[triangle, 1] * y[:, None] + weights[triangle, 2]
    crossing = -offset / np.where(abs(slope) < 1e-12, 1, slope)
    left = np.ceil(np.where(slope > 1e-12, crossing, 0).max(1) - 1e-4).clip(0, width).astype(int)
    right = np.ceil(np.where(slope < -1e-12, crossing, width).min(1) + 1e-4).clip(0, width).astype(int)
    span, x = _runs(left, np.maximum(right - left, 0))
    step, start = ((part * corners[triangle, :, 2]).sum(1) for part in (slope, offset))
    near = (step[span] * x + start[span]).astype(np.float32)
    pixel, triangle = y[span] * width + x, triangle.astype(np.int32)[span]

    nearness, owner = np.full(width * height, FAR, np.float32), np.full(width * height, -1, np.int32)
    while len(pixel):  # the last write wins, so write again whatever should have won
        nearness[pixel], owner[pixel] = near, triangle
        beaten = near > nearness[pixel]
        pixel, near, triangle = pixel[beaten], near[beaten], triangle[beaten]
    return nearness.reshape(height, width), owner.reshape(height, width), weights


class ShadowMap:
    """A model as the sun sees it."""
    DENSITY, BIAS = 2.5, .7

    def __init__(self, corners):
        across = unit(cross(SUN, np.array([0, 0, 1.])))
        self._view = np.array([across * self.DENSITY, cross(SUN, across) * self.DENSITY, SUN]).T
        seen = corners @ self._view
        self._origin = np.append(seen[..., :2].min((0, 1)) - 4, 0)
        seen -= self._origin
        self._nearness = rasterise(seen, *(seen[..., :2].max((0, 1)) + 5).astype(int))[0]

    def sunlit(self, points):
        """From 0 in full shadow to 1 in the sun."""
        x, y, near = (points @ self._view - self._origin).astype(np.float32).T
        height, width = self._nearness.shape
        pixel = y.clip(2, height - 3).astype(np.int32) * width + x.clip(2, width - 3).astype(np.int32)
        taps = (0, 1 - width, -1 - width, 1 + width, width - 1)
        near += self.BIAS
        return sum((self._nearness.ravel()[pixel + tap] < near).astype(np.float32) for tap in taps) / len(taps)


def _bends(nearness, offsets):
    """For each offset, how far the surface on both sides stands out from the pixel between them."""
    reach = max(abs(part) for offset in offsets for part in offset)
    padded, (height, width) = np.pad(nearness, reach, "reflect", reflect_type="odd"), nearness.shape
    for dx, dy in offsets:
        one, other = (padded[reach + s * dy:, reach + s * dx:][:height, :width] for s in (1, -1))
        yield (one + other) * .5 - nearness


def _creases(nearness):
    """How much of the sky each pixel loses to its surroundings, from 0 to 1."""
    offsets = ((3, 1), (-1, 4), (5, 5), (-6, 5), (10, 2), (-2, 10), (11, 10), (-11, 11))
    return sum((bend * .6).clip(0, 1) * (1 - bend / 16).clip(0, 1) for bend in _bends(nearness, offsets)) / len(offsets)


def _edges(nearness):
    """Outer edges, which catch the light as if they were rounded."""
    return sum((-bend * 4 - .25).clip(0, 1) * (bend > -2) for bend in _bends(nearness, ((2, 0), (0, 2)))) / 2


def _image(colour, alpha):
    return Image.fromarray((np.dstack([colour, alpha]).clip(0, 1) * 255 + .5).astype(np.uint8), "RGBA")


class Rendering:
    """One model seen through a window. Given the `ground`'s rendering, it stands on that and casts its shadow there."""

    def __init__(self, triangles, window, light, ground=None, ground_map=None):
        self.window, self._triangles = window, triangles
        self._shadows = [ShadowMap(triangles.corners)] + (ground._shadows if ground else [])
        screen = (triangles.corners @ CAMERA.T - (window.left, window.top, 0)) * (DENSITY, DENSITY, 1)
        own, owner, weights = rasterise(screen, *(side * DENSITY for side in window.size))
        behind = ground._nearness[window.within(ground.window)] if ground else np.full_like(own, FAR)
        self._nearness = np.maximum(own, behind)
        self._crease = _creases(self._nearness)
        covered = own > behind

        colour = np.tile(SHADOW_COLOUR, own.shape + (1,))
        alpha, glow, self._sun = covered.astype(np.float32), np.zeros_like(own), np.zeros_like(own)
        colour[covered], glow[covered] = self._shade(covered, owner[covered], weights, light, ground_map)
        if ground:
            bare = ~covered & (behind > FAR)
            alpha[bare] = self._shadow_on(ground, bare)
        self.image = _image(colour, alpha)
        if glow.any():
            self._add_halo(_image(colour, glow))

    def _points(self, mask):
        y, x = np.nonzero(mask)
        screen = [(x + .5) / DENSITY + self.window.left, (y + .5) / DENSITY + self.window.top, self._nearness[mask]]
        return np.stack(screen, -1) @ np.linalg.inv(CAMERA).T

    def _shade(self, mask, triangle, weights, light, ground_map):
        model = self._triangles
        y, x = (part.astype(np.float32)[:, None] for part in np.nonzero(mask))
        planes = (weights @ np.concatenate([model.normals, model.grain], -1)).astype(np.float32)
        values = planes[triangle, 0] * x + planes[triangle, 1] * y + planes[triangle, 2]
        normal, paint = unit(values[:, :3]), model.paint[triangle]
        colour = self._albedo(paint, values[:, 3:], None if ground_map is None else ground_map[mask])
        glow, gloss = np.array([(m.glow, m.gloss) for m in model.materials], np.float32)[paint].T

        points = self._points(mask) + normal * .5
        sunlit = np.minimum.reduce([shadow.sunlit(points) for shadow in self._shadows])
        sun = self._sun[mask] = ((normal @ SUN * 1.4).clip(0, 1) ** .55 * sunlit).astype(np.float32)
        sky = 1 + .05 * normal[:, 2] + .06 * (normal[:, 1] - normal[:, 0]) * (1 - sun)
        lit = colour * (sky[:, None] * np.float32(light.shade) + sun[:, None] * np.float32(light.sun))
        lit *= 1 - self._crease[mask][:, None] * np.float32((.36, .38, .28))
        shine = gloss * (normal @ HIGHLIGHT).clip(0, 1) ** 18 * sunlit + _edges(self._nearness)[mask] * .2
        lit += (np.float32((1, .98, .88)) - lit) * shine[:, None]
        return np.where(glow[:, None] > 0, colour, lit), glow

    def _albedo(self, paint, grain, ground_map):
        materials = self._triangles.materials
        colour = np.array([rgb(m.colour) for m in materials])[paint]
        for index, m in enumerate(materials):
            if m == PAINTED:
                colour[paint == index] = ground_map[paint == index] / 255
            elif m.pattern:
                chosen = np.flatnonzero(paint == index)
                second, brightness = m.pattern(*(grain[chosen] / m.cell).T)
                colour[chosen] = np.where(second[:, None], rgb(m.second),
                                          rgb(m.colour)) * np.reshape(brightness, (-1, 1))
        return colour

    def _shadow_on(self, ground, mask):
        area = self.window.within(ground.window)
        cast = (1 - self._shadows[0].sunlit(self._points(mask))) * ground._sun[area][mask]
        contact = (self._crease - ground._crease[area])[mask].clip(0, 1)
        return cast * SHADOW_ALPHA + np.where(contact > .03, contact, 0) * .4

    def _add_halo(self, lamps):
        halo = lamps.convert("RGBa").filter(ImageFilter.GaussianBlur(3.5 * DENSITY)).convert("RGBA")
        halo.putalpha(halo.getchannel("A").point(lambda a: min(a * 1.3, 130) if a > 2 else 0))
        self.image.alpha_composite(halo)
