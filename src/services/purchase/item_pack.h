#pragma once

#include <vector>

#include "core/game_types.h"

namespace km {

class PlayData;

/// The contents of a product that is made of items: its count is shared equally among them.
struct ItemPack {
  using AddItem = void (PlayData::*)(int count);

  std::vector<AddItem> items;
  // Both texts take the share as each of their arguments.
  const char* questionTextId;
  const char* thanksTextId;

  /// Null for the passes and entitlements.
  static const ItemPack* Of(PURCHASE_KIND kind);

  /// How many of each item a product with that count gives.
  int ShareOf(int count) const { return count / static_cast<int>(items.size()); }
};

}  // namespace km
