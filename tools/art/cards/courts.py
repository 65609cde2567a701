"""The twelve court portraits. The head is 58 wide round the origin; hats reach up to -70 and the card ends at 88."""
from draw import around, at, box, disc, fill, flipped, gleam, line, mirrored, oval, rod, scatter, solid
from palette import CREAM, GOLD, INK, ORANGE, SKIN, SKY, STEEL, WHITE, WOOD, lit, shade
from suits import CLUB, DIAMOND, HEART, SPADE

CRIMSON, ROYAL, FOREST, LIP = "#d8263f", "#34519e", "#1f7a5c", "#c8324a"
OLIVE_SKIN, BROWN_SKIN, DARK_SKIN, FAIR_SKIN = "#efbd8a", "#cf915f", "#a5683f", "#ffe3c9"
BLACK_HAIR, GINGER, BLOND, CHESTNUT, SILVER = "#33304a", "#e2742c", "#f7cd5a", "#86502c", "#dfe3ec"


def _part(outline, colour, over=""):
    return solid(outline, colour, 1.7, 3.5, over)


def _bead(x, y, radius, colour):
    return solid(disc(x, y, radius), colour, 1.2, 1.2)


def _badge(suit, x, y, size, colour):
    return at(x, y, fill(suit, colour), size / 100)


# --- Bodies


def _robe(colour, trim, width=62):
    return _part(f"M{-width} 100C{-width} 52 -38 38 0 36C38 38 {width} 52 {width} 100Z", colour, trim)


def _ermine():
    spots = scatter(fill("M0 -4L2.6 3H-2.6Z", INK), (24, 50), (42, 55), (21, 68), (19, 84))
    return mirrored(_part("M8 34Q44 34 58 60Q46 68 32 64Q28 80 30 100H9Q16 60 8 34Z", WHITE, spots))


def _gown(colour, skin, suit, jewel):
    neckline = _part("M-9 24H9Q9 40 27 43Q22 66 0 68Q-22 66 -27 43Q-9 40 -9 24Z", skin)
    return (_robe(colour, line("M0 66V100", GOLD, 9), 50) + mirrored(_part(oval(44, 66, 18, 21), lit(colour, .12), line("M42 46Q52 66 46 88", GOLD, 3)))
            + neckline + rod("M-27 44Q-22 67 0 69Q22 67 27 44", GOLD, 4, 1.2) + line("M-13 40Q0 58 13 40", WHITE, 4.5, dash="0.1 5")
            + _badge(suit, 0, 56, 14, jewel))


def _neck(skin):
    return _part(box(-10, 20, 20, 26, 8), shade(skin, .1))


# --- Heads


def _eye(lashes=False):
    return (fill(oval(12, 1, 3.9, 5.2), "#2a1f2d") + fill(disc(10.8, -1, 1.5), WHITE)
            + (line("M7.5 -3Q13 -7 19.5 -4.5", "#2a1f2d", 2.2) if lashes else ""))


_SMILING_EYE = line("M7 3Q12 -4 17.5 3", "#2a1f2d", 2.8)
_LOWERED_EYE = line("M6.5 0Q12 6 19 -1M11 3.5V6M16 2.5L17.5 5", "#2a1f2d", 2.2)
_SMILE = line("M-8 18Q0 25 8 18", "#8a3030", 2.5)
_GRIN = fill("M-11 16H11Q9 28 0 28Q-9 28 -11 16Z", "#8a2a30") + fill("M-9 17H9L8 21H-8Z", WHITE)
_LIPS = fill("M-7.5 19Q-3 15.5 0 17.5Q3 15.5 7.5 19Q0 28 -7.5 19Z", LIP)


def _head(skin, eyes, mouth=""):
    return (mirrored(_part(oval(28, 4, 5.5, 7), skin)) + _part("M-28 -6C-28 -42 28 -42 28 -6C29 18 16 33 0 33C-16 33 -29 18 -28 -6Z", skin)
            + mirrored(fill(oval(18, 13, 6, 4), "#f2606a", .35)) + eyes + line("M-3 11Q0 14 3 11", shade(skin, .45), 2) + mouth)


def _brows(colour, slope=0, width=3):
    """A positive slope frowns."""
    return mirrored(line(f"M6.5 {-9 + slope}Q12 -12.5 19 {-9 - slope}", colour, width))


