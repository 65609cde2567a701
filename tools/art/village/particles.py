"""The sprites of the buildings' particle effects. White ones take their colour from the emitter."""
from picture import centred

from .solids import star
from .svg import ellipse, fill, gradient, outline, stroke

RAINBOW = "#ff6b6b", "#ffa94d", "#ffe066", "#69db7c", "#4dabf7", "#9775fa"


def _soft(rx, ry, core):
    fade = gradient("soft", [(0, "#fff"), (core, "#fff", .55), (1, "#fff", 0)], "radial")
    return fade + ellipse(0, 0, rx, ry, "url(#soft)")


def _puff():
    lobes = (0, 0, 14), (-11, 5, 10), (11, 4, 11), (-4, -9, 10), (3, 10, 10)
    return "".join(ellipse(x - shift, y - shift, r - shift, r - shift, colour)
                   for shift, colour in ((0, "#dfe2f0"), (1.4, "#ffffff")) for x, y, r in lobes)


def _bat(lift):
    wing = f"M2 -2Q9 {-6 - lift} 19 {-lift}Q14 {2 - lift * .6} 14 {6 - lift * .6}Q9 {1 - lift * .3} 7 6Q4 3 1 6Z"
    half = fill(wing, "#241a3d") + fill("M0 -4L3.5 -8L4 2L0 8Z", "#241a3d") + ellipse(1.7, -1.5, .9, .9, "#ffd84d")
    return f'{half}<g transform="scale(-1 1)">{half}</g>'


def _ghost():
    sheet = "M-11 -3C-11 -19 11 -19 11 -3L16 1L11 4Q11 10 13 15Q8 11 5 16Q1 11 -3 16Q-7 11 -13 15Q-11 10 -11 4L-16 1Z"
    return fill(sheet, "#ffffff") + "".join(ellipse(*part, "#3a3560")
                                            for part in ((-4, -6, 1.7, 2.4), (4, -6, 1.7, 2.4), (0, 0, 2, 2.4)))


def _satellite():
    panels = "".join(fill(f"M{x} -6h6v12h-6Z", "#6fa8ff") for x in (-22, -15, 9, 16))
    body = fill("M-5 -7H5V7H-5Z", "#ffd04d") + fill("M-6 8Q0 17 6 8Z", "#ffffff")
    return stroke("M-20 0H20M0 0V-11", "#dfe4f5", 1.4) + panels + body


def sprites():
    drawings = {
        "puff": (48, 48, _puff()),
        "glow": (64, 64, _soft(31, 31, .3)),
        "mist": (96, 40, _soft(47, 19, .55)),
        "dot": (12, 12, ellipse(0, 0, 5, 5, "#ffffff")),
        "twinkle": (32, 32, _soft(9, 9, .3) + fill(outline(star(0, 0, 15, 4, .2), smooth=False), "#ffffff")),
        "flame": (24, 32, fill("M0 -15C3 -6 10 -2 10 6A10 9 0 0 1 -10 6C-10 -2 -3 -6 0 -15Z", "#ffffff")),
        "petal": (20, 20, fill("M0 9C-11 0 -6 -9 -2 -9L0 -6L2 -9C6 -9 11 0 0 9Z", "#ffffff")),
        "leaf": (28, 12, fill("M-13 0Q-2 -9 13 0Q-2 9 -13 0Z", "#ffffff") + stroke("M-12 0H9", "#cfd6cf", .9)),
        "note": (24, 28, ellipse(-4, 8, 5.5, 4.2, "#ffffff") + stroke("M0 7V-11Q3 -5 8 -3", "#ffffff", 2.8)),
        "notes": (28, 28, ellipse(-8, 9, 4.6, 3.6, "#ffffff") + ellipse(6, 6, 4.6, 3.6, "#ffffff")
                  + stroke("M-4.6 8V-8L9.4 -11V5M-4.6 -6L9.4 -9", "#ffffff", 2.4)),
        "flake": (20, 20, stroke("M0 -8V8M-7 -4L7 4M-7 4L7 -4", "#ffffff", 2) + ellipse(0, 0, 3.6, 3.6, "#ffffff")),
        "ring": (64, 64, '<circle r="29" fill="none" stroke="#fff" stroke-width="3"/>'),
        "bat_up": (40, 32, _bat(9)),
        "bat_down": (40, 32, _bat(-5)),
        "ghost": (36, 36, _ghost()),
        "satellite": (48, 32, _satellite()),
        "rainbow": (128, 68, "".join(stroke(f"M{-r} 30A{r} {r} 0 0 1 {r} 30", colour, 3.6)
                                     for r, colour in zip(range(60, 0, -3), RAINBOW))),
    }
    return [centred(f"village_{name}", *drawing) for name, drawing in drawings.items()]
