"""Turkey: domes and minarets above the strait, with balloons over the rock country."""
from ..kit import *

age = Age(DUSK)
ASHLAR, TUFF, LEAD, TURQUOISE, KILIM = "#f3e4cc", "#efc79a", ribs("#7fa6cc", 1.2, gloss=.3), "#39c0c8", "#d4423e"
STRAIT = "#4fc0dc"


@age.sky
def sky(sky):
    sky.air("#ffdca8", "#fbd0b4", "#8fc0dc")
    sky.sun(96, 300, 28, "#fff4d6")
    sky.clouds("#fff0e0", (590, 300, 1.1), (300, 470, 1))
    for x, h, r, colour in ((50, 380, 11, "#ee9a8a"), (476, 356, 8, "#f0b878"), (676, 400, 12, "#8fb8cc"),
                            (200, 440, 9, "#e8a0b0")):
        sky.shape(arc(x, h, r, -30, 210) + [(x - 2, h - r * 1.4), (x + 2, h - r * 1.4)], colour)
        sky.shape(opening(x, h - r * 1.85, 4, 3), "#a8795c")
    sky.skyline(232, 36, "#e2b8ac", "#f8d6b0", "domed")
    sky.hills(200, 12, "#ecc49c", "#dcae88", trees="#c9ae88", conifers=True)
    sky.hills(110, 16, "#d6a57c", "#ad7f5a", count=5)


@age.ground
def ground(land):
    land.island([(-326, 0), (-296, -52), (-210, -88), (-110, -92), (0, -108), (120, -96), (220, -86), (300, -48),
                 (324, 6), (276, 48), (196, 78), (120, 102),
                 (0, 102), (-100, 106), (-184, 82), (-226, 54), (-296, 40)], "#ecd39a",
                 ["#f1d2a6", "#dd9f74", "#c2825f"], rough=2)
    land.patch([(-120, -80), (0, -116), (200, -96), (240, -40), (130, 0), (40, 30), (-70, 24), (-116, -20)], "#a9cf72",
               rim="#cfd98a")
    land.tufts("#b9b868", 90)
    land.flowers(KILIM, WHITE, YELLOW, count=34)
    land.paths("#f8ecd2", 17, [(-46, -14), (-70, 26), (-140, 16), (-230, 24)],
               [(-70, 26), (-30, 46), (40, 32), (116, -6), (150, -12), (182, -36)], [(-30, 46), (-20, 76)])
    land.paving(plot(0, -44, 104, 100), "#f6ead6")
    land.pond([(70, 70), (100, 40), (170, 30), (196, 52), (160, 80), (100, 90)], STRAIT, "#faeecb")
    land.river([(124, -110), (104, -66), (112, -20), (128, 10), (126, 50), (140, 70), (150, 92), (160, 116)], 30,
               STRAIT, "#faeecb")
    with spot(118, -6, turn=58):
        arched_bridge(38, 11, 8, bricks(ASHLAR), ASHLAR, WHITE)
    land.terrace([(-236, -50), (-200, -82), (-130, -82), (-108, -50), (-130, -20), (-196, -18)], 8, ["#e2a87c"], TUFF,
                 rough=2)
    grove(cypress, (-84, -78), (70, -88), (244, -62, 1.1), (262, -52, .9), (66, 40, .8), (-190, 62, .8))
    grove(bush, (46, 10), (-96, -4), (206, 58, .8), (56, 92, .8), bloom=KILIM)
    grove(boulders, (-300, -14), (304, -14), paint=TUFF)


@age.building(4, 76, scale=1.3)
def tea_garden():
    box(0, 0, 0, 30, 26, .6, KILIM).box(25, 21, .1, zigzag(CREAM, TURQUOISE, 2.5, 2.5))
    drum(3, 4, 0, 1.4, 4, WOOD).drum(5.4, .7, GOLD).onion(2.4, 4, shiny("#e58a4a")).onion(1.7, 3.4, shiny("#e58a4a"))
    for x, y, colour in ((-7, 5, TURQUOISE), (5, -6, ORANGE)):
        ball(x, y, 1.6, (3.6, 3.6, 1.6), colour)
        person(x, y, WHITE if x < 0 else PURPLE, z=1.5, hair=INK)
    for x, y in ((-15, 13), (-15, -13), (15, -13)):
        post(x, y, 0, 22, .8, WOOD)
    lamps = [glowing(colour, .6) for colour in ("#ff8a5c", "#6fe0e8", "#ffd86b")]
    for end in ((-15, 13, 22), (15, -13, 22)):
        bunting((-15, -13, 22), end, lamps, 5, beads=1.7)


