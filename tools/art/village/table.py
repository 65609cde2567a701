"""Writes what the game needs to know about the drawings: the age table and the buildings' effect templates.

Run it after moving or reshaping a building. The points that buildings cost are kept as they stand in the table.

    cd tools/art && python3 -m village.table
"""
import json
import re

from . import FOLDER, age_files, load_age
from .age import FOREGROUND_DEPTH, frame
from .mesh import CAMERA

ROOT = FOLDER.parents[2]
TABLE = ROOT / "assets/JsonData/Exportage.json"
TEMPLATES = ROOT / "assets/Prefab/ObjectPool"
POOL_NAMES = ROOT / "src/core/pool/pool_name.h"
BUILDINGS = 9
COMING_SOON, REAL_AGE = 0, 1
BANNER_Y, NO_BANNER_Y = -67, -97  # the island's centre, from the middle of the strip
WIDE = 150  # a building this wide gets a god ray on each flank as well
MARKER_RISE = 24  # the most that the marker stands above a building's foot
MARKER_REACH = 262  # further from the middle, the marker would touch the lobby's arrows


def position(u, v, separator="/"):
    return f"{round(u)}{separator}{round(-v)}"


def row(index, tile, kind, **columns):
    return {"index": index, "id": tile, "buildindex": index % BUILDINGS, "point": 0, "localpos": "0/0",
            "pointpos": "0/0", "depth": 0,
            "comingsoon": kind, "particleindex": "", "banner_y": str(BANNER_Y), "nobanner_y": str(NO_BANNER_Y),
            "mid_bg": "", "midbg_pos": "", "midbg_depth": ""} | columns


def effect_points(building, triangles):
    screen = triangles.corners.reshape(-1, 3) @ CAMERA[:2].T
    (left, top), (right, _), (u, v) = screen.min(0), screen.max(0), building.foot
    v -= min((v - top) / 2, MARKER_RISE)
    flanks = [(u + side * (right - left) * .45, v + 12) for side in (-1, 1)] if right - left > WIDE else []
    return "&".join(position(*point) for point in [(max(-MARKER_REACH, min(u, MARKER_REACH)), v), *flanks])


def template(name, points, centre):
    emitters = "".join(f'  <particles effect="{name}" at="{position(*(point - centre), " ")}"/>\n' for point in points)
    return f'<node name="{name}">\n  <StructureEffect pool="{name}"/>\n{emitters}</node>\n'


def pool_numbers():
    members = re.search(r"\(POOL_NAME,(.*?)\)", POOL_NAMES.read_text(), re.DOTALL)[1]
    return {name.strip(): str(number) for number, name in enumerate(members.split(","))}


def describe():
    """The rows of the table, and the text of each effect's template by its name."""
    pools = pool_numbers()
    costs = {old["index"]: old["point"] for old in json.loads(TABLE.read_text())}
    rows, templates = [], {}
    for number in age_files():
        age = load_age(number)
        if len(age.buildings) != BUILDINGS:
            raise ValueError(f"age {number} has {len(age.buildings)} buildings")
        for level, (building, depth) in enumerate(zip(age.buildings, age.depths())):
            model, index = building.model(), number * BUILDINGS + level
            triangles = model.triangles()
            centre = frame(triangles).centre
            rows.append(row(index, number, REAL_AGE, point=costs.get(index, 0), localpos=position(*centre), depth=depth,
                            pointpos=effect_points(building, triangles),
                            particleindex="/".join(pools[name] for name in model.effects)))
            for name, points in model.effects.items():
                if name in templates:
                    raise ValueError(f"{name} is on two buildings, but its template can only fit one")
                templates[name] = template(name, points, centre)
        if age.front:
            rows[-BUILDINGS].update(mid_bg=f"{number}_ground2",
                                    midbg_pos=position(*frame(age.front.model().triangles()).centre),
                                    midbg_depth=str(FOREGROUND_DEPTH))
    rows.append(row(len(rows), len(age_files()), COMING_SOON))
    return rows, templates


def main():
    rows, templates = describe()
    TABLE.write_text("[\n" + ",\n".join(map(json.dumps, rows)) + "\n]\n")
    for name, text in templates.items():
        (TEMPLATES / f"{name}.xml").write_text(text)


if __name__ == "__main__":
    main()
