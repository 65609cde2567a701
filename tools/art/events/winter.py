"""The pair game's tree, stage map, hearts, countdown, backdrop and share pictures."""
from draw import at, box, disc, fade, faint, fill, glow, headline, line, oval, polygon, scatter, solid, sprite, star, tile, twinkle
from interface import items
from interface.icons import ICONS
from palette import BLUE, CREAM, GOLD, GREEN, NAVY, PINK, PURPLE, SKY, TEAL, WHITE, WOOD
from scenery import cottage, pine, strewn
from suits import HEART

from . import ornaments as things
from .ornaments import BERRY

CHAPTERS = 5
TREE_SIZE = (360, 460)
NEEDLES = "#2c9c62"
BULBS = (GOLD, "#ff6b6b", SKY, PINK, "#fff6c9")
BOXES = ((GREEN, BERRY), (BLUE, WHITE), (BERRY, GOLD), (PURPLE, GOLD), (GOLD, BERRY))


def _bough(top, foot, half):
    """One tier of the tree, its hem in five scallops."""
    step = half * .4
    hem = "".join(f"q{-step * .35:g} {18 + drop} {-step:g} {drop}" for drop in (10, 5, 0, -5, -10))
    outline = f"M0 {top}Q{half * .45:g} {foot - 36} {half} {foot}{hem}Q{-half * .45:g} {foot - 36} 0 {top}Z"
    return solid(outline, NEEDLES, 2.5, 8, line(f"M{half} {foot}{hem}", "#eef7ff", 13))


def tree():
    return (fill(oval(0, 208, 150, 20), fade(WHITE, "#c5d9f2")) + solid(box(-20, 150, 40, 60, 8), WOOD)
            + "".join(_bough(*tier) for tier in ((-30, 140, 166), (-90, 62, 134), (-140, -16, 100), (-186, -92, 64))))


