// What deals and points count towards the daily missions.

#include <algorithm>

#include "base/format.h"
#include "core/record/play_data.h"
#include "core/saturate.h"
#include "popups/daily/daily_missions.h"
#include "popups/daily/ui_popup_daily_mission.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"

namespace km {
namespace {

// Adds without overflow, then stops at the target: 90 plus 30 with a target of 100 gives 100. A
// plain sum could wrap to a negative number before the limit is applied.
void Advance(int& progress, int amount, int target) {
  AddSaturating(progress, amount);
  progress = std::min(progress, target);
}

}  // namespace

void IngameUIController::RefreshDailyMissionValue(int point, float time) {
  PlayData& player = PlayerRecord();
  if (player._isGetRewardDailyMission) return;
  const StageManager& stage = *StageManager::Instance();
  if (player._dailyPoint) Advance(player._currentDailyPoint, point, stage._missionPoint);
  if (player._dailyContinueWin) Advance(player._currentDailyContinueWin, 1, stage._missionContinueWin);
  // The target is in minutes and the time in seconds: with a target of 3, a deal of exactly 180
  // seconds still counts.
  if (player._dailyTimeAttack && time <= 60.f * static_cast<float>(stage._missionTimeAttack)) {
    Advance(player._currentDailyTimeAttack, 1, kTimeAttackWins);
  }
  if (player._dailyWinsInARow) {
    // Keeps the longest run, so a broken streak does not lower the progress: a best of 4, a
    // current run of 1 and a target of 5 leave 4.
    const int longest = std::max(player._dailyMissionWinningStreakPoint, player._currentDailyWinsInARow);
    player.SetCurrentDailyWinsInARow(std::min(longest, stage._missionWinsInARow));
  }
  RefreshDailyMissionValue();
}

bool IngameUIController::RefreshDailyPointMission(int point) {
  PlayData& player = PlayerRecord();
  if (player._isGetRewardDailyMission || !player._dailyPoint) return false;
  Advance(player._currentDailyPoint, point, StageManager::Instance()->_missionPoint);
  RefreshDailyMissionValue();
  return true;
}

void IngameUIController::RefreshDailyMissionValue() {
  const std::vector<Mission> missions = TodaysMissions();
  auto& cleared = *UIPopupDailyMission::_missionClear;
  // Rows beyond today's missions are set to false, which also clears marks left from an earlier
  // list.
  for (size_t row = 0; row < cleared.size(); ++row) cleared[row] = row < missions.size() && missions[row].IsDone();
  const int count = *UIPopupDailyMission::_missionCount = static_cast<int>(std::ranges::count(cleared, true));
  UIVillage::Instance()->SetMissionSubject(Format("{0}/[7A6161FF]{1}[-]", count, cleared.size()));
}

}  // namespace km
