/*
 * Takes the item counts out of a player's record so that tests can state a gain as the difference
 * of two records. A count that fell gives a negative number.
 */
#pragma once

#include <ostream>

#include "core/record/player_state.h"

namespace km {

/// The item counts of a record, to compare and subtract.
struct Goods {
  int hint = 0, undo = 0, shuffle = 0, magic = 0, keeper = 0, ticket = 0;

  static Goods Of(const PlayerState& record) {
    // Filled by place, here and in operator-, so the values must keep the order of the fields.
    return {record._hintItemCount,  record._undoItemCount,     record._shuffleItemCount,
            record._magicItemCount, record._maintainItemCount, record._rewardVideoSkipCount};
  }

  Goods operator-(const Goods& other) const {
    return {hint - other.hint,   undo - other.undo,     shuffle - other.shuffle,
            magic - other.magic, keeper - other.keeper, ticket - other.ticket};
  }
  bool operator==(const Goods&) const = default;

  // GoogleTest prints with this when a comparison fails.
  friend std::ostream& operator<<(std::ostream& out, const Goods& goods) {
    return out << "hint " << goods.hint << ", undo " << goods.undo << ", shuffle " << goods.shuffle << ", magic "
               << goods.magic << ", keeper " << goods.keeper << ", ticket " << goods.ticket;
  }
};

}  // namespace km
