"""Thailand: golden temples along a canal, between limestone peaks."""
from ..kit import *

age = Age()
TEAK, SAFFRON, EMERALD, CANAL, GILT = "#b06a3c", "#f58a2e", "#2fa57c", "#4fd0c4", shiny("#f9c63e", .7)
GLAZE, KARST = shingles(SAFFRON, .7), "#b9b0a4"


@age.sky
def sky(sky):
    sky.air("#fff2c0", "#d4f0d8", "#6fcbdc")
    sky.sun(130, 340, 24)
    sky.clouds("#ffffff", (560, 330, 1), (300, 470, 1), (50, 290, .9))
    sky.pillars("#9fd2bc", "#ecf2c8", (40, 312, 26), (214, 300, 22), (490, 296, 24), (680, 340, 30), (612, 286, 20),
                base=215)
    sky.hills(215, 8, "#c4dc94", "#d6d488", trees="#a2cf8c")
    for h, near in ((165, "#d9dc84"), (115, "#e0cc74"), (60, "#dab564")):
        sky.hills(h, 9, lighter(near, .2), darker(near, .04), count=4)


@age.ground
def ground(land):
    land.island([(-320, 14), (-306, -40), (-230, -84), (-130, -96), (-20, -104), (100, -100), (210, -90), (296, -56),
                 (324, -4), (290, 40), (214, 58), (180, 92),
                 (80, 102), (-20, 108), (-130, 100), (-196, 70), (-270, 54)], "#86cf62", ["#d0824f", "#b56a48"],
                 rough=2)
    land.tufts("#64b552")
    land.flowers("#ff8fc0", WHITE, YELLOW, count=40)
    land.paths("#f3d9a2", 17, [(40, -12), (90, 14), (160, 6), (240, 22)], [(90, 14), (70, 50), (50, 100)],
               [(70, 50), (136, 66)], [(160, 6), (172, -36)],
               [(-60, -16), (-120, -12), (-150, -34)])
    land.paving(plot(0, -46, 104, 104), "#f6e6cc")
    land.river([(-250, -22), (-212, 8), (-140, 24), (-80, 50), (-50, 84), (-50, 122)], 38, CANAL)
    land.pond([(-120, 56), (-90, 30), (-30, 30), (0, 56), (-24, 84), (-84, 82)], CANAL)
    paddies = [(-286, 34), (-270, 14), (-236, 14), (-200, 30), (-192, 52), (-226, 50),
               (-256, 50)], [(-284, 22), (-268, 4), (-240, 8), (-222, 28), (-246, 32), (-264, 36)]
    for h, outline in zip((3.5, 7.5), paddies):
        land.terrace(outline, h, ["#c98a55"], "#7fc44c", bands("#b9e46a", "#94d156", 2.6), rough=.6)
    for u, v in ((-190, 18), (-130, 26), (-44, 92), (-14, 48)):
        with spot(u, v):
            drum(0, 0, 0, 3.8, .3, "#55b45a").onion(1.8, 3.6, PINK)
    grove(palm, (-100, -70, 1.15), (102, -74, 1.2), (286, -44, 1.1), (304, -4, .9), (-306, 8, .8), (196, 62, .75))
    grove(palm, (-78, -84, .9), (14, 96, .6), bend=-5)
    grove(bush, (104, -10), (20, 24, .9), (96, 92, .8), bloom="#ff6fae")


def temple_roof(x, y, z, w, d, h, tile=GLAZE, front=True):
    """A steep gable with gilded bargeboards and a horn at each peak and eave."""
    with place(x, y, z, 0 if front else 90):
        box(0, 0, 0, w, d, 1, WHITE).gable(h, tile, 2, front=True, wall=dots("#c4382f", YELLOW, 2.4), verge=GILT)
        for side in (-1, 1):
            end = side * (d / 2 + 2)
            tube([(0, end, h + 2), (0, end + side * 2, h + 5), (0, end + side, h + 10)], (1.1, .2), GILT)
            for _ in both_sides():
                tube([(w / 2 + 1, end, -.5), (w / 2 + 4, end, 0), (w / 2 + 4.6, end, 4.5)], (1, .2), GILT)
                rod((w / 2 + 2, -end, 2 - 4 * h / w), (w / 2 + 2, end, 2 - 4 * h / w), 1.3, EMERALD)


