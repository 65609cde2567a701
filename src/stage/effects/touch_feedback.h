#pragma once

#include "core/pool/c_object.h"
#include "core/singleton.h"

namespace km {

class Camera;

/// The ring that spreads from a press.
class FeedBackObject : public CObject {
 public:
  using CObject::SetPosition;
  CObject* SetPosition(Vec3 position, Node* parent) override;
  void ObjectOn() override;
  void ObjectOff() override;

 private:
  Routine LifeProc();
};

/// Shows a ring wherever the player presses, in every scene.
class FeedBackUI : public EngineSingleton<FeedBackUI> {
 public:
  /// `camera` is the one that handled the press; without one nothing shows.
  void SetFeedBackUI(Vec2 screenPosition, Camera* camera);
};

}  // namespace km
