"""Japan: a castle garden in blossom time, with Mount Fuji beyond."""
from ..kit import *

age = Age()
VERMILION, SAKURA, CEDAR, GRANITE = "#ec5538", "#ffb7cf", "#8a5a3c", "#c2c0c8"
KAWARA, COPPER, SHOJI = ribs("#5d6b8e", .8), ribs("#58b5a0", .8), grid("#fff6dc", "#a8794f", 2.6)


@age.sky
def sky(sky):
    sky.air("#ffe9ea", "#cfe2f8", "#7db8ee")
    sky.sun(596, 322, 34, "#ff9d94")
    sky.shape([(-80, 200), (30, 262), (92, 318), (118, 352), (136, 349), (154, 352), (180, 318), (244, 262),
               (360, 200)], "#9db4e2")
    sky.shape([(84, 310), (118, 352), (136, 349), (154, 352), (188, 310), (168, 318), (160, 302), (147, 317),
               (134, 298), (122, 317), (108, 302), (103, 318)], "#ffffff")
    sky.shape([(142, 350), (154, 352), (180, 318), (244, 262), (360, 200), (190, 200), (156, 290)], "#4a5fae",
              opacity=.14)
    sky.clouds("#ffffff", (20, 250, .9), (660, 268, .9), (450, 470, .9), opacity=.8)
    sky.hills(226, 14, "#b9d8d4", "#a2ccd8", trees="#f7c9d9")
    sky.hills(120, 18, "#92c9cc", "#56a6cc", count=5, trees="#e8b9d2")


def stone_lantern(x, y, size=1):
    with place(x, y, scale=size):
        (drum(0, 0, 0, 2.6, 1.4, GRANITE, sides=6).drum(1.2, 5).box(5, 5, 1).box(3.4, 3.4, 3.4, LAMP)
         .pagoda(3.4, GRANITE, 1.8, lift=.8).dome(1, GRANITE, 2))


@age.ground
def ground(land):
    land.island([(-322, 12), (-300, -36), (-226, -78), (-120, -84), (-40, -106), (70, -104), (170, -92), (270, -66),
                 (322, -16), (300, 34), (220, 58),
                 (170, 94), (60, 108), (-30, 98), (-130, 100), (-210, 64), (-280, 50)], "#9fd17a",
                 ["#a9a6b6", "#8d8ba3"], rough=2.6)
    land.tufts("#7fb968", 100)
    land.flowers("#ffd9e6", SAKURA, count=90, r=1.1)
    land.paths("#ece3d2", 17, [(-50, -22), (-70, 20), (-130, 14), (-230, 26)], [(-130, 14), (-160, -30)],
               [(-70, 20), (-66, 60), (-76, 100)],
               [(-66, 44), (-20, 48), (80, 30), (150, 12), (236, 22)], [(150, 12), (170, -36)])
    land.terrace(plot(2, -52, 98, 88), 6, [bricks("#b4b1bd", 1.3)], "#d6d2d6", "#e9e0cc", rough=.3, smooth=False)
    with spot(-48, -24):
        stairs(0, -6, 0, 18, 12, 6, GRANITE, 4)
    land.pond([(-30, 18), (10, 8), (70, 8), (84, 18), (50, 36), (70, 64), (60, 86), (10, 88), (-16, 70), (4, 46)],
              "#62c8e0", "#b9b8bc")
    for u, v, colour in ((30, 76, ORANGE), (46, 68, WHITE), (14, 72, RED), (44, 18, ORANGE)):
        with spot(u, v, turn=u * 9):
            ball(0, 0, 0, (3.6, 1.3, .8), colour)
    grove(tree, (-290, -16, 1.1), (-104, -66, 1.1), (108, -78, 1.15), (272, -44, 1), (-212, 52, .7), leaf=SAKURA,
          bark=DARK_WOOD)
    grove(pine, (-250, -56, 1.1), (240, -66, 1.1))
    grove(stone_lantern, (84, 74), (-44, 10), (104, 4))
    grove(boulders, (76, 50, .7), (-18, 84, .6), paint=GRANITE)
    grove(bush, (206, 52), (-100, -8), (-296, 26), (76, 96, .8), bloom="#f06aa0")


