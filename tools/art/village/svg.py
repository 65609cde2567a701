"""The little SVG that skies and ground maps are painted with."""
import io
import subprocess

from PIL import Image

from .solids import curve


def outline(points, closed=True, smooth=True):
    points = curve(points, closed, 8) if smooth else points
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + ("Z" if closed else "")


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}"/>'


def stroke(path, colour, width, opacity=1, dashes="none"):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
            f'stroke-dasharray="{dashes}" stroke-linecap="round" stroke-linejoin="round"/>')


def ellipse(x, y, rx, ry, colour, opacity=1):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{colour}" opacity="{opacity:.2f}"/>'


def gradient(name, stops, kind="linear", geometry=""):
    """`stops` are (offset, colour) or (offset, colour, opacity). Shapes take it as the paint "url(#name)"."""
    marks = "".join(f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{(*opacity, 1)[0]}"/>'
                    for offset, colour, *opacity in stops)
    return f'<{kind}Gradient id="{name}" {geometry}>{marks}</{kind}Gradient>'


def picture(shapes, left, top, width, height, density):
    document = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{left} {top} {width} {height}" '
                f'width="{width * density}" height="{height * density}">{"".join(shapes)}</svg>')
    png = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")
