"""Composes ages as the game shows them, complete above and half built below.

    cd tools/art && python3 -m village.preview FOLDER AGE...
"""
import pathlib
import sys

from PIL import Image

from . import load_age, svg
from .render import DENSITY
from .sky import TOP, WIDTH

STRIP, ISLAND = 410, 138  # the strip under a banner, and the height of the island's centre in it
SCALE = 1.5


def preview(number):
    age = load_age(number)
    ground, rendering = age.render_ground()
    sprites = [age.render(building, rendering) for building in age.buildings]
    front = [age.render(age.front, rendering)] if age.front else []
    backdrop = svg.picture(age.backdrop(), 0, TOP - STRIP, WIDTH, STRIP, DENSITY)
    sheet = Image.new("RGBA", (backdrop.width, backdrop.height * 2))
    for row, built in enumerate((9, 4)):
        view = backdrop.copy()
        for sprite in [ground, *(sprite for _, sprite in sorted(zip(age.depths(), sprites[:built]))), *front]:
            view.alpha_composite(sprite.image, ((WIDTH // 2 + sprite.window.left) * DENSITY,
                                                (STRIP - ISLAND + sprite.window.top) * DENSITY))
        sheet.paste(view, (0, row * view.height))
    return sheet.convert("RGB").resize((round(WIDTH * SCALE), round(2 * STRIP * SCALE)), Image.LANCZOS)


if __name__ == "__main__":
    for argument in sys.argv[2:]:
        preview(int(argument)).save(pathlib.Path(sys.argv[1]) / f"age-{int(argument):02}.png")
