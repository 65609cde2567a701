"""The Global Age: wonders of many lands, side by side on a little map of the world."""
from ..kit import *

age = Age()
MARBLE, DUNE, TRAVERTINE, JUNGLE, BASALT = "#fff8ee", "#f6d58a", "#efc99a", "#62bd62", "#918b9c"


@age.sky
def sky(sky):
    sky.air("#e6f8ff", "#9fd8f8", "#4aa3e8")
    sky.sun(620, 380, 18)
    sky.clouds("#ffffff", (60, 205, 1.9), (660, 205, 1.8), (400, 470, 1), opacity=.85)
    sky.sea(272, "#7fd4f2", "#1682b4", bulge=70)
    sky.trail((10, 286), (70, 312), (134, 321))
    plane = mirrored([(0, 20), (3, 2), (15, -6), (15, -10), (3, -7), (3, -16), (8, -20), (0, -20)])
    sky.shape([(160 + along, 321 + across) for across, along in plane], "#ffffff")


@age.ground
def ground(land):
    shore = dict(turf="#a3d86e", cliff=["#e8c58c", "#cfa573"], depth=11, rough=1.8, sea="#8fe3f2")
    land.island([(-112, -60), (-70, -100), (30, -108), (104, -84), (112, -40), (74, -4), (52, 24), (-20, 26),
                 (-84, -8)], **shore)
    land.island([(-326, 6), (-290, -44), (-220, -84), (-146, -78), (-126, -34), (-156, 0), (-190, 40), (-270, 46)],
                **shore)
    land.island([(134, -72), (200, -88), (280, -56), (326, 0), (290, 42), (216, 44), (176, 8), (134, -22)], **shore)
    land.island([(-184, 70), (-140, 36), (-70, 44), (-14, 66), (-10, 100), (-70, 112), (-146, 102)], **shore)
    land.island([(22, 80), (66, 52), (140, 36), (190, 66), (166, 100), (76, 112)], **shore)
    land.tufts("#82bf58")
    land.patch([(-210, 76), (-150, 26), (-84, 36), (-76, 80), (-90, 122), (-170, 112)], DUNE)
    land.patch([(-340, 10), (-280, -30), (-200, -14), (-160, 30), (-250, 60)], JUNGLE)
    land.paving(oval(112, 76, 66), "#f1dfc4", smooth=True)
    land.paths("#f5e6bd", 14, [(-226, 14), (-176, -20), (-132, -26)], [(140, -26), (200, -14), (246, 18)],
               [(-84, -20), (-30, 8), (40, 12), (96, -28)])
    for u, v, turn, length in ((-110, -24, 40, 40), (118, -27, 45, 32), (-36, 44, 110, 56), (52, 38, -20, 52)):
        with spot(u, v, turn=turn):
            arched_bridge(length, 9, 5, PALE_WOOD, ribs(PALE_WOOD), WHITE)
    grove(palm, (-304, 0, .9), (-276, -40, 1), (172, 76, .7))
    grove(cypress, (236, -58), (254, -50, .85), (140, -56, .9), (-96, -52, .8), (96, -56, .8))
    grove(bush, (-180, 22), (206, 24), (44, 6, .8), bloom=PINK)


@age.building(-48, 90, turn=22, scale=1.1)
def moai():
    box(0, 0, 0, 42, 13, 3.5, bricks("#aaa3ae"))
    for x, size in ((-14, .85), (0, 1.1), (14, .92)):
        with place(x, 0, 3.5, scale=size):
            box(0, 0, 0, 11, 7.5, 9, BASALT, taper=.85).box(8, 8, 15, taper=.92)
            box(0, 3.6, 19.5, 7.6, 2, 2, lighter(BASALT, .15))
            box(0, 4.4, 13.5, 3.4, 2.6, 6.5, lighter(BASALT, .2), taper=.5)
            box(0, 4, 11, 4.6, 1.2, .9, darker(BASALT))
            for _ in both_sides():
                box(4.2, 0, 13, 1, 2, 8, BASALT)
            if not x:
                drum(0, 0, 24, 4.4, 4, "#cf6a4c")


