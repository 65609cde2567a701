/*
 * Holds the rules of the gem pass: which rewards a level pays, whether they can be claimed, and
 * how they are granted and worded. RewardsOf turns the level table's text columns into rewards,
 * StateOf decides from the week's record whether a side is locked, waiting or claimed, and Grant
 * hands a reward to the boosters or the player record. The functions keep no state of their own;
 * what they need comes from their arguments, the player record and the game's texts.
 */
#include "events/pass/pass_rules.h"

#include <algorithm>

#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"
#include "core/data/data_manager.h"
#include "core/record/play_data.h"
#include "events/event_rewards.h"
#include "popups/boosters.h"

namespace km {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kLastRow = VipPassData::kLevelCount - 1;

// Pairs two columns separated by slashes: kinds "1/4" with counts "3/60" give kind 1 three times
// and kind 4 with a count of 60. If one column is longer, its surplus entries are dropped. The
// kinds are the numeric values of VIP_ITEM and are cast without a range check.
std::vector<PassReward> ParseRewards(std::string_view kindColumn, std::string_view countColumn) {
  const auto kinds = Split(kindColumn, '/'), counts = Split(countColumn, '/');
  std::vector<PassReward> rewards;
  for (size_t i = 0; i < std::min(kinds.size(), counts.size()); ++i) {
    rewards.push_back({static_cast<VIP_ITEM>(ParseInt(kinds[i])), ParseInt(counts[i])});
  }
  return rewards;
}

std::string HoursAndMinutes(int hours, int minutes) {
  return Format("{0:0}{1} {2:0}{3}", hours, GameText("hour"), minutes, GameText("min"));
}

}  // namespace

std::vector<PassReward> RewardsOf(const ExportVipPassProperty& level, PassTrack track, bool ownsNoAds) {
  if (track == PassTrack::Vip) {
    return ownsNoAds ? ParseRewards(level.vip_noads, level.vip_cnt_noads) : ParseRewards(level.vip, level.vip_cnt);
  }
  return ownsNoAds ? ParseRewards(level.normal_noads, level.normal_cnt_noads)
                   : ParseRewards(level.normal, level.normal_cnt);
}

// The order of the tests matters: without the VIP pass that track is locked whatever else the
// record says, and a claimed reward is reported as claimed before the level is looked at. At level
// 3, unclaimed rows 0 to 2 are waiting and row 3 is locked.
ClaimState StateOf(const VipPassData& week, PassTrack track, int index) {
  const bool isVip = track == PassTrack::Vip;
  if (isVip && !week._hasVipPass) return ClaimState::Locked;
  if (isVip ? week.IsVipReward(index) : week.IsNormalReward(index)) return ClaimState::Claimed;
  return index < week._level ? ClaimState::Waiting : ClaimState::Locked;
}

// Claims of true, true, false give 2. An empty list or one with everything claimed gives no value.
std::optional<int> FirstUnclaimed(const std::vector<bool>& claims) {
  const auto found = std::find(claims.begin(), claims.end(), false);
  if (found == claims.end()) return std::nullopt;
  return static_cast<int>(found - claims.begin());
}

int FocusRow(const VipPassData& week) {
  const auto free = FirstUnclaimed(week.isNormalRewardList);
  // Without the pass the VIP side is locked throughout, so the free track alone decides; when it
  // is fully claimed, the last row is used.
  if (!week._hasVipPass) return free.value_or(kLastRow);
  const auto vip = FirstUnclaimed(week.isVipRewardList);
  return free ? std::min(*free, vip.value_or(0)) : vip.value_or(kLastRow);
}

// What the count means depends on the kind: pieces for the boosters, minutes for double points.
// NONE pays nothing.
void Grant(const PassReward& reward) {
  PlayData& record = PlayerRecord();
  switch (reward.kind) {
    case VIP_ITEM::HINT:
      GrantBooster(Booster::Hint, reward.count);
      break;
    case VIP_ITEM::UNDO:
      GrantBooster(Booster::Undo, reward.count);
      break;
    case VIP_ITEM::SHUFFLE:
      GrantBooster(Booster::Shuffle, reward.count);
      break;
    case VIP_ITEM::MAGIC:
      GrantBooster(Booster::Magic, reward.count);
      break;
    case VIP_ITEM::ITEM_SET:
      GrantEveryBooster(reward.count);
      break;
    case VIP_ITEM::POINT_DOUBLE:
      GrantDoublePoints(reward.count);
      break;
    case VIP_ITEM::MAINTAIN:
      record.SetMaintainItem(reward.count);
      break;
    case VIP_ITEM::VIDEOSKIP:
      record.SetRewardVideoSkip(reward.count);
      break;
    case VIP_ITEM::NONE:
      break;
  }
}

// Gives the sprite's name, width and height. The switch has no default, so compilers that check
// enum switches can point out a kind without an entry.
GemPassSpriteInfo GetSprInfo(VIP_ITEM item) {
  switch (item) {
    case VIP_ITEM::HINT:
      return {"DailyHint", 60, 60};
    case VIP_ITEM::UNDO:
      return {"DailyUndo", 60, 60};
    case VIP_ITEM::SHUFFLE:
      return {"DailyShuffle", 60, 60};
    case VIP_ITEM::MAGIC:
      return {"DailyMagic", 60, 60};
    case VIP_ITEM::ITEM_SET:
      return {"itemset", 160, 50};
    case VIP_ITEM::POINT_DOUBLE:
      return {"gem_point_double", 70, 62};
    case VIP_ITEM::MAINTAIN:
      return {"wsskip", 70, 44};
    case VIP_ITEM::VIDEOSKIP:
      return {"adskip", 70, 44};
    case VIP_ITEM::NONE:
      break;
  }
  return {};
}

// 45 stays in minutes, 120 becomes 2 hours with no minutes, and 90 becomes 1 hour 30 minutes.
std::string GetPointDoubleLabel(int minutes) {
  const int hours = minutes / kMinutesPerHour, rest = minutes % kMinutesPerHour;
  if (hours == 0) return Format("{0:0}{1}", minutes, GameText("min"));
  return rest == 0 ? Format("{0:0}{1}", hours, GameText("hour")) : HoursAndMinutes(hours, rest);
}

std::string CountText(const PassReward& reward) {
  return reward.kind == VIP_ITEM::POINT_DOUBLE ? GetPointDoubleLabel(reward.count) : Format("x {0:N0}", reward.count);
}

// Shows only the coarsest units that matter: 2 days and 5 hours reads as 2 days, less than a day
// as hours and minutes, and 4 minutes 9 seconds as 04:09.
std::string WeekTimeText(TimeSpan left) {
  const std::string& lead = GameText("time_remain");
  if (left.Days() >= 1) return Format("{0}{1:0}{2}", lead, left.Days(), GameText("day"));
  if (left.Hours() >= 1) return lead + HoursAndMinutes(left.Hours(), left.Minutes());
  return Format("{0}{1:00}:{2:00}", lead, left.Minutes(), left.Seconds());
}

}  // namespace km
