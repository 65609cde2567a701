"""Storeys that take doors, windows, roofs and further storeys in a chain of calls:

    box(0, 0, 0, 36, 26, 18, CREAM).door().windows(3, 2).gable(14, shingles(RED)).chimney(-8)
"""
import numpy as np

from .materials import (DARK_WOOD, GLASS, GOLD, INK, SNOW, STONE, WHITE, WOOD, bricks, darker, lighter, material, ribs,
                        stripes)
from .mesh import effect, face, faces_viewer, place, sheet
from .solids import (arc, around, ball, circle, cone, corners, cos, decal, disc, dome, lathe, mirrored, opening, post,
                     prism,
                     rod, sin, slab, spread, star, steps, tube)

INLAY = .7  # a block thinner than this shows its pattern on top


def pane(x, y, z, w, h, paint=GLASS, arch=None, trim=WHITE):
    """A window or door on a wall that faces +y."""
    if trim:
        slab(opening(x, z - .7, w + 1.6, h + 1.5, arch), y, .9, trim)
    decal(opening(x, z, w, h, arch), y + .55, paint)


def flag(x, y, z, colour, h=11, size=1):
    post(x, y, z - 1, h + 1, .45, DARK_WOOD)
    with place(x, y, z + h, turn=45, scale=size):
        sheet([[(t * 10, sin(t * 400) * 1.1, -2.6 + side * 2.6 * (1 - t * .9)) for t in steps(0, 1, 8)]
               for side in (-1, 1)], colour)


def column(x, y, z, h, r, paint):
    post(x, y, z, h, r, paint)
    for level in (z, z + h - r * .7):
        Block(x, y, level, r * 2.5, r * 2.5, r * .7, paint)


def stairs(x, y, z, w, run, rise, paint=STONE, count=5):
    """Steps that come down from the edge at `y` towards +y."""
    for i in range(count):
        length = run * (count - i) / count
        Block(x, y + length / 2, z + rise * i / count, w, length, rise / count, paint)


def arcade(x, y, z, length, thickness, h, bays, paint, clear=.68, arch="round", head=3):
    """A wall along x that is pierced by open arches."""
    holes = [point for at in spread(bays, length)
             for point in opening(x + at, z, length / bays * clear, h - head, arch)[::-1]]
    ends = x - length / 2, x + length / 2
    slab([(ends[0], z)] + holes + [(ends[1], z), (ends[1], z + h), (ends[0], z + h)], y, thickness, paint)


class Storey:
    """What square and round storeys have in common. `top` rises with everything that is stacked on."""

    def __init__(self, x, y, z, h, paint):
        self.x, self.y, self.z, self.h, self.paint, self.top = x, y, z, h, paint, z + h
        self._door = None

    def box(self, w, d, h, paint=None, **more):
        return Block(self.x, self.y, self.top, w, d, h, paint or self.paint, **more)

    def drum(self, r, h, paint=None, **more):
        return Drum(self.x, self.y, self.top, r, h, paint or self.paint, **more)

    def _rise(self, h):
        self.top += h
        return self

    def cone(self, r, h, paint, sides=24):
        cone(self.x, self.y, self.top, r, h, paint, sides)
        return self._rise(h - 1)

    def dome(self, r, paint, h=None):
        dome(self.x, self.y, self.top, (r, r, h or r), paint)
        return self._rise((h or r) - .5)

    def onion(self, r, h, paint):
        profile = (.68, 0), (.96, .16), (.98, .34), (.68, .55), (.26, .75), (.04, 1)
        lathe(self.x, self.y, self.top, [(a * r, b * h) for a, b in profile], paint)
        return self._rise(h - 1)

    def finial(self, h=7, paint=GOLD):
        cone(self.x, self.y, self.top - 1, .9, h + 1, paint)
        ball(self.x, self.y, self.top + h * .3, 1.4, paint)
        return self._rise(h)

    def cross(self, h=8, paint=GOLD):
        post(self.x, self.y, self.top - 1, h + 1, .55, paint)
        arm, level = h * .2, self.top + h * .68
        rod((self.x - arm, self.y + arm, level), (self.x + arm, self.y - arm, level), .55, paint)
        return self._rise(h)

    def star(self, r, paint):
        with place(self.x, self.y, self.top + r * .7, turn=35):
            slab(star(0, 0, r), 0, r * .3, paint)
        return self._rise(r * .7)

    def flag(self, colour, h=11):
        flag(self.x, self.y, self.top, colour, h)
        return self

    def effect(self, name):
        effect(name, self.x, self.y, self.top)
        return self

    def _swept_roof(self, eaves, crown, h, paint, hips, lift):
        """A hollow roof whose corners turn up, between two rings of corner points."""
        def point(i, across, up):
            low, high = (np.array(ring[i - 1]) * (1 - across) + np.array(ring[i]) * across for ring in (eaves, crown))
            x, y = low + (high - low) * up
            corner = lift * abs(2 * across - 1) ** 3 * (1 - up) ** 2
            return self.x + x, self.y + y, self.top - 1 + h * (.35 * up + .65 * up * up) + corner

        for i in range(len(eaves)):
            sheet([[point(i, across, up) for across in steps(0, 1, 9)] for up in steps(0, 1, 6)], paint)
            tube([point(i, across, 0) for across in steps(0, 1, 9)], .7, hips, smooth=False)
            tube([point(i, 0, up) for up in steps(-.06, 1, 6)], .85, hips, smooth=False)
            rod(point(i, 0, 1), point(i, 1, 1), .85, hips)
        return self._rise(h - 1.5)


