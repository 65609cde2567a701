#pragma once

#include "engine/motion/animation.h"

namespace km {

/// Plays its node's animation in real time, so that it keeps moving while the time scale is 0.
class AnimationExtention : public Component {
 public:
  bool _isUseTimeScale = false;
  bool _playAutomaticaly = false;
  bool _isPlaying = false;

  void Play();
  void Play(std::string clipName);
  void SetSpeed(float speed) { _speed = speed; }
  void Stop();

  void Load(const Element& element) override;
  void Awake() override;
  void OnEnable() override;

 private:
  Routine PlayProc();

  Ref<Animation> _animation;
  std::string _clipname;
  float _speed = 1;
  RoutineHandle _playProc;
};

}  // namespace km