@age.building(52, 76, turn=10, scale=1.45)
def tuk_tuk():
    box(-2, 0, 2, 15, 11, 5, shiny(BLUE), top=RED).band(3, YELLOW, 1, .1)
    ball(8, 0, 5, (4, 4.6, 4), shiny(YELLOW))
    ball(11.8, 0, 6, 1.2, LAMP)
    box(8, 0, 8, .6, 8, 5, "#bfeaf8")
    pavilion(-.5, 0, 6, 18, 11, 9, WHITE, .45).hip(2, "#ff6fae", .6, 3)
    person(3, 0, GREEN, z=4, hair=INK, size=.85)
    for x, y in ((-5, 5.6), (-5, -5.6), (10, 0)):
        rod((x, y - .8, 2.4), (x, y + .8, 2.4), 2.4, INK)
        ball(x, y + .5, 2.4, 1, WHITE)


@age.building(-58, 58, scale=1.15)
def floating_market():
    for x, y, turn, wares, shade in ((-8, -10, 12, (ORANGE, YELLOW, GREEN), RED),
                                     (6, 10, 30, (PINK, GREEN, RED), BLUE)):
        with place(x, y, turn=turn):
            hull(42, 10, 3, boards(TEAK), DARK_WOOD, PALE_WOOD, 4)
            person(-12, 0, shade, z=2, hat="#f1d68a")
            for at, ware in zip((-4, 3, 10), wares):
                drum(at, 0, 2, 2.6, 2, PALE_WOOD, top_r=3.2).dome(2.9, dots(ware, lighter(ware, .5), 1.6), 3.2)
            if y < 0:
                parasol(1, -2, shade, 9, 14)


@age.building(-148, 68, scale=1.1)
def stilt_house():
    pavilion(0, 2, 0, 28, 30, 11, TEAK, 1.1).railing(PALE_WOOD, 3.4)
    (box(0, -2, 11, 22, 20, 13, grid("#cf8a52", TEAK, 4)).door(w=6, h=10, paint=LAMP, arch=None)
     .windows(0, 2, paint=LAMP, trim=DARK_WOOD))
    (box(0, -2, 23, 22, 20, 1, TEAK)
     .gable(19, shingles("#c9553c", .7), 2.5, front=True, wall=ribs(PALE_WOOD), verge=CREAM).finial(0, TEAK))
    stairs(6, 17, 0, 7, 10, 10, PALE_WOOD)
    lathe(20, 6, 0, [(2, 0), (4, 4), (2.4, 7.5)], shiny("#8a5a48"))
    effect("THAILIGHTBUG", 0, 0, 18)


@age.building(142, 66, turn=-8, scale=1.12)
def elephants():
    elephant("#aaa6bc", 7, .6)
    sheet([[(10 * sin(a), y, 17 + 10.6 * cos(a)) for y in (-6, 5)] for a in steps(-100, 100, 11)],
          checks(RED, YELLOW, 3))
    tube([(10 * sin(a), 5, 17 + 10.4 * cos(a)) for a in steps(-100, 100, 11)], .8, GILT, smooth=False)
    dome(0, 14, 27, (4.6, 4.6, 4), GILT)
    with place(20, 4, scale=.5):
        elephant("#bdb9cc", 8, .1)


@age.building(250, 18, turn=26, scale=1.1)
def giant_swing():
    drum(0, 0, 0, 22, 3, WHITE, top="#ecdcc0").railing(WHITE, 3)
    for _ in both_sides():
        rod((10, 0, 3), (6.5, 0, 66), 1.8, RED)
        for y in (-7, 7):
            rod((10.5, y, 3), (9, 0, 26), 1, RED)
        tube([(7, 0, 62), (12, 0, 63), (14, 0, 68)], (1.3, .3), RED)
    slab(mirrored([(0, 73), (2, 68), (6, 66), (9, 66), (9, 62), (0, 62)]), 0, 2, dots(RED, YELLOW, 2.2))
    slab(mirrored([(0, 59), (9, 59), (9, 56.5), (4, 56), (0, 53)]), 0, 1.6, dots(RED, YELLOW, 2.2))


