"""The Space Age: a colony on a violet moon, with a rocket ready on its pad."""
from ..kit import *

age = Age(Light((.62, .58, .84), (.39, .41, .17)))
DUST, HULL, PANEL, SIGNAL = "#b9a2dc", shiny("#f6f5fc"), grid("#3d62d6", "#a9c8ff", 4, gloss=.4), "#ff7a45"
NEON, STEEL, PINK_LIGHT = glowing("#7df3ff"), "#8d90b8", glowing("#ff7ad0")


def earth(sky, x, h):
    sky.haze(x, h, 58, "#7fd0ff")
    sky.shape(circle(x, h, 28), "#3f9fe8", True)
    for land in ([(-18, 15), (-5, 23), (3, 13), (-5, 3), (-2, -13), (-11, -7), (-13, 5)],
                 [(10, 8), (21, 11), (24, -3), (15, -16), (10, -5)]):
        sky.shape([(x + a, h + b) for a, b in land], "#8fdc8a", True)
    sky.shape(arc(x, h, 28, -110, 70) + [(x + 15, h + 8), (x + 10, h - 13)], "#1b2a78", opacity=.35)


@age.sky
def sky(sky):
    sky.air("#6a3fa0", "#2e2066", "#120f38")
    for x, h, r, colour in ((120, 300, 220, "#d055b5"), (600, 420, 240, "#3f7fe0"), (330, 600, 220, "#8a4fe0")):
        sky.haze(x, h, r, colour, .35)
    sky.stars(260, 200)
    earth(sky, 462, 326)
    sky.peaks("#7a56b4", "#5b3a98", (20, 270), (150, 250), (560, 255), (700, 280), base=170, slope=.9)
    sky.hills(150, 12, "#5f4099", "#5d3a8c")


@age.sky_prop
def ringed_planet():
    ball(0, 0, 0, 21, bands("#ffc58a", "#f59a78", 5.5))
    with place(turn=45, lean=-16, tilt=-12):
        for inner, outer, colour in ((27, 34, "#ffe9c4"), (35.5, 41, "#d9a8e0")):
            lathe(0, 0, 0, [(inner, 0), (outer, 0)], colour, 48)


def crystals(x, y, size=1, colour="#7df3ff"):
    for lean, turn, h in ((0, 0, 16), (28, 40, 11), (-30, 60, 9)):
        with place(x, y, turn=turn, lean=lean, scale=size):
            (drum(0, 0, 0, 1.6, h * .7, glowing(darker(colour, .2), .5), top_r=2.6, sides=5)
             .cone(2.6, h * .4, glowing(lighter(colour, .4), .5), 5))


def astronaut(x, y):
    person(x, y, WHITE, size=1.2)
    ball(x, y, 9, 2.9, HULL)
    ball(x + .8, y + 1.2, 9.3, 2, GOLD)
    box(x - 1.6, y - 1.6, 3, 3, 3, 4, SIGNAL)


@age.ground
def ground(land):
    land.island([(-328, 8), (-296, -44), (-220, -60), (-176, -92), (-60, -98), (10, -110), (120, -92), (214, -90),
                 (262, -50), (326, -20), (306, 34), (224, 54),
                 (176, 92), (70, 96), (20, 108), (-96, 100), (-190, 84), (-222, 54)], DUST,
                 ["#9478c4", "#7b5fb0", "#624a98"], 21, 3.4, smooth=False)
    for u, v, r in ((-92, 10, 17), (98, 12, 14), (-290, -22, 13), (196, 40, 15), (-84, -76, 18), (4, 94, 12),
                    (96, -74, 13), (-186, 30, 10), (280, -22, 10)):
        land.crater(u, v, r, DUST)
    land.flowers("#9d84c8", "#d6c6f0", count=60)
    land.paths("#6d6aa0", 14, [(0, -20), (0, 36), (-130, 36), (-176, 13), (-236, 13)],
               [(0, 36), (140, 36), (186, 13), (240, 13)], [(-130, 36), (-150, -24)],
               [(140, 36), (160, -24)], smooth=False, kerb="#dcd8f5", dashes="#8ff3ff")
    land.plaza(0, -42, 80, "#9d9cc6", "#d6f4ff")
    grove(crystals, (-304, 8, 1.1), (108, -84, 1.2), (-88, 94, .7), (294, 22, .9))
    grove(crystals, (-238, -50, 1.3), (250, -48, 1.2), (104, 88, .7), (-104, -84), colour="#ff8ad8")
    grove(boulders, (-270, -38, 1.3), (304, -14, 1.2), (-196, 62), (-52, -90), (208, 52, .7), paint="#9a80c8")


