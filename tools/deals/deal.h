#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace km::deals {

inline constexpr int kSuits = 4;
inline constexpr int kAce = 1;
inline constexpr int kKing = 13;
inline constexpr int kCards = 52;
inline constexpr int kColumns = 7;
inline constexpr int kStockCards = 24;

/// Black and red alternate.
enum class Suit : std::uint8_t { Spade, Diamond, Clover, Heart };

struct Card {
  Suit suit = Suit::Spade;
  std::uint8_t rank = 0;

  int SuitIndex() const { return static_cast<int>(suit); }
  int Id() const { return SuitIndex() * kKing + rank - 1; }
  bool IsRed() const { return SuitIndex() % 2 == 1; }
  bool FitsOn(Card below) const { return IsRed() != below.IsRed() && rank + 1 == below.rank; }
  bool operator==(const Card&) const = default;
};

/// The 28 tableau cards row by row, then the stock from its bottom card up.
using Deal = std::array<Card, kCards>;

/// Every order is equally likely, and the same on every standard library.
Deal Shuffle(std::mt19937_64& random);

/// The deal as the game reads it: "S:1,H:12,.../D:3,...".
std::string Format(const Deal& deal);

}  // namespace km::deals
