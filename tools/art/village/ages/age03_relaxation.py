"""The Age of Leisure: a holiday island round a lagoon, in the last of the sun."""
from ..kit import *

age = Age(DUSK)
CORAL, MINT, LEMON, LILAC, STRAW, LAGOON = "#ff7f78", "#6fd9c4", "#ffe07a", "#b49af0", thatch("#e8c070"), "#8ceee6"
CANDY = CORAL, LEMON, MINT, LILAC


@age.sky
def sky(sky):
    sky.air("#ffe3b8", "#ffc2c6", "#a9a6ea")
    sky.sun(130, 282, 32, "#fff6d8")
    sky.clouds("#ffe9e4", (600, 320, 1.2), (230, 350, .7), (470, 470, 1), (60, 440, .8))
    sky.pillars("#d9a9cb", "#efbfc8", (680, 286, 46), (610, 272, 30), base=250)
    sky.sea(256, "#b9e6e6", "#7fa9d8")
    sky.birds(520, 350, "#ffffff")


@age.ground
def ground(land):
    land.island([(-322, 0), (-280, -52), (-160, -88), (-20, -102), (130, -94), (250, -66), (318, -14), (296, 26),
                 (236, 26), (176, 4), (104, 14),
                 (70, 48), (84, 88), (20, 112), (-100, 106), (-200, 76), (-284, 44)], "#fde8b4", ["#f3cf95"], 7, 2.6,
                 sea=LAGOON, lip="#fbdfa6")
    land.patch([(-280, -20), (-220, -66), (-40, -98), (150, -88), (240, -58), (190, -28), (80, -16), (0, 10),
                (-110, 14), (-200, 8)], "#a2dc78", rim="#c9e68c")
    land.flowers(WHITE, CORAL, count=26, r=1)
    land.paths("#e2b47e", 15, [(-236, 24), (-150, 14), (-60, 26), (20, 4), (110, -16), (180, -26), (262, -4)],
               [(-60, 26), (-24, 62)], kerb="#c4925f")
    land.plaza(0, -42, 76, "#fbe3dc", "#f7a8a4")
    grove(palm, (-300, -6, 1.1), (-246, -56, 1.25), (-92, -84, 1.1), (96, -84, 1.2), (226, -70, 1), (52, 22, .85))
    grove(palm, (-284, -22, .9), (-196, 68, .9), (-96, 2, .8), bend=-6)
    grove(bush, (84, -14), (-76, -14, .9), (-208, -14), bloom=PINK)
    for i, colour in enumerate(CANDY):
        with spot(128 + i * 25, -62 + i * 5, turn=18):
            (box(0, 0, 0, 13, 13, 14, stripes(colour, WHITE, 2.2)).door(w=5, h=10, paint=WHITE, trim=colour)
             .gable(6, colour, 1.4, front=True, verge=WHITE))
    grove(boulders, (304, 14), (226, 18, .7), (-100, 98, .6), paint="#c7b4c4")


@age.building(28, 88, scale=1.3)
def parasols():
    for x, y, colour in ((-14, 6, CORAL), (8, -14, "#55b9ee")):
        parasol(x, y, colour, 11, 17)
        with place(x + 8, y + 5):
            slab([(-3, 6), (1, 2), (11, 2), (11, 3), (1.5, 3), (-2.3, 6.7)], 0, 6, WHITE, stripes(colour, WHITE, 1.5))
    ball(-8, 22, 3, 3, stripes(RED, WHITE, 3.1))
    castle = box(14, 9, 0, 7, 7, 4, "#f1c67e").drum(2.4, 4).cone(3, 4, "#f1c67e")
    flag(14, 9, castle.top, RED, 4, .5)


@age.building(-136, 68, scale=1.35)
def camper_van():
    with place(-8, -8):
        body = (box(0, 0, 3, 32, 15, 7, shiny(MINT)).box(32, 15, 7, WHITE, taper=.94)
                .windows(4, 2, w=5, h=4.4, paint="#6fa9dc", trim=None))
        body.hip(2, WHITE, 0, 3)
        ball(0, 0, 20.5, (14, 3.4, .9), stripes(CORAL, LEMON, 9))
        for x, y in corners(10, 7):
            rod((x, y - 1, 3), (x, y + 1, 3), 3.1, INK)
            ball(x, y * 1.12, 3, 1.5, WHITE)
        for y in (-4.5, 4.5):
            ball(16, y, 7, 1.4, LAMP)
    campfire(6, 16, .8)
    effect("RELAXFIRE", 6, 16, 5)
    person(-8, 16, CORAL)


@age.building(-40, 50, scale=1.25)
def lifeguard_tower():
    truss(square(0, 0, 0, 8), square(0, 0, 16, 7), 1, WHITE, 1)
    box(0, 1, 16, 20, 22, 1.4, PALE_WOOD).railing()
    (box(0, -2, 17, 14, 13, 12, bands(RED, WHITE, 3)).windows(1, 1, 5, 8, 4.5).hip(5, ribs("#55b9ee"), 2.5)
     .flag(YELLOW, 9))
    slab([(10, 17), (27, 0), (25, 0), (10, 15)], 6, 6, WHITE, boards(PALE_WOOD))
    tube([(x, 12.6, z) for x, z in arc(-3, 17, 3)], 1.2, bands(RED, WHITE, 2.4), smooth=False)


