"""White icons for layouts to tint, each drawn in a square of 100 units."""
from draw import around, at, box, cut, disc, fill, flipped, line, mirrored, oval, plump, sprite, star, tile, twinkle, words
from palette import WHITE
from suits import HEART, SPADE

SIZE = 64
HOLE = "#000000"


def _pen(outline, width=11):
    return line(outline, WHITE, width)


def _mass(outline, rounding=6):
    return plump(outline, WHITE, rounding)


def _pierced(body, hole="", slit="", width=8):
    return cut(body, fill(hole, HOLE) + line(slit, HOLE, width))


def _struck(body):
    slash = "M-36 -36L36 36"
    return _pierced(body, slit=slash, width=22) + _pen(slash, 9)


def _card(x, y, turn):
    """A card that keeps a gap to whatever lies under it."""
    return lambda under: cut(under, at(x, y, plump(tile(44, 62, 6), HOLE, 11), turn=turn)) + at(x, y, fill(tile(44, 62, 6), WHITE), turn=turn)


_SPEAKER = _mass("M-41 -13H-25L-3 -33V33L-25 13H-41Z")
_NOTES = _pen("M-14 26V-28L34 -38V16", 9) + _mass("M-14 -28L34 -38V-22L-14 -12Z", 4) + fill(oval(-26, 27, 16, 13) + oval(22, 17, 16, 13), WHITE)
_CLOUD = fill(disc(-27, 10, 21) + disc(-2, -10, 27) + disc(27, 10, 21) + box(-27, 0, 54, 31), WHITE)
_CHEVRON = _pen("M-13 -32L19 0L-13 32", 16)
_SCREEN = _pierced(fill(tile(92, 68, 14), WHITE), "M-11 -18L20 0L-11 18Z")
_PERSON = fill(disc(0, -21, 21) + "M-38 38C-38 -2 38 -2 38 38Q38 43 32 43H-32Q-38 43 -38 38Z", WHITE)
_PODIUM = fill(box(-47, 4, 29, 38, 5) + box(-14, -10, 28, 52, 5) + box(18, 14, 29, 28, 5), WHITE) + at(0, -30, fill(star(20, 10), WHITE))
_LOCK_BODY = _pierced(fill(box(-35, -8, 70, 53, 11), WHITE), disc(0, 13, 8), "M0 15V29", 7)

