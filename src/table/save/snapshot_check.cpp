/*
 * Decides whether a stored snapshot describes a table that can exist, and throws FormatError at
 * the first contradiction. CheckSnapshot first settles that the cards form a deck and that the
 * piles share them out without gaps, then compares each pile with the records of its cards, and
 * finally plays the undo records backwards on a copy. The order matters: the later checks use the
 * numbers in the piles as indexes without testing them again.
 */
#include "table/save/snapshot_check.h"

#include <algorithm>
#include <numeric>

#include "base/format_error.h"
#include "table/rules/card_rules.h"

namespace km {
namespace {

using Pile = std::vector<int>;

/// Far above what a deal reaches, and far below what could overflow.
constexpr int kLargestNumber = 100'000'000;

void Require(bool holds, const char* fault) {
  if (!holds) throw FormatError(fault);
}

// Takes whole and floating numbers; a NaN fails both comparisons and is refused.
bool InRange(auto number) { return number >= 0 && number <= kLargestNumber; }

Pile Sorted(Pile pile) {
  std::ranges::sort(pile);
  return pile;
}

Pile Joined(std::span<const Pile> piles) {
  Pile all;
  for (const Pile& pile : piles) all.insert(all.end(), pile.begin(), pile.end());
  return all;
}

template <class Record>
CompleteCardInfo FaceOf(const Record& card) {
  return {card._poolName, card._cardNum};
}

template <class Record>
bool IsDeckInIndexOrder(const std::vector<Record>& cards) {
  std::vector<CompleteCardInfo> faces;
  for (const Record& card : cards) {
    // Ties each card's index to its place in the list, so that the piles' numbers can be used
    // directly as subscripts.
    if (card._index != std::ssize(faces)) return false;
    faces.push_back(FaceOf(card));
  }
  return IsFullDeck(faces);
}

void CheckNumbers(const GameSaveData& save) {
  Require(save._gameKind == GAME_KIND::ONE || save._gameKind == GAME_KIND::THREE, "unknown draw mode");
  Require(InRange(save._score) && InRange(save._gameTime) && InRange(save._balloonDelay) && InRange(save._moveCount) &&
              InRange(save._clickShuffleCount) && std::ranges::all_of(save._isMoveOneMoreCard, InRange<int>),
          "a number is out of range");
}

void CheckAreaLists(const GameSaveData& save) {
  Pile everyIndex(kCardCount);
  std::iota(everyIndex.begin(), everyIndex.end(), 0);
  const std::array areas{save._appearCardList, save._cardBaseList, save._upCardBaseList};
  // Equality with 0 to 51 rules out a missing, a repeated and an out-of-range index in one
  // comparison. The next two lines extend this to the columns and foundations.
  Require(Sorted(Joined(areas)) == everyIndex, "the areas do not hold each card once");
  Require(Sorted(Joined(save._lineCardList)) == Sorted(save._cardBaseList), "the columns disagree with the tableau");
  Require(Sorted(Joined(save._resultCardList)) == Sorted(save._upCardBaseList), "the foundations disagree");
}

// Walks a pile from the bottom up. The lowest card has no parent and names the line of its slot,
// and every other card names the card under it and no slot. For the column TWO holding 1 and 7,
// card 1 has parent kNoCard and _basePosLine TWO, while card 7 has parent 1 and NONE.
void CheckLinks(const GameSaveData& save, const Pile& pile, CARD_POSITION area, CARD_LINE line) {
  int below = kNoCard;
  for (const int index : pile) {
    const SAVE_CARD_INFO& card = save._wholeCardInfo[index];
    const auto slotLine = [&](CARD_POSITION slotArea) {
      return below == kNoCard && area == slotArea ? line : CARD_LINE::NONE;
    };
    Require(card._position == area && card._line == line, "a card is not where its pile is");
    Require(card._parentCardIndex == below && card._basePosLine == slotLine(CARD_POSITION::BOTTOM) &&
                card._resultPosLine == slotLine(CARD_POSITION::RESULT),
            "a card's links disagree with its pile");
    below = index;
  }
}

void CheckColumn(const GameSaveData& save, int column) {
  const Pile& pile = save._lineCardList[column];
  CheckLinks(save, pile, CARD_POSITION::BOTTOM, static_cast<CARD_LINE>(column));
  // The base's collider is on exactly when the column is empty.
  Require(save._cardLineCount[column] == std::ssize(pile) && save._botBaseCollider[column] == pile.empty(),
          "a column's count is wrong");

  const SAVE_CARD_INFO* faceUp = nullptr;
  for (const int index : pile) {
    const SAVE_CARD_INFO& card = save._wholeCardInfo[index];
    // Face-down cards are accepted until the first face-up one. From there on each card must be
    // face up and fit on the one before.
    if (!faceUp && card._status == CARD_STATUS::BACK) continue;
    Require(card._status == CARD_STATUS::FRONT && (!faceUp || FitsInColumn(FaceOf(card), FaceOf(*faceUp))),
            "a column's run is broken");
    faceUp = &card;
  }
  Require(pile.empty() || faceUp, "a column ends face down");
}

void CheckFoundation(const GameSaveData& save, int foundation) {
  const Pile& pile = save._resultCardList[foundation];
  CheckLinks(save, pile, CARD_POSITION::RESULT, static_cast<CARD_LINE>(foundation));
  int rank = kAceRank;
  for (const int index : pile) {
    const SAVE_CARD_INFO& card = save._wholeCardInfo[index];
    // The expected rank rises by one with each card, from the ace, and the bottom card sets the
    // suit.
    Require(card._status == CARD_STATUS::FRONT && card._cardNum == rank++ &&
                card._poolName == save._wholeCardInfo[pile.front()]._poolName,
            "a foundation is out of order");
  }
}

void CheckStockAndWaste(const GameSaveData& save) {
  const Pile& pile = save._appearCardList;
  // Stock and waste share this list in rising index order. Cards are drawn from its end, so the
  // waste is the last _currentAppearIndex entries, with the newest draw first among them.
  Require(std::ranges::is_sorted(pile), "the stock is out of order");
  // Must hold before the subtraction below, which would otherwise leave the list.
  Require(save._currentAppearIndex >= 0 && save._currentAppearIndex <= std::ssize(pile), "the waste's count is wrong");
  const auto waste = pile.end() - save._currentAppearIndex;
  for (auto entry = pile.begin(); entry != pile.end(); ++entry) {
    const SAVE_CARD_INFO& card = save._wholeCardInfo[*entry];
    Require(card._position == CARD_POSITION::TOP && card._parentCardIndex == kNoCard &&
                card._basePosLine == CARD_LINE::NONE && card._resultPosLine == CARD_LINE::NONE,
            "a stock card is linked");
    Require(card._status == (entry < waste ? CARD_STATUS::BACK : CARD_STATUS::FRONT),
            "a stock card has the wrong face");
  }

  Pile fan{save._appear1Card, save._appear2Card};
  // Reversed, because _appear3Card is stored bottom first and the comparison runs from the newest
  // draw down. A waste of 48, 49, 50, 51 needs 48 and 49 in the first two slots and 51, 50 in the
  // third.
  fan.insert(fan.end(), save._appear3Card.rbegin(), save._appear3Card.rend());
  Pile expected(waste, pile.end());
  // Empty slots hold kNoCard, so a waste of one card is compared as that card and kNoCard.
  if (expected.size() < 2) expected.resize(2, kNoCard);
  Require(fan == expected, "the fan disagrees with the waste");
}

/// Takes the undo records back on bare lists of indexes, to see that each finds the table it expects.
class UndoRehearsal {
 public:
  // Takes a copy, because the rehearsal uses up the undo records and rearranges the piles.
  explicit UndoRehearsal(GameSaveData save) : _save(std::move(save)) {}

