"""Buttons, panels, ribbons, bars and the plain shapes that layouts tint."""
from draw import (at, blurred, box, clip, corner_sprite, disc, fade, fill, gleam, glow, halo, line, mirrored, oval, solid,
                  sprite, sunburst, sweep, tile)
from palette import (BLUE, CREAM, GOLD, GREEN, GREY, NAVY, ORANGE, PINK, PURPLE, RED, SAND, TAN, TEAL, WHITE, lit, mix, shade)

from .icons import ICONS

COLOURS = {"blue": BLUE, "green": GREEN, "orange": ORANGE, "red": RED, "purple": PURPLE, "teal": TEAL, "pink": PINK, "grey": GREY}
SHADOW = "#0c1a33"


def _key(width, height, radius, top, face, lip):
    """A raised key with a lip of 7 units and a shadow of 2 under it."""
    cap = box(1.5, 1.5, width - 3, height - 12, radius - 1.5)
    return (fill(box(0, 4, width, height - 4, radius), SHADOW, .2) + fill(box(0, 0, width, height - 2, radius), lip)
            + fill(cap, top) + clip(cap, at(0, 2.5, fill(cap, fade(mix(face, top, .42), face, face)))))


def _buttons():
    tones = {name: (lit(colour, .5), colour, shade(colour, .38)) for name, colour in COLOURS.items()}
    tones.update(cream=(WHITE, SAND, "#c5a673"), white=(WHITE, "#f2f2f2", "#a9a9b4"))
    for name, tone in tones.items():
        yield corner_sprite(f"button_{name}", 80, 80, _key(80, 80, 22, *tone) + gleam("M9 19Q10 11 19 9", 3.5, .6), (26, 26, 26, 30))
        yield corner_sprite(f"button_round_{name}", 72, 80, _key(72, 80, 35.5, *tone) + gleam("M12 26Q16 15 27 11", 3.5, .6))
    yield sprite("button_close", 68, 72, fill(disc(0, 3, 32), SHADOW, .25) + fill(disc(0, -1, 32), CREAM)
                 + at(0, -1, solid(disc(0, 0, 25), RED, 1.5) + at(0, 0, ICONS["close"], .34)))
    yield sprite("button_hud", 64, 64, fill(disc(0, 0, 30), NAVY, .55) + line(disc(0, 0, 30), WHITE, 2, .55))


def _panels():
    frame = (blurred(3, fill(box(8, 14, 144, 139, 36), SHADOW, .4)) + fill(box(4, 8, 152, 144, 38), "#b9834a")
             + fill(box(4, 2, 152, 144, 38), fade("#ffe6a8", "#f0c478")) + fill(box(11, 9, 138, 130, 31), "#d9ab66")
             + fill(box(12, 11.5, 136, 127, 30), CREAM))
    yield corner_sprite("panel", 160, 160, frame, (50, 50, 50, 56))
    yield corner_sprite("panel_dark", 100, 100, fill(box(1, 1, 98, 98, 28), "#16304d", .92) + line(box(2, 2, 96, 96, 27), WHITE, 2, .25), (32,) * 4)
    for name, face, rim in (("row", SAND, "#e4d0a8"), ("row_green", "#dff3cf", "#b2d99b"), ("row_blue", "#dcf0fa", "#aed6ea")):
        yield corner_sprite(name, 70, 70, fill(box(0, 0, 70, 70, 20), rim) + fill(box(1, 3, 68, 66, 19), face), (24,) * 4)
    for name, top, face, rim in (("tile", WHITE, "#fffdf6", TAN), ("tile_gold", "#fff3c2", "#ffdc7a", "#e0a030"),
                                 ("tile_purple", "#f3e6ff", "#d9bdfa", "#a379d9")):
        yield corner_sprite(name, 70, 70, fill(box(0, 0, 70, 70, 20), rim) + fill(box(2, 2, 66, 62, 18), fade(top, face)), (24, 24, 24, 26))
    yield corner_sprite("input", 60, 60, fill(box(0, 0, 60, 60, 14), TAN) + fill(box(2, 4, 56, 54, 12), WHITE), (18,) * 4)
    yield corner_sprite("divider", 40, 4, line("M2 2H38", TAN, 3), (6, 0, 6, 0))


def _ribbon(colour):
    tail = solid("M-70 -18H-116L-102 11L-116 40H-62V20Z", shade(colour, .2), 1.5, 3) + fill("M-88 24L-62 41V20Z", shade(colour, .62))
    band = box(-88, -42, 176, 68, 10)
    return (mirrored(tail) + line(band, shade(colour, .5), 3) + fill(band, fade(lit(colour, .2), colour, shade(colour, .08)))
            + line("M-79 -35H79M-79 19H79", lit(colour, .55), 1.6, .8))


