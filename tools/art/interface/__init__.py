"""The interface: frames that stretch, white icons, coloured item pictures and the shop's packs."""
from picture import Atlas

from . import frames, icons, items, packs


def pictures():
    for module in (frames, icons, items):
        yield Atlas("Atlas/UI", module.sprites())
    yield Atlas("Atlas/UI", packs.daily_cards())
    yield Atlas("Atlas/Shop", packs.shop_sprites())
