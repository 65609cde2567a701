#pragma once

#include <functional>

namespace km {

class IngameUIController;
class PlayData;
struct PlayerState;

/// One of the four kinds of item that the table's buttons spend.
struct BoosterItem {
  /// True when the player has one. Otherwise it offers the shop.
  bool CheckOwned() const;
  /// Takes one from the record and shows the new count. The save that spends it also runs `keepBought`, which
  /// stores what it bought.
  void Spend(const std::function<void()>& keepBought = {}) const;

  int PlayerState::*count;
  void (PlayData::*add)(int);
  void (IngameUIController::*showCount)();
  const char* noItemTextId;
};

extern const BoosterItem kUndoItem, kHintItem, kShuffleItem, kMagicItem;

}  // namespace km
