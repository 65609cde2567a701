/*
 * Keeps the board's lists in step with a card that has moved, and picks where a tapped card may
 * go. MoveCheckCardList books the card in the columns and foundations, while MoveCardList books it
 * in the wider area lists and scores the move. CheckAutoMove asks FoundationFor and ColumnFor for
 * a target and passes it to SendTo, which starts the card's own move. CardCompletePossible and
 * ColumnTops look for a move on the board without making one.
 */
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/box_collider.h"
#include "stage/stage_manager.h"
#include "table/card/card.h"
#include "table/card/card_base_pos.h"
#include "table/card_manager.h"

namespace km {
namespace {

constexpr int kFoundationPoints = 100;

int PointsFor(CARD_POSITION from, CARD_POSITION to) {
  // Tested first, so a move between two foundations would also earn 100 here; MoveCardList returns
  // before scoring such a move.
  if (to == CARD_POSITION::RESULT) return kFoundationPoints;
  return from == CARD_POSITION::RESULT ? -kFoundationPoints : 0;
}

}  // namespace

CardPile& CardManager::AreaList(CARD_POSITION position) {
  if (position == CARD_POSITION::TOP) return _appearCardList;
  return position == CARD_POSITION::BOTTOM ? _cardBaseList : _upCardBaseList;
}

// The card must already carry its new position, line and parent, as only the old place is passed
// in. A parent has to be in the pile before its child is booked, or the search for it has nothing
// to insert after.
void CardManager::MoveCheckCardList(CCard& card, CARD_POSITION prePos, CARD_LINE preLine) {
  const auto pileAt = [this](CARD_POSITION position, CARD_LINE line) -> CardPile& {
    return position == CARD_POSITION::BOTTOM ? _lineCardList[ToInt(line)] : _resultCardList[ToInt(line)];
  };

  if (prePos != CARD_POSITION::TOP) {
    std::erase(pileAt(prePos, preLine), &card);
  } else if (!_isMoveOneMoreCard.empty()) {
    // Counts the cards played from the waste in this pass. ResetAppearCard reads a count of zero
    // as an idle pass, and UndoMove takes the card off again.
    ++_isMoveOneMoreCard.back();
  }
  if (card._position != CARD_POSITION::TOP) {
    // Right after the card it lies on: an undone magic move puts a card back into the middle of a column.
    CardPile& pile = pileAt(card._position, card._cardLine);
    const CCard* parent = card._parentCard;
    pile.emplace(parent ? std::find(pile.begin(), pile.end(), parent) + 1 : pile.begin(), &card);
  }
  if (prePos == CARD_POSITION::BOTTOM) CardLineCalc(preLine, -1);
  if (card._position == CARD_POSITION::BOTTOM) CardLineCalc(card._cardLine, 1);
  SetHintPlay(false);
}

void CardManager::MoveCardList(CCard& card, CARD_POSITION prePos) {
  if (prePos == card._position) return;
  // Asked while the card is still listed, because both its place and the list's size decide
  // whether it was among the drawn cards.
  if (prePos == CARD_POSITION::TOP && IsPullProc(GetWasteCardIndex(card))) --_currentAppearIndex;
  std::erase(AreaList(prePos), &card);
  AreaList(card._position).emplace_back(&card);
  if (card._position == CARD_POSITION::TOP) {
    // The card was appended at the end, but draws and the fan go by place in this list, so its
    // order has to be restored. A face-up card then counts as drawn again.
    std::ranges::sort(_appearCardList, CompareAppearCardIndex{});
    if (card.IsFaceUp()) ++_currentAppearIndex;
  }
  // An undo has put the points back already.
  if (_canUndoCount == 0) StageManager::Instance()->ScoreMove(PointsFor(prePos, card._position));
}

void CardManager::CardLineCalc(CARD_LINE line, int count) {
  const int column = ToInt(line);
  _cardLineCount[column] += count;
  // The slot's collider is on only while the column is empty, so that the slot itself can be hit
  // then.
  _botBase[column]->SwitchCollider(_cardLineCount[column] == 0);
}

CardTarget CardManager::FoundationFor(const CCard& card) const {
  for (int i = 0; i < kFoundationCount; ++i) {
    const CardPile& pile = _resultCardList[i];
    if (pile.empty() && card._cardNum == kAceRank) return _upBase[i].Get();
    if (!pile.empty() && FitsOnFoundation(card.Face(), pile.back()->Face())) return pile.back().Get();
  }
  return {};
}

CardTarget CardManager::ColumnFor(const CCard& card) const {
  // A card's own column is never empty, and never ends in a higher card.
  for (int i = 0; i < kColumnCount; ++i) {
    const CardPile& pile = _lineCardList[i];
    if (pile.empty() && card._cardNum == kKingRank) return _botBase[i].Get();
    if (!pile.empty() && FitsInColumn(card.Face(), pile.back()->Face())) return pile.back().Get();
  }
  return {};
}

bool CardManager::CheckAutoMove(CCard& card) {
  // Uses up the permission whether or not a move follows, so a second call does nothing until the
  // flag is set again.
  if (!std::exchange(_canAutoCheckClick, false)) return false;
  if (card.IsFaceUp() && card._position != CARD_POSITION::RESULT) {
    // A card with others lying on it skips the foundations, and can only take its run to a column.
    CardTarget target = card._childCard ? CardTarget() : FoundationFor(card);
    if (!target) target = ColumnFor(card);
    if (target) {
      SendTo(card, target, false);
      return true;
    }
  }
  if (card.IsFaceUp()) card.Shake();
  PlayEffect(AUDIOCLIP::CARDLOCK, card._audioSource);
  return false;
}

void CardManager::SendTo(CCard& card, const CardTarget& target, bool isComplete) {
  if (target.card) {
    card.MoveToCard(*target.card, isComplete);
  } else if (target.Position() == CARD_POSITION::RESULT) {
    card.MoveToResult(*target.slot, isComplete);
  } else {
    card.MoveToBottom(*target.slot, isComplete);
  }
}

bool CardManager::CardCompletePossible() const {
  const auto isAce = [](const CCard* card) { return card->_cardNum == kAceRank; };
  // Asks for a card as the target: a king that could merely go to an empty column gets a slot and
  // does not count.
  const auto fitsOnATop = [this](const CCard* card) { return ColumnFor(*card).card != nullptr; };
  for (const CCard* top : ColumnTops()) {
    if (isAce(top) || fitsOnATop(top)) return true;
  }
  const bool drawThree = StageManager::Instance()->_gameKind == GAME_KIND::THREE;
  for (int place = 0; place < std::ssize(_appearCardList); ++place) {
    const CCard* card = _appearCardList[place];
    if (isAce(card) || ((!drawThree || place % kFanSlotCount == 0) && fitsOnATop(card))) return true;
  }
  return false;
}

CardPile CardManager::ColumnTops() const {
  CardPile tops;
  for (const CardPile& column : _lineCardList) {
    if (!column.empty()) tops.push_back(column.back());
  }
  return tops;
}

std::vector<Node*> CardManager::GetHitObject(const CCard& card) {
  std::vector<Node*> hits;
  for (const BoxCollider* collider : BoxCollider::Overlapping(card._collider->Bounds())) {
    if (collider != card._collider) hits.push_back(&collider->GetNode());
  }
  const Vec3 position = card.GetNode().Position();
  // Farthest first, so the nearest node is at the back. Nodes at equal distance keep the order in
  // which the overlap query gave them.
  std::ranges::stable_sort(hits, std::greater{},
                           [&](const Node* hit) { return glm::distance(hit->Position(), position); });
  return hits;
}

}  // namespace km
