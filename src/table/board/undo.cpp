/*
 * Records moves on a stack and takes the latest one back. ClickUndo restores the score, then hands
 * the record to UndoRecycle, UndoDraw or UndoMove, which repair the fan and the counters before
 * the cards set off. Each of them raises _canUndoCount, which keeps MoveCardList from scoring the
 * returning cards and PayForUndoProc from paying too early.
 */
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "stage/stage_manager.h"
#include "table/board/booster_item.h"
#include "table/card/card.h"
#include "table/card/card_base_pos.h"
#include "table/card_manager.h"

namespace km {

void CardManager::SetMoveInfo(const MOVE_INFO& info) {
  ++_moveCount;
  _moveInfoStack.push_back(info);
}

void CardManager::SetMoveInfo(int myIndex, int pre, int result, int depth, bool parentIsBack,
                              int gameKindThree_PreIndex, int score, CARD_STATUS status, CARD_POSITION pos,
                              CARD_LINE lineIndex) {
  constexpr int kNoStackPlace = -1;
  SetMoveInfo(MOVE_INFO::Of(myIndex, pre, result, depth, parentIsBack, gameKindThree_PreIndex, score, status, pos,
                            lineIndex, 0, 0, false, 0, kNoStackPlace));
}

// The stack must not be empty.
MOVE_INFO CardManager::PopMoveInfo() {
  const MOVE_INFO info = _moveInfoStack.back();
  _moveInfoStack.pop_back();
  return info;
}

void CardManager::ClickUndo() {
  if (IsBusy() || !GameManager::Instance()->CAN_CLICK || !kUndoItem.CheckOwned()) return;
  if (!IsFree() || _moveInfoStack.empty()) return;

  PlayEffect(AUDIOCLIP::HINT);
  BeginAction();
  SetHintPlay(false);
  const MOVE_INFO info = PopMoveInfo();
  StageManager::Instance()->SetUndoScore(info._score);
  if (info.IsRecycle()) {
    UndoRecycle(info);
  } else if (info.IsDraw()) {
    UndoDraw(info);
  } else {
    UndoMove(info);
  }
  // Started last, when the undo has already raised _canUndoCount; with the count still at zero the
  // wait could end at once.
  _boosterProc = StartRoutine(PayForUndoProc());
}

/// The cards are booked back as they land, and the item pays for the table that they make.
Routine CardManager::PayForUndoProc() {
  while (_canUndoCount > 0 || _isCardProcessing) co_await NextFrame{};
  PayForBooster(kUndoItem);
}

void CardManager::UndoMove(const MOVE_INFO& info) {
  CCard& card = *_wholeCardList[info._myIndex];
  const int from = info._preIndex;
  ++_canUndoCount;
  if (from == kWasteCode) {
    // A magic move may have taken the card from inside the waste, so it returns to its recorded
    // slot and stack place. An ordinary play came from the top, and goes back there.
    if (info._isMagic) {
      PushAppearMagicPoses(card, info._wasteCardNumber, info._stackIndex);
    } else {
      PushAppearPoses();
      AddAppearCard(card, 1);
    }
    // Takes back the count that MoveCheckCardList added when the card was played.
    if (!_isMoveOneMoreCard.empty()) --_isMoveOneMoreCard.back();
    card.UndoCard(UNDO_KIND::TOP, info);
  } else if (from == kStockCode) {
    card.UndoCard(UNDO_KIND::APPEARTOBASE, info);
  } else if (IsColumnCode(from)) {
    card.UndoCard(UNDO_KIND::BOTTOM, info, _botBase[from - kFirstColumnCode].Get());
  } else if (IsFoundationCode(from)) {
    card.UndoCard(UNDO_KIND::RESULT, info, _upBase[from - kFirstFoundationCode].Get());
  } else {
    // A code outside the special ranges is the index of the card that this one lay on.
    card.UndoCard(UNDO_KIND::CARD, info, _wholeCardList[from].Get());
  }
}

/// A draw left one record for each of its cards; the last says how many came before it.
void CardManager::UndoDraw(const MOVE_INFO& last) {
  const int others = last._gameKindThree_PreIndex;
  // Called once, before the loop, since it clears the fan of the whole draw.
  PullAppearThreeCard(others);
  for (int i = 0; i <= others; ++i) {
    // With 2 others, the record in hand and two more from the stack return three cards to the
    // stock.
    const MOVE_INFO info = i == 0 ? last : PopMoveInfo();
    ++_canUndoCount;
    --_currentAppearIndex;
    _wholeCardList[info._myIndex]->UndoCard(UNDO_KIND::APPEARTOBASE, info);
  }
}

// Takes the record by value because each card gets its own depth in it.
void CardManager::UndoRecycle(MOVE_INFO info) {
  const int count = static_cast<int>(_appearCardList.size());
  // The whole list counts as drawn again, and the fan is refilled on that basis.
  _canUndoCount = _currentAppearIndex = count;
  RefillAppearFan();
  for (int place = 0; place < count; ++place) {
    // Place 0 is the newest waste card: of 24 cards it gets 23 steps and the first fan slot, while
    // places from 2 on share the third.
    info._depth = kCardDepthStep * (count - 1 - place);
    _appearCardList[place]->UndoCard(UNDO_KIND::BASETOAPPEAR, info, {}, std::min(place, kFanSlotCount - 1),
                                     place == count - 1);
  }
  // Drops the counter that GatherWaste added, so the earlier pass goes on with its own count.
  if (!_isMoveOneMoreCard.empty()) _isMoveOneMoreCard.pop_back();
  PlayEffect(AUDIOCLIP::REFILL);
}

}  // namespace km
