/*
 * Runs the node's ParticleSystem from a routine, which either starts it on the scaled clock and
 * waits, or steps it by hand with unscaled time, and then stops it and hides the node.
 */
#include "widgets/particle_extention.h"

#include "engine/scene/component_type.h"
#include "engine/time.h"

namespace km {
namespace {

const auto kType = ComponentType<ParticleExtention>("ParticleExtention");

}  // namespace

void ParticleExtention::Play() {
  if (!_particle) return;
  Show();
  _playProc.Stop();
  _playProc = StartRoutine(PlayProc());
}

void ParticleExtention::Load(const Element& element) {
  _isUseTimeScale = element.Bool("use-time-scale");
  _playAutomaticaly = element.Bool("play-automatically");
}

void ParticleExtention::Awake() { _particle = Get<ParticleSystem>(); }

void ParticleExtention::OnEnable() {
  if (_playAutomaticaly && !_playProc) Play();
}

Routine ParticleExtention::PlayProc() {
  _isPlaying = true;
  if (_isUseTimeScale) {
    _particle->Play();
    while (_particle->IsPlaying()) co_await NextFrame{};
  } else {
    // A particle born as the cycle ends may still live the longest life: a duration of 1 and a
    // life of 2 need 3 seconds. Looping effects ignore this length and run until _isPlaying is
    // cleared.
    const float length = _particle->Duration() + _particle->StartLifetime();
    _particle->Simulate(Time::UnscaledDelta(), true);
    for (float elapsed = 0; _particle->Loops() ? _isPlaying : elapsed <= length; elapsed += Time::UnscaledDelta()) {
      co_await NextFrame{};
      _particle->Simulate(Time::UnscaledDelta(), false);
    }
  }
  _isPlaying = false;
  _particle->Stop();
  Hide();
}

}  // namespace km