def _moustache(colour):
    return mirrored(_part("M0 14C8 8 16 16 25 14C22 26 6 25 0 18Z", colour))


def _crown(outline, band_y, half_width, ornaments):
    return _part(outline, GOLD) + _part(box(-half_width, band_y, 2 * half_width, 10, 4), ORANGE) + ornaments


# --- Spades: the garrison


def knight():
    plume = _part("M0 -44C-4 -76 44 -78 52 -38C42 -48 38 -46 36 -36C28 -52 14 -52 0 -44Z", "#4f86e8")
    spear = rod("M-52 100V22", WOOD, 5, 1.5) + at(-52, 12, solid(SPADE, STEEL, 5, 8), .3)
    helmet = _part("M-34 22C-46 -66 46 -66 34 22L23 27V-10Q10 -16 0 -11Q-10 -16 -23 -10V27Z", STEEL)
    return (plume + _robe(ROYAL, _badge(SPADE, 0, 72, 28, WHITE)) + _neck(SKIN) + _part("M-22 34Q0 46 22 34L25 46Q0 58 -25 46Z", STEEL)
            + mirrored(_part("M26 42Q60 38 66 76Q40 78 26 42Z", STEEL, line("M34 58Q50 56 64 64", GOLD, 3)))
            + _head(SKIN, mirrored(_eye()), line("M-6 21Q3 24 9 18", "#8a3030", 2.5)) + helmet
            + rod("M-31 -17Q0 -29 31 -17M0 -23V-43", GOLD, 5, 1.2) + gleam("M-22 -29Q-17 -37 -9 -39", 3) + spear)


def night_queen():
    collar = mirrored(_part("M10 50L58 4Q62 34 44 56Z", "#cdd9f5", line("M20 50L56 16M26 54L56 34", ROYAL, 1.4)))
    return (collar + _part("M-36 -6C-40 -54 40 -54 36 -6L40 56H-40Z", BLACK_HAIR) + _gown(ROYAL, FAIR_SKIN, SPADE, INK)
            + _head(FAIR_SKIN, mirrored(_eye(True)) + _brows(BLACK_HAIR, 1.5, 2), _LIPS) + fill(disc(14, 20, 1.3), INK)
            + mirrored(_part("M0 -22Q10 -12 25 -12L31 14C42 -26 20 -40 0 -38Z", BLACK_HAIR)) + gleam("M-28 -14Q-26 -26 -16 -30", 2.5, .3)
            + _part("M-26 -30L-33 -56L-17 -44L-13 -60L-6 -48L0 -70L6 -48L13 -60L17 -44L33 -56L26 -30Q0 -38 -26 -30Z", "#e6ecfa")
            + _badge(SPADE, 0, -44, 14, ROYAL) + mirrored(_bead(29, 18, 3.5, SKY)))


def old_king():
    sword = (_part("M-6 62V-8L0 -20L6 -8V62Z", "#e6ecfa", line("M0 -10V60", STEEL, 2)) + rod("M-13 62H13M0 64V84", GOLD, 6, 1.5)
             + _part(disc(0, 76, 8.5), SKIN))
    beard = _part("M-29 2Q-22 16 0 14Q22 16 29 2C36 38 16 56 0 78C-16 56 -36 38 -29 2Z", SILVER, line("M-13 32Q-12 46 -5 56M13 32Q12 46 5 56M0 36V50", "#a9b1c4", 1.8))
    return (_part("M-32 -20H32Q46 14 40 38H-40Q-46 14 -32 -20Z", SILVER) + _robe(ROYAL, "") + _ermine()
            + _head(SKIN, mirrored(_eye()) + _brows("#8e96ab", 3.5, 5)) + beard + line("M-5 26H5", "#8a3030", 2.5) + _moustache(WHITE)
            + _crown("M-30 -22L-36 -60L-19 -42L0 -69L19 -42L36 -60L30 -22Z", -28, 33, _badge(SPADE, 0, -42, 18, INK) + mirrored(_bead(18, -23, 3, SKY)))
            + at(-52, 10, sword, .92, -3))


# --- Hearts: the ballroom


