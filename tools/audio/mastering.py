"""Measures, balances and encodes sound, held as arrays of frames by two channels."""

import subprocess

import numpy as np

RATE = 44100
BLOCK = 4096  # frames over which loudness is measured: about as long as the ear integrates a short sound
CEILING = -3  # dB; leaves room for the encoder's overshoot and for sounds that overlap
ROOM_SECONDS = 2.2
ROOM_DELAY = 0.02  # seconds to the first reflection
FADE_IN = 0.002  # seconds


def gain(decibels):
    return 10 ** (decibels / 20)


def block_powers(sound):
    """The power of each block as the ear weighs it: little deep bass, 4 dB more treble (after ITU-R BS.1770)."""
    blocks = np.pad(sound, ((0, -len(sound) % BLOCK), (0, 0))).T.reshape(2, -1, BLOCK)
    squared = np.fft.rfftfreq(BLOCK, 1 / RATE) ** 2
    weight = (squared / (squared + 38 ** 2)) ** 2 * (1 + 1.5 * squared / (squared + 1700 ** 2))
    spectra = np.fft.rfft(blocks[:, np.abs(blocks).max(axis=(0, 2)) > 1e-6])
    if not spectra.size:
        raise ValueError("a sound is silent; its notes may lie outside the instrument's range")
    return ((spectra.real ** 2 + spectra.imag ** 2) * weight).sum(axis=(0, 2)) * 2 / BLOCK ** 2


def loudness(sound, share):
    """The loudness in LUFS of the loudest share of the time in which something sounds; 0 for the loudest moment."""
    powers = np.sort(block_powers(sound))[::-1]
    powers = powers[powers > powers[0] / 1000]
    return 10 * np.log10(powers[:max(1, round(share * len(powers)))].mean()) - 0.7


def shaped(sound, response):
    """Filters by a function from frequency to gain."""
    spectrum = np.fft.rfft(sound, axis=0)
    return np.fft.irfft((spectrum.T * response(np.fft.rfftfreq(len(sound), 1 / RATE))).T, len(sound), axis=0)


def room_response():
    """Decaying noise, different for each ear, whose treble dies first."""
    time = np.arange(round(ROOM_SECONDS * RATE))[:, None] / RATE
    noise = np.random.RandomState(1).standard_normal((len(time), 2))
    body = shaped(noise, lambda f: f / (f + 200) / (1 + (f / 2500) ** 2)) * gain(-60 * time / ROOM_SECONDS)
    air = shaped(noise, lambda f: f / (f + 3000) / (1 + (f / 7000) ** 2)) * gain(-150 * time / ROOM_SECONDS)
    response = (body + air) * np.clip(time / ROOM_DELAY - 1, 0, 1)
    return response / np.sqrt(np.mean(np.abs(np.fft.rfft(response, RATE, axis=0)[200:2000]) ** 2))


def with_echo(sound, amount):
    response = room_response()
    size = 1 << (len(sound) + len(response)).bit_length()
    spectrum = np.fft.rfft(sound.mean(axis=1), size) * np.fft.rfft(response.T, size)
    return sound + amount * np.fft.irfft(spectrum, size).T[:len(sound)]


def panned(sound, pan):
    angle = (pan + 1) * np.pi / 4
    return sound * (np.sqrt(2) * np.array([np.cos(angle), np.sin(angle)], np.float32))


def faded(sound, seconds_out):
    time = np.arange(len(sound))[:, None] / RATE
    envelope = np.minimum(time / FADE_IN, (time[-1] - time) / seconds_out).clip(0, 1)
    return sound * np.sin(envelope * np.pi / 2) ** 2


def folded(sound, frames):
    """Cuts a loop to length and lets what rang on sound over its start."""
    loop = sound[:frames].copy()
    loop[:len(sound) - frames] += sound[frames:]
    return loop


def levelled(sound, target, share):
    return sound * min(gain(target - loudness(sound, share)), gain(CEILING) / np.abs(sound).max())


def vorbis(sound, quality):
    samples = np.round(sound * 32767).astype("<i2").tobytes()
    return subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--quality={quality}", "--serial=1", "-"],
                          input=samples, stdout=subprocess.PIPE, check=True).stdout