def _string_of_lights(start, sag, end, count):
    def point(t):
        return [round((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c, 1) for a, b, c in zip(start, sag, end)]
    out = line(f"M{start[0]} {start[1]}Q{sag[0]} {sag[1]} {end[0]} {end[1]}", "#14503a", 2.5)
    for i in range(count):
        colour = BULBS[i % len(BULBS)]
        out += at(*point((i + .5) / count), glow(0, 4, 17, colour, .85) + fill(oval(0, 4, 5, 7), colour) + fill(oval(-1, 3, 2, 3.4), WHITE))
    return out


def lights():
    return "".join(_string_of_lights(*run) for run in (((-38, -118), (0, -98), (28, -132), 3), ((-56, -58), (10, -14), (72, -38), 5),
                                                       ((-104, 42), (0, 62), (80, 18), 7), ((-100, 100), (10, 146), (132, 120), 8)))


def candy():
    return (scatter(things.candy_cane(), (-46, 12, .44, -24), (66, 96, .5), (26, -58, .36), (-112, 142, .44, -20))
            + scatter(things.gingerbread(), (-26, 104, .42, 10), (98, 66, .36, -12)))


def bells():
    return (scatter(things.bell(), (-24, -66, .34, 12), (30, 16, .42, -10), (-76, 84, .42, 12), (112, 152, .4, -12))
            + scatter(things.bauble(BERRY), (22, 150, .36), (-80, -8, .28), (16, 78, .28)) + scatter(things.bauble(BLUE), (-52, 156, .32), (72, -6, .28)))


def big_star():
    return glow(0, -182, 48, "#fff3b0") + at(0, -182, items.faceted_star(44, GOLD)) + twinkle(-50, -204, 10) + twinkle(52, -190, 8)


DECORATIONS = {"lights": lights, "candy": candy, "bell": bells, "star": big_star}


def _open_box(colour, ribbon):
    return (glow(0, -4, 50, "#fff3b0") + fill("M-36 6L-28 -6H28L36 6Z", NAVY) + at(0, 10, items.gift_body(colour, ribbon), .84)
            + at(4, -14, items.gift_lid(colour, ribbon), .7, 18) + twinkle(-36, -22, 10, GOLD) + twinkle(-20, -42, 6, GOLD))


def _garland():
    swag = "M-280 -22Q-187 30 -93 -22Q0 30 93 -22Q187 30 280 -22"
    runs = (((x, -24), (x + 93, 28), (x + 187, -24), 5) for x in (-280, -93, 93))
    return (line(swag, "#14603f", 26) + line(swag, "#14603f", 33, dash="0.1 20") + line(swag, NEEDLES, 24, dash="0.1 20")
            + "".join(_string_of_lights(*run) for run in runs) + scatter(items.bow(BERRY), *((x, -18, .62) for x in (-272, -93, 93, 272))))


def _snowfall(count, area):
    return faint(.75, strewn(fill(disc(0, 0, 2.6), WHITE), count, area, (.5, 1.5), 3))


def _snowy_village():
    """720 units wide, its horizon at the origin."""
    snowy_pine, house = pine("#2b7a78", "#e4efff"), cottage("#f2f7ff", "#b9805a", "#ffd95a")
    return (fill("M-360 -10L-250 -90L-160 -30L-40 -110L90 -24L210 -96L360 -10V200H-360Z", fade("#7f93d6", "#5468b5"))
            + fill("M-360 10Q-200 -40 0 10T360 0V300H-360Z", fade("#c9dbf7", "#9db6e6"))
            + scatter(snowy_pine, (-330, 20, 1.2), (-286, 14, .9), (-120, 12, .7), (150, 34, .8), (296, 44, 1.1), (338, 50, 1.4))
            + glow(-206, 10, 70, GOLD, .35) + glow(224, 36, 64, GOLD, .35) + scatter(house, (-216, 30, 1.05), (216, 54, .95)))


def night():
    """Calm below the village, where the cards lie."""
    return (fill(tile(720, 1560), fade("#141c4d", "#33479c", "#6f83cf", "#6f83cf")) + glow(-215, -420, 110, "#fff3b0", .5) + at(-215, -420, things.moon(), .7)
            + strewn(twinkle(0, 0, 5, "#fff3b0"), 30, (-350, -770, 700, 380), seed=2) + at(0, -300, _snowy_village())
            + fill("M-360 -210Q-160 -250 40 -216T360 -226V790H-360Z", fade("#8fa9e0", "#4a63b0", "#34478f", "#2a3878")) + faint(.6, _snowfall(130, (-360, -780, 720, 1560))))


def share_picture(chapter):
    """The tree as it stands after that chapter, with the boxes won so far."""
    dressed = tree() + "".join(decoration() for decoration in list(DECORATIONS.values())[:chapter - 1])
    places = ((-120, 206), (124, 208), (-62, 220), (66, 222), (2, 228))
    boxes = "".join(at(*place, items.gift(*colours), .52) for place, colours in zip(places[:chapter], BOXES))
    return (fill(tile(604, 604), fade("#141c4d", "#33479c", "#8496dc")) + strewn(twinkle(0, 0, 6, "#fff3b0"), 26, (-290, -290, 580, 300), seed=chapter)
            + at(0, 110, _snowy_village(), .9) + fill("M-302 196Q0 150 302 196V302H-302Z", fade(WHITE, "#c5d9f2")) + glow(0, 0, 250, "#fff3b0", .06 * chapter)
            + at(0, 16, dressed, .96) + boxes + at(-218, 200, things.snowman()) + at(222, 210, things.penguin(), .8) + _snowfall(70, (-300, -300, 600, 560))
            + at(0, -248, headline("Kestrelmoor", 50, GOLD, NAVY)) + line(tile(592, 592), CREAM, 14) + line(tile(572, 572), GOLD, 2))


def sprites():
    for number, colour in enumerate((BERRY, "#ff8a3c", GOLD, GREEN, SKY), 1):
        yield sprite(str(number), 150, 190, at(0, -6, headline(str(number), 172, colour, NAVY)))
    yield sprite("tree", *TREE_SIZE, tree())
    for name, decoration in DECORATIONS.items():
        yield sprite(f"deco_{name}", *TREE_SIZE, decoration())
    for chapter, colours in enumerate(BOXES, 1):
        yield sprite(f"reward_{chapter}", 110, 120, at(0, 10, items.gift(*colours), .84))
        yield sprite(f"reward_{chapter}_1", 110, 120, _open_box(*colours))
    yield sprite("heart_back", 56, 52, at(0, 0, line(HEART, WHITE, 12) + fill(HEART, "#3b4573"), .47))
    yield sprite("heart", 56, 52, at(0, -1, items.heart(), .4))
    yield sprite("stage_cell", 72, 72, fill(tile(72, 72, 18), "#b4b4bd") + fill(box(-34, -34, 68, 63, 16), fade(WHITE, "#ececec")), (22, 22, 22, 24))
    yield sprite("chapter_back", 80, 80, fill(tile(76, 76, 24), WHITE, .3) + line(tile(76, 76, 24), WHITE, 4), (28,) * 4)
    yield sprite("chapter_arrow", 44, 36, fill(polygon([(-24, -16), (24, -16), (0, 20)], .16), WHITE))
    yield sprite("chapter_clear", 72, 72, solid(star(34, 28, 12, .3), TEAL, 1.6) + at(0, 0, ICONS["check"], .4))
    yield sprite("garland", 600, 90, _garland())
