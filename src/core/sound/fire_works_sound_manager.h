#pragma once

#include "engine/scene/component.h"

namespace km {

class ParticleSystem;

/// Plays the firework particles on or below its node, with a random bang for each of their cycles.
class FireWorksSoundManager : public Component {
 public:
  void Play();
  void Stop();

  void Awake() override;

 private:
  Routine SoundProc();

  Ref<ParticleSystem> _particle;
  RoutineHandle _soundProc;
};

}  // namespace km
