#pragma once

#include <array>

#include "engine/scene/component.h"

namespace km {

class UISprite;

/// A cloud that drifts diagonally over a tile, fades at the edge and comes back at the other.
class MoveCloud : public Component {
 public:
  /// `speed` is in world units a second.
  void StartMove(bool right, float speed, bool isHalloween);
  void Stop();
  /// Makes it invisible.
  void Disable();

  void Load(const Element& element) override;

 private:
  void Update() override;
  Routine RestartProc();

  Ref<UISprite> _sprite;
  /// Where it comes back when it moves right, and when it moves left.
  std::array<Vec3, 2> _startPoint{};
  bool _isMove = false;
  float _moveDir = 1;
  float _speed = 1;
  RoutineHandle _alphaProc;
};

}  // namespace km
