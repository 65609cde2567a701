/*
 * Turns pointer events on a card into a move or a draw. A press lifts the card and registers it
 * with the board, drags move it, and the release looks for a pile beneath it, then drops it there,
 * tries it as a tap or flies it back. `_clickCardIndex` lets one card be held at a time, and a
 * board that is no longer free cancels the hold.
 */
#include "core/pool/object_pool.h"
#include "core/sound/sound_manager.h"
#include "engine/input.h"
#include "engine/scene/camera.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "table/card/card.h"
#include "table/card/card_base_pos.h"
#include "table/card_manager.h"
#include "table/effects/shadow.h"

namespace km {
namespace {

/// How far from its target a card may be let go, in world units.
constexpr float kDropReach = 0.2f;
/// Above every card at rest.
constexpr int kShadowDepth = 199;

Vec3 PointerInWorld() { return IngameUIController::Instance()->_uiCamera->ScreenToWorld(Input::PointerPosition()); }

}  // namespace

void CCard::OnPress(bool pressed) {
  const int held = Board()._clickCardIndex;
  if (!Board().IsFree() || (held != kNoCard && held != _index)) {
    CancelHold();
  } else if (pressed && !_isOnPress) {
    Press();
  } else if (!pressed && _isOnPress) {
    Release();
  }
}

void CCard::Press() {
  // An inactive stock card gets only the press mark. It stays out of `_clickCardIndex`, so it
  // cannot be dragged, and its release draws.
  const bool inStock = _position == CARD_POSITION::TOP && !IsFaceUp();
  _isOnPress = inStock || _isActiveCard;
  if (!_isActiveCard) return;

  SoundManager::Instance()->PlayOneShotDefaultSource(AUDIOMIXERGROUP::EFFECT_CONVICECHILD, AUDIOCLIP::CARDOVER);
  StopFlight();
  // Keeps the grip point, so that the card does not jump to the pointer.
  _moveDelta = GetNode().Position() - PointerInWorld();
  _preDepth = _depth;
  SetDepth(CARD_UP_DEPTH);
  Board().SetCurrentClickCard(_index);
  Board().SetClickCardIndex(_index);
  Board().SetHintPlay(false);
  _shadow = ObjectPool::Take<Shadow>(POOL_NAME::SHADOW);
  _shadow->SetPosition(&GetNode(), GetCardCountInChildren() - 1, kShadowDepth);
}

void CCard::OnDrag(Vec2) {
  if (Board()._clickCardIndex != _index || !Board().IsFree()) return;
  Vec3 position = _moveDelta + PointerInWorld();
  position.y = std::min(position.y, IngameUIController::Instance()->TopLimitY());
  GetNode().SetPosition(position);
  _isOnDrag = true;
}

void CCard::Release() {
  const CardTarget target = IsFaceUp() ? CheckHitObj() : CardTarget();
  const bool tapped = !_isOnDrag;
  // `tapped` is read first because this clears the drag flag. The hold must end before
  // `BeginAction`, which would put a held card back.
  EndHold();
  Board().BeginAction();

  if (!IsFaceUp()) {
    AutoAppearCard(false);
  } else if (target) {
    Drop(target);
  } else if (!tapped || !Board().CheckAutoMove(*this)) {
    Board().AutoCheckComplte();
    StartFlight(MoveBackProc());
    OffShadow();
  }
}

bool CCard::CanLieOn(const CCard& card) const {
  if (!card._isActiveCard || card._childCard) return false;
  if (card._position == CARD_POSITION::RESULT) {
    // Foundations take single cards, so one that carries a run is refused.
    return _position != CARD_POSITION::RESULT && !_childCard && FitsOnFoundation(Face(), card.Face());
  }
  // The top card of this card's own column is lower than it, so it never fits.
  return card._position == CARD_POSITION::BOTTOM && FitsInColumn(Face(), card.Face());
}

CardTarget CCard::CheckHitObj() const {
  CardTarget onCard, onSlot;
  for (const Node* hit : CardManager::GetHitObject(*this)) {
    if (CCard* card = hit->Get<CCard>(); card && CanLieOn(*card)) {
      // Hits come nearest last, so a later match replaces an earlier one; a fitting foundation
      // card ends the search at once.
      onCard = card;
      if (card->_position == CARD_POSITION::RESULT) break;
    } else if (CardBasePos* slot = hit->Get<CardBasePos>(); slot && !slot->_childCard) {
      if (_cardNum == (slot->Position() == CARD_POSITION::RESULT ? kAceRank : kKingRank)) onSlot = slot;
    }
  }
  // A card is preferred to an empty slot, but one beyond the reach still leaves the slot its
  // chance.
  for (const CardTarget& target : {onCard, onSlot}) {
    if (target && glm::distance(target.GetNode().Position(), GetNode().Position()) <= kDropReach) return target;
  }
  return {};
}

void CCard::Drop(const CardTarget& target) {
  PlayMoveSound(target.Position());
  const MOVE_INFO move = StartMove(target, true);
  Settle();
  FinishMove(move);
}

void CCard::AutoAppearCard(bool isComplete) {
  Board().SetHintPlay(false);
  if (StageManager::Instance()->_gameKind == GAME_KIND::THREE) {
    Board().ClickAppearCardThree();
  } else {
    Board().AppearCardOne();
    CardAppear(isComplete);
  }
}

void CCard::CancelHold() {
  // A pressed face-down card was not lifted, so it has nothing to restore.
  if (_isOnPress && IsFaceUp()) {
    GetNode().SetPosition(RestingPlace().World());
    SetDepth(_preDepth);
    OffShadow();
  }
  EndHold();
}

void CCard::NullTempCard() {
  EndHold();
  OffShadow();
}

void CCard::EndHold() {
  _isOnPress = _isOnDrag = false;
  // Another card may be the held one when this runs, and its hold must survive.
  if (Board()._clickCardIndex == _index) Board().SetClickCardIndex(kNoCard);
}

void CCard::OffShadow() {
  if (_shadow) _shadow->ObjectOff();
  _shadow = nullptr;
}

}  // namespace km