def minstrel():
    lute = (rod("M0 0V-58", CHESTNUT, 7, 1.5) + _part(box(-6, -70, 12, 15, 3), CHESTNUT)
            + _part("M0 -26C26 -10 28 26 0 26C-28 26 -26 -10 0 -26Z", "#eab264") + fill(disc(0, 0, 7), "#5b3418") + line("M-2 -56V16M2 -56V16", CREAM, .9))
    return (_part("M-32 -16H32Q44 18 32 28H-32Q-44 18 -32 -16Z", BLOND) + _robe(CRIMSON, mirrored(line("M34 44Q46 66 44 100M48 52Q58 72 56 100", GOLD, 4)))
            + _neck(SKIN) + mirrored(_part("M0 46L12 34L28 42L16 58Z", WHITE)) + _head(SKIN, flipped(_eye()) + _SMILING_EYE + _brows("#b8862c"), _GRIN)
            + _part("M-30 -4Q-34 -34 0 -34Q30 -34 30 -6Q22 -12 18 -22Q-6 -8 -22 -16Z", BLOND)
            + _part("M14 -38C18 -66 44 -72 58 -66C50 -62 54 -54 44 -52C44 -42 28 -38 14 -38Z", WHITE, line("M18 -40Q34 -60 52 -65", STEEL, 1.5))
            + _part("M-42 -20C-56 -52 10 -66 36 -40Q38 -30 30 -26Q-10 -34 -42 -20Z", CRIMSON) + rod("M-31 -22Q0 -33 30 -26", GOLD, 4, 1.2)
            + _badge(HEART, 18, -39, 14, GOLD) + at(-8, 82, lute, .9, -48))


def rose_queen():
    curls = mirrored("".join(_part(disc(x, y, r), BLOND, line(f"M{x - 4} {y}a5 5 0 1 1 6 6", "#d59a2b", 1.6))
                             for x, y, r in ((34, 42, 12), (38, 24, 13), (35, 4, 13), (28, -16, 15))))
    rose = (line("M0 0Q4 24 0 50", FOREST, 3.5) + _part("M2 26Q6 10 18 14Q16 28 2 26Z", "#4db553")
            + around(5, _part(disc(0, -7, 7), "#f0405a")) + _part(disc(0, 0, 6), CRIMSON, line("M-2 1a2.5 2.5 0 1 1 3 2", "#8a1428", 1.3)))
    return (fill(box(-30, 0, 60, 46), shade(BLOND, .3)) + _gown(CRIMSON, SKIN, HEART, CRIMSON) + curls
            + _head(SKIN, mirrored(_eye(True)) + _brows("#b8862c", -1, 2), _LIPS) + mirrored(_part("M0 -28Q8 -10 30 -6C36 -30 16 -42 0 -37Z", BLOND))
            + _part("M-21 -33L-28 -54L-12 -46L0 -56L12 -46L28 -54L21 -33Q0 -39 -21 -33Z", GOLD) + mirrored(_bead(28, -55, 3.6, WHITE))
            + at(0, -58, solid(HEART, CRIMSON, 6, 10), .21) + at(-46, 46, rose, 1, -12))


def merry_king():
    beard = _part("M-29 0Q-22 16 0 13Q22 16 29 0Q42 10 35 24Q40 40 25 45Q20 60 7 56Q0 63 -7 56Q-20 60 -25 45Q-40 40 -35 24Q-42 10 -29 0Z", WHITE)
    dome = _part("M-31 -26C-52 -62 -12 -64 0 -54C12 -64 52 -62 31 -26Z", CRIMSON) + mirrored(rod("M29 -27C48 -60 12 -62 0 -53V-28", GOLD, 5, 1.3))
    return (mirrored(_part(disc(30, -8, 12), WHITE)) + _robe(CRIMSON, _badge(HEART, 0, 76, 17, GOLD), 68) + _ermine()
            + _head(SKIN, mirrored(_SMILING_EYE) + _brows(WHITE, -2, 5)) + beard + at(0, 6, _GRIN) + _moustache(WHITE) + _bead(0, 9, 5.5, "#ffab94")
            + dome + _part(box(-34, -30, 68, 12, 5), GOLD) + scatter(_bead(0, 0, 3.2, CRIMSON), (-20, -24), (0, -24), (20, -24))
            + at(0, -62, solid(HEART, GOLD, 6, 10), .16))


# --- Diamonds: the treasury


