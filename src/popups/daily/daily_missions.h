#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"

namespace km {

/// The time attack asks for this many wins within its time.
inline constexpr int kTimeAttackWins = 3;

/// One of today's missions as it stands.
struct Mission {
  DAILY_MISSION kind;
  int progress = 0, target = 0;

  bool IsDone() const { return progress >= target; }
  /// From 0 to 1.
  float Share() const { return IsDone() ? 1 : static_cast<float>(progress) / static_cast<float>(target); }
  std::string Title() const;
};

/// From the player record and the stage's targets, in the order of their kinds; three at most.
std::vector<Mission> TodaysMissions();

}  // namespace km
