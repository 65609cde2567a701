"""The effects that no instrument plays: cards on felt, taps and fireworks, made of shaped noise and damped tones."""

from functools import partial

import numpy as np

from mastering import RATE, panned, shaped, with_echo


def timeline(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def noise(seconds, pitch, octaves, seed):
    """A band of noise of unit power about a frequency."""
    white = np.random.RandomState(seed).standard_normal(round(seconds * RATE))
    band = shaped(white, lambda f: np.exp(-0.5 * (np.log2((f + 1) / pitch) / octaves) ** 2))
    return band / band.std()


def snap(pitch, decay, seed=1):
    time = timeline(decay * 8)
    return noise(decay * 8, pitch, 0.9, seed) * np.exp(-time / decay) * (1 - np.exp(-time / 0.0008))


def knock(pitch, decay, glide=1.0):
    """A damped tone that slides to `glide` times its frequency."""
    time = timeline(decay * 8)
    frequency = pitch * glide ** (1 - np.exp(-time / decay))
    return np.sin(2 * np.pi * np.cumsum(frequency) / RATE) * np.exp(-time / decay) * (1 - np.exp(-time / 0.001))


def swish(seconds, from_pitch, to_pitch, seed=1):
    progress = timeline(seconds) / seconds
    air = noise(seconds, from_pitch, 0.6, seed) * (1 - progress) + noise(seconds, to_pitch, 0.6, seed + 1) * progress
    return air * np.sin(np.pi * progress) ** 2


def layered(seconds, *layers):
    """Mixes (start in seconds, gain, sound) into a stereo sound."""
    mix = np.zeros(round(seconds * RATE))
    for start, level, sound in layers:
        place = mix[round(start * RATE):][:len(sound)]
        place += level * sound[:len(place)]
    return np.column_stack([mix, mix])


def click():
    return layered(0.12, (0.003, 1, knock(620, 0.014, 1.25)), (0.003, 0.25, knock(1560, 0.006)),
                   (0.003, 0.06, snap(2600, 0.003)))


def card_move():
    return layered(0.2, (0, 0.2, swish(0.06, 2400, 1300)), (0.04, 0.55, snap(1100, 0.012)),
                   (0.04, 0.7, knock(210, 0.018, 0.75)))


def card_up():
    return layered(0.22, (0, 0.4, swish(0.11, 900, 2600)), (0.08, 0.5, snap(2000, 0.008)),
                   (0.08, 0.4, knock(330, 0.012)))


def card_over():
    return layered(0.16, (0, 0.5, swish(0.09, 1200, 2800, seed=5)), (0.01, 0.35, snap(1700, 0.006)),
                   (0.01, 0.3, knock(380, 0.012, 1.3)))


def card_lock():
    return layered(0.3, (0.003, 1, knock(262, 0.024, 0.85)), (0.003, 0.12, snap(700, 0.008)),
                   (0.1, 0.8, knock(220, 0.028, 0.85)), (0.1, 0.1, snap(600, 0.008)))


def refill():
    riffle = [(0.01 + 0.3 * (card / 12) ** 0.8, 0.3 + 0.02 * card, snap(1300 + 70 * card, 0.008, seed=card))
              for card in range(12)]
    return layered(0.6, *riffle, (0, 0.12, swish(0.34, 900, 2000)), (0.35, 0.8, knock(190, 0.022, 0.8)),
                   (0.35, 0.4, snap(900, 0.012)))


def undo():
    return layered(0.3, (0, 0.2, swish(0.17, 2600, 800)), (0.02, 0.6, knock(784, 0.025, 0.8)),
                   (0.11, 0.7, knock(587, 0.025, 0.8)))


def popup():
    return layered(0.34, (0, 0.06, swish(0.14, 700, 2200)), (0.005, 0.8, knock(350, 0.028, 1.5)),
                   (0.07, 0.7, knock(523, 0.035, 1.5)))


def firework(seed, pitch, sparks, pan):
    """A distant burst, and sparks that crackle as they fall."""
    delays = 0.25 + 0.9 * np.random.RandomState(seed).beta(1.6, 2.6, sparks)
    crackle = [(delay, 0.3 * (1.25 - delay), snap(2400 + 300 * (spark % 7), 0.003, seed + spark))
               for spark, delay in enumerate(delays)]
    burst = layered(1.7, (0.003, 1.3, knock(pitch, 0.09, 0.55)), (0.003, 0.6, snap(pitch * 3, 0.11, seed)),
                    (0.003, 0.45, snap(1400, 0.02, seed)), (0.15, 0.03, swish(1.0, 5000, 3000, seed)), *crackle)
    return with_echo(panned(burst, pan), 0.45)


# What makes each effect, and its loudness in LUFS.
EFFECTS = {
    "CLICK": (click, -21),
    "CARDMOVE": (card_move, -21),
    "CARDUP": (card_up, -21),
    "CARDOVER": (card_over, -22),
    "CARDLOCK": (card_lock, -20),
    "REFILL": (refill, -21),
    "UNDO": (undo, -20),
    "POPUP": (popup, -19),
    "FIRE1": (partial(firework, 10, 110, 30, -0.3), -18),
    "FIRE2": (partial(firework, 20, 140, 55, 0.3), -18),
    "FIRE3": (partial(firework, 30, 90, 12, 0), -18),
    "FIRE4": (partial(firework, 40, 170, 70, -0.45), -19),
    "FIRE5": (partial(firework, 50, 125, 20, 0.45), -18),
    "FIRE6": (partial(firework, 60, 100, 90, 0.1), -18),
}