class Block(Storey):
    """A rectangular storey. Its front faces +y; counts of windows and columns are given for front and side."""

    def __init__(self, x, y, z, w, d, h, paint, top=None, taper=1):
        super().__init__(x, y, z, h, paint)
        with place(x, y):
            prism(corners(w / 2, d / 2), z, h, paint, top or (paint if h < INLAY else material(paint).colour), taper)
        self.w, self.d = w * taper, d * taper

    def walls(self):
        """Draws the body of a `for` loop on each wall that shows, with the origin at the middle of its foot."""
        for turn in (0, 90, 270, 180):
            length, depth = (self.d, self.w) if turn % 180 else (self.w, self.d)
            with place(self.x + sin(turn) * depth / 2, self.y + cos(turn) * depth / 2, self.z, turn):
                if faces_viewer():
                    yield length, turn

    def door(self, at=0, w=7, h=11, paint=ribs(WOOD, .7), arch="round", trim=DARK_WOOD):
        self._door = at, w, h
        pane(self.x + at, self.y + self.d / 2 + .2, self.z + .2, w, h, paint, arch, trim)
        return self

    def windows(self, front, side, z=None, w=4.5, h=6.5, paint=GLASS, arch=None, trim=WHITE, rows=1, step=11,
                shutters=None):
        z = (self.h - h - (rows - 1) * step) * .55 if z is None else z
        for length, turn in self.walls():
            for x in spread(side if turn % 180 else front, length - 2):
                for level in (z + row * step for row in range(rows)):
                    if turn == 0 and self._meets_door(x, level, w):
                        continue
                    pane(x, 0, level, w, h, paint, arch, trim)
                    if shutters:
                        slab(opening(x, level, w * 2.1, h), 0, .6, shutters)
        return self

    def _meets_door(self, x, z, w):
        return self._door and abs(x - self._door[0]) < (w + self._door[1]) / 2 + .5 and z < self._door[2]

    def clock(self, r, z=None, dial=WHITE):
        z = self.h / 2 if z is None else z
        for _ in self.walls():
            slab(circle(0, z, r + 1), 0, 1.2, GOLD)
            decal(circle(0, z, r), .7, dial)
            tube([(0, .9, z + r * .8), (0, .9, z), (r * .5, .9, z - r * .25)], .45, INK, smooth=False)
        return self

    def timber(self, front=4, side=3, paint=DARK_WOOD):
        for length, turn in self.walls():
            posts = steps(-length / 2, length / 2, (side if turn % 180 else front) + 1)
            for x in posts:
                post(x, 0, 0, self.h, .75, paint)
            for z in (.5, self.h - .7):
                rod((posts[0], 0, z), (posts[-1], 0, z), .75, paint)
        return self

    def columns(self, front, side, paint=WHITE, out=3, r=1.4):
        """Rings the storey with columns; what is stacked next covers them."""
        for length, turn in self.walls():
            for x in steps(-length / 2 - out, length / 2 + out, side if turn % 180 else front):
                column(x, out, 0, self.h, r, paint)
        self.w, self.d = self.w + 2 * (out + r), self.d + 2 * (out + r)
        return self

    def awning(self, colour, z=12, w=None, at=0, reach=8, second=WHITE):
        w, wall = w or self.w - 2, self.y + self.d / 2
        fall = (wall, z + 4), (wall + reach, z), (wall + reach, z - 2)
        for (y0, z0), (y1, z1) in zip(fall, fall[1:]):
            sheet([[(self.x + at + side * w / 2, y, self.z + level) for side in (-1, 1)]
                   for y, level in ((y0, z0), (y1, z1))],
                  stripes(colour, second, 3.2))
        return self

    def band(self, z, paint=WHITE, h=1.4, out=.7):
        Block(self.x, self.y, self.z + z, self.w + 2 * out, self.d + 2 * out, h, paint)
        return self

    def cornice(self, paint=WHITE, out=1.3, h=2, top=None):
        Block(self.x, self.y, self.top, self.w + 2 * out, self.d + 2 * out, h, paint)
        if top:
            Block(self.x, self.y, self.top + h, self.w - 1, self.d - 1, .1, top)
        return self._rise(h)

    def battlements(self, paint=None, size=3):
        paint = paint or material(self.paint).colour
        xs, ys = (steps(-(n - size) / 2 - .6, (n - size) / 2 + .6, round(n / size / 1.9) + 1) for n in (self.w, self.d))
        for x, y in {(x, y) for x in xs for y in (ys[0], ys[-1])} | {(x, y) for x in (xs[0], xs[-1]) for y in ys}:
            Block(self.x + x, self.y + y, self.top - 1, size, size, size + 1, paint)
        return self

    def railing(self, paint=WHITE, h=4):
        ring = [(self.x + x, self.y + y) for x, y in corners(self.w / 2 - .6, self.d / 2 - .6)]
        fence(ring + ring[:1], paint, h, self.top, gap=4, r=.45)
        return self

    def gable(self, h, paint, eave=2.5, front=False, wall=None, snow=False, verge=None):
        """A pitched roof. Its ridge runs along x, or towards the front when that is to show the gable."""
        span, length = (self.w, self.d) if front else (self.d, self.w)
        half, drop = span / 2 + eave, eave * h / (span / 2)
        with place(self.x, self.y, self.top, turn=0 if front else 90):
            slab([(-span / 2, 0), (span / 2, 0), (0, h)], 0, length, wall or self.paint)
            slab(mirrored([(0, h), (half, -drop), (half, 1.8 - drop), (0, h + 1.8)]), 0, length + 2 * eave,
                 verge or darker(paint, .2), paint)
            if snow:
                low = h - (h + drop) * .86
                slab(mirrored([(0, h + 1), (half * .86, low + 1), (half * .88, low + 3.4), (0, h + 4.2)]), 0,
                     length + 2 * eave + 1, SNOW)
            else:
                rod((0, -length / 2 - eave, h + 1.6), (0, length / 2 + eave, h + 1.6), 1, verge or lighter(paint, .2))
        return self._rise(h)

    def hip(self, h, paint, eave=2, inset=None):
        """A roof that slopes on all sides; a small `inset` leaves it a flat top."""
        w, d = self.w / 2 + eave, self.d / 2 + eave
        inset = inset or min(w, d) - .01
        rings = [[(self.x + x, self.y + y, z) for x, y in corners(w - k, d - k)]
                 for k, z in ((0, self.top - 1), (0, self.top), (inset, self.top + h))]
        sheet([ring + ring[:1] for ring in rings], paint, smooth=False)
        face(rings[-1], lighter(paint, .12))
        self.w, self.d = 2 * (w - inset), 2 * (d - inset)
        return self._rise(h - .5)

    def pagoda(self, h, paint, eave=6, inset=None, hips=None, lift=3):
        w, d = self.w / 2 + eave, self.d / 2 + eave
        inset = inset or min(w, d) - .2
        return self._swept_roof(corners(w, d), corners(w - inset, d - inset), h, paint, hips or lighter(paint, .3),
                                lift)

    def chimney(self, x, y=0, rise=5, paint=bricks("#c9705a", .6), smoke=None):
        stack = Block(self.x + x, self.y + y, self.z + self.h, 5, 5, self.top - self.z - self.h + rise, paint)
        stack.cornice(lighter(paint), .6, 1.4, top=INK)
        if smoke:
            stack.effect(smoke)
        return self


