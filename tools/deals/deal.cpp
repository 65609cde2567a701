/*
 * Shuffles a sorted deck by swapping each place with a random one at or below it, and writes deals
 * as text.
 */
#include "deals/deal.h"

#include <fmt/format.h>

#include <bit>

namespace km::deals {
namespace {

/// Uniform in [0, count). The standard distributions may differ between libraries.
int Below(int count, std::mt19937_64& random) {
  // For 52 the mask is 63, and draws of 52 to 63 are repeated, since a remainder would favour low
  // values.
  const std::uint64_t mask = std::bit_ceil(static_cast<std::uint64_t>(count)) - 1;
  while (true) {
    const int value = static_cast<int>(random() & mask);
    if (value < count) return value;
  }
}

}  // namespace

Deal Shuffle(std::mt19937_64& random) {
  Deal deal;
  for (int i = 0; i < kCards; ++i) deal[i] = {static_cast<Suit>(i / kKing), static_cast<std::uint8_t>(i % kKing + 1)};
  for (int i = kCards - 1; i > 0; --i) std::swap(deal[i], deal[Below(i + 1, random)]);
  return deal;
}

std::string Format(const Deal& deal) {
  std::string text;
  for (int i = 0; i < kCards; ++i) {
    // Index 28, the first stock card, follows the slash.
    if (i > 0) text += i == kCards - kStockCards ? '/' : ',';
    text += fmt::format("{}:{}", "SDCH"[deal[i].SuitIndex()], deal[i].rank);
  }
  return text;
}

}  // namespace km::deals
