"""The Middle Ages: a market village by a mill stream, below the castle on its motte."""
from ..kit import *

age = Age()
PLASTER, ASHLAR = "#fbeed2", bricks("#dedbe0")
TILE, SLATE, STRAW = shingles("#e2654a"), shingles("#4f80c4"), thatch("#e9bd5c")


@age.sky
def sky(sky):
    sky.air("#f0f8e4", "#b4e2f4", "#6dbdf0")
    sky.sun(96, 372, 20)
    sky.clouds("#ffffff", (590, 290, 1.3), (130, 275, 1), (420, 470, .8))
    sky.peaks("#a3c3e2", "#d5ece6", (50, 315), (205, 300), (540, 310), (680, 335), cap="#f6fbff")
    sky.hills(226, 14, "#b2dfb6", "#9ad5b8", trees="#9bd2ac")
    sky.hills(125, 20, "#8dd0a4", "#45b4a6", count=5, trees="#72c29a")
    sky.birds(560, 370, "#5a86ad")


@age.ground
def ground(land):
    land.island([(-324, -2), (-270, -52), (-170, -88), (-60, -108), (60, -108), (180, -88), (280, -50), (324, 0),
                 (262, 50),
                 (160, 88), (50, 106), (-60, 106), (-170, 86), (-268, 48)], "#9bd768", ["#b9814f", "#9c6b48"],
                 rough=1.4)
    land.tufts("#7bbf55")
    land.flowers(WHITE, YELLOW, PINK)
    land.paths("#f0dca8", 20, [(-74, 4), (-40, 30), (30, 42), (110, 44), (190, 40), (240, 22)],
               [(-40, 30), (-130, 14), (-230, 14)],
               [(-130, 14), (-170, -30)], [(190, 40), (170, -20)], [(-40, 30), (10, 84)])
    land.paving(oval(-36, 44, 66), "#e9dcc0", smooth=True, size=7)
    land.river([(128, -112), (112, -60), (128, -10), (112, 40), (92, 78), (104, 120)], 32)
    land.river([(112, -56), (96, -18), (50, 2), (-10, 6), (-70, -6), (-104, -30), (-112, -60), (-84, -92), (-60, -112)],
               17)
    land.terrace(oval(-2, -54, 94), 9, [bricks("#b9b3b8", 1.3)], "#86c65c", rough=.5)
    with spot(-46, -15, turn=90):
        slab([(0, 8), (-26, 0), (-26, 1.4), (0, 9.4)], 0, 15, WOOD, boards(PALE_WOOD))
    with spot(113, 43, turn=38):
        arched_bridge(42, 13, 8, ASHLAR, "#eadfc8", "#c5c1cc")
    grove(pine, (-292, -22, 1.1), (-134, -86, 1.2), (268, -44, 1.3), (292, -22), (92, -94, 1.1), (238, -60, .9))
    grove(tree, (-232, -56, 1), (296, 10, .8), fruit=RED)
    grove(bush, (142, 82), (-92, 94), (-20, 98, .8), (70, 22), bloom=PINK)


@age.foreground
def orchard():
    grove(tree, (208, 66, .8), (-214, 64, .7), leaf="#7cc653")


@age.building(-12, 46, scale=1.25)
def well():
    drum(0, 0, 0, 8.5, 7, bricks(STONE, .7), top=WATER)
    hoop(0, 0, 7, 7.6, 1.3, "#e6e3e8")
    for x in (-8, 8):
        post(x, 0, 6, 15, .9, WOOD)
    rod((-10, 0, 15), (11, 0, 15), 1, PALE_WOOD)
    drum(0, 0, 9, 1.7, 3, WOOD, top_r=2.2)
    box(0, 0, 20, 17, 11, 1, WOOD).gable(6, TILE, 2)
    person(13, 9, BLUE, hair=YELLOW)


@age.building(-172, -40, scale=1.3)
def cottage():
    (box(0, 0, 0, 38, 25, 17, PLASTER).timber().door(-5).windows(4, 1, paint=LAMP, trim=DARK_WOOD).gable(16, STRAW, 3.5)
     .chimney(-9, paint=ASHLAR))
    box(24, 2, 0, 11, 16, 9, ribs(WOOD)).gable(6, STRAW, 1.5)
    fence([(-22, 16), (-22, 23), (-11, 23)], WHITE, 5, gap=4)
    bush(10, 18, .8, bloom=RED)


@age.building(-72, 44, scale=1.25)
def market():
    stall(-12, -8, RED)
    stall(8, 20, BLUE, (PALE_WOOD, PURPLE, YELLOW))
    barrel(-27, 4)
    crate(23, 24)
    person(-12, 8, GREEN)
    person(6, 33, PURPLE, hat=YELLOW)


