"""Plants, figures and furniture that several ages share."""
import random

from .masonry import box, drum, pavilion
from .materials import (BLUE, DARK_WOOD, GREEN, INK, IRON, LAMP, ORANGE, PALE_WOOD, PINK, RED, SKIN, SNOW, STONE, TEAL,
                        WATER,
                        WHITE, WOOD, YELLOW, bands, boards, darker, glowing, lighter, ribs, shiny, stripes)
from .mesh import face, place, sheet
from .solids import (around, ball, both_sides, cone, corners, cos, disc, dome, hoop, lathe, post, rock, rod, sin, slab,
                     spread,
                     steps, tube, wheel)


def tree(x=0, y=0, size=1, leaf="#63b94f", fruit=None, bark=WOOD):
    with place(x, y, scale=size):
        tube([(0, 0, 0), (0, 0, 14)], (2, 1.2), bark)
        for a, b, z, r, tint in ((0, 0, 19, 8, 0), (-4, 5, 15, 5.6, .1), (5, -4, 15.5, 5.8, 0), (4, 4, 14.5, 5, .04),
                                 (-1, 1, 24.5, 5.4, .16)):
            ball(a, b, z, r, lighter(leaf, tint))
        for a, b, z in ((0, 9, 18), (7, 6, 17), (4, 5, 24), (-5, 9, 17), (9, -1, 19), (-2, 5, 27)) if fruit else ():
            ball(a, b, z, 1.3, fruit)


def pine(x=0, y=0, size=1, leaf="#2f9468", snow=False):
    with place(x, y, scale=size):
        post(0, 0, 0, 6, 1.4, DARK_WOOD)
        for tier in range(4):
            r, z = 9.5 - tier * 1.9, 4.5 + tier * 6.4
            cone(0, 0, z, r, 12, lighter(leaf, tier * .05), 9)
            if snow:
                cone(0, 0, z + 3, r * .8, 9.5, SNOW, 9)


def cypress(x=0, y=0, size=1, leaf="#3d8a55"):
    with place(x, y, scale=size):
        post(0, 0, 0, 4, 1, DARK_WOOD)
        lathe(0, 0, 2, [(1, 0), (4.2, 6), (3.6, 16), (0, 30)], leaf, 14)


def palm(x=0, y=0, size=1, bend=5, leaf="#45b257"):
    with place(x, y, scale=size, turn=45):
        tube([(0, 0, 0), (bend * .25, 0, 14), (bend, 0, 28)], (1.9, 1.1), bands("#c39160", "#a8764b", 2))
        for i, (dx, dy, _) in enumerate(around(8, 1, bend * 7)):
            rise = 11 + i % 2 * 6
            sheet([[(bend + dx * 15 * t - dy * side * 2.8 * sin(t * 180), dy * 15 * t + dx * side * 2.8 * sin(t * 180),
                     28 + rise * t - 16 * t * t - abs(side) * sin(t * 180))
                     for side in (-1, 0, 1)] for t in steps(0, 1, 7)],
                  lighter(leaf, i % 2 * .16), smooth=False)
        for dx, dy, _ in around(3, 1.8):
            ball(bend + dx, dy, 26.3, 1.5, DARK_WOOD)


def bush(x=0, y=0, size=1, leaf="#58ae52", bloom=None):
    with place(x, y, scale=size):
        for a, b, r in ((0, 0, 4.8), (-3, 4, 3.4), (4, -2.5, 3.6)):
            ball(a, b, r * .55, r, lighter(leaf, b * .03 + .08))
        for a, b, z in ((1, 3, 6.2), (-3, 6, 4.4), (5, 0, 4.8), (-1, 0, 7.4), (3, 3.5, 3.6)) if bloom else ():
            ball(a, b, z, 1.1, bloom)


def boulders(x=0, y=0, size=1, paint="#b3aeb8", top=None):
    with place(x, y, scale=size):
        rock(0, 0, 0, (6.5, 6, 6), paint, top)
        rock(6, -4, 0, 3.6, paint, top)
        rock(-1, 8, 0, 2.4, paint, top)


def mountain(x, y, r, h, paint, cap=SNOW, line=3):
    """A craggy peak whose rings from `line` (of six) upward take the `cap`."""
    chance = random.Random(r * h)
    rows = [[(x + a * k, y + b * k, h * t + (chance.uniform(-.07, .07) * h if 0 < t < 1 else 0))
             for a, b, _ in around(11, r * (1 - t) ** 1.1, t * 25) for k in [chance.uniform(.82, 1.15)]]
             for t in steps(0, 1, 6)]
    rows = [row + row[:1] for row in rows]
    sheet(rows[:line + 1], paint, smooth=False)
    sheet(rows[line:], cap, smooth=False)


