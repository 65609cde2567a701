"""The coloured pictures of things that a player owns or earns, each drawn in a square of 128 units."""
from draw import (around, at, box, disc, fade, fill, flipped, gleam, glow, headline, line, mirrored, oval, polar, polygon, rod,
                  solid, sprite, star, tile, twinkle, words)
from palette import (BLUE, CARD_RED, CREAM, GOLD, GREEN, INDIGO, INK, NAVY, ORANGE, PAPER, PINK, PURPLE, RED, SKY, STEEL, TEAL,
                     WHITE, WOOD, lit, shade)
from suits import HEART, SPADE

from .icons import ICONS

SIZE = 128
FLAME = "M3 -56C10 -26 42 -16 42 15A42 40 0 0 1 -42 15Q-42 -8 -26 -23Q-24 -10 -16 -6Q-21 -37 3 -56Z"


def hint():
    rays = "".join(at(0, -8, rod("M0 -46V-51", GOLD, 5, 1.5), turn=turn) for turn in (-75, -38, 0, 38, 75))
    bulb = "M-16 30C-16 17 -35 10 -35 -10A35 35 0 0 1 35 -10C35 10 16 17 16 30Z"
    return (rays + solid(oval(0, 53, 9, 6), "#7d86a3", 2, 2) + solid(box(-16, 30, 32, 22, 7), STEEL, over=line("M-16 38H16M-16 45H16", "#8892ad", 2.4))
            + solid(bulb, GOLD, depth=5, over=glow(-3, -12, 30, "#fffbd0"))
            + line("M-6 29L-12 -2Q-6 8 0 -2Q6 8 12 -2L6 29", "#e9801a", 3.4) + gleam("M-25 -13Q-24 -30 -8 -35", 5.5, .9))


def undo():
    arrow = "M-55 -12L-14 -50Q-9 -53 -9 -47V-30C62 -36 76 52 2 55Q-4 54 0 50C36 34 24 2 -9 6V23Q-9 29 -14 26Z"
    return solid(arrow, "#35b4f0", 3, 6) + gleam("M-42 -14L-19 -35M-4 -21Q18 -22 31 -10", 4.5)


def small_card(suit, colour):
    return solid(tile(50, 70, 7), PAPER, 2, 2) + at(0, 0, fill(suit, colour), .32)


def shuffle():
    arrow = solid("M-52 -14A55 55 0 0 1 27 -47L34 -56L51 -21L12 -24L19 -35A41 41 0 0 0 -39 -10Z", "#5ccb5a", 2.5, 3)
    return at(-13, 0, small_card(SPADE, INK), .88, -15) + at(13, 2, small_card(HEART, CARD_RED), .88, 13) + around(2, arrow)


def faceted_star(radius, colour):
    facets = "".join(fill(polygon([(0, 0), polar(radius * 1.1, 72 * i), polar(radius * .56, 72 * i + 36)]), shade(colour, .4), .2) for i in range(5))
    return solid(star(radius, radius * .54), colour, 2.5, 2, facets + glow(-radius * .15, -radius * .2, radius * .5, "#fffbd0", .8))


def magic():
    wand = rod("M-46 48L4 -2", "#7d45c9", 13) + line("M-46 48L-37 39", CREAM, 13) + gleam("M-32 29L-8 5", 3, .5)
    return (wand + at(16, -15, faceted_star(46, GOLD), turn=18) + twinkle(-40, -30, 15, "#ff9ad0") + twinkle(42, 40, 14, "#9be6ff")
            + twinkle(-50, 4, 8, WHITE) + twinkle(12, 50, 8, "#ff9ad0"))


def points():
    return at(0, 5, faceted_star(65, GOLD)) + gleam("M-38 -12L-16 -15L-4 -38", 4, .85)


def gem(colour=PINK):
    outline = "M-30 -42H30L56 -12L0 52L-56 -12Z"
    facets = (("M-30 -42L-22 -12H-56Z", lit(colour, .45)), ("M-30 -42H0L-22 -12Z", lit(colour, .7)), ("M0 -42L22 -12H-22Z", lit(colour, .42)),
              ("M0 -42H30L22 -12Z", lit(colour, .2)), ("M-22 -12H22L0 52Z", lit(colour, .1)), ("M22 -12H56L0 52Z", shade(colour, .25)))
    return line(outline, shade(colour, .58), 6) + fill(outline, colour) + "".join(fill(*facet) for facet in facets) + twinkle(-28, -26, 15)


def streak():
    return solid(FLAME, "#f8622e", over=at(0, 18, fill(FLAME, fade(ORANGE, GOLD)), .68) + at(0, 33, fill(FLAME, "#fff5c4"), .36))


