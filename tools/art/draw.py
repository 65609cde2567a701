"""A small vocabulary for SVG. Outline functions return path data; the others paint it and return elements."""
import math
import re
import zlib

from palette import WHITE, lit, shade
from picture import Sprite, centred

# --- Outlines


def oval(x, y, rx, ry):
    return f"M{x - rx:g} {y:g}a{rx:g} {ry:g} 0 1 1 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 1 {-2 * rx:g} 0Z"


def disc(x, y, radius):
    return oval(x, y, radius, radius)


def box(x, y, width, height, radius=0):
    arc, w, h, r = f"a{radius:g} {radius:g} 0 0 1", width - 2 * radius, height - 2 * radius, radius
    return (f"M{x + r:g} {y:g}h{w:g}{arc} {r:g} {r:g}v{h:g}{arc} {-r:g} {r:g}"
            f"h{-w:g}{arc} {-r:g} {-r:g}v{-h:g}{arc} {r:g} {-r:g}Z")


def tile(width, height, radius=0):
    """A box round the origin."""
    return box(-width / 2, -height / 2, width, height, radius)


def polar(radius, degrees):
    """The point at an angle clockwise from straight up."""
    return round(radius * math.sin(math.radians(degrees)), 2), round(-radius * math.cos(math.radians(degrees)), 2)


def polygon(points, rounding=0):
    """`rounding` is the share of each side that its corners take."""
    def towards(a, b):
        return f"{a[0] + (b[0] - a[0]) * rounding:.2f} {a[1] + (b[1] - a[1]) * rounding:.2f}"
    corners = (f"{towards(p, points[i - 1])}Q{p[0]} {p[1]} {towards(p, points[(i + 1) % len(points)])}" for i, p in enumerate(points))
    return "M" + "L".join(corners) + "Z"


def star(outer, inner, points=5, rounding=.16):
    return polygon([polar(inner if i % 2 else outer, i * 180 / points) for i in range(2 * points)], rounding)


# --- Paints. Their names carry their colours, and `sprite` writes the definitions.


def fade(*colours):
    """From top to bottom; a colour may have an alpha."""
    return "url(#fade" + "".join(colours).replace("#", "-") + ")"


def sweep(*colours):
    """From left to right."""
    return "url(#sweep" + "".join(colours).replace("#", "-") + ")"


def halo(*colours):
    """From the middle outwards."""
    return "url(#halo" + "".join(colours).replace("#", "-") + ")"


def _definitions(body):
    out = ""
    for kind, colours in sorted(set(re.findall(r"url\(#(fade|sweep|halo)-([-0-9a-f]+)\)", body))):
        steps = colours.split("-")
        stops = "".join(f'<stop offset="{i / (len(steps) - 1):g}" stop-color="#{c[:6]}" stop-opacity="{int(c[6:] or "ff", 16) / 255:.3f}"/>'
                        for i, c in enumerate(steps))
        tag = "radialGradient" if kind == "halo" else "linearGradient"
        axis = ' x2="0" y2="1"' if kind == "fade" else ""
        out += f'<{tag} id="{kind}-{colours}"{axis}>{stops}</{tag}>'
    return out


def _name(source):
    return f"n{zlib.crc32(source.encode()):x}"


# --- Painting


def fill(outline, paint, alpha=1):
    return f'<path d="{outline}" fill="{paint}" fill-opacity="{alpha:g}"/>'


def line(outline, paint, width=2, alpha=1, dash=None):
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<path d="{outline}" fill="none" stroke="{paint}" stroke-width="{width:g}" stroke-opacity="{alpha:g}" '
            f'stroke-linecap="round" stroke-linejoin="round"{dashes}/>')


def plump(outline, paint, width=6):
    """Filled, and grown by a stroke that rounds its corners."""
    return fill(outline, paint) + line(outline, paint, width)


def solid(outline, colour, edge=2.5, depth=4, over=""):
    """A body with volume: a dark edge, light from above and a crescent of shadow. `over` is painted on its surface."""
    lit_side = at(-depth * .6, -depth, fill(outline, fade(lit(colour, .3), colour, colour)))
    return line(outline, shade(colour, .58), 2 * edge) + fill(outline, shade(colour, .18)) + clip(outline, lit_side + over)


