"""Russia: painted domes and a long railway in the first snow of a winter evening."""
from ..kit import *

age = Age(Light((.69, .71, .88), (.32, .26, .09)))
BRICK, MALACHITE, LOG, SKY_BLUE = "#d9553f", "#2f9f78", "#b9794a", "#4f9fe0"
RUBY, KOKOSHNIKS = glowing("#ff4d5e", .8), shingles(WHITE, .9, BRICK)


@age.sky
def sky(sky):
    sky.air("#f8cdb4", "#8f92c4", "#34406f")
    sky.stars(70, 380)
    sky.haze(120, 250, 170, "#ffdcb0", .7)
    sky.clouds("#d9c0d6", (600, 320, 1.2), (140, 340, .9), (380, 470, 1), opacity=.5)
    sky.hills(240, 10, "#a9a8cf", "#a2a8cc", trees="#8a8cbb", conifers=True)
    sky.hills(190, 12, "#b9c0de", "#8794b8", count=5, trees="#69769f", conifers=True)
    sky.hills(100, 14, "#94a2c4", "#5c6c8a", count=4, trees="#566688", conifers=True)


def birch(x, y, size=1):
    with place(x, y, scale=size):
        tube([(0, 0, 0), (0, 0, 24)], (1.3, .7), dots(WHITE, INK, 2.6))
        for a, b, z, r in ((0, 0, 26, 5.4), (-2.5, 3, 19, 4), (3, -2.5, 20, 4.2)):
            ball(a, b, z, (r, r, r * 1.35), lighter("#f6bf45", z * .01))


@age.ground
def ground(land):
    rampart = [(0, -108), (60, -92), (170, -98), (206, -72), (296, -58), (288, -22), (328, 6), (276, 30), (268, 54),
               (204, 58), (186, 96), (96, 92), (0, 108)]
    land.island(rampart + [(-u, v) for u, v in rampart[-2:0:-1]], "#e9eefd",
                [bricks("#c9584a", 1.4), bricks("#b04c48", 1.4)], 19, 0, False, lip=SNOW)
    land.flowers("#d6def6", "#f6cf7a", count=50)
    land.paths("#c8c8e6", 17, [(-60, -6), (-140, 8), (-232, 22)], [(-140, 8), (-166, -30)],
               [(60, -6), (150, 4), (236, 22)], [(150, 4), (166, -36)], [(0, 10), (-10, 44), (-30, 70)],
               [(-10, 44), (40, 70)], kerb="#e4e8f8")
    land.plaza(0, -38, 104, "#c9b4c0", "#ece0ea")
    with spot(-140, 62, turn=16):
        rails(-58, 62)
    grove(birch, (-98, -66, 1.1), (98, -68, 1.1), (272, -28), (-298, 8, .85), (84, 22, .75), (202, 50, .75))
    grove(pine, (-70, -84), (70, -86), (256, -58, 1.2), (306, 6, .7), (-276, -44, 1), leaf="#35887a", snow=True)
    grove(lamp_post, (-46, 24), (30, 26), (-176, 24))


@age.building(-26, 78, turn=36, scale=1.25)
def nesting_dolls():
    for x, size, dress, scarf in ((-10, 1.2, RED, YELLOW), (3, .88, SKY_BLUE, PINK), (12.4, .6, MALACHITE, ORANGE)):
        with place(x, scale=size):
            lathe(0, 0, 0, [(4.4, 0), (6.4, 5), (5.6, 11), (4.2, 14)], shiny(dress))
            lathe(0, 0, 11, [(5.8, 0), (4.4, 3.4), (4.5, 7), (3, 10.4), (0, 11.6)], dots(scarf, WHITE, 2.4))
            ball(0, 2.4, 18, (3, 2.6, 3), SKIN)
            ball(0, 3.6, 6, (4, 3.1, 4.4), WHITE)
            slab(star(0, 6.6, 2.5, 6, .62), 6.6, .5, dress)
            for _ in both_sides():
                ball(1.1, 4.5, 19.2, .45, INK)
                ball(1.8, 4.2, 17.8, .65, "#ff8a8a")