@age.building(-118, 64, scale=1.25)
def bazaar():
    hall = (box(0, 0, 0, 50, 20, 19, bands(ASHLAR, "#e09a78", 2.4))
            .windows(3, 1, 0, 10, 13, "#6a4450", "pointed", ASHLAR).cornice(ASHLAR))
    for x, colour, spice in zip(spread(3, 48), (KILIM, TURQUOISE, ORANGE), (YELLOW, KILIM, GREEN)):
        drum(x, 0, hall.top, 7.4, 2, ASHLAR, sides=8).dome(7, LEAD).finial(4)
        hall.awning(colour, 10, 13, x, 6)
        for dx in (-3.4, 3.4):
            drum(x + dx, 18, 0, 2.7, 3, CREAM).cone(2.5, 3.6, spice if dx < 0 else ORANGE)
    with place(25.8, 0, turn=90):
        pane(0, 0, 2, 11, 13, zigzag(KILIM, YELLOW, 2, 2.2), trim="#3f6fb8")


@age.building(-236, 22, turn=118, scale=1.1)
def wooden_horse():
    timber = boards("#c48a52", .9)
    box(0, 0, 3, 20, 38, 2.5, WOOD)
    for x, y in corners(10.5, 13):
        rod((x - 1, y, 3.6), (x + 1, y, 3.6), 3.6, DARK_WOOD)
        box(x * .5, y * .85, 5, 4, 4.6, 18, timber, taper=1.25)
    rod((0, -15, 27), (0, 14, 27), 8.4, ribs("#c48a52"))
    box(0, -3, 33, 10, 14, 7, timber).windows(1, 3, w=2.2, h=3, paint=INK, trim=None).gable(3, ribs(WOOD), 1)
    with place(turn=-90):
        slab([(7, 30), (11, 48), (16, 55), (19, 53), (29, 45), (27, 41), (19, 43), (18, 24)], 0, 7, timber)
        slab([(5, 34), (8, 50), (14, 58), (16, 55), (11, 48), (8, 33)], 0, 3, ribs(KILIM, .6))
        for y in (-3.5, 3.5):
            ball(20, y, 49, 1.1, INK)
            cone(16, y * .7, 54, 1.4, 5, WOOD)
    tube([(0, -15, 31), (0, -21, 28), (0, -22, 15)], (1.6, 2.2, .6), DARK_WOOD)


@age.building(256, 8, scale=1.15)
def travertine_pools():
    chalk = ribs("#fffefa", .8, "#e6ecf6")
    for x, y, r, h in ((-8, -12, 20, 24), (-15, 6, 16, 17), (10, -10, 17, 16), (2, 7, 19, 10), (-14, 23, 13, 5),
                       (22, 0, 13, 5), (14, 20, 14, 3)):
        rim = curve([(a * k, b * k)
                     for (a, b, _), k in zip(around(9, r, x * 20), (1, .8, 1.05, .9, 1.1, .78, 1, .95, .85))], True, 4)
        with place(x, y):
            sheet([[(a * k, b * k, z) for a, b in rim + rim[:1]]
                   for k, z in ((1.14, 0), (.98, h * .6), (1, h), (.9, h + .8), (.86, h))], chalk)
            face([(a * .88, b * .88, h + .2) for a, b in rim], shiny(lighter("#4fd4ec", h * .008)))
    for x, y, z, drop in ((3, 1.5, 24, 14), (11, 21, 10, 7)):
        tube([(x - 1, y - 2, z + .8), (x, y, z + .6), (x + 1, y + 1.6, z - 4), (x + 1.4, y + 2.4, z - drop)], 2,
             stripes("#9febf7", WHITE, 1))
    effect("WATERFALL", 3, 3, 23)


@age.building(-170, -48, z=8, scale=1.1)
def fairy_chimneys():
    for x, y, r, h in ((0, -6, 21, 48), (-20, 14, 15, 32), (21, -6, 14, 30), (8, 18, 11, 19)):
        chimney = (drum(x, y, 0, r, h, bands(TUFF, "#e8b88a", 7), top_r=r * .2, sides=11)
                   .door(33, r * .36, r * .5, "#6a4450", trim=None))
        chimney.windows(6, h * .4, 2.8, 4.4, LAMP, trim=CREAM).windows(3, h * .66, 2.2, 3.4, LAMP, trim=CREAM, start=33)
        chimney.drum(r * .3, 1.6, "#a8795f", top_r=r * .5, sides=7).cone(r * .5, r * .45, "#bd8a68", 7)


