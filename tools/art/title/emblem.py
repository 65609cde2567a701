"""The kestrel, and the lettering of the title and of a win."""
from cards.faces import COLOURS, RANKS
from draw import (around, at, clip, disc, faint, fill, gleam, glow, halo, headline, line, mirrored, oval, rod, scatter, solid,
                  sunburst, tile, twinkle, words)
from interface import items
from palette import CREAM, GOLD, NAVY, PAPER, RED, TEAL, WHITE, lit, shade
from suits import SUITS

RUST, SLATE, BUFF, SOOT = "#dd7a35", "#8fa6cc", "#ffe8c2", "#46405c"


def _feather(length, width, colour, over=""):
    """Points up from the origin."""
    return solid(f"M0 0C{-width} {-length * .3} {-width} {-length * .85} 0 {-length}C{width} {-length * .85} {width} {-length * .3} 0 0Z", colour, 1.8, 2.5, over)


def _wing():
    """The right one, raised from a shoulder at the origin."""
    roots = ((8, 16, 128, 56), (20, 8, 116, 64), (32, -2, 103, 72), (42, -14, 89, 80), (50, -26, 75, 88), (54, -38, 60, 98), (56, -48, 45, 106), (54, -54, 30, 104))
    flight = "".join(at(x, y, _feather(length, 17, SOOT if turn < 80 else "#b85c2a", line(f"M-14 {-length * .7}h28M-14 {-length * .52}h28", BUFF, 2.5, .4)), turn=turn)
                     for x, y, turn, length in roots)
    coverts = "".join(at(x - 4, y, _feather(length * .52, 15, RUST, fill(oval(0, -length * .38, 3, 4), SOOT)), turn=turn) for x, y, turn, length in roots)
    return flight + coverts + solid("M-10 -16C14 -18 26 -50 52 -68C72 -62 56 -20 36 0Q20 20 -6 24Z", lit(RUST, .12), 1.8,
                                    over=scatter(fill("M-3.5 -2H3.5L0 5Z", SOOT), (20, -6), (34, -22), (46, -42), (10, 8)))


def _head():
    eye = (fill(disc(16, -3, 10), GOLD) + fill(disc(15.6, -3, 8.2), "#231c2b") + fill(disc(13, -6, 2.8), WHITE)
           + line("M7 -13Q17 -18 27 -12", shade(SLATE, .5), 2.6))
    bib = fill("M-22 40Q-16 14 0 6Q16 14 22 40Z", CREAM) + mirrored(fill("M24 10Q34 4 40 6V30H28Q22 20 24 10Z", CREAM))
    return (solid("M-36 4C-40 -48 40 -48 36 4C34 40 -34 40 -36 4Z", SLATE, 2, over=bib) + mirrored(eye)
            + solid("M-8 4Q0 -4 8 4Q7 16 0 23Q-7 16 -8 4Z", GOLD, 1.4, 1, fill("M-8 11H8L0 24Z", SOOT)) + gleam("M-24 -19Q-17 -28 -6 -29", 3, .55))


def kestrel():
    """Hovering and seen from the front, about 340 wide."""
    tail = "".join(at(0, 40, _feather(92, 15, SLATE, fill("M-20 -84h40v17h-40Z", SOOT) + fill("M-20 -94h40v10h-40Z", CREAM)), turn=180 + turn)
                   for turn in (-36, 36, -18, 18, 0))
    spots = scatter(fill("M0 -4Q4 3 0 5Q-4 3 0 -4Z", "#8a4a2a"), (-16, 8), (0, 12), (16, 8), (-9, 26), (9, 26), (-20, 30, .8), (20, 30, .8), (0, 42))
    feet = mirrored(rod("M13 58V70M13 68L6 76M13 68L20 76M13 68V78", GOLD, 4, 1.5))
    return (tail + mirrored(at(24, -8, _wing())) + feet + solid("M-32 -22C-46 20 -26 62 0 68C26 62 46 20 32 -22Z", BUFF, 2, 5, spots)
            + at(0, -42, _head(), 1.08, -5))


def ace(suit):
    colour = COLOURS[suit]
    return (solid(tile(70, 98, 8), PAPER, 1.6, 2) + at(-21, -33, line(RANKS[0], colour, 5), .62) + at(0, 6, fill(SUITS[suit], colour), .42))


def _roundel(radius):
    sky = disc(0, 0, radius - 15)
    studs = around(28, fill(disc(0, 7.5 - radius, 2.4), shade(GOLD, .3)))
    return (solid(disc(0, 0, radius), GOLD, 3, 5) + studs + line(sky, shade(GOLD, .55), 4) + fill(sky, halo("#63dccb", TEAL, "#0c7287"))
            + clip(sky, faint(.14, sunburst(radius, WHITE, 16))))


def emblem():
    aces = "".join(at(x, y, ace(suit), .88, turn) for suit, x, y, turn in (("S", -92, 98, -30), ("C", 92, 98, 30), ("H", -34, 124, -10), ("D", 34, 124, 10)))
    return _roundel(146) + at(0, -14, kestrel()) + aces


def icon():
    plate = tile(244, 244, 54)
    scene = (fill(plate, halo("#63dccb", TEAL, "#0c7287")) + faint(.14, sunburst(200, WHITE, 16)) + at(-58, -26, ace("S"), 1.35, -20)
             + at(58, -26, ace("H"), 1.35, 20) + at(0, 112, kestrel(), 2))
    return clip(plate, scene) + line(plate, GOLD, 9)


def name():
    ribbon = mirrored(solid("M140 46H226L208 74L226 102H140Z", shade(RED, .2), 2)) + solid("M-176 36Q0 52 176 36V92Q0 108 -176 92Z", RED, 2)
    return (ribbon + at(0, 72, words("SOLITAIRE", 34, CREAM, spacing=7)) + at(0, -30, words("Kestrelmoor", 102, CREAM, CREAM, 14, -1))
            + at(0, -23, words("Kestrelmoor", 102, CREAM, CREAM, 14, -1)) + at(0, -30, headline("Kestrelmoor", 102, GOLD, NAVY, -1)))


def you_win():
    leaves = "".join(at(0, 10, at(0, 186, at(0, 0, _feather(44, 15, "#6cc65a"), turn=60) + at(0, 0, _feather(40, 14, "#4db553"), turn=112)), turn=-turn)
                     for turn in range(98, 10, -12))
    stars = scatter(items.points(), (-104, -122, .5, -20), (104, -122, .5, 20))
    return (glow(0, 0, 200, "#fff3b0", .9) + sunburst(200, halo(WHITE, "#fff3b0c0", "#fff3b000"), 16) + at(0, -22, mirrored(leaves), .98) + stars
            + at(0, -140, items.crown(), .95) + at(0, -44, headline("YOU", 96, WHITE, "#8f2418", 2)) + at(0, 62, headline("WIN!", 132, GOLD, "#8f2418"))
            + scatter(twinkle(0, 0, 14), (-150, -60), (156, -50, .8), (-56, 150, .8), (60, 144, .7)))


def invitation(call):
    """The badge on a shared picture, 250 by 80 units."""
    plate = tile(246, 76, 20)
    return (fill(plate, NAVY) + line(plate, GOLD, 3) + at(-85, 0, icon(), .23) + at(32, -16, words(call, 19, CREAM))
            + at(32, 13, words("Kestrelmoor", 26, GOLD)))
