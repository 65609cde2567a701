/*
 * Runs the flights by which cards are dealt, drawn, recycled and moved. A public method starts a
 * coroutine, which sets links and depth, waits for SpringProc to bring the card to its place, and
 * then does what belongs to the landing. For a move between piles StartMove relinks the card
 * before the flight and FinishMove books it afterwards, so in between the links are ahead of
 * _position and the board's lists. Flights that hold the board release it with
 * SetCardProcessing(false) once they have landed.
 */
#include "engine/time.h"
#include "stage/stage_manager.h"
#include "table/card/card.h"
#include "table/card/card_base_pos.h"
#include "table/card_manager.h"

namespace km {
namespace {

constexpr int kTurnPoints = 10;
/// A turned card can be played before its turn has quite ended.
constexpr float kTurnReadyRate = 15;

}  // namespace

void CCard::CardFirstEvent() { StartFlight(CardFirstEventProc()); }

Routine CCard::CardFirstEventProc() {
  // Even a face-up card leaves the stock with its back on top, and shows its face when the turn is
  // half done.
  FirstEventSetDepth(CARD_UP_DEPTH);
  co_await NextFrame{};

  if (_parentCard) GetNode().SetParent(&_parentCard->GetNode());
  if (IsFaceUp()) QuarterTurn([this] { ShowBack(false); });
  Routine flight = SpringProc(RestingPlace(), kStartSpeed);
  co_await flight;

  // The depth is read from the parent, which must have landed by now: a parent at 104 gives 108,
  // one still raised to 500 would give 504.
  SetDepth(_parentCard ? ParentDepth() + kCardDepthStep : kColumnDepth, false);
  PlayMoveSound();
  Board().UpCountFirstEvent();
}

void CCard::RotateForward() { _rotateProc = StartRoutine(RotateForwardProc()); }

Routine CCard::RotateForwardProc() {
  _status = CARD_STATUS::FRONT;
  QuarterTurn([this] { ShowBack(false); });
  // At a rate of 15 the wait lasts about 0.067 seconds, while the turn takes 0.1. The card can be
  // picked up only after it, though its status is already FRONT.
  for (float progress = 0; progress < 1; progress += Time::SmoothDelta() * kTurnReadyRate) co_await NextFrame{};
  SetActiveCard(true);
  StageManager::Instance()->ScoreMove(kTurnPoints);
  Board().CheckHolidayEvent(GetNode().Position());
}

void CCard::AutoCompleteRotateForward() {
  _status = CARD_STATUS::FRONT;
  ShowBack(false);
  SetActiveCard(true);
}

void CCard::StartDraw(int preIndex) {
  // The record describes the card as it lies now, so it is made before the status changes.
  MOVE_INFO draw = NewMoveInfo();
  draw._resultIndex = kWasteCode;
  draw._gameKindThree_PreIndex = preIndex;
  Board().SetMoveInfo(draw);
  _status = CARD_STATUS::FRONT;
  _preDepth = Board().GetAppearThreeDepth();
  PlayMoveSound();
}

void CCard::CardAppear(bool isComplete) {
  if (isComplete) _speed = kCompleteSpeed;
  StartFlight(CardAppearProc());
}

Routine CCard::CardAppearProc() {
  Board().SetCanAppearCard(false);
  Board().PushAppearPoses();
  Board().AddAppearCard(*this, 1);
  StartDraw(0);
  SetDepth(kDrawDepth);
  // The card starts at kDrawDepth, and halfway it sinks to the depth it will have on the waste.
  Routine flight = SpringProc(RestingPlace(), _speed, _preDepth);
  co_await flight;
  Board().SetCanAppearCard(true);
  Board().SetCardProcessing(false);
}

void CCard::CardAppearThree(int fanSlot, int preIndex, float speedFactor) {
  StartDraw(preIndex);
  StartFlight(CardAppearThreeProc(fanSlot, speedFactor));
}

Routine CCard::CardAppearThreeProc(int fanSlot, float speedFactor) {
  // Adding the same amount to each card's final depth keeps cards that are drawn together in order
  // while they fly.
  SetDepth(_preDepth + CARD_UP_DEPTH);
  Routine flight = SpringProc({Board()._appearCardPoses[fanSlot]}, _speed * speedFactor, _preDepth);
  co_await flight;
  Board().MinuseAppearThreeCardCount();
  // One card releases the board for the whole draw, so each draw needs a card for fan slot 0.
  if (fanSlot == 0) Board().SetCardProcessing(false);
}

void CCard::ResetCardAppear(int depth, bool isComplete, bool isLast) {
  if (isComplete) _speed = kCompleteSpeed;
  _status = CARD_STATUS::BACK;
  SetActiveCard(false);
  // The status is already BACK, so SetDepth brings the back to the front at the moment the card is
  // on edge.
  QuarterTurn([this, depth] { SetDepth(depth); });
  StartFlight(ResetCardAppearProc(isLast));
}

Routine CCard::ResetCardAppearProc(bool isLast) {
  Routine flight = SpringProc({Board()._backCardPos}, _speed);
  co_await flight;
  if (isLast) Board().SetCardProcessing(false);
}

RoutineHandle CCard::MoveToAppearPoses(int fanSlot) { return StartFlight(MoveToAppearPosesProc(fanSlot)); }

Routine CCard::MoveToAppearPosesProc(int fanSlot) {
  // Goes with the board's count: if another flight cuts the slide off, StopFlight sees the flag
  // and gives the count back.
  _isSliding = true;
  Board().SetCardPushPull(true);
  Routine slide = SpringProc({Board()._appearCardPoses[fanSlot]}, _speed);
  co_await slide;
  co_await NextFrame{};
  _isSliding = false;
  Board().SetCardPushPull(false);
}

MOVE_INFO CCard::StartMove(const CardTarget& target, bool pullFan) {
  // The order matters: the record and the test for the waste need the old place, and Detach has to
  // release the old links before SetParent makes new ones.
  MOVE_INFO move = NewMoveInfo();
  move._depth = _preDepth;
  move._resultIndex = target.Index();
  if (_position == CARD_POSITION::TOP && pullFan) Board().PullAppearCard();
  Detach(true);
  SetParent(target, false);
  return move;
}

void CCard::FinishMove(const MOVE_INFO& move) {
  NullTempCard();
  SetActiveCard(true);
  Board().SetMoveInfo(move);
  Board().AutoCheckComplte();
  Board().SetCardProcessing(false);
  // Last, because what the move leads to may take the board again.
  const CardTarget below = Below();
  SetStatus(CARD_STATUS::FRONT, below.Position(), below.Line());
}

void CCard::MoveToResult(CardBasePos& basePos, bool isComplete) {
  PlayMoveSound(CARD_POSITION::RESULT);
  StartFlight(AutoMoveProc(&basePos, isComplete));
}

void CCard::MoveToCard(CCard& card, bool isComplete) {
  PlayMoveSound(card._position);
  StartFlight(AutoMoveProc(&card, isComplete));
}

void CCard::MoveToBottom(CardBasePos& basePos, bool isComplete) {
  if (!isComplete) PlayMoveSound();
  StartFlight(AutoMoveProc(&basePos, isComplete));
}

Routine CCard::AutoMoveProc(CardTarget target, bool isComplete) {
  if (isComplete) _speed = kCompleteSpeed;
  const MOVE_INFO move = StartMove(target, !isComplete);
  Routine flight = SpringProc(RestingPlace(), _speed);
  co_await flight;
  SetDepth(_parentCard ? ParentDepth() + kCardDepthStep : 0);
  FinishMove(move);
}

// The links haven't changed, so the resting place is where the card came from, and _preDepth is
// its depth there.
Routine CCard::MoveBackProc() {
  Routine flight = SpringProc(RestingPlace(), _speed);
  co_await flight;
  SetDepth(_preDepth);
  Board().SetCardProcessing(false);
}

}  // namespace km
