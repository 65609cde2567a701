#pragma once

#include "core/pool/c_object.h"

namespace km {

class UISprite;

/// The soft shadow that slides out from under a lifted card and its run.
class Shadow : public CObject {
 public:
  /// `cardCount` cards lie on the lifted one.
  CObject* SetPosition(Node* card, int cardCount, int depth) override;
  /// Stays just under a card of that depth.
  void SetShadowDepth(int depth) override;
  void ObjectOn() override;
  /// Slides back under the card, and then parks.
  void ObjectOff() override;
  void Park();

 private:
  void Awake() override;
  Routine MoveProc(Vec3 from, Vec3 to, float rate);
  Routine EndMoveProc();

  Ref<UISprite> _shadow;
};

}  // namespace km