def balloon(x, y, z, size, cloth):
    with place(x, y, z, scale=size):
        lathe(0, 0, 9, [(3, 0), (10, 9), (15, 20), (12, 31), (0, 36)], cloth, 28)
        drum(0, 0, 0, 2.8, 4, boards(WOOD, .5), top_r=3.4)
        for a, b in corners(2):
            post(a, b, 4, 6, .25, DARK_WOOD)
        flame(0, 0, 5, .35)


@age.building(-268, -42)
def balloons():
    balloon(0, 0, 50, 1.3, stripes(KILIM, YELLOW, 5.9))
    balloon(22, -30, 84, .7, zigzag(TURQUOISE, WHITE, 4, 5))
    tube([(0, 0, 50), (2, 0, 24), (0, 2, 0)], .25, DARK_WOOD)
    drum(0, 2, 0, 2.4, 3, WOOD)


@age.building(134, 62, scale=1.15)
def maidens_tower():
    box(0, 0, 0, 36, 28, 3.4, bricks("#cfc4bc"))
    (box(-5, 2, 3, 21, 18, 10, ASHLAR).windows(4, 2, w=2.4, h=5, arch="round", trim=None)
     .hip(5, shingles("#dc7050", .7), 1.4))
    tower = (box(8, -3, 3, 13, 13, 23, ASHLAR).windows(1, 1, 14, 3, 5, arch="round").cornice(WHITE, 1.6, 1.2)
             .railing(IRON, 3))
    tower.drum(5.4, 9, WHITE, sides=8).windows(8, w=2.2).cornice(WHITE, .8, 1).onion(6, 9, LEAD).flag(KILIM, 9)
    effect("SEAGLITER")


@age.building(188, -48, scale=1.1)
def galata_tower():
    for x, y, wall in ((-22, 12, "#f6b48a"), (18, -14, "#9fd6d0")):
        (box(x, y, 0, 15, 14, 12, ASHLAR).windows(2, 2, w=3, h=5).box(17, 16, 10, wall).windows(3, 3, w=2.6, h=5)
         .hip(6, shingles("#dc7050", .7)))
    tower = (drum(0, 0, 0, 14, 54, bricks("#e2c8a4"), top_r=13).door(30).windows(7, 22, 2.2, 4.5)
             .windows(10, 38, 2.4, 5).band(34, ASHLAR).cornice(ASHLAR, .8))
    gallery = tower.drum(13.4, 11, ASHLAR).windows(12, w=4, h=8).cornice(ASHLAR, 2, 1.4).railing(IRON, 3)
    gallery.drum(11, 7, ASHLAR).windows(12, w=2.6, h=4.5).cone(12.6, 26, LEAD).finial(7)


def minaret(x, y, h):
    shaft = drum(x, y, 0, 4.2, 18, ASHLAR, sides=8).drum(2.9, h - 18, top_r=2.3)
    for share in (.5, .68, .86):
        drum(x, y, h * share, 2.6, 2.4, "#dcc8ac", top_r=4.4).drum(4.4, 1.8, WHITE)
    shaft.cone(3, 17, LEAD).finial(5)


@age.building(0, -46, turn=10)
def blue_mosque():
    arched = dict(paint="#4f74b8", arch="round", trim=None)
    hall = (box(0, 0, 0, 70, 70, 22, ASHLAR).windows(9, 9, 3, 3.4, 6, rows=2, step=10, **arched)
            .cornice(WHITE, .8, 1.4, "#9fb9d4"))
    (box(0, 36, 0, 18, 6, 26, ASHLAR).door(w=10, h=19, paint=lattice(TURQUOISE, WHITE, 2.4), arch="pointed", trim=GOLD)
     .cornice(WHITE, .6, 1.2))
    core = hall.box(40, 40, 24, ASHLAR).cornice(WHITE, .6, 1.2)
    core.drum(20, 8).windows(22, w=2.4, h=5, **arched).cornice(WHITE, .6, 1).dome(20.5, LEAD, 19).finial(12)
    for x, y, _ in around(4, 19):
        drum(x, y, hall.top, 14.5, 9, ASHLAR).windows(16, w=2.4, h=5, **arched).dome(15, LEAD, 13)
    for x, y in corners(27):
        drum(x, y, hall.top, 7, 3.4, ASHLAR, sides=8).dome(6.8, LEAD).finial(5)
        drum(x * .72, y * .72, hall.top, 4, 28, ASHLAR, sides=8).dome(4.2, LEAD).finial(4)
    for x, y, h in ((-41, 41, 84), (41, -41, 84), (-42, -6, 92), (-4, -44, 92), (-20, 58, 56), (58, -22, 56)):
        minaret(x, y, h)
    visitors((-6, 50), (8, 52), (14, 48))
