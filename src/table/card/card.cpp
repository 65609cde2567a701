/*
 * Keeps the links, depths and place of a card on the table, from the moment it leaves the pool
 * until ObjectOff returns it. Going to another pile means Detach, then Link through SetParent, and
 * last SetStatus, which books the card and those on it with the board. Link doesn't release an old
 * link, so Detach has to come before it for a card that lies on something. What a card lies on is
 * read through Below, and both its resting place and its booking follow from that.
 */
#include "table/card/card.h"

#include "base/format.h"
#include "core/game_manager.h"
#include "core/pool/object_pool.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/motion/animation.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/component_type.h"
#include "stage/ingame_ui_controller.h"
#include "table/card/card_base_pos.h"
#include "table/card_manager.h"
#include "table/effects/shadow.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<CCard>("CCard");

constexpr int kBackOnTop = kCardDepthStep - 1;

CARD_LINE LineOf(const CardBasePos* slot) { return slot ? slot->_cardLine : CARD_LINE::NONE; }

}  // namespace

SHUFFLE_BOTTOM_CARD_INDEX::SHUFFLE_BOTTOM_CARD_INDEX(const CCard& card)
    : _poolName(card._poolName),
      _cardNum(card._cardNum),
      _x(card.GetNode().Position().x),
      _y(card.GetNode().Position().y) {}

CardManager& CCard::Board() { return *CardManager::Instance(); }

// The "Card" child has to be found first, because the animation, the picture and the back are all
// looked up in it.
void CCard::Awake() {
  CObject::Awake();
  _widget = Get<UIWidget>();
  _collider = Get<BoxCollider>();
  _audioSource = Get<AudioSource>();
  _cardTr = Child("Card");
  _ani = _cardTr->Get<Animation>();
  _picture = CardPicture(*_cardTr);
  _backSpr = _cardTr->Child<UISprite>("Back");
}

void CCard::TakeTable(int index, CompleteCardInfo face) {
  _index = index;
  _poolName = face._poolName;
  _cardNum = face._cardNum;
  GetNode().SetParent(IngameUIController::Instance()->_cardPanel, false);
  GetNode().SetLocalScale(Vec3(1));
}

CObject* CCard::SetPosition(Vec3 localPosition, int index, int cardNum, POOL_NAME poolName) {
  TakeTable(index, {poolName, cardNum});
  GetNode().SetLocalPosition(localPosition);
  _speed = kDealtSpeed;
  SetDepth(0);
  ObjectOn();
  return this;
}

void CCard::SetSavedData(const SAVE_CARD_INFO& info) {
  TakeTable(info._index, {info._poolName, info._cardNum});
  _isActive = info._isActive;
  _status = info._status;
  _position = info._position;
  _cardLine = info._line;
  ObjectOn();
}

// Links can't be stored as pointers, so the card below is written as its index, or kNoCard, and
// the slots are written as their lines.
SAVE_CARD_INFO CCard::SavedData() const {
  return {._index = _index,
          ._isActive = _isActive,
          ._isActiveCard = _isActiveCard,
          ._cardNum = _cardNum,
          ._depth = _depth,
          ._preDepth = _preDepth,
          ._parentCardIndex = _parentCard ? _parentCard->_index : kNoCard,
          ._status = _status,
          ._position = _position,
          ._line = _cardLine,
          ._basePosLine = LineOf(_cardBasePos),
          ._resultPosLine = LineOf(_cardResultPos),
          ._poolName = _poolName};
}

// Changes only the face. Index, status and links stay, so the card keeps its place in the deal
// while ShuffleMoveProc uses the stored position as its start.
void CCard::SetShuffleInfo(const SHUFFLE_BOTTOM_CARD_INDEX& info) {
  _shuffleInfo = info;
  _poolName = info._poolName;
  _cardNum = info._cardNum;
  _picture.Show(Face());
}

void CCard::ObjectOn() {
  _backSpr->SetSprite(FormatInvariant("{0}_Back", PlayerRecord()._selectedAgeKind));
  _picture.Show(Face());
  Show();
}

// Touch and motion end while the links still stand. The fields are then reset, so that the next
// use begins face down and unlinked. The return to the pool comes last, as the card may be handed
// out again from then on.
void CCard::ObjectOff() {
  EndHold();
  for (Shadow* shadow : GetNode().GetAllInChildren<Shadow>()) shadow->Park();
  _shadow = nullptr;
  StopMotion();

  _parentCard = _childCard = nullptr;
  _cardBasePos = _cardResultPos = nullptr;
  _isActive = _isActiveCard = false;
  _depth = _preDepth = 0;
  _cardNum = -1;
  _status = CARD_STATUS::BACK;
  _position = CARD_POSITION::RESULT;
  _cardLine = CARD_LINE::NONE;
  GetNode().SetParent(nullptr, false);
  ObjectPool::Instance()->ReturnObject(POOL_NAME::CARD, this);
}

// Link sets one of the three links and clears the others, so the order of the tests doesn't
// matter. The result is empty for a card of the stock or waste.
CardTarget CCard::Below() const {
  if (_parentCard) return _parentCard.Get();
  return _cardBasePos ? _cardBasePos.Get() : _cardResultPos.Get();
}

