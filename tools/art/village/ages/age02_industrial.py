"""The Industrial Age: a brick harbour town of steam, coal and iron."""
from ..kit import *

age = Age(DUSK)
BRICK, BUFF, SLATE = bricks("#cf6a4c", .8), bricks("#ecc98f"), shingles("#5f7199")
SAND, COAL, RACING, RUST = "#f5e3bd", "#45425a", "#2e8b6a", "#d4553a"


@age.sky
def sky(sky):
    sky.air("#ffd9a0", "#fbe0bc", "#7fb4de")
    sky.sun(590, 345, 26, "#fff4d2")
    sky.clouds("#fff3e2", (110, 320, 1.2), (480, 345, .8), (260, 470, 1))
    sky.skyline(275, 52, "#c9bcc0", "#f0d6b8", "stacks")
    sky.skyline(256, 36, "#a8a4b8", "#d3c6c2", "stacks", "#ffeec2")
    sky.sea(250, "#9cc4d6", "#3f97c2")


@age.ground
def ground(land):
    land.island([(-326, 4), (-110, -104), (-50, -104), (-40, -109), (120, -109), (326, -6), (250, 32), (168, -9),
                 (84, 33),
                 (140, 61), (50, 106), (-122, 106)], "#d6c6ac", [bricks("#a39aa6", 1.5)], 15, 0, False, "#a7dcec",
                 "#e6dccb")
    land.paving([(-340, -120), (340, -120), (340, 120), (-340, 120)], "#dccdb2", size=8)
    for lawn in (plot(-2, -40, 72, 72), plot(-232, 8, 70, 44), plot(130, -92, 60, 30)):
        land.patch(lawn, "#9cc868", False, "#f3e8d2")
    land.paving(plot(-128, -44, 56, 50), "#b9aca6", size=5)
    land.paths("#9d98a8", 17, [(-200, -37), (-40, 43), (44, 1), (160, -57)], [(-40, 43), (70, 98)], smooth=False,
               kerb="#f3e8d2")
    with spot(-118, 68):
        rails(-66, 70)
    grove(lamp_post, (-84, 6), (40, 20), (76, -28), (296, -6))
    grove(tree, (-72, -88, 1), (112, -96, 1), (140, -84, .8), (-56, -36, .6), (52, -38, .6), leaf="#7db955")
    grove(bush, (-186, 36, .8), (-168, 45, .8), (96, -8, .8), (114, -17, .8), (-30, -100), (34, -100), leaf="#7db955",
          bloom=PINK)
    for line in (((-100, -100), (-196, -52)), ((236, -46), (316, -6))):
        fence([(v + u / 2, v - u / 2) for u, v in line], IRON, 5, gap=6, r=.45)
    with spot(262, 0):
        for x, y, z in ((0, 0, 0), (9, 0, 0), (0, -9, 0), (4, -3, 8)):
            crate(x, y, z, 8)
        barrel(-4, 10)
    for u, v in ((96, 33), (130, 61), (100, 76), (130, 4), (204, 4), (246, 26)):
        with spot(u, v):
            drum(0, 0, 0, 1.6, 3, IRON).drum(2.3, 1.2, IRON)


@age.building(-226, 8, scale=1.2)
def terraced_houses():
    for x, wall, door in ((-17, BRICK, RACING), (0, BUFF, RED), (17, BRICK, BLUE)):
        house = (box(x, 0, 0, 17, 22, 25, wall).door(-3.5, 4.5, 9, door, trim=WHITE)
                 .windows(2, 2, 3, 3.8, 6, rows=2, step=12))
        house.gable(10, SLATE, 1, front=True, verge=WHITE).chimney(0, -6, 3)
    person(4, 17, INK, hat=INK)


