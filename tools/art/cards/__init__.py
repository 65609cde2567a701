"""The playing cards: faces, ranks, and the back and slot marks of each age."""
from picture import Atlas

from . import backs, faces


def pictures():
    yield Atlas("Atlas/Cards", [*faces.sprites(), *backs.sprites()])
