"""The village's drawings: that the game's data follows them, that they fit the strip, and how they are rendered."""
import json
import pathlib
import sys
import unittest

import numpy as np

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "art"))
from village import age_files, load_age, table
from village.kit import DAY, box
from village.mesh import CAMERA, Model
from village.render import DENSITY, Rendering, Window, rasterise

STRIP = Window(-350, -228, 350, 136)  # what a tile shows under the title when the banner is up


class Drawings(unittest.TestCase):
    def test_the_age_table_and_the_effect_templates_are_up_to_date(self):
        rows, templates = table.describe()
        self.assertEqual(json.loads(table.TABLE.read_text()), rows, "run village.table")
        for name, text in templates.items():
            self.assertEqual((table.TEMPLATES / f"{name}.xml").read_text(), text, "run village.table")
        effects = {path.stem for path in table.TEMPLATES.glob("*.xml") if "<StructureEffect" in path.read_text()}
        self.assertEqual(effects, set(templates), "an effect stands on no building")

    def test_every_building_fits_the_strip(self):
        for number in age_files():
            for building in load_age(number).buildings:
                screen = building.model().triangles().corners.reshape(-1, 3) @ CAMERA[:2].T
                self.assertTrue((screen >= STRIP[:2]).all() and (screen <= STRIP[2:]).all(), building.name)


class Renderer(unittest.TestCase):
    def test_triangles_that_cut_through_each_other_each_show_where_they_are_nearer(self):
        level, rising = [(0, 0, 5), (40, 0, 5), (0, 40, 5)], [(0, 0, 0), (40, 0, 20), (0, 40, 0)]
        owner = rasterise(np.array([level, rising], float), 40, 40)[1]
        self.assertEqual([owner[2, 9], owner[2, 10], owner[39, 39]], [0, 1, -1])

    def test_a_building_shades_the_ground_on_its_right_and_nothing_beyond_the_edge(self):
        window = Window(-100, -100, 100, 60)
        with Model() as ground:
            box(0, 0, -2, 60, 60, 2, "#00ff00")
        with Model() as tower:
            box(0, 0, 0, 10, 10, 70, "#ff0000")
        image = Rendering(tower.triangles(), window, DAY, Rendering(ground.triangles(), window, DAY)).image

        def alpha(u, v):
            return image.getpixel(((u - window.left) * DENSITY, (v - window.top) * DENSITY))[3]

        self.assertEqual([alpha(0, -40), alpha(-30, 0), alpha(70, -14)], [255, 0, 0])
        self.assertTrue(0 < alpha(30, -6) < 128)


if __name__ == "__main__":
    unittest.main()
