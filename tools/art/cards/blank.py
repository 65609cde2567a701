"""The bare card that faces and backs are printed on."""
from draw import fade, fill, tile
from palette import PAPER

WIDTH, HEIGHT = 94, 130
# The outline stays inside the sprite, whose own edge is jagged when the card is tilted.
OUTLINE = tile(WIDTH - 2, HEIGHT - 2, 8.4)
INSIDE = tile(WIDTH - 4.2, HEIGHT - 4.2, 7.3)


def blank():
    """Its grey edge parts the cards of a column."""
    return fill(OUTLINE, "#8f8f9c") + fill(INSIDE, fade("#ffffff", PAPER, "#f6f1e4"))
