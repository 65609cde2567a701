"""The interface atlas: frames that stretch, white icons and coloured item pictures."""
from picture import Atlas

from . import frames, icons, items


def pictures():
    for module in (frames, icons, items):
        yield Atlas("Atlas/UI", module.sprites())
