#include "stage/result/result_bonus.h"

#include <algorithm>
#include <cmath>

namespace km {
namespace {

/// One entry for each ten seconds of the first six minutes, then one for each further minute.
constexpr int kTimeBonusValue[] = {10000, 9500, 9000, 8500, 8000, 7500, 7000, 6500, 6000, 5500, 5000, 4500,
                                   4000,  3800, 3600, 3200, 3000, 2800, 2600, 2500, 2400, 2300, 2200, 2100,
                                   2000,  1900, 1800, 1700, 1500, 1400, 1300, 1200, 1100, 1000, 900,  800};
constexpr int kLateTimeBonusValue[] = {600, 400, 200, 100};

constexpr float kThreeCardShare = 0.2f;

/// Beyond `after` wins each one adds `perWin` per cent, on top of the `earlier` that the tiers below have added.
struct StreakTier {
  int after;
  float earlier;
  float perWin;
};
constexpr StreakTier kStreakTiers[] = {{900, 240, 0.02f}, {700, 220, 0.1f}, {500, 180, 0.2f},
                                       {400, 140, 0.4f},  {300, 80, 0.6f},  {200, 0, 0.8f}};
constexpr int kFullRateWins = 200;
constexpr int kLongestStreak = 1000;
constexpr float kTopMultiplier = 5.5f;

/// No deal comes near this; it keeps the score of a damaged snapshot from overflowing the total.
constexpr int kMostDealScore = 10'000'000;

float StreakPercent(int streak, int basePercent) {
  const auto atFullRate = static_cast<float>(basePercent + std::min(streak, kFullRateWins) - 2);
  for (const StreakTier& tier : kStreakTiers) {
    if (streak > tier.after) return atFullRate + tier.earlier + tier.perWin * static_cast<float>(streak - tier.after);
  }
  return atFullRate;
}

int CeilingOf(float factor, int points) { return static_cast<int>(std::ceil(factor * static_cast<float>(points))); }

}  // namespace

int TimeBonusFor(float seconds) {
  float limit = 0;
  for (const int bonus : kTimeBonusValue) {
    if (seconds <= (limit += 10)) return bonus;
  }
  for (const int bonus : kLateTimeBonusValue) {
    if (seconds <= (limit += 60)) return bonus;
  }
  return 0;
}

float WinningStreakMultiplier(int streak, int basePercent) {
  return streak > kLongestStreak ? kTopMultiplier : 1 + 0.01f * StreakPercent(streak, basePercent);
}

ResultBonus BonusFor(const WonDeal& deal) {
  const int factor = deal.doubled ? 2 : 1;
  ResultBonus bonus{.base = factor * std::clamp(deal.score, -kMostDealScore, kMostDealScore),
                    .time = factor * TimeBonusFor(deal.seconds)};
  if (deal.kind == GAME_KIND::THREE) bonus.threeCard = factor * CeilingOf(kThreeCardShare, bonus.Total());
  if (deal.streak > 1) {
    const float multiplier = WinningStreakMultiplier(deal.streak, deal.streakBasePercent);
    bonus.streak = factor * (CeilingOf(multiplier, bonus.Total()) - bonus.Total());
  }
  return bonus;
}

}  // namespace km