@age.building(-258, -30, scale=1.1)
def waterfall():
    for x, y, r, h in ((-4, -12, 22, 68), (-20, 8, 14, 42), (16, -20, 15, 50)):
        rock(x, y, 0, (r, r, h), KARST, "#62bd58")
        with place(x, y, h * .9):
            bush(size=1.4)
    with place(turn=40):
        sheet([[(x * (1 + .4 * t) + 4, 3 + 13 * t ** .45, 50 * (1 - t)) for x in steps(-5, 5, 4)]
               for t in steps(0, 1, 9)], stripes("#7fe6e6", "#d9fbff", 1.6))
        for x in (-4, 1, 7, 12):
            ball(x, 17, 1, 3.6, WHITE)
        effect("RAINBOW", 4, 17, 22)


@age.building(-142, -46, scale=1.08)
def golden_chedi():
    base = box(0, 0, 0, 42, 42, 5, WHITE).box(36, 36, 4)
    for r in (17, 15.4, 13.8):
        base = base.drum(r, 3, GILT).cornice(GILT, .7, 1)
    lathe(0, 0, base.top, [(13.6, 0), (11, 5), (10, 15), (6, 21), (0, 22)], GILT)
    (box(0, 0, base.top + 20, 8.5, 8.5, 5, GILT).drum(2.8, 3).drum(4.6, 22, bands("#f9c63e", "#dc9c2a", 1.2), top_r=1)
     .finial(12, GILT))
    for x, y in corners(18):
        drum(x, y, 5, 3, 3, GILT).onion(2.8, 8, GILT).finial(4, GILT)


@age.building(178, -44, turn=28, scale=1.15)
def golden_buddha():
    box(0, 0, 0, 46, 36, 5, WHITE).box(40, 30, 5, dots("#c4382f", YELLOW, 3)).cornice(WHITE, .8, 1.2)
    stairs(0, 18, 0, 14, 6, 5, WHITE, 3)
    for x, y, _ in around(16, 1):
        ball(x * 17, y * 12, 13.5, (3.2, 3.2, 3.4), "#ffb4cc")
    with place(z=15):
        ball(0, 2, 4, (16, 10, 4.6), GILT)
        with place(scale=(1, .68, 1)):
            lathe(0, -1, 4, [(9, 0), (7.4, 9), (10, 20), (8, 24), (2.6, 26), (2.6, 30)], GILT)
        tube([(8, 2, 27), (1, 6, 19), (-7, 3, 12)], 1.1, shiny("#ffdd7a"))
        ball(0, 0, 36, (5.4, 5.4, 6.4), GILT)
        (drum(0, -.8, 37.5, 5.5, .1, GILT).dome(5.6, dots("#e8a82e", "#ffdd7a", 1.4), 5.6).dome(2.8, "#e8a82e", 3.4)
         .finial(7, GILT))
        ball(0, 9, 9.4, (4.4, 2.2, 1.5), GILT)
        for _ in both_sides():
            tube([(9, 0, 25), (12, 2, 14), (3, 8.6, 9.6)], (3.2, 1.9), GILT)
            ball(5.4, 0, 34.6, (.9, 1.2, 3.6), GILT)
            tube([(1, 5.3, 36.8), (2.2, 5.1, 36.3), (3.4, 4.4, 36.8)], .28, "#a8701c")
        effect("BUDDA", 0, 0, 34)
    for x in (-15, 15):
        drum(x, 22, 0, 1.6, 4, GILT, top_r=2.6).onion(2.4, 5, PINK)


@age.building(4, -44, turn=8, scale=1.04)
def royal_temple():
    box(0, 0, 0, 84, 84, 6, WHITE).band(2, GILT, 1, .2)
    stairs(0, 42, 0, 20, 9, 6, WHITE, 3)
    for front in (True, False):
        with place(turn=0 if front else 90):
            (box(0, 0, 6, 20, 66, 26, WHITE).door(w=9, h=17, paint=GILT, arch="pointed", trim="#c4382f")
             .windows(0, 6, w=4, h=12, paint="#c4382f", arch="pointed", trim=GILT).columns(4, 0, GILT, 4, 1.2))
        for length, z in ((78, 31), (58, 37), (38, 43)):
            temple_roof(0, 0, z, 28, length, 19, front=front)
    spire = box(0, 0, 52, 22, 22, 14, GILT)
    for w in (21, 17.5, 14, 11, 8):
        spire = spire.box(w, w, 4.4, "#c4382f").pagoda(3.6, GILT, 2.4, 4, GILT, 2.4)
    spire.onion(4.6, 12, GILT).cone(1.8, 24, GILT).finial(6, GILT)
    visitors((-18, 50), (20, 50))
