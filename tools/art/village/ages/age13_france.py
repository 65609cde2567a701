"""France: cafés, gardens and monuments along the river, on a rose-coloured evening."""
from ..kit import *

age = Age(DUSK)
LIMESTONE, BRONZE, LAVENDER, SEINE = "#f8e8cc", "#cf9262", "#a684e8", "#6cc0ea"
ZINC, TRICOLOUR = ribs("#7c8cb8", .9), ("#3f62c8", WHITE, RED)


@age.sky
def sky(sky):
    sky.air("#ffe8d0", "#fbd0d8", "#b4b4ee")
    sky.sun(610, 316, 24, "#fff6e6")
    sky.clouds("#fff2f2", (120, 320, 1.2), (500, 350, .8), (260, 470, 1))
    sky.skyline(232, 34, "#dcbcd6", "#f8dcd4", "pitched")
    sky.skyline(204, 30, "#cfa8c6", "#e8bfc8", "pitched", "#fff0c8")
    sky.hills(150, 8, "#dcaab8", "#c2868f", trees="#c99cb4")


def topiary(x, y, size=1):
    with place(x, y, scale=size):
        post(0, 0, 0, 9, .9, WOOD)
        ball(0, 0, 13, 6, "#6cbb62")


@age.ground
def ground(land):
    land.island([(-326, -8), (-280, -62), (-130, -100), (130, -100), (280, -62), (326, -8), (292, 42), (206, 64),
                 (150, 104), (-150, 104), (-206, 64), (-292, 42)],
                "#a4d678", [bricks("#ecd8bc", 1.6), bricks("#d6bca4", 1.6)], 19, 0, False, lip="#fbf0dc")
    land.flowers(PINK, WHITE, count=40)
    land.paths("#f6e8d0", 17, [(-60, -20), (-150, 0), (-246, 14)], [(60, -20), (150, -4), (246, 14)],
               [(-150, 0), (-170, -40)], [(150, -4), (172, -40)],
               [(150, -4), (128, 60)], [(-150, 0), (-156, 56)])
    land.plaza(0, -38, 96, "#f3e2cc", "#d9b494")
    land.paving(oval(132, 70, 66), "#efe0d0", smooth=True)
    land.paving(oval(-156, 60, 50), "#e6d6d0", smooth=True, size=6)
    land.pond(oval(-184, -50, 70), SEINE, "#f3dfb4")
    land.pond(oval(18, 54, 54), SEINE, "#f6ead6")
    land.river([(18, 60), (18, 90), (18, 124)], 40, SEINE, "#f6ead6")
    with spot(18, 92, turn=45):
        arched_bridge(44, 9, 7, bricks(LIMESTONE), "#f3e2cc", GOLD)
    grove(topiary, (-98, -12), (98, -12), (104, -52), (-74, -78), (74, -78), (76, 18, .9), (-76, 18, .9), (200, 50, .9),
          (304, -10))
    grove(tree, (-284, -42, .9), (270, -50, 1), leaf="#f7b2c8")
    grove(lamp_post, (-40, 14), (44, 16), (190, 24), paint="#3f6a62")
    grove(bush, (-22, 94, .8), (60, 96, .8), bloom=RED)


@age.building(-154, 58, scale=1.1)
def cafe():
    house = box(0, 0, 0, 34, 24, 14, "#3f8f86").windows(3, 2, 2, 8, 9, LAMP, trim=GOLD).awning(RED, 10, reach=7)
    upper = (house.box(34, 24, 21, LIMESTONE).windows(4, 3, 2.5, 3.6, 6.5, rows=2, step=10)
             .band(1.5, grid(LIMESTONE, INK, 1.6), 2.4, 1).cornice())
    upper.hip(9, ZINC, .8, 4).chimney(10, -3, 4)
    for x in spread(3, 28):
        box(x, 10, 38, 4.6, 4, 5, WHITE).windows(1, 0, .8, 2.6, 3.4, trim=None).gable(2, ZINC, .5, front=True)
    table(-8, 26)
    table(26, 8)
    person(8, 24, bands(WHITE, "#3f62c8", .9), hair=RED)


