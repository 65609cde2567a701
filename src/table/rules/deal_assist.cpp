/*
 * Reworks a dealt deck in place, purely by exchanging two cards at a time, so it stays the same 52
 * cards. SetCardLevel runs four steps in a fixed order: three shape the columns' top cards, and
 * the last arranges the cards beneath them. The searches return places in the deck, and the steps
 * swap the card found there with the one they want to replace.
 */
#include "table/rules/deal_assist.h"

#include <algorithm>
#include <array>

#include "engine/random.h"

namespace km {
namespace {

constexpr int kLowestHighRank = 7;
constexpr int kTooManyOfARank = 3;

bool Passes(int percent) { return Random::Range(0, 100) <= percent; }
bool Heads() { return Random::Range(0, 2) == 1; }

POOL_NAME RandomSuit(bool red) {
  if (red) return Heads() ? POOL_NAME::HEART : POOL_NAME::DIAMOND;
  return Heads() ? POOL_NAME::CLOVER : POOL_NAME::SPADE;
}

/// Four suits of one colour and three of the other.
std::vector<POOL_NAME> MixedSuits() {
  int redsLeft = Heads() ? 3 : 4;
  int blacksLeft = kColumnCount - redsLeft;
  std::vector<POOL_NAME> suits;
  while (redsLeft + blacksLeft > 0) {
    // Heads asks for black and tails for red, and a colour that has run out gives way to the
    // other. With no blacks left, both throws yield red.
    const bool red = Heads() ? blacksLeft == 0 : redsLeft > 0;
    --(red ? redsLeft : blacksLeft);
    suits.push_back(RandomSuit(red));
  }
  return suits;
}

template <class Test>
int FirstInStock(Test test) {
  for (int index = kFirstStockIndex; index < kCardCount; ++index) {
    if (test(index)) return index;
  }
  return kNoCard;
}

/// Searches column by column from the lowest card up, and then the stock.
template <class Test>
int FirstOnTable(Test test) {
  for (int column = 0; column < kColumnCount; ++column) {
    for (int row = 0; row <= column; ++row) {
      if (test(DealIndex(row, column))) return DealIndex(row, column);
    }
  }
  return FirstInStock(test);
}

}  // namespace

void DealAssist::SetCardLevel(AssistPercents percents) {
  _changeIndex.clear();
  RaiseLowTops(percents.highTops);
  if (Passes(percents.colourMix)) MixTopColours();
  if (Passes(percents.repeatedRanks)) BreakRepeatedRanks();
  HideHelpfulCards(percents.helpfulHidden);
}

int DealAssist::GetChangeCard_UpNumber(int cardNum) const {
  return FirstOnTable(
      [&](int index) { return _cards[index]._cardNum >= cardNum && std::ranges::count(_changeIndex, index) == 0; });
}

int DealAssist::GetChangeCard_UpNumbe(int cardNum, POOL_NAME poolName) const {
  return FirstOnTable([&](int index) { return _cards[index] == CompleteCardInfo{poolName, cardNum}; });
}

int DealAssist::GetChangeCard_OneMinus(int cardNum, POOL_NAME poolName, int height) const {
  const auto fits = [&](int index) {
    return _cards[index]._cardNum == cardNum && CheckValidCardPattern(_cards[index]._poolName, poolName);
  };
  // Height 3 looks at row 2 in column 6, then at row 1 in columns 6 and 5, then at the stock. For
  // heights up to 6 the column stays greater than the row, so no column's top card is returned.
  for (int scanned = 1; scanned < height; ++scanned) {
    for (int column = kColumnCount - 1; column >= kColumnCount - scanned; --column) {
      const int index = DealIndex(height - scanned, column);
      if (fits(index)) return index;
    }
  }
  return FirstInStock(fits);
}

void DealAssist::RaiseLowTops(int percent) {
  for (int column = 0; column < kColumnCount; ++column) {
    if (!Passes(percent) || Top(column)._cardNum >= kLowestHighRank) continue;
    const int high = GetChangeCard_UpNumber(kLowestHighRank);
    if (high == kNoCard) continue;
    std::swap(Top(column), _cards[high]);
    // Keeps later searches from taking this raised card away again.
    _changeIndex.push_back(DealIndex(column, column));
  }
}

void DealAssist::MixTopColours() {
  std::vector<POOL_NAME> suits = MixedSuits();
  for (int column = 0; column < kColumnCount; ++column) {
    // The exchange keeps the rank and changes the suit: a 9 of HEART for which CLOVER is drawn
    // trades places with the 9 of CLOVER. The index is used unchecked, which relies on the deck
    // being full.
    std::swap(Top(column), _cards[GetChangeCard_UpNumbe(Top(column)._cardNum, Random::TakeFrom(suits))]);
  }
}

void DealAssist::BreakRepeatedRanks() {
  std::array<int, kKingRank + 1> topsOfRank{};
  // Counted once, before any exchange. Among seven tops, at most two ranks can reach three.
  for (int column = 0; column < kColumnCount; ++column) ++topsOfRank[Top(column)._cardNum];

  for (int rank = kAceRank; rank <= kKingRank; ++rank) {
    if (topsOfRank[rank] < kTooManyOfARank) continue;
    int newRank = rank;
    while (newRank == rank) newRank = Random::Range(kAceRank, kKingRank + 1);
    // The search stops within the seven columns, because an exchange made for an earlier rank
    // cannot lower the number of tops of this one.
    int column = 0;
    while (Top(column)._cardNum != rank) ++column;
    // The new card has the old one's colour, so the colours of the tops stay as they were.
    std::swap(Top(column), _cards[GetChangeCard_UpNumbe(newRank, RandomSuit(IsRed(Top(column)._poolName)))]);
  }
}

// Puts under a covering card one that can be laid on it, such as a red 7 under a black 8. Rows are
// worked from 6 down to 1, and the search takes cards from smaller rows or the stock, so what was
// placed for one row is left alone by the next. No top card is touched. An ace as cover asks for
// rank 0 and finds nothing.
void DealAssist::HideHelpfulCards(int percent) {
  for (int row = kColumnCount - 1; row > 0; --row) {
    for (int column = kColumnCount - 1; column >= row; --column) {
      if (!Passes(percent)) continue;
      const CompleteCardInfo cover = _cards[DealIndex(row, column)];
      const int helpful = GetChangeCard_OneMinus(cover._cardNum - 1, cover._poolName, row);
      if (helpful != kNoCard) std::swap(_cards[DealIndex(row - 1, column)], _cards[helpful]);
    }
  }
}

}  // namespace km
