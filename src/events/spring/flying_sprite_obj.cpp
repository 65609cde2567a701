#include "events/spring/flying_sprite_obj.h"

#include "core/pool/object_pool.h"
#include "engine/motion/animation.h"
#include "engine/scene/component_type.h"
#include "table/effects/swoop.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<CFlyingSpriteObj>("CFlyingSpriteObj");

constexpr Vec2 kStartSize{48, 50}, kMiddleSize{126, 134}, kEndSize{178, 188};
constexpr float kHoverSeconds = 1;

}  // namespace

void CFlyingSpriteObj::Awake() {
  CObject::Awake();
  _sprite = Child<UISprite>("Flower");
}

void CFlyingSpriteObj::ObjectOff() { ObjectPool::Instance()->ReturnObject(POOL_NAME::FLYINGOBJ, this); }

void CFlyingSpriteObj::Flying(Vec3 start, Vec3 destination, Arrival onArrived, bool returnsItself) {
  GetNode().SetParent(Scenes::Find("UI Root/TopPanel"), false);
  GetNode().SetLocalScale(Vec3(1));
  GetNode().SetPosition(start);
  _sprite->SetSize(kStartSize);
  ObjectOn();
  StartRoutine(FlyingProc(start, destination, std::move(onArrived), returnsItself));
}

Routine CFlyingSpriteObj::FlyingProc(Vec3 start, Vec3 destination, Arrival onArrived, bool returnsItself) {
  _isMove = true;
  Swoop flight = Swoop::FromCard(start, destination);
  while (!flight.HasArrived()) {
    GetNode().SetPosition(flight.Advance());
    _sprite->SetSize(glm::floor(Lerp(kStartSize, kMiddleSize, flight.t)));
    co_await NextFrame{};
  }

  _sprite->Get<Animation>()->Play();
  co_await Seconds{kHoverSeconds};

  Swoop growth{destination, destination, destination, flight.speed};
  while (!growth.HasArrived()) {
    growth.Advance();
    _sprite->SetSize(glm::floor(Lerp(kMiddleSize, kEndSize, growth.t)));
    co_await NextFrame{};
  }

  _isMove = false;
  if (onArrived) onArrived(this);
  if (returnsItself) ObjectOff();
}

}  // namespace km