  // Works from the newest record to the oldest. Each step restores the piles as they lay before
  // its move, which is the table the next older record must fit.
  void Run() {
    while (!_save._moveInfoStack.empty()) {
      const MOVE_INFO move = Pop();
      if (move.IsRecycle()) {
        // Right after a recycle the waste is empty and all its cards are in the stock; taking it
        // back makes the whole list waste again.
        Fits(_save._currentAppearIndex == 0 && !_save._appearCardList.empty());
        _save._currentAppearIndex = static_cast<int>(_save._appearCardList.size());
      } else if (move.IsDraw()) {
        UndoDrawGroup(move);
      } else if (move._preIndex == kWasteCode || move._preIndex == kStockCode) {
        UndoPlayFromStock(move);
      } else {
        UndoPlayFromPile(move);
      }
    }
  }

 private:
  static void Fits(bool holds) { Require(holds, "an undo record does not fit the table"); }

  MOVE_INFO Pop() {
    // Run has tested this for the first record of a step, but a draw group pops more and may run
    // out.
    Fits(!_save._moveInfoStack.empty());
    const MOVE_INFO move = _save._moveInfoStack.back();
    _save._moveInfoStack.pop_back();
    Fits(IsCardIndex(move._myIndex) && InRange(move._score) && InRange(move._depth));
    return move;
  }

  void UndoDraw(const MOVE_INFO& move) {
    // The card drawn last is the first entry of the waste, and shortening the waste by one returns
    // it to the stock.
    Fits(move.IsDraw() && _save._currentAppearIndex > 0 &&
         _save._appearCardList.end()[-_save._currentAppearIndex] == move._myIndex);
    --_save._currentAppearIndex;
  }

