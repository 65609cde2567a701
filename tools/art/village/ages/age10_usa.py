"""The United States: from the farm and the open road to the harbour with its statue."""
from ..kit import *

age = Age()
PATINA, BRIDGE, NAVY, LIMESTONE, CHROME = "#74cdb2", "#ec5a3c", "#34509c", "#eadfce", shiny("#dfe6f2", .7)


@age.sky
def sky(sky):
    sky.air("#fdf0dc", "#aad8f6", "#5a9ee6")
    sky.sun(90, 376, 18)
    sky.clouds("#ffffff", (600, 345, 1), (170, 310, .9), (380, 480, 1))
    sky.skyline(268, 70, "#b4cdea", "#e2eaf0")
    sky.skyline(254, 44, "#93b4de", "#c4dcee", lights="#ffffff")
    sky.sea(248, "#8fcbea", "#4a80c0")


@age.ground
def ground(land):
    quay = dict(turf="#9dd46c", cliff=[bricks("#b9b2b4", 1.5)], depth=13, rough=0, smooth=False, sea="#9adcf2",
                lip="#ece4d6")
    for side in (-1, 1):
        shore = [(326, -4), (300, -44), (204, -90), (116, -86), (96, -46), (112, -4), (62, 34), (58, 84), (96, 108),
                 (190, 94), (222, 54), (292, 40)]
        land.island([(side * u, v) for u, v in shore], **quay)
    land.island(oval(0, -38, 70), **quay | dict(smooth=True, depth=9))
    land.tufts("#7dbb58", 90)
    land.paving([(100, -100), (340, -100), (340, 50), (200, 30), (116, -6)], "#dcd8dc")
    land.patch(plot(-240, 20, 56, 52), "#ecd08a", False)
    for side in (-1, 1):
        road = (56, 59 + side * 8), (88, 54 + side * 4), (122, 22), (200, -4), (290, -48)
        land.paths("#77758e", 18, [(side * u, v) for u, v in road], kerb="#f1ebe0", dashes=YELLOW)
    grove(tree, (-298, -22, .9), (-116, -50, .7), (116, -46, .7), (-196, 66, .7), (206, 54, .6), (-82, 88, .7),
          (-296, 20, .7))
    grove(lamp_post, (-96, 22, .9), (96, 22, .9))
    grove(bush, (-56, -32, .8), (56, -32, .8), (82, 90, .8))


@age.building(196, 10, scale=1.25)
def taxi_and_hot_dogs():
    with place(-18, 4, turn=72, scale=1.25):
        car(0, 0, YELLOW)
        box(0, 0, 3.4, 16.8, 8, 1, checks(INK, WHITE, 1.2))
        box(-1, 0, 8.6, 2, 4, 1.5, WHITE)
    with place(8, 6):
        box(8, -10, 2, 14, 7, 7, CHROME).band(4, RED, 1.6, .1)
        wheel(5, -6, 2.6, 2.4, INK)
        rod((3, -9, 10.4), (13, -9, 10.4), 1.4, "#d9603f")
        parasol(8, -12, BLUE, 9, 17)
        person(12, 0, RED)


@age.building(-140, 68, scale=1.25)
def diner():
    body = (box(0, 0, 0, 40, 20, 5, checks(WHITE, INK, 2.5)).box(40, 20, 10, "#7fe0d4")
            .windows(5, 2, 1.5, 5.6, 6, LAMP, trim=CHROME))
    body.cornice(RED, 1.5, 1.6).hip(3, CHROME, 1, 5)
    pane(0, 10.4, 0, 6, 12, RED, trim=CHROME)
    for z, r, h, paint in ((20, 7.4, 2.2, "#eeae5c"), (22.2, 8, 2, "#7a4530"), (24.2, 8.4, .8, YELLOW),
                           (25, 8.2, 1, GREEN)):
        drum(0, 0, z, r, h, paint)
    dome(0, 0, 26, (7.8, 7.8, 5.5), dots("#eeae5c", CREAM, 2.4))


