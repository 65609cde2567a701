/*
 * Runs a weekly pass in two slots of the player record. UserVipPassEvent::Init keeps the current
 * slot while its week is not over; otherwise it switches to the other slot, which either resumes
 * its own week or is started afresh. Within a slot, AddGem raises the level, IsExistReward finds
 * what that level has unlocked, and SetNormal and SetVip mark it as claimed. Weeks are compared by
 * the ticks of their Mondays.
 */
#include "events/user_vip_pass_event.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/clock.h"
#include "core/data/data_manager.h"
#include "core/record/play_data.h"
#include "core/saturate.h"
#include "events/pass/pass_rules.h"
#include "services/analytics/analytics_manager.h"

namespace km {
namespace {

constexpr int kDaysPerWeek = 7;

DateTime MondayOf(DateTime moment) {
  // Counts back to Monday with Sunday as 0: Sunday gives (0 + 6) % 7 = 6 days, Monday 0, Wednesday
  // 2.
  const int daysSinceMonday = (ToInt(moment.DayOfWeek()) + kDaysPerWeek - 1) % kDaysPerWeek;
  return moment.Date().AddDays(-daysSinceMonday);
}

bool Holds(const std::vector<bool>& claims, int index) { return index >= 0 && index < std::ssize(claims); }

void Claim(std::vector<bool>& claims, int index) {
  if (Holds(claims, index)) claims[index] = true;
  SavePlayerRecord();
}

DateTime SundayNightOf(DateTime monday) { return monday.AddDays(kDaysPerWeek).AddSeconds(-1); }

void Repair(VipPassData& week) {
  // Unlike the assign in StartWeek, resize keeps the claims already made and fills missing places
  // with false.
  week.isNormalRewardList.resize(VipPassData::kLevelCount);
  week.isVipRewardList.resize(VipPassData::kLevelCount);
  week._level = std::clamp(week._level, 1, VipPassData::kLevelCount);
  // A week ends on the Sunday after its Monday, wherever a damaged record or an older load put its end.
  week.endTicks = SundayNightOf(DateTime(week.startTicks)).Ticks();
}

}  // namespace

void VipPassData::Init() {
  StartWeek(Clock::LocalNow());
  SavePlayerRecord();
}

void VipPassData::StartWeek(DateTime during) {
  _hasVipPass = false;
  _isFirstNotiComplete = false;
  _gem = 0;
  _level = 1;
  isNormalRewardList.assign(kLevelCount, false);
  isVipRewardList.assign(kLevelCount, false);

  const DateTime monday = MondayOf(during);
  startTicks = monday.Ticks();
  endTicks = SundayNightOf(monday).Ticks();
}

bool VipPassData::IsValidEvent() const {
  // A week ahead of the clock, however far, is one that the clock was set back from: its progress is the player's.
  return MondayOf(Clock::LocalNow()).Ticks() <= startTicks;
}

int VipPassData::AddGem(int exp) {
  AddSaturating(_gem, exp);
  const int need = DataManager::Instance()->RequireLevelupGem(_level + 1);
  // A need of 0 raises nothing; without that test every _gem of 0 or more would pass. With 25 gems
  // and a need of 10, the level goes up once and 15 gems stay for the next call. Gems that raise
  // no level are not saved here.
  if (need != 0 && _gem >= need) {
    _gem -= need;
    ++_level;
    SavePlayerRecord();
  }
  return _level;
}

std::string VipPassData::IsExistReward() const {
  // At level 3 the indices 0 to 2 are unlocked. A fully claimed list yields _level itself, which
  // fails the test below. The free track is named before the VIP track.
  const int free = FirstUnclaimed(isNormalRewardList).value_or(_level);
  if (free < _level) return fmt::format("normal{}", free);
  const int vip = FirstUnclaimed(isVipRewardList).value_or(_level);
  if (_hasVipPass && vip < _level) return fmt::format("vip{}", vip);
  return {};
}

bool VipPassData::IsNormalReward(int index) const {
  return Holds(isNormalRewardList, index) && isNormalRewardList[index];
}
bool VipPassData::IsVipReward(int index) const { return Holds(isVipRewardList, index) && isVipRewardList[index]; }
void VipPassData::SetNormal(int index) { Claim(isNormalRewardList, index); }
void VipPassData::SetVip(int index) { Claim(isVipRewardList, index); }

void VipPassData::SetPopupShop() {
  _isPopupShop = true;
  SavePlayerRecord();
}

void UserVipPassEvent::RepairIndex() {
  if (currentDataIndex == 0 || currentDataIndex == 1) return;
  // With equal weeks the first slot wins.
  currentDataIndex = secondData.startTicks > firstData.startTicks ? 1 : 0;
}

bool UserVipPassEvent::Init() {
  // Has to come first, as the switch by 1 - currentDataIndex works only for 0 and 1.
  RepairIndex();
  if (VipPassData& week = GetCurrentWeekendEventData(); week.IsValidEvent()) {
    Repair(week);
    return false;
  }
  currentDataIndex = 1 - currentDataIndex;
  VipPassData& next = GetCurrentWeekendEventData();
  if (next.IsValidEvent()) {
    // The clock has come back into the week that this slot keeps: it goes on as it was.
    Repair(next);
    SavePlayerRecord();
  } else {
    // Saves by itself, which is why only the other branch calls SavePlayerRecord.
    next.Init();
  }
  return true;
}

void UserVipPassEvent::AddVipPurchaseCount() {
  AddSaturating(vipPurchaseCount, 1);
  FireBaseAnalyticsManager::Instance()->SendCountedLog(FireBaseAnalyticsManager::_purchaseVipPass, vipPurchaseCount);
}

}  // namespace km
