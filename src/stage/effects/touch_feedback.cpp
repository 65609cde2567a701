/*
 * Shows a short ring where the player presses. SetFeedBackUI takes a ring from the pool and gives
 * it a world position and a parent; the ring then replays its tweens and returns itself after a
 * fixed time.
 */
#include "stage/effects/touch_feedback.h"

#include "core/pool/object_pool.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_type.h"
#include "widgets/ui_tweener.h"

namespace km {
namespace {

const auto kObjectType = ComponentType<FeedBackObject>("FeedBackObject");
const auto kManagerType = ComponentType<FeedBackUI>("FeedBackUI");

constexpr float kLifeSeconds = 0.2f;

}  // namespace

CObject* FeedBackObject::SetPosition(Vec3 position, Node* parent) {
  GetNode().SetPosition(position);
  GetNode().SetParent(parent);
  ObjectOn();
  return this;
}

void FeedBackObject::ObjectOn() {
  Show();
  for (UITweener* tween : GetNode().GetAllInChildren<UITweener>()) {
    // A reused ring still has its tweens where the last showing left them, so they are rewound
    // first.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  StartRoutine(LifeProc());
}

Routine FeedBackObject::LifeProc() {
  co_await RealSeconds{kLifeSeconds};
  ObjectOff();
}

void FeedBackObject::ObjectOff() {
  // Leaves the parent before going back, so that a pooled ring is no longer a child of this
  // interface.
  GetNode().SetParent(nullptr);
  ObjectPool::Instance()->ReturnObject(POOL_NAME::FEEDBACK, this);
}

void FeedBackUI::SetFeedBackUI(Vec2 screenPosition, Camera* camera) {
  if (!camera) return;
  CObject* ring = ObjectPool::Instance()->GetObject(POOL_NAME::FEEDBACK);
  if (ring) ring->SetPosition(camera->ScreenToWorld(Vec3(screenPosition, 0)), &GetNode());
}

}  // namespace km