@age.building(4, 86, scale=1.15)
def water_tower():
    truss(square(0, 0, 0, 10), square(0, 0, 24, 7), 2, RACING, 1.1)
    deck = drum(0, 0, 24, 14, 1.2, IRON).railing(IRON, 3.5)
    deck.drum(11, 16, ribs("#c98a55")).band(3, IRON, .9, .2).band(12, IRON, .9, .2).cone(13, 8, ribs(RUST)).finial(4)
    tube([(-4, 9, 30), (-9, 17, 30), (-11, 20, 24)], 1.3, IRON)


@age.building(-126, -44, scale=1.15)
def coal_mine():
    truss(square(-12, 6, 0, 9), square(-12, 6, 46, 5), 4, RUST, 1.2)
    box(-12, 6, 46, 15, 14, 1.5, IRON)
    for y in (2, 10):
        wheel(-12, y, 55, 9, IRON, 10, .9)
        rod((-7, y, 45), (22, y, 0), 1.1, RUST)
        rod((-7, y, 62), (18, y - 8, 18), .3, INK)
    box(20, -8, 0, 24, 20, 16, BUFF).windows(3, 2, arch="round").gable(9, SLATE).chimney(6)
    rock(-26, 22, 0, (11, 10, 12), COAL)
    box(4, 24, 2, 9, 6, 5, IRON, taper=1.25)
    rock(4, 24, 6, (5, 3.5, 3.5), COAL)
    for x in (1, 7):
        wheel(x, 27.4, 1.8, 1.4, RUST, 4, .6)


@age.building(-116, 69, scale=1.25)
def steam_train():
    with place(22):
        locomotive(RACING)
        effect("TRAINSMOKE", 13, 0, 27)
    box(-6, 0, 4, 16, 11, 8, RACING).band(6, YELLOW, .8, .2)
    rock(-6, 0, 11, (7, 4.6, 4), COAL)
    for x in (-10, -2):
        wheel(x, 5.4, 3.2, 2.6, RED)
    carriage(-30, "#a8413c", CREAM)


@age.building(66, 62, scale=1.2)
def dock_crane():
    truss(square(0, 0, 0, 9), square(0, 0, 18, 6), 2, IRON, 1.2)
    with place(z=18, turn=28):
        box(0, 0, 0, 17, 13, 12, ribs("#f2b33d")).windows(2, 1).gable(4, ribs(RUST), 1.2)
        truss([(7, -4, 1), (7, 4, 1), (5, 0, 9)], [(34, -1, 33), (34, 1, 33), (33, 0, 35)], 5, "#f2b33d")
        tube([(-6, 0, 14), (-3, 0, 28), (34, 0, 35), (34, 0, 12)], .35, INK, smooth=False)
        post(-3, 0, 14, 14, .7, IRON)
        crate(34, 0, 5, 7)
    for x, y, z in ((6, 18, 0), (13, 17, 0), (9, 17.5, 6)):
        crate(x, y, z)
    barrel(19, 8)


@age.building(196, 44, z=-15, scale=1.3)
def steamship():
    hull(88, 23, 10, bands("#343c5e", RUST, 7.5, 4.5), sheer=4, stern=.6)
    (box(-6, 0, 9, 48, 14, 8, WHITE).windows(8, 2, w=2.6, h=3.4, arch="round", trim=None).cornice(PALE_WOOD, 1.2, 1)
     .railing(h=3))
    box(12, 0, 18, 10, 11, 7, WHITE).windows(2, 2, w=3, h=3.4, trim=None).cornice(RUST, .8, 1)
    for x in (-17, -3):
        drum(x, 0, 18, 3.8, 13, "#f2b33d").band(9, RUST, 2, .1).drum(3.9, 3, INK).effect("SHIPSMOKE")
    slab(arc(-6, 3, 12, 0, 180), 12.5, 5, WHITE, RUST)
    wheel(-6, 15.2, 4, 8, RUST, 12)
    post(30, 0, 10, 26, .6, WOOD)
    bunting((30, 0, 36), (44, 0, 15), count=4, sag=1)
    flag(-40, 0, 13, RED)


