#pragma once

#include <string>
#include <string_view>

#include "core/record/player_state.h"
#include "services/analytics/attribution_milestones.h"

namespace km {

class PlayData;

/// The player record as it is stored and exchanged: one JSON object of 66 members, whose names and order are a format.
struct CPlayerData : PlayerState {
  CPlayerData() = default;
  explicit CPlayerData(const PlayData& record);

  /// The values that a new player starts with, before the nested records are initialised.
  static CPlayerData Fresh();

  std::string ToJson() const;
  /// Missing members keep their empty values. Throws a std::exception for anything but such an object.
  static CPlayerData FromJson(std::string_view text);
  /// The same for a copy that comes back from a server: it must also be in range.
  static CPlayerData FromBackup(std::string_view text);

  /// Whether every value that the game uses as an index or a date is usable. A downloaded record that fails is damaged.
  bool IsInRange() const;
  void BringIntoRange();

  /// Fills an empty record from this one, brought into range, and initialises its nested records. What no play makes is
  /// repaired on the way: a negative count becomes 0, and a due time further ahead than the game ever sets it comes
  /// back to now plus its interval.
  void MoveToData(PlayData& record) const;

  AppsFlyerEvent_vostrel _userAppsFlyerEvent;

  // Places in the format that are always written empty.
  int _arrowId = 0;
  std::string _ownArrowIds;
  std::string _achieveDesc;
  std::string _achieveCurrent;

  bool operator==(const CPlayerData&) const = default;
};

}  // namespace km
