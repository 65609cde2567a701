"""One small picture for each age, about 90 units across."""
from draw import around, at, box, disc, fill, gleam, line, mirrored, oval, rod, scatter, solid, star
from palette import BLUE, CREAM, GOLD, GREEN, INK, NAVY, ORANGE, PINE, PINK, RED, SKIN, SKY, WHITE, WOOD


def mammoth():
    body = "M-12 -34C6 -48 44 -28 44 4V36H28V22H10V36H-8V12Q-20 10 -25 4C-28 18 -26 26 -20 30Q-22 38 -30 36C-46 24 -44 -6 -40 -20C-36 -40 -18 -42 -12 -34Z"
    return (solid(body, "#b9743f", over=line("M14 -14V-4M26 -8V4M34 6V14M16 6V14", "#7d4522", 2.5)) + solid(oval(-7, -12, 9, 14), "#96572d", 2)
            + rod("M-22 4C-30 20 -50 14 -48 -4", CREAM, 5.5, 2) + fill(disc(-26, -16, 3), INK))


def castle():
    turret = solid(box(20, -12, 22, 52), "#e6e6f0") + solid("M16 -12L31 -40L46 -12Z", RED) + fill(box(28, 0, 6, 13, 3), NAVY)
    return (line("M0 -24V-50", NAVY, 2.5) + fill("M0 -52L20 -45L0 -38Z", RED) + solid("M-22 40V-26H-13V-18H-5V-26H5V-18H13V-26H22V40Z", "#d5d7e6")
            + mirrored(turret) + solid("M-11 40V18A11 11 0 0 1 11 18V40Z", WOOD, 2) + fill(box(-3, -10, 6, 11, 3), NAVY))


def locomotive():
    wheel = solid(disc(0, 0, 12), RED, 2, 2) + around(3, line("M0 -10V10", CREAM, 1.6))
    return (solid(disc(-18, -42, 8) + disc(-4, -46, 7) + disc(8, -45, 5), WHITE, 1.5, 2) + solid("M-32 -8L-37 -32H-17L-22 -8Z", "#596478")
            + solid(box(-42, -10, 58, 32, 12), "#3aa382", over=line("M-22 -10V22M-4 -10V22", GOLD, 3)) + solid(box(10, -24, 32, 46, 3), RED)
            + solid(box(5, -30, 42, 8, 4), "#596478", 2) + fill(box(18, -15, 16, 16, 3), "#fff1b0") + solid("M-36 20L-50 36H-28V20Z", GOLD, 2)
            + scatter(wheel, (-18, 30, .8), (3, 30, .8), (28, 25, 1.25)))


def palm():
    frond = solid("M0 0C12 -22 40 -16 44 8C30 -4 16 -4 0 0Z", GREEN, 2, 3)
    return (solid("M-42 42Q0 12 42 42Z", "#ffd98a") + rod("M-6 32Q-10 4 2 -18", WOOD, 8, 2)
            + at(2, -20, mirrored(at(0, 0, frond, .8, -42) + frond + at(0, 0, frond, .7, 36)) + mirrored(solid(disc(5, 4, 5), "#7d4522", 1.2, 1))))


def pumpkin():
    face = mirrored(fill("M8 2L26 0L16 -15Z", "#4a1c10")) + fill("M-28 12L-14 17L-9 12L0 19L9 12L14 17L28 12Q22 34 7 32L0 27L-7 32Q-22 34 -28 12Z", "#4a1c10")
    return rod("M0 -26Q0 -38 9 -41", GREEN, 8, 2) + mirrored(solid(oval(19, 6, 26, 34), "#f5821f")) + solid(oval(0, 6, 22, 36), ORANGE, 1.2) + face


def globe():
    land = fill("M-36 -26Q-18 -42 -4 -32Q-4 -20 -16 -14Q-22 -6 -12 -2Q6 2 -2 16Q-8 24 -12 38Q-22 24 -22 8Q-40 -4 -36 -26Z"
                "M14 -36Q40 -30 44 -6Q34 -10 34 4Q32 24 22 24Q18 8 12 2Q4 -10 18 -16Q8 -26 14 -36Z", "#8be07a")
    return solid(disc(0, 0, 42), "#3fb0ee", over=land) + gleam("M-33 -10Q-28 -28 -10 -34", 3, .6)


def fir():
    tiers = "".join(solid(f"M0 {top}Q{w * .4} {foot - 12} {w} {foot}Q0 {foot + 11} {-w} {foot}Q{-w * .4} {foot - 12} 0 {top}Z", "#35a866")
                    for top, foot, w in ((-12, 32, 40), (-26, 11, 31), (-40, -10, 22)))
    baubles = "".join(solid(disc(x, y, 4.2), colour, 1, 1) for x, y, colour in ((-17, 27, RED), (14, 26, GOLD), (8, 6, RED), (-10, 4, SKY), (0, -14, GOLD)))
    return solid(box(-7, 30, 14, 17, 2), WOOD) + tiers + baubles + at(0, -39, solid(star(14, 7), GOLD, 1.6, 1))


def rocket():
    hull = solid("M0 -54C24 -32 20 4 13 26H-13C-20 4 -24 -32 0 -54Z", WHITE, over=fill(box(-20, -56, 40, 25), RED))
    return at(0, 0, solid("M-9 26Q-12 44 0 56Q12 44 9 26Z", GOLD, 1.6) + mirrored(solid("M14 0Q34 14 30 38L12 24Z", RED)) + hull + solid(disc(0, -10, 9), SKY), turn=35)