@age.building(-124, 68, scale=1.1)
def pyramids():
    box(-4, -8, 0, 46, 46, 35, boards("#f3c66e", 1.2), taper=.14).hip(6, GOLD, 0)
    box(-20, 22, 0, 17, 17, 15, boards("#f3c66e", 1.2), taper=.01)
    with place(12, 23, scale=1.15):
        box(0, -2, 0, 9, 17, 7, "#e6b060", taper=.85)
        for _ in both_sides():
            box(3, 10, 0, 2.8, 10, 2.6, "#e6b060")
        slab(mirrored([(0, 17), (3.4, 16), (6, 8), (2.5, 5)]), 4.5, 4, bands("#f3c66e", "#4f8fd0", 1.5))
        ball(0, 7, 12, (2.6, 2.4, 3.4), "#f1c583")


@age.building(-256, 12, scale=1.1)
def step_pyramid():
    tier = box(0, 0, 0, 54, 54, 5, "#d9d0b4", taper=.95)
    for w in (46, 39, 32, 25):
        tier = tier.cornice("#ebe4cc", .4, 1).box(w, w, 5, taper=.95)
    (tier.box(15, 15, 11).door(w=5, h=7, paint=INK, arch=None, trim=None).windows(0, 1, 0, 5, 7, INK, trim=None)
     .band(8, "#cf6a4c", 1.2, .3).cornice("#ebe4cc"))
    for turn in (0, 90):
        with place(turn=turn):
            stairs(0, 12, 0, 9, 21, 29, "#efe8d2", 12)
            for x in (-5, 5):
                rod((x, 34, 0), (x, 12, 30), 1, "#c4b896")


@age.building(-184, -52, scale=1.02)
def parthenon():
    floor = box(0, 0, 0, 42, 60, 2, "#e9dcc4").box(39, 57, 2).box(36, 54, 2)
    temple = (floor.box(22, 40, 21, "#d9bf9c").columns(6, 9, MARBLE, 4.5, 1.6)
              .box(34, 52, 4, stripes(MARBLE, "#5b9bd8", 2.2)))
    temple.cornice(MARBLE, 1, 1).gable(7, ribs("#e8845a"), 1.5, front=True, wall=MARBLE, verge=MARBLE)
    decal([(-11, 33), (11, 33), (0, 37.5)], 26.2, dots("#5b9bd8", MARBLE, 2.4))


@age.building(172, -54, scale=1.15)
def leaning_tower():
    drum(0, 0, 0, 17, 1.5, STONE)
    with place(turn=45, lean=7):
        storey = (drum(0, 0, 0, 13, 13, MARBLE).door(0).windows(12, 2, 4, 9, "#dcd2c8", start=30)
                  .cornice(MARBLE, .8, 1.2))
        for _ in range(6):
            storey = storey.drum(10, 8, "#b9a9a8").columns(18, MARBLE, 2, .75).cornice(MARBLE, .8, 1.8)
        storey.railing(h=2.5).drum(8.5, 9, MARBLE).windows(8, paint=INK).cornice(MARBLE, .7, 1.2).flag(RED, 8)


@age.building(252, 12, scale=1.2)
def colosseum():
    drum(0, 0, 0, 19, 2, DUNE)
    lathe(0, 0, 2, [(13, 0), (13, 3), (17, 3), (17, 7), (21, 7), (21, 11), (25, 11), (25, 17), (27, 17), (27, 0)],
          "#cf9a70", 28, False)
    for x, y, turn in around(22, 30):
        with place(x, y, turn=turn):
            storeys = 2 if 30 < turn < 110 else 3
            for level in range(storeys):
                arcade(0, 0, level * 9.5, 9, 3, 8.5, 1, TRAVERTINE, .56, head=1.5)
                box(0, 0, level * 9.5 + 8.5, 9.3, 4, 1, lighter(TRAVERTINE, .4))
            if not 10 < turn < 135:
                box(0, 0, 28.5, 9, 3, 6, TRAVERTINE).windows(1, 0, w=2, h=2, paint=DARK_WOOD, trim=None)


