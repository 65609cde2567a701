"""Christmas: a snowed-in square on a starry night, gathered round the great tree."""
from ..kit import *

age = Age(Light((.66, .72, .90), (.33, .26, .08)))
FIR, BERRY, GINGER, CANE = "#2a9a68", "#e5394a", "#c07a42", bands("#e5394a", WHITE, 2.2)
BULBS = tuple(glowing(colour) for colour in ("#ffe07a", "#ff7a8a", "#8fe6ff", "#b4ff8f"))


@age.sky
def sky(sky):
    sky.air("#6fd0d0", "#23729f", "#16305f")
    sky.stars(150, 290)
    sky.moon(112, 336, 26)
    sky.peaks("#5f9fc6", "#7fcbd6", (30, 290), (230, 285), (520, 300), (670, 322), cap="#d6f0fa")
    sky.hills(226, 14, "#b4e0ee", "#7fc8dc", trees="#3f8fa6", conifers=True)
    sky.hills(120, 18, "#a2dae8", "#3cb2be", count=5, trees="#3796a6", conifers=True)


def candy_cane(x, y, size=1):
    with place(x, y, turn=45, scale=size):
        tube([(0, 0, 0), (0, 0, 7)] + [(a, 0, b) for a, b in arc(-3, 14, 3, 0, 190, count=7)], 1.1, CANE, smooth=False)


def present(x, y, z, size, paper, ribbon=YELLOW):
    box(x, y, z, size, size, size * .85, paper)
    for w, d in ((size + .3, size * .2), (size * .2, size + .3)):
        box(x, y, z, w, d, size * .87, ribbon)
    for side in (-1, 1):
        ball(x + side * size * .13, y - side * size * .13, z + size * .98, size * .17, ribbon)


@age.ground
def ground(land):
    scallops = [(322 * k * cos(a), 107 * k * sin(a)) for a, k in zip(steps(0, 360, 43)[:-1], [1, 1, .9] * 14)]
    land.island(scallops, "#e6f0ff", ["#e6f1ff", "#8f9fc8", "#7583b0"], rough=1.2, lip=SNOW)
    land.paths("#bcc2e6", 18, [(-40, -10), (-130, 4), (-226, 24)], [(40, -10), (130, 4), (226, 24)],
               [(0, 0), (4, 50), (-6, 108)],
               [(-130, 4), (-160, -30)], [(130, 4), (150, -30)], kerb="#dfe8fb")
    land.plaza(0, -26, 96, "#d9c6d6", "#f7ecf4")
    land.flowers("#cfe0fa", count=70)
    grove(pine, (-276, -30, 1.2), (-240, -50, 1.4), (-304, 2, .9), (-104, -80, 1.3), (-76, -88, 1), (84, -86, 1.2),
          (240, -52, 1.4), (276, -30, 1.1),
          (306, 2, .8), leaf=FIR, snow=True)
    grove(candy_cane, (-20, 44), (28, 44), (-18, 94), (18, 94))
    grove(lamp_post, (-92, 14), (92, 14), (-186, 30), (186, 30), paint="#2f6f5c")


@age.foreground
def young_firs():
    grove(pine, (-200, 56, .7), (200, 56, .7), leaf=FIR, snow=True)


@age.building(-56, 76, turn=35, scale=1.3)
def snowman():
    for z, r in ((6.5, 8.4), (17.5, 6.2), (26, 4.7)):
        ball(0, 0, z, r, WHITE)
    hoop(0, 0, 22.4, 4, 1.3, BERRY)
    tube([(2.5, 4.5, 22), (4, 6.4, 15)], 1.2, bands(BERRY, WHITE, 2))
    drum(0, 0, 29.4, 5.4, .7, INK).drum(3.4, 5.5).band(.4, BERRY, 1.4, .1)
    tube([(0, 4, 26.4), (1, 10, 26)], (1, .1), ORANGE)
    for _ in both_sides():
        ball(1.7, 3.9, 28, .65, INK)
        tube([(5, 0, 19), (11, 0, 22), (13, 0, 27)], .5, DARK_WOOD)
    for y, z in ((6.1, 18.5), (7, 11.5), (8.3, 8)):
        ball(0, y, z, .8, INK)
    person(-14, 4, TEAL, hat=BERRY)


