/*
 * Turns a table written in words into the save data that the game loads. Snapshot fills one
 * GameSaveData in a fixed order: columns, foundations, the cards named nowhere, stock, waste. The
 * order matters, because a card's index is its place in `_wholeCardInfo`, and because the stock
 * and the waste share `_appearCardList`, with the stock first.
 */
#include "harness/table_layout.h"

#include <algorithm>

#include "base/parse.h"
#include "base/text.h"

namespace km {
namespace {

constexpr std::string_view kSuitLetters = "SDCH";

/// Gives the card the next index.
SAVE_CARD_INFO& AddCard(GameSaveData& save, CompleteCardInfo face, CARD_STATUS status, std::vector<int>& area) {
  // Taken before the card is appended, so it equals the card's place in `_wholeCardInfo`. The
  // reference returned points into that vector and may dangle after the next AddCard.
  const int index = static_cast<int>(save._wholeCardInfo.size());
  area.push_back(index);
  save._retryData.push_back({._poolName = face._poolName, ._index = index, ._cardNum = face._cardNum});
  return save._wholeCardInfo.emplace_back(
      SAVE_CARD_INFO{._index = index, ._cardNum = face._cardNum, ._status = status, ._poolName = face._poolName});
}

void AddToPile(GameSaveData& save, CompleteCardInfo face, CARD_STATUS status, CARD_POSITION position, int line) {
  const bool inColumn = position == CARD_POSITION::BOTTOM;
  std::vector<int>& pile = inColumn ? save._lineCardList[line] : save._resultCardList[line];
  SAVE_CARD_INFO& card = AddCard(save, face, status, inColumn ? save._cardBaseList : save._upCardBaseList);
  card._position = position;
  card._line = static_cast<CARD_LINE>(line);
  if (pile.empty()) {
    (inColumn ? card._basePosLine : card._resultPosLine) = card._line;
  } else {
    // The new card is not in the pile yet, so back() is the card it lies on. The lowest card has
    // no such parent and records its line as a base instead.
    card._parentCardIndex = pile.back();
  }
  pile.push_back(card._index);
}

void AddColumn(GameSaveData& save, int line, std::string_view cards) {
  for (const std::string& word : SplitWords(cards)) {
    const bool hidden = word.starts_with('-');
    AddToPile(save, ParseCard(word.substr(hidden ? 1 : 0)), hidden ? CARD_STATUS::BACK : CARD_STATUS::FRONT,
              CARD_POSITION::BOTTOM, line);
  }
  save._cardLineCount[line] = static_cast<int>(save._lineCardList[line].size());
  save._botBaseCollider[line] = save._lineCardList[line].empty();
}

void AddFoundation(GameSaveData& save, int line, CompleteCardInfo top) {
  // A foundation is given by its top alone: "H3" lays H1, H2 and H3.
  for (int rank = kAceRank; rank <= top._cardNum; ++rank) {
    AddToPile(save, {top._poolName, rank}, CARD_STATUS::FRONT, CARD_POSITION::RESULT, line);
  }
}

// Must run after the columns and foundations, whose cards it finds in the save, and before the
// stock and waste, which are known only from `stillToCome`. Otherwise cards would be laid twice or
// end up above the named stock.
void AddUnnamedCards(GameSaveData& save, std::string_view stillToCome) {
  std::vector<std::string> named = SplitWords(stillToCome);
  for (const SAVE_CARD_INFO& card : save._wholeCardInfo) named.push_back(CardName({card._poolName, card._cardNum}));
  for (const char suit : kSuitLetters) {
    for (int rank = kAceRank; rank <= kKingRank; ++rank) {
      const std::string name = suit + std::to_string(rank);
      if (std::ranges::count(named, name) == 0) AddCard(save, ParseCard(name), CARD_STATUS::BACK, save._appearCardList);
    }
  }
}

void AddWaste(GameSaveData& save, std::string_view cards) {
  const std::vector<std::string> words = SplitWords(cards);
  // The list holds the newest waste card next to the stock, so the words are read backwards. With
  // three fan slots, "S1 S2 S3 S4" puts S4 in `_appear1Card`, S3 in `_appear2Card`, and S1, S2 in
  // `_appear3Card`, oldest first.
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    const int index = AddCard(save, ParseCard(*word), CARD_STATUS::FRONT, save._appearCardList)._index;
    if (++save._currentAppearIndex < kFanSlotCount) {
      (save._currentAppearIndex == 1 ? save._appear1Card : save._appear2Card) = index;
    } else {
      save._appear3Card.insert(save._appear3Card.begin(), index);
    }
  }
}

}  // namespace

CompleteCardInfo ParseCard(std::string_view name) {
  // Suits count from 1 in the order of the letters: "H13" gives suit 4 and rank 13. An empty name
  // throws from `at`.
  return {static_cast<POOL_NAME>(kSuitLetters.find(name.at(0)) + 1), ParseInt(name.substr(1))};
}

std::string CardName(CompleteCardInfo card) {
  return kSuitLetters.at(ToInt(card._poolName) - 1) + std::to_string(card._cardNum);
}

GameSaveData TableLayout::Snapshot() const {
  GameSaveData save;
  save._isMoveOneMoreCard = {0};
  for (int line = 0; line < kColumnCount; ++line) AddColumn(save, line, columns[line]);
  const std::vector<std::string> tops = SplitWords(foundations);
  for (int line = 0; line < std::ssize(tops); ++line) {
    if (tops[line] != ".") AddFoundation(save, line, ParseCard(tops[line]));
  }
  AddUnnamedCards(save, stock + " " + waste);
  for (const std::string& word : SplitWords(stock)) {
    AddCard(save, ParseCard(word), CARD_STATUS::BACK, save._appearCardList);
  }
  AddWaste(save, waste);
  return save;
}

}  // namespace km
