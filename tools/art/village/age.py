"""An age: its sky, its ground and its nine buildings, and how they become sprites."""
from typing import NamedTuple

import numpy as np
from PIL import Image

from . import svg
from .mesh import CAMERA, Model, spot
from .render import DAY, DENSITY, SUN, Rendering, Window
from .sky import Sky
from .terrain import RISE, Land

CANVAS = Window(-352, -240, 352, 160)
FIRST_DEPTH = 10
FOREGROUND_DEPTH = 19
HALO = 12  # room for the glow of lamps, in interface units


class Cutout(NamedTuple):
    image: Image.Image
    window: Window


class Building:
    """A drawing and the place where it stands."""

    def __init__(self, draw, u, v, z, how):
        self.name, self.u, self.v, self.z = draw.__name__, u, v, z
        self._draw, self._how = draw, how

    def model(self):
        with Model() as model, spot(self.u, self.v, self.z, **self._how):
            self._draw()
        return model

    @property
    def foot(self):
        return self.u, self.v - self.z * RISE


def frame(triangles):
    """The window that holds a model with its shadow. Its centre falls on a whole unit."""
    points = triangles.corners.reshape(-1, 3)
    shadow = points - SUN * (np.maximum(points[:, 2:], 0) / SUN[2])
    screen = np.vstack([points, shadow]) @ CAMERA[:2].T
    margin = HALO if any(m.glow for m in triangles.materials) else 5
    low = np.maximum(np.floor((screen.min(0) - margin) / 2) * 2, CANVAS[:2])
    high = np.minimum(np.ceil((screen.max(0) + margin) / 2) * 2, CANVAS[2:])
    return Window(*map(int, (*low, *high)))


class Age:
    """An age's file makes one of these and hands it drawings through the decorators. Buildings go up in file order."""

    def __init__(self, light=DAY):
        self.light = light
        self.buildings = []
        self.front = self.prop = self._sky = self._ground = None

    def sky(self, draw):
        self._sky = draw

    def ground(self, draw):
        self._ground = draw

    def building(self, u, v, z=0, **how):
        return lambda draw: self.buildings.append(Building(draw, u, v, z, how))

    def foreground(self, draw):
        """Scenery that stands in front of every building."""
        self.front = Building(draw, 0, 0, 0, {})

    def sky_prop(self, draw):
        """A loose picture that hangs in the sky."""
        self.prop = Building(draw, 0, 0, 0, {})

    def depths(self):
        """The drawing depth of each building: it covers farther ones, and the shadow of a neighbour to its left."""
        order = sorted(self.buildings, key=lambda building: building.v + building.u * .13)
        return [FIRST_DEPTH + order.index(building) for building in self.buildings]

    def backdrop(self):
        sky = Sky()
        self._sky(sky)
        return sky.elements()

    def render_ground(self):
        """Returns the ground's sprite, centred on the island, and the rendering that buildings stand on."""
        land = Land()
        with Model() as model:
            self._ground(land)
            land.finish()
        area = CANVAS.left, CANVAS.top, *CANVAS.size, DENSITY
        rendering = Rendering(model.triangles(), CANVAS, self.light,
                              ground_map=np.asarray(svg.picture(land.map, *area))[..., :3])
        image = Image.alpha_composite(svg.picture(land.surround, *area), rendering.image)
        half = max(CANVAS.bottom, -CANVAS.top - image.getchannel("A").getbbox()[1] // (10 * DENSITY) * 10)
        image = image.crop((0, (-half - CANVAS.top) * DENSITY, image.width, (half - CANVAS.top) * DENSITY))
        return Cutout(image, Window(CANVAS.left, -half, CANVAS.right, half)), rendering

    def render(self, building, ground=None):
        triangles = building.model().triangles()
        window = frame(triangles)
        return Cutout(Rendering(triangles, window, self.light, ground).image, window)
