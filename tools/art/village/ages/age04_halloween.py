"""Halloween: a crooked hollow under a huge moon, more mischief than fright."""
from ..kit import *

age = Age(NIGHT)
PUMPKIN, GRAVE, BARK, ROTTEN, SLIME = "#ff9430", "#c3c2dc", "#57436a", "#b0826a", "#9cf05a"
PLUM, CANDLE = shingles("#7d5cba"), glowing("#ffd257")


@age.sky
def sky(sky):
    sky.air("#e2837a", "#6b4590", "#241d4f")
    sky.stars(90, 330)
    sky.moon(500, 318, 58, "#ffeeb5")
    sky.clouds("#4d3a7c", (610, 270, 1), (70, 290, .9), (330, 470, 1))
    sky.hills(240, 20, "#5c4080", "#4a4578", trees="#4d3573", conifers=True)
    sky.hills(140, 22, "#3c3c68", "#2f4a58", count=5, trees="#302f58", conifers=True)
    sky.birds(470, 340, "#2a1f45")


def bare_tree(x, y, size=1):
    with place(x, y, turn=45, scale=size):
        tube([(0, 0, 0), (1, 0, 10), (-1.5, 0, 20), (2, 0, 32)], (3.2, 1.9, 1.3, .3), BARK)
        for side, z in ((1, 11), (-1, 16), (1, 21), (-.6, 25)):
            tube([(0, 0, z), (side * 6, 1, z + 3), (side * 10, 0, z + 9), (side * 8, 0, z + 12)], (1.3, .25), BARK)


def pumpkin(x, y, r=5, z=0, lit=True, turn=35):
    with place(x, y, z, turn, r):
        for a, b, _ in around(9, .42, 0):
            with place(a, b, .74, scale=.2):
                ball(0, 0, 0, (3, 3, 3.8), PUMPKIN)
        with place(z=1.4, scale=.2):
            tube([(0, 0, 0), (.2, 0, 1.4), (1.2, 0, 2.2)], (.8, .45), "#5d9440")
        if lit:
            for _ in both_sides():
                decal([(.14, 1), (.54, 1), (.32, 1.3)], 1.06, CANDLE)
            decal(mirrored([(0, .72), (.14, .62), (.28, .76), (.6, .82), (.42, .5), (.26, .42), (.14, .52), (0, .38)]),
                  1.08, CANDLE)


def toadstools(x, y, size=1):
    for a, b, k in ((0, 0, size), (4, -3, size * .6)):
        drum(x + a, y + b, 0, 1.1 * k, 4 * k, CREAM).dome(3.6 * k, glowing("#7ef0dc", .5), 2.8 * k)


@age.ground
def ground(land):
    land.island([(-326, 10), (-286, -20), (-290, -52), (-200, -72), (-130, -100), (0, -106), (110, -98), (190, -84),
                 (286, -56), (278, -22), (324, 8),
                 (262, 46), (196, 56), (160, 92), (60, 92), (0, 108), (-80, 92), (-170, 92), (-206, 56), (-276, 46)],
                "#68a08c", ["#6d568e", "#5a467c", "#493a6a"], 20, 3)
    land.tufts("#4d8478")
    land.flowers(PUMPKIN, "#d9684a", count=44)
    land.patch(oval(-128, 62, 58), "#7b6280")
    land.paths("#bfa9c9", 17, [(-40, -6), (-56, 22), (-10, 40), (-30, 70), (-4, 104)],
               [(-56, 22), (-140, 10), (-226, 22)], [(-140, 10), (-166, -30)],
               [(-10, 40), (70, 22), (150, 8), (226, 26)], [(150, 8), (160, -30)])
    land.pond([(20, 62), (62, 48), (106, 60), (92, 82), (44, 84)], "#8be36a", "#55806f")
    land.terrace([(-104, -50), (-70, -92), (20, -102), (96, -74), (98, -34), (40, -6), (-50, -10)], 12, ["#6d568e"],
                 "#5b9280", rough=2.4)
    with spot(-40, -7, turn=15):
        stairs(0, -3, 0, 18, 15, 12, GRAVE)
    grove(bare_tree, (-274, -44, 1.2), (116, -84, 1.2), (300, 6, .9), (-112, -86, 1.1), (262, -50, 1.1))
    grove(toadstools, (104, 80), (104, 44, .8), (-296, 12), (-96, -2), (110, -8), (196, 46))
    grove(pumpkin, (-72, 4, 4), (-6, 12, 4), (20, 94, 4.5))
    grove(lamp_post, (24, 48), (-176, 6), paint=INK)


