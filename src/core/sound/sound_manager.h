#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "core/game_types.h"
#include "core/singleton.h"
#include "core/sound/audio_clips.h"

namespace km {

class AudioMixer;
class AudioSource;
struct AudioClip;
struct AudioMixerGroup;

/// Plays the effects and the music, and holds the two mixers that the sound settings switch. Its fades run in real
/// time.
class SoundManager : public EngineSingleton<SoundManager> {
 public:
  /// Loads the mixers and the effects, once.
  void SoundInit();
  bool isInit() const { return _isInit; }

  // Both give the effect's length in seconds; one without a clip plays nothing and lasts 0.
  float PlayOneShotDefaultSource(AUDIOMIXERGROUP group, AUDIOCLIP clip);
  float PlayOneshot(AUDIOMIXERGROUP group, AudioSource* source, AUDIOCLIP clip);
  void PlayButtonClick();
  void PlayLoop(AUDIOMIXERGROUP group, AudioSource* source, AUDIOCLIP clip);
  void StopLoop(AudioSource* source);

  /// The next note of a rising scale, which starts again after a pause.
  AUDIOCLIP GetNoteClip();
  void InitNoteClip() { _noteTime.reset(); }

  /// Starts a track, cross-fading from the one that plays. A request for the current track changes nothing.
  void PlayBGM(BGMCLIP track, bool loop);
  /// Also tells `onEnd` when the track has ended, if `owner` still lives.
  void PlayBGM(BGMCLIP track, bool loop, const Object& owner, std::function<void(bool)> onEnd);
  void StopBgm();
  /// The music keeps its speed.
  void SetBgmSpeed(float) {}
  BGMCLIP CurrentBgm() const { return _currentBgmClip; }

  void SwitchBgm(bool on);
  void SwitchEffect(bool on);
  /// Fades a mixer between silence and full volume, unless its setting is off. False while such a fade runs.
  bool VolumeControlLerp(AUDIOMIXER mixer, float seconds, bool up);
  /// Fades a mixer to a fraction of the way from silence to full volume. False when its setting is off.
  bool VolumeControlPercent(AUDIOMIXER mixer, float seconds, float fraction);
  /// In dB.
  float Volume(AUDIOMIXER mixer) const;

  /// The effect that was played last.
  std::optional<AUDIOCLIP> lastEffect;

 private:
  using Clip = std::shared_ptr<const AudioClip>;

  void Init() override;
  Clip FindEffect(AUDIOCLIP clip) const;
  void SetVolume(AUDIOMIXER mixer, float decibels);
  void Switch(AUDIOMIXER mixer, bool on);
  Routine VolumeProc(AUDIOMIXER mixer, float from, float to, float seconds);

  void RequestTrack(BGMCLIP track, bool loop, Lifeline owner, std::function<void(bool)> onEnd);
  void StartTrack(Clip clip);
  void WatchForEnd();
  Routine CrossFadeProc(Clip clip);
  Routine NoticeBgmEndProc();

  std::array<AudioMixer*, ToInt(AUDIOMIXER::SIZE)> _audioMixer{};
  std::array<const AudioMixerGroup*, ToInt(AUDIOMIXERGROUP::SIZE)> mixerGroup{};
  std::map<AUDIOCLIP, Clip> _clipDictionary;
  Ref<AudioSource> _audioSource;
  Ref<AudioSource> _defaultAudioSource;
  bool _isInit = false;

  std::optional<float> _noteTime;
  int _noteIndex = 0;

  RoutineHandle _volumeLerpProc;
  AUDIOMIXER _volumeLerpMixer = AUDIOMIXER::BGM;
  RoutineHandle _volumePercentEnumerator;

  BGMCLIP _currentBgmClip = BGMCLIP::NONE;
  bool _bgmLoop = false;
  std::function<void(bool)> _noticeAction;
  Lifeline _noticeOwner;
  RoutineHandle _noticeBgmEndProc;
  RoutineHandle _soundFadeSwitchProc;
};

/// Plays an effect on the shared source through the effects' master group, and gives its length.
inline float PlayEffect(AUDIOCLIP clip) {
  return SoundManager::Instance()->PlayOneShotDefaultSource(AUDIOMIXERGROUP::EFFECT_MASTER, clip);
}

/// Plays an effect through that group on an object's own source.
inline void PlayEffect(AUDIOCLIP clip, AudioSource* source) {
  SoundManager::Instance()->PlayOneshot(AUDIOMIXERGROUP::EFFECT_MASTER, source, clip);
}

}  // namespace km
