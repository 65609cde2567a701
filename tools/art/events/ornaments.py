"""Winter things, each about 100 units across, that differ in outline as well as in colour."""
from cards.emblems import fir
from draw import around, at, box, disc, fill, gleam, glow, line, mirrored, oval, polar, rod, scatter, solid, star
from interface.items import bow
from palette import BLUE, CREAM, GOLD, GREEN, INDIGO, INK, ORANGE, PINK, PURPLE, SKY, TEAL, WHITE, WOOD

BERRY, BISCUIT, COAL = "#e6323c", "#cf8a48", "#3d4260"


def _eyes(x, y, radius=3):
    return mirrored(fill(disc(x, y, radius), INK) + fill(disc(x - radius * .25, y - radius * .35, radius * .33), WHITE))


def bell():
    return (solid(disc(0, 39, 10), ORANGE) + solid("M0 -38C34 -38 24 8 42 26Q46 36 34 36H-34Q-46 36 -42 26C-24 8 -34 -38 0 -38Z", GOLD, depth=6,
                                                   over=line("M-40 22Q0 12 40 22", ORANGE, 4)) + gleam("M-20 6Q-19 -16 -12 -24") + at(0, -34, bow(BERRY), .6))


def candy_cane():
    cane = "M16 48V-22A20 20 0 0 0 -24 -22V-14"
    stripes = f'<path d="{cane}" fill="none" stroke="{BERRY}" stroke-width="16" stroke-dasharray="11 11" stroke-dashoffset="-3"/>'
    return at(0, 0, line(cane, "#8f2430", 21) + line(cane, WHITE, 16) + stripes + gleam("M12 44V-20", 2.5, .5), turn=16)


def snowman():
    return (mirrored(line("M24 14L44 0M37 5L40 -6", "#7d4522", 3.5)) + solid(disc(0, 24, 28), WHITE, depth=6) + solid(disc(0, -14, 21), WHITE)
            + rod("M-17 2Q0 12 17 2M10 7L14 24", BERRY, 7, 1.6) + _eyes(8, -17, 2.6) + solid("M-1 -13L16 -8L-1 -6Z", ORANGE, 1.2, 1)
            + fill(disc(-2, 24, 2.8) + disc(-2, 36, 2.8), COAL) + solid(box(-14, -52, 28, 24, 3), COAL, 1.6, over=fill(box(-14, -38, 28, 6), BERRY))
            + rod("M-21 -29H21", COAL, 4, 1.4))


def stocking():
    patches = fill(disc(-32, 36, 17) + disc(32, 30, 16), GOLD) + line("M-10 -12l8 6l8 -6l8 6l8 -6l8 6", WHITE, 3)
    return at(0, 0, solid("M-10 -30H28V18Q28 36 10 42L-18 50C-42 54 -46 24 -24 18L-10 12Z", GREEN, over=patches) + solid(box(-16, -48, 50, 22, 8), WHITE), turn=8)


def gingerbread():
    limbs = "M-33 -2L0 -6L33 -2M-19 39L-4 8H4L19 39"
    icing = mirrored(line("M31 -10l-3 4l3 4l-3 4M24 30l-4 0l-2 5l-6 1", WHITE, 2.5))
    return (rod(limbs, BISCUIT, 21) + solid(disc(0, -28, 21), BISCUIT) + fill(box(-15, -12, 30, 30, 8), BISCUIT) + icing + _eyes(8, -32)
            + line("M-8 -22Q0 -15 8 -22", WHITE, 3) + fill(disc(0, 0, 4), BERRY) + fill(disc(0, 13, 4), GREEN))


def wreath():
    berries = "".join(solid(disc(*polar(33, turn), 4.2), colour, 1, 1) for turn, colour in zip(range(-120, 121, 40), (BERRY, GOLD) * 4))
    return around(12, solid(oval(0, -33, 15, 13), "#35a866", 2)) + berries + at(0, 40, bow(BERRY), .68)


def pointed_hat():
    return (solid("M-36 26C-32 -20 -8 -46 14 -42Q36 -36 42 -6L32 -2Q26 -16 20 -18Q30 4 32 26Z", BERRY, depth=6) + solid(box(-45, 18, 86, 25, 12), WHITE)
            + solid(disc(39, 2, 11), WHITE))


def bauble(colour=PURPLE):
    bands = line("M-40 6l10 -8l10 10l10 -8l10 10l10 -10l10 8l10 -10l10 8", GOLD, 4.5) + line("M-36 24Q0 40 36 24", WHITE, 4, dash="0.1 9")
    return (line(disc(0, -42, 6), "#b98a2a", 3) + solid(box(-10, -38, 20, 13, 3), GOLD, 2, 2) + solid(disc(0, 10, 39), colour, depth=6, over=bands)
            + gleam("M-27 -8Q-21 -19 -9 -21"))


def reindeer():
    antler = rod("M12 -20Q26 -28 28 -48M22 -29Q36 -28 43 -40M26 -38L16 -47", "#f0d29a", 5.5, 2)
    return (mirrored(antler + solid("M20 -12Q36 -24 46 -10Q34 2 20 -2Z", WOOD, 2)) + solid("M-25 0C-28 -34 28 -34 25 0C30 58 -30 58 -25 0Z", WOOD)
            + fill(oval(0, 27, 19, 15), "#f0d29a") + _eyes(11, 2, 3.8) + solid(disc(0, 23, 10), BERRY, 1.6) + fill(disc(-3, 19, 2.6), WHITE))


