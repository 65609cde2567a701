"""The Stone Age: a hunters' camp in a green valley, under a smoking volcano."""
from ..kit import *

age = Age()
HIDE, CRAG, SARSEN, STRAW, OCHRE, MOSS = "#e9c08a", "#c39a78", "#e4dccb", "#e6bb5c", "#c4502f", "#86c453"


@age.sky
def sky(sky):
    sky.air("#fff1c9", "#bfe8e2", "#6cc4e6")
    sky.sun(120, 330, 24)
    sky.clouds("#ffffff", (250, 300, .9), (470, 420, .7), (60, 470, .8), opacity=.55)
    sky.peaks("#9dbfc6", "#d8ead2", (40, 300), (190, 285), (470, 290), (710, 305))
    sky.clouds("#f4ece6", (606, 338, .3), (626, 352, .45), (660, 372, .65), opacity=.85)
    sky.shape([(470, 200), (540, 268), (578, 332), (594, 328), (612, 333), (650, 268), (730, 200)], "#a99aa6")
    sky.shape([(594, 328), (612, 333), (650, 268), (730, 200), (630, 200), (610, 270)], "#948aa0")
    sky.shape([(578, 332), (594, 328), (612, 333), (618, 318), (607, 321), (604, 296), (595, 318), (584, 306),
               (582, 321), (573, 322)], "#f59a62")
    sky.hills(222, 16, "#a9d6a4", "#8fcca4", trees="#93c99c")
    sky.hills(120, 18, "#7cc593", "#43ad8c", count=5, trees="#65b888")
    sky.birds(190, 350, "#5f8fa0")


def fern(x, y, size=1):
    with place(x, y, scale=size):
        for dx, dy, _ in around(7, 1):
            tube([(0, 0, 0), (dx * 3, dy * 3, 6), (dx * 8, dy * 8, 6)], (.4, 1.4, .2), "#3fa85c")


@age.ground
def ground(land):
    land.island([(-326, 8), (-304, -18), (-296, -52), (-236, -70), (-214, -92), (-120, -92), (-84, -108), (40, -108),
                 (110, -100), (190, -96), (222, -76), (288, -62),
                 (296, -30), (326, -8), (300, 36), (244, 48), (224, 76), (170, 86), (112, 104), (44, 100), (-6, 108),
                 (-54, 92), (-104, 102), (-184, 86), (-208, 56), (-284, 46)],
                "#97d05e", ["#d9a066", "#b97c4c", "#93644a"], rough=3, smooth=False)
    land.tufts("#74b64c")
    land.flowers(WHITE, YELLOW, count=36)
    land.paths("#e6c98c", 19, [(-24, 0), (-30, 34)], [(-30, 34), (-110, -2), (-160, -30)],
               [(-110, -2), (-160, 18), (-235, 16)],
               [(-30, 34), (-70, 66), (-130, 62)], [(-30, 34), (30, 66), (70, 70)])
    land.patch(oval(-32, 44, 50), "#e6c98c")
    land.river([(140, -110), (118, -50), (130, -5), (150, 40), (135, 75), (150, 118)], 36)
    land.pond([(96, 44), (130, 22), (185, 28), (200, 52), (160, 72), (110, 68)])
    land.terrace(oval(4, -48, 104), 7, [CRAG], MOSS)
    with spot(-22, 1, turn=30):
        stairs(0, -1, 0, 20, 9, 7, SARSEN, 3)
    grove(tree, (-282, -26, 1.15), (-98, -88, 1.2), (292, -24, 1.1), (94, -92, 1.1))
    grove(pine, (-252, -58, 1.3), (-300, -6, .9), (250, -62, 1.3), (272, -46, 1), (160, -84, 1.1), (-70, -98, 1))
    grove(boulders, (92, 8, .9), (216, 60, 1), (-100, 90, .8), (178, 2, .7), (-292, 26, .8), top=MOSS)
    grove(fern, (104, 88), (186, 72), (-104, -26), (300, 10), (-196, 40, .9), (160, -30), (-16, 96, .9))
    grove(bush, (206, 40), (-262, 42), (10, 98, .8), bloom=RED)