class Drum(Storey):
    """A round storey, or with few `sides` a polygonal one; `top_r` tapers it."""

    def __init__(self, x, y, z, r, h, paint, top_r=None, top=None, sides=24):
        super().__init__(x, y, z, h, paint)
        self.foot_r, self.r, self.sides = r, top_r or r, sides
        lathe(x, y, z, [(r, 0), (self.r, h)], paint, sides)
        disc(x, y, z + h, self.r, top or material(paint).colour, sides)

    def _wall(self, turn, z):
        r = (self.foot_r + (self.r - self.foot_r) * z / self.h) * cos(180 / self.sides)
        slope = np.degrees(np.arctan2(self.r - self.foot_r, self.h))
        return place(self.x + r * sin(turn), self.y + r * cos(turn), self.z + z, turn, tilt=slope)

    def door(self, turn=20, w=6, h=10, paint=ribs(WOOD, .7), arch="round", trim=DARK_WOOD):
        with self._wall(turn, .2):
            pane(0, .1, 0, w, h, paint, arch, trim)
        return self

    def windows(self, count, z=None, w=3, h=6, paint=GLASS, arch="round", trim=None, start=0):
        for _, _, turn in around(count, 1, start):
            with self._wall(turn, (self.h - h) * .55 if z is None else z):
                if faces_viewer():
                    pane(0, 0 if trim else -.3, 0, w, h, paint, arch, trim)
        return self

    def columns(self, count, paint=WHITE, out=2, r=1):
        self.r += out + r
        for x, y, _ in around(count, self.r - r, 10):
            post(self.x + x, self.y + y, self.z, self.h, r, paint)
        return self

    def band(self, z, paint=WHITE, h=1.4, out=.7):
        Drum(self.x, self.y, self.z + z, self.foot_r + (self.r - self.foot_r) * z / self.h
             + out, h, paint, sides=self.sides)
        return self

    def cornice(self, paint=WHITE, out=1.3, h=2, top=None):
        self.r += out
        Drum(self.x, self.y, self.top, self.r, h, paint, top=top, sides=self.sides)
        return self._rise(h)

    def battlements(self, paint=None, size=2.8):
        for x, y, turn in around(round(self.r * 3.3 / size), self.r - size / 3):
            with place(self.x + x, self.y + y, self.top, turn):
                Block(0, 0, 0, size, size * .7, size, paint or material(self.paint).colour)
        return self

    def railing(self, paint=WHITE, h=4):
        fence(arc(self.x, self.y, self.r - .5, count=15), paint, h, self.top, gap=99, r=.45)
        return self

    def pagoda(self, h, paint, eave=5, crown=.2, hips=None, lift=2):
        if self.sides > 12:
            r = self.r + eave
            lathe(self.x, self.y, self.top - 1, [(r, 0), ((r + crown) / 2, h * .36), (crown, h)], paint, 32)
            Drum(self.x, self.y, self.top - 2, r, 1, hips or lighter(paint, .3), sides=32)
            return self._rise(h - 1.5)
        eaves, top = ([p[:2] for p in around(self.sides, r, 180 / self.sides)] for r in (self.r + eave, crown))
        return self._swept_roof(eaves, top, h, paint, hips or lighter(paint, .3), lift)


def fence(points, paint=WOOD, h=6, z=0, gap=7, r=.7):
    for a, b in zip(points, points[1:]):
        for t in steps(0, 1, max(2, round(np.hypot(b[0] - a[0], b[1] - a[1]) / gap) + 1)):
            post(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, z, h, r, paint)
        for level in (.45, .85) if h > 4 else (1,):
            rod((*a, z + h * level), (*b, z + h * level), r * .75, paint)


def pavilion(x, y, z, w, d, h, paint, r=1):
    """Four posts that carry whatever is stacked on them."""
    for a, b in corners(w / 2 - r, d / 2 - r):
        post(x + a, y + b, z, h, r, paint)
    return Block(x, y, z + h - 1.5, w, d, 1.5, paint)


box, drum = Block, Drum
