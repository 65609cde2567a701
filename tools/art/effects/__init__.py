"""The white shapes that the interface's particle effects tint, and the clouds over a tile."""
from draw import at, box, clip, disc, fade, fill, glow, halo, line, oval, sprite, star, sunburst, sweep, tile, twinkle
from palette import WHITE
from picture import Atlas

CLOUD = disc(-42, 13, 17) + disc(-18, -2, 24) + disc(12, -5, 25) + disc(42, 11, 19) + box(-42, 6, 84, 24)


def cloud(light=WHITE, shadow="#d3e6f7"):
    return fill(CLOUD, shadow) + clip(CLOUD, at(-3, -7, fill(CLOUD, light)))


def _sprites():
    clear = WHITE + "00"
    yield sprite("cloud", 130, 64, cloud())
    yield sprite("HalloweenCloud", 130, 64, cloud("#8d76b8", "#5d478c") + line("M-30 8a8 8 0 1 1 12 4M8 2a10 10 0 1 1 16 8", "#5d478c", 2.5))
    yield sprite("fx_paper", 24, 14, fill(tile(22, 12, 1.5), WHITE))
    yield sprite("fx_streamer", 24, 48, line("M-5 -20C16 -14 -16 -4 0 0S-12 14 5 20", WHITE, 5))
    yield sprite("fx_dot", 24, 24, fill(disc(0, 0, 8), WHITE))
    yield sprite("fx_star", 40, 40, at(0, 1, fill(star(21, 10), WHITE)))
    yield sprite("fx_twinkle", 48, 48, glow(0, 0, 18, alpha=.6) + twinkle(0, 0, 23))
    yield sprite("fx_spark", 48, 16, fill("M-24 0L15 -4.5A4.5 4.5 0 0 1 15 4.5Z", sweep(clear, WHITE, WHITE)) + glow(15, 0, 8))
    yield sprite("fx_puff", 64, 64, fill(disc(-13, 7, 17) + disc(12, 9, 17) + disc(0, -10, 19), fade(WHITE, "#e8e4e0")))
    yield sprite("fx_petal", 28, 28, fill("M0 13C-15 2 -10 -12 -4 -13L0 -9L4 -13C10 -12 15 2 0 13Z", WHITE))
    yield sprite("fx_glow", 96, 96, glow(0, 0, 48))
    yield sprite("fx_ring", 96, 96, fill(oval(0, 0, 45, 45), halo(clear, WHITE + "10", WHITE + "70")) + line(disc(0, 0, 44), WHITE, 5))
    yield sprite("fx_rays", 280, 280, sunburst(140, halo(WHITE + "40", WHITE, WHITE + "90", clear), 9, .4))


def pictures():
    yield Atlas("Atlas/Effects", _sprites())