  void UndoDrawGroup(const MOVE_INFO& last) {
    // The newest record of a group tells how many other cards were drawn with it: up to 2 when
    // three are drawn at a time, otherwise 0.
    const int others = last._gameKindThree_PreIndex;
    Fits(others >= 0 && others < (_save._gameKind == GAME_KIND::THREE ? kFanSlotCount : 1));
    UndoDraw(last);
    for (int i = 0; i < others; ++i) UndoDraw(Pop());
  }

  void UndoPlayFromStock(const MOVE_INFO& move) {
    // This also takes the card off its pile. More than one card would mean that something still
    // lies on it.
    Fits(LiftRun(move).size() == 1);
    Pile& pile = _save._appearCardList;
    // Inserting by index keeps the list in the rising order that the waste count relies on.
    const auto entry = pile.insert(std::ranges::lower_bound(pile, move._myIndex), move._myIndex);
    if (move._preIndex == kWasteCode) ++_save._currentAppearIndex;
    // Counts from the top of the waste: 0 is the top card, 1 the one under it, and a negative
    // number lies in the stock. In a list of 10 with a waste of 3, entry 7 gives 0 and entry 5
    // gives -2.
    const auto fromWasteTop = entry - (pile.end() - _save._currentAppearIndex);
    if (move._preIndex == kStockCode) {
      Fits(fromWasteTop < 0);
    } else if (!move._isMagic) {
      Fits(fromWasteTop == 0);
    } else {
      // Magic may take a card from deeper in the waste. The slot number and the place in the third
      // slot's stack must add up to its depth: slot 2 means 1 card above it, and slot 3 with
      // _stackIndex 2 means 4.
      Fits(move._wasteCardNumber >= 1 && move._wasteCardNumber <= kFanSlotCount && move._stackIndex >= 0 &&
           (move._wasteCardNumber == kFanSlotCount || move._stackIndex == 0) &&
           fromWasteTop - move._stackIndex == move._wasteCardNumber - 1);
    }
  }

  void UndoPlayFromPile(const MOVE_INFO& move) {
    // Lifted before the source is looked up, so that a source card inside the run itself is not
    // found.
    const Pile run = LiftRun(move);
    const int from = move._preIndex;
    // A source is an empty base or the card the run lay on. Any other code is found in no pile,
    // and PileOf refuses it.
    Pile& pile = IsColumnCode(from)       ? _save._lineCardList[from - kFirstColumnCode]
                 : IsFoundationCode(from) ? _save._resultCardList[from - kFirstFoundationCode]
                                          : PileOf(from);
    // Just above the source card, or at the bottom for a base. An ordinary move needs this to be
    // the pile's end, so a base must then be empty.
    const auto place = IsCardIndex(from) ? std::ranges::find(pile, from) + 1 : pile.begin();
    // Only magic takes a card from under others, or one that is face down.
    Fits(move._isMagic ? run.size() == 1 && (move._status == CARD_STATUS::FRONT || move._status == CARD_STATUS::BACK)
                       : place == pile.end());
    pile.insert(place, run.begin(), run.end());
  }

  Pile LiftRun(const MOVE_INFO& move) {
    // Searches columns and foundations alone, so a record whose card is still in the stock or
    // waste is refused here.
    Pile& pile = PileOf(move._myIndex);
    const auto first = std::ranges::find(pile, move._myIndex);
    Pile run(first, pile.end());
    pile.erase(first, pile.end());
    return run;
  }

  Pile& PileOf(int index) {
    const auto holds = [&](const Pile& pile) { return std::ranges::count(pile, index) > 0; };
    const auto column = std::ranges::find_if(_save._lineCardList, holds);
    if (column != _save._lineCardList.end()) return *column;
    const auto foundation = std::ranges::find_if(_save._resultCardList, holds);
    Fits(foundation != _save._resultCardList.end());
    return *foundation;
  }

  GameSaveData _save;
};

}  // namespace

void CheckSnapshot(const GameSaveData& save) {
  Require(IsDeckInIndexOrder(save._wholeCardInfo), "the cards are not a full deck");
  Require(IsDeckInIndexOrder(save._retryData), "the dealt cards are not a full deck");
  CheckNumbers(save);
  CheckAreaLists(save);
  for (int column = 0; column < kColumnCount; ++column) CheckColumn(save, column);
  for (int foundation = 0; foundation < kFoundationCount; ++foundation) CheckFoundation(save, foundation);
  CheckStockAndWaste(save);
  // Comes last, since it starts from piles that the checks above have found consistent.
  UndoRehearsal(save).Run();
}

}  // namespace km