def shell(x, y, size, turn):
    """A roof like a sail, open towards +y."""
    with place(x, y, 6, turn, size):
        rim = [(11 * cos(a) ** .9, 7 * sin(a) ** 2, 27 * sin(a) ** 1.1) for a in steps(0, 89.9, 8)]
        for _ in both_sides():
            sheet([[(a * (1 - t * t), b - (b + 22) * t, c * cos(t * 90) ** .8) for a, b, c in rim]
                   for t in steps(0, .999, 7)], shiny(WHITE))
            face([(0, -1, 0)] + [(a * .9, b - 1.5, c * .93) for a, b, c in rim], ribs("#5b84b8", .7))


@age.building(110, 76, scale=1.2)
def opera_house():
    with place(turn=-28):
        box(0, 0, 0, 40, 62, 6, "#e3b48c", top="#f0d3b0").windows(4, 7, 2, 5, 1.6, trim=None)
        for x, k in ((-9, 1.15), (11, .85)):
            for y, size in ((22, .62), (12, .88), (0, 1.15)):
                shell(x, y * k, size * k, 0)
            shell(x, -24, .65 * k, 180)


@age.building(-26, 6, scale=1)
def globe_fountain():
    fountain(size=1.35, paint=MARBLE)
    ball(0, 0, 25, 10, shiny("#3f9fe8"))
    for x, y, z, r in ((0, 6.4, 29, 4), (2.4, 6.6, 24, 3.6), (6.6, 0, 28, 3.8), (6.6, 2, 22, 3), (-4.4, 5.6, 26, 3),
                       (2, 0, 31.4, 4)):
        ball(x, y, z, r, "#8fdc6a")
    with place(z=25, turn=45, lean=20):
        hoop(0, 0, 0, 12.5, .6, GOLD)
    for x, y in ((-9, 9), (9, -9)):
        effect("FOUNTAIN", x, y, 5)


@age.building(-2, -58, turn=14, scale=1.1)
def taj_mahal():
    inlay = dict(paint="#a9a6d2", arch="pointed", trim="#f0dcc4")
    box(0, 0, 0, 80, 80, 6, "#f3e2d2", top=MARBLE).windows(12, 12, 1, 3, 4, "#dcc4b4", "pointed", None)
    body = box(0, 0, 6, 48, 48, 29, MARBLE).windows(4, 4, 3, 6, 10, rows=2, step=13, **inlay).cornice(MARBLE, .6, 1.4)
    for turn in (0, 90):
        with place(turn=turn):
            box(0, 23, 6, 21, 5, 35, MARBLE).door(w=13, h=27, **inlay).cornice("#f0dcc4", .4, 1)
            pane(0, 26, 6.5, 5, 10, "#5c5a94", "pointed", None)
    body.drum(14, 12).band(9, "#f0dcc4").onion(19.5, 40, shiny(MARBLE)).finial(11)
    for x, y in corners(17):
        (drum(x, y, body.top, 3, 7, "#a9a6d2").columns(8, MARBLE, 1, .6).cornice(MARBLE, 1, .8).onion(6.2, 11, MARBLE)
         .finial(4))
    for x, y in corners(37):
        minaret = (drum(x, y, 6, 3.8, 46, MARBLE, top_r=2.6).band(15, "#f0dcc4", 1.2, 1.4).band(31, "#f0dcc4", 1.2, 1.4)
                   .cornice(MARBLE, 1.6, 1.2))
        minaret.drum(1.6, 4.5, "#a9a6d2").columns(6, MARBLE, .4, .45).onion(3.8, 7, MARBLE).finial(4)
