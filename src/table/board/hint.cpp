/*
 * Finds a move worth showing and plays it with a hint card that flies from the card to its target.
 * `ClickHint` has `FindHint` search without changing the table, and `Hint` starts the show and
 * spends the item. `_isHIntPlay` ties them together: it turns away further clicks and keeps the
 * routine looping until `StopHint` clears it.
 */
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "stage/ingame_ui_controller.h"
#include "table/board/booster_item.h"
#include "table/card/card.h"
#include "table/card_manager.h"
#include "table/effects/hint_card.h"

namespace km {
namespace {

/// A king that leaves a base, or a card that leaves a face-up one, would only trade its place for its like.
bool IsWorthMoving(const CCard& card) {
  if (card._cardNum == kKingRank) return card._parentCard;
  // A queen on a face-up king is passed over; on a face-down card, or straight on its base, she
  // counts.
  return !card._parentCard || !card._parentCard->IsFaceUp();
}

}  // namespace

void CardManager::ClickHint() {
  if (!IsFree() || _isHIntPlay || !kHintItem.CheckOwned()) return;
  CancelHold();
  if (const auto [card, target] = FindHint(); card) {
    Hint(*card, target);
  } else {
    // A search that finds nothing costs no item.
    PlayEffect(AUDIOCLIP::NOHINT);
    IngameUIController::Instance()->ShowNoMoreHint();
  }
}

CardManager::Suggestion CardManager::FindHint() const {
  CardPile tops = ColumnTops();
  if (_appear1Card) tops.push_back(_appear1Card);
  // Aces come first, the waste card's included; the others keep their column order.
  std::stable_partition(tops.begin(), tops.end(), [](const CCard* card) { return card->_cardNum == kAceRank; });
  for (CCard* card : tops) {
    if (const CardTarget target = FoundationFor(*card)) return {card, target};
  }

  for (CCard* top : ColumnTops()) {
    // Climbs from the top card through the face-up run, so a card deeper in it can be suggested as
    // well.
    for (CCard* card = top; card && card->IsFaceUp(); card = card->_parentCard) {
      if (const CardTarget target = ColumnFor(*card); target && IsWorthMoving(*card)) return {card, target};
    }
  }

  if (const CardTarget target = _appear1Card ? ColumnFor(*_appear1Card) : CardTarget()) return {_appear1Card, target};
  return {};
}

void CardManager::Hint(CCard& card, const CardTarget& target) {
  // Must come before the flag is raised, since it lowers it.
  StopHint();
  SetHintPlay(true);
  PlayEffect(AUDIOCLIP::HINT, _audioSource);
  _playHintProc = StartRoutine(PlayHintProc(&card, target));
  kHintItem.Spend();
}

Routine CardManager::PlayHintProc(Ref<CCard> card, CardTarget target) {
  while (_isHIntPlay) {
    _hintCard = CHintCard::Take(card->_poolName);
    _hintCard->InitHintCard(card, card->RestingPlace().World(), target.GetNode().Position(), CARD_UP_DEPTH);
    while (_isHIntPlay && !_hintCard->_isReturn) co_await NextFrame{};
  }
  StopHint();
}

void CardManager::StopHint() {
  SetHintPlay(false);
  _playHintProc.Stop();
  // There is no hint card when nothing has been shown yet, as on the first hint.
  if (_hintCard) _hintCard->ObjectOff();
  _hintCard = nullptr;
}

}  // namespace km
