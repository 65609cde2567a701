"""Everything that an age's file draws with, for `from ..kit import *`."""
from .age import Age
from .masonry import *
from .materials import *
from .mesh import effect, face, place, sheet, spot
from .props import *
from .render import DAY, DUSK, FROST, NIGHT, Light
from .solids import *
from .terrain import grove, oval, plot
