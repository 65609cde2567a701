"""The island of an age. Its points are (u, v): interface units right of its centre and below it."""
import math
import random

import numpy as np

from . import svg
from .materials import PAINTED, darker, lighter, mix, stripes
from .mesh import CAMERA, cross, face, sheet, spot, unit
from .solids import curve, star

RISE = -CAMERA[1, 2]  # interface units for each unit of height
YARD = 27


def _world(points):
    return np.array([(v + u / 2, v - u / 2, 0.) for u, v in points])


def _evenly(points, gap):
    """The closed line again, with a point about every `gap` and its corners kept."""
    return [(a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n)
            for a, b in zip(points, points[1:] + points[:1])
            for n in [max(1, round(math.dist(a, b) / gap))] for i in range(n)]


def oval(u, v, r):
    """A circle on the ground, `r` wide to either side."""
    return [(u + r * math.cos(a), v + r / 2 * math.sin(a)) for a in np.arange(10) * math.pi / 5]


def plot(u, v, w, d):
    """A rectangle on the ground, `w` along x and `d` along y."""
    return [(u + (x - y) / 2, v + (x + y) / 4) for x, y in ((-w, -d), (w, -d), (w, d), (-w, d))]


def grove(plant, *spots, z=0, **how):
    """Plants something at each (u, v) or (u, v, size)."""
    for u, v, *size in spots:
        with spot(u, v, z):
            plant(0, 0, *size, **how)


