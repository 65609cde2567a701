/*
 * Plays sounds through SDL_mixer. A source's own long clip streams through the single music slot,
 * and other sounds are decoded once and play on one of 32 channels. Each voice remembers its
 * source and mixer group, from which Update works out the volume, both once a frame and just
 * before a sound starts. Open has to succeed first, as the other calls return early until then.
 */
#include "engine/audio/speaker.h"

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "base/log.h"
#include "engine/draw/sdl_handles.h"
#include "engine/engine_local.h"

namespace km::speaker {
namespace {

constexpr int kSampleRate = 44100, kBufferSamples = 1024, kChannels = 32;
/// Seconds from which a source's own clip is decoded as it plays.
constexpr float kStreamedFrom = 10;

struct Voice {
  Ref<const AudioSource> source;
  const AudioMixerGroup* group = nullptr;
  float volume = 1;
  bool owned = false;
  // No real step is -1, so a new voice always gets its volume set.
  int applied = -1;

  /// The volume in the mixer's steps, when that differs from the one it has.
  std::optional<int> NewVolume() {
    // A source's own clip follows later changes of its volume and output, while a one-shot keeps
    // those it started with.
    if (source && owned) {
      volume = source->volume;
      group = source->output;
    }
    // Volume 0.5 through a group with gain 0.5 gives 128 x 0.25, which is step 32.
    const int wanted = static_cast<int>(std::lround(MIX_MAX_VOLUME * Clamp01(volume * (group ? group->Gain() : 1))));
    return std::exchange(applied, wanted) == wanted ? std::nullopt : std::optional(wanted);
  }
};

struct Device {
  // Music and chunks must be freed while the mixer is still open, hence before Mix_CloseAudio.
  ~Device() {
    if (!open) return;
    Mix_HaltChannel(-1);
    music.reset();
    decoded.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool open = false;
  std::array<Voice, kChannels> voices;
  std::map<std::shared_ptr<const AudioClip>, std::unique_ptr<Mix_Chunk, FreeWith<Mix_FreeChunk>>> decoded;
  Voice musicVoice;
  // The music reads the clip's bytes in place as it plays, so the clip must live as long as it
  // does.
  std::shared_ptr<const AudioClip> musicClip;
  std::unique_ptr<Mix_Music, FreeWith<Mix_FreeMusic>> music;
};
EngineLocal<Device> device;

SDL_RWops* Reader(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.data.data(), static_cast<int>(clip.data.size()));
}

void Stream(const std::shared_ptr<const AudioClip>& clip, Voice voice, bool loop) {
  // The old music is freed here, before the next line lets go of the clip it reads from.
  device->music.reset(Mix_LoadMUS_RW(Reader(*clip), 1));
  device->musicClip = clip;
  device->musicVoice = std::move(voice);
  Update();
  if (device->music) Mix_PlayMusic(device->music.get(), loop ? -1 : 0);
}

void PlayDecoded(const std::shared_ptr<const AudioClip>& clip, Voice voice, bool loop) {
  auto& chunk = device->decoded[clip];
  if (!chunk) chunk.reset(Mix_LoadWAV_RW(Reader(*clip), 1));
  const int free = Mix_GroupAvailable(-1);
  // With all channels busy, the sound that has played longest gives way.
  const int channel = free >= 0 ? free : Mix_GroupOldest(-1);
  if (!chunk || channel < 0) return;
  device->voices[channel] = std::move(voice);
  // Sets the channel's volume before the start, so that the sound does not begin at the loudness
  // of the previous one.
  Update();
  Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
}

}  // namespace

void Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Log::Info("no sound: {}", SDL_GetError());
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
    Log::Info("no sound: {}", SDL_GetError());
    return SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Mix_AllocateChannels(kChannels);
  device->open = true;
}

void Play(const std::shared_ptr<const AudioClip>& clip, const AudioSource& source, bool owned) {
  if (!device->open) return;
  const auto play = owned && clip->length >= kStreamedFrom ? Stream : PlayDecoded;
  play(clip, {&source, source.output, source.volume, owned}, owned && source.loop);
}

void Stop(const AudioSource& source) {
  if (!device->open) return;
  if (device->musicVoice.source == &source) device->music.reset();
  for (int channel = 0; channel < kChannels; ++channel) {
    // One-shots of the source are not owned and play to their end.
    if (device->voices[channel].owned && device->voices[channel].source == &source) Mix_HaltChannel(channel);
  }
}

void Update() {
  if (!device->open) return;
  if (const auto volume = device->musicVoice.NewVolume()) Mix_VolumeMusic(*volume);
  for (int channel = 0; channel < kChannels; ++channel) {
    if (const auto volume = device->voices[channel].NewVolume()) Mix_Volume(channel, *volume);
  }
}

}  // namespace km::speaker