@age.building(-132, 66, scale=1.3)
def pumpkin_patch():
    for x, y, r, lit in ((-2, -2, 9, True), (-16, 10, 6, True), (12, -14, 6, False), (13, 7, 5.5, True),
                         (0, 18, 4, False), (-16, -8, 4.5, False)):
        pumpkin(x, y, r, lit=lit)
        ball(x + r, y + r * .6, .6, (3, 2.2, .8), "#7cc45a")
    fence([(-25, 14), (-25, -20), (14, -24)], "#a58a9c", 7)
    effect("HALLOWEENLIGHTBUG", 0, 0, 18)


@age.building(-50, 80, turn=32, scale=1.3)
def scarecrow():
    post(0, 0, 0, 24, .9, WOOD)
    slab(mirrored([(0, 24), (12, 23), (12, 18), (9, 19.5), (4, 19), (6, 8), (3, 11), (0, 8)]), 0, 3.4,
         grid("#d9534a", "#8c3a55", 3))
    for _ in both_sides():
        tube([(11, 0, 21), (16, 0, 20)], (1, 2), thatch(YELLOW))
    pumpkin(0, 0, 4.6, 23.5, turn=0)
    drum(0, -1, 30, 7, .7, "#7a55c0").drum(3.6, 1.4, YELLOW).cone(3.5, 8, "#7a55c0")
    ball(10, 0, 25.5, (2.4, 1.6, 2), INK)
    ball(8.4, 0, 28, 1.4, INK)
    box(8, 5, 0, 10, 6, 5, thatch("#e8c070"))


@age.building(150, 62, scale=1.3)
def cauldron():
    lathe(0, 0, 3, [(3, 0), (10, 3), (11.5, 9), (9, 15)], shiny("#4b4868"))
    hoop(0, 0, 18, 9.4, 1.4, "#67648a")
    disc(0, 0, 17.6, 9, glowing(SLIME))
    for x, y, _ in around(5, 9, 10):
        flame(x, y, 0, .5)
        ball(x * .5, y * .5, 18, 1.8, glowing("#d4ff8a"))
    effect("HALLOWEENFIRE", 0, 0, 19)
    person(8, -15, "#8a5ad0", hair=ORANGE, size=2.1)
    drum(8, -15, 18.5, 7, .7, "#3d3260").cone(3.8, 12, "#3d3260")
    rod((7, -11, 24), (1, -3, 15), .6, PALE_WOOD)


@age.building(64, 68, turn=35, scale=1.15)
def swamp_monster():
    hide = dots("#b877e8", "#d9b0f8", 3.4)
    dome(0, 0, 0, (10, 9, 19), hide)
    ball(0, 6, 12, 4.2, WHITE)
    ball(0, 9.4, 12.6, 1.7, INK)
    decal(arc(0, 6, 4.6, 180, 360, 3.4), 9.2, INK)
    for side in both_sides():
        decal([(1, 6), (3, 6), (2, 3.8)], 9.4, WHITE)
        tube([(4, 0, 16), (7, 0, 20), (6, 0, 24)], (1.8, .2), CREAM)
        tube([(15, 2, 0), (18, 2, 8), (15, 2, 15 + side * 2), (19, 2, 19 + side * 2), (22, 2, 16 + side * 2)], (3, .5),
             hide)
        hoop(15, 2, .3, 4.4, .5, "#d4ff8a")
    hoop(0, 0, .3, 11, .6, "#d4ff8a")


@age.building(-232, 16, scale=1.3)
def graveyard():
    for i, (x, y) in enumerate(((-14, -10), (0, -14), (15, -11), (-13, 9), (3, 7))):
        ball(x, y + 5, 0, (3.6, 6, 2), "#7b6280")
        with place(x, y, lean=(i * 7) % 17 - 8, turn=12):
            if i % 2:
                slab(mirrored([(0, 20), (1.6, 20), (1.6, 16), (5.5, 16), (5.5, 13), (1.6, 13), (1.6, 3), (4, 0)]), 0,
                     2.6, GRAVE)
            else:
                slab(opening(0, 0, 9, 14, "round"), 0, 2.8, GRAVE)
                decal(opening(0, 5, 5, 5), 1.5, bands("#7d7aa0", GRAVE, 1))
    fence([(-23, -18), (-23, 21), (4, 21)], INK, 8, gap=3.4, r=.5)
    fence([(23, -18), (23, 21), (17, 21)], INK, 8, gap=3.4, r=.5)
    for x in (4, 17):
        box(x, 21, 0, 3.6, 3.6, 10, bricks(GRAVE, .6)).dome(2, CANDLE, 3)
    effect("HALLOWEENSOUL", 0, 0, 10)