@age.building(178, -46, scale=1.15)
def factory():
    (box(0, 0, 0, 66, 34, 25, BRICK).door(-8, 11, 14, ribs(RACING), trim=SAND)
     .windows(6, 3, 7, 6, 13, grid("#ffdf8e", IRON, 2.2), "round", SAND).cornice(SAND, .8))
    for x in spread(4, 66):
        slab([(x - 8.2, 27), (x + 8.2, 27), (x + 8.2, 37)], 0, 34, BRICK, SLATE)
        face([(x + 8.4, y, z) for y, z in ((-15, 28), (15, 28), (15, 35.5), (-15, 35.5))], grid("#a9dcf5", WHITE, 4))
    for x, h in ((-12, 66), (14, 74)):
        (drum(x, -22, 0, 6, h, BRICK, top_r=3.8).band(h - 12, SAND, 2.5, .3).cornice(SAND, 1, top=INK)
         .effect("FACTORYSMOKE"))
    for y in (4, 11):
        barrel(39, y, paint=RACING)


@age.building(-290, 2)
def airship():
    truss(square(0, 0, 0, 8), square(0, 0, 104, 1.5), 9, RACING, 1.1)
    drum(0, 0, 104, 4, 2, RUST).cone(3, 7, GOLD)
    with place(28, -28, 108, turn=45, scale=.9):
        with place(lean=90):
            lathe(0, 0, 0, [(0, -44), (9, -35), (13.5, -10), (12, 14), (5, 34), (0, 42)],
                  stripes("#fbe9c6", "#efd3a2", 7))
            for z, r in ((-25, 12.1), (12, 12.4)):
                lathe(0, 0, z, [(r, -2), (r + .2, 2)], RUST)
        for tilt in (0, 90):
            with place(tilt=tilt):
                slab([(24, 0), (34, 14), (42, 14), (39, 0), (42, -14), (34, -14)], 0, 1, RUST)
        box(-6, 0, -21, 22, 7, 6, WOOD).windows(5, 1, w=2.4, h=2.6, paint=LAMP, trim=None)
        for x in (-15, -6, 3):
            post(x, 3, -15, 5, .35, INK)


@age.building(-2, -38, scale=.94)
def clock_tower():
    stone, roof = ribs("#efcd8c"), shingles("#4f8f9a")
    for x, y, w, d, front in ((-24, -4, 36, 22, False), (-4, -24, 22, 36, True)):
        hall = (box(x, y, 0, w, d, 27, stone)
                .windows(round(w / 8), round(d / 8), 4, 3.6, 8, arch="pointed", trim=SAND, rows=2, step=12))
        hall.cornice(SAND, .8).gable(12, roof, 0, front)
    for x, y in ((-42, 7), (7, -42)):
        drum(x, y, 0, 3.4, 36, stone, sides=8).cornice(SAND, .7).cone(3.6, 12, roof, 8)
    shaft = (box(4, 4, 0, 23, 23, 72, stone).door(w=9, h=15, arch="pointed", trim=SAND)
             .windows(3, 3, 23, 2.6, 11, arch="pointed", trim=None, rows=3, step=16))
    dial = (shaft.band(19, SAND).band(36, SAND, 1).band(52, SAND, 1).cornice(SAND, 2).box(27, 27, 24, "#e3b76c")
            .clock(9.5, dial=glowing("#fff6da", .3)))
    belfry = dial.cornice(SAND).box(22, 22, 7).windows(5, 5, w=2, h=5, paint=INK, arch="round", trim=None)
    (belfry.hip(11, roof, 1.5, 7).box(9, 9, 6, GOLD).windows(2, 2, w=2, h=4, paint=INK, trim=None).hip(17, roof, 1.2)
     .finial(6))
    for x, y in corners(13):
        cone(4 + x, 4 + y, 100, 2, 11, GOLD)
    visitors((0, 27), (8, 30), (28, 6))