@age.building(-168, 56, scale=1.15)
def wheat_farm():
    box(2, 4, 0, 42, 32, .8, "#a9784a")
    for y in spread(5, 30):
        for x in spread(11, 39):
            lathe(x + 2, y + 4, 0, [(.5, 0), (1.7, 5), (0, 8.5 + x * y % 1.5)], "#f4c94f"
                  if x * y % 2 < 1 else "#ffdc6e", 6, False)
    fence([(-21, 22), (25, 22), (25, -12)], PALE_WOOD, 5)
    box(-10, -22, 0, 24, 17, 13, ribs("#c4553f")).door(w=10, arch=None, trim=WHITE).gable(10, STRAW, front=True)
    lathe(13, -21, 0, [(7, 0), (6.5, 6), (3, 12), (0, 14)], STRAW)


@age.building(44, 80, scale=1.15)
def smithy():
    (box(-4, 0, 0, 26, 22, 15, bricks("#b9b4bd")).door(w=12, paint=glowing("#ff9a3c"), trim=IRON)
     .gable(11, shingles("#6b6f8c"), front=True))
    box(-10, -8, 0, 9, 9, 36, bricks("#c9705a", .7), taper=.7).cornice(STONE, .8, top=INK).effect("CHIMNEY")
    pavilion(17, 2, 0, 15, 18, 13, WOOD).hip(4, ribs(PALE_WOOD), 1.5)
    drum(4, 19, 0, 2.6, 3, WOOD).box(3, 2, 1.5, IRON).box(7, 2.8, 1.8, shiny(IRON))
    barrel(20, 6)
    person(-4, 19, DARK_WOOD)


@age.building(160, -26, scale=1.31)
def water_mill():
    house = box(0, 0, 0, 30, 26, 15, ASHLAR).windows(0, 2, arch="round")
    (house.box(33, 29, 14, PLASTER).timber(3, 3).windows(3, 3, shutters=None, trim=DARK_WOOD)
     .gable(15, TILE, front=True).chimney(7, -6, 0))
    for y in (17, 23):
        wheel(-6, y, 12, 13, DARK_WOOD, thickness=1.1)
    for x, z, _ in around(14, 13):
        rod((x - 6, 16.5, z + 12), (x - 6, 23.5, z + 12), 1.3, PALE_WOOD)
    for x in (-15, -7, 1):
        ball(x, 22, 0, 3, "#e6f9ff")


@age.building(-250, 6, scale=1.31)
def windmill():
    tower = (drum(0, 0, 0, 16, 9, ASHLAR, top_r=15).door(25).drum(14.5, 31, PLASTER, top_r=10)
             .windows(4, 9, start=70, trim=DARK_WOOD))
    tower.band(1, WOOD, 1.4, 3).cone(13, 16, TILE).flag(YELLOW, 7)
    with place(turn=22):
        sails(0, 16, 41, 31)
    for x, y in ((19, 4), (17, 10)):
        ball(x, y, 2.6, (2.8, 2.8, 3.6), "#ecdcb4")


@age.building(246, 16, scale=1.25)
def church():
    (box(-8, 0, 0, 38, 22, 20, PLASTER)
     .windows(4, 0, h=12, paint=lattice("#6fa5ec", YELLOW, 3), arch="pointed", trim=STONE).gable(14, TILE))
    tower = box(17, 2, 0, 16, 17, 36, ASHLAR).door(h=13).windows(1, 1, 21, paint=LAMP, arch="round").cornice()
    belfry = tower.box(14, 15, 12, PLASTER).windows(1, 1, w=6, h=9, paint=INK, arch="round").effect("CHURCHLIGHT")
    belfry.hip(25, TILE).cross()
    for x in (-26, -17, -8, 1):
        box(x, 12, 0, 2, 3.5, 13, STONE, taper=.7)


def turret(x, y, z, r, h, colour=RED):
    tower = drum(x, y, z, r, h, ASHLAR).windows(4, h - 13, 2.6, start=20).cornice("#efedf2", 1.6, 3)
    tower.cone(r + 3, r * 2.3, SLATE).flag(colour, 8)


@age.building(-2, -54, z=9, scale=1.1)
def castle():
    box(0, 0, 0, 68, 62, 23, ASHLAR, top="#c4bba8").windows(0, 3, 7, 6, 13, RED, trim=GOLD).battlements()
    gate = (box(0, 31, 0, 24, 12, 31, ASHLAR).door(w=12, h=18, paint=grid("#4a3430", IRON, 2.6), trim="#b5b1c0")
            .battlements())
    gate.windows(2, 0, 21, 3.6, 6.5, RED, trim=GOLD)
    keep = (box(-2, -4, 23, 36, 32, 28, ASHLAR).windows(3, 3, 12, h=9, paint=LAMP, arch="round", trim="#b5b1c0")
            .cornice("#efedf2").battlements())
    keep.box(25, 21, 12, PLASTER).windows(3, 2, w=3, arch="round").hip(22, SLATE).flag(YELLOW)
    turret(-17, 12, 23, 5.5, 42, YELLOW)
    turret(16, -19, 23, 6.5, 46, YELLOW)
    for (x, y), h in zip(corners(34, 31), (34, 38, 32, 38)):
        turret(x, y, 0, 9.5, h)