@age.building(-68, 76, scale=.95)
def lavender_field():
    box(0, 4, 0, 42, 32, .7, "#c9a07c")
    for y in spread(4, 31):
        for x in spread(8, 39):
            ball(x, y + 4, 2, (3.2, 3, 3.8), dots(lighter(LAVENDER, x * y % 3 * .07), "#d6c4fa", 1.8))
    hut = (box(-8, -21, 0, 24, 15, 13, bricks("#f1d6a6")).door(-4, 5, 9, LAVENDER)
           .windows(2, 1, w=3.2, h=4.6, shutters="#7fa6e0"))
    hut.gable(6, ribs("#e58a5c"), 1.5)
    cypress(11, -21, .85)


@age.building(18, 56, turn=42, scale=1.1)
def river_boat():
    hull(50, 14, 4, bands(WHITE, "#3f62c8", 3), sheer=1.5, stern=.8)
    cabin = (box(-3, 0, 3, 30, 10, 7, WHITE).windows(6, 1, w=3.4, h=4, paint="#8fd0f5", trim=None)
             .cornice(RED, .8, .9, PALE_WOOD).railing(h=2.6))
    for x, coat in ((-10, PINK), (-3, BLUE), (6, YELLOW)):
        person(x, 0, coat, z=cabin.top, size=.7)
    post(-23, 0, 4, 14, .4, WOOD)
    for i, colour in enumerate(TRICOLOUR):
        slab(opening(-24.4 - i * 2.6, 12.5, 2.6, 5), 0, .3, colour)


@age.building(-184, -50, scale=1.15)
def island_abbey():
    granite = bricks("#e2ccb0")
    rock(0, 0, 0, (26, 26, 34), "#c9b4a4", "#8fc46c")
    drum(0, 0, 0, 29, 8, granite, top="#8fc46c").battlements(size=2.4)
    for i, (x, y, _) in enumerate(around(12, 21, -20)[:5]):
        box(x, y, 6, 8, 8, 10 + i % 2 * 4, CREAM).windows(1, 1, w=2.4, h=3.4, trim=None).gable(5, ZINC, .8, i % 2 == 0)
    cloister = box(0, 0, 22, 28, 22, 14, granite).windows(5, 4, 4, 2, 7, arch="round", trim=None)
    cloister.box(24, 12, 10, LIMESTONE).windows(5, 2, w=2, arch="pointed", trim=None).gable(7, ZINC, .8)
    box(0, 0, 46, 9, 9, 15, LIMESTONE).windows(2, 2, 8, 1.8, 5, arch="round", trim=None).hip(22, ZINC, .8).finial(5)


@age.building(-254, 16, scale=1.1)
def red_windmill():
    hall = (box(0, 0, 0, 38, 24, 14, "#d9404c").door(w=10, h=10, paint=LAMP, trim=GOLD)
            .windows(4, 2, w=4, h=7, paint=LAMP, arch="round", trim=GOLD).cornice(CREAM, top="#a88a9c"))
    hall.drum(10, 24, boards("#e5404a"), top_r=7.4).windows(4, 6, paint=LAMP, start=50).cone(9, 11, "#8a3550").finial(4)
    with place(turn=25):
        sails(0, 12, 38, 22, "#ffd9c4", "#c42f3e", 40)
    bunting((-19, 13.5, 15), (19, 13.5, 15), (LAMP,), 10, 0, .9)


@age.building(134, 72, scale=1.1)
def louvre():
    for x, y, w, d in ((0, -22, 46, 11), (-22, -4, 11, 36)):
        (box(x, y, 0, w, d, 15, LIMESTONE).windows(round(w / 6), round(d / 6), w=2.6, h=8, arch="round", trim=None)
         .cornice(WHITE, .6, 1).hip(5, ZINC, .4, 3.4))
    (box(-22, -22, 0, 15, 15, 24, LIMESTONE).windows(2, 2, 16, 2.6, 5, trim=None).cornice().hip(9, ZINC, .4, 4)
     .flag(TRICOLOUR[0], 7))
    box(5, 5, 0, 32, 32, 1, WHITE).box(30, 30, 21, lattice("#8fd8f8", WHITE, 5.5, gloss=.6), taper=.01)
    for x, y in ((-10, 27), (27, -10)):
        drum(x, y, 0, 6, 1.4, WHITE, top=WATER)
        effect("LOUVREFOUNTAIN", x, y, 1.5)


