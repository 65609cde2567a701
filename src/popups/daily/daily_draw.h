#pragma once

#include <optional>
#include <vector>

#include "core/data/small_records.h"
#include "popups/boosters.h"

namespace km {

/// The booster that a card of this kind gives, if it gives one.
std::optional<Booster> BoosterOf(DAILY_KIND kind);

/// Draws the rewards of one day's cards by weight, no row twice.
class DailyDraw {
 public:
  /// An empty table stands for the built-in one. Its last row, the points, takes part only `withPoints`.
  DailyDraw(const std::vector<ExportDailyRewardProperty>& table, bool withPoints);

  /// The first item also takes the other amount of its booster out of the draw.
  DailyPresentInfo GetSelectItemIndex(bool isFirstItem);

 private:
  /// Those that exist of `count` positions.
  void RemoveCandidates(int first, int count);

  std::vector<DailyPresentInfo> _candidates;
};

}  // namespace km
