#pragma once

#include "engine/scene/component.h"

namespace km {

/// Turns its node steadily about one axis. Attributes: `speed` (degrees a second), `reverse`, `axis` (x, y or z).
class Rot : public Component {
 public:
  void Play();
  void Stop() { _rotProc.Stop(); }

  void Load(const Element& element) override;

 private:
  enum class ROT_DIR { X, Y, Z };

  Routine RotProc();

  float _speed = 1;
  bool _revers = false;
  ROT_DIR _rotDir = ROT_DIR::Z;
  RoutineHandle _rotProc;
};

}  // namespace km
