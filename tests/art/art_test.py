"""The art build: what it writes at each density, what it redoes, and what it refuses."""
import itertools
import json
import pathlib
import sys
import tempfile
import unittest
from unittest import mock

from PIL import Image

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "art"))
import build
import packing
import raster
import sources
from picture import Atlas, Sprite


def block(name, width, height, colour, border=None):
    return Sprite(name, width, height, f'<rect width="999" height="999" fill="{colour}"/>', border)


class ArtBuild(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))

    def build(self, *sprites):
        build.build([Atlas("Atlas/Test", sprites)], self.folder / "out", self.folder / "cache")
        return json.loads((self.folder / "out/Atlas/Test.json").read_text())

    def pixel(self, density, x, y):
        with Image.open(self.folder / f"out/Atlas/Test@{density}.png") as image:
            return image.getpixel((int(x * density / 100), int(y * density / 100)))

    def test_one_rect_finds_a_sprite_solid_to_its_corners_at_every_density(self):
        sprites = self.build(block("red", 33, 71, "red", (1, 2, 3, 4)), block("blue", 94, 20, "blue"))["sprites"]
        self.assertEqual(sprites["red"]["border"], [1, 2, 3, 4])
        for name, size, colour in (("red", [33, 71], (255, 0, 0, 255)), ("blue", [94, 20], (0, 0, 255, 255))):
            x, y, width, height = sprites[name]["rect"]
            self.assertEqual([width, height], size)
            for density, across, down in itertools.product((150, 100, 60), (0, width), (0, height)):
                self.assertEqual(self.pixel(density, x + across, y + down), colour, (name, density))

    def test_only_a_changed_sprite_is_rendered_again(self):
        self.build(block("kept", 20, 20, "red"), block("changed", 20, 20, "red"))
        with mock.patch.object(raster, "render", wraps=raster.render) as render:
            x, y, _, _ = self.build(block("kept", 20, 20, "red"), block("changed", 20, 20, "blue"))["sprites"]["changed"]["rect"]
        self.assertEqual([call.args[0].name for call in render.call_args_list], ["changed"])
        self.assertEqual(self.pixel(100, x + 10, y + 10), (0, 0, 255, 255))

    def test_packed_sprites_stay_apart_and_inside(self):
        sprites = [block(str(i), 5 + i * 37 % 190, 5 + i * 53 % 140, "red") for i in range(60)]
        (width, height), corners = packing.pack(sprites)
        rects = [(*corners[s.name], corners[s.name][0] + s.width, corners[s.name][1] + s.height) for s in sprites]
        self.assertTrue(all(right <= width and bottom <= height for _, _, right, bottom in rects))
        for a, b in itertools.combinations(rects, 2):
            self.assertGreaterEqual(max(a[0] - b[2], b[0] - a[2], a[1] - b[3], b[1] - a[3]), 4)

    def test_a_hand_written_file_keeps_its_window_and_rim(self):
        path = self.folder / "frame.svg"
        path.write_text('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 -10 40 20" data-border="5 6 7 8">'
                        '<rect x="-20" y="-10" width="20" height="20" fill="red"/></svg>')
        entry = self.build(sources.read_svg(path))["sprites"]["frame"]
        x, y, width, height = entry["rect"]
        self.assertEqual((width, height, entry["border"]), (40, 20, [5, 6, 7, 8]))
        self.assertEqual([self.pixel(100, x + across, y + 10)[3] for across in (10, 30)], [255, 0])

    def test_a_broken_sprite_fails_the_build_by_name(self):
        with self.assertRaisesRegex(ValueError, "Atlas/Test: sprite torn"):
            self.build(Sprite("torn", 10, 10, "<g>"))


if __name__ == "__main__":
    unittest.main()
