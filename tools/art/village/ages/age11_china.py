"""China: a lantern-lit river garden among misty peaks, round the Temple of Heaven."""
from ..kit import *

age = Age(DUSK)
LACQUER, JADE, MARBLE = "#dc3f35", "#3fb596", "#faf3ea"
IMPERIAL, AZURE, CELADON = ribs("#f6b93b", .8), ribs("#4f8ae4", .9), ribs("#3fa588", .8)
FRIEZE, LANTERN = dots("#2f9fb0", "#ffd86b", 2.6), glowing("#ff5a3c", .6)


@age.sky
def sky(sky):
    sky.air("#fff0c8", "#ffd3a0", "#f29a80")
    sky.sun(560, 336, 30, "#fff6dc")
    sky.pillars("#e8b49a", "#fde6c0", (30, 360, 34), (130, 322, 28), (226, 346, 26), (470, 316, 28), (630, 310, 24),
                (700, 372, 34))
    sky.clouds("#fff4e0", (150, 262, 1.3), (590, 256, 1.4), (330, 470, 1))
    sky.pillars("#8fb08c", "#f3cfa4", (-10, 290, 36), (80, 256, 28), (660, 270, 32), (730, 300, 30), base=130)
    sky.hills(130, 14, "#e6b08a", "#d0745a", count=5)
    sky.birds(170, 372, "#b5604f")


def bamboo(x, y, size=1):
    with place(x, y, scale=size):
        for i, (a, b, _) in enumerate(around(5, 4.5)):
            h = 27 + i * 7 % 12
            rod((a, b, 0), (a * 1.7, b * 1.7, h), .8, bands("#8fcf5a", "#6db34c", 3))
            for k, (dx, dy, _) in enumerate(around(6, 7, i * 40)):
                tube([(a * 1.5, b * 1.5, h - k * 2), (a * 1.5 + dx * .6, b * 1.5 + dy * .6, h - k * 2 + 1),
                      (a * 1.5 + dx, b * 1.5 + dy, h - k * 2 - 1.5)],
                     (.2, 1.1, .1), "#5fbb55", smooth=False)


def lantern(x, y, z, r=2.4):
    ball(x, y, z, (r, r, r * .85), LANTERN)
    post(x, y, z - r * 1.7, r * 2.8, r * .25, GOLD)


@age.ground
def ground(land):
    land.island([(-324, -10), (-286, -60), (-190, -92), (-90, -92), (0, -108), (100, -94), (200, -88), (290, -54),
                 (322, 0), (286, 46), (200, 70), (130, 100),
                 (30, 104), (-60, 108), (-160, 92), (-216, 58), (-296, 36)], "#a8d070",
                 ["#d99a6c", "#bf7a58", "#a3624e"], rough=2.4)
    land.tufts("#86b85a", 110)
    land.flowers(PINK, WHITE, count=26)
    land.paths("#eadcc8", 19, [(-40, 0), (-66, 40), (-84, 108)], [(-60, 26), (-140, 14), (-226, 20)],
               [(80, -16), (150, -8), (226, 14)], [(150, -8), (168, -40)])
    land.plaza(0, -44, 106, "#eadcc8", "#d9a488")
    land.pond([(-20, 62), (20, 34), (100, 26), (176, 36), (184, 62), (120, 86), (20, 92)], "#5fcfc8")
    land.river([(70, 70), (72, 96), (74, 120)], 36, "#5fcfc8")
    for u, v in ((4, 70), (18, 82), (150, 70), (100, 38)):
        with spot(u, v):
            drum(0, 0, 0, 4, .3, "#5fb85a").onion(1.8, 3.4, PINK)
    grove(bamboo, (278, -40, .9), (110, -80))
    grove(tree, (246, -62, 1), (204, 56, .7), (-108, -4, .65), leaf="#f0784a", bark=DARK_WOOD)
    grove(pine, (-296, -42, .9), (-274, -58, 1.1), (-84, -86, .9), leaf="#3f9a72")
    grove(boulders, (-24, 84, .8), (186, 26, .8), paint="#c9c2c4")


