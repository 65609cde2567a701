/*
 * Plays a hint by gliding a fading copy of a card to its goal. `InitHintCard` dresses the main
 * ghost and hangs a pooled copy on it for each card in the child tree, so one routine moves the
 * whole run. When the glide ends, `ObjectOff` sends copies and ghost back to their pools.
 */
#include "table/effects/hint_card.h"

#include "core/pool/object_pool.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "stage/ingame_ui_controller.h"
#include "table/card/card.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<CHintCard>("CHintCard");

/// Starting above 1 keeps the ghost solid for the first part of its way.
constexpr float kStartAlpha = 1.5f, kEndAlpha = 0.2f;

POOL_NAME HintPool(POOL_NAME suit) {
  // Needs the hint pools to stand in the same order as the suits: the suit two after SPADE maps to
  // the pool two after SPADEHINT.
  return static_cast<POOL_NAME>(ToInt(suit) - ToInt(POOL_NAME::SPADE) + ToInt(POOL_NAME::SPADEHINT));
}

}  // namespace

CHintCard* CHintCard::Take(POOL_NAME suit) { return ObjectPool::Take<CHintCard>(HintPool(suit)); }

void CHintCard::Awake() {
  CObject::Awake();
  _widget = Get<UIWidget>();
  _picture = CardPicture(GetNode());
}

void CHintCard::Dress(Node* parent, CompleteCardInfo face, int depth) {
  _poolName = HintPool(face._poolName);
  GetNode().SetParent(parent, false);
  _widget->SetAlpha(1);
  _widget->SetDepth(depth);
  _picture.Show(face);
  _picture.SetDepth(depth);
}

CObject* CHintCard::InitHintCard(CCard* card, Vec3 startPos, Vec3 endPos, int depth) {
  _isChild = false;
  _endPos = endPos;
  Dress(IngameUIController::Instance()->_cardPanel, card->Face(), depth);
  GetNode().SetPosition(startPos);

  Vec3 localPos(0);
  for (const CCard* above : card->GetChildTreeAll()) {
    // Offsets add up because the copies all hang on the main ghost, not on each other: the first
    // lies at y -35, the second at -70.
    localPos += ChildOffset(CARD_STATUS::FRONT);
    depth += kCardDepthStep;
    CHintCard* copy = _hintCard.emplace_back(Take(above->_poolName));
    copy->InitHintChildCard(this, std::to_string(above->_cardNum), depth, localPos, above->_cardNum, above->_poolName);
  }
  ObjectOn();
  return this;
}

void CHintCard::InitHintChildCard(CHintCard* card, const std::string& numberSpriteName, int depth, Vec3 localPos,
                                  int cardNum, POOL_NAME poolName) {
  _isChild = true;
  Dress(&card->GetNode(), {poolName, cardNum}, depth);
  _picture.number->SetSprite(numberSpriteName);
  GetNode().SetLocalPosition(localPos);
  ObjectOn();
}

void CHintCard::ObjectOn() {
  Show();
  if (!_isChild) StartRoutine(HintProc());
}

void CHintCard::ObjectOff() {
  // The list is emptied first, so a ghost reused from the pool starts without old copies.
  for (CHintCard* copy : std::exchange(_hintCard, {})) copy->ObjectOff();
  GetNode().SetParent(nullptr, false);
  ObjectPool::Instance()->ReturnObject(_poolName, this);
}

Routine CHintCard::HintProc() {
  const Vec3 start = GetNode().Position();
  for (float t = 0; t < 1;) {
    t += Time::SmoothDelta();
    GetNode().SetPosition(Lerp(start, _endPos, t));
    // Alpha drops to 1 at about t = 0.38, after which the fade shows.
    _widget->SetAlpha(Lerp(kStartAlpha, kEndAlpha, t));
    co_await NextFrame{};
  }
  ObjectOff();
}

}  // namespace km