def jester():
    horn = "M0 -26C4 -62 50 -66 54 -22C44 -38 34 -34 30 -16Z"
    motley = fill(box(0, 30, 70, 80), ORANGE) + scatter(fill(DIAMOND, GOLD), (-42, 80, .26)) + scatter(fill(DIAMOND, CRIMSON), (42, 80, .26))
    ruff = _part("M-20 32L-46 54L-24 54L-22 74L-8 58L0 78L8 58L22 74L24 54L46 54L20 32Z", CREAM)
    return (_robe(CRIMSON, motley) + ruff + mirrored(_bead(46, 56, 4.5, GOLD) + _bead(22, 75, 4.5, GOLD)) + mirrored(_part("M24 -16L40 -4L32 0L38 10L24 10Z", GINGER))
            + _head(FAIR_SKIN, mirrored(_eye()) + _brows(GINGER, -3), at(0, -3, _GRIN, 1.15))
            + _part("M-14 -28Q-14 -58 4 -64Q8 -46 14 -28Z", GOLD) + _part(horn, CRIMSON) + flipped(_part(horn, ORANGE))
            + rod("M-29 -16Q0 -30 29 -16", CREAM, 7, 1.4) + mirrored(_bead(53, -19, 5.5, GOLD)) + _bead(5, -64, 5, CRIMSON))


def fan_queen():
    ribs = "".join(at(0, 0, line("M0 0V-44", ORANGE, 1.5), turn=turn) for turn in range(-45, 46, 15))
    fan = _part("M0 0L-35 -24A42 42 0 0 1 35 -24Z", CREAM, line("M-35 -21A41 41 0 0 1 35 -21", CRIMSON, 10) + ribs) + _part(disc(0, 2, 7), OLIVE_SKIN)
    auburn = "#a8391f"
    return (_part(disc(0, -48, 20), auburn) + _part(oval(0, -10, 38, 33), auburn) + _gown("#e8502e", OLIVE_SKIN, DIAMOND, CRIMSON)
            + _head(OLIVE_SKIN, mirrored(_LOWERED_EYE) + _brows(auburn, -1.5, 2), _LIPS)
            + _part("M-31 2C-40 -48 40 -48 31 2Q26 -12 14 -23Q-6 -8 -25 -11Z", auburn, line("M8 -30Q-8 -18 -24 -20", lit(auburn), 1.8))
            + _part("M-27 -30L-26 -46L-13 -42L0 -56L13 -42L26 -46L27 -30Q0 -41 -27 -30Z", GOLD) + _badge(DIAMOND, 0, -44, 16, CRIMSON)
            + mirrored(at(30, 22, solid(DIAMOND, GOLD, 7, 10), .18)) + at(-26, 84, fan, .95, -20))


def merchant_king():
    folds = line("M-40 -26Q-10 -30 22 -58M-36 -42Q-16 -44 4 -60M40 -26Q22 -28 4 -38M38 -42Q28 -44 16 -48", "#d9bd8f", 2)
    sash = line("M0 40V100", GOLD, 26) + mirrored(line("M30 42Q42 70 38 100", GOLD, 3, dash="0.1 7"))
    return (_robe(CRIMSON, sash, 66) + _neck(BROWN_SKIN) + at(0, 72, solid(DIAMOND, CRIMSON, 5, 10), .26)
            + _head(BROWN_SKIN, mirrored(_eye()) + _brows(BLACK_HAIR, -1, 4))
            + _part("M-28 6Q-20 24 -9 22H9Q20 24 28 6Q30 38 0 54Q-30 38 -28 6Z", BLACK_HAIR) + at(0, 9, _GRIN, .7)
            + mirrored(_part("M0 14C10 8 20 22 31 6C36 24 10 27 0 19Z", BLACK_HAIR))
            + _part("M-20 -48L-24 -67L-10 -60L0 -71L10 -60L24 -67L20 -48Z", GOLD)
            + _part("M-30 -8C-60 -36 -30 -58 0 -55C30 -58 60 -36 30 -8Q14 -20 0 -21Q-14 -20 -30 -8Z", CREAM, folds)
            + _bead(0, -34, 12, GOLD) + _badge(DIAMOND, 0, -34, 19, CRIMSON))


# --- Clubs: the greenwood


