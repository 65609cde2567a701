#include "stage/stage_manager.h"
#include "table/card/card.h"
#include "table/card_manager.h"

namespace km {
namespace {

void EndUndo(CardManager& board) {
  board.UndoCompleteThree();
  board.SetCardProcessing(false);
}

}  // namespace

MOVE_INFO CCard::NewMoveInfo() const {
  const CardTarget below = Below();
  return {._myIndex = _index,
          ._preIndex = below        ? below.Index()
                       : IsFaceUp() ? GetPreIndex()
                                    : kStockCode,
          ._depth = _depth,
          ._parentIsBack = _parentCard && !_parentCard->IsFaceUp(),
          ._status = _status,
          ._position = _position,
          ._lineIndex = _cardLine,
          ._score = StageManager::Instance()->_point};
}

void CCard::UndoCard(UNDO_KIND kind, const MOVE_INFO& info, const CardTarget& target, int fanSlot, bool isLast) {
  switch (kind) {
    case UNDO_KIND::APPEARTOBASE:
      StartFlight(UndoAppearBaseProc(info));
      break;
    case UNDO_KIND::BASETOAPPEAR:
      StartFlight(UndoBaseAppearProc(info, fanSlot, isLast));
      break;
    case UNDO_KIND::TOP:
      StartFlight(ToAppearProc(info));
      break;
    case UNDO_KIND::RESULT:
    case UNDO_KIND::BOTTOM:
    case UNDO_KIND::CARD:
      StartFlight(info._isMagic ? UndoMagicProc(info, target) : UndoProc(info, target));
      break;
  }
}

/// A played card goes back to its slot of the fan, which the board has opened for it.
Routine CCard::ToAppearProc(MOVE_INFO info) {
  PlayMoveSound();
  Detach(true);
  SetDepth(CARD_UP_DEPTH);
  Routine flight = SpringProc(RestingPlace(), _speed);
  co_await flight;

  SetStatus(CARD_STATUS::FRONT, CARD_POSITION::TOP, _cardLine);
  if (info._isMagic) {
    Board().RefreshAppearDepth();
  } else {
    SetDepth(Board().GetAppearDepth());
  }
  EndUndo(Board());
}

/// A drawn card, or one that magic took from the stock, goes back to the stock.
Routine CCard::UndoAppearBaseProc(MOVE_INFO info) {
  PlayMoveSound();
  Detach(true);
  SetActiveCard(false);
  _status = CARD_STATUS::BACK;
  SetDepth(kDrawDepth);
  Routine flight = SpringProc(RestingPlace(), _speed, info._depth);
  co_await flight;

  // A drawn card never left the stock's list.
  if (info._isMagic) SetStatus(CARD_STATUS::BACK, CARD_POSITION::TOP, CARD_LINE::ONE);
  Board().RefreshAppearDepth();
  EndUndo(Board());
}

/// One card of a recycle goes back to the waste.
Routine CCard::UndoBaseAppearProc(MOVE_INFO info, int fanSlot, bool isLast) {
  _status = CARD_STATUS::FRONT;
  SetDepth(info._depth + CARD_UP_DEPTH);
  Routine flight = SpringProc({Board()._appearCardPoses[fanSlot]}, _speed, info._depth);
  co_await flight;
  Board().UndoCompleteThree();
  if (isLast) Board().SetCardProcessing(false);
}

/// Lifts the card off its pile and links it to `target`, after turning down a card that the move had uncovered.
Routine CCard::LeaveForProc(MOVE_INFO info, CardTarget target) {
  PlayMoveSound(target.slot ? target.Position() : CARD_POSITION::BOTTOM);
  Detach(true);
  SetDepth(CARD_UP_DEPTH);
  if (CCard* parent = target.card; parent && info._parentIsBack && parent->IsFaceUp()) {
    parent->SetActiveCard(false);
    RoutineHandle turn = parent->QuarterTurn([parent] {
      parent->_status = CARD_STATUS::BACK;
      parent->ShowBack(true);
    });
    co_await turn;
  }
  SetParent(target, false);
}

void CCard::LandUndone(const MOVE_INFO& info, CARD_STATUS status) {
  const CardTarget below = Below();
  SetStatus(status, below.Position(), below.Line());
  SetActiveCard(IsFaceUp());
  // The pile's depths may have changed since the move, by a restore or by magic.
  SetDepth(_parentCard ? ParentDepth() + kCardDepthStep : std::min(info._depth, kColumnDepth));
}

/// A card and its run go back onto a card, a column's base or a foundation slot.
Routine CCard::UndoProc(MOVE_INFO info, CardTarget target) {
  Routine leave = LeaveForProc(info, target);
  co_await leave;
  Routine flight = SpringProc(RestingPlace(), _speed);
  co_await flight;
  LandUndone(info, CARD_STATUS::FRONT);
  EndUndo(Board());
}

/// A card that magic took out of a column goes back under the cards that covered it, with the face it had.
Routine CCard::UndoMagicProc(MOVE_INFO info, CardTarget target) {
  const Ref<CCard> covering = target.Child();
  Routine leave = LeaveForProc(info, target);
  co_await leave;

  if (covering) {
    CardPlace onThisCard = RestingPlace();
    onThisCard.offset += ChildOffset(info._status);
    covering->SetDepth(CARD_UP_DEPTH + kCardDepthStep);
    covering->MoveCardUndo(onThisCard);
  }
  if (info._status == CARD_STATUS::BACK) QuarterTurn([this] { ShowBack(true); });
  Routine flight = SpringProc(RestingPlace(), _speed);
  co_await flight;

  LandUndone(info, info._status);
  if (covering) {
    covering->StopFlight();
    covering->SetParent(this, true);
  }
  EndUndo(Board());
}

}  // namespace km
