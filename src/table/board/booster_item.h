#pragma once

namespace km {

class IngameUIController;
class PlayData;
struct PlayerState;

/// One of the four kinds of item that the table's buttons spend.
struct BoosterItem {
  /// True when the player has one. Otherwise it offers the shop.
  bool CheckOwned() const;
  /// Takes one from the record, saves, and shows the new count.
  void Spend() const;

  int PlayerState::*count;
  void (PlayData::*add)(int);
  void (IngameUIController::*showCount)();
  const char* noItemTextId;
};

extern const BoosterItem kUndoItem, kHintItem, kShuffleItem, kMagicItem;

}  // namespace km
