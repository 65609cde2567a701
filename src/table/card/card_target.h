#pragma once

#include "engine/scene/node.h"
#include "table/rules/card_kinds.h"

namespace km {

class CardBasePos;
class CCard;

/// A point that moves with a node of the table, so that a flight finds its goal after the layout has changed.
struct CardPlace {
  Ref<Node> anchor;
  /// In the anchor's interface units.
  Vec3 offset{0};

  Vec3 World() const { return anchor->LocalToWorld(offset); }
};

/// What a card can lie on: another card or a slot. Or nothing, as in the stock and the waste.
struct CardTarget {
  CardTarget() = default;
  CardTarget(CCard* below);
  CardTarget(CardBasePos* base);

  explicit operator bool() const { return card || slot; }
  Node& GetNode() const;
  CARD_POSITION Position() const;
  CARD_LINE Line() const;
  /// How undo records name it.
  int Index() const;
  /// The card that lies on it, and where such a card rests.
  CCard* Child() const;
  CardPlace ChildPlace() const;

  Ref<CCard> card;
  Ref<CardBasePos> slot;
};

/// From a tableau card with this face to the card that lies on it.
inline Vec3 ChildOffset(CARD_STATUS below) { return {0, below == CARD_STATUS::FRONT ? -35 : -15, 0}; }

}  // namespace km
