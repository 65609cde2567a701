"""Places the sprites of an atlas."""
import math

GRID = 10  # units; a whole number of pixels at every density, which keeps straight edges crisp
MARGIN = 5  # units round each sprite, filled with its edge pixels
LONGEST_SIDE = 2730  # units; 4096 pixels at the highest density


def _snap(length):
    return math.ceil(length / GRID) * GRID


def _skyline(cells, width):
    """Drops each cell where it comes to lie highest. Returns the corners by name, and the height used."""
    filled = [0] * (width // GRID)
    corners = {}
    for name, w, h in cells:
        span = w // GRID
        top, column = min((max(filled[i:i + span]), i) for i in range(len(filled) - span + 1))
        filled[column:column + span] = [top + h] * span
        corners[name] = (column * GRID + GRID, top + GRID)
    return corners, max(filled)


def pack(sprites):
    """Returns the size of the atlas and the top left corner of each sprite by name."""
    cells = sorted(((s.name, _snap(s.width + 2 * MARGIN), _snap(s.height + 2 * MARGIN)) for s in sprites),
                   key=lambda cell: (-cell[2], -cell[1], cell[0]))
    square = math.sqrt(sum(w * h for _, w, h in cells))
    widest = max(w for _, w, _ in cells)
    layouts = []
    for width in sorted({max(widest, _snap(square * stretch)) for stretch in (1, 1.1, 1.2, 1.35)}):
        corners, height = _skyline(cells, width)
        layouts.append(((width + GRID, height + GRID), corners))
    fitting = [layout for layout in layouts if max(layout[0]) <= LONGEST_SIDE]
    if not fitting:
        raise ValueError(f"the sprites do not fit into {LONGEST_SIDE} units square")
    return min(fitting, key=lambda layout: layout[0][0] * layout[0][1])
