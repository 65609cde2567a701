"""Each age's card back, and the marks that show on the empty places of its table."""
from draw import around, at, clip, disc, fade, faint, fill, ghost, line, mirrored, oval, plump, scatter, sprite, star, tile, twinkle
from palette import GOLD, WHITE, lit, mix, shade

from . import emblems
from .blank import HEIGHT, WIDTH, blank
from .faces import RANKS

CELL = 16  # units between the repeats of a pattern


def _stroke(outline, width=1.3):
    return line(outline, WHITE, width)


# In the order of the ages: ground colour, medallion colour, emblem and the motif of the pattern.
THEMES = (
    ("#a8602f", "#ffe9c2", emblems.mammoth, _stroke("M-8 2L-4 -2L0 2L4 -2L8 2", 1.6)),
    ("#2f55a4", "#cfe8ff", emblems.castle, _stroke("M-8 0L0 -8L8 0L0 8Z", 1) + fill(disc(0, 0, 1.5), WHITE)),
    ("#7d3f3a", "#ffe7bd", emblems.locomotive, _stroke(disc(0, 0, 2.8), 1.6) + around(8, _stroke("M0 -3.5V-5", 1.6))),
    ("#f0714f", "#c4f1f7", emblems.palm, _stroke("M-8 0Q-4 -5 0 0T8 0", 1.6)),
    ("#4d2a7d", "#2a1747", emblems.pumpkin, mirrored(fill("M0 -1L1.5 -3L2 -1Q5 -4 8 0Q5 -1 4 2Q2 0 0 4Z", WHITE))),
    ("#1873b8", "#fff3cf", emblems.globe, _stroke(disc(0, 0, 8), .9)),
    ("#c22736", "#fff6e3", emblems.fir, around(3, _stroke("M0 -4V4", 1.2))),
    ("#26296b", "#4b48b0", emblems.rocket, twinkle(0, 0, 4.5) + fill(disc(7, 3, .9), WHITE)),
    ("#dd6b92", "#fff5ee", emblems.torii, around(5, fill(oval(0, -3, 1.7, 2.3), WHITE))),
    ("#3d9bd6", "#eaf9ff", emblems.snowflake, _stroke("M0 -5L4.3 -2.5V2.5L0 5L-4.3 2.5V-2.5Z", 1.1)),
    ("#22407c", "#fff6e8", emblems.torch, fill(star(5, 2.1), WHITE)),
    ("#b31f24", "#ffe9a8", emblems.lantern, _stroke("M-5 4V-4H5V4H-1.5V0H1.5", 1.1)),
    ("#14799e", "#fffaf0", emblems.tulip, _stroke(star(6, 4.2, 8, 0), 1)),
    ("#5d5bb5", "#e3f2ff", emblems.iron_tower, fill(oval(0, -1, 1.5, 4.5), WHITE) + mirrored(_stroke("M.5 3Q3 -3 5 0M0 2.5H2.5", 1.2))),
    ("#7f2f8f", "#fff0bf", emblems.lotus, _stroke("M0 -7Q1 -2 5 1Q4 5 0 6Q-4 5 -5 1Q-1 -2 0 -7Z", 1.1)),
    ("#d98a17", "#fff6dd", emblems.fan, around(4, _stroke(oval(0, -3.4, 2, 2.8), 1))),
    ("#1d6b4d", "#ffedc4", emblems.nesting_doll, _stroke("M-6 4C-6 -6 6 -6 5 1C4 5 -1 4 0 0", 1.2)),
)


def _pattern(motif):
    return scatter(motif, *((column * CELL + row % 2 * CELL / 2, row * CELL * .75) for row in range(-6, 7) for column in range(-4, 4)))


def back(colour, medallion, emblem, motif):
    field, trim = tile(WIDTH - 8, HEIGHT - 8, 5.8), mix(GOLD, WHITE, .4)
    frame = tile(WIDTH - 16, HEIGHT - 16, 3)
    return (blank() + fill(field, fade(lit(colour, .08), shade(colour, .18))) + clip(frame, faint(.24, _pattern(motif))) + line(frame, trim, 1.1, .75)
            + scatter(twinkle(0, 0, 6, trim), (0, -43), (0, 43)) + fill(disc(0, 1.5, 34), shade(colour, .5), .6) + fill(disc(0, 0, 33), trim)
            + fill(disc(0, 0, 30.5), fade(lit(medallion, .3), medallion)) + at(0, 0, emblem, .53))


def _slot(mark, emblem):
    well = tile(WIDTH - 4, HEIGHT - 4, 8)
    return fill(well, "#0c1a33", .16) + line(well, WHITE, 2, .42) + faint(.5, at(0, -19, mark)) + at(0, 32, ghost(emblem, .6), .42)


def sprites():
    recycle = line("M19 6A20 20 0 1 1 12 -15", WHITE, 7.5) + plump("M23 -23V-5H5Z", WHITE, 3)
    marks = {"A": at(0, 0, line(RANKS[0], WHITE, 4), 1.7), "K": at(0, 0, line(RANKS[12], WHITE, 4), 1.7), "Refresh": recycle}
    for age, (colour, medallion, emblem, motif) in enumerate(THEMES):
        yield sprite(f"{age}_Back", WIDTH, HEIGHT, back(colour, medallion, emblem(), motif))
        for name, mark in marks.items():
            yield sprite(f"{age}_{name}", WIDTH, HEIGHT, _slot(mark, emblem()))
