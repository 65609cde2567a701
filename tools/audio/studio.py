"""Records a performance or a synthesised effect as Ogg Vorbis."""

import foley
import mastering
import sampler

MUSIC_QUALITY, EFFECT_QUALITY = 0.5, 5
MUSIC_FADE = 2.0  # seconds
EFFECT_FADE = 0.4  # share of the length
LOOP_OVERHANG = 4  # seconds that the last notes of a loop may ring
# Players are balanced by their louder moments, so that a plucked string is not raised to make up for its decay.
STEM_SHARE = 0.4


def finish_effect(sound, loudness):
    sound = mastering.faded(sound, EFFECT_FADE * len(sound) / mastering.RATE)
    return mastering.vorbis(mastering.levelled(sound, loudness, share=0), EFFECT_QUALITY)


def record(performance):
    dry = sampler.play(performance.stems, performance.seconds + (LOOP_OVERHANG if performance.loops else 0))
    share = 0 if performance.is_effect else STEM_SHARE
    mix = sum(mastering.panned(sound, stem.pan) * mastering.gain(stem.level - mastering.loudness(sound, share))
              for stem, sound in zip(performance.stems, dry))
    mix = mastering.with_echo(mix, performance.echo)
    if performance.is_effect:
        return finish_effect(mix, performance.loudness)
    if performance.loops:
        mix = mastering.folded(mix, round(performance.seconds * mastering.RATE))
    else:
        mix = mastering.faded(mix, MUSIC_FADE)
    return mastering.vorbis(mastering.levelled(mix, performance.loudness, share=1), MUSIC_QUALITY)


def synthesise(name):
    make, loudness = foley.EFFECTS[name]
    return finish_effect(make(), loudness)