@age.building(62, 74, scale=1.25)
def presents():
    present(0, 0, 0, 15, BERRY)
    present(0, 0, 13, 9, dots(TEAL, WHITE, 3), WHITE)
    present(-5, 14, 0, 9, PURPLE, PINK)
    present(14, -3, 0, 10, stripes(GREEN, "#8fd66a", 1.6), BERRY)
    present(10, 12, 0, 6.5, YELLOW, BLUE)


@age.building(-138, 58, turn=-32, scale=1.25)
def sleigh():
    with place(0, -14, turn=90):
        slab(curve([(-14, 12), (-12, 5), (-4, 3), (8, 3), (13, 8), (14, 17), (9, 16), (4, 10), (-7, 9)], True), 0, 12,
             BERRY, GOLD)
        for y in (-6, 6):
            tube([(14, y, .8), (-10, y, .8), (-17, y, 3), (-16, y, 7)], .8, GOLD)
        ball(9, 0, 19, 6, "#c99560")
    person(0, -14, BERRY, z=8, hair=WHITE, size=1.7)
    ball(1, -11.6, 18.4, 2.3, WHITE)
    drum(0, -14, 22.4, 3, 1, WHITE).cone(2.7, 6, BERRY)
    with place(0, 16, scale=1.1):
        y, z = beast("#b9794a", legs=7, neck=7, muzzle=CREAM)
        ball(0, y + 4.4, z - .4, 1.2, glowing("#ff4d5e"))
        for _ in both_sides():
            tube([(1, y, z + 2), (3, y - 2, z + 6), (3, y - 1, z + 10)], .5, CREAM)
            rod((3, y - 2, z + 6), (4, y - 5, z + 8), .45, CREAM)
            rod((3.4, 4, 11), (3, -22, 12), .3, BERRY)


@age.building(138, 58, scale=1.25)
def christmas_market():
    hut = (box(0, 0, 0, 32, 18, 19, boards("#b9794a")).windows(1, 0, 7, 24, 9, LAMP, trim=DARK_WOOD)
           .gable(10, shingles(FIR), 2, snow=True))
    hut.awning(BERRY, 14, reach=6).star(4, LAMP)
    box(0, 13, 0, 28, 6, 6, ribs(WOOD), top=WHITE)
    for x, colour in zip(spread(5, 24), (BERRY, YELLOW, TEAL, PINK, GREEN)):
        ball(x, 14, 7.8, 1.9, shiny(colour))
    tube([(16.4, y, z) for y, z in arc(0, 13, 3.6)], 1.2, dots(FIR, BERRY, 2.2), smooth=False)
    person(-6, 23, PURPLE, hat=WHITE)


@age.building(-242, 12, scale=1.3)
def gingerbread_house():
    house = box(0, 0, 0, 28, 30, 16, GINGER).door(paint=BERRY, trim=WHITE).windows(3, 2, paint=LAMP, arch="round")
    (house.gable(19, shingles("#ff9fb8", 1.3, WHITE), 3, front=True, verge=WHITE)
     .chimney(7, -7, 1, bands(BERRY, WHITE, 2)))
    slab(star(0, 23, 4), 15, 1, LAMP)
    for y, colour in zip(spread(5, 34), (BERRY, GREEN, YELLOW, PURPLE, TEAL)):
        ball(0, y, 38, 2.4, shiny(colour))
    for x, y in corners(14, 15):
        post(x, y, 0, 15, 1.5, CANE)
    for x, colour in ((-12, TEAL), (13, PINK)):
        post(x, 24, 0, 8, .45, WHITE)
        ball(x, 24, 10, 3, swirl(colour, WHITE, 2.4))


@age.building(240, 16, scale=1.25)
def carousel():
    drum(0, 0, 0, 24, 3, BERRY, top=CREAM).drum(5, 23, stripes(TEAL, GOLD.colour, 2))
    for (x, y, turn), coat in zip(around(6, 17, 15), (WHITE, PINK, "#9fdcff") * 2):
        post(x, y, 3, 23, .5, GOLD)
        with place(x, y, 5, turn + 90, .72):
            beast(coat, neck=6)
    top = drum(0, 0, 26, 24, 3.5, zigzag(GOLD.colour, BERRY, 2.5, 3.5))
    top.pagoda(15, stripes(BERRY, WHITE, 6.5), 1, hips=GOLD).flag(YELLOW, 8)
    for x, y, _ in around(20, 24.6):
        ball(x, y, 26, 1.1, LAMP)


