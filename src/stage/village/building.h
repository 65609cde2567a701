#pragma once

#include "core/pool/c_object.h"

namespace km {

class Animation;
class UILabel;
class UISprite;

/// The marker on the building under construction: a gauge that takes the flying points and, once full, asks for a tap.
class CBuilding : public CObject {
 public:
  static constexpr Vec3 kLargeScale{1};
  static constexpr Vec3 kSmallScale{0.7f};

  /// It shows a full building and takes the tap.
  bool _isComplete = false;

  void SetBuilding(Node* parent, float fill) override;
  void SetPercent(float fill);
  void SetScale(bool large) { SetScale(large ? kLargeScale : kSmallScale); }
  void SetScale(Vec3 scale) { GetNode().SetLocalScale(scale); }
  /// A flying point has arrived. The last one of a pass turns a full gauge into the check mark.
  void PlayAni(bool isLast);
  void ClickComplete();
  void EnableObject(bool shown) { SetActive(shown); }
  /// The world position at which flying points land.
  Vec3 flyingPointTr() const;

  void ObjectOn() override { Show(); }
  void ObjectOff() override;
  void Awake() override;

 private:
  void ShowComplete(bool complete);

  Ref<UILabel> _percent;
  Ref<UISprite> _check;
  Ref<UISprite> _fillSpr;
  Ref<Animation> _ani;
  float _percentValue = 0;
};

}  // namespace km
