#pragma once

#include "widgets/particle_system.h"

namespace km {

/// Plays its node's particle system in real time, so that it keeps moving while the time scale is 0, and hides the node
/// when the effect is over.
class ParticleExtention : public Component {
 public:
  bool _isUseTimeScale = false;
  bool _playAutomaticaly = false;
  bool _isPlaying = false;

  void Play();
  void Play(bool /*withChildren*/) { Play(); }
  /// Asks a looping effect to end.
  void Stop() { _isPlaying = false; }

  void Load(const Element& element) override;
  void Awake() override;
  void OnEnable() override;

 private:
  Routine PlayProc();

  Ref<ParticleSystem> _particle;
  RoutineHandle _playProc;
};

}  // namespace km
