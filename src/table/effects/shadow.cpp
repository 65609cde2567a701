/*
 * Runs the life of a pooled shadow with two slides of its sprite. SetPosition hangs the node under
 * the card, fits the sprite to the run and calls ObjectOn, which starts the slide out. ObjectOff
 * replaces that slide with a quicker one back, and at its end Park gives the object to the pool.
 */
#include "table/effects/shadow.h"

#include "core/pool/object_pool.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "table/card/card_target.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<Shadow>("Shadow");

constexpr Vec2 kSize{110, 150};
/// The sprite's top edge: under the card, and slid out.
constexpr Vec3 kStart{0, 73, 0}, kEnd{13, 63, 0};
// Slides a second, so the way out takes about one second and the way back about a tenth.
constexpr float kOutRate = 1, kBackRate = 10;

}  // namespace

void Shadow::Awake() {
  CObject::Awake();
  _shadow = Child<UISprite>("Sprite");
}

CObject* Shadow::SetPosition(Node* card, int cardCount, int depth) {
  GetNode().SetParent(card, false);
  _shadow->SetDepth(depth);
  // The run's face-up offset counts once for each card on top, so a negative y lengthens the
  // shadow.
  _shadow->SetSize(kSize.x, kSize.y - ChildOffset(CARD_STATUS::FRONT).y * static_cast<float>(cardCount));
  ObjectOn();
  return this;
}

void Shadow::SetShadowDepth(int depth) { _shadow->SetDepth(depth - 1); }

void Shadow::ObjectOn() {
  Show();
  StartRoutine(MoveProc(kStart, kEnd, kOutRate));
}

void Shadow::ObjectOff() {
  // A slide out still under way would go on setting the position against the slide back.
  StopAllRoutines();
  StartRoutine(EndMoveProc());
}

void Shadow::Park() {
  // Leaves the card first, so that the pooled shadow no longer moves or dies with it.
  GetNode().SetParent(nullptr, false);
  ObjectPool::Instance()->ReturnObject(POOL_NAME::SHADOW, this);
}

Routine Shadow::MoveProc(Vec3 from, Vec3 to, float rate) {
  for (float t = 0; t < 1;) {
    t += Time::SmoothDelta() * rate;
    _shadow->GetNode().SetLocalPosition(Lerp(from, to, t));
    co_await NextFrame{};
  }
}

Routine Shadow::EndMoveProc() {
  // Starts from where the sprite is now, so a slide out that was cut short does not jump.
  Routine slide = MoveProc(_shadow->GetNode().LocalPosition(), kStart, kBackRate);
  co_await slide;
  Park();
}

}  // namespace km
