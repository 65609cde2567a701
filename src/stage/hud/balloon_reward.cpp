#include "stage/hud/balloon_reward.h"

#include "engine/random.h"

namespace km {
namespace {

/// Of the half of all balloons that carry a shuffle or magic.
constexpr int kMagicPercent = 6;

bool CoinToss() { return Random::Range(0, 2) == 0; }

}  // namespace

BalloonReward BalloonReward::Draw() {
  BalloonReward reward;
  if (CoinToss()) {
    reward.kind = CoinToss() ? Booster::Hint : Booster::Undo;
  } else {
    reward.kind = Random::Range(0, 100) < kMagicPercent ? Booster::Magic : Booster::Shuffle;
  }
  reward.count = CoinToss() ? 1 : 2;
  return reward;
}

}  // namespace km
