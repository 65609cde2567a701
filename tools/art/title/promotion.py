"""The tiles beyond the last age, and the lobby's button for the maker's other games."""
from draw import at, box, clip, fade, fill, glow, line, oval, scatter, sprite, tile, words
from effects import cloud
from palette import CREAM, GOLD, NAVY, ORANGE, RED, WHITE, WOOD, shade
from scenery import SLATE, STONE, WALL, cottage, pine, sailing_boat, tree

MARLQUAY, QUILLMERE = "#39a395", "#337e39"


def _sky():
    return fill(tile(300, 300), fade("#6cc3f0", "#d9f3f7", "#fff3d1")) + scatter(cloud(), (-56, -98, .55), (70, -66, .4))


def _harbour():
    lighthouse = (glow(0, -104, 40, "#fff3b0") + fill("M-17 0L-10 -92H10L17 0Z", WHITE) + fill("M-15.5 -20L-14 -40H14L15.5 -20ZM-12.5 -58L-11 -76H11L12.5 -58Z", RED)
                  + fill(box(-8, -112, 16, 18), GOLD) + fill(box(-15, -96, 30, 5, 2) + "M-13 -111L0 -126L13 -111Z", NAVY))
    return (_sky() + fill(box(-150, 24, 300, 130), fade("#5ccbd8", "#1f8fb8")) + fill(box(-150, 20, 176, 22, 4), shade(STONE, .3))
            + at(-66, 21, cottage(SLATE), .9) + at(2, 21, lighthouse) + at(48, 84, sailing_boat(), .9) + line("M-80 76h36M-50 110h44M50 122h30", WHITE, 2.5, .6))


def _forest_lake():
    return (_sky() + fill("M-150 20L-60 -58L-10 -10L40 -44L150 30V150H-150Z", "#9db4dd") + fill("M-60 -58L-38 -37L-54 -41L-64 -32L-82 -39Z", WHITE)
            + fill("M-150 20Q0 -6 150 24V150H-150Z", fade("#93d463", "#3f9a58")) + fill(oval(20, 90, 110, 32), fade("#8fdcf5", "#4fb4e6"))
            + scatter(pine(), (-74, 30, 1.1), (52, 26, .9), (80, 40, 1.2)) + at(-8, 46, cottage("#e7a93f"), 1.05) + at(-78, 112, tree(), 1.2)
            + line("M0 88h36M46 102h26", WHITE, 2.5, .7))


def _building_site():
    crane = (line("M-6 0V-150M6 0V-150M-30 -150H110M-30 -140H110M0 -172L-30 -150M0 -172L100 -150M0 -172V-150", ORANGE, 3.5)
             + line("M-6 0" + "l12 -12l-12 -12" * 6, ORANGE, 2) + line("M92 -140V-112", NAVY, 1.6) + fill("M68 -88L92 -114L116 -88Z", RED)
             + fill(box(-36, -142, 20, 18, 2), NAVY))
    frame = fill(box(-28, -40, 56, 40), WALL) + line("M-34 0V-56M34 0V-56M-40 -46H40M-40 -22H40M-34 0L34 -22", WOOD, 3)
    return (_sky() + fill("M-150 70Q0 44 150 70V150H-150Z", fade("#93d463", "#4fae5b")) + at(-58, 84, crane) + at(34, 84, frame)
            + scatter(tree(), (-84, 132, .9), (80, 134, .7)))


def _panel(scene):
    window = box(-244, -134, 200, 262, 20)
    return (fill(box(-260, -144, 520, 294, 34), "#b9834a") + fill(box(-260, -150, 520, 294, 34), fade("#ffe6a8", "#f0c478"))
            + fill(box(-254, -144, 508, 282, 29), CREAM) + clip(window, at(-144, -3, scene)))


def panels():
    for name, scene in (("Cross", _harbour), ("Cross_Quillmere", _forest_lake), ("ComingSoon", _building_site)):
        yield sprite(name, 520, 300, _panel(scene()))
    yield sprite("Cross_bg", 720, 1060, fill(tile(720, 1060), fade("#5dbbf0", "#a9e2f5", "#fff3d1"))
                 + scatter(cloud(), (-260, -260, 1.1), (250, -160, .9), (-290, -30, .7), (300, 30, .8))
                 + fill("M-360 120Q-220 30 -60 110T360 80V530H-360Z", "#b7e0dc") + fill("M-360 200Q-180 130 20 200T360 180V530H-360Z", "#9bd6a8"))


def buttons():
    face = box(-59, -49, 118, 92, 19)
    for name, title, colour, scene in (("marlquay", "Marlquay", MARLQUAY, _harbour), ("quillvale", "Quillmere", QUILLMERE, _forest_lake)):
        yield sprite(name, 124, 104, fill(box(-62, -48, 124, 100, 22), "#0c1a33", .2) + fill(box(-62, -52, 124, 102, 22), shade(colour, .38))
                     + clip(face, at(0, -12, scene(), .42) + fill(box(-60, 14, 120, 32), colour)) + at(0, 27, words(title, 20, WHITE)))
