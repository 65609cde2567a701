"""The backdrop of an age: x from 0 to 720, and heights above the table's edge as the lobby has it.

The island hides the middle up to 240. What lies below 0 shows when the table slides away.
"""
import random

from . import svg
from .materials import lighter, mix
from .solids import curve, star

WIDTH, BOTTOM, TOP = 720, -250, 810
HEIGHT = TOP - BOTTOM
ROOFS = {  # outlines as share of a far house's width, and height above its walls
    "flat": [(.2, 0), (.2, 7), (.8, 7), (.8, 0)],
    "pitched": [(.2, 9), (.6, 9), (.6, 14), (.72, 14), (.72, 9), (.8, 9)],
    "domed": [(.1, 0), (.17, 7), (.32, 12), (.48, 14), (.5, 24), (.52, 14), (.68, 12), (.83, 7), (.9, 0)],
    "stacks": [(.3, 8), (.3, 0), (.6, 0), (.64, 36), (.78, 36), (.82, 0)],
}


class Sky:
    """Painted from the farthest layer to the nearest."""

    def __init__(self):
        self.shapes = []
        self._chance = random.Random(2)

    def elements(self):
        swells = [svg.fill(f"M0 {h}Q180 {h + rise} 360 {h}T720 {h}V{BOTTOM}H0Z", "#182a90", .045)
                  for h, rise in ((-30, 30), (-100, -36), (-175, 40))]
        return [f'<g transform="translate(0 {TOP}) scale(1 -1)">', *self.shapes, *swells, "</g>"]

    def _paint(self, stops, **how):
        name = f"paint{len(self.shapes)}"
        self.shapes.append(svg.gradient(name, stops, **how))
        return f"url(#{name})"

    def _fade(self, *stops):
        """An upright gradient from (height, colour) or (height, colour, opacity), lowest first."""
        return self._paint([(h / TOP, *paint) for h, *paint in stops],
                           geometry=f'gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="0" y2="{TOP}"')

    def shape(self, points, colour, smooth=False, opacity=1):
        self.shapes.append(svg.fill(svg.outline(points, smooth=smooth), colour, opacity))

    def air(self, horizon, middle, zenith):
        self.shape([(0, BOTTOM), (WIDTH, BOTTOM), (WIDTH, TOP), (0, TOP)],
                   self._fade((230, horizon), (350, middle), (560, zenith)))

    def haze(self, x, h, r, colour, opacity=.6):
        glow = self._paint([(0, colour), (1, colour, 0)], kind="radial")
        self.shapes.append(svg.ellipse(x, h, r, r, glow, opacity))

    def sun(self, x, h, r, colour="#fffbe0"):
        self.haze(x, h, r * 5, colour)
        self.shapes += [svg.ellipse(x, h, r * k, r * k, colour, opacity)
                        for k, opacity in ((1.7, .14), (1.3, .25), (1, 1))]

    def moon(self, x, h, r, colour="#fff3c4"):
        self.sun(x, h, r, colour)
        self.shapes += [svg.ellipse(x + a * r, h + b * r, k * r, k * r, mix(colour, "#a08cb0", .2))
                        for a, b, k in ((-.35, .3, .2), (.35, -.2, .26), (-.2, -.5, .13), (.3, .5, .1))]

    def stars(self, count=120, lowest=250):
        for i in range(count):
            x, h = self._chance.uniform(0, WIDTH), self._chance.uniform(lowest, TOP)
            r = self._chance.uniform(.5, 1.4)
            if i % 12:
                self.shapes.append(svg.ellipse(x, h, r, r, "#ffffff", self._chance.uniform(.3, .9)))
            else:
                self.shape(star(x, h, r * 4.5, 4, .22), "#fff6d6")

    def aurora(self, points, colour, reach=110):
        """A curtain of light that hangs above a line."""
        ray = self._paint([(0, colour, 0), (.08, colour), (1, colour, 0)], geometry='x2="0" y2="1"')
        for x, h in curve(points, pieces=40):
            w, top = self._chance.uniform(5, 16), h + reach * self._chance.uniform(.7, 1.1)
            self.shape([(x, h), (x + w, h), (x + w, top), (x, top)], ray, opacity=.19)

    def clouds(self, colour, *spots, opacity=.7):
        """Far banks of cloud at (x, height, size)."""
        bank = "M-70 0Q-72 11 -56 12Q-50 27 -30 23Q-20 44 4 36Q20 40 28 24Q46 28 52 12Q72 12 72 0Z"
        self.shapes += [f'<g transform="translate({x} {h}) scale({size})">{svg.fill(bank, colour, opacity)}</g>'
                        for x, h, size in spots]

    def birds(self, x, h, colour):
        for dx, dh, k in ((0, 0, 1), (22, 10, .8), (-17, 13, .7)):
            wings = f"M{x + dx} {h + dh}q{4 * k} {4 * k} {7 * k} {-k}q{3 * k} {5 * k} {7 * k} {k}"
            self.shapes.append(svg.stroke(wings, colour, 1.4))

    def hills(self, h, swell, colour, foot=None, count=6, trees=None, conifers=False):
        """A rolling ridge that fades to the colour `foot`, with a fringe of far trees."""
        crest = curve([(-40 + 800 * i / count, h + swell * (-1) ** i * self._chance.uniform(.4, 1))
                       for i in range(count + 1)], pieces=14)
        for x, y in crest if trees else ():
            if self._chance.random() < .55:
                r = self._chance.uniform(4, 8)
                if conifers:
                    self.shape([(x - r, y - 5), (x + r, y - 5), (x, y + r * 3)], trees)
                else:
                    self.shapes.append(svg.ellipse(x, y + r * .4, r, r * 1.1, trees))
        self.shape(crest + [(760, BOTTOM), (-40, BOTTOM)], self._fade((max(h - 130, 0), foot or colour),
                                                                      (h + swell, colour)))

    def peaks(self, colour, foot, *summits, cap=None, base=200, slope=1.15):
        """Mountains at (x, height), lit from the left, that sink into haze of the colour `foot`."""
        for x, h in summits:
            rise = h - base
            def at(*points, x=x, h=h, rise=rise):
                return [(x + a * rise * slope, h - b * rise) for a, b in points]
            self.shape(at((-1, 1), (-.52, .46), (-.4, .42), (0, 0), (.26, .22), (.38, .42), (1, 1)),
                       self._fade((base, foot), (h, lighter(colour, .14))))
            if cap:
                self.shape(at((-.3, .315), (0, 0), (.26, .22), (.32, .32), (.18, .27), (.1, .38), (-.03, .27),
                              (-.15, .37), (-.18, .28)), cap)
            self.shape(at((0, 0), (.26, .22), (.38, .42), (1, 1), (.2, 1), (-.02, .55), (.08, .3)),
                       self._fade((base, "#39468c", 0), (h, "#39468c", .2)))

    def pillars(self, colour, foot, *summits, base=190):
        """Steep, round-headed hills at (x, height, half width)."""
        for x, h, w in summits:
            side = self._chance.choice((-1, 1))
            crag = [(-2, -.1), (-1.3, .25), (-1.05, .58), (-.7, .66), (-.55, .92), (-.1, 1), (.35, .9), (.55, .62),
                    (.85, .5), (1.1, .2), (2, -.1)]
            self.shape([(x + side * a * w * 1.25, base + b * (h - base)) for a, b in crag],
                       self._fade((base, foot), (h, colour)), smooth=True)
            flank = (0, .97), (.3, .86), (.46, .55), (.7, .1), (.1, .1), (.2, .5), (.02, .75)
            self.shape([(x + a * w * 1.25, base + b * (h - base)) for a, b in flank],
                       self._fade((base, "#39468c", 0), (h, "#39468c", .1)), smooth=True)

    def skyline(self, base, tallest, colour, foot, roof="flat", lights=None):
        """A far town whose roofs are "flat", "pitched", "domed" or have "stacks"."""
        paint, x = self._fade((base - 10, foot), (base + tallest * .8, colour)), -10
        while x < WIDTH:
            w, h = self._chance.uniform(18, 38), base + tallest * self._chance.uniform(.3, 1)
            crown = ROOFS[roof] if self._chance.random() < .6 else []
            self.shape([(x, base - 60), (x, h), *((x + a * w, h + b) for a, b in crown), (x + w, h),
                        (x + w, base - 60)], paint)
            for _ in range(5 if lights else 0):
                a, b = x + 4 + 5 * self._chance.randrange(int(w / 5) - 1), h - 8 - 7 * self._chance.randrange(4)
                self.shapes.append(svg.fill(f"M{a:.0f} {b:.0f}h2.4v3.6h-2.4Z", lights, .7))
            x += w - 1

    def trail(self, *points):
        self.shapes.append(svg.stroke(svg.outline(points, closed=False), "#ffffff", 2, .8, "2 8"))

    def sea(self, h, far, near, bulge=0):
        """Water up to a horizon that drops by `bulge` at both ends."""
        horizon = [(WIDTH * i / 40, h - bulge * (i / 20 - 1) ** 2) for i in range(41)]
        self.shape([(WIDTH, BOTTOM), (0, BOTTOM), *horizon], self._fade((0, near), (h * .6, mix(near, far, .45)),
                                                                        (h, far)))
        for _ in range(150):
            x, y = self._chance.uniform(0, WIDTH), self._chance.uniform(BOTTOM, h - bulge - 3)
            self.shapes.append(svg.stroke(f"M{x:.0f} {y:.0f}h{self._chance.uniform(6, 26) * (1.2 - y / h):.0f}",
                                          "#ffffff", 1.3, .32))
