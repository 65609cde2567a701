#pragma once

#include <array>
#include <string>
#include <string_view>

#include "table/rules/card_rules.h"
#include "table/save/game_save_data.h"

namespace km {

/// A table in words. A card is a suit letter and a rank, "S1" to "H13"; piles run from their lowest card up.
struct TableLayout {
  /// A "-" before a card lays it face down.
  std::array<std::string, kColumnCount> columns;
  /// The top card of each foundation from the first on; "." leaves one empty.
  std::string foundations;
  /// Every card that is named nowhere lies under these.
  std::string stock;
  std::string waste;

  /// The board's part of a snapshot of this table, with no move to undo.
  GameSaveData Snapshot() const;
};

CompleteCardInfo ParseCard(std::string_view name);
std::string CardName(CompleteCardInfo card);

}  // namespace km
