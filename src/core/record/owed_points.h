#pragma once

namespace km {

/// Village points that the player has earned and the village has not taken in yet. They are kept beside the player
/// record, not in it, and stored in the same flush as every save of it: so a stored record never holds points both in
/// its village and owed, nor in neither. The next start pours what a quit or a crash left owed.
class OwedPoints {
 public:
  /// The preference that holds them; absent while nothing is owed.
  static constexpr const char* kKey = "OWED_POINTS";
  /// Where a value that the game did not write is kept, as it was, when the load refuses it.
  static constexpr const char* kRefusedKey = "OWED_POINTS_UNREADABLE";

  int Get() const { return _points; }
  /// Points that are the player's from now on.
  void Owe(int points);
  /// Points that have gone into the village, or were dropped past the last building of an age.
  void Pay(int points);

  /// Takes what the last save left owed. Anything but a sound number above 0 is refused: logged, kept aside, and not
  /// poured.
  void Load();
  /// Writes without flushing: only the save of the player record stores them.
  void Store() const;

 private:
  int _points = 0;
};

/// The live game's.
OwedPoints& OwedToVillage();

}  // namespace km