@age.building(-158, 60, scale=1.15)
def lantern_stall():
    box(0, 3, 0, 24, 9, 6, LACQUER, top=PALE_WOOD)
    for x in spread(3, 20):
        drum(x, 4, 6, 2.8, 3 + x % 3, boards("#e8c070", .5)).dome(2, WHITE)
    pavilion(0, 0, 0, 26, 15, 20, LACQUER).pagoda(8, CELADON, 3.5, hips=GOLD)
    for x in (-24, 24):
        post(x, 12, 0, 24, .6, DARK_WOOD)
        for z in (20, 15, 10):
            lantern(x, 14.5, z)
    person(6, 16, BLUE, hair=INK)


@age.building(-256, 20, scale=1.15)
def panda_grove():
    for x, y, size in ((-16, 4, 1.15), (-2, -10, .95)):
        bamboo(x, y, size)
    for x, y, size in ((4, 8, 1.25), (19, -2, .75)):
        with place(x, y, turn=35, scale=size):
            ball(0, 0, 6, (6.4, 6, 7), WHITE)
            ball(0, 1, 15, (5.2, 4.8, 4.6), WHITE)
            ball(0, 5.7, 14.6, .8, INK)
            for _ in both_sides():
                ball(3.9, 0, 19, 1.8, INK)
                ball(2, 4.6, 16.2, (1.2, .9, 1.5), INK)
                tube([(4.6, 1, 10.5), (5.6, 5, 8.5), (2.4, 7, 8)], 2, INK)
                rod((3.4, 3, 2), (5.6, 9, 2), 2.3, INK)
            rod((1, 8, 3), (4, 7, 15), .6, "#7fcf5a")
    effect("BAMBOOLEAF", 0, -6, 34)


@age.building(-72, 66, turn=24, scale=1.15)
def memorial_gate():
    for x, w, h in ((-15, 13, 21), (15, 13, 21), (0, 19, 32)):
        for side in (-1, 1):
            box(x + side * (w / 2 - 1), 0, 0, 3.6, 5, 4, MARBLE).drum(1.3, h - 4, LACQUER)
        box(x, 0, h - 6, w, 3, 7, FRIEZE).pagoda(6, IMPERIAL, 3.4, hips=LACQUER, lift=2.5)
    pane(0, 1.7, 26.5, 7, 3.4, GOLD, trim=LACQUER)
    for x in (-15, 15):
        lantern(x, 0, 11, 2)


@age.building(62, 66, turn=38, scale=1.15)
def dragon_boat():
    hull(54, 10, 4, shingles(LACQUER, .7, YELLOW), rail=GOLD)
    tube([(-24, 0, 4), (-29, 0, 10), (-27, 0, 16), (-31, 0, 19)], (3, 2.2), shingles(JADE, .6))
    ball(-33, 0, 19, (4.6, 2.6, 2.6), LACQUER)
    ball(-34, 0, 16, (3.4, 2, 1), YELLOW)
    ball(-32, 2.2, 20.4, .9, WHITE)
    for y in (-1.5, 1.5):
        tube([(-30, y, 21), (-27, y, 25), (-24, y, 25)], (.8, .3), GOLD)
    tube([(24, 0, 4), (30, 0, 10), (28, 0, 16), (33, 0, 20)], (2.6, .3), shingles(JADE, .6))
    for x in spread(5, 34):
        person(x, 0, YELLOW, z=2, hair=INK, size=.9)
        rod((x, 3, 7), (x + 3, 9, 0), .5, WOOD)


@age.building(152, 50, scale=1.2)
def lake_pavilion():
    drum(0, 0, 0, 17, 4, bricks(MARBLE), sides=6).railing(MARBLE, 3.4)
    for x, y, _ in around(6, 12, 30):
        post(x, y, 4, 17, 1.1, LACQUER)
    roof = drum(0, 0, 19, 13, 3, FRIEZE, sides=6).pagoda(6, CELADON, 6, 7, GOLD, 4)
    roof.drum(7.5, 6, LACQUER, sides=6).pagoda(11, CELADON, 6, hips=GOLD, lift=4).finial(6)
    person(2, 3, PINK, z=4, hair=INK)


