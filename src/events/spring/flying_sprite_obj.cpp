/*
 * Flies a pooled sprite to its destination, lets it hover there and then grows it to full size.
 * Flying prepares the object and starts FlyingProc, which moves it frame by frame and calls
 * onArrived at the end.
 */
#include "events/spring/flying_sprite_obj.h"

#include "core/pool/object_pool.h"
#include "engine/motion/animation.h"
#include "engine/scene/component_type.h"
#include "table/effects/swoop.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<CFlyingSpriteObj>("CFlyingSpriteObj");

constexpr Dimension kStartSize{48, 50}, kMiddleSize{126, 134}, kEndSize{178, 188};
constexpr float kHoverSeconds = 1;

Vec2 SizeOf(Dimension size) { return {size._x, size._y}; }

/// The fractions dropped, as a sprite has whole units.
Vec2 SizeBetween(Dimension from, Dimension to, float t) { return glm::floor(Lerp(SizeOf(from), SizeOf(to), t)); }

}  // namespace

void CFlyingSpriteObj::Awake() {
  CObject::Awake();
  _sprite = Child<UISprite>("Flower");
}

void CFlyingSpriteObj::ObjectOff() { ObjectPool::Instance()->ReturnObject(POOL_NAME::FLYINGOBJ, this); }

void CFlyingSpriteObj::InitLuckyBag() {
  _startSize = kStartSize;
  _middleSize = kMiddleSize;
  _endSize = kEndSize;
}

// A pooled object may come with the parent, scale and size of its last flight, so all are set anew
// before it is shown. The position is set after the parent, since changing the parent could move
// it.
void CFlyingSpriteObj::Flying(Vec3 start, Vec3 destination, Arrival onArrived, bool returnsItself) {
  GetNode().SetParent(Scenes::Find("UI Root/TopPanel"), false);
  GetNode().SetLocalScale(Vec3(1));
  GetNode().SetPosition(start);
  InitLuckyBag();
  _sprite->SetSize(SizeOf(_startSize));
  ObjectOn();
  StartRoutine(FlyingProc(start, destination, std::move(onArrived), returnsItself));
}

Routine CFlyingSpriteObj::FlyingProc(Vec3 start, Vec3 destination, Arrival onArrived, bool returnsItself) {
  _isMove = true;
  Swoop flight = Swoop::FromCard(start, destination);
  while (!flight.HasArrived()) {
    GetNode().SetPosition(flight.Advance());
    // Halfway between 48 by 50 and 126 by 134 the size is 87 by 92.
    _sprite->SetSize(SizeBetween(_startSize, _middleSize, flight.t));
    co_await NextFrame{};
  }

  _sprite->Get<Animation>()->Play();
  co_await Seconds{kHoverSeconds};

  // With all three points at the destination the bag stays put; only t is used, to time the growth
  // at the flight's speed.
  Swoop growth{destination, destination, destination, flight.speed};
  while (!growth.HasArrived()) {
    growth.Advance();
    _sprite->SetSize(SizeBetween(_middleSize, _endSize, growth.t));
    co_await NextFrame{};
  }

  _isMove = false;
  if (onArrived) onArrived(this);
  // The callback may return the bag itself, but only if returnsItself is false; otherwise it would
  // go back to the pool twice.
  if (returnsItself) ObjectOff();
}

}  // namespace km