@age.building(-182, -44, scale=1.15)
def haunted_tree():
    with place(turn=38):
        tube([(0, 0, 0), (1, 0, 16), (-2, 0, 34), (3, 0, 50), (-2, 0, 66)], (12, 8.5, 7.5, 3, .5), ribs(ROTTEN, 1.2))
        for side in both_sides():
            tube([(4, 0, 30), (17, 0, 36 + side * 2), (28, 0, 48), (25, 0, 58), (20, 0, 56)], (4, .4), ROTTEN)
            tube([(17, 0, 37), (28, 2, 36), (37, 0, 42)], (2, .3), ROTTEN)
            tube([(2, 0, 44), (11, 0, 54), (10, 0, 65)], (2.4, .3), ROTTEN)
            tube([(5, 4, 6), (13, 7, 2), (20, 8, 0)], (4, .8), ROTTEN)
            decal([(1.2, 27), (6, 31), (5.4, 25.5)], 9.2, CANDLE)
            post(29, 2, 28, 8, .25, INK)
            drum(29, 2, 23, 2, 4.5, CANDLE, sides=6).cone(3, 2.5, INK, 6)
        decal(star(0, 18, 5.4, 7, .7), 10.4, CANDLE)


@age.building(236, 20, scale=1.3)
def crypt():
    box(0, 0, 0, 30, 36, 3, darker(GRAVE, .15))
    vault = (box(0, -3, 3, 22, 24, 19, bricks(GRAVE))
             .door(w=9, h=14, paint=glowing("#7ef0dc"), arch="pointed", trim=IRON))
    vault.windows(0, 2, h=9, w=3.4, paint=glowing("#7ef0dc"), arch="pointed", trim=IRON)
    for x in (-10, 10):
        column(x, 14, 3, 19, 1.7, WHITE)
    box(0, 0, 22, 26, 32, 2, GRAVE).gable(10, shingles("#4f8490"), 1.5, front=True).cross(9, GRAVE)
    ball(0, 16.4, 28, 2.2, WHITE)
    stairs(0, 18, 0, 14, 5, 3, GRAVE, 2)


@age.building(176, -48, scale=1.25)
def witch_hut():
    for x, y in corners(9):
        tube([(x * 1.3, y * 1.3, 0), (x * .8, y * .8, 6), (x, y, 13)], 1.3, BARK)
    box(0, 2, 12, 28, 30, 1.5, WOOD)
    with place(z=13, lean=4):
        (box(0, 0, 0, 20, 20, 18, boards("#b98a6a"), taper=1.08).door(-3, paint=glowing(SLIME))
         .windows(0, 1, w=7, h=7, paint=grid("#ffd257", INK, 3.4), arch="round"))
        lathe(0, 0, 18, [(21, 0), (13, 3), (10, 7)], PLUM)
        tube([(0, 0, 22), (0, 0, 33), (3, -3, 44), (11, -9, 46)], (11, 6, 3, .4), PLUM)
        drum(0, 0, 23, 11.4, 3.4, PUMPKIN, top_r=10)
    stairs(-3, 17, 0, 8, 12, 12, WOOD)
    tube([(18, 10, 26), (21, 13, 8), (22, 14, 0)], (.5, .5, .6, 2.8), "#e8c070")


@age.building(0, -48, z=12, turn=12, scale=1.2)
def haunted_mansion():
    wall, lit = boards("#a79bc8"), dict(paint=CANDLE, arch="pointed", trim=INK)
    hall = (box(0, -4, 0, 62, 32, 34, wall).windows(6, 3, 5, 4.4, 9, rows=2, step=15, **lit).band(17, "#d9d2ee")
            .cornice("#d9d2ee"))
    hall.hip(15, PLUM, 1.5, 8).railing(INK).chimney(18, -2, 9, bricks("#8a7aa8"))
    wing = box(-21, 14, 0, 19, 14, 30, wall).windows(2, 1, 5, 4, 8, rows=2, step=13, **lit)
    wing.gable(20, PLUM, 2, front=True, verge=INK)
    with place(3, 12, lean=-2):
        tower = (box(0, 0, 0, 18, 18, 62, wall).door(w=9, h=15, paint=glowing("#ff9a3c"), arch="pointed")
                 .windows(1, 1, 26, 6, 11, rows=2, step=19, **lit))
        (tower.band(40, "#d9d2ee").cornice("#d9d2ee", 2).effect("HALLOWEENBAT").pagoda(34, PLUM, 3, hips=INK, lift=1)
         .finial(8, INK))
    with place(31, 10, lean=4):
        (drum(0, 0, 0, 8.5, 44, wall).windows(4, 8, h=9, start=20, **lit).windows(4, 29, h=9, start=20, **lit)
         .cornice("#d9d2ee"))
        tube([(0, 0, 46), (0, 0, 58), (2, -2, 68), (7, -6, 73)], (11.5, 5.5, 2.4, .3), PLUM)
    pavilion(3, 26, 0, 20, 10, 18, "#d9d2ee").hip(5, PLUM)
    pumpkin(19, 28, 4.5)
