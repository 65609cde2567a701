/*
 * Answers questions about a pile's end by asking the card if there is one, otherwise the slot. An
 * empty target has neither to ask, so test it as a bool before calling these.
 */
#include "table/card/card_target.h"

#include "table/card/card.h"
#include "table/card/card_base_pos.h"

namespace km {

CardTarget::CardTarget(CCard* below) : card(below) {}
CardTarget::CardTarget(CardBasePos* base) : slot(base) {}

Node& CardTarget::GetNode() const { return card ? card->GetNode() : slot->GetNode(); }
CARD_POSITION CardTarget::Position() const { return card ? card->_position : slot->Position(); }
CARD_LINE CardTarget::Line() const { return card ? card->_cardLine : slot->_cardLine; }
int CardTarget::Index() const { return card ? card->_index : slot->_index; }
CCard* CardTarget::Child() const { return card ? card->_childCard : slot->_childCard; }

CardPlace CardTarget::ChildPlace() const {
  // Only tableau cards are staggered: y is -35 on a face-up card, -15 on a face-down one, and 0
  // elsewhere.
  const bool staggered = card && card->_position == CARD_POSITION::BOTTOM;
  return {&GetNode(), staggered ? ChildOffset(card->_status) : Vec3(0)};
}

}  // namespace km