def torii():
    return (mirrored(solid("M19 -26H28L31 42H20Z", "#f0492f") + fill(box(18, 34, 15, 10, 2), "#3d3d55")) + solid(box(-39, -10, 78, 8, 1), "#f0492f")
            + solid(box(-4, -26, 8, 16), GOLD, 2) + solid("M-44 -34Q0 -26 44 -34L40 -24Q0 -19 -40 -24Z", "#f0492f")
            + solid("M-49 -42Q0 -30 49 -42L46 -33Q0 -25 -46 -33Z", "#4a4a66", 1.6, 1))


def snowflake(colour="#bfeaff"):
    arm = "M0 0V-44M-11 -38L0 -27L11 -38"
    return around(6, line(arm, "#2b69a8", 11)) + around(6, line(arm, colour, 6.5)) + solid(star(19, 12, 6, .05), WHITE, 2, 2)


def torch():
    copper = "#67c9ad"
    return (solid("M2 -52C8 -38 22 -34 18 -18Q14 -6 0 -6Q-20 -8 -18 -24Q-16 -32 -9 -35Q-8 -44 2 -52Z", GOLD, over=fill("M0 -32Q14 -14 0 -8Q-12 -14 0 -32Z", ORANGE))
            + solid("M-11 8H11L5 48H-5Z", copper) + solid("M-20 0H20Q16 15 0 15Q-16 15 -20 0Z", copper)
            + solid(box(-27, -11, 54, 13, 3), copper, over=line("M-16 -9V0M-5 -9V0M5 -9V0M16 -9V0", PINE, 2))
            + mirrored(scatter(fill(star(9, 4), RED), (36, -24), (30, 24))))


def lantern():
    ribs = line(oval(0, -6, 26, 30) + oval(0, -6, 10, 30), GOLD, 2)
    return (line("M0 -50V34", "#8a4a12", 3) + solid("M-4 32H4L8 50H-8Z", RED, 1.6, 1) + solid(oval(0, -6, 40, 30), "#f2432f", over=ribs)
            + solid(box(-16, -42, 32, 9, 3), GOLD, 2, 2) + solid(box(-16, 21, 32, 9, 3), GOLD, 2, 2))


def tulip():
    return (rod("M0 0V46", GREEN, 5, 2) + mirrored(solid("M2 44C4 20 22 8 42 6C32 20 30 42 2 44Z", GREEN, 2))
            + solid("M0 -50C20 -30 18 0 0 6C-18 0 -20 -30 0 -50Z", "#ff7468") + mirrored(solid("M0 8C-6 -16 10 -34 30 -42C20 -26 36 6 0 8Z", "#e8352f")))


def iron_tower():
    lattice = line("M-5 -22L7 -8L-10 4M5 -22L-7 -8L10 4M-14 12L-24 32M14 12L24 32", "#7d4522", 1.6)
    return (line("M0 -52V-40", "#7d4522", 3) + solid("M-3 -42H3Q6 8 34 46H18Q0 12 -18 46H-34Q-6 8 -3 -42Z", "#e0aa5e", 2, 2, lattice)
            + "".join(solid(box(-w, y, 2 * w, 5, 2), "#f3cf8c", 1.8, 1) for w, y in ((6, -42), (14, -4), (25, 18))))


def lotus():
    def petal(colour):
        return solid("M0 0C-24 -16 -16 -44 0 -60C16 -44 24 -16 0 0Z", colour, 2)
    return (solid(oval(0, 30, 42, 9), GREEN, 2) + at(0, 26, mirrored(at(0, 0, petal(PINK), .82, 72) + at(0, 0, petal("#ff92bd"), .98, 36))
                                                     + at(0, 0, petal("#ffc0d9"), 1.1)))


def fan():
    ribs = "".join(at(0, 30, line("M0 0V-70", "#7d1a1a", 1.4), turn=turn) for turn in range(-45, 46, 15))
    lace = line("M-48 -6A60 60 0 0 1 48 -6", "#3d3048", 14) + line("M-38 -3A50 50 0 0 1 38 -3", GOLD, 4.5, dash="0.1 9")
    return (solid("M0 32L-49 -8A62 62 0 0 1 49 -8Z", "#ee3f3a", over=lace + ribs + fill(disc(0, 32, 22), "#f3cf8c")) + solid(disc(0, 32, 5), GOLD, 1.6, 1))


def nesting_doll():
    apron = fill(oval(0, 26, 19, 20), CREAM) + at(0, 26, around(5, fill(disc(0, -7, 5), BLUE)) + fill(disc(0, 0, 4), GOLD))
    return (solid("M0 -48C24 -48 26 -24 22 -12C38 8 34 36 22 47H-22C-34 36 -38 8 -22 -12C-26 -24 -24 -48 0 -48Z", "#ee3f3a", over=apron)
            + solid(disc(0, -24, 15), SKIN, 1.4, 1) + mirrored(fill("M0 -39A15 15 0 0 1 15 -25Q4 -28 0 -36Z", "#b9743f") + fill(disc(5.5, -23, 2), INK)
                                                             + fill(disc(9, -17, 3), PINK, .7) + solid("M0 -5L15 -7L11 4Z", GOLD, 1.2, 1))
            + line("M-3 -15Q0 -13 3 -15", RED, 1.8))
