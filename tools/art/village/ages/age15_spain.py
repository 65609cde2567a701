"""Spain: white villages, orange trees and windmills on a sunlit coast."""
from ..kit import *

age = Age()
SANDSTONE, ROSE, CLAY, COBALT, OLIVE = "#f0cf98", "#e8a274", ribs("#e2764a", .8), "#3f74d0", "#8fb46a"
AZULEJO = checks(WHITE, COBALT, 2.4)


@age.sky
def sky(sky):
    sky.air("#fff3cf", "#aee2f0", "#4fb0ea")
    sky.sun(590, 352, 26, "#fff6c8")
    sky.clouds("#ffffff", (110, 340, .9), (420, 470, .9))
    sky.peaks("#d9c4b8", "#f6e8c8", (30, 316), (170, 300), (660, 304), base=240, slope=1.8)
    sky.hills(254, 6, "#ecd89c", "#e2dca8", trees="#b4c48a")
    sky.sea(244, "#8fe0dc", "#48a8ac")


@age.ground
def ground(land):
    land.island([(-324, -14), (-290, -66), (-180, -92), (-60, -104), (70, -102), (190, -92), (290, -64), (326, -20),
                 (296, 12), (216, 24), (170, 44), (150, 84),
                 (70, 106), (-30, 100), (-110, 108), (-190, 84), (-214, 52), (-300, 34)], "#e9d284",
                 ["#ecb878", "#d6945c"], 16, 2.6, sea="#a6f0e6")
    for lawn in (oval(-150, 66, 64), oval(-250, 4, 76), oval(196, -44, 110)):
        land.patch(lawn, "#b9d074")
    land.tufts("#b9b45a", 110)
    land.flowers(RED, YELLOW, count=40)
    land.paths("#fbefd0", 17, [(-30, -4), (-40, 30), (-130, 20), (-230, 20)], [(-130, 20), (-160, -30)],
               [(-40, 30), (30, 34), (110, 14), (140, -26)],
               [(-40, 30), (-44, 66)], [(110, 14), (200, -6)], kerb="#e2b884")
    land.plaza(0, -40, 86, "#f8e8cc", "#e6a878")
    land.terrace(oval(258, -36, 58), 9, ["#d6945c"], "#c9c86c", "#d9d47c")
    grove(tree, (-100, -6, .65), (92, -12, .65), (-302, -26, .8), (6, 92, .6), leaf="#4fa855", fruit=ORANGE)
    grove(tree, (-250, -64, .9), (96, -82, .9), (-90, -84, .9), leaf=OLIVE)
    grove(cypress, (-204, 54, .8), (76, -68, 1.1))
    grove(palm, (110, 90, .6))


@age.building(-142, 70, scale=1.2)
def orange_patio():
    box(0, 0, 0, 38, 34, .8, checks("#f6dcb4", "#e09a6c", 4))
    arcade(0, -16, 0, 38, 3, 19, 3, WHITE, head=4)
    box(0, -16, 19, 38, 4, .5, WHITE).gable(2, CLAY, 1.4)
    drum(3, 4, 0, 8, 3.4, AZULEJO, top=WATER, sides=8).drum(1, 4, WHITE).drum(1, 1.6, top_r=3.6, top=WATER)
    for x, y in ((-14, 9), (16, -7)):
        drum(x, y, 0, 2.4, 4, "#e2764a", top_r=3.2)
        tree(x, y, .68, "#4fa855", ORANGE)
    for x in (-6.3, 6.3):
        ball(x, -14, 12, 1.5, COBALT)
        ball(x, -14, 14, 1.7, "#ff5a7a")