@age.building(-50, 76, scale=1.35)
def rover():
    box(0, 0, 4, 24, 13, 5, HULL).band(1, SIGNAL, 1.2, .2)
    dome(5, 0, 9, (6, 5.4, 6.5), shiny("#6fd4f5", .8))
    box(-7, 0, 9, 8, 10, 2, GOLD)
    for x in (-9, 0, 9):
        for y in (-8, 8):
            rod((x, y - 1.4, 3.4), (x, y + 1.4, 3.4), 3.4, "#4b4868")
            ball(x, y * 1.16, 3.4, 1.4, SIGNAL)
    post(-8, 0, 11, 9, .5, STEEL)
    with place(-8, 0, 20, tilt=40):
        lathe(0, 0, 0, [(0, 0), (3, .6), (5, 2.4)], HULL)
    astronaut(-14, 17)


@age.building(-146, 66, scale=1.1)
def solar_array():
    for x, y in ((-13, -11), (13, -11), (-13, 12), (13, 12)):
        drum(x, y, 0, 3, 1.5, STEEL).drum(1, 10, HULL)
        with place(x, y, 12, tilt=32):
            box(0, 0, 0, 22, 15, .8, HULL).box(20.5, 13.5, .2, PANEL)


@age.building(-240, 10, scale=1.3)
def habitat():
    for x, y, r in ((0, -4, 18), (-18, 20, 10), (24, -6, 9)):
        pod = (drum(x, y, 0, r, 8, HULL).windows(round(r * .7), 2.6, 3.2, 3.6, NEON).cornice(SIGNAL, .4, 1.4)
               .dome(r, grid("#f6f5fc", "#c9c8e4", 7, gloss=.5), r * .85))
        pod.drum(r * .22, 1.4, STEEL).dome(r * .18, NEON)
        rod((0, -4, 4), (x, y + .1, 4), 4, bands("#dcdaf0", STEEL, 1.6))
    box(4, 15, 0, 11, 9, 11, HULL).door(paint=NEON, h=8.5, w=6, trim=SIGNAL)


@age.building(50, 72, scale=1.25)
def greenhouse():
    drum(0, 0, 0, 22, 4, HULL, top="#7fdc7a").band(1.4, NEON, 1, .2)
    with place(z=4):
        tree(-2, -2, .62, "#58d070", fruit=SIGNAL)
        for x, y, _ in around(5, 13, 10):
            bush(x, y, .7, "#6fe08a", PINK)
    for turn in (0, 45, 90, 135):
        with place(turn=turn + 22):
            tube([(x, 0, z) for x, z in arc(0, 4, 21.5, 0, 180)], .6, "#dffaff", smooth=False)
    for a in (25, 52):
        hoop(0, 0, 4 + 21.5 * sin(a), 21.5 * cos(a), .55, "#dffaff")
    ball(0, 0, 26, 2.4, NEON)


@age.building(146, 62, scale=1.25)
def flying_saucer():
    drum(0, 0, 0, 22, 1, STEEL, top="#6d6aa0")
    hoop(0, 0, 1, 18, .6, PINK_LIGHT)
    for x, y, _ in around(3, 1, 45):
        rod((x * 14, y * 14, 1), (x * 8, y * 8, 14), .9, HULL)
    lathe(0, 0, 12, [(6, 0), (23, 5), (23, 6.4), (10, 11)], shiny("#c9d2ee", .8), 32, False)
    dome(0, 0, 23, (10, 10, 10), shiny("#7fe8b4", .9))
    for i, (x, y, _) in enumerate(around(12, 19)):
        ball(x, y, 20, 1.6, LAMP if i % 2 else PINK_LIGHT)
    person(4, 23, PURPLE, hair=GREEN)
    ball(4, 23, 8, 2.7, "#8ff06a")


