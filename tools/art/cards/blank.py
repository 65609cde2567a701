"""The bare card that faces and backs are printed on."""
from draw import fade, fill, tile
from palette import PAPER

WIDTH, HEIGHT = 94, 130
INSIDE = tile(WIDTH - 2.4, HEIGHT - 2.4, 7.8)


def blank():
    """Its grey edge parts the cards of a column."""
    return fill(tile(WIDTH, HEIGHT, 9), "#8f8f9c") + fill(INSIDE, fade("#ffffff", PAPER, "#f6f1e4"))
