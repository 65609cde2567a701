#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "core/data/small_records.h"
#include "events/user_vip_pass_event.h"

// What the gem pass pays, and when.
namespace km {

enum class PassTrack { Free, Vip };
enum class ClaimState { Locked, Waiting, Claimed };

struct PassReward {
  VIP_ITEM kind = VIP_ITEM::NONE;
  int count = 0;  ///< minutes, for double points

  bool operator==(const PassReward&) const = default;
};

/// The one or two rewards of a level's track. Owners of the no-ads purchase get others.
std::vector<PassReward> RewardsOf(const ExportVipPassProperty& level, PassTrack track, bool ownsNoAds);

ClaimState StateOf(const VipPassData& week, PassTrack track, int index);
std::optional<int> FirstUnclaimed(const std::vector<bool>& claims);

/// The row that the list scrolls to: the first with an unclaimed reward, reached or not.
int FocusRow(const VipPassData& week);

/// Adds a reward to the record and updates the screen; does not save.
void Grant(const PassReward& reward);

GemPassSpriteInfo GetSprInfo(VIP_ITEM item);
std::string GetPointDoubleLabel(int minutes);
std::string CountText(const PassReward& reward);
std::string WeekTimeText(TimeSpan left);

}  // namespace km
