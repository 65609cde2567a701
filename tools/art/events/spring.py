"""The spring event's letters, its lucky bag and a bough of blossom."""
from draw import around, at, box, disc, fade, fill, gleam, glow, line, mirrored, oval, rod, scatter, solid, sprite, twinkle, words
from palette import BLUE, GOLD, GREEN, ORANGE, PINK, PURPLE, WHITE, lit, shade

# The words are the five groups from which letters drop.
WORDS = (("JOY", PINK), ("IN", ORANGE), ("EACH", BLUE), ("SPRING", GREEN), ("AFTERNOON", PURPLE))
SILK = "#f2578f"


def blossom(colour="#ffd3e4"):
    """About 40 units across."""
    petal = solid("M0 0C-14 -8 -9 -20 -3 -20L0 -17L3 -20C9 -20 14 -8 0 0Z", colour, .9, 1.5)
    return around(5, petal) + around(5, line("M0 0V-8", SILK, 1.2)) + fill(disc(0, 0, 3.4), GOLD)


def _owned(letter, colour):
    return (fill(box(-28, -30, 56, 62, 14), shade(colour, .38)) + fill(box(-26.5, -28.5, 53, 54, 12.5), fade(lit(colour, .3), colour))
            + at(0, 2, words(letter, 42, shade(colour, .35))) + at(0, -.5, words(letter, 42, WHITE)) + at(20, -24, blossom(), .42))


def _missing(letter):
    return fill(box(-28, -30, 56, 62, 14), "#d8c6a6") + fill(box(-26.5, -26, 53, 56.5, 12.5), "#ebdec4") + at(0, 1, words(letter, 40, "#c4ad86"))


def _pouch(neck):
    outline = f"M{-neck} -38C-92 0 -96 86 -30 86H30C96 86 92 0 {neck} -38Z"
    pattern = scatter(blossom("#ff9fc4"), (-58, 46, .7), (60, 34, .6, 20), (40, 74, .55), (-34, 78, .5, 30), (-40, -4, .45))
    return (solid(outline, SILK, 3, 8, pattern) + gleam("M-62 22Q-56 0 -42 -14", 5, .45) + solid(disc(0, 34, 32), GOLD, 2, 3) + at(0, 34, blossom(WHITE), 1.3))


def lucky_bag():
    frill = solid("M-24 -38L-52 -74Q-38 -90 -24 -78Q0 -100 24 -78Q38 -90 52 -74L24 -38Z", lit(SILK, .2), 3, over=line("M-12 -42L-22 -74M12 -42L22 -74", shade(SILK, .3), 2.5))
    tie = mirrored(rod("M0 -38C20 -64 52 -48 34 -34Q18 -28 0 -38Q22 -24 26 -8", GOLD, 5, 2) + solid(oval(27, -4, 5, 8), GOLD, 2, 1))
    return frill + _pouch(24) + rod("M-26 -38H26", GOLD, 8, 2) + tie + solid(disc(0, -38, 8), GOLD, 2, 2)


def _open_bag():
    return (_pouch(46) + solid(oval(0, -40, 60, 19), lit(SILK, .2), 3) + fill(oval(0, -41, 49, 12), fade("#8f1f4d", "#ffd98a")) + glow(0, -48, 45, "#fff3b0")
            + mirrored(rod("M50 -26Q70 -18 72 2", GOLD, 5, 2)) + scatter(twinkle(0, 0, 11, GOLD), (-44, -76), (48, -72, .8), (6, -82, .7)))


def _bough():
    branch = rod("M290 -6Q230 -36 160 -8T30 -4M216 -22Q190 -44 160 -42M150 -4Q136 20 104 26M250 -18Q246 14 222 30", "#8a5a3c", 6, 1.5)
    leaf = solid("M0 0Q12 -14 30 0Q12 12 0 0Z", "#7cc452", 1.2, 2)
    return mirrored(branch + scatter(leaf, (186, -14, 1, 60), (96, 2, 1, -120), (256, -20, 1, -50), (48, 2, .9, 110))
                    + scatter(blossom(), (268, -10, 1.3), (160, -42, .95, 20), (140, -2, 1.25, 40), (222, 30, 1, 10), (36, -6, .9))
                    + scatter(blossom("#ffa8c9"), (212, -22, 1.1, 30), (104, 26, .85), (80, 0, 1, 15)))


def sprites():
    letters = ((letter, colour) for word, colour in WORDS for letter in word)
    for index, (letter, colour) in enumerate(letters):
        yield sprite(f"A_{index}", 58, 66, _owned(letter, colour))
        yield sprite(f"I_{index}", 58, 66, _missing(letter))
    yield sprite("lucky_bag", 178, 188, lucky_bag())
    yield sprite("lucky_bag_open", 178, 188, _open_bag())
    yield sprite("blossom_bough", 600, 130, _bough())
