"""The live events: the winter pair game with its tree and stage map, and the spring letters."""
from draw import at, sprite
from picture import Atlas, Texture

from . import ornaments, pairs, spring, winter


def pictures():
    yield Atlas("Atlas/Pairs", pairs.sprites())
    yield Atlas("Atlas/Event", winter.sprites())
    yield Atlas("Atlas/Spring", spring.sprites())
    yield Atlas("Atlas/UI", [sprite("badge_event", 96, 96, at(0, 0, ornaments.snow_globe(), .92)),
                             sprite("badge_spring", 96, 96, at(0, 0, spring.lucky_bag(), .5))])
    yield Texture("Texture/EventBack", sprite("EventBack", 720, 1560, winter.night()))
    for chapter in range(1, winter.CHAPTERS + 1):
        yield Texture(f"Img/{chapter}", sprite(str(chapter), 600, 600, winter.share_picture(chapter)))
