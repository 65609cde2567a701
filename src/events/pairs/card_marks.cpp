/*
 * Lays pooled marks on a card and takes them back. SetPosition attaches a mark and calls ObjectOn,
 * which decides how it lives: the ring waits for the card to call ObjectOff, while the shine and
 * the cross move up to the board and return themselves.
 */
#include "events/pairs/card_marks.h"

#include "core/pool/object_pool.h"
#include "engine/motion/animation.h"
#include "engine/scene/component_type.h"

namespace km {
namespace {

const auto kShineType = ComponentType<CardSuccess>("CardSuccess");
const auto kRingType = ComponentType<CardSuccess_O>("CardSuccess_O");
const auto kCrossType = ComponentType<CardSuccess_X>("CardSuccess_X");

constexpr float kShineSeconds = 1;

}  // namespace

CObject* CardMark::SetPosition(Node* card, float scale) {
  Node& node = GetNode();
  node.SetParent(card, false);
  node.SetLocalPosition(Vec3(0));
  node.SetLocalRotation(kNoRotation);
  node.SetLocalScale({scale, scale, 1});
  ObjectOn();
  return this;
}

void CardMark::ObjectOff() {
  ObjectPool::Instance()->ReturnObject(_pool, this);
  GetNode().SetParent(nullptr);
}

// The mark must still hang on the card when this is called: its new parent is the card's own
// parent.
void CardMark::LeaveCard() { GetNode().SetParent(GetNode().Parent()->Parent()); }

void CardSuccess::ObjectOn() {
  Show();
  LeaveCard();
  After(kShineSeconds, [this] { ObjectOff(); });
}

void CardSuccess_X::Awake() {
  CardMark::Awake();
  _ani = Child<Animation>("object");
}

void CardSuccess_X::ObjectOn() {
  Show();
  StartRoutine(AniProc());
}

Routine CardSuccess_X::AniProc() {
  co_await NextFrame{};
  LeaveCard();
  _ani->Play();
  while (_ani->IsPlaying()) co_await NextFrame{};
  ObjectOff();
}

}  // namespace km
