/*
 * Plays effects, loops and scale notes, and controls the volume of the music and effect mixers.
 * Init creates the audio sources, and SoundInit then loads the mixers, their groups and the effect
 * clips that the play methods look up. Volume changes go through SetVolume, either at once from
 * Switch or frame by frame from VolumeProc.
 */
#include "core/sound/sound_manager.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/resources.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"

namespace km {
namespace {

const auto kType = ComponentType<SoundManager>("SoundManager");

constexpr float kSilence = -80;  // dB
constexpr float kFullVolume = 0;
/// Notes that follow each other within this time go on up the scale.
constexpr float kNoteGapSeconds = 2;
constexpr int kNoteCount = 8;

/// The name of both a mixer and its exposed volume.
const char* MixerName(AUDIOMIXER mixer) { return mixer == AUDIOMIXER::BGM ? "BGM" : "Effect"; }

bool IsSettingOn(AUDIOMIXER mixer) {
  return mixer == AUDIOMIXER::BGM ? GameManager::Instance()->isBgm() : GameManager::Instance()->isEffect();
}

}  // namespace

// Music gets the source on the manager's own node and shared effects get one on a child node, so
// each has its own clip, volume and output.
void SoundManager::Init() {
  _audioSource = GetNode().GetOrAdd<AudioSource>();
  _defaultAudioSource = Node::Create("DefaultAudioSource", &GetNode())->Add<AudioSource>();
}

void SoundManager::SoundInit() {
  if (std::exchange(_isInit, true)) return;

  for (const AUDIOMIXER mixer : {AUDIOMIXER::BGM, AUDIOMIXER::EFFECT}) {
    _audioMixer[ToInt(mixer)] = Resources::LoadMixer(fmt::format("AudioMixer/{}", MixerName(mixer)));
  }
  // The binding compiles only while there are exactly two mixers. If either is missing, all groups
  // stay null.
  if (const auto [music, effects] = _audioMixer; music && effects) {
    // The order must match AUDIOMIXERGROUP, whose values index this array.
    mixerGroup = {music->FindGroup("Master"), effects->FindGroup("Master"), effects->FindGroup("convince"),
                  effects->FindGroup("fireworks")};
  }
  _audioSource->output = mixerGroup[ToInt(AUDIOMIXERGROUP::BGM_MASTER)];

  // Walks the enum from zero up to the first value without a name, so the clips must be numbered
  // without gaps.
  for (auto clip = AUDIOCLIP{}; !NameOf(clip).empty(); clip = static_cast<AUDIOCLIP>(ToInt(clip) + 1)) {
    _clipDictionary[clip] = Resources::LoadAudio(fmt::format("Sound/Effect/{}", NameOf(clip)));
  }
}

SoundManager::Clip SoundManager::FindEffect(AUDIOCLIP clip) const {
  const auto found = _clipDictionary.find(clip);
  return found == _clipDictionary.end() ? nullptr : found->second;
}

float SoundManager::PlayOneShotDefaultSource(AUDIOMIXERGROUP group, AUDIOCLIP clip) {
  return PlayOneshot(group, _defaultAudioSource, clip);
}

float SoundManager::PlayOneshot(AUDIOMIXERGROUP group, AudioSource* source, AUDIOCLIP clip) {
  const Clip sound = FindEffect(clip);
  if (!sound) return 0;
  // A null source means the shared one. PlayLoop has no such fallback and needs a real source.
  if (!source) source = _defaultAudioSource;
  source->output = mixerGroup[ToInt(group)];
  source->PlayOneShot(sound);
  lastEffect = clip;
  return sound->length;
}

void SoundManager::PlayButtonClick() { PlayEffect(AUDIOCLIP::CLICK); }

void SoundManager::PlayLoop(AUDIOMIXERGROUP group, AudioSource* source, AUDIOCLIP clip) {
  source->output = mixerGroup[ToInt(group)];
  source->clip = FindEffect(clip);
  source->loop = true;
  if (source->clip) source->Play();
}

void SoundManager::StopLoop(AudioSource* source) { source->Stop(); }

// Notes asked for at 0, 1.5 and 3 s give NOTE_1 and the two after it; one at 6 s comes after a gap
// of 3 s and starts again at NOTE_1. The gap counts from the previous note, and the eighth note is
// followed by the first.
AUDIOCLIP SoundManager::GetNoteClip() {
  const bool goesOn = _noteTime && Time::Now() - *_noteTime <= kNoteGapSeconds;
  _noteIndex = goesOn ? (_noteIndex + 1) % kNoteCount : 0;
  _noteTime = Time::Now();
  return static_cast<AUDIOCLIP>(ToInt(AUDIOCLIP::NOTE_1) + _noteIndex);
}

// A mixer that is not loaded counts as silent.
float SoundManager::Volume(AUDIOMIXER mixer) const {
  const AudioMixer* loaded = _audioMixer[ToInt(mixer)];
  return loaded ? loaded->GetFloat(MixerName(mixer)) : kSilence;
}

void SoundManager::SetVolume(AUDIOMIXER mixer, float decibels) {
  if (AudioMixer* loaded = _audioMixer[ToInt(mixer)]) loaded->SetFloat(MixerName(mixer), decibels);
}

void SoundManager::SwitchBgm(bool on) { Switch(AUDIOMIXER::BGM, on); }
void SoundManager::SwitchEffect(bool on) { Switch(AUDIOMIXER::EFFECT, on); }

void SoundManager::Switch(AUDIOMIXER mixer, bool on) {
  // A fade that went on would bring back what has just been switched off.
  if (!on && mixer == _volumeLerpMixer) _volumeLerpProc.Stop();
  SetVolume(mixer, on ? kFullVolume : kSilence);
}

// True does not mean that a fade began: it also comes back when the setting is off or the volume
// is already at the goal. A fade runs the whole range, whatever the volume was before.
bool SoundManager::VolumeControlLerp(AUDIOMIXER mixer, float seconds, bool up) {
  if (_volumeLerpProc) return false;
  const bool isThere = up ? Volume(mixer) >= kFullVolume : Volume(mixer) <= kSilence;
  if (IsSettingOn(mixer) && !isThere) {
    _volumeLerpMixer = mixer;
    _volumeLerpProc =
        StartRoutine(VolumeProc(mixer, up ? kSilence : kFullVolume, up ? kFullVolume : kSilence, seconds));
  }
  return true;
}

bool SoundManager::VolumeControlPercent(AUDIOMIXER mixer, float seconds, float fraction) {
  if (!IsSettingOn(mixer)) return false;
  _volumePercentEnumerator.Stop();
  // Starts from the present volume, so replacing a running fade of this kind makes no jump. The
  // fraction is linear in decibels: 0.25 gives 0.75 * -80 = -60 dB.
  _volumePercentEnumerator = StartRoutine(VolumeProc(mixer, Volume(mixer), (1 - fraction) * kSilence, seconds));
  return true;
}

Routine SoundManager::VolumeProc(AUDIOMIXER mixer, float from, float to, float seconds) {
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
    SetVolume(mixer, Lerp(from, to, elapsed / seconds));
    co_await NextFrame{};
  }
  // The loop ends before it sets the exact goal, so this does. With zero seconds the loop and its
  // division are skipped and the volume jumps straight to `to`.
  SetVolume(mixer, to);
}

}  // namespace km