def _bars():
    for name, rim, face in (("bar_back", "#6f5a48", "#8d765e"), ("bar_back_dark", "#0d2138", "#173452")):
        yield corner_sprite(name, 60, 32, fill(box(0, 0, 60, 32, 16), rim) + fill(box(1, 3, 58, 28, 14), face), (16, 15, 16, 15))
    for name, colour in (("green", GREEN), ("blue", BLUE), ("gold", ORANGE), ("pink", PINK), ("white", "#f2f2f2")):
        body = (fill(box(0, 0, 60, 32, 16), shade(colour, .25)) + fill(box(1, 1, 58, 27, 13.5), fade(lit(colour, .18), colour))
                + gleam("M13 7H47", 3.5, .35))
        yield corner_sprite(f"bar_{name}", 60, 32, body, (16, 15, 16, 15))
    for name, colour, x in (("toggle_on", GREEN, 22), ("toggle_off", GREY, -22)):
        yield sprite(name, 96, 52, fill(tile(96, 52, 26), shade(colour)) + fill(box(-46, -22, 92, 46, 23), colour)
                     + fill(disc(x, 3, 20), SHADOW, .25) + fill(disc(x, 0, 20), fade(WHITE, CREAM)))


def _badges():
    yield sprite("pill", 80, 48, fill(tile(80, 48, 24), WHITE), (24, 23, 24, 23))
    yield sprite("pill_dark", 80, 48, fill(tile(78, 46, 23), NAVY, .62) + line(tile(78, 46, 23), WHITE, 1.6, .4), (24, 23, 24, 23))
    for name, face, rim in (("badge", CREAM, "#c5a673"), ("badge_red", RED, WHITE), ("badge_green", GREEN, WHITE)):
        yield sprite(name, 36, 34, fill(tile(36, 34, 17), rim) + fill(tile(32, 30, 15), face), (17, 16, 17, 16))


def _plain_shapes():
    yield sprite("white", 20, 20, fill(tile(24, 24), WHITE), (4,) * 4)
    yield sprite("circle", 128, 128, fill(disc(0, 0, 63.5), WHITE))
    yield sprite("ring", 128, 128, line(disc(0, 0, 57), WHITE, 13))
    for name, radius in (("round_small", 10), ("round", 20), ("round_large", 32)):
        side = 2 * radius + 20
        yield sprite(name, side, side, fill(tile(side, side, radius), WHITE), (radius + 2,) * 4)
    yield sprite("outline", 60, 60, line(tile(56, 56, 18), WHITE, 4), (22,) * 4)
    yield sprite("shadow", 100, 100, blurred(6, fill(tile(68, 68, 18), SHADOW, .6)), (44,) * 4)
    yield sprite("shadow_oval", 120, 40, fill(oval(0, 0, 60, 20), halo(SHADOW + "70", SHADOW + "48", SHADOW + "00")))
    yield sprite("fade", 20, 100, fill(tile(24, 100), fade(WHITE, WHITE + "00")))
    yield sprite("band", 200, 20, fill(tile(200, 24), sweep(WHITE + "00", WHITE, WHITE, WHITE, WHITE + "00")))
    yield sprite("glow", 128, 128, glow(0, 0, 64))
    yield sprite("rays", 260, 260, sunburst(130, halo(WHITE, WHITE + "b0", WHITE + "00")) + glow(0, 0, 80))


def _marker():
    """The pin over the building under construction. The gauge's centre lies 10 above the sprite's."""
    pin = "M0 66L-18 42A55 55 0 1 1 18 42Z"
    yield sprite("marker", 120, 140, solid(pin, CREAM, 2, 4) + fill(disc(0, -10, 48), "#7d6752") + fill(disc(0, -10, 36), fade(WHITE, CREAM)))
    yield sprite("marker_gauge", 96, 96, line(disc(0, 0, 42), fade(lit(GOLD), ORANGE), 11))
    yield sprite("marker_check", 96, 96, solid(disc(0, 0, 45), GREEN, 2) + at(0, 0, ICONS["check"], .62))


def sprites():
    for group in (_buttons, _panels, _bars, _badges, _plain_shapes, _marker):
        yield from group()
    for name in ("red", "blue", "green", "purple", "orange", "pink"):
        yield sprite(f"ribbon_{name}", 240, 90, _ribbon(COLOURS[name]), (64, 0, 64, 0))