def person(x, y, coat=RED, z=0, hair=DARK_WOOD, hat=None, size=1):
    with place(x, y, z, scale=size):
        lathe(0, 0, 0, [(2.1, 0), (1.9, 3.4), (.8, 6)], coat, 14)
        ball(0, 0, 7.3, 1.8, SKIN)
        ball(-.35, -.35, 7.8, 1.8, hair)
        if hat:
            cone(0, 0, 8.4, 3.2, 2.4, hat)


def visitors(*spots, z=0):
    for (x, y), coat, hair in zip(spots, (RED, BLUE, YELLOW, TEAL, PINK), (DARK_WOOD, YELLOW, INK, DARK_WOOD, INK)):
        person(x, y, coat, z, hair)


def beast(coat, length=7, girth=4, legs=5, neck=3, head=2.6, muzzle=None):
    """A four-legged animal that looks along +y. Returns the centre of its head as y and z."""
    back = legs + girth * .6
    ball(0, 0, back, (girth, length, girth), coat)
    for x, y in corners(girth * .52, length * .55):
        tube([(x, y, 0), (x, y, back)], (girth * .26, girth * .36), coat)
    y, z = length + head * .2, back + neck
    rod((0, length * .6, back), (0, y, z), head * .75, coat)
    ball(0, y, z, head, coat)
    ball(0, y + head * .9, z - head * .3, (head * .58, head * .75, head * .55), muzzle or coat)
    for _ in both_sides():
        ball(head * .7, y - head * .2, z + head * .85, head * .33, coat)
        ball(head * .62, y + head * .68, z + head * .3, head * .16, INK)
    return y, z


def elephant(hide, ear, tusk=1):
    """Looks along +y."""
    ball(0, 0, 17, (9.5, 14, 10), hide)
    ball(0, 13, 22, (7, 7.5, 8), hide)
    tube([(0, 18, 21), (0, 23, 14), (0, 24, 7), (0, 28, 5), (0, 30, 8)], (3.6, 1.3), hide)
    tube([(0, -13, 20), (0, -16, 16), (0, -16, 10)], .7, hide)
    for x, y in corners(5, 7.5):
        tube([(x, y, 0), (x, y, 14)], (3.4, 4), hide)
    for _ in both_sides():
        with place(7.5, 10, 21, turn=30):
            ball(0, 0, 0, (ear * .8, 1.2, ear), lighter(hide, .1))
        ball(4.9, 18, 24, .9, INK)
        tube([(3.5, 18, 17), (3.5 + 2.5 * tusk, 18 + 5 * tusk, 17 - 4 * tusk), (3.5 + 2.5 * tusk, 18 + 10 * tusk, 16.5),
              (3.5 + tusk, 18 + 11 * tusk, 16 + 3 * tusk * tusk)], (1.4, .4), "#fff6dc")


def flame(x, y, z, size=1, outer="#ff8a2e", inner="#ffe36b"):
    with place(x, y, z, scale=size):
        lathe(0, 0, 0, [(1.5, 0), (3.4, 3), (1.8, 7), (0, 11)], glowing(outer), 14)
        lathe(1.5, 1.5, 1.2, [(1, 0), (2, 2), (0, 6.5)], glowing(inner), 14)


def campfire(x=0, y=0, size=1):
    with place(x, y, scale=size):
        disc(0, 0, .2, 7, "#5b4640")
        for a, b, _ in around(9, 7.5):
            rock(a, b, 0, 2.5, STONE)
        for a, b, _ in around(5, 5):
            rod((a, b, .8), (0, 0, 4), 1, DARK_WOOD)
        flame(0, 0, 2)


def lamp_post(x=0, y=0, size=1, paint=IRON):
    with place(x, y, scale=size):
        tube([(0, 0, 0), (0, 0, 16)], (1, .5, .5), paint)
        drum(0, 0, 16, 1.3, 3.4, LAMP, top_r=2, sides=6).cone(2.7, 2.6, paint, 6)