def rod(outline, colour, width, edge=2.5):
    """A thick line with the edge of a `solid`."""
    return line(outline, shade(colour, .58), width + 2 * edge) + line(outline, colour, width)


def gleam(outline, width=4, alpha=.7):
    return line(outline, WHITE, width, alpha)


def glow(x, y, radius, colour=WHITE, alpha=1):
    return fill(disc(x, y, radius), halo(colour, colour + "70", colour + "00"), alpha)


def twinkle(x, y, size, colour=WHITE):
    return at(x, y, fill("M0 -10Q1.6 -1.6 10 0Q1.6 1.6 0 10Q-1.6 1.6 -10 0Q-1.6 -1.6 0 -10Z", colour), size / 10)


def words(text, size, paint, edge=None, edge_width=0, spacing=0):
    """Lettering centred on the origin by the height of its capitals."""
    def layer(colour, width):
        return (f'<text y="{size * .35:g}" font-family="Quicksand, Noto Sans CJK JP" font-weight="700" font-size="{size}" text-anchor="middle" '
                f'letter-spacing="{spacing}" fill="{colour}" stroke="{colour}" stroke-width="{width:g}" stroke-linejoin="round">{text}</text>')
    weight = size * .05
    return (layer(edge, weight + 2 * edge_width) if edge else "") + layer(paint, weight)


def headline(text, size, colour, edge, spacing=0):
    """Lettering that stands out in relief."""
    rim = size * .085
    return (at(0, size * .07, words(text, size, edge, edge, rim, spacing))
            + words(text, size, fade(lit(colour, .85), lit(colour, .45), colour, shade(colour, .15)), edge, rim, spacing))


# --- Arranging


def at(x, y, body, scale=1, turn=0):
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g})">{body}</g>'


def flipped(body):
    return f'<g transform="scale(-1 1)">{body}</g>'


def mirrored(body):
    return body + flipped(body)


def around(count, body, start=0):
    return "".join(at(0, 0, body, turn=start + i * 360 / count) for i in range(count))


def scatter(body, *places):
    """A copy at each (x, y[, scale[, turn]])."""
    return "".join(at(x, y, body, *rest) for x, y, *rest in places)


def faint(alpha, body):
    return f'<g opacity="{alpha:g}">{body}</g>'


def clip(outline, body):
    name = "clip" + _name(outline)
    return f'<clipPath id="{name}"><path d="{outline}"/></clipPath><g clip-path="url(#{name})">{body}</g>'


def cut(body, holes):
    """`body` without what `holes` paints black."""
    name = "cut" + _name(holes)
    return (f'<mask id="{name}" maskUnits="userSpaceOnUse" x="-500" y="-500" width="1000" height="1000">'
            f'{fill(tile(1000, 1000), WHITE)}{holes}</mask><g mask="url(#{name})">{body}</g>')


def ghost(body, alpha):
    """`body` in white, clearest where it is darkest."""
    name = "ghost" + _name(body)
    return (f'<mask id="{name}" maskUnits="userSpaceOnUse" x="-100" y="-100" width="200" height="200">{body}</mask>'
            f'<g mask="url(#{name})">{fill(tile(200, 200), WHITE, alpha)}</g>')


def blurred(radius, body):
    name = "blur" + _name(str(radius))
    return (f'<filter id="{name}" x="-60%" y="-60%" width="220%" height="220%"><feGaussianBlur stdDeviation="{radius}"/></filter>'
            f'<g filter="url(#{name})">{body}</g>')


def sunburst(radius, paint, count=12, share=.5):
    """Rays from the origin that cover `share` of the circle."""
    half = 180 / count * share
    return fill("".join(polygon([(0, 0), polar(radius, i * 360 / count - half), polar(radius, i * 360 / count + half)])
                        for i in range(count)), paint)


def sprite(name, width, height, body, border=None):
    """A sprite drawn round the origin."""
    return centred(name, width, height, _definitions(body) + body, border)


def corner_sprite(name, width, height, body, border=None):
    """A sprite drawn from its top left corner."""
    return Sprite(name, width, height, _definitions(body) + body, border)