@age.building(48, 78, scale=1.25)
def samovar():
    top = drum(0, 0, 0, 2, 5, WOOD).drum(14, 1.6, dots(WHITE, RED, 3)).top
    lathe(0, 0, top, [(5, 0), (2.2, 3), (7, 8), (8, 15), (4, 19), (3, 22)], GOLD)
    ball(0, 0, top + 24.5, (4.2, 4.2, 3.4), dots(WHITE, "#3f62c8", 2.2))
    tube([(-2, 2, top + 24), (-4.6, 4.6, top + 27)], .8, WHITE)
    tube([(2, 6, top + 8), (3, 10, top + 8), (3, 10.5, top + 5)], .8, GOLD)
    for side in (-1, 1):
        tube([(side * 5, -side * 5, top + 16), (side * 8.4, -side * 8.4, top + 15),
              (side * 5.4, -side * 5.4, top + 10)], .7, DARK_WOOD)
        drum(5 + side * 4, 7 - side * 4, top, 1.3, 2.4, WHITE, top_r=2, top=WOOD)


@age.building(-244, 14, scale=1.2)
def izba():
    house = box(0, 0, 0, 28, 30, 18, LOG).windows(2, 2, 6, 5, 7, LAMP, shutters=SKY_BLUE)
    for z in steps(1.4, 16.6, 7):
        rod((-16, 13.8, z), (16, 13.8, z), 1.4, LOG)
        rod((12.8, -17, z + 1), (12.8, 17, z + 1), 1.4, LOG)
    house.gable(16, shingles(DARK_WOOD), 3.4, front=True, wall=ribs(PALE_WOOD), snow=True,
                verge=dots(WHITE, SKY_BLUE, 2)).chimney(6, -6, 5)
    pane(0, 15, 21, 4.6, 7, LAMP, "pointed")
    fence([(22, -12), (22, 20), (10, 24)], SKY_BLUE, 6, gap=3.4)


@age.building(136, 68, scale=1.2)
def skating_rink():
    drum(0, 0, 0, 25, 1.4, SNOW, top=shiny("#aee4fa"), sides=32)
    hoop(0, 0, 1.6, 25, 1.5, WHITE)
    hoop(3, 2, 1.3, 12, .35, WHITE)
    for x, y, coat, lean in ((-8, 8, RED, -12), (11, 3, PURPLE, 14), (0, -10, MALACHITE, 8)):
        with place(x, y, 1.4, lean=lean):
            person(0, 0, coat, hair=WHITE, size=1.25)
            rod((-4, 3, 6), (4, -3, 6), .6, coat)
        effect("KNIFEPAR", x, y, 2)
    poles = [(x, y, 22) for x, y, _ in around(5, 25, 153)[:3]]
    for x, y, z in poles:
        post(x, y, 0, z, .6, IRON)
    for a, b in zip(poles, poles[1:]):
        bunting(a, b, (LAMP, RUBY), 7, beads=1.1)


@age.building(-140, 62, turn=16, scale=1.15)
def trans_siberian():
    with place(26):
        locomotive("#3a4468")
        with place(19, 0, 19, turn=90):
            slab(star(0, 0, 2.6), 0, .8, GOLD)
        effect("TRAINSTEAM", 13, 0, 27)
    carriage(-7, MALACHITE, SNOW, 26)
    carriage(-35, SKY_BLUE, SNOW, 26)


@age.building(-176, -50, scale=.95)
def mount_elbrus():
    mountain(-16, 8, 42, 88, "#8f96bc", line=2)
    mountain(14, -18, 38, 78, "#9aa0c4", line=2)
    for x, y in ((-26, 42), (-8, 40), (34, 6)):
        pine(x, y, .55, "#35887a", True)
    box(18, 26, 0, 13, 11, 8, boards(RED)).windows(2, 1, w=2.6, h=3, paint=LAMP).gable(5, DARK_WOOD, 1.4, snow=True)
    rod((18, 26, 15), (-6, 16, 62), .3, INK)
    box(7, 21.4, 30, 5, 5, 5, YELLOW).windows(1, 1, w=3, h=2, trim=None)
    effect("MOUNTAINCLOUD", -4, -4, 62)
    effect("MOUNTAINCLOUDUNDER", 4, 4, 26)