@age.building(250, 10, scale=1.2)
def round_house():
    wall = (drum(0, 0, 0, 27, 22, "#e8bf86", top="#d9c8b0").door(30, 8, 11, LACQUER, trim=STONE)
            .windows(18, 14, 2.2, 3, DARK_WOOD, None).band(0, bricks("#b9b0ac"), 3, .1))
    lathe(0, 0, wall.top - 1, [(30.5, 0), (24, 6), (17, 2)], ribs("#6f7390", .8), 36, False)
    drum(0, 0, wall.top - 2, 7, 4, LACQUER).pagoda(6, ribs("#6f7390", .8), 3)
    with place(turn=30):
        for x in (-7, 7):
            lantern(x, 28, 11, 2)


@age.building(176, -52, scale=1.08)
def pagoda():
    storey = drum(0, 0, 0, 24, 5, bricks(MARBLE), sides=8).railing(MARBLE, 3)
    for r in (16, 14.8, 13.6, 12.4, 11.2, 10):
        storey = storey.drum(r, 12, LACQUER, sides=8).windows(8, 1.5, 3.6, 6.5, LAMP)
        storey.pagoda(5 if r > 10 else 12, IMPERIAL, 5.5, r - 2 if r > 10 else .3, "#fff0b8", 3)
    storey.onion(2.6, 6, GOLD).finial(8)


@age.building(-186, -52, turn=34, scale=1)
def great_wall():
    stone = bricks("#dcc8a8")
    for x, r, h in ((-34, 30, 26), (4, 36, 46), (38, 28, 24)):
        rock(x, -6, 0, (r, 22, h), "#b99a78", "#86bd62")
    line = curve([(-56, 12, 8), (-34, 8, 26), (-16, 12, 30), (4, 6, 46), (24, 12, 32), (40, 10, 24), (56, 14, 8)],
                 pieces=4)
    for x, y, z in line:
        box(x, y, max(z - 20, 0), 5.4, 9, min(z, 20), stone, top="#f1e4cc")
        for side in (-4, 4):
            box(x, y + side, z, 2.4, 1.4, 2.6, "#e6d4b4")
    for x, y, z in (line[4], line[20]):
        box(x, y, 4, 13, 14, z + 7, stone).windows(2, 2, z - 2, 2.6, 5, INK, "round", None).battlements(size=2.4)
    tower = box(4, 6, 22, 17, 16, 34, stone).windows(2, 2, 25, 3, 6, INK, "round", None).battlements(size=2.4)
    tower.box(11, 10, 9, LACQUER).pagoda(8, ribs("#6f7390", .8), 4).flag(YELLOW, 7)


@age.building(0, -44, turn=20)
def temple_of_heaven():
    for level, r in enumerate((62, 52, 42)):
        terrace = drum(0, 0, level * 5, r, 5, bricks(MARBLE), sides=36)
        fence([p[:2] for p in around(30, r - 1, 6)][1:-1], WHITE, 3.6, terrace.top, 99, .7)
    stairs(0, 41, 0, 15, 27, 15, "#efe2d2", 9)
    hall = terrace
    for r, h, crown in ((29, 24, 22), (22, 14, 15), (15, 13, 1.5)):
        hall = hall.drum(r, h, LACQUER, sides=32).band(h - 9, FRIEZE, 8, .4)
        if r == 29:
            hall.windows(14, 1, 8, 12, lattice("#b9302c", "#ffcf5a", 2), None, GOLD)
        hall.pagoda(11 if crown > 2 else 24, AZURE, 7.5, crown, GOLD)
    hall.drum(2.2, 3, GOLD).onion(4, 9, GOLD)
    visitors((-12, 76), (13, 76), (18, 72))
