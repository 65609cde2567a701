/*
 * Holds the state of one table slot. The loaded pile code decides whether it counts as stock or
 * waste, foundation or column, and its one card link leads to the rest of the pile through the
 * cards' own links.
 */
#include "table/card/card_base_pos.h"

#include "engine/scene/box_collider.h"
#include "engine/scene/component_type.h"
#include "table/card/card.h"

namespace km {
namespace {
const auto kType = ComponentType<CardBasePos>("CardBasePos");
}

void CardBasePos::Load(const Element& element) {
  _cardLine = static_cast<CARD_LINE>(element.Int("line"));
  _index = element.Int("pile");
}

void CardBasePos::Awake() { _collider = Get<BoxCollider>(); }

CARD_POSITION CardBasePos::Position() const {
  if (_index == kWasteCode || _index == kStockCode) return CARD_POSITION::TOP;
  return IsFoundationCode(_index) ? CARD_POSITION::RESULT : CARD_POSITION::BOTTOM;
}

bool CardBasePos::GetColliderEnable() const { return _collider->IsEnabled(); }

void CardBasePos::SwitchCollider(bool value) {
  _isActive = value;
  _collider->SetEnabled(value);
}

void CardBasePos::SetChildCard(CCard* card) { _childCard = card; }

std::vector<CCard*> CardBasePos::GetChildTreeAll() const {
  if (!_childCard) return {};
  std::vector<CCard*> cards = _childCard->GetChildTreeAll();
  cards.insert(cards.begin(), _childCard);
  return cards;
}

void CardBasePos::Init() {
  _cardIndex = 0;
  RemoveChild();
}

// The first card takes the count from 0 to 1 and turns the collider off; when it leaves, the count
// is 0 and the collider on again.
int CardBasePos::SetResultCard(bool isPlus) {
  _cardIndex += isPlus ? 1 : -1;
  _collider->SetEnabled(_cardIndex <= 0);
  return _cardIndex;
}

}  // namespace km