def archer():
    arrows = scatter(line("M0 0V60", CHESTNUT, 3) + _part("M0 20L-6 12V-4L0 2L6 -4V12Z", CREAM), (-56, 14, 1, -20), (-44, 8, 1, -10))
    freckles = mirrored(fill(disc(15, 11, 1) + disc(20, 10, 1) + disc(18, 14, 1), "#b5622c"))
    return (arrows + _robe(FOREST, line("M-44 46L30 104", CHESTNUT, 11)) + _neck(SKIN)
            + _part("M-16 34Q0 48 16 34L40 46L30 52L30 62L16 58L10 70L0 60L-10 70L-16 58L-30 62L-30 52L-40 46Z", "#5dae4f")
            + _part("M-30 -20H30L39 6L31 4L33 18H-33L-31 4L-39 6Z", CHESTNUT) + _head(SKIN, mirrored(_eye()) + _brows(CHESTNUT, -1) + freckles, _SMILE)
            + _part("M-28 -8L-26 -26H26L28 -8L18 -18L10 -13L4 -19L-8 -13L-14 -19Z", CHESTNUT)
            + _part("M-30 -24Q-16 -56 12 -62Q30 -48 34 -24Z", FOREST) + _part("M16 -30C18 -56 40 -68 54 -68C52 -48 36 -34 16 -30Z", GOLD, line("M18 -32L48 -62", ORANGE, 1.6))
            + _part("M-46 -18Q-10 -30 34 -42Q42 -30 36 -18Q0 -27 -46 -18Z", "#5dae4f") + _badge(CLUB, 22, -30, 14, INK))


def meadow_queen():
    curls = "".join(disc(x, y, 16) for x, y in ((-32, 18), (-38, -4), (-32, -26), (-14, -40), (14, -40), (32, -26), (38, -4), (32, 18))) + disc(0, -6, 40)
    daisy = around(6, solid(oval(0, -6, 3.6, 5), WHITE, 1, 1)) + _bead(0, 0, 3.2, GOLD)
    return (_part(curls, "#3b2a33") + _gown(FOREST, DARK_SKIN, CLUB, GOLD)
            + _head(DARK_SKIN, mirrored(fill(oval(12.4, 1, 5.8, 5.4), WHITE) + _eye(True)) + _brows("#2a1f2d", -1, 2.2), at(0, -3, _LIPS, 1.15))
            + fill("".join(disc(x, y, 10) for x, y in ((-26, -18), (-14, -27), (0, -30), (14, -27), (26, -18))), "#3b2a33")
            + mirrored(line(disc(30, 20, 7), GOLD, 3)) + _part("M-26 -30L-28 -50L-13 -42L0 -54L13 -42L28 -50L26 -30Q0 -38 -26 -30Z", GOLD)
            + scatter(solid(CLUB, GOLD, 7, 8), (0, -61, .19), (-29, -55, .14, -20), (29, -55, .14, 20)) + _bead(0, -42, 3.6, "#4db553")
            + scatter(daisy, (36, -20, 1.15), (45, -4, .8)))


def forest_king():
    braid = "".join(_part(oval(13, y, r, 7), GINGER) for y, r in ((74, 5), (60, 7), (50, 8))) + _part(box(7, 65, 12, 5, 2), GOLD)
    staff = rod("M-53 100V28", WOOD, 6, 1.5) + at(-53, 18, solid(CLUB, GOLD, 5, 8), .3)
    fur = mirrored(_part("M10 34Q46 30 62 58L52 58L52 68L40 63L34 74L24 64L12 70Z", "#b9a58c"))
    return (_part("M-30 -22H30Q48 6 42 34H-42Q-48 6 -30 -22Z", GINGER) + _robe(FOREST, "", 68) + fur
            + _head(FAIR_SKIN, mirrored(_eye()) + _brows("#b8501a", 1, 5)) + mirrored(braid)
            + _part("M-29 2Q-22 16 0 14Q22 16 29 2C38 36 20 50 0 46C-20 50 -38 36 -29 2Z", GINGER) + at(0, 10, _GRIN, .8)
            + mirrored(_part("M0 14C12 8 26 16 26 32C18 22 8 24 0 19Z", lit(GINGER, .18)))
            + _crown("M-30 -22L-33 -50Q-16 -32 0 -54Q16 -32 33 -50L30 -22Z", -28, 33, scatter(_bead(0, 0, 3.2, "#4db553"), (-18, -23), (0, -23), (18, -23)))
            + scatter(solid(CLUB, FOREST, 6, 8), (0, -59, .22), (-33, -54, .17, -15), (33, -54, .17, 15)) + staff)


COURTS = {"S": (knight, night_queen, old_king), "D": (jester, fan_queen, merchant_king),
          "C": (archer, meadow_queen, forest_king), "H": (minstrel, rose_queen, merry_king)}
