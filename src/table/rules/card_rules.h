#pragma once

#include <span>

#include "table/rules/card_kinds.h"

namespace km {

/// What a card shows: its suit and its rank.
struct CompleteCardInfo {
  POOL_NAME _poolName{};
  int _cardNum = 0;

  bool operator==(const CompleteCardInfo&) const = default;
};

constexpr bool IsRed(POOL_NAME suit) { return suit == POOL_NAME::DIAMOND || suit == POOL_NAME::HEART; }
constexpr bool IsBlack(POOL_NAME suit) { return suit == POOL_NAME::SPADE || suit == POOL_NAME::CLOVER; }

/// One suit is red and the other black.
constexpr bool CheckValidCardPattern(POOL_NAME src, POOL_NAME desc) {
  return (IsRed(src) && IsBlack(desc)) || (IsBlack(src) && IsRed(desc));
}

constexpr bool FitsInColumn(CompleteCardInfo card, CompleteCardInfo top) {
  return CheckValidCardPattern(card._poolName, top._poolName) && card._cardNum + 1 == top._cardNum;
}

constexpr bool FitsOnFoundation(CompleteCardInfo card, CompleteCardInfo top) {
  return card._poolName == top._poolName && card._cardNum == top._cardNum + 1;
}

/// Each of the 52 cards, once.
bool IsFullDeck(std::span<const CompleteCardInfo> cards);

}  // namespace km
