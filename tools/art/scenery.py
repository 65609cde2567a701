"""Trees, houses and landmarks seen from the side, for the painted backdrops. Each stands on the origin."""
import random

from draw import around, at, box, disc, fill, line, mirrored, polygon, scatter
from palette import CREAM, GOLD, RED, WHITE, WOOD, lit, shade

WALL, STONE, SLATE, WINDOW = "#fbeed2", "#e3e0e6", "#4f79b3", "#46507d"


def strewn(body, count, area, sizes=(.7, 1.2), seed=0):
    """Copies at random places in `area` (x, y, width, height), the lower ones in front."""
    chance, (x, y, width, height) = random.Random(seed), area
    places = [(round(x + chance.random() * width), round(y + chance.random() * height), round(chance.uniform(*sizes), 2)) for _ in range(count)]
    return scatter(body, *sorted(places, key=lambda place: place[1]))


def tree(colour="#57b45c"):
    return (fill(box(-3, -18, 6, 19, 2), shade(WOOD, .15)) + fill(disc(0, -38, 19) + disc(-12, -26, 13) + disc(12, -26, 13), shade(colour, .2))
            + fill(disc(-3, -40, 16) + disc(-13, -29, 10), colour) + fill(disc(-8, -46, 6), lit(colour)))


def pine(colour="#2f8f68", snow=None):
    out = fill(box(-3, -10, 6, 11), shade(WOOD, .3))
    for foot, half in ((-8, 22), (-26, 17), (-43, 12)):
        top = foot - half * 1.3 - 8
        out += fill(polygon([(0, top), (half, foot), (-half, foot)], .06), colour) + fill(f"M0 {top + 2}L{half - 1} {foot}H3Z", shade(colour, .25))
        if snow:
            out += fill(f"M0 {top}l{half * .55} {half * .72 + 4.4}l{-half * .35} -2l{-half * .2} 3l{-half * .25} -3l{-half * .3} 2Z", snow)
    return out


def cottage(roof=RED, wall=WALL, window=WINDOW):
    return (fill(box(20, -62, 8, 20), shade(STONE, .35)) + fill("M-34 0V-28L-14 -50L6 -28V0Z", wall) + fill(box(6, -28, 38, 28), shade(wall, .16))
            + fill("M-14 -53H28L49 -26H7Z", roof) + line("M-37 -26L-14 -52L7 -27", shade(roof, .25), 4)
            + fill("M-20 0V-13a6 6 0 0 1 12 0V0Z", WOOD) + fill(disc(-14, -32, 4) + box(13, -20, 9, 10, 1.5) + box(29, -20, 9, 10, 1.5), window))


def _tower(width, height, roof):
    half, tip = width / 2, -height - width * 1.35
    return (line(f"M0 {tip}v-17", WOOD, 1.8) + fill(f"M0 {tip - 18}q8 -3 18 4q-9 1 -18 7Z", RED)
            + fill(box(-half, -height, width, height), STONE) + fill(box(half * .3, -height, half * .7, height), shade(STONE, .17))
            + fill(f"M{-half - 5} {-height}L0 {tip}L{half + 5} {-height}Z", roof) + fill(f"M{half * .3} {-height}L0 {tip}L{half + 5} {-height}Z", shade(roof))
            + fill(f"M-5 {28 - height}v-11a4 4 0 0 1 8 0v11Z", WINDOW))


def castle(roof=SLATE):
    merlons = "".join(box(x, -62, 9, 10) for x in range(-56, 56, 15))
    return (at(-34, 0, _tower(26, 104, roof)) + at(36, 0, _tower(26, 92, roof)) + _tower(42, 128, roof) + fill(box(-64, -54, 128, 54) + merlons, shade(STONE, .07))
            + scatter(_tower(30, 72, roof), (-70, 0), (70, 0)) + fill("M-18 0V-24a18 18 0 0 1 36 0V0Z", shade(STONE, .3))
            + fill("M-13 0V-23a13 13 0 0 1 26 0V0Z", WOOD) + mirrored(fill("M31 -44h13v24l-6.5 -5l-6.5 5Z", RED)))


def windmill():
    sail = line("M0 0V-58", WOOD, 3) + fill(box(1.5, -58, 15, 44), CREAM) + line("M2 -47H16M2 -36H16M2 -25H16", "#cdb48f", 1.2)
    return (fill("M-25 0L-15 -72H15L25 0Z", WALL) + fill("M8 0L5 -72H15L25 0Z", shade(WALL, .16)) + fill("M-19 -70Q0 -108 19 -70Z", RED)
            + fill("M-9 0V-14a6 6 0 0 1 12 0V0Z", WOOD) + at(0, -72, around(4, sail, 32) + fill(disc(0, 0, 4), GOLD)))


def sailing_boat(sail=WHITE):
    return (line("M0 -8V-70", WOOD, 2.5) + fill("M3 -68Q30 -44 32 -16H3Z", sail) + fill("M-3 -60L-28 -16H-3Z", GOLD)
            + fill("M-36 -11H38Q30 6 18 6H-22Q-32 2 -36 -11Z", RED) + line("M-44 8H46", WHITE, 2.5, .7))
