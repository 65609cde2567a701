#pragma once

#include "popups/boosters.h"

namespace km {

/// What a bonus balloon carries: one or two of one booster.
struct BalloonReward {
  Booster kind = Booster::Hint;
  int count = 0;

  /// Hints and undos come a quarter of the time each, shuffles 47 and magic 3 times in a hundred.
  static BalloonReward Draw();
};

}  // namespace km
