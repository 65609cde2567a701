"""The Ice Age: drifting floes under the northern lights."""
from ..kit import *

age = Age(FROST)
ICE, DEEP_ICE, SNOW_BLOCKS = shiny("#b5ecfb", .6), shiny("#7fd0f2", .6), bricks("#f6fbff", 1.4, "#b9d6f0")
FALU, GLOW = "#d14a3e", glowing("#d9fdff", .8)


@age.sky
def sky(sky):
    sky.air("#7fd2e6", "#28609f", "#16265c")
    sky.stars(130, 300)
    sky.aurora([(-20, 300), (110, 330), (220, 300), (380, 350), (540, 316), (640, 340), (740, 310)], "#6dffb8")
    sky.aurora([(-20, 440), (160, 400), (330, 450), (520, 410), (740, 450)], "#b98aff", 130)
    sky.peaks("#b9e2f6", "#8fd4ec", (20, 290), (120, 276), (230, 268), (520, 270), (620, 296), (710, 280),
              cap="#f6fcff", base=225, slope=1)
    sky.sea(232, "#66bde0", "#2580ba")
    for x, h, w in ((30, 196, 34), (690, 190, 40), (60, 40, 44), (670, 50, 36)):
        sky.shape([(x - w, h), (x - w * .4, h + 9), (x + w * .6, h + 8), (x + w, h - 1), (x + w * .2, h - 9)],
                  "#d9f2fc", opacity=.8)


def ice_shards(x, y, size=1):
    for a, b, h in ((0, 0, 24), (5, -2, 14), (-2, 5, 10)):
        (drum(x + a * size, y + b * size, 0, 4 * size, h * size * .6, DEEP_ICE, top_r=3 * size, sides=5)
         .cone(3 * size, h * size * .4, ICE, 5))


@age.ground
def ground(land):
    floe = dict(turf="#e4f1ff", cliff=["#a9e0f7", "#7cc6ee"], depth=13, rough=1.6, smooth=False, sea="#9fe6f7",
                lip=SNOW)
    land.island([(-324, 4), (-290, -46), (-200, -84), (-110, -88), (-40, -108), (70, -106), (130, -86), (232, -82),
                 (284, -50), (226, -20), (170, -10), (128, 20),
                 (60, 26), (34, 62), (10, 106), (-90, 108), (-186, 86), (-206, 52), (-286, 44)], **floe)
    land.island([(52, 88), (76, 62), (126, 60), (150, 86), (122, 110), (72, 110)], **floe)
    land.patch(oval(0, -48, 96), "#cdeefc", rim="#e2f5ff")
    land.patch(oval(-36, 78, 38), "#cdeefc")
    land.flowers("#cfe4f8", count=60)
    land.paths("#c6d8f4", 13, [(-30, -4), (-70, 22), (-150, 14), (-230, 22)], [(-150, 14), (-170, -30)],
               [(-70, 22), (-110, 50)], [(50, -10), (120, -16), (170, -40)], kerb="#d9e8fb")
    grove(pine, (-286, -26, 1.1), (-256, -50, 1.3), (-112, -76, 1.1), (-302, 4, .8), leaf="#3a8f8a", snow=True)
    grove(ice_shards, (108, -80, 1.3), (258, -50, 1.1), (-76, -88), (96, 10, .7), (8, 30, .6))


@age.building(-34, 76, scale=1.55)
def fishing_hole():
    drum(0, 0, 0, 7, 1.2, SNOW, top="#2f7fc0")
    crate(-4, -13, size=5)
    person(-4, -13, RED, z=4, hair=WHITE, size=1.3)
    tube([(-3, -11, 9), (-1, -5, 17), (1, 1, 19)], .4, DARK_WOOD)
    post(1, 1, 1, 18, .2, WHITE)
    ball(1, 1, 8, (1, 1.6, 3.4), shiny(ORANGE))
    drum(10, -8, 0, 2.4, 4, IRON, top_r=3, top="#8fc3dc")
    campfire(-13, 12, .62)
    effect("ICEFIRE", -13, 12, 4)


