#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "table/rules/card_kinds.h"

namespace km {

class BoxCollider;
class CCard;

/// A slot of the table: a foundation, or the base of a column. Its collider is on while it can take a card.
class CardBasePos : public Component {
 public:
  CARD_POSITION Position() const;
  bool GetColliderEnable() const;
  void SwitchCollider(bool value);

  void SetChildCard(CCard* card);
  void RemoveChild() { _childCard = nullptr; }
  /// The slot's card and every card above it, lowest first.
  std::vector<CCard*> GetChildTreeAll() const;
  void Init();
  /// Counts an ace that comes to or leaves a foundation slot.
  int SetResultCard(bool isPlus);

  void Load(const Element& element) override;
  void Awake() override;

  bool _isActive = false;
  CARD_LINE _cardLine = CARD_LINE::ONE;
  /// The card that lies directly on the slot.
  Ref<CCard> _childCard;
  int _cardIndex = 0;
  /// The slot's INDEX_KIND.
  int _index = 0;

 private:
  Ref<BoxCollider> _collider;
};

}  // namespace km
