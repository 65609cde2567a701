#pragma once

#include <functional>

#include "core/pool/c_object.h"

namespace km {

class UISprite;

/// The lucky bag on its way from a card to the middle of the screen.
class CFlyingSpriteObj : public CObject {
 public:
  using Arrival = std::function<void(CFlyingSpriteObj*)>;

  void Awake() override;
  void ObjectOn() override { Show(); }
  void ObjectOff() override;
  /// Flies between two world positions. With `returnsItself` it goes back to its pool after `onArrived`.
  void Flying(Vec3 start, Vec3 destination, Arrival onArrived, bool returnsItself);

  bool _isMove = false;

 private:
  Routine FlyingProc(Vec3 start, Vec3 destination, Arrival onArrived, bool returnsItself);

  Ref<UISprite> _sprite;
};

}  // namespace km