def ticket(colour, emblem):
    """120 by 72 units."""
    outline = "M-50 -34H50Q58 -34 58 -26V-10A10 10 0 0 0 58 10V26Q58 34 50 34H-50Q-58 34 -58 26V10A10 10 0 0 0 -58 -10V-26Q-58 -34 -50 -34Z"
    return solid(outline, colour, over=line(tile(82, 52, 7), lit(colour, .7), 2, dash="5 5")) + emblem


def video_ticket():
    return ticket(TEAL, at(2, 0, ICONS["auto"], .55))


def keeper_ticket():
    return ticket(INDIGO, at(0, 0, streak(), .5))


def keeper():
    shield = "M0 -56Q22 -41 48 -41C51 8 38 40 0 58C-38 40 -51 8 -48 -41Q-22 -41 0 -56Z"
    return solid(shield, GOLD) + at(0, 0, solid(shield, INDIGO, 1.5), .8) + at(0, -2, streak(), .55)


def video():
    clapper = solid(box(0, -18, 100, 18, 4), NAVY, 2, 1, "".join(fill(f"M{x} 0l10 -18h12l-10 18Z", CREAM) for x in range(4, 100, 25)))
    return (solid(box(-50, -18, 100, 70, 10), PURPLE) + at(-50, -20, clapper, turn=-12) + at(0, 17, ICONS["play"], .5))


def no_ads():
    return (solid(disc(0, 0, 55), RED) + fill(disc(0, 0, 42), CREAM) + words("AD", 48, NAVY)
            + line("M-32 32L32 -32", RED, 9) + gleam("M-45 -18Q-38 -38 -18 -45", 4, .6))


def bow(colour):
    loop = solid("M0 0C8 -34 44 -34 38 -10C35 2 14 2 0 0Z", colour, 2, 3, fill("M8 -4C16 -18 30 -18 26 -9Q20 -4 8 -4Z", shade(colour, .4)))
    return mirrored(loop) + solid(box(-9, -12, 18, 16, 6), colour, 2, 2)


def gift_body(colour, ribbon):
    return solid(box(-42, -6, 84, 62, 7), colour, over=fill(box(-9, -6, 18, 62), ribbon) + fill(box(-42, -6, 84, 13), shade(colour, .7), .3))


def gift_lid(colour, ribbon):
    return at(0, -26, bow(ribbon)) + solid(box(-50, -24, 100, 24, 6), lit(colour, .1), depth=3, over=fill(box(-10, -24, 20, 24), lit(ribbon)))


def gift(colour=RED, ribbon=GOLD):
    return gift_body(colour, ribbon) + gift_lid(colour, ribbon) + gleam("M-42 -17H-24", 3.5)


def lock():
    return (rod("M-24 -4V-26A24 24 0 0 1 24 -26V-4", STEEL, 12) + solid(box(-43, -10, 86, 66, 14), GOLD, depth=5)
            + fill(disc(0, 16, 10) + "M-4 18H4L7 40H-7Z", "#7a4420") + gleam("M-33 14V6Q-33 0 -26 0"))


def trophy():
    return (mirrored(rod("M30 -38H50Q54 -6 22 2", GOLD, 6)) + solid("M-7 10H7Q7 30 20 38H-20Q-7 30 -7 10Z", ORANGE)
            + solid(box(-30, 38, 60, 18, 5), WOOD, over=fill(box(-13, 43, 26, 8, 2), GOLD))
            + solid("M-35 -52H35V-22C35 28 -35 28 -35 -22Z", GOLD, depth=6) + at(0, -20, fill(star(18, 9), CREAM)) + gleam("M-26 -43V-20"))


def crown():
    jewels = "".join(solid(disc(x, y, 7), GOLD, 2, 2) for x, y in ((-51, -25), (0, -42), (51, -25)))
    return (solid("M-42 30L-51 -22L-23 2L0 -38L23 2L51 -22L42 30Z", GOLD) + jewels + solid(box(-45, 28, 90, 17, 6), ORANGE, depth=3)
            + at(0, 9, gem(RED), .22) + mirrored(solid(disc(28, 16, 4.5), SKY, 1.2, 1)))


def stopwatch():
    return (rod("M0 -38V-50M-10 -53H10M34 -30L41 -37", STEEL, 8) + solid(disc(0, 9, 48), BLUE) + fill(disc(0, 9, 37), CREAM)
            + at(0, 9, fill("M0 0V-33A33 33 0 0 1 29 16Z", SKY) + around(12, line("M0 -29V-33", NAVY, 2)) + line("M0 -23V0L16 9", NAVY, 5)
                 + fill(disc(0, 0, 5), RED)))