@age.building(-240, 14, scale=1.35)
def igloo():
    dome(0, 0, 0, (22, 22, 23), SNOW_BLOCKS)
    with place(turn=20):
        slab(opening(0, 0, 17, 14, "round"), 21, 14, SNOW_BLOCKS)
        decal(opening(0, 0, 11, 10.5, "round"), 28.2, glowing("#ffc46b"))
    drum(0, 0, 22, 3.4, 2, SNOW, top="#7fa6d6")
    flag(22, -10, 0, RED, 22)


@age.building(100, 88, scale=1.25)
def penguins():
    rock(-4, -6, 0, (11, 11, 7), ICE, SNOW)
    for x, y, z, size, turn in ((-4, -6, 6, 1.25, 35), (-10, 12, 0, 1, 60), (13, -8, 0, 1, 15), (6, 9, 0, .65, 40)):
        with place(x, y, z, turn, size):
            coat = "#38405f" if size > .7 else "#98a0b8"
            ball(0, 0, 5.4, (3.9, 3.7, 5.8), coat)
            ball(0, 1.5, 5, (3, 2.8, 4.7), WHITE)
            ball(0, .3, 11.6, 2.8, coat)
            tube([(0, 2.6, 11.4), (0, 5, 11)], (.9, .1), ORANGE)
            for _ in both_sides():
                ball(1.3, 2.4, 12.4, .55, WHITE)
                ball(1.6, 2.6, .4, (1.2, 1.9, .5), ORANGE)
                tube([(3.2, 0, 8.4), (5.8, 0, 4)], (1.2, .5), coat)


@age.building(-128, 62, turn=-25, scale=1.4)
def dog_sled():
    with place(0, -16, turn=90):
        for y in (-5, 5):
            tube([(13, y, .7), (-8, y, .7), (-13, y, 3), (-12, y, 6)], .7, WOOD)
            tube([(-10, y, 4), (4, y, 8), (9, y, 13), (9, y, 0)], .6, WOOD, smooth=False)
        ball(-1, 0, 5, (8, 4.4, 3.6), stripes(RED, YELLOW, 5))
        person(12, 0, BLUE, z=1, hair=WHITE, size=1.5)
    for x, y in ((-5, 8), (5, 8), (0, 24)):
        rod((0, -6, 4), (x, y, 5.5), .3, RED)
        with place(x, y, scale=.78):
            beast("#8d94ae", 6, 3.2, 4.5, 3.4, 2.9, WHITE)
            tube([(0, -5, 8), (0, -8, 11), (0, -6, 13)], (1.2, .8), WHITE)


@age.building(-176, -44, scale=1.25)
def sauna():
    cabin = (box(0, 0, 0, 32, 26, 16, boards(FALU, 1.1)).timber(1, 1, WHITE).door(-6, arch=None, trim=WHITE)
             .windows(2, 2, paint=LAMP, w=6, h=6))
    (cabin.gable(11, shingles(DARK_WOOD), 3, front=True, snow=True, verge=WHITE)
     .chimney(7, -4, 6, bricks(STONE, .7), "FINLANDSMOKE"))
    drum(12, 22, 0, 7, 6, ribs(PALE_WOOD), top=WATER).band(2, IRON, .6, .1)
    for y, z in ((-6, 1.6), (-2.6, 1.6), (.8, 1.6), (-4.3, 4.4), (-.9, 4.4)):
        rod((17, y, z), (24, y, z), 1.6, PALE_WOOD)


