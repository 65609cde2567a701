"""The cards of the pair game and the marks of a right and a wrong pair."""
from cards.emblems import fir, snowflake
from draw import around, at, blurred, clip, disc, faint, fill, glow, halo, line, scatter, sprite, sunburst, tile, twinkle
from interface import items
from palette import BLUE, GOLD, GREEN, PAPER, WHITE, lit, shade

from . import ornaments as things

WIDTH, HEIGHT = 176, 220

# Things of like colour lie on unlike grounds.
FACES = (
    (fir, "#ffe9a8"), (things.snowman, "#6fb4f0"), (things.bell, "#f7a3a8"), (things.candy_cane, "#8fe0b8"),
    (lambda: at(0, 0, items.gift(BLUE, WHITE), .84), "#ffd08a"), (lambda: at(0, 0, items.points(), .84), "#5163c4"),
    (things.stocking, "#ffd1e0"), (things.gingerbread, "#c4ecf7"), (things.wreath, "#fff6ea"), (things.pointed_hat, "#b5c8ff"),
    (things.bauble, "#dff5b0"), (snowflake, "#b79af0"), (things.reindeer, "#a5d977"), (things.mitten, "#fff3b8"),
    (things.candle, "#8a4a8f"), (things.cocoa, "#ffab80"), (things.penguin, "#8fe8ec"), (things.sleigh, "#e9ddff"),
    (things.drum, "#f7827a"), (things.cabin, "#3f9a86"), (things.moon, "#2c3566"),
)
FIELD = tile(WIDTH - 20, HEIGHT - 20, 12)


def _card(ground):
    return fill(tile(WIDTH, HEIGHT, 20), "#8f8f9c") + fill(tile(WIDTH - 4, HEIGHT - 4, 18), PAPER) + fill(FIELD, halo(lit(ground, .35), ground))


def _back():
    flake = around(3, line("M0 -7V7", WHITE, 2))
    flakes = scatter(flake, *((column * 36 + row % 2 * 18, row * 28) for row in range(-4, 5) for column in range(-3, 3)))
    return (_card("#c22736") + clip(FIELD, faint(.25, flakes)) + line(tile(WIDTH - 34, HEIGHT - 34, 7), lit(GOLD), 2.5)
            + fill(disc(0, 0, 50), lit(GOLD)) + fill(disc(0, 0, 46), "#1d6b4d") + at(0, 0, around(6, line("M0 0V-34M-9 -29L0 -20L9 -29", WHITE, 5))))


def _mark(outline, colour):
    return line(outline, shade(colour, .5), 32) + line(outline, WHITE, 28) + line(outline, colour, 18)


def sprites():
    for number, (thing, ground) in enumerate(FACES):
        yield sprite(str(number), WIDTH, HEIGHT, _card(ground) + at(0, 0, thing(), 1.42))
    yield sprite("back", WIDTH, HEIGHT, _back())
    yield sprite("shadow", WIDTH, HEIGHT, blurred(3, fill(tile(WIDTH - 12, HEIGHT - 12, 18), "#0c1a33", .45)))
    yield sprite("mark_o", 140, 140, _mark(disc(0, 0, 52), GREEN))
    yield sprite("mark_x", 140, 140, _mark("M-44 -44L44 44M44 -44L-44 44", things.BERRY))
    yield sprite("shine", 240, 240, glow(0, 0, 110, "#fff3b0") + sunburst(120, halo(WHITE, WHITE + "c0", WHITE + "00"), 10, .35)
                 + around(5, twinkle(0, -90, 16), 20))
