#pragma once

#include "core/game_types.h"

namespace km {

/// What a won deal pays, line by line. All arithmetic is single precision.
struct ResultBonus {
  int base = 0;
  int time = 0;
  int threeCard = 0;
  int streak = 0;

  int Total() const { return base + time + threeCard + streak; }
};

struct WonDeal {
  int score = 0;
  float seconds = 0;
  GAME_KIND kind = GAME_KIND::ONE;
  /// Wins in a row, this one included.
  int streak = 1;
  /// What the second win in a row adds, in per cent.
  int streakBasePercent = 0;
  /// In a double-points period the score and each bonus count twice.
  bool doubled = false;
};

int TimeBonusFor(float seconds);
float WinningStreakMultiplier(int streak, int basePercent);
/// Each bonus is taken of the total so far.
ResultBonus BonusFor(const WonDeal& deal);

}  // namespace km