@age.building(-32, 46, scale=1.42)
def camp_fire():
    campfire(size=1.2)
    effect("FIRE", 0, 0, 7)
    for x in (-13, 13):
        post(x, 0, 0, 19, .8, DARK_WOOD)
        rod((x, 0, 16), (x * 1.2, 0, 21), .6, DARK_WOOD)
    rod((-16, 0, 18.5), (16, 0, 18.5), .6, PALE_WOOD)
    ball(0, 0, 18.5, (5.5, 3, 3), shiny("#b5532f"))
    rod((-10, 18, 2), (6, 19, 2), 2.4, WOOD)
    person(-3, 18.5, ORANGE, z=2)
    person(17, -9, "#b9814e", hair=OCHRE)


def tipi(x, y, size, paint):
    with place(x, y, scale=size):
        (drum(0, 0, 0, 15, 30, HIDE, top_r=2, sides=12).band(4, zigzag(paint, HIDE, 3, 3.5), 5, .1)
         .band(20, paint, 2, .1))
        for a, b, _ in around(5, 4):
            rod((-a * .6, -b * .6, 27), (a * 1.2, b * 1.2, 40), .55, DARK_WOOD)
        with place(turn=20):
            face([(-5, 15.6, 0), (5, 15.6, 0), (0, 8.6, 18)], "#54382f")


@age.building(-132, 58, scale=1.31)
def hide_tents():
    tipi(0, 0, 1.1, OCHRE)
    tipi(-18, 17, .72, TEAL)
    for x, y in ((18, 8), (15, 14)):
        lathe(x, y, 0, [(1.5, 0), (3, 2.5), (1.6, 5), (2.1, 6)], OCHRE)


@age.building(56, 76, scale=1.31)
def drying_rack():
    for x in (-17, 17):
        for side in (-1, 1):
            rod((x, side * 6, 0), (x, -side * 2, 27), .9, WOOD)
    rod((-21, 0, 22), (21, 0, 22), .9, WOOD)
    slab([(x - 7, z) for x, z in mirrored([(0, 22), (8, 22), (5, 17), (5.5, 11), (8, 5), (3, 7), (0, 4)])], 0, .6,
         dots("#efb75e", "#a8622f", 3.6))
    for x in (4.5, 9, 13.5):
        ball(x, 0, 14, (1.7, 1, 4.4), shiny("#8fc3dc"))
        decal([(x, 17), (x + 2, 21.5), (x - 2, 21.5)], 0, "#5f9cc4")
    drum(8, 11, 0, 3.4, 4, boards(STRAW, .5), top_r=4.6, top=RED)
    person(-8, 12, ORANGE)


@age.building(150, 50, scale=1.31)
def dugout_canoe():
    jetty(-4, -14, 26, 10)
    with place(2, 4, turn=12):
        hull(46, 11, 4, boards(WOOD), DARK_WOOD, PALE_WOOD, sheer=4)
        person(-8, 0, ORANGE, z=2)
        rod((-7, 2, 9), (-13, 8, 0), .5, PALE_WOOD)
        post(5, 0, 2, 28, .7, DARK_WOOD)
        sheet([[(5 + t * (15 - k * 9), 2.5 * sin(t * 180), 9 + k * 19) for t in steps(0, 1, 5)] for k in (0, 1)],
              bands(HIDE, OCHRE, 5))


@age.building(-238, 10, scale=1.37)
def thatched_hut():
    hut = drum(0, 0, 0, 19, 14, ribs("#c99560")).door(25, 9, 12, "#54382f", trim="#fff6dc")
    lathe(0, 0, 13, [(24, 0), (17, 9), (9, 17)], thatch(STRAW), 28)
    lathe(0, 0, 25, [(14, 0), (7, 8), (2, 14)], thatch(lighter(STRAW, .15)))
    drum(0, 0, hut.top + 23, 2.4, 2, OCHRE).drum(1.8, 5, thatch(STRAW), top_r=4)
    fence([(26, -10), (28, 4), (23, 17)], h=7, gap=4)
    effect("LIGHTBUG", 0, 0, 16)


