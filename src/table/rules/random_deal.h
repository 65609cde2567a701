#pragma once

#include <optional>
#include <vector>

#include "table/rules/card_rules.h"

namespace km {

/// The suits in the order of the card numbers 0 to 51 that a random deal draws from.
enum class CARD_KIND { HEART, SPADE, DIAMOND, CLOVER };

/// The 52 cards in a random order.
std::vector<CompleteCardInfo> RandomDeal();

/// Cards set aside for fixed places of a deal.
struct PresetCards {
  struct Card {
    CompleteCardInfo face;
    int x = 0;
    int y = 0;
  };

  /// An ace for the row y of the column x.
  std::optional<Card> a;
  /// An ace of another suit for the place x near the top of the stock.
  std::optional<Card> b;
  /// Kings for places x deep in the stock.
  std::vector<Card> c;
};

/// The arguments are the chances, in percent, of the three kinds of preset card.
PresetCards DrawPresetCards(int percentA, int percentB, int percentC);

}  // namespace km
