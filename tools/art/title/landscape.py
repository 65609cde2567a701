"""The moor behind the title: 720 by 1560 units round the origin."""
from draw import at, box, disc, fade, faint, fill, glow, halo, line, oval, scatter, sunburst, tile
from effects import cloud
from palette import GOLD, NAVY, RED, WHITE
from scenery import SLATE, castle, cottage, pine, sailing_boat, strewn, tree, windmill


def _land(skyline, *colours):
    return fill(f"{skyline}V790H-360Z", fade(*colours))


def _sky():
    birds = scatter(line("M-12 -3Q-5 -7 0 0Q5 -7 12 -3", NAVY, 2.2, .55), (-250, -130), (-212, -156, .7), (262, -520, .8), (226, -548, .6))
    return (fill(box(-360, -780, 720, 1100), fade("#2f8fdc", "#5dbbf0", "#a9e2f5", "#fff0c9", "#ffd9a0"))
            + at(0, -330, sunburst(560, halo(WHITE + "70", WHITE + "28", WHITE + "00"), 18)) + glow(-220, 160, 240, "#fff8d6")
            + scatter(cloud(), (-270, -540, 1.5), (290, -400, 1.3), (-310, -250, 1), (250, -680, 1.1), (300, 70, .9), (-130, -720, .8)) + birds)


def _heather(colour):
    buds = "".join(oval(x, y, 3.2, 4) for x, y in ((0, -34), (-3, -27), (3, -23), (-3, -18), (3, -14)))
    sprig = line("M0 0V-30", "#2c6b4a", 1.8) + fill(buds, colour)
    return scatter(sprig, (0, 0, .85, -28), (0, 0, .9, 26), (0, 0))


def moor():
    far = (_land("M-360 200L-270 130L-200 176L-110 108L10 190L130 122L220 170L300 118L360 160", "#a9b8e6", "#e0e3ee", "#e0e3ee")
           + _land("M-360 240Q-240 170 -90 230T200 214T360 210", "#b394d1", "#a5c9b4", "#a5c9b4", "#a5c9b4"))
    castle_hill = (_land("M-360 330Q-160 330 -40 286T200 262Q290 280 360 310", "#a4dc74", "#62b862", "#62b862")
                   + scatter(pine(), (-10, 292, .8), (236, 286, .9), (266, 296, .7)) + at(112, 276, castle(), 1.08))
    lake = (fill(oval(250, 428, 230, 52), "#e9e2b0") + fill(oval(256, 428, 222, 46), fade("#8fdcf5", "#4fb4e6"))
            + line("M110 420h44M290 452h50M300 404h36", WHITE, 2.5, .6) + at(226, 432, sailing_boat(), .7))
    mill_hill = (_land("M-360 318Q-250 290 -130 370T120 470T360 500", "#93d463", "#4fae5b", "#3f9a58") + at(-256, 330, windmill(), 1.15)
                 + fill("M101 276C96 340 -70 350 -74 420S10 510 -40 560S-200 660 -150 790H60C-40 680 110 620 50 540S-50 470 -46 424C-40 366 124 356 123 276Z", fade("#f6e7b8", "#e6c98c")))
    village = (scatter(tree(), (-330, 400, 1.1), (-96, 392, .8), (14, 316, .6), (310, 350, .8), (-50, 336, .55))
               + at(-170, 412, cottage(SLATE), .95) + at(-270, 474, cottage(), 1.3) + at(70, 500, cottage("#e7a93f"), 1.05)
               + at(-160, 520, cottage("#2f9c8f"), 1.15) + scatter(tree("#7cc452"), (160, 550, 1.2), (-330, 560, 1.5))
               + scatter(pine(), (290, 580, 1.7), (340, 610, 2.1)))
    daisy = fill(disc(0, 0, 4), WHITE) + fill(disc(0, 0, 1.6), GOLD)
    near = (_land("M-360 590Q-220 570 -120 660T120 690Q240 600 360 620", "#3a9460", "#1d6350")
            + faint(.9, strewn(daisy, 16, (90, 540, 180, 70), seed=4) + strewn(fill(disc(0, 0, 3), RED), 12, (-300, 530, 190, 44), seed=5))
            + "".join(strewn(_heather(colour), 18, area, (1, 1.7), seed) for seed, (colour, area) in enumerate((
                ("#b47ae0", (-370, 610, 210, 90)), ("#b47ae0", (170, 640, 200, 70)), ("#e08ad8", (-370, 700, 330, 100)), ("#e08ad8", (60, 710, 320, 90))))))
    return fill(tile(720, 1560), "#62b862") + _sky() + far + castle_hill + lake + mill_hill + village + near