def barrel(x, y, z=0, paint=WOOD):
    lathe(x, y, z, [(2.5, 0), (3.1, 3.2), (2.5, 6.4)], ribs(paint, .6), 14)
    disc(x, y, z + 6.2, 2.5, lighter(paint))
    for level in (1.5, 4.9):
        hoop(x, y, z + level, 2.85, .3, IRON)


def crate(x, y, z=0, size=6, paint=PALE_WOOD):
    box(x, y, z, size, size, size, boards(paint, .7), top=ribs(paint, .7))


def stall(x, y, colour, goods=(RED, YELLOW, GREEN, ORANGE), w=22):
    with place(x, y):
        box(0, 4, 0, w - 2, 8, 6, ribs(WOOD), top=PALE_WOOD)
        for at, ware in zip(spread(len(goods), w - 3), goods):
            for a, b, z in ((-1, 3, 7), (1, 3, 7), (-1, 6, 7), (1, 6, 7), (0, 4.5, 8.6)):
                ball(at + a, b, z, 1.4, ware)
        pavilion(0, 0, 0, w, 13, 18, WOOD, .7).gable(5, stripes(colour, WHITE, 3), eave=1.5, verge=colour)


def parasol(x, y, colour, r=10, h=15, z=0):
    post(x, y, z, h + 5, .45, WHITE)
    lathe(x, y, z + h, [(r, -.8), (r * .65, 2.2), (0, 4.4)], stripes(colour, WHITE, r * .523))


def table(x, y, paint=WHITE, seat=WOOD):
    drum(x, y, 0, .7, 5, IRON).drum(4, .8, paint)
    for side in (-1, 1):
        drum(x + side * 5, y - side * 5, 0, 1.9, 3.2, seat)


def bunting(start, end, colours=(RED, YELLOW, BLUE, GREEN, PINK), count=8, sag=3, beads=0):
    """A string of pennants, or of lamps with the radius `beads`."""
    line = [[a + (b - a) * t - (i == 2) * sag * sin(t * 180) for i, (a, b) in enumerate(zip(start, end))]
            for t in steps(0, 1, count + 1)]
    tube(line, .25, DARK_WOOD, smooth=False)
    for i, (a, b) in enumerate(zip(line, line[1:])):
        x, y, z = ((p + q) / 2 for p, q in zip(a, b))
        if beads:
            ball(x, y, z - beads, beads, colours[i % len(colours)])
        else:
            face([a, b, (x, y, z - 4)], colours[i % len(colours)])


def hull(length, beam, h, paint, deck=ribs(PALE_WOOD), rail=WHITE, sheer=3, stern=0):
    """A boat on the water line with its bow along +x; `stern` from 0 (pointed) to 1 (square)."""
    def gunwale(t, side):
        width = max(cos(t * 90), 0) ** .6
        return t * length / 2, side * beam / 2 * (max(width, stern) if t < 0 else width), h + sheer * abs(t) ** 2.5

    rim = [gunwale(t, 1) for t in steps(-1, 1, 15)] + [gunwale(t, -1) for t in steps(1, -1, 15)] + [gunwale(-1, 1)]
    sheet([[(x * .86, y * .74, 0) for x, y, _ in rim], rim], paint)
    sheet([[(x * .97, y * .94, z - 1.2) for x, y, z in (gunwale(t, side) for t in steps(-1, 1, 15))]
           for side in (-1, 1)], deck)
    tube(rim, .65, rail, smooth=False)
    tube([(x * .9, y * .82, .2) for x, y, _ in rim], .7, "#e6f9ff", smooth=False)


def square_sail(x, z, w, h, paint):
    """Hangs across the boat and fills towards +x."""
    sheet([[(x + 1 + 4 * sin(t * 160 + 20) * cos(s * 50), s * w / 2 * (1 - .15 * t), z + h * t)
            for s in steps(-1, 1, 7)]
           for t in steps(0, 1, 6)], paint)
    rod((x + 1, -w / 2, z + h), (x + 1, w / 2, z + h), .55, DARK_WOOD)


def jetty(x, y, w, d, z=3):
    box(x, y, z, w, d, 1.2, WOOD, top=ribs(PALE_WOOD) if w > d else boards(PALE_WOOD))
    for a, b in corners(w / 2, d / 2):
        post(x + a, y + b, 0, z + 4, 1, WOOD)