def three_cards():
    return "".join(at(x, y, small_card(suit, colour), 1.1, turn)
                   for x, y, turn, suit, colour in ((-25, 3, -16, HEART, CARD_RED), (0, -4, 0, SPADE, INK), (25, 3, 16, HEART, CARD_RED)))


def mission():
    rows = "".join(at(-17, y, line("M-8 0L-2 6L9 -7", GREEN, 5) + line("M19 0H42", "#b9a47f", 5)) for y in (-17, 6, 29))
    return solid(box(-44, -48, 88, 105, 11), WOOD) + fill(box(-35, -38, 70, 85, 5), CREAM) + rows + solid(box(-19, -57, 38, 21, 7), STEEL, 2, 3)


def shop():
    awning = "".join(solid(f"M{-44 + i * 17.6:g} -48h17.6L{-33 + i * 22} -14a11 12 0 0 1 -22 0Z", CREAM if i % 2 else RED, 1.6, 2) for i in range(5))
    return (solid(box(-45, -20, 90, 72, 6), "#f3d9a4") + solid(box(10, 10, 24, 42, 3), BLUE, 1.6, 2)
            + solid(box(-35, 10, 35, 26, 3), SKY, 1.6, 2) + gleam("M-27 28L-17 17", 3) + awning)


def double_points():
    return at(-10, -10, points(), .84) + at(22, 30, headline("×2", 58, WHITE, "#b3321f"))


def heart(colour="#f2425a"):
    return at(0, 2, solid(HEART, colour, 2.4, 6) + gleam("M-38 -18Q-37 -33 -23 -35", 6), 1.14)


def balloon():
    """130 by 190 units."""
    envelope = "M0 -90C70 -90 74 -20 34 12Q22 22 17 32H-17Q-22 22 -34 12C-74 -20 -70 -90 0 -90Z"
    gores = (fill("M0 -90C50 -84 46 -14 11 32H-11C-46 -14 -50 -84 0 -90Z", CREAM) + fill("M0 -90C18 -80 16 -14 4 32H-4C-16 -14 -18 -80 0 -90Z", RED)
             + line("M-62 -30Q0 -6 62 -30", GOLD, 7) + line("M-62 -30Q0 -6 62 -30", BLUE, 3.5, dash="0.1 9")
             + fill("M20 -92C80 -60 40 0 4 34H80V-92Z", NAVY, .13))
    return (mirrored(line("M15 34L17 62M6 34L7 60", "#6b4226", 2)) + solid(envelope, RED, 2, over=gores) + solid(box(-19, 29, 38, 8, 4), GOLD, 1.6, 2)
            + gleam("M-44 -48Q-41 -70 -22 -78", 5, .6) + at(0, 68, gift(BLUE, GOLD), .42))


def side_arrow():
    return solid(polygon([(-20, -34), (26, 0), (-20, 34), (-10, 0)], .16), CREAM, 2.2, 4)


BOOSTERS = {"DailyHint": hint, "DailyUndo": undo, "DailyShuffle": shuffle, "DailyMagic": magic}
ITEMS = {
    **BOOSTERS, "point_icon": points, "item_gem": gem, "item_streak": streak, "item_keeper": keeper, "item_video": video,
    "item_ticket": lambda: at(0, 0, video_ticket(), .95, -14), "item_noads": no_ads, "item_gift": gift, "item_lock": lock,
    "item_trophy": trophy, "item_crown": crown, "item_clock": stopwatch, "item_cards": three_cards, "item_mission": mission,
    "item_shop": shop, "item_double": double_points, "item_heart": heart,
    "item_check": lambda: solid(disc(0, 0, 54), GREEN) + at(0, 0, ICONS["check"], .72),
    "item_star_empty": lambda: at(0, 5, solid(star(65, 35), "#dcd5cb", 2.5, 3)),
}


def sprites():
    for name, picture in ITEMS.items():
        yield sprite(name, SIZE, SIZE, picture())
    yield sprite("itemset", 240, 75, "".join(at(-86 + 57 * i, 0, picture(), .52) for i, picture in enumerate(BOOSTERS.values())))
    yield sprite("gem_point_double", 105, 93, at(0, 0, double_points(), .76))
    yield sprite("wsskip", 126, 79, keeper_ticket())
    yield sprite("adskip", 126, 79, video_ticket())
    yield sprite("point_double", 64, 44, at(0, -1, headline("×2", 38, GOLD, "#b3321f")))
    yield sprite("balloon", 130, 190, balloon())
    yield sprite("arrow_right", 56, 72, side_arrow())
    yield sprite("arrow_left", 56, 72, flipped(side_arrow()))
    yield sprite("rosette", 110, 110, solid(star(53, 44, 14, .3), RED, 2) + line(disc(0, 0, 38), lit(RED, .6), 1.6, dash="4 4"))
