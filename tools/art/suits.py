"""Outlines of the four suits, each about 100 units high round the origin."""
from draw import disc

HEART = "M0 47C-16 28 -49 8 -49 -18C-49 -35 -38 -45 -24 -45C-12 -45 -3 -37 0 -27C3 -37 12 -45 24 -45C38 -45 49 -35 49 -18C49 8 16 28 0 47Z"
DIAMOND = "M0 -51Q17 -22 41 0Q17 22 0 51Q-17 22 -41 0Q-17 -22 0 -51Z"
SPADE = ("M0 -50C14 -30 46 -14 46 10C46 24 36 32 25 32C16 32 9 28 5 21Q6 39 19 49H-19Q-6 39 -5 21"
         "C-9 28 -16 32 -25 32C-36 32 -46 24 -46 10C-46 -14 -14 -30 0 -50Z")
CLUB = disc(0, -26, 22.5) + disc(-26, 11, 22.5) + disc(26, 11, 22.5) + disc(0, 1, 12) + "M4 5Q4 37 19 49H-19Q-4 37 -4 5Z"
SUITS = {"S": SPADE, "D": DIAMOND, "C": CLUB, "H": HEART}
