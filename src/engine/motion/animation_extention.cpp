/*
 * Plays clips in a routine that samples them with unscaled time, or hands over to the node's
 * Animation when the time scale is to count. Play stops both ways first, so they never pose the
 * same nodes at once.
 */
#include "engine/motion/animation_extention.h"

#include "engine/scene/component_type.h"
#include "engine/time.h"

namespace km {
namespace {

const auto kType = ComponentType<AnimationExtention>("AnimationExtention");

}  // namespace

void AnimationExtention::Play() {
  if (!_animation) return;
  Stop();
  _playProc = StartRoutine(PlayProc());
}

void AnimationExtention::Play(std::string clipName) {
  _clipname = std::move(clipName);
  Play();
}

void AnimationExtention::Stop() {
  _playProc.Stop();
  _isPlaying = false;
  if (_animation) _animation->Stop();
  // Play comes through here too, so SetSpeed has to follow Play to have an effect.
  _speed = 1;
}

void AnimationExtention::Load(const Element& element) {
  _isUseTimeScale = element.Bool("use-time-scale");
  _playAutomaticaly = element.Bool("play-automatically");
}

void AnimationExtention::Awake() {
  _animation = Get<Animation>();
  if (_animation) _clipname = _animation->defaultClip;
}

void AnimationExtention::OnEnable() {
  if (_playAutomaticaly && !_playProc) Play();
}

Routine AnimationExtention::PlayProc() {
  if (_isUseTimeScale) {
    _animation->Play();
    co_return;
  }
  const AnimationClip* clip = AnimationClip::Load(_clipname);
  _isPlaying = clip != nullptr;
  for (float progress = 0; _isPlaying;) {
    // Sampled before the end check, so the last pose is shown even when a frame steps past the
    // end.
    _animation->Sample(*clip, progress);
    if (progress >= clip->length) {
      progress = 0;
      _isPlaying = clip->loop;
    }
    co_await NextFrame{};
    progress += Time::UnscaledDelta() * _speed;
  }
  _speed = 1;
}

}  // namespace km