ICONS = {
    "play": _mass("M-22 -33L35 0L-22 33Z", 12),
    "pause": fill(box(-30, -36, 22, 72, 7) + box(8, -36, 22, 72, 7), WHITE),
    "close": _pen("M-29 -29L29 29M29 -29L-29 29", 17),
    "check": _pen("M-34 3L-11 27L35 -25", 18),
    "plus": _pen("M-33 0H33M0 -33V33", 17),
    "minus": _pen("M-33 0H33", 17),
    "menu": _pen("M-34 -27H34M-34 0H34M-34 27H34", 13),
    "right": _CHEVRON,
    "left": flipped(_CHEVRON),
    "up": at(0, 0, _CHEVRON, turn=-90),
    "down": at(0, 0, _CHEVRON, turn=90),
    "arrow": _mass("M-38 -11H2V-32L40 0L2 32V11H-38Z", 8),
    "help": _pen("M-21 -19C-21 -45 23 -45 23 -18C23 -2 0 -3 0 13", 14) + fill(disc(0, 37, 9), WHITE),
    "info": _pen("M0 -6V36", 16) + fill(disc(0, -33, 10.5), WHITE),
    "warning": _pierced(_mass("M0 -38L42 35H-42Z", 12), disc(0, 25, 6), "M0 -14V9", 10),
    "settings": _pierced(fill(disc(0, 0, 34), WHITE) + around(8, _mass("M-6 -44H6L9 -28H-9Z", 5)), disc(0, 0, 15)),
    "home": _pierced(_mass("M0 -40L43 0H31V39H-31V0H-43Z", 8), box(-10, 12, 20, 44, 7)),
    "retry": _pen("M33 12A34 34 0 1 1 22 -24", 13) + _mass("M40 -38V-7H9Z"),
    "undo": _mass("M-42 -10L-10 -39V-22C48 -26 54 40 0 40C28 26 20 -2 -10 2V19Z", 5),
    "hint": fill("M-15 20C-15 8 -31 2 -31 -16A31 31 0 0 1 31 -16C31 2 15 8 15 20Z", WHITE) + _pen("M-11 30H11M-6 42H6", 8),
    "shuffle": (_pierced(_pen("M-42 22C-4 22 -14 -22 24 -22"), slit="M-42 -22C-4 -22 -14 22 24 22", width=20)
                + _pen("M-42 -22C-4 -22 -14 22 24 22") + _mass("M24 -38L44 -22L24 -6ZM24 6L44 22L24 38Z")),
    "magic": _pen("M-38 38L-2 2", 12) + at(16, -16, fill(star(34, 17), WHITE), turn=20) + twinkle(-28, -24, 13) + twinkle(30, 30, 12),
    "auto": _mass("M-40 -27L-4 0L-40 27ZM6 -27L42 0L6 27Z", 9),
    "music": _NOTES,
    "music_off": _struck(_NOTES),
    "sound": _SPEAKER + _pen("M14 -15Q25 0 14 15M28 -30Q52 0 28 30", 9),
    "sound_off": _SPEAKER + _pen("M17 -13L43 13M43 -13L17 13", 9),
    "language": _pen(disc(0, 0, 41) + oval(0, 0, 18, 41) + "M-37 -14H37M-37 14H37", 7),
    "cards": _pierced(_card(14, 3, 12)(_card(-16, -3, -14)("")), "M14 -14L26 4L12 21L2 2Z"),
    "draw_one": cut(fill(tile(62, 86, 9), WHITE), at(0, 0, fill(SPADE, HOLE), .42)),
    "draw_three": _card(20, 4, 14)(_card(0, -3, 0)(_card(-20, 4, -14)(""))),
    "hand": _mass("M-15 8V-37A6 6 0 0 1 -3 -37V-8L27 -2Q35 0 34 10L28 42H-10L-34 12Q-30 0 -20 9L-15 14Z", 7),
    "star": at(0, 4, fill(star(53, 26), WHITE)),
    "heart": at(0, 2, fill(HEART, WHITE), .92),
    "gem": _pierced(_mass("M-24 -32H24L43 -9L0 40L-43 -9Z"), slit="M-48 -9H48M-17 -9L0 40L17 -9L0 -36Z", width=4),
    "crown": _mass("M-34 20L-42 -24L-18 -4L0 -34L18 -4L42 -24L34 20Z") + _pen("M-32 35H32", 9),
    "trophy": _mass("M-23 -39H23V-14C23 16 -23 16 -23 -14ZM-21 40L-16 30H16L21 40Z") + _pen("M0 8V30") + mirrored(_pen("M24 -29H40Q42 -4 19 0", 7)),
    "ranking": _PODIUM,
    "mission": _pierced(fill(box(-36, -37, 72, 83, 10) + box(-16, -47, 32, 20, 7), WHITE),
                        slit="M-23 -8L-17 -2L-8 -14M4 -7H22M-23 21L-17 27L-8 15M4 22H22", width=7),
    "shop": _pierced(_mass("M-32 -16H32L38 40H-38Z", 9), slit="M-15 2Q0 24 15 2", width=7) + _pen("M-16 -18C-16 -50 16 -50 16 -18", 8),
    "games": _pierced(_mass("M-24 -24H24C44 -24 52 30 37 30C26 30 24 14 14 14H-14C-24 14 -26 30 -37 30C-52 30 -44 -24 -24 -24Z"),
                      disc(18, -1, 5) + disc(29, -10, 5), "M-32 -5H-14M-23 -14V4", 6),
    "gift": (_pierced(fill(box(-42, -20, 84, 21, 5) + box(-35, 6, 70, 39, 5), WHITE), box(-4, -22, 8, 70))
             + mirrored(_pen("M0 -24C8 -52 38 -42 20 -26", 7))),
    "video": _SCREEN,
    "no_video": _struck(_SCREEN),
    "ticket": _pierced(fill(tile(96, 60, 8), WHITE), disc(-48, 0, 10) + disc(48, 0, 10) + "M-22 -15L0 0L-22 15ZM3 -15L25 0L3 15Z"),
    "share": _pen("M26 -29L-26 0L26 29", 8) + fill(disc(26, -29, 16) + disc(-26, 0, 16) + disc(26, 29, 16), WHITE),
    "clock": _pen(disc(0, 0, 39), 10) + _pen("M0 -21V2L16 12", 9),
    "calendar": _pierced(fill(box(-41, -34, 82, 77, 10), WHITE), box(-32, -12, 64, 46, 4)) + _pen("M-20 -42V-30M20 -42V-30M-14 11L-4 21L15 1", 9),
    "flame": _pierced(fill("M2 -48C8 -22 36 -14 36 13A36 34 0 0 1 -36 13Q-36 -6 -22 -19Q-20 -8 -14 -5Q-18 -32 2 -48Z", WHITE),
                      "M0 4C6 14 15 18 15 26A15 13 0 0 1 -15 26C-15 18 -6 14 0 4Z"),
    "lock": _pen("M-20 -8V-20A20 20 0 0 1 20 -20V-8") + _LOCK_BODY,
    "shield": _pierced(_mass("M0 -43Q16 -31 36 -31C38 6 28 30 0 44C-28 30 -38 6 -36 -31Q-16 -31 0 -43Z"), slit="M-16 0L-4 13L18 -13", width=9),
    "mail": _pierced(fill(tile(90, 66, 10), WHITE), slit="M-42 -26L0 8L42 -26", width=7),
    "account": _PERSON,
    "cloud": _CLOUD,
    "upload": _pierced(_CLOUD, slit="M0 20V-12M-14 0L0 -14L14 0"),
    "download": _pierced(_CLOUD, slit="M0 -14V18M-14 6L0 20L14 6"),
    "device": _pierced(fill(tile(58, 94, 11), WHITE), box(-21, -37, 42, 63, 3) + disc(0, 36, 4.5)),
    "exit": _pen("M4 -38H-35V38H4M-8 0H40M24 -17L41 0L24 17", 10),
    "hammer": at(0, 0, _pen("M0 -10V46", 13) + fill(box(-30, -44, 60, 30, 7), WHITE), .9, 40),
    "double": words("×2", 76, WHITE),
    "spinner": "".join(at(0, 0, line("M0 -24V-42", WHITE, 10, (i + 2) / 11), turn=36 * i) for i in range(10)),
}


def sprites():
    for name, body in ICONS.items():
        yield sprite(f"icon_{name}", SIZE, SIZE, at(0, 0, body, SIZE / 100))
    yield sprite("AOS_leaderboard", 54, 44, at(0, 1, _PODIUM, .47))
    accounts = {"Facebook": _PERSON, "icon_google": ICONS["games"], "iOS_leaderboard": ICONS["trophy"], "icon_apple_black": ICONS["shield"]}
    for name, body in accounts.items():
        yield sprite(name, 44, 44, at(0, 0, body, .44))