@age.building(-44, 74, turn=20, scale=1.25)
def flamenco_stage():
    drum(0, 0, 0, 18, 3.4, ribs(WOOD), top=ribs(PALE_WOOD))
    slab([(0, 4)] + arc(0, 4, 20, 15, 165, rise=24), -11, .8, stripes(YELLOW, "#f5a82e", 2.6), RED)
    for z, r in ((3.4, 7), (6, 5.4), (8.6, 3.8)):
        cone(3, 3, z, r, 6.5, dots(RED, WHITE, 2.2))
    person(3, 3, RED, z=9, hair=INK, size=1.15)
    tube([(4, 3, 15), (8, 3, 18), (6, 3, 22)], .6, SKIN)
    tube([(2, 3, 15), (-1, 4, 14), (-3, 4, 16)], .6, SKIN)
    person(-10, 3, WHITE, z=3.4, hair=INK, size=1.25)
    ball(-10, 6, 7.5, (2.8, 1, 2.2), "#d9843c")
    rod((-10, 6.4, 7.5), (-4.6, 6.4, 10.5), .5, DARK_WOOD)


@age.building(-254, 12, scale=1.08)
def white_village():
    for x, y, w, d, h in ((-6, -12, 20, 18, 30), (-18, 10, 18, 16, 16), (14, -6, 17, 18, 20), (4, 14, 18, 14, 12)):
        house = (box(x, y, 0, w, d, h, WHITE).door(-3, 4.4, 8, COBALT, trim=None)
                 .windows(2, 2, h - 8, 3, 4.4, COBALT, trim=YELLOW).band(0, "#8fb8ec", 1.8, .1))
        house.hip(5.5, CLAY, 1.4)
        ball(x + w / 2, y + d / 2, h - 5, 2.8, dots("#e8489a", "#ff9fd0", 1.6))
    (box(-16, -18, 0, 10, 10, 44, WHITE).windows(1, 1, 35, 4, 7, INK, "round", YELLOW).cornice(YELLOW, .8, 1.2)
     .hip(7, CLAY, 1).cross(5))


@age.building(262, -34, z=9, scale=1)
def windmills():
    for x, y, size in ((-25, 3, .78), (17, -9, 1)):
        with place(x, y, scale=size):
            (drum(0, 0, 0, 11.5, 32, WHITE, top_r=10.5).door(25, paint=COBALT, trim=None)
             .windows(7, 25, 2, 2.6, INK, None).cone(12, 12, ribs("#5d6486")))
            with place(turn=24):
                sails(0, 13, 33, 24, "#f6e6c4", start=20 + x * 2)


@age.building(232, 74, z=-16, turn=30, scale=1.1)
def caravel():
    hull(60, 20, 10, boards(WOOD), rail=YELLOW, sheer=6, stern=.65)
    (box(-21, 0, 10, 15, 14, 9, boards(WOOD), top=PALE_WOOD).windows(3, 2, w=2.2, h=3, paint=LAMP, trim=None)
     .railing(RED, 2.6))
    rod((26, 0, 14), (40, 0, 21), .7, DARK_WOOD)
    for x, h, w in ((-18, 40, 16), (0, 54, 27), (17, 42, 19)):
        post(x, 0, 8, h - 8, .8, DARK_WOOD)
        flag(x, 0, h, RED if x else YELLOW, 5, .7)
        with place(x, turn=-28):
            square_sail(0, h - w * .95 - 3, w, w * .95, stripes("#fff6e0", RED, w / 5) if not x else "#fff6e0")


@age.building(82, 62, turn=26, scale=1.1)
def aqueduct():
    granite = bricks("#dcc8ac", .8)
    arcade(0, 0, 0, 72, 6.5, 24, 6, granite, .62)
    box(0, 0, 24, 73, 7.6, 1.2, CREAM)
    arcade(0, 0, 25, 72, 5.5, 13, 6, granite, .62)
    box(0, 0, 38, 73, 7, 2, CREAM).box(73, 3, .1, WATER)


@age.building(-158, -48, scale=1.1)
def alhambra():
    wall, horseshoe = bricks(ROSE), dict(paint="#6a3f48", arch="round", trim=CREAM)
    (box(-8, -8, 0, 28, 26, 46, wall).windows(3, 3, 31, 3.4, 7, **horseshoe).band(26, dots(CREAM, ROSE, 2), 2.4, .2)
     .battlements())
    box(24, -8, 0, 16, 18, 30, wall).windows(2, 2, 20, 2.8, 6, **horseshoe).hip(8, CLAY)
    box(-28, 10, 0, 14, 16, 26, wall).windows(1, 1, 15, **horseshoe).battlements(size=2.4)
    box(4, 6, 0, 46, 6, 16, "#b9705c")
    arcade(4, 14, 0, 46, 2, 17, 6, dots(CREAM, "#ecc89c", 1.8), .74, head=4)
    box(4, 9, 17, 46, 12, 1, CREAM).hip(5, CLAY, 1.4)
    box(4, 24, 0, 36, 11, 1.2, WHITE).box(33, 8, .1, WATER)


