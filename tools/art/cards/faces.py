"""Faces and ranks. A card under others shows only its top 35 units or its left 35, so both strips carry the suit."""
from draw import at, blurred, clip, cut, disc, fade, fill, gleam, line, oval, sprite, tile
from palette import CARD_RED, GOLD, INK, WHITE, mix
from suits import SUITS

from .blank import HEIGHT, INSIDE, WIDTH, blank
from .courts import COURTS

COLOURS = {"S": INK, "D": CARD_RED, "C": INK, "H": CARD_RED}
AURAS = {"S": "#d5e0f7", "D": "#ffe6b8", "C": "#d3efd9", "H": "#ffdadd"}
GLEAMS = {"S": "M-35 8Q-33 -5 -17 -17", "D": "M-27 -2Q-14 -14 -4 -31", "C": "M-14 -27Q-13 -39 -2 -41M-40 10Q-39 -2 -28 -4",
          "H": "M-39 -17Q-39 -33 -24 -35"}

# Pen strokes 23 high, heavier than the interface's font so that they hold in a small window.
RANK_PEN = 5.4
RANKS = (
    "M-10.5 11.5L0 -11.5L10.5 11.5M-6.5 5H6.5",
    "M-7.5 -6C-6 -14 8 -13 7.5 -4.5C7 1 -2 5 -8 11.5H8.5",
    "M-7 -11.5H7L-1 -2.5C11 -3 10 11.5 0 11.8Q-5.5 11.8 -8 8",
    "M4.5 11.5V-11.5L-9.5 5.5H9.5",
    "M7 -11.5H-5L-6.5 -1C0 -5 8 -2 8 4.5C8 13 -4 14 -8 8",
    "M4.5 -11.5C-4 -10 -8 -3 -8 4" + oval(0, 4.2, 8, 7.5),
    "M-8.5 -11.5H8.5L-2.5 11.5",
    oval(0, -6.3, 6.4, 5.4) + oval(0, 5.3, 7.9, 6.4),
    "M-4.5 11.5C4 10 8 3 8 -4" + oval(0, -4.2, 8, 7.5),
    "M-13.5 -8L-9 -11.5V11.5" + oval(6, 0, 6.6, 11.7),
    "M-1 -11.5H6V4C6 14 -7 14 -8 5.5",
    oval(0, -.4, 10, 11.3) + "M2 3.5L11 12",
    "M-7.5 -11.5V11.5M8 -11.5L-7 3M-1.5 -1.5L9 11.5",
)


def _indices(suit):
    pip = fill(SUITS[suit], COLOURS[suit])
    return at(28, -46, pip, .27) + at(-30, -17, pip, .21)


def _pip_face(suit):
    outline, colour = SUITS[suit], COLOURS[suit]
    top = "#ee3a4c" if colour == CARD_RED else "#43586b"
    pip = fill(outline, fade(top, colour, mix(colour, "#000000", .1))) + gleam(GLEAMS[suit], 4.5, .4)
    return blank() + _indices(suit) + at(5, 25, pip, .64)


def _court_face(suit, portrait):
    scene = fill(disc(12, 28, 52), AURAS[suit]) + at(9, 12, portrait, .6)
    return blank() + clip(INSIDE, scene) + _indices(suit)


def sprites():
    for suit in SUITS:
        yield sprite(suit, WIDTH, HEIGHT, _pip_face(suit))
        for rank, portrait in enumerate(COURTS[suit], 11):
            yield sprite(f"{suit}{rank}", WIDTH, HEIGHT, _court_face(suit, portrait()))
    for rank, strokes in enumerate(RANKS, 1):
        yield sprite(str(rank), 36, 36, line(strokes, WHITE, RANK_PEN))
    card, size, border = tile(WIDTH, HEIGHT, 9), (WIDTH + 32, HEIGHT + 32), (36,) * 4
    yield sprite("card_shadow", *size, blurred(5, fill(card, "#0c1a33", .5)), border)
    yield sprite("card_glow", *size, cut(blurred(4, line(card, GOLD, 12)), fill(card, "#000000")) + line(card, "#ffe27a", 4), border)