@age.building(186, -42, scale=1.25)
def polar_bears():
    rock(2, -8, 0, (26, 22, 15), DEEP_ICE, SNOW)
    rock(-4, -24, 0, (15, 13, 40), DEEP_ICE, ICE)
    for x, y, z, size, turn in ((4, -4, 13, 1.55, -5), (-10, 18, 0, .8, 70)):
        with place(x, y, z, turn, size):
            a, b = beast("#fff6e2", 8.5, 5.2, 3.6, 2.4, 3.3)
            ball(0, a + 5.2, b - .6, .9, INK)


@age.building(170, 44, z=-13, turn=45, scale=1.1)
def whale():
    skin = shiny("#4f7ccc", .3)
    dome(0, 0, 0, (20, 11, 15), skin)
    dome(-3, 1, 0, (18, 11, 6), bands("#dfeaf8", "#b9cce8", 1.4))
    tube([(14, 0, 1), (24, 0, 5), (28, 0, 15)], (5, 2), skin)
    slab([(28, 13), (36, 17), (38, 23), (31, 21), (28, 18), (25, 21), (18, 23), (20, 17)], 0, 1.8, skin)
    ball(-10, 8.2, 8, 1.7, WHITE)
    ball(-10.2, 9.2, 8.4, 1, INK)
    for dx in (-6, 0, 6):
        tube([(-5, 0, 14), (-5 + dx * .3, 0, 23), (-5 + dx, 0, 27 - abs(dx) * .3), (-5 + dx * 1.4, 0, 24)], (.6, 1.4),
             "#e6faff")
    tube([(x, y, 0) for x, y in arc(2, 0, 23, rise=12.5)], 1, WHITE, smooth=False)


@age.building(278, 6, z=-13, turn=30, scale=1.05)
def icebreaker():
    hull(70, 22, 11, bands(RED, INK, 9, 9), "#6fb08a", sheer=5, stern=.7)
    house = (box(2, 0, 10, 28, 15, 9, WHITE).windows(5, 2, w=2.4, h=2.6, trim=None).box(22, 13, 8)
             .windows(4, 2, w=3.4, h=3.4, paint=LAMP, trim=None))
    house.cornice(ORANGE, 1.5, 1.2).drum(.7, 13, WHITE).dome(2.4, WHITE)
    drum(-17, 0, 10, 4.4, 20, YELLOW, top_r=3.8).drum(3.9, 3, INK)
    tube([(22, 0, 12), (22, 0, 22), (32, 0, 26)], .8, YELLOW, smooth=False)
    for x, y in ((34, 6), (26, 13), (38, -4)):
        rock(x, y, 0, (5, 4, 3), ICE, SNOW)


def spire(x, y, z, r, h):
    tower = drum(x, y, z, r, h, ICE, top_r=r * .85, sides=6).windows(6, h - 14, r * .42, 9, GLOW, "pointed")
    return tower.cornice(SNOW, 1.6, 2).cone(r * 1.05, r * 3.4, DEEP_ICE, 6)


@age.building(0, -48, turn=22)
def ice_palace():
    hall = drum(0, 0, 0, 52, 5, DEEP_ICE, top=SNOW, sides=12).drum(36, 28, bricks("#b5ecfb", 1.8, "#e6faff"), sides=12)
    hall.windows(12, 6, 7, 16, "#5fb2ea", "pointed", SNOW, 0).cornice(SNOW).battlements(ICE, 4)
    stairs(0, 48, 0, 22, 10, 5, SNOW, 3)
    (box(0, 35, 5, 22, 12, 26, ICE).door(w=13, h=21, paint=glowing("#ffe9b0"), arch="pointed", trim=SNOW)
     .gable(15, DEEP_ICE, 1.5, front=True, verge=SNOW))
    for x, y, _ in around(6, 41, 35):
        spire(x, y, 5, 8, 32 if y > 0 else 46)
    for x, y, _ in around(4, 19, 60):
        spire(x, y, 33, 6.5, 36)
    spire(0, 0, 33, 12, 56).star(5, GLOW)
    effect("ICESNOW", 0, 0, 112)