@age.building(244, 12, turn=-12, scale=1.54)
def mammoth():
    fur = thatch("#9a5c38", .8)
    elephant(fur, 4, tusk=1.35)
    ball(0, 4, 23, (8, 9, 8), fur)
    ball(0, 12, 29, 4, thatch("#7d472c", .8))
    with place(19, 6, scale=.45):
        elephant("#b9794a", 5, tusk=.3)


@age.building(-172, -52, scale=1.25)
def painted_cave():
    rock(-4, -8, 0, (38, 28, 52), CRAG, MOSS)
    rock(-28, 12, 0, (17, 16, 27), lighter(CRAG, .1), MOSS)
    rock(28, -10, 0, (17, 18, 30), CRAG, MOSS)
    with place(6, 15, turn=22):
        slab([(-23, 0), (-21, 20), (-11, 32), (6, 35), (19, 26), (25, 0)], 0, 14, lighter(CRAG, .22), CRAG)
        decal(curve([(-14, 0), (-13, 14), (-4, 22), (5, 15), (7, 0)]), 7.2, "#452c2c")
        for x, z in ((14, 17), (5, 27)):
            decal(circle(x, z, 3.6, 2), 7.2, OCHRE)
            decal(circle(x + 3.8, z + 1.6, 1.4), 7.2, OCHRE)
            for leg in (-2.4, -1, 1, 2.4):
                decal(opening(x + leg, z - 4.4, .7, 4), 7.2, OCHRE)
        flame(-3, 10, 0, .8)
        effect("CAVEFIRE", -3, 10, 5)
    boulders(26, 20, .8, CRAG)
    with place(-8, -10, 48):
        tree(size=.6)


@age.building(196, -50, scale=1.31)
def lookout():
    truss(square(0, 0, 0, 12), square(0, 0, 32, 9), 2, WOOD, 1.4)
    box(0, 0, 32, 27, 27, 2, WOOD, top=ribs(PALE_WOOD)).railing(WOOD, 6)
    pavilion(0, 0, 34, 19, 19, 17, WOOD).hip(15, thatch(STRAW), 5).flag(OCHRE, 8)
    person(5, 6, ORANGE, z=34)
    for side in (-3, 3):
        rod((side, 24, 0), (side, 14, 34), .7, PALE_WOOD)
    for t in steps(.1, .9, 7):
        rod((-3, 24 - 10 * t, 34 * t), (3, 24 - 10 * t, 34 * t), .55, PALE_WOOD)


def trilithon(h, span, thickness):
    for side in (-1, 1):
        box(side * span / 2, 0, 0, span * .62, thickness, h, mix(SARSEN, CRAG, .12 + side * .1), taper=.82)
    box(0, 0, h, span * 1.75, thickness * .95, thickness * .8, lighter(SARSEN, .15), top=mix(SARSEN, MOSS, .45),
        taper=.94)


@age.building(4, -48, z=7, scale=1.08)
def stone_circle():
    disc(0, 0, .2, 44, "#dcc990", 36)
    for x, y, turn in around(8, 55, 22):
        with place(x, y, turn=turn):
            trilithon(19 if 0 < turn < 100 else 28, 16, 8)
    for x, y, turn, h in ((-17, -17, 45, 60), (-22, 16, 80, 44), (16, -22, 10, 44)):
        with place(x, y, turn=turn):
            trilithon(h, 17, 9)
    drum(4, 4, 0, 11, 4, SARSEN, sides=8, top=OCHRE).drum(8, 1, YELLOW, sides=8)
    flame(4, 4, 5, 1.2)
