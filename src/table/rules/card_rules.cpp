/*
 * Tells whether a list of cards is a complete deck, by ticking off one bit for each suit and rank.
 */
#include "table/rules/card_rules.h"

#include <bitset>

namespace km {

bool IsFullDeck(std::span<const CompleteCardInfo> cards) {
  std::bitset<kCardCount> seen;
  for (const auto [suit, rank] : cards) {
    if (!(IsRed(suit) || IsBlack(suit)) || rank < kAceRank || rank > kKingRank) return false;
    // Needs the four suits numbered in a row from SPADE; the queen of that suit gets bit 11.
    seen.set((ToInt(suit) - ToInt(POOL_NAME::SPADE)) * kKingRank + rank - kAceRank);
  }
  // With 52 entries and 52 bits set, no card can occur twice.
  return cards.size() == kCardCount && seen.all();
}

}  // namespace km
