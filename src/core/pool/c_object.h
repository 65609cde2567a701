#pragma once

#include <functional>
#include <string>

#include "core/pool/pool_name.h"
#include "engine/scene/component.h"

namespace km {

class CCard;
class CHintCard;

/// The base of every pooled object. It starts hidden; its kind's set-up operation places and shows it, and `ObjectOff`
/// hands it back. Each kind overrides only the set-up that it needs. Positions are world positions unless named local.
class CObject : public Component {
 public:
  /// Overrides call this first.
  void Awake() override { Hide(); }

  virtual void ObjectOn() = 0;
  virtual void ObjectOff() = 0;

  virtual CObject* SetPosition(Vec3 /*position*/, Node* /*parent*/) { return this; }
  virtual CObject* SetPosition(Vec3 position, int /*index*/, int /*rank*/, POOL_NAME /*suit*/) {
    return MoveTo(position);
  }
  virtual CObject* SetPosition(Node* target) { return MoveTo(target->Position()); }
  virtual CObject* SetPosition(Node* /*target*/, float /*scale*/) { return this; }
  virtual CObject* SetPosition(Node* target, int /*cardCount*/, int /*depth*/) { return MoveTo(target->Position()); }
  virtual void SetShadowDepth(int /*depth*/) {}
  virtual CObject* InitEventCard(Node* /*parent*/, Vec3 /*localPosition*/, int /*id*/, int /*x*/, int /*y*/,
                                 int /*index*/) {
    return this;
  }
  virtual CObject* InitHintCard(CCard* /*card*/, Vec3 /*start*/, Vec3 /*end*/, int /*depth*/) { return this; }
  virtual void InitHintChildCard(CHintCard* /*parent*/, const std::string& /*sprite*/, int /*depth*/,
                                 Vec3 /*localPosition*/, int /*rank*/, POOL_NAME /*suit*/) {}
  virtual void InitFlyingPoint(Vec3 /*position*/, bool /*isLast*/) {}
  virtual void SetEffectPosition(Vec3 /*position*/) {}
  virtual void SetBuilding(Node* /*parent*/, float /*fill*/) {}
  virtual void SwitchActive(bool active) { SetActive(active); }
  virtual void SetShuffleCard(Vec3 /*start*/, Vec3 /*end*/, const std::string& /*backSprite*/,
                              std::function<void(bool)> /*onArrived*/, int /*depth*/, bool /*isTopOnly*/) {}

  void SetIsReturn(bool isReturn) { _isReturn = isReturn; }

  bool _isReturn = false;  ///< parked in its pool
  bool _isActive = false;  ///< the kind's own flag; the pool leaves it alone

 private:
  CObject* MoveTo(Vec3 position) {
    GetNode().SetPosition(position);
    return this;
  }
};

}  // namespace km