@age.building(-146, 66, scale=1.2)
def rock_garden():
    box(0, 0, 0, 40, 32, 1.4, CEDAR).box(37, 29, .2, bands("#f4efe4", "#dcd5c8", 1.2))
    for x, y, r in ((-8, 2, 5), (9, 6, 3.4)):
        lathe(x, y, 1.8, [(r + 5.5, 0), (0, 0)], bands("#f4efe4", "#d2cabb", 1.1))
        dome(x, y, 1.8, (r + 1.4, r + 1.4, 1), "#6fb45a")
        rock(x, y, 2, (r * .8, r * .8, r * 1.9), "#8d8ba3")
    box(0, -16, 0, 40, 2.4, 9, CREAM).gable(2, KAWARA, 1.2)
    tube([(13, -8, 1), (16, -9, 9), (11, -6, 15), (14, -8, 20)], (1.6, .7), DARK_WOOD)
    for x, y, z, r in ((19, -10, 12, 4.4), (8, -4, 16, 5), (14, -8, 21, 5)):
        ball(x, y, z, (r, r, 2), "#3f9a5e")


@age.building(-64, 76, turn=28, scale=1.15)
def torii():
    for _ in both_sides():
        rod((11.5, 0, 0), (10, 0, 31), 1.9, VERMILION)
        drum(11.5, 0, 0, 2.5, 4, INK)
    box(0, 0, 23, 30, 1.8, 2.6, VERMILION)
    box(0, 0, 25, 3.4, 2.4, 6, INK)
    for z, reach, paint in ((30, 17, VERMILION), (32.6, 19.5, "#45425f")):
        beam = [(t * reach, z + 2.6 * abs(t) ** 2.5) for t in steps(-1, 1, 11)]
        slab(beam + [(x * 1.04, h + 2.6) for x, h in reversed(beam)], 0, 3.6, paint)


@age.building(24, 42, turn=52, scale=1.15)
def red_bridge():
    arched_bridge(50, 13, 13, VERMILION, ribs(PALE_WOOD), VERMILION)
    for x, y in corners(25, 6.5):
        drum(x, y, 6, .9, 1, GOLD).onion(1.7, 4, GOLD)
    person(2, 0, PURPLE, z=13, hair=INK, size=1.1)
    drum(4, -1, 19, .3, 6, WOOD).cone(6, 2.4, stripes(PINK, WHITE, 2))


@age.building(146, 68, scale=1.25)
def hot_spring():
    disc(0, 4, 1, 18, shiny("#9fe9ea"))
    for i, (x, y, _) in enumerate(around(14, 19)):
        rock(x, y + 4, 0, (4.6, 4.6, 4 + i % 3), "#aaa7b8")
    box(-6, -19, 0, 28, 1.5, 13, ribs("#d9c070", .6)).band(9, DARK_WOOD, .8, .3)
    pavilion(14, -12, 0, 14, 14, 17, CEDAR).pagoda(7, thatch("#c9a05c"), 3, lift=1)
    rod((-10, -16, 10), (-7, -6, 8), 1.1, "#9cc45a")
    post(-7, -6, 1, 7, .7, "#e6fbff")
    for x, y in ((-3, 8), (7, 5)):
        ball(x, y, 2.6, 2.9, "#c9b09a")
        ball(x + 1, y + 1.2, 3, 1.7, "#f58a80")
    effect("ONSENSMOKE", 0, 4, 4)


@age.building(-242, 16, scale=1.25)
def tea_house():
    room = (box(0, 0, 0, 40, 32, 3, CEDAR, top=ribs(PALE_WOOD)).box(32, 24, 17, CREAM).timber(3, 2)
            .windows(3, 2, 1.5, 7.5, 10, SHOJI, trim=None))
    (room.pagoda(8, thatch("#c9a05c"), 5, 11, DARK_WOOD, 1).box(20, 12, 1, CEDAR)
     .gable(8, thatch("#c9a05c"), 1.5, verge=DARK_WOOD))
    box(8, 25, 0, 14, 6, 3.4, RED)
    drum(20, 22, 0, .4, 16, WOOD).cone(9, 3.4, ribs(RED, .8))
    person(-8, 22, PINK, hair=INK)