@age.building(-164, -48, scale=1.25)
def radio_dish():
    (box(0, 0, 0, 26, 26, 9, HULL).windows(3, 3, h=3, paint=NEON, trim=None).cornice(SIGNAL, .5, 1.2, STEEL)
     .drum(8, 20, HULL, top_r=4))
    with place(z=33, turn=8, tilt=42):
        lathe(0, 0, 0, [(0, 0), (13, 2.2), (25, 9)], grid("#f6f5fc", "#bdbce0", 8), 32)
        hoop(0, 0, 9, 25, .9, SIGNAL)
        for x, y, _ in around(3, 21):
            rod((x, y, 7), (0, 0, 25), .55, STEEL)
        ball(0, 0, 25, 2.2, NEON)
        effect("SATELLITE", 0, 0, 25)


@age.building(248, 12, scale=1.3)
def observatory():
    (drum(0, 0, 0, 19, 15, bricks("#dcdaf0", 1.4)).door(paint=NEON, trim=STEEL).windows(8, 7, 3, 4, LAMP, start=62)
     .cornice(STEEL, 1.5).dome(18, shiny("#ffb85c", .7)))
    with place(z=17, turn=60):
        sheet([[(x, 18.3 * cos(a), 18.3 * sin(a)) for x in (-4, 4)] for a in steps(8, 120, 12)], "#352c66")
        rod((0, 5, 6), (0, 18, 24), 3, HULL)
        rod((0, 16, 21.2), (0, 21, 28.2), 3.9, "#4f6fe0")
        ball(0, 20.6, 27.6, 3, NEON)


@age.building(168, -48, scale=1.2)
def control_tower():
    box(-12, 8, 0, 32, 22, 12, HULL).windows(4, 2, h=3.6, w=5, paint=NEON, trim=None).hip(3, STEEL, .5, 4)
    lathe(6, -4, 0, [(12, 0), (6, 16), (5, 34), (9, 44)], HULL)
    cabin = (drum(6, -4, 43, 10, 4, SIGNAL, top_r=15).drum(14, 7, NEON, top_r=16).columns(12, STEEL, -1, .5)
             .drum(17.5, 1.5, HULL).dome(15, HULL, 5))
    cabin.drum(.8, 20, bands(RED, WHITE, 3)).dome(1.8, glowing("#ff5470")).effect("ANTENNALIGHT")
    hoop(6, -4, 69, 4, .4, STEEL)


@age.building(4, -42)
def rocket():
    drum(0, 0, 0, 42, 5, swirl(YELLOW, "#4b4868", 4), top="#7774a8", sides=32)
    hoop(0, 0, 5, 36, .8, NEON)
    truss(square(-31, 12, 5, 7), square(-31, 12, 104, 6), 8, YELLOW, 1.2)
    box(-31, 12, 104, 15, 15, 2, STEEL).railing().drum(.6, 14, HULL).dome(1.6, PINK_LIGHT)
    for z in (56, 92):
        rod((-27, 11, z), (-6, 5, z), 1.8, STEEL)
    lathe(0, 0, 22, [(10, 0), (15.5, 26), (16, 54), (12.4, 84)], HULL, 32)
    lathe(0, 0, 106, [(12.4, 0), (7.5, 18), (0, 36)], shiny(SIGNAL), 32)
    lathe(0, 0, 40, [(14.7, 0), (15.9, 10)], bands("#3d62d6", WHITE, 3.4), 32)
    drum(0, 0, 12, 9.5, 10, IRON, top_r=6)
    for x, y, turn in around(3, 20, 105):
        drum(x, y, 5, 5, 6, IRON, top_r=3.4).drum(5.6, 40, HULL).band(30, SIGNAL, 3, .1).onion(5.8, 15, shiny(SIGNAL))
        with place(turn=turn - 90):
            slab([(24, 32), (34, 14), (34, 5), (24, 13)], 0, 2, shiny(SIGNAL))
    for z, r in ((90, 5.4), (70, 4.4)):
        with place(turn=40):
            rod((0, 12, z), (0, 16.4, z), r + 1.4, STEEL)
            decal(circle(0, z, r), 16.6, NEON)
    effect("SPACESMOKE", 6, 6, 9)
    astronaut(14, 46)
