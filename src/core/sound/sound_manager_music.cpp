/*
 * Plays one music track at a time, loading it from its bundle and cross-fading when another is
 * still playing. RequestTrack records the track, loop flag and callback, then starts the music
 * directly or through CrossFadeProc. Once the track is at full volume, WatchForEnd starts the
 * routine that reports its end.
 */
#include "core/resources/asset_bundle_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/time.h"

namespace km {
namespace {

/// Of each half of a cross-fade.
constexpr float kFadeSeconds = 0.5f;

// Tracks before ICEAGE_1 come three to a bundle, later ones two: track 7 gives 7 / 3 = 2,
// "2_INDUSTRIAL", and the track three past ICEAGE_1 lies one bundle after ICE_AGE's.
const char* BundleOf(BGMCLIP track) {
  const int pastIceAge = ToInt(track) - ToInt(BGMCLIP::ICEAGE_1);
  const int bundle = pastIceAge < 0 ? ToInt(track) / 3 : ToInt(AGE_KIND::ICE_AGE) + pastIceAge / 2;
  return AssetBundleManager::kBundleNames[bundle];
}

std::shared_ptr<const AudioClip> LoadTrack(BGMCLIP track) {
  if (track < BGMCLIP{} || track >= BGMCLIP::NONE) return nullptr;
  const std::string name(NameOf(track));
  const BundleAsset bytes = AssetBundleManager::Instance()->LoadAsset(BundleOf(track), name);
  return bytes ? AudioClip::FromBytes(name, *bytes) : nullptr;
}

}  // namespace

void SoundManager::PlayBGM(BGMCLIP track, bool loop) { RequestTrack(track, loop, {}, {}); }

void SoundManager::PlayBGM(BGMCLIP track, bool loop, const Object& owner, std::function<void(bool)> onEnd) {
  RequestTrack(track, loop, owner.Life(), std::move(onEnd));
}

void SoundManager::RequestTrack(BGMCLIP track, bool loop, Lifeline owner, std::function<void(bool)> onEnd) {
  if (track == _currentBgmClip) {
    // The track outlives a scene; whoever asked for it there does not.
    if (!_noticeAction || _noticeOwner.IsAlive() || !onEnd) return;
    _noticeOwner = owner;
    _noticeAction = std::move(onEnd);
    // During a cross-fade the watch is left to CrossFadeProc, which starts it when it finishes.
    if (!_soundFadeSwitchProc) WatchForEnd();
    return;
  }

  Clip clip = LoadTrack(track);
  // Nothing has been changed yet, so a track that cannot be loaded leaves the current music and
  // its callback alone.
  if (!clip) return;
  _currentBgmClip = track;
  _bgmLoop = loop;
  _noticeOwner = owner;
  _noticeAction = std::move(onEnd);
  // The old watcher would report to the new callback, and an unfinished fade would still start its
  // own clip.
  _noticeBgmEndProc.Stop();
  _soundFadeSwitchProc.Stop();

  if (_audioSource->IsPlaying()) {
    _soundFadeSwitchProc = StartRoutine(CrossFadeProc(std::move(clip)));
  } else {
    // An interrupted fade may have left the volume below 1.
    _audioSource->volume = 1;
    StartTrack(std::move(clip));
    WatchForEnd();
  }
}

void SoundManager::StopBgm() { _audioSource->Stop(); }

void SoundManager::StartTrack(Clip clip) {
  _audioSource->Stop();
  _audioSource->clip = std::move(clip);
  _audioSource->loop = _bgmLoop;
  _audioSource->Play();
}

Routine SoundManager::CrossFadeProc(Clip clip) {
  float& volume = _audioSource->volume;
  while (volume > 0) {
    co_await NextFrame{};
    // Clamping makes the volume reach exactly 0, which ends the loop. At 60 frames a second each
    // frame takes off 1/30.
    volume = Clamp01(volume - Time::UnscaledDelta() / kFadeSeconds);
  }
  StartTrack(std::move(clip));
  while (volume < 1) {
    co_await NextFrame{};
    volume = Clamp01(volume + Time::UnscaledDelta() / kFadeSeconds);
  }
  WatchForEnd();
}

void SoundManager::WatchForEnd() {
  _noticeBgmEndProc.Stop();
  if (_noticeAction) _noticeBgmEndProc = StartRoutine(NoticeBgmEndProc());
}

Routine SoundManager::NoticeBgmEndProc() {
  do {
    // A source that is silent while the application lacks focus is not taken for an ended track.
    co_await NextFrame{};
  } while (_audioSource->IsPlaying() || !Engine::Current().HasFocus());

  // A copy, because the callback usually asks for the next track.
  const std::function<void(bool)> onEnd = _noticeAction;
  if (_noticeOwner.IsAlive()) onEnd(true);
}

}  // namespace km
