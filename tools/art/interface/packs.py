"""The shop's packs and the daily reward's cards, arranged from the item pictures."""
from draw import (at, box, clip, disc, fade, faint, fill, glow, halo, headline, line, mirrored, oval, scatter, solid, sprite, sunburst,
                  tile, twinkle)
from palette import CREAM, GOLD, NAVY, ORANGE, PURPLE, SAND, WHITE, WOOD, lit, shade

from . import items

GOODS = {"hint": items.hint, "undo": items.undo, "shuffle": items.shuffle, "magic": items.magic, "keeper": items.keeper,
         "ticket": items.ITEMS["item_ticket"]}


def _ground(y, width):
    return fill(oval(0, y, width / 2, 9), halo(NAVY + "55", NAVY + "30", NAVY + "00"))


def _radiance(radius):
    return sunburst(radius, halo(GOLD, GOLD + "c0", GOLD + "00"), 14)


def _small_pack(item):
    return _ground(55, 100) + at(0, -2, item, .8)


def _large_pack(item):
    crate = solid(box(-56, 20, 112, 38, 6), "#d9984f", over=line("M-56 39H56", WOOD, 2) + mirrored(fill(box(36, 20, 12, 38), GOLD)))
    return (_ground(57, 148) + at(0, -2, _radiance(63)) + scatter(item, (-38, 0, .5, -16), (38, 0, .5, 16), (0, -16, .68)) + crate
            + twinkle(-58, -42, 9, GOLD) + twinkle(56, -48, 7, GOLD))


def _chest(colour, contents):
    bands = mirrored(fill(box(52, -70, 15, 170), GOLD))
    lid = solid("M-76 26L-82 -24Q-80 -52 -50 -52H50Q80 -52 82 -24L76 26Z", colour, over=bands) + fill("M-66 26L-70 -22H70L66 26Z", shade(colour, .6))
    base = solid("M-80 26H80L74 80H-74Z", colour, over=line("M-80 54H80", shade(colour, .4), 2) + bands) + solid(box(-85, 20, 170, 14, 5), GOLD, 2, 3)
    clasp = solid("M-14 26H14V46L0 57L-14 46Z", GOLD, 2, 3) + fill(disc(0, 39, 4.5), "#7a4420")
    return (_ground(80, 220) + _radiance(90) + lid + glow(0, 0, 72, "#fff3b0") + contents + base + clasp
            + scatter(twinkle(0, 0, 10, GOLD), (-102, -48), (104, -30, 1.2), (-104, 40, .7), (100, 52, .8)))


def _big_packs():
    hint, undo, shuffle, magic = (picture() for picture in items.BOOSTERS.values())
    yield "special", _chest("#c9803f", at(-52, -10, undo, .56, -10) + at(52, -10, shuffle, .58, 10) + at(0, -26, hint, .74))
    yield "ultimate", _chest(PURPLE, at(-26, -42, hint, .66, -10) + at(30, -44, magic, .7) + at(-54, -2, undo, .54, -10) + at(54, -2, shuffle, .54, 10)
                             + at(0, 6, items.gem(), .36))
    yield "noads", _radiance(90) + scatter(items.video_ticket(), (-62, 34, .72, -24), (62, 34, .72, 24)) + at(0, -4, items.no_ads(), 1.15)
    yield "vip", (_radiance(90) + at(0, 34, items.ticket(PURPLE, headline("VIP", 38, GOLD, "#4a2280")), 1.35) + at(0, -44, items.crown(), .78)
                  + scatter(items.gem(), (-88, -14, .36, -18), (88, -14, .36, 18)))


def shop_sprites():
    for name, item in GOODS.items():
        yield sprite(f"pack_{name}_1", 150, 130, _small_pack(item()))
        yield sprite(f"pack_{name}_2", 150, 130, _large_pack(item()))
    for name, body in _big_packs():
        yield sprite(f"pack_{name}", 240, 180, body)


def daily_cards():
    edge = fill(tile(200, 270, 20), "#b9834a") + fill(tile(196, 266, 18), fade("#fff1c2", "#f0c478"))
    field = tile(178, 248, 11)
    stars = scatter(twinkle(0, 0, 9, lit(GOLD)), (-60, -94), (60, 94), (58, -88, .7), (-58, 88, .7), (0, -102, .5), (0, 102, .5))
    yield sprite("daily_back", 200, 270, edge + fill(field, halo(lit(PURPLE, .2), PURPLE, shade(PURPLE, .4)))
                 + clip(field, faint(.12, sunburst(200, WHITE, 14))) + line(tile(164, 234, 6), lit(GOLD), 2) + stars
                 + solid(disc(0, 0, 56), GOLD, 2) + fill(disc(0, 0, 48), shade(PURPLE, .45)) + headline("?", 84, GOLD, "#3a1a66"))
    yield sprite("daily_front", 200, 270, edge + fill(field, CREAM)
                 + clip(field, at(0, -30, sunburst(180, "#ffe9ad", 14) + glow(0, 0, 90)) + fill(box(-100, 54, 200, 80), SAND) + line("M-100 54H100", ORANGE, 2, .5)))