@age.building(-240, 20, scale=1.2)
def barn():
    gambrel = [(14, 16), (10, 27), (0, 32)]
    slab(mirrored([(14, 0)] + gambrel), 0, 32, ribs("#d6453c"))
    slab(mirrored([(0, 32), (10, 27), (15, 14), (16.6, 15), (11.2, 28.5), (0, 34)]), 0, 35, WHITE, shingles("#77809e"))
    pane(0, 16, 0, 14, 13, "#b93833")
    pane(0, 16, 19, 5, 6, YELLOW)
    for side in (-7, 7):
        rod((side, 17, 0), (-side, 17, 13), .6, WHITE)
    drum(-22, 2, 0, 8, 34, boards("#e2e4ee", 1.5)).dome(8.4, CHROME)
    for x in (21, 22):
        rod((x - 3, (x - 21) * 9, 3.4), (x + 3, (x - 21) * 9, 3.4), 3.4, "#f1cc62")


@age.building(140, 78, scale=1.15)
def ballpark():
    prism([(-18, -18)] + arc(-18, -18, 44, 0, 90), 0, .6, stripes("#6cc45a", "#82d268", 4))
    box(-7, -7, .6, 20, 20, .2, "#e8b47c").box(13, 13, .1, "#6cc45a")
    for x, y in corners(8):
        box(x - 7, y - 7, .8, 2, 2, .4, WHITE)
    tube([(x, y, 1.2) for x, y in arc(-18, -18, 44, 0, 90)], 1.2, NAVY, smooth=False)
    for turn in (0, 90):
        with place(-20, -20, turn=turn, scale=(1 if turn == 0 else -1, 1, 1)):
            for row, colour in enumerate((RED, WHITE, BLUE, RED)):
                box(17, -1.5 - row * 2.6, 0, 38, 2.6, 3 + row * 2.6, LIMESTONE,
                    top=stripes(colour, lighter(colour, .4), 1.5))
            post(34, -11, 0, 27, .6, IRON)
            box(34, -10, 26, 9, 1.2, 5, dots("#8d90b8", "#fff6c4", 2.4))
    person(-7, -7, WHITE, hair=RED, size=.8)
    person(-14, -14, BLUE, size=.8)


@age.building(276, 8, scale=1.2)
def needle_tower():
    drum(0, 0, 0, 13, 4, LIMESTONE).drum(2, 62, "#c9c6d6")
    for x, y, _ in around(6, 1):
        tube([(x * 11, y * 11, 4), (x * 5, y * 5, 28), (x * 3.4, y * 3.4, 46), (x * 8, y * 8, 66)], 1, WHITE)
    (drum(0, 0, 64, 7, 3, WHITE, top_r=15).drum(16.5, 1, WHITE).drum(12, 4, stripes(GLASS, "#9fd0f5", 1.5))
     .drum(14, 4, ORANGE, top_r=4).drum(3, 3, WHITE).finial(12, WHITE))


@age.building(-172, -46, turn=14, scale=1.1)
def capitol():
    for x in (-30, 30):
        (box(x, 0, 0, 22, 26, 19, WHITE).windows(4, 4, 3, 2.4, 5, trim=None, rows=2, step=8).cornice()
         .hip(3, "#c9d6dc", 0, 5))
    centre = box(0, 0, 0, 40, 22, 22, WHITE).windows(7, 0, 7, 2.4, 9, trim=None).cornice()
    stairs(0, 18, 0, 20, 10, 6, LIMESTONE)
    box(0, 14, 0, 22, 9, 6, WHITE)
    for x in spread(6, 22):
        column(x, 17, 6, 14, .9, WHITE)
    box(0, 14, 20, 22, 9, 2, WHITE).gable(5, "#dfe6ea", .8, front=True, verge=WHITE)
    crown = (centre.drum(14, 4).drum(10, 11, "#a9b0cc").columns(20, WHITE, 2, .7).cornice(WHITE, .6)
             .drum(10.6, 6, WHITE).windows(16, w=1.6, h=3.6))
    crown.dome(11, ribs("#fbf8f2", 1.1), 15).drum(2.4, 5, WHITE).dome(2.8, WHITE).finial(5, PATINA)
    post(34, 20, 0, 38, .45, WHITE)
    slab(opening(41, 29, 14, 9), 20, .3, bands(RED, WHITE, 1))
    slab(opening(37, 33, 6, 5), 20, .6, dots(NAVY, WHITE, 1.5))