@age.building(246, 16, turn=14, scale=1.12)
def grand_theatre():
    wall = "#f8dcc0"
    (box(0, -8, 0, 44, 32, 34, wall).windows(0, 4, 5, 3.6, 8, LAMP, "round", rows=2, step=15).cornice()
     .gable(9, ribs(MALACHITE), 1, front=True, verge=WHITE))
    box(0, 9, 0, 38, 3, 22, wall).windows(5, 0, 3, 3.6, 12, LAMP, "round")
    box(0, 14, 0, 42, 14, 2, WHITE)
    for x in spread(8, 40):
        column(x, 17, 2, 20, 1.3, WHITE)
    box(0, 13, 22, 40, 11, 3, WHITE).gable(6, SNOW, 1, front=True, wall=wall, verge=WHITE)
    for x in spread(4, 11):
        with place(x, 15, 32, -x * 5, .42):
            beast(GOLD, 6, 3, 7, 8)


@age.building(164, -46, scale=1.05)
def kremlin_tower():
    wall = bricks(BRICK)
    for x, y, w, d in ((-26, 0, 30, 8), (0, -28, 8, 34)):
        box(x, y, 0, w, d, 20, wall, top=SNOW).battlements()
    drum(0, -46, 0, 7, 28, wall).cornice(WHITE).cone(7.6, 15, shingles(MALACHITE, .7))
    base = (box(0, 0, 0, 26, 26, 38, wall).door(w=10, h=16, paint=DARK_WOOD, trim=WHITE)
            .windows(2, 2, 24, 3, 7, arch="pointed").cornice(WHITE, 1, 1.6))
    for x, y in corners(11.5):
        drum(x, y, base.top, 2, 6, WHITE, sides=6).cone(2.4, 9, MALACHITE, 6)
    belfry = (base.box(18, 18, 21, wall).clock(6, dial=glowing("#fff6da", .3)).cornice(WHITE, 1, 1.4)
              .drum(7.4, 11, BRICK, sides=8).windows(8, w=3, h=8, paint=LAMP).cornice(WHITE, 1, 1.2))
    belfry.cone(7.6, 30, shingles(MALACHITE, .7), 8).star(5.6, RUBY)


def chapel(x, y, r, h, dome_paint):
    tower = (drum(x, y, 0, r, h, bricks(BRICK, .8), sides=8).windows(8, h - 13, r * .26, 8, LAMP, trim=WHITE)
             .band(h * .45, WHITE))
    neck = (tower.cornice(zigzag(WHITE, MALACHITE, 2, 3), 1, 3).drum(r * .9, 4, KOKOSHNIKS, top_r=r * .62)
            .drum(r * .6, 6, stripes(BRICK, WHITE, 1.6)))
    neck.onion(r * 1.12, r * 2.5, dome_paint).cross(8)


@age.building(0, -38, turn=24)
def saint_basils():
    (drum(0, 0, 0, 50, 16, bricks(BRICK), sides=8).windows(8, 2, 12, 11, LAMP, trim=WHITE).cornice(WHITE, .8, 1.4)
     .pagoda(6, ribs(MALACHITE), 1, 36, WHITE, 0))
    domes = (swirl(SKY_BLUE, WHITE, 4.4, 5, .4), checks(MALACHITE, WHITE, 4.6, gloss=.4),
             zigzag(RED, WHITE, 3.4, 3.4, .4), swirl(MALACHITE, YELLOW, 4.4, 5, .4),
             stripes(PURPLE, YELLOW, 3.4, gloss=.4), swirl(ORANGE, "#ffe9b0", 4, 5, .4))
    for (x, y, r, h), paint in zip(((-36, 6, 11, 44), (36, 4, 11, 46), (-15, 33, 9, 27), (21, 32, 9.6, 30),
                                    (-22, -20, 9, 62), (20, -24, 9, 60)), domes):
        chapel(x, y, r, h, paint)
    nave = (drum(0, 0, 0, 15, 68, bricks(BRICK, .8), sides=8).windows(8, 52, 3.6, 11, LAMP, trim=WHITE).band(46, WHITE)
            .cornice(WHITE))
    tent = (nave.drum(16, 11, KOKOSHNIKS, top_r=11, sides=16)
            .drum(10.6, 34, lattice("#f3e2c0", MALACHITE, 4.4), top_r=3.4, sides=8))
    tent.cornice(WHITE, 1, 1.2).drum(3, 4, BRICK).onion(5.8, 13, GOLD).cross(9)
    stairs(0, 46, 0, 14, 8, 4, WHITE, 3)
    effect("SNOW", 0, 0, 112)
    visitors((-16, 60), (20, 58), (26, 55))
