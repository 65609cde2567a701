"""The colours of the interface and the cards. Light is warm and comes from the upper left; shadow is cool."""

WHITE, PAPER, CREAM, SAND, TAN = "#ffffff", "#fffefa", "#fff8ea", "#f5e7cb", "#dcc49a"
INK, NAVY, COCOA, WOOD, GREY, STEEL = "#223333", "#1d3b5a", "#5c4444", "#a86c3e", "#9aa0ab", "#c3ccdb"
RED, ORANGE, GOLD, GREEN, TEAL = "#e5533f", "#f59a1f", "#ffc93c", "#4db553", "#14b0a6"
BLUE, SKY, INDIGO, PURPLE, PINK = "#1f99d2", "#8fd8f7", "#3d5cad", "#9460d8", "#f5679f"
CARD_RED, PINE, SKIN = "#cc1133", "#22895c", "#ffd6ae"


def mix(first, second, share):
    channels = (round(int(first[i:i + 2], 16) * (1 - share) + int(second[i:i + 2], 16) * share) for i in (1, 3, 5))
    return "#" + "".join(f"{channel:02x}" for channel in channels)


def lit(colour, share=.25):
    return mix(colour, "#fffbe6", share)


def shade(colour, share=.25):
    """Darker, and turned towards plum where the colour is warm, so that golds and skin do not go muddy."""
    warm = int(colour[1:3], 16) > int(colour[5:7], 16) + 40 and int(colour[1:3], 16) >= int(colour[3:5], 16)
    return mix(colour, "#7a1f1f" if warm else "#1f2560", share)
