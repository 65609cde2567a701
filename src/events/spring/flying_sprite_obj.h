#pragma once

#include <functional>

#include "core/data/small_records.h"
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
  /// Gives the bag its sizes: small as it leaves the card, large as it waits to be opened.
  void InitLuckyBag();

  bool _isMove = false;

 private:
  Routine FlyingProc(Vec3 start, Vec3 destination, Arrival onArrived, bool returnsItself);

  Ref<UISprite> _sprite;
  Dimension _startSize, _middleSize, _endSize;
};

}  // namespace km