@age.building(-166, -46, turn=18, scale=1.3)
def nativity():
    box(0, 0, 0, 36, 24, 1, thatch("#f0cc70"))
    box(0, -10, 0, 34, 2, 22, boards("#e2a95c"))
    pavilion(0, 0, 0, 34, 22, 24, WOOD, 1.3).gable(10, thatch("#d9a855"), 2.5, front=True, wall=ribs(WOOD), snow=True)
    box(0, 9, 1, 6, 4, 3.4, WOOD, taper=1.3)
    ball(0, 9, 5.2, (3.2, 1.9, 1.5), glowing("#fff6dc"))
    ball(-2.2, 9, 6, 1.3, SKIN)
    person(-8, 8, "#5b9be8", z=1, hair="#a9d0ff", size=1.35)
    person(8, 7, "#b9794a", z=1, size=1.55)
    with place(21, 17, turn=-80, scale=.7):
        beast(WHITE, 6, 4.6, 3, muzzle=IRON)
    post(0, 12, 36, 8, .5, GOLD)
    slab(star(0, 48, 7.5, 8, .42), 12, 1.2, glowing("#fff0a8"))
    effect("JESUS", 0, 12, 48)


@age.building(166, -48, scale=1.2)
def toy_workshop():
    hall = (box(-4, 0, 0, 46, 28, 22, boards(BERRY)).timber(1, 1, WHITE)
            .windows(4, 2, h=8, paint=LAMP, shutters=FIR, w=4))
    hall.gable(16, shingles(FIR), snow=True).chimney(-12, 0, 9)
    porch = box(6, 14, 0, 18, 14, 38, CREAM).door(w=9, h=13, paint=ribs(FIR), trim=GOLD).timber(1, 1).clock(5, 28)
    porch.hip(20, shingles(FIR), 3).star(3.6, LAMP)
    bunting((-29, 17, 20), (-4, 17, 20), BULBS, 6, 2, 1.1)
    present(-16, 22, 0, 7, BLUE)
    present(25, 12, 0, 6, YELLOW, BERRY)


@age.building(0, -30)
def great_tree():
    drum(0, 0, 0, 30, 4, bricks(BERRY), top=SNOW).drum(6, 12, DARK_WOOD)
    for tier in range(6):
        r, z = 42 - tier * 6.4, 15 + tier * 19
        rows = [[(x * k, y * k, z + rise - (i % 2) * droop) for i, (x, y, _) in enumerate(around(24, r, tier * 9))]
                for k, rise, droop in ((1, 2, 4), (.66, 13, 2), (.3 if tier < 5 else 0, 30, 0))]
        sheet([row + row[:1] for row in rows], lighter(FIR, tier * .035), smooth=False)
        garland = [(r * .93 * sin(a), r * .93 * cos(a), z + 7 - 3 * abs(sin(a * 3))) for a in steps(-60, 150, 43)]
        tube(garland, .9, GOLD, smooth=False)
        for i, (x, y, _) in enumerate(around(16 - tier * 2, r * .78, tier * 23)):
            bauble = shiny((BERRY, "#f7f7ff", BERRY, "#5bb4ff")[(i // 2 + tier) % 4], .7)
            ball(x, y, z + 12, *((2.7, bauble) if i % 2 else (1.7, BULBS[0])))
    with place(z=143, turn=38):
        slab(star(0, 0, 10), 0, 3, glowing("#ffe36b"))
        effect("CHRISTMASTREE")
    for (x, y, _), paper in zip(around(11, 37, -10)[:4], (BLUE, YELLOW, PURPLE, TEAL)):
        present(x, y, 0, 8, paper, BERRY if paper == YELLOW else WHITE)
    visitors((22, 50), (29, 46), (-20, 52), (54, -4))