@age.building(-240, 14, scale=1.3)
def beach_bar():
    drum(0, 0, 0, 14, 7, ribs("#d9b25f", .7)).cornice(WOOD, 1.4, 1.2, top=PALE_WOOD)
    for x, y, _ in around(6, 13, 15):
        post(x, y, 7, 15, .8, WOOD)
    lathe(0, 0, 22, [(21, 0), (11, 7), (3, 16), (0, 21)], STRAW)
    for (x, y, _), colour in zip(around(14, 20, 5)[:4], CANDY):
        drum(x, y, 0, .7, 4, WOOD).drum(2.4, 1.2, colour)
        drum(x * .65, y * .65, 8, .8, 2.6, colour, top_r=1.3)
    person(3, 3, WHITE, z=5)
    for x, colour in ((-20, CORAL), (-14, MINT)):
        ball(x, 20, 9, (2.8, .8, 11), stripes(colour, WHITE, 4))


@age.building(218, 66, z=-7, scale=1.25)
def sailing_boat():
    with place(turn=28):
        hull(42, 14, 5, bands(WHITE, "#4a7fd0", 3.5), stern=.6)
        box(-3, 0, 4, 13, 7, 3.4, WHITE).windows(3, 0, w=1.8, h=1.6, trim=None)
        post(3, 0, 4, 44, .6, WOOD)
        for reach, foot, cloth in ((-22, 10, bands(WHITE, CORAL, 6.5)), (18, 8, LEMON)):
            sheet([[(3 + reach * t * (1 - k) ** .8, 3 * sin(t * 180) * (1 - k), foot + k * (46 - foot))
                    for t in steps(0, 1, 6)] for k in steps(0, 1, 6)], cloth)
        flag(3, 0, 47, RED, 4, .6)


@age.building(134, 52, z=-7, scale=1.25)
def water_bungalow():
    jetty(0, 0, 32, 30, 7)
    jetty(-26, -4, 20, 8, 7)
    hut = (box(-2, -3, 8, 21, 19, 12, ribs("#fff0d2")).door(3, 6, 10, MINT, None)
           .windows(2, 2, shutters=CORAL, w=3.4, h=5))
    hut.hip(13, STRAW, 4).finial(3, WOOD)
    fence([(-15, 14), (15, 14), (15, 0)], WHITE, 4, 8, 5, .45)
    hoop(8, 24, 1, 4, 1.6, bands(PINK, WHITE, 3))


@age.building(-152, -36, scale=1.25)
def bandstand():
    base = drum(0, 0, 0, 24, 5, bricks(WHITE), top="#f1c79a", sides=8)
    stairs(0, 22, 0, 13, 7, 5, WHITE, 3)
    for x, y, _ in around(8, 21, 22.5):
        column(x, y, 5, 24, 1, WHITE)
    for (x, y, _), colour in zip(around(10, 12, 10)[:3], (CORAL, BLUE, LILAC)):
        person(x, y, colour, z=base.top, size=1.2)
        ball(x + 2, y + 2, 10, (1.6, 1.6, 2.4), GOLD)
    roof = drum(0, 0, 28, 23, 2.5, WHITE, sides=8).pagoda(13, stripes(MINT, WHITE, 3.6), 3, 5, WHITE)
    roof.drum(5, 4, WHITE).onion(6.5, 10, CORAL).effect("MUSICDOT").finial(4)


@age.building(266, -14, scale=1.25)
def lighthouse():
    box(-22, 4, 0, 22, 16, 12, WHITE).door(w=5, h=9, paint=BLUE).windows(3, 0, w=3.4, h=4.5).gable(8, shingles(CORAL))
    tower = (drum(0, 0, 0, 13, 4, bricks(STONE)).drum(11, 54, bands(WHITE, RED, 9), top_r=7).windows(1, 20, start=35)
             .windows(1, 38, start=35))
    tower.cornice(IRON, 3, 1.5).railing().drum(5.4, 9, LAMP).columns(8, WHITE, 0, .4).dome(7, RED, 6).finial(5)


@age.building(2, -42, turn=24)
def ferris_wheel():
    hub, r = 76, 54
    box(0, 0, 0, 62, 28, 3, WHITE, top=ribs("#f1c79a"))
    for y in (-5, 5):
        with place(scale=(.9, 1, 1)):
            wheel(0, y, hub, r, "#3fb8d9" if y > 0 else WHITE, 12, 1.3)
            tube([(x, y, z) for x, z in arc(0, hub, r * .62, count=25)], .9, CORAL, smooth=False)
        for x in (-24, 24):
            rod((x, y * 2.4, 3), (0, y * 1.6, hub), 2, "#8f74e0")
    slab(star(0, hub, 10, 8, .6), 10, 2, GOLD)
    ball(0, 11, hub, 3.4, CORAL)
    for i, (x, z, _) in enumerate(around(12, r)):
        x, z, colour = x * .9, z + hub, CANDY[i % 4]
        rod((x, -5, z), (x, 9, z), .7, WHITE)
        drum(x, 9, z - 13, 3.6, 4.5, colour, top_r=5).drum(3.2, 4, glowing("#fff2c4", .2)).dome(5.4, colour, 4)
    box(40, 14, 0, 11, 11, 12, stripes(CORAL, WHITE, 2.2)).windows(1, 1, 5, 6, 5).hip(7, LILAC).flag(LEMON, 6)
    visitors((30, 30), (22, 32), (14, 35), (-22, 28))
