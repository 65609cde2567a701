#pragma once

#include <span>
#include <vector>

#include "table/rules/card_rules.h"

namespace km {

/// How often each step of the assist acts. A roll from 0 to 99 passes when it is the percentage or less.
struct AssistPercents {
  int highTops = 0;
  int colourMix = 0;
  int repeatedRanks = 0;
  int helpfulHidden = 0;
};

/// Makes the opening of a random deal friendlier by exchanging cards. Its searches give card indexes, or kNoCard.
class DealAssist {
 public:
  /// `cards` are the 52 cards by their index; they are changed in place.
  explicit DealAssist(std::span<CompleteCardInfo> cards) : _cards(cards) {}

  void SetCardLevel(AssistPercents percents);

  /// The first card of at least this rank that has not been made a column's top card already.
  int GetChangeCard_UpNumber(int cardNum) const;
  int GetChangeCard_UpNumbe(int cardNum, POOL_NAME poolName) const;
  /// A card of this rank and the other colour, from the rows below `height` or else from the stock.
  int GetChangeCard_OneMinus(int cardNum, POOL_NAME poolName, int height) const;

 private:
  void RaiseLowTops(int percent);
  void MixTopColours();
  void BreakRepeatedRanks();
  void HideHelpfulCards(int percent);

  CompleteCardInfo& Top(int column) const { return _cards[DealIndex(column, column)]; }

  std::span<CompleteCardInfo> _cards;
  std::vector<int> _changeIndex;
};

}  // namespace km
