#!/usr/bin/env python3
"""Lays out the sprites of built pictures with their names, for judging them side by side."""
import argparse
import json
import pathlib
import re

from PIL import Image, ImageDraw

GAP, CAPTION = 8, 12  # pixels


def sprites_of(picture, density):
    description = json.loads(pathlib.Path(f"{picture}.json").read_text())
    image = Image.open(f"{picture}@{density}.png")
    whole = {pathlib.Path(picture).name: {"rect": (0, 0, *description["size"])}}
    for name, entry in description.get("sprites", whole).items():
        x, y, width, height = (round(value * density / 100) for value in entry["rect"])
        yield name, image.crop((x, y, x + width, y + height))


def contact_sheet(sprites, width, background):
    x, y, row_height, placed = GAP, GAP, 0, []
    for name, image in sprites:
        cell = max(image.width, 6 * len(name))
        if x + cell > width:
            x, y, row_height = GAP, y + row_height + CAPTION + GAP, 0
        placed.append((name, image, x, y))
        x, row_height = x + cell + GAP, max(row_height, image.height)
    sheet = Image.new("RGBA", (width, y + row_height + CAPTION + GAP), background)
    for name, image, x, y in placed:
        sheet.alpha_composite(image, (x, y + CAPTION))
        ImageDraw.Draw(sheet).text((x, y), name, fill="black")
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", help="the PNG to write")
    parser.add_argument("pictures", nargs="+", help="built pictures without suffix, such as build/release/assets/Atlas/UI")
    parser.add_argument("--match", default="", help="a regular expression that the names must contain")
    parser.add_argument("--density", type=int, default=100)
    parser.add_argument("--width", type=int, default=1500)
    parser.add_argument("--background", default="#5fb0b2")
    options = parser.parse_args()
    sprites = [(name, image) for picture in options.pictures for name, image in sprites_of(picture, options.density)
               if re.search(options.match, name)]
    contact_sheet(sprites, options.width, options.background).save(options.sheet)


if __name__ == "__main__":
    main()
