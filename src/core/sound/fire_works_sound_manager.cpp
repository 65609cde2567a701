/*
 * Runs a firework particle system together with a routine that plays a random bang through
 * SoundManager once per particle cycle. Awake must have found the particles before Play or Stop is
 * called.
 */
#include "core/sound/fire_works_sound_manager.h"

#include "core/sound/sound_manager.h"
#include "engine/random.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "widgets/particle_system.h"

namespace km {
namespace {

const auto kType = ComponentType<FireWorksSoundManager>("FireWorksSoundManager");

}  // namespace

void FireWorksSoundManager::Awake() { _particle = GetNode().GetInChildren<ParticleSystem>(); }

void FireWorksSoundManager::Play() {
  // The particles start first, because SoundProc ends as soon as it finds them not playing.
  _particle->Play();
  _soundProc.Stop();
  _soundProc = StartRoutine(SoundProc());
}

void FireWorksSoundManager::Stop() {
  _particle->Stop();
  _soundProc.Stop();
}

Routine FireWorksSoundManager::SoundProc() {
  const float cycle = _particle->Duration();
  for (float elapsed = 0; _particle->IsPlaying(); elapsed += Time::Delta()) {
    if (elapsed >= cycle) {
      // Keeps the remainder so that bangs do not drift: with a cycle of 2 s, 2.1 s leaves 0.1 s.
      elapsed -= cycle;
      const int bang = Random::Range(ToInt(AUDIOCLIP::FIRE1), ToInt(AUDIOCLIP::FIRE6) + 1);
      SoundManager::Instance()->PlayOneShotDefaultSource(AUDIOMIXERGROUP::EFFECT_FIREWORKS,
                                                         static_cast<AUDIOCLIP>(bang));
    }
    co_await NextFrame{};
  }
}

}  // namespace km
