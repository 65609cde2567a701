#pragma once

#include "core/pool/c_object.h"

namespace km {

class UISprite;

/// A star that flies from the score into the marker of the building under construction.
class FlyingPoint : public CObject {
 public:
  /// The last point of a pass tells the transfer when it is over.
  void InitFlyingPoint(Vec3 position, bool isLast) override;
  void ObjectOn() override;
  void ObjectOff() override;
  void Awake() override;

 private:
  Routine FlyProc();

  Ref<UISprite> _pointSpr;
  Vec3 _start{0};
  Vec3 _end{0};
  bool _isLast = false;
};

}  // namespace km