@age.building(146, -50, turn=16, scale=1.05)
def santiago_cathedral():
    stone, deep = "#e6cfa4", dict(paint="#5f5a88", arch="round", trim=CREAM)
    box(0, -14, 0, 26, 34, 28, stone).windows(0, 4, 14, h=9, **deep).gable(9, CLAY, 1, front=True)
    (box(0, 5, 0, 20, 8, 38, stone).door(w=8, h=14).windows(2, 0, 19, 4.4, 14, **deep).cornice(CREAM).box(11, 6, 9)
     .windows(1, 0, **deep).gable(5, stone, .8, front=True).cross(6))
    for x in (-16, 16):
        tower = (box(x, 5, 0, 14, 14, 38, bricks(stone)).windows(1, 1, 8, 3.4, 7, rows=2, step=15, **deep)
                 .cornice(CREAM).railing(CREAM, 2.6))
        lantern = (tower.box(10.5, 10.5, 15, stone).windows(1, 1, w=4.6, h=10, **deep).cornice(CREAM)
                   .drum(4.6, 8, sides=8).windows(8, w=1.8, h=5))
        lantern.onion(5, 10, stone).cross(7)
        for a, b in corners(5.6):
            cone(x + a, 5 + b, 57, 1.3, 8, CREAM)
    stairs(0, 10, 0, 24, 10, 4, CREAM, 3)
    tree(-30, 14, .8, "#f0a03c")
    effect("SANTIAGOLEAF", 10, 10, 40)


def spindle(x, y, r, h, tip):
    """One of the basilica's pierced towers."""
    lathe(x, y, 0, [(r, 0), (r, h * .4), (r * .74, h * .72), (r * .2, h)], panes(SANDSTONE, "#b9855c", 2.6, 6.5), 16)
    drum(x, y, h - 2, r * .26, 7, bands(WHITE, tip, 1.4), top_r=r * .16)
    ball(x, y, h + 6.5, 2.5, shiny(tip))


@age.building(0, -38, turn=22, scale=.98)
def sagrada_familia():
    nave = (box(0, -10, 0, 66, 34, 36, SANDSTONE)
            .windows(0, 4, 8, 5, 20, lattice("#5fa8ec", "#ffb84d", 3), "pointed", CREAM))
    nave.gable(12, ribs("#e2b880"), 0)
    for x, tip in zip(spread(4, 54), (RED, YELLOW, YELLOW, RED)):
        spindle(x, 14, 6.8, 104 if abs(x) < 10 else 88, tip)
    for x, y in ((-17, -12), (17, -12), (-28, -24), (28, -24)):
        spindle(x, y, 6, 100 if y > -20 else 76, WHITE if y > -20 else GREEN)
    lathe(0, -12, 30, [(11, 0), (10, 45), (6, 80), (1.6, 100)], panes("#f6dcae", "#c99a6c", 3.4, 8), 16)
    drum(0, -12, 128, 1.4, 2, WHITE).cross(12, WHITE)
    for x, w, h in ((-19, 16, 32), (19, 16, 32), (0, 24, 50)):
        slab(mirrored([(0, h), (w * .3, h * .72), (w / 2, h * .4), (w / 2, 0)])
             if not x else opening(x, 0, w, h, "pointed"), 21, 6 + w * .1, dots("#dcae78", "#f8e2b8", 2.6))
        pane(x, 25.2, 0, w * .45, h * .5, "#6a4450", "pointed", CREAM)
    decal(star(0, 34, 4.4, 8, .7), 25.4, "#5fa8ec")
    cone(0, 22, 47, 3.4, 13, GREEN)
    visitors((-16, 38), (-10, 41), (14, 40), (44, 16))