class Land:
    """Raises the island and paints its surface: later strokes cover earlier ones."""

    def __init__(self):
        self.map, self.surround = [], []
        self._chance = random.Random(1)
        self._rivers, self._cliffs = [], []
        self._waters = {}  # (colour, bank): the shapes, as functions of their paint, and where they ripple

    def island(self, points, turf, cliff, depth=19, rough=2.2, smooth=True, sea=None, lip=None):
        """`cliff` lists its layers from the top. It stands in shallows of the colour `sea`, or in its shadow."""
        edge = self._raise(points, 0, depth, cliff, lip or darker(turf, .1), rough, smooth, PAINTED)
        foot = svg.outline([(u, v + depth * RISE) for u, v in edge], smooth=False)
        if sea:
            self.surround += [svg.stroke(foot, sea, 44, .3), svg.stroke(foot, sea, 28, .55),
                              svg.stroke(foot, "#ffffff", 13, .8)]
        else:
            self.surround += [svg.stroke(foot, "#1a2060", width, .05) for width in (34, 26, 18, 11)]
        if not self.map:
            self.map.append(svg.fill("M-400 -300H400V300H-400Z", turf))
            for _ in range(46):
                r = self._chance.uniform(18, 52)
                self.map.append(svg.ellipse(*self._anywhere(), r, r * .42,
                                            self._chance.choice((lighter(turf, .3), darker(turf, .09))), .4))

    def terrace(self, points, h, cliff, lip, top=PAINTED, z=0, rough=1.6, smooth=True):
        """Higher ground that rises by `h` from the level `z`."""
        self._raise(points, z + h, h, cliff, lip, rough, smooth, top)

    def _raise(self, points, z, depth, cliff, lip, rough, smooth, top):
        edge = _evenly(curve(points, True, 4) if smooth else list(points), 11)
        face(_world(edge if smooth else points) + (0, 0, z), top)
        self._cliffs.append((edge, z, depth, cliff, lip, rough))
        return edge

    def finish(self):
        """Lets the water in, and hangs the cliffs now that it is known where rivers spill over them."""
        for paints, water in self._waters.items():
            self._flood(*paints, *water)
        for edge, z, depth, layers, lip, rough in self._cliffs:
            rim = _world(edge) + (0, 0, z)
            outward = unit(cross(np.roll(rim, -1, 0) - np.roll(rim, 1, 0), np.array([0, 0, 1.])))
            outward *= np.sign((outward * (rim - rim.mean(0))).sum())
            drops = [min(3, depth / 3)] + [3 + (depth - 3) * (i + 1) / len(layers) for i in range(len(layers))]
            rings = [rim]
            for i, drop in enumerate(drops):
                jitter = np.array([[self._chance.uniform(-1, 1), self._chance.uniform(-1, 1)] for _ in edge]) * rough
                rings.append(rim + outward * (rough * (.3 + i * .7) + jitter[:, :1] * min(i, 1))
                             - (drop + jitter[:, 1:] * .6 * (i < len(layers))) * np.array([0, 0, 1]))
            for paint, upper, lower in zip([lip, *layers], rings, rings[1:]):
                sheet([np.vstack([ring, ring[:1]]) for ring in (upper, lower)], paint, smooth=False)
            if z == 0:
                self._spill(edge, rim, outward, depth, rough * (len(layers) * .7 + 1.4) + .5)

    def _spill(self, edge, rim, outward, depth, reach):
        for line, width, colour in self._rivers:
            wet = [np.hypot(*((line - point) * (1, 2)).T).min() < width / 2 + 2 for point in edge]
            for i in range(len(edge)):
                if wet[i] and wet[i - 1] and edge[i][1] > 0:
                    sheet([[rim[k] + outward[k] * reach * out + (0, 0, z) for k in (i - 1, i)]
                           for out, z in ((-.2, .1), (.55, -.4), (.95, -5), (1.1, -depth))],
                           stripes(colour, lighter(colour, .4), 2.3))
                    u, v = edge[i][0], edge[i][1] + depth * RISE + reach * .6
                    self.surround += [svg.ellipse(u + du, v + abs(du) % 3, 8, 4.5, "#f2fcff") for du in (0, 5, 11)]

    def _anywhere(self):
        return self._chance.uniform(-330, 330), self._chance.uniform(-150, 125)

    def _stroke(self, points, colour, width, smooth=True, **how):
        """A line of even width on the ground, which the view flattens to half."""
        path = svg.outline([(u, v * 2) for u, v in points], False, smooth)
        return f'<g transform="scale(1 .5)">{svg.stroke(path, colour, width, **how)}</g>'

    def tufts(self, colour, count=150):
        for _ in range(count):
            u, v = self._anywhere()
            self.map.append(svg.stroke(f"M{u:.0f} {v:.0f}l-1.6 -2.4m3.2 2.4v-3.4m1.6 3.4l1.6 -2.4", colour, .9))

    def flowers(self, *colours, count=50, r=1.2):
        for i in range(count):
            u, v = self._anywhere()
            self.map += [svg.ellipse(u + self._chance.uniform(-7, 7), v + self._chance.uniform(-3, 3), r, r * .8,
                                     colours[i % len(colours)])
                         for _ in range(3)]

    def patch(self, points, colour, smooth=True, rim=None):
        path = svg.outline(points, smooth=smooth)
        self.map += [svg.stroke(path, rim, 3.5)] * bool(rim) + [svg.fill(path, colour)]

    def paving(self, points, colour, smooth=False, size=9):
        """Flagstones."""
        name = f"paving{len(self.map)}"
        self.map.append(f'<pattern id="{name}" width="{size}" height="{size}" patternUnits="userSpaceOnUse" '
                        f'patternTransform="matrix(1 .5 -1 .5 0 0)">{svg.fill("M-1 -1H40V40H-1Z", colour)}'
                        f'{svg.stroke(f"M0 {size}V0H{size}", darker(colour, .12), 1.3)}</pattern>')
        self.patch(points, f"url(#{name})", smooth, darker(colour, .14))

    def plaza(self, u, v, r, colour, inlay):
        """A round square with a compass rose, which its landmark later covers."""
        self.paving(oval(u, v, r), colour, smooth=True, size=7)
        rose = [(u + x, v + y / 2) for x, y in star(0, 0, r * .56, 8, .42)]
        self.map += [svg.stroke(svg.outline(oval(u, v, r * share)), inlay, 2.2, .7) for share in (.62, .9)]
        self.map += [svg.fill(svg.outline(rose, smooth=False), inlay, .7), svg.ellipse(u, v, r * .12, r * .06, colour)]

    def paths(self, colour, width, *lines, smooth=True, kerb=None, dashes=None):
        """Lanes of trodden earth that widen into a yard where they end, or with `dashes` roads."""
        joints = [tuple(point) for line in lines for point in line]
        yards = [line[-1] for line in lines
                 if joints.count(line[-1]) == 1 and line[-1][1] < 90 and smooth and not dashes]
        for paint, more in ((kerb or darker(colour, .1), 4), (colour, 0)):
            self.map += [self._stroke(line, paint, width + more, smooth) for line in lines]
            self.map += [svg.ellipse(u, v, YARD + more / 2, (YARD + more / 2) / 2, paint) for u, v in yards]
        for line in lines:
            if dashes:
                self.map.append(self._stroke(line, dashes, 1.6, smooth, dashes="7 9"))
                continue
            for u, v in curve(line, pieces=7) if smooth else ():
                du, dv = (self._chance.uniform(-.3, .3) * width for _ in "uv")
                self.map.append(svg.ellipse(u + du, v + dv / 2, self._chance.uniform(1.2, 2.6), 1, darker(colour, .13)))

    def _water(self, draw, colour, bank, ripples):
        shapes, spots = self._waters.setdefault((colour, bank), ([], []))
        shapes.append(draw)
        spots += ripples

    def _flood(self, colour, bank, shapes, ripples):
        """Sinks the shapes as one body of water, so that its far bank shows."""
        def body(paint, drop=0):
            return f'<g transform="translate(0 {drop})">{"".join(draw(paint) for draw in shapes)}</g>'

        name = f"water{len(self.map)}"
        glints = "".join(svg.stroke(f"M{u:.0f} {v + 3:.0f}h{self._chance.uniform(3, 10):.0f}", lighter(colour, .65),
                                    1.1) for u, v in ripples)
        layers = body(darker(bank, .3)) + body(darker(colour, .16), 3.5) + body(colour, 7) + glints
        self.map.append(f'<mask id="{name}" maskUnits="userSpaceOnUse" x="-400" y="-300" width="800" height="600">'
                        f'{body("#fff")}</mask><g mask="url(#{name})">{layers}</g>')

    def river(self, points, width, colour="#58c6ee", bank="#e5d3a0"):
        line = np.array(curve(points, pieces=20))
        self._rivers.append((line, width, colour))
        self.map.append(self._stroke(points, bank, width + 9))
        ripples = [(u + self._chance.uniform(-.4, .3) * width, v + self._chance.uniform(-.2, .2) * width)
                   for u, v in line[::3]]
        self._water(lambda paint: self._stroke(points, paint, width), colour, bank, ripples)

    def pond(self, points, colour="#58c6ee", bank="#e5d3a0", smooth=True):
        path, middle = svg.outline(points, smooth=smooth), np.mean(points, 0)
        self.map.append(svg.stroke(path, bank, 6))
        ripples = [middle + (point - middle) * self._chance.uniform(.2, .85)
                   for point in np.array(curve(points, True, 2))]
        self._water(lambda paint: svg.fill(path, paint), colour, bank, ripples)

    def crater(self, u, v, r, colour):
        self.map += [svg.ellipse(u, v, r * 1.2, r * .62, lighter(colour, .3)),
                     svg.ellipse(u, v, r, r / 2, darker(colour, .32)),
                     svg.ellipse(u + r * .14, v + r * .1, r * .82, r * .38, mix(colour, darker(colour), .5))]