@age.building(0, 60, z=-12, turn=33, scale=1.08)
def suspension_bridge():
    box(0, 0, 10, 96, 15, 3, BRIDGE, top="#8d8ba3")
    for side in both_sides():
        box(45, 0, 0, 7, 15, 10, LIMESTONE)
        box(23, 0, 0, 9, 21, 4, LIMESTONE)
        for y in (-8, 8):
            box(23, y, 4, 3.6, 2.6, 44, BRIDGE, taper=.8)
            cable = [(x, y, 16 + 31 * (x / 23) ** 2)
                     for x in steps(0, 23, 7)] + [(48 - 25 * t, y, 13 + 34 * t ** 1.5) for t in steps(.85, 0, 6)]
            tube(cable, .85, BRIDGE, smooth=False)
            for x, _, z in cable:
                post(x, y, 12, z - 11.9, .25, BRIDGE)
        for z in (25, 35, 44):
            box(23, 0, z, 2.4, 15, 3, BRIDGE)
        with place(8 + side * 3, 1, 13, scale=.62):
            car(0, 0, BLUE if side > 0 else WHITE)


@age.building(174, -52)
def skyscraper():
    wall = panes(LIMESTONE, "#6f8fc8", 3.6, 5)
    (box(-26, 14, 0, 18, 18, 40, panes("#cf7a5a", "#ffe9b0", 4.5, 6)).cornice(CREAM, top="#8d8ba3")
     .drum(3.4, 6, ribs(WOOD)).cone(4, 3, IRON))
    box(22, -16, 0, 18, 20, 62, grid("#6fbdec", "#d9f2ff", 4.5, gloss=.5)).hip(10, shiny("#a9dcf8"), 0)
    tower = box(0, 0, 0, 34, 30, 18, wall).door(paint=GOLD, arch=None).cornice(LIMESTONE, .4, 1)
    for w, h in ((27, 16), (21, 52), (16, 10), (11, 6)):
        tower = tower.box(w, w * .9, h, wall).cornice(LIMESTONE, .3, 1)
    tower.drum(3.6, 12, CHROME, top_r=2.2).dome(2.6, CHROME).finial(13, CHROME)


@age.building(0, -38, turn=30, scale=1.06)
def statue_of_liberty():
    prism(star(0, 0, 40, 11, .76), 0, 8, bricks("#cfc6c0"), "#b9dc8c")
    plinth = box(0, 0, 8, 32, 32, 6, LIMESTONE).box(24, 24, 28, bricks("#e6cfb4"), taper=.84)
    plinth.windows(3, 3, 17, 2.6, 7, DARK_WOOD, trim=None).cornice(LIMESTONE, 1.8, 2.5).box(17, 17, 3, LIMESTONE)
    with place(z=plinth.top, scale=(1, .85, 1)):
        lathe(0, 0, 0, [(9.6, 0), (8, 16), (7.4, 34), (8.2, 45), (3, 51)], ribs(PATINA, 1.1))
        for drop in (0, 6, 12):
            tube([(7, 2, 47 - drop * .4), (1, 7.4, 37 - drop), (-7.4, 3, 29 - drop)], 1.3, lighter(PATINA, .15))
        ball(0, .6, 56, (4.4, 5, 5.4), lighter(PATINA, .2))
        hoop(0, .4, 59, 4.4, 1, PATINA)
        for a in steps(-80, 80, 7):
            tube([(4 * sin(a), 2, 58 + 3 * cos(a)), (11.5 * sin(a), 3, 58 + 11 * cos(a))], (1.1, .1), PATINA)
        tube([(-6, 0, 45), (-10.5, 1, 56), (-12, 1, 72)], (3.8, 2.4, 1.6), PATINA)
        drum(-12, 1, 71, 1, 6, PATINA, top_r=1.8).drum(3.6, 1.6)
        flame(-12, 1, 78, .9, "#ffc23c", "#fff3b0")
        effect("LIBERTYTORCH", -12, 1, 82)
        tube([(7, 0, 45), (11, 2, 35), (8, 7, 32)], (3, 1.8), PATINA)
        with place(10.5, 6, 31, lean=14):
            box(0, 0, 0, 7, 2, 12, lighter(PATINA, .3))