int CCard::GetPreIndex() const {
  if (_position == CARD_POSITION::TOP) return kWasteCode;
  return _position == CARD_POSITION::BOTTOM ? kFirstColumnCode + ToInt(_cardLine) : 0;
}

CardPlace CCard::RestingPlace() const {
  const CardTarget below = Below();
  return below ? below.ChildPlace() : Board().AppearPlace(*this);
}

std::vector<CCard*> CCard::GetChildTreeAll() const {
  std::vector<CCard*> cards;
  for (CCard* card = _childCard; card; card = card->_childCard) cards.push_back(card);
  return cards;
}

std::optional<std::vector<CCard*>> CCard::GetChildTreeListAll() const {
  return _childCard ? std::optional(GetChildTreeAll()) : std::nullopt;
}

// Cards on this one follow in steps of kCardDepthStep: with two cards on it, a depth of 500 gives
// 500, 504 and 508. The back is placed anew because its depth is relative to the card's.
void CCard::SetDepth(int depth, bool childDepth) {
  _depth = depth;
  _widget->SetDepth(depth);
  _picture.SetDepth(depth);
  ShowBack(!IsFaceUp());
  if (_shadow) _shadow->SetShadowDepth(depth);
  if (childDepth && _childCard) _childCard->SetDepth(depth + kCardDepthStep);
}

void CCard::FirstEventSetDepth(int depth) {
  SetDepth(depth, false);
  // SetDepth has just placed the back by status, so raising it has to come second.
  ShowBack(true);
}

void CCard::ShowBack(bool shown) { _backSpr->SetDepth(shown ? _depth + kBackOnTop : _depth); }

void CCard::SetStatus(CARD_STATUS status, CARD_POSITION position, CARD_LINE line) {
  // Read before the loop overwrites _position. A move from one foundation to another doesn't
  // count.
  const bool reachesFoundation = position == CARD_POSITION::RESULT && _position != position;
  _status = status;
  // Every card on this one changes pile with it, but only this one takes the status. The board
  // gets the old pile of each, to take it off the right list.
  for (CCard* card = this; card; card = card->_childCard) {
    const CARD_POSITION prePos = std::exchange(card->_position, position);
    const CARD_LINE preLine = std::exchange(card->_cardLine, line);
    Board().MoveCheckCardList(*card, prePos, preLine);
    Board().MoveCardList(*card, prePos);
  }
  // Judged only after the whole chain is booked, so that the outcome is read from complete lists.
  Board().CheckMoveOutcome(*this, reachesFoundation);
}

// Needs a target that isn't empty. On a foundation the covered card can no longer be picked up,
// until RemoveChild allows it again.
void CCard::Link(const CardTarget& target) {
  _parentCard = target.card;
  _cardBasePos = _cardResultPos = nullptr;
  const bool onFoundation = target.Position() == CARD_POSITION::RESULT;
  if (target.card) {
    target.card->SetChildCard(this);
    if (onFoundation) target.card->SetActiveCard(false);
    return;
  }
  (onFoundation ? _cardResultPos : _cardBasePos) = target.slot;
  target.slot->SetChildCard(this);
  if (onFoundation) target.slot->SetResultCard(true);
}

void CCard::SetParent(const CardTarget& target, bool setPos) {
  Link(target);
  // Under the node of another card it moves along with that card. On a slot it hangs directly on
  // the panel.
  GetNode().SetParent(target.card ? &target.GetNode() : IngameUIController::Instance()->_cardPanel.Get());
  if (setPos) Settle();
}

void CCard::Settle() {
  GetNode().SetPosition(RestingPlace().World());
  // On a card at depth 104 it gets 108, on a column base 100, and on a foundation slot 0.
  SetDepth(_parentCard ? ParentDepth() + kCardDepthStep : _cardBasePos ? kColumnDepth : 0);
}

void CCard::SetStartGameParent(const CardTarget& target) {
  Link(target);
  GetNode().SetPosition(Board()._backCardPos->Position());
}

void CCard::Detach(bool isRotate) {
  // Kept in a local, because the links it is read from are cleared before the card or slot below
  // is told.
  const CardTarget below = Below();
  if (_cardResultPos) _cardResultPos->SetResultCard(false);
  _parentCard = nullptr;
  _cardBasePos = _cardResultPos = nullptr;
  GetNode().SetParent(IngameUIController::Instance()->_cardPanel);
  if (below.card) below.card->RemoveChild(isRotate);
  if (below.slot) below.slot->RemoveChild();
}

void CCard::RemoveChild(bool isRotate) {
  _childCard = nullptr;
  if (_position == CARD_POSITION::RESULT) SetActiveCard(true);
  if (isRotate && !IsFaceUp()) RotateForward();
}

void CCard::Shake() {
  // The animation moves only the inner part of a card, which doesn't carry the cards on it, so
  // each is shaken by itself.
  for (CCard* card = this; card; card = card->_childCard) {
    card->_ani->Stop();
    card->_ani->Play("CardShake");
  }
}

void CCard::PlayMoveSound(CARD_POSITION to) const {
  PlayEffect(to == CARD_POSITION::RESULT ? SoundManager::Instance()->GetNoteClip() : AUDIOCLIP::CARDMOVE, _audioSource);
}

}  // namespace km
