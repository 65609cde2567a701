"""The game's own face: the title screen, the window icon, the win picture, and the tiles that announce other things."""
from draw import sprite
from picture import Atlas, Texture

from . import emblem, landscape, promotion


def pictures():
    for name, width, height, body in (("Emblem", 360, 360, emblem.emblem()), ("Title", 660, 230, emblem.name()),
                                      ("Icon", 256, 256, emblem.icon()), ("YouWin", 480, 400, emblem.you_win()),
                                      ("TitleBack", 720, 1560, landscape.moor())):
        yield Texture(f"Texture/{name}", sprite(name, width, height, body))
    yield Atlas("Ages/Cross", promotion.panels())
    yield Atlas("Atlas/UI", promotion.buttons())
    yield Atlas("Atlas/UI", [sprite("Direct_df", 250, 80, emblem.invitation("Come and play")),
                             sprite("Direct_ja", 250, 80, emblem.invitation("いっしょに遊ぼう"))])