@age.building(248, 18, scale=1.25)
def noodle_shop():
    shop = (box(0, 0, 0, 32, 24, 16, ribs(CEDAR, .7)).windows(1, 0, 5, 24, 8, LAMP, trim=None)
            .windows(0, 2, w=7, h=8, paint=SHOJI, trim=None))
    for x in spread(5, 27):
        slab(opening(x, 10, 4.8, 5), 14, .4, "#3d55a0")
        decal(circle(x, 12.4, 1.1), 14.3, WHITE)
        drum(x, 18, 0, 1.5, 3.4, RED)
    (shop.pagoda(4, KAWARA, 2.5, 4, lift=0).box(29, 21, 13, CREAM).timber(3, 2)
     .windows(3, 2, w=6, h=6, paint=SHOJI, trim=None).gable(8, KAWARA, 3))
    for x in (-17, 17):
        ball(x, 16, 11, (2.6, 2.6, 3.6), glowing("#ff6a4d", .6))
    post(21, -6, 0, 46, .5, PALE_WOOD)
    for z, colour in ((43, BLUE), (37, RED)):
        tube([(21, -6, z), (26, -11, z + 1), (33, -18, z - 1)], (1.8, 2.4, .8, 1.8), dots(colour, WHITE, 2))


@age.building(-166, -40, scale=1.15)
def cherry_tree():
    tube([(0, 0, 0), (2, -2, 12), (-1, 1, 26)], (5.5, 3.6, 3), DARK_WOOD)
    hoop(1, -1, 10, 4.4, 1, "#f1dca0")
    for i, (x, y, _) in enumerate(around(8, 20, 12)):
        z = 33 + i % 2 * 6
        tube([(0, 0, 20), (x * .6, y * .6, 26), (x, y, z)], (2.2, .8), DARK_WOOD)
        ball(x, y, z, (10, 10, 7.5), lighter(SAKURA, i % 3 * .12))
        ball(x * .55 + 2, y * .55, 45 + i % 3 * 2, 8.5, lighter("#ffa9c6", i % 2 * .25))
    ball(0, 0, 52, 9, "#ffcfde")
    for i in range(70):
        (x, y, _), rise = around(1, 1, i * 137.5)[0], 90 * (i / 70) ** 1.4
        ball(x * 28 * cos(rise), y * 28 * cos(rise), 34 + 26 * sin(rise), 2.4
             + i % 3, ("#ffe3ec", "#ff9fc0", "#ffc6d9", "#fff2f6")[i % 4])
    box(10, 18, 0, 15, 12, .5, RED)
    person(8, 18, BLUE, hair=INK, size=.9)
    effect("CHERRYBLOSSOM", 0, 0, 34)


@age.building(176, -50, scale=1.12)
def five_storey_pagoda():
    storey = box(0, 0, 0, 36, 36, 4, bricks(GRANITE))
    stairs(0, 18, 0, 10, 5, 4, GRANITE, 2)
    for w in (24, 21.5, 19, 16.5, 14):
        storey = storey.box(w, w, 13, CREAM).timber(3, 3, VERMILION).windows(1, 1, 1, w / 3.4, 7, VERMILION, trim=None)
        storey.pagoda(7 if w > 14 else 11, KAWARA, 6.5, 9 if w > 14 else None, VERMILION)
    storey.drum(1.6, 13, bands(GOLD.colour, "#b9832a", 1), top_r=.9).finial(6)


@age.building(2, -50, z=6, scale=1)
def castle():
    base = box(0, 0, 0, 80, 68, 20, bricks("#b4b1bd", 1.5), taper=.82).door(-8, 12, 12, DARK_WOOD, None)
    storey = base
    for w, d, h in ((62, 52, 18), (50, 41, 17), (38, 31, 16)):
        storey = (storey.box(w, d, h, WHITE).windows(round(w / 9), round(d / 9), 5, 3, 4.6, INK, trim=None)
                  .band(0, "#45425f", 3, .2))
        for turn, reach in ((0, d / 2), (90, w / 2)):
            with place(turn=turn):
                (box(0, reach - 4, storey.top + 1, w * .36, 13, 1, WHITE)
                 .gable(w * .17, COPPER, 1.5, front=True, verge=GOLD))
        storey.pagoda(8, COPPER, 5.5, 11.5, WHITE)
    crown = (storey.box(26, 21, 15, "#3d3a56").windows(4, 3, 5, 3.6, 5.5, GOLD, trim=None)
             .pagoda(6, COPPER, 5.5, 9.5, WHITE))
    crown.box(19, 13, 1, WHITE).gable(7, COPPER, 1.2, verge=GOLD)
    for x in (-10, 10):
        tube([(x * .85, 0, crown.top + 8), (x * 1.1, 0, crown.top + 10), (x, 0, crown.top + 14)], (1.6, .5), GOLD)
