/*
 * Draws cards from the stock, turns the waste back, and keeps the fan of three slots. Stock and
 * waste share _appearCardList: the last _currentAppearIndex entries are drawn, and draws work from
 * the back towards the front, so the newest waste card is the first of those entries. _appear1Card
 * is the top of the fan, _appear2Card lies under it, and _appear3Card holds the rest with its
 * uppermost card at the back. The Push methods make room in the fan, and the Pull methods close
 * the gaps.
 */
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "stage/stage_manager.h"
#include "table/card/card.h"
#include "table/card_manager.h"

namespace km {
namespace {

/// For turning the waste back when nothing was played from it.
constexpr int kIdlePassPoints = -40;

/// The cards of a draw of three fly at these paces, in the order they are drawn. A single card takes the middle one.
constexpr std::array kDrawSpeedFactors{1.2f, 1.0f, 0.8f};

}  // namespace

// Also true for an empty list.
bool CardManager::CanAppearCardClick() const { return std::ranges::all_of(_appearCardList, &CCard::IsFaceUp); }

void CardManager::ClickAppearCardThree() {
  const int stock = static_cast<int>(_appearCardList.size()) - _currentAppearIndex;
  const int count = std::min(stock, kFanSlotCount);
  if (count == 0) return;
  _appearThreeCardCount = count;
  PushAppearThreePoses(count);
  for (int drawn = 0; drawn < count; ++drawn) {
    // The stock size was taken before the loop, so raising _currentAppearIndex does not shift the
    // places. With 5 cards in stock, places 4, 3 and 2 go to slots 3, 2 and 1.
    CCard& card = *_appearCardList[stock - 1 - drawn];
    const int fanSlot = count - 1 - drawn;
    ++_currentAppearIndex;
    AddAppearCard(card, fanSlot + 1);
    // Only the last card, on top of the fan, is given the number drawn before it; UndoDraw needs
    // that number to take back the whole draw.
    card.CardAppearThree(fanSlot, fanSlot == 0 ? count - 1 : 0, kDrawSpeedFactors[count == 1 ? 1 : drawn]);
  }
}

void CardManager::ResetAppearCard(bool isComplete) {
  // The auto-complete passes isComplete and so gets past the checks for a busy board and blocked
  // clicks.
  if (!isComplete && (IsBusy() || !GameManager::Instance()->CAN_CLICK)) return;
  if (_appearCardList.empty()) {
    SetCardProcessing(false);
    return;
  }
  BeginAction();
  PlayEffect(AUDIOCLIP::REFILL);
  StageManager& stage = *StageManager::Instance();
  // Recorded before the penalty, so that an undo brings back the score without it. The idle check
  // in turn comes before GatherWaste, which adds a fresh zero for the new pass.
  SetMoveInfo({._preIndex = kWasteCode, ._resultIndex = kStockCode, ._score = stage._point});
  if (!_isMoveOneMoreCard.empty() && _isMoveOneMoreCard.back() == 0) stage.ScoreMove(kIdlePassPoints);
  GatherWaste(isComplete);
}

/// Sends every card back to the stock, and begins a new pass.
void CardManager::GatherWaste(bool isComplete) {
  SetHintPlay(false);
  _currentAppearIndex = 0;
  _appear1Card = _appear2Card = nullptr;
  _appear3Card.clear();
  int depth = 0;
  for (CCard* card : _appearCardList) {
    // Only the last card is flagged as the end of the gathering.
    card->ResetCardAppear(depth += kCardDepthStep, isComplete, card == _appearCardList.back());
  }
  _isMoveOneMoreCard.push_back(0);
}

void CardManager::AddAppearCard(CCard& card, int slotNumber, int stackIndex) {
  card.SetActiveCard(slotNumber == 1);
  if (slotNumber == 1) {
    _appear1Card = &card;
  } else if (slotNumber == 2) {
    _appear2Card = &card;
  } else {
    // Counted from the top of the third slot: 0 lays the card uppermost, and 1 puts it under one
    // card, as when an undone magic move returns it to the middle.
    _appear3Card.emplace(_appear3Card.end() - stackIndex, &card);
  }
}

/// Empties a fan slot, or takes the top card off the third. Its card, if it had one, slides to the slot `to`.
void CardManager::SlideFanCard(int from, int to) {
  Ref<CCard> card;
  if (from < kFanSlotCount) {
    card = std::exchange(from == 1 ? _appear1Card : _appear2Card, nullptr);
  } else if (!_appear3Card.empty()) {
    card = _appear3Card.back();
    _appear3Card.pop_back();
  }
  if (!card) return;
  AddAppearCard(*card, to);
  card->MoveToAppearPoses(to - 1);
}

void CardManager::PushAppearPoses() {
  // The second slot is cleared first, or the card from the first would overwrite it.
  SlideFanCard(2, 3);
  SlideFanCard(1, 2);
}

void CardManager::PushAppearThreePoses(int count) {
  SlideFanCard(2, 3);
  // A draw of two or three needs the second slot too, so both old cards go to the third, the
  // former top card last and therefore uppermost.
  SlideFanCard(1, count == 1 ? 2 : 3);
}

void CardManager::PushAppearMagicPoses(CCard& card, int slotNumber, int stackIndex) {
  if (slotNumber <= 2) SlideFanCard(2, 3);
  if (slotNumber == 1) SlideFanCard(1, 2);
  AddAppearCard(card, slotNumber, stackIndex);
}

void CardManager::PullAppearCard() {
  _appear1Card = nullptr;
  SlideFanCard(2, 1);
  SlideFanCard(3, 2);
}

void CardManager::PullAppearThreeCard(int index) {
  if (index == 0) {
    PullAppearCard();
    return;
  }
  _appear1Card = _appear2Card = nullptr;
  // A full draw also left its first card on top of the third slot. It goes before the older cards
  // slide up into the first two.
  if (index == 2) _appear3Card.pop_back();
  SlideFanCard(3, 1);
  SlideFanCard(3, 2);
}

void CardManager::PullWasteCard(const CCard& card) {
  if (&card == _appear1Card) {
    PullAppearCard();
  } else if (&card == _appear2Card) {
    _appear2Card = nullptr;
    SlideFanCard(3, 2);
  } else {
    std::erase(_appear3Card, &card);
  }
}

/// Fills the fan's slots from the waste's list.
void CardManager::RefillAppearFan() {
  _appear1Card = _appear2Card = nullptr;
  _appear3Card.clear();
  const auto waste = _appearCardList.end() - _currentAppearIndex;
  // Runs from the oldest drawn card to the newest. With 5 drawn, offsets 4, 3 and 2 stack in the
  // third slot, 1 takes the second and 0 the first.
  for (int under = _currentAppearIndex - 1; under >= 0; --under) {
    AddAppearCard(*waste[under], std::min(under + 1, kFanSlotCount));
  }
}

void CardManager::RestoreAppearFan() {
  RefillAppearFan();
  RefreshAppearDepth();
  PlaceUpperCards();
}

int CardManager::GetWasteCardIndex(const CCard& card) const {
  const auto entry = std::find(_appearCardList.begin(), _appearCardList.end(), &card);
  return entry == _appearCardList.end() ? kNoCard : static_cast<int>(entry - _appearCardList.begin());
}

// With 24 cards and 3 drawn, places 21 to 23 pass and place 20 is still stock.
bool CardManager::IsPullProc(int place) const { return std::ssize(_appearCardList) - place <= _currentAppearIndex; }

CardPlace CardManager::AppearPlace(const CCard& card) const {
  if (!card.IsFaceUp()) return {_backCardPos};
  return {_appearCardPoses[&card == _appear1Card ? 0 : &card == _appear2Card ? 1 : 2]};
}

// Equals the depth that RefreshAppearDepth gives the newest waste card.
int CardManager::GetAppearThreeDepth() const { return kCardDepthStep * _currentAppearIndex; }

int CardManager::GetAppearDepth() const { return (_appear2Card ? _appear2Card->_depth : 0) + kCardDepthStep; }

void CardManager::RefreshAppearDepth() {
  const int count = static_cast<int>(_appearCardList.size());
  for (int place = 0; place < count; ++place) {
    CCard& card = *_appearCardList[place];
    // Waste and stock are layered in opposite directions, so the newest waste card and the next
    // card to be drawn each get the largest depth of their pile.
    card.SetDepth(kCardDepthStep * (card.IsFaceUp() ? count - place : place));
  }
}

}  // namespace km
