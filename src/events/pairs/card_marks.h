#pragma once

#include "core/pool/c_object.h"

namespace km {

class Animation;

/// A pooled mark that is laid on a card of the pair game.
class CardMark : public CObject {
 public:
  using CObject::SetPosition;
  CObject* SetPosition(Node* card, float scale) override;
  void ObjectOn() override { Show(); }
  void ObjectOff() override;

 protected:
  explicit CardMark(POOL_NAME pool) : _pool(pool) {}
  /// Stays on the board where it is, whatever the card does next.
  void LeaveCard();

 private:
  POOL_NAME _pool;
};

/// The shine of a pair that has just been found. It has one size on every board.
class CardSuccess : public CardMark {
 public:
  CardSuccess() : CardMark(POOL_NAME::CARDSUCCESS) {}
  using CardMark::SetPosition;
  CObject* SetPosition(Node* card, float) override { return CardMark::SetPosition(card, 1); }
  void ObjectOn() override;
};

/// The ring that stays on a matched card until the card returns it.
class CardSuccess_O : public CardMark {
 public:
  CardSuccess_O() : CardMark(POOL_NAME::O) {}
};

/// The cross that flashes over a wrong pair.
class CardSuccess_X : public CardMark {
 public:
  CardSuccess_X() : CardMark(POOL_NAME::X) {}
  void Awake() override;
  void ObjectOn() override;

 private:
  Routine AniProc();

  Ref<Animation> _ani;
};

}  // namespace km