def arched_bridge(length, width, rise, paint, deck, rail):
    """Spans along x."""
    top = [(t * length / 2, rise * cos(t * 85)) for t in steps(-1, 1, 13)]
    under = [(t * length * .3, (rise - 2.5) * cos(t * 90) ** .6 if abs(t) < 1 else 0) for t in steps(1, -1, 11)]
    slab([(-length / 2, 0)] + top + [(length / 2, 0)] + under, 0, width, paint, deck)
    for y in (-width / 2, width / 2):
        tube([(x, y, z + 4.5) for x, z in top], .75, rail, smooth=False)
        for x, z in top[::2]:
            post(x, y, z - 1, 6.8, .8, rail)


def fountain(x=0, y=0, size=1, paint=STONE):
    with place(x, y, scale=size):
        drum(0, 0, 0, 12, 3, paint, top=WATER)
        hoop(0, 0, 3, 11.6, 1.2, paint)
        lathe(0, 0, 3, [(2.6, 0), (1.4, 4), (2.5, 6.5), (6, 8.5)], paint)
        disc(0, 0, 11.3, 5.6, WATER)
        lathe(0, 0, 11, [(1, 0), (.7, 5), (1.8, 7), (0, 8.5)], "#d9f5ff")
        for a, b, _ in around(7, 1):
            tube([(a * 5.6, b * 5.6, 11.4), (a * 7.6, b * 7.6, 9), (a * 8.4, b * 8.4, 3)], .45, "#d9f5ff")


def sails(x, y, z, r, cloth=WHITE, frame=DARK_WOOD, start=25):
    """The four sails of a windmill that faces +y."""
    rod((x, y - 6, z), (x, y + 1.5, z), 1.5, frame)
    for blade in range(4):
        with place(x, y, z, lean=start + 90 * blade):
            rod((0, .6, 0), (0, .6, r), .7, frame)
            slab([(0, r * .22), (r * .24, r * .22), (r * .28, r), (0, r)], 0, .4, boards(cloth, 1.3))


def car(x, y, paint, turn=0, z=0):
    with place(x, y, z, turn):
        box(0, 0, 1.5, 17, 8, 3.4, shiny(paint), taper=.96)
        box(-1, 0, 4.9, 10, 7.2, 3, "#bfe6f7", taper=.82).cornice(paint, .2, .7)
        for a, b in corners(5, 3.8):
            rod((a, b - .6, 1.9), (a, b + .6, 1.9), 1.9, INK)
            ball(a, b * 1.13, 1.9, .8, WHITE)


def locomotive(paint, trim=RED):
    """Steams along +x. The top of its funnel is at (13, 0, 27)."""
    box(0, 0, 4, 38, 11, 2, trim)
    rod((-6, 0, 12), (16, 0, 12), 5.6, shiny(paint))
    for x in (-1, 6):
        rod((x, 0, 12), (x + 1, 0, 12), 5.85, shiny(YELLOW))
    rod((12, 0, 12), (17.5, 0, 12), 5.8, INK)
    ball(18, 0, 13, 1.9, LAMP)
    drum(13, 0, 17, 1.8, 7, INK, top_r=3).drum(3.3, 2, trim, top=INK)
    dome(3.5, 0, 17, (2.4, 2.4, 4), shiny(YELLOW))
    (box(-12, 0, 6, 12, 12, 15, paint).windows(1, 2, z=8, w=3.6, h=4.5, paint=LAMP, trim=YELLOW)
     .hip(2.5, INK, 1.2, inset=4))
    slab([(18, 1), (24, 1), (19, 6), (18, 6)], 0, 10, trim)
    for x, r in ((-11, 4.4), (-1.5, 4.4), (7, 3.2), (14, 2.6)):
        wheel(x, 6, r + .6, r, trim, thickness=.8)
    rod((-11, 7.2, 3.6), (7, 7.2, 3.6), .55, STONE)


def carriage(x, paint, roof=STONE, length=28):
    (box(x, 0, 4, length, 11, 13, paint).windows(4, 1, z=6, w=3.6, h=4.5, paint=LAMP, trim=YELLOW)
     .band(3, YELLOW, .8, .2).hip(3, roof, 1, inset=4))
    for at in (-length * .32, length * .32):
        wheel(x + at, 5.4, 3.2, 2.6, INK)


def rails(first, last):
    """A track along x."""
    box((first + last) / 2, 0, 0, last - first, 14, .3, "#a59a94", top=stripes("#b3a8a0", darker(WOOD, .1), 2.6))
    for y in (-4.8, 4.8):
        rod((first, y, .7), (last, y, .7), .6, "#dcdde6")
