#pragma once

#include <array>

#include "core/ui/ui_popup_base.h"
#include "engine/engine_local.h"

namespace km {

/// Today's three missions.
class UIPopupDailyMission : public UIPopupBase {
 public:
  /// The answer when the player asks for the reward.
  static constexpr int kRewardAsked = 10;
  static constexpr int kMissionsPerDay = 3;

  /// Opens it on a new set of missions.
  void ScriptOpen() {}
  void Open() {}
  void RefreshDailyMissionValue() {}

  static inline EngineLocal<std::array<bool, kMissionsPerDay>> _missionClear;
  static inline EngineLocal<int> _missionCount;
};

}  // namespace km