@age.building(254, 14, turn=18, scale=1.15)
def triumphal_arch():
    drum(0, 0, 0, 29, 1, "#e6d6c4")
    arcade(0, 0, 1, 40, 18, 36, 1, LIMESTONE, .42, head=8)
    top = box(0, 0, 33, 40.4, 18.4, 4, dots("#ecd4b0", "#cfae88", 2.4)).cornice(WHITE, 1.6, 1.8)
    (top.box(39, 17, 7, LIMESTONE).windows(9, 4, w=2.2, h=2.6, paint="#d6b890", arch="round", trim=None)
     .cornice(WHITE, .7, 1.2))
    for _ in both_sides():
        box(14.4, 0, 19, 12, 19.4, 1.4, WHITE)
        pane(14.4, 9, 23, 7, 6, dots("#e2c8a0", WHITE, 2.2), trim=WHITE)
        box(14.4, 10, 1, 8, 3, 5, LIMESTONE)
        rock(14.4, 10, 6, (3.6, 2, 11), WHITE)
    with place(20, 0, turn=90):
        pane(0, 0, 1, 7, 15, "#a88f90", "round")
    for i, colour in enumerate(TRICOLOUR):
        slab(opening(-3 + i * 3, 11, 3, 14), 8, .3, colour)


@age.building(176, -48, turn=12, scale=1.1)
def notre_dame():
    gothic = dict(paint="#5a5f9c", arch="pointed", trim=None)
    box(0, -22, 0, 24, 44, 28, LIMESTONE).windows(0, 5, 14, 3.6, 10, **gothic).gable(14, ZINC, .8, front=True)
    box(0, -22, 0, 36, 42, 12, LIMESTONE).windows(0, 5, w=3.4, h=7, **gothic)
    for y in spread(5, 42):
        tube([(19, y - 22, 0), (19, y - 22, 17), (12, y - 22, 26)], 1, WHITE, smooth=False)
    drum(0, -26, 38, 3, 10, ZINC, sides=8).cone(3.2, 30, ZINC, 8).cross(5)
    front = (box(0, 6, 0, 38, 13, 36, LIMESTONE).windows(3, 1, 0, 8, 13, "#8a5a48", "pointed", "#e2c8a0")
             .band(16, dots(WHITE, "#c9ae90", 2), 2.4).cornice(WHITE, .6, 1.2))
    front.box(38, 13, 6, stripes(LIMESTONE, "#a89a9c", 1.1)).cornice(WHITE, .8, 1.2)
    slab(circle(0, 27, 6.8), 12.6, 1, WHITE)
    decal(circle(0, 27, 5.6), 13.2, "#5a6fd0")
    decal(star(0, 27, 5.6, 10, .4), 13.3, "#ff9fc0")
    for x in (-12.6, 12.6):
        pane(x, 12.6, 21, 5, 11, **gothic)
        box(x, 6, 44, 12.6, 12.6, 20, LIMESTONE).windows(2, 2, 2, 2.8, 15, **gothic).cornice(WHITE, .7, 1.6, "#a9aec8")
    effect("CHURCHMUSICDOT", 0, 6, 62)


@age.building(0, -36, turn=24)
def eiffel_tower():
    iron = shiny(BRONZE, .3)
    # The height, the offset and the half width of a leg.
    levels = (0, 30, 6.5), (28, 18, 5), (56, 10, 3.6), (84, 5.2, 2.4), (124, 2, 1.4)
    for x, y in corners(1):
        box(x * 30, y * 30, 0, 16, 16, 2.5, LIMESTONE)
        for (z0, at0, half0), (z1, at1, half1) in zip(levels, levels[1:]):
            truss(square(x * at0, y * at0, z0, half0), square(x * at1, y * at1, z1, half1), 3
                  if z0 < 80 else 7, iron, 1)
    for turn in (0, 90, 180, 270):
        with place(turn=turn):
            for r in (22, 24.5):
                tube([(x, 35 - z * .45, z) for x, z in arc(0, 2, r, 8, 172)], .9, iron, smooth=False)
    for z, w in ((27, 49), (55, 30)):
        box(0, 0, z, w, w, 4.5, stripes(BRONZE, "#ffdf9a", 1.3), top="#cf9c74").railing(BRONZE, 2.4)
    box(0, 0, 123, 10, 10, 3, iron).box(6, 6, 4, LAMP).dome(3.6, iron).effect("EFFEL").finial(12, iron)
    visitors((-6, 48), (1, 51), (16, 50), (52, 6), (0, 14))