def mitten():
    return at(0, 0, solid("M-22 28V14C-50 -2 -42 -24 -24 -10C-28 -62 34 -62 30 -10L26 28Z", PINK, over=at(4, -12, around(3, line("M0 -13V13", WHITE, 3.5))))
              + solid(box(-28, 24, 60, 22, 8), WHITE), turn=12)


def candle():
    return (glow(0, -32, 30, GOLD) + rod("M30 36C52 34 50 12 34 22", GOLD, 4, 2) + solid(box(-15, -14, 30, 52, 4), CREAM, over=fill("M-15 -14H15V0Q10 8 6 0Q0 18 -5 0Q-10 4 -15 -2Z", "#ffd98a"))
            + solid("M-38 32H38Q32 48 0 48Q-32 48 -38 32Z", GOLD) + solid("M0 -54C6 -42 13 -36 11 -27A11 10 0 0 1 -11 -27C-13 -36 -4 -42 0 -54Z", ORANGE, 1.6,
                                                                             over=fill(oval(0, -25, 5, 8), "#fff5c4")))


def cocoa():
    return (line("M-16 -26q-8 -7 0 -13t0 -12M8 -26q-8 -7 0 -13t0 -12", WHITE, 4.5) + rod("M24 -2C54 -8 52 32 22 28", TEAL, 8)
            + solid("M-38 -12H28V24Q28 46 6 46H-16Q-38 46 -38 24Z", TEAL, over=at(-5, 20, fill(star(15, 7), WHITE))) + solid(oval(-5, -12, 33, 8), "#7d4522", 2, 1)
            + scatter(solid(box(-6, -5, 12, 10, 3), WHITE, 1.2, 1), (-16, -15, 1, -14), (6, -15, 1, 18)))


def penguin():
    front = fill(oval(0, 20, 23, 26) + disc(-10, -18, 13) + disc(10, -18, 13) + box(-16, -16, 32, 30), WHITE)
    return (mirrored(solid(oval(15, 45, 13, 6), ORANGE, 1.6, 1) + solid("M26 -8Q50 10 44 26Q32 22 26 12Z", COAL))
            + solid("M0 -48C30 -48 30 -16 33 14C36 56 -36 56 -33 14C-30 -16 -30 -48 0 -48Z", COAL, over=front) + _eyes(10, -20, 3.4)
            + solid("M-7 -13H7L0 -4Z", ORANGE, 1.2, 1) + rod("M-27 -2Q0 10 27 -2", GOLD, 6, 1.5))


def sleigh():
    return (solid(box(-24, -30, 26, 30, 3), GREEN, 2, over=fill(box(-14, -30, 6, 30), GOLD)) + solid(box(2, -18, 20, 20, 3), BLUE, 2)
            + rod("M-44 40H30Q52 38 46 20M-24 24V40M16 24V40", GOLD, 4.5, 2)
            + solid("M-48 -28Q-26 -30 -24 -12Q-20 0 4 0Q24 0 28 -14Q38 -20 42 -12Q40 26 16 26H-20Q-44 24 -42 -14Z", BERRY, over=line("M-34 -8Q-30 16 -10 16H14Q28 14 32 0", GOLD, 2.5)))


def drum():
    return (mirrored(rod("M-6 -18L34 -42", "#f0d29a", 4, 1.6) + solid(disc(36, -43, 6), BERRY, 1.6, 1))
            + solid("M-40 -8H40V32Q0 58 -40 32Z", INDIGO, over=line("M-40 0L-27 38L-13 6L0 44L13 6L27 38L40 0", WHITE, 3)) + rod("M-39 32Q0 56 39 32", GOLD, 6, 1.6)
            + solid(oval(0, -8, 41, 14), GOLD, 2, 1) + fill(oval(0, -9, 35, 10), CREAM))


def cabin():
    return (solid(box(18, -42, 13, 26), BERRY, 2) + solid("M-34 44V-4L0 -34L34 -4V44Z", BISCUIT, over=line("M-34 8H34M-34 20H34M-34 32H34", WOOD, 1.6))
            + rod("M-43 2L0 -38L43 2", WHITE, 11) + solid("M-24 44V24a9 9 0 0 1 18 0V44Z", BERRY, 1.6) + solid(box(6, 14, 19, 17, 2) + disc(0, -10, 6), "#ffe27a", 1.6, 1))


def moon():
    return (solid("M10 -46A46 46 0 1 0 44 22A38 38 0 0 1 10 -46Z", "#ffe58a", depth=5) + line("M-28 0q5 6 11 1M-14 22q8 6 14 0", "#a86c1e", 2.6)
            + fill(oval(-28, 14, 6, 4), PINK, .5) + at(28, -14, solid(star(14, 7), WHITE, 1.5, 1)))


def snow_globe():
    inside = fill(oval(0, 30, 40, 14), WHITE) + at(0, -6, fir(), .6) + fill(disc(-24, -14, 2) + disc(24, -20, 2) + disc(27, 2, 2) + disc(-28, 6, 2), WHITE)
    return (solid(disc(0, -8, 40), SKY, over=inside) + gleam("M-31 -18Q-27 -34 -12 -39") + solid("M-28 28H28L36 48H-36Z", BERRY, over=line("M-34 40H34", GOLD, 3)))
